// The modern page on phones and under zoom: the regions stack, nothing scrolls sideways, main keeps
// the width, and a menu longer than the screen folds behind a menu button. On a wide screen a
// vertical menu is the column beside main, a horizontal one the row above it.
import AxeBuilder from '@axe-core/playwright';
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  button, generate, makeButtonPictures, makeGif, page, serveFolder, sharedBrowser, temporaryFolder, watchedPage,
} from './helpers.mjs';

const shared = sharedBrowser();
const { servers, folders } = shared;

// count buttons of 150 x 30, the first with a highlight wider than the buttons.
async function servedMenu(frames, { vertical = true, count = 3 } = {}) {
  const folder = temporaryFolder();
  folders.push(folder);
  const buttons = [];
  for (let k = 1; k <= count; k++) {
    makeButtonPictures(folder, `b${k}`, 150, 30);
    page(folder, `b${k}.htm`, `page ${k}`);
    buttons.push(button(`b${k}`, `b${k}.htm`, `Button ${k}`, { width: '', height: '' }));
  }
  makeGif(folder, 'b1_light.gif', 180, 20, '#FFFF00', 'wide');
  generate(folder, { vertical, buttons }, frames, { modern: true });
  const server = await serveFolder(folder);
  servers.push(server);
  return server;
}

// The reflow sizes: a phone, and 1280 x 1024 at 200 % and 400 % zoom.
const smallScreens = [
  { name: 'phone', viewport: { width: 360, height: 640 }, deviceScaleFactor: 2 },
  { name: '200 %', viewport: { width: 640, height: 512 }, deviceScaleFactor: 2 },
  { name: '400 %', viewport: { width: 320, height: 256 }, deviceScaleFactor: 4 },
];

const boxes = (tab) => tab.evaluate(() => {
  const box = (selector) => {
    const element = document.querySelector(selector);
    if (!element) return null;
    const { left, top, right, bottom, width, height } = element.getBoundingClientRect();
    return { left, top, right, bottom, width, height };
  };
  return {
    page: { width: innerWidth, height: innerHeight, scrollWidth: document.documentElement.scrollWidth },
    menuScrolls: document.querySelector('.menu').scrollWidth > document.querySelector('.menu').clientWidth,
    banner: box('iframe[name=banner]'), menu: box('.menu'), main: box('iframe[name=main]'),
    bottom: box('iframe[name=bottom]'), toggle: document.querySelector('.menu-button').hidden ? null : box('.menu-button'),
  };
});

async function onScreen(screen, url, check, options = {}) {
  const context = await shared.browser.newContext({ viewport: screen.viewport, deviceScaleFactor: screen.deviceScaleFactor,
    ...options });
  const { page: tab, errors } = await watchedPage(context);
  await tab.goto(url);
  try {
    await check(tab);
    assert.deepEqual(errors, [], screen.name);
  } finally {
    await context.close();
  }
}

