// The browser edition's main view: the views of the session (grids, list,
// output, status) and the frame driver of a run. Every value shown is read
// from the session; every edit and command is sent to it.
import {
  loadCore, bytesToBinary, binaryToBytes, utf8ToBinary, binaryToUtf8, hex2,
  toBase64Url, fromBase64Url,
} from './core.js';
import { HexGrid } from './grid.js';
import { AsmEditor } from './editor.js';
import { showMessage } from './dialogs.js';
import { HelpViewer } from './help.js';
import { CheckViewer } from './check.js';

const $ = (id) => document.getElementById(id);

// The session's enumerations.
const Stop = { None: 0, Halted: 1, Invalid: 2, Breakpoint: 3, Break: 4, EndlessLoop: 5, Watchpoint: 6, Cursor: 7 };
const State = { Idle: 0, Running: 1, AtBreakpoint: 2, Halted: 3, Invalid: 4 };
const MemoryStore = 0, RegisterStore = 1, SysStore = 2;

const MaxSourceFileSize = 32 * 1024 * 1024;
const MaxSourceLineLength = 256 * 1024;

class App {
  constructor(core, help) {
    this.core = core;
    this.help = help;
    this.session = new core.Session();
    this.running = false;
    this.sliceMs = 8; // a full-speed slice; Break waits for it at most
    this.seen = { disasm: -1, terminal: -1, breakpoints: -1, watchpoints: -1, watched: 0 };
    this.imageName = 'program.prg';
    this.sourceName = 'program.asm';
    this.modified = false;
    this.mappedSource = null; // the text the source map belongs to
    this.checkName = new URLSearchParams(location.search).get('check');
    this.frame = this.frame.bind(this);
    this.buildViews();
    this.bindCommands();
    this.helpViewer = new HelpViewer(help);
    this.checkViewer = new CheckViewer(this);
  }

  buildViews() {
    const s = this.session;
    const commit = (store) => (i, value) => {
      const error = s.write(store, i, value);
      if (!error && store === MemoryStore) this.setModified(true);
      if (!error) this.setNarration('');
      this.afterChange();
      return error;
    };
    this.memory = new HexGrid({
      element: $('MainMemory'), count: 256, columns: 16,
      names: (i) => `Memory ${hex2(i)}`, digits: () => 2,
      rowLabel: (r) => hex2(r * 16), columnLabel: (c) => c.toString(16).toUpperCase(),
      commit: commit(MemoryStore), onError: (e) => this.setStatus(e, 'red'),
      onCurrent: (i) => this.setStatus(`Address ${hex2(i)}`, 'blue'),
    });
    this.cursorPlace = 'list'; // where Run to Cursor takes its line: the list or the editor
    document.addEventListener('focusin', (e) => {
      if (e.target.closest?.('#EditorText')) this.cursorPlace = 'editor';
      else if (e.target.closest?.('#DisasmList')) this.cursorPlace = 'list';
    });
    this.watchGrid = MemoryStore; // the grid Watch Cell acts on: the last one with the focus
    $('MainMemory').addEventListener('focus', () => { this.watchGrid = MemoryStore; });
    $('Registers').addEventListener('focus', () => { this.watchGrid = RegisterStore; });
    this.registers = new HexGrid({
      element: $('Registers'), count: 16, columns: 16,
      names: (i) => `R${i.toString(16).toUpperCase()}`, digits: () => 2,
      rowLabel: null, columnLabel: (c) => `R${c.toString(16).toUpperCase()}`,
      commit: commit(RegisterStore), onError: (e) => this.setStatus(e, 'red'),
    });
    this.sysRegs = new HexGrid({
      element: $('SysRegs'), count: 2, columns: 2,
      names: (i) => (i === 0 ? 'PC' : 'IR'), digits: (i) => (i === 0 ? 2 : 4),
      rowLabel: null, columnLabel: (c) => (c === 0 ? 'PC' : 'IR'),
      commit: commit(SysStore), onError: (e) => this.setStatus(e, 'red'),
    });

    // The disassembly list: 128 options the session fills and selects.
    const list = $('DisasmList');
    this.disasmItems = [];
    for (let line = 0; line < 128; ++line) {
      const item = document.createElement('div');
      item.setAttribute('role', 'option');
      item.id = `disasm-${line}`;
      item.dataset.line = String(line);
      item.setAttribute('aria-selected', 'false');
      list.append(item);
      this.disasmItems.push(item);
    }
    this.disasmCursor = 0;
    list.addEventListener('dblclick', (e) => {
      const item = e.target.closest('[role="option"]');
      if (item) this.setPcToLine(Number(item.dataset.line));
    });
    list.addEventListener('mousedown', (e) => {
      const item = e.target.closest('[role="option"]');
      if (item) this.moveDisasmCursor(Number(item.dataset.line));
    });
    list.addEventListener('keydown', (e) => {
      const moves = { ArrowUp: -1, ArrowDown: 1, PageUp: -8, PageDown: 8 };
      if (e.key in moves) { this.moveDisasmCursor(this.disasmCursor + moves[e.key]); e.preventDefault(); }
      else if (e.key === 'Home') { this.moveDisasmCursor(0); e.preventDefault(); }
      else if (e.key === 'End') { this.moveDisasmCursor(127); e.preventDefault(); }
      else if (e.key === 'Enter') { this.setPcToLine(this.disasmCursor); e.preventDefault(); }
    });
    const lineHeight = this.disasmItems[0].getBoundingClientRect().height || 19;
    s.setDisasmRows(Math.max(1, Math.floor(list.clientHeight / lineHeight)));

    this.editor = new AsmEditor({
      parent: $('EditorText'), core: this.core,
      onChange: () => this.sourceEdited(),
      onBreakpoint: (line, on) => this.editorBreakpoint(line, on),
      onAssemble: () => this.assemble(),
    });

    this.fitTerminal();
    new ResizeObserver(() => this.fitTerminal()).observe($('OutputBox'));

    const speeds = $('SpeedBox');
    for (const v of [0, ...s.speeds()]) {
      const o = document.createElement('option');
      o.value = String(v);
      o.textContent = v === 0 ? 'Full Speed' : v === 1 ? '1 instruction per second'
        : `${v} instructions per second`;
      speeds.append(o);
    }
    const saved = Number(localStorage.getItem('quorbel.speed') || 0);
    if (!s.setSpeed(saved)) speeds.value = String(saved);
  }

