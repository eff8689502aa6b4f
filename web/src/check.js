// Check Program: a check file (picked, or ?check=NAME.toml beside the page)
// run on the program in memory by the checks room, and the Check window's
// report: every case with pass or fail and its points, expected beside
// actual with the differences marked.
import { utf8ToBinary, binaryToUtf8, bytesToBinary } from './core.js';
import { showMessage } from './dialogs.js';
import { loadRe2 } from './re2.js';

const $ = (id) => document.getElementById(id);
const SafeName = /^[A-Za-z0-9][A-Za-z0-9._-]*\.toml$/;

export class CheckViewer {
  constructor(app) {
    this.app = app;
    this.file = null; // { name, text }
    $('CheckFile').addEventListener('change', async (e) => {
      const f = e.target.files[0];
      if (!f) return;
      this.file = { name: f.name, text: bytesToBinary(new Uint8Array(await f.arrayBuffer())) };
      this.run();
    });
    $('CheckOtherButton').addEventListener('click', () => this.pick());
  }

  pick() { $('CheckFile').value = ''; $('CheckFile').click(); }

  async start() {
    if (!this.file && this.app.checkName) {
      const name = this.app.checkName;
      if (!SafeName.test(name)) {
        showMessage('Check Program', `"${name}" is no check file name beside this page (NAME.toml: letters, digits, ".", "_", "-").`);
        return;
      }
      try {
        const response = await fetch(name, { credentials: 'same-origin' });
        if (!response.ok) throw new Error(`${response.status} ${response.statusText}`);
        this.file = { name, text: bytesToBinary(new Uint8Array(await response.arrayBuffer())) };
      } catch (e) {
        showMessage('Check Program', `Cannot read the check file "${name}": ${e.message}.`);
        return;
      }
    }
    if (!this.file) { this.pick(); return; }
    this.run();
  }

  // The text goes to the checks room as the bytes of the file (UTF-8).
  async run() {
    const app = this.app;
    try {
      await loadRe2();
    } catch (e) {
      showMessage('Check Program', `The pattern matcher could not start: ${e.message}.`);
      return;
    }
    if (app.running) app.breakRun();
    const report = app.core.checkProgram(this.file.text, this.file.name, app.memoryValues(),
      'current program');
    if (report.error !== undefined) {
      this.file = null;
      showMessage('Check Program', binaryToUtf8(report.error));
      return;
    }
    this.show(report);
  }

  show(report) {
    const dialog = $('CheckDialog');
    const u = (t) => binaryToUtf8(t);
    $('CheckTitle').textContent = `Check Program - ${u(report.title)}`;
    $('CheckSummary').textContent =
      `current program: ${report.score} points, ${report.passed} of ${report.total} cases passed`;
    $('CheckSummary').dataset.maxScore = report.maxScore;
    const body = $('CheckCases').tBodies[0];
    body.textContent = '';
    report.cases.forEach((c, i) => {
      const tr = document.createElement('tr');
      tr.tabIndex = 0;
      tr.dataset.index = String(i);
      const cells = [c.passed ? 'pass' : 'FAIL', u(c.name), `${c.points}/${c.maxPoints}`];
      cells.forEach((t, k) => {
        const td = document.createElement('td');
        td.textContent = t;
        if (k === 0) td.className = c.passed ? 'pass' : 'fail';
        tr.append(td);
      });
      tr.addEventListener('click', () => this.select(report, i));
      tr.addEventListener('keydown', (e) => {
        if (e.key === 'Enter' || e.key === ' ') { this.select(report, i); e.preventDefault(); }
        if (e.key === 'ArrowDown') tr.nextElementSibling?.focus();
        if (e.key === 'ArrowUp') tr.previousElementSibling?.focus();
      });
      tr.addEventListener('focus', () => this.select(report, i));
      body.append(tr);
    });
    // The first failed case is shown first.
    const first = Math.max(0, report.cases.findIndex((c) => !c.passed));
    if (!dialog.open) dialog.showModal();
    body.rows[first]?.focus();
    this.select(report, first);
  }

  select(report, i) {
    const c = report.cases[i];
    for (const tr of $('CheckCases').tBodies[0].rows) tr.setAttribute('aria-selected', String(Number(tr.dataset.index) === i));
    if (!c) return;
    $('CheckStopped').textContent = `Run: ${binaryToUtf8(c.stop)}`;
    const body = $('CheckComparison').tBodies[0];
    body.textContent = '';
    for (const row of c.rows) {
      const tr = document.createElement('tr');
      const th = document.createElement('th');
      th.scope = 'row';
      th.textContent = binaryToUtf8(row.what);
      tr.append(th);
      for (const t of [row.expected, row.actual]) {
        const td = document.createElement('td');
        td.textContent = binaryToUtf8(t);
        if (row.differs) { td.className = 'differs'; td.title = 'differs'; }
        tr.append(td);
      }
      body.append(tr);
    }
  }
}

export { utf8ToBinary };
