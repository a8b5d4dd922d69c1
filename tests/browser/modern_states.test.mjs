// The modern page's buttons in every layout: pointer, keyboard, touch, no script, 2x screens.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  baseName, button, generate, launchBrowser, makeButtonPictures, makeGif, page, removeFolder, serveFolder, temporaryFolder,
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
      // Without an on-click picture the tapped button shows its over one: it is the current page now,
      // and the one tapped before shows its normal picture again.
      await tab.tap(link(3));
      await followed(tab, frames, 'mail.htm');
      await waitShown(tab, withLight('mail_light.gif', ['home.gif', 'news.gif', 'mail_over.gif']));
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

// Tabs until a menu button holds the focus; its link.
async function tabToButton(tab) {
  for (let presses = 0; presses < 8; presses++) {
    await tab.keyboard.press('Tab');
    const focused = await tab.evaluate(() => document.activeElement.closest('nav a')?.getAttribute('href'));
    if (focused) return focused;
  }
  return null;
}

// Highlights of three heights, the tallest last, so that a box sized by the first would grow.
async function menuOfUnevenHighlights(frames, vertical) {
  const folder = temporaryFolder();
  folders.push(folder);
  const heights = { home: 20, news: 90, mail: 45 };
  for (const [stem, height] of Object.entries(heights)) {
    makeButtonPictures(folder, stem);
    makeGif(folder, `${stem}_light.gif`, 40 + height, height, '#FFFF00', stem);
    page(folder, `${stem}.htm`, `${stem} page`);
  }
  generate(folder, { vertical, buttons: Object.keys(heights).map((stem) => button(stem, `${stem}.htm`, stem)) },
    frames, { modern: true });
  const server = await serveFolder(folder);
  servers.push(server);
  return server;
}

for (const frames of ['X', '2', '3', '4']) {
  test(`${frames}: a focused button keeps its over picture while the pointer passes; the highlight follows the latest`,
    async () => {
      const server = await servedMenu(frames);
      const { page: tab, errors } = await watchedPage(browser);
      await tab.goto(server.url('index.htm'));
      assert.equal(await tabToButton(tab), 'home.htm');
      await waitShown(tab, withLight('home_light.gif', ['home_over.gif', 'news.gif', 'mail.gif']));
      await tab.hover(link(2));
      await waitShown(tab, withLight('news_light.gif', ['home_over.gif', 'news_over.gif', 'mail.gif']));
      await tab.mouse.move(600, 5);
      await waitShown(tab, withLight('home_light.gif', ['home_over.gif', 'news.gif', 'mail.gif']));
      // Passing over the focused button itself and away leaves it as focus has it.
      await tab.hover(link(1));
      await tab.mouse.move(600, 5);
      await waitShown(tab, withLight('home_light.gif', ['home_over.gif', 'news.gif', 'mail.gif']));
      // Focus moving on while the pointer rests on a button gives the highlight back to that button.
      await tab.hover(link(3));
      await tab.keyboard.press('Tab');
      await waitShown(tab, withLight('news_light.gif', ['home.gif', 'news_over.gif', 'mail_over.gif']));
      await tab.keyboard.press('Tab');
      await tab.keyboard.press('Tab');
      await waitShown(tab, withLight('mail_light.gif', ['home.gif', 'news.gif', 'mail_over.gif']));
      assert.deepEqual(errors, []);
      await tab.close();
    });

  test(`${frames}: every picture has its size and nothing moves while each button is hovered and focused`, async () => {
    for (const vertical of [true, false]) {
      const server = await menuOfUnevenHighlights(frames, vertical);
      const { page: tab, errors } = await watchedPage(browser);
      await tab.goto(server.url('index.htm'));
      await tab.evaluate(() => {
        window.zelkorShifts = [];
        new PerformanceObserver((list) => window.zelkorShifts.push(...list.getEntries().map((entry) => entry.value)))
          .observe({ type: 'layout-shift', buffered: true });
      });
      const sizes = () => tab.evaluate(() => [...document.querySelectorAll('nav img:not([hidden])')].map((image) => [
        image.getAttribute('width'), image.getAttribute('height'), image.complete ? image.naturalWidth : 'loading',
        image.complete ? image.naturalHeight : 'loading', decodeURIComponent(image.currentSrc.split('/').pop())]));
      const steps = [];
      for (const k of [1, 2, 3, 1]) {
        await tab.hover(link(k));
        steps.push(`hover ${k}`);
        await tab.waitForFunction(() => [...document.images].every((image) => image.complete));
        for (const [width, height, naturalWidth, naturalHeight, file] of await sizes()) {
          assert.ok(width && height, `${vertical}: ${file} has no size after ${steps.at(-1)}`);
          if (file.includes('_light')) assert.deepEqual([width, height].map(Number), [naturalWidth, naturalHeight], file);
        }
      }
      await tab.mouse.move(600, 5);
      for (let k = 1; k <= 3; k++) {
        assert.equal(await tabToButton(tab), `${['home', 'news', 'mail'][k - 1]}.htm`);
        await tab.waitForFunction(() => [...document.images].every((image) => image.complete));
      }
      await waitShown(tab, withLight('mail_light.gif', ['home.gif', 'news.gif', 'mail_over.gif']));
      // Shifts are reported on the next frame.
      await tab.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 100))));
      assert.deepEqual(await tab.evaluate(() => window.zelkorShifts), [], `${vertical}: layout shifts`);
      assert.deepEqual(errors, []);
      await tab.close();
    }
  });
}

