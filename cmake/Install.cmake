# What `cmake --install` puts where, and the .deb that CPack makes of it.
set(HOPSHOT_APP_ID org.hopshot.Hopshot)
set(HOPSHOT_PACKAGING ${CMAKE_SOURCE_DIR}/packaging)

configure_file(${HOPSHOT_PACKAGING}/${HOPSHOT_APP_ID}.metainfo.xml ${CMAKE_BINARY_DIR}/${HOPSHOT_APP_ID}.metainfo.xml @ONLY)
configure_file(${HOPSHOT_PACKAGING}/hopshot.6 ${CMAKE_BINARY_DIR}/hopshot.6 @ONLY)
# Man pages are installed compressed, without a timestamp so the package repeats.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/hopshot.6.gz
  COMMAND gzip -9nf -k ${CMAKE_BINARY_DIR}/hopshot.6
  DEPENDS ${CMAKE_BINARY_DIR}/hopshot.6)
add_custom_target(hopshot_manpage ALL DEPENDS ${CMAKE_BINARY_DIR}/hopshot.6.gz)

install(TARGETS hopshot RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS hopshot-window RUNTIME DESTINATION ${HOPSHOT_WINDOW_PROGRAM_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/hopshot/content)
install(FILES ${HOPSHOT_PACKAGING}/${HOPSHOT_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/${HOPSHOT_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_BINARY_DIR}/hopshot.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
foreach(size 16 32 48 64 128 256)
  install(FILES ${HOPSHOT_PACKAGING}/icons/${size}x${size}/${HOPSHOT_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hopshot)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "side-view platformer of 39 short levels")
set(CPACK_PACKAGE_DESCRIPTION "Hopshot is a side-view platformer drawn in pixel art: the hero runs by\nhimself, you choose when he jumps, fires and turns round. 39 short levels;\nmouse, touch, keyboard or gamepad.")
set(CPACK_PACKAGE_CONTACT "Hopshot maintainers <maintainers@users.noreply.c-seed-93e8f58e.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
