# Installation and the Debian package (cpack -G DEB).
if(NOT ZELVARO_GUI)
  return()
endif()

include(GNUInstallDirs)
install(TARGETS zelvaro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/resources/icon-program.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME zelvaro.svg)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/zelvaro.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelvaro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Zelvaro)
set(CPACK_PACKAGE_CONTACT "Zelvaro <zelvaro@zelvaro.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Chinese calculator suite for switching power supply design")
set(CPACK_PACKAGE_DESCRIPTION
  "Zelvaro is a desktop calculator suite, in Chinese, for engineers who design switching power
supplies: transformers, inductors, capacitors, wires, EMI chokes, snubbers, heat sinks, a boost
PFC stage and control loops.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.zelvaro.example")
# The libraries (Qt 6 Core, Gui, Widgets, Svg with its icon engine, the C++
# runtime) by dpkg-shlibdeps, or by name where dpkg-dev is missing; the
# window-system plugins and the Chinese fonts by name; the Latin faces of the
# formulas (Times New Roman's metric twin) recommended.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-arphic-uming, fonts-noto-cjk")
find_program(ZEL_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(ZEL_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libqt6widgets6 (>= 6.4), libqt6svg6 (>= 6.4)")
endif()
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")
include(CPack)
