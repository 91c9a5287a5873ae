# The browser build's tests (tests/web, node and puppeteer-core driving headless chromium). They
# run the page of build-web (made by test.sh through scripts/setup.sh --test) beside this build's
# gobblox, and skip with the reason where that build, node, chromium or puppeteer is missing, or
# when GOBBLOX_TEST_WEB=0.
set(GOBBLOX_WEB_BUILD ${CMAKE_SOURCE_DIR}/build-web CACHE PATH "the browser build the tests load")
find_program(NODE_PROGRAM node)
if(NODE_PROGRAM)
  set(WEB_TEST ${NODE_PROGRAM} ${CMAKE_SOURCE_DIR}/tests/web/run.js --web ${GOBBLOX_WEB_BUILD}
    --native $<TARGET_FILE:gobblox> --source ${CMAKE_SOURCE_DIR})
else()
  set(WEB_TEST sh -c "echo 'SKIPPED: no node on this machine'; exit 77" --)
endif()
file(GLOB WEB_PLAY_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e_play/scripts/*.txt)
set(WEB_TESTS)
foreach(script ${WEB_PLAY_SCRIPTS})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME Web.HeadlessScript.${name} COMMAND ${WEB_TEST} scripts ${script})
  list(APPEND WEB_TESTS Web.HeadlessScript.${name})
endforeach()
add_test(NAME Web.RealClockSession COMMAND ${WEB_TEST} session)
add_test(NAME Web.RecordedSessionReplaysNatively COMMAND ${WEB_TEST} record)
add_test(NAME Web.MissingWebGlOrWebAssemblyIsSaid COMMAND ${WEB_TEST} notices)
add_test(NAME Web.GamepadMovesTheCreature COMMAND ${WEB_TEST} gamepad)
add_test(NAME Web.FinerSheetsArriveAfterTheStart COMMAND ${WEB_TEST} finer)
add_test(NAME Web.ShareLinksOpenRoomsAndTheEditorCopiesThem COMMAND ${WEB_TEST} links)
add_test(NAME Web.PinnedGeneratedRoomsComeOutTheSame COMMAND ${WEB_TEST} generated)
add_test(NAME Web.FirstTapStartsTheSound COMMAND ${WEB_TEST} sound)
add_test(NAME Web.RefusedAddressesAreSaidOnThePage COMMAND ${WEB_TEST} addresses)
add_test(NAME Web.WebGlOnTheCpuDrawsWithTheSoftwareRenderer COMMAND ${WEB_TEST} renderer)
list(APPEND WEB_TESTS Web.FirstTapStartsTheSound Web.RefusedAddressesAreSaidOnThePage
  Web.WebGlOnTheCpuDrawsWithTheSoftwareRenderer)
add_test(NAME Web.LoadedOncePlaysOffline COMMAND ${WEB_TEST} offline)
add_test(NAME Web.ExportedSaveImportsIntoAClearedBrowser COMMAND ${WEB_TEST} export)
add_test(NAME Web.AFingerPaintsTheEditor COMMAND ${WEB_TEST} finger)
add_test(NAME Web.PracticeByTouch COMMAND ${WEB_TEST} practice)
add_test(NAME Web.PauseQuitByTouch COMMAND ${WEB_TEST} pause)
add_test(NAME Web.RoomSelectByTouch COMMAND ${WEB_TEST} select)
list(APPEND WEB_TESTS Web.PauseQuitByTouch Web.RoomSelectByTouch)
list(APPEND WEB_TESTS Web.AFingerPaintsTheEditor Web.PracticeByTouch)
add_test(NAME Web.TwoTabsKeepBothTabsSaves COMMAND ${WEB_TEST} tabs)
add_test(NAME Web.StorageTakenAwayIsSaidAndTheGamePlays COMMAND ${WEB_TEST} storage)
list(APPEND WEB_TESTS Web.LoadedOncePlaysOffline Web.ExportedSaveImportsIntoAClearedBrowser
  Web.TwoTabsKeepBothTabsSaves Web.StorageTakenAwayIsSaidAndTheGamePlays)
list(APPEND WEB_TESTS Web.RealClockSession Web.RecordedSessionReplaysNatively
  Web.MissingWebGlOrWebAssemblyIsSaid Web.GamepadMovesTheCreature Web.FinerSheetsArriveAfterTheStart
  Web.ShareLinksOpenRoomsAndTheEditorCopiesThem Web.PinnedGeneratedRoomsComeOutTheSame)
set_tests_properties(${WEB_TESTS} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300
  ENVIRONMENT "TEST_TMPDIR=${TEST_TMP_DIR}")
