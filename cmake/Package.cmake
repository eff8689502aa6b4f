# `cpack -G DEB` in the build folder makes vantle_VERSION_ARCH.deb; the
# libraries it needs come from dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME vantle)
set(CPACK_PACKAGE_VENDOR "vexlab")
set(CPACK_PACKAGE_CONTACT "The Quorbel Trainer authors <quorbel-trainer@example.org>")
# The version the programs print (data/changelog starts with it too).
set(CPACK_PACKAGE_VERSION ${QUORBEL_RELEASE_VERSION})
set(CPACK_PACKAGE_HOMEPAGE_URL "https://quorbel-trainer.example.org/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching simulator of the Quorbel 8-bit computer")
# Lines of at most 79 characters: the control file indents each by one.
set(CPACK_PACKAGE_DESCRIPTION
  "Quorbel Trainer (Vantle) simulates the Quorbel, a small 8-bit computer with
256 bytes of memory, sixteen registers and sixteen two-byte instructions.
Programs are entered in hexadecimal grids, loaded from memory images or
assembled in the built-in editor, then run, stepped and broken while memory
and registers stay visible and editable. vantle-cli assembles, runs and
inspects programs without a window, for checking students' work in batch.")
set(CPACK_STRIP_FILES ON)
if(NOT CPACK_GENERATOR)
  set(CPACK_GENERATOR DEB)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The file dialogs and Qt's own buttons in the user's language; the Chinese
# windows need a font with its characters (the one the README's build uses).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-droid-fallback | fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
