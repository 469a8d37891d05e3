#!/usr/bin/env bash
# Installs a built tree the way a user does, checks that it is complete and starts, then makes the
# Debian package and checks that it holds the same files and the Qt runtime dependencies.
# Usage: check-install.sh <build folder> <cmake> <cpack>
set -euo pipefail
build=$1
cmake=$2
cpack=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Staged under /usr like the package: the launcher must find the program wherever the tree lies.
DESTDIR=$work/stage "$cmake" --install "$build" --prefix /usr >"$work/install.log"
root=$work/stage/usr

[ -x "$root/lib/mirvane/mirvane" ] || fail "no program lib/mirvane/mirvane"
cmp -s "$build/bin/quran.txt" "$root/lib/mirvane/quran.txt" ||
    fail "lib/mirvane/quran.txt is not the built database"
[ -x "$root/bin/mirvane" ] || fail "no launcher bin/mirvane"

desktop=$root/share/applications/mirvane.desktop
icon=
if [ -f "$desktop" ]; then
    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
    else
        echo "SKIP: desktop-file-validate (package desktop-file-utils) is not installed"
    fi
    command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    if [ -z "$command" ] || [ ! -x "$root/bin/$command" ]; then
        fail "the desktop entry starts '$command', which is not in bin"
    fi
    icon=$(sed -n 's/^Icon=//p' "$desktop")
else
    fail "no desktop entry share/applications/mirvane.desktop"
fi

# The width and height stand big-endian at bytes 16 to 23 of a PNG.
png_size() {
    od -An -v -j16 -N8 -tu1 "$1" |
        awk '{ printf "%dx%d", (($1 * 256 + $2) * 256 + $3) * 256 + $4,
                               (($5 * 256 + $6) * 256 + $7) * 256 + $8 }'
}
for size in 48x48 128x128 256x256; do
    png=$root/share/icons/hicolor/$size/apps/${icon:-mirvane}.png
    if [ ! -f "$png" ]; then
        fail "no icon $png"
    elif [ "$(png_size "$png")" != "$size" ]; then
        fail "icon $png is $(png_size "$png"), not $size"
    fi
done

if command -v appstreamcli >/dev/null; then
    appstreamcli validate-tree --no-net "$root" >"$work/appstream.log" 2>&1 || {
        cat "$work/appstream.log" >&2
        fail "the AppStream data does not validate"
    }
else
    echo "SKIP: appstreamcli (package appstream) is not installed"
fi

# Every paragraph of the machine-readable copyright file starts with a field; an empty line left
# in a licence text would start one that does not.
copyright=$root/share/doc/mirvane/copyright
if [ -f "$copyright" ]; then
    awk 'BEGIN { first = 1 } /^$/ { first = 1; next } first && !/^[A-Za-z-]+:/ { print; bad = 1 }
         { first = 0 } END { exit bad }' "$copyright" >"$work/copyright.log" ||
        fail "copyright: paragraph without a field at: $(head -n1 "$work/copyright.log")"
else
    fail "no share/doc/mirvane/copyright"
fi
for gz in share/doc/mirvane/changelog.gz share/man/man1/mirvane.1.gz; do
    gzip -t "$root/$gz" 2>/dev/null || fail "$gz is missing or not gzip"
done

# Started through the launcher from elsewhere, the program must run until stopped. A refusal box
# would keep it running too, but it takes its one-copy lock only after finding its database, so
# the lock shows it got past that; /proc/locks is read rather than the lock tried, so as not to
# take the lock from under it.
runtime=$work/runtime
mkdir -m 700 "$runtime"
lock=$runtime/mirvane/mirvane.lock
(cd / && XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=offscreen exec timeout 2 "$root/bin/mirvane") \
    >"$work/run.log" 2>&1 &
program=$!
locked=no
for _ in $(seq 18); do
    sleep 0.1
    if [ -e "$lock" ] && grep -q ":$(stat -c %i "$lock") " /proc/locks; then
        locked=yes
        break
    fi
done
status=0
wait "$program" || status=$?
[ "$status" -eq 124 ] || fail "the installed program ended by itself (exit $status)"
[ "$locked" = yes ] || fail "the installed program did not get past finding its database"
[ "$failures" -eq 0 ] || cat "$work/run.log" >&2

if "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/deb" >"$work/cpack.log" 2>&1; then
    deb=$(find "$work/deb" -maxdepth 1 -name '*.deb')
    [ -n "$deb" ] || {
        cat "$work/cpack.log" >&2
        fail "cpack made no .deb"
        exit 1
    }
    [ "$(dpkg-deb -f "$deb" Package)" = mirvane ] || fail "the package is not named mirvane"
    depends=$(dpkg-deb -f "$deb" Depends)
    names=$(tr ',|' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
    for package in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6 fonts-dejavu-core; do
        grep -qxF "$package" <<<"$names" || fail "Depends lacks $package: $depends"
    done
    dpkg-deb -c "$deb" >"$work/contents"
    awk '$2 != "root/root" { print; bad = 1 } END { exit bad }' "$work/contents" ||
        fail "the package holds files not owned by root"
    awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' "$work/contents" | sort >"$work/deb-files"
    (cd "$work/stage" && find . ! -type d | sed 's/^\.//' | sort) >"$work/install-files"
    diff "$work/install-files" "$work/deb-files" >&2 ||
        fail "the package does not hold the files cmake --install lays out"
else
    cat "$work/cpack.log" >&2
    fail "cpack could not make the package"
fi

[ "$failures" -eq 0 ] && echo "packaging: all checks passed"
exit $((failures > 0))
