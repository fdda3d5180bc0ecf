# Runs the picture generator into OUTPUT and compares every file with the committed one
# in COMMITTED, so that a change to the drawing code cannot go unnoticed without
# regenerating the pictures.
file(REMOVE_RECURSE ${OUTPUT})
file(MAKE_DIRECTORY ${OUTPUT})
execute_process(COMMAND ${GENERATOR} ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "picture generator failed: ${status}")
endif()
set(picture_files
    plain_sky.bmp orbit_sky.bmp coordinate_sky.bmp velocity_chart.bmp title.jpg title.html
    plain_sky_en.bmp orbit_sky_en.bmp coordinate_sky_en.bmp velocity_chart_en.bmp title_en.jpg
    title_en.html)
# A picture the generator draws but nobody compares would escape this check.
file(GLOB drawn_files RELATIVE ${OUTPUT} ${OUTPUT}/*)
list(SORT drawn_files)
set(expected_files ${picture_files})
list(SORT expected_files)
if(NOT drawn_files STREQUAL expected_files)
    message(FATAL_ERROR "the generator draws ${drawn_files}, expected ${expected_files}")
endif()
foreach(name ${picture_files})
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT}/${name}
                            ${COMMITTED}/${name}
                    RESULT_VARIABLE different)
    if(different)
        message(FATAL_ERROR "${name} differs from what the generator draws now; "
                            "rebuild the target regenerate_pictures and commit the pictures")
    endif()
endforeach()
