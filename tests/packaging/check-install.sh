#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a built tree the way a user does, checks that it is complete, laid out where the
# file-system hierarchy puts things, and starts; then makes the Debian package and checks its files,
# dependencies, hardening and lintian's verdict, and that packing again, and building again from a
# copy of the sources in another folder, give the same bytes.
# Usage: check-install.sh <build folder> <cmake> <cpack> [<tree test>]
# A tree test, when given, is a program run with the installed command bin/mirvane and the folder
# of the program itself, libexec/mirvane, as its two arguments; it must exit 0.
set -euo pipefail
build=$1
cmake=$2
cpack=$3
tree_test=${4:-}

cache() {
    sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"
}
source=$(cache CMAKE_HOME_DIRECTORY)
translation=$(cache MIRVANE_TRANSLATION_DIR)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The items that packaging/README.md explains in the list under the heading given, one a line.
explained() {
    awk -v heading="## $1" '$0 == heading { inside = 1; next } /^## / { inside = 0 }
        inside && match($0, /^- `[^`]+`/) { print substr($0, 4, RLENGTH - 4) }' \
        "$source/packaging/README.md" | sort -u
}

# Staged under /usr like the package: the launcher must find the program wherever the tree lies.
DESTDIR=$work/stage "$cmake" --install "$build" --prefix /usr >"$work/install.log"
root=$work/stage/usr

[ -x "$root/libexec/mirvane/mirvane" ] || fail "no program libexec/mirvane/mirvane"
[ -x "$root/libexec/mirvane/mirvane-screens" ] || fail "no program libexec/mirvane/mirvane-screens"
# The command line answers without a window, and starts in a fraction of the time, because the
# command loads Qt's core alone; the screens' program loads the rest.
if readelf -d "$root/libexec/mirvane/mirvane" | grep -E 'NEEDED.*libQt6(Gui|Widgets)'; then
    fail "the command libexec/mirvane/mirvane loads Qt Gui or Qt Widgets"
fi
[ -x "$root/bin/mirvane" ] || fail "no launcher bin/mirvane"
# Every database the index names, and the index itself, as the build made them; the program looks
# for them beside itself, where a relative link to each keeps the tree movable.
index=$build/bin/translations.tsv
[ -s "$index" ] || fail "the build made no index bin/translations.tsv"
for name in translations.tsv $(cut -f6 "$index"); do
    installed=$root/share/mirvane/$name
    cmp -s "$build/bin/$name" "$installed" || fail "share/mirvane/$name is not the built one"
    link=$(readlink "$root/libexec/mirvane/$name" || true)
    if [[ -z $link || $link == /* ]] || [ "$(readlink -f "$root/libexec/mirvane/$name")" != "$installed" ]; then
        fail "libexec/mirvane/$name is not a relative link to share/mirvane/$name ('$link')"
    fi
done
grep -qx 'quran.txt' <(cut -f6 "$index") || fail "the index does not name the default quran.txt"

# The AppStream data, the desktop entry and the program's desktop file name share one id.
metainfo=$(find "$root/share/metainfo" -name '*.xml')
id=$(sed -n 's:^ *<id>\(.*\)</id>$:\1:p' "$metainfo")
[ "$metainfo" = "$root/share/metainfo/$id.metainfo.xml" ] ||
    fail "the AppStream data is not one file share/metainfo/<its id>.metainfo.xml: $metainfo"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the AppStream data does not launch $id.desktop"
desktop=$root/share/applications/$id.desktop
icon=
if [ -f "$desktop" ]; then
    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
    else
        echo "SKIP: desktop-file-validate (package desktop-file-utils) is not installed"
    fi
    command=$(sed -n '/^\[Desktop Entry\]/,/^\[/s/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    if [ -z "$command" ] || [ ! -x "$root/bin/$command" ]; then
        fail "the desktop entry starts '$command', which is not in bin"
    fi
    # One action a text, in the index's order, each opening the window on that text.
    actions=$(sed -n "s/^Exec=$command --translation \\([a-z]*\\)\$/\\1/p" "$desktop" | tr '\n' ' ')
    [ "$actions" = "$(cut -f1 "$index" | tr '\n' ' ')" ] ||
        fail "the desktop entry's actions run '$actions', not one a text of the index"
    ! grep -q '^X-GNOME-SingleWindow' "$desktop" ||
        fail "the desktop entry says one window, while a window a database may start"
    icon=$(sed -n 's/^Icon=//p' "$desktop")
    # On X11 Qt names the windows' class after the application name, by which a desktop groups
    # them under the entry whose StartupWMClass it is.
    class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
    grep -qF "setApplicationName(QStringLiteral(\"$class\"))" "$source/app/ScreensMain.cpp" ||
        fail "the desktop entry's StartupWMClass '$class' is not the screens' application name"
else
    fail "no desktop entry share/applications/$id.desktop"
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
cmp -s "$source/resources/mirvane.svg" "$root/share/icons/hicolor/scalable/apps/${icon:-mirvane}.svg" ||
    fail "no scalable icon share/icons/hicolor/scalable/apps/${icon:-mirvane}.svg from resources/"

if command -v appstreamcli >/dev/null; then
    appstreamcli validate-tree --pedantic --no-net --format=yaml "$root" >"$work/appstream.log" 2>&1 ||
        fail "the AppStream data does not validate"
    sed -n 's/^- tag: //p' "$work/appstream.log" | sort -u >"$work/appstream-hints"
    diff <(explained AppStream) "$work/appstream-hints" >&2 || {
        cat "$work/appstream.log" >&2
        fail "AppStream's hints (>) are not the ones packaging/README.md explains (<)"
    }
else
    echo "SKIP: appstreamcli (package appstream) is not installed"
fi

# Every paragraph of the machine-readable copyright file starts with a field; an empty line left
# in a licence text would start one that does not. Every licence a Files paragraph names has a
# paragraph of its own, and the translation's stands there as the translation ships it.
copyright=$root/share/doc/mirvane/copyright
if [ -f "$copyright" ]; then
    awk 'BEGIN { first = 1 } /^$/ { first = 1; next } first && !/^[A-Za-z-]+:/ { print; bad = 1 }
         { first = 0 } END { exit bad }' "$copyright" >"$work/copyright.log" ||
        fail "copyright: paragraph without a field at: $(head -n1 "$work/copyright.log")"
    awk 'BEGIN { first = 1 } /^$/ { first = 1; files = 0; next }
         first && /^Files:/ { files = 1 } files && /^License:/ { named[$2] = 1 }
         first && /^License:/ { given[$2] = 1 } { first = 0 }
         END { for (l in named) if (!(l in given)) { print l; bad = 1 } exit bad }' \
        "$copyright" >"$work/licences.log" ||
        fail "copyright: no text for the licences $(tr '\n' ' ' <"$work/licences.log")"
    sed -n '/^Files: \*$/,/^$/s/^License: //p' "$copyright" | grep -qx 'GPL-3+' ||
        fail "copyright: the program's own files are not under GPL-3+"
    # Each text is named with its translator, as the index names them.
    while IFS=$'\t' read -r code _ _ translator _ file; do
        grep -qx "Files: $file" "$copyright" || fail "copyright: no paragraph for $file"
        if [[ $code != ar && $code != transliteration ]]; then
            grep -qF "Copyright: $translator (translation)" "$copyright" ||
                fail "copyright: $file is not credited to $translator"
        fi
    done <"$index"
    version=$(sed -n 's/^ *"version": *"\([^"]*\)".*/\1/p' "$translation/package.json" | head -n1)
    grep -qF "quran-json $version " "$copyright" ||
        fail "copyright does not name the translation's version $version"
    awk 'BEGIN { first = 1 } /^$/ { first = 1; inside = 0; next }
         inside { sub(/^ /, ""); if ($0 != ".") print; next }
         first && $0 == "License: CC-BY-SA-4.0" { inside = 1 } { first = 0 }' "$copyright" |
        grep -v '^$' >"$work/licence-given" || true
    tr -d '\r' <"$translation/LICENSE.txt" | sed 's/\t/    /g; s/ *$//' | grep -v '^$' \
        >"$work/licence-shipped"
    cmp -s "$work/licence-shipped" "$work/licence-given" ||
        fail "copyright: the CC-BY-SA-4.0 text is not the translation's LICENSE.txt"
else
    fail "no share/doc/mirvane/copyright"
fi
[ -f "$root/share/bash-completion/completions/mirvane" ] ||
    fail "no bash completion share/bash-completion/completions/mirvane"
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

if [ -n "$tree_test" ]; then
    "$tree_test" "$root/bin/mirvane" "$root/libexec/mirvane" >"$work/tree-test.log" 2>&1 || {
        cat "$work/tree-test.log" >&2
        fail "$tree_test failed on the installed tree"
    }
fi

# pack <build folder> <output folder>: makes the package and prints its path.
pack() {
    if "$cpack" --config "$1/CPackConfig.cmake" -G DEB -B "$2" >"$2.log" 2>&1; then
        find "$2" -maxdepth 1 -name '*.deb'
    else
        cat "$2.log" >&2
    fi
}
deb=$(pack "$build" "$work/deb")
if [ -z "$deb" ]; then
    fail "cpack could not make the package"
    exit 1
fi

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

# Hardening as dpkg-buildflags asks for it, and no compiler notes left after stripping.
dpkg-deb -x "$deb" "$work/unpacked"
for program in mirvane mirvane-screens; do
    readelf -W -d -l -S --dyn-syms "$work/unpacked/usr/libexec/mirvane/$program" >"$work/elf"
    while IFS='|' read -r feature pattern; do
        grep -qE "$pattern" "$work/elf" || fail "the packaged $program lacks $feature"
    done <<'EOF'
BIND_NOW|FLAGS_1.* NOW( |$)
PIE|FLAGS_1.* PIE( |$)
RELRO|GNU_RELRO
the stack protector|__stack_chk_fail
EOF
    ! grep -qE '\] \.comment ' "$work/elf" || fail "the packaged $program keeps its .comment section"
done
# The save's openat, the one call FORTIFY checks, is the screens' program's alone.
readelf -W --dyn-syms "$work/unpacked/usr/libexec/mirvane/mirvane-screens" >"$work/elf"
grep -qE ' __[a-z0-9_]+_(chk|2)@' "$work/elf" ||
    fail "the packaged mirvane-screens lacks FORTIFY's checked calls"

if command -v lintian >/dev/null; then
    # lintian leaves temporary files of its own in TMPDIR: in the work folder, they go with it.
    { TMPDIR=$work lintian -I -E --pedantic --no-tag-display-limit "$deb" 2>"$work/lintian.err" || true; } |
        sed -n 's/^[A-Z]: mirvane[^:]*: //p' |
        # The size and share of the data change with every text; the tag itself is what is explained.
        sed 's/^\(arch-dep-package-has-big-usr-share\) .*/\1/' | sort -u >"$work/lintian-tags"
    diff <(explained Lintian) "$work/lintian-tags" >&2 || {
        cat "$work/lintian.err" >&2
        fail "lintian's tags (>) are not the ones packaging/README.md explains (<)"
    }
else
    echo "SKIP: lintian (package lintian) is not installed"
fi

# Reproducible: the same build packed again a second later, and a second build of the same sources
# from a copy in another folder, give the same bytes. cpack dates the package at the last commit;
# the copy has no history, so it is given that date as a distribution's build would give it, and
# sources without history get one date for all three.
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$source" log -1 --format=%ct 2>/dev/null || true)}
if [ -z "$epoch" ]; then
    epoch=$(date +%s)
    export SOURCE_DATE_EPOCH=$epoch
fi
sleep 1
again=$(pack "$build" "$work/again")
cmp -s "$deb" "$again" || fail "packing the same build again gives other bytes"

# The generated moc files name the headers by a path relative to the build folder, so the copy's
# build folder stands where this one stands beside its sources, as a distribution's build would.
copy=$work/copy
mkdir -p "$copy/source"
excluded=(--exclude=./.git --exclude='./build*' --exclude=./node_modules)
copy_build=$copy/build
if [[ $build == "$source"/* ]]; then
    excluded+=(--exclude="./${build#"$source"/}")
    copy_build=$copy/source/${build#"$source"/}
fi
tar -C "$source" "${excluded[@]}" -cf - . | tar -C "$copy/source" -xf -
if "$cmake" -S "$copy/source" -B "$copy_build" -G "$(cache CMAKE_GENERATOR)" \
    -DCMAKE_BUILD_TYPE="$(cache CMAKE_BUILD_TYPE)" -DMIRVANE_TRANSLATION_DIR="$translation" \
    -DMIRVANE_BUILD_TESTS=OFF >"$copy/build.log" 2>&1 &&
    "$cmake" --build "$copy_build" --parallel "$(nproc)" --target mirvane mirvane-screens database \
        >>"$copy/build.log" 2>&1; then
    rebuilt=$(SOURCE_DATE_EPOCH=$epoch pack "$copy_build" "$work/rebuilt")
    cmp -s "$deb" "$rebuilt" || fail "a second build from a copy of the sources packs other bytes"
else
    tail -n 30 "$copy/build.log" >&2
    fail "the copy of the sources did not build"
fi

[ "$failures" -eq 0 ] && echo "packaging: all checks passed"
exit $((failures > 0))
