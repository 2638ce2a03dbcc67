# Install layout: the program, its manual page, desktop entry, AppStream metainfo, icons and the MIME
# type of reading files, all under one reverse-DNS id so desktops tie them together. The Debian package
# (debian/) installs exactly this tree.
include(GNUInstallDirs)

set(KESTRAV_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(KESTRAV_ICON_SIZES 16 32 48 64 128 256)

# The metainfo and the manual page name the id, the version or the maker's host, so they are configured;
# the desktop entry names none of them.
configure_file(${KESTRAV_PACKAGING_DIR}/example.velmorasoftwares.KestravFinancialAstrology.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${KESTRAV_APP_ID}.metainfo.xml @ONLY)
configure_file(${KESTRAV_PACKAGING_DIR}/kestrav-financial-astrology.1.in
               ${CMAKE_BINARY_DIR}/packaging/kestrav-financial-astrology.1 @ONLY)
configure_file(${KESTRAV_PACKAGING_DIR}/example.velmorasoftwares.KestravFinancialAstrology.desktop
               ${CMAKE_BINARY_DIR}/packaging/${KESTRAV_APP_ID}.desktop COPYONLY)

install(TARGETS kestrav-financial-astrology RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_BINARY_DIR}/packaging/kestrav-financial-astrology.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${KESTRAV_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${KESTRAV_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${KESTRAV_PACKAGING_DIR}/kestrav-financial-astrology.mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME kestrav-financial-astrology.xml)

foreach(size IN LISTS KESTRAV_ICON_SIZES)
  install(FILES ${KESTRAV_PACKAGING_DIR}/icons/kestrav-financial-astrology-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME kestrav-financial-astrology.png)
  install(FILES ${KESTRAV_PACKAGING_DIR}/icons/application-x-kestrav-reading-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/mimetypes
          RENAME application-x-kestrav-reading.png)
endforeach()
install(FILES ${KESTRAV_PACKAGING_DIR}/icons/kestrav-financial-astrology.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${KESTRAV_PACKAGING_DIR}/icons/application-x-kestrav-reading.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes)
