// The browser build end to end, in Debian's headless Chromium: start-up, the turn
// buttons under touch, mouse and keys, the store across a reload, and two players' four fingers.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { accessSync, constants, mkdirSync, mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { findChromium } from './browser.mjs';
import { serveStatic } from './serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const siteDir = resolve(process.env.HX_WEB_DIR || join(here, '..', '..', 'build', 'web'));
const outDir = join(here, 'out');

// The game's column is 1080 x 1920 (y down) wherever it shows on the page; the canvas
// element around it covers the whole page.
const CANVAS = { w: 1080, h: 1920 };
const MIDDLE = { x: 540, y: 700 };

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

let server;
let browser;
let context;
let page;
let cdp;
const problems = [];
const report = {};

async function toPage(point) {
  const col = await page.evaluate(() => window.hexorbit.column());
  return { x: col.x + (point.x / CANVAS.w) * col.w, y: col.y + (point.y / CANVAS.h) * col.h };
}

// The centre of a pressable button of the current scene, in canvas pixels.
async function button(name) {
  const all = await page.evaluate(() => window.hexorbit.buttons());
  const b = all.find((x) => x.name === name);
  assert.ok(b, `no button ${name} among ${all.map((x) => x.name).join(', ')}`);
  return { x: b.x, y: b.y };
}

// Nobody steers between the tests, so a ring may have ended the run by now: a new one.
async function freshRunIfLost() {
  const names = (await page.evaluate(() => window.hexorbit.buttons())).map((x) => x.name);
  if (!names.includes('RestartButton')) return;
  await tap(await button('RestartButton'));
  await page.waitForFunction(() => !window.hexorbit.buttons().some((x) => x.name === 'RestartButton'), null,
    { timeout: 10000 });
  await sleep(300);
}

// Where a thumb rests on a turn button: its touch area runs up under the skill tray, which
// takes the taps at the area's centre.
async function turnButton(name) {
  const all = await page.evaluate(() => window.hexorbit.buttons());
  const b = all.find((x) => x.name === name);
  assert.ok(b, `no button ${name}`);
  return { x: b.x, y: b.y + b.h * 0.3 };
}

async function tap(point) {
  const at = await toPage(point);
  await touch('touchStart', [{ ...at, id: 9 }]);
  await sleep(60);
  await touch('touchEnd', []);
}

async function angle() {
  return page.evaluate(() => window.hexorbit.heroAngle());
}

// Turned angle in degrees between two read-outs, across the +-180 seam.
function turned(from, to) {
  let d = to - from;
  while (d > 180) d -= 360;
  while (d < -180) d += 360;
  return d;
}

async function touch(type, points) {
  await cdp.send('Input.dispatchTouchEvent', {
    type,
    touchPoints: points.map((p) => ({ x: p.x, y: p.y, id: p.id, radiusX: 4, radiusY: 4, force: 1 })),
  });
}

async function waitForStart() {
  await page.waitForFunction(() => window.hexorbit && window.hexorbit.started(), null, { timeout: 20000 });
}

before(async () => {
  mkdirSync(outDir, { recursive: true });
  server = await serveStatic(siteDir);
  const isRoot = typeof process.getuid === 'function' && process.getuid() === 0;
  browser = await chromium.launch({
    executablePath: findChromium(),
    headless: true,
    chromiumSandbox: !isRoot,
    // WebGL without a GPU.
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  });
  context = await browser.newContext({
    viewport: { width: 412, height: 915 },
    deviceScaleFactor: 2,
    isMobile: true,
    hasTouch: true,
  });
  // Reminders: the player has allowed notifications, and the page's Notification records
  // what it is asked to show.
  await context.grantPermissions(['notifications'], { origin: server.url });
  page = await context.newPage();
  await page.addInitScript(() => {
    const Real = window.Notification;
    window.hxNotes = [];
    function Recorded(title, options) {
      window.hxNotes.push({ title, body: options && options.body });
    }
    Object.defineProperty(Recorded, 'permission', { get: () => (Real ? Real.permission : 'denied') });
    Recorded.requestPermission = (...args) => (Real ? Real.requestPermission(...args) : Promise.resolve('denied'));
    window.Notification = Recorded;
  });
  page.on('console', (msg) => {
    if (msg.type() === 'error') problems.push(`console: ${msg.text()}`);
  });
  page.on('pageerror', (err) => problems.push(`page: ${err.message}`));
  page.on('requestfailed', (req) => problems.push(`request: ${req.url()} ${req.failure()?.errorText}`));
  cdp = await context.newCDPSession(page);
});

