#!/usr/bin/env python3
"""Installs the build into a temporary DESTDIR and runs the installed program from there.

`cmake --install` puts everything under DESTDIR and the configured prefix; the
installed r7320sfp then runs in a private Xvfb (as tests/smoke runs it) with no
LD_LIBRARY_PATH, three times:
- live, R7320SFP_VISA naming the installed stand-in VISA: no message box, the
  driver and the VISA mapped into the process are the installed ones, the Main
  panel shows as live, and Help, Help Contents shows the installed manual in the
  program's own help window (the manual's title is made the test's own first, so
  that the window's title says which file it shows); no browser is asked (an
  xdg-open of the test's own, the only one on PATH, records it if it is); a second
  Help Contents raises that window, and Escape closes it;
- non-live, R7320SFP_VISA unset, with the installed manual removed: the
  missing-VISA message box, then the Main panel non-live, and Help Contents says
  so in a message box, with no help window;
- non-live, R7320SFP_VISA naming a missing file: the same box, and the name on
  standard error.
Each run ends with System, Exit and code 0. Every wait polls a condition.
"""

import argparse
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "smoke"))
import smoke_test as smoke  # noqa: E402

# A browser's opener that records what it is asked to open; the program must
# not ask it.
OPENER = """#!/bin/sh
printf '%s\\n' "$@" > "$SFP_OPENED.part" && mv "$SFP_OPENED.part" "$SFP_OPENED"
"""


class InstallFailure(Exception):
    pass


def mapped_files(pid):
    """The files mapped into a process."""
    with open("/proc/%d/maps" % pid) as maps:
        return {line.split(None, 5)[5].strip() for line in maps if len(line.split(None, 5)) == 6}


def expect_mapped(program, name, folder):
    """`name` is mapped into the program from `folder`, and from nowhere else."""
    paths = {p for p in mapped_files(program.process.pid) if os.path.basename(p) == name}
    expected = os.path.join(os.path.realpath(folder), name)
    if paths != {expected}:
        raise InstallFailure("%s is mapped from %s, not from %s" % (name, sorted(paths) or "nowhere", expected))
    smoke.log("%s mapped from %s" % (name, expected))


def run(display, program_path, environment, live, picture, timeout, check=None):
    """Starts the installed program, waits for its Main panel, runs `check`, exits."""
    x = smoke.X(display, timeout)
    x.run("xdotool", "mousemove", "0", "0")
    program = smoke.Program(program_path, display, environment)
    try:
        window = smoke.start_up(x, program, live, timeout)
        x.focus(window)
        smoke.check_panel(x, program, window, picture, timeout)
        if check:
            check(x, program, window)
        smoke.exit_through_menu(x, program, timeout)
        return program.printed()
    except (smoke.SmokeFailure, InstallFailure):
        if program.printed():
            smoke.log("program output:\n" + program.printed())
        raise
    finally:
        program.stop()


MANUAL_TITLE = "Installed manual under test"


def give_manual_a_title(manual):
    """Makes the installed manual's title the test's own."""
    with open(manual) as f:
        text = f.read()
    start, end = text.index("<title>") + len("<title>"), text.index("</title>")
    with open(manual, "w") as f:
        f.write(text[:start] + MANUAL_TITLE + text[end:])


def help_window_shows_manual(opened, timeout):
    def check(x, program, window):
        x.keys("alt+h", "h")
        help_window = smoke.wait_for(lambda: x.visible_windows(MANUAL_TITLE), timeout,
                                     "the help window with the installed manual")[0]
        if x.visible_windows(smoke.BOX_TITLE):
            raise InstallFailure("Help Contents showed a message box")
        smoke.log("Help Contents shows the installed manual in window %d" % help_window)
        x.focus(window)
        x.keys("alt+h", "h")
        smoke.wait_for(lambda: x.focused_window() == help_window, timeout, "the help window to come to the front")
        if x.visible_windows(MANUAL_TITLE) != [help_window]:
            raise InstallFailure("a second Help Contents opened another window: %s" % x.visible_windows(MANUAL_TITLE))
        smoke.log("a second Help Contents raises it")
        x.keys("Escape")
        smoke.wait_for(lambda: not x.visible_windows(MANUAL_TITLE), timeout, "Escape to close the help window")
        smoke.log("Escape closes it")
        if os.path.exists(opened):
            raise InstallFailure("Help Contents asked for a browser: %s" % open(opened).read().strip())
        x.focus(window)
    return check


