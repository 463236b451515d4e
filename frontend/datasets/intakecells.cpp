#include "frontend/datasets/intakecells.h"

#include <algorithm>
#include <initializer_list>

#include "platform/rtl/strutils.h"

namespace datasets {

namespace {

bool OneOf(const std::string& value, std::initializer_list<const char*> values) {
  return std::any_of(values.begin(), values.end(), [&](const char* v) { return value == v; });
}

}  // namespace

const std::vector<std::string>& IntakeOptions() {
  static const std::vector<std::string> options{"ADLIB", "MXLEAN", "DECNST", "CONST",
                                                "INCRT", "INCRW",  "XMAINT", "SPCADG"};
  return options;
}

bool IntakeCellBlank(const std::string& option, const std::string& column) {
  const std::string c = rtl::UpperCase(column);
  if (option == "ADLIB") return OneOf(c, {"UNIT", "UNIT1", "EVERYSTRING", "EVERY", "STOPKG", "PLUSSIGN", "ADDKG"});
  if (OneOf(option, {"MXLEAN", "XMAINT"})) return OneOf(c, {"PLUSSIGN", "STOPKG", "ADDKG"});
  if (OneOf(option, {"SPCADG", "DECNST", "CONST"}))
    return OneOf(c, {"UNIT1", "EVERYSTRING", "EVERY", "STOPKG", "PLUSSIGN", "ADDKG"});
  return false;
}

bool IntakeCellEditable(const std::string& option, const std::string& column) {
  const std::string c = rtl::UpperCase(column);
  if (OneOf(c, {"UNIT", "PLUSSIGN", "EVERYSTRING", "UNIT1"})) return false;
  if (OneOf(option, {"ADLIB", "SPCADG", "DECNST", "CONST"})) return !OneOf(c, {"ADDKG", "STOPKG", "EVERY"});
  if (OneOf(option, {"MXLEAN", "XMAINT"})) return !OneOf(c, {"ADDKG", "STOPKG"});
  return true;
}

std::string IntakeHintKey(const std::string& ageOrWeight, const std::string& option, const std::string& column) {
  const std::string c = rtl::UpperCase(column);
  if (c == "START") return ageOrWeight == "A" ? "STARTAGE" : ageOrWeight == "W" ? "STARTWEIGHT" : "";
  if (c == "AMOUNT") return option + "AM";
  if (OneOf(c, {"EVERY", "ADDKG", "STOPKG"})) return option + c;
  if (OneOf(c, {"FEEDWASTE", "GLIMFACTOR"})) return c;
  return "";
}

}  // namespace datasets
