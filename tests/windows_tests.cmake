# The tests of a Windows build. CTest runs each through CMAKE_CROSSCOMPILING_EMULATOR (wine,
# set by script/test-windows). wine hands a program the QT_* variables only under the names
# WINEQT_*, and finds the Qt and mingw-w64 run-time DLLs through WINEPATH.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
  OUTPUT_VARIABLE clearloft_libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(clearloft_runtime_dir "${clearloft_libstdcxx}" DIRECTORY)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
  OUTPUT_VARIABLE clearloft_winpthread OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(clearloft_winpthread_dir "${clearloft_winpthread}" DIRECTORY)
get_target_property(clearloft_qtcore_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
if(NOT clearloft_qtcore_dll)
  get_target_property(clearloft_qtcore_dll Qt6::Core IMPORTED_LOCATION)
endif()
get_filename_component(clearloft_qt_bin "${clearloft_qtcore_dll}" DIRECTORY)

function(clearloft_windows_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE clearloft_core Qt6::Test clearloft_options)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 300 ENVIRONMENT
    "WINEQT_QPA_PLATFORM=offscreen;WINEQT_FORCE_STDERR_LOGGING=1;WINEDEBUG=-all;WINEPATH=${clearloft_qt_bin}\\;${clearloft_runtime_dir}\\;${clearloft_winpthread_dir}")
endfunction()

clearloft_windows_test(test_files test_files.cpp file_fixture.h)
clearloft_windows_test(test_windows test_windows.cpp)
# wine reads the host's path as Z:.
target_compile_definitions(test_windows PRIVATE CLEARLOFT_SCAN="Z:$<TARGET_FILE:clearloft_scan>")
add_dependencies(test_windows clearloft_scan)

# The window as a Windows user meets it. Built beside clearloft.exe, where the window finds Qt's
# translations (translations/); wine gives the system's texts in French under a French locale.
clearloft_windows_test(test_windows_window test_windows_window.cpp window_support.h file_fixture.h)
target_link_libraries(test_windows_window PRIVATE clearloft_ui)
set_target_properties(test_windows_window PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
add_dependencies(test_windows_window clearloft_qt_translations)
# wine reads the host's path as Z:.
target_compile_definitions(test_windows_window PRIVATE
  CLEARLOFT_TS_DIR="Z:${PROJECT_SOURCE_DIR}/translations")
set_property(TEST test_windows_window APPEND PROPERTY ENVIRONMENT "LC_ALL=fr_FR.UTF-8")

# The installer under wine: where it puts the program, its uninstall entry, and an uninstaller
# that leaves the user's files beside the program. Skipped (77) without NSIS.
get_filename_component(clearloft_qt_prefix "${clearloft_qt_bin}" DIRECTORY)
add_test(NAME windows_installer
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/install/windows_installer.sh $<TARGET_FILE_DIR:clearloft>
          ${clearloft_qt_prefix} ${PROJECT_VERSION})
set_tests_properties(windows_installer PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77)
