# SPDX-License-Identifier: GPL-3.0-or-later
"""What the end-to-end drivers share: the program started under a window
system of the driver's choice, the servers it needs (openbox, weston), its
accessible objects found and pressed through the desktop's accessibility bus
(AT-SPI), waits with a deadline, window geometry, the clipboard and
screenshots, and the outer sizes the windows must have.

Every driver is run as: DRIVER PROGRAM [OUTPUT_FOLDER].
"""
import glob
import os
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time

PROGRAM = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else None
OUTPUT = os.path.abspath(sys.argv[2]) if len(sys.argv) > 2 else os.getcwd()
TIMEOUT = 15.0
# E2E_WM=openbox: the X drivers' windows get a real frame. E2E_SCALE: the
# program runs at that scale factor, every size that many times larger.
WM = os.environ.get("E2E_WM", "")
SCALE = float(os.environ.get("E2E_SCALE", "1"))
# Outer sizes in logical pixels, frame (or the decoration Qt draws) and menu
# bar included.
SIZES = {
    "main window": (800, 318),
    "main window with keypad": (800, 488),
}
# How long a wrong outer size may last after the window maps: a correction
# within the first few frames is acceptable, a lasting one is not.
SETTLE = 0.25
# How deep a search for an object goes: deep enough for the progress
# window's table behind its tabs.
DEPTH = 14


class StepFailed(Exception):
    pass


# The step the run is at, and what it started and made, ended and removed
# when it ends, last first.
_step = ["start"]
_undo = []


def step(name):
    """Names the step that follows, for the message if it fails."""
    _step[0] = name


def run_steps(steps):
    """Runs steps(); the exit status, 0 when every step passed. Whatever
    happens, the processes started are ended and the folders made removed."""
    try:
        steps()
    except (StepFailed, subprocess.SubprocessError) as e:
        print("FAILED at step %s: %s" % (_step[0], e), file=sys.stderr)
        return 1
    finally:
        end_all()
    return 0


def end_all():
    """Ends the processes started and removes the folders made so far, last
    first."""
    while _undo:
        _undo.pop()()


def temporary(folder):
    """folder, removed when the run ends."""
    _undo.append(lambda: shutil.rmtree(folder, ignore_errors=True))
    return folder


def _kept(process, ask_first=False):
    def end():
        if process.poll() is None:
            if ask_first:
                stop(process)
            else:
                process.kill()
                process.wait()
    _undo.append(end)
    return process


def px(logical, scale=None):
    """Logical pixels in the screen's pixels; a half pixel rounds up, as Qt
    rounds."""
    return int(logical * (SCALE if scale is None else scale) + 0.5)


def outer_size(keypad, scale=None):
    """The main window's outer size in the screen's pixels."""
    width, height = SIZES["main window with keypad" if keypad else "main window"]
    return px(width, scale), px(height, scale)


def run(*args, env=None, check=True):
    return subprocess.run(args, check=check, capture_output=True, text=True, env=env,
                          timeout=TIMEOUT).stdout


