/*
 * Shows and edits the nutrient amounts of one ingredient analysis, kept in the analdata table
 * under AnalysisLink. ShowAnalysis has to run first, as it sets the link and builds the rows.
 * Display turns stored amounts into text for the current view, and SaveGrid and ApplyRow turn
 * typed text back into stored amounts and display again. The dry matter, the reference nutrient
 * and its factor are shared by both directions, so the two conversions must stay inverse to each
 * other.
 */
#include "frontend/feeds/engine/analysis.h"

#include <algorithm>
#include <cctype>

#include "database/feeds/feedprocs.h"
#include "database/feeds/feedtab.h"
#include "database/feeds/lookups.h"
#include "platform/db/structure.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/numtext.h"
#include "platform/rtl/strutils.h"

namespace feeds {

namespace {

void ErrorBox(const std::string& text, dialogs::MsgDlgButtons buttons = dialogs::mbCancel) {
  dialogs::MessageDlg(text, dialogs::mtError, buttons);
}

bool TextNumber(const std::string& text, double& value) { return rtl::TryStrToFloat(rtl::Trim(text), value); }

std::string Upper(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

TIngredientAnalysis::TIngredientAnalysis() = default;

std::string TIngredientAnalysis::Format(double value) const {
  return rtl::FloatToStrF(value, rtl::TFloatFormat::General, SigFigures, 0);
}

// False means no record, and amount is then left as it was; a stored zero still returns true.
bool TIngredientAnalysis::StoredAmount(const std::string& nutrient, double& amount) const {
  auto analdata = CreateFeedTable("analdata");
  if (!analdata->FindKey({AnalysisLink, nutrient})) return false;
  amount = analdata->FieldByName("Amount").AsFloat();
  return true;
}

void TIngredientAnalysis::WriteAmount(const std::string& nutrient, double amount) {
  auto analdata = CreateFeedTable("analdata");
  if (analdata->FindKey({AnalysisLink, nutrient})) {
    analdata->Edit();
    analdata->FieldByName("Amount").SetAsFloat(amount);
    analdata->Post();
  } else {
    analdata->AppendRecord({AnalysisLink, nutrient, amount});
  }
}

void TIngredientAnalysis::DeleteAmount(const std::string& nutrient) {
  auto analdata = CreateFeedTable("analdata");
  if (analdata->FindKey({AnalysisLink, nutrient})) analdata->Delete();
}

// The ratio of the reference nutrient's row, or 1 when no row carries that code.
double TIngredientAnalysis::ReferenceUnitRatio() const {
  for (const TAnalysisRow& r : Rows)
    if (r.Nutrient == ReferenceNutrient) return r.UnitRatio;
  return 1;
}

bool TIngredientAnalysis::ShowAnalysis(const std::string& ingredientCode, const std::string& clientCode,
                                       TIngredientStockList* ingredientList, double analysisLink) {
  IngredientCode = ingredientCode;
  ClientCode = clientCode;
  IngredientList = ingredientList;
  AnalysisLink = analysisLink;
  {
    auto analysis = CreateFeedTable("analysis");
    if (!analysis->FindKey({analysisLink})) return false;
    Comment = analysis->FieldByName("Comments").AsString();
    DryMatter = analysis->FieldByName("DryMatter").AsFloat();
  }
  // The rows are built on the first successful call and kept for later ones, where Display only
  // refills their amounts. The reference list begins with an empty entry, which stands for no
  // reference.
  if (Rows.empty()) {
    auto nutrient = CreateFeedTable("nutrient", "NutrientSortCodeIndex");
    for (nutrient->First(); !nutrient->Eof(); nutrient->Next()) {
      TAnalysisRow row;
      row.Sort = nutrient->FieldByName("NutrientSortCode").AsString();
      row.Nutrient = nutrient->FieldByName("NutrientCode").AsString();
      SubClassUnitCode(nutrient->FieldByName("NutSubClassCode").AsString(), row.Units);
      row.UnitRatio = UnitRatioOfUnit(row.Units);
      Rows.push_back(std::move(row));
    }
    ReferenceItems = {""};
    for (const TAnalysisRow& r : Rows) ReferenceItems.push_back(r.Nutrient);
  }
  Display();
  return true;
}

std::string TIngredientAnalysis::CaptionSuffix() const {
  return " [Internal Analysis # " + rtl::IntToStr(rtl::Round(AnalysisLink)) + "]";
}

// Overwrites every row's text from the tables, so typed text not yet saved is lost. Code that must
// keep it calls SaveGrid first, as Close does.
void TIngredientAnalysis::Display() {
  {
    auto analysis = CreateFeedTable("analysis");
    if (analysis->FindKey({AnalysisLink})) DryMatter = analysis->FieldByName("DryMatter").AsFloat();
  }
  for (TAnalysisRow& row : Rows) {
    double a = 0;
    std::string text;
    if (StoredAmount(row.Nutrient, a)) {
      // With a unit ratio of 1 and 90 % dry matter, a stored 9 shows as 9 / 0.9 = 10. Outside that
      // view, a reference stored as 50 gives a factor of 2: a nutrient stored as 4 shows as 8,
      // while the reference itself shows as 50.
      if (DryMatterView) {
        // No dry matter, no dry-matter figure.
        if (DryMatter != 0) text = Format(a * row.UnitRatio / (DryMatter / 100));
      } else if (row.Nutrient == ReferenceNutrient) {
        text = Format(a * row.UnitRatio);
      } else {
        text = Format(a * row.UnitRatio * ReferenceFactor);
      }
    }
    // Shown keeps the text as displayed, so SaveGrid can tell an edited cell from an untouched
    // one. Writing untouched cells back would replace stored amounts with figures rounded to
    // SigFigures.
    row.Amount = row.Shown = text;
  }
  LastDryMatter = DryMatter;
  Typed = false;
}

void TIngredientAnalysis::CellTyped(int row, const std::string& text) {
  if (Locked || row < 0 || row >= int(Rows.size())) return;
  Rows[size_t(row)].Amount = text;
  Typed = true;
}

void TIngredientAnalysis::SaveGrid() {
  for (TAnalysisRow& row : Rows) {
    // An amount the user did not change stays as stored.
    if (row.Amount == row.Shown) continue;
    const std::string text = rtl::Trim(row.Amount);
    double v = 0;
    // An emptied cell or a zero removes the record instead of storing 0.
    if (text.empty() || (TextNumber(text, v) && v == 0)) {
      DeleteAmount(row.Nutrient);
      continue;
    }
    // A bad entry skips only its own row; the others are still saved, and the closing Display puts
    // the stored figure back in the cell.
    if (!TextNumber(text, v)) {
      ErrorBox("Not a valid amount");
      continue;
    }
    // Undoes the conversion in Display: 10 typed in the dry-matter view at 90 % and ratio 1 is
    // stored as 9. A ratio of 0 counts as 1 to avoid dividing by it.
    const double r = row.UnitRatio != 0 ? row.UnitRatio : 1;
    double amount = 0;
    if (DryMatterView)
      amount = v / r * DryMatter / 100;
    else if (row.Nutrient == ReferenceNutrient)
      amount = v / r;
    else
      amount = v / r / ReferenceFactor;
    if (amount == 0)
      dialogs::MessageDlg("Warning: This value exceeds the precision of this computer.", dialogs::mtWarning,
                          dialogs::mbOK);
    WriteAmount(row.Nutrient, amount);
  }
  Typed = false;
  Display();
}

void TIngredientAnalysis::ApplyRow(int row) {
  if (row < 0 || row >= int(Rows.size())) return;
  // Only an edit of the reference nutrient goes on to the rescaling below; other rows, or having
  // no reference at all, take the ordinary save.
  if (Rows[size_t(row)].Nutrient != ReferenceNutrient || ReferenceNutrient.empty()) {
    SaveGrid();
    return;
  }
  std::string answer = "ALL";
  if (!dialogs::InputQuery("   Change to Reference Nutrient   ",
                           "The reference nutrient has changed. Enter\nthe nutrient group you wish to change or\n"
                           "ALL for all nutrients in this ingredient.",
                           answer))
    return;
  double v = 0;
  if (!TextNumber(Rows[size_t(row)].Amount, v) || v == 0) {
    ErrorBox("Not a valid amount");
    Display();
    return;
  }
  // The new stored amount of the reference nutrient; the others are shown per 100 of it.
  const double stored = v / ReferenceUnitRatio();
  if (Upper(rtl::Trim(answer)) == "ALL") {
    double old = 0;
    if (!StoredAmount(ReferenceNutrient, old) || old == 0) {
      ErrorBox("The reference nutrient " + ReferenceNutrient +
               " has no amount in this analysis, so the other nutrients cannot be scaled through it.");
      Display();
      return;
    }
    // Raising the reference from 50 to 60 gives a scale of 1.2, so a nutrient stored as 10 becomes
    // 12. Its displayed figure stays at 20, since the factor drops from 100/50 to 100/60 at the
    // same time.
    const double scale = stored / old;
    db::BatchScope batch(kFeedAlias);
    auto analdata = CreateFeedTable("analdata");
    analdata->SetRange({AnalysisLink}, {AnalysisLink});
    for (analdata->First(); !analdata->Eof(); analdata->Next()) {
      const bool reference = analdata->FieldByName("NutrientCode").AsString() == ReferenceNutrient;
      analdata->Edit();
      // The reference takes the typed value itself rather than its old amount times the scale,
      // which keeps rounding out of it.
      analdata->FieldByName("Amount").SetAsFloat(reference ? stored
                                                           : analdata->FieldByName("Amount").AsFloat() * scale);
      analdata->Post();
    }
  }
  ReferenceFactor = 100 / stored;
  Display();
}

// Accepts only entries of ReferenceItems; the empty one clears the reference and puts the factor
// back to 1.
bool TIngredientAnalysis::SetReferenceNutrient(const std::string& text) {
  if (std::find(ReferenceItems.begin(), ReferenceItems.end(), text) == ReferenceItems.end()) {
    ErrorBox("ERROR: This is not a valid nutrient!", dialogs::mbOK);
    return false;
  }
  if (text == ReferenceNutrient) return true;
  ReferenceNutrient = text;
  ReferenceFactor = 1.0;
  if (!text.empty()) {
    // Display tests the dry-matter view first, so leaving it on would hide the scaling to the
    // reference.
    DryMatterView = false;
    double a = 0;
    // Without an amount of its own the reference leaves the others as stored.
    if (StoredAmount(text, a) && a != 0) ReferenceFactor = 100 / a;
  }
  Display();
  return true;
}

void TIngredientAnalysis::SetDryMatterView(bool on) {
  DryMatterView = on;
  Display();
}

bool TIngredientAnalysis::DryMatterExit(const std::string& text) {
  double dm = 0;
  if (!TextNumber(text, dm)) {
    ErrorBox("'" + text + "' is not a valid floating point value.");
    return false;
  }
  // Zero dry matter is refused while any row holds a nonzero number.
  if (dm == 0) {
    for (const TAnalysisRow& row : Rows) {
      double v = 0;
      if (TextNumber(row.Amount, v) && v != 0) {
        ErrorBox("Dry matter cannot be zero if any nutrient is not zero.");
        return false;
      }
    }
  }
  // In the dry-matter view the displayed figures are held and the stored amounts move: 9 stored at
  // 90 % shows 10, and a change to 80 % stores 8, which still shows 10. In the other view the
  // stored amounts are left alone. A previous dry matter of 0 gives no scale, so it is skipped.
  if (DryMatterView && LastDryMatter != 0 && dm != LastDryMatter) {
    const double scale = dm / LastDryMatter;
    db::BatchScope batch(kFeedAlias);
    auto analdata = CreateFeedTable("analdata");
    analdata->SetRange({AnalysisLink}, {AnalysisLink});
    for (analdata->First(); !analdata->Eof(); analdata->Next()) {
      analdata->Edit();
      analdata->FieldByName("Amount").SetAsFloat(analdata->FieldByName("Amount").AsFloat() * scale);
      analdata->Post();
    }
  }
  // Set before PostAnalysis, which writes this field to the table; its Display then reads it back
  // and updates LastDryMatter.
  DryMatter = dm;
  PostAnalysis();
  return true;
}

void TIngredientAnalysis::SetComment(const std::string& text) {
  Comment = text;
  PostAnalysis();
}

void TIngredientAnalysis::PostAnalysis() {
  {
    auto analysis = CreateFeedTable("analysis");
    if (analysis->FindKey({AnalysisLink})) {
      analysis->Edit();
      analysis->FieldByName("DryMatter").SetAsFloat(DryMatter);
      analysis->FieldByName("Comments").SetAsString(Comment);
      analysis->Post();
    }
  }
  Display();
}

void TIngredientAnalysis::AdjustByRatio(const std::string& ratioText) {
  if (Locked) {
    ErrorBox("Nutrients are currently locked", dialogs::mbOK);
    return;
  }
  const std::string text = rtl::Trim(ratioText);
  double ratio = 0;
  if (!TextNumber(text, ratio)) {
    ErrorBox("The ratio is not a number", dialogs::mbOK);
    return;
  }
  if (dialogs::MessageDlg("Do you wish to multiply all nutrients by a ratio of " + text, dialogs::mtConfirmation,
                          dialogs::mbYes | dialogs::mbNo) != dialogs::mrYes)
    return;
  for (TAnalysisRow& row : Rows) {
    double v = 0;
    // The reference row and rows without a number keep their text. The ratio applies to the
    // displayed figures, which SaveGrid converts to stored amounts; a ratio of 0 turns them into
    // zeros, which it deletes.
    if (row.Nutrient == ReferenceNutrient || !TextNumber(row.Amount, v)) continue;
    row.Amount = rtl::FloatToStr(v * ratio);
  }
  SaveGrid();
}

void TIngredientAnalysis::AskSignificantFigures() {
  // Typed cells are saved before the new precision is shown, because Display would replace them.
  if (Typed) SaveGrid();
  if (feeds::AskSignificantFigures(SigFigures)) Display();
}

// The order matters: typed cells are saved before PostAnalysis redisplays the rows, and the stock
// record is reloaded last, once the tables hold the final values. Without a list, or when the
// ingredient is not in it, nothing is reloaded.
void TIngredientAnalysis::Close() {
  if (Typed) SaveGrid();
  PostAnalysis();
  if (!IngredientList) return;
  if (TIngredientStockRec* rec = FindIngredient(*IngredientList, IngredientCode))
    LoadIngredientStockRec(ClientCode, IngredientCode, "StockCost", *rec);
}

}  // namespace feeds
