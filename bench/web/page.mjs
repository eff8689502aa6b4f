// The browser edition against its goals, side by side in one run: the page's
// full-speed Run (display live) against the native vantle-cli on the same
// program, frames per second during it, Break latency, navigation to a usable
// page, and the size of the site folder.
//
//   node bench/web/page.mjs [SITE] [VANTLE_CLI]
//
// Defaults: build-web/site and build/src/cli/vantle-cli; CHROMIUM names the
// browser (default /usr/bin/chromium). playwright-core comes from web/.
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '../..');
const site = resolve(process.argv[2] ?? join(root, 'build-web/site'));
const cli = resolve(process.argv[3] ?? join(root, 'build/src/cli/vantle-cli'));
const { chromium } = createRequire(join(root, 'web/package.json'))('playwright-core');
const { serve } = await import(join(root, 'web/tests/serve.mjs'));

// Four nested count-down loops; the inner one stores to memory, writes RF
// and jumps at every turn. Its state does not repeat for billions of steps,
// so no endless-loop notice interrupts it.
const program = [
  0x21, 0xFF, // 00 load  R1,FF      ; -1
  0x53, 0x31, // 02 addi  R3,R3,R1   ; inner: R3 - 1
  0x33, 0x80, // 04 store R3,[80]
  0x40, 0x3F, // 06 move  RF,R3      ; to the output window
  0xB3, 0x0C, // 08 jmpEQ R3=R0,0C
  0xB0, 0x02, // 0A jmp   02
  0x52, 0x21, // 0C addi  R2,R2,R1
  0xB2, 0x12, // 0E jmpEQ R2=R0,12
  0xB0, 0x02, // 10 jmp   02
  0x54, 0x41, // 12 addi  R4,R4,R1
  0xB4, 0x18, // 14 jmpEQ R4=R0,18
  0xB0, 0x02, // 16 jmp   02
  0x55, 0x51, // 18 addi  R5,R5,R1
  0xB0, 0x02, // 1A jmp   02
];
const work = mkdtempSync(join(tmpdir(), 'quorbel-bench-'));
const prg = join(work, 'count.prg');
const image = Buffer.alloc(1024);
program.forEach((v, i) => { image[i * 4] = v; });
writeFileSync(prg, image);

// The native rate: the difference of two step limits cancels the start-up.
function nativeRate() {
  const time = (steps) => {
    const t0 = process.hrtime.bigint();
    const r = spawnSync(cli, ['run', prg, '--max-steps', String(steps)], { stdio: ['ignore', 'ignore', 'inherit'] });
    if (r.status !== 4) throw new Error(`vantle-cli run ended with ${r.status}, not at the step limit`);
    return Number(process.hrtime.bigint() - t0) / 1e9;
  };
  let best = 0;
  for (let i = 0; i < 3; ++i) {
    const small = time(1e6), large = time(2.01e8);
    best = Math.max(best, 2e8 / (large - small));
  }
  return best;
}

