// SPDX-License-Identifier: GPL-3.0-or-later
// Readable GoogleTest parameter names from short texts: "2.5E-3" names "2p5Eminus3".
#pragma once
#include <cstdio>
#include <string>
#include <string_view>

namespace zel::test {

// Maps a text byte by byte to the letters, digits and underscores GoogleTest accepts in a name,
// which must not be empty. Texts of one suite must give different names.
inline std::string paramName(std::string_view text) {
    if (text.empty()) return "empty";
    std::string name;
    // Unsigned, so a UTF-8 byte such as 0xEF prints as xEF and not as a sign-extended FFFFFFEF.
    for (unsigned char c : text) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            name.push_back(static_cast<char>(c));
            continue;
        }
        switch (c) {
        case '.': name += "p"; break;
        case ',': name += "comma"; break;
        case '-': name += "minus"; break;
        case '+': name += "plus"; break;
        case '&': name += "amp"; break;
        case ' ': name += "_"; break;
        case '\t': name += "tab"; break;
        case '\n': name += "lf"; break;
        case '\r': name += "cr"; break;
        default: {
            // Holds x, two hex digits and the terminator.
            char hex[4];
            std::snprintf(hex, sizeof hex, "x%02X", c);
            name += hex;
        }
        }
    }
    return name;
}

}  // namespace zel::test
