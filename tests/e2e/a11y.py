#!/usr/bin/python3
"""Reads the accessibility tree of a running program over AT-SPI, as a screen reader would.

Usage: a11y.py dump PID
Prints one line per accessible object of the program with that process id, tab separated:
depth, role, name, states, x,y,w,h (screen pixels), text (for objects with text content).
The tests use it to read what the windows show (the sign name, the selected tab) and where
a control is, so they can click it with xdotool.
"""
import sys

import dbus

STATE_NAMES = {1: "active", 4: "checked", 12: "focused", 16: "modal", 23: "selected", 25: "showing", 30: "visible"}
ACCESSIBLE = "org.a11y.atspi.Accessible"


def a11y_bus():
    session = dbus.SessionBus()
    address = session.get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(dbus_interface="org.a11y.Bus")
    return dbus.bus.BusConnection(str(address))


def clean(text):
    return " ".join(str(text).split())


def states_of(obj):
    words = []
    bits = obj.GetState(dbus_interface=ACCESSIBLE)
    for number, word in STATE_NAMES.items():
        if bits[number // 32] & (1 << (number % 32)):
            words.append(word)
    return ",".join(words) or "-"


def describe(bus, name, path, depth, out, seen):
    if (name, path) in seen or depth > 60:
        return
    seen.add((name, path))
    obj = bus.get_object(name, path, introspect=False)
    props = dbus.Interface(obj, "org.freedesktop.DBus.Properties")
    try:
        label = props.Get(ACCESSIBLE, "Name")
        role = obj.GetRoleName(dbus_interface=ACCESSIBLE)
        states = states_of(obj)
        interfaces = obj.GetInterfaces(dbus_interface=ACCESSIBLE)
    except dbus.DBusException:
        return  # the object went away while we looked
    extents = "-"
    if "org.a11y.atspi.Component" in interfaces:
        try:
            x, y, w, h = obj.GetExtents(dbus.UInt32(0), dbus_interface="org.a11y.atspi.Component")
            extents = "%d,%d,%d,%d" % (x, y, w, h)
        except dbus.DBusException:
            pass
    text = "-"
    if "org.a11y.atspi.Text" in interfaces:
        try:
            text = clean(obj.GetText(0, -1, dbus_interface="org.a11y.atspi.Text")) or "-"
        except dbus.DBusException:
            pass
    out.append("%d\t%s\t%s\t%s\t%s\t%s" % (depth, role, clean(label) or "-", states, extents, text))
    try:
        children = obj.GetChildren(dbus_interface=ACCESSIBLE)
    except dbus.DBusException:
        return
    for child_name, child_path in children:
        describe(bus, str(child_name), str(child_path), depth + 1, out, seen)


def dump(pid):
    bus = a11y_bus()
    root = bus.get_object("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root", introspect=False)
    bus_daemon = bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus", introspect=False)
    out = []
    for name, path in root.GetChildren(dbus_interface=ACCESSIBLE):
        try:
            owner_pid = bus_daemon.GetConnectionUnixProcessID(name, dbus_interface="org.freedesktop.DBus")
        except dbus.DBusException:
            continue
        if int(owner_pid) == pid:
            describe(bus, str(name), str(path), 0, out, set())
    print("\n".join(out))
    return 0 if out else 1


def main(argv):
    if len(argv) != 3 or argv[1] != "dump":
        print(__doc__, file=sys.stderr)
        return 2
    try:
        return dump(int(argv[2]))
    except dbus.DBusException as error:
        print("a11y.py: %s" % error, file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
