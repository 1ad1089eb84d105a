// The browser build as an installed app: its manifest and icons, the service worker that
// lets it start with the network gone, the notice of a new version and the restart into it
// with the player's store kept, and the About page it ships.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { findChromium, reachMenu } from './browser.mjs';
import { serveStatic } from './serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const builtDir = resolve(process.env.HX_WEB_DIR || join(here, '..', '..', 'build', 'web'));
const outDir = join(here, 'out');
// What the build ships, copied so that this test can make the next version of it.
const SHIPPED = ['hexorbit.html', 'hexorbit.js', 'hexorbit.wasm', 'hexorbit.data', 'app.js', 'version.js', 'sw.js',
  'about.html', 'manifest.webmanifest', 'icons'];

let site;
let server;
let browser;
let context;
let page;
const problems = [];
const report = {};

// Width and height from a PNG's header.
function pngSize(bytes) {
  assert.equal(bytes.subarray(1, 4).toString('latin1'), 'PNG');
  return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
}

// Clicks a button of the current scene of `p` where it is drawn, once it is there.
async function press(p, name) {
  await p.waitForFunction((n) => window.hexorbit.buttons().some((b) => b.name === n), name, { timeout: 10000 });
  const at = await p.evaluate((wanted) => {
    const h = window.hexorbit;
    const b = h.buttons().find((x) => x.name === wanted);
    const col = h.column();
    return { x: col.x + (b.x / 1080) * col.w, y: col.y + (b.y / 1920) * col.h };
  }, name);
  await p.mouse.click(at.x, at.y);
}

// From the tutorial's menu or the main menu, the settings panel of the main menu.
async function openSettings(p) {
  if ((await p.evaluate(() => window.hexorbit.scene())) !== 'Menu') {
    await press(p, 'MainMenuButton');
    await p.waitForFunction(() => window.hexorbit.scene() === 'Menu', null, { timeout: 10000 });
  }
  await press(p, 'Settings');
  await p.waitForFunction(() => window.hexorbit.buttons().some((b) => b.name === 'Settings Close'), null,
    { timeout: 5000 });
}

async function storeValue(key, value) {
  const asked = await page.evaluate(([k, v]) => {
    window.hexorbit.setPref(k, v);
    window.hexorbit.flush();
    return window.hexorbit.persistRequested();
  }, [key, value]);
  await page.waitForFunction((n) => window.hexorbit.persistedUpTo() >= n, asked, { timeout: 10000 });
}

before(async () => {
  mkdirSync(outDir, { recursive: true });
  site = mkdtempSync(join(tmpdir(), 'hexorbit-app-'));
  for (const name of SHIPPED) cpSync(join(builtDir, name), join(site, name), { recursive: true });
  server = await serveStatic(site);
  browser = await chromium.launch({
    executablePath: findChromium(),
    headless: true,
    chromiumSandbox: !(typeof process.getuid === 'function' && process.getuid() === 0),
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  });
  context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true,
    hasTouch: true });
  page = await context.newPage();
  page.on('pageerror', (err) => problems.push(`page: ${err.message}`));
  page.on('console', (msg) => { if (msg.type() === 'error') problems.push(`console: ${msg.text()}`); });
});

after(async () => {
  console.log('figures: ' + JSON.stringify(report));
  await browser?.close();
  await server?.close();
  if (site) rmSync(site, { recursive: true, force: true });
});

