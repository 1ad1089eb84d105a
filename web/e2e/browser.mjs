// What the browser tests share: Debian's chromium found on PATH, and the game's read-outs.
import { accessSync, constants } from 'node:fs';
import { delimiter, join } from 'node:path';

export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    const candidate = join(dir, 'chromium');
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch { /* next */ }
  }
  throw new Error('chromium is not on PATH (apt-get install chromium)');
}

// The game has drawn its first frame and opened a menu.
export async function reachMenu(page, timeout = 20000) {
  await page.waitForFunction(() => window.hexorbit && window.hexorbit.started(), null, { timeout });
  await page.waitForFunction(() => /^Menu/.test(window.hexorbit.scene()), null, { timeout });
}
