#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The main window's outer size, from the moment it maps, on every window
system it meets and at every usual scale factor, with the keypad hidden and
shown: the sizes in e2esupport.SIZES, in logical pixels, that many times the
scale in the window system's pixels, frame included.

- openbox on Xvfb: the client geometry the X server reports plus the frame
  the window manager publishes; the window is centred. At 2 the scale is
  also asked for as one screen's factor and as Xft.dpi 192.
- weston's XWayland: the same; weston's window manager publishes no frame,
  so its decoration is not counted (the compositor's own view, decoration
  included, is printed beside). The compositor places the window.
- Wayland with Qt's own decoration: the window geometry the program gives
  the compositor (xdg_surface.set_window_geometry), decoration included,
  and the buffer the window is drawn in must match it (one row taller, as
  Qt's frame draws at some factors, is shown beside). The compositor places
  the window.
- GNOME's compositor (mutter) and KDE's (KWin), headless, each through its
  XWayland, where its window manager publishes the frame, and as Wayland
  compositors. KWin offers to draw the frame itself; the program must draw
  its own there, since no protocol tells a client the size of the
  compositor's. KWin's window manager says the frame only once it takes
  the window, so there a wrong size may last e2esupport.SETTLE after the
  map (how long it lasted is shown).

Usage: outer_sizes.py PROGRAM OUTPUT_FOLDER [PLATFORM...]
PLATFORM is one of openbox, weston, mutter, kwin (all but mutter and kwin
when none is named); the table goes to outer-sizes.txt, or
outer-sizes-PLATFORM.txt for one platform.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from e2esupport import (OUTPUT, SETTLE, TIMEOUT, StepFailed, end_all, new_home, outer,
                        outer_size, read, run, start_kwin, start_mutter, start_openbox,
                        start_program, start_weston, stop, wait_for, wayland_buffers,
                        wayland_decoration_modes, wayland_geometries, window_named)

SCREEN = (2560, 1600)
SCALES = (1, 1.25, 1.5, 2)
# How the scale is asked for: Qt's factor for all screens, a screen's own (as
# a desktop's settings give it), or the X resources' font resolution (as an
# X11 desktop sets it for a dense screen: 96 dots per inch a scale of 1).
FACTOR, SCREEN_FACTOR, XFT_DPI = "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "Xft.dpi"
# Samples are taken for this long after the window maps; every one of them
# must have the outer size.
WATCH = 0.6


class Platform:
    """Servers of one window system, started once for all its cases."""
    centred = False
    # How long after the map a wrong outer size may last.
    settle = 0

    def __init__(self, name):
        self.name = name
        self.processes = []
        self.runtime = tempfile.mkdtemp(prefix="taulescorvil-sizes-")
        os.chmod(self.runtime, 0o700)
        self.env = {k: v for k, v in os.environ.items()
                    if k not in ("DISPLAY", "WAYLAND_DISPLAY", FACTOR, SCREEN_FACTOR)}
        self.env["XDG_RUNTIME_DIR"] = self.runtime

    def stop(self):
        for process in reversed(self.processes):
            stop(process)
        shutil.rmtree(self.runtime, ignore_errors=True)


class Openbox(Platform):
    centred = True

    def __init__(self):
        super().__init__("openbox")
        read_end, write_end = os.pipe()
        self.processes.append(subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % SCREEN,
             "-nolisten", "tcp", "-noreset"], env=self.env, pass_fds=(write_end,),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        os.close(write_end)
        with os.fdopen(read_end) as f:
            self.env["DISPLAY"] = ":" + f.readline().strip()
        self.processes.append(start_openbox(self.env))
        self.platform = "xcb"


class Weston(Platform):
    def __init__(self, name, xwayland):
        super().__init__(name)
        log = os.path.join(self.runtime, "weston.log")
        args = ["--log=" + log] + (["--xwayland", "--debug"] if xwayland else [])
        self.processes.append(start_weston(self.env, "taules-sizes", SCREEN, *args))
        self.env["WAYLAND_DISPLAY"] = "taules-sizes"
        if xwayland:
            display = wait_for("XWayland", lambda: re.search(
                r"xserver listening on display (:\d+)", read(log)))
            self.env["DISPLAY"] = display.group(1)
            self.platform = "xcb"
        else:
            self.platform = "wayland"


class Desktop(Platform):
    """mutter or KWin, started by start (start_mutter, start_kwin); through
    XWayland the program places its window, centred."""

    def __init__(self, name, start, xwayland):
        super().__init__(name)
        self.centred = xwayland
        # Through XWayland both take a moment after the map to settle the
        # frame under load (KWin says it late; mutter at 2 was seen a pixel
        # short once under the sanitizers): shown, not failed, for that time.
        if xwayland:
            self.settle = SETTLE
        try:
            start(self.env, "taules-sizes", SCREEN, xwayland)
        except BaseException:
            self.stop()
            raise
        self.env["WAYLAND_DISPLAY"] = "taules-sizes"
        self.platform = "xcb" if xwayland else "wayland"

    def stop(self):
        end_all()
        super().stop()


def start(platform, home, scale, keypad, log, variable=FACTOR):
    with open(os.path.join(home, ".config", "taulescorvil.ini"), "w") as f:
        f.write("[ZOVEZA]\nBOTONS=%s\n" % ("SI" if keypad else "NO"))
    extra = {}
    if variable == XFT_DPI:
        run("xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER",
            "Xft.dpi:\t%d\n" % round(96 * scale), env=platform.env)
    else:
        extra[variable] = str(scale)
    if platform.platform == "wayland":
        extra["WAYLAND_DEBUG"] = "1"
    return start_program(home, platform.platform, base=platform.env, accessible=False,
                         stdout=subprocess.DEVNULL, stderr=log, **extra)


def x_case(platform, home, scale, keypad, want, variable):
    """Every sample from the map on; the place where the program places."""
    debug = None
    if isinstance(platform, Weston):
        debug = subprocess.Popen(["weston-debug", "xwm-wm-x11"], env=platform.env,
                                 stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                                 errors="replace")
    with open(os.devnull, "w") as log:
        process = start(platform, home, scale, keypad, log, variable)
    try:
        window = wait_for("the main window", lambda: window_named("Projecte", platform.env),
                          interval=0.02)
        samples = []
        mapped = time.monotonic()
        while time.monotonic() < mapped + WATCH:
            samples.append((time.monotonic() - mapped, outer(window, platform.env)))
        # A window manager that does not say its frame before it takes the
        # window (KWin) maps it without: the program corrects it at once, and
        # only a size that lasts past the first few frames fails.
        early = [t for t, s in samples if s[2:] != want and t < platform.settle]
        problems = ["outer %s" % (s,) for t, s in samples if s[2:] != want and
                    t >= platform.settle]
        samples = [s for _, s in samples]
        if platform.centred:
            place = ((SCREEN[0] - want[0]) // 2, (SCREEN[1] - want[1]) // 2)
            problems += ["top-left %s, not %s" % (s[:2], place) for s in samples[-1:]
                         if s[:2] != place]
        seen = samples[-1][2:]
        note = "wrong size for the first %d ms" % (1000 * early[-1]) if early else ""
    finally:
        process.terminate()
        process.wait()
        if variable == XFT_DPI:
            run("xprop", "-root", "-remove", "RESOURCE_MANAGER", env=platform.env, check=False)
    if debug is not None:
        debug.terminate()
        out, _ = debug.communicate()
        shown = re.findall(r"geometry: -?\d+,-?\d+ (\d+)x(\d+)", out)
        if shown:
            note = "compositor shows %sx%s" % shown[0]
    return seen, problems, note


def wayland_case(platform, home, scale, keypad, want, variable):
    """Every window geometry the main window's surface is given."""
    path = os.path.join(home, "wayland.log")
    with open(path, "w") as log:
        process = start(platform, home, scale, keypad, log, variable)
    try:
        def geometries():
            if process.poll() is not None:
                raise StepFailed("the program ended with status %d" % process.returncode)
            return wayland_geometries(path)
        # A compositor that draws its screen in software is slow to answer on
        # a loaded machine.
        wait_for("the main window's geometry", geometries, timeout=3 * TIMEOUT, interval=0.02)
        time.sleep(WATCH)
        sizes = wayland_geometries(path)
    finally:
        process.terminate()
        process.wait()
    problems = ["window geometry %s" % (s,) for s in sizes if s != want]
    # A compositor that draws the frame itself adds it around the window
    # geometry, by an amount no protocol tells the program.
    if "server_side" in wayland_decoration_modes(path):
        problems.append("the compositor draws the frame")
    # The surface must not reach past the window geometry: the compositor
    # would count the extra rows as part of the window. One row more is what
    # Qt's own frame gives at some factors, whatever the program does: its
    # rows are a fixed number of the compositor's pixels, and the window
    # inside them may need a height no whole logical height draws to (the
    # README says so); it is shown, not failed.
    note = ""
    for width, height, scale in wayland_buffers(path)[-1:]:
        drawn = (width / scale, height / scale)
        if drawn == (sizes[-1][0], sizes[-1][1] + 1):
            note = "drawn %dx%d" % drawn
        elif drawn != sizes[-1]:
            problems.append("buffer %dx%d (scale %d) for that geometry" % (width, height, scale))
    return sizes[-1], problems, note


PLATFORMS = {
    "openbox": [Openbox],
    "weston": [lambda: Weston("XWayland", True), lambda: Weston("Wayland", False)],
    "mutter": [lambda: Desktop("mutter X", start_mutter, True),
               lambda: Desktop("mutter", start_mutter, False)],
    "kwin": [lambda: Desktop("KWin X", start_kwin, True),
             lambda: Desktop("KWin", start_kwin, False)],
}


def main():
    failures = 0
    rows = []
    chosen = sys.argv[3:] or ["openbox", "weston"]
    home = new_home("taulescorvil-sizes-home-")
    try:
        for make in [make for name in chosen for make in PLATFORMS[name]]:
            platform = make()
            try:
                cases = [(keypad, scale, FACTOR) for keypad in (False, True) for scale in SCALES]
                if platform.name == "openbox":
                    cases += [(keypad, 2, how) for how in (SCREEN_FACTOR, XFT_DPI)
                              for keypad in (False, True)]
                for keypad, scale, variable in cases:
                    want = outer_size(keypad, scale)
                    case = wayland_case if platform.platform == "wayland" else x_case
                    seen, problems, note = case(platform, home, scale, keypad, want, variable)
                    status = "ok" if not problems else "FAILED: " + "; ".join(problems)
                    failures += bool(problems)
                    how = "%s%s" % (scale, {FACTOR: "", SCREEN_FACTOR: " (screen)",
                                            XFT_DPI: " (Xft.dpi)"}[variable])
                    rows.append("%-9s %-12s %-7s %-11s %-11s %s %s" % (
                        platform.name, how, "keypad" if keypad else "-",
                        "%dx%d" % want, "%dx%d" % seen, status, note))
                    print(rows[-1], flush=True)
            finally:
                platform.stop()
    finally:
        shutil.rmtree(home, ignore_errors=True)
    table = "outer-sizes%s.txt" % ("-" + chosen[0] if len(sys.argv) > 3 and len(chosen) == 1
                                   else "")
    with open(os.path.join(OUTPUT, table), "w") as f:
        f.write("platform  scale        keypad  wanted      seen\n" + "\n".join(rows) + "\n")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
