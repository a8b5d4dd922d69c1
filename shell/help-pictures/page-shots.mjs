// node page-shots.mjs BIN_DIR EXAMPLE_MENU FOLDER: the example menu's pages in each frame layout
// (and side by side), as Chromium shows them with the pointer on a button.
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

// playwright-core is the browser tests' own, installed beside them.
const here = dirname(fileURLToPath(import.meta.url));
const require = createRequire(join(here, '../../tests/browser/package.json'));
const { chromium } = require('playwright-core');

const [binDir, exampleDir, outDir] = process.argv.slice(2).map((path) => resolve(path));
if (!outDir) {
  console.error('Usage: node page-shots.mjs BIN_DIR EXAMPLE_MENU FOLDER');
  process.exit(2);
}

const shots = [
  { name: 'page-no-frames', frames: 'X' },
  { name: 'page-two-frames', frames: '2' },
  { name: 'page-three-frames', frames: '3' },
  { name: 'page-four-frames', frames: '4' },
  { name: 'page-side-by-side', frames: 'X', sideBySide: true },
];

// Frames reach into each other only from one origin, which file: pages are not: serve them.
function serve(folder) {
  const server = createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname).replace(/^\/+/, '');
    try {
      const body = readFileSync(join(folder, name));
      response.writeHead(200, { 'Content-Type': name.endsWith('.gif') ? 'image/gif' : 'text/html' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((ready) => server.listen(0, '127.0.0.1', () => ready(server)));
}

const browser = await chromium.launch({ executablePath: '/usr/bin/chromium' });
try {
  for (const shot of shots) {
    const folder = mkdtempSync(join(tmpdir(), 'zelkor-help-'));
    try {
      cpSync(exampleDir, folder, { recursive: true });
      if (shot.sideBySide) {
        const scheme = join(folder, 'menu.zlk');
        const lines = readFileSync(scheme, 'latin1').split('\r\n');
        lines[4] = '0';
        writeFileSync(scheme, lines.join('\r\n'), 'latin1');
      }
      execFileSync(join(binDir, 'zelkor'), ['generate', '--frames', shot.frames, 'menu.zlk'], { cwd: folder });

      const page = await browser.newPage({ viewport: shot.sideBySide ? { width: 720, height: 260 } : { width: 640, height: 400 } });
      const server = await serve(folder);
      await page.goto(`http://127.0.0.1:${server.address().port}/index.htm`);
      const menu = shot.frames === 'X' ? page.mainFrame() : page.frame({ name: 'contents' });
      // In a frameset a click loads its page into the main frame (without frames it would leave
      // the menu); the pointer then rests on the next button.
      if (shot.frames !== 'X') await menu.click('img[name=menuitemIMG2]');
      await menu.hover('img[name=menuitemIMG3]');
      await page.waitForTimeout(300);
      await page.screenshot({ path: join(outDir, `${shot.name}.png`) });
      await page.close();
      server.close();
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  }
} finally {
  await browser.close();
}
