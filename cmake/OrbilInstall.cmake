# Installation: the program directory PREFIX/lib/orbil holds every deliverable together (programs,
# engine, back-ends, data files, help pages, translations), as in the build tree's bin folder;
# PREFIX/bin holds relative links to the three programs. The programs find the program directory
# through /proc/self/exe, which names the file behind the link, and their libraries through the
# RPATH $ORIGIN. Beside them: manual pages, the desktop entry, the icon and the MIME types.
set(ORBIL_INSTALL_PROGRAM_DIR lib/orbil)

install(TARGETS orbil orbil-asm orbil-lsp Parser OrbilDialogs TGT_Z80 TGT_51 TGT_AVR TGT_48
  RUNTIME DESTINATION ${ORBIL_INSTALL_PROGRAM_DIR}
  LIBRARY DESTINATION ${ORBIL_INSTALL_PROGRAM_DIR})
list(TRANSFORM ORBIL_DATA_FILES PREPEND ${PROJECT_SOURCE_DIR}/data/ OUTPUT_VARIABLE orbil_data_sources)
install(FILES ${orbil_data_sources} DESTINATION ${ORBIL_INSTALL_PROGRAM_DIR})
# The help pages and the translations are produced into the build tree's program directory by
# their own targets; they are installed when they are there.
install(DIRECTORY ${ORBIL_BIN_DIR}/help DESTINATION ${ORBIL_INSTALL_PROGRAM_DIR} OPTIONAL)
install(DIRECTORY ${ORBIL_BIN_DIR}/translations/ DESTINATION ${ORBIL_INSTALL_PROGRAM_DIR}/translations OPTIONAL
  FILES_MATCHING PATTERN "*.qm")

foreach(program orbil orbil-asm orbil-lsp)
  install(CODE "
    set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/${program}\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
    file(REMOVE \"\${link}\")
    message(STATUS \"Installing: \${link} -> ../${ORBIL_INSTALL_PROGRAM_DIR}/${program}\")
    file(CREATE_LINK \"../${ORBIL_INSTALL_PROGRAM_DIR}/${program}\" \"\${link}\" SYMBOLIC)")
endforeach()

# Manual pages, with the version filled in and compressed as Debian wants them.
find_program(ORBIL_GZIP gzip REQUIRED)
set(orbil_man_pages)
foreach(page orbil orbil-asm orbil-lsp)
  configure_file(${PROJECT_SOURCE_DIR}/docs/man/${page}.1.in ${CMAKE_BINARY_DIR}/man/${page}.1 @ONLY)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/man/${page}.1.gz
    COMMAND ${ORBIL_GZIP} -9nf -k ${CMAKE_BINARY_DIR}/man/${page}.1
    DEPENDS ${CMAKE_BINARY_DIR}/man/${page}.1)
  list(APPEND orbil_man_pages ${CMAKE_BINARY_DIR}/man/${page}.1.gz)
endforeach()
add_custom_target(orbil_man_pages ALL DEPENDS ${orbil_man_pages})
install(FILES ${orbil_man_pages} DESTINATION share/man/man1)

install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/orbil.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/orbil-mime.xml DESTINATION share/mime/packages RENAME orbil.xml)
install(FILES ${PROJECT_SOURCE_DIR}/data/appicon/orbil.svg DESTINATION share/icons/hicolor/scalable/apps)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/data/appicon/orbil-${size}.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME orbil.png)
endforeach()
