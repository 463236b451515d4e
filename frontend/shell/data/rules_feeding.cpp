// The rules of the feeding regimes: grower (gfeed.db) and breeder (bfeed.db). Each regime gives its
// daily intake by an option (INTOPT); the option decides which fields bound the intake, the range
// names that bound them and the unit labels beside them.

#include <cstring>

#include "foundation/ranges/rcdm.h"
#include "foundation/ranges/unit_fields.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/rules_support.h"
#include "frontend/shell/data/table_rules.h"
#include "platform/rtl/numtext.h"
#include "platform/rtl/strutils.h"

namespace shell {

namespace {

enum class Feeding { Grower, Breeder };

// The fields an intake option bounds, each by the option's name followed by its suffix.
struct Bounded {
  const char* field;
  const char* suffix;
};
const Bounded kAmount{"Amount", "AM"}, kEvery{"Every", "EVERY"}, kAddKg{"ADDKG", "ADDKG"}, kStopKg{"STOPKG", "STOPKG"};

std::vector<Bounded> BoundedBy(const std::string& option) {
  if (option == "MXLEAN" || option == "XMAINT") return {kAmount, kEvery};
  if (option == "INCRT" || option == "INCRW") return {kAmount, kAddKg, kEvery, kStopKg};
  if (option == "ADLIB" || option == "SPCADG" || option == "DECNST" || option == "CONST") return {kAmount};
  return {};
}

// What the option shows beside the amounts; a null member leaves its label as it is, and a unit
// class whose user's unit is not known leaves it too.
struct Labels {
  const char* unitClass;  // Unit: the user's unit of this class
  const char* unit;       // or this text
  const char* plusSign;
  const char* unit1Class;
  const char* unit1;
  const char* everyString;
};

Labels LabelsOf(const std::string& option) {
  if (option == "ADLIB") return {nullptr, "", "", nullptr, "", nullptr};
  if (option == "MXLEAN" || option == "XMAINT") return {nullptr, "recalc", "", nullptr, "days", "every"};
  if (option == "SPCADG") return {"g/d", nullptr, "", nullptr, "", ""};
  if (option == "DECNST") return {"MJ/d", nullptr, "", nullptr, "", ""};
  if (option == "CONST") return {"kg/d", nullptr, "", nullptr, "", ""};
  if (option == "INCRT") return {"kg/d", nullptr, "+", nullptr, "days", "every"};
  if (option == "INCRW") return {"kg/d", nullptr, "+", "kg", nullptr, "every"};
  return {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
}

const char* FeedTableName(Feeding kind) { return kind == Feeding::Grower ? "GFEED.DB" : "BFEED.DB"; }

// The range name of a breeder regime's start by its stage letter; null for another letter.
const char* BreederStartRange(char stage) {
  switch (stage) {
    case 'A': return "STARTPREMT";
    case 'B': return "STARTPIGLET";
    case 'L': return "STARTLACTS";
    case 'P': return "STARTPREGS";
    default: return nullptr;
  }
}

const char* StartRange(Feeding kind, const std::string& basis) {
  if (kind == Feeding::Grower) return basis == "A" ? "STARTAGE" : "STARTWEIGHT";
  return BreederStartRange(basis.empty() ? '\0' : basis[0]);
}

// The field's bounds from its ranges row (in the user's units), when there is one.
void BoundField(db::Dataset& t, Feeding kind, const char* field, const std::string& range) {
  auto& rc = *ranges::RCDMFm;
  if (!rc.findfieldinfo(FeedTableName(kind), range)) return;
  db::Field& f = t.FieldByName(field);
  f.MinValue = rc.rtMinValue();
  f.MaxValue = rc.rtMaxValue();
}

void SetUserUnitLabel(db::Dataset& t, const char* label, const char* unitClass) {
  auto& rc = *ranges::RCDMFm;
  if (rc.findunitclass(unitClass))
    t.FieldByName(label).SetAsString(rc.baseunitstbl.FieldByName("UserUnits").AsString());
}

void SetLabel(db::Dataset& t, const char* label, const char* unitClass, const char* text) {
  if (unitClass)
    SetUserUnitLabel(t, label, unitClass);
  else if (text)
    t.FieldByName(label).SetAsString(text);
}

std::string AmountRange(const db::Dataset& t, const char* suffix, bool upperCased) {
  const std::string option = t.FieldByName("INTOPT").AsString();
  return (upperCased ? rtl::UpperCase(option) : option) + suffix;
}

}  // namespace

void FeedingCalcFields(db::Dataset& t, bool breeder) {
  const Feeding kind = breeder ? Feeding::Breeder : Feeding::Grower;
  if (!rules::ConversionOn()) return;
  const std::string basis = t.FieldByName("AgeOrWgt").AsString();
  if (breeder && (t.State() == db::dsInsert || basis.empty())) return;
  const std::string option = t.FieldByName("INTOPT").AsString();
  BoundField(t, kind, "FEEDWASTE", "FEEDWASTE");
  BoundField(t, kind, "GLIMFACTOR", "GLIMFACTOR");
  if (const char* start = StartRange(kind, basis)) BoundField(t, kind, "Start", start);
  for (const Bounded& b : BoundedBy(option)) BoundField(t, kind, b.field, option + b.suffix);
  const Labels labels = LabelsOf(option);
  SetLabel(t, "Unit", labels.unitClass, labels.unit);
  SetLabel(t, "PlusSign", nullptr, labels.plusSign);
  SetLabel(t, "Unit1", labels.unit1Class, labels.unit1);
  SetLabel(t, "EveryString", nullptr, labels.everyString);
}

void FeedingINTOPTChange(TPORVEXDMFM& dm, db::Field& sender) {
  db::Dataset& t = sender.DataSet();
  const std::string option = rtl::UpperCase(sender.Text());
  for (const Bounded& b : BoundedBy(option)) {
    db::Field& field = t.FieldByName(b.field);
    std::string format, hint;
    double amount = 1, maximum = 0, minimum = 0;
    if (!dm.GetDataFromRanges(field, option + b.suffix, format, hint, amount, maximum, minimum)) continue;
    // The bounds are in the user's units, the value in standard units: compared in standard units.
    auto& rc = *ranges::RCDMFm;
    const double stdMinimum = rc.RangesTbl.FieldByName("StdMinValue").AsFloat();
    const double stdMaximum = rc.RangesTbl.FieldByName("StdMaxValue").AsFloat();
    const double value = field.AsFloat();
    if (stdMaximum > stdMinimum && (value < stdMinimum || value > stdMaximum))
      rules::SetIgnoringBounds(field, stdMinimum);
  }
}

namespace {

void AmountGetText(TPORVEXDMFM& dm, db::Field& sender, std::string& text, const char* suffix) {
  text = dm.TextInUserUnitsOr(sender, AmountRange(sender.DataSet(), suffix, true), "%6.1f");
}

}  // namespace

void GrowerFeedingStartGetText(TPORVEXDMFM& dm, db::Field& sender, std::string& text, bool) {
  if (sender.DataSet().FieldByName("AgeOrWgt").AsString() != "A") {
    text = dm.TextInUserUnitsOr(sender, "STARTWEIGHT", "%6.1f");
    return;
  }
  std::string format, hint;
  double amount = 1, maximum = 0, minimum = 0;
  dm.GetDataFromRanges(sender, "STARTAGE", format, hint, amount, maximum, minimum);
  text = format.empty() ? rtl::Format("%3.0f", sender.AsFloat()) : rtl::FormatFloat(format, sender.AsFloat());
}

void bFeedTblStartGetText(TPORVEXDMFM& dm, db::Field& sender, std::string& text, bool) {
  const std::string stage = sender.DataSet().FieldByName("AgeOrWgt").AsString();
  if (stage.empty()) {
    text.clear();
    return;
  }
  const char* range = BreederStartRange(stage[0]);
  text = dm.TextInUserUnitsOr(sender, range ? range : "", "%3.0f");
}

void GrowerFeedingAmountGetText(TPORVEXDMFM& dm, db::Field& s, std::string& text, bool) {
  AmountGetText(dm, s, text, "AM");
}
void GrowerFeedingADDKGGetText(TPORVEXDMFM& dm, db::Field& s, std::string& text, bool) {
  AmountGetText(dm, s, text, "ADDKG");
}
void GrowerFeedingSTOPKGGetText(TPORVEXDMFM& dm, db::Field& s, std::string& text, bool) {
  AmountGetText(dm, s, text, "STOPKG");
}
void GrowerFeedingEveryGetText(TPORVEXDMFM& dm, db::Field& s, std::string& text, bool) {
  AmountGetText(dm, s, text, "EVERY");
}
void bFeedTblAmountGetText(TPORVEXDMFM& dm, db::Field& s, std::string& text, bool) { AmountGetText(dm, s, text, "AM"); }
void bFeedTblADDKGGetText(TPORVEXDMFM& dm, db::Field& s, std::string& text, bool) {
  AmountGetText(dm, s, text, "ADDKG");
}
void bFeedTblSTOPKGGetText(TPORVEXDMFM& dm, db::Field& s, std::string& text, bool) {
  AmountGetText(dm, s, text, "STOPKG");
}
void bFeedTblEveryGetText(TPORVEXDMFM& dm, db::Field& s, std::string& text, bool) {
  AmountGetText(dm, s, text, "EVERY");
}

namespace {

void AttachFeedingFields(TPORVEXDMFM& dm, db::Table& t, Feeding kind) {
  const bool grower = kind == Feeding::Grower;
  auto shown = [&dm, &t](const char* field, TShownText* handler) {
    t.FieldByName(field).OnGetText = [&dm, handler](db::Field& f, std::string& text, bool d) {
      handler(dm, f, text, d);
    };
  };
  shown("Start", grower ? GrowerFeedingStartGetText : bFeedTblStartGetText);
  shown("Amount", grower ? GrowerFeedingAmountGetText : bFeedTblAmountGetText);
  shown("ADDKG", grower ? GrowerFeedingADDKGGetText : bFeedTblADDKGGetText);
  shown("STOPKG", grower ? GrowerFeedingSTOPKGGetText : bFeedTblSTOPKGGetText);
  shown("Every", grower ? GrowerFeedingEveryGetText : bFeedTblEveryGetText);

  for (const Bounded& b : {kAmount, kAddKg, kStopKg, kEvery})
    t.FieldByName(b.field).OnSetText = [&dm, suffix = b.suffix](db::Field& f, const std::string& typed) {
      dm.SetTextInUserUnits(f, typed, static_cast<db::Table&>(f.DataSet()).TableName,
                            AmountRange(f.DataSet(), suffix, false));
    };
  t.FieldByName("Start").OnSetText = [&dm, kind](db::Field& f, const std::string& typed) {
    const std::string basis = f.DataSet().FieldByName("AgeOrWgt").AsString();
    const std::string& table = static_cast<db::Table&>(f.DataSet()).TableName;
    if (kind == Feeding::Grower && basis == "A") {
      f.SetAsFloat(rtl::StrToFloat(ranges::CleanTypedNumber(typed)));
    } else if (const char* range = StartRange(kind, basis)) {
      dm.SetTextInUserUnits(f, typed, table, range);
    }
  };
  t.FieldByName("INTOPT").OnChange = [&dm](db::Field& f) { FeedingINTOPTChange(dm, f); };

  if (grower) {
    rules::ShowByLetter(t.FieldByName("AgeOrWgt"), {{"A", "age"}, {"W", "wgt"}});
    rules::TypeExactly(t.FieldByName("AgeOrWgt"), {{"A", "Age"}}, "W");
  }
}

}  // namespace

namespace rules {

void InstallFeedingRules(TPORVEXDMFM& dm) {
  OnEveryOpen(dm.GrowerFeeding, [&dm](db::Table& t) { AttachFeedingFields(dm, t, Feeding::Grower); });
  OnEveryOpen(dm.bFeedTbl, [&dm](db::Table& t) { AttachFeedingFields(dm, t, Feeding::Breeder); });
  Chain(dm.GrowerFeeding.OnCalcFields, [](db::Dataset& t) { FeedingCalcFields(t, false); });
  Chain(dm.bFeedTbl.OnCalcFields, [](db::Dataset& t) { FeedingCalcFields(t, true); });
}

}  // namespace rules
}  // namespace shell
