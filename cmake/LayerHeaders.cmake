# Each library offers only its own headers, still included as "folder/name.h": its
# include root in the build tree (include/<target>/) holds its folder alone, as a
# symbolic link to the source folder, or only the headers named, one link each. A
# library that includes a header of a layer it does not link therefore fails to compile.

# The whole `folder` as the headers of `target`.
function(orvani_expose_folder target folder)
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# Only the named headers of `folder` as the headers of `target`:
#   orvani_expose_headers(<target> <folder> <header>...)
function(orvani_expose_headers target folder)
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${root}/${folder})
    foreach(header IN LISTS ARGN)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder}/${header} ${root}/${folder}/${header}
             SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC ${root})
endfunction()
