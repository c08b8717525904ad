# Checks that the newest release listed in the AppStream data is the version being built,
# so that software centres never show an outdated version and release notes are not forgotten.
#
#   cmake -DMETAINFO=<file> -DVERSION=<project version> -P check_release.cmake
file(READ ${METAINFO} text)
if(NOT text MATCHES "<release [^>]*version=\"([^\"]+)\"")
  message(FATAL_ERROR "${METAINFO} lists no release")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "the newest release in ${METAINFO} is ${CMAKE_MATCH_1}, the project is "
    "version ${VERSION}: add a <release> for ${VERSION} at the top of <releases>")
endif()
message(STATUS "newest release ${CMAKE_MATCH_1} matches the project version")
