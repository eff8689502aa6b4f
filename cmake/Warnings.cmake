# One set of warnings for every target of the tree: quorbel_warnings. After
# all rooms are read, quorbel_link_warnings() links it to every compiled
# target, so a new target cannot miss it. QUORBEL_WERROR (on in CI) makes the
# warnings errors.
option(QUORBEL_WERROR "Treat compiler warnings as errors" OFF)

add_library(quorbel_warnings INTERFACE)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT MSVC) # not clang-cl
  target_compile_options(quorbel_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
    $<$<BOOL:${QUORBEL_WERROR}>:-Werror>)
  # GCC 12 reports overlapping copies inside libstdc++'s own string
  # concatenation (a known false positive of its -Wrestrict at -O2).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(quorbel_warnings INTERFACE -Wno-restrict)
  endif()
elseif(MSVC)
  target_compile_options(quorbel_warnings INTERFACE /W4 $<$<BOOL:${QUORBEL_WERROR}>:/WX>)
endif()

function(quorbel_link_warnings dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      get_target_property(libraries ${target} LINK_LIBRARIES)
      if(NOT "quorbel_warnings" IN_LIST libraries)
        target_link_libraries(${target} PRIVATE quorbel_warnings)
      endif()
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    quorbel_link_warnings(${subdir})
  endforeach()
endfunction()