def read(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read()
    except FileNotFoundError:
        return ""


def wait_for(what, check, timeout=TIMEOUT, interval=0.05):
    """check's first true value before the deadline."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = check()
        if value:
            return value
        time.sleep(interval)
    raise StepFailed("timed out waiting for " + what)


def stop(process):
    """Asks a server to end, and makes it end if it does not."""
    process.terminate()
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


# The program.

def new_home(prefix, ini=None):
    """A home folder of its own, with the settings file holding ini."""
    home = tempfile.mkdtemp(prefix=prefix)
    os.makedirs(os.path.join(home, ".config"))
    if ini is not None:
        with open(os.path.join(home, ".config", "taulescorvil.ini"), "w") as f:
            f.write(ini)
    return home


def settings(home):
    with open(os.path.join(home, ".config", "taulescorvil.ini"), "rb") as f:
        return f.read().decode("latin-1")


def program_env(home, platform, base=None, accessible=True, **extra):
    """The program's environment under the Qt platform given (xcb, wayland),
    its settings and records in home; extra variables on top."""
    env = dict(os.environ if base is None else base, HOME=home,
               XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local", "share"), LANG="C.UTF-8",
               QT_QPA_PLATFORM=platform)
    if accessible:
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    env.update(extra)
    return env


def start_program(home, platform="xcb", base=None, accessible=True, stdout=None,
                  stderr=None, **extra):
    """The program, killed when the run ends if it is still running."""
    return _kept(subprocess.Popen([PROGRAM], env=program_env(home, platform, base, accessible,
                                                             **extra),
                                  stdout=stdout, stderr=stderr))


def ended(process, after):
    """Waits for the program to end after the item named after; it must end
    normally."""
    try:
        status = process.wait(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        raise StepFailed("the program did not end after " + after)
    if status != 0:
        raise StepFailed("the program ended with status %d" % status)


# X: openbox, windows, their geometry, input and the clipboard.

def start_openbox(env=None):
    """openbox, once it runs and offers to tell the frame it will draw; it is
    ended when the run ends."""
    # The window manager says it is running by naming its check window on the
    # root window, then lists what it supports there: the program asks it for
    # its frame when it offers that. The root window is watched from before
    # the window manager starts, so no change is missed, and waited on however
    # long a loaded machine takes; only the window manager's end stops it.
    spy = subprocess.Popen(["xprop", "-root", "-spy"], stdout=subprocess.PIPE,
                           stderr=subprocess.DEVNULL, bufsize=0, env=env)
    wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL, env=env)
    ready = [re.compile(rb"^_NET_SUPPORTING_WM_CHECK\(WINDOW\): window id # 0x", re.M),
             re.compile(rb"^_NET_SUPPORTED\(ATOM\) = .*\b_NET_REQUEST_FRAME_EXTENTS\b", re.M)]
    try:
        seen = b""
        while not all(r.search(seen) for r in ready):
            readable, _, _ = select.select([spy.stdout], [], [], 1.0)
            if wm.poll() is not None:
                raise StepFailed("the window manager ended (status %d) before it "
                                 "was ready" % wm.returncode)
            if readable:
                chunk = os.read(spy.stdout.fileno(), 65536)
                if not chunk:
                    raise StepFailed("xprop stopped watching the root window")
                seen += chunk
    except BaseException:
        wm.kill()
        wm.wait()
        raise
    finally:
        spy.kill()
        spy.wait()
    return _kept(wm)


def start_window_manager():
    """The window manager E2E_WM names, or none."""
    return start_openbox() if WM == "openbox" else None


def window_named(name, env=None):
    """A shown window whose title has name in it, or None."""
    out = run("xdotool", "search", "--onlyvisible", "--name", name, env=env,
              check=False).split()
    return out[0] if out else None


def gone(name):
    """For wait_for: true once no shown window's title has name in it."""
    return window_named(name) is None or None


def frame_extents(window, env=None):
    """Left, right, top, bottom of the frame the window manager publishes;
    zero where none frames the window."""
    out = run("xprop", "-id", window, "_NET_FRAME_EXTENTS", env=env)
    m = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", out)
    return tuple(int(v) for v in m.groups()) if m else (0, 0, 0, 0)


def outer(window, env=None):
    """(left, top, width, height) of the window's outer edge: the client
    geometry the X server reports plus the published frame."""
    info = run("xwininfo", "-id", window, env=env)

    def field(name):
        return int(re.search(name + r":\s*(-?\d+)", info).group(1))
    left, right, top, bottom = frame_extents(window, env)
    return (field("Absolute upper-left X") - left, field("Absolute upper-left Y") - top,
            field("Width") + left + right, field("Height") + top + bottom)


def screen_size():
    m = re.search(r"dimensions:\s*(\d+)x(\d+)", run("xdpyinfo"))
    return int(m.group(1)), int(m.group(2))


def expect_outer_size(window, keypad, what, timeout=SETTLE):
    """The main window has its outer size now, or within the settling time."""
    want = outer_size(keypad)
    deadline = time.monotonic() + timeout
    while True:
        now = outer(window)
        if now[2:] == want:
            return now
        if time.monotonic() >= deadline:
            raise StepFailed("%s: outer geometry %s, frame %s, not %d x %d" % (
                (what, now, frame_extents(window)) + want))
        time.sleep(0.02)


def expect_centred(window, what):
    width, height = screen_size()
    left, top, w, h = outer(window)
    want = (max(0, (width - w) // 2), max(0, (height - h) // 2))
    if (left, top) != want:
        raise StepFailed("%s: outer top-left %s, not %s" % (what, (left, top), want))


def start_x(home, keypad):
    """Starts the program on the X server at the scale E2E_SCALE gives; its
    main window has the outer size, centred, from the moment it maps."""
    extra = {"QT_SCALE_FACTOR": str(SCALE)} if SCALE != 1 else {}
    process = start_program(home, "xcb", **extra)
    window = wait_for("the main window", lambda: window_named("Projecte"))
    expect_outer_size(window, keypad, "just after the window mapped")
    expect_centred(window, "just after the window mapped")
    return process, window


def clipboard():
    r = subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING"],
                       capture_output=True, timeout=5)
    return r.stdout.decode("utf-8", "replace") if r.returncode == 0 else ""


def wait_clipboard(what, predicate):
    """The clipboard's text once predicate holds for it."""
    def check():
        text = clipboard()
        return text if predicate(text) else None
    return wait_for(what + " on the clipboard", check)


def set_clipboard(text):
    # xclip stays behind to serve the selection until the program takes it.
    subprocess.Popen(["xclip", "-i", "-selection", "clipboard"], stdin=subprocess.PIPE,
                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).communicate(
                         text.encode("utf-8"))
    wait_for("%r on the clipboard" % text, lambda: clipboard() == text)


def type_answer(window, text):
    run("xdotool", "windowfocus", "--sync", window)
    run("xdotool", "type", "--delay", "30", text)
    run("xdotool", "key", "Return")


def pointer():
    """Where the X pointer is."""
    place = dict(re.findall(r"^(X|Y)=(\d+)$", run("xdotool", "getmouselocation", "--shell"),
                            re.M))
    return int(place["X"]), int(place["Y"])


def click(name, role="menu item"):
    """Clicks with the X pointer in the middle of the shown object."""
    import pyatspi
    node = wait_named(name, role)
    ext = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    # Qt's accessibility bridge gives places in logical pixels, even at a
    # scale factor; the one screen starts at the origin.
    x, y = px(ext.x + ext.width / 2), px(ext.y + ext.height / 2)
    # xdotool's --sync waits for the pointer to leave where it is, for as
    # long as 15 seconds when it is already at the place.
    if pointer() != (x, y):
        run("xdotool", "mousemove", "--sync", str(x), str(y))
    time.sleep(0.2)
    run("xdotool", "click", "1")
    time.sleep(0.3)


def x_screenshot(window, name):
    """A picture of the window, kept in the output folder as name."""
    run("import", "-window", window, os.path.join(OUTPUT, name))


# Wayland: a headless weston and what the program tells it.

def start_weston(env, socket, size, *args):
    """A headless weston serving socket in env's XDG_RUNTIME_DIR, once the
    socket is there; it is asked to end when the run ends."""
    weston = subprocess.Popen(
        ["weston", "--backend=headless-backend.so", "--socket=" + socket, "--idle-time=0",
         "--width=%d" % size[0], "--height=%d" % size[1], *args],
        env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_for("weston", lambda: os.path.exists(os.path.join(env["XDG_RUNTIME_DIR"], socket)))
    except StepFailed:
        stop(weston)
        raise
    return _kept(weston, ask_first=True)


def start_session_bus(env):
    """A session bus of the run's own, its address put in env; it is ended
    when the run ends. The desktops' compositors need one."""
    read_end, write_end = os.pipe()
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                            "--print-address=%d" % write_end], env=env, pass_fds=(write_end,),
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as f:
        env["DBUS_SESSION_BUS_ADDRESS"] = f.readline().strip()
    return _kept(bus)


def _start_desktop(env, command, what):
    """A desktop's compositor, run with a session bus of its own, once it has
    started the client whose command line command(client) puts in its own:
    a script that hands back the X display and the authority file the
    compositor gave it, then waits. The compositor ends with that client,
    and the run ends the client first. DISPLAY and XAUTHORITY are put in env
    (without X, DISPLAY stays unset)."""
    start_session_bus(env)
    told = os.path.join(env["XDG_RUNTIME_DIR"], "desktop-display")
    script = told + ".sh"
    with open(script, "w") as f:
        f.write('printf "%%s\\n%%s\\n%%s\\n" "$$" "$DISPLAY" "$XAUTHORITY" > %s.part\n'
                'mv %s.part %s\nexec sleep 100000\n' % (told, told, told))
    env.pop("DISPLAY", None)
    compositor = subprocess.Popen(command(script), env=env, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
    try:
        def given():
            if compositor.poll() is not None:
                raise StepFailed("%s ended (status %d) before it was ready"
                                 % (what, compositor.returncode))
            return os.path.exists(told) and read(told).split("\n")
        client_id, display, authority = wait_for(what, given)[:3]
    except BaseException:
        stop(compositor)
        raise
    if display:
        env["DISPLAY"] = display
    if authority:
        env["XAUTHORITY"] = authority
    _kept(compositor, ask_first=True)

    def end_client():
        try:
            os.kill(int(client_id), 15)
        except (ProcessLookupError, ValueError):
            pass
    _undo.append(end_client)
    return compositor


def start_mutter(env, socket, size, xwayland=True):
    """GNOME's compositor, headless, with one virtual screen of size, serving
    socket in env's XDG_RUNTIME_DIR and, with xwayland, an X display."""
    command = ["mutter", "--headless", "--wayland", "--wayland-display=" + socket,
               "--virtual-monitor", "%dx%d" % size] + ([] if xwayland else ["--no-x11"])
    return _start_desktop(env, lambda script: command + ["--", "sh", script], "mutter")


def start_kwin(env, socket, size, xwayland=True):
    """KDE's compositor on a virtual screen of size, serving socket in env's
    XDG_RUNTIME_DIR and, with xwayland, an X display. Debian gives its binary
    a file capability that a container refuses to honour; a plain copy of it
    runs, and it must keep its name."""
    folder = temporary(tempfile.mkdtemp(prefix="taulescorvil-kwin-"))
    binary = os.path.join(folder, "kwin_wayland")
    shutil.copyfile(shutil.which("kwin_wayland") or "/usr/bin/kwin_wayland", binary)
    os.chmod(binary, 0o755)
    command = [binary, "--virtual", "--width", str(size[0]), "--height", str(size[1]),
               "--socket", socket] + (["--xwayland"] if xwayland else [])
    return _start_desktop(env, lambda script: command + ["--exit-with-session", "sh " + script],
                          "KWin")


def wayland_geometries(log):
    """Every window geometry given for the main window's surface, in order,
    read from the program's WAYLAND_DEBUG output."""
    text = read(log)
    ids = _main_surface(text)
    if not ids:
        return []
    return [(int(w), int(h)) for w, h in re.findall(
        r"xdg_surface@%s\.set_window_geometry\(-?\d+, -?\d+, (\d+), (\d+)\)" % ids[1], text)]


def _main_surface(text):
    """The main window's wl_surface and xdg_surface ids in a WAYLAND_DEBUG
    log, or None."""
    titled = re.search(r"xdg_toplevel@(\d+)\.set_title\(\"Projecte", text)
    toplevel = titled and re.search(
        r"xdg_surface@(\d+)\.get_toplevel\(new id xdg_toplevel@%s\)" % titled.group(1), text)
    surface = toplevel and re.search(
        r"get_xdg_surface\(new id xdg_surface@%s, wl_surface@(\d+)\)" % toplevel.group(1), text)
    return (surface.group(1), toplevel.group(1)) if surface else None


def wayland_buffers(log):
    """Every buffer attached to the main window's surface, in order, as
    (width, height, buffer scale), read from WAYLAND_DEBUG output."""
    text = read(log)
    ids = _main_surface(text)
    if not ids:
        return []
    sizes, scale, attached = {}, 1, []
    for line in text.splitlines():
        made = re.search(r"create_buffer\(new id wl_buffer@(\d+), -?\d+, (\d+), (\d+)", line)
        if made:
            sizes[made.group(1)] = (int(made.group(2)), int(made.group(3)))
            continue
        scaled = re.search(r"wl_surface@%s\.set_buffer_scale\((\d+)\)" % ids[0], line)
        if scaled:
            scale = int(scaled.group(1))
            continue
        attach = re.search(r"wl_surface@%s\.attach\(wl_buffer@(\d+)" % ids[0], line)
        if attach and attach.group(1) in sizes:
            attached.append(sizes[attach.group(1)] + (scale,))
    return attached


def wayland_decoration_modes(log):
    """The decoration modes the compositor gave the main window (client_side,
    server_side), in order, read from WAYLAND_DEBUG output."""
    text = read(log)
    titled = re.search(r"xdg_toplevel@(\d+)\.set_title\(\"Projecte", text)
    decoration = titled and re.search(
        r"get_toplevel_decoration\(new id zxdg_toplevel_decoration_v1@(\d+), xdg_toplevel@%s\)"
        % titled.group(1), text)
    if not decoration:
        return []
    return [{"1": "client_side", "2": "server_side"}.get(m, m) for m in re.findall(
        r"zxdg_toplevel_decoration_v1@%s\.configure\((\d+)\)" % decoration.group(1), text)]


def weston_screenshot(env, name):
    """A picture of the compositor's screen, kept in the output folder as
    name; whether one was taken."""
    shots = tempfile.mkdtemp(prefix="taulescorvil-shot-")
    subprocess.run(["weston-screenshooter"], cwd=shots, env=env, timeout=TIMEOUT,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    taken = glob.glob(os.path.join(shots, "*.png"))
    if taken:
        shutil.move(taken[0], os.path.join(OUTPUT, name))
    shutil.rmtree(shots, ignore_errors=True)
    return bool(taken)


# The accessibility bus. pyatspi is imported where it is used: a driver that
# needs no bus runs without one.

def accessible_app():
    import pyatspi
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == os.path.basename(PROGRAM):
            return app
    return None


def showing(node):
    """On the screen now: a menu never opened still has places for its items,
    and a hidden widget its object."""
    import pyatspi
    ext = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return ext.width > 0 and ext.height > 0 and node.getState().contains(
        pyatspi.STATE_SHOWING)


def find(predicate, shown=True):
    """The program's first accessible object that satisfies predicate and,
    with shown, is on the screen; None while there is none."""
    def search(node, depth):
        if node is None or depth > DEPTH:
            return None
        try:
            if predicate(node) and (not shown or showing(node)):
                return node
            for i in range(node.childCount):
                found = search(node.getChildAtIndex(i), depth + 1)
                if found is not None:
                    return found
        except Exception:
            # The object went while it was read: the next look sees the tree
            # as it is then.
            return None
        return None
    return search(accessible_app(), 0)


def find_named(name, role, shown=True):
    return find(lambda n: n.name == name and n.getRoleName() == role, shown)


def wait_named(name, role, shown=True):
    return wait_for("'%s' (%s)%s" % (name, role, " to be shown" if shown else ""),
                    lambda: find_named(name, role, shown))


def press(node):
    """Runs the object's first action: a button's press, a menu item's click."""
    action = node.queryAction()
    if action.nActions < 1:
        raise StepFailed("'%s' has no action" % node.name)
    action.doAction(0)


def text_of(node):
    """What the object shows: a text field's contents, otherwise its name."""
    try:
        text = node.queryText()
    except NotImplementedError:
        return node.name
    return text.getText(0, text.characterCount)
