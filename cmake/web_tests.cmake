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
# A page test, named Web.NAME, running run.js's part PART (ARGS after it); every one shares the
# properties set below.
set(WEB_TESTS)
function(web_test name part)
  add_test(NAME Web.${name} COMMAND ${WEB_TEST} ${part} ${ARGN})
  set(WEB_TESTS ${WEB_TESTS} Web.${name} PARENT_SCOPE)
endfunction()
file(GLOB WEB_PLAY_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e_play/scripts/*.txt)
foreach(script ${WEB_PLAY_SCRIPTS})
  get_filename_component(name ${script} NAME_WE)
  web_test(HeadlessScript.${name} scripts ${script})
endforeach()
web_test(RealClockSession session)
web_test(RecordedSessionReplaysNatively record)
web_test(MissingWebGlOrWebAssemblyIsSaid notices)
web_test(GamepadMovesTheCreature gamepad)
web_test(FinerSheetsArriveAfterTheStart finer)
web_test(ShareLinksOpenRoomsAndTheEditorCopiesThem links)
web_test(PinnedGeneratedRoomsComeOutTheSame generated)
web_test(FirstTapStartsTheSound sound)
web_test(RefusedAddressesAreSaidOnThePage addresses)
web_test(WebGlOnTheCpuDrawsWithTheSoftwareRenderer renderer)
web_test(LoadedOncePlaysOffline offline)
web_test(ExportedSaveImportsIntoAClearedBrowser export)
web_test(AFingerPaintsTheEditor finger)
web_test(PracticeByTouch practice)
web_test(PauseQuitByTouch pause)
web_test(RoomSelectByTouch select)
web_test(TwoTabsKeepBothTabsSaves tabs)
web_test(StorageTakenAwayIsSaidAndTheGamePlays storage)
set_tests_properties(${WEB_TESTS} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300
  ENVIRONMENT "TEST_TMPDIR=${TEST_TMP_DIR}")
