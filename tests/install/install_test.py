#!/usr/bin/env python3
"""Installs the build into a temporary DESTDIR and runs the installed program from there.

`cmake --install` puts everything under DESTDIR and the configured prefix; the
installed r7320sfp then runs in a private Xvfb (as tests/smoke runs it) with no
LD_LIBRARY_PATH, three times:
- live, R7320SFP_VISA naming the installed stand-in VISA: no message box, the
  driver and the VISA mapped into the process are the installed ones, the Main
  panel shows as live, and Help, Help Contents opens the installed manual (an
  xdg-open of the test's own, first on PATH, records what it is given);
- non-live, R7320SFP_VISA unset: the missing-VISA message box, then the Main
  panel non-live;
- non-live, R7320SFP_VISA naming a missing file: the same box, and the name on
  standard error.
Each run ends with System, Exit and code 0. Every wait polls a condition.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "smoke"))
import smoke_test as smoke  # noqa: E402

OPENER = """#!/bin/sh
# Records what the program asks to open, in one step.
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


def exit_program(x, program, timeout):
    x.keys("alt+s", "x")
    try:
        code = program.process.wait(timeout)
    except subprocess.TimeoutExpired:
        raise InstallFailure("System, Exit did not end the program within %g s" % timeout)
    if code != 0:
        raise InstallFailure("System, Exit ended the program with code %d" % code)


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
        exit_program(x, program, timeout)
        return program.printed()
    except (smoke.SmokeFailure, InstallFailure):
        if program.printed():
            smoke.log("program output:\n" + program.printed())
        raise
    finally:
        program.stop()


def help_opens(manual, opened, timeout):
    def check(x, program, window):
        x.keys("alt+h", "h")
        path = smoke.wait_for(lambda: read_opened(opened), timeout, "Help Contents to open something")
        if os.path.realpath(path) != os.path.realpath(manual):
            raise InstallFailure("Help Contents opened %s, not the installed %s" % (path, manual))
        if x.visible_windows(smoke.BOX_TITLE):
            raise InstallFailure("Help Contents showed a message box")
        smoke.log("Help Contents opened %s" % path)
    return check


def read_opened(record):
    """The local file that the recorded URL names, or None before anything was opened."""
    if not os.path.exists(record):
        return None
    with open(record) as f:
        url = urllib.parse.urlparse(f.read().strip())
    if url.scheme != "file":
        raise InstallFailure("Help Contents opened %s, not a file" % url.geturl())
    return urllib.parse.unquote(url.path)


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
    missing = sorted(package for tool, package in smoke.TOOLS.items() if shutil.which(tool) is None)
    if missing:
        smoke.log("FAILED: missing %s; install with: apt-get install %s" % (", ".join(missing), " ".join(missing)))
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
        base = {"LD_LIBRARY_PATH": None, "SFP_OPENED": opened,
                "PATH": opener + os.pathsep + os.environ.get("PATH", "")}

        pictures = {name: smoke.decode_png(os.path.join(args.pictures, name)) for name in ("main.png", "main-live.png")}
        server = None
        try:
            server = smoke.XServer(args.timeout)
            smoke.log("Xvfb on %s" % server.display)

            def live_check(x, program, window):
                expect_mapped(program, "libcvr7320_32.so", installed(args.driverdir))
                expect_mapped(program, "libvisa.so.0", installed(args.simvisadir))
                help_opens(manual, opened, args.timeout)(x, program, window)

            smoke.log("== live, R7320SFP_VISA=%s" % simvisa)
            run(server.display, program_path, dict(base, R7320SFP_VISA=simvisa), True, pictures["main-live.png"],
                args.timeout, live_check)

            smoke.log("== non-live, R7320SFP_VISA unset")
            run(server.display, program_path, dict(base, R7320SFP_VISA=None), False, pictures["main.png"],
                args.timeout)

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
