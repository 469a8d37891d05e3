# SPDX-License-Identifier: GPL-3.0-or-later
# Optimised builds, the ones that get installed and packaged, take Debian's hardening flags as
# dpkg-buildflags gives them with every feature on: stack protector, FORTIFY, format checks, RELRO
# and BIND_NOW. Debian's compiler makes PIE by default, so there is no flag for that. dpkg's -g and
# -O2 are left out, as each build type brings its own. Sanitizer builds stay as they are: FORTIFY's
# checked calls would hide the plain ones from the sanitizers, and those builds are never shipped.
if(MIRVANE_SANITIZE)
    return()
endif()
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
    message(WARNING "dpkg-buildflags (package dpkg-dev) is missing: optimised builds are not "
                    "hardened.")
    return()
endif()

set(optimised $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
foreach(kind IN ITEMS CPPFLAGS CXXFLAGS LDFLAGS)
    # Run in the source folder, which dpkg's file-prefix map then turns into ".".
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                "DEB_CXXFLAGS_MAINT_STRIP=-g -O2" ${DPKG_BUILDFLAGS} --get ${kind}
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    if(kind STREQUAL LDFLAGS)
        add_link_options("$<${optimised}:${flags}>")
    else()
        add_compile_options("$<${optimised}:${flags}>")
    endif()
    list(JOIN flags " " shown)
    message(STATUS "Hardening ${kind} of optimised builds: ${shown}")
endforeach()
# dpkg's map covers the sources; the build folder's own paths (generated moc and resource files,
# the compiler's working folder) also reach the debug data, and through it the build id, which
# stripping keeps. Mapped too, two builds in different folders give the same program.
add_compile_options("$<${optimised}:-ffile-prefix-map=${CMAKE_BINARY_DIR}=build>")
unset(flags)
unset(shown)
unset(optimised)
