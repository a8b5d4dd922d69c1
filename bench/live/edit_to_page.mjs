// From a save to the change visible in the page: `zelkor preview` beside vite's dev server, in
// interleaved turns, both pages open in Debian's Chromium.
//
//   (cd bench/live && npm ci) && node bench/live/edit_to_page.mjs BUILD_DIR [EDITS]
//
// vite serves a plain HTML page whose text changes (its own file watcher; an HTML page reloads);
// zelkor preview serves a classic one-button menu whose normal picture changes (it comes in
// place). Each turn saves one file in place and waits for its page to show the change, the order
// swapped every turn, after three warm-up turns. Prints both medians, their ratio and each one's
// spread (first to ninth decile); the goal is zelkor at most 0.5 x vite. Exits 1 when missed.
import { execFileSync, spawn } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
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

const folder = mkdtempSync(join(tmpdir(), 'zelkor-bench-live-'));
let browser;
let vite;
let preview;
try {
  const zelkorFolder = join(folder, 'zelkor');
  const viteFolder = join(folder, 'vite');
  for (const sub of [zelkorFolder, viteFolder]) execFileSync('mkdir', ['-p', sub]);
  for (const [name, colour] of [['a', '#3366CC'], ['b', '#CC3366'], ['b_over', '#33CC66'], ['b_click', '#CC3333'],
    ['b_light', '#FFFF00']]) {
    execFileSync(join(binDir, 'zelkor-make-gif'), ['100', '30', colour, join(zelkorFolder, `${name}.gif`)], { stdio: 'ignore' });
  }
  writeFileSync(join(viteFolder, 'index.html'), plainPage('text 0'));

  vite = await createServer({
    root: viteFolder, configFile: false, logLevel: 'silent', clearScreen: false,
    server: { host: '127.0.0.1', port: 0, strictPort: false },
  });
  await vite.listen();
  const viteAddress = vite.resolvedUrls.local[0];
  preview = await startPreview(zelkorFolder);

  const chromiumPath = ['/usr/bin/chromium', '/usr/lib/chromium/chromium'].find(existsSync);
  browser = await chromium.launch({ executablePath: chromiumPath, args: ['--no-sandbox'] });
  const viteTab = await browser.newPage();
  const zelkorTab = await browser.newPage();
  await viteTab.goto(viteAddress);
  await viteTab.waitForFunction(() => document.getElementById('text')?.textContent === 'text 0');
  await zelkorTab.goto(preview.address);
  await zelkorTab.waitForFunction(() => document.images.menuitemIMG1?.complete);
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
  let picture = 'a.gif';
  const zelkorEdit = async () => {
    picture = picture === 'a.gif' ? 'b.gif' : 'a.gif';
    const start = performance.now();
    writeScheme(preview.schemePath, picture);
    await zelkorTab.waitForFunction((name) => {
      const shown = document.images.menuitemIMG1;
      return shown?.getAttribute('src') === name && shown.complete && shown.naturalWidth > 0;
    }, picture, { polling: 'raf', timeout: 10000 });
    return performance.now() - start;
  };

  const times = { vite: [], zelkor: [] };
  for (let i = 0; i < warmups + edits; i++) {
    const pair = i % 2 === 0 ? [['zelkor', zelkorEdit], ['vite', viteEdit]] : [['vite', viteEdit], ['zelkor', zelkorEdit]];
    for (const [name, edit] of pair) {
      const taken = await edit();
      if (i >= warmups) times[name].push(taken);
    }
  }
  const ratio = median(times.zelkor) / median(times.vite);
  const ratios = times.zelkor.map((taken, i) => taken / times.vite[i]);
  console.log(`save to page shown, ${edits} interleaved edits each:`);
  console.log(`  vite (plain page, its watcher and reload): median ${median(times.vite).toFixed(1)} ms, spread ${spread(times.vite)}`);
  console.log(`  zelkor preview (a picture changed, in place): median ${median(times.zelkor).toFixed(1)} ms, spread ${spread(times.zelkor)}`);
  console.log(`  ratio of the medians ${ratio.toFixed(2)} x (pairs' ratios ${decile(ratios, 1).toFixed(2)}-${decile(ratios, 9).toFixed(2)} x; goal at most ${Goal} x) ${ratio <= Goal ? 'ok' : 'MISSED'}`);
  process.exitCode = ratio <= Goal ? 0 : 1;
} finally {
  await browser?.close();
  await vite?.close();
  preview?.stop();
  rmSync(folder, { recursive: true, force: true });
}