describe('the installed web app', () => {
  test('the manifest names the app and its icons, and the worker controls the page', async () => {
    await page.goto(`${server.url}/hexorbit.html`);
    await reachMenu(page);
    const href = await page.evaluate(() => document.querySelector('link[rel=manifest]').href);
    const manifest = await (await page.request.get(href)).json();
    assert.equal(manifest.name, 'Hexorbit');
    assert.equal(manifest.short_name, 'Hexorbit');
    assert.equal(manifest.display, 'fullscreen');
    assert.equal(manifest.orientation, 'portrait');
    assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
    assert.match(manifest.background_color, /^#[0-9a-f]{6}$/);
    assert.equal(new URL(manifest.start_url, href).href, `${server.url}/hexorbit.html`);
    const icons = {};
    for (const icon of manifest.icons) {
      const res = await page.request.get(new URL(icon.src, href).href);
      assert.equal(res.status(), 200, icon.src);
      assert.equal(res.headers()['content-type'], 'image/png', icon.src);
      assert.equal(pngSize(await res.body()), icon.sizes, icon.src);
      icons[`${icon.sizes} ${icon.purpose}`] = true;
    }
    assert.deepEqual(Object.keys(icons).sort(), ['192x192 any', '512x512 any', '512x512 maskable']);
    // The first visit's worker takes the page over once it has cached the game.
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 20000 });
    const cached = await page.evaluate(async () => {
      const names = await caches.keys();
      const urls = [];
      for (const n of names) for (const r of await (await caches.open(n)).keys()) urls.push(new URL(r.url).pathname);
      return { names, urls };
    });
    assert.equal(cached.names.length, 1, `one cache: ${cached.names}`);
    assert.match(cached.names[0], new RegExp(`hexorbit-${await page.evaluate(() => window.hexorbit.version())}`));
    for (const f of ['/hexorbit.html', '/hexorbit.js', '/hexorbit.wasm', '/hexorbit.data', '/about.html'])
      assert.ok(cached.urls.includes(f), `${f} precached: ${cached.urls}`);
    assert.deepEqual(problems, []);
  });

  test('with the network gone the game starts again and reaches the menu', async () => {
    await context.setOffline(true);
    try {
      await page.reload();
      await reachMenu(page);
      report.offlineFirstFrameMs = Math.round(await page.evaluate(() => window.hexorbit.firstFrameAt()));
      assert.deepEqual(problems, []);
      // Really offline: what the worker does not hold cannot be had (the browser logs that one).
      const fetched = await page.evaluate(() => fetch('/not-cached.txt').then(() => 'fetched', () => 'failed'));
      assert.equal(fetched, 'failed');
      problems.length = 0;
      await new Promise((r) => setTimeout(r, 500));
      await page.screenshot({ path: join(outDir, 'offline-menu.png') });
      assert.deepEqual(problems, []);
    } finally {
      await context.setOffline(false);
    }
  });

  test('the About link opens the game\'s own page, offline too', async () => {
    await context.setOffline(true);
    try {
      await openSettings(page);
      // A phone's page vibrates: the panel has the switch, on.
      await new Promise((r) => setTimeout(r, 600));
      assert.ok((await page.evaluate(() => window.hexorbit.buttons().map((b) => b.name))).includes('Vibration'));
      assert.ok((await page.evaluate(() => window.hexorbit.texts())).includes('Vibration'));
      await page.screenshot({ path: join(outDir, 'settings-phone.png') });
      const opened = context.waitForEvent('page');
      await press(page, 'Link');
      const about = await opened;
      await about.waitForLoadState();
      assert.equal(new URL(about.url()).pathname, '/about.html');
      const text = await about.textContent('body');
      const version = await page.evaluate(() => window.hexorbit.version());
      assert.ok(text.includes(`Version ${version}`), text);
      assert.match(text, /prefs\.db/);
      assert.match(text, /IndexedDB/);
      await about.screenshot({ path: join(outDir, 'about.png') });
      await about.close();
    } finally {
      await context.setOffline(false);
    }
  });

  test('a desktop browser has no vibration switch', async () => {
    const desk = await browser.newContext({ viewport: { width: 1280, height: 800 } });
    try {
      const p = await desk.newPage();
      await p.goto(`${server.url}/hexorbit.html`);
      await reachMenu(p);
      await openSettings(p);
      assert.ok(!(await p.evaluate(() => window.hexorbit.buttons().map((b) => b.name))).includes('Vibration'));
    } finally {
      await desk.close();
    }
  });

  test('on a phone a wall hit vibrates', async () => {
    const phone = await browser.newContext({ viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true });
    try {
      const p = await phone.newPage();
      await p.addInitScript(() => {
        window.hxPulses = [];
        navigator.vibrate = (ms) => { window.hxPulses.push(ms); return true; };
      });
      await p.goto(`${server.url}/hexorbit.html`);
      await reachMenu(p);
      await press(p, 'PlayButton');
      await p.waitForFunction(() => window.hexorbit.scene() === 'Survival', null, { timeout: 10000 });
      // Nobody steers: the first ring that closes on the hero is a wall hit, a 40 ms pulse (a pickup ticks 12).
      await p.waitForFunction(() => window.hxPulses.includes(40), null, { timeout: 30000 });
    } finally {
      await phone.close();
    }
  });

  test('a new version is offered, and a restart runs it with the store kept', async () => {
    const before = await page.evaluate(() => window.hexorbit.version());
    const kept = 4000 + Math.floor(Math.random() * 1000);
    await storeValue('e2eKept', kept);
    assert.equal(await page.evaluate(() => window.hexorbit.updateOffered()), false);
    // The build's last step again, with another version: what a new release puts on the site.
    const next = `${before}-next`;
    execFileSync(process.execPath, [join(here, '..', 'app', 'finish.mjs'), '--dir', site, '--version', next],
      { stdio: 'pipe' });
    assert.match(readFileSync(join(site, 'version.js'), 'utf8'), new RegExp(next));
    // The player comes back to the page: the old version starts, and hears of the new one.
    await page.reload();
    await reachMenu(page);
    assert.equal(await page.evaluate(() => window.hexorbit.version()), before);
    await page.waitForFunction(() => window.hexorbit.updateOffered(), null, { timeout: 20000 });
    await page.screenshot({ path: join(outDir, 'update-notice.png') });
    const reloaded = page.waitForEvent('load');
    await page.click('#update-restart');
    await reloaded;
    await reachMenu(page);
    assert.equal(await page.evaluate(() => window.hexorbit.version()), next);
    assert.equal(await page.evaluate(() => window.hexorbit.updateOffered()), false);
    assert.equal(await page.evaluate(() => window.hexorbit.pref('e2eKept')), String(kept));
    // The old version's cache is gone; the new one holds the game.
    await page.waitForFunction((v) => caches.keys().then((k) => k.length === 1 && k[0].includes(`hexorbit-${v}`)), next,
      { timeout: 10000 });
    assert.deepEqual(problems, []);
  });
});
