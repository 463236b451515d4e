# Build helpers shared by every folder.

function(porvex_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # GCC 12's optimiser reports false overlaps inside std::string copies (-Wrestrict).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

# Notes a target's folder and what it links, for the layering test (porvex_write_layers).
function(porvex_note_links name)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY PORVEX_LINKED_TARGETS ${name})
  set_property(GLOBAL PROPERTY PORVEX_FOLDER_${name} ${folder})
  set_property(GLOBAL PROPERTY PORVEX_PUBLIC_${name} ${ARG_PUBLIC})
  set_property(GLOBAL PROPERTY PORVEX_PRIVATE_${name} ${ARG_PRIVATE})
endfunction()

# porvex_library(<name> [SOURCES generated ...] [PUBLIC ...] [PRIVATE ...])
# One static library per folder, of every .cpp in the folder (a unit joins by being there) but a
# program's main.cpp, and any generated SOURCES; its headers are included as "folder/header.h" from
# the source root. PUBLIC: the libraries the folder's headers include; PRIVATE: those only its sources
# include.
function(porvex_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  add_library(${name} STATIC ${sources} ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  if(PORVEX_BOUNDS_CHECK)
    target_compile_definitions(${name} PUBLIC PORVEX_BOUNDS_CHECK=1)
  endif()
  porvex_warnings(${name})
  porvex_note_links(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# porvex_catalogue_source(<var> <side> <file>): the source <file> that porvex_modvars_catalogue makes
# from the catalogue of model variables, for <side> --model (the registrations) or --database (the
# shipped modvars.db rows); its path in <var>.
function(porvex_catalogue_source var side file)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/generated/${file})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/generated
    COMMAND porvex_modvars_catalogue ${side} ${PORVEX_MODVARS_CATALOGUE} ${out}
    DEPENDS porvex_modvars_catalogue ${PORVEX_MODVARS_CATALOGUE}
    COMMENT "${file} from the catalogue of model variables")
  set(${var} ${out} PARENT_SCOPE)
endfunction()

# porvex_program(<binary> SOURCES ... [DEPS ...])
function(porvex_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  porvex_warnings(${name})
  porvex_note_links(${name} PRIVATE ${ARG_DEPS})
endfunction()

# porvex_test(<name> [SOURCES ...] [DEPS ...] [QT])
# One GoogleTest executable per source folder, of every *_test.cpp in its test folder and any further
# SOURCES; each test case is a ctest test, run with a private PORVEX_HOME (see tests/support) and the
# offscreen Qt platform. A further ctest test, <name>.shuffled, runs the whole executable in one
# process in a random order, so that state one test leaves behind shows in another. QT gives the
# test a QApplication.
# SERVER: the tests need the test run's database server (tests/CMakeLists.txt), told to them in
# PORVEX_TEST_PG (a libpq connection string); they skip when it is unset.
function(porvex_test name)
  cmake_parse_arguments(ARG "QT;SERVER" "" "SOURCES;DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  add_executable(${name} ${sources} ${ARG_SOURCES})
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
  set(server_properties "")
  if(ARG_SERVER AND PORVEX_TEST_PG)
    set(server_properties FIXTURES_REQUIRED pg_cluster ENVIRONMENT_MODIFICATION "PORVEX_TEST_PG=set:${PORVEX_TEST_PG}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600 ${server_properties})
  add_test(NAME ${name}.shuffled COMMAND ${name} --gtest_shuffle)
  # Started first, since it runs longest (COST).
  set_tests_properties(${name}.shuffled PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 900 COST 1000)
  if(ARG_SERVER AND PORVEX_TEST_PG)
    set_tests_properties(${name}.shuffled PROPERTIES FIXTURES_REQUIRED pg_cluster
                         ENVIRONMENT_MODIFICATION "PORVEX_TEST_PG=set:${PORVEX_TEST_PG}")
  endif()
endfunction()

# Writes, for every library and program, its folder and the folders (or outside packages) it links,
# PUBLIC and PRIVATE, one line each: "target|folder|public ...|private ...". Called once every folder
# has been added; the layering test reads the file.
function(porvex_write_layers file)
  get_property(targets GLOBAL PROPERTY PORVEX_LINKED_TARGETS)
  set(text "")
  foreach(t IN LISTS targets)
    get_property(folder GLOBAL PROPERTY PORVEX_FOLDER_${t})
    set(line "${t}|${folder}")
    foreach(kind PUBLIC PRIVATE)
      get_property(deps GLOBAL PROPERTY PORVEX_${kind}_${t})
      set(names "")
      foreach(d IN LISTS deps)
        get_property(dfolder GLOBAL PROPERTY PORVEX_FOLDER_${d})
        if(dfolder)
          list(APPEND names ${dfolder})
        else()
          list(APPEND names ${d})
        endif()
      endforeach()
      list(JOIN names " " names)
      string(APPEND line "|${names}")
    endforeach()
    string(APPEND text "${line}\n")
  endforeach()
  file(WRITE ${file} "${text}")
endfunction()
