#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A child's run in a language added after Catalan and Spanish, under the
window manager: a right answer, a wrong one, a give-up, the counters and the
log copy, all in that language, and the spoken form on the clipboard in its
words. English is chosen in the settings file; French comes from the
desktop's language, with no language in the settings file. The record beside
the log is the same in every language.
Usage: e2e_languages.py PROGRAM OUTPUT_FOLDER LANGUAGE (en or fr)
"""
import csv
import io
import os
import re
import sys

from e2esupport import (StepFailed, click, ended, find, new_home, run_steps, settings,
                        start_program, start_window_manager, step, temporary, type_answer,
                        wait_clipboard, wait_for, wait_named, window_named, x_screenshot)

LANGUAGES = {
    "en": dict(ini="[ZOVEZA]\nLLEGIR=SI\nLLENGUA=en\n", env={}, times="times", equals="equals",
               right="Well done", wrong="Not right", give_up="New question",
               questions="Questions", correct="Right", exercise="Times tables. 1 digit",
               copy="Copy what was done to the clipboard", quit="Exit", stored="LLENGUA=en"),
    "fr": dict(ini="[ZOVEZA]\nLLEGIR=SI\n", env={"LANGUAGE": "fr:en"}, times="fois",
               equals="\u00e9gale", right="Tr\u00e8s bien", wrong="Ce n'est pas juste",
               give_up="Autre question", questions="Questions", correct="Justes",
               exercise="Multiplications. 1 chiffre", copy="Copier ce qui a \u00e9t\u00e9 fait",
               quit="Quitter", stored="LLENGUA=fr"),
}


def steps():
    code = sys.argv[3]
    words = LANGUAGES[code]
    times = re.escape(words["times"])

    def product(text):
        m = re.fullmatch(r"(\d+) %s (\d+)" % times, text)
        return int(m.group(1)) * int(m.group(2)) if m else None

    def label(prefix):
        node = wait_for("the label '%s: ...'" % prefix, lambda: find(
            lambda n: n.getRoleName() == "label" and n.name.startswith(prefix + ": ")))
        return node.name

    home = temporary(new_home("taulescorvil-e2e-%s-" % code, words["ini"]))
    step("1: start in the language, reading option on")
    start_window_manager()
    process = start_program(home, "xcb", **words["env"])
    window = wait_for("the main window", lambda: window_named("Projecte"))
    question = wait_clipboard("a question in the language's words",
                              lambda t: product(t) is not None)
    print("step 1 ok: '%s'" % question)

    step("2: a right answer")
    type_answer(window, str(product(question)))
    wait_clipboard("'%s'" % words["right"], lambda t: t == words["right"])
    question = wait_clipboard("the next question", lambda t: product(t) is not None)
    print("step 2 ok")

    step("3: a wrong answer")
    type_answer(window, str(product(question) + 1))
    wait_clipboard("'%s'" % words["wrong"], lambda t: t == words["wrong"])
    print("step 3 ok")

    step("4: a give-up: the solution spoken in the language's words")
    # The button takes clicks again once the wrong answer's wait is over.
    import pyatspi
    wait_for("'%s' to take clicks" % words["give_up"], lambda: wait_named(
        words["give_up"], "push button").getState().contains(pyatspi.STATE_SENSITIVE))
    click(words["give_up"], "push button")
    solution = wait_clipboard("the solution", lambda t: re.fullmatch(
        r"\d+ %s \d+ %s \d+" % (times, re.escape(words["equals"])), t) is not None)
    wait_clipboard("the next question", lambda t: product(t) is not None)
    print("step 4 ok: '%s'" % solution)

    step("5: the counters")
    shown = (label(words["questions"]), label(words["correct"]))
    want = ("%s: 3" % words["questions"], "%s: 1" % words["correct"])
    wait_for("the counters %s" % (want,), lambda: (
        label(words["questions"]), label(words["correct"])) == want)
    x_screenshot(window, "e2e-%s.png" % code)
    print("step 5 ok: %s" % (shown,))

    step("6: the log copy")
    click(words["copy"])
    log = wait_clipboard("the activity log", lambda t: "\tNC\t" in t)
    lines = log.split("\r\n")
    if words["exercise"] not in lines:
        raise StepFailed("the log has no header '%s': %r" % (words["exercise"], log))
    for mark in ("C", "I", "NC"):
        if not any("\t%s\t" % mark in line for line in lines):
            raise StepFailed("the log has no '%s' line: %r" % (mark, log))
    print("step 6 ok: %d lines" % (len(lines) - 1))

    step("7: quit from the menu; the language kept")
    click(words["quit"])
    ended(process, words["quit"])
    if words["stored"] not in settings(home).splitlines():
        raise StepFailed("the settings file lacks %s: %r" % (words["stored"], settings(home)))
    print("step 7 ok")

    step("8: the record in the words of every language")
    folder = os.path.join(home, ".local", "share", "taulescorvil")
    names = [n for n in os.listdir(folder) if n.endswith(".csv")]
    with open(os.path.join(folder, names[0]), encoding="utf-8") as f:
        rows = list(csv.DictReader(io.StringIO(f.read())))
    got = [(r["mode"], r["verdict"]) for r in rows]
    if got != [("TM1X", "right"), ("TM1X", "wrong"), ("TM1X", "gave_up")] or not all(
            re.fullmatch(r"\d+ x \d+", r["fact"]) for r in rows):
        raise StepFailed("the record is not the same in every language: %r" % rows)
    print("step 8 ok: %s" % got)


if __name__ == "__main__":
    sys.exit(run_steps(steps))
