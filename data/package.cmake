# The Debian package, made with `cpack -G DEB` in a build folder. Its dependencies are those
# dpkg-shlibdeps finds for the programs, plus what Qt loads as plugins at run time.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quendry)
set(CPACK_PACKAGE_VENDOR "Quendry developers")
set(CPACK_PACKAGE_CONTACT "Quendry developers <quendry@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "card-file address book drawn as a ring binder")
set(CPACK_PACKAGE_DESCRIPTION "Quendry keeps contacts as business cards in an open ring binder, filed under
A to Z tabs. Cards are typed into directly, searched, sorted, printed and
exchanged with Cardfile and comma-delimited files, and files and notes can be
attached to them.

The package also holds Pellick (plick), a telephone dialer for a
Hayes-compatible modem that handles tel: and callto: links, and quendry-cli,
which prints, converts and sorts card files from the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The SVG icon engine draws the dialer's icon; xdg-open launches attached files.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
