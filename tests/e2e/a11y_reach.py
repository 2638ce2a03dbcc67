#!/usr/bin/python3
"""Acts on a running program through its accessibility tree, as a screen reader user would.

Usage:
  a11y_reach.py ready                  exit code 0 once the accessibility registry answers
  a11y_reach.py press PID ROLE NAME    runs the default action (press, click) of the first shown object
                                     with that role and name (any letter case)
  a11y_reach.py charat PID TEXT [N]    screen rectangle x,y,w,h of the N-th character (default 5) of the
                                     first place TEXT stands in any shown text of the program

The object is looked up afresh right before acting, so a window that was rebuilt or moved in the
meantime is found where it is now. Exit code 1 when there is no such object (or it went away while
we acted); the caller waits for a state and may try again.
"""
import os
import sys

import dbus

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import a11y  # noqa: E402  (the tree reader next to this file)

ACCESSIBLE = a11y.ACCESSIBLE
SHOWING = 25


def shown(obj):
    bits = obj.GetState(dbus_interface=ACCESSIBLE)
    return bool(bits[SHOWING // 32] & (1 << (SHOWING % 32)))


def walk(bus, name, path, depth=0, seen=None):
    """Yields (object, role, name, interfaces) for every object below the application root."""
    seen = set() if seen is None else seen
    if (name, path) in seen or depth > 60:
        return
    seen.add((name, path))
    obj = bus.get_object(name, path, introspect=False)
    try:
        label = dbus.Interface(obj, "org.freedesktop.DBus.Properties").Get(ACCESSIBLE, "Name")
        role = obj.GetRoleName(dbus_interface=ACCESSIBLE)
        interfaces = obj.GetInterfaces(dbus_interface=ACCESSIBLE)
        children = obj.GetChildren(dbus_interface=ACCESSIBLE)
    except dbus.DBusException:
        return  # gone while we looked
    yield obj, str(role), a11y.clean(label), interfaces
    for child_name, child_path in children:
        yield from walk(bus, str(child_name), str(child_path), depth + 1, seen)


def objects_of(pid):
    bus = a11y.a11y_bus()
    root = bus.get_object("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root", introspect=False)
    daemon = bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus", introspect=False)
    for name, path in root.GetChildren(dbus_interface=ACCESSIBLE):
        try:
            owner = daemon.GetConnectionUnixProcessID(name, dbus_interface="org.freedesktop.DBus")
        except dbus.DBusException:
            continue
        if int(owner) == pid:
            yield from walk(bus, str(name), str(path))


def press(pid, role, name):
    for obj, obj_role, obj_name, interfaces in objects_of(pid):
        if obj_role != role or obj_name.lower() != name.lower() or "org.a11y.atspi.Action" not in interfaces:
            continue
        try:
            if not shown(obj):
                continue
            obj.DoAction(0, dbus_interface="org.a11y.atspi.Action")
            return 0
        except dbus.DBusException:
            continue  # went away; a later match may still be there
    print("a11y_reach.py: no shown %s \"%s\" to press" % (role, name), file=sys.stderr)
    return 1


def char_at(pid, needle, index):
    for obj, _role, _name, interfaces in objects_of(pid):
        if "org.a11y.atspi.Text" not in interfaces:
            continue
        try:
            if not shown(obj):
                continue
            text = str(obj.GetText(0, -1, dbus_interface="org.a11y.atspi.Text"))
            at = text.find(needle)
            if at < 0:
                continue
            x, y, w, h = obj.GetCharacterExtents(at + index, dbus.UInt32(0), dbus_interface="org.a11y.atspi.Text")
        except dbus.DBusException:
            continue
        if w > 0 and h > 0:
            print("%d,%d,%d,%d" % (x, y, w, h))
            return 0
    print("a11y_reach.py: \"%s\" is in no shown text" % needle, file=sys.stderr)
    return 1


def ready():
    bus = a11y.a11y_bus()
    root = bus.get_object("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root", introspect=False)
    root.GetChildren(dbus_interface=ACCESSIBLE)
    return 0


def main(argv):
    try:
        if len(argv) == 2 and argv[1] == "ready":
            return ready()
        if len(argv) == 5 and argv[1] == "press":
            return press(int(argv[2]), argv[3], argv[4])
        if len(argv) in (4, 5) and argv[1] == "charat":
            return char_at(int(argv[2]), argv[3], int(argv[4]) if len(argv) == 5 else 5)
    except dbus.DBusException as error:
        print("a11y_reach.py: %s" % error, file=sys.stderr)
        return 1
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
