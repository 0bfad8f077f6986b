# The release archive out/Orrin-VERSION.zip, made by CPack and laid out as the
# simulator's folders. The install rules below are the one list of what it
# holds; the package step adds SHA256SUMS.txt, the checksum of every other
# file, which the archive's test holds the archive to. Nothing of the
# aircraft's maker's is packed (Aircraft.cfg, Model.cfg, .air files): the
# sample aircraft's are stand-ins. A part that is missing stops the package
# step naming it; no archive is made then.
#
# Made with "cpack --config build/CPackConfig.cmake" (scripts/build does).

# Installing builds nothing: the package step follows a finished build.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(ORRIN_AIRCRAFT_FOLDER U4_Dorvan_580)

# For pilots, with Windows line endings.
configure_file(${CMAKE_CURRENT_LIST_DIR}/release/README.txt ${CMAKE_BINARY_DIR}/release/README.txt
  @ONLY NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_BINARY_DIR}/release/README.txt DESTINATION .)
# The radios' and the autopilot's display font.
install(FILES ${ORRIN_DISPLAY_FACE_FILE} DESTINATION Fonts)
# The gauge module (the 32-bit DLL), the panel and its two variants.
install(FILES ${CMAKE_BINARY_DIR}/win32/Orrin.gau ${PROJECT_SOURCE_DIR}/sample_aircraft/Panel/Panel.cfg
  DESTINATION ${ORRIN_AIRCRAFT_FOLDER}/Panel)
install(FILES
  ${PROJECT_SOURCE_DIR}/sample_aircraft/Panel/PanelOptions/panel_hi_res.cfg
  ${PROJECT_SOURCE_DIR}/sample_aircraft/Panel/PanelOptions/panel_low_res.cfg
  DESTINATION ${ORRIN_AIRCRAFT_FOLDER}/Panel/PanelOptions)
# Trimset for 64-bit Windows (the build the tests run) with its pictures, as
# the build drew them under the names the program looks for, and Trimset for
# 32-bit Windows apart.
install(PROGRAMS ${CMAKE_BINARY_DIR}/win64/Trimset.exe DESTINATION ${ORRIN_AIRCRAFT_FOLDER})
install(DIRECTORY ${CMAKE_BINARY_DIR}/bin/Media/ DESTINATION ${ORRIN_AIRCRAFT_FOLDER}/Media
  FILES_MATCHING PATTERN "*.bmp")
install(PROGRAMS ${CMAKE_BINARY_DIR}/win32/Trimset.exe DESTINATION "Trimset for 32-bit Windows")

# Last: the checksums of every file installed above.
install(CODE [[
  set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  file(GLOB_RECURSE parts RELATIVE "${root}" LIST_DIRECTORIES false "${root}/*")
  list(REMOVE_ITEM parts SHA256SUMS.txt)
  list(SORT parts)
  set(sums "")
  foreach(part IN LISTS parts)
    file(SHA256 "${root}/${part}" hash)
    string(APPEND sums "${hash}  ${part}\n")
  endforeach()
  file(WRITE "${root}/SHA256SUMS.txt" "${sums}")
]])

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Orrin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME Orrin-${PROJECT_VERSION})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_SOURCE_DIR}/out)
include(CPack)

set(ORRIN_RELEASE_ARCHIVE ${PROJECT_SOURCE_DIR}/out/Orrin-${PROJECT_VERSION}.zip)

# The archive checked as a pilot uses it; its tests need the Windows builds.
add_subdirectory(${PROJECT_SOURCE_DIR}/tests/release ${CMAKE_BINARY_DIR}/tests/release)
