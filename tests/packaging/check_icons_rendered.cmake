# The committed PNG icons are renderings of the drawing: render it afresh and require the
# same files, byte for byte, so a changed drawing cannot ship with stale pictures.
cmake_minimum_required(VERSION 3.25)
find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  message("SKIPPED: rsvg-convert (librsvg2-bin) is not installed")
  return()
endif()

file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND sh ${RENDER} ${OUT} RESULT_VARIABLE result ERROR_VARIABLE error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "render-icons.sh failed: ${error}")
endif()

file(GLOB_RECURSE committed LIST_DIRECTORIES false RELATIVE ${COMMITTED} ${COMMITTED}/*.png)
file(GLOB_RECURSE rendered LIST_DIRECTORIES false RELATIVE ${OUT} ${OUT}/*.png)
if(NOT committed STREQUAL rendered)
  message(FATAL_ERROR "sizes differ: committed ${committed}, rendered ${rendered}")
endif()
foreach(png IN LISTS committed)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${COMMITTED}/${png} ${OUT}/${png}
    RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${png} is stale: run data/icons/render-icons.sh and commit")
  endif()
endforeach()
