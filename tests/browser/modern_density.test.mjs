// One density per screen: a 1x screen downloads no 2x picture, a 2x screen no 1x picture that has
// a 2x partner, and every picture shows the screen's density after each hover, focus and click.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  baseName, button, generate, launchBrowser, makeButtonPictures, page, removeFolder, serveFolder, temporaryFolder,
  watchedPage,
} from './helpers.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

// home and news have 2x partners of every state; mail has none.
function densityMenu(folder) {
  makeButtonPictures(folder, 'home', 100, 30, { double: true });
  makeButtonPictures(folder, 'news', 100, 30, { double: true });
  makeButtonPictures(folder, 'mail');
  for (const name of ['home', 'news', 'mail']) page(folder, `${name}.htm`, `${name} page`);
  return {
    buttons: [button('home', 'home.htm', 'Back home'), button('news', 'news.htm', 'What is new'),
      button('mail', 'mail.htm', 'Write to me')],
  };
}

const partnered = (name) => /^(home|news)/.test(name);

// Each picture of the menu, shown or hidden, as the file the browser took for it.
const shownFiles = (tab) => tab.evaluate(() => [...document.querySelectorAll('nav img')]
  .filter((image) => !image.hidden && image.currentSrc)
  .map((image) => decodeURIComponent(image.currentSrc.split('/').pop())));

async function expectScreenDensity(tab, scale, step) {
  await tab.waitForFunction(() => [...document.images].every((image) => image.complete));
  for (const file of await shownFiles(tab)) {
    const wanted = scale === 2 && partnered(file);
    assert.equal(file.includes('@2x'), wanted, `${scale}x, ${step}: ${file}`);
  }
}

const link = (k) => `nav li:nth-child(${k}) a`;

async function walkTheMenu(tab, scale) {
  await expectScreenDensity(tab, scale, 'load');
  for (const k of [1, 2, 3]) {
    await tab.hover(link(k));
    await expectScreenDensity(tab, scale, `hover ${k}`);
  }
  await tab.mouse.move(600, 5);
  for (const k of [1, 2, 3]) {
    // Past the skip link to the button.
    await tab.keyboard.press('Tab');
    if (k === 1) await tab.keyboard.press('Tab');
    await expectScreenDensity(tab, scale, `focus ${k}`);
  }
  // The clicks stay on the page, so that their pictures can be seen.
  await tab.evaluate(() => addEventListener('click', (event) => event.preventDefault(), { capture: true }));
  for (const k of [1, 2, 3]) {
    await tab.click(link(k));
    await expectScreenDensity(tab, scale, `click ${k}`);
  }
}

for (const frames of ['X', '2', '3', '4']) {
  test(`${frames}: each screen downloads its own density of every picture and shows it after every change`,
    async () => {
      const folder = temporaryFolder();
      const server = await serveFolder(folder);
      try {
        generate(folder, densityMenu(folder), frames, { modern: true });
        for (const scale of [1, 2]) {
          const context = await browser.newContext({ deviceScaleFactor: scale });
          const { page: tab, errors } = await watchedPage(context);
          const pictures = [];
          tab.on('request', (request) => {
            if (request.resourceType() === 'image') pictures.push(baseName(request.url()));
          });
          await tab.goto(server.url('index.htm'));
          await walkTheMenu(tab, scale);
          await tab.waitForLoadState('networkidle');
          const menuPictures = pictures.filter((name) => /^(home|news|mail)/.test(name));
          const wrong = menuPictures.filter((name) => (scale === 1 ? name.includes('@2x')
            : partnered(name) && !name.includes('@2x')));
          assert.deepEqual(wrong, [], `${scale}x: pictures of the other density`);
          // Every state of a button was asked for: the preload and the swaps took place.
          for (const state of ['', '_over', '_click', '_light']) {
            const name = `news${state}${scale === 2 ? '@2x' : ''}.gif`;
            assert.ok(menuPictures.includes(name), `${scale}x: ${name} was never asked for`);
          }
          assert.deepEqual(errors, []);
          await context.close();
        }
      } finally {
        await server.close();
        removeFolder(folder);
      }
    });
}
