# The desktop program: what `cmake --install` puts where the desktop's conventions want it, and
# the Debian package CPack builds from the same rules (`cpack -G DEB` in the build folder).
include(GNUInstallDirs)

install(TARGETS tallyhand tallyhand-check tallyhand-replay tallyhand-gamesim
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The shipped program folder, copied to each user's ~/.local/share/Tallyhand on first start.
install(DIRECTORY share/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tallyhand)
install(FILES desktop/tallyhand.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES desktop/tallyhand.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tallyhand)
set(CPACK_PACKAGE_VERSION ${TALLYHAND_PACKAGE_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tallyhand developers")
set(CPACK_PACKAGE_CONTACT "Tallyhand developers <tallyhand@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Companion for officers in Puzzle Pirates: crew, lists, booty and battles")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the programs link, the X11 platform plugin (in libqt6gui6) and the GStreamer
# plugins the media player needs to play the alerts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6core6, libqt6gui6, libqt6widgets6, libqt6network6, libqt6multimedia6, libqt6charts6, libsqlcipher0, libzip4, libxdo3, libxtst6, libx11-6, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
include(CPack)
