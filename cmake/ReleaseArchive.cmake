# The release archive out/Orrin-VERSION.zip, made by CPack from the install
# rules below and laid out as the simulator's folders:
#   README.txt                                  (CRLF)
#   Fonts/U4_Q580_A.ttf
#   U4_Dorvan_580/Trimset.exe                   (x86_64, the build the tests run)
#   U4_Dorvan_580/Media/                        Trimset's five pictures
#   U4_Dorvan_580/Panel/Orrin.gau               (the 32-bit DLL)
#   U4_Dorvan_580/Panel/Panel.cfg
#   U4_Dorvan_580/Panel/PanelOptions/panel_hi_res.cfg, panel_low_res.cfg
#   Trimset for 32-bit Windows/Trimset.exe      (i686)
#   SHA256SUMS.txt
# Nothing of the aircraft's maker's is packed (Aircraft.cfg, Model.cfg, .air
# files): the sample aircraft's are stand-ins. A part that is missing stops
# the package step naming it; no archive is made then.
#
# Made with "cpack --config build/CPackConfig.cmake" (scripts/build does).

# Installing builds nothing: the package step follows a finished build.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(ORRIN_AIRCRAFT_FOLDER U4_Dorvan_580)
set(ORRIN_WIN32_TRIMSET_FOLDER "Trimset for 32-bit Windows")
set(ORRIN_RELEASE_FILES
  README.txt
  Fonts/U4_Q580_A.ttf
  ${ORRIN_AIRCRAFT_FOLDER}/Trimset.exe
  ${ORRIN_AIRCRAFT_FOLDER}/Media/Main_BG.bmp
  ${ORRIN_AIRCRAFT_FOLDER}/Media/btn_close.bmp
  ${ORRIN_AIRCRAFT_FOLDER}/Media/btn_exit.bmp
  ${ORRIN_AIRCRAFT_FOLDER}/Media/btn_reset.bmp
  ${ORRIN_AIRCRAFT_FOLDER}/Media/btn_save.bmp
  ${ORRIN_AIRCRAFT_FOLDER}/Panel/Orrin.gau
  ${ORRIN_AIRCRAFT_FOLDER}/Panel/Panel.cfg
  ${ORRIN_AIRCRAFT_FOLDER}/Panel/PanelOptions/panel_hi_res.cfg
  ${ORRIN_AIRCRAFT_FOLDER}/Panel/PanelOptions/panel_low_res.cfg
  "${ORRIN_WIN32_TRIMSET_FOLDER}/Trimset.exe")

configure_file(${CMAKE_CURRENT_LIST_DIR}/release/README.txt ${CMAKE_BINARY_DIR}/release/README.txt
  @ONLY NEWLINE_STYLE CRLF)

install(FILES ${CMAKE_BINARY_DIR}/release/README.txt DESTINATION .)
install(FILES ${ORRIN_DISPLAY_FACE_FILE} DESTINATION Fonts)
install(PROGRAMS ${CMAKE_BINARY_DIR}/win64/Trimset.exe DESTINATION ${ORRIN_AIRCRAFT_FOLDER})
install(FILES
  ${CMAKE_BINARY_DIR}/bin/Media/Main_BG.bmp
  ${CMAKE_BINARY_DIR}/bin/Media/btn_close.bmp
  ${CMAKE_BINARY_DIR}/bin/Media/btn_exit.bmp
  ${CMAKE_BINARY_DIR}/bin/Media/btn_reset.bmp
  ${CMAKE_BINARY_DIR}/bin/Media/btn_save.bmp
  DESTINATION ${ORRIN_AIRCRAFT_FOLDER}/Media)
install(FILES ${CMAKE_BINARY_DIR}/win32/Orrin.gau ${PROJECT_SOURCE_DIR}/sample_aircraft/Panel/Panel.cfg
  DESTINATION ${ORRIN_AIRCRAFT_FOLDER}/Panel)
install(FILES
  ${PROJECT_SOURCE_DIR}/sample_aircraft/Panel/PanelOptions/panel_hi_res.cfg
  ${PROJECT_SOURCE_DIR}/sample_aircraft/Panel/PanelOptions/panel_low_res.cfg
  DESTINATION ${ORRIN_AIRCRAFT_FOLDER}/Panel/PanelOptions)
install(PROGRAMS ${CMAKE_BINARY_DIR}/win32/Trimset.exe DESTINATION "${ORRIN_WIN32_TRIMSET_FOLDER}")

# Last: every listed part is there, then the checksums of them all.
set(ORRIN_RELEASE_FILES_QUOTED "")
foreach(part IN LISTS ORRIN_RELEASE_FILES)
  string(APPEND ORRIN_RELEASE_FILES_QUOTED " \"${part}\"")
endforeach()
install(CODE "
  set(root \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  set(sums \"\")
  foreach(part ${ORRIN_RELEASE_FILES_QUOTED})
    if(NOT EXISTS \"\${root}/\${part}\")
      message(FATAL_ERROR \"the release archive lacks \${part}\")
    endif()
    file(SHA256 \"\${root}/\${part}\" hash)
    string(APPEND sums \"\${hash}  \${part}\\n\")
  endforeach()
  file(WRITE \"\${root}/SHA256SUMS.txt\" \"\${sums}\")
")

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
