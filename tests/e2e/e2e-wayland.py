#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The built program as a native Wayland client of a headless weston, driven
from outside through the desktop's accessibility bus (AT-SPI): a Wayland
compositor takes no input from other programs, and without a keyboard on the
seat the clipboard is out of reach too, so the answers are typed and the
buttons pressed through accessibility, and what the program shows is read
there. The window's size is what the program tells the compositor
(xdg_surface.set_window_geometry, seen with WAYLAND_DEBUG), the decoration
Qt draws included. A picture of the screen is kept beside the test results.

Runs inside a D-Bus session of its own (see run-e2e-wayland.sh).
Usage: e2e-wayland.py PROGRAM OUTPUT_FOLDER
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

PROGRAM = os.path.abspath(sys.argv[1])
OUTPUT = os.path.abspath(sys.argv[2])
TIMEOUT = 15.0
SOCKET = "taules-e2e"
OUTER_WIDTH, HEIGHT_WITHOUT_KEYPAD, HEIGHT_WITH_KEYPAD = 800, 318, 488


class StepFailed(Exception):
    pass


def wait_for(what, check, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = check()
        if value:
            return value
        time.sleep(0.05)
    raise StepFailed("timed out waiting for " + what)


def read(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read()
    except FileNotFoundError:
        return ""


def geometries(log):
    """Every window geometry given for the main window's surface, in order."""
    text = read(log)
    titled = re.search(r"xdg_toplevel@(\d+)\.set_title\(\"Projecte", text)
    if not titled:
        return []
    toplevel = re.search(r"xdg_surface@(\d+)\.get_toplevel\(new id xdg_toplevel@%s\)"
                         % titled.group(1), text)
    if not toplevel:
        return []
    return [(int(w), int(h)) for w, h in re.findall(
        r"xdg_surface@%s\.set_window_geometry\(-?\d+, -?\d+, (\d+), (\d+)\)"
        % toplevel.group(1), text)]


def expect_geometry(log, height, what):
    """The last geometry given is 800 x height, and every one before it was
    one of the two outer sizes: never a size in between or with no frame."""
    want = (OUTER_WIDTH, height)
    sizes = wait_for("%s: a window geometry of %s" % (what, want),
                     lambda: geometries(log) if geometries(log)[-1:] == [want] else None)
    allowed = {(OUTER_WIDTH, HEIGHT_WITHOUT_KEYPAD), (OUTER_WIDTH, HEIGHT_WITH_KEYPAD)}
    if any(size not in allowed for size in sizes):
        raise StepFailed("%s: window geometries %s" % (what, sizes))
    return sizes


def accessible_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == os.path.basename(PROGRAM):
            return app
    return None


def find(predicate):
    """The first accessible object of the program that satisfies predicate."""
    def search(node, depth):
        if node is None or depth > 12:
            return None
        try:
            if predicate(node):
                return node
            for i in range(node.childCount):
                found = search(node.getChildAtIndex(i), depth + 1)
                if found is not None:
                    return found
        except Exception:
            return None
        return None
    return search(accessible_app(), 0)


def named(name, role):
    return wait_for("'%s' (%s)" % (name, role), lambda: find(
        lambda n: n.name == name and n.getRoleName() == role))


def press(node):
    """Runs the object's first action: a button's press, a menu item's click."""
    action = node.queryAction()
    if action.nActions < 1:
        raise StepFailed("'%s' has no action" % node.name)
    action.doAction(0)


def question():
    """The question shown, read from its label."""
    node = wait_for("a question", lambda: find(
        lambda n: n.getRoleName() == "label" and re.fullmatch(r"\d x \d", n.name or "")))
    a, b = re.fullmatch(r"(\d) x (\d)", node.name).groups()
    return node.name, int(a) * int(b)


def label_shows(text):
    return wait_for("'%s' shown" % text, lambda: find(
        lambda n: n.getRoleName() == "label" and n.name == text))


def answer(value):
    field = named("Resposta", "text")
    field.queryEditableText().setTextContents(str(value))
    press(named("D'acord", "push button"))


def screenshot(env, name):
    """A picture of the compositor's screen, kept in the output folder."""
    shots = tempfile.mkdtemp(prefix="taulescorvil-shot-")
    subprocess.run(["weston-screenshooter"], cwd=shots, env=env, timeout=TIMEOUT,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    taken = glob.glob(os.path.join(shots, "*.png"))
    if taken:
        shutil.move(taken[0], os.path.join(OUTPUT, name))
    shutil.rmtree(shots, ignore_errors=True)
    return bool(taken)


def main():
    runtime = tempfile.mkdtemp(prefix="taulescorvil-wayland-")
    os.chmod(runtime, 0o700)
    home = tempfile.mkdtemp(prefix="taulescorvil-e2e-")
    os.makedirs(os.path.join(home, ".config"))
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "QT_SCALE_FACTOR")}
    env.update(XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY=SOCKET)
    weston = subprocess.Popen(
        ["weston", "--backend=headless-backend.so", "--socket=" + SOCKET, "--idle-time=0",
         "--width=1280", "--height=1024", "--use-pixman", "--debug"],
        env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    process = None
    log = os.path.join(home, "wayland.log")
    step = "1: start"
    try:
        wait_for("weston", lambda: os.path.exists(os.path.join(runtime, SOCKET)))
        program_env = dict(env, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                           XDG_DATA_HOME=os.path.join(home, "data"), LANG="C.UTF-8",
                           QT_QPA_PLATFORM="wayland", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           WAYLAND_DEBUG="1")
        with open(log, "w") as f:
            process = subprocess.Popen([PROGRAM], env=program_env, stdout=subprocess.DEVNULL,
                                       stderr=f)
        sizes = expect_geometry(log, HEIGHT_WITHOUT_KEYPAD, "just after the window mapped")
        shown, product = question()
        time.sleep(0.5)
        shot = screenshot(env, "e2e-window-wayland.png")
        print("step 1 ok: window geometries %s, question '%s', screenshot %s" % (
            sizes, shown, "kept" if shot else "not taken"))

        step = "2: a right answer"
        answer(product)
        label_shows("Correctes: 1")
        next_shown, next_product = wait_for("the next question", lambda: (
            question() if question()[0] != shown else None))
        print("step 2 ok: next question '%s'" % next_shown)

        step = "3: a wrong answer puts the question back"
        answer(next_product + 1)
        label_shows("%s = No és correcte" % next_shown)
        label_shows(next_shown)
        label_shows("Preguntes: 2")
        print("step 3 ok")

        step = "4: the keypad from the menu"
        press(named("Veure els botons numèrics", "menu item"))
        sizes = expect_geometry(log, HEIGHT_WITH_KEYPAD, "keypad shown")
        named("Esborrar la resposta", "push button")
        print("step 4 ok: window geometries %s" % (sizes,))

        step = "5: quit, settings kept"
        press(named("Sortir", "menu item"))
        try:
            status = process.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            raise StepFailed("the program did not end after Sortir")
        process = None
        if status != 0:
            raise StepFailed("the program ended with status %d" % status)
        with open(os.path.join(home, ".config", "taulescorvil.ini"), "rb") as f:
            stored = f.read().decode("latin-1")
        if "BOTONS=SI" not in stored.splitlines():
            raise StepFailed("the settings file lacks BOTONS=SI: %r" % stored)
        print("step 5 ok")
    except (StepFailed, subprocess.SubprocessError) as e:
        print("FAILED at step %s: %s" % (step, e), file=sys.stderr)
        return 1
    finally:
        if process is not None:
            process.kill()
            process.wait()
        weston.terminate()
        try:
            weston.wait(timeout=5)
        except subprocess.TimeoutExpired:
            weston.kill()
            weston.wait()
        shutil.rmtree(home, ignore_errors=True)
        shutil.rmtree(runtime, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
