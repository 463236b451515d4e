/*
 * Copies the current row of database tables into plain structs and derives the facts that rules
 * test from them. A run and the user's answers feed TvxDifferences, whose results can be judged
 * against tolerances by JudgeTvx, while ComputeResourceUse turns a run into shares that
 * AnyUnderused compares with a limit. The readers neither open a table nor move its cursor, so the
 * caller must position it first; without a row they return a default struct. A few functions write
 * back or search, and those do change the table's position.
 */
#include "frontend/expert/rules/optfacts.h"
#include "frontend/expert/rules/growerdata.h"
#include "frontend/expert/rules/text.h"

#include <cmath>

#include "platform/db/table.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/datetime.h"

namespace expert {

namespace {

// A missing column and a null both read as 0, so a caller cannot tell them from a stored zero.
double Num(db::Table& t, const char* field) {
  db::Field* f = t.FindField(field);
  return f && !f->IsNull() ? f->AsFloat() : 0;
}

// Rounds to the nearest whole number instead of cutting off, so a stored 11.9999 counts as 12.
std::int64_t Count(db::Table& t, const char* field) { return std::int64_t(WholeOf(Num(t, field))); }

std::string Str(db::Table& t, const char* field) {
  db::Field* f = t.FindField(field);
  return f ? f->AsString() : "";
}

// The caller chooses what a missing or null field means: ReadTvxRun uses false for Restrictions
// but true for All_Eligible.
bool Flag(db::Table& t, const char* field, bool blank) {
  db::Field* f = t.FindField(field);
  return f && !f->IsNull() ? f->AsBoolean() : blank;
}

// Active is tested first, so a closed table is never asked whether it is empty.
bool HasRow(db::Table& t) { return t.Active() && !t.IsEmpty(); }

// The facility type tested: its message for a value that is neither "E" nor "N".
bool FacilityIs(const TTvxAnswers& a, const char* type) {
  // Only the exact capitals "E" and "N" are recognised. For another value the message appears and
  // the result is still false, so asking both IsExistingPiggery and IsNewDesign shows it twice.
  if (a.TypeOfFacility != "E" && a.TypeOfFacility != "N")
    dialogs::ShowMessage("tarvixexpert field not TypeOfFacility recognized =" + a.TypeOfFacility);
  return a.TypeOfFacility == type;
}

}  // namespace

// In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
double WholeOf(double x) { return std::nearbyint(x); }

// Only a denominator of exactly 0 yields kNoDenominator, even when the numerator is 0 too; a very
// small one is divided as usual.
double SafeRatio(double numerator, double denominator) {
  return denominator == 0 ? kNoDenominator : numerator / denominator;
}

// Callers should test Found, because an absent row and a row full of zeros otherwise look much
// alike.
TTvxRun ReadTvxRun(db::Table& t) {
  TTvxRun r;
  if (!HasRow(t)) return r;
  r.Found = true;
  r.Simnum = t.FieldByName("Simnum").AsInteger();
  r.ClientCode = Str(t, "ClientCode");
  r.Code = Str(t, "Code");
  r.ExcessDrySowsinPens = Str(t, "ExcessDrySowsinPens");
  r.Restrictions = Flag(t, "Restrictions", false);
  r.All_Eligible = Flag(t, "All_Eligible", true);
  // Pairs each member with its column name. A misspelt column raises no error, since Num reads it
  // as 0.
  const std::pair<double TTvxRun::*, const char*> reals[] = {
      {&TTvxRun::MinHerdSize, "MinHerdSize"},
      {&TTvxRun::Occpfp, "Occpfp"},
      {&TTvxRun::AgePW, "AgePW"},
      {&TTvxRun::CostReplGilts, "CostReplGilts"},
      {&TTvxRun::TotNetRev, "TotNetRev"},
      {&TTvxRun::TotNetRevPerSow, "TotNetRevPerSow"},
      {&TTvxRun::TotNetRevPer100Capital, "TotNetRevPer100Capital"},
      {&TTvxRun::Cap, "Cap"},
      {&TTvxRun::SurpCap, "SurpCap"},
      {&TTvxRun::SurpBrdSows, "SurpBrdSows"},
      {&TTvxRun::DrySowStalls, "DrySowStalls"},
      {&TTvxRun::SurpDrySowStalls, "SurpDrySowStalls"},
      {&TTvxRun::FarrPens, "FarrPens"},
      {&TTvxRun::SurpFarrPens, "SurpFarrPens"},
      {&TTvxRun::PermLabour, "PermLabour"},
      {&TTvxRun::SurpPermLabour, "SurpPermLabour"},
      {&TTvxRun::CasLabour, "CasLabour"},
      {&TTvxRun::WeanerFloorArea, "WeanerFloorArea"},
      {&TTvxRun::SurpWeanerFloorArea, "SurpWeanerFloorArea"},
      {&TTvxRun::OtherFloorArea, "OtherFloorArea"},
      {&TTvxRun::SurpOtherFloorArea, "SurpOtherFloorArea"},
      {&TTvxRun::BrdBoars, "BrdBoars"},
      {&TTvxRun::ReplGilts, "ReplGilts"},
      {&TTvxRun::HomeGrownGilts, "HomeGrownGilts"},
      {&TTvxRun::ReplGiltsonHand, "ReplGiltsonHand"},
      {&TTvxRun::GrowersOnHand, "GrowersOnHand"},
      {&TTvxRun::MRCapital, "MRCapital"},
      {&TTvxRun::MRBrdSow, "MRBrdSow"},
      {&TTvxRun::MRDrySowStall, "MRDrySowStall"},
      {&TTvxRun::MRFarrPen, "MRFarrPen"},
      {&TTvxRun::MRWeanerFloorArea, "MRWeanerFloorArea"},
      {&TTvxRun::MROtherFloorArea, "MROtherFloorArea"},
      {&TTvxRun::MRPermLabour, "MRPermLabour"},
      {&TTvxRun::RGMaxBuyPrice, "RGMaxBuyPrice"},
      {&TTvxRun::RGNumBought, "RGNumBought"},
      {&TTvxRun::RGLowBnd, "RGLowBnd"},
      {&TTvxRun::RGUpBnd, "RGUpBnd"},
      {&TTvxRun::PigsPerSowPerYear, "PigsPerSowPerYear"},
      {&TTvxRun::GrowerFCR, "GrowerFCR"},
      {&TTvxRun::HerdFCR, "HerdFCR"},
      {&TTvxRun::ITotMSold, "ITotMSold"},
      {&TTvxRun::ITotFSold, "ITotFSold"},
      {&TTvxRun::ITotal, "ITotal"},
      {&TTvxRun::FeedCostSum, "FeedCostSum"},
      {&TTvxRun::CSTOtherOverhead, "CSTOtherOverhead"},
      {&TTvxRun::CSTCostSum, "CSTCostSum"},
  };
  for (const auto& [member, field] : reals) r.*member = Num(t, field);
  // Read apart from the table above because it is a whole number and not a double.
  r.BrdSows = Count(t, "BrdSows");
  return r;
}

// Looks at the first letter only, in either case, so "Yes" and "y" both count; an empty text is
// false.
bool ExcessDrySowsInPensYes(const TTvxRun& r) {
  return !r.ExcessDrySowsinPens.empty() && Upper(r.ExcessDrySowsinPens.substr(0, 1)) == "Y";
}

TTvxAnswers ReadTvxAnswers(db::Table& t) {
  TTvxAnswers a;
  if (!HasRow(t)) return a;
  const std::pair<double TTvxAnswers::*, const char*> money[] = {
      {&TTvxAnswers::TotNetRevObs, "TotNetRevObs"}, {&TTvxAnswers::TotNetRevTol, "TotNetRevTol"},
      {&TTvxAnswers::TotIncObs, "TotIncObs"},       {&TTvxAnswers::TotIncTol, "TotIncTol"},
      {&TTvxAnswers::TotFeedCObs, "TotFeedCObs"},   {&TTvxAnswers::TotFeedCTol, "TotFeedCTol"},
      {&TTvxAnswers::TotOtherCObs, "TotOtherCObs"}, {&TTvxAnswers::TotOtherCTol, "TotOtherCTol"}};
  for (const auto& [member, field] : money) a.*member = Num(t, field);
  const std::pair<std::int64_t TTvxAnswers::*, const char*> counts[] = {
      {&TTvxAnswers::SoldMaleObs, "SoldMaleObs"},     {&TTvxAnswers::SoldMaleTol, "SoldMaleTol"},
      {&TTvxAnswers::SoldFemObs, "SoldFemObs"},       {&TTvxAnswers::SoldFemTol, "SoldFemTol"},
      {&TTvxAnswers::OnHandGrObs, "OnHandGrObs"},     {&TTvxAnswers::OnHandGrTol, "OnHandGrTol"},
      {&TTvxAnswers::OnHandSowObs, "OnHandSowObs"},   {&TTvxAnswers::OnHandSowTol, "OnHandSowTol"},
      {&TTvxAnswers::OnHandGltObs, "OnHandGltObs"},   {&TTvxAnswers::OnHandGltTol, "OnHandGltTol"},
      {&TTvxAnswers::OnHandBoarObs, "OnHandBoarObs"}, {&TTvxAnswers::OnHandBoarTol, "OnHandBoarTol"}};
  for (const auto& [member, field] : counts) a.*member = Count(t, field);
  a.TypeOfFacility = Str(t, "TypeOfFacility");
  a.MinProportion = int(Count(t, "MinProportion"));
  a.MinRange = int(Count(t, "MinRange"));
  a.Observation = Flag(t, "Observation", false);
  return a;
}

bool IsExistingPiggery(const TTvxAnswers& a) { return FacilityIs(a, "E"); }
bool IsNewDesign(const TTvxAnswers& a) { return FacilityIs(a, "N"); }

// Each result is predicted minus observed, so a positive number means the run predicted more.
// Predictions are rounded first: 1203.6 against 1200 gives 1204 - 1200 = 4. The values fill
// TTvxDifferences by position, so their order must match its fields.
TTvxDifferences TvxDifferences(const TTvxRun& r, const TTvxAnswers& a) {
  auto d = [](double predicted, std::int64_t observed) { return std::int64_t(WholeOf(predicted)) - observed; };
  return {d(r.ITotMSold, a.SoldMaleObs), d(r.ITotFSold, a.SoldFemObs),         d(r.GrowersOnHand, a.OnHandGrObs),
          r.BrdSows - a.OnHandSowObs,    d(r.ReplGiltsonHand, a.OnHandGltObs), d(r.BrdBoars, a.OnHandBoarObs)};
}

// A difference equal to the tolerance is still correct: with a tolerance of 5, a difference of 5
// is correct, 6 is high and -6 is low.
std::uint8_t JudgeTvx(double difference, double tolerance) {
  if (std::fabs(difference) > tolerance) return difference > 0 ? kTvxHigh : kTvxLow;
  return kTvxCorrect;
}

std::string JudgeTvxText(std::uint8_t j) {
  switch (j) {
    case kTvxLow: return "low";
    case kTvxCorrect: return "correct";
    case kTvxHigh: return "high";
  }
  // An unknown judgement gives an empty text.
  return "";
}

TTvxGroup ReadTvxGroup(db::Table& t) {
  TTvxGroup g;
  if (!HasRow(t)) return g;
  g.GRNum = t.FieldByName("GRNum").AsInteger();
  g.Code = Str(t, "Code");
  g.ValidGroup = Flag(t, "ValidGroup", false);
  g.GrowerPC = Num(t, "GrowerPC");
  g.Aegp = Num(t, "Aegp");
  return g;
}

// A successful search leaves the cursor on the female group, so ReadTvxGroup can then read that
// row.
bool LocateFemaleGroup(db::Table& groups) {
  return groups.Active() && groups.Locate("Sex", {db::Variant(std::string("Female"))}, db::loCaseInsensitive);
}

TTvxSale ReadTvxSale(db::Table& t) {
  TTvxSale s;
  if (!HasRow(t)) return s;
  s.Sex = Str(t, "Sex");
  s.SaleWeight = Num(t, "SaleWeight");
  s.SMSPresentNetPrice = Num(t, "SMSPresentNetPrice");
  s.SMSMinStabPrice = Num(t, "SMSMinStabPrice");
  s.SMSMaxStabPrice = Num(t, "SMSMaxStabPrice");
  s.INSold = Num(t, "INSold");
  return s;
}

TTvxStability ReadTvxStability(db::Table& t) {
  TTvxStability s;
  if (!HasRow(t)) return s;
  s.SaleWeight = Num(t, "SaleWeight");
  s.SMSMinPriceIncrease = Num(t, "SMSMinPriceIncrease");
  return s;
}

// Each share is the used amount divided by used plus surplus: 80 used and 20 spare give 0.8.
TResourceUse ComputeResourceUse(const TTvxRun& r) {
  TResourceUse u;
  u.LabourTotal = r.PermLabour + r.SurpPermLabour;
  u.LabourPresent = u.LabourTotal > 0;
  u.Capital = SafeRatio(r.Cap, r.Cap + r.SurpCap);
  u.Sows = SafeRatio(double(r.BrdSows), double(r.BrdSows) + r.SurpBrdSows);
  // With a positive MRDrySowStall and no stalls in use, the share is set to 1.0; the plain ratio
  // would be 0 or have no denominator.
  u.DryStalls = r.MRDrySowStall > 0 && r.DrySowStalls == 0
                    ? 1.0
                    : SafeRatio(r.DrySowStalls, r.DrySowStalls + r.SurpDrySowStalls);
  u.FarrowingPens = SafeRatio(r.FarrPens, r.FarrPens + r.SurpFarrPens);
  // Without any labour the share is 1.0, so labour does not count as underused.
  u.Labour = u.LabourTotal > 0 ? SafeRatio(r.PermLabour, u.LabourTotal) : 1.0;
  u.WeanerFloor = SafeRatio(r.WeanerFloorArea, r.WeanerFloorArea + r.SurpWeanerFloorArea);
  u.OtherFloor = SafeRatio(r.OtherFloorArea, r.OtherFloorArea + r.SurpOtherFloorArea);
  return u;
}

// The limit m is a fraction like the shares, and a share equal to m is not underused. A labour
// share of 0 is left out on purpose by the second test.
bool AnyUnderused(const TResourceUse& u, double m) {
  return u.Capital < m || u.Sows < m || u.DryStalls < m || u.FarrowingPens < m || (u.Labour < m && u.Labour > 0) ||
         u.WeanerFloor < m || u.OtherFloor < m;
}

void AddSignificantConstraint(db::Table& t, const std::string& text, double level, double proportion) {
  t.Insert();
  t.FieldByName("Ppn").SetAsFloat(proportion);
  t.FieldByName("Text").SetAsString(text);
  t.FieldByName("Level").SetAsFloat(level);
  t.Post();
}

// Unlike the search for the female group, this one does not ask for case to be ignored. A hit also
// moves the cursor.
bool AnyConstraintUnchanged(db::Table& t) {
  return t.Active() && t.Locate("Response", {db::Variant(std::string("unchanged"))});
}

void ClearLastProfTvx(db::Table& history) { ZapTable(history); }

// Keeps one row per simulation number: an existing row is edited and a new number is appended. A
// closed table is opened and left open.
void SaveLastProfTvx(db::Table& t, const TTvxRun& r) {
  if (!t.Active()) t.Open();
  if (t.Locate("SimNum", {db::Variant(r.Simnum)}))
    t.Edit();
  else
    t.Append();
  t.FieldByName("Dataset").SetAsString(r.Code);
  t.FieldByName("SimNum").SetAsInteger(r.Simnum);
  t.FieldByName("ClientCode").SetAsString(r.ClientCode);
  // Set on every save, so saving a run again also renews its time.
  t.FieldByName("LastRunStamp").SetAsDateTime(rtl::Now());
  t.FieldByName("TotNetRev").SetAsFloat(r.TotNetRev);
  t.FieldByName("TotNetRevPer100Capital").SetAsFloat(r.TotNetRevPer100Capital);
  t.Post();
}

// Takes the current value first, whereas ProfitChangeText wants the previous one first. Its "-" is
// replaced so that the caller gets "0.0" instead of a dash.
std::string PercentChange(double current, double previous) {
  const std::string change = ProfitChangeText(previous, current);
  return change == "-" ? "0.0" : change;
}

}  // namespace expert
