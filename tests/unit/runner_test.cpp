// SPDX-License-Identifier: GPL-3.0-or-later
// The scenario runner's own rules: outcomes, failure lines and exit kinds.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/scenario/runner.h"

using namespace zel;

namespace {

// Each case feeds a script to playScenario through a string stream and compares the returned
// result and the start of the printed text. A second test passes in a driver that swallows one
// kind of action, and expects the step with that action to fail with an exact message. Scripts and
// expected lines are tied together by line number, so a line added to a script shifts the number
// its output must name.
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
    // The name is used here only as the prefix of the failure lines, as in "s.scn:2: "; the script
    // itself comes from the stream.
    ScenarioResult r = playScenario("s.scn", in, out);
    EXPECT_EQ(r, GetParam().result) << out.str();
    // Only the start is compared, so a case may pin just the script line, as "s.scn:1: " does, or
    // the full wording. The whole output is streamed in to show what was printed on a mismatch.
    EXPECT_EQ(out.str().substr(0, std::string(GetParam().output).size()), GetParam().output) << out.str();
    // An empty prefix matches any output, so a case that expects silence needs this second check.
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

// A view in which one kind of action does not reach the program.
struct DeafDriver : ScenarioDriver {
    // The verb is spelled as in the scripts. With a word that none of the overrides compares
    // against, every action would pass through to ScenarioDriver.
    explicit DeafDriver(std::string v) : verb(std::move(v)) {}
    std::string verb;
    // An action returns this text in place of calling the base class. The runner prints it after
    // "found" in the failure line.
    static constexpr const char* kMissed = "nothing in the view";
    std::string click(Program& p, Control& c) override {
        // The other verbs still go to the base driver, so a script can use them to reach the step
        // under test.
        return verb == "click" ? kMissed : ScenarioDriver::click(p, c);
    }
    std::string type(Program& p, Control& c, const std::string& t) override {
        return verb == "type" ? kMissed : ScenarioDriver::type(p, c, t);
    }
    std::string choose(Program& p, Control& c, const std::string& t) override {
        return verb == "choose" ? kMissed : ScenarioDriver::choose(p, c, t);
    }
    std::string closeBox(Program& p, Window& w) override {
        // The verb is closebox in lower case, as in the scripts, not the method's spelling.
        return verb == "closebox" ? kMissed : ScenarioDriver::closeBox(p, w);
    }
    std::string ok(Program& p) override { return verb == "ok" ? kMissed : ScenarioDriver::ok(p); }
};

TEST(RunnerDriver, AnActionThatDidNotReachTheProgramFailsItsStep) {
    struct Case {
        const char* verb;
        const char* script;
        const char* output;
    };
    // Each script ends by expecting the state from before the swallowed action. After the lost
    // typing, for example, Combo1 must still hold a single blank and not "1".
    const Case cases[] = {
        {"type", "type ks.Combo1 \"1\"\nexpect ks.Combo1 \" \"\n",
         "s.scn:1: type ks.Combo1 \"1\": expected \"1\" typed into Combo1, found nothing in the view\n"},
        {"choose", "choose ks.Combo1 \"PFC模块\"\nexpect ks visible\n",
         "s.scn:1: choose ks.Combo1 \"PFC模块\": expected \"PFC模块\" chosen in Combo1, found nothing in the view\n"},
        {"click", "click ks.help\nexpect 帮助1 closed\n",
         "s.scn:1: click ks.help: expected help clicked, found nothing in the view\n"},
        {"closebox", "closebox ks\nexpect ks visible\n",
         "s.scn:1: closebox ks: expected the close box of ks clicked, found nothing in the view\n"},
        {"ok", "click ks.Command1\nok\nexpect ks visible\n",
         "s.scn:2: ok: expected OK clicked, found nothing in the view\n"},
    };
    for (const Case& k : cases) {
        // The driver and both streams are made anew for each case, so no output or stream state
        // carries over to the next.
        DeafDriver deaf(k.verb);
        std::istringstream in(k.script);
        std::ostringstream out;
        // The driver is passed by address and outlives the call. The table test above leaves this
        // argument out and plays with the default.
        EXPECT_EQ(playScenario("s.scn", in, out, &deaf), ScenarioResult::Failed) << k.verb;
        // Here the whole output must match, final line feed included, so a second failure line
        // from the closing expectation would also fail the case.
        EXPECT_EQ(out.str(), k.output);
    }
}

}  // namespace
