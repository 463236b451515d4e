// The rules of the pig description (pig.DB) and the genotype list (genotype.db, genotypefactors.db).

#include "foundation/ranges/rcdm.h"
#include "frontend/shell/data/notices.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/pxglob.h"
#include "frontend/shell/data/rules_support.h"
#include "frontend/shell/data/table_rules.h"

namespace shell {

namespace {

using rules::CodeText;

const std::vector<CodeText> kSexes{{"C", "castrate"}, {"E", "male"}, {"F", "female"}};
const std::vector<CodeText> kYesNo{{"N", "no"}, {"Y", "yes"}};
const std::vector<CodeText> kAgeOrWeight{{"A", "age"}, {"W", "weight"}};
const std::vector<CodeText> kReprodStatus{{"A", "before mating"}, {"P", "pregnant"}};

// The user's unit of a unit class and a word after it; the class name itself when it is not known.
std::string UnitWith(const char* unitClass, const char* word) {
  return rules::UserUnitOfClass(unitClass, unitClass) + word;
}

// The ranges rows that bound the growth-hormone start and finish: by age, or by weight.
const char* TreatmentRow(bool byWeight, bool start) {
  if (start) return byWeight ? "GhstrtWeight" : "GhstrtAge";
  return byWeight ? "GhFinishWeight" : "GhFinishAge";
}

void TreatmentGetText(TPORVEXDMFM& dm, db::Field& sender, std::string& text, bool start) {
  const char basis = GetGrowthHormoneAgeOrWeight(dm);
  if (basis != 'A' && basis != 'W') {
    text.clear();
    return;
  }
  text = dm.TextInUserUnits(sender, "Pig.DB", TreatmentRow(basis == 'W', start));
}

void TreatmentSetText(TPORVEXDMFM& dm, db::Field& sender, const std::string& typed, bool start) {
  const bool byWeight = GetGrowthHormoneAgeOrWeight(dm) == 'W';
  const char* range = start ? (byWeight ? "GhStrtWeight" : "GhStrtAGE") : (byWeight ? "GhFinishWeight" : "GhFinishAGE");
  dm.SetTextInUserUnits(sender, typed, dm.PigTbl.TableName, range);
}

// The user's unit of the standard unit "kg" (the first unit class whose StdUnit is kg); "kg" when
// there is none.
std::string UserWeightUnitOfStandard(TPORVEXDMFM& dm) {
  if (!dm.baseunitstbl.Active()) return "kg";
  const db::Variant unit = dm.baseunitstbl.Lookup("stdunit", {db::Variant(std::string("kg"))}, "UserUnits");
  const auto* text = std::get_if<std::string>(&unit);
  return text ? *text : "kg";
}

void GenotypeCalcFields(TPORVEXDMFM& dm, db::Dataset& genotypes) {
  if (!rules::ConversionOn()) return;
  const bool linked = !dm.PigTbl.IsEmpty() &&
                      genotypes.FieldByName("GenotypeNum").AsInteger() ==
                          dm.PigTbl.FieldByName("GenotypeNum").AsInteger() &&
                      dm.PigTbl.FieldByName("DSNum").AsInteger() == dm.PorvexDataSet.FieldByName("DSNum").AsInteger();
  genotypes.FieldByName("isLinkedToDs").SetAsBoolean(linked);
}

void GenotypeFactorsTblSexGetText(TPORVEXDMFM& dm, db::Field& sender, std::string& text) {
  if (dm.GenotypeTblCodeIdx.FieldByName("TuneType").AsString() == "S") {
    text = "All sexes";
    return;
  }
  text = rules::TextOfLetter(sender.AsString(), {{"C", "castrate"}, {"F", "female"}, {"M", "male"}});
}

void AttachPigFields(TPORVEXDMFM& dm, db::Table& t) {
  for (const char* sex : {"PigSex", "PgltSex"}) {
    t.FieldByName(sex).OnGetText = [&dm](db::Field& f, std::string& text, bool d) {
      PigTblPigSexGetText(dm, f, text, d);
    };
    rules::TypeExactly(t.FieldByName(sex), {{"E", "male"}, {"F", "female"}}, "C");
  }
  for (const char* yesNo : {"Reproduce", "GrowthHormone", "CHGENANS", "PayLeanOn"}) {
    rules::ShowByLetter(t.FieldByName(yesNo), kYesNo);
    rules::TypeExactly(t.FieldByName(yesNo), {{"Y", "yes"}}, "N");
  }
  for (const char* basis : {"GHAgeorWeight", "PayleanAgeOrWeight"}) {
    rules::ShowByLetter(t.FieldByName(basis), kAgeOrWeight);
    rules::TypeExactly(t.FieldByName(basis), {{"A", "age"}}, "W");
  }
  t.FieldByName("ReprodStatus").OnGetText = [&dm](db::Field& f, std::string& text, bool d) {
    PigTblReprodStatusGetText(dm, f, text, d);
  };
  rules::TypeExactly(t.FieldByName("ReprodStatus"), {{"A", "before mating"}}, "P");
  t.FieldByName("KGorP2").OnGetText = [&dm](db::Field& f, std::string& text, bool d) {
    PigTblKGorP2GetText(dm, f, text, d);
  };
  t.FieldByName("KGorP2").OnSetText = [](db::Field& f, const std::string& typed) {
    f.SetAsString(typed.find(" P2") != std::string::npos ? "m" : "k");
  };
  for (bool start : {true, false}) {
    db::Field& field = t.FieldByName(start ? "GHStart" : "GHFinish");
    field.OnGetText = [&dm, start](db::Field& f, std::string& text, bool) { TreatmentGetText(dm, f, text, start); };
    field.OnSetText = [&dm, start](db::Field& f, const std::string& typed) { TreatmentSetText(dm, f, typed, start); };
  }
}

}  // namespace

void PigTblPigSexGetText(TPORVEXDMFM&, db::Field& sender, std::string& text, bool) {
  text = rules::TextOfLetter(sender.AsString(), kSexes);
}

void PigTblReprodStatusGetText(TPORVEXDMFM&, db::Field& sender, std::string& text, bool) {
  text = rules::TextOfLetter(sender.AsString(), kReprodStatus);
}

void PigTblKGorP2GetText(TPORVEXDMFM&, db::Field& sender, std::string& text, bool) {
  const std::string stored = sender.AsString();
  const char letter = stored.empty() ? '\0' : char(std::tolower(static_cast<unsigned char>(stored[0])));
  if (letter == 'k')
    text = UnitWith("kg", " body fat");
  else if (letter == 'm')
    text = UnitWith("mm", " P2");
  else
    text.clear();
}

namespace rules {

void InstallPigRules(TPORVEXDMFM& dm) {
  OnEveryOpen(dm.PigTbl, [&dm](db::Table& t) { AttachPigFields(dm, t); });
  Chain(dm.PigTbl.OnCalcFields, [&dm](db::Dataset& pig) {
    if (!ConversionOn()) return;
    pig.FieldByName("kgorDaysCalc")
        .SetAsString(pig.FieldByName("GHAgeorWeight").AsString() == "A" ? "days" : UserWeightUnitOfStandard(dm));
  });
  Chain(dm.PigTbl.AfterPost, [&dm](db::Dataset&) {
    UpdateSaleRanges(dm);
    if (dm.Notices) Tell(dm.Notices->UpdateSowMenuItems);
  });

  for (db::Table* genotypes : {&dm.GenotypeTbl, &dm.GenotypeTblCodeIdx})
    Chain(genotypes->OnCalcFields, [&dm](db::Dataset& g) { GenotypeCalcFields(dm, g); });
  for (db::Table* factors : {&dm.GenotypeFactorsTbl, &dm.GenotypeFactorsTbl2})
    OnEveryOpen(*factors, [&dm](db::Table& t) {
      t.FieldByName("Sex").OnGetText = [&dm](db::Field& f, std::string& text, bool) {
        GenotypeFactorsTblSexGetText(dm, f, text);
      };
    });
}

}  // namespace rules
}  // namespace shell
