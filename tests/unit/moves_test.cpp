// SPDX-License-Identifier: GPL-3.0-or-later
// Names that a window's moves use: checked when the program is built; lookups fail loudly.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "app/model.h"

using namespace zel;

namespace {

// Not registered: built beside a program to check the names its moves use.
class Routed : public Window {
public:
    // Takes the two sources of names the check covers: the moves routed to the button, and a box
    // that code reads, declared through named.
    Routed(Program& p, Moves m, std::string read = "gl.Text1") : Window(p, "routed", "routed", 3000, 2000) {
        route(Command1, std::move(m));
        named(std::move(read));
    }
    Button Command1{this, "Command1", {0, 0, 900, 300}, "go"};
    TextBox Text1{this, "Text1", {0, 400, 900, 300}};
};

struct NameCase {
    const char* label;
    Window::Moves moves;
    const char* read;
    // The name expected back exactly as written in the move, with its window prefix if it has one.
    const char* unknown;  // "": every name is known
};

class NamedInMoves : public ::testing::TestWithParam<NameCase> {};

TEST_P(NamedInMoves, TheFirstUnknownNameIsReported) {
    Program program;
    Routed w(program, GetParam().moves, GetParam().read);
    EXPECT_EQ(program.unknownName(w), GetParam().unknown);
}

using W = Window;
INSTANTIATE_TEST_SUITE_P(
    Names, NamedInMoves,
    ::testing::Values(
        NameCase{"Known", {{W::Hide, "gl"}, {W::Open, "xldz"}, {W::Copy, "Text1", "gl.Text12"}, {W::Write, "gl.Text6", " "}},
                 "hlsj.Option1", ""},
        NameCase{"Window", {{W::Hide, "gl"}, {W::Open, "xIdz"}}, "gl.Text1", "xIdz"},
        NameCase{"LoadedWindow", {{W::Load, "GL"}}, "gl.Text1", "GL"},
        NameCase{"SourceBox", {{W::Copy, "Text1", "gl.Text99"}}, "gl.Text1", "gl.Text99"},
        NameCase{"SourceWindow", {{W::Copy, "Text1", "gI.Text12"}}, "gl.Text1", "gI.Text12"},
        NameCase{"OwnBox", {{W::Write, "Text2", " "}}, "gl.Text1", "Text2"},
        NameCase{"WrittenBox", {{W::Write, "sjbchl.Text9", "0"}}, "gl.Text1", "sjbchl.Text9"},
        NameCase{"BoxReadByCode", {}, "hlsj.Option3", "hlsj.Option3"}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.label); });

TEST(CheckedLookup, AnUnknownBoxOrWindowEndsTheProgramWithItsName) {
    Program program;
    Window& gl = program.window("gl");
    // The death check runs its statement in a child process, so this test carries on with the same
    // program.
    EXPECT_DEATH(gl.box("xldz.Text99"), "unknown box: xldz.Text99");
    EXPECT_DEATH(gl.win("xIdz"), "unknown window: xIdz");
    // With a prefix the box is sought in the named window, without one in the window asked:
    // "Text12" is gl's own.
    EXPECT_EQ(&gl.box("xldz.Text5"), program.window("xldz").find("Text5"));
    EXPECT_EQ(&gl.box("Text12"), gl.find("Text12"));
}

}  // namespace
