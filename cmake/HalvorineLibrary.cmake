# One static library per source folder. Sources are found by glob, so adding a file
# needs no edit here; CONFIGURE_DEPENDS makes the build notice new files. EXCLUDE names
# what belongs to another library: a subfolder, or the stem of a file's .cpp and .h.
function(halvorine_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(excluded IN LISTS ARG_EXCLUDE)
    set(pattern "^${CMAKE_CURRENT_SOURCE_DIR}/${excluded}(/|\\.[a-z]+$)")
    list(FILTER sources EXCLUDE REGEX ${pattern})
    list(FILTER headers EXCLUDE REGEX ${pattern})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources} ${headers})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/source)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    # A folder with no code yet still takes its place in the layering.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/source)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# One GoogleTest program per source folder, each of its suites one CTest test (named
# "test_FOLDER.SUITE") that runs the suite's tests shuffled. A process per suite rather than
# per test keeps the process starts few; the shuffle shows a test that needs another to run
# first. Tests run under SDL's dummy drivers so that no display or sound card is needed.
# COST is given to each suite's test: CTest starts the costlier tests first while it has not
# timed them yet, so that a long suite does not start last and hold up the end of a run.
# SUITE_COSTS gives the longest suites costs of their own, as SUITE=SECONDS (about what the
# suite takes in the tree where it runs longest: under the sanitizers, or in the release tree
# for a scenario that plays all its random states there): in a new tree, such as CI's clean
# clone, they start first, the longest first. A long test of a suite runs as a CTest test of
# its own with SUITE.TEST=SECONDS, and one whose every random state must hold on its own is
# split by its states in the release tree with SUITE.TEST:FIRST-LAST=SECONDS, one entry a
# part (cmake/AddSuiteTests.cmake).
# HOT_LOOP marks a program whose own code runs in every frame of the game it plays (the
# scenarios' pilots): it keeps its optimisation in the sanitizer tree too.
function(halvorine_test_program folder)
  cmake_parse_arguments(ARG "HOT_LOOP" "COST" "DEPS;SUITE_COSTS" ${ARGN})
  set(name test_${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/source)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} testsupport GTest::gtest_main GTest::gmock)
  # Every test file includes GoogleTest: parsed once per program rather than once per file,
  # it takes about a fifth off the build of the tests.
  target_precompile_headers(${name} PRIVATE <gtest/gtest.h>)
  # The tests' own code is set-up and checks; the product code they call keeps the build's
  # optimisation. Compiled for debugging (-Og), a test file builds in about half the time it
  # takes at -O2 or -O3, and most of the build is test files. Under the sanitizers, where the
  # instrumented product code makes the tests slow anyway, a test file builds in half the time
  # again without optimisation (-O0).
  if(HALVORINE_SANITIZE AND NOT ARG_HOT_LOOP)
    target_compile_options(${name} PRIVATE -O0)
  else()
    target_compile_options(${name} PRIVATE -Og)
  endif()
  # Compiled eight at a time, the files of a program share the work of reading their headers
  # and instantiating the same templates: the tests build in a third of the time. The files of
  # one program therefore compile as one: no two give one name to different things (helpers
  # that several files need live in a shared header). Included into one another, the files'
  # fixtures would each warn that they derive from a class of an unnamed namespace.
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  endif()
  # A test's own code is not fuzzed: it needs no coverage, which would slow its build.
  if(HALVORINE_FUZZ)
    target_compile_options(${name} PRIVATE -fno-sanitize=fuzzer-no-link)
  endif()
  halvorine_add_suite_tests(${name} "${ARG_COST}" "${ARG_SUITE_COSTS}")
endfunction()

# The suites are listed when the program is linked (cmake/AddSuiteTests.cmake writes their
# tests); CTest reads that list through the include file, or reports the program not built.
function(halvorine_add_suite_tests name cost suite_costs)
  set(suite_tests ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake)
  # A list cannot pass through the command line: the script splits it again at the commas.
  list(JOIN suite_costs "," suite_costs)
  # The sanitizer tree plays two random states of each scenario: none is split by its states.
  if(HALVORINE_SANITIZE)
    set(split_states OFF)
  else()
    set(split_states ON)
  endif()
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake)
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D PROGRAM=$<TARGET_FILE:${name}> -D PREFIX=${name}
            -D WORKING_DIRECTORY=${CMAKE_CURRENT_BINARY_DIR} -D OUTPUT=${suite_tests} -D COST=${cost}
            -D SUITE_COSTS=${suite_costs} -D SPLIT_STATES=${split_states}
            -P ${PROJECT_SOURCE_DIR}/cmake/AddSuiteTests.cmake
    BYPRODUCTS ${suite_tests}
    VERBATIM)
  file(WRITE ${include_file}
    "if(EXISTS [==[${suite_tests}]==])\n"
    "  include([==[${suite_tests}]==])\n"
    "else()\n"
    "  add_test([==[${name}_NOT_BUILT]==] [==[${name}_NOT_BUILT]==])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
