// The modern page's text buttons: links holding their labels, styled from the look by the page's
// style sheet; every state without script, each preset as close to its drawn pictures as the two
// renderers allow, the system's colours in forced-colours mode, valid and accessible.
import AxeBuilder from '@axe-core/playwright';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { checkerMessages, launchBrowser, page, removeFolder, serveFolder, temporaryFolder } from './helpers.mjs';

const binDir = process.env.ZELKOR_BIN_DIR;
const presets = ['flat', 'pill', 'glossy', 'outline', 'tab-top', 'tab-left', 'classic-bevel', 'high-contrast'];
const layouts = ['X', '2', '3', '4'];
const frameWord = { X: 'none', 2: '2', 3: '3', 4: '4' };

let browser;
const folders = [];
const servers = [];
before(async () => { browser = await launchBrowser(); });
after(async () => {
  await browser?.close();
  await Promise.all(servers.map((server) => server.close()));
  folders.forEach(removeFolder);
});

async function served(folder) {
  const server = await serveFolder(folder);
  servers.push(server);
  return server;
}

// A document of two buttons in a white page, its pictures drawn from a preset by `zelkor pictures`,
// then its text-button page written by `zelkor generate --text-buttons`.
function textButtonMenu(preset, frames = 'X', { labels = ['Home', 'Our products'], extra = '' } = {}) {
  const folder = temporaryFolder();
  folders.push(folder);
  const buttons = labels.map((label, k) => `\n[[button]]\nname = ${JSON.stringify(label)}\nlink = "page${k + 1}.htm"\n` +
    `status = "Go to ${k + 1}"\n`).join('');
  const document = join(folder, 'menu.zelkor');
  writeFileSync(document, `format = 1\n\n[page]\ntitle = "Text buttons"\nframes = "${frameWord[frames]}"\n` +
    `background-colour = "#FFFFFF"\n${extra}${buttons}`);
  labels.forEach((label, k) => page(folder, `page${k + 1}.htm`, label));
  execFileSync(join(binDir, 'zelkor'), ['pictures', '--look', preset, document]);
  execFileSync(join(binDir, 'zelkor'), ['generate', '--text-buttons', '--force', document]);
  return folder;
}

const link = (k) => `nav li:nth-child(${k}) > *`;

// The mean absolute difference, 0 to 255 over red, green and blue, between the drawn picture laid
// on the page's white and the screenshot, their centres on each other give or take slack pixels
// (a size from the text rounds the ink in one and the advances in the other); and both sizes.
async function difference(tab, pictureBytes, shotBytes, slack) {
  return tab.evaluate(async ({ picture, shot, slack }) => {
    const load = async (base64) => createImageBitmap(await (await fetch(`data:image/png;base64,${base64}`)).blob());
    const [a, b] = [await load(picture), await load(shot)];
    const width = Math.min(a.width, b.width);
    const height = Math.min(a.height, b.height);
    const pixels = (image, dx, dy) => {
      const canvas = new OffscreenCanvas(width, height);
      const context = canvas.getContext('2d');
      context.fillStyle = '#FFFFFF';
      context.fillRect(0, 0, width, height);
      context.drawImage(image, dx - Math.floor((image.width - width) / 2), dy - Math.floor((image.height - height) / 2));
      return context.getImageData(0, 0, width, height).data;
    };
    const q = pixels(b, 0, 0);
    let best = Infinity;
    for (let dx = -slack; dx <= slack; ++dx) {
      for (let dy = -slack; dy <= slack; ++dy) {
        const p = pixels(a, dx, dy);
        let sum = 0;
        for (let i = 0; i < p.length; i += 4) {
          sum += Math.abs(p[i] - q[i]) + Math.abs(p[i + 1] - q[i + 1]) + Math.abs(p[i + 2] - q[i + 2]);
        }
        best = Math.min(best, sum / (3 * width * height));
      }
    }
    return { mean: best, picture: [a.width, a.height], shot: [b.width, b.height] };
  }, { picture: pictureBytes.toString('base64'), shot: shotBytes.toString('base64'), slack });
}

// Presses the button, to be let go away from it, where it follows no link; the link is made
// undraggable so that moving away starts no drag.
async function press(tab, k) {
  await tab.$eval(link(k), (element) => { element.draggable = false; });
  await tab.hover(link(k));
  await tab.mouse.down();
}

