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
import sys
import time

from e2esupport import (SCALE, WM, StepFailed, click, ended, expect_centred, expect_outer_size,
                        find_named, frame_extents, gone, new_home, outer, outer_size, px, run,
                        run_steps, screen_size, settings, start_window_manager, start_x, step,
                        temporary, type_answer, wait_clipboard, wait_for, window_named,
                        x_screenshot)

# The about window's strip cut off during the splash.
SPLASH_CUT = 28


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


def steps():
    home = temporary(new_home("taulescorvil-e2e-", "[ZOVEZA]\nLLEGIR=SI\n"))
    step("1: start with the reading option on")
    start_window_manager()
    process, window = start_x(home, keypad=False)
    question = wait_clipboard("a spoken multiplication question",
                              lambda t: spoken_product(t) is not None)
    # The splash is over: the size and the place have stayed.
    placed = expect_outer_size(window, False, "after the splash", timeout=0)
    expect_centred(window, "after the splash")
    time.sleep(0.3)
    x_screenshot(window, "e2e-window%s%s.png" % ("-" + WM if WM else "",
                                                  "-%gx" % SCALE if SCALE != 1 else ""))
    print("step 1 ok: outer %s, frame %s, question '%s'" % (
        placed, frame_extents(window), question))

    step("2: a right answer")
    type_answer(window, str(spoken_product(question)))
    wait_clipboard("'Molt bé'", lambda t: t == "Molt bé")
    shown = time.monotonic()
    question = wait_clipboard("the next question", lambda t: spoken_product(t) is not None)
    waited = time.monotonic() - shown
    if waited < 1.3:
        raise StepFailed("the next question came after %.2f s, not 1.5 s" % waited)
    print("step 2 ok: next question '%s' after %.2f s" % (question, waited))

    step("3: a wrong answer")
    type_answer(window, str(spoken_product(question) + 1))
    wait_clipboard("'No és correcte'", lambda t: t == "No és correcte")
    print("step 3 ok")

    step("4: copy the activity log from the menu")
    click("Copiar a la carpeta el que s'ha fet")
    log = wait_clipboard("the activity log", lambda t: "\tC\t" in t)
    lines = log.split("\r\n")
    if not log.endswith("\r\n") or "\n" in log.replace("\r\n", ""):
        raise StepFailed("the log's lines do not all end with CR LF: %r" % log)
    if not any("\tI\t" in line for line in lines):
        raise StepFailed("the log has no line for the wrong answer: %r" % log)
    if lines[-4] != "" or not re.search(r"\d", lines[-3]) or lines[-2] != "":
        raise StepFailed("the log does not end with the copy stamp: %r" % log)
    print("step 4 ok: %d lines" % (len(lines) - 1))

    step("5: Spanish, keypad, quit, settings kept")
    click("Opcions")
    click("Llengua")
    click("Castellano")
    click("Opciones")
    click("Ver los botones numéricos")
    expect_outer_size(window, True, "keypad shown from the menu", timeout=5)
    click("Salir")
    ended(process, "Salir")
    stored = settings(home)
    for line in ("BOTONS=SI", "LLEGIR=SI", "LLENGUA=2"):
        if line not in stored.splitlines():
            raise StepFailed("the settings file lacks %s: %r" % (line, stored))
    process, window = start_x(home, keypad=True)
    wait_for("the Spanish captions", lambda: find_named("Aceptar", "push button"))
    # The splash goes before the menu is used: its going would close an
    # open menu as the focus moves.
    wait_for("the splash to end", lambda: gone("Parlant de"))
    print("step 5 ok")

    step("6: two keypad toggles, by keyboard and by mouse")
    placed = outer(window)
    for keypad, by_keys in ((False, True), (True, False)):
        if by_keys:
            # Alt+O opens the options from the answer field; the item's
            # letter shows or hides the keypad.
            run("xdotool", "windowfocus", "--sync", window)
            run("xdotool", "key", "alt+o")
            wait_for("the options menu", lambda: find_named(
                "Ver los botones numéricos", "menu item"))
            run("xdotool", "key", "v")
        else:
            click("Opciones")
            click("Ver los botones numéricos")
        now = expect_outer_size(window, keypad, "keypad toggled", timeout=5)
        if now[:2] != placed[:2]:
            raise StepFailed("the toggle moved the window: %s, was %s" % (now, placed))
    # Moved low by the user, the window grows up instead of off the screen.
    click("Opciones")
    click("Ver los botones numéricos")
    expect_outer_size(window, False, "keypad hidden", timeout=5)
    screen_width, screen_height = screen_size()
    left, top, width, height = outer(window)
    run("xdotool", "windowmove", "--sync", window, str(left), str(screen_height - height))
    low = wait_for("the window to move low", lambda: (
        outer(window) if outer(window)[1] + outer_size(True)[1] > screen_height else None))
    click("Opciones")
    click("Ver los botones numéricos")
    now = expect_outer_size(window, True, "keypad shown low", timeout=5)
    if now[1] + now[3] != screen_height or now[0] != low[0]:
        raise StepFailed("shown low, the window is at %s on a %d-high screen, was %s" % (
            now, screen_height, low))
    print("step 6 ok: outer %s; from %s, %s after the toggle low" % (placed, low, now))

    step("7: the about window from the menu")
    click("Acerca de...")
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
    wait_for("the about window to close", lambda: gone("Parlant de"))
    click("Salir")
    ended(process, "Salir")
    print("step 7 ok: about window outer %s" % ((left, top, width, height),))

    step("8: the activity log on disk, up to a kill")
    folder, files = log_files(home)
    if mode(folder) != 0o700 or len(files) != 2 or any(mode(f) != 0o600 for f in files):
        raise StepFailed("log folder %o with %r" % (mode(folder), files))
    with open(files[0], "rb") as f:
        first_run = f.read()
    if not first_run.startswith(log.encode("utf-8")):
        raise StepFailed("the first run's file is not what was copied: %r" % first_run)
    process, window = start_x(home, keypad=True)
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


if __name__ == "__main__":
    sys.exit(run_steps(steps))
