# `make deb`: a Debian package of what `make install` installs, built by CPack's DEB
# generator. The install rules already say what goes where (programs stripped, manual
# pages, the default archiver commands), so the package cannot drift from them, and no
# debian/ directory has to be kept in step with the build.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvo)
set(CPACK_PACKAGE_VERSION ${ORVO_VERSION})
set(CPACK_PACKAGE_VENDOR "ORVO")
set(ORVO_PACKAGE_MAINTAINER "ORVO maintainers <orvo@localhost>" CACHE STRING
    "The Maintainer field of the Debian package")
set(CPACK_PACKAGE_CONTACT "${ORVO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "offline mail reader for QWK packets, with its reply editor")
set(CPACK_PACKAGE_DESCRIPTION
    "ORVO reads the QWK mail packets of bulletin-board systems in a terminal: \
conferences, messages, search, saving and printing, and replies that it packs \
into a reply packet for upload. ORVE is its full-screen reply editor.")
set(CPACK_DEBIAN_PACKAGE_SECTION mail)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Depends: the libraries the two programs link, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The archivers the default commands of doc/archivers.conf run; ZIP packets are unpacked
# by the built-in unpacker, unzip is only for the forms it does not read.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "zip, arc, lhasa, jlha-utils, 7zip, arj")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "unzip")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
