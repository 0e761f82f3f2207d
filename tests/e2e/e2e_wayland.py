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
Usage: e2e_wayland.py PROGRAM OUTPUT_FOLDER
"""
import os
import re
import subprocess
import sys
import tempfile
import time

from e2esupport import (StepFailed, ended, find, new_home, outer_size, press, run_steps, settings,
                        start_program, start_weston, step, temporary, wait_for, wait_named,
                        wayland_geometries, weston_screenshot)

SOCKET = "taules-e2e"


def expect_geometry(log, keypad, what):
    """The last geometry given is the outer size, and every one before it was
    one of the two outer sizes: never a size in between or with no frame."""
    want = outer_size(keypad, scale=1)
    sizes = wait_for("%s: a window geometry of %s" % (what, want), lambda: (
        wayland_geometries(log) if wayland_geometries(log)[-1:] == [want] else None))
    allowed = {outer_size(False, scale=1), outer_size(True, scale=1)}
    if any(size not in allowed for size in sizes):
        raise StepFailed("%s: window geometries %s" % (what, sizes))
    return sizes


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
    field = wait_named("Resposta", "text")
    field.queryEditableText().setTextContents(str(value))
    press(wait_named("D'acord", "push button"))


def steps():
    runtime = temporary(tempfile.mkdtemp(prefix="taulescorvil-wayland-"))
    os.chmod(runtime, 0o700)
    home = temporary(new_home("taulescorvil-e2e-"))
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "QT_SCALE_FACTOR")}
    env.update(XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY=SOCKET)
    log = os.path.join(home, "wayland.log")
    step("1: start")
    start_weston(env, SOCKET, (1280, 1024), "--use-pixman", "--debug")
    with open(log, "w") as f:
        process = start_program(home, "wayland", base=env, stdout=subprocess.DEVNULL,
                                stderr=f, WAYLAND_DEBUG="1")
    sizes = expect_geometry(log, False, "just after the window mapped")
    shown, product = question()
    time.sleep(0.5)
    shot = weston_screenshot(env, "e2e-window-wayland.png")
    print("step 1 ok: window geometries %s, question '%s', screenshot %s" % (
        sizes, shown, "kept" if shot else "not taken"))

    step("2: a right answer")
    answer(product)
    # The count and the feedback change in one go, so from here the label
    # holds the feedback until the next question, which may read the same.
    label_shows("Correctes: 1")
    next_shown, next_product = question()
    print("step 2 ok: next question '%s'" % next_shown)

    step("3: a wrong answer puts the question back")
    answer(next_product + 1)
    label_shows("%s = No és correcte" % next_shown)
    label_shows(next_shown)
    label_shows("Preguntes: 2")
    print("step 3 ok")

    step("4: the keypad from the menu")
    # Pressed as a screen reader does, without opening the menu.
    press(wait_named("Veure els botons numèrics", "menu item", shown=False))
    sizes = expect_geometry(log, True, "keypad shown")
    wait_named("Esborrar la resposta", "push button")
    print("step 4 ok: window geometries %s" % (sizes,))

    step("5: quit, settings kept")
    press(wait_named("Sortir", "menu item", shown=False))
    ended(process, "Sortir")
    stored = settings(home)
    if "BOTONS=SI" not in stored.splitlines():
        raise StepFailed("the settings file lacks BOTONS=SI: %r" % stored)
    print("step 5 ok")


if __name__ == "__main__":
    sys.exit(run_steps(steps))
