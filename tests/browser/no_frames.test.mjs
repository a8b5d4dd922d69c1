// A menu without frames, opened from file:// as the user opens index.htm.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import {
  baseName, button, generate, imageSource, launchBrowser, makeButtonPictures, page, removeFolder,
  temporaryFolder, watchedPage,
} from './helpers.mjs';

let browser;
const folders = [];

before(async () => { browser = await launchBrowser(); });
after(async () => {
  await browser?.close();
  folders.forEach(removeFolder);
});

function menuFolder(vertical) {
  const folder = temporaryFolder();
  folders.push(folder);
  makeButtonPictures(folder, 'home');
  makeButtonPictures(folder, 'news');
  page(folder, 'home.htm', 'Home page');
  page(folder, 'news.htm', 'News page');
  generate(folder, {
    vertical,
    buttons: [button('home', 'home.htm', 'Back home'), button('news', 'news.htm', 'What is new')],
  }, 'X');
  return folder;
}

test('hover, leave and click swap the real pictures, and the click follows the link', async () => {
  const folder = menuFolder(true);
  const { page: tab, errors } = await watchedPage(browser);
  await tab.goto(pathToFileURL(join(folder, 'index.htm')).href);

  const sizes = await tab.evaluate(() => [...document.images].map((image) => [image.name, image.naturalWidth]));
  assert.deepEqual(sizes, [['iconpictIMG', 60], ['menuitemIMG1', 100], ['menuitemIMG2', 100]]);
  assert.equal(baseName(await imageSource(tab, 'iconpictIMG')), 'home_light.gif');

  await tab.hover('img[name=menuitemIMG2]');
  assert.equal(baseName(await imageSource(tab, 'menuitemIMG2')), 'news_over.gif');
  assert.equal(baseName(await imageSource(tab, 'iconpictIMG')), 'news_light.gif');
  assert.equal(await tab.evaluate(() => window.status), 'What is new');
  assert.equal(await tab.evaluate(() => document.images.menuitemIMG2.naturalWidth), 100);

  await tab.mouse.move(600, 500);
  assert.equal(baseName(await imageSource(tab, 'menuitemIMG2')), 'news.gif');
  assert.equal(baseName(await imageSource(tab, 'iconpictIMG')), 'news_light.gif', 'leaving keeps the highlight');
  assert.equal(await tab.evaluate(() => window.status), '');

  // The first click stays on the page so that its on-click picture can be seen.
  await tab.evaluate(() => addEventListener('click', (event) => event.preventDefault(), { capture: true, once: true }));
  await tab.click('img[name=menuitemIMG2]');
  assert.equal(baseName(await imageSource(tab, 'menuitemIMG2')), 'news_click.gif');

  await Promise.all([tab.waitForURL(/\/news\.htm$/), tab.click('img[name=menuitemIMG2]')]);
  assert.equal(await tab.title(), 'News page');
  assert.deepEqual(errors, []);
});

test('vertical placement stacks the buttons, horizontal puts them side by side', async () => {
  for (const [vertical, stacked] of [[true, true], [false, false]]) {
    const { page: tab, errors } = await watchedPage(browser);
    await tab.goto(pathToFileURL(join(menuFolder(vertical), 'index.htm')).href);
    const first = await tab.locator('img[name=menuitemIMG1]').boundingBox();
    const second = await tab.locator('img[name=menuitemIMG2]').boundingBox();
    if (stacked) {
      assert.equal(second.x, first.x);
      assert.ok(second.y >= first.y + first.height, `second button below the first: ${second.y}`);
    } else {
      assert.equal(second.y, first.y);
      assert.ok(second.x >= first.x + first.width, `second button beside the first: ${second.x}`);
    }
    assert.deepEqual(errors, []);
    await tab.close();
  }
});
