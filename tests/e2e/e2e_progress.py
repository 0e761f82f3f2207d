#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The progress window from outside, as a teacher and a screen reader use it:
opened from the menu under a window manager, a grid cell read through the
desktop's accessibility bus, the summary exported through the file dialog
with real key presses, and the export compared with the program's own
command-line report of the same folder.

Runs inside an X server and a D-Bus session of its own (see run-e2e.sh),
and starts its own window manager.
Usage: e2e_progress.py PROGRAM [OUTPUT_FOLDER]
"""
import os
import subprocess
import sys
import time

from e2esupport import (PROGRAM, TIMEOUT, StepFailed, click, ended, find_named, gone, new_home,
                        open_progress_window, program_env, run, run_steps, step, temporary,
                        wait_for, window_named)

HEADER = "time,child,machine,mode,question,fact,answer,verdict,seconds\r\n"


def row(day, second, child, mode, question, fact, answer, verdict):
    return "%sT10:00:%02d+01:00,%s,aula-1,%s,%s,%s,%s,%s,2.5\r\n" % (
        day, second, child, mode, question, fact, answer, verdict)


def write_records(folder):
    """Two children's runs; one file has three lines no record has."""
    os.makedirs(folder, mode=0o700)
    runs = {
        "2026-03-02_10-00-00_Anna_aula-1.csv": [
            row("2026-03-02", 1, "Anna", "TM1X", "7 x 8", "7 x 8", "56", "right"),
            row("2026-03-02", 2, "Anna", "TM1X", "7 x 8", "7 x 8", "54", "wrong"),
            row("2026-03-02", 3, "Anna", "TM1X", "7 x 8", "7 x 8", "", "gave_up"),
            row("2026-03-02", 4, "Anna", "ME1X", "(-4) . 3", "(-4) x 3", "-12", "right"),
        ],
        "2026-03-09_10-00-00_Anna_aula-1.csv": [
            row("2026-03-09", 1, "Anna", "TM1X", "7 x 8", "7 x 8", "56", "right"),
            row("2026-03-09", 2, "Anna", "TM1X", "7 x 8", "7 x 8", "56", "right"),
            row("2026-03-09", 3, "Anna", "TS1X", "3 + 4", "3 + 4", '"7,0"', "wrong"),
        ],
        "2026-03-09_11-00-00_Biel_aula-1.csv": [
            row("2026-03-09", 1, "Biel", "TM1X", "7 x 8", "7 x 8", "56", "right"),
            "2026-03-09T10:00:02+01:00,Biel,aula-1,TM1X\r\n",
            "\x00\x00\x00\r\n",
            row("2026-03-09", 3, "Biel", "TM1X", "6 x 6", "6 x 6", "36", "right")[:-9],
        ],
    }
    for name, rows in runs.items():
        with open(os.path.join(folder, name), "w", encoding="utf-8", newline="") as f:
            f.write(HEADER + "".join(rows))


def steps():
    home = temporary(new_home("taulescorvil-progress-e2e-", "[ZOVEZA]\n"))
    folder = os.path.join(home, ".local", "share", "taulescorvil")
    write_records(folder)
    exported = os.path.join(home, "exportat.csv")
    step("1: the progress window from the menu, under a window manager")
    process, window = open_progress_window(home)
    wait_for("the records to be read",
             lambda: find_named("Registres: 3. Respostes: 8.", "label"))
    wait_for("the skipped lines", lambda: find_named("3 línies no llegides", "label"))
    print("step 1 ok: window %s" % window)

    step("2: a cell of the multiplication grid through the accessibility bus")
    click("Multiplicar", "page tab")
    table = wait_for("the multiplication grid",
                     lambda: find_named("Taules de multiplicar. 1 xifra", "table"))
    cells = table.queryTable()
    if (cells.nRows, cells.nColumns) != (10, 10):
        raise StepFailed("the grid is %d x %d" % (cells.nRows, cells.nColumns))
    cell = cells.getAccessibleAt(7, 8)
    if cell.name != "7 x 8: 4 de 6 bé":
        raise StepFailed("cell 7, 8 says %r" % cell.name)
    if cells.getAccessibleAt(6, 6).name != "6 x 6: cap resposta":
        raise StepFailed("cell 6, 6 says %r" % cells.getAccessibleAt(6, 6).name)
    print("step 2 ok: '%s', described '%s'" % (cell.name, cell.description))

    step("3: export through the file dialog")
    click("Exportar CSV...", "push button")
    dialog = wait_for("the file dialog", lambda: window_named("Exportar CSV"))
    run("xdotool", "windowfocus", "--sync", dialog)
    time.sleep(0.3)
    # The name field has the focus, its proposed name selected.
    run("xdotool", "key", "ctrl+a")
    run("xdotool", "type", "--delay", "20", exported)
    time.sleep(0.3)
    run("xdotool", "key", "Return")
    wait_for("the exported file", lambda: os.path.exists(exported))
    wait_for("the dialog to close", lambda: gone("Exportar CSV"))
    with open(exported, "rb") as f:
        export = f.read()
    print("step 3 ok: %d bytes" % len(export))

    step("4: the export is the command-line report")
    report_env = {k: v for k, v in program_env(home, "xcb").items()
                  if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    report = subprocess.run([PROGRAM, "--report", folder], env=report_env,
                            capture_output=True, timeout=TIMEOUT)
    if report.returncode != 0:
        raise StepFailed("--report ended with %d: %r" % (report.returncode, report.stderr))
    if report.stdout != export:
        raise StepFailed("the export %r is not the report %r" % (export, report.stdout))
    if b"\r\nAnna,TM1X,7 x 8,5,3,1,1,2.5,3\r\n" not in export:
        raise StepFailed("the export lacks Anna's 7 x 8: %r" % export)
    print("step 4 ok: %d lines alike" % export.count(b"\r\n"))

    step("5: the window closes and the program ends")
    run("xdotool", "windowclose", window)
    wait_for("the progress window to close", lambda: gone("Progrés"))
    click("Sortir")
    ended(process, "Sortir")
    print("step 5 ok")


if __name__ == "__main__":
    sys.exit(run_steps(steps))
