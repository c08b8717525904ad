# Installs a build into a temporary prefix and checks what lands there: exactly the program,
# its menu entry, its icons, its AppStream data and its licence, all named by one application id.
#
#   cmake -DBUILD_DIR=<build> -DSTAGE=<scratch folder> -DAPP_ID=<id> -P check_install.cmake
#
# The tree is laid out as STAGE/usr, so that tools which check a whole system tree
# (appstreamcli validate-tree) can run on STAGE afterwards.
cmake_minimum_required(VERSION 3.21)
foreach(var BUILD_DIR STAGE APP_ID)
  if(NOT ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

set(prefix ${STAGE}/usr)
file(REMOVE_RECURSE ${STAGE})
# A DESTDIR left in the environment would send the files somewhere else.
unset(ENV{DESTDIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result}):\n${output}")
endif()

set(expected
  bin/clearloft
  share/applications/${APP_ID}.desktop
  share/doc/clearloft/LICENSE
  share/icons/hicolor/48x48/apps/${APP_ID}.png
  share/icons/hicolor/scalable/apps/${APP_ID}.svg
  share/metainfo/${APP_ID}.metainfo.xml)
file(GLOB_RECURSE installed RELATIVE ${prefix} LIST_DIRECTORIES false ${prefix}/*)
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
  set(missing ${expected})
  list(REMOVE_ITEM missing ${installed})
  set(extra ${installed})
  list(REMOVE_ITEM extra ${expected})
  list(JOIN missing "\n  " missing)
  list(JOIN extra "\n  " extra)
  message(FATAL_ERROR "installed files differ from the expected list\n"
    "missing:\n  ${missing}\nnot expected:\n  ${extra}")
endif()

# find_program takes only files with execute permission (policy CMP0109).
find_program(program clearloft PATHS ${prefix}/bin NO_DEFAULT_PATH NO_CACHE)
if(NOT program)
  message(FATAL_ERROR "bin/clearloft is not executable")
endif()

# Width and height sit at bytes 16..23 of a PNG, in its IHDR chunk.
file(READ ${prefix}/share/icons/hicolor/48x48/apps/${APP_ID}.png png_size OFFSET 16 LIMIT 8 HEX)
if(NOT png_size STREQUAL "0000003000000030")
  message(FATAL_ERROR "the 48x48 icon is not 48 x 48 pixels (IHDR size ${png_size})")
endif()

set(desktop ${prefix}/share/applications/${APP_ID}.desktop)
set(metainfo ${prefix}/share/metainfo/${APP_ID}.metainfo.xml)
file(STRINGS ${desktop} icon_key REGEX "^Icon=")
if(NOT icon_key STREQUAL "Icon=${APP_ID}")
  message(FATAL_ERROR "the menu entry names icon '${icon_key}', the icons are installed as ${APP_ID}")
endif()
foreach(f ${desktop} ${metainfo})
  file(STRINGS ${f} unreplaced REGEX "@[A-Za-z_]+@")
  if(unreplaced)
    message(FATAL_ERROR "${f} has placeholders left: ${unreplaced}")
  endif()
endforeach()

message(STATUS "installed as expected under ${prefix}")
