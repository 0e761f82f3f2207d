#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A teacher limits the drill to the 7 table, from the keyboard, in the real
program under a window manager; a child answers ten questions; the choice
survives a restart. Questions are read from the clipboard, where the reading
option puts each one in words ("7 per 3").

Runs inside an X server and a D-Bus session of its own (see run-e2e.sh).
Usage: e2e_tables.py PROGRAM OUTPUT_FOLDER
"""
import re
import sys

from e2esupport import (StepFailed, click, ended, gone, new_home, run, run_steps, set_clipboard,
                        settings, start_window_manager, start_x, step, temporary, type_answer,
                        wait_clipboard, wait_for, window_named)

QUESTIONS = 10
MARKER = "(cap pregunta encara)"


def factors(text):
    m = re.fullmatch(r"(\d+) per (\d+)", text)
    return (int(m.group(1)), int(m.group(2))) if m else None


def answer_questions(window, count):
    """Answers count questions right, each of which must have a factor 7;
    gives the questions seen."""
    seen = []
    for i in range(count):
        question = wait_clipboard("question %d" % (i + 1), lambda t: factors(t) is not None)
        a, b = factors(question)
        if 7 not in (a, b):
            raise StepFailed("question %d, '%s', has no 7 (after %r)" % (i + 1, question, seen))
        seen.append(question)
        type_answer(window, str(a * b))
        wait_clipboard("'Molt bé' after question %d" % (i + 1), lambda t: t == "Molt bé")
    return seen


def steps():
    home = temporary(new_home("taulescorvil-e2e-tables-", "[ZOVEZA]\nLLEGIR=SI\n"))
    step("1: start with every table")
    start_window_manager()
    process, window = start_x(home, keypad=False)
    wait_clipboard("the first question", lambda t: factors(t) is not None)
    print("step 1 ok")

    step("2: choose only the 7 table with the keyboard")
    set_clipboard(MARKER)
    click("Opcions")
    click("Triar les taules...")
    dialog = wait_for("the tables dialog", lambda: window_named("Triar les taules"))
    run("xdotool", "windowfocus", "--sync", dialog)
    # The focus starts on "Totes", ticked: Space clears all ten; Tab goes
    # through 0 to 7; Space ticks 7; Enter takes the choice.
    run("xdotool", "key", "--delay", "60", "space", *(["Tab"] * 8), "space", "Return")
    wait_for("the tables dialog to close",
             lambda: gone("Triar les taules"))
    print("step 2 ok")

    step("3: ten questions of the 7 table")
    seen = answer_questions(window, QUESTIONS)
    print("step 3 ok: %s" % ", ".join(seen))

    step("4: the log says which tables")
    click("Copiar a la carpeta el que s'ha fet")
    log = wait_clipboard("the activity log", lambda t: "\tC\t" in t)
    lines = log.split("\r\n")
    title = max(i for i, line in enumerate(lines) if line == "Taules de multiplicar. 1 xifra")
    if lines[title + 1] != "Taules: 7":
        raise StepFailed("no tables line after the exercise's header: %r" % lines)
    print("step 4 ok")

    step("5: close, the choice is stored")
    click("Sortir")
    ended(process, "Sortir")
    stored = settings(home).splitlines()
    if "TAULES=7" not in stored:
        raise StepFailed("the settings file lacks TAULES=7: %r" % stored)
    print("step 5 ok: %r" % stored)

    step("6: start again, still only the 7 table")
    set_clipboard(MARKER)
    process, window = start_x(home, keypad=False)
    seen = answer_questions(window, QUESTIONS)
    click("Sortir")
    ended(process, "Sortir")
    print("step 6 ok: %s" % ", ".join(seen))


if __name__ == "__main__":
    sys.exit(run_steps(steps))
