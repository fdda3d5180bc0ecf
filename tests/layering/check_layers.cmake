# Fails if a source file includes a header of a layer it must not depend on, or if the
# simulation, the picture data, the lesson or the browser edition includes Qt. Run with
# -D SOURCE_DIR=<source root>: the arrows mirror the libraries' links in the top-level
# CMakeLists.txt.
#   cmake -D SOURCE_DIR=. -P tests/layering/check_layers.cmake
# A relative include ("../window/x.h", "../../x.h") is checked by the folder it reaches,
# since the compiler finds it beside the including file whatever the include roots say.

cmake_minimum_required(VERSION 3.25)
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

set(allowed_simulation simulation)
set(allowed_measurements measurements simulation)
set(allowed_platform platform)
set(allowed_pictures pictures)
# The pictures drawn with Qt, in the pictures' languages (pictures/picture_language.h).
set(allowed_picture_drawing picture_drawing pictures simulation)
set(allowed_window window lesson pictures picture_drawing platform simulation)
set(allowed_command command measurements simulation platform lesson)
# The lesson engine: plain C++ on the simulation, the measurements and the pictures'
# Qt-free data (pictures/built_in_picture.h, picture_language.h, bmp_decoding.h).
set(allowed_lesson lesson simulation measurements pictures)
# The browser edition: the lesson's second face, and its compact pictures.
set(allowed_web web lesson simulation pictures)
set(layers simulation measurements platform pictures picture_drawing lesson window command
    web)
set(qt_free_layers simulation pictures lesson web)
# Of these allowed layers, only these headers: for the lesson the pictures' Qt-free data,
# for the command line the interface language and the translations (Qt Core alone) and
# the lesson's rule that picks the language and its rule of a date to go to.
set(only_headers_lesson_pictures built_in_picture.h picture_language.h bmp_decoding.h)
set(only_headers_command_platform interface_language.h translations.h)
set(only_headers_command_lesson interface_language.h date_entry.h)
set(only_headers_web_pictures picture_language.h)

# The folder under SOURCE_DIR that `included` names when written in `source`, or "" for
# a file outside every folder (the source root or above it).
function(included_folder source included out)
    if(included MATCHES "^\\.\\.?/")
        get_filename_component(folder "${source}" DIRECTORY)
        get_filename_component(path "${folder}/${included}" ABSOLUTE)
        file(RELATIVE_PATH relative "${SOURCE_DIR}" "${path}")
    else()
        set(relative "${included}")
    endif()
    if(relative MATCHES "^([a-z_]+)/")
        set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
    else()
        set(${out} "" PARENT_SCOPE)
    endif()
endfunction()

function(check_include layer source line out)
    set(violation "")
    if(NOT line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
        if(layer IN_LIST qt_free_layers AND line MATCHES "#[ \t]*include[ \t]*<Q")
            set(violation "the ${layer} includes Qt")
        endif()
        set(${out} "${violation}" PARENT_SCOPE)
        return()
    endif()
    set(included "${CMAKE_MATCH_1}")
    included_folder("${source}" "${included}" target_layer)
    get_filename_component(header "${included}" NAME)
    if(target_layer STREQUAL "")
        if(included MATCHES "/")
            set(violation "${layer} includes a file outside its layers")
        endif()
    elseif(NOT target_layer IN_LIST allowed_${layer})
        set(violation "${layer} includes ${target_layer}")
    elseif(DEFINED only_headers_${layer}_${target_layer}
           AND NOT header IN_LIST only_headers_${layer}_${target_layer})
        set(violation "${layer} includes a header of ${target_layer} outside the part it may use")
    endif()
    set(${out} "${violation}" PARENT_SCOPE)
endfunction()

set(violations "")
foreach(layer IN LISTS layers)
    file(GLOB_RECURSE sources "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
    foreach(source IN LISTS sources)
        file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
        foreach(line IN LISTS includes)
            check_include(${layer} "${source}" "${line}" violation)
            if(violation)
                string(APPEND violations "  ${source}: ${violation}: ${line}\n")
            endif()
        endforeach()
    endforeach()
endforeach()

if(violations)
    message(FATAL_ERROR "Includes against the layers:\n${violations}")
endif()
message(STATUS "Every include follows the layers.")
