# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.25)
# The library picture in docs/ARCHITECTURE.md, between its two markers, against the one the build
# drew from its targets (LibraryPicture.cmake):
#   cmake -DPICTURE=<drawn> -DDOC=<ARCHITECTURE.md> -DMODE=check|update
#         -DBUILD=<build> -P ArchitecturePicture.cmake
# check fails on a difference and shows it; update writes the drawn picture into the document.
set(begin "<!-- libraries: begin -->\n")
set(end "<!-- libraries: end -->")
file(READ ${PICTURE} picture)
file(READ ${DOC} doc)
string(FIND "${doc}" "${begin}" first)
string(FIND "${doc}" "${end}" last)
if(first EQUAL -1 OR last LESS first)
    message(FATAL_ERROR "${DOC} has no lines \"${begin}\" and \"${end}\" in this order around the "
                        "library picture")
endif()
string(LENGTH "${begin}" length)
math(EXPR start "${first} + ${length}")
math(EXPR length "${last} - ${start}")
string(SUBSTRING "${doc}" ${start} ${length} written)
if(written STREQUAL picture)
    message(STATUS "${DOC} draws the libraries as the build links them")
    return()
endif()

if(MODE STREQUAL update)
    string(SUBSTRING "${doc}" 0 ${start} before)
    string(SUBSTRING "${doc}" ${last} -1 after)
    file(WRITE ${DOC} "${before}${picture}${after}")
    message(STATUS "Drew the libraries anew in ${DOC}")
    return()
endif()
get_filename_component(folder ${PICTURE} DIRECTORY)
file(WRITE ${folder}/written.md "${written}")
execute_process(COMMAND diff -u --label "${DOC}" --label "as the build links"
                        ${folder}/written.md ${PICTURE})
message(FATAL_ERROR "${DOC} does not draw the libraries as the build links them (above, - the "
                    "document, + the build). To draw them anew:\n"
                    "  cmake --build ${BUILD} --target update-architecture-picture")
