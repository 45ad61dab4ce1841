// What the browser tests share: Debian's Chromium started headless with a profile of its
// own, the game's page opened at an address of the test site, and helpers in the page
// that read the game's windows by their pixels.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const site = process.env.BRIXOL_SITE_URL;
if (!site) throw new Error('BRIXOL_SITE_URL names the test site (tests/web/run.sh sets it)');

async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'brixol-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--headless=new', '--disable-gpu', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`],
  });
  return {
    browser,
    async close() {
      await browser.close();
      fs.rmSync(profile, {recursive: true, force: true});
    },
  };
}

// Runs in the page: reads a window's canvas (by its title) in layout pixels.
function pageHelpers() {
  window.brixolTest = {
    canvas(title) {
      const c = document.querySelector(`canvas[aria-label="${title}"]`);
      return c && !c.hidden && c.width > 0 ? c : null;
    },
    pixels(title) {
      const c = this.canvas(title);
      if (!c) return null;
      const scale = Math.round(c.width / Number(c.getAttribute('data-layout-width') || c.width));
      const data = c.getContext('2d', {willReadFrequently: true}).getImageData(0, 0, c.width, c.height).data;
      return {
        at(x, y) {
          const i = ((y * scale + (scale >> 1)) * c.width + x * scale + (scale >> 1)) * 4;
          return `${data[i]},${data[i + 1]},${data[i + 2]}`;
        },
      };
    },
    colours(title) {
      const c = this.canvas(title);
      if (!c) return 0;
      const data = c.getContext('2d', {willReadFrequently: true}).getImageData(0, 0, c.width, c.height).data;
      const seen = new Set();
      for (let i = 0; i < data.length; i += 4) seen.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
      return seen.size;
    },
    // The centre pixel of each cell of the well: 17 rows of 9, from the top. The well's
    // inside begins at (17, 33) of the main window; cells are 20 pixels square.
    well() {
      const p = this.pixels('BRIXOL');
      if (!p) return null;
      const rows = [];
      for (let r = 0; r < 17; ++r) {
        const row = [];
        for (let c = 0; c < 9; ++c) row.push(p.at(17 + 20 * c + 10, 33 + 20 * r + 10));
        rows.push(row);
      }
      return rows;
    },
    // The cells that differ from the empty well, as [row, column] from 1.
    filled(empty) {
      const now = this.well();
      if (!now) return null;
      const cells = [];
      for (let r = 0; r < 17; ++r)
        for (let c = 0; c < 9; ++c)
          if (now[r][c] !== empty[r][c]) cells.push([r + 1, c + 1]);
      return cells;
    },
    // The falling piece's cells: those filled now, less those lying on the floor already.
    own(empty, floor) {
      const lying = new Set(floor.map((c) => c.join()));
      return (this.filled(empty) || []).filter((c) => !lying.has(c.join()));
    },
    // Cells with the top-left one at (0, 0), as a text to compare shapes by.
    shape(cells) {
      const top = Math.min(...cells.map((c) => c[0])), left = Math.min(...cells.map((c) => c[1]));
      return cells.map((c) => `${c[0] - top},${c[1] - left}`).sort().join(' ');
    },
    // The name box, light grey 233 inside while it is open.
    nameBoxOpen() {
      const p = this.pixels('BRIXOL');
      return !!p && p.at(174, 129) === '233,233,233';
    },
    file(name) {
      try {
        return Module.FS.readFile(`/brixol/${name}`, {encoding: 'utf8'});
      } catch (e) {
        return null;
      }
    },
  };
}

// A page of the test site at `query`; its console lines are kept as they come. `prepare`
// runs in the page before anything of its own.
async function open(browser, query = '', prepare = null) {
  const page = await browser.newPage();
  await page.setViewport({width: 1024, height: 768, deviceScaleFactor: 1});
  page.lines = [];
  page.on('console', (message) => page.lines.push({type: message.type(), text: message.text()}));
  page.on('pageerror', (error) => page.lines.push({type: 'pageerror', text: error.message}));
  await page.evaluateOnNewDocument(pageHelpers);
  if (prepare) await page.evaluateOnNewDocument(prepare);
  await page.goto(new URL(query, site).href);
  return page;
}

// Waits in the page for `fn(...args)` to be true (or a value), looking every 50 ms, for
// 30 s at most (or `what.within` milliseconds when `what` is {text, within}).
async function until(page, what, fn, ...args) {
  const within = what.within || 30000;
  what = what.text || what;
  try {
    const handle = await page.waitForFunction(fn, {timeout: within, polling: 50}, ...args);
    return handle.jsonValue();
  } catch (error) {
    const shot = path.join(process.env.BRIXOL_SHOTS || os.tmpdir(), `failed-${what.replace(/\W+/g, '-')}.png`);
    await page.screenshot({path: shot}).catch(() => {});
    throw new Error(`${what}: not seen within ${within / 1000} s (${error.message}); the page is in ${shot}`);
  }
}

async function mainWindowShown(page) {
  await until(page, 'the main window is drawn', () => window.brixolTest && brixolTest.colours('BRIXOL') > 500);
}

// A click at (x, y) of a window, in layout pixels.
async function click(page, title, x, y) {
  const box = await page.$eval(`canvas[aria-label="${title}"]`, (c) => {
    const r = c.getBoundingClientRect();
    return {left: r.left, top: r.top, k: r.width / Number(c.getAttribute('data-layout-width'))};
  });
  await page.mouse.click(box.left + (x + 0.5) * box.k, box.top + (y + 0.5) * box.k);
}

async function screenshot(page, name) {
  if (process.env.BRIXOL_SHOTS) await page.screenshot({path: path.join(process.env.BRIXOL_SHOTS, `${name}.png`)});
}

module.exports = {launch, open, until, mainWindowShown, click, screenshot, site};
