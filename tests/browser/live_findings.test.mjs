// The live test never asks about the check's findings: its page shows them in a bar at the top,
// which the user can dismiss, again at every load while they stand; the pages on disk hold none of it.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import {
  button, launchBrowser, makeButtonPictures, page, removeFolder, startLiveTest, temporaryFolder, watchedPage,
} from './helpers.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

// The bar's lines in the window that shows it (the top page, or a frameset's first frame), or null.
const barIn = (frame) => frame.evaluate(() => {
  const host = document.querySelector('[data-live-findings]');
  return host ? Array.from(host.shadowRoot.querySelectorAll('.summary, h2, li'), (line) => line.textContent) : null;
});

// The bar's own style, which a modern page's strict policy lets through as well.
const barColour = (frame) => frame.evaluate(() => getComputedStyle(
  document.querySelector('[data-live-findings]').shadowRoot.querySelector('.bar')).backgroundColor);

for (const [frames, shownIn, options] of [['X', (tab) => tab.mainFrame(), {}],
  ['2', (tab) => tab.frame({ name: 'contents' }), {}], ['4', (tab) => tab.mainFrame(), { modern: true }]]) {
  const style = options.modern ? 'modern' : 'classic';
  test(`window, ${style}, frames ${frames}: the findings show in the live page, dismissed until the next load, gone once mended`, async () => {
    const folder = temporaryFolder();
    let live;
    try {
      makeButtonPictures(folder, 'home');
      page(folder, 'home.htm', 'Home page');
      live = await startLiveTest(folder, { buttons: [button('home', 'home.htm', 'Home', { normal: 'gone.gif' })] }, frames,
        options);
      const { page: tab, errors } = await watchedPage(browser);
      const stream = tab.waitForResponse((response) => response.url().endsWith('/~events'));
      await tab.goto(pathToFileURL(live.opened).href);
      await stream;
      await tab.waitForFunction(() => document.readyState === 'complete');
      const frame = () => shownIn(tab);
      await frame().waitForSelector('[data-live-findings]', { state: 'attached' });
      const lines = await barIn(frame());
      assert.equal(lines[0], 'The check found 1 error in these pages.');
      assert.equal(lines[1], 'Button 1, "home"');
      assert.match(lines[2], /^Error: .*gone\.gif.* does not exist/);
      assert.equal(await barColour(frame()), 'rgb(255, 244, 206)');
      if (frames === '2') assert.equal(await barIn(tab.mainFrame()), null, 'a frameset has no room for it');

      await frame().evaluate(() => document.querySelector('[data-live-findings]').shadowRoot.querySelector('button').click());
      assert.equal(await barIn(frame()), null);
      await tab.reload();
      await frame().waitForSelector('[data-live-findings]', { state: 'attached' });
      assert.deepEqual(await barIn(frame()), lines);

      for (const name of ['~index.htm', ...(frames === '2' ? ['~contents.htm'] : [])]) {
        const written = readFileSync(join(folder, name), 'latin1');
        assert.ok(!written.includes('gone.gif does not exist') && !written.includes('data-live-findings'), name);
      }

      // Mended, the page reloads without them.
      live.change(['Normal_Button', 'home.gif']);
      const barNow = async () => { const shown = shownIn(tab); return shown ? barIn(shown).catch(() => lines) : lines; };
      for (let waited = 0; (await barNow()) !== null; waited += 50) {
        assert.ok(waited < 10000, 'the findings stayed');
        await new Promise((done) => { setTimeout(done, 50); });
      }
      assert.deepEqual(errors.filter((error) => !error.endsWith('/~events') && !error.includes('gone.gif')), []);
      await tab.close();
    } finally {
      await live?.stop();
      removeFolder(folder);
    }
  });
}
