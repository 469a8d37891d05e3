#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command loads Qt Core alone and carries no compiled pictures:
#   check-command.sh <the built command>
set -euo pipefail
command=$1
status=0

needed=$(readelf -d "$command" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
if ! grep -q '^libQt6Core\.so' <<<"$needed"; then
    echo "readelf -d $command lists no libQt6Core: not the command, or readelf failed" >&2
    exit 1
fi
if grep -E '^libQt6(Gui|Widgets)\.so' <<<"$needed"; then
    echo "$command loads the libraries above, which only the screens need" >&2
    status=1
fi

symbols=$(nm "$command")
if ! grep -qw main <<<"$symbols"; then
    echo "nm $command shows no symbol table, so it cannot tell what the command holds" >&2
    exit 1
fi
if grep -E 'qInitResources_|qt_resource_data' <<<"$symbols"; then
    echo "$command holds the compiled resources above, which only the screens show" >&2
    status=1
fi
exit $status
