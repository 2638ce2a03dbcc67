#!/usr/bin/python3
"""Reads and drives a running program through its accessibility tree (AT-SPI), as a screen reader does.

Usage:
  a11y.py ready                        exit code 0 once the accessibility registry answers; 1 while it
                                       does not yet; 3 when the session bus could not start the
                                       accessibility bus or the registry (the error is printed)
  a11y.py dump PID                     one line per accessible object of the program, tab separated:
                                       depth, role, name, states, x,y,w,h (screen pixels), text
  a11y.py press PID ROLE NAME          runs the default action (press, click) of the first shown object
                                       with that role and name (any letter case)
  a11y.py do PID ROLE NAME ACTION      runs the named action ("Press", "Toggle", ...) of the first shown
                                       object with that role and name
  a11y.py settext PID ROLE NAME TEXT   replaces the text of the first shown editable object with that
                                       role and name
  a11y.py charat PID TEXT [N]          screen rectangle x,y,w,h of the N-th character (default 5) of the
                                       first place TEXT stands in any shown text of the program

The tests read what the windows show (the sign name, the selected tab) and where a control is, so they
can click it with xdotool; where X tools do not reach (Wayland, a compositor without input devices)
they act through the tree alone. An object is looked up afresh right before acting, so a window that
was rebuilt or moved in the meantime is found where it is now. Exit code 1 when there is no such object
yet (or it went away while we acted); the caller waits for a state and may try again.
"""
import sys

import dbus

STATE_NAMES = {1: "active", 4: "checked", 12: "focused", 16: "modal", 23: "selected", 25: "showing", 30: "visible"}
SHOWING = 25
ACCESSIBLE = "org.a11y.atspi.Accessible"
ACTION = "org.a11y.atspi.Action"
TEXT = "org.a11y.atspi.Text"


def a11y_bus():
    session = dbus.SessionBus()
    address = session.get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(dbus_interface="org.a11y.Bus")
    return dbus.bus.BusConnection(str(address))


def clean(text):
    return " ".join(str(text).split())


