# The Windows installation and installer (included by packaging/CMakeLists.txt on Windows
# instead of the freedesktop layout and the Debian package):
#   bin/   kolvera.exe, kolvera-sim.exe, kolvera-sim-drawing.dll and, put there by Qt's
#          deployment (windeployqt) at install time, the Qt libraries, plugins and Qt's
#          own translations;
#   doc/   the README, the guides, the record-file format and the licence.
# `cpack` makes an NSIS installer of it: a start-menu entry with the program's icon,
# "Open with > Kolvera" for .csv files (the record files; Kolvera does not take .csv from
# the spreadsheet the user has), and an uninstaller that removes all of it.
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/instrukcja.md
              ${PROJECT_SOURCE_DIR}/docs/user-guide.md ${PROJECT_SOURCE_DIR}/docs/record-files.md
              ${PROJECT_SOURCE_DIR}/docs/windows.md DESTINATION doc)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/copyright DESTINATION doc RENAME copyright.txt)
if(EXISTS ${PROJECT_SOURCE_DIR}/docs/screenshots)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/screenshots DESTINATION doc)
endif()

# Qt's libraries and plugins beside the programs (windeployqt, run by Qt's own deployment
# script); the drawing module needs no more Qt than the program does.
if(COMMAND qt_generate_deploy_app_script)
  qt_generate_deploy_app_script(TARGET kolvera OUTPUT_SCRIPT kolvera_deploy)
  install(SCRIPT ${kolvera_deploy})
else()
  message(WARNING "Qt ${Qt6_VERSION} has no qt_generate_deploy_app_script (Qt 6.3 or later "
                  "has): run windeployqt on the installed bin/kolvera.exe by hand")
endif()

set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_NAME Kolvera)
set(CPACK_PACKAGE_VENDOR "The Kolvera developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Dynamika mechanizmów jazdy i podnoszenia suwnicy")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Kolvera)
set(CPACK_PACKAGE_FILE_NAME Kolvera-${PROJECT_VERSION}-windows-x64)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/copyright)
# The start-menu entry "Kolvera 1.0" for bin/kolvera.exe (its icon is the program's own).
set(CPACK_PACKAGE_EXECUTABLES kolvera "Kolvera ${PROJECT_VERSION}")
set(CPACK_NSIS_DISPLAY_NAME "Kolvera ${PROJECT_VERSION}")
set(CPACK_NSIS_PACKAGE_NAME "Kolvera ${PROJECT_VERSION}")
set(CPACK_NSIS_MUI_ICON ${CMAKE_CURRENT_SOURCE_DIR}/windows/kolvera.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_CURRENT_SOURCE_DIR}/windows/kolvera.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\\\kolvera.exe")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_URL_INFO_ABOUT "https://kolvera.example.org/")
# The record files: a file type "Kolvera.RecordFile" that opens with the program, offered
# for .csv under "Open with" (OpenWithProgids), never made the default of .csv. Then
# Explorer is told that associations changed. (Four backslashes here are one in NSIS.)
set(kolvera_class "Software\\\\Classes\\\\Kolvera.RecordFile")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "
  WriteRegStr SHCTX '${kolvera_class}' '' 'Plik danych Kolvera'
  WriteRegStr SHCTX '${kolvera_class}\\\\DefaultIcon' '' '$INSTDIR\\\\bin\\\\kolvera.exe,0'
  WriteRegStr SHCTX '${kolvera_class}\\\\shell\\\\open\\\\command' '' '\\\"$INSTDIR\\\\bin\\\\kolvera.exe\\\" \\\"%1\\\"'
  WriteRegStr SHCTX 'Software\\\\Classes\\\\.csv\\\\OpenWithProgids' 'Kolvera.RecordFile' ''
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "
  DeleteRegValue SHCTX 'Software\\\\Classes\\\\.csv\\\\OpenWithProgids' 'Kolvera.RecordFile'
  DeleteRegKey SHCTX '${kolvera_class}'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
")
include(CPack)
