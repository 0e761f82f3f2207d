#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the built program from outside, as a child and a teacher use it:
real X input events (xdotool), the real X clipboard (xclip) and, to find
where the menu items are drawn, the desktop's accessibility bus (AT-SPI).

Runs inside an X server and a D-Bus session of its own (see run-e2e.sh).
With E2E_WM=openbox it starts that window manager first, so the windows get
a real frame (caption bar and borders) drawn around them. With E2E_SCALE the
program runs at that scale factor, and every size is that many times larger
on the screen, frame included.
Usage: e2e.py PROGRAM OUTPUT_FOLDER
"""
import os
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

PROGRAM = os.path.abspath(sys.argv[1])
OUTPUT = os.path.abspath(sys.argv[2])
TIMEOUT = 15.0
WM = os.environ.get("E2E_WM", "")
SCALE = float(os.environ.get("E2E_SCALE", "1"))
# The outer sizes of the main window, frame and menu bar included.
OUTER_WIDTH, HEIGHT_WITHOUT_KEYPAD, HEIGHT_WITH_KEYPAD = 800, 318, 488
# How long a wrong outer size may last after the window maps: a correction
# within the first few frames is acceptable, a lasting one is not.
SETTLE = 0.25
# The about window's strip cut off during the splash.
SPLASH_CUT = 28


def px(logical):
    """Logical pixels in the screen's pixels; a half pixel rounds up."""
    return int(logical * SCALE + 0.5)


class StepFailed(Exception):
    pass


def run(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout


def clipboard():
    r = subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING"],
                       capture_output=True, timeout=5)
    return r.stdout.decode("utf-8", "replace") if r.returncode == 0 else ""


def wait_for(what, check, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = check()
        if value:
            return value
        time.sleep(0.05)
    raise StepFailed("timed out waiting for " + what)


def wait_clipboard(what, predicate):
    def check():
        text = clipboard()
        return text if predicate(text) else None
    return wait_for(what + " on the clipboard", check)


def main_window():
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Projecte"],
                         capture_output=True, text=True).stdout.split()
    return out[0] if out else None


def window_named(name):
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name],
                         capture_output=True, text=True).stdout.split()
    return out[0] if out else None


def frame_extents(window):
    """Left, right, top, bottom of the frame the window manager publishes;
    zero where none frames the window."""
    out = run("xprop", "-id", window, "_NET_FRAME_EXTENTS")
    m = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", out)
    return tuple(int(v) for v in m.groups()) if m else (0, 0, 0, 0)


def outer(window):
    """(left, top, width, height) of the window's outer edge: the client
    geometry the X server reports plus the published frame."""
    info = run("xwininfo", "-id", window)
    def field(name):
        return int(re.search(name + r":\s*(-?\d+)", info).group(1))
    left, right, top, bottom = frame_extents(window)
    return (field("Absolute upper-left X") - left, field("Absolute upper-left Y") - top,
            field("Width") + left + right, field("Height") + top + bottom)


def screen_size():
    m = re.search(r"dimensions:\s*(\d+)x(\d+)", run("xdpyinfo"))
    return int(m.group(1)), int(m.group(2))


def expect_outer_size(window, height, what, timeout=SETTLE):
    """The outer size is 800 x height now, or within the settling time."""
    deadline = time.monotonic() + timeout
    while True:
        now = outer(window)
        if now[2:] == (px(OUTER_WIDTH), px(height)):
            return now
        if time.monotonic() >= deadline:
            raise StepFailed("%s: outer geometry %s, frame %s, not %d x %d" % (
                what, now, frame_extents(window), px(OUTER_WIDTH), px(height)))
        time.sleep(0.02)


