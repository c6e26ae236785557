# Installing: the program's folder goes to lib/quillomath (the executable with
# the recordings and help files it reads beside it), bin/quillomath links to it,
# and the desktop entry, icon and AppStream metainfo go where desktops look.
# An installed folder is read-only; the program then keeps its option and
# score files in the per-user data folder.

set(QM_APP_ID org.quillomath.quillomath)
target_compile_definitions(qm_shell_logic PRIVATE QM_INSTALLED_MARK="${QM_INSTALLED_MARK}")
target_compile_definitions(qm_certificate PRIVATE
  QM_PRINT_MODULE="${QM_PRINT_MODULE_DIR}/$<TARGET_FILE_NAME:qm_print>")
set(QM_INSTALL_DIR lib/quillomath)

install(TARGETS quillomath RUNTIME DESTINATION ${QM_INSTALL_DIR})
# In a folder of its own: a shared object straight in lib/<name>/ makes the
# package run ldconfig for a module no other program loads.
install(TARGETS qm_print LIBRARY DESTINATION ${QM_INSTALL_DIR}/${QM_PRINT_MODULE_DIR})
# The mark of an installed copy: its option and score files go to the per-user
# data folder even where the program folder happens to be writable (~/.local).
install(CODE "file(WRITE \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${QM_INSTALL_DIR}/${QM_INSTALLED_MARK}\" \"\")")
# The compiler's notes only make the files larger; the package's strip leaves them.
install(CODE "
  foreach(f quillomath ${QM_PRINT_MODULE_DIR}/$<TARGET_FILE_NAME:qm_print>)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${QM_INSTALL_DIR}/\${f}\")
  endforeach()
")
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
configure_file(${CMAKE_CURRENT_LIST_DIR}/${QM_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/generated/${QM_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/generated/${QM_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# What Debian asks of every package: the licences, the history and a manual page.
set(qm_doc share/doc/quillomath)
install(FILES ${CMAKE_SOURCE_DIR}/resources/package/copyright DESTINATION ${qm_doc})
set(qm_gz ${CMAKE_BINARY_DIR}/generated/gz)
foreach(qm_doc_file changelog quillomath.6)
  add_custom_command(OUTPUT ${qm_gz}/${qm_doc_file}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${qm_gz}
    COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/resources/package/${qm_doc_file} > ${qm_gz}/${qm_doc_file}.gz
    DEPENDS ${CMAKE_SOURCE_DIR}/resources/package/${qm_doc_file} VERBATIM)
endforeach()
add_custom_target(packagedocs ALL DEPENDS ${qm_gz}/changelog.gz ${qm_gz}/quillomath.6.gz)
install(FILES ${qm_gz}/changelog.gz DESTINATION ${qm_doc})
install(FILES ${qm_gz}/quillomath.6.gz DESTINATION share/man/man6)

# The Debian package (scripts/package.sh): the libraries the executable links
# are found by dpkg-shlibdeps; the rest it needs at run time is named here.
set(CPACK_PACKAGE_NAME quillomath)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quillomath")
set(CPACK_PACKAGE_CONTACT "${QM_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mental arithmetic and telling the time for children")
# Debian's checker wants the lines of the long description under 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Quillomath helps primary-school children practise mental arithmetic\n\
(counting, adding, subtracting, times tables, dividing, fractions, decimals\n\
and percentages) in a two-player Numbers Game, and learn to tell the time\n\
with a speaking clock and a clock game.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QM_HOMEPAGE}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The X11 platform plugin and the fonts the captions are laid out for.
# SDL is opened only when the first sound plays, so the library scan misses it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2, libsdl2-2.0-0")
# On a Wayland desktop Qt runs natively, with the dialogs' titles in their
# frames, only with its Wayland plugin; without it the program runs through
# XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_STRIP_FILES ON)
include(CPack)
# The screenshots the AppStream file points to are published with the home
# page from resources/desktop/screenshots/ (taken from the program under Xvfb).
