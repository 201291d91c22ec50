// SPDX-License-Identifier: GPL-3.0-or-later
// The one QApplication of a view-test process, on the offscreen platform
// unless QT_QPA_PLATFORM says otherwise, with the program's fonts.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>

#include "app/view/fonts.h"

namespace zel {

inline void ensureTestApplication() {
    if (qApp) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "zelvaro-viewtest";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ASSERT_TRUE(installFonts());
}

}  // namespace zel
