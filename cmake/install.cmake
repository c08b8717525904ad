# Installation the way the Linux desktop expects it, and the Debian package built from it.
#
#   bin/clearloft
#   share/applications/<id>.desktop                 menu entry
#   share/icons/hicolor/scalable/apps/<id>.svg      icon, and a 48 px rendering of it
#   share/icons/hicolor/48x48/apps/<id>.png
#   share/metainfo/<id>.metainfo.xml                AppStream data for software centres
#   share/doc/clearloft/LICENSE
#
# <id> is one reverse-DNS application id: it names the desktop entry, the icon and the
# AppStream component, which software centres and menus match against each other.
include(GNUInstallDirs)

include(${CMAKE_CURRENT_LIST_DIR}/app_id.cmake)
set(clearloft_data_dir ${PROJECT_SOURCE_DIR}/data)

# AppStream wants an https address for the screenshot; the web site serves the README picture.
string(REGEX REPLACE "/+$" "" clearloft_site "${CLEARLOFT_PROMO_URL}")
set(CLEARLOFT_SCREENSHOT_URL "${clearloft_site}/screenshot.png")

configure_file(${clearloft_data_dir}/clearloft.desktop.in ${CLEARLOFT_DESKTOP_FILE} @ONLY)
configure_file(${clearloft_data_dir}/clearloft.metainfo.xml.in ${CLEARLOFT_METAINFO_FILE} @ONLY)

# The program links only libraries from the system's own folders: no run-time search path,
# as Debian asks of packaged binaries.
set_target_properties(clearloft PROPERTIES INSTALL_RPATH "")
install(TARGETS clearloft
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  BUNDLE DESTINATION .)
install(FILES ${CLEARLOFT_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CLEARLOFT_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${clearloft_data_dir}/icons/clearloft.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${CLEARLOFT_APP_ID}.svg)
install(FILES ${clearloft_data_dir}/icons/clearloft-48.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps
  RENAME ${CLEARLOFT_APP_ID}.png)
# The licence asks that its notice travel with every copy, binaries included.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The 48 px icon is kept in the tree so that building never needs an SVG renderer; after
# changing the SVG, `cmake --build <dir> --target clearloft_icon_png` renders it again.
find_program(CLEARLOFT_RSVG_CONVERT rsvg-convert)
if(CLEARLOFT_RSVG_CONVERT)
  add_custom_target(clearloft_icon_png
    COMMAND ${CLEARLOFT_RSVG_CONVERT} --width 48 --height 48
            --output ${clearloft_data_dir}/icons/clearloft-48.png
            ${clearloft_data_dir}/icons/clearloft.svg
    COMMENT "Rendering the 48 px icon from the SVG"
    VERBATIM)
endif()

# Debian package: `cpack -G DEB` in a Release build directory (script/package does it all).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME clearloft)
set(CPACK_PACKAGE_VENDOR "The Clearloft developers")
set(CPACK_PACKAGE_CONTACT "The Clearloft developers <developers@clearloft.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "${CLEARLOFT_PROMO_URL}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Control files want lines shorter than 80 columns; CPack indents each one.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Clearloft shows what fills up one folder and lets you clear it out. Pick a"
  "folder and a minimum size: every file and sub-folder directly inside is"
  "measured, a sub-folder by the total of the files beneath it, and the large"
  "ones are listed largest first. Tick the items you no longer need and delete"
  "them after a confirmation. Symbolic links are never followed.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Libraries come from dpkg-shlibdeps; the emoji font is used by the window's texts and is
# loaded at run time, so no linker can find it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-color-emoji")
include(CPack)
