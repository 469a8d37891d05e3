#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Mirvane looks for its database quran.txt in its own folder, so the program lives in a folder of
# its own and this script only starts it there. It finds that folder relative to itself, so an
# installed tree works under any prefix, staged or moved.
here=$(dirname "$(readlink -f "$0")")
exec "$here/../libexec/mirvane/mirvane" "$@"
