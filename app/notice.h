// SPDX-License-Identifier: GPL-3.0-or-later
// What the user is told of a computation fault: which result failed and
// which inputs of its step to look at.
#pragma once
#include <string>
#include <vector>

#include "app/model.h"

namespace zel {

// The caption of the label that names a box: the nearest label left of it in
// its row, else the nearest one above it, with its unit and colon dropped;
// the box's name when it has none.
std::string labelOf(const Control& box);

// The labels whose captions make labelOf's text, in reading order; empty when
// the box has none.
std::vector<const Control*> namingLabels(const Control& box);

// What a notice names: the reads that explain the fault (a zero divisor, a
// negative root, a number out of range), else every read of the step; a read of
// a result written earlier in the same run is followed back to the reads that
// explain its value, down to boxes the run did not write.
struct NamedReads {
    std::vector<const StepRead*> typed;    // boxes the run did not write: the inputs to change
    std::vector<const StepRead*> results;  // results of the run between them and the fault
};
NamedReads namedReads(const FaultRecord& f);

struct FaultNotice {
    std::string text;
    // text in the pieces a line may break between (a caption with its reading
    // is one piece); "\n" stands alone as a piece of its own and always breaks.
    std::vector<std::string> pieces;
    std::vector<Control*> inputs;  // the typed boxes it names
};

FaultNotice faultNotice(const FaultRecord& f);

}  // namespace zel
