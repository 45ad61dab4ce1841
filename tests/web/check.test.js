// ?check=PATH writes to the browser's console exactly what brixol --check PATH prints on
// the desktop, for every recorded game of the regression set, a damaged recording, a
// missing one and one on another site (never fetched). The desktop's lines come from the
// players' own build, run here from the repository's root.
'use strict';
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const {spawnSync} = require('child_process');
const {describe, test, before, after} = require('node:test');
const {launch, open, until} = require('./lib');

const root = path.resolve(__dirname, '..', '..');
const game = process.env.BRIXOL_GAME_EXE || path.join(root, 'build', 'brixol');
const cases = [
  ...fs.readdirSync(path.join(root, 'tests', 'replays')).filter((f) => f.endsWith('.replay')).sort()
    .map((f) => `tests/replays/${f}`),
  'tests/web/fixtures/damaged.replay',
  'tests/web/fixtures/missing.replay',
  'http://127.0.0.2:9/elsewhere.replay',
];

describe('recorded games check in the browser as on the desktop', () => {
  let chromium;
  before(async () => {
    chromium = await launch();
  });
  after(async () => {
    if (chromium) await chromium.close();
  });

  for (const file of cases) {
    test(file, async () => {
      const desktop = spawnSync(game, ['--check', file], {cwd: root, encoding: 'utf8'});
      assert.strictEqual(desktop.error, undefined, `the desktop game runs: ${desktop.error}`);
      const lines = (text) => text.split('\n').filter((line) => line !== '');
      const page = await open(chromium.browser, `?check=${encodeURIComponent(file)}`);
      const elsewhere = [];
      page.on('request', (request) => {
        if (new URL(request.url()).origin !== new URL(page.url()).origin) elsewhere.push(request.url());
      });
      const status = await until(page, `the check of ${file} ends`, () => document.body.getAttribute('data-status'));
      // The page's own lines; the browser adds one of its own for a file that is not there.
      const of = (type) => page.lines.filter((l) => l.type === type && !l.text.startsWith('Failed to load resource:'))
        .map((l) => l.text);
      assert.deepStrictEqual(of('log'), lines(desktop.stdout), 'the lines on stdout');
      assert.deepStrictEqual(of('error'), lines(desktop.stderr), 'the lines on stderr');
      assert.strictEqual(Number(status), desktop.status, 'the exit status');
      assert.deepStrictEqual(elsewhere, [], 'nothing is fetched from another origin');
      assert.strictEqual(await page.evaluate(() => document.querySelectorAll('canvas').length), 0, 'no window shows');
      await page.close();
    });
  }
});
