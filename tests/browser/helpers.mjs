// What the browser tests share: real pages written by `zelkor generate` from a scheme, real
// GIF pictures from zelkor-make-gif, Debian's Chromium, and a throw-away HTTP server.
import { execFileSync, spawn, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { extname, join, normalize, sep } from 'node:path';
import { createInterface } from 'node:readline';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';

const binDir = process.env.ZELKOR_BIN_DIR;
if (!binDir) throw new Error('ZELKOR_BIN_DIR must name the build\'s bin folder');

export function temporaryFolder() {
  return mkdtempSync(join(tmpdir(), 'zelkor-browser-'));
}

export function removeFolder(folder) {
  rmSync(folder, { recursive: true, force: true });
}

export function makeGif(folder, name, width, height, colour, label = '') {
  const args = [String(width), String(height), colour, join(folder, name)];
  if (label) args.push(label);
  execFileSync(join(binDir, 'zelkor-make-gif'), args);
}

// One picture set per button: normal, mouse-over, on-click and highlight, each its own colour;
// with double, each has its NAME@2x partner at twice the size.
export function makeButtonPictures(folder, stem, width = 100, height = 30, { double = false } = {}) {
  const sets = [['', width, height, '#3366CC'], ['_over', width, height, '#33CC66'],
    ['_click', width, height, '#CC3333'], ['_light', 60, 20, '#FFFF00']];
  for (const [state, w, h, colour] of sets) {
    makeGif(folder, `${stem}${state}.gif`, w, h, colour, stem);
    if (double) makeGif(folder, `${stem}${state}@2x.gif`, 2 * w, 2 * h, colour, stem);
  }
}

export function button(stem, link, status, overrides = {}) {
  return {
    name: stem, normal: `${stem}.gif`, over: `${stem}_over.gif`, click: `${stem}_click.gif`,
    light: `${stem}_light.gif`, link, status, width: '100', height: '30', ...overrides,
  };
}

export function page(folder, name, title) {
  writeFileSync(join(folder, name), `<html><head><title>${title}</title></head><body>${title}</body></html>\n`);
}

const field = (text) => `"${String(text).replaceAll('"', '""')}"`;

// A scheme file: five page lines, then nine lines per button.
export function writeScheme(path, { background = '', colour = '#FFFFFF', switches = [0, 0, 0], vertical = true, buttons }) {
  const lines = [`${field(background)},${field(colour)}`, ...switches.map(String), vertical ? '1' : '0'];
  for (const b of buttons) {
    lines.push(...[b.name, b.normal, b.over, b.click, b.light, b.link, b.status, b.width, b.height].map(field));
  }
  writeFileSync(path, lines.map((line) => `${line}\r\n`).join(''));
}

// The pages of a scheme, written into folder by the program's own command.
export function generate(folder, scheme, frames = 'X', { modern = false } = {}) {
  const schemePath = join(folder, 'menu.zlk');
  writeScheme(schemePath, scheme);
  const style = modern ? ['--modern'] : [];
  execFileSync(join(binDir, 'zelkor'), ['generate', '--frames', frames, '--dir', folder, '--force', ...style, schemePath]);
  return schemePath;
}

// What the Nu Html Checker says of the files, errors and warnings alike, run with the system's Java.
export function checkerMessages(files) {
  const jar = String(createRequire(import.meta.url)('vnu-jar'));
  const run = spawnSync('java', ['-jar', jar, '--format', 'json', '--stdout', '--also-check-css', ...files],
    { encoding: 'utf8' });
  if (run.error) throw run.error;
  return JSON.parse(run.stdout).messages;
}

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  return execFileSync('which', ['chromium'], { encoding: 'utf8' }).trim();
}

// A fresh headless Chromium; the tests run as whatever user the build runs as, root included.
export async function launchBrowser() {
  return chromium.launch({ executablePath: chromiumPath(), args: ['--no-sandbox'] });
}

// One browser for the tests of a file, and the servers and folders they leave to its end: the
// browser is there from the first test on, and all three go after the last.
export function sharedBrowser() {
  const shared = { browser: null, servers: [], folders: [] };
  before(async () => { shared.browser = await launchBrowser(); });
  after(async () => {
    await shared.browser?.close();
    await Promise.all(shared.servers.map((server) => server.close()));
    shared.folders.forEach(removeFolder);
  });
  return shared;
}

// A page (of a browser or a context) that records every script error and every console error it shows.
export async function watchedPage(browser) {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(`pageerror: ${error.message}`));
  // A missing resource shows as a console error without its address; the response names it.
  page.on('console', (message) => {
    if (message.type() === 'error' && !message.text().startsWith('Failed to load resource')) {
      errors.push(`console: ${message.text()}`);
    }
  });
  page.on('response', (response) => {
    if (response.status() >= 400 && !response.url().endsWith('/favicon.ico')) {
      errors.push(`${response.status()}: ${response.url()}`);
    }
  });
  page.on('requestfailed', (request) => errors.push(`failed: ${request.url()}`));
  return { page, errors };
}

const contentTypes = {
  '.htm': 'text/html', '.html': 'text/html', '.gif': 'image/gif', '.png': 'image/png', '.css': 'text/css',
  '.js': 'text/javascript',
};

