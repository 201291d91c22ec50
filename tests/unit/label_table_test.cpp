// SPDX-License-Identifier: GPL-3.0-or-later
// The caption a fault notice gives each box a computation reads or writes: the
// label the user reads beside it, as the windows are designed.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/model.h"
#include "app/notice.h"

using namespace zel;

namespace {

// Checks which labels name a text box in a fault notice, and the caption made from them. Each
// table row is looked up in a real window of a Program, the window is loaded, and labelOf's answer
// is compared with the caption in the row. A second test asks namingLabels for the label controls
// behind such captions, and a small fixture window covers headings that share a row with a box but
// do not name it. Nothing is typed or computed: the result rests on the labels and boxes as the
// loaded windows hold them.
struct Row {
    // The name Program::window knows the window by, not the title its user sees.
    const char* window;
    // Unique within its window only: "Text1" occurs in nearly all of them, so a box is identified
    // by window and box together.
    const char* box;
    // The exact text expected from labelOf, without the unit and closing signs of the label:
    // "C2(nF)=" gives "C2". Captions may repeat within a window, as "R1" does for Text2 and Text5
    // of TL431, so a caption cannot serve as a key.
    const char* caption;
};

// Every input and result of every computing window.
const Row kRows[] = {
    {"反激变压器", "Text1", "输出功率"},
    {"反激变压器", "Text2", "输出电压"},
    {"反激变压器", "Text3", "效率"},
    {"反激变压器", "Text4", "最低交流输入"},
    {"反激变压器", "Text5", "电流波形系数"},
    {"反激变压器", "Text6", "磁材饱和强度"},
    {"反激变压器", "Text7", "磁材横截面积"},
    {"反激变压器", "Text8", "开关频率"},
    {"反激变压器", "Text9", "最大占空比"},
    {"反激变压器", "Text10", "初级电感量"},
    {"反激变压器", "Text11", "次级电感量"},
    {"反激变压器", "Text12", "初级圈数"},
    {"反激变压器", "Text13", "次级圈数"},
    {"反激变压器", "Text14", "磁隙宽度"},
    {"反激变压器", "Text15", "初级电流平均值"},
    {"反激变压器", "Text16", "初级电流峰值"},
    {"反激变压器", "Text17", "导通时间"},
    {"反激变压器", "Text18", "开关管耐压"},  // "开关管耐压>(V)"
    {"反激变压器", "Text19", "反射电压"},
    {"反激变压器", "Text20", "最高交流输入"},
    {"反激变压器", "Text21", "安全击穿电压余量"},
    {"反激变压器", "Text22", "输出电感柱"},
    {"反激变压器", "Text23", "次级电流值峰"},
    {"反激变压器", "Text24", "初级电流有效值"},
    {"反激变压器", "Text25", "次级电流有效峰"},
    {"反激变压器", "Text26", "输出纹波电流p-p"},
    {"反激变压器", "Text27", "输出电容ESR"},
    {"反激变压器", "Text28", "输出纹波电压p-p"},
    {"反激变压器", "Text31", "衰减倍数"},
    {"反激变压器", "Text32", "衰减后纹波p-p"},
    {"正激变压器", "Text1", "输入电压"},
    {"正激变压器", "Text2", "开关频率"},
    {"正激变压器", "Text3", "最大占空比"},
    {"正激变压器", "Text4", "最大磁饱和强度"},
    {"正激变压器", "Text5", "磁材有效截面"},
    {"正激变压器", "Text6", "初级圈数"},
    {"正激变压器", "Text7", "输出电压"},
    {"正激变压器", "Text8", "次级圈数"},
    {"半桥变压器", "Text1", "输入电压"},
    {"半桥变压器", "Text2", "开关频率"},
    {"半桥变压器", "Text3", "最大占空比"},
    {"半桥变压器", "Text4", "最大磁饱和强度"},
    {"半桥变压器", "Text5", "磁材有效截面"},
    {"半桥变压器", "Text6", "初级圈数"},
    {"半桥变压器", "Text7", "输出电压"},
    {"半桥变压器", "Text8", "次级圈数"},
    {"全桥变压器", "Text1", "输入电压"},
    {"全桥变压器", "Text2", "开关频率"},
    {"全桥变压器", "Text3", "最大占空比"},
    {"全桥变压器", "Text4", "最大磁饱和强度"},
    {"全桥变压器", "Text5", "磁材有效截面"},
    {"全桥变压器", "Text6", "初级圈数"},
    {"全桥变压器", "Text7", "输出电压"},
    {"全桥变压器", "Text8", "次级圈数"},
    {"qudongbyq", "Text1", "电压"},
    {"qudongbyq", "Text2", "开关频率"},
    {"qudongbyq", "Text3", "最大磁饱和强度"},
    {"qudongbyq", "Text4", "有效截面积"},
    {"qudongbyq", "Text5", "圈数"},
    {"cin", "Text1", "交流电网频率"},
    {"cin", "Text2", "整流桥响应时间"},
    {"cin", "Text3", "带载功率"},
    {"cin", "Text4", "效率"},
    {"cin", "Text5", "最低交流输入"},
    {"cin", "Text6", "最低直流输出"},
    {"cin", "Text7", "整流滤电容波"},
    {"cout", "Text1", "输出电流"},
    {"cout", "Text2", "输出电压"},
    {"cout", "Text3", "最大占空比"},
    {"cout", "Text4", "开关频率"},
    {"cout", "Text5", "输出纹波"},
    {"cout", "Text6", "所需容量"},
    {"cout", "Text7", "所需耐压"},
    {"P", "Text1", "输出功率"},
    {"P", "Text2", "效率"},
    {"P", "Text3", "输出电压"},
    {"P", "Text4", "开关频率"},
    {"P", "Text5", "电感量"},
    {"P", "Text6", "最低交流输入"},
    {"P", "Text7", "电感峰值电流"},
    {"P", "Text8", "电感增量电流"},
    {"lout", "Text1", "初级最低直流电压"},
    {"lout", "Text3", "直流输出电流"},
    {"lout", "Text4", "开关频率"},
    {"lout", "Text5", "最大占空比"},
    {"lout", "Text6", "变压器变比"},  // "变压器变比（初：次）"
    {"lout", "Text7", "所需要的电感量"},  // the label over it; the row's label left of it is Text1's
    {"diangq", "Text1", "峰值电流"},
    {"diangq", "Text2", "电感量"},
    {"diangq", "Text3", "有效面积"},
    {"diangq", "Text4", "最大磁饱和强度"},
    {"diangq", "Text5", "圈数"},
    {"lg", "Text1", "圈数"},
    {"lg", "Text2", "有效截面积"},
    {"lg", "Text3", "电感量"},
    {"lg", "Text4", "气隙"},
    {"chamo", "Text1", "开关频率"},
    {"chamo", "Text2", "衰减"},
    {"chamo", "Text3", "测试阻抗"},
    {"chamo", "Text4", "阻尼因数"},
    {"chamo", "Text5", "转折频率"},
    {"chamo", "Text6", "电感数值"},
    {"chamo", "Text7", "电容数值"},
    {"gongm", "Text1", "开关频率"},
    {"gongm", "Text2", "衰减dB"},  // its label has no brackets
    {"gongm", "Text3", "测试阻抗"},
    {"gongm", "Text4", "阻尼因数"},
    {"gongm", "Text5", "转折频率"},
    {"gongm", "Text6", "电感数值"},
    {"huanlu", "Text1", "C1"},
    {"huanlu", "Text2", "R3"},
    {"huanlu", "Text3", "初级直流电压"},
    {"huanlu", "Text4", "输出电压"},
    {"huanlu", "Text5", "运放参考电压"},
    {"huanlu", "Text6", "开关频率"},
    {"huanlu", "Text7", "变压器初级圈数"},
    {"huanlu", "Text8", "变压器次级圈数"},  // "变压器次级圈数((T)"
    {"huanlu", "Text9", "输出电容esr"},
    {"huanlu", "Text10", "输出电流"},
    {"huanlu", "Text11", "输出电容总容量"},
    {"huanlu", "Text12", "C2"},  // "C2(nF)="
    {"huanlu", "Text13", "R1"},
    {"huanlu", "Text14", "电源增益"},
    {"huanlu", "Text15", "穿越频率"},
    {"huanlu", "Text16", "极点"},
    {"huanlu", "Text17", "Rlaod"},
    {"huanlu", "Text18", "需要提升的增益"},
    {"huanlu", "Text19", "零点"},
    {"TL431", "Text1", "输出电压"},
    {"TL431", "Text2", "R1"},
    {"TL431", "Text3", "R2"},
    {"TL431", "Text4", "R3"},
    {"TL431", "Text5", "R1"},
    {"TL431", "Text6", "R2"},
    {"TL431", "Text7", "R3"},
    {"TL431", "Text8", "输出电压范围（从）"},  // "从" under "输出电压范围(V)"
    {"TL431", "Text9", "输出电压范围（到）"},  // "到" under "从"
    {"TL431", "Text10", "R5"},
    {"TL431", "Text11", "输出电压"},
    {"TL431", "Text12", "光耦电流"},
    {"tx", "Text1", "铜线长度"},
    {"tx", "Text2", "单根铜线面积"},
    {"tx", "Text3", "铜线电阻值"},
    {"tx", "Text4", "铜线直径"},
    {"tx", "Text5", "并绕根数"},
    {"tx", "Text6", "通过电流"},
    {"tx", "Text7", "铜线电压降"},
    {"tx", "Text8", "总根铜线面积"},
    {"td", "Text1", "铜带长度"},
    {"td", "Text3", "铜线电阻值"},
    {"td", "Text5", "并绕层数"},
    {"td", "Text6", "通过电流"},
    {"td", "Text7", "铜线电压降"},
    {"td", "Text8", "总根铜线面积"},
    {"daoxian", "Text1", "通过电流"},
    {"daoxian", "Text2", "导线直径"},
    {"daoxian", "Text4", "电流密度"},
    {"daoxian", "Text5", "导线根数"},
    {"tongdai", "Text1", "通过电流"},
    {"tongdai", "Text2", "铜带宽度"},
    {"tongdai", "Text3", "铜带厚度"},
    {"tongdai", "Text4", "电流密度"},
    {"tongdai", "Text5", "铜带层数"},
    {"jfxyjs", "Text1", "导线直流电阻"},
    {"jfxyjs", "Text2", "导线直径"},
    {"jfxyjs", "Text3", "交流电频率"},
    {"jfxyjs", "Text4", "导线等效交流电阻"},
    {"xshljs", "Text1", "第一步：未加任何吸收回路时的f"},
    {"xshljs", "Text2", "第二步：加一个瓷片电容直接并联调整电容的数值使f1=3f,此时C电容值为"},  // beside it, not the row above at the same distance
    {"xshljs", "Text3", "与电容串联电阻R的值为"},
    {"srqwsjs", "Text1", "散热功率"},
    {"srqwsjs", "Text2", "室温"},
    {"srqwsjs", "Text3", "散热器热阻"},
    {"srqwsjs", "Text4", "散热器温度"},
    {"gl", "Text1", "输出功率"},
    {"gl", "Text2", "输入电压范围"},
    {"gl", "Text5", "输出电压"},
    {"gl", "Text6", "电感最大电流"},
    {"gl", "Text7", "电感增量电流"},
    {"gl", "Text8", "最大占空比"},
    {"gl", "Text9", "所需要电感"},
    {"gl", "Text10", "所需要电容"},
    {"gl", "Text11", "输入电压范围（到）"},  // "到" joins it to Text2
    {"xldz", "Text1", "电感量"},
    {"xldz", "Text2", "开关频率"},
    {"xldz", "Text3", "输出电压"},
    {"xldz", "Text4", "限流电阻Rs"},
    {"XL", "Text1", "Rpk1"},
    {"XL", "Text2", "Rpk2"},
    {"qkcf", "Text1", "电网频率"},
    {"qkcf", "Text3", "Rff2"},
    {"qkcf", "Text4", "%THD"},
    {"qkcf", "Text5", "前馈滤波器极点"},
    {"qkcf", "Text6", "Cff1"},
    {"qkcf", "Text7", "Rff1"},
    {"qkcf", "Text8", "Cff2"},
    {"qkcf", "Text9", "最低输入交流"},
    {"qkcfq", "Text1", "最高交流输入"},
    {"qkcfq", "Text2", "Rvac"},
    {"fxxpz", "Text1", "Rvac"},
    {"fxxpz", "Text2", "Rb1"},
    {"dlbch", "Text1", "限流电阻"},
    {"dlbch", "Text2", "开关频率"},
    {"dlbch", "Text3", "输出电压"},
    {"dlbch", "Text4", "升压电感感量"},
    {"dlbch", "Text5", "电流环增益"},
    {"dlbch", "Text6", "电流环穿越频率"},
    {"dlbch", "Text7", "Rmo"},
    {"dlbch", "Text8", "增益补偿电阻"},
    {"dlbch", "Text9", "零点补偿电容"},
    {"dlbch", "Text10", "极点补偿电容"},
    {"dybch", "Text1", "输出功率"},
    {"dybch", "Text2", "输入电网频率"},
    {"dybch", "Text3", "输出滤波电容"},
    {"dybch", "Text4", "输出电压"},
    {"dybch", "Text5", "分压电阻上端"},
    {"dybch", "Text6", "输出电压纹波"},
    {"dybch", "Text7", "电压控制环增益"},
    {"dybch", "Text8", "极点频率"},
    {"dybch", "Text9", "反馈补偿电阻"},
    {"dybch", "Text10", "反馈补偿电容"},
    {"zddsdz", "Text2", "Rvac"},
    {"zddsdz", "Text3", "定时电阻"},
    {"zddsdr", "Text1", "开关频率"},
    {"zddsdr", "Text2", "振荡定时电阻"},
    {"zddsdr", "Text3", "振荡定时电容"},
    {"sjms", "Text1", "次级圈数"},
    {"sjms", "Text2", "初级圈数"},
    {"sjms", "Text3", "输入电压"},
    {"sjms", "Text4", "输出电感"},
    {"sjms", "Text5", "输出电容"},
    {"sjms", "Text6", "电容ESR"},
    {"sjms", "Text7", "增益"},  // hidden with its label
    {"sjms", "Text8", "fp"},
    {"sjms", "Text9", "fesr"},
    {"sjms", "Text10", "三角波电压"},
    {"fjhlsj", "Text1", "次级圈数"},
    {"fjhlsj", "Text2", "初级圈数"},
    {"fjhlsj", "Text3", "输入电压"},
    {"fjhlsj", "Text4", "负载电阻"},
    {"fjhlsj", "Text5", "输出电容"},
    {"fjhlsj", "Text6", "电容ESR"},
    {"fjhlsj", "Text7", "增益"},  // hidden with its label
    {"fjhlsj", "Text8", "fp"},
    {"fjhlsj", "Text9", "fesr"},
    {"fjhlsj", "Text10", "三角波电压"},
    {"fjhlsj", "Text11", "输出电压"},
    {"补偿计算", "Text1", "误差放大器增益"},
    {"补偿计算", "Text2", "R"},
    {"补偿计算", "Text3", "C"},
    {"补偿计算", "Text4", "db"},  // hidden with its label
    {"补偿计算", "Text5", "零点"},
    {"补偿计算", "Text6", "极点"},
    {"bcjs2", "Text2", "R"},
    {"bcjs2", "Text3", "C"},
    {"bcjs2", "Text4", "R1"},
    {"bcjs2", "Text5", "db"},  // hidden with its label
    {"bcjs2", "Text6", "零点"},
    {"bcjs2", "Text7", "极点"},
    {"bcjs3", "Text2", "R"},
    {"bcjs3", "Text3", "C"},
    {"bcjs3", "Text4", "R1"},
    {"bcjs3", "Text5", "C1"},
    {"bcjs3", "Text6", "db"},  // hidden with its label, the heading "所用公式" in its row
    {"bcjs3", "Text7", "零点"},
    {"bcjs3", "Text8", "极点"},
};

// A new or renamed box needs its row in the table changed by hand: the test walks the rows, not
// the windows, so a box without a row goes unnoticed here.
TEST(LabelTable, EveryComputedBoxGoesByTheCaptionBesideIt) {
    Program program;
    // Wrong captions are collected rather than reported one by one, so a single run lists them
    // all. With two wrong rows, the final check fails once, showing 2 against 0 followed by two
    // lines in the form window.box: "got", not "expected".
    std::ostringstream mismatches;
    int wrong = 0;
    for (const Row& r : kRows) {
        Window& w = program.window(r.window);
        // Runs for each row, so a window with thirty rows gets thirty calls on the same Window
        // object. The caption is read only after this, when the window's load step has had its
        // chance to change labels.
        w.load();
        const Control* box = w.find(r.box);
        // Fatal, unlike a wrong caption: the box is dereferenced just below. A misspelt name in
        // the table ends the test here, so later rows are not checked and the mismatches collected
        // so far are not printed.
        ASSERT_NE(box, nullptr) << r.window << "." << r.box;
        // Guards against a row that names a label or button by mistake; the table is about boxes
        // that hold a value.
        ASSERT_TRUE(box->kind() == ControlKind::TextBox) << r.window << "." << r.box;
        // Kept as a string, so the comparison with the row's const char* below is by content and
        // not by address.
        const std::string got = labelOf(*box);
        if (got != r.caption) {
            ++wrong;
            mismatches << "\n  " << r.window << "." << r.box << ": \"" << got << "\", not \"" << r.caption << "\"";
        }
    }
    EXPECT_EQ(wrong, 0) << mismatches.str();
}

// The labels themselves, as the view keeps them uncovered: both of a joined
// range in reading order, a hidden result's own hidden label.
TEST(LabelTable, NamingLabelsAreTheLabelsTheCaptionIsMadeOf) {
    Program program;
    struct Case {
        const char* window;
        const char* box;
        // Control names in reading order, the order namingLabels must return them in. An empty
        // list means that no label names the box.
        std::vector<const char*> labels;
    };
    // In gl, Text2 and Text11 are the two ends of one range. Text2 goes by Label2 alone, while
    // Text11 takes Label2 first and then its own Label11, which is how its caption in the table
    // above becomes "输入电压范围（到）". Text9 of TL431 is joined in the same way from Label6 and Label12.
    // The last case expects an empty list.
    const std::vector<Case> cases = {
        {"gl", "Text11", {"Label2", "Label11"}},
        {"gl", "Text2", {"Label2"}},
        {"TL431", "Text9", {"Label6", "Label12"}},
        {"xshljs", "Text2", {"Label2"}},
        {"bcjs3", "Text6", {"Label7"}},
        {"sjbchl", "Text1", {}},
    };
    for (const Case& c : cases) {
        Window& w = program.window(c.window);
        w.load();
        // The expected names are turned into strings so that the vectors compare by content. Since
        // they compare element by element, a right pair of labels in the wrong order fails as
        // well.
        std::vector<std::string> got, want(c.labels.begin(), c.labels.end());
        // Compares names instead of pointers, so a failure prints which labels were found.
        for (const Control* l : namingLabels(*w.find(c.box))) got.push_back(l->name());
        EXPECT_EQ(got, want) << c.window << "." << c.box;
    }
}

// Headings in the rows of boxes whose labels stand over them.
class HeadingFixture : public Window {
public:
    // The fonts are set in the body because the labels, declared below, exist by then. The two
    // headings are set apart in different ways, Label1 with song(12) and Label3 with song(9).b(),
    // so both kinds are covered.
    explicit HeadingFixture(Program& p) : Window(p, "labelheadings", "headings", 6000, 2000) {
        Label1.font = song(12);
        Label3.font = song(9).b();
    }
    // Same top as Text1, 600, and left of it, which is where a box's own label often stands. It
    // ends at 240 + 1455 = 1695, well short of the box at 3000.
    Label Label1{this, "Label1", {240, 600, 1455, 285}, "请输入数值:"};
    // Ends at 300 + 255 = 555, 45 above Text1, and shares its left edge. This is the label the box
    // must go by, with the "(A)" dropped.
    Label Label2{this, "Label2", {3000, 300, 1200, 255}, "结果(A)"};
    TextBox Text1{this, "Text1", {3000, 600, 1200, 285}};
    // The second heading stands in Text2's row as Label1 does in Text1's, and ends in a full-width
    // colon instead of a plain one.
    Label Label3{this, "Label3", {240, 1200, 1455, 285}, "设计条件："};
    // Belongs to Text2, whose top is 45 below its lower edge at 1155. It also starts only 15 below
    // Text1, which ends at 885, and is thus nearer to Text1 than Label2 is. Picking the nearest
    // label in any direction would give Text1 the wrong caption, so keep these distances when
    // moving controls.
    Label Label4{this, "Label4", {3000, 900, 1200, 255}, "余量"};
    TextBox Text2{this, "Text2", {3000, 1200, 1200, 285}};
};
// Registers the class, which lets program.window find it by this name; it has to agree with the
// name used in the test below.
ZEL_WINDOW(HeadingFixture, "labelheadings");

TEST(LabelTable, AHeadingInTheRowNamesNoBox) {
    Program program;
    Window& w = program.window("labelheadings");
    w.load();
    // Label2 over the box wins against the heading in its row and against the closer Label4
    // beneath it.
    EXPECT_EQ(labelOf(*w.find("Text1")), "结果");
    // The same for the other heading style: Label4 above, not Label3 to the left.
    EXPECT_EQ(labelOf(*w.find("Text2")), "余量");
}

}  // namespace
