# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack` in the build folder writes tarnwick_<version>_<arch>.deb.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarnwick)
set(CPACK_PACKAGE_VENDOR "Pellandor Software")
set(CPACK_PACKAGE_CONTACT "${TARNWICK_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.pellandor.example/Tarnwk/Tarnwk.htm")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "loan spread calculator for fixed-rate loans")
# The long description, wrapped for dpkg's 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "Tarnwick solves for one of the loan amount, the term, the annual rate
and the monthly payment of a fixed-rate loan repaid in equal monthly
payments, across a table of seven columns and eleven rows stepped around
the entered values. It prints the table as a one-page payment chart after
an on-screen preview.

The package also holds tarnwick-spread, which prints the same tables on
the command line as text, CSV or JSON.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# dpkg-shlibdeps finds the libraries the programs link; these are the ones that Qt opens
# at run time and that it therefore cannot see.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(TARNWICK_GUI)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS
        # the SQLite driver that Qt Help reads its collection with
        "libqt6sql6-sqlite"
        # Liberation Sans, the window's font
        "fonts-liberation2"
        # Qt's own translations, so that its dialogs and buttons speak the user's language too
        "qt6-translations-l10n")
    # The SVG icon engine and image format plugins are in libqt6svg6, which the program
    # links, so dpkg-shlibdeps names it.
    # On a Wayland desktop the program runs natively with Qt's Wayland platform plugin.
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
    # The xcb platform plugin is part of libqt6gui6, which dpkg-shlibdeps finds; Debian's
    # qt6-qpa-plugins holds only the VNC and touch plugins.
    list(JOIN CPACK_DEBIAN_PACKAGE_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
endif()

include(CPack)
