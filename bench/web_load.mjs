// The browser build's download and start-up: the bytes of each file the page and its offline
// worker fetch, as web/e2e/serve.mjs sends them (gzip-compressed), and the time from
// navigation to the game's first frame in Debian's headless Chromium, over fresh loads.
//   node bench/web_load.mjs [--dir build/web] [--loads 5]
// Needs web/e2e's packages (scripts/test-web.sh installs them).
import { readFileSync } from 'node:fs';
import { get } from 'node:http';
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { parseArgs } from 'node:util';

const here = dirname(fileURLToPath(import.meta.url));
const e2e = join(here, '..', 'web', 'e2e');
const { chromium } = createRequire(join(e2e, 'package.json'))('playwright-core');
const { findChromium } = await import(pathToFileURL(join(e2e, 'browser.mjs')));
const { serveStatic } = await import(pathToFileURL(join(e2e, 'serve.mjs')));

const { values } = parseArgs({
  options: { dir: { type: 'string', default: join(here, '..', 'build', 'web') }, loads: { type: 'string', default: '5' } },
});
const loads = Math.max(1, parseInt(values.loads, 10) || 5);
const server = await serveStatic(resolve(values.dir));
const browser = await chromium.launch({
  executablePath: findChromium(),
  headless: true,
  chromiumSandbox: !(typeof process.getuid === 'function' && process.getuid() === 0),
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
});

const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
// What the worker precaches is everything the page loads, and the worker itself.
const site = resolve(values.dir);
const files = ['sw.js', ...[...readFileSync(join(site, 'sw.js'), 'utf8').matchAll(/url:"([^"]+)"/g)].map((m) => m[1])];
const wireSize = (name) => new Promise((done, fail) => {
  get(`${server.url}/${name}`, { headers: { 'accept-encoding': 'gzip' } }, (res) => {
    let n = 0;
    res.on('data', (chunk) => { n += chunk.length; });
    res.on('end', () => (res.statusCode === 200 ? done(n) : fail(new Error(`${name}: ${res.statusCode}`))));
  }).on('error', fail);
});
const wire = new Map();
for (const name of files) wire.set(name, await wireSize(name));

const firstFrames = [];
try {
  for (let i = 0; i < loads; ++i) {
    // A new context each time: no HTTP cache, no service worker, no stored progress.
    const context = await browser.newContext({ viewport: { width: 412, height: 915 }, deviceScaleFactor: 2,
      isMobile: true, hasTouch: true });
    const page = await context.newPage();
    await page.goto(`${server.url}/hexorbit.html`);
    await page.waitForFunction(() => window.hexorbit && window.hexorbit.started(), null, { timeout: 30000 });
    firstFrames.push(await page.evaluate(() => window.hexorbit.firstFrameAt()));
    await context.close();
  }
} finally {
  await browser.close();
  await server.close();
}

let total = 0;
for (const [name, n] of [...wire].sort((a, b) => b[1] - a[1])) {
  console.log(`${name.padEnd(30)} ${String(n).padStart(9)}`);
  total += n;
}
console.log(`${'all'.padEnd(30)} ${String(total).padStart(9)} bytes`);
console.log(`first frame ms: ${firstFrames.map((x) => Math.round(x)).join(' ')}; median ${Math.round(median(firstFrames))}`);
