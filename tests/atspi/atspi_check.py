#!/usr/bin/env python3
"""What a screen reader receives from Vantle over AT-SPI.

Runs the simulator under an X server with a session bus of its own (see
run.sh), presses keys as a user does, and after each action reads the real
AT-SPI side: the object that got the focus last and its name, the
notification shown and its text. Exit status 0 when every action gave what
the table below expects.
"""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

VANTLE = sys.argv[1]
PROGRAM = bytes([0x22, 0x01, 0xC0, 0x00])  # load R2,01; halt


def prg(data):
    """A memory image: 256 little-endian 32-bit cells."""
    cells = list(data) + [0] * (256 - len(data))
    return b"".join(c.to_bytes(4, "little") for c in cells)


class Listener:
    def __init__(self):
        self.focus = None  # (role name, name) of the last focused object
        self.focus_events = 0
        self.notifications = []
        for kind in ("object:state-changed:focused", "object:state-changed:showing",
                     "window:activate"):
            pyatspi.Registry.registerEventListener(self.on_event, kind)

    def on_event(self, event):
        try:
            source = event.source
            role = source.getRoleName()
            name = source.name
        except Exception:  # the object went meanwhile
            return
        if event.type.startswith("object:state-changed:focused") and event.detail1:
            self.focus = (role, name)
            self.focus_events += 1
        elif event.type.startswith("object:state-changed:showing") and event.detail1:
            if source.getRole() == pyatspi.ROLE_NOTIFICATION:
                self.notifications.append(name)

    def pump(self, seconds):
        context = GLib.MainContext.default()
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while context.iteration(False):
                pass
            time.sleep(0.01)


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "100", *keys], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "100", text], check=True)


def app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        if a is not None and a.name in ("Quorbel", "Vantle"):
            return a
    return None


def find(root, predicate, depth=0):
    if root is None or depth > 12:
        return None
    if predicate(root):
        return root
    count = root.childCount
    # The grids' cells are not walked.
    if root.getRole() in (pyatspi.ROLE_TABLE, pyatspi.ROLE_LIST):
        return None
    for i in range(count):
        found = find(root.getChildAtIndex(i), predicate, depth + 1)
        if found is not None:
            return found
    return None


