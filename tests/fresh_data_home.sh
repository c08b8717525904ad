#!/bin/sh
# Runs a test program with XDG_DATA_HOME in a folder of its own, removed afterwards, so that no
# test reads or writes the user's scan history, and no run sees an earlier run's. Others may
# pass through it (711) to a folder of their own, which run_unprivileged makes.
data=$(mktemp -d) || exit 1
chmod 711 "$data"
XDG_DATA_HOME=$data "$@"
status=$?
rm -rf "$data"
exit $status
