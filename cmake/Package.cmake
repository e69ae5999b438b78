# The desktop program: what `cmake --install` puts where the desktop's conventions want it, and
# the Debian package CPack builds from the same rules (`cpack -G DEB` in the build folder).
include(GNUInstallDirs)
set(TALLYHAND_HOMEPAGE "https://example.org/tallyhand")

install(TARGETS tallyhand tallyhand-check tallyhand-replay tallyhand-course
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The demo: the game simulator, its voyage and the scripts that start it, where
# `tallyhand --demo` looks for them (<prefix>/libexec/tallyhand).
install(TARGETS tallyhand-gamesim RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/tallyhand)
install(PROGRAMS scripts/demo.sh scripts/demo-folder.sh scripts/stage.sh
        DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/tallyhand)
install(FILES tools/gamesim/demo-voyage.txt DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/tallyhand)
# The shipped program folder, copied to each user's ~/.local/share/Tallyhand on first start.
install(DIRECTORY share/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tallyhand)
install(FILES desktop/tallyhand.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES desktop/tallyhand.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The manual pages, the changelog and the AppStream metainfo carry the package's version; the
# pages and the changelog are compressed as Debian wants them.
set(package_files ${PROJECT_BINARY_DIR}/package)
set(compressed)
foreach(page tallyhand tallyhand-check tallyhand-replay tallyhand-course)
    configure_file(desktop/man/${page}.1 ${package_files}/${page}.1 @ONLY)
    list(APPEND compressed ${package_files}/${page}.1)
endforeach()
configure_file(desktop/changelog.in ${package_files}/changelog @ONLY)
list(APPEND compressed ${package_files}/changelog)
set(gzipped)
foreach(file IN LISTS compressed)
    add_custom_command(OUTPUT ${file}.gz COMMAND gzip -9nkf ${file} DEPENDS ${file}
                       COMMENT "Compressing ${file}")
    list(APPEND gzipped ${file}.gz)
endforeach()
add_custom_target(package_files ALL DEPENDS ${gzipped})
foreach(page tallyhand tallyhand-check tallyhand-replay tallyhand-course)
    install(FILES ${package_files}/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
install(FILES ${package_files}/changelog.gz desktop/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tallyhand)
configure_file(desktop/tallyhand.metainfo.xml.in
               ${package_files}/org.example.tallyhand.metainfo.xml @ONLY)
install(FILES ${package_files}/org.example.tallyhand.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tallyhand)
set(CPACK_PACKAGE_VERSION ${TALLYHAND_PACKAGE_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tallyhand developers")
set(CPACK_PACKAGE_CONTACT "Tallyhand developers <tallyhand@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Companion for officers in Puzzle Pirates: crew, lists, booty and battles")
# The extended description; CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tallyhand runs beside the Puzzle Pirates game client. It watches the
client's chat log and technical log, reads the game's public web pages,
and keeps a live picture of the officer's vessel: who is aboard, black and
gold lists of pirates and crews, a pirate table with ratings and notes,
booty shares and sea battles. It speaks in the game by typing into the
client's window: it planks black-listed pirates, answers job requests and
pays the booty shares one pirate at a time.
.
A booty manager, a damage counter, a voyage planner, AutoChat buttons, a
chat log viewer, hearty assist and a pirate trainer with a course editor
stand around that core. The package also holds a game simulator for the
demo (tallyhand --demo) and the command-line tools tallyhand-check,
tallyhand-replay and tallyhand-course.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TALLYHAND_HOMEPAGE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A companion to a game, not a game: its programs stand in /usr/bin, not /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# The libraries come from the programs themselves (dpkg-shlibdeps); beside them the GStreamer
# plugins the media player needs to play the alerts, which no program links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
include(CPack)