def expect_centred(window, what):
    width, height = screen_size()
    left, top, w, h = outer(window)
    want = (max(0, (width - w) // 2), max(0, (height - h) // 2))
    if (left, top) != want:
        raise StepFailed("%s: outer top-left %s, not %s" % (what, (left, top), want))


def start_window_manager():
    if WM != "openbox":
        return None
    # The window manager says it is running by naming its check window on the
    # root window, then lists what it supports there: the program asks it for
    # its frame when it offers that. The root window is watched from before
    # the window manager starts, so no change is missed, and waited on however
    # long a loaded machine takes; only the window manager's end stops it.
    spy = subprocess.Popen(["xprop", "-root", "-spy"], stdout=subprocess.PIPE,
                           stderr=subprocess.DEVNULL, bufsize=0)
    wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL)
    ready = [re.compile(rb"^_NET_SUPPORTING_WM_CHECK\(WINDOW\): window id # 0x", re.M),
             re.compile(rb"^_NET_SUPPORTED\(ATOM\) = .*\b_NET_REQUEST_FRAME_EXTENTS\b", re.M)]
    try:
        seen = b""
        while not all(r.search(seen) for r in ready):
            readable, _, _ = select.select([spy.stdout], [], [], 1.0)
            if wm.poll() is not None:
                raise StepFailed("the window manager ended (status %d) before it "
                                 "was ready" % wm.returncode)
            if readable:
                chunk = os.read(spy.stdout.fileno(), 65536)
                if not chunk:
                    raise StepFailed("xprop stopped watching the root window")
                seen += chunk
    finally:
        spy.kill()
        spy.wait()
    return wm


def accessible_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == os.path.basename(PROGRAM):
            return app
    return None


def find_accessible(name, role):
    """The first showing accessible object with this name and role."""
    def search(node, depth):
        if node is None or depth > 12:
            return None
        try:
            if node.name == name and node.getRoleName() == role:
                ext = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                # A menu never opened still has places for its items.
                if ext.width > 0 and ext.height > 0 and node.getState().contains(
                        pyatspi.STATE_SHOWING):
                    return node
            for i in range(node.childCount):
                found = search(node.getChildAtIndex(i), depth + 1)
                if found is not None:
                    return found
        except Exception:
            return None
        return None
    return search(accessible_app(), 0)


def click_accessible(name, role="menu item"):
    node = wait_for("'%s' (%s) to be shown" % (name, role), lambda: find_accessible(name, role))
    ext = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    # Qt's accessibility bridge gives places in logical pixels, even at a
    # scale factor; the one screen starts at the origin.
    x, y = px(ext.x + ext.width / 2), px(ext.y + ext.height / 2)
    run("xdotool", "mousemove", "--sync", str(x), str(y))
    time.sleep(0.2)
    run("xdotool", "click", "1")
    time.sleep(0.3)


def type_answer(window, text):
    run("xdotool", "windowfocus", "--sync", window)
    run("xdotool", "type", "--delay", "30", text)
    run("xdotool", "key", "Return")


def start(home, height):
    """Starts the program; its main window has the outer size from the
    moment it maps."""
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG="C.UTF-8")
    if SCALE != 1:
        env["QT_SCALE_FACTOR"] = str(SCALE)
    process = subprocess.Popen([PROGRAM], env=env)
    window = wait_for("the main window", main_window)
    expect_outer_size(window, height, "just after the window mapped")
    expect_centred(window, "just after the window mapped")
    return process, window


