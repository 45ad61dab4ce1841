// The browser version in Debian's headless Chromium: the start-up measurement shows its
// window before the game's, the game is drawn, played with keys and a game controller,
// sounds its cues, pauses with its table, keeps its table across a reload, refuses a second
// tab, reads a damaged recording as the desktop does, and tells the player in its own
// message box when the browser keeps no files. One browser, one profile: the steps follow
// on from each other.
'use strict';
const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {describe, test, before, after} = require('node:test');
const {launch, open, until, mainWindowShown, click, messageBox, clickMessageBoxOk, pageRuns, screenshot, site} =
  require('./lib');

// The piece's cells with its top-left at (0, 0), as a text to compare shapes by.
function shape(cells) {
  const top = Math.min(...cells.map((c) => c[0])), left = Math.min(...cells.map((c) => c[1]));
  return cells.map((c) => `${c[0] - top},${c[1] - left}`).sort().join(' ');
}
const leftmost = (cells) => Math.min(...cells.map((c) => c[1]));
const isSquare = (cells) => shape(cells) === '0,0 0,1 1,0 1,1';
// In the page: the pause overlay's light blocks show, where the bare well is dark.
const overlayShown = () => Number(brixolTest.pixels('Brixol').at(85, 200).split(',')[0]) > 120;
// In the page: how many dark pixels each of the table's three names shows over the well
// (its inside at (17, 33)): names at (56, 16 + 24 (k - 1)) of it, 73 x 17.
const tableNames = () => [0, 1, 2].map((k) => brixolTest.pixels('Brixol').dark(17 + 56, 33 + 16 + 24 * k, 73, 17));
const soundsStarted = () => Number(document.body.getAttribute('data-sounds-started') || 0);

// In the page before the game starts: the order in which the speed window and the main
// window show and go, and how the speed window looked as it went.
function watchStartUp() {
  window.startUp = {order: [], speedWindow: null};
  new MutationObserver((records) => {
    for (const r of records) {
      if (r.type === 'attributes' && !r.target.hidden) startUp.order.push(`${r.target.getAttribute('aria-label')} shown`);
      for (const gone of r.removedNodes) {
        if (gone.localName !== 'canvas' || gone.getAttribute('aria-label') !== 'Brixol: measuring speed') continue;
        startUp.order.push('Brixol: measuring speed gone');
        // The speed window's face, the frame of its progress bar (at (8, 24), 321 x 17) and
        // its message (at (7, 8)).
        const p = brixolTest.pixels(gone);
        startUp.speedWindow = {face: p.at(3, 3), barFrame: p.at(8, 30), message: p.dark(7, 8, 113, 14)};
      }
    }
  }).observe(document, {childList: true, subtree: true, attributes: true, attributeFilter: ['hidden']});
}

