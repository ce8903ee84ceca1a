# Installing and packaging the game as a desktop program:
#   bin/quillora                                  the game
#   lib/quillora/quillora_window.so               its window module (multiarch lib dir)
#   share/quillora/                               its assets (data, sounds, images, fonts)
#   share/applications/com.tovrelle.quillora.desktop
#   share/metainfo/com.tovrelle.quillora.metainfo.xml
#   share/icons/hicolor/256x256/apps/com.tovrelle.quillora.png
# `cmake --install build --prefix DIR` lays this out; `cpack -G DEB` (in build/) makes a
# Debian package of it.
set(QUILLORA_APP_ID com.tovrelle.quillora)
set(pkg ${CMAKE_CURRENT_LIST_DIR})

install(TARGETS quillora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS quillora_window LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/quillora)
install(DIRECTORY ${QUILLORA_ROOT}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quillora)
install(FILES ${pkg}/${QUILLORA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${pkg}/${QUILLORA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${pkg}/${QUILLORA_APP_ID}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

set(CPACK_PACKAGE_NAME quillora)
set(CPACK_PACKAGE_VENDOR "Tovrelle")
set(CPACK_PACKAGE_CONTACT "Tovrelle")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The shared libraries the binary and its window module link (SDL2, Bullet, Box2D,
# GL) become dependencies.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The system font is the fallback when the assets' font is missing; Mesa draws where
# no other GL driver is installed.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, libgl1-mesa-dri")
# The package ships the game, not its debugging symbols.
set(CPACK_STRIP_FILES ON)
include(CPack)
