# Installing and packaging: `cmake --install BUILD --prefix DIR` lays out
#   bin/quillet, bin/quillet-print
#   share/quillet/AppData/        the shipped data files (read only)
#   share/applications/quillet.desktop
#   share/icons/hicolor/.../apps/quillet.{svg,png}
# and `cpack -G DEB` in the build folder wraps the same into a .deb whose
# library dependencies dpkg-shlibdeps finds.
install(TARGETS quillet quillet-print RUNTIME DESTINATION bin)

# The program finds these in ../share/quillet/AppData beside its bin folder.
file(GLOB QUILLET_SHIPPED_DATA CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/AppData/*.xml)
install(FILES ${QUILLET_SHIPPED_DATA} DESTINATION share/quillet/AppData)

install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/quillet.desktop
        DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/quillet.svg
        DESTINATION share/icons/hicolor/scalable/apps)
foreach(size 16 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/quillet-${size}.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME quillet.png)
endforeach()

set(QUILLET_PACKAGE_MAINTAINER "Quillet developers <quillet@localhost>"
    CACHE STRING "Maintainer field of the .deb package")
set(CPACK_PACKAGE_NAME quillet)
set(CPACK_PACKAGE_VENDOR Quillet)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "fast editor for PHP, HTML, CSS, JavaScript, JSON and XML with a PHP debugger")
set(CPACK_PACKAGE_DESCRIPTION
    "Quillet is a native desktop editor for web development files with its own\n\
syntax colouring of mixed PHP, HTML, CSS and JavaScript, a structure tree,\n\
completion, find and replace, and a debugger client for Xdebug.")
set(CPACK_PACKAGE_CONTACT ${QUILLET_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QUILLET_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see it: the platform plugins.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The editor fonts' stand-ins, and the engine the debugger talks to.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "php-xdebug")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
include(CPack)
