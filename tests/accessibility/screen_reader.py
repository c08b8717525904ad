"""The window as a screen reader meets it: the program runs on an X server with the
accessibility bus of at-spi2-core, keys go in through the X server (XTest) as from a keyboard,
and everything checked is read back through pyatspi, the interface screen readers use: the
names, roles, states and descriptions of what has focus, and the events the window sends as
its status changes.

Run by run_screen_reader (xvfb-run and dbus-run-session around it):

    screen_reader.py PROGRAM            the walk from start to a Move to Trash, by keyboard
    screen_reader.py PROGRAM --dump     prints the window's tree, for looking at it
"""

import ctypes
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def accessibility_bus():
    """The address of the accessibility bus, started on this session bus; None if it cannot."""
    from gi.repository import Gio, GLib

    try:
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    except GLib.Error as error:
        print("no session bus: " + error.message, file=sys.stderr)
        return None
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        try:
            reply = session.call_sync(
                "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 5000, None)
            return reply.unpack()[0]
        except GLib.Error as error:
            last = error.message
            time.sleep(0.2)
    print("the accessibility bus did not start: " + last, file=sys.stderr)
    return None


class Keyboard:
    """Key presses through the X server's XTest extension, as a keyboard makes them."""

    MODIFIERS = {"Shift": "Shift_L", "Ctrl": "Control_L", "Alt": "Alt_L"}
    CHARACTERS = {"/": "slash", ".": "period", "-": "minus", " ": "space"}

    def __init__(self):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeKeyEvent.argtypes = [
            ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            fail("cannot open the X display")

    def focus_window(self, title):
        """Gives the window titled `title` the X input focus, as a window manager does for a
        window that opens; True when there is one. Xvfb has no window manager."""
        x11, d = self.x11, self.display
        window_t = ctypes.c_ulong
        x11.XDefaultRootWindow.restype = window_t
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XQueryTree.argtypes = [ctypes.c_void_p, window_t, ctypes.POINTER(window_t),
                                   ctypes.POINTER(window_t),
                                   ctypes.POINTER(ctypes.POINTER(window_t)),
                                   ctypes.POINTER(ctypes.c_uint)]
        x11.XFetchName.argtypes = [ctypes.c_void_p, window_t, ctypes.POINTER(ctypes.c_char_p)]
        x11.XSetInputFocus.argtypes = [ctypes.c_void_p, window_t, ctypes.c_int, ctypes.c_ulong]

        def find(window):
            name = ctypes.c_char_p()
            if x11.XFetchName(d, window, ctypes.byref(name)) and name.value == title.encode():
                return window
            root, parent = window_t(), window_t()
            children, count = ctypes.POINTER(window_t)(), ctypes.c_uint()
            if not x11.XQueryTree(d, window, ctypes.byref(root), ctypes.byref(parent),
                                  ctypes.byref(children), ctypes.byref(count)):
                return None
            for i in range(count.value):
                found = find(children[i])
                if found:
                    return found
            return None

        window = find(x11.XDefaultRootWindow(d))
        if window:
            x11.XSetInputFocus(d, window, 2, 0)  # RevertToParent, CurrentTime
            x11.XFlush(d)
        return window is not None

    def code(self, name):
        keysym = self.x11.XStringToKeysym(name.encode())
        code = self.x11.XKeysymToKeycode(self.display, keysym)
        if not code:
            fail("no key for " + name)
        return code

    def press(self, combination):
        """Presses a combination such as "Shift+Tab" or "Ctrl+O" (X key names)."""
        *modifiers, key = combination.split("+")
        codes = [self.code(self.MODIFIERS[m]) for m in modifiers] + [self.code(key)]
        for code in codes:
            self.xtst.XTestFakeKeyEvent(self.display, code, 1, 0)
        for code in reversed(codes):
            self.xtst.XTestFakeKeyEvent(self.display, code, 0, 0)
        self.x11.XFlush(self.display)

    def type(self, text):
        for c in text:
            if c.isascii() and c.isalnum():
                self.press("Shift+" + c.lower() if c.isupper() else c)
            elif c == "_":
                self.press("Shift+minus")
            else:
                self.press(self.CHARACTERS[c])


class Reader:
    """What a screen reader knows: the tree, what has focus, and what was announced."""

    def __init__(self, pyatspi):
        self.pyatspi = pyatspi
        self.events = []  # (type, source's name, source's role) as each event came
        pyatspi.Registry.registerEventListener(
            self.note,
            "object:state-changed:focused", "object:property-change:accessible-name",
            "object:property-change:accessible-description",
            "object:property-change:accessible-value", "object:state-changed:checked",
            "object:text-changed", "window:activate", "window:create",
            "object:active-descendant-changed")
        from gi.repository import GLib
        self.context = GLib.MainContext.default()
        self.app = None

    def note(self, event):
        try:
            self.events.append((event.type, event.source.name, event.source.getRoleName(),
                                event.detail1, event.source))
        except Exception:  # the source went away before it could be read
            pass

    def pump(self, seconds=0.0):
        end = time.monotonic() + seconds
        while True:
            while self.context.iteration(False):
                pass
            if time.monotonic() >= end:
                return
            time.sleep(0.02)

    def wait(self, condition, what, timeout=30, quiet=False):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self.pump()
            try:
                found = condition()
            except Exception:  # an object gone while it was read: try again
                found = None
            if found:
                return found
            time.sleep(0.05)
        if quiet:
            return None
        fail("waited in vain for " + what + "\n" + self.describe_focus())

    def find_app(self, name):
        def app():
            desktop = self.pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                child = desktop.getChildAtIndex(i)
                if child is not None and child.name == name:
                    return child
            return None
        self.app = self.wait(app, "the program on the accessibility bus")
        return self.app

    def role(self, obj):
        return obj.getRoleName()

    def states(self, obj):
        state_set = obj.getState()
        return {self.pyatspi.stateToString(s) for s in state_set.getStates()}

    def walk(self, obj=None, depth=0):
        obj = obj or self.app
        yield obj, depth
        for i in range(obj.childCount):
            child = obj.getChildAtIndex(i)
            if child is not None:
                yield from self.walk(child, depth + 1)

    def focused(self):
        """What has keyboard focus, as a screen reader follows it: the object of the last
        focus event; for a table, its current cell."""
        self.pump()
        gained = [e[4] for e in self.events if e[0] == "object:state-changed:focused" and e[3]]
        # A closed menu's items are gone, and focus is back where it was before it opened.
        obj = next((o for o in reversed(gained) if self.alive(o)), None)
        if obj is None:
            return None
        if self.pyatspi.STATE_MANAGES_DESCENDANTS in obj.getState().getStates():
            for child, _ in self.walk(obj):
                if child is not obj and \
                        self.pyatspi.STATE_FOCUSED in child.getState().getStates():
                    return child
        return obj

    def alive(self, obj):
        try:
            states = obj.getState().getStates()
        except Exception:
            return False
        return self.pyatspi.STATE_DEFUNCT not in states and self.pyatspi.STATE_SHOWING in states

    def heard(self, obj):
        """What a screen reader says for `obj`: name, role, description and some states."""
        words = [obj.name, self.role(obj)]
        if obj.description:
            words.append(obj.description)
        states = self.states(obj)
        for state in ("checked", "disabled"):
            if state in states or (state == "disabled" and "enabled" not in states):
                words.append(state)
        return ", ".join(w for w in words if w)

    def describe_focus(self):
        try:
            obj = self.focused()
            return "focus is on: " + (self.heard(obj) if obj else "nothing")
        except Exception as error:
            return "focus unknown: %s" % error

    def find(self, role, name=None, within=None):
        for obj, _ in self.walk(within):
            if self.role(obj) == role and (name is None or obj.name == name):
                return obj
        return None

    def dump(self, within=None):
        for obj, depth in self.walk(within):
            print("  " * depth + self.heard(obj) + "  " + ",".join(sorted(self.states(obj))))

    def announced(self, since, kind, name, timeout=30):
        """Waits for an event of `kind` from an object called `name`, after event `since`."""
        def came():
            return any(e[0].startswith(kind) and e[1] == name for e in self.events[since:])
        if not self.wait(came, "%s from %r" % (kind, name), timeout, quiet=True):
            heard = sorted({e[1] for e in self.events[since:] if e[0].startswith(kind)})
            if os.environ.get("DUMP"):
                self.dump()
            fail("no %s from %r; there were from: %r" % (kind, name, heard))


def start(program, home):
    env = dict(os.environ)
    env.update({
        "QT_QPA_PLATFORM": "xcb",
        "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        "QT_ACCESSIBILITY": "1",
        "HOME": home,
        "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
        "XDG_CONFIG_HOME": os.path.join(home, ".config"),
        "LC_ALL": "C.UTF-8",
        "LANGUAGE": "",
    })
    return subprocess.Popen([program], env=env)


def main():
    if len(sys.argv) < 2:
        fail("usage: screen_reader.py PROGRAM [--dump]")
    program = os.path.abspath(sys.argv[1])
    if accessibility_bus() is None:
        print("SKIP: no accessibility bus here", file=sys.stderr)
        sys.exit(SKIP)
    import pyatspi

    keys = Keyboard()
    home = tempfile.mkdtemp(prefix="clearloft-a11y-")
    window = start(program, home)
    try:
        reader = Reader(pyatspi)
        reader.find_app("clearloft")
        if "--dump" in sys.argv:
            reader.pump(2)
            reader.dump()
            return
        walk(reader, keys, home)
        print("OK: the walk from start to Move to Trash, by keyboard alone")
    finally:
        window.terminate()
        try:
            window.wait(10)
        except subprocess.TimeoutExpired:
            window.kill()
        shutil.rmtree(home, ignore_errors=True)


def expect_focus(reader, keys, key, role, name, description=None):
    """Presses `key` and waits until what has focus is `role` called `name`."""
    keys.press(key)

    def arrived():
        obj = reader.focused()
        if obj is None or reader.role(obj) != role or obj.name != name:
            return None
        if description is not None and description not in obj.description:
            return None
        return obj
    return reader.wait(arrived, "%s to reach %s %r" % (key, role, name))


def make_folder(home):
    """A folder of two items above 1 MB: a file and a folder. Real bytes, not sparse files, so
    that the sizes on disk are what a removal frees."""
    folder = os.path.join(home, "data")
    os.makedirs(os.path.join(folder, "photos"))
    with open(os.path.join(folder, "big.bin"), "wb") as f:
        f.write(b"\1" * (3 << 20))
    with open(os.path.join(folder, "photos", "p.raw"), "wb") as f:
        f.write(b"\2" * (2 << 20))
    return folder


def walk(reader, keys, home):
    title = "Clearloft - Large File Detector"
    reader.wait(lambda: reader.find("frame", title), "the main window")
    if not keys.focus_window(title):
        fail("no X window titled " + title)
    browse = reader.wait(lambda: reader.focused() if reader.focused().name == "Browse..." else None,
                         "the focus on Browse when the window opens")
    if "Ctrl+O" not in browse.description:
        fail("Browse does not name its key: " + reader.heard(browse))
    if not reader.find("filler", "Idle"):
        fail("the spinner does not say it is idle")
    if os.environ.get("PROBE"):
        probe(reader, keys)
        return

    # The controls in reading order; those that take no input (Up, Stop, the removal buttons)
    # are passed over. The keys of each are in its description (its tool tip).
    order = [("spin button", "Min Size (MB)"), ("push button", "Start Scan"),
             ("check box", "Stay on this file system"), ("check box", "Count every level"),
             ("table", "Results"),
             ("check box", "Select All"), ("push button", "Clear Results"),
             ("push button", "Buy Me a Coffee"), ("push button", "Browse...")]
    for role, name in order:
        expect_focus(reader, keys, "Tab", role, name)
    for role, name in reversed(order[:-1]):
        expect_focus(reader, keys, "Shift+Tab", role, name)
    expect_focus(reader, keys, "Shift+Tab", "push button", "Browse...")

    # Ctrl+O: the folder chooser, its path typed; the window shows the folder.
    folder = make_folder(home)
    expect_focus(reader, keys, "Ctrl+o", "text", "Directory:")
    if not reader.find("dialog", "Select Drive or Folder to Scan"):
        fail("the folder chooser is not a dialog with its title")
    keys.type(folder)
    keys.press("Return")
    reader.wait(lambda: reader.find("label", folder), "the chosen folder in the window")
    keys.focus_window(title)  # what a window manager does as a dialog closes
    expect_focus(reader, keys, "Tab", "push button", "Up")
    expect_focus(reader, keys, "Tab", "spin button", "Min Size (MB)")
    keys.type("1")
    spin = reader.find("spin button", "Min Size (MB)")
    reader.wait(lambda: spin.queryValue().currentValue == 1, "the minimum size to read 1")

    # F5 scans the folder shown; the status line says how it went, as it changes.
    since = len(reader.events)
    keys.press("F5")
    reader.announced(since, "object:property-change:accessible-name", "\u2713 Found 2 item(s)")
    reader.announced(since, "object:property-change:accessible-name", "Idle")

    # The keyboard is back where the scan was started, the minimum size, not on a check box a
    # Space would toggle; on through the scan's controls into the table, a row is read with its
    # type, size and path.
    reader.wait(lambda: (lambda obj: obj is not None and obj.name == "Min Size (MB)")(
        reader.focused()), "the keyboard back on the minimum size")
    expect_focus(reader, keys, "Tab", "push button", "Start Scan")
    expect_focus(reader, keys, "Tab", "check box", "Stay on this file system")
    expect_focus(reader, keys, "Tab", "check box", "Count every level")
    big = os.path.join(folder, "big.bin")
    row = expect_focus(reader, keys, "Tab", "table cell", "big.bin")
    if row.description != "file, 3.00 MB, " + big:
        fail("the row reads: " + reader.heard(row))
    expect_focus(reader, keys, "Down", "table cell", "photos",
                 "folder, 2.00 MB, " + os.path.join(folder, "photos"))
    expect_focus(reader, keys, "Up", "table cell", "big.bin")

    # Space ticks the row: its box says so, and the selection summary is announced.
    since = len(reader.events)
    keys.press("space")
    reader.announced(since, "object:property-change:accessible-name", "1 item(s) selected")
    reader.announced(since, "object:property-change:accessible-name",
                     "3.00 MB selected, frees 3.00 MB on disk")
    tick = reader.wait(lambda: reader.find("table cell", "Select big.bin"), "the row's tick box")
    reader.wait(lambda: "checked" in reader.states(tick), "the tick to read as checked")

    # Tab leaves the table and Shift+Tab comes back to the same row.
    expect_focus(reader, keys, "Tab", "check box", "Select All")
    expect_focus(reader, keys, "Shift+Tab", "table cell", "big.bin")

    # Menu opens the row's menu; Escape closes it.
    expect_focus(reader, keys, "Menu", "menu item", "Open")
    expect_focus(reader, keys, "Down", "menu item", "Show in File Manager")
    expect_focus(reader, keys, "Escape", "table cell", "big.bin")
    expect_focus(reader, keys, "Shift+F10", "menu item", "Open")
    expect_focus(reader, keys, "Escape", "table cell", "big.bin")

    # Delete: the confirmation, No by default; Shift+Tab reaches Yes, and Return on it moves
    # the item to the trash.
    expect_focus(reader, keys, "Delete", "push button", "No")
    question = reader.find("alert", "Confirm Move to Trash") or reader.find(
        "dialog", "Confirm Move to Trash")
    if question is None:
        fail("the confirmation has no title a screen reader reads")
    if not reader.find("label", "Move 1 item(s) to the trash?\n\n"
                       "You can restore them from the trash until it is emptied.", question):
        fail("the confirmation does not say what it asks")
    expect_focus(reader, keys, "Shift+Tab", "push button", "Yes")
    since = len(reader.events)
    keys.press("Return")
    outcome = reader.wait(lambda: reader.find("alert", "Success") or reader.find(
        "dialog", "Success"), "the outcome")
    reader.wait(lambda: reader.find("label", "Moved 1 item(s) to the trash", outcome),
                "the outcome's text")
    keys.press("Return")
    reader.announced(since, "object:property-change:accessible-name", "0 item(s) selected")
    if not os.path.exists(os.path.join(home, ".local", "share", "Trash", "files", "big.bin")):
        fail("big.bin is not in the trash")
    if os.path.exists(big):
        fail("big.bin is still in the folder")


def probe(reader, keys):
    """PROBE="Tab Shift+Tab ...": prints what each key moves the focus to, and the events."""
    for key in os.environ["PROBE"].split():
        n = len(reader.events)
        if key.startswith("type:"):
            keys.type(key[5:])
        elif key == "refocus":
            keys.focus_window("Clearloft - Large File Detector")
        elif key == "dump":
            reader.dump()
            continue
        else:
            keys.press(key)
        reader.pump(0.7)
        print(key, "->", reader.describe_focus())
        for e in reader.events[n:]:
            print("   event", *e[:4])


if __name__ == "__main__":
    main()
