// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts and the checked number type used by every formula.
#pragma once
#include <cmath>
#include <stdexcept>
#include <string>

namespace zel {

enum class FaultKind { DivideByZero, Overflow, NegativeRoot, LogDomain };

// Thrown by a failing operation; the dispatcher catches it and ends the handler.
struct ComputeFault {
    FaultKind kind;
};

const char* faultText(FaultKind k);  // Chinese description, e.g. "除数为零"

// Leading-number reading of a box text. Throws ComputeFault{Overflow} when the
// number is beyond the range of a double.
double readNumber(const std::string& text);

// Standard result text: at most 15 significant digits, %G thresholds.
std::string resultText(double v);

// A double whose every operation faults on a non-finite result; building one from
// a raw double checks it the same way, so a non-finite value never enters a formula.
// A faulted number carries its fault through later operations and throws it where
// its value is used, so a write can tell which result failed.
class Num {
public:
    Num(double v) : v_(v), faulted_(!std::isfinite(v)) {}  // NOLINT: implicit on purpose, constants mix freely
    static Num failed(FaultKind k);
    double value() const {  // throws the fault of a faulted number
        if (faulted_) throw ComputeFault{kind_};
        return v_;
    }
    bool faulted() const { return faulted_; }
    FaultKind fault() const { return kind_; }

private:
    double v_;
    bool faulted_ = false;
    FaultKind kind_ = FaultKind::Overflow;
};

Num operator+(Num a, Num b);
Num operator-(Num a, Num b);
Num operator*(Num a, Num b);
Num operator/(Num a, Num b);
Num operator-(Num a);
Num pow(Num base, Num exponent);  // the ^ of the formulas
Num log10(Num a);

// Passes a value through its standard result text and reads it back.
Num viaText(Num a);

}  // namespace zel
