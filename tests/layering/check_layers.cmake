# Fails if a source file includes a header of a layer it must not depend on, or if the
# simulation includes Qt. Run with -D SOURCE_DIR=<source root> [-D ONLY=<file>]: the
# arrows mirror the libraries' links in the top-level CMakeLists.txt.
#   cmake -D SOURCE_DIR=. -P tests/layering/check_layers.cmake

cmake_minimum_required(VERSION 3.25)

set(allowed_simulation simulation)
set(allowed_measurements measurements simulation)
set(allowed_platform platform)
set(allowed_pictures pictures simulation)
set(allowed_display display measurements simulation platform)
set(allowed_window window display measurements pictures platform simulation)
set(allowed_command command measurements simulation platform)
set(layers simulation measurements platform pictures display window command)

set(violations "")
foreach(layer IN LISTS layers)
    file(GLOB_RECURSE sources "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
    foreach(source IN LISTS sources)
        file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
        foreach(line IN LISTS includes)
            if(line MATCHES "#[ \t]*include[ \t]*\"([a-z_]+)/")
                set(target_layer "${CMAKE_MATCH_1}")
                if(NOT target_layer IN_LIST allowed_${layer})
                    string(APPEND violations "  ${source}: ${layer} includes ${target_layer}: ${line}\n")
                endif()
            elseif(layer STREQUAL "simulation" AND line MATCHES "#[ \t]*include[ \t]*<Q")
                string(APPEND violations "  ${source}: the simulation includes Qt: ${line}\n")
            endif()
        endforeach()
    endforeach()
endforeach()

if(violations)
    message(FATAL_ERROR "Includes against the layers:\n${violations}")
endif()
message(STATUS "Every include follows the layers.")
