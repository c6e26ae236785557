# Installing: the program's folder goes to lib/quillomath (the executable with
# the recordings and help files it reads beside it), bin/quillomath links to it,
# and the desktop entry, icon and AppStream metainfo go where desktops look.
# An installed folder is read-only; the program then keeps its option and
# score files in the per-user data folder.

set(QM_APP_ID org.quillomath.Quillomath)
set(QM_INSTALL_DIR lib/quillomath)

install(TARGETS quillomath RUNTIME DESTINATION ${QM_INSTALL_DIR})
install(TARGETS qm_print LIBRARY DESTINATION ${QM_INSTALL_DIR})
# Whatever data the build put in the program's folder: recordings, help files.
install(DIRECTORY ${QM_PROGRAM_DIR}/ DESTINATION ${QM_INSTALL_DIR}
        FILES_MATCHING PATTERN "*.wav" PATTERN "*.hyp")
# Help files straight from the sources too, should the build not copy them.
file(GLOB QM_HELP_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/help/*.hyp)
install(FILES ${QM_HELP_FILES} DESTINATION ${QM_INSTALL_DIR})

# The program finds its folder through /proc/self/exe, which resolves the link.
install(CODE [[
  set(qm_bin "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin")
  file(MAKE_DIRECTORY "${qm_bin}")
  file(CREATE_LINK ../lib/quillomath/quillomath "${qm_bin}/quillomath" SYMBOLIC)
  message(STATUS "Installing: ${qm_bin}/quillomath -> ../lib/quillomath/quillomath")
]])

install(FILES ${CMAKE_CURRENT_LIST_DIR}/${QM_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${QM_APP_ID}.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${QM_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# The Debian package (scripts/package.sh): the libraries the executable links
# are found by dpkg-shlibdeps; the rest it needs at run time is named here.
set(CPACK_PACKAGE_NAME quillomath)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quillomath")
set(CPACK_PACKAGE_CONTACT "Quillomath developers <quillomath@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mental arithmetic and telling the time for children")
set(CPACK_PACKAGE_DESCRIPTION
    "Quillomath helps primary-school children practise mental arithmetic (counting,\n\
adding, subtracting, times tables, dividing, fractions, decimals and percentages)\n\
in a two-player Numbers Game, and learn to tell the time with a speaking clock\n\
and a clock game.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The X11 and Wayland platform plugins and the fonts the captions are laid out for.
# SDL is opened only when the first sound plays, so the library scan misses it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2, libsdl2-2.0-0")
set(CPACK_STRIP_FILES ON)
include(CPack)
