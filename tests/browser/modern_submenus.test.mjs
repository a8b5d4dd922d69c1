// The modern page's submenus: disclosure toggles by keyboard, pointer and touch, placement over
// the page and in the flow on phones, no script, the checkers and the accessibility tree.
import AxeBuilder from '@axe-core/playwright';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import {
  sharedBrowser, button, checkerMessages, generate, makeButtonPictures, page, serveFolder, startPreview,
  temporaryFolder, watchedPage, writeSubmenuDocument,
} from './helpers.mjs';

const session = sharedBrowser();

// news is a link with a submenu, about a submenu without a link of its own; the numbers are the
// sub-buttons' places in the list.
const stems = ['home', 'news', 'world', 'local', 'about', 'team', 'jobs', 'mail'];
const subs = [3, 4, 6, 7];
const linkOf = (stem) => (stem === 'about' ? '' : `${stem}.htm`);

// The menu as a document with its sub-buttons in [[button.sub]] tables, its modern pages written
// by zelkor generate.
function writeMenu(folder, frames, vertical, rtl) {
  const buttons = stems.map((stem) => button(stem, linkOf(stem), `The ${stem} pages`));
  writeSubmenuDocument(join(folder, 'menu.zelkor'), { vertical, buttons }, subs,
    rtl ? ['language = "he"', 'direction = "rtl"'] : []);
  execFileSync(join(process.env.ZELKOR_BIN_DIR, 'zelkor'), ['generate', '--frames', frames, '--modern', '--force',
    'menu.zelkor'], { cwd: folder });
}

// The modern pages of that menu, written into a fresh folder and served; one folder a layout.
const menus = new Map();
async function servedMenu(frames, { vertical = true, rtl = false } = {}) {
  const key = `${frames}${vertical}${rtl}`;
  if (!menus.has(key)) {
    const folder = temporaryFolder();
    session.folders.push(folder);
    for (const stem of stems) {
      makeButtonPictures(folder, stem);
      page(folder, `${stem}.htm`, `${stem} page`);
    }
    writeMenu(folder, frames, vertical, rtl);
    const server = await serveFolder(folder);
    session.servers.push(server);
    menus.set(key, { folder, server });
  }
  return menus.get(key);
}

// The menu page in a fresh context: the one of servedMenu, or the one at address.
async function openMenu(frames, { vertical = true, rtl = false, context = {}, clock = false, address = '' } = {}) {
  const url = address || (await servedMenu(frames, { vertical, rtl })).server.url('index.htm');
  const browserContext = await session.browser.newContext({ viewport: { width: 1000, height: 700 }, ...context });
  const { page: tab, errors } = await watchedPage(browserContext);
  if (clock) await tab.clock.install();
  await tab.goto(url);
  // The page's time stands still but for runFor, however long the test's steps take.
  if (clock) await tab.clock.pauseAt(await tab.evaluate(() => Date.now() + 1000));
  return { tab, errors, close: () => browserContext.close() };
}

const newsToggle = (tab) => tab.getByRole('button', { name: 'More news pages' });
const aboutToggle = (tab) => tab.getByRole('button', { name: 'about' });
const expanded = (tab) => tab.evaluate(() => [...document.querySelectorAll('nav li.parent > [aria-expanded]')]
  .map((toggle) => [toggle.getAttribute('aria-expanded'), document.getElementById(toggle.getAttribute('aria-controls'))
    .checkVisibility()]));
const closed = [['false', false], ['false', false]];
const newsOpen = [['true', true], ['false', false]];
const aboutOpen = [['false', false], ['true', true]];

// What has the focus, by the name a screen reader gives it.
const focusedName = (tab) => tab.evaluate(() => {
  const element = document.activeElement;
  return element.getAttribute('aria-label') ?? element.querySelector('img')?.alt ?? element.textContent;
});
async function tabs(tab, count, key = 'Tab') {
  const names = [];
  for (let k = 0; k < count; k++) {
    await tab.keyboard.press(key);
    names.push(await focusedName(tab));
  }
  return names;
}