def main():
    work = tempfile.mkdtemp()
    program = os.path.join(work, "same.prg")
    with open(program, "wb") as f:
        f.write(prg(PROGRAM))
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
               HOME=work, XDG_CONFIG_HOME=os.path.join(work, "config"), LANGUAGE="en",
               LANG="C.UTF-8", LC_ALL="C.UTF-8", TMP=work, TEMP=work)
    listener = Listener()
    stderr_path = os.path.join(work, "stderr.txt")
    stderr = open(stderr_path, "wb")
    vantle = subprocess.Popen([VANTLE, program], env=env, stderr=stderr)
    failures = []
    try:
        for _ in range(100):
            listener.pump(0.1)
            if app() is not None and listener.focus is not None:
                break
        listener.pump(1.0)
        # The first start's help window has opened beside the main window
        # without taking the focus.
        start_focus = listener.focus
        print("at the start: focus=%r" % (start_focus,))
        if start_focus is None or start_focus[0] not in ("table", "table cell", "push button"):
            failures.append("at the start the focus is %r" % (start_focus,))
        # Walk with Tab until the memory grid's cell has the focus.
        for _ in range(16):
            if listener.focus and listener.focus[0] == "table cell" and \
                    listener.focus[1].startswith("00:"):
                break
            key("Tab")
            listener.pump(0.3)
        def minimise_and_restore():
            window = subprocess.run(["xdotool", "getactivewindow"], check=True,
                                    capture_output=True, text=True).stdout.strip()
            subprocess.run(["xdotool", "windowminimize", window], check=True)
            listener.pump(1.0)
            listener.focus = None
            subprocess.run(["xdotool", "windowactivate", window], check=True)

        def help_and_escape():
            key("F1")
            listener.pump(1.5)
            if listener.focus is None or listener.focus[1].startswith("02:"):
                failures.append("F1: the help window has not the focus: %r" % (listener.focus,))
            listener.focus = None
            key("Escape")

        def about_and_escape():
            key("alt+h")
            listener.pump(0.5)
            key("a")
            listener.pump(1.5)
            listener.focus = None
            key("Escape")

        table = [
            # action, keys, focused name afterwards (None: unchanged), announced
            ("Tab into the grid", None, "00: 22", None),
            ("Right", lambda: key("Right"), "01: 01", None),
            # The in-place editor opens on the next cell, named by it.
            ("type a value", lambda: (type_text("3C"), key("Return")), "02", None),
            ("F8", lambda: key("F8"), None, "R2 := 3C. Ready"),
            ("Shift+F8", lambda: key("shift+F8"), None, "Stepped back to 00. Ready"),
            ("F9 to halt", lambda: key("F9"), None, "Halted"),
            ("F5 on a cell", lambda: key("F5"), None, "Breakpoint at 02"),
            # Save first? No; then the file dialog.
            ("Ctrl+O and back", lambda: (key("ctrl+o"), listener.pump(1.0), key("n"),
                                         listener.pump(1.5), type_text(program),
                                         listener.pump(0.5), key("Return")),
             "02: C0, breakpoint", None),
            # Minimised and restored: the focus is back on the cell.
            ("to the back and to the front", minimise_and_restore, "02: C0, breakpoint", None),
            # Help on the cell; Escape closes it and the focus is back.
            ("F1 and Escape", help_and_escape, "02: C0, breakpoint", None),
            # The About box from the Help menu by keyboard; Escape closes it.
            ("About and Escape", about_and_escape, "02: C0, breakpoint", None),
        ]
        for action, act, focused, announced in table:
            before_notes = len(listener.notifications)
            if act:
                act()
            # Until what is expected has come, or a few seconds.
            for _ in range(30):
                listener.pump(0.1)
                got_focus = listener.focus[1] if listener.focus else None
                if (focused is None or got_focus == focused) and \
                        (announced is None or announced in listener.notifications[before_notes:]):
                    break
            listener.pump(0.3)
            got_focus = listener.focus[1] if listener.focus else None
            notes = listener.notifications[before_notes:]
            line = "%-18s focus=%r announced=%r" % (action, listener.focus, notes)
            print(line)
            if focused is not None and got_focus != focused:
                failures.append("%s: focus on %r, expected %r" % (action, got_focus, focused))
            if announced is not None and announced not in notes:
                failures.append("%s: announced %r, expected %r" % (action, notes, announced))
            if announced is None and notes:
                failures.append("%s: announced %r, expected nothing" % (action, notes))

        # The status bar's texts are in the tree.
        root = app()
        # The panels are a status bar inside the window's status bar.
        status = find(root, lambda o: o.getRole() == pyatspi.ROLE_STATUS_BAR and
                      o.childCount > 0 and
                      o.getChildAtIndex(0).getRole() == pyatspi.ROLE_STATUS_BAR)
        panels = status.getChildAtIndex(0) if status else None
        texts = [panels.getChildAtIndex(i).name for i in range(panels.childCount)] \
            if panels else []
        print("status bar:", texts)
        if "Breakpoint at 02" not in texts:
            failures.append("status bar texts %r" % texts)
    finally:
        vantle.terminate()
        try:
            vantle.wait(10)
        except subprocess.TimeoutExpired:
            vantle.kill()
        stderr.close()
    # Qt complains of value events from objects without a value interface.
    with open(stderr_path, encoding="utf-8", errors="replace") as f:
        complaints = [line for line in f if "ValueInterface" in line]
    if complaints:
        failures.append("%d complaints on stderr: %s" % (len(complaints), complaints[0].strip()))
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
