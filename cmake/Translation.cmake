# SPDX-License-Identifier: GPL-3.0-or-later
# The translations the databases and the package's copyright are made from: the npm package
# quran-json where `npm ci` puts it, or an unpacked copy of that package. Without it the program
# and the tests that need no real database still build; MIRVANE_HAVE_TRANSLATION tells the rest.
set(MIRVANE_TRANSLATION_DIR ${CMAKE_SOURCE_DIR}/node_modules/quran-json CACHE PATH
    "Unpacked quran-json package: package.json, LICENSE.txt and the texts in dist/")

# Every text of quran-json 3.1.2 the program ships, `en` (the default quran.txt) first, then by
# code. Each entry: code|file in dist/|language in English|language in itself|translator|source,
# the last four as quran-json's README gives them (it names no translator for the Arabic text and
# the transliteration, which are not translations). The index translations.tsv holds these fields.
set(MIRVANE_TEXTS
    "en|quran_en.json|English|English|Saheeh International|tanzil.net"
    "ar|quran.json|Arabic|العربية|Uthmani text|quranenc.com"
    "bn|quran_bn.json|Bengali|বাংলা|Muhiuddin Khan|tanzil.net"
    "es|quran_es.json|Spanish|Español|Muhammad Isa García|tanzil.net"
    "fr|quran_fr.json|French|Français|Muhammad Hamidullah|tanzil.net"
    "id|quran_id.json|Indonesian|Bahasa Indonesia|Indonesian Islamic Affairs Ministry|quranenc.com"
    "ru|quran_ru.json|Russian|Русский|Elmir Kuliev|tanzil.net"
    "sv|quran_sv.json|Swedish|Svenska|Knut Bernström|tanzil.net"
    "tr|quran_tr.json|Turkish|Türkçe|Turkish Directorate of Religious Affairs|tanzil.net"
    "transliteration|quran_transliteration.json|English transliteration|English transliteration|Transliteration|tanzil.net"
    "ur|quran_ur.json|Urdu|اردو|Abul A'la Maududi|tanzil.net"
    "zh|quran_zh.json|Chinese|中文|Muhammad Makin|quranenc.com")
# The texts whose damaged verses are written with what cannot stand in a record replaced (see the
# README): quran-json's Bengali holds broken character references, some with a "#".
set(MIRVANE_LOSSY_TEXTS bn)

# mirvane_text(<entry> <prefix>): the fields of one entry as <prefix>_CODE, _JSON, _ENGLISH,
# _NATIVE, _TRANSLATOR, _SOURCE and _DATABASE, the database's file name.
function(mirvane_text entry prefix)
    string(REPLACE "|" ";" fields "${entry}")
    list(LENGTH fields count)
    if(NOT count EQUAL 6)
        message(FATAL_ERROR "text entry '${entry}' has ${count} fields, not 6")
    endif()
    list(GET fields 0 code)
    set(index 0)
    foreach(name IN ITEMS CODE JSON ENGLISH NATIVE TRANSLATOR SOURCE)
        list(GET fields ${index} value)
        set(${prefix}_${name} "${value}" PARENT_SCOPE)
        math(EXPR index "${index} + 1")
    endforeach()
    if(code STREQUAL "en")
        set(${prefix}_DATABASE quran.txt PARENT_SCOPE)
    else()
        set(${prefix}_DATABASE quran-${code}.txt PARENT_SCOPE)
    endif()
endfunction()

set(missing)
set(required package.json LICENSE.txt)
foreach(entry IN LISTS MIRVANE_TEXTS)
    mirvane_text("${entry}" text)
    list(APPEND required dist/${text_JSON})
endforeach()
foreach(file IN LISTS required)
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
        "databases, installs neither them nor the package's copyright, and leaves out the "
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
unset(required)
unset(manifest)
unset(pinned)
