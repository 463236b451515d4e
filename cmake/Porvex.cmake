# Build helpers shared by every folder.

function(porvex_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # GCC 12's optimiser reports false overlaps inside std::string copies (-Wrestrict).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

# porvex_library(<name> SOURCES ... [DEPS ...] [QT])
# One static library per folder; its headers are included as "folder/header.h" from the source root.
function(porvex_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  if(PORVEX_BOUNDS_CHECK)
    target_compile_definitions(${name} PUBLIC PORVEX_BOUNDS_CHECK=1)
  endif()
  porvex_warnings(${name})
endfunction()

# porvex_program(<binary> SOURCES ... [DEPS ...])
function(porvex_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  porvex_warnings(${name})
endfunction()

# porvex_test(<name> SOURCES ... [DEPS ...] [QT])
# One GoogleTest executable per source folder; each test case is a ctest test, run with a private
# PORVEX_HOME (see tests/support) and the offscreen Qt platform. QT gives the test a QApplication.
function(porvex_test name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_QT)
    set(main porvex_test_main_qt)
  else()
    set(main porvex_test_main)
  endif()
  target_link_libraries(${name} PRIVATE ${main} ${ARG_DEPS} GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE PORVEX_BIN_DIR="${CMAKE_BINARY_DIR}/bin"
                                             PORVEX_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  porvex_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600)
endfunction()
