# Suite cases: one CTest case per program and test, labelled "suite" and with
# the program's library, run by run_case in a fresh machine root.
set(VORQ_EXPECTATIONS ${CMAKE_SOURCE_DIR}/tests/expectations.txt)

# suite_case(<program> <test> <minimum checks> [TIMEOUT <seconds>]
#            [VARIANT <name> ENV <VAR=value>...] [ARGS <argument>...])
# A variant runs the same test again under other machine settings; its
# expectations and log go by "<program>-<variant>".
function(suite_case program test min_checks)
  cmake_parse_arguments(S "" "TIMEOUT;VARIANT" "ARGS;ENV" ${ARGN})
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
  add_test(NAME ${name}
    COMMAND run_case --program $<TARGET_FILE:${program}> --name ${key} --test ${test}
            --min-checks ${min_checks} --expectations ${VORQ_EXPECTATIONS}
            --work ${CMAKE_BINARY_DIR}/suite --timeout ${S_TIMEOUT} -- ${S_ARGS})
  math(EXPR limit "${S_TIMEOUT} + 60")
  set_tests_properties(${name} PROPERTIES LABELS "suite;${library}" TIMEOUT ${limit})
  if(S_ENV)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${S_ENV}")
  endif()
endfunction()

# The project's own tests of the layer: programs under tests/self, each test
# run like a suite case in a fresh machine root, labelled "self".
# self_case(<program> <test> [MIN <checks>] [TIMEOUT <seconds>] [VARIANT <name>]
#           [ENV <VAR=value>...] [ARGS <argument>...])
function(self_case program test)
  cmake_parse_arguments(S "" "MIN;TIMEOUT;VARIANT" "ARGS;ENV" ${ARGN})
  if(NOT S_MIN)
    set(S_MIN 1)
  endif()
  if(NOT S_TIMEOUT)
    set(S_TIMEOUT 120)
  endif()
  set(name "${program} ${test}")
  set(key ${program})
  if(S_VARIANT)
    set(name "${program} ${S_VARIANT}")
    set(key ${program}-${S_VARIANT})
  endif()
  add_test(NAME ${name}
    COMMAND run_case --program $<TARGET_FILE:${program}> --name ${key} --test ${test}
            --min-checks ${S_MIN} --expectations ${VORQ_EXPECTATIONS}
            --work ${CMAKE_BINARY_DIR}/self --timeout ${S_TIMEOUT} -- ${S_ARGS})
  math(EXPR limit "${S_TIMEOUT} + 60")
  set_tests_properties(${name} PROPERTIES LABELS self TIMEOUT ${limit})
  if(S_ENV)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${S_ENV}")
  endif()
endfunction()
