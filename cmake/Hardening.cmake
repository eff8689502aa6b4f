# Debian's hardening flags for every build but Debug: fortified libc calls,
# a stack protector, position-independent executables and a read-only
# relocation table bound at start. Where the flags given already fortify
# (dpkg-buildflags does), they are not repeated.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT MSVC AND NOT WIN32 AND NOT APPLE
   AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  include(CheckPIESupported)
  check_pie_supported(LANGUAGES CXX)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)

  set(quorbel_flags "${CMAKE_CXX_FLAGS} ${CMAKE_CPPFLAGS}")
  # Fortification needs an optimising build: a build type that optimises, or
  # a type None whose flags ask for it.
  if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$"
     OR quorbel_flags MATCHES "(^| )-O[1-3s]( |$)")
    if(NOT quorbel_flags MATCHES "_FORTIFY_SOURCE")
      add_compile_definitions(_FORTIFY_SOURCE=2)
    endif()
  endif()
  if(NOT quorbel_flags MATCHES "-fstack-protector")
    add_compile_options(-fstack-protector-strong)
  endif()
  add_link_options(-Wl,-z,relro,-z,now)
endif()
