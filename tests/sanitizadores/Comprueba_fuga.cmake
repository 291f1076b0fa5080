# Runs PROGRAMA, which leaks a block on purpose, with the sanitizer options
# of the environment the tests run in, and fails unless LeakSanitizer both
# reported the leak and failed the process: with leak detection off, or a
# report that no longer fails the run, the sanitized pass would let leaks by.
execute_process(COMMAND "${PROGRAMA}" RESULT_VARIABLE resultado OUTPUT_VARIABLE salida ERROR_VARIABLE salida)
if(resultado EQUAL 0 OR NOT salida MATCHES "LeakSanitizer: detected memory leaks")
  message(FATAL_ERROR "the planted leak did not fail the run "
    "(ASAN_OPTIONS=\"$ENV{ASAN_OPTIONS}\", exit ${resultado}):\n${salida}")
endif()
