# The Windows tree, cross-built from the same sources with MinGW-w64:
#   build/win32/Orrin.gau    the deliverable, a 32-bit DLL
#   build/win32/Trimset.exe  Trimset for 32-bit Windows
#   build/win64/Orrin.gau    the module's 64-bit twin, which we can load under wine64
#   build/win64/Trimset.exe  Trimset for 64-bit Windows, the one the tests run
#   build/win64/*.exe        the test programs that run under wine64
include(ExternalProject)

foreach(target win32 win64)
  ExternalProject_Add(orrin_${target}
    SOURCE_DIR ${CMAKE_SOURCE_DIR}
    BINARY_DIR ${CMAKE_BINARY_DIR}/${target}
    CMAKE_ARGS
      -DCMAKE_TOOLCHAIN_FILE=${CMAKE_SOURCE_DIR}/cmake/mingw-${target}.cmake
      -DCMAKE_BUILD_TYPE=Release
      -DORRIN_BITMAP_DIR=${ORRIN_BITMAP_DIR}
    DEPENDS orrin_bitmaps
    BUILD_ALWAYS ON
    INSTALL_COMMAND "")
endforeach()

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
