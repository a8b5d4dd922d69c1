// A change that keeps the page's structure reaches the open page in place, through the event
// stream: no window reloads, and the page is then the same document, and runs the same tables, as
// a fresh load of the rewritten pages. A change of structure reloads every frame.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  button, launchBrowser, makeButtonPictures, page, removeFolder, startPreview, temporaryFolder, watchedPage,
  writeScheme,
} from './helpers.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

function menuIn(folder) {
  for (const stem of ['home', 'news', 'more']) makeButtonPictures(folder, stem);
  makeButtonPictures(folder, 'paper', 8, 8);
  page(folder, 'news.htm', 'News page');
  return { colour: '#FFFFFF', buttons: [button('home', 'home.htm', 'Back home'), button('news', 'news.htm', 'What is new')] };
}

// Every window of the tab, the top first, then its frames by name, each as its document, its
// style sheets' rules and the script's state: its tables' entries and its per-button functions.
const windowsState = (tab) => tab.evaluate(() => {
  const stateOf = (w) => ({
    dom: new XMLSerializer().serializeToString(w.document),
    sheets: Array.from(w.document.styleSheets, (sheet) => Array.from(sheet.cssRules, (rule) => rule.cssText)),
    tables: ['imgoff', 'imgon', 'clickit', 'iconpict', 'windowstatus'].map((name) => (w[name]
      ? Array.from({ length: w[name].length }, (_, k) => w[name][k + 1]?.src ?? String(w[name][k + 1]))
      : null)),
    functions: Object.keys(w).filter((key) => /^(msover|msout|clickit|loadHeadfoot)\d+$/.test(key))
      .map((key) => `${key}: ${String(w[key])}`),
  });
  const all = { top: stateOf(window) };
  for (let i = 0; i < frames.length; i++) all[frames[i].name || String(i)] = stateOf(frames[i]);
  return all;
});

const loaded = (tab) => tab.waitForFunction(() => document.readyState === 'complete' &&
  Array.from({ length: frames.length }, (_, i) => frames[i]).every((w) => w.document.readyState === 'complete' &&
    w.location.protocol === 'http:'));

const markAll = (tab) => tab.evaluate(() => {
  window.zelkorMark = 1;
  for (let i = 0; i < frames.length; i++) frames[i].zelkorMark = 1;
});
const marks = (tab) => tab.evaluate(() => [window.zelkorMark,
  ...Array.from({ length: frames.length }, (_, i) => frames[i].zelkorMark)]);

// The state a fresh tab shows of the same address.
async function freshState(address) {
  const tab = await browser.newPage();
  try {
    await tab.goto(address);
    await loaded(tab);
    return await windowsState(tab);
  } finally {
    await tab.close();
  }
}

async function followedPreview(folder, menu, frames, options) {
  const preview = await startPreview(folder, menu, frames, options);
  const { page: tab, errors } = await watchedPage(browser);
  const stream = tab.waitForResponse((response) => response.url().endsWith('/~events'));
  await tab.goto(preview.address);
  await stream;
  await loaded(tab);
  return { preview, tab, errors };
}

// Saves the scheme and waits until the open tab's state is another than before.
async function saveAndWait(tab, preview, scheme) {
  const before = JSON.stringify(await windowsState(tab));
  writeScheme(preview.schemePath, scheme);
  for (let waited = 0; JSON.stringify(await windowsState(tab)) === before; waited += 20) {
    assert.ok(waited < 10000, 'the page never showed the change');
    await new Promise((resolve) => { setTimeout(resolve, 20); });
  }
  await loaded(tab);
}

