# morva_add_subdirectories(dir...): adds each folder of the current source
# folder that has a CMakeLists.txt, in the order given; folders without one
# are not built yet and are passed over.
function(morva_add_subdirectories)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
