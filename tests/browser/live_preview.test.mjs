// The live preview: after a live test, a change made through the window, or a change of the
// scheme file under `zelkor preview`, shows in the open page without a click, in every frame,
// once for each burst of changes; a picture or a link changed comes in place, without a reload
// (live_in_place.test.mjs holds every kind of change).
import assert from 'node:assert/strict';
import { existsSync, renameSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import {
  baseName, button, launchBrowser, makeButtonPictures, page, removeFolder, startLiveTest, startPreview,
  temporaryFolder, watchedPage, writeScheme,
} from './helpers.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

function menuIn(folder) {
  makeButtonPictures(folder, 'home');
  makeButtonPictures(folder, 'news');
  makeButtonPictures(folder, 'more');
  page(folder, 'news.htm', 'News page');
  // The pages the changes link to: the check's findings stay as they are.
  for (const name of ['more.htm', 'other.htm']) page(folder, name, name);
  return { buttons: [button('home', 'home.htm', 'Back home'), button('news', 'news.htm', 'What is new')] };
}

// A tab that counts its loads of the top page and waits for each load's event stream.
async function followingTab() {
  const { page: tab, errors } = await watchedPage(browser);
  const loads = { count: 0 };
  tab.on('request', (request) => {
    if (request.frame() === tab.mainFrame() && request.isNavigationRequest() &&
        request.url().startsWith('http://')) loads.count += 1;
  });
  // The stream of a page that reloads breaks off: not an error of the page.
  const pageErrors = () => errors.filter((error) => !error.endsWith('/~events'));
  const nextStream = () => tab.waitForResponse((response) => response.url().endsWith('/~events'));
  return { tab, loads, pageErrors, nextStream };
}

// Marks each named frame's window once its page has loaded; a frame that loads its page again
// loses the mark.
async function markFrames(tab, names) {
  await tab.waitForFunction((list) => list.every((name) => frames[name]?.document.readyState === 'complete' &&
    frames[name].location.protocol === 'http:'), names);
  await tab.evaluate((list) => list.forEach((name) => { frames[name].zelkorMark = 1; }), names);
}
const noneReloaded = async (tab, names) => assert.deepEqual(
  await tab.evaluate((list) => list.map((name) => frames[name].zelkorMark), names), names.map(() => 1));

// Waits until the classic framed menu's button 2 links to target.
const classicLinkShows = (tab, target) => tab.waitForFunction((link) => frames.contents?.document.readyState === 'complete' &&
  String(frames.contents.loadHeadfoot2).includes(link), target);

// The classic framed menu: the link and picture of button 2, as the contents frame holds them.
const classicButton = (tab) => tab.evaluate(() => ({
  link: String(frames.contents.loadHeadfoot2), picture: frames.contents.document.images.menuitemIMG2?.src ?? '',
}));

test('window, 2 frames: a burst of changes reaches the open page once, in place, and every frame shows it', async () => {
  const folder = temporaryFolder();
  let live;
  try {
    live = await startLiveTest(folder, menuIn(folder), '2');
    const { tab, loads, pageErrors, nextStream } = await followingTab();
    const stream = nextStream();
    await tab.goto(pathToFileURL(live.opened).href);
    await stream;
    assert.equal(loads.count, 1);
    await classicLinkShows(tab, 'news.htm');

    await markFrames(tab, ['contents', 'main']);
    live.change(['row', 1], ['Link_To', 'm'], ['Link_To', 'mo'], ['Link_To', 'more.htm'], ['Normal_Button', 'more.gif']);
    await classicLinkShows(tab, 'more.htm');
    await tab.waitForFunction(() => frames.contents.document.images.menuitemIMG2?.complete);
    assert.equal(baseName((await classicButton(tab)).picture), 'more.gif');
    await noneReloaded(tab, ['contents', 'main']);

    // The next burst shows after the one before.
    live.change(['Status_Bar_Text', 'More to read']);
    await tab.waitForFunction(() => frames.contents?.document.readyState === 'complete' &&
      String(frames.contents.windowstatus?.[2]).includes('More to read'));
    assert.equal(loads.count, 1);
    assert.deepEqual(pageErrors(), []);
    await tab.close();
  } finally {
    await live?.stop();
    removeFolder(folder);
  }
});

test('window, the modern page in 4 frames: the menu shows the change in place, its regions stay', async () => {
  const folder = temporaryFolder();
  let live;
  try {
    live = await startLiveTest(folder, menuIn(folder), '4', { modern: true });
    const { tab, loads, pageErrors, nextStream } = await followingTab();
    const stream = nextStream();
    await tab.goto(pathToFileURL(live.opened).href);
    await stream;
    const second = 'nav li:nth-child(2) a';
    assert.match(await tab.getAttribute(second, 'href'), /news\.htm$/);

    await markFrames(tab, ['banner', 'main', 'bottom']);
    await tab.evaluate(() => { window.zelkorMark = 1; });
    live.change(['row', 1], ['Link_To', 'more.htm'], ['Normal_Button', 'more.gif']);
    await tab.waitForFunction((link) => document.querySelector(link)?.getAttribute('href').endsWith('more.htm'), second);
    assert.equal(baseName(await tab.evaluate((link) => document.querySelector(`${link} img`).src, second)), 'more.gif');
    assert.equal(await tab.evaluate(() => window.zelkorMark), 1);
    await noneReloaded(tab, ['banner', 'main', 'bottom']);
    assert.equal(loads.count, 1);
    assert.deepEqual(pageErrors(), []);
    await tab.close();
  } finally {
    await live?.stop();
    removeFolder(folder);
  }
});

test('zelkor preview, 3 frames: the page follows the scheme file, saved in place or by a rename', async () => {
  const folder = temporaryFolder();
  let preview;
  try {
    const menu = menuIn(folder);
    preview = await startPreview(folder, menu, '3');
    assert.match(preview.address, /^http:\/\/127\.0\.0\.1:\d+\/[0-9a-f]{32}\/~index\.htm$/);
    const { tab, pageErrors, nextStream } = await followingTab();
    const stream = nextStream();
    await tab.goto(preview.address);
    await stream;
    await classicLinkShows(tab, 'news.htm');

    const saves = [
      ['more.htm', (scheme) => writeScheme(preview.schemePath, scheme)],
      ['other.htm', (scheme) => {
        writeScheme(`${preview.schemePath}.new`, scheme);
        renameSync(`${preview.schemePath}.new`, preview.schemePath);
      }],
    ];
    for (const [link, save] of saves) {
      await markFrames(tab, ['contents', 'main', 'banner']);
      save({ buttons: [menu.buttons[0], button('more', link, 'More')] });
      await classicLinkShows(tab, link);
      assert.equal(baseName((await classicButton(tab)).picture), 'more.gif');
      await noneReloaded(tab, ['contents', 'main', 'banner']);
    }
    assert.deepEqual(pageErrors(), []);
    await tab.close();

    assert.equal(await preview.stop('SIGINT'), 'SIGINT');
    preview = undefined;
    assert.equal(existsSync(join(folder, '~index.htm')), false);
    assert.equal(existsSync(join(folder, 'index.htm')), false);
  } finally {
    await preview?.stop();
    removeFolder(folder);
  }
});

test('preview: a tab whose stream the server ends for a newer one says so at its top', async () => {
  const line = 'This tab no longer follows the edits (too many open); reload it to follow again.';
  for (const frames of ['X', '3']) {
    const folder = temporaryFolder();
    let preview;
    const tabs = [];
    try {
      preview = await startPreview(folder, menuIn(folder), frames);
      // Four streams at most: the fifth tab ends the first one's.
      for (let k = 0; k < 5; k += 1) {
        const { tab, nextStream } = await followingTab();
        tabs.push(tab);
        const stream = nextStream();
        await tab.goto(preview.address);
        await stream;
      }
      const shown = (tab) => tab.waitForFunction(() => {
        const top = document.body?.tagName === 'FRAMESET' ? window.frames[0].document : document;
        return top.body?.firstChild?.id === 'zelkor-no-longer-following' && top.body.firstChild.textContent;
      });
      assert.equal(await (await shown(tabs[0])).jsonValue(), line, `${frames} frames`);
      // Making room for the newest tab's stream takes none of the requests its frames are making.
      for (const tab of tabs) {
        assert.deepEqual(tab.frames().filter((frame) => !frame.url().startsWith('http:')).map((frame) => frame.url()), [],
          `${frames} frames`);
      }
      assert.equal(await tabs[4].evaluate(() => document.getElementById('zelkor-no-longer-following') ??
        window.frames[0]?.document.getElementById('zelkor-no-longer-following') ?? null), null);
    } finally {
      await Promise.all(tabs.map((tab) => tab.close()));
      await preview?.stop();
      removeFolder(folder);
    }
  }
});
