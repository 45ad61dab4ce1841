// The figures of tests/web/bench.sh.
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const {launch, open, until, mainWindowShown, click} = require('./lib');

const seconds = Number(process.argv[2] || 5), rounds = Number(process.argv[3] || 3);
const root = path.resolve(__dirname, '..', '..');
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const kb = (n) => `${(n / 1024).toFixed(1)} KiB`;

// CPU seconds used so far by a process and all its descendants (Chromium's browser, GPU,
// renderer and helper processes), in all and by the kind of process.
function cpuOf(pid) {
  const tick = 100;  // USER_HZ on Linux
  const kinds = {};
  const children = new Map();
  const read = (p) => {
    try {
      const stat = fs.readFileSync(`/proc/${p}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const kind = (fs.readFileSync(`/proc/${p}/cmdline`, 'utf8').match(/--type=([a-z-]+)/) || [null, 'browser'])[1];
      return {pid: Number(p), parent: Number(fields[1]), kind, cpu: (Number(fields[11]) + Number(fields[12])) / tick};
    } catch (e) {
      return null;  // gone meanwhile
    }
  };
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    const p = read(entry);
    if (!p) continue;
    if (!children.has(p.parent)) children.set(p.parent, []);
    children.get(p.parent).push(p);
  }
  const add = (p) => {
    kinds[p.kind] = (kinds[p.kind] || 0) + p.cpu;
    (children.get(p.pid) || []).forEach(add);
  };
  const top = read(pid);
  if (top) add(top);
  kinds.all = Object.values(kinds).reduce((a, b) => a + b, 0);
  return kinds;
}

// Percent of one core over `seconds` of waiting in the page (the page's own clock): in all,
// and by the kind of process.
async function cpuPercent(browser, page) {
  const pid = browser.process().pid;
  const before = cpuOf(pid), start = process.hrtime.bigint();
  await page.waitForFunction((ms) => new Promise((resolve) => setTimeout(() => resolve(true), ms)), {timeout: 0},
                             seconds * 1000);
  const elapsed = Number(process.hrtime.bigint() - start) / 1e9;
  const after = cpuOf(pid), out = {};
  for (const kind of Object.keys(after)) out[kind] = (100 * (after[kind] - (before[kind] || 0))) / elapsed;
  return out;
}

(async () => {
  // Bytes: what the browser received for each file of the page, gzipped by the server.
  const chromium = await launch();
  const page = await open(chromium.browser, 'about:blank');
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', {cacheDisabled: true});
  const urls = new Map(), bytes = new Map();
  cdp.on('Network.requestWillBeSent', (e) => urls.set(e.requestId, e.request.url));
  cdp.on('Network.loadingFinished', (e) => bytes.set(urls.get(e.requestId), e.encodedDataLength));
  // Times on the page's clock: the speed window shown and gone, the main window drawn.
  await page.evaluateOnNewDocument(() => {
    window.brixolTimes = {};
    new MutationObserver(() => {
      const t = window.brixolTimes, now = performance.now();
      const speed = document.querySelector('canvas[aria-label="Brixol: measuring speed"]');
      if (speed && !speed.hidden && t.speedShown === undefined) t.speedShown = now;
      if (t.speedShown !== undefined && !speed && t.speedGone === undefined) t.speedGone = now;
    }).observe(document, {childList: true, subtree: true, attributes: true, attributeFilter: ['hidden']});
    const look = () => {
      if (window.brixolTest && brixolTest.colours('Brixol') > 500) window.brixolTimes.mainDrawn = performance.now();
      else requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  });
  await page.goto(new URL('/', process.env.BRIXOL_SITE_URL).href);
  await mainWindowShown(page);
  const times = await until(page, 'the times are taken', () => window.brixolTimes.mainDrawn && window.brixolTimes);

  let total = 0;
  console.log('Bytes received (gzipped where the server compresses):');
  for (const [url, n] of bytes) {
    if (!url || !url.startsWith('http')) continue;
    total += n;
    console.log(`  ${new URL(url).pathname.padEnd(22)} ${kb(n)}`);
  }
  console.log(`  total                  ${kb(total)} (aim: under 1.5 MiB)`);
  const gz = (files) => files.reduce((sum, f) => sum + zlib.gzipSync(fs.readFileSync(f), {level: 9}).length, 0);
  const assets = fs.readdirSync(path.join(root, 'assets')).map((f) => path.join(root, 'assets', f));
  const fonts = ['Regular', 'Bold'].map((w) => `/usr/share/fonts/truetype/liberation2/LiberationSans-${w}.ttf`);
  console.log(`  of brixol.data, each part gzipped alone: pictures ${kb(gz(assets.filter((f) => f.endsWith('.bmp'))))}, ` +
              `sounds ${kb(gz(assets.filter((f) => f.endsWith('.wav'))))}, fonts ${kb(gz(fonts))}`);

  const measuring = times.speedGone - times.speedShown;
  console.log(`Navigation to the main window drawn: ${(times.mainDrawn / 1000).toFixed(3)} s, of which the start-up ` +
              `measurement ${(measuring / 1000).toFixed(3)} s: ${((times.mainDrawn - measuring) / 1000).toFixed(3)} s ` +
              'apart from it (aim: under 1 s)');

  // CPU: a blank page for the browser's own share, the main window standing still, then a
  // piece falling (a new game each round, paused again after it).
  const blank = await open(chromium.browser, 'about:blank');
  const baseline = [await cpuPercent(chromium.browser, blank)];
  await blank.close();
  const idle = [], falling = [];
  const empty = await page.evaluate(() => brixolTest.well());
  for (let round = 0; round < rounds; ++round) {
    idle.push(await cpuPercent(chromium.browser, page));
    await click(page, 'Brixol', 76, 412);  // NEW
    await until(page, 'a piece comes', (e) => (brixolTest.filled(e) || []).length === 4, empty);
    falling.push(await cpuPercent(chromium.browser, page));
    await page.keyboard.press('Pause');  // the window stands still again
  }
  const range = (xs) => {
    const all = xs.map((x) => x.all);
    const kinds = Object.keys(xs[0]).filter((k) => k !== 'all')
      .map((k) => `${k} ${median(xs.map((x) => x[k] || 0)).toFixed(2)}`).join(', ');
    return `median ${median(all).toFixed(2)} % (${Math.min(...all).toFixed(2)} to ${Math.max(...all).toFixed(2)}; ${kinds})`;
  };
  console.log(`CPU of Chromium's processes, percent of one core over ${seconds} s, ${rounds} rounds:`);
  console.log(`  a blank page (the browser alone):  ${range(baseline)}`);
  console.log(`  the main window standing still:    ${range(idle)}`);
  console.log(`  a piece falling:                   ${range(falling)} (aim: under 2 %)`);

  const recorded = await page.evaluate(() => brixolTest.file('last.replay') || '');
  const count = (recorded.match(/^calibration (\d+)/m) || [null, '?'])[1];
  console.log(`The start-up measurement counted ${count} passes in a second.`);

  // Rows: the times at which a falling piece's lowest cell reaches each row, from a fresh
  // piece at the top of a new game's well.
  await click(page, 'Brixol', 76, 412);  // NEW
  await until(page, 'a new game\'s first piece at the top', (e) => {
    const cells = brixolTest.filled(e) || [];
    return cells.length === 4 && Math.max(...cells.map((c) => c[0])) <= 2;
  }, empty);
  const rows = await page.evaluate((e) => new Promise((resolve) => {
    const seen = [];
    let last = 0;
    const look = () => {
      const cells = brixolTest.filled(e) || [];
      const lowest = cells.length === 4 ? Math.max(...cells.map((c) => c[0])) : 0;
      if (lowest > last) {
        if (last > 0) seen.push([lowest, performance.now()]);
        last = lowest;
      }
      if (cells.length !== 4 || lowest >= 16) resolve(seen);
      else requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  }), empty);
  const steps = rows.slice(1).map((r, i) => (r[1] - rows[i][1]) / 1000 / (r[0] - rows[i][0]));
  const mean = (rows[rows.length - 1][1] - rows[0][1]) / 1000 / (rows[rows.length - 1][0] - rows[0][0]);
  console.log(`Row time over ${rows.length - 1} rows: ${mean.toFixed(4)} s (${((100 * (mean - 0.85)) / 0.85).toFixed(2)} % ` +
              `from 0.85 s; each row ${Math.min(...steps).toFixed(3)} to ${Math.max(...steps).toFixed(3)} s; aim: within 3 %)`);
  await chromium.close();
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
