#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""Prints the accessibility tree one process shows on the desktop's
accessibility bus, one object a line: depth in blanks, then
"role|name|description" as a screen reader gets them. Exit 77 when the bus or
the D-Bus module is missing, 1 when the process has no application there."""
import sys
import time

try:
    import dbus
except ImportError:
    print("python3-dbus is missing", file=sys.stderr)
    sys.exit(77)

ACCESSIBLE = "org.a11y.atspi.Accessible"
PROPERTIES = "org.freedesktop.DBus.Properties"
MAX_OBJECTS = 5000  # a bound on the walk
REGISTRATION_SECONDS = 20


def main():
    pid = int(sys.argv[1])
    try:
        address = dbus.SessionBus().get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(
            dbus_interface="org.a11y.Bus")
        bus = dbus.bus.BusConnection(str(address))
    except dbus.exceptions.DBusException as error:
        print(f"no accessibility bus: {error}", file=sys.stderr)
        return 77
    daemon = bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus")
    root = bus.get_object("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")
    # The application registers a moment after it joined the bus: look again
    # until it is there or the deadline has passed.
    deadline = time.monotonic() + REGISTRATION_SECONDS
    while True:
        for name, path in root.GetChildren(dbus_interface=ACCESSIBLE):
            try:
                owner = daemon.GetConnectionUnixProcessID(name, dbus_interface="org.freedesktop.DBus")
            except dbus.exceptions.DBusException:
                continue
            if owner == pid:
                walk(bus, str(name), str(path))
                return 0
        if time.monotonic() > deadline:
            print(f"process {pid} has no application on the bus", file=sys.stderr)
            return 1
        time.sleep(0.1)


def walk(bus, name, path):
    pending = [(name, path, 0)]
    seen = 0
    while pending and seen < MAX_OBJECTS:
        name, path, depth = pending.pop()
        seen += 1
        node = bus.get_object(name, path, introspect=False)
        properties = dbus.Interface(node, PROPERTIES)
        role = node.GetRoleName(dbus_interface=ACCESSIBLE)
        label = properties.Get(ACCESSIBLE, "Name")
        description = properties.Get(ACCESSIBLE, "Description")
        print(f"{'  ' * depth}{role}|{label}|{description}")
        children = node.GetChildren(dbus_interface=ACCESSIBLE)
        for child_name, child_path in reversed(children):
            pending.append((str(child_name), str(child_path), depth + 1))


if __name__ == "__main__":
    sys.exit(main())
