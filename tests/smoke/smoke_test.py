#!/usr/bin/env python3
"""Runs the built front panel in a real X window and drives it with real X input.

A private Xvfb server is started on a free display; the program runs on Qt's xcb
platform, non-live (no VISA on the library path: the program says so in a message
box, answered with Return) or live (the stand-in VISA first on the library path).
Once its main window "Corvane R7320A" is mapped, every Panels item is chosen in
turn through the menu with key presses. After each choice the window must still be
there and show what the offscreen pictures of the same panel show (same size below
the menu bar, same pixels). System, Exit must end the program with code 0.

With --lose-display (live) the X server is killed under the running program, idle
in its message loop or (with "box") while a start-up error box waits: it must end
with a non-zero code of its own (not by a signal), print no sanitizer report, and
have closed its instrument session (the stand-in VISA's log says "- [close]").

Every wait polls a condition against a deadline; nothing waits a fixed time.
Standard library only.
"""

import argparse
import ctypes
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib

MAIN_TITLE = "Corvane R7320A"
BOX_TITLE = "Corvane R7320 SFP"  # every message box is captioned with the application title

# The Panels menu in its order: the picture of each panel and the keys that choose
# it after Alt+P. "F&SK Panel" and "&Status " share the mnemonic S: the first S
# selects F&SK, the second &Status, and Return chooses the selected item.
PANELS = [
    ("main.png", ["m"]),
    ("am.png", ["a"]),
    ("bm.png", ["b"]),
    ("fm.png", ["f"]),
    ("fsk.png", ["s", "Return"]),
    ("sweep.png", ["w"]),
    ("status.png", ["s", "s", "Return"]),
    ("main.png", ["m"]),  # and back to the first
]

POLL_INTERVAL = 0.05

# The X tools and the Debian packages that bring them (scripts/setup.sh installs them).
TOOLS = {"Xvfb": "xvfb", "xdotool": "xdotool", "xwd": "x11-apps"}


class SmokeFailure(Exception):
    pass


class TimedOut(SmokeFailure):
    """A wait's deadline passed; any other failure inside the wait is not this."""


def have_tools(tools=TOOLS, missing_packages=()):
    """True when the `tools` (name or path: package) are installed and no package
    is named missing; else says how to install them."""
    missing = sorted({package for tool, package in tools.items() if shutil.which(tool) is None}
                     | set(missing_packages))
    if missing:
        log("FAILED: missing %s; install with: apt-get install %s" % (", ".join(missing), " ".join(missing)))
    return not missing


def log(message):
    print(message, flush=True)


def die_with_parent():
    """In a child: get SIGTERM when this script dies, even if it is killed."""
    try:
        libc = ctypes.CDLL(None, use_errno=True)
        pr_set_pdeathsig = 1
        libc.prctl(pr_set_pdeathsig, signal.SIGTERM)
    except (OSError, AttributeError):
        pass


def wait_for(condition, timeout, what):
    """Polls `condition` until it returns something true; fails after `timeout` s."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise TimedOut("timed out after %g s waiting for %s" % (timeout, what))
        time.sleep(POLL_INTERVAL)


class XServer:
    """A private Xvfb on the first free display (Xvfb picks it: -displayfd)."""

    def __init__(self, timeout):
        self.log = tempfile.TemporaryFile()
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=self.log,
            preexec_fn=die_with_parent)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + timeout
        with os.fdopen(read_end, "rb") as pipe:
            os.set_blocking(pipe.fileno(), False)
            while not number.endswith(b"\n"):
                chunk = pipe.read()
                if chunk:
                    number += chunk
                elif chunk == b"" or self.process.poll() is not None:
                    break
                if time.monotonic() > deadline:
                    break
                time.sleep(POLL_INTERVAL)
        if not number.strip().isdigit():
            self.stop()
            raise SmokeFailure("Xvfb did not start: %s" % self.errors())
        self.display = ":" + number.decode().strip()

    def errors(self):
        self.log.seek(0)
        return self.log.read().decode(errors="replace").strip()

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


class X:
    """The X tools, on one display."""

    def __init__(self, display, timeout):
        self.env = dict(os.environ, DISPLAY=display)
        self.timeout = timeout

    def run(self, *args, check=True):
        result = subprocess.run(list(args), env=self.env, capture_output=True, timeout=self.timeout)
        if check and result.returncode != 0:
            raise SmokeFailure("%s failed (%d): %s" % (" ".join(args), result.returncode,
                                                      result.stderr.decode(errors="replace").strip()))
        return result

    def visible_windows(self, title):
        """Ids of the mapped windows whose title is exactly `title`."""
        result = self.run("xdotool", "search", "--onlyvisible", "--name", "^%s$" % title, check=False)
        return [int(w) for w in result.stdout.split()]

    def geometry(self, window):
        """(width, height) of a window, or None when it is gone."""
        result = self.run("xdotool", "getwindowgeometry", "--shell", str(window), check=False)
        if result.returncode != 0:
            return None
        values = dict(line.split("=", 1) for line in result.stdout.decode().split() if "=" in line)
        return int(values["WIDTH"]), int(values["HEIGHT"])

    def focus(self, window):
        self.run("xdotool", "windowfocus", "--sync", str(window))

    def focused_window(self):
        """The window that has the keyboard, or None."""
        result = self.run("xdotool", "getwindowfocus", check=False)
        text = result.stdout.decode().strip()
        return int(text) if result.returncode == 0 and text.isdigit() else None

    def keys(self, *keys):
        self.run("xdotool", "key", "--clearmodifiers", *keys)

    def pixels(self, window):
        """The window's look as (width, height, rows of (r, g, b) tuples), or None."""
        result = self.run("xwd", "-silent", "-id", str(window), check=False)
        if result.returncode != 0:
            return None
        return decode_xwd(result.stdout)


