# Sources are found by pattern, in subfolders too. A target exists only if it has sources.

include(GoogleTest)

# keep_targets(<result> <name>...): those of the names that are targets.
function(keep_targets result)
  set(found "")
  foreach(name ${ARGN})
    if(TARGET ${name})
      list(APPEND found ${name})
    endif()
  endforeach()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# add_layer(<name> <pattern>... [EXCEPT <regex>])
# Components register themselves from static initialisers, which a static library would let the linker drop.
function(add_layer name)
  cmake_parse_arguments(arg "" EXCEPT "" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_UNPARSED_ARGUMENTS})
  if(arg_EXCEPT)
    list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
  endif()
  if(sources)
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PRIVATE common)
  endif()
endfunction()

# add_program(<name> <pattern>... LAYERS <layer>...)
function(add_program name)
  cmake_parse_arguments(arg "" "" LAYERS ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_UNPARSED_ARGUMENTS})
  if(sources)
    keep_targets(layers ${arg_LAYERS} sanitizer_settings)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE common ${layers})
    add_dependencies(${name} baked)
  endif()
endfunction()

# add_tests(<folder> LAYERS <layer>...): the program <folder>_tests, from tests/<folder>.
function(add_tests folder)
  add_program(${folder}_tests tests/${folder}/*.cpp ${ARGN})
  if(TARGET ${folder}_tests)
    target_link_libraries(${folder}_tests PRIVATE GTest::gmock_main)
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
  endif()
endfunction()
