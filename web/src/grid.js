// A hex grid as the desktop draws it: memory 16 x 16, the registers, PC and
// IR. It draws the session's values and sends edits to it; it holds no value
// of its own. One Tab stop (arrows move the current cell); typing a hex
// digit or F2 or a double click edits the cell in place, Enter commits and
// moves on, Escape cancels. Screen readers see an ARIA grid whose cells are
// named by address (or register) and value.
import { hex2, hex4 } from './core.js';

export class HexGrid {
  // options: element, count, columns, names(i) -> "03" / "R3" / "PC",
  // digits(i) -> 2 or 4, rowLabel(r) or null, columnLabel(c) or null,
  // commit(i, value) -> error text or '', onCurrent(i)
  constructor(options) {
    Object.assign(this, options);
    this.current = 0;
    this.shown = new Int32Array(this.count).fill(-1);
    this.marks = new Uint8Array(this.count);
    this.cells = [];
    this.editor = null;
    this.build();
  }

  build() {
    const el = this.element;
    el.textContent = '';
    el.setAttribute('aria-rowcount', String(Math.ceil(this.count / this.columns) + (this.columnLabel ? 1 : 0)));
    if (this.columnLabel) {
      const head = document.createElement('div');
      head.setAttribute('role', 'row');
      if (this.rowLabel) {
        const corner = document.createElement('div');
        corner.setAttribute('role', 'columnheader');
        corner.setAttribute('aria-label', 'Address');
        head.append(corner);
      }
      for (let c = 0; c < this.columns; ++c) {
        const h = document.createElement('div');
        h.setAttribute('role', 'columnheader');
        h.textContent = this.columnLabel(c);
        head.append(h);
      }
      el.append(head);
    }
    for (let r = 0; r * this.columns < this.count; ++r) {
      const row = document.createElement('div');
      row.setAttribute('role', 'row');
      if (this.rowLabel) {
        const h = document.createElement('div');
        h.setAttribute('role', 'rowheader');
        h.textContent = this.rowLabel(r);
        row.append(h);
      }
      for (let c = 0; c < this.columns && r * this.columns + c < this.count; ++c) {
        const i = r * this.columns + c;
        const cell = document.createElement('div');
        cell.setAttribute('role', 'gridcell');
        cell.id = `${el.id}-${i}`;
        cell.dataset.index = String(i);
        cell.title = this.names(i);
        row.append(cell);
        this.cells.push(cell);
      }
      el.append(row);
    }
    el.addEventListener('keydown', (e) => this.onKey(e));
    el.addEventListener('mousedown', (e) => {
      const cell = e.target.closest('[role="gridcell"]');
      if (cell && !this.editor) this.setCurrent(Number(cell.dataset.index));
    });
    el.addEventListener('dblclick', (e) => {
      const cell = e.target.closest('[role="gridcell"]');
      if (cell) this.edit(Number(cell.dataset.index), null);
    });
    el.addEventListener('focus', () => this.updateCurrent());
    this.updateCurrent();
  }

  text(i, value) {
    return this.digits(i) === 4 ? hex4(value) : hex2(value);
  }

  // Draws the values (an Int32Array of the session's store); only cells
  // that changed are touched.
  draw(values) {
    for (let i = 0; i < this.count; ++i) {
      const v = values[i];
      if (this.shown[i] === v) continue;
      this.shown[i] = v;
      if (this.editor && this.editor.index === i) continue;
      const cell = this.cells[i];
      cell.textContent = this.text(i, v);
      this.label(i);
    }
  }

  // The accessible name: address (or register) and value, and what is set on it.
  label(i) {
    const cell = this.cells[i];
    const marks = (cell.classList.contains('bp') ? ', breakpoint' : '')
      + (cell.classList.contains('wp') ? ', watchpoint' : '');
    const text = `${this.names(i)}: ${this.text(i, this.shown[i])}${marks}`;
    if (cell.getAttribute('aria-label') !== text) cell.setAttribute('aria-label', text);
  }

  // Marks (breakpoints, PC) as classes.
  mark(i, className, on) {
    const cell = this.cells[i];
    if (cell.classList.contains(className) === on) return;
    cell.classList.toggle(className, on);
    if (className !== 'pc') this.label(i);
  }

  setCurrent(i) {
    this.current = Math.max(0, Math.min(this.count - 1, i));
    this.updateCurrent();
    if (this.onCurrent) this.onCurrent(this.current);
  }

  updateCurrent() {
    for (const c of this.element.querySelectorAll('.current')) c.classList.remove('current');
    const cell = this.cells[this.current];
    cell.classList.add('current');
    this.element.setAttribute('aria-activedescendant', cell.id);
    cell.scrollIntoView?.({ block: 'nearest', inline: 'nearest' });
  }

  onKey(e) {
    if (this.editor) return;
    const i = this.current;
    const moves = { ArrowLeft: -1, ArrowRight: 1, ArrowUp: -this.columns, ArrowDown: this.columns };
    if (e.key in moves && !e.altKey && !e.ctrlKey) {
      const n = i + moves[e.key];
      if (n >= 0 && n < this.count) this.setCurrent(n);
      e.preventDefault();
    } else if (e.key === 'Home' && !e.ctrlKey) {
      this.setCurrent(i - (i % this.columns)); e.preventDefault();
    } else if (e.key === 'End' && !e.ctrlKey) {
      this.setCurrent(Math.min(this.count - 1, i - (i % this.columns) + this.columns - 1)); e.preventDefault();
    } else if (e.key === 'F2' || e.key === 'Enter') {
      this.edit(i, null); e.preventDefault();
    } else if (/^[0-9a-fA-F]$/.test(e.key) && !e.ctrlKey && !e.altKey && !e.metaKey) {
      this.edit(i, e.key.toUpperCase()); e.preventDefault();
    }
  }

  // The in-place editor: hex digits only, so half-typed text never reaches
  // the session; the value is sent on Enter (or when the focus leaves).
  edit(i, typed) {
    this.setCurrent(i);
    const cell = this.cells[i];
    const digits = this.digits(i);
    const input = document.createElement('input');
    input.maxLength = digits;
    input.value = typed ?? this.text(i, this.shown[i]);
    input.setAttribute('aria-label', `${this.names(i)}, new value in hexadecimal`);
    input.spellcheck = false;
    input.autocomplete = 'off';
    this.editor = { index: i, input };
    cell.textContent = '';
    cell.append(input);
    input.focus();
    if (typed) input.setSelectionRange(1, 1); else input.select();
    input.addEventListener('input', () => {
      const clean = input.value.replace(/[^0-9a-fA-F]/g, '').toUpperCase().slice(0, digits);
      if (clean !== input.value) input.value = clean;
    });
    const finish = (commit, move, refocus = true) => {
      if (!this.editor || this.editor.input !== input) return;
      this.editor = null;
      let error = '';
      if (commit && input.value !== '') error = this.commit(i, parseInt(input.value, 16)) || '';
      input.remove();
      cell.textContent = this.text(i, this.shown[i]);
      this.label(i);
      if (error && this.onError) this.onError(error);
      if (move) this.setCurrent(i + 1 < this.count ? i + 1 : i);
      if (refocus) this.element.focus();
    };
    input.addEventListener('keydown', (e) => {
      if (e.key === 'Enter') { finish(true, true); e.preventDefault(); e.stopPropagation(); }
      else if (e.key === 'Escape') { finish(false, false); e.preventDefault(); e.stopPropagation(); }
      else if (e.key === 'Tab') { finish(true, false); }
      else e.stopPropagation();
    });
    input.addEventListener('blur', () => finish(true, false, false));
  }
}
