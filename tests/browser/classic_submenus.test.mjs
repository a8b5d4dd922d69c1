// Submenus of the classic page in Chromium: the fly-out without frames, the list that opens in
// the menu frame's flow with frames; the page's clock is the test's, so the delays are exact.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import {
  baseName, button, generateWithSubmenus, imageSource, launchBrowser, makeButtonPictures, page, removeFolder,
  serveFolder, temporaryFolder, watchedPage,
} from './helpers.mjs';

let browser;
const folders = [];
const servers = [];
before(async () => { browser = await launchBrowser(); });
after(async () => {
  await browser?.close();
  await Promise.all(servers.map((server) => server.close()));
  folders.forEach(removeFolder);
});

// Home, then Products with its sub-buttons Tools and Games, then About.
const stems = ['home', 'products', 'tools', 'games', 'about'];
function menuFolder(frames, vertical, parentLink, subs) {
  const folder = temporaryFolder();
  folders.push(folder);
  for (const stem of stems) {
    makeButtonPictures(folder, stem);
    page(folder, `${stem}.htm`, `The ${stem} page`);
  }
  const buttons = stems.map((s) => button(s, s === 'products' ? parentLink : `${s}.htm`, `About ${s}`));
  generateWithSubmenus(folder, { vertical, buttons }, frames, subs);
  return folder;
}

// Without frames from file:// as the user opens it; a frameset's frames reach each other only
// when they share an origin, so it is served.
async function openMenu(frames, { vertical = true, parentLink = 'products.htm', touch = false, subs = [3, 4] } = {}) {
  const { page: tab, errors } = await watchedPage(touch ? await browser.newContext({ hasTouch: true }) : browser);
  await tab.clock.install();
  const folder = menuFolder(frames, vertical, parentLink, subs);
  if (frames === 'X') {
    await tab.goto(pathToFileURL(join(folder, 'index.htm')).href);
  } else {
    const server = await serveFolder(folder);
    servers.push(server);
    await tab.goto(server.url('index.htm'));
  }
  const menu = frames === 'X' ? tab : tab.frame('contents');
  await menu.waitForLoadState();
  return { tab, menu, errors };
}

// Marks the top page and its frames; a page loaded anew, the same one included, has no mark, once
// the load a click started has had the time to replace it.
const markPages = (tab) => tab.evaluate(() => [window, ...Array.from(frames)].forEach((w) => { w.zelkorMark = 1; }));
async function markedPages(tab) {
  await new Promise((resolve) => { setTimeout(resolve, 500); });
  return tab.evaluate(() => [window, ...Array.from(frames)].map((w) => w.zelkorMark));
}
const box = (menu, k) => menu.locator(`img[name=menuitemIMG${k}]`).boundingBox();
const submenuShown = (menu) => menu.locator('#zelkorSubmenu2').isVisible();

test('the fly-out opens after the delay beside or below its parent, over the page', async () => {
  for (const [vertical, beside] of [[true, true], [false, false]]) {
    const { tab, menu, errors } = await openMenu('X', { vertical });
    const aboutBefore = await box(menu, 5);
    assert.equal(await submenuShown(menu), false);
    await menu.hover('img[name=menuitemIMG2]');
    await tab.clock.runFor(200);
    assert.equal(await submenuShown(menu), false, 'not yet open');
    await tab.clock.runFor(100);
    assert.equal(await submenuShown(menu), true, 'open after the delay');

    const parent = await box(menu, 2);
    const first = await box(menu, 3);
    const second = await box(menu, 4);
    assert.deepEqual([first.x, first.y], beside ? [parent.x + parent.width, parent.y] : [parent.x, parent.y + parent.height]);
    assert.deepEqual([second.x, second.y], [first.x, first.y + first.height], 'sub-buttons one under the other');
    assert.deepEqual(await box(menu, 5), aboutBefore, 'nothing else moves');
    assert.deepEqual(errors, []);
    await tab.close();
  }
});

test('the fly-out stays while the pointer is on parent or submenu, and closes after leaving', async () => {
  const { tab, menu, errors } = await openMenu('X');
  await menu.hover('img[name=menuitemIMG2]');
  await tab.clock.runFor(300);
  await menu.hover('img[name=menuitemIMG4]');
  await tab.clock.runFor(1000);
  assert.equal(await submenuShown(menu), true, 'on the submenu');
  await menu.hover('img[name=menuitemIMG2]');
  await tab.clock.runFor(1000);
  assert.equal(await submenuShown(menu), true, 'back on the parent');

  await tab.mouse.move(450, 280);
  await tab.clock.runFor(300);
  assert.equal(await submenuShown(menu), true, 'still open a moment after leaving');
  await tab.clock.runFor(150);
  assert.equal(await submenuShown(menu), false, 'closed after the delay');

  // A pointer passing over a parent on its way opens nothing.
  await menu.hover('img[name=menuitemIMG2]');
  await tab.clock.runFor(100);
  await menu.hover('img[name=menuitemIMG1]');
  await tab.clock.runFor(1000);
  assert.equal(await submenuShown(menu), false);
  assert.deepEqual(errors, []);
});

