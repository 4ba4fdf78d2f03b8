// Plays the web release in Debian's chromium through touch: node web/test/browser_test.mjs SITE_FOLDER
// [SCREENSHOT.png]. Serves the folder on the loopback address, runs each case in a fresh page of one
// browser profile and prints "N passed, N failed".
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { serve } from '../serve.mjs';

const SAVE_KEY = 'hotel/SaveFile.json';
// A save document holding only the passed tutorial, as the save store writes it.
const TUTORIAL_PASSED = JSON.stringify({ version: 1, entries: { TutorialPassed: { type: 'bool', value: true } } });
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

export function chromiumOnPath() {
  try {
    return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], { encoding: 'utf8' }).trim();
  } catch {
    throw new Error('no chromium on PATH (install the Debian package chromium)');
  }
}

export async function launchBrowser(extra = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'hotel-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumOnPath(), headless: true, args, ...PHONE, ...extra,
  });
  const close = async () => {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  };
  return { context, close };
}

// Waits until the hotel scene runs and its balance can be read.
export async function waitForHotel(page, timeout = 30000) {
  await page.waitForFunction(() => {
    try {
      const state = window.hotelState();
      return state.scene === 'Hotel' && state.balance !== null;
    } catch {
      return false;
    }
  }, null, { timeout, polling: 100 });
  return state(page);
}

const state = (page) => page.evaluate(() => window.hotelState());
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// Puts local storage of the page's origin in a known state before the game runs, from a page of the same
// origin that is not the game.
async function prepareStorage(page, site, items) {
  await page.goto(site + 'no-game-here');
  await page.evaluate((entries) => {
    localStorage.clear();
    for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
  }, items);
}

// Holds a finger down and drags it towards the bottom of the screen (the worker walks towards the camera,
// where the starting bills lie) until the balance rises or `ms` pass.
// With `secondFinger`, another finger taps the top of the screen meanwhile, as a button press would.
async function dragUntilRich(page, ms = 15000, secondFinger = false) {
  const touch = await page.context().newCDPSession(page);
  const start = { x: 195, y: 520 };
  const send = (type, points) => touch.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  await send('touchStart', [{ ...start, id: 1 }]);
  let held = start;
  for (let i = 1; i <= 10; ++i) {
    held = { x: start.x, y: start.y + i * 8, id: 1 };
    await send('touchMove', [held]);
    await sleep(30);
  }
  if (secondFinger) {
    const tap = { x: 300, y: 200, id: 2 };
    await send('touchStart', [held, tap]);
    await sleep(150);
    const both = await state(page);
    if (both.pointers !== 2) throw new Error(`two fingers are two pointers, not ${both.pointers}`);
    await send('touchMove', [held]);
  }
  const until = Date.now() + ms;
  let current = await state(page);
  while (Date.now() < until && !(current.balance > 0)) {
    await sleep(200);
    current = await state(page);
  }
  await send('touchEnd', []);
  await touch.detach();
  return current;
}

// Waits until the balance stays the same for a second (the pile is paid out bill by bill).
async function settledBalance(page) {
  let last = (await state(page)).balance;
  for (let i = 0; i < 40; ++i) {
    await sleep(500);
    const now = (await state(page)).balance;
    if (now === last && i >= 1) return now;
    last = now;
  }
  return last;
}