const inPlaceKinds = (menu, style) => {
  const [home, news] = menu.buttons;
  return [
    ['a normal picture', { ...menu, buttons: [home, { ...news, normal: 'more.gif' }] }],
    ['a mouse-over picture', { ...menu, buttons: [home, { ...news, over: 'more_over.gif' }] }],
    ['an on-click and a highlight picture', { ...menu, buttons: [home, { ...news, click: 'more_click.gif', light: 'more_light.gif' }] }],
    ['a status text', { ...menu, buttons: [home, { ...news, status: 'More to read' }] }],
    ['a link', { ...menu, buttons: [home, { ...news, link: 'more.htm' }] }],
    // The classic page shows no name.
    ...(style === 'modern' ? [['a name', { ...menu, buttons: [home, { ...news, name: 'Latest' }] }]] : []),
    ['a size', { ...menu, buttons: [{ ...home, width: '120' }, news] }],
    ['the colour', { ...menu, colour: '#FF8000' }],
    ['the background picture', { ...menu, background: 'paper.gif' }],
  ];
};

for (const [style, frames, options] of [['classic', '2', {}], ['classic', 'X', {}], ['modern', '4', { modern: true }]]) {
  test(`zelkor preview, ${style} page, frames ${frames}: each change that keeps the structure comes in place, as a fresh load shows it`, async () => {
    const folder = temporaryFolder();
    let preview;
    try {
      const menu = menuIn(folder);
      const followed = await followedPreview(folder, menu, frames, options);
      preview = followed.preview;
      const { tab, errors } = followed;
      for (const [kind, scheme] of inPlaceKinds(menu, style)) {
        await markAll(tab);
        await saveAndWait(tab, preview, scheme);
        assert.ok((await marks(tab)).every((mark) => mark === 1), `${kind}: a window reloaded`);
        assert.deepEqual(await windowsState(tab), await freshState(preview.address), kind);
      }
      assert.deepEqual(errors.filter((error) => !error.endsWith('/~events')), []);
      await tab.close();
    } finally {
      await preview?.stop();
      removeFolder(folder);
    }
  });
}

test('zelkor preview, modern page: a picture changed in place is the one the pointer shows, focus and scroll kept', async () => {
  const folder = temporaryFolder();
  let preview;
  try {
    const menu = menuIn(folder);
    const followed = await followedPreview(folder, menu, 'X', { modern: true });
    preview = followed.preview;
    const { tab } = followed;
    // Wider than a phone, where the menu would fold away.
    await tab.setViewportSize({ width: 700, height: 40 });
    await tab.focus('nav li:nth-child(2) a');
    await tab.evaluate(() => window.scrollTo(0, 15));
    const scrolled = await tab.evaluate(() => window.scrollY);
    assert.ok(scrolled > 0);
    const [home, news] = menu.buttons;
    await saveAndWait(tab, preview, { ...menu, buttons: [home, { ...news, over: 'more_over.gif' }] });
    assert.equal(await tab.evaluate(() => document.activeElement?.getAttribute('href')), 'news.htm');
    assert.equal(await tab.evaluate(() => window.scrollY), scrolled);
    await tab.hover('nav li:nth-child(2) a');
    await tab.waitForFunction(() => document.querySelector('nav li:nth-child(2) img').src.endsWith('more_over.gif'));
    await tab.close();
  } finally {
    await preview?.stop();
    removeFolder(folder);
  }
});

test('zelkor preview, classic page in 3 frames: a change of structure reloads every frame', async () => {
  const folder = temporaryFolder();
  let preview;
  try {
    const menu = menuIn(folder);
    const followed = await followedPreview(folder, menu, '3', {});
    preview = followed.preview;
    const { tab } = followed;
    const [home, news] = menu.buttons;
    for (const [kind, scheme] of [
      ['a button more', { ...menu, buttons: [home, news, button('more', 'more.htm', 'More')] }],
      ['the placement', { ...menu, vertical: false }],
      ['a switch', { ...menu, switches: [0, 0, 1] }],
    ]) {
      await markAll(tab);
      writeScheme(preview.schemePath, scheme);
      await tab.waitForFunction(() => window.zelkorMark === undefined, null, { timeout: 10000 });
      await loaded(tab);
      assert.deepEqual(await marks(tab), [undefined, undefined, undefined, undefined], kind);
      assert.deepEqual(await windowsState(tab), await freshState(preview.address), kind);
    }
    await tab.close();
  } finally {
    await preview?.stop();
    removeFolder(folder);
  }
});
