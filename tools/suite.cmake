# Cases run by run_case, each in a fresh machine root: the suite's (label
# "suite" and the program's library) and the project's own (label "self").
set(VORQ_EXPECTATIONS ${CMAKE_SOURCE_DIR}/tests/expectations.txt)

# One case: <name> in CTest, <key> for its expectations and log; <tests>
# is one test, or a list of them that run one after another in one machine.
# An optional last argument is the most checks it may make.
function(vorq_run_case name key program tests min_checks work timeout labels args env)
  set(max_checks -1)
  if(ARGN)
    set(max_checks ${ARGN})
  endif()
  set(test_args)
  foreach(test ${tests})
    list(APPEND test_args --test ${test})
  endforeach()
  add_test(NAME ${name}
    COMMAND run_case --name ${key} --expectations ${VORQ_EXPECTATIONS} --work ${CMAKE_BINARY_DIR}/${work}
            --timeout ${timeout} --program $<TARGET_FILE:${program}> --min-checks ${min_checks}
            --max-checks ${max_checks} ${test_args} -- ${args})
  list(LENGTH tests count)
  math(EXPR limit "${timeout} * ${count} + 60")
  set_tests_properties(${name} PROPERTIES LABELS "${labels}" TIMEOUT ${limit})
  if(env)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}")
  endif()
endfunction()

# suite_case(<program> <test> <minimum checks> [EXACT] [TIMEOUT <seconds>]
#            [VARIANT <name> ENV <VAR=value>...] [ARGS <argument>...])
# A variant runs the same test again under other machine settings; its
# expectations and log go by "<program>-<variant>".  EXACT makes the count
# a maximum too, for tests whose count is fixed.
function(suite_case program test min_checks)
  cmake_parse_arguments(S "EXACT" "TIMEOUT;VARIANT" "ARGS;ENV" ${ARGN})
  if(NOT S_TIMEOUT)
    set(S_TIMEOUT 600)
  endif()
  string(REGEX REPLACE "_tests$" "" library ${program})
  set(name "${program} ${test}")
  set(key ${program})
  if(S_VARIANT)
    set(name "${name} (${S_VARIANT})")
    set(key ${program}-${S_VARIANT})
  endif()
  set(max_checks -1)
  if(S_EXACT)
    set(max_checks ${min_checks})
  endif()
  vorq_run_case("${name}" ${key} ${program} ${test} ${min_checks} suite ${S_TIMEOUT} "suite;${library}"
                "${S_ARGS}" "${S_ENV}" ${max_checks})
endfunction()

# The project's own tests of the layer: programs under tests/self.
# self_case(<program> <test> [THEN <test>...] [MIN <checks>] [TIMEOUT <seconds>]
#           [VARIANT <name>] [ENV <VAR=value>...] [ARGS <argument>...])
# THEN runs further tests after the first in the same machine, each judged
# on its own (MIN and TIMEOUT apply to each).
function(self_case program test)
  cmake_parse_arguments(S "" "MIN;TIMEOUT;VARIANT" "ARGS;ENV;THEN" ${ARGN})
  if(NOT S_MIN)
    set(S_MIN 1)
  endif()
  if(NOT S_TIMEOUT)
    set(S_TIMEOUT 120)
  endif()
  set(tests ${test} ${S_THEN})
  string(REPLACE ";" " " name "${program} ${tests}")
  set(key ${program})
  if(S_VARIANT)
    set(name "${program} ${S_VARIANT}")
    set(key ${program}-${S_VARIANT})
  endif()
  vorq_run_case("${name}" ${key} ${program} "${tests}" ${S_MIN} self ${S_TIMEOUT} self "${S_ARGS}" "${S_ENV}")
endfunction()
