# What a Windows build needs beyond the sources (included by the top CMakeLists.txt on
# Windows only, so other builds are unchanged).
enable_language(RC)

# kolvera_windows_program(TARGET DESCRIPTION): the program's icon and version resource.
function(kolvera_windows_program target description)
  set(KOLVERA_RC_NAME ${target})
  set(KOLVERA_RC_DESCRIPTION "${description}")
  set(KOLVERA_RC_ICON ${PROJECT_SOURCE_DIR}/packaging/windows/kolvera.ico)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/version.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_property(SOURCE ${rc} APPEND PROPERTY OBJECT_DEPENDS
               ${PROJECT_SOURCE_DIR}/packaging/windows/kolvera.ico)
endfunction()
