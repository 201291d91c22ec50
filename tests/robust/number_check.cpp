// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_check.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/number.h"

namespace zel::robust {
namespace {

// Walks a text as the reading sees it: blanks, tabs and line feeds do not exist.
class Cursor {
public:
    // Keeps a reference, so the string has to outlive the cursor.
    explicit Cursor(const std::string& s) : s_(s) {}
    // Moves past blanks before looking, so a second call returns the same character. The end is
    // -1, and the cast to unsigned char keeps bytes from 0x80 up from turning negative and being
    // taken for it.
    int peek() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n')) ++i_;
        return i_ < s_.size() ? static_cast<unsigned char>(s_[i_]) : -1;
    }
    void next() {
        peek();
        ++i_;
    }
    size_t mark() const { return i_; }
    void rewind(size_t m) { i_ = m; }

private:
    const std::string& s_;
    size_t i_ = 0;
};

bool digit(int c) { return c >= '0' && c <= '9'; }

// The number a text begins with, as the reading rule cuts it out.
struct Parts {
    bool neg = false;
    std::string whole, frac;  // digits before and after the point
    bool expNeg = false;
    // Kept as text because an exponent may have more digits than an integer holds.
    std::string expDigits;
    long long exponent() const;  // saturated
    std::string plain() const;   // without sign, for from_chars
};
Parts parseParts(const std::string& text);

// Decimal exponent of the leading nonzero digit, saturated; only its sign matters.
long long magnitude(const std::string& whole, const std::string& frac, long long exp) {
    // Needs a nonzero digit in one of the two parts. "123" gives 2 and "0.05" gives -2, since the
    // 5 is the second digit after the point.
    long long m = 0;
    size_t k = whole.find_first_not_of('0');
    if (k != std::string::npos) {
        m = static_cast<long long>(whole.size() - k) - 1;
    } else {
        k = frac.find_first_not_of('0');
        m = -static_cast<long long>(k) - 1;
    }
    return m + exp;
}

// The backslash is escaped too, so an escape in the report cannot be confused with a text that
// contained one.
std::string shown(const std::string& s) {
    std::string r;
    for (size_t i = 0; i < s.size() && i < 160; ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            r.push_back(static_cast<char>(c));
        } else {
            char b[8];
            std::snprintf(b, sizeof b, "\\x%02x", c);
            r += b;
        }
    }
    if (s.size() > 160) r += "... (" + std::to_string(s.size()) + " bytes)";
    return r;
}

// Does not return, so the code after a failed check may rely on the tested condition.
[[noreturn]] void finding(const std::string& what, const std::string& text) {
    std::fprintf(stderr, "number text finding: %s\n  text: \"%s\"\n", what.c_str(), shown(text).c_str());
    std::abort();
}

Reading implReading(const std::string& text) {
    Reading r;
    try {
        r.value = readNumber(text);
    } catch (const ComputeFault& f) {
        // Overflow is the one fault the reading rule allows for; another kind ends the run.
        if (f.kind != FaultKind::Overflow) finding("reading faulted with a kind other than overflow", text);
        r.overflow = true;
    }
    return r;
}

std::string g17(double v) {
    char b[40];
    // Seventeen significant digits tell any two different doubles apart.
    std::snprintf(b, sizeof b, "%.17g", v);
    return b;
}

void agree(const std::string& text) {
    Reading want = referenceReading(text);
    Reading got = implReading(text);
    if (want.overflow != got.overflow)
        finding(std::string("reading ") + (got.overflow ? "faulted" : "did not fault") + ", the rule says " +
                    (want.overflow ? "overflow" : g17(want.value)),
                text);
    // A NaN from the reading equals nothing and is reported; -0 and 0 count as equal.
    if (!want.overflow && !(want.value == got.value))
        finding("read " + g17(got.value) + ", the rule says " + g17(want.value), text);
}

// The shape of a standard result text, as far as it is fixed.
void checkShape(double d, const std::string& t) {
    size_t i = 0;
    auto bad = [&](const char* why) { finding(std::string("result text of ") + g17(d) + ": " + why, t); };
    // True for -0 as well, so that too must be written as a plain 0.
    if (d == 0) {
        if (t != "0") bad("zero is not written 0");
        return;
    }
    bool neg = !t.empty() && t[0] == '-';
    if (neg != (d < 0)) bad("sign");
    if (neg) ++i;
    size_t wholeStart = i;
    while (i < t.size() && digit(t[i])) ++i;
    std::string whole = t.substr(wholeStart, i - wholeStart);
    if (whole.empty()) bad("no digit before the point");
    if (whole.size() > 1 && whole[0] == '0') bad("leading zero");
    std::string frac;
    if (i < t.size() && t[i] == '.') {
        size_t f = ++i;
        while (i < t.size() && digit(t[i])) ++i;
        frac = t.substr(f, i - f);
        if (frac.empty()) bad("trailing point");
        if (frac.back() == '0') bad("trailing zero");
    }
    if (i < t.size()) {
        if (t[i] != 'E') bad("unexpected character");
        ++i;
        if (i >= t.size() || (t[i] != '+' && t[i] != '-')) bad("exponent without sign");
        size_t e = ++i;
        while (i < t.size() && digit(t[i])) ++i;
        if (i - e < 2) bad("fewer than two exponent digits");
        if (i != t.size()) bad("text goes on after the exponent");
    }
    std::string sig = whole + frac;
    size_t first = sig.find_first_not_of('0');
    size_t last = sig.find_last_not_of('0');
    if (first == std::string::npos) bad("nonzero value written as zero");
    if (!frac.empty()) last = sig.size() - 1;
    // Zeros at either end do not count: 0.00123 has three digits here and 1200 has two.
    if (last - first + 1 > 15) bad("more than 15 significant digits");
}

