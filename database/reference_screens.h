#pragma once
// The expert screens a collection ships with: the screen tables of the ES folder (in the system
// folder), rows of a screen code and its text (sanitised HTML with "__" blanks for the values).

#include <string>
#include <vector>

namespace database {

struct ScreenText {
  const char* table;  // "esg0", "esg1", "esg2", "esb0", "esb1", "esb2", "esp0", "esp1", "esp2"
  const char* code;
  const char* html;
};
const std::vector<ScreenText>& GrowerScreenTexts();
const std::vector<ScreenText>& SowScreenTexts();
const std::vector<ScreenText>& OptimiserScreenTexts();

// The screen tables' fields: ScreenID and RichText, keyed by ScreenID.
void CreateScreenTable(const std::string& alias, const std::string& table);
// Writes the screen tables into folder (made when missing), replacing tables of the same names.
void WriteExpertScreens(const std::string& folder);

}  // namespace database