for (const frames of ['X', '2', '3', '4']) {
  test(`keyboard ${frames}: Tab passes the visible links and toggles; Enter, Space and Escape; focus leaving closes`,
    async () => {
      const { tab, errors, close } = await openMenu(frames);
      assert.deepEqual(await expanded(tab), closed);
      assert.deepEqual(await tabs(tab, 6), ['Skip to content', 'home', 'news', 'More news pages', 'about', 'mail']);

      await newsToggle(tab).focus();
      await tab.keyboard.press('Enter');
      assert.deepEqual(await expanded(tab), newsOpen);
      assert.deepEqual(await tabs(tab, 2), ['world', 'local']);
      assert.deepEqual(await tabs(tab, 3, 'Shift+Tab'), ['world', 'More news pages', 'news']);
      assert.deepEqual(await expanded(tab), newsOpen, 'the parent\'s own link is inside');
      await tabs(tab, 3);
      await tab.keyboard.press('Escape');
      assert.deepEqual(await expanded(tab), closed);
      assert.equal(await focusedName(tab), 'More news pages', 'the focus goes back to the toggle');

      await tab.keyboard.press('Space');
      assert.deepEqual(await expanded(tab), newsOpen);
      await tab.keyboard.press('Space');
      assert.deepEqual(await expanded(tab), closed);

      // The focus leaving the submenu's parent closes it, forwards and backwards.
      await tab.keyboard.press('Tab');
      await tab.keyboard.press('Enter');
      assert.deepEqual(await expanded(tab), aboutOpen);
      assert.deepEqual(await tabs(tab, 3), ['team', 'jobs', 'mail']);
      assert.deepEqual(await expanded(tab), closed);
      await aboutToggle(tab).focus();
      await tab.keyboard.press('Enter');
      assert.deepEqual(await tabs(tab, 1, 'Shift+Tab'), ['More news pages']);
      assert.deepEqual(await expanded(tab), closed);
      assert.deepEqual(errors, []);
      await close();
    });
}

test('keyboard and pointer in frames: a sub-link opens its page in main and closes its submenu', async () => {
  const { tab, errors, close } = await openMenu('3');
  const main = tab.frame({ name: 'main' });
  for (const [how, stem] of [['Enter', 'team'], ['click', 'jobs']]) {
    await aboutToggle(tab).click();
    const link = tab.getByRole('link', { name: stem });
    if (how === 'Enter') {
      await link.focus();
      await tab.keyboard.press('Enter');
    } else {
      await link.click();
    }
    await main.waitForURL(new RegExp(`/${stem}\\.htm$`));
    assert.deepEqual(await expanded(tab), closed, how);
    assert.equal(await focusedName(tab), 'about', `${how}: the focus goes back to the toggle`);
  }
  assert.deepEqual(errors, []);
  await close();
});

// Moves the pointer and waits, in real time, until the page has seen it on the top list's item k
// or off it, so that the page's timers, which run only as the test says, follow the pointer.
async function pointerOn(tab, [x, y], k, on) {
  await tab.mouse.move(x, y, { steps: 5 });
  for (let tries = 0; tries < 100; tries++) {
    if (await tab.evaluate((n) => document.querySelector(`nav > ul > li:nth-child(${n})`).matches(':hover'), k) === on) {
      return;
    }
    await new Promise((resolve) => { setTimeout(resolve, 20); });
  }
  assert.fail(`the pointer is ${on ? 'not on' : 'still on'} item ${k}`);
}
const middle = async (locator) => {
  const box = await locator.boundingBox();
  return [box.x + box.width / 2, box.y + box.height / 2];
};

