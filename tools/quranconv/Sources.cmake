# SPDX-License-Identifier: GPL-3.0-or-later
# The converter's own sources, which the tool and the fuzzer (a project of its own) both build.
set(quranconv_sources
    ${CMAKE_CURRENT_LIST_DIR}/DatabaseConverter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/JsonScanner.cpp
    ${CMAKE_CURRENT_LIST_DIR}/JsonVerses.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TanzilVerses.cpp)
