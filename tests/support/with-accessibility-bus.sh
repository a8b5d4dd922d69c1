#!/bin/sh
# Runs a command inside the session bus of dbus-run-session with the accessibility bus started,
# as a desktop with a screen reader has it: dbus-run-session -- with-accessibility-bus.sh CMD...
set -e
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
exec "$@"