// Puts the button into a state the way a visitor does: the pointer over it, the button pressed
// under it, or, for the highlight, marked as the current page.
async function enterState(tab, k, state) {
  await tab.mouse.move(0, 0);
  if (state === 'over') await tab.hover(link(k));
  if (state === 'click') await press(tab, k);
  if (state === 'hi') await tab.$eval(link(k), (element) => element.setAttribute('aria-current', 'page'));
}

async function leaveState(tab, k, state) {
  await tab.mouse.move(0, 0);
  if (state === 'click') await tab.mouse.up();
  if (state === 'hi') await tab.$eval(link(k), (element) => element.removeAttribute('aria-current'));
}

// The two renderers part on the text alone: the pictures centre the label on its ink and draw it
// unhinted from outlines, the browser centres its line box and rasterizes glyphs its own way, and
// a width from the text follows the ink in one and the advances in the other (a pixel or two at
// each end). Measured with DejaVu Sans, the presets' states differ by 1.9 to 14.1 of 255 on
// average, the most where bold text covers much of a small button; 16 holds them with room for
// another Chromium's anti-aliasing. A button in another state's colours differs by more, which
// the test checks too, so the tolerance cannot hide a wrong fill, border, shadow or size.
const Tolerance = 16;

for (const preset of presets) test(`${preset}: the text button looks like its drawn pictures in every state, at 1x and 2x`, async () => {
  const report = [];
  {
    const folder = textButtonMenu(preset);
    const server = await served(folder);
    for (const scale of [1, 2]) {
      const context = await browser.newContext({ deviceScaleFactor: scale, viewport: { width: 800, height: 600 } });
      const tab = await context.newPage();
      // The pictures are compared in a blank page of their own: the menu page's policy lets no
      // script read data: addresses.
      const canvas = await context.newPage();
      await tab.goto(server.url('index.htm'));
      for (const [k, stem] of [[1, 'home'], [2, 'our-products']]) {
        for (const state of ['', 'over', 'click', 'hi']) {
          await enterState(tab, k, state);
          // The button's room: its margins are the picture's room for the shadow and the click.
          const shot = await tab.locator(`nav li:nth-child(${k})`).screenshot({ scale: 'device', animations: 'disabled' });
          await leaveState(tab, k, state);
          const name = `${stem}${state ? `-${state}` : ''}${scale === 2 ? '@2x' : ''}.png`;
          const result = await difference(canvas, readFileSync(join(folder, 'buttons', name)), shot, 1);
          report.push(`${preset} ${name}: ${result.mean.toFixed(2)} (${result.picture} against ${result.shot})`);
          assert.ok(Math.abs(result.picture[0] - result.shot[0]) <= 4 * scale
            && Math.abs(result.picture[1] - result.shot[1]) <= 2 * scale, `${preset} ${name}: ${report.at(-1)}`);
          assert.ok(result.mean <= Tolerance, `${preset} ${name}: ${report.at(-1)}`);
          if (state === '') {
            const against = await difference(canvas, readFileSync(join(folder, 'buttons', name.replace('.png', '-hi.png').replace('@2x-hi', '-hi@2x'))), shot, 1);
            assert.ok(against.mean > Tolerance, `${preset} ${name} against the highlight: ${against.mean}`);
          }
        }
      }
      await context.close();
    }
  }
  console.log(report.join('\n'));
});

// A button's colours, shadows and place as the style sheet gives them now.
const looks = (tab, k) => tab.$eval(link(k), (element) => {
  const style = getComputedStyle(element);
  return { background: style.backgroundImage + style.backgroundColor, colour: style.color,
    border: style.borderTopColor, shadow: style.boxShadow, transform: style.transform };
});