test('pointer: resting on a parent opens its submenu within 300 ms, leaving closes it no sooner than 300 ms after',
  async () => {
    const { tab, errors, close } = await openMenu('X', { clock: true });
    const about = await middle(aboutToggle(tab));
    await pointerOn(tab, about, 3, true);
    await tab.clock.runFor(100);
    assert.deepEqual(await expanded(tab), closed, 'passing over a parent opens nothing');
    await tab.clock.runFor(200);
    assert.deepEqual(await expanded(tab), aboutOpen);

    // The pointer crosses into the submenu and rests there; leaving, it is still there 300 ms on,
    // coming back in time keeps it, and later it is gone.
    const inside = await middle(tab.getByRole('link', { name: 'jobs' }));
    const away = [900, 650];
    for (const [point, ms, state, what] of [[inside, 2000, aboutOpen, 'on the submenu'], [away, 300, aboutOpen, 'just left'],
      [inside, 1000, aboutOpen, 'back in time'], [away, 600, closed, 'left for good']]) {
      await pointerOn(tab, point, 3, point === inside);
      await tab.clock.runFor(ms);
      assert.deepEqual(await expanded(tab), state, what);
      if (what === 'back in time') {
        // A sub-button shows its over picture and its highlight as a top button does.
        assert.deepEqual(await tab.evaluate(() => [document.querySelector('.highlight').getAttribute('src'),
          document.querySelector('img[alt=jobs]').getAttribute('src')]), ['jobs_light.gif', 'jobs_over.gif']);
      }
    }

    // Escape dismisses a submenu the pointer opened, the pointer still on it.
    await pointerOn(tab, about, 3, true);
    await tab.clock.runFor(300);
    assert.deepEqual(await expanded(tab), aboutOpen);
    await tab.keyboard.press('Escape');
    assert.deepEqual(await expanded(tab), closed);
    assert.deepEqual(errors, []);
    await close();
  });

test('pointer: a click toggles, keeps a submenu open that the pointer opened, and one submenu is open at a time',
  async () => {
    const { tab, errors, close } = await openMenu('2', { clock: true });
    const away = [900, 650];
    await newsToggle(tab).click();
    assert.deepEqual(await expanded(tab), newsOpen);
    await pointerOn(tab, away, 2, false);
    await tab.clock.runFor(2000);
    assert.deepEqual(await expanded(tab), newsOpen, 'a clicked submenu waits for the next click');
    await newsToggle(tab).click();
    assert.deepEqual(await expanded(tab), closed);

    // Closed under the pointer, it stays closed until the pointer comes to rest on it again.
    await tab.clock.runFor(1000);
    assert.deepEqual(await expanded(tab), closed);
    await pointerOn(tab, away, 2, false);
    await pointerOn(tab, await middle(newsToggle(tab)), 2, true);
    await tab.clock.runFor(300);
    assert.deepEqual(await expanded(tab), newsOpen, 'the pointer opened it');
    await newsToggle(tab).click();
    await pointerOn(tab, away, 2, false);
    await tab.clock.runFor(2000);
    assert.deepEqual(await expanded(tab), newsOpen, 'the click kept it open');
    await aboutToggle(tab).click();
    assert.deepEqual(await expanded(tab), aboutOpen);
    // A press anywhere else closes it.
    await tab.mouse.click(5, 650);
    assert.deepEqual(await expanded(tab), closed);
    assert.deepEqual(errors, []);
    await close();
  });

// Where each of the top buttons' pictures is.
const topBoxes = (tab) => tab.evaluate(() => [...document.querySelectorAll('nav > ul > li > :first-child')]
  .map((element) => { const box = element.getBoundingClientRect(); return [box.x, box.y]; }));
const boxOf = (locator) => locator.evaluate((element) => {
  const box = element.getBoundingClientRect();
  return { left: box.left, right: box.right, top: box.top, bottom: box.bottom };
});

