// The modern pages as a checker sees them: valid HTML5 and CSS (Nu Html Checker) and no WCAG
// 2.0 to 2.2 A or AA violation nor a breach of axe-core's best practice, in every layout, under
// the strict policy a site may set.
import AxeBuilder from '@axe-core/playwright';
import assert from 'node:assert/strict';
import { readdirSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, test } from 'node:test';
import {
  button, checkerMessages, generate, launchBrowser, makeButtonPictures, makeGif, page, removeFolder, serveFolder,
  temporaryFolder, watchedPage,
} from './helpers.mjs';

let browser;
const folders = [];
before(async () => { browser = await launchBrowser(); });
after(async () => {
  await browser?.close();
  folders.forEach(removeFolder);
});

// A menu whose texts need escaping everywhere: quotes, &, <, letters beyond ASCII, blanks in
// file names and links, an empty status text and an empty over picture; one button has 2x
// partners, one has none; one has no link.
function trickyMenu(folder, { vertical = true, switches = [0, 0, 0] } = {}) {
  makeButtonPictures(folder, 'home', 100, 30, { double: true });
  const odd = 'café & "co" <1>';
  makeGif(folder, `${odd}.gif`, 100, 30, '#996633', 'odd');
  makeGif(folder, `${odd} light.gif`, 60, 20, '#FFCC00', 'odd');
  page(folder, 'home.htm', 'Home page');
  page(folder, 'a b.htm', 'Blank page');
  return {
    background: 'paper "1".gif',
    colour: '#FFFFCC',
    vertical,
    switches,
    buttons: [
      button('home', 'home.htm', 'Back home'),
      { name: 'Zürich "Süd" & <Co>', normal: `${odd}.gif`, over: '', click: `${odd}.gif`, light: `${odd} light.gif`,
        link: 'a b.htm?x=1&y="2"#top', status: '', width: '', height: '' },
      button('home', '', 'Soon', { name: 'Soon' }),
    ],
  };
}

const layouts = ['X', '2', '3', '4'];

test('every page and style sheet of every layout, placement and switch setting is valid HTML5 and CSS without a warning', () => {
  const files = [];
  for (const frames of layouts) {
    for (const vertical of [true, false]) {
      for (const switches of [[0, 0, 0], [1, 1, 1]]) {
        const folder = temporaryFolder();
        folders.push(folder);
        makeGif(folder, 'paper "1".gif', 8, 8, '#EEEEEE');
        generate(folder, trickyMenu(folder, { vertical, switches }), frames, { modern: true });
        files.push(...readdirSync(folder).filter((name) => /\.(htm|css)$/.test(name) && !name.includes(' ') &&
          name !== 'home.htm').map((name) => join(folder, name)));
      }
    }
  }
  // No frames writes index.htm alone; four frames all four pages; each run its style sheet.
  assert.equal(files.filter((file) => file.endsWith('bottom.htm')).length, 4);
  assert.equal(files.filter((file) => file.endsWith('.css')).length, 16);
  assert.equal(files.length, 4 * (1 + 2 + 3 + 4) + 16);
  assert.deepEqual(checkerMessages(files).map((m) => `${m.url}:${m.lastLine}: ${m.type}: ${m.message}`), []);
});

test('axe finds no WCAG A or AA violation and no breach of best practice in any layout', async () => {
  for (const frames of layouts) {
    const folder = temporaryFolder();
    folders.push(folder);
    const server = await serveFolder(folder);
    try {
      makeGif(folder, 'paper "1".gif', 8, 8, '#EEEEEE');
      generate(folder, trickyMenu(folder), frames, { modern: true });
      const context = await browser.newContext();
      const { page: tab, errors } = await watchedPage(context);
      await tab.goto(server.url('index.htm'));
      await tab.hover('nav li:nth-child(2) img');
      const results = await new AxeBuilder({ page: tab })
        .withTags(['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice']).analyze();
      assert.deepEqual(results.violations.map((v) => `${frames}: ${v.id}: ${v.nodes.map((n) => n.html).join(' | ')}`),
        []);
      assert.ok(results.passes.some((rule) => rule.id === 'link-name'), `${frames}: the links were checked`);
      if (frames !== 'X') assert.ok(results.passes.some((rule) => rule.id === 'frame-title'), `${frames}: frames`);
      assert.deepEqual(errors, [], `${frames}: nothing the policy refused, no error`);
      await context.close();
    } finally {
      await server.close();
    }
  }
});

test('a screen reader gets each link by its button\'s name, the status text as its description, no highlight',
  async () => {
    const folder = temporaryFolder();
    folders.push(folder);
    makeGif(folder, 'paper "1".gif', 8, 8, '#EEEEEE');
    generate(folder, trickyMenu(folder), '2', { modern: true });
    const context = await browser.newContext();
    const tab = await context.newPage();
    await tab.goto(pathToFileURL(join(folder, 'index.htm')).href);
    const cdp = await context.newCDPSession(tab);
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const named = nodes.filter((node) => !node.ignored && ['link', 'image'].includes(node.role?.value))
      .map((node) => [node.role.value, node.name?.value, node.description?.value ?? '']);
    // The highlight is a picture without a name: not there for a screen reader; the skip link is, and
    // the button without a link is a picture alone.
    assert.deepEqual(named.sort(), [
      ['image', 'Soon', ''],
      ['image', 'Zürich "Süd" & <Co>', ''],
      ['image', 'home', ''],
      ['link', 'Skip to content', ''],
      ['link', 'Zürich "Süd" & <Co>', ''],
      ['link', 'home', 'Back home'],
    ]);
    await context.close();
  });
