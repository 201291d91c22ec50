# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack before it writes the package.
if(CPACK_DEBIAN_PACKAGE_MAINTAINER STREQUAL "")
  message(FATAL_ERROR "No package maintainer: configure with -DZELVARO_MAINTAINER=\"Name <address>\" "
    "(or export DEBFULLNAME and DEBEMAIL before the first configure)")
endif()
