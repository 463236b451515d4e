#include "frontend/shell/data/rules_support.h"

#include <utility>

#include "foundation/ranges/rcdm.h"

namespace shell::rules {

void OnEveryOpen(db::Table& table, std::function<void(db::Table&)> attach) {
  if (table.Active()) attach(table);
  Chain(table.AfterOpen, [attach = std::move(attach), &table](db::Dataset&) { attach(table); });
}

void Chain(db::Dataset::Event& event, db::Dataset::Event next) {
  if (!event) {
    event = std::move(next);
    return;
  }
  event = [first = std::move(event), next = std::move(next)](db::Dataset& d) {
    first(d);
    next(d);
  };
}

char Letter(const std::string& text) {
  return text.empty() ? '\0' : char(std::toupper(static_cast<unsigned char>(text[0])));
}

std::string TextOfLetter(const std::string& stored, const std::vector<CodeText>& codes) {
  const char letter = Letter(stored);
  for (const auto& c : codes)
    if (letter != '\0' && c.code[0] == letter) return c.text;
  return "";
}

void ShowByLetter(db::Field& field, const std::vector<CodeText>& codes) {
  field.OnGetText = [kept = codes](db::Field& f, std::string& text, bool) { text = TextOfLetter(f.AsString(), kept); };
}

std::string CodeOfText(const std::string& typed, const std::vector<CodeText>& codes, const char* otherwise) {
  for (const auto& c : codes)
    if (typed == c.text) return c.code;
  return otherwise;
}

void TypeExactly(db::Field& field, const std::vector<CodeText>& codes, const char* otherwise) {
  field.OnSetText = [kept = codes, fallback = std::string(otherwise)](db::Field& f, const std::string& typed) {
    f.SetAsString(CodeOfText(typed, kept, fallback.c_str()));
  };
}

bool ConversionOn() { return ranges::RCDMFm && !ranges::RCDMFm->UnitConversionIsOff(); }

bool FindRow(const std::string& table, const std::string& field) {
  return ranges::RCDMFm && ranges::RCDMFm->findfieldinfo(table, field);
}

bool FindConvertingRow(const std::string& table, const std::string& field) {
  return FindRow(table, field) && !ranges::RCDMFm->RangesTbl.FieldByName("UnitClassName").AsString().empty();
}

double InUserUnits(const std::string& table, const std::string& field, double value) {
  return FindRow(table, field) ? ranges::RCDMFm->rangesstandardtouser(value) : value;
}

std::string RowUnitName(const std::string& table, const std::string& field) {
  return FindRow(table, field) ? ranges::RCDMFm->UserUnits() : "";
}

std::string UserUnitOfClass(const std::string& unitClass, const std::string& fallback) {
  auto* rc = ranges::RCDMFm;
  return rc && rc->findunitclass(unitClass) ? rc->baseunitstbl.FieldByName("UserUnits").AsString() : fallback;
}

void SetIgnoringBounds(db::Field& field, double value) {
  const double min = field.MinValue, max = field.MaxValue;
  field.MinValue = field.MaxValue = 0;
  try {
    field.SetAsFloat(value);
  } catch (...) {
    field.MinValue = min, field.MaxValue = max;
    throw;
  }
  field.MinValue = min, field.MaxValue = max;
}

}  // namespace shell::rules