def has_state(bits, number):
    return bool(bits[number // 32] & (1 << (number % 32)))


class Node:
    """One accessible object with what every command asks of it."""

    def __init__(self, obj, depth, role, name, bits, interfaces):
        self.obj, self.depth, self.role, self.name, self.bits, self.interfaces = \
            obj, depth, str(role), clean(name), bits, interfaces

    def shown(self):
        return has_state(self.bits, SHOWING)

    def states(self):
        return ",".join(word for number, word in STATE_NAMES.items() if has_state(self.bits, number)) or "-"

    def is_named(self, role, name):
        return self.role == role and self.name.lower() == name.lower()


def walk(bus, name, path, shown_only, depth=0, seen=None):
    """Yields a Node for every object from (name, path) down, in tree order. With shown_only, parts of
    the tree that are not shown are neither yielded nor entered (the application object itself, at
    depth 0, is never shown; its windows are)."""
    seen = set() if seen is None else seen
    if (name, path) in seen or depth > 60:
        return
    seen.add((name, path))
    obj = bus.get_object(name, path, introspect=False)
    try:
        label = dbus.Interface(obj, "org.freedesktop.DBus.Properties").Get(ACCESSIBLE, "Name")
        node = Node(obj, depth, obj.GetRoleName(dbus_interface=ACCESSIBLE), label,
                    obj.GetState(dbus_interface=ACCESSIBLE), obj.GetInterfaces(dbus_interface=ACCESSIBLE))
    except dbus.DBusException:
        return  # the object went away while we looked
    if shown_only and depth > 0 and not node.shown():
        return
    yield node
    try:
        children = obj.GetChildren(dbus_interface=ACCESSIBLE)
    except dbus.DBusException:
        return
    for child_name, child_path in children:
        yield from walk(bus, str(child_name), str(child_path), shown_only, depth + 1, seen)


def registry(bus):
    return bus.get_object("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root", introspect=False)


def program(pid, shown_only):
    """The Nodes of the program with that process id (the application object at depth 0)."""
    bus = a11y_bus()
    daemon = bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus", introspect=False)
    for name, path in registry(bus).GetChildren(dbus_interface=ACCESSIBLE):
        try:
            owner = daemon.GetConnectionUnixProcessID(name, dbus_interface="org.freedesktop.DBus")
        except dbus.DBusException:
            continue
        if int(owner) == pid:
            yield from walk(bus, str(name), str(path), shown_only)


def first_shown(pid, role, name):
    return next((node for node in program(pid, True) if node.is_named(role, name)), None)


def ready():
    try:
        registry(a11y_bus()).GetChildren(dbus_interface=ACCESSIBLE)
    except dbus.DBusException as error:
        # The bus tried to start the service, and its process could not be run or ended at once.
        did_not_start = (error.get_dbus_name() or "").startswith("org.freedesktop.DBus.Error.Spawn.")
        print("%s: %s" % (error.get_dbus_name(), error.get_dbus_message()))
        return 3 if did_not_start else 1
    return 0


def dump(pid):
    out = []
    for node in program(pid, False):
        extents = "-"
        if "org.a11y.atspi.Component" in node.interfaces:
            try:
                x, y, w, h = node.obj.GetExtents(dbus.UInt32(0), dbus_interface="org.a11y.atspi.Component")
                extents = "%d,%d,%d,%d" % (x, y, w, h)
            except dbus.DBusException:
                pass
        text = "-"
        if TEXT in node.interfaces:
            try:
                text = clean(node.obj.GetText(0, -1, dbus_interface=TEXT)) or "-"
            except dbus.DBusException:
                pass
        out.append("%d\t%s\t%s\t%s\t%s\t%s" % (node.depth, node.role, node.name or "-", node.states(), extents, text))
    print("\n".join(out))
    return 0 if out else 1


def press(pid, role, name):
    for node in program(pid, True):
        if not node.is_named(role, name) or ACTION not in node.interfaces:
            continue
        try:
            node.obj.DoAction(0, dbus_interface=ACTION)
            return 0
        except dbus.DBusException:
            continue  # went away; a later match may still be there
    print("a11y.py: no shown %s \"%s\" to press" % (role, name), file=sys.stderr)
    return 1


def do(pid, role, name, action):
    node = first_shown(pid, role, name)
    if node is None:
        return 1
    props = dbus.Interface(node.obj, "org.freedesktop.DBus.Properties")
    for index in range(int(props.Get(ACTION, "NActions"))):
        if node.obj.GetName(index, dbus_interface=ACTION) == action:
            return 0 if node.obj.DoAction(index, dbus_interface=ACTION) else 1
    print("a11y.py: no action %r" % action, file=sys.stderr)
    return 1


def set_text(pid, role, name, text):
    node = first_shown(pid, role, name)
    if node is None:
        return 1
    return 0 if node.obj.SetTextContents(text, dbus_interface="org.a11y.atspi.EditableText") else 1


def char_at(pid, needle, index):
    for node in program(pid, True):
        if TEXT not in node.interfaces:
            continue
        try:
            text = str(node.obj.GetText(0, -1, dbus_interface=TEXT))
            at = text.find(needle)
            if at < 0:
                continue
            x, y, w, h = node.obj.GetCharacterExtents(at + index, dbus.UInt32(0), dbus_interface=TEXT)
        except dbus.DBusException:
            continue
        if w > 0 and h > 0:
            print("%d,%d,%d,%d" % (x, y, w, h))
            return 0
    print("a11y.py: \"%s\" is in no shown text" % needle, file=sys.stderr)
    return 1


# command: (the argument counts it takes after its name, what runs it)
COMMANDS = {
    "ready": ((0,), ready),
    "dump": ((1,), lambda pid: dump(int(pid))),
    "press": ((3,), lambda pid, role, name: press(int(pid), role, name)),
    "do": ((4,), lambda pid, role, name, action: do(int(pid), role, name, action)),
    "settext": ((4,), lambda pid, role, name, text: set_text(int(pid), role, name, text)),
    "charat": ((2, 3), lambda pid, text, n="5": char_at(int(pid), text, int(n))),
}


def main(argv):
    counts, run = COMMANDS.get(argv[1] if len(argv) > 1 else "", ((), None))
    if len(argv) - 2 not in counts:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        return run(*argv[2:])
    except dbus.DBusException as error:
        print("a11y.py: %s" % error, file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
