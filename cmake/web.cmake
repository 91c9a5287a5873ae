# The browser build (emcmake cmake -S . -B build-web): the whole game compiled to WebAssembly,
# gobblox.wasm and gobblox.js, its data package and the page (web/). The art and sound are
# those of a native build (artgen runs natively): GOBBLOX_NATIVE_DATA names its data folder.
# The libraries come from scripts/web/setup.sh; GOBBLOX_WEB_PREFIX names where it put them.
include(${CMAKE_SOURCE_DIR}/cmake/cross_libraries.cmake)
gobblox_cross_libraries(GOBBLOX_WEB_PREFIX scripts/web/setup.sh
  "the browser's SDL2, SDL2_image, libogg and libvorbis")

set(WEB_PREFIX ${GOBBLOX_WEB_PREFIX})
# Our SDL2 headers before emcc's own (an SDL 1 set it always adds).
include_directories(BEFORE SYSTEM ${WEB_PREFIX}/include/SDL2 ${WEB_PREFIX}/include)
set(WEB_LIBS ${WEB_PREFIX}/lib/libSDL2_image.a ${WEB_PREFIX}/lib/libSDL2.a
  ${WEB_PREFIX}/lib/libvorbisfile.a ${WEB_PREFIX}/lib/libvorbis.a ${WEB_PREFIX}/lib/libogg.a)
add_compile_options(-O2)

include(${CMAKE_SOURCE_DIR}/cmake/game_sources.cmake)
file(GLOB_RECURSE PLATFORM_SOURCES CONFIGURE_DEPENDS src/platform/shared/*.cpp
  src/platform/sdl/*.cpp)
# What only a desktop uses stays out (Windows' differences too); the browser's own come in.
list(FILTER PLATFORM_SOURCES EXCLUDE REGEX "/src/platform/sdl/(desktop|windows)/")
add_executable(gobblox src/main.cpp ${GAME_SOURCES} ${PLATFORM_SOURCES})
target_include_directories(gobblox PRIVATE src)
target_compile_definitions(gobblox PRIVATE GOBBLOX_VERSION="${PROJECT_VERSION}"
  GOBBLOX_SHARE_DIR="/data")
target_link_libraries(gobblox PRIVATE ${WEB_LIBS})
# Read from a file: CMake would double the dollar signs of these names on the command line.
file(WRITE ${CMAKE_BINARY_DIR}/library_funcs.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
# A frame function (emscripten_set_main_loop) rather than ASYNCIFY; the saved game in IndexedDB
# (IDBFS); SDL 2.26's audio needs the two library functions named.
target_link_options(gobblox PRIVATE -O2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -lidbfs.js -sMAX_WEBGL_VERSION=2
  "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','ENV','callMain','addRunDependency','removeRunDependency']"
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/library_funcs.json
  -sINVOKE_RUN=0)
set_target_properties(gobblox PROPERTIES SUFFIX .js)

# Two data packages. The first is what the page needs before the game starts; the second, the
# -hd sheets (a third of the bytes), comes after the start, and the sheets drawn meanwhile from
# the density below are cut again from their own files once it has landed. The densest sheets
# (-hd2) stay out but the font's: a sheet missing at one density is drawn from the next one down.
# web-data holds both, the files a native run of the same data reads.
find_program(FILE_PACKAGER file_packager.py PATHS ${EMSCRIPTEN_ROOT_PATH}/tools
  /usr/share/emscripten/tools REQUIRED)
set(WEB_DATA_DIR ${CMAKE_BINARY_DIR}/web-data)
set(WEB_FIRST_DIR ${CMAKE_BINARY_DIR}/web-data-first)
set(WEB_FINER_DIR ${CMAKE_BINARY_DIR}/web-data-finer)
file(GLOB_RECURSE NATIVE_DATA_FILES CONFIGURE_DEPENDS ${GOBBLOX_NATIVE_DATA}/*)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/gobblox.data ${CMAKE_BINARY_DIR}/gobblox-data.js
    ${CMAKE_BINARY_DIR}/gobblox-hd.data ${CMAKE_BINARY_DIR}/gobblox-hd-data.js
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${WEB_DATA_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${GOBBLOX_NATIVE_DATA} ${WEB_DATA_DIR}
  COMMAND ${CMAKE_COMMAND} -DDIR=${WEB_DATA_DIR} -DFIRST=${WEB_FIRST_DIR}
    -DFINER=${WEB_FINER_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/web_data.cmake
  COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs
    python3 ${FILE_PACKAGER} gobblox.data --preload ${WEB_FIRST_DIR}@/data
    --js-output=gobblox-data.js --no-heap-copy
  COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs
    python3 ${FILE_PACKAGER} gobblox-hd.data --preload ${WEB_FINER_DIR}@/data
    --js-output=gobblox-hd-data.js --no-heap-copy
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  DEPENDS ${NATIVE_DATA_FILES} ${CMAKE_SOURCE_DIR}/cmake/web_data.cmake
  COMMENT "Packing the data the page loads first, and its finer sheets")
add_custom_target(web_data ALL DEPENDS ${CMAKE_BINARY_DIR}/gobblox.data)

# The page, its script and style, its manifest, beside what they load.
file(GLOB WEB_PAGE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
list(REMOVE_ITEM WEB_PAGE_FILES ${CMAKE_SOURCE_DIR}/web/service-worker.js)
foreach(file ${WEB_PAGE_FILES})
  get_filename_component(name ${file} NAME)
  configure_file(${file} ${CMAKE_BINARY_DIR}/${name} COPYONLY)
endforeach()
# The icons the native build draws: the tab's, and the installed page's (its manifest).
foreach(icon "32;favicon" "128;icon-128" "256;icon-256")
  list(GET icon 0 size)
  list(GET icon 1 name)
  if(EXISTS ${GOBBLOX_NATIVE_DATA}/icons/gobblox-${size}.png)
    configure_file(${GOBBLOX_NATIVE_DATA}/icons/gobblox-${size}.png ${CMAKE_BINARY_DIR}/${name}.png
      COPYONLY)
  endif()
endforeach()

# The service worker that keeps the page for offline play, its cache named after the hashes of
# every file it keeps: a build that changes any of them is a new version.
set(WEB_OFFLINE_FILES index.html page.js page.css favicon.png gobblox.webmanifest icon-128.png
  icon-256.png gobblox.js gobblox.wasm gobblox-data.js gobblox.data gobblox-hd-data.js
  gobblox-hd.data)
string(REPLACE ";" "," WEB_OFFLINE_LIST "${WEB_OFFLINE_FILES}")
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/service-worker.js
  COMMAND ${CMAKE_COMMAND} -DDIR=${CMAKE_BINARY_DIR} -DFILES=${WEB_OFFLINE_LIST}
    -DIN=${CMAKE_SOURCE_DIR}/web/service-worker.js -DOUT=${CMAKE_BINARY_DIR}/service-worker.js
    -P ${CMAKE_SOURCE_DIR}/cmake/web_offline.cmake
  DEPENDS gobblox ${CMAKE_BINARY_DIR}/gobblox.data ${CMAKE_BINARY_DIR}/gobblox-hd.data
    ${WEB_PAGE_FILES} ${CMAKE_SOURCE_DIR}/web/service-worker.js
    ${CMAKE_SOURCE_DIR}/cmake/web_offline.cmake
  COMMENT "Writing the service worker for this build's files")
add_custom_target(web_offline ALL DEPENDS ${CMAKE_BINARY_DIR}/service-worker.js)
