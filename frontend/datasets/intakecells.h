#pragma once
// Which cells of a feeding regime row apply to its intake option, shared by the grower and the sow
// and piglet feeding pages. The option is compared as stored (exactly); column names without case.
// The amounts of a row are Amount, then ADDKG, STOPKG and Every for the options that increase, with
// the texts Unit, PlusSign, EveryString and Unit1 placed between them.

#include <string>
#include <vector>

namespace datasets {

// The intake options the option editor offers, in its order.
const std::vector<std::string>& IntakeOptions();

// A cell painted blank (background and text in the window colour) for the option.
bool IntakeCellBlank(const std::string& option, const std::string& column);
// A cell the user may edit for the option (the text columns never).
bool IntakeCellEditable(const std::string& option, const std::string& column);
// The ranges row whose hint a cell shows: "STARTAGE" or "STARTWEIGHT" for Start by the row's basis
// ("A" or "W"), option + "AM", "EVERY", "ADDKG" or "STOPKG" for the amounts, FEEDWASTE and GLIMFACTOR
// for theirs; empty for any other column.
std::string IntakeHintKey(const std::string& ageOrWeight, const std::string& option, const std::string& column);

}  // namespace datasets
