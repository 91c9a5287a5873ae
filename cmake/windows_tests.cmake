# The Windows build's tests (tests/windows): the programs of build-windows (made by test.sh through
# scripts/setup.sh --test) run under Wine beside this build's gobblox. Each test skips with the
# reason where that build or Wine is missing, or when GOBBLOX_TEST_WINDOWS=0. One Wine prefix in
# this build tree serves the headless runs, and one the runs in a window (a Wine server drives
# one X display, so those run one at a time, in Windows.WindowsWindow): Windows.WinePrefix and
# Windows.WineWindowPrefix make them first (and start the headless one's server), and
# Windows.WineServersEnd ends the servers last.
set(GOBBLOX_WINDOWS_BUILD ${CMAKE_SOURCE_DIR}/build-windows CACHE PATH
  "the Windows build the tests run under Wine")
set(WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
set(WINE_WINDOW_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix-window)
target_compile_definitions(test_windows PRIVATE GOBBLOX_WINDOWS_BUILD="${GOBBLOX_WINDOWS_BUILD}"
  GOBBLOX_WINE_PREFIX="${WINE_PREFIX}" GOBBLOX_WINE_WINDOW_PREFIX="${WINE_WINDOW_PREFIX}")
add_test(NAME Windows.WinePrefix COMMAND ${CMAKE_SOURCE_DIR}/scripts/windows/wine_prefix.sh
  start ${WINE_PREFIX})
add_test(NAME Windows.WineWindowPrefix COMMAND ${CMAKE_SOURCE_DIR}/scripts/windows/wine_prefix.sh
  make ${WINE_WINDOW_PREFIX})
add_test(NAME Windows.WineServersEnd COMMAND ${CMAKE_SOURCE_DIR}/scripts/windows/wine_prefix.sh
  stop ${WINE_PREFIX} ${WINE_WINDOW_PREFIX})
set_tests_properties(Windows.WinePrefix Windows.WineWindowPrefix PROPERTIES
  FIXTURES_SETUP WinePrefix TIMEOUT 300)
set_tests_properties(Windows.WineServersEnd PROPERTIES FIXTURES_CLEANUP WinePrefix TIMEOUT 60)
gtest_discover_tests(test_windows DISCOVERY_TIMEOUT 60 TEST_PREFIX Windows.
  TEST_FILTER "-WindowsWindow.*"
  PROPERTIES TIMEOUT 300 FIXTURES_REQUIRED WinePrefix ENVIRONMENT "TEST_TMPDIR=${TEST_TMP_DIR}")
# The runs in a window share the window prefix's Wine server, which drives one X display at a
# time: one test runs them one after the other.
add_test(NAME Windows.WindowsWindow COMMAND test_windows --gtest_filter=WindowsWindow.*)
set_tests_properties(Windows.WindowsWindow PROPERTIES TIMEOUT 400 FIXTURES_REQUIRED WinePrefix
  ENVIRONMENT "TEST_TMPDIR=${TEST_TMP_DIR}")
