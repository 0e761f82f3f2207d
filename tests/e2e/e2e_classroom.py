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
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi

import e2e
from e2e import (HEIGHT_WITHOUT_KEYPAD, StepFailed, click_accessible, find_accessible, run,
                 settings, start, type_answer, wait_clipboard, wait_for, window_named)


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
            wait_for("the answer field back", lambda: (
                lambda field: field is not None and
                field.getState().contains(pyatspi.STATE_SENSITIVE))(
                    find_accessible("Resposta", "text")))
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
        self.path = os.path.join(self.mount if self.bound else self.server, "classe")
        print("shared folder: %s" % ("bind mount" if self.bound else "plain folder moved away"))

    def away(self):
        if self.bound:
            run("umount", self.mount)
        else:
            os.rename(self.path, self.path + ".away")

    def back(self):
        if self.bound:
            run("mount", "--bind", self.server, self.mount)
        else:
            os.rename(self.path + ".away", self.path)

    def close(self):
        if self.bound:
            subprocess.run(["umount", self.mount], capture_output=True)


def sensitive(name):
    node = wait_for("'%s' shown" % name, lambda: find_accessible(name, "menu item"))
    return node.getState().contains(pyatspi.STATE_SENSITIVE)


def stop_with(process, signum, what):
    started = time.monotonic()
    process.send_signal(signum)
    try:
        status = process.wait(timeout=e2e.TIMEOUT)
    except subprocess.TimeoutExpired:
        raise StepFailed("the program did not end after %s" % what)
    took = time.monotonic() - started
    print("closed %.2f s after %s" % (took, what))
    if status != 0:
        raise StepFailed("the program ended with status %d after %s" % (status, what))
    return took


def main():
    root = tempfile.mkdtemp(prefix="taulescorvil-e2e-classroom-")
    home = os.path.join(root, "home")
    system = os.path.join(root, "xdg")
    os.makedirs(os.path.join(home, ".config"))
    os.makedirs(system)
    shared = SharedFolder(root)
    with open(os.path.join(system, "taulescorvil.ini"), "w") as f:
        f.write("[ZOVEZA]\nTAULES[$i]=7\nLLEGIR=SI\nREGISTRES=%s\n" % shared.path)
    user_file = "[ZOVEZA]\nTAULES=3\n"
    with open(os.path.join(home, ".config", "taulescorvil.ini"), "w") as f:
        f.write(user_file)
    with open(os.path.join(shared.path, "classe.txt"), "w") as f:
        f.write("Anna\nBiel\n")
    os.environ["XDG_CONFIG_DIRS"] = system
    local = os.path.join(home, ".local", "share", "taulescorvil")
    process = None
    step = "1: the class list asks who sits here"
    try:
        process, window = start(home, HEIGHT_WITHOUT_KEYPAD)
        dialog = wait_for("the class list", lambda: window_named("Qui ets?"))
        run("xdotool", "windowfocus", "--sync", dialog)
        run("xdotool", "key", "--delay", "80", "Right", "Return")
        print("step 1 ok")

        step = "2: the locked 7 table, which the menu cannot change"
        answer(window, 3)
        click_accessible("Opcions")
        if sensitive("Triar les taules..."):
            raise StepFailed("the locked tables' item can be used")
        run("xdotool", "key", "Escape")
        print("step 2 ok")

        step = "3: the shared folder goes away mid-run"
        shared.away()
        answer(window, 1, wrong_first=True)
        print("step 3 ok")

        step = "4: renamed mid-run while the folder is away"
        click_accessible("Opcions")
        click_accessible("Nom de l'alumne...")
        ask = wait_for("the name's window", lambda: window_named("Nom de l'alumne"))
        run("xdotool", "windowfocus", "--sync", ask)
        run("xdotool", "key", "ctrl+a")
        run("xdotool", "type", "--delay", "30", "Carla")
        run("xdotool", "key", "Return")
        wait_for("the quiet line on waiting records",
                 lambda: find_accessible("Registres pendents de la carpeta compartida: 2",
                                         "label"))
        answer(window, 2)
        print("step 4 ok")

        step = "5: SIGTERM during the give-up's wait, the folder back"
        shared.back()
        question = wait_clipboard("a question", lambda t: factors(t) is not None)
        click_accessible("Nova pregunta", "push button")
        wait_clipboard("the solution", lambda t: t != question)
        stop_with(process, signal.SIGTERM, "SIGTERM during a wait")
        process = None
        stored = settings(home)
        if "TAULES = 3" not in stored and "TAULES=3" not in stored:
            raise StepFailed("the child's own TAULES went: %r" % stored)
        if "TAULES=7" in stored or "[$i]" in stored or "REGISTRES" in stored:
            raise StepFailed("the school's keys reached the child's file: %r" % stored)
        if "NOM=Carla" not in stored:
            raise StepFailed("the name was not saved: %r" % stored)
        print("step 5 ok")

        step = "6: every answer in the shared folder, once, in two pairs"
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
        report = subprocess.run([e2e.PROGRAM, "--report", shared.path], capture_output=True,
                                text=True, check=True).stdout
        asked = {}
        for row in csv.DictReader(io.StringIO(report)):
            asked[row["child"]] = asked.get(row["child"], 0) + int(row["asked"])
        if asked != {"Biel": 5, "Carla": 3}:
            raise StepFailed("the report counts %s" % asked)
        print("step 6 ok")

        step = "7: SIGHUP at rest keeps a choice of the run"
        process, window = start(home, HEIGHT_WITHOUT_KEYPAD)
        dialog = wait_for("the class list", lambda: window_named("Qui ets?"))
        run("xdotool", "windowfocus", "--sync", dialog)
        run("xdotool", "key", "Escape")
        click_accessible("Opcions")
        click_accessible("Veure els botons numèrics")
        wait_for("the keypad", lambda: find_accessible("Esborrar la resposta", "push button"))
        stop_with(process, signal.SIGHUP, "SIGHUP at rest")
        process = None
        if "BOTONS=SI" not in settings(home):
            raise StepFailed("the keypad's choice was not saved: %r" % settings(home))
        print("step 7 ok")
    except (StepFailed, subprocess.CalledProcessError) as failure:
        print("step %s failed: %s (clipboard: %r)" % (step, failure, e2e.clipboard()),
              file=sys.stderr)
        if process is not None:
            process.kill()
        shared.close()
        return 1
    shared.close()
    shutil.rmtree(root, ignore_errors=True)
    print("classroom end-to-end ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
