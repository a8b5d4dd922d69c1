// The live page's switch that shows every submenu open, so that each can be looked at while
// editing: only in a page with submenus, in the frame that holds them, kept across reloads and
// changes in place.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  button, launchBrowser, makeButtonPictures, page, removeFolder, startPreview, temporaryFolder, watchedPage,
  writeSubmenuDocument,
} from './helpers.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

const stems = ['home', 'products', 'tools', 'about', 'games'];
const Switch = 'Open every submenu';
const menuOf = (toolsStatus) => ({
  buttons: stems.map((s) => button(s, `${s}.htm`, s === 'tools' ? toolsStatus : `About ${s}`)),
});

test('the switch opens every submenu of the page, and the choice holds across reloads and changes', async () => {
  for (const frames of ['X', '3']) {
    const folder = temporaryFolder();
    for (const stem of stems) {
      makeButtonPictures(folder, stem);
      page(folder, `${stem}.htm`, `The ${stem} page`);
    }
    // Products holds Tools, About holds Games.
    const preview = await startPreview(folder, menuOf('About tools'), frames, { subs: [3, 5] });
    try {
      const { page: tab, errors } = await watchedPage(browser);
      await tab.goto(preview.address);
      // A reload makes the frames anew.
      const menu = () => (frames === 'X' ? tab : tab.frame('contents'));
      const shown = () => Promise.all(['#zelkorSubmenu2', '#zelkorSubmenu4'].map((id) => menu().locator(id).isVisible()));
      const aboutAt = async () => (await menu().locator('img[name=menuitemIMG4]').boundingBox()).y;
      const loaded = () => tab.waitForFunction(() => frames.length === 0 || frames.contents?.document.readyState === 'complete');
      await menu().getByLabel(Switch).waitFor();
      assert.deepEqual(await shown(), [false, false]);
      const closedAt = await aboutAt();

      await menu().getByLabel(Switch).check();
      assert.deepEqual(await shown(), [true, true], `${frames}: every submenu open`);
      assert.equal(await menu().evaluate(() => document.documentElement.className), 'zelkor-open-submenus');
      if (frames !== 'X') assert.ok(await aboutAt() > closedAt, 'the open list moves About down');
      const placed = await menu().locator('img[name=menuitemIMG3]').boundingBox();

      await tab.reload();
      await loaded();
      await menu().getByLabel(Switch).waitFor();
      assert.equal(await menu().getByLabel(Switch).isChecked(), true, `${frames}: kept across the reload`);
      assert.deepEqual(await shown(), [true, true]);

      // A status text comes in place: the page stays, its submenus open where they were.
      await menu().evaluate(() => { window.zelkorMark = 1; });
      writeSubmenuDocument(preview.schemePath, menuOf('Everything for the workshop'), [3, 5]);
      await menu().waitForFunction(() => windowstatus[3] === 'Everything for the workshop');
      assert.equal(await menu().evaluate(() => window.zelkorMark), 1, `${frames}: changed in place`);
      assert.deepEqual(await shown(), [true, true], `${frames}: still open after the change`);
      assert.deepEqual(await menu().locator('img[name=menuitemIMG3]').boundingBox(), placed);

      await menu().getByLabel(Switch).uncheck();
      assert.deepEqual(await shown(), [false, false], `${frames}: closed again`);

      // Without sub-buttons the page has no switch.
      writeSubmenuDocument(preview.schemePath, menuOf('About tools'), []);
      // The page reloads, frames and all: the top waits for the menu's new page.
      await tab.waitForFunction(() => {
        const d = (frames.contents ?? window).document;
        return d.readyState === 'complete' && d.images.menuitemIMG5 && !d.getElementById('zelkorSubmenu2');
      });
      assert.equal(await menu().getByLabel(Switch).count(), 0, `${frames}: no submenus, no switch`);
      assert.deepEqual(errors.filter((error) => !error.endsWith('/~events')), []);
      await tab.close();
    } finally {
      await preview.stop();
      removeFolder(folder);
    }
  }
});
