# Checks of the installation: the menu entry and the AppStream data pass their validators,
# an install lays out exactly the expected files, and the AppStream data describes this version.
# Validators that are not installed are reported as skipped (script/bootstrap installs them).
include(${PROJECT_SOURCE_DIR}/cmake/app_id.cmake)
set(validator ${CMAKE_CURRENT_LIST_DIR}/run_validator)
set(install_stage ${CMAKE_CURRENT_BINARY_DIR}/install-tree)

add_test(NAME install_desktop_entry
  COMMAND ${validator} desktop-file-validate ${CLEARLOFT_DESKTOP_FILE})
# desktop-file-validate fails only on errors; its warnings matter as much to menus.
set_tests_properties(install_desktop_entry PROPERTIES FAIL_REGULAR_EXPRESSION "(error|warning): ")

add_test(NAME install_metainfo
  COMMAND ${validator} appstreamcli validate --no-net --strict ${CLEARLOFT_METAINFO_FILE})

add_test(NAME install_release_version
  COMMAND ${CMAKE_COMMAND} -DMETAINFO=${CLEARLOFT_METAINFO_FILE} -DVERSION=${PROJECT_VERSION}
          -P ${CMAKE_CURRENT_LIST_DIR}/check_release.cmake)

add_test(NAME install_tree
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} -DSTAGE=${install_stage}
          -DAPP_ID=${CLEARLOFT_APP_ID} -P ${CMAKE_CURRENT_LIST_DIR}/check_install.cmake)
set_tests_properties(install_tree PROPERTIES FIXTURES_SETUP clearloft_install_tree)

# The installed tree as software centres read it: the metadata finds its menu entry and icon.
add_test(NAME install_appstream_tree
  COMMAND ${validator} appstreamcli validate-tree --no-net --strict ${install_stage})
set_tests_properties(install_appstream_tree PROPERTIES FIXTURES_REQUIRED clearloft_install_tree)

set_tests_properties(install_desktop_entry install_metainfo install_appstream_tree
  PROPERTIES SKIP_RETURN_CODE 77)