for (const frames of ['X', '2', '3', '4']) {
  test(`${frames}: on small screens the regions stack, nothing scrolls sideways and main keeps the width`, async () => {
    for (const vertical of [true, false]) {
      const server = await servedMenu(frames, { vertical });
      for (const screen of smallScreens) {
        await onScreen(screen, server.url('index.htm'), async (tab) => {
          const at = await boxes(tab);
          const where = `${screen.name}, ${vertical ? 'vertical' : 'horizontal'}`;
          assert.ok(at.page.scrollWidth <= at.page.width, `${where}: the page scrolls sideways`);
          assert.equal(at.menuScrolls, false, `${where}: the menu scrolls sideways`);
          assert.equal(at.toggle, null, `${where}: a short menu needs no menu button`);
          if (frames === 'X') return;
          const order = [at.banner, at.menu, at.main, at.bottom].filter(Boolean);
          for (let k = 1; k < order.length; k++) assert.ok(order[k].top >= order[k - 1].bottom, `${where}: stacked`);
          assert.ok(at.main.width >= 0.8 * at.page.width, `${where}: main is ${at.main.width} wide`);
          assert.ok(at.main.height >= at.page.height / 2 - 1, `${where}: main is ${at.main.height} high`);
        });
      }
    }
  });

  test(`${frames}: a menu longer than a small screen folds behind a menu button that works by keyboard`, async () => {
    const server = await servedMenu(frames, { count: 12 });
    await onScreen(smallScreens[2], server.url('index.htm'), async (tab) => {
      const toggle = tab.locator('.menu-button');
      assert.equal(await toggle.isVisible(), true);
      assert.equal(await toggle.getAttribute('aria-expanded'), 'false');
      assert.equal(await tab.evaluate(() => document.getElementById(
        document.querySelector('.menu-button').getAttribute('aria-controls')).localName), 'ul');
      assert.equal(await tab.locator('nav li a').first().isVisible(), false);
      if (frames !== 'X') {
        const at = await boxes(tab);
        assert.ok(at.main.top < at.page.height, 'main is on the first screen');
      }
      const results = await new AxeBuilder({ page: tab })
        .withTags(['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice']).analyze();
      assert.deepEqual(results.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.html).join(' | ')}`), []);

      // The skip link, then the menu button.
      await tab.keyboard.press('Tab');
      await tab.keyboard.press('Tab');
      assert.equal(await tab.evaluate(() => document.activeElement.className), 'menu-button');
      await tab.keyboard.press('Enter');
      assert.equal(await toggle.getAttribute('aria-expanded'), 'true');
      await tab.keyboard.press('Tab');
      assert.equal(await tab.evaluate(() => document.activeElement.getAttribute('href')), 'b1.htm');
      assert.ok((await boxes(tab)).page.scrollWidth <= smallScreens[2].viewport.width, 'open: no sideways scroll');
      await tab.keyboard.press('Shift+Tab');
      await tab.keyboard.press('Space');
      assert.equal(await toggle.getAttribute('aria-expanded'), 'false');
      assert.equal(await tab.locator('nav li a').first().isVisible(), false);
    });
    // Without script the whole menu shows and no button does.
    await onScreen(smallScreens[2], server.url('index.htm'), async (tab) => {
      assert.equal(await tab.locator('.menu-button').isVisible(), false);
      assert.equal(await tab.locator('nav li a').nth(11).isVisible(), true);
    }, { javaScriptEnabled: false });
    // A wide screen shows the whole menu.
    await onScreen({ name: 'wide', viewport: { width: 1280, height: 400 } }, server.url('index.htm'), async (tab) => {
      assert.equal(await tab.locator('.menu-button').isVisible(), false);
      assert.equal(await tab.locator('nav li a').nth(11).isVisible(), true);
    });
  });
}

for (const frames of ['2', '3', '4']) {
  test(`${frames}: on a wide screen a vertical menu is a column as wide as its widest picture, a horizontal one a row`,
    async () => {
      for (const vertical of [true, false]) {
        const server = await servedMenu(frames, { vertical });
        await onScreen({ name: 'wide', viewport: { width: 1280, height: 800 } }, server.url('index.htm'), async (tab) => {
          const at = await boxes(tab);
          const where = vertical ? 'vertical' : 'horizontal';
          if (at.banner) assert.ok(at.banner.bottom <= at.menu.top && at.banner.bottom <= at.main.top, `${where}: banner`);
          if (at.bottom) assert.ok(at.bottom.top >= at.main.bottom && at.bottom.top >= at.menu.bottom, `${where}: bottom`);
          if (vertical) {
            assert.ok(at.menu.right <= at.main.left, `${where}: the menu is beside main`);
            // The 180 pixels of the widest highlight and 25 more.
            assert.equal(at.menu.width, 205, where);
          } else {
            assert.ok(at.menu.bottom <= at.main.top, `${where}: the menu is above main`);
            assert.equal(at.menu.width, at.page.width, where);
            const tops = await tab.evaluate(() => [...document.querySelectorAll('nav li')]
              .map((item) => item.getBoundingClientRect().top));
            assert.equal(new Set(tops).size, 1, `${where}: the buttons stand in one row`);
          }
          assert.equal(at.menuScrolls, false, `${where}: the menu scrolls sideways`);
        });
      }
    });
}

for (const frames of ['X', '4']) {
  test(`${frames}: in forced colours the regions stay parted and a focused button shows its ring`, async () => {
    const server = await servedMenu(frames);
    await onScreen({ name: 'forced colours', viewport: { width: 1000, height: 500 } }, server.url('index.htm'),
      async (tab) => {
        const outline = (selector) => tab.locator(selector).evaluate((element) => {
          const style = getComputedStyle(element);
          return `${style.outlineStyle} ${style.outlineWidth}`;
        });
        if (frames !== 'X') {
          for (const region of ['.menu', 'main', 'iframe[name=banner]', 'iframe[name=bottom]']) {
            assert.equal(await outline(region), 'solid 1px', region);
          }
        }
        await tab.keyboard.press('Tab');
        await tab.keyboard.press('Tab');
        assert.equal(await outline('nav li:nth-child(1) a'), 'solid 2px');
      }, { forcedColors: 'active' });
  });
}