for (const [frames, vertical, rtl] of [['X', true, false], ['X', false, false], ['3', true, false], ['4', false, false],
  ['2', true, true], ['X', false, true]]) {
  const where = vertical ? 'beside' : 'below';
  const placement = `${vertical ? 'vertical' : 'horizontal'}${rtl ? ' right to left' : ''}`;
  test(`placement ${frames} ${placement}: a submenu opens ${where} its parent, over the page, moving nothing`,
    async () => {
      const { tab, errors, close } = await openMenu(frames, { vertical, rtl });
      const before = await topBoxes(tab);
      for (const [toggle, first, parentItem] of [[newsToggle(tab), 'world', 2], [aboutToggle(tab), 'team', 3]]) {
        await toggle.click();
        const parent = await boxOf(tab.locator(`nav > ul > li:nth-child(${parentItem})`));
        const sub = await boxOf(tab.getByRole('link', { name: first }).locator('xpath=ancestor::ul[1]'));
        const start = rtl ? sub.right : sub.left;
        const [wantStart, wantTop] = vertical ? [rtl ? parent.left : parent.right, parent.top]
          : [rtl ? parent.right : parent.left, parent.bottom];
        assert.ok(Math.abs(start - wantStart) <= 1 && Math.abs(sub.top - wantTop) <= 1,
          `${where}: ${JSON.stringify({ sub, parent })}`);
        assert.deepEqual(await topBoxes(tab), before);
        // Over the page: what shows at the sub-link's corner is the sub-link, over the main region too.
        const link = await boxOf(tab.getByRole('link', { name: first }));
        assert.equal(await tab.evaluate(({ x, y }) => document.elementFromPoint(x, y)?.closest('a')?.querySelector('img').alt,
          { x: link.right - 5, y: link.bottom - 5 }), first);
        await tab.keyboard.press('Escape');
      }
      assert.deepEqual(errors, []);
      await close();
    });
}

test('touch: a tap toggles; on a phone the submenu opens in the flow, pushing what follows down', async () => {
  for (const [viewport, inFlow] of [[{ width: 360, height: 640 }, true], [{ width: 1024, height: 768 }, false]]) {
    const { tab, errors, close } = await openMenu('X', { context: { viewport, hasTouch: true, isMobile: true } });
    const mail = tab.getByRole('link', { name: 'mail' });
    const before = await boxOf(mail);
    await aboutToggle(tab).tap();
    assert.deepEqual(await expanded(tab), aboutOpen);
    const after = await boxOf(mail);
    const sub = await boxOf(tab.getByRole('link', { name: 'team' }).locator('xpath=ancestor::ul[1]'));
    if (inFlow) {
      assert.ok(after.top >= before.top + (sub.bottom - sub.top), `pushed down: ${before.top} -> ${after.top}`);
          } else {
      assert.equal(after.top, before.top);
    }
    // The sub-link takes the tap; the page stays, so that the toggle can be tapped again.
    await tab.evaluate(() => addEventListener('click', (event) => {
      window.zelkorTapped = event.target.closest('a')?.getAttribute('href');
      event.preventDefault();
    }, { capture: true, once: true }));
    await tab.getByRole('link', { name: 'team' }).tap();
    assert.equal(await tab.evaluate(() => window.zelkorTapped), 'team.htm');
    await aboutToggle(tab).tap();
    assert.deepEqual(await expanded(tab), closed);
    // A tap swaps a button's pictures faster than the server, which forbids caching, answers, and
    // the browser drops the request for a picture no longer shown.
    assert.deepEqual(errors.filter((error) => !/^failed: .*\.gif$/.test(error)), []);
    await close();
  }
});

test('no script: every sub-link is shown and reached by Tab, every toggle says it is expanded', async () => {
  for (const frames of ['X', '2']) {
    const { tab, close } = await openMenu(frames, { context: { javaScriptEnabled: false } });
    assert.deepEqual(await expanded(tab), [['true', true], ['true', true]]);
    assert.deepEqual(await tabs(tab, 10), ['Skip to content', 'home', 'news', 'More news pages', 'world', 'local',
      'about', 'team', 'jobs', 'mail']);
    for (const stem of ['world', 'local', 'team', 'jobs']) assert.ok(await tab.getByRole('link', { name: stem }).isVisible());
    await close();
  }
});

