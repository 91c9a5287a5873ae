# Trims a copy of the native data folder (DIR) to what the page loads: no densest sheets but the
# font's, no desktop icons, no build stamp. Then splits it in two: FIRST, what the page loads
# before the game starts (the base sheets, the font at every density, the sounds and music), and
# FINER, the -hd sheets it fetches once the game runs (a sheet missing at its density is drawn
# from the next one down until they are there).
file(GLOB_RECURSE dense ${DIR}/*-hd2.png)
list(FILTER dense EXCLUDE REGEX "/fonts/")
file(REMOVE ${dense} ${DIR}/.stamp)
file(REMOVE_RECURSE ${DIR}/icons ${FIRST} ${FINER})
file(COPY ${DIR}/ DESTINATION ${FIRST})
file(GLOB_RECURSE finer RELATIVE ${FIRST} ${FIRST}/*-hd.png)
list(FILTER finer EXCLUDE REGEX "^fonts/")
foreach(name ${finer})
  get_filename_component(folder ${FINER}/${name} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  file(RENAME ${FIRST}/${name} ${FINER}/${name})
endforeach()
