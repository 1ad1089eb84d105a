// The browser build's last step, after the link: stamps the version, writes the web app
// manifest and generates the service worker that precaches the whole game (Workbox), so the
// game installs on a phone and starts with the network gone.
//   node finish.mjs --dir build/web --version 0.1.0
// Run again on the same folder with another version, it makes that folder the next version.
import { writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { parseArgs } from 'node:util';
import { generateSW } from 'workbox-build';

const { values } = parseArgs({
  options: { dir: { type: 'string' }, version: { type: 'string' } },
});
if (!values.dir || !values.version || !/^[0-9A-Za-z.+~-]{1,40}$/.test(values.version)) {
  console.error('usage: node finish.mjs --dir BUILD_DIR --version VERSION (letters, digits, . + ~ -)');
  process.exit(2);
}
const dir = resolve(values.dir);
const version = values.version;

// The page, the worker and the game read it; a new version changes this file and the worker.
writeFileSync(join(dir, 'version.js'), `self.hxVersion = ${JSON.stringify(version)};\n`);

const night = '#07051a';
const manifest = {
  id: './hexorbit.html',
  name: 'Hexorbit',
  short_name: 'Hexorbit',
  description: 'Steer through hexagonal rings that shrink towards the centre.',
  lang: 'en',
  start_url: './hexorbit.html',
  scope: './',
  display: 'fullscreen',
  orientation: 'portrait',
  theme_color: night,
  background_color: night,
  categories: ['games'],
  icons: [
    { src: 'icons/icon-192.png', sizes: '192x192', type: 'image/png', purpose: 'any' },
    { src: 'icons/icon-512.png', sizes: '512x512', type: 'image/png', purpose: 'any' },
    { src: 'icons/icon-maskable-512.png', sizes: '512x512', type: 'image/png', purpose: 'maskable' },
  ],
};
writeFileSync(join(dir, 'manifest.webmanifest'), JSON.stringify(manifest, null, 2) + '\n');

const { count, size, warnings } = await generateSW({
  globDirectory: dir,
  globPatterns: ['hexorbit.{html,js,wasm,data}', 'app.js', 'version.js', 'about.html', 'manifest.webmanifest', 'icons/*.png'],
  swDest: join(dir, 'sw.js'),
  // One cache a version; the old one goes once the new worker takes over.
  cacheId: `hexorbit-${version}`,
  cleanupOutdatedCaches: true,
  // The first visit is served by the worker from then on; a new version waits until the
  // player restarts from the notice (the page asks it to skip waiting).
  clientsClaim: true,
  skipWaiting: false,
  directoryIndex: 'hexorbit.html',
  // The wasm is larger than Workbox's default limit.
  maximumFileSizeToCacheInBytes: 64 * 1024 * 1024,
  inlineWorkboxRuntime: true,
  sourcemap: false,
  mode: 'production',
});
for (const w of warnings) console.warn(`service worker: ${w}`);
console.log(`web app ${version}: ${count} files precached, ${Math.round(size / 1024)} KiB`);
