# The Windows trees, cross-built from the same sources with MinGW-w64:
#   build/win32/Orrin.gau      the deliverable, a 32-bit DLL
#   build/win32/Trimset.exe    Trimset for 32-bit Windows
#   build/win32/pe_fixtures/   the small 32-bit DLLs the emulator's tests load
#   build/win64/Orrin.gau      the module's 64-bit twin, which we can load under wine64
#   build/win64/Trimset.exe    Trimset for 64-bit Windows, the one the tests run
#   build/win64/*.exe          the test programs that run under wine64
# With ORRIN_WINDOWS_MODULES_ONLY (the sanitizer tree) they hold no
# Trimset.exe.
#
# Each tree is a target of this one (orrin_win32, orrin_win64) built by its
# own Ninja, and built again only when a file it was built from changed:
# after each build, windows_tree_inputs.sh lists those files (sources,
# headers, CMake files, the bitmaps) in a depfile beside the tree's stamp.
set(ORRIN_WINDOWS_BUILD_JOBS "" CACHE STRING
  "Parallel jobs of each Windows tree's build (empty: the number of cores)")
if(ORRIN_WINDOWS_BUILD_JOBS)
  set(windows_jobs ${ORRIN_WINDOWS_BUILD_JOBS})
else()
  cmake_host_system_information(RESULT windows_jobs QUERY NUMBER_OF_LOGICAL_CORES)
endif()

# orrin_windows_tree(<name> PRODUCTS <file>...): the tree build/<name> with
# the toolchain cmake/mingw-<name>.cmake; PRODUCTS are the files of it that
# this tree uses, relative to it.
function(orrin_windows_tree name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PRODUCTS")
  set(tree ${CMAKE_BINARY_DIR}/${name})
  set(toolchain ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/mingw-${name}.cmake)
  set(stamp ${tree}/tree.stamp)
  list(TRANSFORM arg_PRODUCTS PREPEND ${tree}/)
  # Configured afresh only when the toolchain or these settings change; the
  # tree's own build reconfigures it when its CMake files change.
  add_custom_command(OUTPUT ${tree}/build.ninja
    COMMAND ${CMAKE_COMMAND} --fresh -S ${CMAKE_SOURCE_DIR} -B ${tree} -G Ninja
            -DCMAKE_MAKE_PROGRAM=${CMAKE_MAKE_PROGRAM}
            -DCMAKE_TOOLCHAIN_FILE=${toolchain}
            -DCMAKE_BUILD_TYPE=Release
            -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER}
            -DORRIN_BITMAP_DIR=${ORRIN_BITMAP_DIR}
            -DORRIN_WINDOWS_MODULES_ONLY=${ORRIN_WINDOWS_MODULES_ONLY}
    DEPENDS ${toolchain}
    COMMENT "Configuring the Windows tree ${name}"
    VERBATIM)
  add_custom_command(OUTPUT ${stamp}
    BYPRODUCTS ${arg_PRODUCTS}
    COMMAND ${CMAKE_COMMAND} --build ${tree} -j ${windows_jobs}
    COMMAND ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/windows_tree_inputs.sh ${CMAKE_MAKE_PROGRAM} ${tree} ${stamp}
    DEPENDS ${tree}/build.ninja ${ORRIN_BITMAP_DIR}/bitmaps.stamp orrin_bitmaps
    DEPFILE ${stamp}.d
    USES_TERMINAL
    COMMENT "Building the Windows tree ${name}"
    VERBATIM)
  add_custom_target(orrin_${name} ALL DEPENDS ${stamp})
endfunction()

set(win32_products Orrin.gau pe_fixtures/loader_checks.dll pe_fixtures/unknown_import.dll
  pe_fixtures/refuses_attach.dll pe_fixtures/faulting_dll.gau pe_fixtures/no_exports_dll.gau)
set(win64_products Orrin.gau orrin_loader_test.exe display_face_gdi.exe)
if(NOT ORRIN_WINDOWS_MODULES_ONLY)
  list(APPEND win32_products Trimset.exe)
  list(APPEND win64_products Trimset.exe)
endif()
orrin_windows_tree(win32 PRODUCTS ${win32_products})
orrin_windows_tree(win64 PRODUCTS ${win64_products})

# Where the Linux tree's tests find the Windows files.
set(ORRIN_WIN32_MODULE ${CMAKE_BINARY_DIR}/win32/Orrin.gau)
set(ORRIN_WIN64_MODULE ${CMAKE_BINARY_DIR}/win64/Orrin.gau)
set(ORRIN_PE_FIXTURE_DIR ${CMAKE_BINARY_DIR}/win32/pe_fixtures)