def decode_xwd(data):
    header = struct.unpack(">25I", data[:100])
    header_size, _, pixmap_format, _, width, height = header[:6]
    byte_order, bits_per_pixel, bytes_per_line = header[7], header[11], header[12]
    masks = header[14:17]
    colours = header[19]
    if pixmap_format != 2 or bits_per_pixel != 32:
        raise SmokeFailure("unexpected window dump (format %d, %d bits)" % (pixmap_format, bits_per_pixel))
    shifts = [(m & -m).bit_length() - 1 for m in masks]
    start = header_size + 12 * colours
    order = "<" if byte_order == 0 else ">"
    rows = []
    for y in range(height):
        line = struct.unpack_from("%s%dI" % (order, width), data, start + y * bytes_per_line)
        rows.append([tuple((p & m) >> s for m, s in zip(masks, shifts)) for p in line])
    return width, height, rows


def decode_png(path):
    """An 8-bit RGB or RGBA PNG as (width, height, rows of (r, g, b) tuples)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SmokeFailure("%s is not a PNG file" % path)
    at, idat = 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour_type, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    channels = {2: 3, 6: 4}.get(colour_type)
    if depth != 8 or channels is None or interlace != 0:
        raise SmokeFailure("%s: unsupported PNG (depth %d, colour type %d)" % (path, depth, colour_type))
    raw = zlib.decompress(idat)
    stride = width * channels
    previous = bytearray(stride)
    rows = []
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            upper_left = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - upper_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - upper_left)
                predictor = left if pa <= pb and pa <= pc else up if pb <= pc else upper_left
                line[i] = (line[i] + predictor) & 0xFF
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def differing_pixels(window_look, picture, top):
    """How many pixels of `picture` differ from the window's look `top` rows down."""
    _, _, window_rows = window_look
    width, height, picture_rows = picture
    return sum(1 for y in range(height) for x in range(width)
               if window_rows[top + y][x] != picture_rows[y][x])


class Program:
    """The program on the display; `environment` sets (a value) or removes (None) variables."""

    def __init__(self, path, display, environment=None):
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
        env.pop("WAYLAND_DISPLAY", None)
        env.pop("SIMVISA_CONFIG", None)  # the stand-in's default: one simulated R7320
        env.pop("SIMVISA_LOG", None)
        self.runtime = tempfile.TemporaryDirectory(prefix="sfp-smoke-")
        env["XDG_RUNTIME_DIR"] = self.runtime.name
        for name, value in (environment or {}).items():
            if value is None:
                env.pop(name, None)
            else:
                env[name] = value
        self.output = tempfile.TemporaryFile()
        self.process = subprocess.Popen([path], env=env, stdout=self.output, stderr=subprocess.STDOUT,
                                        preexec_fn=die_with_parent)

    def running(self):
        return self.process.poll() is None

    def printed(self):
        self.output.seek(0)
        return self.output.read().decode(errors="replace").strip()

    def stop(self):
        if self.running():
            self.process.kill()
            self.process.wait()
        self.runtime.cleanup()


