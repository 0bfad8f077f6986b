# Trimset.exe, built by the Windows builds of cmake/WindowsBuilds.cmake
# (build/win32/Trimset.exe, build/win64/Trimset.exe): its headers and imports
# read for both, and the x86_64 one driven under wine64 on a virtual X display.
find_program(TRIMSET_XVFB_RUN xvfb-run REQUIRED)
find_program(TRIMSET_XDOTOOL xdotool REQUIRED)
find_program(TRIMSET_IMPORT import REQUIRED)

set(TRIMSET_WINDOWS_TESTS ${CMAKE_SOURCE_DIR}/config_manager/tests/windows)

add_test(NAME trimset_windows/imports_win32
  COMMAND ${TRIMSET_WINDOWS_TESTS}/check_trimset_exe.sh ${ORRIN_OBJDUMP_I686}
          ${CMAKE_BINARY_DIR}/win32/Trimset.exe pei-i386)
add_test(NAME trimset_windows/imports_win64
  COMMAND ${TRIMSET_WINDOWS_TESTS}/check_trimset_exe.sh ${ORRIN_OBJDUMP_X86_64}
          ${CMAKE_BINARY_DIR}/win64/Trimset.exe pei-x86-64)

# The cases share one wine prefix, made once beforehand, so they run one at a
# time; each ends its own wine processes.
foreach(case prefix typing kilograms reset read_only no_pictures large_fonts cg_line not_aircraft)
  add_test(NAME trimset_windows/${case}
    COMMAND ${TRIMSET_WINDOWS_TESTS}/trimset_under_wine.sh ${case} ${ORRIN_WINE64}
            ${CMAKE_BINARY_DIR}/win64/Trimset.exe ${CMAKE_SOURCE_DIR}/sample_aircraft
            ${CMAKE_BINARY_DIR}/trimset-wineprefix)
  set_tests_properties(trimset_windows/${case} PROPERTIES
    RESOURCE_LOCK trimset_wineprefix TIMEOUT 120)
  if(case STREQUAL "prefix")
    set_tests_properties(trimset_windows/${case} PROPERTIES FIXTURES_SETUP trimset_wineprefix)
  else()
    set_tests_properties(trimset_windows/${case} PROPERTIES FIXTURES_REQUIRED trimset_wineprefix)
  endif()
endforeach()
