#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A machine of a class, set up by the school: a system-wide settings file
locks the 7 table (the child's own file says 3), the records go to the
class's shared folder, a class list asks who sits at the machine. The shared
folder goes away in the middle of the run (a bind mount unmounted, or the
folder moved away where mounting is not allowed) and comes back; the child
is renamed mid-run; the session ends with SIGTERM during a wait, then with
SIGHUP at rest. Every answer must be in the shared folder exactly once, in
two whole pairs of files, and the teacher's report must count each once.

Runs inside an X server and a D-Bus session of its own (see run-e2e.sh).
Usage: e2e_classroom.py PROGRAM OUTPUT_FOLDER
"""
import csv
import io
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi

import e2esupport
from e2esupport import (StepFailed, click, find_named, new_home, run, run_steps, settings,
                        start_x, step, temporary, type_answer, wait_clipboard, wait_for,
                        wait_named, window_named)


def factors(text):
    m = re.fullmatch(r"(\d+) per (\d+)", text)
    return (int(m.group(1)), int(m.group(2))) if m else None


def answer(window, count, wrong_first=False):
    """Answers count questions right, each of which must have a factor 7;
    the first one wrong first, when asked (it comes back, on the voice only:
    the clipboard keeps the feedback)."""
    for i in range(count):
        question = wait_clipboard("a question", lambda t: factors(t) is not None)
        a, b = factors(question)
        if 7 not in (a, b):
            raise StepFailed("'%s' has no 7: the locked tables did not hold" % question)
        if wrong_first and i == 0:
            type_answer(window, str(a * b + 1))
            wait_clipboard("the wrong answer's feedback", lambda t: t == "No és correcte")
            # The field takes keys again once the wait is over.
            wait_for("the answer field back", lambda: sensitive("Resposta", "text"))
        type_answer(window, str(a * b))
        wait_clipboard("the feedback", lambda t: t == "Molt bé")


def records(folder):
    """Every row of every record in folder, with the file it is in."""
    rows = []
    for name in sorted(os.listdir(folder)):
        if name.endswith(".csv"):
            with open(os.path.join(folder, name), encoding="utf-8", newline="") as f:
                for row in list(csv.DictReader(f)):
                    rows.append((name, row))
    return rows


class SharedFolder:
    """The class's folder on a "server": bind-mounted where the machines see
    it when this machine allows mounting, else a plain folder moved away."""

    def __init__(self, root):
        self.server = os.path.join(root, "server")
        self.mount = os.path.join(root, "mnt")
        os.makedirs(os.path.join(self.server, "classe"))
        os.makedirs(self.mount)
        self.bound = subprocess.run(["mount", "--bind", self.server, self.mount],
                                    capture_output=True).returncode == 0
        self.mounted = self.bound
        self.path = os.path.join(self.mount if self.bound else self.server, "classe")
        print("shared folder: %s" % ("bind mount" if self.bound else "plain folder moved away"))

    def away(self):
        if self.bound:
            run("umount", self.mount)
            self.mounted = False
        else:
            os.rename(self.path, self.path + ".away")

    def back(self):
        if self.bound:
            run("mount", "--bind", self.server, self.mount)
            self.mounted = True
        else:
            os.rename(self.path + ".away", self.path)

    def close(self):
        # Before the folders are removed: never through a mount.
        if self.mounted:
            subprocess.run(["umount", self.mount], capture_output=True)


def sensitive(name, role="menu item", shown=True):
    return wait_named(name, role, shown).getState().contains(pyatspi.STATE_SENSITIVE)


def stop_with(process, signum, what):
    started = time.monotonic()
    process.send_signal(signum)
    try:
        status = process.wait(timeout=e2esupport.TIMEOUT)
    except subprocess.TimeoutExpired:
        raise StepFailed("the program did not end after %s" % what)
    took = time.monotonic() - started
    print("closed %.2f s after %s" % (took, what))
    if status != 0:
        raise StepFailed("the program ended with status %d after %s" % (status, what))
    return took


def steps():
    root = temporary(tempfile.mkdtemp(prefix="taulescorvil-e2e-classroom-"))
    home = new_home(os.path.join(root, "home-"), "[ZOVEZA]\nTAULES=3\n")
    system = os.path.join(root, "xdg")
    os.makedirs(system)
    shared = SharedFolder(root)
    e2esupport._undo.append(shared.close)
    with open(os.path.join(system, "taulescorvil.ini"), "w") as f:
        f.write("[ZOVEZA]\nTAULES[$i]=7\nLLEGIR=SI\nREGISTRES=%s\n" % shared.path)
    with open(os.path.join(shared.path, "classe.txt"), "w") as f:
        f.write("Anna\nBiel\n")
    os.environ["XDG_CONFIG_DIRS"] = system
    local = os.path.join(home, ".local", "share", "taulescorvil")

    step("1: the class list asks who sits here")
    process, window = start_x(home, keypad=False)
    dialog = wait_for("the class list", lambda: window_named("Qui ets?"))
    run("xdotool", "windowfocus", "--sync", dialog)
    run("xdotool", "key", "--delay", "80", "Right", "Return")
    print("step 1 ok")

    step("2: the locked 7 table, which the menu cannot change")
    answer(window, 3)
    # Read without opening the menu, which would hold the keys.
    if sensitive("Triar les taules...", shown=False):
        raise StepFailed("the locked tables' item can be used")
    if not sensitive("Repetir les que costen", shown=False):
        raise StepFailed("an item the school left free reads as locked")
    print("step 2 ok")

    step("3: the shared folder goes away mid-run")
    shared.away()
    answer(window, 1, wrong_first=True)
    print("step 3 ok")

    step("4: renamed mid-run while the folder is away")
    click("Opcions")
    click("Nom de l'alumne...")
    ask = wait_for("the name's window", lambda: window_named("Nom de l'alumne"))
    run("xdotool", "windowfocus", "--sync", ask)
    run("xdotool", "key", "ctrl+a")
    run("xdotool", "type", "--delay", "30", "Carla")
    run("xdotool", "key", "Return")
    wait_named("Registres pendents de la carpeta compartida: 2", "label")
    answer(window, 2)
    print("step 4 ok")

    step("5: SIGTERM during the give-up's wait, the folder back")
    shared.back()
    question = wait_clipboard("a question", lambda t: factors(t) is not None)
    click("Nova pregunta", "push button")
    wait_clipboard("the solution", lambda t: t != question)
    stop_with(process, signal.SIGTERM, "SIGTERM during a wait")
    stored = settings(home)
    if "TAULES=3" not in stored:
        raise StepFailed("the child's own TAULES went: %r" % stored)
    if "TAULES=7" in stored or "[$i]" in stored or "REGISTRES" in stored:
        raise StepFailed("the school's keys reached the child's file: %r" % stored)
    if "NOM=Carla" not in stored:
        raise StepFailed("the name was not saved: %r" % stored)
    print("step 5 ok")

    step("6: every answer in the shared folder, once, in two pairs")
    left = [n for n in os.listdir(local) if n.endswith((".csv", ".txt"))]
    if left:
        raise StepFailed("files still waiting here: %s" % left)
    rows = records(shared.path)
    by_child = {}
    for name, row in rows:
        if ("_%s_" % row["child"]) not in name:
            raise StepFailed("%s's row in %s" % (row["child"], name))
        by_child[row["child"]] = by_child.get(row["child"], 0) + 1
    if by_child != {"Biel": 5, "Carla": 3}:
        raise StepFailed("rows per child: %s" % by_child)
    names = sorted(n for n in os.listdir(shared.path) if n != "classe.txt")
    stems = sorted({n.rsplit(".", 1)[0] for n in names})
    if len(names) != 4 or len(stems) != 2:
        raise StepFailed("not two pairs: %s" % names)
    print("rows expected 8, found %d" % len(rows))
    report = run(e2esupport.PROGRAM, "--report", shared.path)
    asked = {}
    for row in csv.DictReader(io.StringIO(report)):
        asked[row["child"]] = asked.get(row["child"], 0) + int(row["asked"])
    if asked != {"Biel": 5, "Carla": 3}:
        raise StepFailed("the report counts %s" % asked)
    print("step 6 ok")

    step("7: SIGHUP at rest keeps a choice of the run")
    process, window = start_x(home, keypad=False)
    dialog = wait_for("the class list", lambda: window_named("Qui ets?"))
    run("xdotool", "windowfocus", "--sync", dialog)
    run("xdotool", "key", "Escape")
    click("Opcions")
    click("Veure els botons numèrics")
    wait_named("Esborrar la resposta", "push button")
    stop_with(process, signal.SIGHUP, "SIGHUP at rest")
    if "BOTONS=SI" not in settings(home):
        raise StepFailed("the keypad's choice was not saved: %r" % settings(home))
    print("step 7 ok")


if __name__ == "__main__":
    sys.exit(run_steps(steps))
