# cmake -DFILE=metainfo.xml -DVERSION=x.y [-DCHANGELOG=changelog] -P CheckRelease.cmake
file(READ ${FILE} text)
string(REGEX MATCH "<release version=\"([^\"]*)\"" found "${text}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "newest release in ${FILE} is '${CMAKE_MATCH_1}', the project is ${VERSION}")
endif()
# The package's changelog starts with the same version.
if(CHANGELOG)
  file(STRINGS ${CHANGELOG} first LIMIT_COUNT 1)
  if(NOT first MATCHES "^vantle \\(${VERSION}\\) ")
    message(FATAL_ERROR "${CHANGELOG} starts with '${first}', the package is ${VERSION}")
  endif()
endif()
