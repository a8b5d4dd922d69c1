// The modern page's buttons in every layout: pointer, keyboard, touch, no script, 2x screens.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  baseName, button, generate, launchBrowser, makeButtonPictures, page, removeFolder, serveFolder, temporaryFolder,
  watchedPage,
} from './helpers.mjs';

let browser;
const servers = [];
const folders = [];
before(async () => { browser = await launchBrowser(); });
after(async () => {
  await browser?.close();
  await Promise.all(servers.map((server) => server.close()));
  folders.forEach(removeFolder);
});

// Three buttons; home and news have 2x partners, mail has none, nor an on-click picture.
async function servedMenu(frames) {
  const folder = temporaryFolder();
  folders.push(folder);
  makeButtonPictures(folder, 'home', 100, 30, { double: true });
  makeButtonPictures(folder, 'news', 100, 30, { double: true });
  makeButtonPictures(folder, 'mail');
  for (const name of ['home', 'news', 'mail']) page(folder, `${name}.htm`, `${name} page`);
  generate(folder, {
    buttons: [button('home', 'home.htm', 'Back home'), button('news', 'news.htm', 'What is new'),
      button('mail', 'mail.htm', 'Write to me', { width: '', height: '', click: '' })],
  }, frames, { modern: true });
  const server = await serveFolder(folder);
  servers.push(server);
  return server;
}

const link = (k) => `nav li:nth-child(${k}) a`;
// The file the highlight and each button's picture show, as the browser chose them. On a 1x
// screen Chromium may take a 2x partner it holds already, so there only the state counts.
const shown = (tab, anyDensity) => tab.evaluate((any) => [...document.querySelectorAll('nav img')]
  .map((image) => decodeURIComponent(image.currentSrc.split('/').pop()))
  .map((name) => (any ? name.replace('@2x', '') : name)), anyDensity);
async function waitShown(tab, expected, { anyDensity = true } = {}) {
  await tab.waitForFunction(({ want, any }) => JSON.stringify([...document.querySelectorAll('nav img')]
    .map((image) => decodeURIComponent(image.currentSrc.split('/').pop()))
    .map((name) => (any ? name.replace('@2x', '') : name))) === JSON.stringify(want),
  { want: expected, any: anyDensity }, { timeout: 5000 }).catch(() => {});
  assert.deepEqual(await shown(tab, anyDensity), expected);
}
const normal = ['home.gif', 'news.gif', 'mail.gif'];
const exact = { anyDensity: false };
const withLight = (light, buttons) => [light, ...buttons];

// Where a click leads: the region named main in framed layouts, the page itself without frames.
async function followed(tab, frames, name) {
  const pattern = new RegExp(`/${name.replace('.', '\\.')}$`);
  if (frames === 'X') {
    await tab.waitForURL(pattern);
  } else {
    const main = tab.frame({ name: 'main' });
    await main.waitForURL(pattern);
    await main.waitForLoadState();
    assert.match(tab.url(), /\/index\.htm$/, 'the page itself stays');
  }
}

// The next click stays on the page, so that its on-click picture can be seen.
const holdNextClick = (tab) => tab.evaluate(() => addEventListener('click', (event) => event.preventDefault(),
  { capture: true, once: true }));

