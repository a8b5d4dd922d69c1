// Framed menus over http on 127.0.0.1, where the frames may script each other.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  baseName, button, generate, imageSource, launchBrowser, makeButtonPictures, page, removeFolder, serveFolder,
  temporaryFolder, watchedPage,
} from './helpers.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

// Marks each named frame's window; a frame that loads its page again loses the mark.
const markFrames = (tab, names) => tab.evaluate((list) => list.forEach((name) => { frames[name].zelkorMark = 1; }), names);
const markedFrames = (tab, names) => tab.evaluate((list) => list.filter((name) => frames[name].zelkorMark === 1), names);

const layouts = [
  { frames: '2', reloaded: [] },
  { frames: '3', reloaded: ['banner'] },
  { frames: '4', reloaded: ['banner', 'bottom'] },
];

for (const { frames, reloaded } of layouts) {
  test(`${frames} frames: a click loads the link into main and reloads ${reloaded.join(' and ') || 'nothing else'}`,
    async () => {
      const folder = temporaryFolder();
      const server = await serveFolder(folder);
      try {
        makeButtonPictures(folder, 'home');
        makeButtonPictures(folder, 'news');
        page(folder, 'news.htm', 'News page');
        generate(folder, {
          buttons: [button('home', 'home.htm', 'Back home'), button('news', 'news.htm', 'What is new')],
        }, frames);

        const { page: tab, errors } = await watchedPage(browser);
        await tab.goto(server.url('index.htm'));
        const contents = tab.frame({ name: 'contents' });
        await contents.waitForLoadState();

        await contents.hover('img[name=menuitemIMG2]');
        assert.equal(baseName(await imageSource(contents, 'menuitemIMG2')), 'news_over.gif');
        assert.equal(baseName(await imageSource(contents, 'iconpictIMG')), 'news_light.gif');

        const framesBefore = ['banner', 'bottom'].filter((name) => tab.frame({ name }));
        assert.deepEqual(framesBefore, reloaded);
        await markFrames(tab, ['main', ...reloaded]);
        const requestsBefore = reloaded.map((name) => server.requestsFor(`/${name}.htm`));

        await contents.click('img[name=menuitemIMG2]');
        await tab.waitForFunction(() => frames.main.location.pathname === '/news.htm' &&
          frames.main.document.readyState === 'complete');
        assert.equal(await tab.frame({ name: 'main' }).title(), 'News page');
        assert.equal(baseName(await imageSource(contents, 'menuitemIMG2')), 'news_click.gif');
        await tab.waitForFunction((names) => names.every((name) => frames[name].zelkorMark === undefined &&
          frames[name].document.readyState === 'complete'), reloaded);
        assert.deepEqual(await markedFrames(tab, reloaded), []);
        assert.deepEqual(reloaded.map((name) => server.requestsFor(`/${name}.htm`)), requestsBefore.map((n) => n + 1));
        assert.equal(tab.url(), server.url('index.htm'), 'the frameset itself stays');
        assert.deepEqual(errors, []);
        await tab.close();
      } finally {
        await server.close();
        removeFolder(folder);
      }
    });
}