def start_up(x, program, live, timeout):
    """Waits for the main window (answering the non-live message first); its id."""
    def message_box_or_main_window():
        if not program.running():
            raise SmokeFailure("the program ended during start-up with code %d" % program.process.returncode)
        boxes, mains = x.visible_windows(BOX_TITLE), x.visible_windows(MAIN_TITLE)
        return ("box", boxes[0]) if boxes else ("main", mains[0]) if mains else None

    kind, window = wait_for(message_box_or_main_window, timeout, "a message box or the main window")
    if kind == "box":
        if live:
            raise SmokeFailure("a message box came up during the live start-up (is the stand-in VISA built?)")
        log("non-live message box %d: answered with Return" % window)
        x.focus(window)
        x.keys("Return")
        wait_for(lambda: not x.visible_windows(BOX_TITLE), timeout, "the message box to close")
        kind, window = wait_for(message_box_or_main_window, timeout, "the main window")
        if kind == "box":
            raise SmokeFailure("a second message box came up during start-up")
    elif not live:
        raise SmokeFailure("the non-live start-up showed no message box")
    log("main window %d mapped, %dx%d" % ((window,) + x.geometry(window)))
    return window


def check_panel(x, program, window, picture, timeout):
    """Waits until the window shows `picture` below its menu bar; fails if it goes."""
    width, height, _ = picture
    last = {}

    def shows_picture():
        if not program.running():
            raise SmokeFailure("the program ended with code %d" % program.process.returncode)
        if window not in x.visible_windows(MAIN_TITLE):
            raise SmokeFailure("the main window is gone")
        look = x.pixels(window)
        if look is None or look[0] != width or look[1] <= height:
            last["size"] = look[:2] if look else None
            return False
        last["size"] = look[:2]
        last["differences"] = differing_pixels(look, picture, look[1] - height)
        return last["differences"] == 0

    try:
        wait_for(shows_picture, timeout, "the panel to show")
    except TimedOut:
        raise SmokeFailure("the window (%s) does not show the %dx%d picture below its menu bar (%s pixels differ)"
                           % ("x".join(map(str, last.get("size") or ())), width, height,
                              last.get("differences", "all")))
    return last["size"]


RESOURCE = "GPIB-VXI0::24::INSTR"  # the stand-in's default R7320
SANITIZER_REPORTS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:")

# The default R7320 whose first frequency query times out: the start-up Sync
# shows "Time Out !" and waits.
TIMEOUT_AT_START_UP = """{"resources": [{"resource": "%s",
  "attributes": {"interfaceType": 3, "manufacturerId": 4095, "modelCode": 580, "slot": 3, "logicalAddress": 24},
  "faults": [{"function": "viRead", "prefix": "FREQ?", "call": 1, "timeout": true}]}]}""" % RESOURCE


def program_environment(args, extra):
    """`extra`, and live: the stand-in VISA's folder first on the library path."""
    environment = dict(extra or {})
    if args.simvisa:
        library_path = os.environ.get("LD_LIBRARY_PATH")
        environment["LD_LIBRARY_PATH"] = args.simvisa + (":" + library_path if library_path else "")
    return environment


def run_on_private_display(args, visa_env, body, services=None):
    """Starts a private Xvfb, then services(server) if given (what the program
    needs on that display; it returns something to stop()), then the program on
    it, and runs body(server, x, program); 0 when it passes, 1 (with the
    program's output) when it fails."""
    server = None
    started = None
    program = None
    try:
        server = XServer(args.timeout)
        log("Xvfb on %s" % server.display)
        if services is not None:
            started = services(server)
        x = X(server.display, args.timeout)
        x.run("xdotool", "mousemove", "0", "0")  # no pointer over the window: no hover looks
        program = Program(args.program, server.display, program_environment(args, visa_env))
        body(server, x, program)
        return 0
    except SmokeFailure as failure:
        log("FAILED: %s" % failure)
        if program is not None and program.printed():
            log("program output:\n" + program.printed())
        return 1
    finally:
        if program is not None:
            program.stop()
        if started is not None:
            started.stop()
        if server is not None:
            server.stop()


def expect_exit_code_0(program, timeout):
    """After System, Exit was chosen: the program must end within `timeout` s with code 0."""
    try:
        code = program.process.wait(timeout)
    except subprocess.TimeoutExpired:
        raise SmokeFailure("System, Exit did not end the program within %g s" % timeout)
    if code != 0:
        raise SmokeFailure("System, Exit ended the program with code %d" % code)
    log("System, Exit: code 0")


