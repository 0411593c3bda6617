# One GoogleTest program a folder, labelled with the folder:
#   orvanix_tests(<folder> <sources...>)   e.g. orvanix_tests(core/files tests/NCFileTest.cpp)
# builds orvanix_tests_core_files. Test sources find their fixtures under
# ORVANIX_SOURCE_DIR (the repository root).
function(orvanix_tests folder)
  string(REPLACE "/" "_" name "orvanix_tests_${folder}")
  if(TARGET ${name})
    target_sources(${name} PRIVATE ${ARGN})
    return()
  endif()
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE orvanix_engine GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE ORVANIX_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${name} PROPERTIES LABELS ${folder} DISCOVERY_TIMEOUT 60)
endfunction()

# Adds every sub-folder of the current folder that has a CMakeLists.txt, in name order.
function(orvanix_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