const fmt = (v, d = 1) => v.toFixed(d);
const mega = (v) => `${fmt(v / 1e6)} M/s`;
const server = await serve(site);
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', args: ['--no-sandbox'] });
const rows = [];
try {
  // Navigation: a first visit (fresh profile) and later ones (cached by the
  // service worker), to the page's ready mark, by the page's own clock.
  const ready = async (page) => {
    await page.waitForSelector('body[data-ready="true"]');
    return page.evaluate(() => performance.now());
  };
  const first = [], later = [];
  for (let i = 0; i < 5; ++i) {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(server.url);
    first.push(await ready(page));
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await ready(page);
    await page.goto('about:blank');
    await page.goto(server.url);
    later.push(await ready(page));
    await context.close();
  }

  const context = await browser.newContext({ viewport: { width: 1600, height: 1000 } });
  const page = await context.newPage();
  await page.goto(server.url);
  await ready(page);
  await page.setInputFiles('#OpenFile', prg);
  await page.waitForFunction(() => document.getElementById('DisasmList').textContent.includes('addi'));
  await page.evaluate(() => {
    // Counts what each slice ran and the frames the page got.
    const s = window.quorbel.session;
    const slice = s.runSlice.bind(s);
    window.bench = { executed: 0, frames: 0, inSlices: 0 };
    s.runSlice = (n, ms) => {
      const t = performance.now();
      const r = slice(n, ms);
      window.bench.inSlices += performance.now() - t;
      window.bench.executed += r.executed;
      return r;
    };
    const frame = () => { ++window.bench.frames; requestAnimationFrame(frame); };
    requestAnimationFrame(frame);
    // Break: from the key press's own time (the event waits for the slice
    // running then) to the frame that shows the stopped run.
    document.addEventListener('keydown', (e) => {
      if (e.key !== 'Escape') return;
      const pressed = e.timeStamp;
      requestAnimationFrame(() => {
        window.bench.breakMs = performance.now() - pressed;
        window.bench.stopped = !window.quorbel.running;
      });
    }, true);
  });
  const native1 = nativeRate();
  // The Break key is pressed by the browser's input path while the run goes on.
  const runs = [];
  for (let i = 0; i < 5; ++i) {
    await page.evaluate(() => { window.bench.executed = 0; window.bench.frames = 0; window.bench.inSlices = 0; window.bench.t0 = performance.now(); });
    await page.click('#RunButton');
    await page.waitForTimeout(i === 0 ? 3000 : 700 + 97 * i);
    const during = await page.evaluate(() => ({ executed: window.bench.executed, frames: window.bench.frames,
      inSlices: window.bench.inSlices, t: performance.now() - window.bench.t0 }));
    await page.evaluate(() => { window.bench.breakMs = undefined; });
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => window.bench.breakMs !== undefined);
    const stop = await page.evaluate(() => ({ breakMs: window.bench.breakMs, stopped: window.bench.stopped }));
    if (!stop.stopped) throw new Error('Break did not stop the run');
    runs.push({ ...during, breakMs: stop.breakMs });
  }
  const native2 = nativeRate();
  // The same session module under node, with nothing to draw.
  const core = await createRequire(import.meta.url)(join(site, 'quorbel.js'))({ wasmBinary: readFileSync(join(site, 'quorbel.wasm')) });
  const bare = new core.Session();
  bare.resizeTerminal(70, 10); // about the page's output window
  bare.loadProgram([...Array(256).keys()].map((a) => program[a] ?? 0), [], []);
  bare.startRun();
  let bareExecuted = 0;
  const bareStart = performance.now();
  while (performance.now() - bareStart < 2000) bareExecuted += bare.runSlice(0, 8).executed;
  const bareRate = bareExecuted / ((performance.now() - bareStart) / 1000);
  bare.delete();
  const native = (native1 + native2) / 2;
  const rate = Math.max(...runs.map((r) => r.executed / (r.t / 1000)));
  const fps = Math.min(...runs.map((r) => r.frames / (r.t / 1000)));
  const breakWorst = Math.max(...runs.map((r) => r.breakMs));
  const status = await page.textContent('#Status');
  await context.close();

  let bytes = 0;
  for (const f of readdirSync(site)) if (statSync(join(site, f)).isFile()) bytes += statSync(join(site, f)).size;

  const median = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];
  rows.push(['native vantle-cli run, same program', `${mega(native1)}, ${mega(native2)}`, '']);
  rows.push(['page: full-speed Run, display live', mega(rate), '']);
  rows.push(['page / native', `**${fmt(100 * rate / native)} %**`, '≥ 25 %']);
  const best = runs.reduce((a, r) => (r.executed / r.t > a.executed / a.t ? r : a));
  rows.push(['share of the page\'s time in slices (the best run)', `${fmt(100 * best.inSlices / best.t)} %`, '']);
  rows.push(['the session module under node, nothing drawn', `${mega(bareRate)} (${fmt(100 * bareRate / native)} % of native)`, '']);
  rows.push(['frames per second during the runs (lowest)', fmt(fps), '≥ 30']);
  rows.push(['Break: key press to the next frame (worst of 5)', `${fmt(breakWorst)} ms`, '≤ 50 ms']);
  rows.push(['navigation to a usable page, first visit (median, worst of 5)', `${fmt(median(first), 0)} ms, ${fmt(Math.max(...first), 0)} ms`, '≤ 1 s']);
  rows.push(['navigation, later visits from the service worker (median, worst)', `${fmt(median(later), 0)} ms, ${fmt(Math.max(...later), 0)} ms`, '≤ 1 s']);
  rows.push(['the site folder', `${fmt(bytes / 1e6, 2)} MB (${bytes} bytes)`, '≤ 3 MB']);
  console.log(`status after Break: ${status}`);
  console.log('| measure | result | goal |\n|---|---|---|');
  for (const r of rows) console.log(`| ${r.join(' | ')} |`);
  const ok = rate / native >= 0.25 && fps >= 30 && breakWorst <= 50 && Math.max(...first, ...later) <= 1000
    && bytes <= 3e6;
  console.log(ok ? 'every goal met' : 'a goal was missed');
} finally {
  await browser.close();
  server.close();
  rmSync(work, { recursive: true, force: true });
}