  fitTerminal() {
    const box = $('OutputBox');
    const probe = document.createElement('span');
    probe.textContent = 'x'.repeat(10);
    box.append(probe);
    const rect = probe.getBoundingClientRect();
    probe.remove();
    const style = getComputedStyle(box);
    const width = box.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    const height = box.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom);
    const columns = Math.max(1, Math.floor(width / (rect.width / 10)));
    const lineHeight = parseFloat(style.lineHeight) || rect.height;
    const rows = Math.max(1, Math.floor(height / lineHeight));
    this.session.resizeTerminal(columns, rows);
    this.draw();
  }

  bindCommands() {
    const on = (id, f) => $(id).addEventListener('click', f);
    on('RunButton', () => this.run());
    on('StepButton', () => this.step());
    on('BreakButton', () => this.breakRun());
    on('StepBackButton', () => this.stepBack());
    on('RunBackButton', () => this.runBack());
    on('RunToCursorButton', () => this.runToCursor());
    on('LoopBreakButton', () => this.breakLoop());
    on('WatchButton', () => this.toggleWatchpoint(this.watchGrid));
    on('ClearButton', () => this.clearDialog());
    on('ZeroPCButton', () => { this.session.write(SysStore, 0, 0); this.setNarration(''); this.afterChange(); });
    on('OpenButton', () => { $('OpenFile').value = ''; $('OpenFile').click(); });
    on('OpenSourceButton', () => { $('OpenFile').value = ''; $('OpenFile').click(); });
    on('SaveButton', () => this.saveImage());
    on('SaveSourceButton', () => this.saveSource());
    on('AssembleButton', () => this.assemble());
    on('HelloExampleButton', () => this.loadExample(this.help.examples.hello));
    on('OutputExampleButton', () => this.loadExample(this.help.examples.outputTest));
    on('CopyLinkButton', () => this.copyLink());
    on('ClearBreakpointsButton', () => this.clearBreakpoints());
    on('CheckButton', () => this.checkViewer.start());
    on('HelpButton', () => this.helpViewer.show(this.help.ids.MainWindow));
    $('OpenFile').addEventListener('change', (e) => this.openFile(e.target.files[0]));
    $('SpeedBox').addEventListener('change', (e) => {
      const v = Number(e.target.value);
      const error = this.session.setSpeed(v);
      if (error) this.setStatus(error, 'red'); else localStorage.setItem('quorbel.speed', String(v));
    });
    $('ErrorBox').addEventListener('click', (e) => {
      const item = e.target.closest('li');
      if (item) this.goToError(Number(item.dataset.index));
    });
    $('ErrorBox').addEventListener('keydown', (e) => {
      const n = this.errors?.length ?? 0;
      if (!n) return;
      const cur = this.selectedError ?? -1;
      if (e.key === 'ArrowDown') { this.selectError(Math.min(n - 1, cur + 1)); e.preventDefault(); }
      else if (e.key === 'ArrowUp') { this.selectError(Math.max(0, cur - 1)); e.preventDefault(); }
      else if (e.key === 'Enter' && cur >= 0) { this.goToError(cur); e.preventDefault(); }
    });
    document.addEventListener('keydown', (e) => this.shortcut(e));
  }

  shortcut(e) {
    if (document.querySelector('dialog[open]')) return;
    const k = e.key;
    if (k === 'F9' && e.ctrlKey && !e.shiftKey) { this.assemble(); }
    else if (k === 'F9' && !e.ctrlKey && e.shiftKey && !e.altKey) { this.assemble(); }
    else if (k === 'F9') { this.run(); }
    else if (k === 'F8' && e.shiftKey) { this.stepBack(); }
    else if (k === 'F8') { this.step(); }
    else if (k === 'F5' && e.ctrlKey && e.shiftKey) { this.clearBreakpoints(); }
    else if (k === 'F5' && e.shiftKey && document.activeElement === $('MainMemory')) { this.toggleWatchpoint(MemoryStore); }
    else if (k === 'F5' && e.shiftKey && document.activeElement === $('Registers')) { this.toggleWatchpoint(RegisterStore); }
    else if (k === 'F4') { this.runToCursor(); }
    else if (k === 'F5') {
      if (document.activeElement?.closest('#EditorText')) return; // the editor's own F5
      this.toggleBreakpointHere();
    } else if (k === 'F2' && e.ctrlKey) { this.clearDialog(); }
    else if (k === 'F1') { this.helpViewer.showFor(document.activeElement); }
    else if (k === 'Escape' && this.running) { this.breakRun(); }
    else return;
    e.preventDefault();
  }

  // ---- status ---------------------------------------------------------------
  setStatus(text, color = '') {
    const el = $('Status');
    if (el.textContent !== text) el.textContent = text;
    el.className = color;
  }
  // The narration tells what the last instruction did, or nothing when that
  // is not known (after a full-speed slice, Open, Clear or a typed value).
  setNarration(text) {
    const el = $('Narration');
    if (el.textContent !== text) el.textContent = text;
  }
  setModified(flag) {
    this.modified = flag;
    $('Modified').textContent = flag ? 'Modified' : '';
  }

  // ---- drawing ----------------------------------------------------------------
  draw() {
    const s = this.session;
    // Where the list is to scroll is read first, from the layout last painted:
    // read after the cells changed, it would cost a layout of its own.
    const dv = s.disasmVersion();
    const list = $('DisasmList');
    let listY = -1;
    if (dv !== this.seen.disasm) {
      const y = this.disasmItems[s.disasmTop()].offsetTop - this.disasmItems[0].offsetTop;
      if (Math.abs(list.scrollTop - y) > 1) listY = y;
    }
    const memory = s.store(MemoryStore);
    this.memory.draw(memory);
    this.registers.draw(s.store(RegisterStore));
    const sys = s.store(SysStore);
    this.sysRegs.draw(sys);
    const pc = sys[0];
    if (this.shownPc !== pc) {
      if (this.shownPc !== undefined) this.memory.mark(this.shownPc, 'pc', false);
      this.memory.mark(pc, 'pc', true);
      this.shownPc = pc;
    }
    if (dv !== this.seen.disasm) {
      this.seen.disasm = dv;
      const changed = s.disasmChanged(); // [line, text, ...]
      for (let i = 0; i < changed.length; i += 2) this.disasmItems[changed[i]].textContent = changed[i + 1];
      const selected = s.disasmSelected();
      if (this.disasmSelected !== selected) {
        if (this.disasmSelected >= 0) this.disasmItems[this.disasmSelected]?.setAttribute('aria-selected', 'false');
        if (selected >= 0) this.disasmItems[selected].setAttribute('aria-selected', 'true');
        this.disasmSelected = selected;
        if (selected >= 0) this.moveDisasmCursor(selected, false);
      }
      if (listY >= 0) list.scrollTop = listY;
      this.drawBreakpoints(true);
    }
    if (s.breakpointChanges() !== this.seen.breakpoints) this.drawBreakpoints(false);
    if (s.watchpointChanges() !== this.seen.watchpoints) this.drawWatchpoints();
    const count = s.runCount();
    const countText = count > 0 ? `${count} instruction${count === 1 ? '' : 's'}` : '';
    if ($('RunCount').textContent !== countText) $('RunCount').textContent = countText;
    const tv = s.terminalVersion();
    if (tv !== this.seen.terminal) {
      this.seen.terminal = tv;
      const lines = s.terminalLines();
      // As the desktop shows them: control characters as their control
      // pictures (U+2400-U+241F, DEL U+2421), every other byte as its Latin-1 character.
      $('OutputBox').textContent = lines.map((line) => line.replace(/[\x00-\x1f\x7f]/g,
        (c) => (c === '\x7f' ? '\u2421' : String.fromCharCode(0x2400 + c.charCodeAt(0))))).join('\n');
    }
    const canBack = !this.running && s.canStepBack();
    $('StepBackButton').disabled = !canBack;
    $('RunBackButton').disabled = !canBack;
    $('RunButton').disabled = this.running;
    $('RunToCursorButton').disabled = this.running;
    $('StepButton').disabled = this.running;
    $('BreakButton').disabled = !this.running;
  }

  drawBreakpoints(listOnly) {
    const s = this.session;
    this.seen.breakpoints = s.breakpointChanges();
    const bps = s.breakpoints();
    const set = new Set(bps);
    // The list's marks; with no breakpoint before or now there is nothing to redraw.
    if (set.size > 0 || this.listHadBreakpoints) {
      for (let line = 0; line < 128; ++line)
        this.disasmItems[line].classList.toggle('bp', set.has(s.addressOfLine(line)));
      this.listHadBreakpoints = set.size > 0;
    }
    if (listOnly) return;
    for (let a = 0; a < 256; ++a) this.memory.mark(a, 'bp', set.has(a));
    const ul = $('BreakpointList');
    ul.textContent = '';
    for (const a of bps) {
      const li = document.createElement('li');
      const b = document.createElement('button');
      b.textContent = hex2(a);
      b.title = `Remove the breakpoint at ${hex2(a)}`;
      b.setAttribute('aria-label', `Breakpoint at ${hex2(a)}, remove`);
      b.addEventListener('click', () => this.setBreakpoint(a, false));
      li.append(b);
      ul.append(li);
    }
  }

  drawWatchpoints() {
    const s = this.session;
    this.seen.watchpoints = s.watchpointChanges();
    const list = s.watchpoints();
    const grids = [this.memory, this.registers];
    const marked = [new Set(), new Set()];
    for (const w of list) marked[w.store].add(w.address);
    grids.forEach((g, store) => { for (let i = 0; i < g.count; ++i) g.mark(i, 'wp', marked[store].has(i)); });
    const ul = $('WatchpointList');
    ul.textContent = '';
    for (const w of list) {
      const li = document.createElement('li');
      const when = document.createElement('select');
      when.setAttribute('aria-label', `Watchpoint on ${w.name}: when it stops`);
      for (const [v, t] of [[0, 'on write'], [1, 'on change'], [2, 'equals']]) {
        const o = document.createElement('option');
        o.value = String(v);
        o.textContent = `${w.name} ${t}`;
        when.append(o);
      }
      when.value = String(w.when);
      li.append(when);
      if (w.when === 2) {
        const value = document.createElement('input');
        value.value = hex2(w.value);
        value.maxLength = 2;
        value.setAttribute('aria-label', `Watchpoint on ${w.name}: the value, hexadecimal`);
        value.addEventListener('change', () => {
          if (!/^[0-9a-fA-F]{1,2}$/.test(value.value)) { this.setStatus('Type a value 00-FF', 'red'); return; }
          this.setWatchpoint(w.store, w.address, 2, parseInt(value.value, 16));
        });
        li.append(value);
      }
      when.addEventListener('change', () => this.setWatchpoint(w.store, w.address, Number(when.value), w.value));
      const remove = document.createElement('button');
      remove.textContent = '×';
      remove.title = `Remove the watchpoint on ${w.name}`;
      remove.setAttribute('aria-label', `Remove the watchpoint on ${w.name}`);
      remove.addEventListener('click', () => { s.removeWatchpoint(w.store, w.address); this.draw(); });
      li.append(remove);
      ul.append(li);
    }
  }
  setWatchpoint(store, address, when, value) {
    const error = this.session.setWatchpoint(store, address, when, value);
    if (error) this.setStatus(error, 'red');
    this.draw();
  }
  toggleWatchpoint(store) {
    const grid = store === RegisterStore ? this.registers : this.memory;
    const address = grid.current;
    const name = store === RegisterStore ? `R${address.toString(16).toUpperCase()}` : `[${hex2(address)}]`;
    if (this.session.removeWatchpoint(store, address)) this.setStatus(`No watchpoint on ${name}`);
    else {
      const error = this.session.setWatchpoint(store, address, 0, 0);
      this.setStatus(error || `Watchpoint on ${name}`, error ? 'red' : 'blue');
    }
    this.draw();
  }

  showSourceLine() {
    const s = this.session;
    if (!s.sourceMapped() || this.mappedSource !== this.editor.text()) {
      this.editor.showPcLine(null);
      return;
    }
    const line = s.sourceLineAt(s.store(SysStore)[0]);
    this.editor.showPcLine(line >= 0 ? line : null);
  }

  narrate() {
    const w = this.session.watched();
    if (w !== this.seen.watched) {
      this.seen.watched = w;
      this.setNarration(this.session.narration());
    }
  }

  // After an edit or a command outside a run.
  afterChange() {
    this.draw();
    this.narrate();
    this.showSourceLine();
  }

  moveDisasmCursor(line, focus = true) {
    line = Math.max(0, Math.min(127, line));
    this.disasmItems[this.disasmCursor]?.classList.remove('cursor');
    this.disasmCursor = line;
    const item = this.disasmItems[line];
    item.classList.add('cursor');
    $('DisasmList').setAttribute('aria-activedescendant', item.id);
    if (focus) item.scrollIntoView({ block: 'nearest' });
  }

  setPcToLine(line) {
    if (this.running) return;
    const error = this.session.write(SysStore, 0, this.session.addressOfLine(line));
    if (error) this.setStatus(error, 'red'); else this.setNarration('');
    this.afterChange();
  }

  // ---- running ------------------------------------------------------------------
  run() {
    if (this.running) return;
    this.session.startRun();
    this.runStarted();
  }

  // Run to Cursor: to the editor's caret line when the editor had the focus
  // last (and its text is what is in memory), otherwise to the list's line.
  runToCursor() {
    if (this.running) return;
    const s = this.session;
    let address = s.addressOfLine(this.disasmCursor);
    if (this.cursorPlace === 'editor') {
      address = s.sourceMapped() && this.mappedSource === this.editor.text()
        ? s.addressOfSourceLine(this.editor.caretLine()) : -1;
      if (address < 0) { this.setStatus('No code of the assembled program on this line', 'red'); return; }
    }
    const error = s.runToCursor(address);
    if (error) { this.setStatus(error, 'red'); return; }
    this.runStarted();
  }

  runStarted() {
    $('LoopNotice').hidden = true;
    this.running = true;
    this.setStatus('Running...', 'green');
    this.draw();
    requestAnimationFrame(this.frame);
  }

  // At full speed the session runs in tasks of its own, one slice each, that
  // follow one another as long as the run goes on; input and the frames come
  // in between, and a frame draws what the slices did. At a chosen speed a
  // frame runs what is due by the session's clock.
  frame() {
    if (!this.running) return;
    if (this.session.speed() === 0) {
      if (!this.pumping) this.schedulePump();
      this.draw();
    } else {
      const r = this.session.runSlice(0, 8);
      this.draw();
      this.narrate();
      this.showSourceLine();
      if (r.stop !== Stop.None) { this.finishRun(r.stop, r.text); return; }
      if (r.loopNoticeDue) this.offerLoopBreak();
    }
    requestAnimationFrame(this.frame);
  }

  schedulePump() {
    if (!this.pumpChannel) {
      this.pumpChannel = new MessageChannel();
      this.pumpChannel.port1.onmessage = () => this.pump();
    }
    this.pumping = true;
    this.pumpChannel.port2.postMessage(null);
  }

  pump() {
    this.pumping = false;
    if (!this.running || this.session.speed() !== 0) return;
    const r = this.session.runSlice(0, this.sliceMs);
    if (r.executed > 0) this.setNarration('');
    if (r.stop !== Stop.None) { this.finishRun(r.stop, r.text); return; }
    if (r.loopNoticeDue) this.offerLoopBreak();
    this.schedulePump();
  }

  // The run goes on; the notice says why it never ends and offers Break.
  offerLoopBreak() {
    $('LoopNoticeText').textContent = `${this.session.loopText()}. The program will never halt.`;
    $('LoopBreakButton').hidden = false;
    $('LoopNotice').hidden = false;
  }

  breakLoop() {
    if (!this.running) return;
    this.session.breakLoop();
    this.finishRun(Stop.EndlessLoop, '');
  }

  breakRun() {
    if (!this.running) return;
    this.session.requestBreak();
    this.finishRun(Stop.Break, '');
  }

  finishRun(stop, text) {
    this.running = false;
    if (stop === Stop.EndlessLoop) $('LoopBreakButton').hidden = true;
    else $('LoopNotice').hidden = true;
    this.reportStop(stop, text);
    this.afterChange();
  }

  // text: the session's words for a breakpoint, a watchpoint or the cursor.
  reportStop(stop, text) {
    if (stop === Stop.Halted) this.setStatus('Halted', 'red');
    else if (stop === Stop.Invalid) this.setStatus('Invalid instruction', 'red');
    else if (stop === Stop.EndlessLoop && this.session.loopText()) this.setStatus(this.session.loopText(), 'red');
    else if (text) this.setStatus(text, 'blue');
    else this.setStatus('Ready');
  }

  step() {
    if (this.running) return;
    $('LoopNotice').hidden = true;
    this.setStatus('Running...', 'green');
    const r = this.session.step();
    const stop = r.stop !== Stop.None ? r.stop
      : r.result === -2 ? Stop.Halted : r.result === -1 ? Stop.Invalid : Stop.None;
    this.reportStop(stop, r.text);
    this.afterChange();
  }

  stepBack() {
    if (this.running) return;
    $('LoopNotice').hidden = true;
    if (!this.session.stepBack()) return;
    this.seen.watched = this.session.watched();
    this.afterChange();
    this.setNarration(`Stepped back to ${hex2(this.session.store(SysStore)[0])}`);
    this.setStatus('Ready');
  }

  runBack() {
    if (this.running) return;
    $('LoopNotice').hidden = true;
    let r, total = 0;
    do { r = this.session.runBack(1 << 20); total += r.undone; } while (!r.finished);
    if (total === 0) return;
    this.seen.watched = this.session.watched();
    this.afterChange();
    const pc = hex2(this.session.store(SysStore)[0]);
    this.setNarration(total === 1 ? `Stepped back 1 instruction to ${pc}`
      : `Stepped back ${total} instructions to ${pc}`);
    this.setStatus('Ready');
  }

  // ---- breakpoints -------------------------------------------------------------
  setBreakpoint(address, on) {
    const error = this.session.setBreakpoint(address, on);
    if (error) { this.setStatus(error, 'red'); return; }
    // The editor's gutter shows the same breakpoint while the source map holds.
    if (this.session.sourceMapped() && this.mappedSource === this.editor.text()) {
      const line = this.session.sourceLineAt(address);
      if (line >= 0 && this.session.addressOfSourceLine(line) === address) this.editor.setBreakpoint(line, on);
    }
    this.setStatus(on ? `Breakpoint at ${hex2(address)}` : `No breakpoint at ${hex2(address)}`, on ? 'blue' : '');
    this.draw();
  }
  toggleBreakpointHere() {
    const inGrid = document.activeElement === $('MainMemory');
    const address = inGrid ? this.memory.current : this.session.addressOfLine(this.disasmCursor);
    this.setBreakpoint(address, !this.session.breakpoint(address));
  }
  clearBreakpoints() {
    this.session.clearBreakpoints();
    for (const line of this.editor.breakpointLines()) this.editor.setBreakpoint(line, false);
    this.setStatus('All breakpoints cleared');
    this.draw();
  }
  editorBreakpoint(line, on) {
    if (!this.session.sourceMapped() || this.mappedSource !== this.editor.text()) return;
    const address = this.session.addressOfSourceLine(line);
    if (address >= 0) { this.session.setBreakpoint(address, on); this.draw(); }
  }

  // ---- the assembler --------------------------------------------------------------
  sourceEdited() {
    if (this.mappedSource !== null && this.session.sourceMapped()) this.session.endSourceMap();
    this.mappedSource = null;
    this.editor.showPcLine(null);
  }

  assemble() {
    if (this.running) this.breakRun();
    const text = this.editor.text();
    const result = this.core.assemble(bytesToBinary(binaryToBytes(text)));
    // The list: each line's errors, then its note (a word that is no
    // instruction of this machine, and the nearest ones).
    const notes = new Map(result.notes.map((n) => [n.line, n]));
    this.errors = [];
    result.errors.forEach((e, i) => {
      this.errors.push(e);
      const n = notes.get(e.line);
      if (n && result.errors[i + 1]?.line !== e.line) this.errors.push({ ...n, note: true });
    });
    this.selectedError = undefined;
    const box = $('ErrorBox');
    box.textContent = '';
    this.errors.forEach((e, i) => {
      const li = document.createElement('li');
      li.setAttribute('role', 'option');
      li.id = `error-${i}`;
      li.dataset.index = String(i);
      li.textContent = `line ${e.line + 1}: ${e.note ? 'note: ' : ''}${e.message}`;
      if (e.note) li.className = 'note';
      box.append(li);
    });
    if (result.errors.length) {
      this.goToError(0);
      this.setStatus(`${result.errors.length} error${result.errors.length === 1 ? '' : 's'}`, 'red');
      return false;
    }
    const lines = this.editor.breakpointLines();
    const breakpoints = [];
    for (const line of lines) {
      const a = result.sourceLines.indexOf(line);
      if (a >= 0) breakpoints.push(a);
    }
    const error = this.session.loadProgram(result.image, result.sourceLines, breakpoints);
    if (error) { showMessage('Quorbel', error); return false; }
    this.mappedSource = text;
    this.setModified(false);
    this.setStatus('Ready');
    this.setNarration('');
    this.afterChange();
    this.drawBreakpoints(false);
    return true;
  }

  selectError(i) {
    const box = $('ErrorBox');
    for (const li of box.children) li.setAttribute('aria-selected', String(Number(li.dataset.index) === i));
    this.selectedError = i;
    box.setAttribute('aria-activedescendant', `error-${i}`);
    box.children[i]?.scrollIntoView({ block: 'nearest' });
  }
  goToError(i) {
    const e = this.errors?.[i];
    if (!e) return;
    this.selectError(i);
    this.editor.goTo(e.line, e.column);
  }

  loadExample(text) {
    this.editor.setText(text);
    $('ErrorBox').textContent = '';
    this.editor.focus();
  }

  // ---- files -------------------------------------------------------------------------
  async openFile(file) {
    if (!file) return;
    const name = file.name;
    const lower = name.toLowerCase();
    if (lower.endsWith('.asm')) {
      if (file.size > MaxSourceFileSize) {
        showMessage('Quorbel', `Cannot open file "${name}". The file is larger than ${MaxSourceFileSize / 1048576} MB.`);
        return;
      }
      // A leading UTF-8 byte-order mark (editors on other systems write one) is no part of the source.
      const text = bytesToBinary(new Uint8Array(await file.arrayBuffer())).replace(/^\xEF\xBB\xBF/, '');
      if (text.split(/\r\n|\r|\n/).some((l) => l.length > MaxSourceLineLength)) {
        showMessage('Quorbel', `Cannot open file "${name}". A line of the file is longer than ${MaxSourceLineLength / 1024} KB.`);
        return;
      }
      this.sourceName = name;
      this.loadExample(text);
      return;
    }
    if (!lower.endsWith('.prg')) {
      showMessage('Quorbel', `Cannot open "${name}": Quorbel opens memory images (*.prg) and assembler sources (*.asm).`);
      return;
    }
    const bytes = new Uint8Array(await file.slice(0, 1 << 20).arrayBuffer());
    const result = this.core.loadImage(name, bytesToBinary(bytes));
    if (result.error) { showMessage('Quorbel', result.error); return; }
    if (this.running) this.breakRun();
    const error = this.session.loadProgram(result.values, [], this.session.breakpoints());
    if (error) { showMessage('Quorbel', error); return; }
    this.imageName = name;
    this.mappedSource = null;
    this.setNarration('');
    document.title = `Quorbel - ${name}`;
    this.setModified(false);
    this.setStatus('Ready');
    this.afterChange();
  }

  download(name, bytes, type) {
    const url = URL.createObjectURL(new Blob([bytes], { type }));
    const a = document.createElement('a');
    a.href = url;
    a.download = name;
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }

  saveImage() {
    const values = Array.from(this.session.store(MemoryStore));
    this.download(this.imageName, binaryToBytes(this.core.imageBytes(values)), 'application/octet-stream');
    this.setModified(false);
  }

  saveSource() {
    this.download(this.sourceName, binaryToBytes(this.editor.text()), 'text/plain');
  }

  // The source in the page address: #asm= and the bytes in base64url.
  async copyLink() {
    const fragment = `asm=${toBase64Url(binaryToBytes(this.editor.text()))}`;
    const url = `${location.origin}${location.pathname}${location.search}#${fragment}`;
    history.replaceState(null, '', `#${fragment}`);
    try {
      await navigator.clipboard.writeText(url);
      this.setStatus('Link copied');
    } catch {
      this.setStatus('The link is in the address bar');
    }
  }

  loadFragment() {
    const hash = location.hash.slice(1);
    if (!hash) return;
    const m = /^asm=(.*)$/s.exec(hash);
    try {
      if (!m) throw new Error('no program');
      const bytes = fromBase64Url(m[1]);
      if (bytes.length > MaxSourceFileSize) throw new Error('too large');
      this.loadExample(bytesToBinary(bytes));
      this.setStatus('Source loaded from the link');
    } catch {
      showMessage('Quorbel', 'The link holds no readable program: its address part after "#" is damaged. Nothing was changed.');
    }
  }

  clearDialog() {
    if (this.running) return;
    const dialog = $('ClearDialog');
    dialog.returnValue = '';
    dialog.showModal();
    dialog.addEventListener('close', () => {
      if (dialog.returnValue !== 'ok') return;
      const s = this.session;
      if ($('MemChecked').checked) {
        for (let a = 0; a < 256; ++a) s.load(MemoryStore, a, 0);
        this.setModified(false);
      }
      if ($('RegChecked').checked) for (let r = 0; r < 16; ++r) s.load(RegisterStore, r, 0);
      if ($('PCChecked').checked) s.load(SysStore, 0, 0);
      this.setNarration('');
      this.setStatus('Ready');
      this.afterChange();
    }, { once: true });
  }

  // The program in memory, for Check Program.
  memoryValues() { return Array.from(this.session.store(MemoryStore)); }
}

async function start() {
  try {
    const [core, help] = await Promise.all([
      loadCore(),
      fetch('help.json').then((r) => { if (!r.ok) throw new Error('help.json'); return r.json(); }),
    ]);
    const app = new App(core, help);
    window.quorbel = app; // for the tests and the benchmark
    app.draw();
    app.setStatus('Ready');
    app.loadFragment();
    document.body.dataset.ready = 'true';
  } catch (e) {
    $('Status').textContent = `The simulator could not start: ${e.message}`;
  }
  if ('serviceWorker' in navigator && location.protocol !== 'file:')
    navigator.serviceWorker.register('sw.js').catch(() => {});
}

// The page's modules run after quorbel.js (a deferred classic script).
if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', start);
else start();

export { utf8ToBinary, binaryToUtf8 };