// What holds the focus, by what the user sees there.
const focusedThing = (tab) => tab.evaluate(() => {
  const element = document.activeElement;
  if (element.matches('.skip')) return 'skip';
  if (element.closest('nav a')) return element.closest('nav a').getAttribute('href');
  if (element.localName === 'iframe') return `iframe ${element.name}`;
  return element.localName;
});
const painted = (tab, selector) => tab.locator(selector).evaluate((element) => {
  const style = getComputedStyle(element);
  return style.clipPath === 'none' && element.getBoundingClientRect().width > 20;
});

for (const frames of ['X', '2', '3', '4']) {
  test(`${frames}: Tab goes to a visible skip link first, then the buttons, and stops in no empty region`, async () => {
    const server = await servedMenu(frames);
    const { page: tab, errors } = await watchedPage(browser);
    await tab.goto(server.url('index.htm'));
    assert.equal(await painted(tab, '.skip'), false, 'hidden until focused');
    const order = [];
    for (let presses = 0; presses < 5; presses++) {
      await tab.keyboard.press('Tab');
      order.push(await focusedThing(tab));
      if (order.length === 1) assert.equal(await painted(tab, '.skip'), true, 'visible when focused');
    }
    const buttons = ['skip', 'home.htm', 'news.htm', 'mail.htm'];
    if (frames === 'X') {
      assert.deepEqual(order.slice(0, 4), buttons);
    } else {
      assert.deepEqual(order, [...buttons, 'iframe main']);
    }

    assert.deepEqual(errors, []);
    await tab.close();

    // A fresh page, since the skip link is followed from the first Tab.
    const { page: second, errors: moreErrors } = await watchedPage(browser);
    await second.goto(server.url('index.htm'));
    await second.keyboard.press('Tab');
    await second.keyboard.press('Enter');
    if (frames === 'X') {
      assert.ok(await second.evaluate(() => document.querySelector('nav')
        .compareDocumentPosition(document.activeElement) & Node.DOCUMENT_POSITION_FOLLOWING), 'past the menu');
    } else {
      assert.equal(await focusedThing(second), 'iframe main');
    }
    await second.waitForLoadState('networkidle');
    assert.deepEqual(moreErrors, []);
    await second.close();
  });
}

for (const frames of ['X', '2', '3', '4']) {
  test(`${frames}: no request for /favicon.ico; a button without a link shows its states and is no link`, async () => {
    const folder = temporaryFolder();
    folders.push(folder);
    for (const stem of ['home', 'news']) makeButtonPictures(folder, stem);
    page(folder, 'home.htm', 'home page');
    generate(folder, { buttons: [button('home', 'home.htm', 'Back home'), button('news', '', 'Soon')] }, frames,
      { modern: true });
    const server = await serveFolder(folder);
    servers.push(server);
    const { page: tab, errors } = await watchedPage(browser);
    await tab.goto(server.url('index.htm'));
    await tab.waitForLoadState('networkidle');
    assert.equal(server.requestsFor('/favicon.ico'), 0);
    assert.equal(await tab.locator('nav li:nth-child(2) > *').evaluate((element) => element.localName), 'span');
    // Tab passes it by: a link-less picture is nothing to act on.
    const order = [];
    for (let presses = 0; presses < 3; presses++) {
      await tab.keyboard.press('Tab');
      order.push(await focusedThing(tab));
    }
    assert.deepEqual(order.slice(0, 2), ['skip', 'home.htm']);
    assert.ok(!order.includes(null), `${order}`);
    const linkless = 'nav li:nth-child(2) span';
    await tab.hover(linkless);
    await waitShown(tab, ['news_light.gif', 'home.gif', 'news_over.gif']);
    const before = frames === 'X' ? tab.url() : tab.frame({ name: 'main' }).url();
    await tab.click(linkless);
    await waitShown(tab, ['news_light.gif', 'home.gif', 'news_click.gif']);
    await tab.waitForTimeout(300);
    assert.equal(frames === 'X' ? tab.url() : tab.frame({ name: 'main' }).url(), before, 'nothing loads');
    assert.deepEqual(errors, []);
    await tab.close();
  });
}
