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
