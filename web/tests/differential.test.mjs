// The WebAssembly build under node against the native vantle-cli, on a few
// thousand generated sources and images: the same command line must give the
// same exit status, the same bytes on stdout and stderr and the same image
// files. The page's own module is held to the native images as well.
// QUORBEL_SITE and QUORBEL_WEB_BUILD name the web build, VANTLE_CLI the
// native program (defaults: ../build-web and ../build beside web/).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync, existsSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const webBuild = resolve(process.env.QUORBEL_WEB_BUILD ?? join(here, '../../build-web'));
const site = resolve(process.env.QUORBEL_SITE ?? join(webBuild, 'site'));
const native = resolve(process.env.VANTLE_CLI ?? join(here, '../../build/src/cli/vantle-cli'));
const count = Number(process.env.QUORBEL_DIFF_CASES ?? 2000);
const require = createRequire(import.meta.url);

// A small deterministic generator (mulberry32), so a failure can be replayed.
function random(seed) {
  return () => {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// Sources: mostly statements of the assembler's own forms with operands in
// every notation, now and then a slip (a wrong register, a number too large,
// an unknown word, an unclosed string), so that both images and messages are
// compared.
function source(rnd) {
  const pick = (list) => list[Math.floor(rnd() * list.length)];
  // Half of them without slips, so that images are compared as often as messages.
  const clean = rnd() < 0.5;
  const slip = (p) => !clean && rnd() < p;
  const reg = () => (!slip(0.03) ? `R${Math.floor(rnd() * 16).toString(16).toUpperCase()}` : pick(['R16', 'RG', 'r1']));
  const num = (max = 255) => {
    const v = !slip(0.04) ? Math.floor(rnd() * (max + 1)) : Math.floor(rnd() * 70000) - 300;
    if (clean) return pick([String(v), `0${v.toString(16)}h`, `0x${v.toString(16)}`, `${v.toString(2)}b`]);
    return pick([String(v), `${v.toString(16)}h`, `0${v.toString(16)}h`, `0x${v.toString(16)}`,
      `$${v.toString(16)}`, `${v.toString(2)}b`, `-${v}`]);
  };
  const labels = clean ? ['loop'] : ['loop', 'done', 'data', 'next', 'Text', 'x1'];
  const target = () => (rnd() < 0.5 ? pick(labels) : num());
  const statements = [
    () => `load ${reg()},${num()}`, () => `load ${reg()},[${num()}]`, () => `load ${reg()},[${reg()}]`,
    () => `load ${reg()},${pick(labels)}`, () => `store ${reg()},[${num()}]`, () => `store ${reg()},[${reg()}]`,
    () => `move ${reg()},${reg()}`, () => `addi ${reg()},${reg()},${reg()}`, () => `addf ${reg()},${reg()},${reg()}`,
    () => `or ${reg()},${reg()},${reg()}`, () => `and ${reg()},${reg()},${reg()}`, () => `xor ${reg()},${reg()},${reg()}`,
    () => `ror ${reg()},${Math.floor(rnd() * 9)}`, () => `jmpEQ ${reg()}=R0,${target()}`,
    () => `jmpLE ${reg()}<=R0,${target()}`, () => `jmp ${target()}`, () => 'halt',
    () => `db ${num()}`, () => `db ${num()},${num()},"${pick(clean ? ['Hi', 'a,b', ''] : ['Hi', 'x"y'])}"`,
  ];
  if (!clean) statements.push(() => `org ${num()}`, () => `jmp ${reg()}`);
  const slips = () => pick(['lod R1,2', 'load R1', 'load ,', 'db "open', 'halt R1', ':', 'jmp']);
  const lines = clean ? ['loop:'] : [];
  const n = 1 + Math.floor(rnd() * 30);
  for (let i = 0; i < n; ++i) {
    let line = !clean && rnd() < 0.15 ? `${pick(labels)}:` : '';
    line = line.padEnd(rnd() < 0.5 ? 8 : 1, ' ');
    if (rnd() < 0.93) line += slip(0.05) ? slips() : pick(statements)();
    if (rnd() < 0.2) line += `  ;${pick([' comment', 'é', ' ; two', ''])}`;
    lines.push(!clean && rnd() < 0.1 ? line.toUpperCase() : line);
  }
  return lines.join(pick(['\n', '\r\n'])) + (rnd() < 0.8 ? '\n' : '');
}

// Images: 256 little-endian records; random bytes mostly, sometimes a record
// out of range or a short file.
function image(rnd) {
  const bytes = Buffer.alloc(rnd() < 0.03 ? Math.floor(rnd() * 1024) : 1024);
  for (let i = 0; i + 3 < bytes.length; i += 4) {
    bytes[i] = rnd() < 0.3 ? Math.floor(rnd() * 16) << 4 | Math.floor(rnd() * 16) : Math.floor(rnd() * 256);
    if (rnd() < 0.001) bytes[i + 1] = 1;
  }
  return bytes;
}

const ready = existsSync(native) && existsSync(join(webBuild, 'web/quorbel-cli-node.js'));

test('the WebAssembly vantle-cli and the page module agree with the native vantle-cli', { skip: !ready && 'build both first' }, async (t) => {
  const cliModule = await require(join(webBuild, 'web/quorbel-cli-node.js'))();
  const page = await require(join(site, 'quorbel.js'))({ wasmBinary: readFileSync(join(site, 'quorbel.wasm')) });
  const work = mkdtempSync(join(tmpdir(), 'quorbel-diff-'));
  const rnd = random(20261231);
  let compared = 0, assembled = 0;
  try {
    const compare = (args, label) => {
      const n = spawnSync(native, args, { cwd: work, encoding: 'latin1', maxBuffer: 1 << 26 });
      const w = cliModule.cli(args);
      assert.equal(w.status, n.status, `${label}: status of ${args.join(' ')}\n${w.err}\n${n.stderr}`);
      assert.equal(w.out, n.stdout, `${label}: stdout of ${args.join(' ')}`);
      assert.equal(w.err, n.stderr, `${label}: stderr of ${args.join(' ')}`);
      ++compared;
      return n.status;
    };
    for (let i = 0; i < count; ++i) {
      const asm = join(work, `s${i % 8}.asm`);
      const text = source(rnd);
      writeFileSync(asm, text, 'latin1');
      const nativePrg = join(work, 'n.prg'), wasmPrg = join(work, 'w.prg');
      rmSync(nativePrg, { force: true });
      rmSync(wasmPrg, { force: true });
      const ns = spawnSync(native, ['asm', asm, '-o', nativePrg], { encoding: 'latin1' });
      const ws = cliModule.cli(['asm', asm, '-o', wasmPrg]);
      assert.equal(ws.status, ns.status, `asm status, source:\n${text}`);
      assert.equal(ws.err, ns.stderr, `asm messages, source:\n${text}`);
      assert.equal(existsSync(wasmPrg), existsSync(nativePrg));
      // The page's assembler: the same messages (as the editor lists them) and image.
      const p = page.assemble(text);
      const lines = ns.stderr ? ns.stderr.trimEnd().split('\n') : [];
      assert.equal(p.errors.length, lines.filter((l) => / error: /.test(l)).length, text);
      assert.deepEqual(p.notes.map((n) => `${n.line + 1}:${n.column + 1}: note: ${n.message}`),
        lines.filter((l) => / note: /.test(l)).map((l) => l.slice(l.indexOf(':') + 1)), text);
      if (ns.status === 0) {
        ++assembled;
        const bytes = readFileSync(nativePrg);
        assert.deepEqual(readFileSync(wasmPrg), bytes, `image, source:\n${text}`);
        assert.equal(page.imageBytes(p.image), bytes.toString('latin1'), `page image, source:\n${text}`);
      }
      ++compared;
      const prg = ns.status === 0 ? nativePrg : join(work, 'r.prg');
      if (ns.status !== 0) writeFileSync(prg, image(rnd));
      const steps = String(Math.floor(rnd() * 3000));
      compare(['run', prg, '--json', '--max-steps', steps], 'run');
      if (i % 4 === 0) compare(['run', prg, '--detect-loops', '--max-steps', '20000'], 'loops');
      if (i % 8 === 0) compare(['run', prg, '--trace', '--max-steps', '200', '--pc', (i % 256).toString(16)], 'trace');
      if (i % 16 === 0) compare(['disasm', prg, '--pc', '01'], 'disasm');
    }
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
  t.diagnostic(`${count} sources (${assembled} assembled), ${compared} comparisons`);
  assert.ok(compared >= count * 2);
});
