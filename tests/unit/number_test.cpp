// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "app/number.h"
#include "tests/unit/param_name.h"

using namespace zel;

// Tables of text and double pairs check readNumber and resultText, with paramName turning each
// text or value into its test name. Further tests catch ComputeFault and compare its kind, repeat
// some conversions under a comma decimal mark, and build Num expressions whose fault must come out
// of value(). The locale is process-wide state, so its fixture saves it before the switch and
// restores it after each test.
struct ReadCase {
    const char* text;
    double value;
};

class ReadNumber : public ::testing::TestWithParam<ReadCase> {};

// The doubles are compared exactly, without a tolerance, so reading must give the very double the
// compiler makes of the expected literal.
TEST_P(ReadNumber, ReadsTheLeadingNumber) {
    EXPECT_EQ(readNumber(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// Blanks, tabs and line feeds are skipped even inside a number, so "1 2" reads 12 and "3 E 2"
// reads 300, but a carriage return ends the reading and "\r5" gives 0. D marks an exponent as E
// does, and an exponent without digits is dropped: "2E+" reads 2.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadNumber,
    ::testing::Values(ReadCase{"12abc", 12}, ReadCase{"1 2", 12}, ReadCase{".5", 0.5}, ReadCase{"1,5", 1},
                      ReadCase{"2.5E3", 2500}, ReadCase{"2.5d3", 2500}, ReadCase{"2.5D+3", 2500},
                      ReadCase{"2.5e-3", 0.0025}, ReadCase{"-3", -3}, ReadCase{"+4", 4}, ReadCase{"abc", 0},
                      ReadCase{"", 0}, ReadCase{"   ", 0}, ReadCase{" \t\n7\t", 7}, ReadCase{"- 3", -3},
                      ReadCase{"1.2.3", 1.2}, ReadCase{"2E", 2}, ReadCase{"2E+", 2}, ReadCase{"2Ex", 2},
                      ReadCase{"&H10", 0}, ReadCase{"&O7", 0}, ReadCase{"-", 0}, ReadCase{".", 0},
                      ReadCase{"-.25", -0.25}, ReadCase{"5.", 5}, ReadCase{"\r5", 0}, ReadCase{"1e-999", 0},
                      ReadCase{"0.333333333333333", 0.333333333333333}, ReadCase{"１２", 0},
                      ReadCase{"3 E 2", 300}),
    [](const auto& info) { return test::paramName(info.param.text); });

// Too large a number throws from readNumber itself, while the too small "1e-999" in the table
// above reads 0. The last exponent has twenty digits and does not fit a 64-bit integer.
TEST(ReadNumberFaults, NumberBeyondTheRangeOfADoubleFaults) {
    for (const char* t : {"1e400", "-1e309", "1D999", "9e99999999999999999999"}) {
        try {
            readNumber(t);
            ADD_FAILURE() << t << " did not fault";
        } catch (const ComputeFault& f) {
            EXPECT_EQ(f.kind, FaultKind::Overflow) << t;
        }
    }
}

struct WriteCase {
    double value;
    const char* text;
};

class ResultText : public ::testing::TestWithParam<WriteCase> {};

TEST_P(ResultText, WritesTheStandardText) { EXPECT_EQ(resultText(GetParam().value), GetParam().text); }

// Results keep 15 significant digits, so 5486.342623999991 loses its last digit. Exponent form
// starts at 1E+15 and below 0.0001: 123456789012345 and 0.0001 stay plain, 0.00001 becomes 1E-05.
INSTANTIATE_TEST_SUITE_P(
    Values, ResultText,
    ::testing::Values(WriteCase{1.0 / 3, "0.333333333333333"}, WriteCase{2.0 / 3, "0.666666666666667"},
                      WriteCase{12500, "12500"}, WriteCase{-0.25, "-0.25"}, WriteCase{0, "0"},
                      WriteCase{-0.0, "0"}, WriteCase{1.5e-7, "1.5E-07"}, WriteCase{1e15, "1E+15"},
                      WriteCase{123456789012345, "123456789012345"}, WriteCase{0.0001, "0.0001"},
                      WriteCase{0.00001, "1E-05"}, WriteCase{-2.5e20, "-2.5E+20"}, WriteCase{1e-300, "1E-300"},
                      WriteCase{5486.342623999991, "5486.34262399999"}, WriteCase{8, "8"},
                      WriteCase{0.1 + 0.2, "0.3"}),
    [](const auto& info) {
        // Named by the exact value written, so -0 and 0.1 + 0.2 stay apart from 0 and 0.3.
        char exact[32];
        // Seventeen significant digits tell any two different doubles apart. The longest text,
        // with sign, point and a three-digit exponent, takes 24 characters and fits the buffer.
        std::snprintf(exact, sizeof exact, "%.17G", info.param.value);
        return test::paramName(exact);
    });

// The process switched to a locale whose decimal mark is a comma, as a desktop session may be.
class CommaDecimalLocale : public ::testing::Test {
protected:
    void SetUp() override {
        // A null name only queries the locale. The answer is copied because a later setlocale call
        // may overwrite the returned string.
        saved_ = std::setlocale(LC_ALL, nullptr);
        // A locale that is not installed makes setlocale return null and change nothing, so the
        // next name is tried.
        for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
            if (std::setlocale(LC_ALL, name)) break;
        // This checks the mark in force rather than the loop's outcome. If no name worked, the
        // fatal failure skips the test body, and TearDown still runs.
        ASSERT_STREQ(std::localeconv()->decimal_point, ",")
            << "no comma-decimal locale available (scripts/setup generates de_DE.UTF-8)";
    }
    void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

private:
    std::string saved_;
};

TEST_F(CommaDecimalLocale, ReadingKeepsThePoint) {
    EXPECT_EQ(readNumber("2.5E3"), 2500);
    EXPECT_EQ(readNumber("0.333333333333333"), 0.333333333333333);
    // A reader that followed the locale would take the comma as the decimal mark and give 1.5.
    EXPECT_EQ(readNumber("1,5"), 1);
}

TEST_F(CommaDecimalLocale, ResultTextKeepsThePoint) {
    EXPECT_EQ(resultText(2.0 / 3), "0.666666666666667");
    EXPECT_EQ(resultText(-1.5e-7), "-1.5E-07");
    EXPECT_EQ(viaText(Num(1) / 3).value(), 0.333333333333333);
}

// A faulted result carries its fault on and throws it where its value is used.
TEST(CheckedNumber, EveryOperationFaultsOnANonFiniteResult) {
    struct Case {
        // Lambdas without captures convert to plain function pointers, so each expression is
        // evaluated only when op is called.
        Num (*op)();
        FaultKind kind;
    };
    // The first fault wins: in the case that subtracts a negative root from the logarithm of 1/0,
    // the left operand's DivideByZero is expected. A raw NaN counts as Overflow. The largest
    // double overflows in viaText because 15 digits round it up to 1.79769313486232E+308, beyond
    // the range.
    const Case cases[] = {
        {[] { return Num(1) / 0; }, FaultKind::DivideByZero},
        {[] { return Num(0) / 0; }, FaultKind::DivideByZero},
        {[] { return Num(5.2) / (Num(3) / 0); }, FaultKind::DivideByZero},
        {[] { return Num(1e308) * 10; }, FaultKind::Overflow},
        {[] { return Num(1e308) + 1e308; }, FaultKind::Overflow},
        {[] { return Num(-1e308) - 1e308; }, FaultKind::Overflow},
        {[] { return pow(Num(-4), 0.5); }, FaultKind::NegativeRoot},
        {[] { return pow(Num(0), -1); }, FaultKind::DivideByZero},
        {[] { return pow(Num(1e200), 2); }, FaultKind::Overflow},
        {[] { return log10(Num(0)); }, FaultKind::LogDomain},
        {[] { return log10(Num(-1)); }, FaultKind::LogDomain},
        // A raw double entering a formula is checked like a result.
        {[] { return Num(2) * std::exp(1000.0); }, FaultKind::Overflow},
        {[] { return Num(1) + std::sqrt(-1.0); }, FaultKind::Overflow},
        {[] { return Num(-std::numeric_limits<double>::infinity()); }, FaultKind::Overflow},
        {[] { return -(pow(Num(-4), 0.5) + 1) * 2; }, FaultKind::NegativeRoot},
        {[] { return log10(Num(1) / 0) - pow(Num(-1), 0.5); }, FaultKind::DivideByZero},
        {[] { return viaText(Num(1.7976931348623157e308)); }, FaultKind::Overflow},
    };
    for (const Case& c : cases) {
        // This call stands outside the try block, so arithmetic that threw at once, instead of
        // returning a faulted Num, would fail the test.
        EXPECT_TRUE(c.op().faulted());
        try {
            c.op().value();
            ADD_FAILURE() << "no fault";
        } catch (const ComputeFault& f) {
            EXPECT_EQ(f.kind, c.kind);
        }
    }
}

// The product 1e-600 is too small for a double and becomes 0 without a fault. A negative base
// faults with the exponent 0.5 but not with 3.
TEST(CheckedNumber, UnderflowAndIntegerPowersOfNegativesAreNoFault) {
    EXPECT_EQ((Num(1e-300) * 1e-300).value(), 0.0);
    EXPECT_EQ(pow(Num(-2), 3).value(), -8.0);
    EXPECT_EQ(pow(Num(0), 0.5).value(), 0.0);
    EXPECT_EQ(log10(Num(1000)).value(), 3.0);
}

TEST(CheckedNumber, ViaTextRoundsToTheDisplayedDigits) {
    // The double nearest 1/3 differs from this literal in the sixteenth digit, so the two are
    // equal only after rounding to 15 digits.
    EXPECT_EQ(viaText(Num(1) / 3).value(), 0.333333333333333);
}