def exit_through_menu(x, program, timeout):
    """System, Exit by its mnemonics; the program must end with code 0."""
    x.keys("alt+s", "x")
    expect_exit_code_0(program, timeout)


def choose_every_panel(args, live, pictures, x, program):
    """Every Panels item by key presses, each showing its picture; then System, Exit."""
    window = start_up(x, program, live, args.timeout)
    x.focus(window)
    first = "main-live.png" if live else "main.png"
    size = check_panel(x, program, window, pictures[first], args.timeout)
    menu_bar = size[1] - pictures[first][1]
    log("start-up shows %s; menu bar %d pixels" % (first, menu_bar))
    if menu_bar <= 0:
        raise SmokeFailure("no menu bar above the panel")

    for name, keys in PANELS:
        if live and name == "main.png":
            name = "main-live.png"
        x.keys("alt+p", *keys)
        size = check_panel(x, program, window, pictures[name], args.timeout)
        log("Panels, %s: the window shows %s, %dx%d" % (" ".join(keys), name, size[0], size[1]))
        # The window takes the panel's size; the menu bar above it stays as it was.
        if size[1] - pictures[name][1] != menu_bar:
            raise SmokeFailure("the menu bar is %d pixels high over %s" % (size[1] - pictures[name][1], name))

    exit_through_menu(x, program, args.timeout)


def lose_display(args, in_box, pictures, visa_log, server, x, program):
    """Kills the X server under the program; checks how the program ended."""
    if in_box:
        def box_up():
            if not program.running():
                raise SmokeFailure("the program ended with code %d" % program.process.returncode)
            return x.visible_windows(BOX_TITLE)
        wait_for(box_up, args.timeout, "the start-up's error box")
        log("the start-up's error box is up")
    else:
        window = start_up(x, program, True, args.timeout)
        check_panel(x, program, window, pictures["main-live.png"], args.timeout)
        log("the Main panel shows")
    server.stop()
    log("the X server is gone")
    try:
        code = program.process.wait(args.timeout)
    except subprocess.TimeoutExpired:
        raise SmokeFailure("the program did not end within %g s of losing its display" % args.timeout)
    if code < 0:
        raise SmokeFailure("the program was ended by signal %d" % -code)
    if code == 0:
        raise SmokeFailure("the program ended with code 0 as if the user had quit")
    for report in SANITIZER_REPORTS:
        if report in program.printed():
            raise SmokeFailure("the program's end gave a sanitizer report")
    with open(visa_log) as lines:
        if "%s - [close]" % RESOURCE not in lines.read().splitlines():
            raise SmokeFailure("the instrument session was not closed")
    log("the program ended with code %d and closed its instrument session" % code)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="the built r7320sfp")
    parser.add_argument("--pictures", required=True, help="the folder of the offscreen panel pictures")
    parser.add_argument("--simvisa", help="the stand-in VISA's folder: start live with it on the library path")
    parser.add_argument("--timeout", type=float, default=60, help="seconds for each wait")
    parser.add_argument("--lose-display", choices=["idle", "box"],
                        help="live: kill the X server with the program idle or with a start-up box waiting")
    args = parser.parse_args()
    live = args.simvisa is not None
    if args.lose_display and not live:
        parser.error("--lose-display needs --simvisa")
    if not have_tools():
        return 1

    pictures = {}
    for name, _ in PANELS:
        if name not in pictures:
            pictures[name] = decode_png(os.path.join(args.pictures, name))
    if live:
        pictures["main-live.png"] = decode_png(os.path.join(args.pictures, "main-live.png"))
    if not args.lose_display:
        return run_on_private_display(
            args, None, lambda server, x, program: choose_every_panel(args, live, pictures, x, program))
    with tempfile.TemporaryDirectory(prefix="sfp-lost-display-") as files:
        in_box = args.lose_display == "box"
        visa_log = os.path.join(files, "visa.log")
        visa_env = {"SIMVISA_LOG": visa_log}
        if in_box:
            visa_env["SIMVISA_CONFIG"] = os.path.join(files, "visa.json")
            with open(visa_env["SIMVISA_CONFIG"], "w") as config:
                config.write(TIMEOUT_AT_START_UP)
        return run_on_private_display(
            args, visa_env,
            lambda server, x, program: lose_display(args, in_box, pictures, visa_log, server, x, program))


if __name__ == "__main__":
    sys.exit(main())
