// The game's other windows in the browser: the icon's menu opens the about box and the key
// dialog; the key dialog binds a key, warns in the game's own message box about a key that
// another row holds, and the binding it keeps survives a reload. One browser, one profile
// of its own: the steps follow on from each other.
'use strict';
const assert = require('assert');
const {describe, test, before, after} = require('node:test');
const {launch, open, until, mainWindowShown, click, messageBox, clickMessageBoxOk, pageRuns, screenshot} =
  require('./lib');

// The layout of the key dialog: row r (1 to 6, in the order of the action table) has its
// define button at (128, 40 + 29 (r - 1)), 56 x 29; the OK button lies at (144, 224), 81 x 29.
const defineButton = (row) => [156, 40 + 29 * (row - 1) + 14];
const keyDialogOk = [184, 238];
const kMoveRight = 2;
// In the page: the six bindings in keys.brx, one a line.
const keyFile = () => (brixolTest.file('keys.brx') || '').split(/\r?\n/).filter((l) => l !== '');
const filesKept = () => Number(document.body.getAttribute('data-files-kept') || 0);

describe('the game\'s dialogs in the browser', () => {
  let chromium, page, empty;

  before(async () => {
    chromium = await launch();
    page = await open(chromium.browser);
    await mainWindowShown(page);
    empty = await page.evaluate(() => brixolTest.well());
  });
  after(async () => {
    if (chromium) await chromium.close();
  });

  test('the icon\'s menu opens the about box, and its OK button closes it', async () => {
    // Pressed on the icon (at (1, 1), 20 x 20), moved down to About (the menu's lower half,
    // the menu standing where the press was), released there.
    const main = await page.evaluate(() => brixolTest.place(brixolTest.canvas('Brixol')));
    const at = (x, y) => [main.left + (x + 0.5) * main.k, main.top + (y + 0.5) * main.k];
    await page.mouse.move(...at(11, 11));
    await page.mouse.down();
    for (const y of [16, 26, 36]) await page.mouse.move(...at(21, y));
    await page.mouse.up();
    const about = await until(page, 'the about box shows, drawn', () => {
      const c = brixolTest.canvas('About Brixol');
      return c && brixolTest.colours(c) > 50 ? brixolTest.place(c) : false;
    });
    // Black, the logo at its top, and the main window beneath it, which it does not shut out.
    assert.strictEqual(await page.evaluate(() => brixolTest.pixels('About Brixol').at(5, 5)), '0,0,0');
    assert.ok(about.z > main.z, 'the about box stands over the main window');
    assert.strictEqual(about.owner, 0, 'it is not modal');
    await screenshot(page, 'about-box');
    await click(page, 'About Brixol', 210, 198);  // the OK button's hot area, (190, 188), 41 x 21
    await until(page, 'OK closes the about box', () => brixolTest.canvas('About Brixol') === null);
  });

  test('the key dialog binds a key, and a key another row holds gives a warning box', async () => {
    await click(page, 'Brixol', 11, 11);  // a click on the icon opens Keys
    const dialog = await until(page, 'the key dialog shows, drawn', () => {
      const c = brixolTest.canvas('Brixol: keys');
      return c && brixolTest.colours(c) > 20 ? brixolTest.place(c) : false;
    });
    const main = await page.evaluate(() => brixolTest.place(brixolTest.canvas('Brixol')));
    assert.strictEqual(dialog.owner, main.id, 'the dialog belongs to the main window');
    assert.deepStrictEqual(await page.evaluate(keyFile), ['37', '39', '89', '88', '40', '32'], 'the default keys');

    // "Move right" waits for a key; the left arrow is the first row's.
    await click(page, 'Brixol: keys', ...defineButton(kMoveRight));
    await page.keyboard.press('ArrowLeft');
    const warning = await messageBox(page, 'Warning');
    assert.strictEqual(warning.owner, dialog.id, 'the warning belongs to the key dialog');
    assert.ok(warning.z > dialog.z, 'over it');
    await screenshot(page, 'warning');
    await pageRuns(page, 'while the warning waits for the player');
    // A press on the dialog gives the box the keyboard, as a window manager does: Enter
    // there closes it.
    await click(page, 'Brixol: keys', 20, 20);
    await page.keyboard.press('Enter');
    await until(page, 'Enter closes the warning', () => brixolTest.box('Warning') === null);

    // The row goes on waiting: the same key warns again, and the box's OK button closes it.
    await page.keyboard.press('ArrowLeft');
    await messageBox(page, 'Warning');
    await clickMessageBoxOk(page, 'Warning');
    await until(page, 'OK closes the warning', () => brixolTest.box('Warning') === null);

    // D is nobody's: it becomes the row's key, kept as the dialog's OK closes it.
    await page.keyboard.press('KeyD');
    const kept = await page.evaluate(filesKept);
    await click(page, 'Brixol: keys', ...keyDialogOk);
    await until(page, 'OK closes the key dialog', () => brixolTest.canvas('Brixol: keys') === null);
    await until(page, 'keys.brx holds D for "Move right", kept in IndexedDB', (k) =>
      (brixolTest.file('keys.brx') || '').split(/\r?\n/)[1] === '68' &&
      Number(document.body.getAttribute('data-files-kept') || 0) > k, kept);
    assert.deepStrictEqual(await page.evaluate(keyFile), ['37', '68', '89', '88', '40', '32']);
  });

  test('the binding survives a reload and plays', async () => {
    await page.reload();
    await mainWindowShown(page);
    assert.deepStrictEqual(await page.evaluate(keyFile), ['37', '68', '89', '88', '40', '32']);
    await click(page, 'Brixol', 76, 412);  // NEW
    const piece = await until(page, 'NEW brings a piece', (e) => {
      const cells = brixolTest.filled(e);
      return cells && cells.length === 4 ? cells : false;
    }, empty);
    await page.keyboard.press('KeyD');
    await until(page, 'D moves the piece one column right', (e, before) => {
      const cells = brixolTest.filled(e) || [];
      const left = (cs) => Math.min(...cs.map((c) => c[1]));
      return cells.length === 4 && brixolTest.shape(cells) === brixolTest.shape(before) &&
             left(cells) === left(before) + 1;
    }, empty, piece);
  });
});
