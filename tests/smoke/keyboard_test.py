#!/usr/bin/env python3
"""Drives every panel of the real program with the keyboard alone, live.

The built program runs on a private Xvfb (Qt's xcb platform, as tests/smoke runs
it), live against the simulated R7320 behind the stand-in VISA, whose log
(SIMVISA_LOG) records every message written to the instrument. Only keys reach
the program (xdotool; the pointer stays in the corner): the Panels menu by its
mnemonics, Tab to each control from where the panel puts the focus, a value typed
and Enter in a field, an arrow key in a list, Space on a toggle, Space and Enter
on the Status panel's buttons and read-outs, and the query without Alt: F5, and
"Read from instrument" from the context menu that Shift+F10 or the Menu key opens.
After each act the messages the instrument got must be exactly those the act
calls for: the change and its read-backs, or only the query. System, Exit ends
the program with code 0.

Every wait polls a condition against a deadline; nothing waits a fixed time.
Standard library only.
"""

import argparse
import os
import sys
import tempfile

import smoke_test as smoke

RESOURCE = smoke.RESOURCE  # the stand-in's default R7320


class Type:
    """Text typed into the focused control."""

    def __init__(self, text):
        self.text = text


def polled(*messages):
    """Each message written, then the driver's serial poll for the error bit."""
    lines = []
    for message in messages:
        lines += ["> " + message, "< [stb 0]"]
    return lines


# The read-back after a mode's state changed: the function, the frequency and the
# five mode states.
SYNC_MODES = ["FUNC?", "FREQ?", "AM:STAT?", "FM:STAT?", "SWE:STAT?", "BM:STAT?", "FSK:STAT?"]
VOLTAGE = "VOLT:UNIT VPP;:VOLT?"

# Each panel: the keys that choose it after Alt+P, its controls in tab order, the
# one that has the focus when it opens, and its acts: (control, keys, what the
# instrument gets). The test presses Tab until the control has the focus,
# counting from the panel's order, then the keys.
PANELS = [
    {
        "name": "Main", "menu": ["m"],
        "order": ["maker logo", "function", "frequency", "amplitude", "offset", "load", "duty cycle", "user name"],
        "start": "maker logo",
        "acts": [
            ("function", ["Down"], polled("FUNC SQU", "FREQ?", "VOLT:OFFS?", VOLTAGE, "PULS:DCYC?")),
            ("frequency", [Type("2.2 M"), "Return"], polled("FREQ 2200000", "FREQ?", "PULS:DCYC?")),
            ("frequency", ["F5"], polled("FREQ?")),
            ("load", ["space"], polled("OUTP:LOAD INF", "OUTP:LOAD?", "VOLT:OFFS?", VOLTAGE)),
            ("load", ["shift+F10", "Return"], polled("OUTP:LOAD?")),
            ("function", ["Menu", "Return"], polled("FUNC?")),
        ],
    },
    {
        "name": "AM", "menu": ["a"],
        "order": ["state", "function", "source", "depth", "user name", "frequency"],
        "start": "state",
        "acts": [
            ("function", ["Down"], polled("AM:INT:FUNC SQU")),
            ("depth", [Type("50"), "Return"], polled("AM:DEPT 50", "AM:DEPT?")),
            ("state", ["space"], polled("AM:STAT ON", *SYNC_MODES)),
        ],
    },
    {
        "name": "BM", "menu": ["b"],
        "order": ["state", "source", "trigger source", "slope", "send bus trigger", "count", "phase", "rate"],
        "start": "state",
        "acts": [
            ("source", ["Down"], polled("BM:SOUR EXT", "BM:SOUR?")),
            ("count", [Type("5"), "Return"], polled("BM:NCYC 5", "BM:NCYC?")),
            ("slope", ["space"], polled("TRIG:SLOP NEG", "TRIG:SLOP?")),
            ("state", ["space"], polled("BM:STAT ON", *SYNC_MODES)),
        ],
    },
    {
        "name": "FM", "menu": ["f"],
        "order": ["state", "function", "user name", "deviation", "frequency"],
        "start": "state",
        "acts": [
            ("function", ["Down"], polled("FM:INT:FUNC SQU")),
            ("deviation", [Type("10 k"), "Return"], polled("FM:DEV 10000", "FM:DEV?")),
            ("state", ["space"], polled("FM:STAT ON", *SYNC_MODES, "FM:INT:FREQ?", "FM:DEV?")),
        ],
    },
    {
        "name": "FSK", "menu": ["s", "Return"],
        "order": ["state", "hop frequency", "hop rate", "source", "trigger source"],
        "start": "state",
        "acts": [
            ("hop frequency", [Type("2 k"), "Return"], polled("FSK:FREQ 2000", "FSK:FREQ?")),
            ("source", ["Down"], polled("FSK:SOUR EXT")),
            ("state", ["space"], polled("FSK:STAT ON", *SYNC_MODES)),
        ],
    },
    {
        "name": "Sweep", "menu": ["w"],
        "order": ["state", "start", "stop", "time", "spacing", "trigger source", "slope", "send bus trigger"],
        "start": "state",
        "acts": [
            ("start", [Type("200"), "Return"], polled("FREQ:STAR 200", "FREQ:STAR?")),
            ("spacing", ["Down"], polled("SWE:SPAC LOG")),
            ("slope", ["space"], polled("TRIG:SLOP POS", "TRIG:SLOP?")),
            ("state", ["space"], polled("SWE:STAT ON", *SYNC_MODES)),
        ],
    },
    # Its buttons and read-outs, reached with Tab from the first one, pressed
    # with Space and Enter. The error query has no serial poll of its own; the
    # status byte is the serial poll.
    {
        "name": "Status", "menu": ["s", "s", "Return"],
        "order": ["read error queue", "phase lock", "status byte", "clear status", "opc"],
        "start": "read error queue",
        "acts": [
            ("read error queue", ["space"], ["> SYST:ERR?"]),
            ("read error queue", ["Return"], ["> SYST:ERR?"]),
            ("phase lock", ["space"], polled("*OPT?", "STAT:QUES:COND?")),
            ("phase lock", ["Return"], polled("*OPT?", "STAT:QUES:COND?")),
            ("status byte", ["space"], ["< [stb 0]"]),
            ("status byte", ["Return"], ["< [stb 0]"]),
            ("clear status", ["space"], polled("*CLS")),
            ("opc", ["Return"], polled("*OPC?")),
        ],
    },
]


