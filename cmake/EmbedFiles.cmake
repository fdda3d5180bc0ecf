# Embeds files in a library as plain C++ data, generated at build time from the
# committed files:
#   orvani_embed_files(<target> HEADER <folder/name.h> NAMESPACE <name> FILES <file>...)
# makes, in the build tree, the header <folder/name.h> with one accessor per file,
#   std::span<const unsigned char> <name>::<file name, each '.' or '-' as '_'>();
# and one source file per embedded file with its bytes as a const unsigned char array.
# The header is for the target's own sources (a private include root); the target
# offers the data through its own functions.

set(ORVANI_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

function(orvani_embedded_name file out)
    get_filename_component(name ${file} NAME)
    string(MAKE_C_IDENTIFIER ${name} identifier)
    set(${out} ${identifier} PARENT_SCOPE)
endfunction()

function(orvani_embed_files target)
    cmake_parse_arguments(PARSE_ARGV 1 EMBED "" "HEADER;NAMESPACE" "FILES")
    set(root ${CMAKE_CURRENT_BINARY_DIR}/embedded_${target})
    set(header ${root}/${EMBED_HEADER})
    set(names "")
    set(sources "")
    foreach(file IN LISTS EMBED_FILES)
        get_filename_component(path ${file} ABSOLUTE)
        orvani_embedded_name(${path} name)
        list(APPEND names ${name})
        set(source ${root}/${name}.cpp)
        add_custom_command(
            OUTPUT ${source}
            COMMAND ${CMAKE_COMMAND} -D EMBED_MODE=data -D EMBED_INPUT=${path}
                    -D EMBED_OUTPUT=${source} -D EMBED_HEADER=${EMBED_HEADER}
                    -D EMBED_NAMESPACE=${EMBED_NAMESPACE} -P ${ORVANI_EMBED_SCRIPT}
            DEPENDS ${path} ${ORVANI_EMBED_SCRIPT}
            COMMENT "Embedding ${file}"
            VERBATIM)
        list(APPEND sources ${source})
    endforeach()
    add_custom_command(
        OUTPUT ${header}
        COMMAND ${CMAKE_COMMAND} -D EMBED_MODE=header -D "EMBED_NAMES=${names}"
                -D EMBED_OUTPUT=${header} -D EMBED_NAMESPACE=${EMBED_NAMESPACE}
                -P ${ORVANI_EMBED_SCRIPT}
        DEPENDS ${ORVANI_EMBED_SCRIPT}
        COMMENT "Writing ${EMBED_HEADER}"
        VERBATIM)
    target_sources(${target} PRIVATE ${header} ${sources})
    target_include_directories(${target} PRIVATE ${root})
endfunction()

function(orvani_write_embedded_header)
    set(text "#pragma once\n\n// Generated from the embedded files; do not edit.\n\n")
    string(APPEND text "#include <span>\n\nnamespace ${EMBED_NAMESPACE} {\n\n")
    foreach(name IN LISTS EMBED_NAMES)
        string(APPEND text "std::span<const unsigned char> ${name}();\n")
    endforeach()
    string(APPEND text "\n} // namespace ${EMBED_NAMESPACE}\n")
    file(WRITE ${EMBED_OUTPUT} "${text}")
endfunction()

function(orvani_write_embedded_data)
    orvani_embedded_name(${EMBED_INPUT} name)
    file(READ ${EMBED_INPUT} hex HEX)
    string(LENGTH "${hex}" digits)
    if(digits EQUAL 0)
        message(FATAL_ERROR "${EMBED_INPUT} is empty; an empty array cannot be embedded")
    endif()
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(REPEAT "0x..," 32 line)
    string(REGEX REPLACE "(${line})" "\\1\n" bytes "${bytes}")
    file(WRITE ${EMBED_OUTPUT}
         "// Generated from ${EMBED_INPUT}; do not edit.\n\n"
         "#include \"${EMBED_HEADER}\"\n\n"
         "namespace ${EMBED_NAMESPACE} {\n\n"
         "namespace {\nconst unsigned char bytes[] = {\n${bytes}};\n} // namespace\n\n"
         "std::span<const unsigned char> ${name}() {\n    return bytes;\n}\n\n"
         "} // namespace ${EMBED_NAMESPACE}\n")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND EMBED_MODE STREQUAL "header")
    orvani_write_embedded_header()
elseif(CMAKE_SCRIPT_MODE_FILE AND EMBED_MODE STREQUAL "data")
    orvani_write_embedded_data()
endif()
