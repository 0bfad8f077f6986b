# orrin_test_program(<target>): what every test program's own files share.
#   - They are compiled without optimization, in about half the time; the
#     code they test, in its libraries, keeps the build's flags.
#   - They are compiled in batches of up to eight files per compiler run (a
#     unity build): GoogleTest's and the host's headers are read, and their
#     templates instantiated, once a batch instead of once a file, a third of
#     the time. Helpers at file scope therefore need names of their own
#     across a program: a test file whose helpers would clash keeps them in
#     a namespace named after what it tests.
#   - In the sanitizer tree they carry no fuzzing coverage counters: no
#     fuzz target links a test program's files.
set(ORRIN_TEST_BATCH_SIZE 8)

function(orrin_test_program target)
  target_compile_options(${target} PRIVATE -O0)
  if(ORRIN_FUZZ)
    target_compile_options(${target} PRIVATE -fno-sanitize=fuzzer-no-link)
  endif()
  set_target_properties(${target} PROPERTIES
    UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ORRIN_TEST_BATCH_SIZE})
endfunction()