// Serves folder on a free port of 127.0.0.1 and counts the requests for each path. An HTML5 page
// goes out under the strict policy a site may set, so that the modern pages are tried under it.
export const strictPolicy = "default-src 'self'; frame-ancestors 'self'";
export async function serveFolder(folder) {
  const requests = new Map();
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    requests.set(path, (requests.get(path) ?? 0) + 1);
    const file = normalize(join(folder, path));
    if (!file.startsWith(folder + sep)) {
      response.writeHead(404).end();
      return;
    }
    try {
      const body = readFileSync(file);
      const headers = { 'Content-Type': contentTypes[extname(file)] ?? 'application/octet-stream',
        'Cache-Control': 'no-store' };
      if (body.subarray(0, 15).toString() === '<!DOCTYPE html>') headers['Content-Security-Policy'] = strictPolicy;
      response.writeHead(200, headers);
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: (name) => `http://127.0.0.1:${server.address().port}/${name}`,
    requestsFor: (path) => requests.get(path) ?? 0,
    close: () => new Promise((resolve) => { server.closeAllConnections(); server.close(resolve); }),
  };
}

// The editor's own live test on a scheme, run by the test-only driver in folder: what it opened
// (the page that forwards to the served menu), and a way to end it.
export async function startLiveTest(folder, scheme, frames, { modern = false } = {}) {
  const schemePath = join(folder, 'menu.zlk');
  writeScheme(schemePath, scheme);
  const driver = spawn(join(binDir, 'zelkor_live_test_driver'), [schemePath, frames, ...(modern ? ['modern'] : [])],
    { cwd: folder, stdio: ['pipe', 'pipe', 'inherit'] });
  const lines = createInterface({ input: driver.stdout });
  const opened = await new Promise((resolve, reject) => {
    lines.once('line', resolve);
    driver.once('exit', (code) => reject(new Error(`live test driver ended early (${code})`)));
  });
  return {
    opened,
    // One burst of changes through the window: [field, text] pairs, or ['row', n] to select a row.
    change: (...changes) => driver.stdin.write(`${changes.map(([name, text]) => `${name}=${text}`).join('\t')}\n`),
    stop: () => new Promise((resolve) => { driver.once('exit', resolve); driver.stdin.end(); }),
  };
}

// `zelkor preview --no-open` on the scheme file in folder (with subs: the menu document with
// those sub-buttons): the address it printed, and a way to stop it with a signal, which it
// answers by ending of that signal.
export async function startPreview(folder, scheme, frames, { modern = false, subs } = {}) {
  const schemePath = join(folder, subs ? 'menu.zelkor' : 'menu.zlk');
  if (subs) writeSubmenuDocument(schemePath, scheme, subs);
  else writeScheme(schemePath, scheme);
  const preview = spawn(join(binDir, 'zelkor'), ['preview', '--no-open', '--frames', frames,
    ...(modern ? ['--modern'] : []), schemePath], { cwd: folder, stdio: ['ignore', 'pipe', 'inherit'] });
  const exited = new Promise((resolve) => preview.once('exit', (code, signal) => resolve(signal ?? code)));
  const address = await new Promise((resolve, reject) => {
    createInterface({ input: preview.stdout }).once('line', resolve);
    exited.then((end) => reject(new Error(`zelkor preview ended early (${end})`)));
  });
  return { schemePath, address, stop: (signal = 'SIGTERM') => { preview.kill(signal); return exited; } };
}

// The highlight and button images by the names the markup gives them.
export const imageSource = (frame, name) => frame.evaluate((n) => document.images[n].src, name);
export const baseName = (url) => decodeURIComponent(new URL(url).pathname.split('/').pop());

const tomlText = (value) => JSON.stringify(String(value));

// A classic menu document of the scheme's menu, in which the buttons numbered in subs (1 for the
// first) are [[button.sub]] tables under the top button before them; more page lines go into its
// [page].
export function writeSubmenuDocument(path, { colour = '#FFFFFF', vertical = true, buttons }, subs, morePage = []) {
  const lines = ['format = 1', '', '[page]', 'style = "classic"',
    `placement = "${vertical ? 'vertical' : 'horizontal'}"`, `background-colour = ${tomlText(colour)}`, ...morePage];
  buttons.forEach((b, index) => {
    lines.push('', subs.includes(index + 1) ? '[[button.sub]]' : '[[button]]');
    for (const [key, value] of [['name', b.name], ['normal', b.normal], ['over', b.over], ['click', b.click],
      ['highlight', b.light], ['link', b.link], ['status', b.status], ['width', b.width], ['height', b.height]]) {
      lines.push(`${key} = ${tomlText(value)}`);
    }
  });
  writeFileSync(path, lines.join('\n') + '\n');
}

// The classic pages, written by `zelkor generate`, of the scheme's menu with those sub-buttons.
export function generateWithSubmenus(folder, scheme, frames, subs) {
  const documentPath = join(folder, 'menu.zelkor');
  writeSubmenuDocument(documentPath, scheme, subs);
  execFileSync(join(binDir, 'zelkor'), ['generate', '--frames', frames, '--dir', folder, '--force', documentPath]);
}
