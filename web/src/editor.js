// The assembler editor: CodeMirror 6 with the assembler's own highlighting
// (each visible line goes through the wasm tokenizer and its six formats),
// line numbers, a breakpoint gutter (click a line; F5 toggles the caret's
// line) and the highlight of the line whose code is at PC.
import { EditorState, StateEffect, StateField, RangeSet, RangeSetBuilder } from '@codemirror/state';
import {
  EditorView, Decoration, ViewPlugin, GutterMarker, gutter, lineNumbers, keymap,
  highlightActiveLine, drawSelection,
} from '@codemirror/view';
import { defaultKeymap, history, historyKeymap, indentWithTab } from '@codemirror/commands';

const classes = [null, 'asm-keyword', 'asm-number', 'asm-string', 'asm-comment', 'asm-error'];
const marks = classes.map((c) => (c ? Decoration.mark({ class: c }) : null));

function highlighter(core) {
  const build = (view) => {
    const builder = new RangeSetBuilder();
    for (const { from, to } of view.visibleRanges) {
      for (let pos = from; pos <= to;) {
        const line = view.state.doc.lineAt(pos);
        if (line.length <= 4096) {
          const spans = core.highlight(line.text);
          for (let i = 0; i < spans.length; i += 3) {
            const start = Math.min(spans[i], line.length);
            const end = Math.min(spans[i + 1], line.length);
            if (end > start) builder.add(line.from + start, line.from + end, marks[spans[i + 2]]);
          }
        }
        pos = line.to + 1;
      }
    }
    return builder.finish();
  };
  return ViewPlugin.fromClass(class {
    constructor(view) { this.decorations = build(view); }
    update(u) { if (u.docChanged || u.viewportChanged) this.decorations = build(u.view); }
  }, { decorations: (v) => v.decorations });
}

// Breakpoints by line, kept as positions so they move with edits.
const toggleBreakpoint = StateEffect.define({ map: (v, m) => ({ pos: m.mapPos(v.pos), on: v.on }) });
const clearBreakpoints = StateEffect.define();
const breakpointMarker = new (class extends GutterMarker {
  toDOM() { const s = document.createElement('span'); s.className = 'cm-bp-marker'; s.textContent = '●'; return s; }
})();
const breakpointField = StateField.define({
  create: () => RangeSet.empty,
  update(set, tr) {
    set = set.map(tr.changes);
    for (const e of tr.effects) {
      if (e.is(clearBreakpoints)) set = RangeSet.empty;
      if (e.is(toggleBreakpoint)) {
        if (e.value.on) set = set.update({ add: [breakpointMarker.range(e.value.pos)] });
        else set = set.update({ filter: (from) => from !== e.value.pos });
      }
    }
    return set;
  },
});

const setPcLine = StateEffect.define();
const pcLineDecoration = Decoration.line({ class: 'cm-pc-line' });
const pcLineField = StateField.define({
  create: () => Decoration.none,
  update(deco, tr) {
    deco = deco.map(tr.changes);
    for (const e of tr.effects)
      if (e.is(setPcLine))
        deco = e.value === null ? Decoration.none : Decoration.set([pcLineDecoration.range(e.value)]);
    return deco;
  },
  provide: (f) => EditorView.decorations.from(f),
});

export class AsmEditor {
  // options: parent, core, onChange(), onBreakpoint(line0, on), onAssemble()
  constructor(options) {
    Object.assign(this, options);
    const self = this;
    const bpGutter = gutter({
      class: 'cm-bp-gutter',
      markers: (v) => v.state.field(breakpointField),
      initialSpacer: () => breakpointMarker,
      domEventHandlers: {
        mousedown(view, line) { self.toggleLine(view.state.doc.lineAt(line.from).number - 1); return true; },
      },
    });
    this.view = new EditorView({
      parent: this.parent,
      state: EditorState.create({
        doc: '',
        extensions: [
          breakpointField, bpGutter, lineNumbers(), pcLineField, history(), drawSelection(),
          highlightActiveLine(), highlighter(this.core),
          keymap.of([
            { key: 'F5', run: () => { this.toggleLine(this.caretLine()); return true; } },
            { key: 'Ctrl-F9', run: () => { this.onAssemble(); return true; } },
            indentWithTab, ...defaultKeymap, ...historyKeymap,
          ]),
          EditorView.updateListener.of((u) => { if (u.docChanged && this.onChange) this.onChange(); }),
          // Tab indents; Escape and then Tab leave the editor (CodeMirror's rule).
          EditorView.contentAttributes.of({ 'aria-label': 'Assembler source', 'aria-multiline': 'true',
            'aria-description': 'Press Escape, then Tab, to leave the editor' }),
        ],
      }),
    });
  }

  text() { return this.view.state.doc.toString(); }
  setText(text) {
    this.view.dispatch({ changes: { from: 0, to: this.view.state.doc.length, insert: text },
      effects: [clearBreakpoints.of(null), setPcLine.of(null)] });
  }
  caretLine() { return this.view.state.doc.lineAt(this.view.state.selection.main.head).number - 1; }
  lineCount() { return this.view.state.doc.lines; }

  breakpointLines() {
    const lines = [];
    const doc = this.view.state.doc;
    this.view.state.field(breakpointField).between(0, doc.length, (from) => {
      lines.push(doc.lineAt(from).number - 1);
    });
    return [...new Set(lines)].sort((a, b) => a - b);
  }
  hasBreakpoint(line) { return this.breakpointLines().includes(line); }
  setBreakpoint(line, on) {
    if (line < 0 || line >= this.lineCount() || this.hasBreakpoint(line) === on) return;
    const pos = this.view.state.doc.line(line + 1).from;
    this.view.dispatch({ effects: toggleBreakpoint.of({ pos, on }) });
  }
  toggleLine(line) {
    const on = !this.hasBreakpoint(line);
    this.setBreakpoint(line, on);
    if (this.onBreakpoint) this.onBreakpoint(line, on);
  }

  // The line (0-based) whose code is at PC; null for none.
  showPcLine(line) {
    if (line === this.pcLine) return;
    this.pcLine = line;
    const doc = this.view.state.doc;
    const valid = line !== null && line >= 0 && line < doc.lines;
    const pos = valid ? doc.line(line + 1).from : null;
    this.view.dispatch({ effects: setPcLine.of(pos),
      ...(valid ? { effects: [setPcLine.of(pos), EditorView.scrollIntoView(pos, { y: 'nearest' })] } : {}) });
  }

  goTo(line, column) {
    const doc = this.view.state.doc;
    const l = doc.line(Math.max(1, Math.min(doc.lines, line + 1)));
    const pos = l.from + Math.max(0, Math.min(l.length, column));
    this.view.dispatch({ selection: { anchor: pos }, scrollIntoView: true });
    this.view.focus();
  }
  focus() { this.view.focus(); }
}
