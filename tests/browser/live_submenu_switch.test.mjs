// The live page's switch that shows every submenu open, so that each can be looked at while
// editing: only in a page with submenus, in the frame that holds them, kept across reloads.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  button, generateWithSubmenus, launchBrowser, makeButtonPictures, page, removeFolder, startPreview,
  temporaryFolder, watchedPage,
} from './helpers.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

const stems = ['home', 'products', 'tools', 'about', 'games'];
const Switch = 'Open every submenu';

// The preview's own page of a flat scheme, and beside it, under the usual names, the pages of the
// same menu whose Tools and Games are sub-buttons: two submenus.
async function previewWithSubmenus(folder, frames) {
  for (const stem of stems) {
    makeButtonPictures(folder, stem);
    page(folder, `${stem}.htm`, `The ${stem} page`);
  }
  const menu = { buttons: stems.map((s) => button(s, `${s}.htm`, `About ${s}`)) };
  const preview = await startPreview(folder, menu, frames);
  generateWithSubmenus(folder, menu, frames, [3, 5]);
  return preview;
}

test('the switch opens every submenu of the page, and the choice holds across a reload', async () => {
  for (const frames of ['X', '3']) {
    const folder = temporaryFolder();
    const preview = await previewWithSubmenus(folder, frames);
    try {
      const { page: tab, errors } = await watchedPage(browser);
      await tab.goto(preview.address);
      const flat = frames === 'X' ? tab : tab.frame('contents');
      await flat.waitForLoadState();
      assert.equal(await flat.getByLabel(Switch).count(), 0, `${frames}: no submenus, no switch`);

      await tab.goto(preview.address.replace(/~index\.htm$/, 'index.htm'));
      // A reload makes the frames anew.
      const menu = () => (frames === 'X' ? tab : tab.frame('contents'));
      const shown = () => Promise.all(['#zelkorSubmenu2', '#zelkorSubmenu4'].map((id) => menu().locator(id).isVisible()));
      const aboutAt = async () => (await menu().locator('img[name=menuitemIMG4]').boundingBox()).y;
      await menu().getByLabel(Switch).waitFor();
      assert.deepEqual(await shown(), [false, false]);
      const closedAt = await aboutAt();

      await menu().getByLabel(Switch).check();
      assert.deepEqual(await shown(), [true, true], `${frames}: every submenu open`);
      assert.equal(await menu().evaluate(() => document.documentElement.className), 'zelkor-open-submenus');
      if (frames !== 'X') assert.ok(await aboutAt() > closedAt, 'the open list moves About down');

      await tab.reload();
      await tab.waitForFunction(() => frames.length === 0 || frames.contents?.document.readyState === 'complete');
      await menu().getByLabel(Switch).waitFor();
      assert.equal(await menu().getByLabel(Switch).isChecked(), true, `${frames}: kept across the reload`);
      assert.deepEqual(await shown(), [true, true]);

      await menu().getByLabel(Switch).uncheck();
      assert.deepEqual(await shown(), [false, false], `${frames}: closed again`);
      assert.deepEqual(errors.filter((error) => !error.endsWith('/~events')), []);
      await tab.close();
    } finally {
      await preview.stop();
      removeFolder(folder);
    }
  }
});
