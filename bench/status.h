// SPDX-License-Identifier: GPL-3.0-or-later
// A field of /proc/self/status in KiB ("VmHWM", "VmRSS"), 0 when unknown.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <cstring>

inline long statusKiB(const char* field) {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    const size_t n = std::strlen(field);
    long kib = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, field, n) == 0 && line[n] == ':') kib = std::atol(line + n + 1);
    std::fclose(f);
    return kib;
}
