# What the Windows build carries beside its code:
#   clearloft.ico                 the icon, drawn from data/icons/clearloft.svg at the sizes
#                                 Windows shows (16 to 256 px)
#   clearloft.exe's resources     that icon and the version information (packaging/windows/
#                                 clearloft.rc.in, compiled by windres)
#   translations/qtbase_<xx>.qm   Qt's own texts (Yes, No, Show Details...) in each language of
#                                 the window, from Debian's qt6-translations-l10n, beside the
#                                 program where the window looks for them
# script/build-windows lays out the icon and the translations with the program.
enable_language(RC)

set(CLEARLOFT_PUBLISHER "The Clearloft developers")
set(CLEARLOFT_COPYRIGHT "Copyright (c) 2026 The Clearloft developers")
set(CLEARLOFT_ICO ${PROJECT_BINARY_DIR}/clearloft.ico)

find_program(CLEARLOFT_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(CLEARLOFT_IMAGEMAGICK convert REQUIRED)
set(clearloft_svg ${PROJECT_SOURCE_DIR}/data/icons/clearloft.svg)
set(clearloft_icon_pngs)
set(clearloft_icon_commands)
foreach(size 16 20 24 32 40 48 64 128 256)
  set(png ${PROJECT_BINARY_DIR}/icon/clearloft-${size}.png)
  list(APPEND clearloft_icon_pngs ${png})
  list(APPEND clearloft_icon_commands
    COMMAND ${CLEARLOFT_RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${clearloft_svg})
endforeach()
add_custom_command(OUTPUT ${CLEARLOFT_ICO}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icon
  ${clearloft_icon_commands}
  COMMAND ${CLEARLOFT_IMAGEMAGICK} ${clearloft_icon_pngs} ${CLEARLOFT_ICO}
  DEPENDS ${clearloft_svg}
  COMMENT "Drawing the Windows icon from the SVG"
  VERBATIM)

configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/clearloft.rc.in
  ${PROJECT_BINARY_DIR}/clearloft.rc @ONLY)
# A target of its own, so that windres gets none of the C++ compiler's options.
add_library(clearloft_resources OBJECT ${PROJECT_BINARY_DIR}/clearloft.rc)
set_source_files_properties(${PROJECT_BINARY_DIR}/clearloft.rc PROPERTIES
  OBJECT_DEPENDS ${CLEARLOFT_ICO})
target_link_libraries(clearloft PRIVATE clearloft_resources)

# Debian's files, found on the build machine whatever the cross-build's search roots.
find_path(CLEARLOFT_QT_TRANSLATIONS qtbase_de.qm
  PATHS /usr/share/qt6/translations NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT CLEARLOFT_QT_TRANSLATIONS)
  message(FATAL_ERROR "Qt's translations (qtbase_*.qm) are missing: install qt6-translations-l10n")
endif()
set(clearloft_qt_qm)
foreach(language ${CLEARLOFT_LANGUAGES})
  set(qm ${PROJECT_BINARY_DIR}/translations/qtbase_${language}.qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND ${CMAKE_COMMAND} -E copy ${CLEARLOFT_QT_TRANSLATIONS}/qtbase_${language}.qm ${qm}
    DEPENDS ${CLEARLOFT_QT_TRANSLATIONS}/qtbase_${language}.qm
    VERBATIM)
  list(APPEND clearloft_qt_qm ${qm})
endforeach()
add_custom_target(clearloft_qt_translations ALL DEPENDS ${clearloft_qt_qm})
add_dependencies(clearloft clearloft_qt_translations)
