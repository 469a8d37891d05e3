#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sources the bash completion and calls it as bash does, with the words of a command line; checks
# that it offers the command's own options, the codes of the texts the command lists, and that
# every surat name it offers is one the command takes.
# Usage: check-completion.sh <completion file> <command>
set -uo pipefail
export LC_ALL=C
completion=$1
command=$2
# shellcheck source=/dev/null
source "$completion" || exit 1
failures=0

# complete <words...>: what the completion offers for the last word, one a line, sorted.
complete_words() {
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _mirvane
    printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | sort
}

expect() {
    local expected=$1
    shift
    local seen
    seen=$(complete_words "$@" | tr '\n' ' ')
    if [ "$seen" != "$expected" ]; then
        echo "FAIL: $* offers '$seen', not '$expected'" >&2
        failures=$((failures + 1))
    fi
}

expect "--search --show --surat --surats " mirvane --s
expect "--case-sensitive --color --count " mirvane --c
expect "Al-Balad Al-Baqara Al-Bayyina " mirvane --surat al-ba
expect "Al-Maida " mirvane --show AL-MAI
expect "1,Al-Imran " mirvane --show 1,al-im
expect "Bani-Israil " mirvane --show bani-i
expect "Al-Mumin Al-Muminun " mirvane --surat al-mumi
expect "always auto " mirvane --color = a
expect "never " mirvane --color = n
expect "always auto never " mirvane --color =
expect "" mirvane --color a
expect "--surats " mirvane --surats

# The codes of --translation, as the command lists them from the index beside it: a copy of it
# beside an index of the test's own.
folder=$(mktemp -d) || exit 1
trap 'rm -rf "$folder"' EXIT
cp "$command" "$folder/mirvane" || exit 1
printf 'en\tEnglish\tEnglish\tSaheeh International\ttanzil.net\tquran.txt\nfr\tFrench\tFrancais\tHamidullah\tquranenc.com\tquran-fr.txt\ntr\tTurkish\tTurkce\tDiyanet\ttanzil.net\tquran-tr.txt\n' >"$folder/translations.tsv"
expect "en fr tr " "$folder/mirvane" --translation ''
expect "tr " "$folder/mirvane" --translation t
expect "fr " "$folder/mirvane" --translation = f
expect "" mirvane-that-is-nowhere --translation ''
touch "$folder/my-database.txt"
expect "$folder/my-database.txt " mirvane --database "$folder/my-d"
expect "" mirvane --search al-
expect "" mirvane word

# The options offered are the ones --help lists.
offered=$(complete_words mirvane -- | tr '\n' ' ')
listed=$("$command" --help | grep -oE '^  (-[a-z], )?--[a-z-]+' | sed 's/.*--/--/' | sort | tr '\n' ' ')
if [ -z "$listed" ] || [ "$offered" != "$listed" ]; then
    echo "FAIL: the completion offers '$offered', --help lists '$listed'" >&2
    failures=$((failures + 1))
fi

# Every name offered, with ayat 1, is a verse the command finds: one for each of the 114 surats, and
# the second names beside them.
mapfile -t names < <(complete_words mirvane --surat '')
expect "Al-Balad Al-Baqara Al-Bayyina " mirvane --surat = al-ba
arguments=()
for name in "${names[@]}"; do
    arguments+=(--show "$name:1")
done
count=$("$command" "${arguments[@]}" --count)
surats=$("$command" "${arguments[@]}" | cut -c1-3 | sort -u | wc -l)
if [ "${#names[@]}" -le 114 ] || [ "$count" != "${#names[@]}" ] || [ "$surats" -ne 114 ]; then
    echo "FAIL: ${#names[@]} names offered, the command found $count verses of $surats surats" >&2
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] && echo "completion: all checks passed"
exit $((failures > 0))
