# Checks of the files the Windows trees build (cmake/WindowsBuilds.cmake):
# the modules' tables, the x86_64 module loaded under wine64, and the display
# face as Windows draws it.
find_program(ORRIN_OBJDUMP_I686 i686-w64-mingw32-objdump REQUIRED)
find_program(ORRIN_OBJDUMP_X86_64 x86_64-w64-mingw32-objdump REQUIRED)
find_program(ORRIN_WINE64 NAMES wine64 wine PATHS /usr/lib/wine REQUIRED)

# Both DLLs carry no C runtime: DllMain is their entry point, and all they
# import is the system time for the calendar clock.
add_test(NAME windows_module_exports_win32
  COMMAND ${CMAKE_SOURCE_DIR}/tests/windows/check_pe_module.sh ${ORRIN_OBJDUMP_I686}
          ${CMAKE_BINARY_DIR}/win32/Orrin.gau pei-i386 _DllMain@12
          KERNEL32.dll!GetSystemTimeAsFileTime)
add_test(NAME windows_module_exports_win64
  COMMAND ${CMAKE_SOURCE_DIR}/tests/windows/check_pe_module.sh ${ORRIN_OBJDUMP_X86_64}
          ${CMAKE_BINARY_DIR}/win64/Orrin.gau pei-x86-64 DllMain
          KERNEL32.dll!GetSystemTimeAsFileTime)
add_test(NAME windows_module_loads_under_wine
  COMMAND ${CMAKE_SOURCE_DIR}/tests/windows/run_under_wine.sh ${ORRIN_WINE64}
          ${CMAKE_BINARY_DIR}/wineprefix
          ${CMAKE_BINARY_DIR}/win64/orrin_loader_test.exe ${CMAKE_BINARY_DIR}/win64/Orrin.gau)
set_tests_properties(windows_module_loads_under_wine PROPERTIES RESOURCE_LOCK wineprefix)

# Windows' own text drawing finds the display face in the built font file by
# its name and draws the display texts as the panel host does.
add_test(NAME display_face_under_wine
  COMMAND ${ORRIN_DISPLAY_FACE_CHECK} ${ORRIN_WINE64} ${CMAKE_BINARY_DIR}/wineprefix
          ${CMAKE_BINARY_DIR}/win64/display_face_gdi.exe $<TARGET_FILE:host_drawings>
          ${ORRIN_DISPLAY_TEXTS} ${ORRIN_DISPLAY_FACE_FILE})
set_tests_properties(display_face_under_wine PROPERTIES RESOURCE_LOCK wineprefix TIMEOUT 180)
