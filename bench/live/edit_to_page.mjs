// From a save, or the last key, to the change visible in the page: `zelkor preview` and the
// window's live test beside vite's dev server, in interleaved turns, all pages open in Debian's
// Chromium.
//
//   (cd bench/live && npm ci) && node bench/live/edit_to_page.mjs BUILD_DIR [EDITS]
//
// vite serves a plain HTML page whose text changes (its own file watcher; an HTML page reloads);
// zelkor preview serves a classic one-button menu whose normal picture changes (it comes in
// place); the window (the tests' zelkor_live_test_driver, offscreen) the same menu, its normal
// picture's field set as the last key would. Each turn makes one edit of each and waits for its
// page to show the change, the order turned every turn, after three warm-up turns. Prints the
// medians, their ratios to vite's and each one's spread (first to ninth decile); the goal is each
// of zelkor's at most 0.5 x vite. Exits 1 when missed.
import { execFileSync, spawn } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { createInterface } from 'node:readline';
import { performance } from 'node:perf_hooks';
import { chromium } from 'playwright-core';
import { createServer } from 'vite';

const Goal = 0.5;
const [buildDir, editsText = '41'] = process.argv.slice(2);
if (!buildDir) {
  console.error('usage: node bench/live/edit_to_page.mjs BUILD_DIR [EDITS]');
  process.exit(2);
}
const binDir = join(resolve(buildDir), 'bin');
const edits = Number(editsText);
const warmups = 3;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const decile = (values, d) => [...values].sort((a, b) => a - b)[Math.round((values.length - 1) * d / 10)];
const spread = (values) => `${decile(values, 1).toFixed(1)}-${decile(values, 9).toFixed(1)} ms`;

const field = (text) => `"${text}"`;
function writeScheme(path, picture) {
  const lines = [`${field('')},${field('#FFFFFF')}`, '0', '0', '0', '1',
    ...['Home', picture, 'b_over.gif', 'b_click.gif', 'b_light.gif', 'home.htm', 'Home', '100', '30'].map(field)];
  writeFileSync(path, lines.map((line) => `${line}\r\n`).join(''));
}
const plainPage = (text) => `<!DOCTYPE html>\n<html><head><title>plain</title></head><body><p id="text">${text}</p></body></html>\n`;

async function startPreview(folder) {
  const schemePath = join(folder, 'menu.zlk');
  writeScheme(schemePath, 'a.gif');
  const preview = spawn(join(binDir, 'zelkor'), ['preview', '--no-open', schemePath],
    { cwd: folder, stdio: ['ignore', 'pipe', 'ignore'] });
  const address = await new Promise((done) => createInterface({ input: preview.stdout }).once('line', done));
  return { schemePath, address, stop: () => preview.kill('SIGTERM') };
}

// The window's live test of the scheme in folder: the page it opened, a field to set.
async function startWindow(folder) {
  const schemePath = join(folder, 'menu.zlk');
  writeScheme(schemePath, 'a.gif');
  const driver = spawn(join(binDir, 'zelkor_live_test_driver'), [schemePath, 'X'],
    { cwd: folder, stdio: ['pipe', 'pipe', 'ignore'] });
  const opened = await new Promise((done) => createInterface({ input: driver.stdout }).once('line', done));
  return {
    opened,
    set: (name, text) => driver.stdin.write(`${name}=${text}\n`),
    stop: () => driver.stdin.end(),
  };
}