test('the accessibility tree: toggles are buttons with their names and expanded states, no menu roles', async () => {
  const { tab, close } = await openMenu('2');
  const cdp = await tab.context().newCDPSession(tab);
  const buttons = async () => (await cdp.send('Accessibility.getFullAXTree')).nodes
    .filter((node) => !node.ignored && node.role?.value === 'button')
    .map((node) => [node.name?.value, node.properties?.find((p) => p.name === 'expanded')?.value.value]);
  assert.deepEqual(await buttons(), [['More news pages', false], ['about', false]]);
  assert.doesNotMatch(await tab.locator('nav').ariaSnapshot(), /world|team|menu/);
  await aboutToggle(tab).click();
  assert.deepEqual(await buttons(), [['More news pages', false], ['about', true]]);
  const open = await tab.locator('nav').ariaSnapshot();
  assert.match(open, /- button "about" \[expanded\]:\s*\n\s*- img "about"\s*\n\s*- list:\s*\n\s*- listitem:\s*\n\s*- link "team"/);
  assert.doesNotMatch(open, /world|menu/);
  await close();
});

test('the current page\'s link in a submenu marks its parent, which shows its over picture', async () => {
  const { tab, errors, close } = await openMenu('2');
  const main = tab.frame({ name: 'main' });
  const state = () => tab.evaluate(() => {
    const item = document.querySelector('nav > ul > li:nth-child(3)');
    return [item.classList.contains('holds-current'), getComputedStyle(item.firstElementChild, '::before').content,
      item.querySelector('img').getAttribute('src'), document.querySelector('[aria-current]')?.getAttribute('href')];
  });
  assert.deepEqual(await state(), [false, 'none', 'about.gif', undefined]);
  await aboutToggle(tab).click();
  await tab.getByRole('link', { name: 'team' }).click();
  await main.waitForURL(/\/team\.htm$/);
  await tab.mouse.move(900, 650);
  await tab.waitForFunction(() => document.querySelector('nav > ul > li:nth-child(3)').classList.contains('holds-current'));
  assert.deepEqual(await state(), [true, '""', 'about_over.gif', 'team.htm']);
  await tab.getByRole('link', { name: 'home' }).click();
  await main.waitForURL(/\/home\.htm$/);
  await tab.mouse.move(900, 650);
  await tab.waitForFunction(() => !document.querySelector('nav > ul > li:nth-child(3)').classList.contains('holds-current'));
  assert.deepEqual(await state(), [false, 'none', 'about.gif', 'home.htm']);
  // The parent's picture swaps back before the server, which forbids caching, answers, and the
  // browser drops the request for the picture it no longer shows.
  assert.deepEqual(errors.filter((error) => !/^failed: .*\.gif$/.test(error)), []);
  await close();
});

test('the script run again on the page, as after a change in place, closes the submenus, which still open and close',
  async () => {
    const { tab, errors, close } = await openMenu('2');
    await tab.evaluate(() => new Promise((resolve) => {
      // The attributes the page shipped with come back, then the scripts run again.
      document.querySelector('nav').classList.remove('submenus-scripted');
      document.querySelectorAll('nav li.parent > [aria-expanded]').forEach((toggle) => toggle.setAttribute('aria-expanded', 'true'));
      document.querySelectorAll('nav ul[hidden]').forEach((list) => list.removeAttribute('hidden'));
      const script = document.querySelector('script[src]');
      const again = document.createElement('script');
      again.src = script.src;
      again.onload = resolve;
      script.replaceWith(again);
    }));
    assert.deepEqual(await expanded(tab), closed);
    await aboutToggle(tab).click();
    assert.deepEqual(await expanded(tab), aboutOpen);
    await tab.keyboard.press('Escape');
    assert.deepEqual(await expanded(tab), closed);
    assert.deepEqual(errors, []);
    await close();
  });

