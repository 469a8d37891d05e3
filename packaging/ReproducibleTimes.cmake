# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack before it packs: every time stamp in the package is the last commit's, so two
# packages made from the same commit are byte for byte the same. A SOURCE_DATE_EPOCH already set,
# as a distribution's build sets it, wins.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND ${CPACK_MIRVANE_GIT} -C ${CPACK_MIRVANE_SOURCE_DIR} log -1 --format=%ct
        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
    if(failed OR NOT epoch MATCHES "^[0-9]+$")
        message(WARNING "${CPACK_MIRVANE_SOURCE_DIR} is not a git checkout and SOURCE_DATE_EPOCH "
                        "is not set, so the package takes the time it is made.")
    else()
        set(ENV{SOURCE_DATE_EPOCH} ${epoch})
    endif()
endif()
