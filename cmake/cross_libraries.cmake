# What the browser and the Windows builds share: the libraries their set-up script built, and
# the native build's data they take their art and sound from (artgen runs natively).
#   gobblox_cross_libraries(VAR SCRIPT WHAT)
# VAR, a cache entry, names where SCRIPT (scripts/web/setup.sh, scripts/windows/setup.sh) put
# WHAT: by default the folder `SCRIPT --prefix` prints. Stops the configure when SDL2 is not
# there. GOBBLOX_NATIVE_DATA names the native data folder (build/data by default).
function(gobblox_cross_libraries var script what)
  execute_process(COMMAND ${CMAKE_SOURCE_DIR}/${script} --prefix
    OUTPUT_VARIABLE default OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${var} ${default} CACHE PATH "where ${script} built ${what}")
  if(NOT EXISTS ${${var}}/lib/libSDL2.a)
    message(FATAL_ERROR "${what} are not in ${${var}}: run ${script}")
  endif()
  set(GOBBLOX_NATIVE_DATA ${CMAKE_SOURCE_DIR}/build/data CACHE PATH
    "the data folder of a native build")
endfunction()
