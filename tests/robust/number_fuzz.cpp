// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the leading-number reading and the standard result text.
#include <cstddef>
#include <cstdint>

#include "number_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zel::robust::checkNumberInput(data, size);
    return 0;
}