for (const frames of ['X', '2', '3', '4']) {
  test(`${frames}: hover and keyboard focus show the over picture and the highlight; leaving restores`, async () => {
    const server = await servedMenu(frames);
    const { page: tab, errors } = await watchedPage(browser);
    await tab.goto(server.url('index.htm'));
    await waitShown(tab, withLight('home_light.gif', normal));

    await tab.hover(link(2));
    await waitShown(tab, withLight('news_light.gif', ['home.gif', 'news_over.gif', 'mail.gif']));
    await tab.mouse.move(600, 5);
    await waitShown(tab, withLight('news_light.gif', normal));

    // Tab passes the buttons in the list's order, the regions before and after them.
    const order = [];
    for (let presses = 0; presses < 8 && order.length < 3; presses++) {
      await tab.keyboard.press('Tab');
      const focused = await tab.evaluate(() => document.activeElement.closest('nav a')?.getAttribute('href'));
      if (focused) {
        order.push(focused);
        const k = order.length;
        const over = normal.map((file, i) => (i === k - 1 ? file.replace('.gif', '_over.gif') : file));
        await waitShown(tab, withLight(`${['home', 'news', 'mail'][k - 1]}_light.gif`, over));
      }
    }
    assert.deepEqual(order, ['home.htm', 'news.htm', 'mail.htm']);
    assert.ok(await tab.evaluate(() => getComputedStyle(document.activeElement).outlineStyle !== 'none'),
      'a visible focus ring');
    await tab.keyboard.press('Tab');
    await waitShown(tab, withLight('mail_light.gif', normal));
    assert.deepEqual(errors, []);
    await tab.close();
  });

  test(`${frames}: Enter shows the on-click picture and opens the link ${frames === 'X' ? 'in the page' : 'in main'}`,
    async () => {
      const server = await servedMenu(frames);
      const { page: tab, errors } = await watchedPage(browser);
      await tab.goto(server.url('index.htm'));
      await tab.focus(link(2));
      if (frames === 'X') {
        await holdNextClick(tab);
        await tab.keyboard.press('Enter');
        await waitShown(tab, withLight('news_light.gif', ['home.gif', 'news_click.gif', 'mail.gif']));
        await tab.keyboard.press('Enter');
        await followed(tab, frames, 'news.htm');
      } else {
        const edges = { 2: [], 3: ['banner'], 4: ['banner', 'bottom'] }[frames];
        await tab.evaluate((names) => names.forEach((name) => { frames[name].zelkorMark = 1; }), edges);
        await tab.keyboard.press('Enter');
        await followed(tab, frames, 'news.htm');
        assert.equal(await tab.frame({ name: 'main' }).title(), 'news page');
        await waitShown(tab, withLight('news_light.gif', ['home.gif', 'news_click.gif', 'mail.gif']));
        // The banner and bottom regions load their pages again, as their frames did.
        await tab.waitForFunction((names) => names.every((name) => frames[name].zelkorMark === undefined &&
          frames[name].document.readyState === 'complete'), edges);
      }
      assert.deepEqual(errors, []);
      await tab.close();
    });

  test(`${frames}: a tap shows the on-click picture, follows the link and leaves no over picture`, async () => {
    const server = await servedMenu(frames);
    const context = await browser.newContext({ hasTouch: true, isMobile: true, viewport: { width: 400, height: 600 } });
    const tab = await context.newPage();
    await tab.goto(server.url('index.htm'));
    if (frames === 'X') {
      await holdNextClick(tab);
      await tab.tap(link(2));
      await waitShown(tab, withLight('news_light.gif', ['home.gif', 'news_click.gif', 'mail.gif']));
      await tab.tap(link(2));
      await followed(tab, frames, 'news.htm');
    } else {
      await tab.tap(link(2));
      await followed(tab, frames, 'news.htm');
      await waitShown(tab, withLight('news_light.gif', ['home.gif', 'news_click.gif', 'mail.gif']));
      await tab.tap(link(1));
      await followed(tab, frames, 'home.htm');
      await waitShown(tab, withLight('home_light.gif', ['home_click.gif', 'news.gif', 'mail.gif']));
      // Without an on-click picture the tapped button shows its normal one again.
      await tab.tap(link(3));
      await followed(tab, frames, 'mail.htm');
      await waitShown(tab, withLight('mail_light.gif', normal));
    }
    await context.close();
  });

  test(`${frames}: without script every link works and every normal picture shows`, async () => {
    const server = await servedMenu(frames);
    const context = await browser.newContext({ javaScriptEnabled: false });
    const tab = await context.newPage();
    await tab.goto(server.url('index.htm'));
    const pictures = tab.locator('nav img');
    assert.equal(await pictures.count(), 4);
    for (const picture of await pictures.all()) {
      assert.ok(await picture.evaluate((image) => image.complete && image.naturalWidth > 0), await picture.getAttribute('src'));
    }
    await tab.click(link(3));
    await followed(tab, frames, 'mail.htm');
    await context.close();
  });

  test(`${frames}: at a device scale factor of 2 every state shows its 2x picture where there is one`, async () => {
    const server = await servedMenu(frames);
    const context = await browser.newContext({ deviceScaleFactor: 2 });
    const tab = await context.newPage();
    await tab.goto(server.url('index.htm'));
    await waitShown(tab, ['home_light@2x.gif', 'home@2x.gif', 'news@2x.gif', 'mail.gif'], exact);
    // Sizes stay those of the 1x pictures; the picture without size fields takes its own.
    assert.deepEqual(await tab.evaluate(() => [...document.querySelectorAll('nav a img')]
      .map((image) => [image.width, image.height])), [[100, 30], [100, 30], [100, 30]]);
    await tab.hover(link(2));
    await waitShown(tab, ['news_light@2x.gif', 'home@2x.gif', 'news_over@2x.gif', 'mail.gif'], exact);
    await tab.hover(link(3));
    await waitShown(tab, ['mail_light.gif', 'home@2x.gif', 'news@2x.gif', 'mail_over.gif'], exact);
    await holdNextClick(tab);
    await tab.click(link(1));
    await waitShown(tab, ['home_light@2x.gif', 'home_click@2x.gif', 'news@2x.gif', 'mail.gif'], exact);
    await context.close();
  });
}
