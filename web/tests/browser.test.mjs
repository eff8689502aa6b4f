// The browser edition in a real browser: Debian's Chromium, headless, driven
// by playwright-core over the built site folder (QUORBEL_SITE, default
// ../build-web/site), served from localhost as any static server would.
import { describe, it, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import { dirname, join, resolve } from 'node:path';
import { readFile } from 'node:fs/promises';
import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const site = resolve(process.env.QUORBEL_SITE ?? join(here, '../../build-web/site'));
const chromiumPath = process.env.CHROMIUM ?? '/usr/bin/chromium';

// The README's assignment: the model solution, one that forgets the letters,
// and the check file.
const sumModel = `        addi R3,R1,R2
        load R5,0Fh
        load R7,30h
        load R8,07h
        load R0,09h
        move R4,R3
        ror R4,4
        and R4,R4,R5
        jmpLE R4<=R0,high
        addi R4,R4,R8
high:   addi R4,R4,R7
        move RF,R4
        and R4,R3,R5
        jmpLE R4<=R0,low
        addi R4,R4,R8
low:    addi R4,R4,R7
        move RF,R4
        halt
`;
const sumWrong = sumModel.replace(/ *jmpLE R4<=R0,high\n *addi R4,R4,R8\n/, '')
  .replace(/ *jmpLE R4<=R0,low\n *addi R4,R4,R8\n/, '');
const sumChecks = `title = "Print the sum of R1 and R2 as two hex digits"
step_limit = 1000

[[case]]
name = "small sum"
setup = { R1 = 0x01, R2 = 0x02 }
expect = { result = "halted", output = "03", R1 = 0x01, R2 = 0x02 }

[[case]]
name = "digits above 9"
points = 2
expect = { result = "halted" }
inputs = [
  { setup = { R1 = 0x3C, R2 = 0x70 }, expect = { output = "AC" } },
  { setup = { R1 = 0xFF, R2 = 0x01 }, expect = { output = "00" } },
  { setup = { R1 = 0x80, R2 = 0x7F }, expect = { output = "FF" } },
]

[[case]]
name = "writes no memory, in few steps"
setup = { R1 = 0x12, R2 = 0x34 }
expect = { output_matches = "^[0-9A-F]{2}$", writes_within = [], steps_at_most = 40 }
`;

let server, browser;

async function open(query = '', options = {}) {
  const context = await browser.newContext({ acceptDownloads: true, ...options });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  // Every request the page makes, to check that nothing leaves its origin.
  page.requests = [];
  page.on('request', (r) => page.requests.push(r.url()));
  await page.goto(server.url + query);
  await page.waitForSelector('body[data-ready="true"]');
  page.errors = errors;
  return page;
}
const status = (page) => page.textContent('#Status');
const output = (page) => page.textContent('#OutputBox');
const untilStatus = (page, text) => page.waitForFunction(
  (t) => document.getElementById('Status').textContent === t, text);

// Types a source into the editor as a user would paste it.
async function typeSource(page, text) {
  await page.click('.cm-content');
  await page.keyboard.press('Control+A');
  await page.keyboard.press('Delete');
  await page.keyboard.insertText(text);
}
const editorText = (page) => page.evaluate(() =>
  [...document.querySelectorAll('.cm-line')].map((l) => l.textContent).join('\n'));

// Node 18's test runner runs hooks only in a suite, and only before its it() cases.
describe('the page in Chromium', () => {
  before(async () => {
    server = await serve(site, {
      'sum.toml': sumChecks,
      'broken.toml': 'title = "x"\n[[case]]\nname = "a"\nexpect = { R16 = 1 }\n',
      'regex.toml': '[[case]]\nname = "a"\nexpect = { output_matches = "(a)\\\\1" }\n',
    });
    browser = await chromium.launch({ executablePath: chromiumPath, args: ['--no-sandbox'] });
  });
  after(async () => {
    await browser?.close();
    server?.close();
  });

  it('Hello World assembled and run shows the greeting', async () => {
    const page = await open();
    await page.click('#HelloExampleButton');
    await page.click('#AssembleButton');
    assert.equal(await status(page), 'Ready');
    await page.keyboard.press('F8');
    assert.equal(await page.textContent('#Narration'), 'R1 := 10');
    await page.click('#RunButton');
    await untilStatus(page, 'Halted');
    assert.equal(await output(page), '\nHello world !!\n    from the\n  Quorbel\n');
    // A full-speed run leaves no sentence about an older instruction.
    assert.equal(await page.textContent('#Narration'), '');
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });

  it('the output shows control characters as the desktop does, as their control pictures', async () => {
    const page = await open();
    await typeSource(page, '        load RF,07h\n        load RF,41h\n        load RF,7Fh\n        halt\n');
    await page.keyboard.press('Control+F9');
    await page.click('#RunButton');
    await untilStatus(page, 'Halted');
    assert.equal(await output(page), '\u2407A\u2421');
    await page.context().close();
  });

  it('Step Back removes the last character and restores the registers', async () => {
    const page = await open();
    await typeSource(page, '        load RF,41h\n        load RF,42h\n        halt\n');
    await page.keyboard.press('Control+F9');
    await page.click('#StepButton');
    await page.click('#StepButton');
    assert.equal(await output(page), 'AB');
    assert.equal(await page.getAttribute('#Registers-15', 'aria-label'), 'RF: 42');
    await page.click('#StepBackButton');
    assert.equal(await output(page), 'A');
    assert.equal(await page.getAttribute('#Registers-15', 'aria-label'), 'RF: 41');
    assert.equal(await page.textContent('#Narration'), 'Stepped back to 02');
    await page.keyboard.press('Shift+F8');
    assert.equal(await output(page), '');
    assert.equal(await page.isDisabled('#StepBackButton'), true);
    await page.context().close();
  });

  it('a breakpoint stops the run before its instruction, set in the editor or the memory grid', async () => {
    const page = await open();
    await page.click('#HelloExampleButton');
    await page.click('.cm-line >> nth=7'); // "Ready:   halt", at 0E
    await page.keyboard.press('F5');
    await page.click('#AssembleButton');
    await page.click('#RunButton');
    await untilStatus(page, 'Breakpoint at 0E');
    assert.equal(await page.getAttribute('#SysRegs-0', 'aria-label'), 'PC: 0E');
    assert.match(await page.textContent('#BreakpointList'), /0E/);
    // The same program with the breakpoint moved to 0C from the memory grid.
    await page.click('#ClearBreakpointsButton');
    assert.equal(await status(page), 'All breakpoints cleared');
    await page.click('#MainMemory-12');
    await page.keyboard.press('F5');
    assert.equal(await page.getAttribute('#MainMemory-12', 'aria-label'), 'Memory 0C: B0, breakpoint');
    await page.click('#ZeroPCButton');
    await page.click('#RunButton');
    await untilStatus(page, 'Breakpoint at 0C');
    // Run continues from the breakpoint.
    await page.click('#RunButton');
    await untilStatus(page, 'Breakpoint at 0C');
    await page.context().close();
  });

  it('Run to Cursor stops at the caret\'s line; a watchpoint stops after the write', async () => {
    const page = await open();
    await typeSource(page, '        load R1,41h\n        store R1,[80h]\n        load R2,5\n        halt\n');
    await page.click('#AssembleButton');
    await page.click('.cm-line >> nth=1'); // the store, at 02
    await page.keyboard.press('F4');
    await untilStatus(page, 'Cursor at 02');
    assert.equal(await page.getAttribute('#SysRegs-0', 'aria-label'), 'PC: 02');
    assert.equal(await page.textContent('#RunCount'), '1 instruction');
    await page.click('#MainMemory-128');
    await page.keyboard.press('Shift+F5');
    assert.equal(await status(page), 'Watchpoint on [80]');
    assert.equal(await page.getAttribute('#MainMemory-128', 'aria-label'), 'Memory 80: 00, watchpoint');
    assert.match(await page.textContent('#WatchpointList'), /\[80\] on write/);
    await page.click('#RunButton');
    await untilStatus(page, 'Watchpoint: [80] 00->41');
    assert.equal(await page.getAttribute('#SysRegs-0', 'aria-label'), 'PC: 04');
    assert.equal(await page.textContent('#RunCount'), '1 instruction'); // this run's
    // Only when it equals 42: the same write no longer stops the run.
    await page.click('#ZeroPCButton');
    await page.selectOption('#WatchpointList select', '2');
    await page.fill('#WatchpointList input', '42');
    await page.press('#WatchpointList input', 'Enter');
    await page.click('#RunButton');
    await untilStatus(page, 'Halted');
    await page.context().close();
  });

  it('the debugger at a chosen speed: gutter breakpoint, narration, the PC line, Run Back, Clear', async () => {
    const page = await open();
    await page.click('#HelloExampleButton');
    // The assembler's own highlighting.
    assert.equal(await page.textContent('.cm-line >> nth=0 >> .asm-keyword'), 'load');
    assert.equal(await page.textContent('.cm-line >> nth=0 >> .asm-comment'), ';the start of the string');
    await page.click('#AssembleButton');
    // A click in the gutter beside line 5 ("addi R1,R1,R2", at 08).
    await page.locator('.cm-line >> nth=4').evaluate((e) => e.scrollIntoView({ block: 'center' }));
    const gutter = await page.locator('.cm-bp-gutter').boundingBox();
    const line = await page.locator('.cm-line >> nth=4').boundingBox();
    await page.mouse.click(gutter.x + gutter.width / 2, line.y + line.height / 2);
    assert.equal(await page.textContent('#BreakpointList'), '08');
    await page.selectOption('#SpeedBox', '100');
    await page.click('#RunButton');
    await untilStatus(page, 'Breakpoint at 08');
    assert.equal(await page.textContent('#Narration'), 'RF := memory[R1] = memory[10] = 0A (character 0A written to the output)');
    assert.match(await page.textContent('.cm-pc-line'), /^\s+addi\s+R1,R1,R2\s+;increase address$/);
    await page.click('#RunButton');
    // The status says the same at the next stop: wait for the lap's character.
    await page.waitForFunction(() => document.getElementById('OutputBox').textContent === '\nH'
      && document.getElementById('Status').textContent === 'Breakpoint at 08');
    // Run Back undoes the lap back to the breakpoint, the output with it.
    await page.click('#RunBackButton');
    assert.equal(await output(page), '\n');
    assert.equal(await page.getAttribute('#SysRegs-0', 'aria-label'), 'PC: 08');
    assert.equal(await page.textContent('#Narration'), 'Stepped back 4 instructions to 08');
    // Clear: memory and registers only, PC stays.
    await page.click('#ClearButton');
    await page.uncheck('#PCChecked');
    await page.click('#ClearOk');
    // The dialog's close event comes as a task of its own after the click.
    await page.waitForFunction(() => document.getElementById('MainMemory-0').getAttribute('aria-label') === 'Memory 00: 00');
    assert.equal(await page.getAttribute('#Registers-1', 'aria-label'), 'R1: 00');
    assert.equal(await page.getAttribute('#SysRegs-0', 'aria-label'), 'PC: 08');
    await page.context().close();
  });

  it('a check file passes one submission and fails another', async () => {
    const page = await open('?check=sum.toml');
    await typeSource(page, sumModel);
    await page.click('#AssembleButton');
    await page.click('#CheckButton');
    await page.waitForSelector('#CheckDialog[open]');
    assert.equal(await page.textContent('#CheckSummary'), 'current program: 8 points, 5 of 5 cases passed');
    await page.click('#CheckCloseButton');

    await typeSource(page, sumWrong);
    await page.click('#AssembleButton');
    await page.click('#CheckButton');
    await page.waitForSelector('#CheckDialog[open]');
    assert.equal(await page.textContent('#CheckSummary'), 'current program: 4 points, 3 of 5 cases passed');
    const failed = await page.$$eval('#CheckCases tbody tr', (rows) =>
      rows.map((r) => [...r.cells].map((c) => c.textContent)));
    assert.deepEqual(failed[1], ['FAIL', 'digits above 9 [1]', '0/2']);
    // The first failed case is shown: expected beside actual, marked.
    const differs = await page.$$eval('#CheckComparison td.differs', (cells) => cells.map((c) => c.textContent));
    assert.ok(differs.includes('"AC"'), JSON.stringify(await page.$$eval('#CheckComparison tr', (r) => r.map((x) => x.textContent))));
    await page.click('#CheckCloseButton');
    // Nothing went anywhere but the page's own folder.
    assert.ok(page.requests.some((u) => u.endsWith('/sum.toml')));
    assert.deepEqual(page.requests.filter((u) => !u.startsWith(server.url)), []);
    await page.context().close();
  });

  it('a broken check file or a refused pattern gets a clear message and changes nothing', async () => {
    for (const [name, message] of [
      ['broken.toml', /broken\.toml:4:\d+: error: .*R16/],
      ['regex.toml', /regex\.toml:3:\d+: error: .*back-reference \\1 is not supported/],
      ['missing.toml', /Cannot read the check file "missing\.toml": 404/],
      ['../x.toml', /no check file name beside this page/],
    ]) {
      const page = await open(`?check=${encodeURIComponent(name)}`);
      await page.click('#HelloExampleButton');
      await page.click('#AssembleButton');
      const before = await page.$$eval('#MainMemory [role="gridcell"]', (c) => c.map((x) => x.textContent).join());
      await page.click('#CheckButton');
      await page.waitForSelector('#MessageDialog[open]');
      assert.match(await page.textContent('#MessageText'), message);
      await page.click('#MessageButtons button');
      assert.equal(await page.$$eval('#MainMemory [role="gridcell"]', (c) => c.map((x) => x.textContent).join()), before);
      assert.equal(await page.isVisible('#CheckDialog'), false);
      await page.context().close();
    }
  });

  it('a .prg image opens and saves byte for byte; other files get the desktop\'s messages', async () => {
    const page = await open();
    const image = Buffer.alloc(1024);
    for (let i = 0; i < 256; ++i) image.writeUInt32LE((i * 37 + 11) & 0xff, 4 * i);
    await page.setInputFiles('#OpenFile', { name: 'round.prg', mimeType: 'application/octet-stream', buffer: image });
    await page.waitForFunction(() => document.getElementById('MainMemory-1').textContent === '30');
    assert.equal(await page.title(), 'Quorbel - round.prg');
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#SaveButton')]);
    assert.equal(download.suggestedFilename(), 'round.prg');
    assert.deepEqual(await readFile(await download.path()), image);

    for (const [file, message] of [
      [{ name: 'notes.txt', buffer: Buffer.from('hello') },
        'Cannot open "notes.txt": Quorbel opens memory images (*.prg) and assembler sources (*.asm).'],
      [{ name: 'short.prg', buffer: Buffer.from('abc') },
        'Cannot load "short.prg": a memory image holds 1024 bytes, this file only 3.'],
      [{ name: 'big.prg', buffer: Buffer.concat([Buffer.from([0, 1, 0, 0]), Buffer.alloc(1020)]) },
        'Cannot load "big.prg": cell 00 holds 256; a memory image holds bytes 00-FF only.'],
    ]) {
      await page.setInputFiles('#OpenFile', { mimeType: 'application/octet-stream', ...file });
      await page.waitForSelector('#MessageDialog[open]');
      assert.equal(await page.textContent('#MessageText'), message);
      await page.click('#MessageButtons button');
      assert.equal(await page.textContent('#MainMemory-1'), '30'); // memory untouched
    }
    // An .asm file goes to the editor, its bytes as Latin-1 characters.
    await page.setInputFiles('#OpenFile', { name: 'one.asm', mimeType: 'text/plain',
      buffer: Buffer.from([0x09, 0x68, 0x61, 0x6c, 0x74, 0x20, 0x3b, 0xe9]) });
    await page.waitForFunction(() => document.querySelector('.cm-line').textContent.includes('halt'));
    assert.equal(await editorText(page), '\thalt ;\u00e9');
    // A leading UTF-8 byte-order mark is skipped; Save Source writes the text's bytes.
    await page.setInputFiles('#OpenFile', { name: 'bom.asm', mimeType: 'text/plain',
      buffer: Buffer.from('\xef\xbb\xbf        halt\n', 'latin1') });
    await page.waitForFunction(() => document.querySelector('.cm-line').textContent === '        halt');
    const [source] = await Promise.all([page.waitForEvent('download'), page.click('#SaveSourceButton')]);
    assert.equal(source.suggestedFilename(), 'bom.asm');
    assert.deepEqual(await readFile(await source.path()), Buffer.from('        halt\n'));
    await page.context().close();
  });

  it('the error list names each error and jumps to it; a word from another machine gets a note', async () => {
    const page = await open();
    await typeSource(page, '        load R1,1\n        mul R3,R1,R2\n        load R16,1\n');
    await page.click('#AssembleButton');
    assert.equal(await status(page), '3 errors');
    assert.deepEqual(await page.$$eval('#ErrorBox li', (items) => items.map((li) => li.textContent)), [
      "line 2: Syntax error. Expected: ':'",
      'line 2: Unknown identifier. Expected: mnemonic, nothing',
      'line 2: note: mul is not an instruction of this machine; the nearest are addi, addf',
      'line 3: Syntax error. Expected: register',
    ]);
    // A click puts the caret on the error's line and column.
    await page.click('#ErrorBox li >> nth=3');
    const caret = await page.evaluate(() => {
      const sel = window.getSelection();
      return { line: sel.anchorNode.parentElement.closest('.cm-line').textContent };
    });
    assert.equal(caret.line, '        load R16,1');
    await page.context().close();
  });

  it('copy link puts the source into the address; the link opens it; a broken link changes nothing', async () => {
    const page = await open('', { permissions: ['clipboard-read', 'clipboard-write'] });
    const source = '; caf\u00e9 #1 & more\n        load RF,41h\n        halt\n';
    await typeSource(page, source);
    await page.click('#CopyLinkButton');
    const url = page.url();
    assert.match(url, /#asm=[A-Za-z0-9_-]+$/);
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), url);
    const second = await page.context().newPage();
    await second.goto(url);
    await second.waitForSelector('body[data-ready="true"]');
    assert.equal(await editorText(second), source);
    await page.context().close();

    const broken = await open('#asm=%%%not-base64');
    await broken.waitForSelector('#MessageDialog[open]');
    assert.match(await broken.textContent('#MessageText'), /damaged\. Nothing was changed\./);
    await broken.click('#MessageButtons button');
    assert.equal(await editorText(broken), '');
    await broken.context().close();
  });

  it('memory cells are edited in place: hex digits, Enter commits and moves on, Escape cancels', async () => {
    const page = await open();
    await page.focus('#MainMemory');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.type('3g');          // g is no hex digit: never reaches the cell
    await page.keyboard.press('Enter');
    assert.equal(await page.getAttribute('#MainMemory-1', 'aria-label'), 'Memory 01: 03');
    assert.equal(await page.getAttribute('#MainMemory', 'aria-activedescendant'), 'MainMemory-2');
    await page.keyboard.type('FF');
    await page.keyboard.press('Escape');
    assert.equal(await page.getAttribute('#MainMemory-2', 'aria-label'), 'Memory 02: 00');
    // The disassembly follows memory; Enter on its line sets PC.
    assert.match(await page.textContent('#disasm-0'), /^00:\s+00,03/);
    await page.focus('#DisasmList');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    assert.equal(await page.getAttribute('#SysRegs-0', 'aria-label'), 'PC: 02');
    await page.dblclick('#disasm-3');
    assert.equal(await page.getAttribute('#SysRegs-0', 'aria-label'), 'PC: 06');
    await page.click('#ZeroPCButton');
    assert.equal(await page.getAttribute('#SysRegs-0', 'aria-label'), 'PC: 00');
    await page.context().close();
  });

  it('Tab walks the controls in order, and axe finds nothing serious, light and dark', async () => {
    const page = await open('', { bypassCSP: true });
    const stops = [];
    for (let i = 0; i < 40; ++i) {
      // Tab indents in the editor; Escape, then Tab, leaves it.
      if (stops.at(-1) === 'cm-content') await page.keyboard.press('Escape');
      await page.keyboard.press('Tab');
      stops.push(await page.evaluate(() => {
        const e = document.activeElement;
        return e.id || e.className || e.tagName;
      }));
    }
    const order = ['OpenButton', 'SaveButton', 'RunButton', 'StepButton', 'RunToCursorButton', 'SpeedBox', 'ClearButton',
      'CheckButton', 'HelpButton', 'MainMemory', 'Registers', 'SysRegs', 'ZeroPCButton', 'DisasmList',
      'ClearBreakpointsButton', 'WatchButton', 'OutputBox', 'AssembleButton', 'HelloExampleButton', 'cm-content', 'ErrorBox'];
    let at = -1;
    for (const id of order) {
      const next = stops.findIndex((s, i) => i > at && s === id);
      assert.ok(next > at, `${id} after ${stops[at]} in ${stops.join(' ')}`);
      at = next;
    }
    await page.addScriptTag({ path: join(here, '../node_modules/axe-core/axe.min.js') });
    // A watchpoint, so that its list's controls are scanned too.
    await page.click('#MainMemory-128');
    await page.keyboard.press('Shift+F5');
    await page.selectOption('#WatchpointList select', '2');
    for (const colorScheme of ['light', 'dark']) {
      await page.emulateMedia({ colorScheme });
      await page.click('#HelloExampleButton');
      await page.click('#AssembleButton');
      const violations = await page.evaluate(async () => (await axe.run()).violations
        .filter((v) => v.impact === 'serious' || v.impact === 'critical')
        .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).slice(0, 5).join(', ')}`));
      assert.deepEqual(violations, [], colorScheme);
    }
    await page.context().close();
  });

  it('the endless-loop notice offers to break the run, which goes on meanwhile', async () => {
    const page = await open();
    await typeSource(page, 'again:  jmp again\n');
    await page.click('#AssembleButton');
    await page.click('#RunButton');
    await page.waitForSelector('#LoopNotice:not([hidden])', { timeout: 5000 });
    assert.match(await page.textContent('#LoopNoticeText'),
      /^Endless loop: the state at step \d+ repeats at every step\. The program will never halt\.$/);
    assert.equal(await page.isEnabled('#BreakButton'), true); // still running
    assert.equal(await page.$('dialog[open]'), null);
    await page.click('#LoopBreakButton');
    assert.match(await status(page), /^Endless loop: the state at step \d+ repeats at every step$/);
    assert.equal(await page.isDisabled('#RunButton'), false);
    assert.equal(await page.isHidden('#LoopBreakButton'), true);
    // The next run starts without it.
    await page.click('#RunButton');
    assert.equal(await page.isHidden('#LoopNotice'), true);
    await page.keyboard.press('Escape');
    await untilStatus(page, 'Ready');
    await page.context().close();
  });

  it('Help shows the desktop\'s topics; F1 the topic of the focused control', async () => {
    const page = await open();
    await page.focus('#MainMemory');
    await page.keyboard.press('F1');
    await page.waitForSelector('#HelpDialog[open]');
    const text = await page.evaluate(() => document.getElementById('HelpText').shadowRoot.textContent);
    assert.match(text, /Main memory/);
    assert.match(text, /256 cells/);
    await page.click('#HelpNav button[data-topic="Instructions"]');
    assert.match(await page.evaluate(() => document.getElementById('HelpText').shadowRoot.textContent), /halt/);
    await page.context().close();
  });

  it('the page works offline after the first visit', async () => {
    const page = await open();
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.context().setOffline(true);
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    await page.click('#HelloExampleButton');
    await page.click('#AssembleButton');
    await page.click('#RunButton');
    await untilStatus(page, 'Halted');
    await page.context().close();
  });
});