test('one submenu is open at a time: the next parent\'s opening closes the last', async () => {
  // Products holds Tools, Games holds About.
  const { tab, menu, errors } = await openMenu('X', { subs: [3, 5] });
  const open = () => Promise.all(['#zelkorSubmenu2', '#zelkorSubmenu4'].map((id) => menu.locator(id).isVisible()));
  await menu.hover('img[name=menuitemIMG2]');
  await tab.clock.runFor(300);
  assert.deepEqual(await open(), [true, false]);
  await menu.hover('img[name=menuitemIMG4]');
  await tab.clock.runFor(200);
  assert.deepEqual(await open(), [true, false], 'the last stays until the next opens');
  await tab.clock.runFor(100);
  assert.deepEqual(await open(), [false, true]);
  assert.deepEqual(errors, []);
  await tab.close();
});

test('Escape closes the submenu at once, and focus inside it goes back to the parent', async () => {
  for (const frames of ['X', '2']) {
    const { tab, menu, errors } = await openMenu(frames);
    await menu.hover('img[name=menuitemIMG2]');
    await tab.clock.runFor(300);
    await menu.locator('a:has(img[name=menuitemIMG2])').focus();
    await tab.keyboard.press('Escape');
    assert.equal(await submenuShown(menu), false, `${frames}: pointer`);

    // The keyboard reaches the sub-buttons: focus on the parent opens its submenu.
    await tab.mouse.move(450, 280);
    await menu.locator('a:has(img[name=menuitemIMG1])').focus();
    await tab.keyboard.press('Tab');
    assert.equal(await submenuShown(menu), true, `${frames}: focus on the parent`);
    await tab.keyboard.press('Tab');
    assert.equal(await menu.evaluate(() => document.activeElement.firstChild.name), 'menuitemIMG3');
    await tab.keyboard.press('Escape');
    assert.equal(await submenuShown(menu), false, `${frames}: keyboard`);
    assert.equal(await menu.evaluate(() => document.activeElement.firstChild.name), 'menuitemIMG2');
    assert.deepEqual(errors, []);
    await tab.close();
  }
});

test('sub-buttons swap their pictures and show their status texts as buttons do', async () => {
  for (const frames of ['X', '3']) {
    const { tab, menu, errors } = await openMenu(frames);
    await menu.hover('img[name=menuitemIMG2]');
    await tab.clock.runFor(300);
    assert.equal(baseName(await imageSource(menu, 'menuitemIMG2')), 'products_over.gif');
    await menu.hover('img[name=menuitemIMG3]');
    assert.equal(baseName(await imageSource(menu, 'menuitemIMG2')), 'products.gif');
    assert.equal(baseName(await imageSource(menu, 'menuitemIMG3')), 'tools_over.gif');
    assert.equal(baseName(await imageSource(menu, 'iconpictIMG')), 'tools_light.gif');
    assert.equal(await menu.evaluate(() => window.status), 'About tools');
    await menu.evaluate(() => addEventListener('click', (event) => event.preventDefault(), { capture: true, once: true }));
    await menu.click('img[name=menuitemIMG3]');
    assert.equal(baseName(await imageSource(menu, 'menuitemIMG3')), 'tools_click.gif');
    assert.deepEqual(errors, []);
    await tab.close();
  }
});

test('in a frame the submenu opens in place and moves the buttons below it down', async () => {
  for (const frames of ['2', '3', '4']) {
    const { tab, menu, errors } = await openMenu(frames);
    const before = await box(menu, 5);
    const parent = await box(menu, 2);
    assert.equal(before.y, parent.y + parent.height, `${frames}: About right under Products`);
    await menu.hover('img[name=menuitemIMG2]');
    await tab.clock.runFor(300);
    const first = await box(menu, 3);
    const second = await box(menu, 4);
    assert.equal(first.y, parent.y + parent.height, `${frames}: the submenu under its parent`);
    assert.ok(first.x > parent.x, `${frames}: indented`);
    assert.deepEqual(await box(menu, 5), { ...before, y: second.y + second.height }, `${frames}: About moved down`);

    // The sub-button's link opens in the main frame.
    await menu.hover('img[name=menuitemIMG4]');
    await tab.clock.runFor(1000);
    await menu.click('img[name=menuitemIMG4]');
    await tab.frame('main').waitForURL(/\/games\.htm$/);
    assert.deepEqual(errors, []);
    await tab.close();
  }
});

test('a click on a parent without a link opens and closes its submenu, and follows nothing', async () => {
  for (const frames of ['X', '2']) {
    const { tab, menu, errors } = await openMenu(frames, { parentLink: '' });
    await markPages(tab);
    await menu.click('img[name=menuitemIMG2]');
    assert.equal(await submenuShown(menu), true, `${frames}: opened`);
    await menu.click('img[name=menuitemIMG2]');
    assert.equal(await submenuShown(menu), false, `${frames}: closed`);
    assert.deepEqual(await markedPages(tab), [1, 1, 1].slice(0, frames === 'X' ? 1 : 3), `${frames}: no page loaded`);
    assert.deepEqual(errors, []);
    await tab.close();
  }
});

test('on a touch screen the first tap opens a closed submenu, the next follows the link', async () => {
  const { tab, menu, errors } = await openMenu('X', { touch: true });
  await markPages(tab);
  await menu.tap('img[name=menuitemIMG2]');
  assert.equal(await submenuShown(menu), true);
  assert.deepEqual(await markedPages(tab), [1], 'the page stays');
  await Promise.all([tab.waitForURL(/\/products\.htm$/), menu.tap('img[name=menuitemIMG2]')]);
  assert.deepEqual(errors, []);
  await tab.context().close();
});
