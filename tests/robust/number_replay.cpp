// SPDX-License-Identifier: GPL-3.0-or-later
// Replays the number-text corpus through the fuzz checks, plus long texts built here.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "number_check.h"

namespace {

// Times one input and ends the run with status 1 if it took over two seconds. A disagreement
// aborts inside checkNumberInput, so getting past that call means the properties held. A linear
// reading of the 1 MB texts stays far below the limit, while a quadratic one needs about 10^12
// steps.
void check(const std::string& name, const std::string& text) {
    auto t0 = std::chrono::steady_clock::now();
    zel::robust::checkNumberInput(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    if (ms > 2000) {
        std::fprintf(stderr, "%s: %.0f ms for %zu bytes\n", name.c_str(), ms, text.size());
        std::exit(1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    size_t n = 0;
    for (int a = 1; a < argc; ++a) {
        std::vector<fs::path> files;
        // A directory is taken one level deep, without its subdirectories; another argument is
        // read as a file.
        if (fs::is_directory(argv[a])) {
            for (auto& e : fs::directory_iterator(argv[a]))
                if (e.is_regular_file()) files.push_back(e.path());
        } else {
            files.emplace_back(argv[a]);
        }
        for (auto& f : files) {
            // Binary mode keeps line ends and odd bytes as they are in the corpus.
            std::ifstream in(f, std::ios::binary);
            if (!in) {
                std::fprintf(stderr, "cannot read %s\n", f.c_str());
                return 2;
            }
            check(f.string(), std::string(std::istreambuf_iterator<char>(in), {}));
            ++n;
        }
    }
    // A megabyte of digits in the places where a reading could go quadratic.
    const std::string mb(1 << 20, '7');
    const std::string zeros(1 << 20, '0');
    // 2^19 rounds of two characters give the same 2^20 bytes as the other long texts.
    const std::string spaced = [] {
        std::string s;
        for (int i = 0; i < (1 << 19); ++i) s += "9 ";
        return s;
    }();
    // These are built here so that the corpus need not hold megabyte files. They also run when no
    // argument is given.
    const std::pair<const char*, std::string> built[] = {
        {"1 MB of digits", mb},
        {"1 MB of digits after a point", "0." + mb},
        {"1 MB of zeros then 1", "0." + zeros + "1"},
        {"1 MB of zeros then 1 and an exponent", zeros + "1e-999"},
        {"1 MB exponent", "1e" + mb},
        {"1 MB negative exponent", "1e-" + mb},
        {"1 MB of blanks", std::string(1 << 20, ' ')},
        {"1 MB of digits and blanks", spaced},
        {"1 MB of points", std::string(1 << 20, '.')},
    };
    for (auto& [name, text] : built) {
        check(name, text);
        ++n;
    }
    std::printf("%zu inputs checked\n", n);
    return 0;
}