def ended(process):
    """Waits for the program to end after "Salir"; it must end normally."""
    try:
        status = process.wait(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        raise StepFailed("the program did not end after Salir")
    if status != 0:
        raise StepFailed("the program ended with status %d" % status)


def settings(home):
    with open(os.path.join(home, ".config", "taulescorvil.ini"), "rb") as f:
        return f.read().decode("latin-1")


def spoken_product(text):
    m = re.fullmatch(r"(\d+) (?:per|por) (\d+)", text)
    return int(m.group(1)) * int(m.group(2)) if m else None


def log_files(home):
    """The runs' activity log files, oldest first, and their folder."""
    folder = os.path.join(home, ".local", "share", "taulescorvil")
    names = sorted(n for n in os.listdir(folder) if n.endswith(".txt"))
    return folder, [os.path.join(folder, n) for n in names]


def mode(path):
    return os.stat(path).st_mode & 0o777


def main():
    home = tempfile.mkdtemp(prefix="taulescorvil-e2e-")
    os.makedirs(os.path.join(home, ".config"))
    with open(os.path.join(home, ".config", "taulescorvil.ini"), "w") as f:
        f.write("[ZOVEZA]\nLLEGIR=SI\n")
    process = None
    wm = None
    step = "1: start with the reading option on"
    try:
        wm = start_window_manager()
        process, window = start(home, HEIGHT_WITHOUT_KEYPAD)
        question = wait_clipboard("a spoken multiplication question",
                                  lambda t: spoken_product(t) is not None)
        # The splash is over: the size and the place have stayed.
        placed = expect_outer_size(window, HEIGHT_WITHOUT_KEYPAD, "after the splash", timeout=0)
        expect_centred(window, "after the splash")
        time.sleep(0.3)
        run("import", "-window", window,
            os.path.join(OUTPUT, "e2e-window%s%s.png" % ("-" + WM if WM else "",
                                                          "-%gx" % SCALE if SCALE != 1 else "")))
        print("step 1 ok: outer %s, frame %s, question '%s'" % (
            placed, frame_extents(window), question))

        step = "2: a right answer"
        type_answer(window, str(spoken_product(question)))
        wait_clipboard("'Molt bé'", lambda t: t == "Molt bé")
        shown = time.monotonic()
        question = wait_clipboard("the next question", lambda t: spoken_product(t) is not None)
        waited = time.monotonic() - shown
        if waited < 1.3:
            raise StepFailed("the next question came after %.2f s, not 1.5 s" % waited)
        print("step 2 ok: next question '%s' after %.2f s" % (question, waited))

        step = "3: a wrong answer"
        type_answer(window, str(spoken_product(question) + 1))
        wait_clipboard("'No és correcte'", lambda t: t == "No és correcte")
        print("step 3 ok")

        step = "4: copy the activity log from the menu"
        click_accessible("Copiar a la carpeta el que s'ha fet")
        log = wait_clipboard("the activity log", lambda t: "\tC\t" in t)
        lines = log.split("\r\n")
        if not log.endswith("\r\n") or "\n" in log.replace("\r\n", ""):
            raise StepFailed("the log's lines do not all end with CR LF: %r" % log)
        if not any("\tI\t" in line for line in lines):
            raise StepFailed("the log has no line for the wrong answer: %r" % log)
        if lines[-4] != "" or not re.search(r"\d", lines[-3]) or lines[-2] != "":
            raise StepFailed("the log does not end with the copy stamp: %r" % log)
        print("step 4 ok: %d lines" % (len(lines) - 1))

        step = "5: Spanish, keypad, quit, settings kept"
        click_accessible("Opcions")
        click_accessible("Llengua")
        click_accessible("Castellano")
        click_accessible("Opciones")
        click_accessible("Ver los botones numéricos")
        expect_outer_size(window, HEIGHT_WITH_KEYPAD, "keypad shown from the menu", timeout=5)
        click_accessible("Salir")
        ended(process)
        process = None
        stored = settings(home)
        for line in ("BOTONS=SI", "LLEGIR=SI", "LLENGUA=2"):
            if line not in stored.splitlines():
                raise StepFailed("the settings file lacks %s: %r" % (line, stored))
        process, window = start(home, HEIGHT_WITH_KEYPAD)
        wait_for("the Spanish captions", lambda: find_accessible("Aceptar", "push button"))
        # The splash goes before the menu is used: its going would close an
        # open menu as the focus moves.
        wait_for("the splash to end", lambda: window_named("Parlant de") is None or None)
        print("step 5 ok")

        step = "6: two keypad toggles, by keyboard and by mouse"
        placed = outer(window)
        for height, by_keys in ((HEIGHT_WITHOUT_KEYPAD, True), (HEIGHT_WITH_KEYPAD, False)):
            if by_keys:
                # Alt+O opens the options from the answer field; the item's
                # letter shows or hides the keypad.
                run("xdotool", "windowfocus", "--sync", window)
                run("xdotool", "key", "alt+o")
                wait_for("the options menu", lambda: find_accessible(
                    "Ver los botones numéricos", "menu item"))
                run("xdotool", "key", "v")
            else:
                click_accessible("Opciones")
                click_accessible("Ver los botones numéricos")
            now = expect_outer_size(window, height, "keypad toggled", timeout=5)
            if now[:2] != placed[:2]:
                raise StepFailed("the toggle moved the window: %s, was %s" % (now, placed))
        # Moved low by the user, the window grows up instead of off the screen.
        click_accessible("Opciones")
        click_accessible("Ver los botones numéricos")
        expect_outer_size(window, HEIGHT_WITHOUT_KEYPAD, "keypad hidden", timeout=5)
        screen_width, screen_height = screen_size()
        left, top, width, height = outer(window)
        run("xdotool", "windowmove", "--sync", window, str(left), str(screen_height - height))
        low = wait_for("the window to move low", lambda: (
            outer(window) if outer(window)[1] + px(HEIGHT_WITH_KEYPAD) > screen_height else None))
        click_accessible("Opciones")
        click_accessible("Ver los botones numéricos")
        now = expect_outer_size(window, HEIGHT_WITH_KEYPAD, "keypad shown low", timeout=5)
        if now[1] + now[3] != screen_height or now[0] != low[0]:
            raise StepFailed("shown low, the window is at %s on a %d-high screen, was %s" % (
                now, screen_height, low))
        print("step 6 ok: outer %s; from %s, %s after the toggle low" % (placed, low, now))

        step = "7: the about window from the menu"
        click_accessible("Acerca de...")
        about = wait_for("the about window", lambda: window_named("Parlant de"))
        # It keeps the place it took, centred, as the splash, which was
        # SPLASH_CUT pixels lower: its top lies half of that lower than a
        # full-height window's centred on the screen.
        time.sleep(0.3)
        left, top, width, height = outer(about)
        screen_width, screen_height = screen_size()
        cut = px(SPLASH_CUT)
        want = ((screen_width - width) // 2, (screen_height - (height - cut)) // 2)
        if (left, top) != want:
            raise StepFailed("the about window's outer top-left is %s, not %s (outer %s)" % (
                (left, top), want, outer(about)))
        if top - (screen_height - height) // 2 not in (cut // 2, cut // 2 + 1):
            raise StepFailed("the about window is not %d pixels below the centre: %s" % (
                cut // 2, top))
        run("xdotool", "windowfocus", "--sync", about)
        run("xdotool", "key", "Return")
        wait_for("the about window to close", lambda: window_named("Parlant de") is None or None)
        click_accessible("Salir")
        ended(process)
        process = None
        print("step 7 ok: about window outer %s" % ((left, top, width, height),))


        step = "8: the activity log on disk, up to a kill"
        folder, files = log_files(home)
        if mode(folder) != 0o700 or len(files) != 2 or any(mode(f) != 0o600 for f in files):
            raise StepFailed("log folder %o with %r" % (mode(folder), files))
        with open(files[0], "rb") as f:
            first_run = f.read()
        if not first_run.startswith(log.encode("utf-8")):
            raise StepFailed("the first run's file is not what was copied: %r" % first_run)
        process, window = start(home, HEIGHT_WITH_KEYPAD)
        question = wait_clipboard("a spoken question", lambda t: spoken_product(t) is not None)
        right = spoken_product(question)
        type_answer(window, str(right))
        wait_clipboard("'Muy bién'", lambda t: t == "Muy bién")
        question = wait_clipboard("the next question", lambda t: spoken_product(t) is not None)
        wrong = spoken_product(question) + 1
        type_answer(window, str(wrong))
        wait_clipboard("'No es correcta'", lambda t: t == "No es correcta")
        process.kill()
        process.wait()
        process = None
        folder, files = log_files(home)
        with open(files[-1], "rb") as f:
            text = f.read().decode("utf-8")
        if len(files) != 3 or not text.endswith("\r\n") or "\n" in text.replace("\r\n", ""):
            raise StepFailed("the killed run's lines do not all end with CR LF: %r" % text)
        lines = text.split("\r\n")[:-1]
        expected = [r"", r"\d.*\d", r"Tablas de multiplicar\. 1 cifra",
                    r"\d x \d = \t%d\tC\tP:\t1\tC:\t1" % right,
                    r"\d x \d =\| \t%d\tI\tP:\t2\tC:\t1" % wrong]
        if len(lines) != len(expected) or not all(
                re.fullmatch(e, l) for e, l in zip(expected, lines)):
            raise StepFailed("the killed run's file lacks lines: %r" % lines)
        print("step 8 ok: %d lines on disk after the kill" % len(lines))
    except (StepFailed, subprocess.SubprocessError) as e:
        print("FAILED at step %s: %s" % (step, e), file=sys.stderr)
        return 1
    finally:
        if process is not None:
            process.kill()
        if wm is not None:
            wm.kill()
            wm.wait()
        shutil.rmtree(home, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
