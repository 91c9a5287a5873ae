# Writes the page's service worker (OUT) from its source (IN) with VERSION set to a hash of the
# files it keeps (FILES, in DIR, separated by commas): a new build with any file changed is a new
# cache.
string(REPLACE "," ";" FILES "${FILES}")
set(hashes "")
foreach(file ${FILES})
  file(SHA256 ${DIR}/${file} hash)
  string(APPEND hashes "${hash}\n")
endforeach()
file(READ ${IN} text)
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 version)
string(REPLACE "var VERSION = 'unbuilt';" "var VERSION = '${version}';" text "${text}")
file(WRITE ${OUT} "${text}")
