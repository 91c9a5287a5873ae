# Trims a copy of the native data folder (DIR) to what the page loads: no densest sheets, no
# desktop icons, no build stamp.
file(GLOB_RECURSE dense ${DIR}/*-hd2.png)
file(REMOVE ${dense} ${DIR}/.stamp)
file(REMOVE_RECURSE ${DIR}/icons)