async function setPageHidden(page, hidden) {
  await page.evaluate((hide) => {
    for (const [name, value] of [['hidden', hide], ['visibilityState', hide ? 'hidden' : 'visible']])
      Object.defineProperty(document, name, { configurable: true, get: () => value });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

function check(condition, message) {
  if (!condition) throw new Error(message);
}

// Counts the colours of a PNG in a blank page: a picture of the hotel has many, a blank one a few.
async function pictureColours(context, png) {
  const page = await context.newPage();
  try {
    return await page.evaluate(async (base64) => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + base64;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = image.width;
      canvas.height = image.height;
      const draw = canvas.getContext('2d');
      draw.drawImage(image, 0, 0);
      const pixels = draw.getImageData(0, 0, image.width, image.height).data;
      const counts = new Map();
      for (let i = 0; i < pixels.length; i += 4) {
        const key = ((pixels[i] >> 3) << 10) | ((pixels[i + 1] >> 3) << 5) | (pixels[i + 2] >> 3);
        counts.set(key, (counts.get(key) || 0) + 1);
      }
      return { distinct: counts.size, commonest: Math.max(...counts.values()) / (pixels.length / 4) };
    }, png.toString('base64'));
  } finally {
    await page.close();
  }
}

function collectLog(page) {
  const lines = [];
  page.on('console', (message) => lines.push(message.text()));
  page.on('pageerror', (error) => lines.push('page error: ' + error.message));
  return lines;
}

const cases = {
  async 'the worker walks onto the bills by touch, the balance is kept over a reload, hiding the page stops game time, the picture is drawn'(site, browser, screenshotPath) {
    const page = await browser.context.newPage();
    const log = collectLog(page);
    const requests = [];
    page.on('request', (request) => requests.push(request.url()));
    await prepareStorage(page, site, { [SAVE_KEY]: TUTORIAL_PASSED });
    await page.goto(site);
    const before = await waitForHotel(page);
    check(before.balance === 0, `a fresh hotel starts with 0, not ${before.balance}`);
    check(await page.evaluate(() => document.getElementById('loading').classList.contains('done')),
      'the loading bar is gone once the game draws');
    const walked = await dragUntilRich(page);
    check(walked.balance > 0, `the balance rose after walking onto the bills (it is ${walked.balance})`);
    const earned = await settledBalance(page);

    await page.reload();
    const reloaded = await waitForHotel(page);
    check(reloaded.balance === earned, `the balance ${earned} was kept over a reload, not ${reloaded.balance}`);

    await sleep(300);
    await setPageHidden(page, true);
    await sleep(200);
    const hidden = await state(page);
    await sleep(1500);
    const stillHidden = await state(page);
    check(stillHidden.frames > hidden.frames, 'the page kept drawing frames (the browser did not stop it)');
    check(stillHidden.timeScale === 0 && stillHidden.time === hidden.time,
      `game time stood still while hidden (${hidden.time} -> ${stillHidden.time}, scale ${stillHidden.timeScale})`);
    await setPageHidden(page, false);
    await sleep(1000);
    const shown = await state(page);
    check(shown.timeScale === 1 && shown.time > stillHidden.time, 'game time runs again once the page is shown');

    const png = await page.screenshot({ path: screenshotPath });
    const colours = await pictureColours(browser.context, png);
    check(colours.distinct >= 24 && colours.commonest < 0.95,
      `the screenshot shows a picture (${colours.distinct} colours, commonest ${colours.commonest.toFixed(2)})`);

    const origin = new URL(site).origin;
    const foreign = requests.filter((url) => !url.startsWith(origin) && !url.startsWith('data:'));
    check(foreign.length === 0, `no request leaves the page's origin: ${foreign.join(', ')}`);
    const errors = log.filter((line) => /error/i.test(line) && !/GL Driver Message/.test(line));
    check(errors.length === 0, `the game logged no error: ${errors.join(' | ')}`);
    await page.close();
  },

  async 'a second finger leaves the joystick finger walking'(site, browser) {
    const page = await browser.context.newPage();
    await prepareStorage(page, site, {});
    await page.goto(site);
    await waitForHotel(page);
    const walked = await dragUntilRich(page, 15000, true);
    check(walked.balance > 0, `the worker still reached the bills (balance ${walked.balance})`);
    await page.close();
  },

  async 'the arrow keys walk the worker too'(site, browser) {
    const page = await browser.context.newPage();
    await prepareStorage(page, site, {});
    await page.goto(site);
    await waitForHotel(page);
    await page.keyboard.down('ArrowDown');
    let current = await state(page);
    for (const until = Date.now() + 15000; Date.now() < until && !(current.balance > 0);) {
      await sleep(200);
      current = await state(page);
    }
    await page.keyboard.up('ArrowDown');
    check(current.balance > 0, `the balance rose after walking down with the arrow key (it is ${current.balance})`);
    await page.close();
  },

  async 'a browser without WebGL2 gets a message instead of a blank page'(site, browser) {
    const page = await browser.context.newPage();
    const requests = [];
    page.on('request', (request) => requests.push(new URL(request.url()).pathname));
    await page.addInitScript(() => {
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
        return type === 'webgl2' ? null : getContext.call(this, type, ...rest);
      };
    });
    await page.goto(site);
    const message = await page.locator('#message').innerText({ timeout: 5000 });
    check(await page.locator('#message').isVisible() && message.includes('WebGL2'),
      `the page says what is missing (${JSON.stringify(message)})`);
    check(!requests.some((path) => path.endsWith('.wasm') || path.endsWith('.data')),
      'the game is not downloaded for nothing');
    await page.close();
  },

  async 'a corrupt save is set aside and the game starts fresh'(site, browser) {
    const page = await browser.context.newPage();
    const log = collectLog(page);
    await prepareStorage(page, site, { [SAVE_KEY]: '{"version":1,"entries":{"Balance' });
    await page.goto(site);
    const fresh = await waitForHotel(page);
    check(fresh.balance === 0, `the game starts from nothing, balance ${fresh.balance}`);
    const aside = await page.evaluate((key) => localStorage.getItem(key + '.corrupt'), SAVE_KEY);
    check(aside === '{"version":1,"entries":{"Balance', 'the unusable value is kept under the set-aside key');
    check(log.some((line) => line.includes('cannot be used')), 'the set-aside is logged');
    await page.close();
  },

  async 'a full storage quota is logged, play goes on in memory and the stored save stays as it was'(site, browser) {
    const page = await browser.context.newPage();
    const log = collectLog(page);
    await prepareStorage(page, site, { [SAVE_KEY]: TUTORIAL_PASSED });
    await page.addInitScript(() => {
      const setItem = Storage.prototype.setItem;
      Storage.prototype.setItem = function (key, value) {
        if (String(key).startsWith('hotel/')) throw new DOMException('the quota is used up', 'QuotaExceededError');
        return setItem.call(this, key, value);
      };
    });
    await page.goto(site);
    await waitForHotel(page);
    const walked = await dragUntilRich(page);
    check(walked.balance > 0, `the balance rises in memory (it is ${walked.balance})`);
    check(log.some((line) => line.includes('QuotaExceededError') && line.includes('kept in memory')),
      'the failed write is logged with the browser\'s reason');
    const stored = await page.evaluate((key) => localStorage.getItem(key), SAVE_KEY);
    check(stored === TUTORIAL_PASSED, 'the stored save is untouched by the failed writes');
    await page.close();
  },

  async 'with storage disabled the game is played from memory'(site, browser) {
    const page = await browser.context.newPage();
    const log = collectLog(page);
    await prepareStorage(page, site, {});
    await page.addInitScript(() => {
      Object.defineProperty(window, 'localStorage', {
        configurable: true,
        get() {
          throw new DOMException('storage is disabled', 'SecurityError');
        },
      });
    });
    await page.goto(site);
    await waitForHotel(page);
    const walked = await dragUntilRich(page);
    check(walked.balance > 0, `the balance rises in memory (it is ${walked.balance})`);
    check(log.some((line) => line.includes('SecurityError')), 'the unreachable storage is logged');
    await page.close();
  },
};

if (import.meta.url === `file://${process.argv[1]}`) {
  const [folder, screenshotPath = join(tmpdir(), 'hotel-web.png')] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node web/test/browser_test.mjs SITE_FOLDER [SCREENSHOT.png]');
    process.exit(2);
  }
  const server = await serve(folder, 0);
  const site = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launchBrowser();
  let passed = 0;
  let failed = 0;
  for (const [name, run] of Object.entries(cases)) {
    try {
      await run(site, browser, screenshotPath);
      ++passed;
      console.log(`PASS ${name}`);
    } catch (error) {
      ++failed;
      console.log(`FAIL ${name}\n  ${error.message}`);
    }
  }
  await browser.close();
  server.close();
  console.log(`Screenshot: ${screenshotPath}`);
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}
