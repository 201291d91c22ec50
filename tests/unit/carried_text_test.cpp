// Carried texts that no walk can deliver, set on the disabled box directly.
#include <gtest/gtest.h>

#include "app/model.h"
#include "tests/unit/param_name.h"

using namespace zel;

namespace {

struct CarryCase {
    const char* rset;
    const char* result;  // nullptr: a computation fault, the box keeps its blank
};

class TimingCapacitor : public ::testing::TestWithParam<CarryCase> {};

TEST_P(TimingCapacitor, ComputesFromTheCarriedResistor) {
    Program program;
    program.start();
    Window& page = program.window("zddsdr");
    page.open();
    page.find("Text2")->setText(GetParam().rset);
    program.click(*page.find("Command1"));
    if (GetParam().result) {
        EXPECT_FALSE(program.takeFault());
        EXPECT_EQ(page.find("Text3")->peekText(), GetParam().result);
    } else {
        EXPECT_TRUE(program.takeFault());
        EXPECT_EQ(page.find("Text3")->peekText(), " ");
    }
}

INSTANTIATE_TEST_SUITE_P(Rset, TimingCapacitor,
                         ::testing::Values(CarryCase{"3", "3.33333333333333"}, CarryCase{"3.3", "3.03030303030303"},
                                           CarryCase{"0", nullptr}, CarryCase{"", nullptr}),
                         [](const auto& info) { return test::paramName(info.param.rset); });

}  // namespace
