# SPDX-License-Identifier: GPL-3.0-or-later
# Installation and the Debian package (cpack -G DEB).
if(NOT ZELVARO_GUI)
  return()
endif()

# Whoever builds the package maintains it: Debian's DEBFULLNAME and DEBEMAIL by default.
if(DEFINED ENV{DEBEMAIL} AND NOT "$ENV{DEBEMAIL}" STREQUAL "")
  set(ZEL_DEFAULT_MAINTAINER "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
else()
  set(ZEL_DEFAULT_MAINTAINER "")
endif()
set(ZELVARO_MAINTAINER "${ZEL_DEFAULT_MAINTAINER}" CACHE STRING
  "Maintainer of the Debian package, \"Name <address>\"")

include(GNUInstallDirs)
set(ZEL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/zelvaro)
install(TARGETS zelvaro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/resources/icon-program.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME zelvaro.svg)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/zelvaro.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION ${ZEL_DOCDIR})

# The changelog and the man page, compressed as Debian wants them (-9, no time stamp).
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
set(ZEL_GZIPPED)
foreach(pair "changelog|${CMAKE_BINARY_DIR}/packaging/changelog" "zelvaro.1|${CMAKE_SOURCE_DIR}/packaging/zelvaro.1")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 name)
  list(GET pair 1 source)
  set(gz ${CMAKE_BINARY_DIR}/packaging/${name}.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND gzip -9nc ${source} > ${gz}
    DEPENDS ${source} VERBATIM)
  list(APPEND ZEL_GZIPPED ${gz})
endforeach()
add_custom_target(zelvaro_docs ALL DEPENDS ${ZEL_GZIPPED})
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz DESTINATION ${ZEL_DOCDIR})
install(FILES ${CMAKE_BINARY_DIR}/packaging/zelvaro.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelvaro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Zelvaro)
set(CPACK_PACKAGE_CONTACT "${ZELVARO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZELVARO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Chinese calculator suite for switching power supply design")
# The extended description, within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
  "Zelvaro is a desktop calculator suite, in Chinese, for engineers who design
switching power supplies: transformers, inductors, capacitors, wires, EMI
chokes, snubbers, heat sinks, a boost PFC stage and control loops.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# No homepage field while the project has none.
# The libraries (Qt 6 Core, Gui, Widgets, Svg with its icon engine, the C++
# runtime) by dpkg-shlibdeps, or by name where dpkg-dev is missing; the
# window-system plugins and one Chinese Song face by name; the Latin faces of
# the formulas (Times New Roman's metric twin) recommended.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-arphic-uming | fonts-noto-cjk")
find_program(ZEL_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(ZEL_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libqt6widgets6 (>= 6.4), libqt6svg6 (>= 6.4)")
endif()
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")
# UMing has no bold: with Noto Serif CJK the bold headings of the pictures are drawn bold.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "fonts-noto-cjk")
# cpack stops here rather than write a package without a maintainer.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/PackagingCheck.cmake)
include(CPack)
