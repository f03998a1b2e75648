# The Debian package orbil_<version>_<arch>.deb (`make package`), made by CPack from the install
# rules with the prefix /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orbil)
set(CPACK_PACKAGE_VENDOR "The Orbil developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "IDE and macro assembler for 8-bit microcontrollers")
set(CPACK_PACKAGE_DESCRIPTION
  "Orbil is an integrated development environment for assembler programs of 8-bit\n\
microcontrollers: a syntax-coloured editor, projects, assembly runs with a\n\
message list, syntax help and the start of an external EPROM emulator.\n\
.\n\
The macro assembler handles the Z80 (with the HD64180 and Z80180), the MCS-51,\n\
the Atmel AVR and the MCS-48. It writes binary images, Intel HEX files,\n\
listings, label tables and symbol files. The command-line assembler orbil-asm\n\
runs the same engine without a window, and the language server orbil-lsp\n\
reports its errors and warnings to editors that speak the Language Server\n\
Protocol.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Orbil developers <info@orbil.dev>")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://orbil.dev/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, not linked: Qt's SVG plugins draw the icons; the windows use DejaVu fonts;
# Qt's own dialogs speak German with Qt's translations.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# The programs' own libraries live in the program directory (found through the RPATH $ORIGIN).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${ORBIL_BIN_DIR})
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

# What Debian asks of every package: the copyright and the changelog in its documentation folder.
configure_file(${PROJECT_SOURCE_DIR}/docs/debian/changelog.in ${CMAKE_BINARY_DIR}/debian/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/debian/changelog.gz
  COMMAND ${ORBIL_GZIP} -9nf -k ${CMAKE_BINARY_DIR}/debian/changelog
  DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog)
add_custom_target(orbil_package_docs ALL DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/docs/debian/copyright ${CMAKE_BINARY_DIR}/debian/changelog.gz
  DESTINATION share/doc/orbil)
install(FILES ${PROJECT_SOURCE_DIR}/docs/debian/lintian-overrides DESTINATION share/lintian/overrides RENAME orbil)

include(CPack)
