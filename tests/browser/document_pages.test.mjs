// The modern pages of a menu document with the page's own settings: still valid HTML5 and free of
// WCAG 2.0/2.1 A and AA violations, and Chromium sees the document's language, direction and title.
import AxeBuilder from '@axe-core/playwright';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import {
  button, checkerMessages, launchBrowser, makeButtonPictures, page, removeFolder, serveFolder, temporaryFolder,
} from './helpers.mjs';

const binDir = process.env.ZELKOR_BIN_DIR;
let browser;
const folders = [];
before(async () => { browser = await launchBrowser(); });
after(async () => {
  await browser?.close();
  folders.forEach(removeFolder);
});

const text = (value) => JSON.stringify(String(value));
const Title = 'תפריט & <Co> "שלום"';

// A Hebrew menu, right to left, with a Latin name beside a Hebrew one, its pages written by
// zelkor generate from the document alone: its style and frames are its own.
function documentMenu(frames) {
  const folder = temporaryFolder();
  folders.push(folder);
  makeButtonPictures(folder, 'home', 100, 30);
  page(folder, 'home.htm', 'Home page');
  const buttons = [button('home', 'home.htm', 'Back home'), button('home', 'home.htm', 'בית', { name: 'שלום' })];
  const lines = ['format = 1', '', '[page]', `title = ${text(Title)}`, 'language = "he-IL"', 'direction = "rtl"',
    'description = "Everything we make, in one menu"', 'style = "modern"', `frames = "${frames}"`];
  for (const b of buttons) {
    lines.push('', '[[button]]', `name = ${text(b.name)}`, `normal = ${text(b.normal)}`, `over = ${text(b.over)}`,
      `click = ${text(b.click)}`, `highlight = ${text(b.light)}`, `link = ${text(b.link)}`,
      `status = ${text(b.status)}`, `width = ${b.width}`, `height = ${b.height}`);
  }
  writeFileSync(join(folder, 'menu.zelkor'), lines.join('\n') + '\n');
  execFileSync(join(binDir, 'zelkor'), ['generate', '--force', 'menu.zelkor'], { cwd: folder });
  return folder;
}

const layouts = ['none', '2', '3', '4'];

test('the pages of a document with its own settings are valid HTML5 without a warning', () => {
  const files = [];
  for (const frames of layouts) {
    const folder = documentMenu(frames);
    files.push(...readdirSync(folder).filter((name) => name.endsWith('.htm') && name !== 'home.htm')
      .map((name) => join(folder, name)));
  }
  assert.equal(files.length, 1 + 2 + 3 + 4);
  assert.deepEqual(checkerMessages(files).map((m) => `${m.url}:${m.lastLine}: ${m.type}: ${m.message}`), []);
});

test('axe finds no violation, and passes the language and the title', async () => {
  for (const frames of layouts) {
    const folder = documentMenu(frames);
    const server = await serveFolder(folder);
    try {
      const context = await browser.newContext();
      const tab = await context.newPage();
      await tab.goto(server.url('index.htm'));
      const results = await new AxeBuilder({ page: tab }).withTags(['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'])
        .analyze();
      assert.deepEqual(results.violations.map((v) => `${frames}: ${v.id}: ${v.nodes.map((n) => n.html).join(' | ')}`),
        []);
      for (const rule of ['html-has-lang', 'html-lang-valid', 'document-title']) {
        assert.ok(results.passes.some((passed) => passed.id === rule), `${frames}: ${rule}`);
      }
      await context.close();
    } finally {
      await server.close();
    }
  }
});

test('Chromium reads the page as Hebrew, right to left, under the document\'s title', async () => {
  const folder = documentMenu('none');
  const server = await serveFolder(folder);
  try {
    const context = await browser.newContext();
    const tab = await context.newPage();
    await tab.goto(server.url('index.htm'));
    const cdp = await context.newCDPSession(tab);
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const root = nodes.find((node) => node.role?.value === 'RootWebArea');
    assert.equal(root.name.value, Title);
    const seen = await tab.evaluate(() => ({
      lang: document.documentElement.lang,
      dir: document.documentElement.dir,
      direction: getComputedStyle(document.querySelector('nav')).direction,
      description: document.querySelector('meta[name="description"]').content,
      links: [...document.querySelectorAll('nav a')].map((a) => a.dir),
    }));
    assert.deepEqual(seen, { lang: 'he-IL', dir: 'rtl', direction: 'rtl',
      description: 'Everything we make, in one menu', links: ['auto', 'auto'] });
    const links = nodes.filter((node) => !node.ignored && node.role?.value === 'link').map((node) => node.name?.value);
    // The skip link comes first, in the page's language too.
    assert.deepEqual(links.sort(), ['Skip to content', 'home', 'שלום']);
    await context.close();
  } finally {
    await server.close();
  }
});
