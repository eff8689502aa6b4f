# cmake -DFILE=metainfo.xml -DVERSION=x.y.z -P CheckRelease.cmake
file(READ ${FILE} text)
string(REGEX MATCH "<release version=\"([^\"]*)\"" found "${text}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "newest release in ${FILE} is '${CMAKE_MATCH_1}', the project is ${VERSION}")
endif()