describe('the game in the browser', () => {
  let chromium, page, empty;

  before(async () => {
    chromium = await launch();
  });
  after(async () => {
    if (chromium) await chromium.close();
  });

  test('the start-up measurement shows its window, then the main window is drawn', async () => {
    page = await open(chromium.browser, '', watchStartUp);
    await mainWindowShown(page);
    const startUp = await page.evaluate(() => window.startUp);
    assert.deepStrictEqual(startUp.order.filter((o, i, all) => all.indexOf(o) === i),
                           ['Brixol: measuring speed shown', 'Brixol: measuring speed gone', 'Brixol shown'], 'the speed window comes and goes first');
    assert.strictEqual(startUp.speedWindow.face, '212,208,200', 'the speed window is drawn');
    assert.strictEqual(startUp.speedWindow.barFrame, '128,128,128', 'with its progress bar');
    assert.ok(startUp.speedWindow.message > 20, `and its message (${startUp.speedWindow.message} dark pixels)`);
    empty = await page.evaluate(() => brixolTest.well());
    assert.strictEqual(empty.length, 17);
    // The bare well is dark: no cell of it is white or a piece's light colour.
    const brightest = Math.max(...empty.flat().map((rgb) => Math.max(...rgb.split(',').map(Number))));
    assert.ok(brightest < 160, `the empty well's brightest cell is ${brightest}`);
    await screenshot(page, 'main-window');
  });

  test('the site sends its Content-Security-Policy, and the game runs under it', async () => {
    const response = await fetch(new URL('/', site));
    const policy = response.headers.get('content-security-policy') || '';
    assert.match(policy, /default-src 'none'/);
    assert.match(policy, /script-src 'self' 'wasm-unsafe-eval';/);
    assert.doesNotMatch(policy, /'unsafe-eval'|'unsafe-inline'/);
    // The page carries the same for a host that sends none (frame-ancestors only works sent).
    const meta = (await response.text()).match(/http-equiv="Content-Security-Policy" content="([^"]*)"/);
    assert.ok(meta, 'the page carries the policy');
    assert.strictEqual(meta[1], policy.replace(/; frame-ancestors 'none'$/, ''));
    const refused = page.lines.filter((l) => /Content Security Policy|Refused to/.test(l.text));
    assert.deepStrictEqual(refused, [], 'nothing the page does is refused');
  });

  test('the title bar drags the main window within the page', async () => {
    const place = () => page.$eval('canvas[aria-label="Brixol"]', (c) => {
      const r = c.getBoundingClientRect();
      return {left: r.left, top: r.top, k: r.width / Number(c.getAttribute('data-layout-width'))};
    });
    const before = await place();
    // Pressed on the title's middle (layout (150, 10)), moved in steps, let go.
    const x = before.left + 150 * before.k, y = before.top + 10 * before.k;
    await page.mouse.move(x, y);
    await page.mouse.down();
    for (let step = 1; step <= 4; ++step) await page.mouse.move(x + 15 * step, y + 10 * step);
    await page.mouse.up();
    const after = await until(page, 'the window follows the pointer', (b) => {
      const r = document.querySelector('canvas[aria-label="Brixol"]').getBoundingClientRect();
      return Math.abs(r.left - b.left - 60) <= 1 && Math.abs(r.top - b.top - 40) <= 1 ? {left: r.left, top: r.top} : false;
    }, before);
    assert.deepStrictEqual([Math.round(after.left - before.left), Math.round(after.top - before.top)], [60, 40]);
  });

  test('keys move, turn and drop a piece', async () => {
    await click(page, 'Brixol', 76, 412);  // NEW
    let piece = await until(page, 'NEW brings a piece', (e) => {
      const cells = brixolTest.filled(e);
      return cells && cells.length === 4 ? cells : false;
    }, empty);
    // A square looks the same turned: it is dropped, and the next piece is taken.
    for (let tries = 0; isSquare(piece) && tries < 6; ++tries) {
      await page.keyboard.press('Space');
      piece = await until(page, 'the next piece comes', (e, before) => {
        const cells = brixolTest.filled(e);
        const top = cells ? cells.filter((c) => c[0] <= 4) : [];
        return top.length === 4 && JSON.stringify(top) !== JSON.stringify(before) ? top : false;
      }, empty, piece);
    }
    assert.ok(!isSquare(piece), 'a piece other than the square came');
    const onFloor = (await page.evaluate((e) => brixolTest.filled(e), empty)).filter((c) => c[0] > 4);
    await page.keyboard.press('ArrowLeft');
    const moved = await until(page, 'the left arrow moves the piece one column left', (e, floor, before) => {
      const cells = brixolTest.own(e, floor);
      const left = (cs) => Math.min(...cs.map((c) => c[1]));
      return cells.length === 4 && brixolTest.shape(cells) === brixolTest.shape(before) &&
             left(cells) === left(before) - 1 ? cells : false;
    }, empty, onFloor, piece);
    assert.strictEqual(leftmost(moved), leftmost(piece) - 1);

    await page.keyboard.press('x');  // turn right
    const turned = await until(page, 'X turns the piece', (e, floor, before) => {
      const cells = brixolTest.own(e, floor);
      return cells.length === 4 && brixolTest.shape(cells) !== brixolTest.shape(before) ? cells : false;
    }, empty, onFloor, moved);
    assert.notStrictEqual(shape(turned), shape(moved));

    // Dropped, it lies on the floor at once; falling on its own it would take more than
    // ten rows of 0.85 s to get there.
    const sounds = await page.evaluate(soundsStarted);
    await page.keyboard.press('Space');
    await until(page, {text: 'the space bar drops the piece to the floor', within: 5000}, (e, floor, before) => {
      const lying = new Set(floor.map((c) => c.join()));
      const cells = brixolTest.own(e, floor).filter((c) => c[0] > 4);
      const rests = cells.some((c) => c[0] === 17 || lying.has([c[0] + 1, c[1]].join()));
      return cells.length === 4 && rests && brixolTest.shape(cells) === brixolTest.shape(before);
    }, empty, onFloor, turned);
    // The landing's cue plays through Web Audio: the keys pressed were the player's gesture.
    await until(page, 'the landing sounds', (n) => Number(document.body.getAttribute('data-sounds-started') || 0) > n,
                sounds);
    await screenshot(page, 'dropped');
  });

  test('a game controller moves and drops a piece, and unplugging it pauses the game', async () => {
    // A controller in the browser's standard layout, as navigator.getGamepads gives it.
    await page.evaluate(() => {
      const buttons = Array.from({length: 17}, () => ({pressed: false, value: 0}));
      window.testPad = {index: 0, connected: true, mapping: 'standard', buttons, axes: [0, 0, 0, 0]};
      navigator.getGamepads = () => [window.testPad];
      window.dispatchEvent(new Event('gamepadconnected'));
    });
    // A button held for two of the page's frames (the page reads controllers once a frame).
    const tap = (index) => page.evaluate((i) => new Promise((done) => {
      testPad.buttons[i] = {pressed: true, value: 1};
      requestAnimationFrame(() => requestAnimationFrame(() => {
        testPad.buttons[i] = {pressed: false, value: 0};
        done();
      }));
    }), index);
    const floor = await page.evaluate((e) => brixolTest.filled(e).filter((c) => c[0] > 4), empty);
    const piece = await until(page, 'the next piece comes', (e, lying) => {
      const cells = brixolTest.own(e, lying);
      return cells.length === 4 && cells.every((c) => c[0] <= 4) ? cells : false;
    }, empty, floor);
    await tap(15);  // the pad's right
    const moved = await until(page, 'the pad\'s right moves the piece one column right', (e, lying, before) => {
      const cells = brixolTest.own(e, lying);
      const left = (cs) => Math.min(...cs.map((c) => c[1]));
      return cells.length === 4 && brixolTest.shape(cells) === brixolTest.shape(before) &&
             left(cells) === left(before) + 1 ? cells : false;
    }, empty, floor, piece);
    assert.strictEqual(leftmost(moved), leftmost(piece) + 1);
    await tap(3);  // the north button drops
    await until(page, {text: 'the north button drops the piece to the floor', within: 5000}, (e, lying, before) => {
      const cells = brixolTest.own(e, lying).filter((c) => c[0] > 4);
      const rests = cells.some((c) => c[0] === 17 || new Set(lying.map((l) => l.join())).has([c[0] + 1, c[1]].join()));
      return cells.length === 4 && rests && brixolTest.shape(cells) === brixolTest.shape(before);
    }, empty, floor, moved);
    assert.ok(!(await page.evaluate(overlayShown)), 'the game runs unpaused');
    await page.evaluate(() => { navigator.getGamepads = () => []; });
    await until(page, 'unplugging the controller pauses the game', overlayShown);
    // The pause shows the table: no name in it yet, but a dash in each place.
    assert.deepStrictEqual(await page.evaluate(tableNames), [4, 4, 4], 'the empty table\'s dashes');
    await page.keyboard.press('p');
    await until(page, 'P resumes it', () => !(Number(brixolTest.pixels('Brixol').at(85, 200).split(',')[0]) > 120));
  });

  test('a game tops out and a name enters the table', async () => {
    // Every piece dropped where it appears, until the name box opens at the game's end.
    for (let drops = 0; drops < 80; ++drops) {
      if (await page.evaluate(() => brixolTest.nameBoxOpen())) break;
      const before = await page.evaluate(() => brixolTest.well());
      await page.keyboard.press('Space');
      await until(page, 'a drop changes the well', (b) => {
        const now = brixolTest.well();
        return brixolTest.nameBoxOpen() || (now && JSON.stringify(now) !== JSON.stringify(b));
      }, before);
    }
    await until(page, 'the name box opens', () => brixolTest.nameBoxOpen());
    await screenshot(page, 'name-box');
    const kept = await page.evaluate(() => Number(document.body.getAttribute('data-files-kept') || 0));
    await page.keyboard.type('ZED');
    await page.keyboard.press('Enter');  // the next game starts, and the name enters the table
    // ZED as the score file writes it: each character's code in four places.
    await until(page, 'sco.brx holds the name, kept in IndexedDB', (k) =>
      (brixolTest.file('sco.brx') || '').includes('  90  69  68  32') &&
      Number(document.body.getAttribute('data-files-kept') || 0) > k, kept);
  });

  test('a pause shows the table with the name that entered it', async () => {
    // The next game runs; Pause shows the table over the well, ZED first.
    await until(page, 'the next game runs', (e) => (brixolTest.filled(e) || []).length >= 4, empty);
    assert.ok(!(await page.evaluate(overlayShown)), 'the game runs unpaused');
    await page.keyboard.press('Pause');
    await until(page, 'Pause shows the overlay', overlayShown);
    const names = await page.evaluate(tableNames);
    assert.ok(names[0] > 5 * names[1] && names[1] === names[2], `dark pixels of the three names: ${names}`);
    await screenshot(page, 'pause-table');
    await page.keyboard.press('Pause');
    await until(page, 'Pause resumes the game', () => !(Number(brixolTest.pixels('Brixol').at(85, 200).split(',')[0]) > 120));
  });

  test('a reload keeps the table', async () => {
    await page.reload();
    await mainWindowShown(page);
    const table = await page.evaluate(() => brixolTest.file('sco.brx'));
    assert.ok(table.includes('  90  69  68  32'), `sco.brx after the reload:\n${table}`);
    const recording = await page.evaluate(() => brixolTest.file('place1.replay'));
    assert.ok(recording && recording.startsWith('brixol replay 1'), 'the game of the first place is kept too');
    // It holds what the start-up measurement counted, which every wait of the game went by.
    const counted = Number((recording.match(/^calibration (\d+)/m) || [])[1]);
    assert.ok(counted > 0, `the start-up measurement counted passes (${counted})`);
    // The player downloads it with the page's button.
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'brixol-downloads-'));
    try {
      const cdp = await page.createCDPSession();
      await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: folder});
      await page.click('button[data-file="place1.replay"]');
      const file = path.join(folder, 'place1.replay');
      for (let waited = 0; !fs.existsSync(file) && waited < 300; ++waited) await new Promise((r) => setTimeout(r, 100));
      assert.strictEqual(fs.readFileSync(file, 'utf8'), recording);
    } finally {
      fs.rmSync(folder, {recursive: true, force: true});
    }
  });

  test('a second tab is refused, and hiding the game\'s tab pauses its game', async () => {
    await click(page, 'Brixol', 76, 412);  // NEW: a game runs
    await until(page, 'a piece falls', (e) => (brixolTest.filled(e) || []).length >= 4, empty);
    assert.ok(!(await page.evaluate(overlayShown)), 'the game runs unpaused');
    const second = await open(chromium.browser);
    await second.bringToFront();
    const note = await until(second, 'the second tab says the game runs in another', () => {
      const text = document.getElementById('note').textContent;
      return /another tab/.test(text) ? text : false;
    });
    assert.match(note, /already running in another tab/);
    assert.strictEqual(await second.evaluate(() => document.querySelectorAll('canvas:not([hidden])').length), 0);
    await screenshot(second, 'second-tab');
    await until(page, 'the hidden tab\'s game pauses', overlayShown);
    await second.close();
    await page.bringToFront();
  });

  test('a recording named in the address plays in the viewer', async () => {
    const viewer = await open(chromium.browser, '?replay=tests/replays/topout-gesture.replay&speed=4');
    await mainWindowShown(viewer);
    await until(viewer, 'the recorded game shows its pieces', (e) => (brixolTest.filled(e) || []).length >= 4, empty);
    await screenshot(viewer, 'viewer');
    await viewer.close();
  });

  test('a damaged recording chosen with the file picker gives the reader\'s message', async () => {
    const picker = await page.$('#pick');
    await picker.uploadFile(path.join(__dirname, 'fixtures', 'damaged.replay'));
    // The game ends (and saves), then the page shows the viewer, which reads the file.
    await until(page, 'the viewer says why it cannot play the file', () =>
      /^damaged\.replay: line 2: /.test(document.getElementById('note').textContent));
    const note = await page.evaluate(() => document.getElementById('note').textContent);
    assert.match(note, /calibration/);
    await screenshot(page, 'damaged');
  });

  test('where the browser keeps no files, the player is told once in the game\'s own box and plays on', async () => {
    await page.close();  // its game has ended: the next page may run one
    // A page large enough for the main window at scale 2 where it opens: the box shows at
    // the game's scale.
    const bare = await open(chromium.browser, '?scale=2', () => {
      indexedDB.open = () => { throw new Error('no storage here'); };
    }, {width: 1400, height: 1400});
    const box = await messageBox(bare, 'BRIXOL');
    const main = await bare.evaluate(() => brixolTest.place(brixolTest.canvas('Brixol')));
    // The box is a window of the game: modal for the main window, over it, centred on it,
    // at its scale, with its title strip.
    assert.strictEqual(box.owner, main.id, 'the box belongs to the main window');
    assert.ok(box.z > main.z, 'the box stands over the main window');
    assert.strictEqual(box.k, 2, 'the box shows at the game\'s scale');
    const middle = (w) => [w.left + (w.width * w.k) / 2, w.top + (w.height * w.k) / 2];
    middle(box).forEach((v, i) => assert.ok(Math.abs(v - middle(main)[i]) <= 2, `centred on the main window: ${v}`));
    assert.strictEqual(await bare.evaluate(() => brixolTest.pixels(brixolTest.box('BRIXOL')).at(3, 3)), '0,0,128');
    // What it says is the game's line on its standard error, the browser's console.
    const said = bare.lines.filter((l) => l.type === 'error').map((l) => l.text);
    assert.strictEqual(said.length, 1, `the game's lines: ${said}`);
    assert.match(said[0], /^brixol: This browser keeps no files for this page \(.*no storage here.*\): your high scores and keys will not be kept\.$/);
    await screenshot(bare, 'no-files');
    // The box waits for the player; the page does not.
    await pageRuns(bare, 'while the box waits for the player');
    // A press on the main window leaves the box in front; its OK button closes it.
    await click(bare, 'Brixol', 230, 100);
    assert.ok(await bare.evaluate(() => brixolTest.box('BRIXOL') !== null), 'the box stays');
    await clickMessageBoxOk(bare, 'BRIXOL');
    await until(bare, 'OK closes the box', () => brixolTest.box('BRIXOL') === null);
    await click(bare, 'Brixol', 76, 412);  // NEW
    await until(bare, 'a game runs', (e) => (brixolTest.filled(e) || []).length >= 4, empty);
    assert.strictEqual(await bare.evaluate(() => document.querySelectorAll('canvas[data-modal-for]').length), 0, 'told once');
    assert.strictEqual(bare.lines.filter((l) => l.type === 'error').length, 1, 'said once');
    await bare.close();
  });
});
