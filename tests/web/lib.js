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

// Runs in the page: finds the game's windows as the back end shows them (a canvas each,
// carrying its window's title, its size in layout pixels and the window it belongs to)
// and reads them in layout pixels.
function pageHelpers() {
  window.brixolTest = {
    shown(title) {
      return [...document.querySelectorAll('canvas.window')]
        .filter((c) => c.getAttribute('aria-label') === title && !c.hidden && c.width > 0);
    },
    // The window of that title; where a message box carries its owner's title, the owner.
    canvas(title) {
      const all = this.shown(title);
      return all.find((c) => !c.hasAttribute('data-modal-for')) || all[0] || null;
    },
    // The front window of that title that belongs to another (a message box, a dialog).
    box(title) {
      const z = (c) => Number(c.style.zIndex || 0);
      return this.shown(title).filter((c) => c.hasAttribute('data-modal-for')).sort((a, b) => z(b) - z(a))[0] || null;
    },
    // A window's place on the page and its size in layout pixels; k page pixels a layout pixel.
    place(c) {
      const r = c.getBoundingClientRect();
      const width = Number(c.getAttribute('data-layout-width')), height = Number(c.getAttribute('data-layout-height'));
      return {left: r.left, top: r.top, k: r.width / width, width, height, z: Number(c.style.zIndex || 0),
              owner: Number(c.getAttribute('data-modal-for') || 0), id: Number(c.getAttribute('data-window'))};
    },
    // A window's pixels, by its title or its canvas.
    pixels(window) {
      const c = typeof window === 'string' ? this.canvas(window) : window;
      if (!c) return null;
      const scale = Math.round(c.width / Number(c.getAttribute('data-layout-width') || c.width));
      const data = c.getContext('2d', {willReadFrequently: true}).getImageData(0, 0, c.width, c.height).data;
      return {
        at(x, y) {
          const i = ((y * scale + (scale >> 1)) * c.width + x * scale + (scale >> 1)) * 4;
          return `${data[i]},${data[i + 1]},${data[i + 2]}`;
        },
        // How many layout pixels of the area are dark (text on a light face).
        dark(x, y, width, height) {
          let n = 0;
          for (let j = y; j < y + height; ++j)
            for (let i = x; i < x + width; ++i)
              if (this.at(i, j).split(',').every((v) => Number(v) < 100)) ++n;
          return n;
        },
      };
    },
    colours(window) {
      const c = typeof window === 'string' ? this.canvas(window) : window;
      if (!c) return 0;
      const data = c.getContext('2d', {willReadFrequently: true}).getImageData(0, 0, c.width, c.height).data;
      const seen = new Set();
      for (let i = 0; i < data.length; i += 4) seen.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
      return seen.size;
    },
    // The centre pixel of each cell of the well: 17 rows of 9, from the top. The well's
    // inside begins at (17, 33) of the main window; cells are 20 pixels square.
    well() {
      const p = this.pixels('Brixol');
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
      const p = this.pixels('Brixol');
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
async function open(browser, query = '', prepare = null, viewport = {width: 1024, height: 768}) {
  const page = await browser.newPage();
  await page.setViewport({deviceScaleFactor: 1, ...viewport});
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
  await until(page, 'the main window is drawn', () => window.brixolTest && brixolTest.colours('Brixol') > 500);
}

// A click at (x, y) of a window, in layout pixels.
async function click(page, title, x, y) {
  const at = await page.evaluate((t) => brixolTest.place(brixolTest.canvas(t)), title);
  await page.mouse.click(at.left + (x + 0.5) * at.k, at.top + (y + 0.5) * at.k);
}

// Waits for a message box of that title, the game's window modal for another, and gives its
// place (as brixolTest.place).
async function messageBox(page, title) {
  return until(page, `a message box titled ${title} shows`, (t) => {
    const c = brixolTest.box(t);
    return c && c.width > 0 ? brixolTest.place(c) : false;
  }, title);
}

// A click at the OK button of the message box of that title, found from the box's own
// layout: 75 x 23 layout pixels, centred, its lower edge 12 layout pixels above the box's.
async function clickMessageBoxOk(page, title) {
  const box = await messageBox(page, title);
  const x = box.width / 2, y = box.height - 12 - 23 / 2;
  await page.mouse.click(box.left + x * box.k, box.top + y * box.k);
}

// Two of the page's animation frames pass: whatever the game waits for, the page goes on.
async function pageRuns(page, what) {
  await until(page, `the page goes on ${what}`, () =>
    new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => done(true)))));
}

async function screenshot(page, name) {
  if (process.env.BRIXOL_SHOTS) await page.screenshot({path: path.join(process.env.BRIXOL_SHOTS, `${name}.png`)});
}

module.exports = {launch, open, until, mainWindowShown, click, messageBox, clickMessageBoxOk, pageRuns, screenshot, site};
