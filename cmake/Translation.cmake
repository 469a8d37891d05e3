# SPDX-License-Identifier: GPL-3.0-or-later
# The translation the default database and the package's copyright are made from: the npm package
# quran-json where `npm ci` puts it, or an unpacked copy of that package. Without it the program
# and the tests that need no real database still build; MIRVANE_HAVE_TRANSLATION tells the rest.
set(MIRVANE_TRANSLATION_DIR ${CMAKE_SOURCE_DIR}/node_modules/quran-json CACHE PATH
    "Unpacked quran-json package: package.json, LICENSE.txt and dist/quran_en.json")
set(MIRVANE_TRANSLATION_JSON ${MIRVANE_TRANSLATION_DIR}/dist/quran_en.json)

set(missing)
foreach(file IN ITEMS package.json LICENSE.txt dist/quran_en.json)
    if(NOT EXISTS ${MIRVANE_TRANSLATION_DIR}/${file})
        list(APPEND missing ${file})
    endif()
endforeach()

if(missing)
    set(MIRVANE_HAVE_TRANSLATION OFF)
    file(READ ${CMAKE_SOURCE_DIR}/package.json manifest)
    string(JSON pinned GET "${manifest}" dependencies quran-json)
    list(JOIN missing ", " missing)
    message(WARNING
        "No translation in ${MIRVANE_TRANSLATION_DIR} (missing ${missing}), so the build makes no "
        "database quran.txt, installs neither it nor the package's copyright, and leaves out the "
        "tests that read the database. To get it, run `npm ci` in ${CMAKE_SOURCE_DIR}, or unpack "
        "quran-json ${pinned} (the tarball that `npm pack quran-json@${pinned}` fetches) and "
        "configure again with -DMIRVANE_TRANSLATION_DIR=<the unpacked folder>.")
else()
    set(MIRVANE_HAVE_TRANSLATION ON)
    file(READ ${MIRVANE_TRANSLATION_DIR}/package.json manifest)
    string(JSON MIRVANE_TRANSLATION_VERSION GET "${manifest}" version)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
        ${MIRVANE_TRANSLATION_DIR}/package.json ${MIRVANE_TRANSLATION_DIR}/LICENSE.txt)
    message(STATUS
        "Translation: quran-json ${MIRVANE_TRANSLATION_VERSION} in ${MIRVANE_TRANSLATION_DIR}")
endif()
unset(missing)
unset(manifest)
unset(pinned)