def help_says_manual_missing(timeout):
    def check(x, program, window):
        x.keys("alt+h", "h")
        box = smoke.wait_for(lambda: x.visible_windows(smoke.BOX_TITLE), timeout, "the missing manual's message")[0]
        if x.visible_windows(MANUAL_TITLE):
            raise InstallFailure("a help window opened without the manual")
        smoke.log("Help Contents without the manual: message box %d" % box)
        x.focus(box)
        x.keys("Return")
        smoke.wait_for(lambda: not x.visible_windows(smoke.BOX_TITLE), timeout, "the message box to close")
        x.focus(window)
    return check


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cmake", required=True)
    parser.add_argument("--build", required=True, help="the build tree to install")
    parser.add_argument("--prefix", required=True, help="the configured install prefix")
    parser.add_argument("--bindir", required=True)
    parser.add_argument("--driverdir", required=True)
    parser.add_argument("--helpdir", required=True)
    parser.add_argument("--simvisadir", required=True)
    parser.add_argument("--pictures", required=True, help="the folder of the offscreen panel pictures")
    parser.add_argument("--timeout", type=float, default=60)
    args = parser.parse_args()
    if not smoke.have_tools():
        return 1

    with tempfile.TemporaryDirectory(prefix="sfp-install-") as scratch:
        destdir = os.path.join(scratch, "destdir")
        installed = lambda folder: os.path.join(destdir + args.prefix, folder)  # noqa: E731
        result = subprocess.run([args.cmake, "--install", args.build], env=dict(os.environ, DESTDIR=destdir),
                                capture_output=True, text=True)
        if result.returncode != 0:
            smoke.log("FAILED: cmake --install: %s%s" % (result.stdout, result.stderr))
            return 1
        program_path = os.path.join(installed(args.bindir), "r7320sfp")
        simvisa = os.path.join(installed(args.simvisadir), "libvisa.so.0")
        manual = os.path.join(installed(args.helpdir), "cvr7320.html")
        smoke.log("installed into %s" % destdir)

        opener = os.path.join(scratch, "opener")
        os.mkdir(opener)
        with open(os.path.join(opener, "xdg-open"), "w") as f:
            f.write(OPENER)
        os.chmod(os.path.join(opener, "xdg-open"), 0o755)
        opened = os.path.join(scratch, "opened")
        # No browser but the recorder: the opener alone is on PATH.
        base = {"LD_LIBRARY_PATH": None, "SFP_OPENED": opened, "PATH": opener}
        give_manual_a_title(manual)

        pictures = {name: smoke.decode_png(os.path.join(args.pictures, name)) for name in ("main.png", "main-live.png")}
        server = None
        try:
            server = smoke.XServer(args.timeout)
            smoke.log("Xvfb on %s" % server.display)

            def live_check(x, program, window):
                expect_mapped(program, "libcvr7320_32.so", installed(args.driverdir))
                expect_mapped(program, "libvisa.so.0", installed(args.simvisadir))
                help_window_shows_manual(opened, args.timeout)(x, program, window)

            smoke.log("== live, R7320SFP_VISA=%s" % simvisa)
            run(server.display, program_path, dict(base, R7320SFP_VISA=simvisa), True, pictures["main-live.png"],
                args.timeout, live_check)

            smoke.log("== non-live, R7320SFP_VISA unset, the manual removed")
            os.remove(manual)
            run(server.display, program_path, dict(base, R7320SFP_VISA=None), False, pictures["main.png"],
                args.timeout, help_says_manual_missing(args.timeout))

            missing_visa = os.path.join(scratch, "no-such-visa", "libvisa.so.0")
            smoke.log("== non-live, R7320SFP_VISA=%s" % missing_visa)
            printed = run(server.display, program_path, dict(base, R7320SFP_VISA=missing_visa), False,
                          pictures["main.png"], args.timeout)
            if '"%s"' % missing_visa not in printed:
                raise InstallFailure("the program did not name %s on standard error; it printed:\n%s"
                                     % (missing_visa, printed))
            smoke.log("standard error: %s" % printed)
            return 0
        except (smoke.SmokeFailure, InstallFailure) as failure:
            smoke.log("FAILED: %s" % failure)
            return 1
        finally:
            if server is not None:
                server.stop()


if __name__ == "__main__":
    sys.exit(main())
