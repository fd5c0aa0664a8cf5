#!/usr/bin/python3
"""Reads the built front panel through AT-SPI, as a screen reader reads it.

A private Xvfb, a private D-Bus session with the accessibility bus started on it
(at-spi-bus-launcher and at-spi2-registryd, by activation), and the program on
Qt's xcb platform with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1. Non-live, the start-up
message box is read first; live (two simulated R7320s), the Select Instrument
dialog. Then every panel is chosen through the menu's accessible items and its
tree read: every edit, list and toggle named by the label of its row and tied
to it (labelled-by), push buttons by their caption, toggles checkable and
checked in state 1 with their caption as description and a press action,
read-outs named by their label with their text as value and a change event,
the lamp "Active" on (live) or off, the pictures as images named after what
they show, spin arrows with increase and decrease actions that step and commit
one value. Last the About box, then System, Exit, both through their menu
items' actions: with an assistive technology listening, Qt's bridge holds every
key until the accessibility registry has seen it, and an Alt+H that arrives
while the program is busy then opens no menu (a bare Qt window does the same),
so no key is typed here; the keyboard test types them, with no bridge between.

Every wait pumps the AT-SPI event loop against a deadline; nothing waits a
fixed time. Needs the Debian packages python3-pyatspi, at-spi2-core and dbus
(scripts/setup.sh installs them); runs with the system's python3.
"""

import argparse
import json
import os
import select
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from smoke_test import (BOX_TITLE, MAIN_TITLE, SmokeFailure, die_with_parent,  # noqa: E402
                        expect_exit_code_0, have_tools, log, run_on_private_display)

POLL_MS = 50
TOOLS = {"Xvfb": "xvfb", "xdotool": "xdotool", "dbus-daemon": "dbus", "dbus-send": "dbus",
         "/usr/libexec/at-spi-bus-launcher": "at-spi2-core"}

# Two R7320s: the live start-up asks which one to open.
TWO_INSTRUMENTS = {"resources": [
    {"resource": "GPIB-VXI0::24::INSTR",
     "attributes": {"interfaceType": 3, "manufacturerId": 4095, "modelCode": 580, "slot": 3, "logicalAddress": 24}},
    {"resource": "GPIB-VXI0::25::INSTR",
     "attributes": {"interfaceType": 3, "manufacturerId": 4095, "modelCode": 580, "slot": 4, "logicalAddress": 25}},
]}

# Each panel: its menu item, its title as its banner shows it, and the controls
# a user sets, by role and the label of their row, which must name them.
PANELS = [
    ("Main Panel", None, [
        ("combo box", "Function"), ("text", "User Name"), ("text", "Frequency"), ("text", "Amplitude"),
        ("text", "Offset"), ("text", "Duty Cycle"), ("check box", "Load")]),
    ("AM Panel", "Amplitude Modulation Panel", [
        ("combo box", "Source"), ("combo box", "Function"), ("text", "Depth"), ("text", "User Name"),
        ("text", "Frequency"), ("check box", "State")]),
    ("BM Panel", "Burst Modulation Panel", [
        ("combo box", "Mode (Source)"), ("text", "Count"), ("text", "Phase"), ("text", "Rate"),
        ("combo box", "Trigger Source"), ("check box", "Trigger Slope"), ("check box", "Burst State")]),
    ("FM Panel", "Frequency Modulation Panel", [
        ("combo box", "Function"), ("text", "User Name"), ("text", "Deviation"), ("text", "Frequency"),
        ("check box", "State")]),
    ("FSK Panel", "Frequency Shift Keying Panel", [
        ("text", "Hop Frequency"), ("text", "Hop Rate"), ("combo box", "Fsk Source"),
        ("combo box", "Trigger Source"), ("check box", "State")]),
    ("Sweep Panel", "Sweep Panel", [
        ("text", "Start Frequency"), ("text", "Stop Frequency"), ("text", "Sweep Time"), ("combo box", "Spacing"),
        ("combo box", "Trigger Source"), ("check box", "Trigger Slope"), ("check box", "State")]),
]
STATE_ONE_CAPTIONS = {"On", "50 Ohms", "Normal"}
STATE_ZERO_CAPTIONS = {"Off", "Infinity", "Inverted"}
BUTTON_CAPTIONS = {"BM Panel": ["Send BUS Trigger"], "Sweep Panel": ["Send BUS Trigger"]}


