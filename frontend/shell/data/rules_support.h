#pragma once
// What the table rules of the main data module share: attaching field handlers each time a table
// opens (its data fields are made anew then), stored codes shown as words and typed words stored as
// codes, and the ranges look-ups of the unit patterns.

#include <functional>
#include <string>
#include <vector>

#include "platform/db/table.h"

namespace shell {

class TPORVEXDMFM;

namespace rules {

// Runs attach now when the table is open, and after every later open.
void OnEveryOpen(db::Table& table, std::function<void(db::Table&)> attach);
// Chains a handler after the event's present one.
void Chain(db::Dataset::Event& event, db::Dataset::Event next);

struct CodeText {
  const char* code;
  const char* text;
};

// The first character of a text, upper-cased; '\0' for an empty text.
char Letter(const std::string& text);
// The text of the code whose letter is the stored code's first letter, upper-cased; empty for any
// other code.
std::string TextOfLetter(const std::string& stored, const std::vector<CodeText>& codes);
// Shows the field's code by TextOfLetter.
void ShowByLetter(db::Field& field, const std::vector<CodeText>& codes);
// Typed text compared exactly with the texts; otherwise the fallback code.
std::string CodeOfText(const std::string& typed, const std::vector<CodeText>& codes, const char* otherwise);
// Stores CodeOfText of what is typed.
void TypeExactly(db::Field& field, const std::vector<CodeText>& codes, const char* otherwise);

// Unit conversion is on (there is a ranges module and its switch is on).
bool ConversionOn();
// The ranges row of (table, field) is current; false without a ranges module.
bool FindRow(const std::string& table, const std::string& field);
// The ranges row of (table, field) is current and has a unit class.
bool FindConvertingRow(const std::string& table, const std::string& field);
// A stored value in the user's units of the row (table, field); unconverted without the row.
double InUserUnits(const std::string& table, const std::string& field, double value);
// The UnitName (user's unit) of the ranges row (table, field); empty without the row.
std::string RowUnitName(const std::string& table, const std::string& field);
// The user's unit of a unit class (baseunits.db); the fallback when the class is not known.
std::string UserUnitOfClass(const std::string& unitClass, const std::string& fallback);

// Sets a value in standard units with the field's bounds (which hold the user's units) out of the way.
void SetIgnoringBounds(db::Field& field, double value);

// The installers, one for the tables of each kind.
void InstallDataSetRules(TPORVEXDMFM& dm);
void InstallPigRules(TPORVEXDMFM& dm);
void InstallFeedingRules(TPORVEXDMFM& dm);
void InstallHousingRules(TPORVEXDMFM& dm);
void InstallOptimiserRules(TPORVEXDMFM& dm);

}  // namespace rules
}  // namespace shell