// Writing a finite double, reading the text back and writing again.
void roundTrip(double d) {
    std::string t = resultText(d);
    checkShape(d, t);
    agree(t);
    Reading back = referenceReading(t);
    // The largest double, about 1.7976931348623157E+308, rounds to 1.79769313486232E+308, which is
    // beyond what a double can hold.
    if (back.overflow) {
        // Only the 15-digit rounding of the very largest doubles lies beyond the range.
        if (std::fabs(d) < 1.797693134862315e308) finding("text of " + g17(d) + " reads as overflow", t);
        return;
    }
    // The texts are compared and not the values, because 15 digits can lose the last bits: 0.1 +
    // 0.2 is written 0.3, reads back as a slightly different double, and is written 0.3 again.
    std::string again = resultText(back.value);
    if (again != t) finding("written again as \"" + again + "\"", t);
    if (d == 0) return;  // written "0", checked above
    // The text must be d rounded to 15 significant digits: within half a unit of
    // the 15th digit at d's own scale (one digit finer just below a power of ten).
    Parts p = parseParts(t);
    std::string plain = p.plain();
    long double tl = 0;
    std::from_chars(plain.data(), plain.data() + plain.size(), tl);
    long double dl = std::fabs(static_cast<long double>(d));
    long long lead = magnitude(p.whole, p.frac, p.exponent());
    std::string sig = p.whole + p.frac;
    size_t first = sig.find_first_not_of('0');
    bool powerOfTen = first == sig.find_last_not_of('0') && sig[first] == '1';
    // For 123.456 lead is 2, so the 15th digit has the unit 10^-12. If d lies just below 1 and is
    // written 1, lead is 0 while d's own leading digit is one place lower, and the unit becomes
    // 10^-15.
    long long unit = lead - 14 - (powerOfTen && dl < tl ? 1 : 0);
    long double allowed = 0.5L * std::pow(10.0L, static_cast<long double>(unit));
    // The extra 1e-18 of d leaves room for rounding in the long double arithmetic itself.
    if (std::fabs(tl - dl) > allowed + 1e-18L * dl)
        finding("text of " + g17(d) + " is not its 15-digit rounding", t);
}

}  // namespace

namespace {

Parts parseParts(const std::string& text) {
    Cursor c(text);
    Parts p;
    if (c.peek() == '+' || c.peek() == '-') {
        p.neg = c.peek() == '-';
        c.next();
    }
    bool point = false;
    // Blanks vanish even between digits, so "1 2E3" is 12 with exponent 3. A second point ends the
    // number, so "1.2.3" is 1.2.
    for (;;) {
        int ch = c.peek();
        if (digit(ch)) {
            (point ? p.frac : p.whole).push_back(static_cast<char>(ch));
        } else if (ch == '.' && !point) {
            point = true;
        } else {
            break;
        }
        c.next();
    }
    if (p.whole.empty() && p.frac.empty()) return p;
    size_t m = c.mark();
    int e = c.peek();
    if (e == 'E' || e == 'e' || e == 'D' || e == 'd') {
        c.next();
        if (c.peek() == '+' || c.peek() == '-') {
            p.expNeg = c.peek() == '-';
            c.next();
        }
        while (digit(c.peek())) {
            p.expDigits.push_back(static_cast<char>(c.peek()));
            c.next();
        }
        // An exponent letter without digits is not part of the number: "5E-" is 5, and the sign
        // already noted is dropped.
        if (p.expDigits.empty()) {
            p.expNeg = false;
            c.rewind(m);
        }
    }
    return p;
}

long long Parts::exponent() const {
    long long exp = 0;
    for (char d : expDigits) {
        exp = exp * 10 + (d - '0');
        // Stopping just past 10^12 keeps the next product in range and lets magnitude() add the
        // digit position without overflowing.
        if (exp > 1000000000000LL) break;
    }
    return expNeg ? -exp : exp;
}

std::string Parts::plain() const {
    // An empty side is filled with 0, so ".5" becomes 0.5 and "5." becomes 5.0.
    std::string num = (whole.empty() ? "0" : whole) + "." + (frac.empty() ? "0" : frac);
    if (!expDigits.empty()) num += std::string("e") + (expNeg ? "-" : "") + expDigits;
    return num;
}

}  // namespace

Reading referenceReading(const std::string& text) {
    Parts p = parseParts(text);
    Reading r;
    // Without digits the result is the default Reading, even after a sign or a lone point.
    if (p.whole.empty() && p.frac.empty()) return r;
    std::string num = p.plain();
    double v = 0;
    auto res = std::from_chars(num.data(), num.data() + num.size(), v);
    if (res.ptr != num.data() + num.size() && res.ec == std::errc())
        finding("reference conversion stopped early", text);
    if (res.ec == std::errc::result_out_of_range) {
        // from_chars reports too large and too small with the same code, and the exponent of the
        // leading digit separates them. 1E400 gives 400 and overflows; 1E-400 gives -400 and reads
        // as zero.
        if (magnitude(p.whole, p.frac, p.exponent()) >= 0) {
            r.overflow = true;
            return r;
        }
        v = 0;
    } else if (res.ec != std::errc()) {
        finding("reference conversion failed", text);
    }
    r.value = p.neg ? -v : v;
    return r;
}

void checkNumberInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    agree(text);
    Reading r = implReading(text);
    if (!r.overflow) roundTrip(r.value);
    if (size >= sizeof(double)) {
        double d;
        // Copied bytewise because data need not be aligned for a double.
        std::memcpy(&d, data, sizeof d);
        // The bytes may just as well form a NaN or an infinity, and roundTrip() needs a finite
        // value.
        if (std::isfinite(d)) roundTrip(d);
    }
}

}  // namespace zel::robust