class Bus:
    """A private D-Bus session on which the accessibility bus is started."""

    def __init__(self, display, runtime, timeout):
        env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=runtime)
        self.process = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                        env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                        preexec_fn=die_with_parent)
        ready, _, _ = select.select([self.process.stdout], [], [], timeout)
        address = self.process.stdout.readline().decode().strip() if ready else ""
        if not address:
            self.stop()
            raise SmokeFailure("the session bus did not start")
        os.environ.update(DISPLAY=display, XDG_RUNTIME_DIR=runtime, DBUS_SESSION_BUS_ADDRESS=address)
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        # The program looks for the accessibility bus once, at its start: start it first.
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                        "org.a11y.Bus.GetAddress"], check=True, capture_output=True, timeout=timeout)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(10)


class Reader:
    """The AT-SPI view of the program, with the events it announces."""

    def __init__(self, timeout):
        import pyatspi
        from gi.repository import GLib
        self.pyatspi, self.glib, self.timeout = pyatspi, GLib, timeout
        self.accessibility_bus = None
        self.events = []
        for kind in ("object:text-changed", "object:property-change:accessible-description",
                     "object:state-changed:checked"):
            pyatspi.Registry.registerEventListener(self.events.append, kind)

    def pump(self):
        """Runs the event loop until something arrives or POLL_MS pass."""
        context = self.glib.MainContext.default()
        woken = []
        self.glib.timeout_add(POLL_MS, lambda: woken.append(True) and False)
        while not woken and context.iteration(True) and not woken:
            pass

    def wait_for(self, condition, what, program=None):
        deadline = time.monotonic() + self.timeout
        while True:
            if program is not None and not program.running():
                raise SmokeFailure("the program ended with code %d while waiting for %s"
                                   % (program.process.returncode, what))
            try:
                result = condition()
            except self.glib.Error:  # an object that went away while it was read: read again
                result = None
            if result:
                return result
            if time.monotonic() > deadline:
                raise SmokeFailure("timed out after %g s waiting for %s" % (self.timeout, what))
            self.pump()

    def application(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "r7320sfp":
                return app
        return None

    def windows(self, app, name):
        app.clear_cache()
        return [w for w in app if w is not None and w.name == name and self.has(w, "showing")]

    def has(self, acc, state):
        return acc.getState().contains(getattr(self.pyatspi, "STATE_" + state.upper()))

    @staticmethod
    def descendants(acc, depth=8):
        for child in acc:
            if child is None:
                continue
            yield child
            if depth > 0:
                yield from Reader.descendants(child, depth - 1)

    def find(self, root, role, name):
        for acc in self.descendants(root):
            if acc.getRoleName() == role and acc.name == name:
                return acc
        return None

    def labels_of(self, acc):
        return [r.getTarget(i).name for r in acc.getRelationSet()
                if r.getRelationType() == self.pyatspi.RELATION_LABELLED_BY for i in range(r.getNTargets())]

    @staticmethod
    def text(acc):
        try:
            t = acc.queryText()
        except NotImplementedError:
            return None
        return t.getText(0, -1)

    @staticmethod
    def actions(acc):
        try:
            a = acc.queryAction()
        except NotImplementedError:
            return []
        return [a.getName(i) for i in range(a.nActions)]

    def action_index(self, acc, name):
        names = self.actions(acc)
        if name not in names:
            raise SmokeFailure("%s %r offers no %s action (it offers %s)" % (acc.getRoleName(), acc.name, name, names))
        return names.index(name)

    def act(self, acc, name):
        acc.queryAction().doAction(self.action_index(acc, name))

    def act_without_waiting(self, acc, name):
        """The action, sent with no reply awaited: the toolkit answers it only once the
        action has returned, so one that opens a modal box answers when the box has
        closed, and one that ends the program never does."""
        from gi.repository import Gio
        index = self.action_index(acc, name)
        if self.accessibility_bus is None:
            session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
            address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                        self.glib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1, None)[0]
            self.accessibility_bus = Gio.DBusConnection.new_for_address_sync(
                address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
                | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        # No callback: the call goes out flagged as expecting no reply.
        self.accessibility_bus.call(acc.app.bus_name, acc.path,
                                    "org.a11y.atspi.Action", "DoAction", self.glib.Variant("(i)", (index,)), None,
                                    Gio.DBusCallFlags.NONE, -1, None, None, None)

    def refreshed(self, acc):
        acc.clear_cache()
        return acc


def expect(condition, message):
    if not condition:
        raise SmokeFailure(message)


def check_named_by_row_label(reader, panel, role, name):
    """The control of `role` named `name` and labelled by the label `name` (a
    read-out is a label too: the label itself is not labelled)."""
    named = [a for a in reader.descendants(panel) if a.getRoleName() == role and a.name == name]
    expect(named, "no %s named %r (its row's label)" % (role, name))
    labelled = [a for a in named if name in reader.labels_of(a)]
    expect(labelled, "the %s %r is not labelled by its label" % (role, name))
    return labelled[0]


def check_toggle(reader, toggle):
    """Checkable, checked in state 1, the caption as description; a press flips it."""
    # Qt 6.4's bridge passes on no checkable state; the check box role says it.
    expect(reader.has(toggle, "checkable") or toggle.getRoleName() == "check box",
           "the toggle %r is not checkable" % toggle.name)
    caption = toggle.description
    expect(caption in STATE_ONE_CAPTIONS | STATE_ZERO_CAPTIONS, "the toggle %r shows %r" % (toggle.name, caption))
    expect(reader.has(toggle, "checked") == (caption in STATE_ONE_CAPTIONS),
           "the toggle %r showing %r is %schecked" % (toggle.name, caption, "" if reader.has(toggle, "checked")
                                                      else "not "))
    actions = reader.actions(toggle)
    expect("Press" in actions, "the toggle %r has no press action (%s)" % (toggle.name, actions))
    return caption


def press_toggle_twice(reader, toggle, program):
    """The press action flips the toggle, its checked state and its caption, and back."""
    for _ in range(2):
        before = (reader.has(toggle, "checked"), toggle.description)
        reader.act(toggle, "Press")
        reader.wait_for(lambda: reader.has(reader.refreshed(toggle), "checked") != before[0],
                        "the toggle %r to flip" % toggle.name, program)
        expect(toggle.description != before[1], "the toggle %r kept its caption %r" % (toggle.name, before[1]))
        check_toggle(reader, toggle)
    log("  %r: pressed twice through its action; checked and caption followed" % toggle.name)


def frequency_sets(visa_log):
    """The frequency settings the instrument was sent ("FREQ <value>"; not the query)."""
    with open(visa_log) as lines:
        return [line for line in lines.read().splitlines() if " > FREQ " in line]


def check_spin(reader, panel, name):
    spin = check_named_by_row_label(reader, panel, "scroll bar", name)
    actions = reader.actions(spin)
    expect("Increase" in actions and "Decrease" in actions, "the spin arrows of %r offer %s" % (name, actions))
    return spin


def open_panel(reader, app, menu_item, title, program):
    """Presses the Panels item (not for the Main panel, shown at the start) and waits
    for the panel: the main window's dialog whose banner shows `title` (any dialog
    for None)."""
    frame = reader.windows(app, MAIN_TITLE)[0]
    if menu_item != "Main Panel":
        reader.act(reader.find(frame, "menu item", menu_item), "Press")
    return reader.wait_for(
        lambda: next((d for d in reader.descendants(reader.refreshed(frame), 3) if d.getRoleName() == "dialog"
                      and (title is None or reader.find(d, "label", title) is not None)), None),
        "the panel of %r" % menu_item, program)


def check_panel(reader, app, menu_item, title, controls, program, live, visa_log):
    panel = open_panel(reader, app, menu_item, title, program)
    log("%s: %d controls" % (menu_item, panel.childCount))
    for role, name in controls:
        control = check_named_by_row_label(reader, panel, role, name)
        if role == "check box":
            caption = check_toggle(reader, control)
            log("  check box %r: %r, %s, actions %s" % (name, caption, "checked" if reader.has(control, "checked")
                                                           else "not checked", reader.actions(control)))
        elif role == "text":
            expect(reader.text(control) != name, "the edit %r shows its own name" % name)
            check_spin(reader, panel, name)
            log("  text %r: %r, spin arrows %s" % (name, reader.text(control), reader.actions(
                reader.find(panel, "scroll bar", name))))
        else:
            value = control.description
            expect(value and value != name, "the list %r does not show its selection (%r)" % (name, value))
            log("  combo box %r: %r" % (name, value))
    for caption in BUTTON_CAPTIONS.get(menu_item, []):
        expect(reader.find(panel, "push button", caption) is not None, "no push button named %r" % caption)
    if menu_item == "Main Panel":
        check_main_extras(reader, panel, program, live, visa_log)
    return panel


def check_main_extras(reader, panel, program, live, visa_log):
    lamp = check_named_by_row_label(reader, panel, "label", "Active")
    expect(reader.text(lamp) == ("on" if live else "off") and lamp.description == reader.text(lamp),
           "the lamp says %r (description %r) %s" % (reader.text(lamp), lamp.description,
                                                     "live" if live else "non-live"))
    log("  lamp 'Active': %r" % reader.text(lamp))
    for name in ("Corvane Instruments logo", "VXIplug&play logo"):
        expect(reader.find(panel, "image", name) is not None, "no image named %r" % name)
    focused = [a for a in reader.descendants(panel) if reader.has(a, "focused")]
    expect(focused and all(a.name for a in focused), "the panel opens with the focus on %s"
           % [(a.getRoleName(), a.name) for a in focused])
    log("  images %s; focus on %s %r" % (["Corvane Instruments logo", "VXIplug&play logo"],
                                         focused[0].getRoleName(), focused[0].name))
    address = reader.find(panel, "label", "Instrument address")
    expect(address is not None and reader.text(address) == address.description,
           "no read-out 'Instrument address' showing its text")
    if live:
        expect(reader.text(address) == "Slot 3 GPIB-VXI0::24", "the address shows %r" % reader.text(address))
    log("  read-out 'Instrument address': %r" % reader.text(address))

    load = reader.find(panel, "check box", "Load")
    press_toggle_twice(reader, load, program)

    frequency = reader.find(panel, "text", "Frequency")
    before = reader.text(frequency)
    sent = len(frequency_sets(visa_log)) if live else 0
    reader.act(reader.find(panel, "scroll bar", "Frequency"), "Increase")
    after = reader.wait_for(lambda: reader.text(reader.refreshed(frequency)) != before and reader.text(frequency),
                            "the frequency to step up", program)
    if live:  # one click is one step and its commit: one setting sent
        reader.wait_for(lambda: len(frequency_sets(visa_log)) > sent, "the stepped frequency to be sent", program)
        expect(len(frequency_sets(visa_log)) == sent + 1, "one click sent %s" % frequency_sets(visa_log)[sent:])
        log("  Increase sent %r" % frequency_sets(visa_log)[sent].split(" > ")[1])
    reader.act(reader.find(panel, "scroll bar", "Frequency"), "Decrease")
    reader.wait_for(lambda: reader.text(reader.refreshed(frequency)) == before, "the frequency to step back", program)
    log("  Frequency spin arrows: Increase %r -> %r, Decrease back to %r" % (before, after, before))
    return after


def events_for(reader, acc, kind, since):
    """The events of `kind` from `acc` among those that came after the first `since`."""
    return [e for e in reader.events[since:] if e.type.startswith(kind) and e.source == acc]


def check_status_panel(reader, app, program):
    panel = open_panel(reader, app, "Status ", "Status Panel", program)
    for caption in ("Read Error Queue", "Clear Status", "OPC?"):
        expect(reader.find(panel, "push button", caption) is not None, "no push button named %r" % caption)
    readouts = {}
    for role, name, shown in (("label", "Number", "-"), ("label", "Message", "*"),
                              ("push button", "Phase Lock", "*"), ("push button", "Status Byte", "*")):
        readout = check_named_by_row_label(reader, panel, role, name)
        expect(reader.text(readout) == shown and readout.description == shown,
               "the read-out %r shows %r (text) and %r (description), not %r"
               % (name, reader.text(readout), readout.description, shown))
        readouts[name] = readout
        log("Status Panel: %s %r shows %r" % (role, name, shown))
    expect("Press" in reader.actions(readouts["Phase Lock"]), "the Phase Lock read-out has no press action")

    mark = len(reader.events)
    reader.act(readouts["Phase Lock"], "Press")
    reader.wait_for(lambda: events_for(reader, readouts["Phase Lock"], "object:text-changed:insert", mark),
                    "the Phase Lock read-out to announce its new text", program)
    phase = reader.text(reader.refreshed(readouts["Phase Lock"]))
    expect(phase in ("Locked", "Unlocked", "Not Installed"), "Phase Lock shows %r" % phase)
    mark = len(reader.events)
    reader.act(reader.find(panel, "push button", "Read Error Queue"), "Press")
    for name in ("Number", "Message"):
        reader.wait_for(lambda: events_for(reader, readouts[name], "object:property-change:accessible-description",
                                           mark),
                        "the %s read-out to announce its new value" % name, program)
    number, message = (reader.text(reader.refreshed(readouts[n])) for n in ("Number", "Message"))
    expect(number == "0", "the error number shows %r" % number)
    log("  pressed Phase Lock: %r; Read Error Queue: %r %r, each announced" % (phase, number, message))


def check_about_box(reader, app, program):
    reader.act_without_waiting(reader.find(reader.windows(app, MAIN_TITLE)[0], "menu item", "About..."), "Press")
    box = reader.wait_for(lambda: next(iter(reader.windows(app, "About Corvane R7320 SFP")), None),
                          "the About box", program)
    icon = reader.find(box, "image", "Corvane R7320 SFP icon")
    expect(icon is not None, "the About box's icon is no image named after what it shows")
    expect(reader.find(box, "label", "VERSION: A.01.02") is not None, "the About box shows no version")
    ok = reader.find(box, "push button", "OK")
    expect(ok is not None and "Press" in reader.actions(ok), "the About box has no OK button to press")
    log("About box: image %r, label 'VERSION: A.01.02', push button 'OK'" % icon.name)
    reader.act(ok, "Press")
    reader.wait_for(lambda: not reader.windows(app, "About Corvane R7320 SFP"), "the About box to close", program)


def check_message_box(reader, app, program):
    box = reader.wait_for(lambda: next(iter(reader.windows(app, BOX_TITLE)), None), "the start-up message box",
                          program)
    texts = [a.name for a in reader.descendants(box) if a.getRoleName() == "label" and a.name]
    expect(texts, "the message box shows no text")
    ok = reader.find(box, "push button", "OK")
    expect(ok is not None and "Press" in reader.actions(ok), "the message box has no OK button to press")
    log("message box %r (%s): %r, push button 'OK'" % (box.name, box.getRoleName(), texts))
    reader.act(ok, "Press")
    reader.wait_for(lambda: not reader.windows(app, BOX_TITLE), "the message box to close", program)


def check_select_instrument(reader, app, program):
    box = reader.wait_for(lambda: next(iter(reader.windows(app, "Select Instrument")), None),
                          "the Select Instrument dialog", program)
    found = reader.find(box, "combo box", "Instruments found")
    expect(found is not None, "no list named 'Instruments found'")
    expect(found.description == "GPIB-VXI0::24::INSTR" and reader.text(found) == found.description,
           "the list shows %r" % found.description)
    for caption in ("OK", "Cancel"):
        expect(reader.find(box, "push button", caption) is not None, "no push button named %r" % caption)
    log("Select Instrument: combo box 'Instruments found' showing %r; push buttons OK, Cancel" % found.description)
    reader.act(reader.find(box, "push button", "OK"), "Press")
    reader.wait_for(lambda: not reader.windows(app, "Select Instrument"), "the dialog to close", program)


def read_the_program(args, live, visa_log, reader, program):
    app = reader.wait_for(reader.application, "the program on the accessibility bus", program)
    if live:
        check_select_instrument(reader, app, program)
    else:
        check_message_box(reader, app, program)
    reader.wait_for(lambda: reader.windows(app, MAIN_TITLE), "the main window", program)
    for menu_item, title, controls in PANELS:
        check_panel(reader, app, menu_item, title, controls, program, live, visa_log)
    check_status_panel(reader, app, program)
    check_about_box(reader, app, program)
    reader.act_without_waiting(reader.find(reader.windows(app, MAIN_TITLE)[0], "menu item", "Exit"), "Press")
    expect_exit_code_0(program, args.timeout)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="the built r7320sfp")
    parser.add_argument("--simvisa", help="the stand-in VISA's folder: start live, with two instruments")
    parser.add_argument("--timeout", type=float, default=60, help="seconds for each wait")
    args = parser.parse_args()
    try:
        import pyatspi  # noqa: F401
        missing_modules = []
    except ImportError:
        missing_modules = ["python3-pyatspi"]
    if not have_tools(TOOLS, missing_modules):
        return 1
    live = args.simvisa is not None
    with tempfile.TemporaryDirectory(prefix="sfp-a11y-") as files:
        environment = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}
        if live:
            environment["SIMVISA_CONFIG"] = os.path.join(files, "visa.json")
            environment["SIMVISA_LOG"] = os.path.join(files, "visa.log")
            with open(environment["SIMVISA_CONFIG"], "w") as config:
                json.dump(TWO_INSTRUMENTS, config)

        def read(server, x, program):
            reader = Reader(args.timeout)
            read_the_program(args, live, environment.get("SIMVISA_LOG"), reader, program)

        return run_on_private_display(args, environment, read,
                                      services=lambda server: Bus(server.display, files, args.timeout))


if __name__ == "__main__":
    sys.exit(main())
