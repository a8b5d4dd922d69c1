// The pages of a menu document whose button pictures Zelkor draws: zelkor generate draws them
// before the pages, and Chromium shows them at their size, the over picture under the pointer
// and the 2x partners on a 2x screen.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { baseName, launchBrowser, page, removeFolder, serveFolder, temporaryFolder } from './helpers.mjs';

const binDir = process.env.ZELKOR_BIN_DIR;
let browser;
const servers = [];
const folders = [];
before(async () => { browser = await launchBrowser(); });
after(async () => {
  await browser?.close();
  await Promise.all(servers.map((server) => server.close()));
  folders.forEach(removeFolder);
});

// Two buttons in the Glossy look, one of them with a label of its own; no picture exists yet.
async function drawnMenu(style) {
  const folder = temporaryFolder();
  folders.push(folder);
  for (const name of ['home', 'news']) page(folder, `${name}.htm`, `${name} page`);
  writeFileSync(join(folder, 'menu.zelkor'), ['format = 1', '', '[page]', 'title = "Shop"', `style = "${style}"`,
    '', '[look]', 'shape = "rounded"', 'fill = "gradient"', 'fill-colours = ["#2F62A8", "#173F78"]', 'gloss = 0.45',
    'shadow-y = 2', 'shadow-blur = 4', '', '[[button]]', 'name = "Home"', 'link = "home.htm"', 'status = "Back home"',
    '', '[[button]]', 'name = "News"', 'label = "What is new"', 'link = "news.htm"', 'status = "News"', ''].join('\n'));
  execFileSync(join(binDir, 'zelkor'), ['generate', 'menu.zelkor'], { cwd: folder });
  const server = await serveFolder(folder);
  servers.push(server);
  return server;
}

// Every picture of the page, once loaded: its file and its sizes, shown and natural.
const pictures = (tab) => tab.evaluate(async () => {
  const images = [...document.images];
  await Promise.all(images.map((image) => image.decode().catch(() => {})));
  return images.map((image) => ({
    file: decodeURIComponent((image.currentSrc || image.src).split('/').pop()),
    width: image.width, height: image.height, naturalWidth: image.naturalWidth, naturalHeight: image.naturalHeight,
  }));
});

test('the classic page shows the drawn pictures at their size and swaps in the over picture', async () => {
  const server = await drawnMenu('classic');
  const context = await browser.newContext();
  const tab = await context.newPage();
  await tab.goto(server.url('index.htm'));
  const shown = (await pictures(tab)).filter((p) => !p.file.includes('-hi'));
  assert.deepEqual(shown.map((p) => p.file), ['home.png', 'what-is-new.png']);
  for (const p of shown) {
    assert.ok(p.naturalWidth > 0, p.file);
    assert.deepEqual([p.naturalWidth, p.naturalHeight], [p.width, p.height], p.file);
  }
  const news = tab.locator('img[src$="what-is-new.png"]');
  const index = await news.evaluate((image) => [...document.images].indexOf(image));
  await news.hover();
  await tab.waitForFunction((k) => document.images[k].src.endsWith('-over.png'), index, { timeout: 5000 })
    .catch(() => {});
  assert.equal(baseName(await tab.evaluate((k) => document.images[k].src, index)), 'what-is-new-over.png');
  await context.close();
});

test('the modern page takes the drawn 2x partners on a 2x screen', async () => {
  const server = await drawnMenu('modern');
  const context = await browser.newContext({ deviceScaleFactor: 2 });
  const tab = await context.newPage();
  await tab.goto(server.url('index.htm'));
  const buttons = (await pictures(tab)).filter((p) => !p.file.includes('-hi'));
  assert.deepEqual(buttons.map((p) => p.file), ['home@2x.png', 'what-is-new@2x.png']);
  // A 2x candidate's natural size is its pixels halved: the 1x geometry doubled.
  for (const p of buttons) assert.deepEqual([p.naturalWidth, p.naturalHeight], [p.width, p.height], p.file);
  await context.close();
});
