# Installs the tools component of a build into a fresh prefix and checks that
# it holds the tool, its manual page and its bash completion, and nothing of
# the library's own (the packager puts the component in a package of its own).
# cmake -DBUILD=... -DPREFIX=... -DFILES="bin/tintwell;..." -P check_install.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --component tools --prefix ${PREFIX}
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install --component tools failed: ${result}")
endif()
foreach(f IN LISTS FILES)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "the tools component does not install ${f}")
  endif()
endforeach()
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
list(SORT FILES)
if(NOT installed STREQUAL FILES)
  message(FATAL_ERROR "the tools component installs ${installed}, expected ${FILES}")
endif()
message(STATUS "tools component: ${installed}")
