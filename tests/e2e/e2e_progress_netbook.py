#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The progress window on a netbook's 1024 x 600 screen under a window
manager: it opens inside the screen, its chart takes the keyboard focus and
its figures are read period by period through the accessibility bus, and
Escape closes it.

Runs inside an X server of 1024 x 600 and a D-Bus session of its own (see
run-e2e.sh with E2E_SCREEN), and starts its own window manager.
Usage: e2e_progress_netbook.py PROGRAM [OUTPUT_FOLDER]
"""
import os
import sys

from e2esupport import (StepFailed, click, ended, find, gone, new_home, open_progress_window, outer,
                        run, run_steps, screen_size, step, temporary, wait_for, window_named,
                        x_screenshot)

HEADER = "time,child,machine,mode,question,fact,answer,verdict,seconds\r\n"


def write_records(folder):
    """Anna's two Mondays: 2 and 9 March 2026."""
    os.makedirs(folder, mode=0o700)
    for day, answers in (("2026-03-02", ("right", "wrong")), ("2026-03-09", ("right",) * 3)):
        rows = "".join("%sT10:00:%02d+01:00,Anna,aula-1,TM1X,7 x 8,7 x 8,56,%s,2.5\r\n"
                       % (day, i, verdict) for i, verdict in enumerate(answers))
        name = "%s_10-00-00_Anna_aula-1.csv" % day
        with open(os.path.join(folder, name), "w", encoding="utf-8", newline="") as f:
            f.write(HEADER + rows)


def description(node):
    return node.description


def steps():
    home = temporary(new_home("taulescorvil-netbook-e2e-", "[ZOVEZA]\n"))
    write_records(os.path.join(home, ".local", "share", "taulescorvil"))
    width, height = screen_size()
    if (width, height) != (1024, 600):
        raise StepFailed("the screen is %d x %d, not 1024 x 600" % (width, height))

    step("1: the progress window opens inside the netbook's screen")
    process, window = open_progress_window(home)
    wait_for("the records to be read", lambda: find(
        lambda n: n.name == "Registres: 2. Respostes: 5." and n.getRoleName() == "label"))
    left, top, w, h = wait_for("the window's place", lambda: outer(window))
    if left < 0 or top < 0 or left + w > width or top + h > height:
        raise StepFailed("the window's outer edge %s leaves the screen" % ((left, top, w, h),))
    # A window of its own, as the main window is: a frame on the bus.
    if find(lambda n: n.name == "Progrés" and n.getRoleName() == "frame") is None:
        raise StepFailed("the progress window is no window to the accessibility bus")
    x_screenshot(window, "progress-1024x600.png")
    print("step 1 ok: outer edge %s" % ((left, top, w, h),))

    step("2: the chart's figures, period by period, from the keyboard")
    chart = wait_for("the chart", lambda: find(lambda n: n.name == "Gràfic del progrés"))
    chart.queryComponent().grabFocus()
    wait_for("the chart's focus", lambda: chart.getState().contains(
        __import__("pyatspi").STATE_FOCUSED))
    run("xdotool", "key", "Right")
    newest = "9/3/26: 3 preguntes, 100% bé."
    wait_for("the newest week's figures", lambda: description(chart) == newest)
    run("xdotool", "key", "Left")
    oldest = "2/3/26: 2 preguntes, 50% bé."
    wait_for("the oldest week's figures", lambda: description(chart) == oldest)
    print("step 2 ok: '%s', then '%s'" % (newest, oldest))

    step("3: Escape closes the window, the program goes on")
    run("xdotool", "key", "Escape")
    wait_for("the progress window to close", lambda: gone("Progrés"))
    # The main window stays: Sortir in its menu ends the program below.
    wait_for("the main window", lambda: window_named("Projecte"))
    click("Sortir")
    ended(process, "Sortir")
    print("step 3 ok")


if __name__ == "__main__":
    sys.exit(run_steps(steps))
