// SPDX-License-Identifier: GPL-3.0-or-later
#include "number.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace zel {

// Converts between box text and numbers, and does arithmetic in which a fault travels as a value.
// A faulted Num passes through later operations unchanged, so a formula ends with its first fault.
// readNumber throws instead, and viaText turns that exception back into a faulted Num.
const char* faultText(FaultKind k) {
    switch (k) {
    case FaultKind::DivideByZero: return "除数为零";
    case FaultKind::Overflow: return "溢出";
    case FaultKind::NegativeRoot: return "负数不能开方";
    case FaultKind::LogDomain: return "对数的参数必须大于零";
    }
    return "";
}

static locale_t cLocale() {
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

static bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the leading number once blanks, tabs and newlines are dropped: "1 200.5 mm" gives 1200.5,
// and text that starts with no number gives 0.
double readNumber(const std::string& text) {
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') s.push_back(c);

    std::string num;
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) num.push_back(s[i++]);
    bool point = false;
    size_t digits = 0;
    while (i < s.size()) {
        if (isDigit(s[i])) {
            ++digits;
        } else if (s[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
        num.push_back(s[i++]);
    }
    if (digits == 0) return 0.0;
    // A D exponent is rewritten as E, which strtod understands, so "1.5D3" gives 1500. A mark
    // without digits is ignored: "2e" reads as 2.
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        size_t j = i + 1;
        std::string exp = "E";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp.push_back(s[j++]);
        size_t expDigits = 0;
        while (j < s.size() && isDigit(s[j])) {
            exp.push_back(s[j++]);
            ++expDigits;
        }
        if (expDigits > 0) num += exp;
    }
    // The fixed C locale keeps the point as decimal separator whatever locale the process uses.
    double v = strtod_l(num.c_str(), nullptr, cLocale());
    if (std::isinf(v)) throw ComputeFault{FaultKind::Overflow};
    return v;
}

std::string resultText(double v) {
    // Negative zero also compares equal here; formatting it would give "-0".
    if (v == 0.0) return "0";
    char buf[64];
    {
        // snprintf honours LC_NUMERIC; switch the thread to the C locale around it.
        locale_t old = uselocale(cLocale());
        std::snprintf(buf, sizeof buf, "%.15G", v);
        uselocale(old);
    }
    return buf;
}

Num Num::failed(FaultKind k) {
    Num n(0.0);
    n.faulted_ = true;
    n.kind_ = k;
    return n;
}

// The first faulted operand's fault, else op of the values.
template <class F>
static Num apply(Num a, Num b, F op) {
    // When both operands have faulted, the left one's fault wins.
    if (a.faulted()) return a;
    if (b.faulted()) return b;
    return op(a.value(), b.value());
}

Num operator+(Num a, Num b) { return apply(a, b, [](double x, double y) { return Num(x + y); }); }
Num operator-(Num a, Num b) { return apply(a, b, [](double x, double y) { return Num(x - y); }); }
Num operator*(Num a, Num b) { return apply(a, b, [](double x, double y) { return Num(x * y); }); }
Num operator-(Num a) { return a.faulted() ? a : Num(-a.value()); }

Num operator/(Num a, Num b) {
    return apply(a, b, [](double x, double y) {
        return y == 0.0 ? Num::failed(FaultKind::DivideByZero) : Num(x / y);
    });
}

Num pow(Num base, Num exponent) {
    return apply(base, exponent, [](double b, double e) {
        // A negative base needs a whole exponent: -8 to the power 2 is 64, but to 0.5 std::pow
        // would give NaN.
        if (b < 0 && std::floor(e) != e) return Num::failed(FaultKind::NegativeRoot);
        if (b == 0 && e < 0) return Num::failed(FaultKind::DivideByZero);
        return Num(std::pow(b, e));
    });
}

Num log10(Num a) {
    if (a.faulted()) return a;
    // The negated test also rejects NaN, which a plain <= 0 would let through.
    if (!(a.value() > 0)) return Num::failed(FaultKind::LogDomain);
    return Num(std::log10(a.value()));
}

// Rounds a value to the 15 significant digits its text keeps, so 0.1 + 0.2 comes back as exactly
// the double 0.3.
Num viaText(Num a) {
    if (a.faulted()) return a;
    try {
        return Num(readNumber(resultText(a.value())));
    } catch (const ComputeFault& f) {
        return Num::failed(f.kind);
    }
}

}  // namespace zel
