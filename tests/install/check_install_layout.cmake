# Installs the build folder BUILD_DIR into SCRATCH/usr and checks that every file
# lands where desktops look for it, that the small icon is a 32×32 image of at
# most 16 colours, and that the menu entry, icons, binary and metadata name each other.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/installed_files.cmake)
find_program(APPSTREAMCLI appstreamcli REQUIRED)

function(expect condition_text)
    if(NOT ${ARGN})
        message(SEND_ERROR "${condition_text}")
    endif()
endfunction()

file(REMOVE_RECURSE ${SCRATCH})
unset(ENV{DESTDIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${SCRATCH}/usr
                RESULT_VARIABLE install_result OUTPUT_QUIET)
if(NOT install_result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${install_result}")
endif()
set(root ${SCRATCH}/usr)

foreach(path IN LISTS ORVANI_INSTALLED_FILES)
    expect("${path} is not installed" EXISTS ${root}/${path})
endforeach()
execute_process(COMMAND test -x ${root}/${ORVANI_BINARY} RESULT_VARIABLE not_executable)
expect("${ORVANI_BINARY} is not executable" not_executable EQUAL 0)

# PNG: 8-byte signature, then the IHDR chunk with width, height, bit depth, colour type.
file(READ ${root}/${ORVANI_ICON_PNG} png_header LIMIT 26 HEX)
string(SUBSTRING "${png_header}" 0 16 signature)
string(SUBSTRING "${png_header}" 24 8 first_chunk)
string(SUBSTRING "${png_header}" 32 16 png_size)
string(SUBSTRING "${png_header}" 48 2 bit_depth)
string(SUBSTRING "${png_header}" 50 2 colour_type)
expect("icon is not a PNG" signature STREQUAL "89504e470d0a1a0a")
expect("icon PNG does not start with IHDR" first_chunk STREQUAL "49484452")
expect("icon is not 32×32 (width, height: ${png_size})" png_size STREQUAL "0000002000000020")
expect("icon is not a palette image (colour type ${colour_type})" colour_type STREQUAL "03")
expect("icon palette holds more than 16 colours (bit depth ${bit_depth})" bit_depth LESS_EQUAL 4)

file(STRINGS ${root}/${ORVANI_DESKTOP_ENTRY} exec_line REGEX "^Exec=")
file(STRINGS ${root}/${ORVANI_DESKTOP_ENTRY} icon_line REGEX "^Icon=")
get_filename_component(binary_name ${ORVANI_BINARY} NAME)
get_filename_component(icon_name ${ORVANI_ICON_PNG} NAME_WE)
get_filename_component(scalable_icon_name ${ORVANI_ICON_SVG} NAME_WE)
expect("menu entry starts '${exec_line}', not the installed ${binary_name}"
       exec_line STREQUAL "Exec=${binary_name}")
expect("menu entry shows '${icon_line}', not the installed icon ${icon_name}"
       icon_line STREQUAL "Icon=${icon_name}")
expect("the two icons have different names" icon_name STREQUAL scalable_icon_name)

# The installed tree as software centres read it: the metadata must launch the
# installed menu entry.
execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net --strict ${SCRATCH}
                RESULT_VARIABLE tree_result OUTPUT_VARIABLE tree_report ERROR_VARIABLE tree_report)
expect("the installed tree fails AppStream validation:\n${tree_report}" tree_result EQUAL 0)

file(READ ${root}/${ORVANI_METAINFO} metainfo)
string(FIND "${metainfo}" "<binary>${binary_name}</binary>" binary_at)
expect("metadata does not provide the binary ${binary_name}" binary_at GREATER_EQUAL 0)