const folder = mkdtempSync(join(tmpdir(), 'zelkor-bench-live-'));
let browser;
let vite;
let preview;
let window;
try {
  const zelkorFolder = join(folder, 'zelkor');
  const viteFolder = join(folder, 'vite');
  const windowFolder = join(folder, 'window');
  for (const sub of [zelkorFolder, viteFolder, windowFolder]) execFileSync('mkdir', ['-p', sub]);
  for (const [name, colour] of [['a', '#3366CC'], ['b', '#CC3366'], ['b_over', '#33CC66'], ['b_click', '#CC3333'],
    ['b_light', '#FFFF00']]) {
    for (const sub of [zelkorFolder, windowFolder]) {
      execFileSync(join(binDir, 'zelkor-make-gif'), ['100', '30', colour, join(sub, `${name}.gif`)], { stdio: 'ignore' });
    }
  }
  writeFileSync(join(viteFolder, 'index.html'), plainPage('text 0'));

  vite = await createServer({
    root: viteFolder, configFile: false, logLevel: 'silent', clearScreen: false,
    server: { host: '127.0.0.1', port: 0, strictPort: false },
  });
  await vite.listen();
  const viteAddress = vite.resolvedUrls.local[0];
  preview = await startPreview(zelkorFolder);
  window = await startWindow(windowFolder);

  const chromiumPath = ['/usr/bin/chromium', '/usr/lib/chromium/chromium'].find(existsSync);
  browser = await chromium.launch({ executablePath: chromiumPath, args: ['--no-sandbox'] });
  const viteTab = await browser.newPage();
  const zelkorTab = await browser.newPage();
  const windowTab = await browser.newPage();
  await viteTab.goto(viteAddress);
  await viteTab.waitForFunction(() => document.getElementById('text')?.textContent === 'text 0');
  await zelkorTab.goto(preview.address);
  await zelkorTab.waitForFunction(() => document.images.menuitemIMG1?.complete);
  await windowTab.goto(pathToFileURL(window.opened).href);
  await windowTab.waitForFunction(() => document.images.menuitemIMG1?.complete);
  // vite's client connects its socket after the page's load.
  await new Promise((done) => { setTimeout(done, 500); });

  let turn = 0;
  const viteEdit = async () => {
    const text = `text ${++turn}`;
    const start = performance.now();
    writeFileSync(join(viteFolder, 'index.html'), plainPage(text));
    await viteTab.waitForFunction((t) => document.getElementById('text')?.textContent === t, text,
      { polling: 'raf', timeout: 10000 });
    return performance.now() - start;
  };
  const pictureShown = (tab, picture) => tab.waitForFunction((name) => {
    const shown = document.images.menuitemIMG1;
    return shown?.getAttribute('src') === name && shown.complete && shown.naturalWidth > 0;
  }, picture, { polling: 'raf', timeout: 10000 });
  let picture = 'a.gif';
  const zelkorEdit = async () => {
    picture = picture === 'a.gif' ? 'b.gif' : 'a.gif';
    const start = performance.now();
    writeScheme(preview.schemePath, picture);
    await pictureShown(zelkorTab, picture);
    return performance.now() - start;
  };
  let windowPicture = 'a.gif';
  const windowEdit = async () => {
    windowPicture = windowPicture === 'a.gif' ? 'b.gif' : 'a.gif';
    const start = performance.now();
    window.set('Normal_Button', windowPicture);
    await pictureShown(windowTab, windowPicture);
    return performance.now() - start;
  };

  const contenders = [['zelkor', zelkorEdit], ['window', windowEdit], ['vite', viteEdit]];
  const times = { vite: [], zelkor: [], window: [] };
  for (let i = 0; i < warmups + edits; i++) {
    const turned = [...contenders.slice(i % 3), ...contenders.slice(0, i % 3)];
    for (const [name, edit] of turned) {
      const taken = await edit();
      if (i >= warmups) times[name].push(taken);
    }
  }
  console.log(`edit to page shown, ${edits} interleaved edits each:`);
  console.log(`  vite (plain page, its watcher and reload): median ${median(times.vite).toFixed(1)} ms, spread ${spread(times.vite)}`);
  let held = true;
  for (const [name, what] of [['zelkor', 'zelkor preview, from the save'], ['window', 'the window, from the last key']]) {
    const ratio = median(times[name]) / median(times.vite);
    const ratios = times[name].map((taken, i) => taken / times.vite[i]);
    console.log(`  ${what} (a picture changed, in place): median ${median(times[name]).toFixed(1)} ms, spread ${spread(times[name])}`);
    console.log(`    ratio of the medians ${ratio.toFixed(2)} x (pairs' ratios ${decile(ratios, 1).toFixed(2)}-${decile(ratios, 9).toFixed(2)} x; goal at most ${Goal} x) ${ratio <= Goal ? 'ok' : 'MISSED'}`);
    held &&= ratio <= Goal;
  }
  process.exitCode = held ? 0 : 1;
} finally {
  await browser?.close();
  await vite?.close();
  preview?.stop();
  window?.stop();
  rmSync(folder, { recursive: true, force: true });
}
