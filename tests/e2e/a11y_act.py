#!/usr/bin/python3
"""Acts on a running program through its accessibility tree (AT-SPI), as a screen reader does.

Usage: a11y_act.py do PID ROLE NAME ACTION
       a11y_act.py settext PID ROLE NAME TEXT
"do" runs the named action ("Press", "Toggle", ...) of the first shown object with that role and
name (any letter case); "settext" replaces the text of such an editable object. Both exit 1 when
no such object is shown yet, so a caller can wait for it.

This needs no keyboard, mouse or window position, so it works where X tools do not reach: on
Wayland, and on a compositor without any input device.
"""
import sys

import dbus

from a11y import ACCESSIBLE, a11y_bus

SHOWING = 25
ACTION = "org.a11y.atspi.Action"


def showing(obj):
    bits = obj.GetState(dbus_interface=ACCESSIBLE)
    return bool(bits[SHOWING // 32] & (1 << (SHOWING % 32)))


def find(bus, name, path, role, label, depth=0):
    """The first shown object under (name, path) with that role and name, or None."""
    if depth > 60:
        return None
    obj = bus.get_object(name, path, introspect=False)
    try:
        if not showing(obj):
            return None
        props = dbus.Interface(obj, "org.freedesktop.DBus.Properties")
        if obj.GetRoleName(dbus_interface=ACCESSIBLE) == role and \
                str(props.Get(ACCESSIBLE, "Name")).lower() == label.lower():
            return obj
        children = obj.GetChildren(dbus_interface=ACCESSIBLE)
    except dbus.DBusException:
        return None  # went away while we looked
    for child_name, child_path in children:
        found = find(bus, str(child_name), str(child_path), role, label, depth + 1)
        if found is not None:
            return found
    return None


def find_in_program(pid, role, label):
    bus = a11y_bus()
    root = bus.get_object("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root", introspect=False)
    bus_daemon = bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus", introspect=False)
    for name, path in root.GetChildren(dbus_interface=ACCESSIBLE):
        try:
            owner_pid = bus_daemon.GetConnectionUnixProcessID(name, dbus_interface="org.freedesktop.DBus")
        except dbus.DBusException:
            continue
        if int(owner_pid) == pid:
            # The application object itself is not "showing"; its windows are.
            app = bus.get_object(str(name), str(path), introspect=False)
            for child_name, child_path in app.GetChildren(dbus_interface=ACCESSIBLE):
                found = find(bus, str(child_name), str(child_path), role, label)
                if found is not None:
                    return found
    return None


def do_action(obj, action):
    props = dbus.Interface(obj, "org.freedesktop.DBus.Properties")
    for index in range(int(props.Get(ACTION, "NActions"))):
        if obj.GetName(index, dbus_interface=ACTION) == action:
            return bool(obj.DoAction(index, dbus_interface=ACTION))
    print("a11y_act.py: no action %r" % action, file=sys.stderr)
    return False


def main(argv):
    if len(argv) != 6 or argv[1] not in ("do", "settext"):
        print(__doc__, file=sys.stderr)
        return 2
    command, pid, role, label, value = argv[1], int(argv[2]), argv[3], argv[4], argv[5]
    try:
        obj = find_in_program(pid, role, label)
        if obj is None:
            return 1
        if command == "do":
            return 0 if do_action(obj, value) else 1
        ok = obj.SetTextContents(value, dbus_interface="org.a11y.atspi.EditableText")
        return 0 if ok else 1
    except dbus.DBusException as error:
        print("a11y_act.py: %s" % error, file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