test('the class zelkor-open-submenus on the page opens every submenu until it goes', async () => {
  const { tab, errors, close } = await openMenu('X');
  await tab.evaluate(() => document.documentElement.classList.add('zelkor-open-submenus'));
  await tab.waitForFunction(() => document.querySelectorAll('nav li.parent > [aria-expanded=true]').length === 2);
  assert.deepEqual(await expanded(tab), [['true', true], ['true', true]]);
  await tab.keyboard.press('Escape');
  await tab.mouse.click(900, 650);
  assert.deepEqual(await expanded(tab), [['true', true], ['true', true]], 'nothing closes them meanwhile');
  await tab.evaluate(() => document.documentElement.classList.remove('zelkor-open-submenus'));
  await tab.waitForFunction(() => document.querySelectorAll('nav li.parent > [aria-expanded=true]').length === 0);
  assert.deepEqual(await expanded(tab), closed);
  assert.deepEqual(errors, []);
  await close();
});

test('the live page\'s switch opens every submenu of the page and closes them again', async () => {
  const folder = temporaryFolder();
  session.folders.push(folder);
  for (const stem of stems) {
    makeButtonPictures(folder, stem);
    page(folder, `${stem}.htm`, `${stem} page`);
  }
  const preview = await startPreview(folder, { buttons: stems.map((stem) => button(stem, linkOf(stem), '')) }, '2',
    { modern: true, subs });
  try {
    const { tab, errors, close } = await openMenu('2', { address: preview.address });
    const openEvery = tab.getByLabel('Open every submenu');
    await openEvery.check();
    await tab.waitForFunction(() => document.querySelectorAll('nav li.parent > [aria-expanded=true]').length === 2);
    assert.deepEqual(await expanded(tab), [['true', true], ['true', true]]);
    await openEvery.uncheck();
    await tab.waitForFunction(() => document.querySelectorAll('nav li.parent > [aria-expanded=true]').length === 0);
    assert.deepEqual(await expanded(tab), closed);
    assert.deepEqual(errors.filter((error) => !error.endsWith('/~events')), []);
    await close();
  } finally {
    await preview.stop();
  }
});

const layouts = ['X', '2', '3', '4'];

test('checkers: every page with submenus is valid HTML5 without a warning', async () => {
  const files = [];
  for (const frames of layouts) {
    for (const vertical of [true, false]) {
      const { folder } = await servedMenu(frames, { vertical });
      files.push(...readdirSync(folder).filter((name) => name.endsWith('.htm') && !stems.includes(name.slice(0, -4)))
        .map((name) => join(folder, name)));
    }
  }
  assert.equal(files.length, 2 * (1 + 2 + 3 + 4));
  assert.deepEqual(checkerMessages(files).map((m) => `${m.url}:${m.lastLine}: ${m.type}: ${m.message}`), []);
});

test('checkers: axe finds no violation with submenus closed or open, in any layout, on a phone too', async () => {
  const phone = { viewport: { width: 360, height: 640 }, hasTouch: true, isMobile: true };
  for (const frames of layouts) {
    for (const [vertical, context] of [[true, {}], [false, {}], [true, phone]]) {
      const { tab, close } = await openMenu(frames, { vertical, context });
      const where = `${frames} ${vertical ? 'vertical' : 'horizontal'}${context === phone ? ' phone' : ''}`;
      for (const state of ['closed', 'open']) {
        if (state === 'open') await aboutToggle(tab).click();
        const results = await new AxeBuilder({ page: tab })
          .withTags(['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa']).analyze();
        assert.deepEqual(results.violations
          .map((v) => `${where} ${state}: ${v.id}: ${v.nodes.map((n) => n.html).join(' | ')}`), []);
        assert.ok(results.passes.some((rule) => rule.id === 'button-name'), 'the toggles were checked');
      }
      await close();
    }
  }
});

test('a menu without submenus has no toggle, and no submenu rule or script', () => {
  const folder = temporaryFolder();
  session.folders.push(folder);
  generate(folder, { buttons: stems.map((stem) => button(stem, linkOf(stem), '')) }, 'X', { modern: true });
  for (const file of ['index.htm', 'zelkor-menu.css', 'zelkor-menu.js']) {
    assert.doesNotMatch(readFileSync(join(folder, file), 'utf8'),
      /class="parent"|zelkor-submenu|ul\.submenu|submenus-scripted|zelkor-open-submenus/, file);
  }
});
