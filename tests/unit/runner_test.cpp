// SPDX-License-Identifier: GPL-3.0-or-later
// The scenario runner's own rules: outcomes, failure lines and exit kinds.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/scenario/runner.h"

using namespace zel;

namespace {

struct RunCase {
    const char* name;
    const char* script;
    ScenarioResult result;
    const char* output;  // expected start of the first printed line, "" when none
};

class Runner : public ::testing::TestWithParam<RunCase> {};

TEST_P(Runner, PlaysTheScript) {
    std::istringstream in(GetParam().script);
    std::ostringstream out;
    ScenarioResult r = playScenario("s.scn", in, out);
    EXPECT_EQ(r, GetParam().result) << out.str();
    EXPECT_EQ(out.str().substr(0, std::string(GetParam().output).size()), GetParam().output) << out.str();
    if (*GetParam().output == 0) {
        EXPECT_EQ(out.str(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, Runner,
    ::testing::Values(
        RunCase{"comments", "# c\n\n   # d\nexpect ks visible\n", ScenarioResult::Passed, ""},
        RunCase{"textMismatch", "expect ks.Combo1 \"\"\n", ScenarioResult::Failed,
                "s.scn:1: expect ks.Combo1 \"\": expected \"\", found \" \""},
        RunCase{"escapes", "type ks.Combo1 \"a\\\"b\\\\c\"\nexpect ks.Combo1 \"a\\\"b\\\\c\"\n",
                ScenarioResult::Passed, ""},
        RunCase{"hiddenWindow", "\nclick gy.Command1\n", ScenarioResult::Failed, "s.scn:2: "},
        RunCase{"checkOfClosed", "expect gy.Label1 \"网址：\"\n", ScenarioResult::Failed, "s.scn:1: "},
        RunCase{"unknownVerb", "press ks.Command1\n", ScenarioResult::Unreadable, "s.scn:1: "},
        RunCase{"unterminated", "type ks.Combo1 \"abc\n", ScenarioResult::Unreadable, "s.scn:1: "},
        RunCase{"messageBlocks", "click ks.Command1\nclick ks.help\n", ScenarioResult::Failed, "s.scn:2: "},
        RunCase{"okWithoutMessage", "ok\n", ScenarioResult::Failed, "s.scn:1: "},
        RunCase{"chooseNotInList", "choose ks.Combo1 \"x\"\n", ScenarioResult::Failed, "s.scn:1: "},
        RunCase{"afterEnd", "click ks.退出\nexpect ended\nexpect ks visible\n", ScenarioResult::Failed,
                "s.scn:3: "},
        RunCase{"notEnded", "expect ended\n", ScenarioResult::Failed, "s.scn:1: "},
        RunCase{"noFault", "expect fault\n", ScenarioResult::Failed, "s.scn:1: "},
        RunCase{"readOnlyBox", "click ks.help\ntype 帮助1.Text1 \"x\"\n", ScenarioResult::Failed, "s.scn:2: "},
        RunCase{"unparsableAfterAFailure", "expect ks hidden\nexpect ks wobbly\n", ScenarioResult::Unreadable,
                "s.scn:2: "},
        RunCase{"byteOrderMark", "\xEF\xBB\xBF" "expect ks visible\n", ScenarioResult::Passed, ""},
        RunCase{"closeboxOfAControl", "closebox ks.Command1\n", ScenarioResult::Unreadable, "s.scn:1: "},
        RunCase{"windowState", "expect ks hidden\n", ScenarioResult::Failed,
                "s.scn:1: expect ks hidden: expected hidden, found visible"},
        RunCase{"noticeHas", "choose ks.Combo1 \"电源模块\"\nclick ks.Command1\nclick Zelvaro.输出电容\ntype cout.Text5 \"0\"\nclick cout.Command1\nexpect fault\n" "expect notice has \"输出纹波 读作 0\"\nexpect notice lacks \"效率\"\n",
                ScenarioResult::Passed, ""},
        RunCase{"noticeLacksFails", "choose ks.Combo1 \"电源模块\"\nclick ks.Command1\nclick Zelvaro.输出电容\ntype cout.Text5 \"0\"\nclick cout.Command1\nexpect fault\n" "expect notice lacks \"输出纹波\"\n", ScenarioResult::Failed,
                "s.scn:7: expect notice lacks \"输出纹波\": expected lacks \"输出纹波\", found notice \"所需容量 未能算出"},
        RunCase{"noticeWithoutFault", "expect notice has \"\"\n", ScenarioResult::Failed, "s.scn:1: "},
        RunCase{"noticeGoneAfterAnAction", "choose ks.Combo1 \"电源模块\"\nclick ks.Command1\nclick Zelvaro.输出电容\ntype cout.Text5 \"0\"\nclick cout.Command1\nexpect fault\n" "type cout.Text5 \"1\"\nexpect notice has \"\"\n",
                ScenarioResult::Failed, "s.scn:8: "},
        RunCase{"noticeNeedsHasOrLacks", "expect notice shows \"x\"\n", ScenarioResult::Unreadable, "s.scn:1: "},
        RunCase{"staleAfterFault", "choose ks.Combo1 \"电源模块\"\nclick ks.Command1\nclick Zelvaro.输出电容\ntype cout.Text5 \"0\"\nclick cout.Command1\nexpect fault\n" "expect cout.Text7 current\nexpect cout.Text6 current\n",
                ScenarioResult::Passed, ""},
        RunCase{"staleMismatch", "choose ks.Combo1 \"电源模块\"\nclick ks.Command1\nclick Zelvaro.输出电容\ntype cout.Text5 \"0\"\nclick cout.Command1\nexpect fault\n" "expect cout.Text6 stale\n", ScenarioResult::Failed,
                "s.scn:7: expect cout.Text6 stale: expected stale, found current"},
        RunCase{"staleOfClosed", "expect cout.Text6 current\n", ScenarioResult::Failed, "s.scn:1: "}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
