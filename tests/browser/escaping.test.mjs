// Texts holding " and \ (and </ too) keep the page's script whole and reach the browser as typed.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import {
  button, generate, launchBrowser, makeButtonPictures, makeGif, page, removeFolder, serveFolder, temporaryFolder,
  watchedPage,
} from './helpers.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

const status = 'Say "hi" \\o/ </script> <b>done</b>';
const picture = 'say "hi".gif';
const overPicture = 'back\\slash "over".gif';

function trickyMenu(folder, link) {
  makeButtonPictures(folder, 'quoted');
  makeButtonPictures(folder, 'news');
  makeGif(folder, 'paper "1".gif', 8, 8, '#EEEEEE');
  makeGif(folder, picture, 100, 30, '#996633', 'hi');
  mkdirSync(join(folder, 'back'));
  makeGif(join(folder, 'back'), 'slash "over".gif', 100, 30, '#669933', 'over');
  return {
    background: 'paper "1".gif',
    buttons: [
      button('quoted', link, status, { normal: picture, over: overPicture }),
      button('news', 'news.htm', 'What is new'),
    ],
  };
}

// What each text became inside the page, read back through the page's own script objects.
const arrived = (frame) => frame.evaluate(() => ({
  status: windowstatus[1],
  normal: imgoff[1].src,
  over: imgon[1].src,
  normalAttribute: document.images.menuitemIMG1.getAttribute('src'),
  background: document.body.getAttribute('background'),
  functions: typeof msover1 === 'function' && typeof msover2 === 'function',
}));

// The address a text gives in the browser: what the page's own script or markup resolves it to.
const resolved = (frame, text) => frame.evaluate((t) => new URL(t, document.baseURI).href, text);

test('framed over http: element texts and the link line arrive unchanged', async () => {
  const folder = temporaryFolder();
  const server = await serveFolder(folder);
  try {
    const link = 'q"uote\\page.htm';
    mkdirSync(join(folder, 'q"uote'));
    page(join(folder, 'q"uote'), 'page.htm', 'Quoted page');
    generate(folder, trickyMenu(folder, link), '2');

    const { page: tab, errors } = await watchedPage(browser);
    await tab.goto(server.url('index.htm'));
    const contents = tab.frame({ name: 'contents' });
    await contents.waitForLoadState();

    const texts = await arrived(contents);
    assert.equal(texts.status, status);
    assert.equal(texts.normal, await resolved(contents, picture));
    assert.equal(texts.over, await resolved(contents, overPicture));
    assert.equal(texts.normalAttribute, picture);
    assert.equal(texts.background, 'paper "1".gif');
    assert.ok(texts.functions);

    await contents.hover('img[name=menuitemIMG1]');
    assert.equal(await contents.evaluate(() => window.status), status);
    assert.equal(await contents.evaluate(() => document.images.menuitemIMG1.naturalWidth), 100);

    await contents.click('img[name=menuitemIMG1]');
    const target = new URL(await resolved(contents, link)).pathname;
    assert.equal(decodeURIComponent(target), '/q"uote/page.htm');
    await tab.waitForFunction((path) => frames.main.location.pathname === path &&
      frames.main.document.readyState === 'complete', target);
    assert.equal(await tab.frame({ name: 'main' }).title(), 'Quoted page');
    assert.deepEqual(errors, []);
  } finally {
    await server.close();
    removeFolder(folder);
  }
});

test('without frames: the link attribute keeps its quotes and the click follows it', async () => {
  const folder = temporaryFolder();
  try {
    const link = 'q"uote.htm';
    page(folder, link, 'Quoted page');
    generate(folder, trickyMenu(folder, link), 'X');

    const { page: tab, errors } = await watchedPage(browser);
    await tab.goto(pathToFileURL(join(folder, 'index.htm')).href);
    const texts = await arrived(tab.mainFrame());
    assert.equal(texts.status, status);
    assert.equal(texts.normalAttribute, picture);
    assert.ok(texts.functions);
    assert.equal(await tab.evaluate(() => document.links[0].getAttribute('href')), link);

    await Promise.all([tab.waitForURL(/q%22uote\.htm$/), tab.click('img[name=menuitemIMG1]')]);
    assert.equal(await tab.title(), 'Quoted page');
    assert.deepEqual(errors, []);
  } finally {
    removeFolder(folder);
  }
});
