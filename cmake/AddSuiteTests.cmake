# Run after a test program is linked: lists its GoogleTest suites and writes one CTest test
# per suite, each running that suite alone in shuffled order.
# COST (0 when not given) is each test's COST property, but for the suites that SUITE_COSTS
# names with costs of their own (SUITE=COST, separated by commas).
#   cmake -D PROGRAM=... -D PREFIX=... -D WORKING_DIRECTORY=... -D OUTPUT=... [-D COST=...]
#         [-D SUITE_COSTS=...] -P AddSuiteTests.cmake
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ${PROGRAM} --gtest_list_tests
  WORKING_DIRECTORY ${WORKING_DIRECTORY}
  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 60)
if(NOT status EQUAL 0)
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${status}):\n${listing}${errors}")
endif()

# A suite's line is its name and a dot at the start of a line, with a comment after it for a
# typed suite ("Suite/0.  # TypeParam = int"); the tests below it are indented. Test lines
# and comments can hold any character, so they go before the listing is split into lines.
string(REGEX REPLACE "\n  [^\n]*" "" suites "${listing}")
string(REGEX REPLACE "\\.  #[^\n]*" "." suites "${suites}")
string(REPLACE ";" "" suites "${suites}")
string(REPLACE "\n" ";" suites "${suites}")

if(NOT COST)
  set(COST 0)
endif()
string(REPLACE "," ";" suite_costs "${SUITE_COSTS}")
foreach(entry IN LISTS suite_costs)
  if(NOT entry MATCHES "^([A-Za-z0-9_/]+)=([0-9]+)$")
    message(FATAL_ERROR "SUITE_COSTS: \"${entry}\" is not SUITE=SECONDS")
  endif()
  set(cost_of_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
  list(APPEND costed_suites ${CMAKE_MATCH_1})
endforeach()
set(tests "")
foreach(line IN LISTS suites)
  # Suite names are identifiers, with "Prefix/" or "/N" for parameterised and typed suites:
  # none holds a filter's special characters, so "NAME.*" matches that suite's tests alone.
  if(NOT line MATCHES "^([A-Za-z0-9_/]+)\\.$")
    continue()
  endif()
  set(suite ${CMAKE_MATCH_1})
  list(REMOVE_ITEM costed_suites ${suite})
  set(cost ${COST})
  if(DEFINED cost_of_${suite})
    set(cost ${cost_of_${suite}})
  endif()
  # A hung suite fails instead of stalling the run: ten times its cost (its seconds under the
  # sanitizers, where it runs longest), and never under ten minutes, room enough for a
  # machine loaded with other builds or with only two cores.
  math(EXPR timeout "${cost} * 10")
  if(timeout LESS 600)
    set(timeout 600)
  endif()
  string(APPEND tests
    "add_test([==[${PREFIX}.${suite}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${suite}.*]==] --gtest_shuffle)\n"
    "set_tests_properties([==[${PREFIX}.${suite}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==]"
    " ENVIRONMENT [==[SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy]==] COST ${cost} TIMEOUT ${timeout})\n")
endforeach()
# A cost for a suite that is gone (renamed, say) would no longer order anything.
if(costed_suites)
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "${PROGRAM} has no suite ${costed_suites}, which SUITE_COSTS gives a cost")
endif()
file(WRITE ${OUTPUT} "${tests}")
