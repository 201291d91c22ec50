// SPDX-License-Identifier: GPL-3.0-or-later
// Properties of the number texts, shared by the fuzz target and its corpus replay.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace zel::robust {

// What a text reads as under the reading rule, worked out independently of readNumber.
struct Reading {
    bool overflow = false;
    double value = 0;
};
Reading referenceReading(const std::string& text);

// Checks one input; prints what disagrees and aborts on a finding.
void checkNumberInput(const uint8_t* data, size_t size);

}  // namespace zel::robust
