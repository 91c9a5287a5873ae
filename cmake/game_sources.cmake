# The game's own code (no platform, no entry point), for the desktop and the browser build alike.
file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/app/*.cpp ${CMAKE_SOURCE_DIR}/src/input/*.cpp
  ${CMAKE_SOURCE_DIR}/src/levels/*.cpp ${CMAKE_SOURCE_DIR}/src/game/*.cpp
  ${CMAKE_SOURCE_DIR}/src/fx/*.cpp ${CMAKE_SOURCE_DIR}/src/audio/*.cpp
  ${CMAKE_SOURCE_DIR}/src/assets/*.cpp ${CMAKE_SOURCE_DIR}/src/menus/*.cpp
  ${CMAKE_SOURCE_DIR}/src/save/*.cpp ${CMAKE_SOURCE_DIR}/src/solver/*.cpp
  ${CMAKE_SOURCE_DIR}/src/practice/*.cpp ${CMAKE_SOURCE_DIR}/src/editor/*.cpp
  ${CMAKE_SOURCE_DIR}/src/rules/*.cpp ${CMAKE_SOURCE_DIR}/src/generator/*.cpp)
