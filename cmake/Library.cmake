# SPDX-License-Identifier: GPL-3.0-or-later
# One folder, one library. A library's headers reach only the targets that link it: each library
# offers the headers of its own folder, under that folder's path from the source root
# ("search/WordSearch.h"), from an include root of its own that holds nothing else. A sub-folder is
# another library, so "search/screen/Form1.h" is out of reach of whatever links only the search
# step. A Core library sees Qt Core's headers alone: Qt's own include root would offer
# <QtWidgets/QWidget> to anything that links Qt Core.

# Qt Core with an include root of its own that holds QtCore and nothing else.
function(mirvane_define_qt_core)
    if(TARGET mirvane_qt_core)
        return()
    endif()
    set(qt_root ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_HEADERS})
    set(root ${CMAKE_BINARY_DIR}/include/qt-core)
    file(REMOVE_RECURSE ${root})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${qt_root}/QtCore ${root}/QtCore SYMBOLIC)
    set(includes)
    foreach(target IN ITEMS Qt6::Core Qt6::Platform)
        get_target_property(dirs ${target} INTERFACE_INCLUDE_DIRECTORIES)
        list(TRANSFORM dirs REPLACE "^${qt_root}$" ${root})
        list(APPEND includes ${dirs})
    endforeach()
    list(REMOVE_DUPLICATES includes)
    get_target_property(definitions Qt6::Core INTERFACE_COMPILE_DEFINITIONS)
    get_target_property(options Qt6::Core INTERFACE_COMPILE_OPTIONS)
    add_library(mirvane_qt_core INTERFACE)
    target_include_directories(mirvane_qt_core SYSTEM INTERFACE ${includes})
    target_compile_definitions(mirvane_qt_core INTERFACE ${definitions})
    # GCC would name a header by the real path behind the link wherever that is shorter, which
    # depends on where the build lies, and the program would differ from one folder to another.
    target_compile_options(mirvane_qt_core INTERFACE ${options}
                           $<$<CXX_COMPILER_ID:GNU>:-fno-canonical-system-headers>)
    target_compile_features(mirvane_qt_core INTERFACE cxx_std_17)
    # Linked, but none of its compile-time requirements, which would bring Qt's whole root back.
    target_link_libraries(mirvane_qt_core INTERFACE $<LINK_ONLY:Qt6::Core>)
endfunction()

# The global properties mirvane_core_libraries and mirvane_widget_libraries list the libraries of
# each kind; mirvane_core_executables lists the programs, tests among them, that must load Qt Core
# alone (each linked with --no-as-needed, so that what it links is what it loads).

# mirvane_core_executable(<target>)
# Lists a program that must load Qt Core alone in mirvane_core_executables, and links it so.
function(mirvane_core_executable target)
    target_link_options(${target} PRIVATE LINKER:--no-as-needed)
    set_property(GLOBAL APPEND PROPERTY mirvane_core_executables ${target})
endfunction()

# mirvane_library(<name> CORE|WIDGETS SOURCES <files...> [LINKS <libraries...>])
# A static library of the current folder's sources. CORE: it needs Qt Core alone. WIDGETS: it
# needs Qt Widgets.
function(mirvane_library name)
    cmake_parse_arguments(ARG "CORE;WIDGETS" "" "SOURCES;LINKS" ${ARGN})
    if(ARG_CORE EQUAL ARG_WIDGETS)
        message(FATAL_ERROR "mirvane_library(${name}): say CORE or WIDGETS")
    endif()
    add_library(${name} STATIC ${ARG_SOURCES})
    if(ARG_CORE)
        mirvane_define_qt_core()
        target_link_libraries(${name} PUBLIC ${ARG_LINKS} mirvane_qt_core)
        set_property(GLOBAL APPEND PROPERTY mirvane_core_libraries ${name})
    else()
        target_link_libraries(${name} PUBLIC ${ARG_LINKS} Qt6::Widgets)
        set_property(GLOBAL APPEND PROPERTY mirvane_widget_libraries ${name})
    endif()
    # From the top of the sources, which the fuzz project, a project of its own, names too.
    file(RELATIVE_PATH folder ${MIRVANE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(root ${CMAKE_BINARY_DIR}/include/${name})
    file(REMOVE_RECURSE ${root})
    file(MAKE_DIRECTORY ${root}/${folder})
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    foreach(header IN LISTS headers)
        get_filename_component(file ${header} NAME)
        file(CREATE_LINK ${header} ${root}/${folder}/${file} SYMBOLIC)
    endforeach()
    target_include_directories(${name} PUBLIC ${root})
    mirvane_target_defaults(${name})
endfunction()
