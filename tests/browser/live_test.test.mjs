// The editor's live test of a framed menu, served by its own server on 127.0.0.1 and opened
// through a page that only its owner can read.
import assert from 'node:assert/strict';
import { existsSync, statSync } from 'node:fs';
import { basename } from 'node:path';
import { after, before, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import {
  baseName, button, imageSource, launchBrowser, makeButtonPictures, page, removeFolder, startLiveTest,
  temporaryFolder, watchedPage,
} from './helpers.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

// Texts beyond ASCII show as written: the served pages say their charset.
const news = 'Was ist neu? Größer\u2028Zeile';

// Two buttons whose news button leads to a real page, tested live in folder.
function liveMenu(folder, frames, options) {
  makeButtonPictures(folder, 'home');
  makeButtonPictures(folder, 'news');
  page(folder, 'news.htm', 'News page');
  return startLiveTest(folder, {
    buttons: [button('home', 'home.htm', 'Back home'), button('news', 'news.htm', news)],
  }, frames, options);
}

// Opens what the live test opened, a private page beside the menu, which forwards the tab to the
// served menu and is gone once the tab has come; the served address.
async function openLive(tab, live) {
  assert.equal(basename(live.opened), '~live-test.htm');
  assert.equal(statSync(live.opened).mode & 0o777, 0o600);
  await tab.goto(pathToFileURL(live.opened).href);
  await tab.waitForURL(/^http:\/\/127\.0\.0\.1:\d+\/[0-9a-f]{32}\/~index\.htm$/);
  assert.equal(existsSync(live.opened), false, 'the forwarding page goes once the browser has come');
  return tab.url();
}

for (const { frames, reloaded } of [{ frames: '2', reloaded: [] }, { frames: '4', reloaded: ['banner', 'bottom'] }]) {
  test(`live test in ${frames} frames: the buttons work in the served pages`, async () => {
    const folder = temporaryFolder();
    let live;
    try {
      live = await liveMenu(folder, frames);
      const { page: tab, errors } = await watchedPage(browser);
      const address = await openLive(tab, live);
      const contents = tab.frame({ name: 'contents' });
      await contents.waitForLoadState();
      await contents.hover('img[name=menuitemIMG2]');
      assert.equal(baseName(await imageSource(contents, 'menuitemIMG2')), 'news_over.gif');
      assert.equal(await contents.evaluate(() => document.images.menuitemIMG2.naturalWidth), 100);
      assert.equal(await contents.evaluate(() => window.status), news);

      await tab.evaluate((names) => names.forEach((name) => { frames[name].zelkorMark = 1; }), reloaded);
      await contents.click('img[name=menuitemIMG2]');
      await tab.waitForFunction(() => frames.main.location.pathname.endsWith('/news.htm') &&
        frames.main.document.readyState === 'complete');
      assert.equal(await tab.frame({ name: 'main' }).title(), 'News page');
      await tab.waitForFunction((names) => names.every((name) => frames[name].zelkorMark === undefined &&
        frames[name].document.readyState === 'complete'), reloaded);
      assert.deepEqual(errors, []);
      await tab.close();

      // Closing the window stops the server.
      await live.stop();
      live = undefined;
      await assert.rejects(fetch(address));
    } finally {
      await live?.stop();
      removeFolder(folder);
    }
  });
}

test('live test of the modern page in 4 frames: served the same way, links open in main', async () => {
  const folder = temporaryFolder();
  let live;
  try {
    live = await liveMenu(folder, '4', { modern: true });
    const { page: tab, errors } = await watchedPage(browser);
    await openLive(tab, live);
    assert.deepEqual(tab.frames().map((frame) => frame.name()).slice(1), ['banner', 'main', 'bottom']);
    await tab.hover('nav li:nth-child(2) img');
    await tab.waitForFunction(() => document.querySelector('nav li:nth-child(2) img').currentSrc.endsWith('/news_over.gif'));

    const edges = ['banner', 'bottom'];
    await tab.evaluate((names) => names.forEach((name) => { frames[name].zelkorMark = 1; }), edges);
    await tab.click('nav li:nth-child(2) img');
    const main = tab.frame({ name: 'main' });
    await main.waitForURL(/\/news\.htm$/);
    assert.equal(await main.title(), 'News page');
    await tab.waitForFunction((names) => names.every((name) => frames[name].zelkorMark === undefined &&
      frames[name].document.readyState === 'complete'), edges);
    assert.deepEqual(errors, []);
    await tab.close();
  } finally {
    await live?.stop();
    removeFolder(folder);
  }
});