after(async () => {
  console.log('figures: ' + JSON.stringify(report));
  await browser?.close();
  await server?.close();
});

describe('the browser build', () => {
  test('loads without errors and starts the survival run', async () => {
    await page.goto(`${server.url}/hexorbit.html`);
    await waitForStart();
    report.firstFrameMs = Math.round(await page.evaluate(() => window.hexorbit.firstFrameAt()));
    // Start-up, then a menu; its PLAY button starts the run, as a player would.
    await page.waitForFunction(() => /^Menu/.test(window.hexorbit.scene()), null, { timeout: 20000 });
    await sleep(300);
    await tap(await button('PlayButton'));
    await page.waitForFunction(() => window.hexorbit.scene() === 'Survival', null, { timeout: 10000 });
    // The browser holds sound back until a gesture; that first touch lets it play.
    await page.waitForFunction(() => window.hexorbit.audioState() === 'running', null, { timeout: 5000 });
    assert.equal(await page.locator('#loading').isVisible(), false, 'loading indicator hidden after the first frame');
    assert.equal(await page.evaluate(() => window.hexorbit.notice()), '', 'no storage notice in a normal browser');
    // The canvas covers the page (no bands); the game's 9:16 column spans it across.
    const box = await page.locator('#canvas').boundingBox();
    assert.deepEqual([box.x, box.y, box.width, box.height], [0, 0, 412, 915]);
    const col = await page.evaluate(() => window.hexorbit.column());
    assert.ok(Math.abs(col.w / col.h - 9 / 16) < 0.01, `portrait column, got ${col.w}x${col.h}`);
    assert.ok(col.w >= 411 && Math.abs(col.y + col.h / 2 - 915 / 2) < 1, `column across the middle: ${JSON.stringify(col)}`);
    // The run's first moments: how long the game's frame takes, and how it looks.
    await page.evaluate(() => window.hexorbit.frameStats());
    await sleep(1200);
    const stats = await page.evaluate(() => window.hexorbit.frameStats());
    await page.screenshot({ path: join(outDir, 'shot.png') });
    report.frames = stats.count;
    report.frameMeanMs = Number(stats.meanMs.toFixed(2));
    report.frameMaxMs = Number(stats.maxMs.toFixed(2));
    assert.ok(stats.count > 40, `frames in 1.2 s: ${stats.count}`);
    assert.equal(await page.evaluate(() => window.hexorbit.scene()), 'Survival');
    assert.deepEqual(problems, []);
  });

  test('a touch held on the left button turns the hero, other fingers do not release it', async () => {
    // Nobody steers between the checks, so a wall may end the run in the middle of one: such an
    // attempt starts a fresh run and measures again.
    let held = 0, afterOther = 0, after = 0;
    for (let attempt = 0; attempt < 3; ++attempt) {
      await freshRunIfLost();
      const left = await toPage(await turnButton('LeftButton'));
      const middle = await toPage(MIDDLE);
      const a0 = await angle();
      assert.equal(typeof a0, 'number');
      await touch('touchStart', [{ ...left, id: 1 }]);
      await sleep(400);
      const a1 = await angle();
      // A second finger comes and goes elsewhere; the first one still holds.
      await touch('touchStart', [{ ...left, id: 1 }, { ...middle, id: 2 }]);
      await sleep(50);
      await touch('touchEnd', [{ ...left, id: 1 }]);
      await sleep(400);
      const a2 = await angle();
      await touch('touchEnd', []);
      await sleep(100);
      const a3 = await angle();
      await sleep(300);
      const a4 = await angle();
      held = turned(a0, a1);
      afterOther = turned(a1, a2);
      after = turned(a3, a4);
      const lost = (await page.evaluate(() => window.hexorbit.buttons())).some((x) => x.name === 'RestartButton');
      if (!lost) break;
    }
    assert.ok(Math.abs(held) > 10, `held left turned ${held} deg`);
    assert.ok(Math.sign(afterOther) === Math.sign(held) && Math.abs(afterOther) > 10,
      `still turning after the second finger lifted: ${afterOther} deg`);
    assert.ok(Math.abs(after) < 1, `stops once released: ${after} deg`);
    report.leftTouchDegPer400ms = Math.round(held);
  });

  test('a share code made by the desktop game verifies to the same score here, and one made here on the desktop',
    async (t) => {
      const bin = process.env.HX_BIN || join(here, '..', '..', 'build', 'release', 'hexorbit');
      try {
        accessSync(bin, constants.X_OK);
      } catch {
        t.skip(`no desktop build at ${bin}`);
        return;
      }
      // The desktop's run, steered by its pilot for half a minute.
      const store = join(mkdtempSync(join(tmpdir(), 'hexorbit-replay-')), 'prefs.db');
      execFileSync(bin, ['--headless', '--frames', '1800', '--seed', '4', '--scene', 'Survival', '--autoplay',
        '--store', store]);
      const code = execFileSync(bin, ['replay', 'export', '1', '--store', store]).toString().trim();
      const desktop = execFileSync(bin, ['replay', 'verify', code]).toString().trim();
      assert.match(desktop, / score \d+ frames \d+$/);
      assert.equal(await page.evaluate((c) => window.hexorbit.replayVerify(c), code), `ok ${desktop}`);

      // This page's run, touched by the fingers above: lost, then restarted, which keeps it.
      await freshRunIfLost();
      await page.waitForFunction(() => window.hexorbit.buttons().some((x) => x.name === 'RestartButton'), null,
        { timeout: 30000 });
      await tap(await button('RestartButton'));
      await page.waitForFunction(() => window.hexorbit.replayLatest() !== '', null, { timeout: 10000 });
      const made = await page.evaluate(() => window.hexorbit.replayLatest());
      const inPage = await page.evaluate((c) => window.hexorbit.replayVerify(c), made);
      assert.match(inPage, /^ok survival seed [0-9a-f]{16} score \d+ frames \d+$/);
      assert.equal(`ok ${execFileSync(bin, ['replay', 'verify', made]).toString().trim()}`, inPage);
      report.replayFromDesktop = desktop;
      report.replayFromPage = inPage.slice(3);
    });

  test('mouse and keys turn the hero as on the desktop', async () => {
    // As above: an attempt that a wall cut short is measured again on a fresh run.
    const measure = async (press, release) => {
      let deg = 0;
      for (let attempt = 0; attempt < 3; ++attempt) {
        await freshRunIfLost();
        const a0 = await angle();
        await press();
        await sleep(400);
        deg = turned(a0, await angle());
        await release();
        await sleep(100);
        const lost = (await page.evaluate(() => window.hexorbit.buttons())).some((x) => x.name === 'RestartButton');
        if (!lost && Math.abs(deg) > 10) break;
      }
      return deg;
    };
    const byMouse = await measure(async () => {
      const right = await toPage(await turnButton('RightButton'));
      await page.mouse.move(right.x, right.y);
      await page.mouse.down();
    }, () => page.mouse.up());
    const byKey = await measure(() => page.keyboard.down('ArrowLeft'), () => page.keyboard.up('ArrowLeft'));

    assert.ok(Math.abs(byMouse) > 10, `mouse on the right button turned ${byMouse} deg`);
    assert.ok(Math.abs(byKey) > 10, `left arrow turned ${byKey} deg`);
    assert.ok(Math.sign(byMouse) !== Math.sign(byKey), 'right and left turn opposite ways');
  });

  test('the language buttons switch the game to Russian and back', async () => {
    // From a fresh start: the tutorial menu (its language buttons open at step 3) or the menu's settings.
    await page.reload();
    await waitForStart();
    await page.waitForFunction(() => /^Menu/.test(window.hexorbit.scene()), null, { timeout: 20000 });
    await sleep(300);
    const choose = async (name) => {
      const shown = (await page.evaluate(() => window.hexorbit.buttons())).map((b) => b.name);
      if (shown.includes(name)) {
        // The settings panel stays open across a change of language.
      } else if ((await page.evaluate(() => window.hexorbit.scene())) === 'Menu') {
        await tap(await button('Settings'));
        await sleep(700);
      } else {
        for (let i = 0; i < 4; ++i) {
          const names = (await page.evaluate(() => window.hexorbit.buttons())).map((b) => b.name);
          if (names.includes(name)) break;
          await tap(await button('Next'));
          await sleep(200);
        }
      }
      await tap(await button(name));
    };
    await choose('Russian');
    await page.waitForFunction(() => window.hexorbit.texts().includes('ИГРАТЬ'), null, { timeout: 10000 });
    assert.equal(await page.evaluate(() => window.hexorbit.pref('lang')), 'ru');
    await sleep(300);
    await choose('English');
    await page.waitForFunction(() => window.hexorbit.texts().includes('PLAY'), null, { timeout: 10000 });
    assert.deepEqual(problems, []);
  });

  test('with the streak window open, the Rewards MENU takes a tap; the music slider drags from its knob', async () => {
    const scene = () => page.evaluate(() => window.hexorbit.scene());
    const names = async () => (await page.evaluate(() => window.hexorbit.buttons())).map((b) => b.name);
    const closeSettings = async () => {
      if (!(await names()).includes('Settings Close')) return;
      await tap(await button('Settings Close'));
      await page.waitForFunction(() => !window.hexorbit.buttons().some((b) => b.name === 'Settings Close'), null,
        { timeout: 5000 });
    };
    await closeSettings();
    if ((await scene()) === 'Menu 1') {
      await tap(await button('MainMenuButton'));
      await page.waitForFunction(() => window.hexorbit.scene() === 'Menu', null, { timeout: 10000 });
      await sleep(300);
    }
    if ((await names()).includes('CloseNewRecord')) {
      await tap(await button('CloseNewRecord'));
      await sleep(200);
    }
    await tap(await button('RewardsButton'));
    await page.waitForFunction(() => window.hexorbit.scene() === 'Rewards', null, { timeout: 10000 });
    // A new day opens the streak window by itself, and its close button takes taps once it has
    // faded in; otherwise the window opens from its button.
    const streakClose = () => window.hexorbit.buttons().some((b) => b.name === 'Streak Close');
    await page.waitForFunction(() => window.hexorbit.buttons().some((b) => ['Streak Close', 'Daily Streak'].includes(b.name)),
      null, { timeout: 5000 });
    if (!(await names()).includes('Streak Close')) await tap(await button('Daily Streak'));
    await page.waitForFunction(streakClose, null, { timeout: 5000 });
    await page.screenshot({ path: join(outDir, 'rewards-streak.png') });
    // A finger on MENU, not a press by name: the window must not take it.
    await tap(await button('Close'));
    await page.waitForFunction(() => window.hexorbit.scene() !== 'Rewards', null, { timeout: 5000 });
    await page.waitForFunction(() => window.hexorbit.scene() === 'Menu', null, { timeout: 20000 });
    await sleep(300);

    await tap(await button('Settings'));
    await sleep(700);
    const track = (await page.evaluate(() => window.hexorbit.buttons())).find((b) => b.name === 'Music Volume');
    assert.ok(track, 'the music slider is there');
    // From the knob at 100 % (the track's right end) to a quarter along, in small moves.
    const from = await toPage({ x: track.x + track.w / 2, y: track.y });
    const to = await toPage({ x: track.x - track.w / 4, y: track.y });
    await touch('touchStart', [{ ...from, id: 31 }]);
    for (let i = 1; i <= 10; ++i) {
      await touch('touchMove', [{ x: from.x + ((to.x - from.x) * i) / 10, y: from.y, id: 31 }]);
      await sleep(30);
    }
    await touch('touchEnd', []);
    await sleep(200);
    const volume = Number(await page.evaluate(() => window.hexorbit.pref('volume')));
    assert.ok(Math.abs(volume - 0.25) < 0.03, `music volume after the drag: ${volume}`);
    await page.screenshot({ path: join(outDir, 'settings-dragged.png') });
    await closeSettings();
    assert.deepEqual(problems, []);
  });

  test('a value stored in the game reads back after a reload', async () => {
    const value = 1000 + Math.floor(Math.random() * 100000);
    // The store's own write-behind commits, and the page copies the file behind it:
    // wait for a copy asked for after the value was set.
    const asked = await page.evaluate((v) => {
      window.hexorbit.setPref('e2eProbe', v);
      return window.hexorbit.persistRequested();
    }, value);
    await page.waitForFunction((n) => window.hexorbit.persistedUpTo() > n, asked, { timeout: 10000 });
    await page.reload();
    await waitForStart();
    assert.equal(await page.evaluate(() => window.hexorbit.pref('e2eProbe')), String(value));
    assert.deepEqual(problems, []);
  });

  test('two players: four fingers on the four turn buttons, each lift releases its own', async () => {
    // The page is back at start-up after the reload; the menu's 2 PLAYERS entry opens the run.
    await page.waitForFunction(() => /^Menu/.test(window.hexorbit.scene()), null, { timeout: 20000 });
    await sleep(300);
    if (await page.evaluate(() => window.hexorbit.scene()) === 'Menu 1') {
      await tap(await button('MainMenuButton'));
      await page.waitForFunction(() => window.hexorbit.scene() === 'Menu', null, { timeout: 10000 });
      await sleep(300);
    }
    // The survival run of the first test may have set a best, whose window covers the menu.
    const shown = (await page.evaluate(() => window.hexorbit.buttons())).map((b) => b.name);
    if (shown.includes('CloseNewRecord')) {
      await tap(await button('CloseNewRecord'));
      await sleep(200);
    }
    await tap(await button('TwoPlayersButton'));
    await page.screenshot({ path: join(outDir, 'menu-for-two.png') });
    await page.waitForFunction(() => window.hexorbit.scene() === 'TwoPlayers', null, { timeout: 10000 });
    await sleep(300);

    const names = ['P1 Left', 'P1 Right', 'P2 Left', 'P2 Right'];
    const at = {};
    for (const n of names) at[n] = await toPage(await button(n));
    // Hero 1's left and right, then hero 2's.
    const held = () => page.evaluate(() => window.hexorbit.value('twoPlayerHeld'));
    const active = [];
    const downs = ['1000', '1100', '1110', '1111'];
    for (let i = 0; i < names.length; i++) {
      active.push({ ...at[names[i]], id: 20 + i });
      await touch('touchStart', active);
      await sleep(80);
      assert.equal(await held(), downs[i], `after the finger on ${names[i]}`);
    }
    const lifts = [[22, '1101'], [20, '0101'], [23, '0100'], [21, '0000']];
    for (const [id, expected] of lifts) {
      // A touchEnd names the finger that lifts; the others stay down.
      const [lifted] = active.splice(active.findIndex((p) => p.id === id), 1);
      await touch('touchEnd', [lifted]);
      await sleep(80);
      assert.equal(await held(), expected, `after lifting finger ${id}`);
    }
    await page.screenshot({ path: join(outDir, 'two-players.png') });
    assert.deepEqual(problems, []);
  });

  test('a reminder that falls due reaches the page notification once, with its text', async () => {
    assert.equal(await page.evaluate(() => Notification.permission), 'granted');
    await page.evaluate(() => window.hexorbit.remind('Bonuses!', 'You have accumulated bonuses.', 1));
    await sleep(300);
    assert.equal(await page.evaluate(() => window.hxNotes.length), 0, 'not before it is due');
    await page.waitForFunction(() => window.hxNotes.length > 0, null, { timeout: 5000 });
    await sleep(500);
    assert.deepEqual(await page.evaluate(() => window.hxNotes),
      [{ title: 'Bonuses!', body: 'You have accumulated bonuses.' }]);
    assert.deepEqual(problems, []);
  });

  test('a phone held sideways is asked to turn upright; held upright it is not', async () => {
    const turn = () => page.evaluate(() => getComputedStyle(document.getElementById('turn')).display);
    assert.equal(await turn(), 'none');
    await page.setViewportSize({ width: 844, height: 390 });
    await page.screenshot({ path: join(outDir, 'landscape.png') });
    assert.equal(await turn(), 'flex');
    await page.setViewportSize({ width: 412, height: 915 });
    assert.equal(await turn(), 'none');
  });

  test('the game keeps its column inside the safe area the page reports, and draws to the edges', async () => {
    // A notch of 120 CSS pixels, as env(safe-area-inset-top) would give on such a phone.
    await page.evaluate(() => { window.Module.hxSafeAreaWas = window.Module.hxSafeArea; window.Module.hxSafeArea = () => [0, 120, 0, 0]; });
    await page.waitForFunction(() => window.hexorbit.column().y >= 120, null, { timeout: 5000 });
    const col = await page.evaluate(() => window.hexorbit.column());
    assert.ok(col.y + col.h <= 915 + 0.5 && col.w <= 412 + 0.5, `column within the page: ${JSON.stringify(col)}`);
    await page.screenshot({ path: join(outDir, 'notch.png') });
    await page.evaluate(() => { window.Module.hxSafeArea = window.Module.hxSafeAreaWas; });
    await page.waitForFunction(() => window.hexorbit.column().y < 120, null, { timeout: 5000 });
    const box = await page.locator('#canvas').boundingBox();
    assert.deepEqual([box.width, box.height], [412, 915], 'the canvas still covers the page');
  });

  test('a second tab shows a notice instead of a second game, and plays once the first is closed', async () => {
    // Tabs of one browser profile share the site's storage: a context of their own here.
    const ctx = await browser.newContext({ viewport: { width: 412, height: 915 }, hasTouch: true, isMobile: true });
    const errors = [];
    const open = async () => {
      const p = await ctx.newPage();
      p.on('pageerror', (err) => errors.push(err.message));
      await p.goto(`${server.url}/hexorbit.html`);
      return p;
    };
    try {
      const first = await open();
      await first.waitForFunction(() => window.hexorbit && window.hexorbit.started(), null, { timeout: 20000 });
      const second = await open();
      await second.waitForFunction(() => /already open in another tab/.test(document.getElementById('loading').innerText),
        null, { timeout: 20000 });
      await sleep(1500);
      assert.equal(await second.evaluate(() => window.hexorbit.started()), false, 'no second game behind the notice');
      assert.ok(await second.locator('#loading').isVisible(), 'the notice shows');
      await second.screenshot({ path: join(outDir, 'second-tab.png') });
      await first.close();
      await second.waitForFunction(() => window.hexorbit.started(), null, { timeout: 20000 });
      assert.equal(await second.locator('#loading').isVisible(), false, 'the notice goes with the first frame');
      assert.deepEqual(errors, []);
    } finally {
      await ctx.close();
    }
  });

  // A page of its own, with the browser's storage broken by `breakStorage`.
  async function pageWithStorage(breakStorage) {
    const ctx = await browser.newContext({ viewport: { width: 412, height: 915 }, hasTouch: true, isMobile: true });
    const p = await ctx.newPage();
    const errors = [];
    p.on('pageerror', (err) => errors.push(err.message));
    p.on('console', (msg) => { if (msg.type() === 'error') errors.push(msg.text()); });
    await p.addInitScript(breakStorage);
    await p.goto(`${server.url}/hexorbit.html`);
    await p.waitForFunction(() => window.hexorbit && window.hexorbit.started(), null, { timeout: 20000 });
    return { ctx, p, errors };
  }

  test('without browser storage the game runs in memory and says so', async () => {
    const { ctx, p, errors } = await pageWithStorage(() => {
      Object.defineProperty(window, 'indexedDB', { get() { throw new DOMException('denied', 'SecurityError'); } });
    });
    try {
      assert.match(await p.evaluate(() => window.hexorbit.notice()), /not keeping your progress/);
      await p.evaluate(() => { window.hexorbit.setPref('e2eProbe', 7); window.hexorbit.flush(); });
      assert.equal(await p.evaluate(() => window.hexorbit.pref('e2eProbe')), '7');
      const f = await p.evaluate(() => window.hexorbit.frames());
      await p.waitForFunction((n) => window.hexorbit.frames() > n + 10, f);
      assert.deepEqual(errors, []);
    } finally {
      await ctx.close();
    }
  });

  test('a full quota shows the notice and the game goes on', async () => {
    const { ctx, p, errors } = await pageWithStorage(() => {
      IDBObjectStore.prototype.put = function () { throw new DOMException('full', 'QuotaExceededError'); };
    });
    try {
      assert.equal(await p.evaluate(() => window.hexorbit.notice()), '');
      // Leaving the page (here: hiding it) writes the store out at once.
      await p.evaluate(() => {
        window.hexorbit.setPref('e2eProbe', 8);
        Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
        document.dispatchEvent(new Event('visibilitychange'));
      });
      await p.waitForFunction(() => window.hexorbit.notice() !== '', null, { timeout: 10000 });
      assert.match(await p.evaluate(() => window.hexorbit.notice()), /not keeping your progress/);
      const f = await p.evaluate(() => window.hexorbit.frames());
      await p.waitForFunction((n) => window.hexorbit.frames() > n + 10, f);
      assert.deepEqual(errors, []);
    } finally {
      await ctx.close();
    }
  });
});
