#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Thirty machines of a class, one shared records folder: thirty real
programs, each with an ended run waiting on its own disk (half of them under
one and the same name, with different rows), start at once, move what waits
into the folder, and end with SIGTERM, moving their own run's files too.
Every row must be there exactly once, and the report must count each once.

No window system is needed: the programs run on Qt's offscreen platform.
Usage: shared-folder-writers.py PROGRAM OUTPUT_FOLDER
"""
import csv
import io
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

PROGRAM = os.path.abspath(sys.argv[1])
WRITERS = 30
ROWS = 20
TIMEOUT = 90.0
HEADER = "time,child,machine,mode,question,fact,answer,verdict,seconds\r\n"


def run_name(i):
    # Half of the machines left a run under the same name: the folder must
    # keep every one of them.
    return "2026-12-17_09-00-00_Anna_aula" if i < WRITERS // 2 else \
        "2026-12-17_09-00-00_Nen%d_aula%d" % (i, i)


def ended_run(folder, i):
    os.makedirs(folder, mode=0o700)
    with open(os.path.join(folder, run_name(i) + ".csv"), "w", newline="") as f:
        f.write(HEADER)
        for r in range(ROWS):
            f.write("2026-12-17T09:00:%02d+01:00,Nen%d,aula%d,TM1X,7 x %d,7x%d,m%dr%d,wrong,1.5\r\n"
                    % (r, i, i, r % 11, r % 11, i, r))
    with open(os.path.join(folder, run_name(i) + ".txt"), "w", newline="") as f:
        f.write("\r\n09:00:00\r\nMultiplicar (machine %d)\r\n" % i)


def run_files(folder):
    return [n for n in os.listdir(folder) if n.endswith((".csv", ".txt"))] \
        if os.path.isdir(folder) else []


def wait_for(what, check):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        if check():
            return
        time.sleep(0.1)
    raise SystemExit("timed out waiting for %s" % what)


def main():
    root = tempfile.mkdtemp(prefix="taulescorvil-writers-")
    shared = os.path.join(root, "server", "classe")
    system = os.path.join(root, "xdg")
    os.makedirs(shared)
    os.makedirs(system)
    with open(os.path.join(system, "taulescorvil.ini"), "w") as f:
        f.write("[ZOVEZA]\nREGISTRES=%s\n" % shared)
    runtime = os.path.join(root, "runtime")
    os.makedirs(runtime, mode=0o700)
    processes = []
    locals_ = []
    os.makedirs(sys.argv[2], exist_ok=True)
    messages = open(os.path.join(sys.argv[2], "shared-folder-writers.stderr"), "w")
    for i in range(WRITERS):
        home = os.path.join(root, "home%d" % i)
        local = os.path.join(home, ".local", "share", "taulescorvil")
        ended_run(local, i)
        os.makedirs(os.path.join(home, ".config"))
        with open(os.path.join(home, ".config", "taulescorvil.ini"), "w") as f:
            f.write("[ZOVEZA]\nNOM=Nen%d\n" % i)
        locals_.append(local)
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                   XDG_CONFIG_DIRS=system, XDG_RUNTIME_DIR=runtime,
                   QT_QPA_PLATFORM="offscreen", CANBERRA_DRIVER="null", LANG="C.UTF-8")
        processes.append(subprocess.Popen([PROGRAM], env=env, stdout=subprocess.DEVNULL,
                                          stderr=messages))
    started = time.monotonic()
    # Each has moved the run that waited and is writing its own.
    wait_for("every program's start", lambda: all(
        [n for n in run_files(l) if n.startswith("2026-12-17_09-00-00")] == [] and
        any(n.endswith(".txt") for n in run_files(l)) for l in locals_))
    print("30 programs started and moved their waiting runs in %.1f s"
          % (time.monotonic() - started))
    for p in processes:
        p.send_signal(signal.SIGTERM)
    for i, p in enumerate(processes):
        status = p.wait(timeout=TIMEOUT)
        if status != 0:
            raise SystemExit("program %d ended with status %d" % (i, status))
    left = [f for l in locals_ for f in run_files(l)]
    if left:
        raise SystemExit("files left waiting: %s" % left)

    names = os.listdir(shared)
    if [n for n in names if n.startswith(".")]:
        raise SystemExit("temporary files left in the shared folder: %s" % names)
    answers = []
    for name in names:
        if name.endswith(".csv"):
            with open(os.path.join(shared, name), encoding="utf-8", newline="") as f:
                answers += [row["answer"] for row in csv.DictReader(f)]
    expected = {"m%dr%d" % (i, r) for i in range(WRITERS) for r in range(ROWS)}
    print("30 writers: rows expected %d, found %d (%d distinct)"
          % (len(expected), len(answers), len(set(answers))))
    if sorted(answers) != sorted(expected):
        raise SystemExit("rows lost or doubled")
    logs = [n for n in names if n.endswith(".txt")]
    if len(logs) != 2 * WRITERS:
        raise SystemExit("%d logs in the shared folder, not %d" % (len(logs), 2 * WRITERS))
    report = subprocess.run([PROGRAM, "--report", shared], capture_output=True, text=True,
                            check=True).stdout
    counted = sum(int(row["asked"]) for row in csv.DictReader(io.StringIO(report)))
    print("the report counts %d answers" % counted)
    if counted != len(expected):
        raise SystemExit("the report counts %d, not %d" % (counted, len(expected)))
    shutil.rmtree(root, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
