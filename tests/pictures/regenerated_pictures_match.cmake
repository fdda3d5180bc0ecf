# Runs the picture generator into OUTPUT and compares every file with the committed one
# in COMMITTED, so that a change to the drawing code cannot go unnoticed without
# regenerating the pictures.
file(REMOVE_RECURSE ${OUTPUT})
file(MAKE_DIRECTORY ${OUTPUT})
execute_process(COMMAND ${GENERATOR} ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "picture generator failed: ${status}")
endif()
foreach(name plain_sky.bmp orbit_sky.bmp coordinate_sky.bmp velocity_chart.bmp title.jpg)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT}/${name}
                            ${COMMITTED}/${name}
                    RESULT_VARIABLE different)
    if(different)
        message(FATAL_ERROR "${name} differs from what the generator draws now; "
                            "rebuild the target regenerate_pictures and commit the pictures")
    endif()
endforeach()
