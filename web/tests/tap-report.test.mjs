// The TAP report of vantle-cli check read by node's tap-parser: every test
// line and every failure's YAML diagnostics, without parse errors.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { Parser } from 'tap-parser';

const here = dirname(fileURLToPath(import.meta.url));
const native = resolve(process.env.VANTLE_CLI ?? join(here, '../../build/src/cli/vantle-cli'));

const checks = `title = "Sum"
step_limit = 1000
[[case]]
name = "small: sum"
description = "Adds 'two' numbers: #1, and \\"quotes\\""
setup = { R1 = 1, R2 = 2 }
expect = { output = "3" }
[[case]]
name = "letters"
inputs = [
  { setup = { R1 = 0x3C, R2 = 0x70, "80-81" = [1, 2] }, expect = { R3 = 0xAC } },
  { setup = { R1 = 1 }, expect = { output_matches = "^x$" } },
]
`;

test('tap-parser reads the whole TAP report, failures and their diagnostics', () => {
  const work = mkdtempSync(join(tmpdir(), 'tap-report-'));
  try {
    writeFileSync(join(work, 'sum.toml'), checks);
    writeFileSync(join(work, 'good.asm'), 'addi R3,R1,R2\nload R4,30h\naddi RF,R3,R4\nhalt\n');
    writeFileSync(join(work, 'wrong.asm'), 'addi R3,R1,R1\nhalt\n');
    writeFileSync(join(work, 'broken.asm'), 'load R1,\n');
    const run = spawnSync(native, ['check', 'sum.toml', 'good.asm', 'wrong.asm', 'broken.asm',
      '--format', 'tap'], { cwd: work, encoding: 'utf8' });
    assert.ok(run.stdout.startsWith('TAP version') || run.stdout.includes('1..'), run.stderr);

    const failures = [];
    const parseErrors = [];
    let final;
    const parser = new Parser({ strict: false }, (results) => { final = results; });
    parser.on('fail', (point) => failures.push(point));
    parser.on('extra', (line) => { if (line.trim()) parseErrors.push(line); });
    parser.end(run.stdout);

    assert.deepEqual(parseErrors, [], 'lines tap-parser could not place');
    assert.equal(final.count, 9);
    assert.equal(final.fail, 7);
    assert.equal(final.ok, false);
    // Each failure's diagnostics are YAML that parsed into fields.
    for (const point of failures)
      assert.ok(point.diag && typeof point.diag === 'object' && Object.keys(point.diag).length,
        `no diagnostics for: ${point.name}`);
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
});