test('without script, hover and keyboard focus show the over look, a press the click look with its offset, '
  + 'the current page the highlight look', async () => {
  const folder = textButtonMenu('glossy', '2');
  const server = await served(folder);
  const context = await browser.newContext({ javaScriptEnabled: false });
  const tab = await context.newPage();
  await tab.goto(server.url('index.htm'));
  const normal = await looks(tab, 1);
  await tab.hover(link(1));
  const over = await looks(tab, 1);
  assert.notEqual(over.background, normal.background);
  assert.deepEqual(await looks(tab, 2), normal, 'the other button keeps its look');
  await tab.mouse.down();
  const click = await looks(tab, 1);
  // Let go on the button: a click, which opens its page in main and leaves the menu as it is.
  await tab.mouse.up();
  await tab.frame({ name: 'main' }).waitForURL(/page1\.htm$/);
  assert.notEqual(click.background, over.background);
  assert.match(click.transform, /matrix\(1, 0, 0, 1, 0, 1\)/, 'a press moves the button a pixel down');
  assert.match(click.shadow, /0px 1px 4px/, 'its shadow stays where the button casts it');
  await tab.mouse.move(0, 0);
  await tab.reload();
  // Tab: the skip link, then the first button.
  await tab.keyboard.press('Tab');
  await tab.keyboard.press('Tab');
  assert.equal(await tab.evaluate(() => document.activeElement.textContent), 'Home');
  const focused = await looks(tab, 1);
  assert.equal(focused.background, over.background);
  assert.match(focused.shadow, /rgb\(255, 255, 255\) 0px 0px 0px 2px/, 'the focus ring\'s white inner ring');
  await tab.keyboard.press('Tab');
  assert.deepEqual(await looks(tab, 1), normal, 'leaving the focus leaves the look');
  // The focus is on the second button now.
  await tab.$eval(link(1), (element) => element.setAttribute('aria-current', 'page'));
  const highlight = await looks(tab, 1);
  assert.notEqual(highlight.background, normal.background);
  assert.match(highlight.background, /rgb\(240, 160, 48\)/, 'the accent');
  await context.close();
});

test('the links hold their labels as text, with the status as their title, and no picture; a click marks '
  + 'the current page', async () => {
  const folder = textButtonMenu('flat', '3', { labels: ['Zürich "Süd" & <Co>', 'عربي'] });
  const html = readFileSync(join(folder, 'index.htm'), 'utf8');
  assert.doesNotMatch(html, /style="/);
  assert.doesNotMatch(html.slice(html.indexOf('<nav'), html.indexOf('</nav>')), /<img|data-/);
  const server = await served(folder);
  const tab = await browser.newPage();
  await tab.goto(server.url('index.htm'));
  assert.deepEqual(await tab.$$eval('nav a', (links) => links.map((a) => [a.textContent, a.title, a.target])),
    [['Zürich "Süd" & <Co>', 'Go to 1', 'main'], ['عربي', 'Go to 2', 'main']]);
  await tab.click(link(2));
  await tab.frame({ name: 'main' }).waitForURL(/page2\.htm$/);
  // The page main shows is the current one; a link to main's first page is current from the start.
  assert.deepEqual(await tab.$$eval('nav a', (links) => links.map((a) => a.getAttribute('aria-current'))),
    [null, 'page']);
  await tab.close();
});

test('in forced-colours mode the labels take the system\'s colours, the pointed-at one the selection\'s',
  async () => {
    const folder = textButtonMenu('glossy');
    const server = await served(folder);
    const tab = await browser.newPage();
    await tab.emulateMedia({ forcedColors: 'active' });
    await tab.goto(server.url('index.htm'));
    const system = (name) => tab.evaluate((colour) => {
      const probe = document.createElement('span');
      probe.style.color = colour;
      document.body.append(probe);
      const value = getComputedStyle(probe).color;
      probe.remove();
      return value;
    }, name);
    const shown = () => tab.$eval(link(1), (element) => {
      const style = getComputedStyle(element);
      return [style.color, style.backgroundImage, style.boxShadow, style.textShadow];
    });
    assert.deepEqual(await shown(), [await system('LinkText'), 'none', 'none', 'none']);
    await tab.hover(link(1));
    assert.equal((await shown())[0], await system('HighlightText'));
    await tab.close();
  });

test('the text-button pages are valid HTML5 with valid CSS, and axe finds no A or AA violation, in every layout',
  async () => {
    const files = [];
    for (const frames of layouts) {
      for (const preset of ['glossy', 'tab-left']) {
        const folder = textButtonMenu(preset, frames);
        files.push(join(folder, 'index.htm'));
        const server = await served(folder);
        const context = await browser.newContext();
        const tab = await context.newPage();
        await tab.goto(server.url('index.htm'));
        await tab.hover(link(2));
        const results = await new AxeBuilder({ page: tab })
          .withTags(['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa']).analyze();
        assert.deepEqual(results.violations.map((v) => `${frames} ${preset}: ${v.id}: ${v.nodes.map((n) => n.html).join(' | ')}`),
          []);
        assert.ok(results.passes.some((rule) => rule.id === 'link-name'), `${frames} ${preset}: the links were checked`);
        await context.close();
      }
    }
    assert.deepEqual(checkerMessages(files).map((m) => `${m.url}:${m.lastLine}: ${m.type}: ${m.message}`), []);
  });
