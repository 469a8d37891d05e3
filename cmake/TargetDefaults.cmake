# SPDX-License-Identifier: GPL-3.0-or-later
# Every target of ours builds warning-clean with the same flags, in the program's build and in the
# fuzz project alike.
function(mirvane_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_TO_ASCII QT_USE_QSTRINGBUILDER)
endfunction()
