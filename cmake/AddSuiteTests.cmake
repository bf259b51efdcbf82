# Run after a test program is linked: lists its GoogleTest suites and writes one CTest test
# per suite, each running that suite alone in shuffled order.
# COST (0 when not given) is each test's COST property, but for what SUITE_COSTS names with
# costs of its own (separated by commas):
#   SUITE=COST              the suite's test
#   SUITE.TEST=COST         that test of the suite, run as a CTest test of its own (a long test
#                           that would hold up the end of a run); the suite's test runs the rest
#   SUITE.TEST:A-B=COST     that test played over its random states A to B alone, a CTest test
#                           of its own, when SPLIT_STATES is on (the release tree: the sanitizer
#                           tree plays two states anyway); only for a test whose every state
#                           must hold on its own, so that each part keeps the whole mark. The
#                           part's HALVORINE_RANDOM_STATES replaces any the environment gives.
# A test's time limit is ten times its cost, and never under ten minutes.
#   cmake -D PROGRAM=... -D PREFIX=... -D WORKING_DIRECTORY=... -D OUTPUT=... [-D COST=...]
#         [-D SUITE_COSTS=...] [-D SPLIT_STATES=ON] -P AddSuiteTests.cmake
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ${PROGRAM} --gtest_list_tests
  WORKING_DIRECTORY ${WORKING_DIRECTORY}
  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 60)
if(NOT status EQUAL 0)
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${status}):\n${listing}${errors}")
endif()

# A suite's line is its name and a dot at the start of a line, with a comment after it for a
# typed suite ("Suite/0.  # TypeParam = int"); the tests below it are indented, with a comment
# for a parameterised one ("  Test/0  # GetParam() = 1"). Test lines and comments can hold
# any character, so the comments go before the listing is split into lines.
string(REGEX REPLACE "  #[^\n]*" "" lines "${listing}")
string(REPLACE ";" "" lines "${lines}")
string(REPLACE "\n" ";" lines "${lines}")

if(NOT COST)
  set(COST 0)
endif()
string(REPLACE "," ";" suite_costs "${SUITE_COSTS}")
set(named "")
foreach(entry IN LISTS suite_costs)
  if(entry MATCHES "^([A-Za-z0-9_/]+)=([0-9]+)$")
    set(cost_of_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
    list(APPEND named ${CMAKE_MATCH_1})
  elseif(entry MATCHES "^([A-Za-z0-9_/]+\\.[A-Za-z0-9_/]+)(:([0-9]+)-([0-9]+))?=([0-9]+)$")
    set(test ${CMAKE_MATCH_1})
    set(states "${CMAKE_MATCH_3}-${CMAKE_MATCH_4}")
    set(cost ${CMAKE_MATCH_5})
    if(NOT DEFINED parts_of_${test})
      list(APPEND named ${test})
    endif()
    if(CMAKE_MATCH_2 AND SPLIT_STATES)
      list(APPEND parts_of_${test} "${states}=${cost}")
    elseif(NOT DEFINED parts_of_${test})
      list(APPEND parts_of_${test} "=${cost}")
    else()
      # Unsplit, the whole test costs what its parts cost together.
      string(REGEX REPLACE "^=" "" whole "${parts_of_${test}}")
      math(EXPR whole "${whole} + ${cost}")
      set(parts_of_${test} "=${whole}")
    endif()
  else()
    message(FATAL_ERROR "SUITE_COSTS: \"${entry}\" is not SUITE=SECONDS, SUITE.TEST=SECONDS or SUITE.TEST:A-B=SECONDS")
  endif()
endforeach()

# Writes one CTest test: its name after the prefix, the GoogleTest filter, its cost and the
# random states it plays (empty for those the environment chooses).
set(tests "")
function(add_one name filter cost states)
  # A hung test fails instead of stalling the run: ten times its cost (its seconds in the
  # tree where it runs longest), and never under ten minutes, room enough for a machine
  # loaded with other builds or with only two cores.
  math(EXPR timeout "${cost} * 10")
  if(timeout LESS 600)
    set(timeout 600)
  endif()
  set(environment "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
  if(states)
    string(APPEND environment ";HALVORINE_RANDOM_STATES=${states}")
  endif()
  string(APPEND tests
    "add_test([==[${PREFIX}.${name}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${filter}]==] --gtest_shuffle)\n"
    "set_tests_properties([==[${PREFIX}.${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==]"
    " ENVIRONMENT [==[${environment}]==] COST ${cost} TIMEOUT ${timeout})\n")
  set(tests "${tests}" PARENT_SCOPE)
endfunction()

# The numbers from A to B, separated by commas.
function(state_list range out)
  string(REPLACE "-" ";" ends "${range}")
  list(GET ends 0 first)
  list(GET ends 1 last)
  if(first LESS 1 OR last LESS first)
    message(FATAL_ERROR "SUITE_COSTS: states ${range} run from 1 upward")
  endif()
  set(numbers "")
  foreach(number RANGE ${first} ${last})
    list(APPEND numbers ${number})
  endforeach()
  list(JOIN numbers "," numbers)
  set(${out} "${numbers}" PARENT_SCOPE)
endfunction()

# The suite just read and the filter of its tests that run as CTest tests of their own.
set(suite "")
set(split_off "")
# Ends the suite read: its test runs its tests but those split off, unless none is left.
function(end_suite)
  if(NOT suite)
    return()
  endif()
  list(REMOVE_ITEM named ${suite})
  set(cost ${COST})
  if(DEFINED cost_of_${suite})
    set(cost ${cost_of_${suite}})
  endif()
  # Suite names are identifiers, with "Prefix/" or "/N" for parameterised and typed suites:
  # none holds a filter's special characters, so "NAME.*" matches that suite's tests alone.
  if(NOT split_off)
    add_one(${suite} "${suite}.*" ${cost} "")
  elseif(rest)
    list(JOIN split_off ":" excluded)
    add_one(${suite} "${suite}.*-${excluded}" ${cost} "")
  endif()
  set(tests "${tests}" PARENT_SCOPE)
  set(named "${named}" PARENT_SCOPE)
endfunction()

set(rest FALSE)
foreach(line IN LISTS lines)
  if(line MATCHES "^([A-Za-z0-9_/]+)\\.$")
    end_suite()
    set(suite ${CMAKE_MATCH_1})
    set(split_off "")
    set(rest FALSE)
  elseif(suite AND line MATCHES "^  ([A-Za-z0-9_/]+)$")
    set(test ${suite}.${CMAKE_MATCH_1})
    if(NOT DEFINED parts_of_${test})
      set(rest TRUE)
      continue()
    endif()
    list(REMOVE_ITEM named ${test})
    list(APPEND split_off ${test})
    foreach(part IN LISTS parts_of_${test})
      string(REGEX MATCH "^([0-9-]*)=([0-9]+)$" part "${part}")
      if(CMAKE_MATCH_1)
        state_list(${CMAKE_MATCH_1} states)
        add_one(${test}.states_${CMAKE_MATCH_1} ${test} ${CMAKE_MATCH_2} "${states}")
      else()
        add_one(${test} ${test} ${CMAKE_MATCH_2} "")
      endif()
    endforeach()
  endif()
endforeach()
end_suite()

# A cost for a suite or a test that is gone (renamed, say) would no longer order anything.
if(named)
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "${PROGRAM} has no suite or test ${named}, which SUITE_COSTS gives a cost")
endif()
file(WRITE ${OUTPUT} "${tests}")
