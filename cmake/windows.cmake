# The Windows build (scripts/windows/build.sh: cmake with cmake/mingw-w64.cmake as the tool
# chain): the whole game cross-compiled with MinGW-w64 into two static programs, gobblox.exe
# (no console window, for the player) and gobblox-console.exe (a console program, for the
# options that print and for headless runs), with the data of a native build (artgen runs
# natively): GOBBLOX_NATIVE_DATA names its data folder. The libraries come from
# scripts/windows/setup.sh; GOBBLOX_WINDOWS_PREFIX names where it put them.
include(${CMAKE_SOURCE_DIR}/cmake/cross_libraries.cmake)
gobblox_cross_libraries(GOBBLOX_WINDOWS_PREFIX scripts/windows/setup.sh
  "the Windows SDL2, SDL2_image, libpng, libogg and libvorbis")

set(WIN_PREFIX ${GOBBLOX_WINDOWS_PREFIX})
set(MINGW_ROOT /usr/${MINGW_TRIPLET})
include_directories(SYSTEM ${WIN_PREFIX}/include/SDL2 ${WIN_PREFIX}/include)
set(WIN_LIBS ${WIN_PREFIX}/lib/libSDL2_image.a ${WIN_PREFIX}/lib/libpng16.a
  ${MINGW_ROOT}/lib/libz.a ${WIN_PREFIX}/lib/libSDL2.a ${WIN_PREFIX}/lib/libvorbisfile.a
  ${WIN_PREFIX}/lib/libvorbis.a ${WIN_PREFIX}/lib/libogg.a
  # What SDL2 itself calls in the system.
  kernel32 user32 gdi32 winmm imm32 ole32 oleaut32 version uuid advapi32 setupapi shell32
  dinput8)

include(${CMAKE_SOURCE_DIR}/cmake/game_sources.cmake)
file(GLOB_RECURSE PLATFORM_SOURCES CONFIGURE_DEPENDS src/platform/shared/*.cpp
  src/platform/sdl/*.cpp)
list(FILTER PLATFORM_SOURCES EXCLUDE REGEX "/src/platform/sdl/browser/")
# A file of sdl/windows/ stands for the file of the same name elsewhere: the POSIX calls of the
# desktop's files, Windows' own there.
file(GLOB WINDOWS_SOURCES CONFIGURE_DEPENDS src/platform/sdl/windows/*.cpp)
foreach(file ${WINDOWS_SOURCES})
  get_filename_component(name ${file} NAME)
  list(FILTER PLATFORM_SOURCES EXCLUDE REGEX "/src/platform/(shared|sdl/[a-z]+)/${name}$")
endforeach()
list(APPEND PLATFORM_SOURCES ${WINDOWS_SOURCES})

add_compile_options(-O2)
add_library(gobblox_windows STATIC ${GAME_SOURCES} ${PLATFORM_SOURCES})
target_include_directories(gobblox_windows PUBLIC src)
# Windows 7's calls and up; no min and max macros over std::min and std::max.
target_compile_definitions(gobblox_windows PUBLIC GOBBLOX_VERSION="${PROJECT_VERSION}"
  GOBBLOX_SHARE_DIR="" _WIN32_WINNT=0x0601 WIN32_LEAN_AND_MEAN NOMINMAX UNICODE _UNICODE)
target_link_libraries(gobblox_windows PUBLIC ${WIN_LIBS})

# One program file each, with the C and C++ runtimes inside: nothing to install beside them.
foreach(program gobblox gobblox-console)
  add_executable(${program} src/main.cpp)
  target_link_libraries(${program} PRIVATE gobblox_windows)
  target_link_options(${program} PRIVATE -static -static-libgcc -static-libstdc++ -s)
endforeach()
target_link_options(gobblox PRIVATE -mwindows)
target_link_options(gobblox-console PRIVATE -mconsole)

# The folder a player unpacks: the programs, the data, the licence and a short read-me.
set(PACKAGE_DIR ${CMAKE_BINARY_DIR}/Gobblox)
file(GLOB_RECURSE NATIVE_DATA_FILES CONFIGURE_DEPENDS ${GOBBLOX_NATIVE_DATA}/*)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/Gobblox.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${PACKAGE_DIR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PACKAGE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${GOBBLOX_NATIVE_DATA} ${PACKAGE_DIR}/data
  COMMAND ${CMAKE_COMMAND} -E rm -f ${PACKAGE_DIR}/data/.stamp
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:gobblox> $<TARGET_FILE:gobblox-console>
    ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/packaging/README-windows.txt ${PACKAGE_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/Gobblox.stamp
  DEPENDS gobblox gobblox-console ${NATIVE_DATA_FILES} ${CMAKE_SOURCE_DIR}/LICENSE
    ${CMAKE_SOURCE_DIR}/packaging/README-windows.txt
  COMMENT "Gathering the Windows folder")
add_custom_target(package_folder ALL DEPENDS ${CMAKE_BINARY_DIR}/Gobblox.stamp)
