#pragma once
// The sow's screens and what each is filled with: for every screen a sow rule shows, its table, the
// kinds of its values in order, and the rule and condition it serves. A composed screen is an A
// part, B parts (one per listed item) and a C part of one number.
//
// Value kinds: "int" a whole number (parity, day, count); "real" a plain number; "text" a code or
// word as given; "list" a list of parities; a unit class ("kg1", "kg2", "MJ/kg", "w", "°C") a value
// in the user's units of that class; "[class]" the class's unit label.

#include <string>
#include <vector>

namespace expert {

struct TSowScreen {
  std::string table;  // esb0.db, esb1.db or esb2.db
  std::string code;
  std::string values;
  std::string rule;
  std::string condition;
};

const std::vector<TSowScreen>& SowScreens();
const TSowScreen* FindSowScreen(const std::string& table, const std::string& code);

// Parities as a B part shows them: "1, 3, 4".
std::string ParityListText(const std::vector<int>& parities);

}  // namespace expert