def sent_lines(log_path):
    """The messages written to the instrument so far and its serial polls, as the
    stand-in logged them ("> FREQ?", "< [stb 0]"); replies are left out."""
    if not os.path.exists(log_path):
        return []
    prefix = RESOURCE + " "
    with open(log_path) as f:
        lines = [line.rstrip("\n") for line in f if line.startswith(prefix)]
    return [line[len(prefix):] for line in lines if line[len(prefix):].startswith(("> ", "< [stb "))]


def press(x, keys):
    for key in keys:
        if isinstance(key, Type):
            x.run("xdotool", "type", "--clearmodifiers", key.text)
        else:
            x.keys(key)


def drive_panel(x, program, log_path, panel, timeout):
    """Chooses the panel by the menu, then does its acts one by one."""
    # Choosing the panel sends nothing: the first act's messages are counted from here.
    mark = len(sent_lines(log_path))
    press(x, ["alt+p"] + panel["menu"])
    order = panel["order"]
    at = order.index(panel["start"])
    for control, keys, expected in panel["acts"]:
        tabs = (order.index(control) - at) % len(order)
        at = order.index(control)
        press(x, ["Tab"] * tabs + keys)
        what = "%s panel, %s: %s" % (panel["name"], control, " ".join(k.text if isinstance(k, Type) else k
                                                                      for k in keys))

        def exchanged():
            if not program.running():
                raise smoke.SmokeFailure("the program ended with code %d" % program.process.returncode)
            return sent_lines(log_path)[mark:] == expected

        try:
            smoke.wait_for(exchanged, timeout, what)
        except smoke.TimedOut:
            raise smoke.SmokeFailure("%s: the instrument got %s, not %s" % (what, sent_lines(log_path)[mark:], expected))
        smoke.log("%s: %s" % (what, sent_lines(log_path)[mark:]))
        mark = len(sent_lines(log_path))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="the built r7320sfp")
    parser.add_argument("--simvisa", required=True, help="the stand-in VISA's folder")
    parser.add_argument("--timeout", type=float, default=60, help="seconds for each wait")
    args = parser.parse_args()
    if not smoke.have_tools():
        return 1
    with tempfile.TemporaryDirectory(prefix="sfp-keyboard-") as files:
        log_path = os.path.join(files, "visa.log")

        def body(server, x, program):
            window = smoke.start_up(x, program, True, args.timeout)
            x.focus(window)
            for panel in PANELS:
                drive_panel(x, program, log_path, panel, args.timeout)
            smoke.exit_through_menu(x, program, args.timeout)

        return smoke.run_on_private_display(args, {"SIMVISA_LOG": log_path}, body)


if __name__ == "__main__":
    sys.exit(main())
