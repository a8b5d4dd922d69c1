// With frames, the link whose page main shows is the current page for screen readers, and keeps
// its over picture and the highlight: on load, after each click, and after main goes elsewhere.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  button, generate, launchBrowser, makeButtonPictures, page, removeFolder, serveFolder, temporaryFolder, watchedPage,
} from './helpers.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

// The first button's link is the page main opens with.
function currentMenu(folder) {
  for (const stem of ['home', 'news', 'mail']) makeButtonPictures(folder, stem);
  for (const name of ['news', 'mail', 'other']) page(folder, `${name}.htm`, `${name} page`);
  return {
    buttons: [button('home', 'main.htm', 'Back home'), button('news', 'news.htm', 'What is new'),
      button('mail', 'mail.htm', 'Write to me')],
  };
}

// The links marked as the current page, by the names a screen reader gets for them from the
// accessibility tree (which carries no aria-current property of its own in Chromium's protocol).
async function currentLinks(tab) {
  const cdp = await tab.context().newCDPSession(tab);
  const { root } = await cdp.send('DOM.getDocument');
  const { nodeIds } = await cdp.send('DOM.querySelectorAll', { nodeId: root.nodeId, selector: '[aria-current="page"]' });
  const marked = [];
  for (const nodeId of nodeIds) marked.push((await cdp.send('DOM.describeNode', { nodeId })).node.backendNodeId);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  return marked.map((id) => nodes.find((node) => node.backendDOMNodeId === id))
    .map((node) => (node && !node.ignored && node.role?.value === 'link' ? node.name?.value : `not a link: ${node?.role?.value}`));
}

const shown = (tab) => tab.evaluate(() => [...document.querySelectorAll('nav img')]
  .map((image) => decodeURIComponent(image.currentSrc.split('/').pop())));

async function expectCurrent(tab, name, pictures, step) {
  await tab.waitForFunction((want) => JSON.stringify([...document.querySelectorAll('nav img')]
    .map((image) => decodeURIComponent(image.currentSrc.split('/').pop()))) === want,
  JSON.stringify(pictures), { timeout: 5000 }).catch(() => {});
  assert.deepEqual(await shown(tab), pictures, step);
  assert.deepEqual(await currentLinks(tab), name ? [name] : [], step);
}

const link = (k) => `nav li:nth-child(${k}) a`;
const mainShows = (tab, name) => tab.frame({ name: 'main' }).waitForURL(new RegExp(`/${name.replace('.', '\\.')}$`));

for (const frames of ['2', '3', '4']) {
  test(`${frames}: the link of main's page is current on load, after each click and after main moves on`,
    async () => {
      const folder = temporaryFolder();
      const server = await serveFolder(folder);
      try {
        generate(folder, currentMenu(folder), frames, { modern: true });
        const { page: tab, errors } = await watchedPage(browser);
        await tab.goto(server.url('index.htm'));
        await expectCurrent(tab, 'home', ['home_light.gif', 'home_over.gif', 'news.gif', 'mail.gif'], 'load');

        await tab.click(link(2));
        await mainShows(tab, 'news.htm');
        await tab.mouse.move(600, 5);
        await expectCurrent(tab, 'news', ['news_light.gif', 'home.gif', 'news_over.gif', 'mail.gif'], 'click');

        // Hovering another button lends it the highlight; leaving gives it back to the current one.
        await tab.hover(link(3));
        await expectCurrent(tab, 'news', ['mail_light.gif', 'home.gif', 'news_over.gif', 'mail_over.gif'], 'hover');
        await tab.mouse.move(600, 5);
        await expectCurrent(tab, 'news', ['news_light.gif', 'home.gif', 'news_over.gif', 'mail.gif'], 'leave');

        // By keyboard: the third button's Enter.
        await tab.focus(link(3));
        await tab.keyboard.press('Enter');
        await mainShows(tab, 'mail.htm');
        await tab.evaluate(() => document.activeElement.blur());
        await expectCurrent(tab, 'mail', ['mail_light.gif', 'home.gif', 'news.gif', 'mail_over.gif'], 'Enter');

        // main going to a page of the site by its own links or history names that page's link, or none.
        await tab.frame({ name: 'main' }).evaluate(() => { location.href = 'other.htm'; });
        await mainShows(tab, 'other.htm');
        await expectCurrent(tab, null, ['mail_light.gif', 'home.gif', 'news.gif', 'mail.gif'], 'another page');
        await tab.frame({ name: 'main' }).evaluate(() => { location.href = 'news.htm#top'; });
        await mainShows(tab, 'news.htm#top');
        await expectCurrent(tab, 'news', ['news_light.gif', 'home.gif', 'news_over.gif', 'mail.gif'], 'by main');
        assert.deepEqual(errors, []);
        await tab.close();
      } finally {
        await server.close();
        removeFolder(folder);
      }
    });
}

test('X: without frames no link is current', async () => {
  const folder = temporaryFolder();
  const server = await serveFolder(folder);
  try {
    generate(folder, currentMenu(folder), 'X', { modern: true });
    const { page: tab, errors } = await watchedPage(browser);
    await tab.goto(server.url('index.htm'));
    assert.deepEqual(await currentLinks(tab), []);
    assert.equal(await tab.locator('[aria-current]').count(), 0);
    assert.deepEqual(errors, []);
    await tab.close();
  } finally {
    await server.close();
    removeFolder(folder);
  }
});
