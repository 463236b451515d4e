/*
 * Builds the analysis table as text cells from the working ingredient lists and turns typed cells
 * back into stored amounts. ShowAnalysisGrid keeps the settings and Refill lays the cells out
 * again from them, which is also how a change of orientation or of significant figures is shown.
 * An edit passes from CellTyped, which notes the position, to CellLeft, which reads the number,
 * and on to SaveCell, at once or by way of waiting_. SaveCell changes the database and the
 * in-memory list alike, so that a later Refill shows the saved value.
 */
#include "frontend/feeds/engine/analysisgrid.h"

#include <algorithm>

#include "database/feeds/feedprocs.h"
#include "database/feeds/feedtab.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/numtext.h"
#include "platform/rtl/strutils.h"

namespace feeds {

namespace {

constexpr int kFixed = 2;

struct TIngredientLine {
  std::string Code, Header;
  // Null when a diet's ingredient is not in the working list: its line then keeps its code and has
  // empty cells.
  const TIngredientStockRec* Rec = nullptr;
  double Fraction = 1;
};

}  // namespace

std::string TAnalysisGrid::Get(int col, int row) const {
  if (row < 0 || row >= RowCount() || col < 0 || col >= ColCount()) return {};
  return Cells[size_t(row)][size_t(col)];
}

void TAnalysisGrid::Set(int col, int row, const std::string& text) {
  if (row < 0 || row >= RowCount() || col < 0 || col >= ColCount()) return;
  Cells[size_t(row)][size_t(col)] = text;
}

TIngredientStockList& TAnalysisGrid::Source() { return all_ ? lists_->AllIngredients : lists_->ClientIngredients; }

bool TAnalysisGrid::ShowAnalysisGrid(const std::string& clientCode, const TFormulationResult* result,
                                     bool allIngredients, bool dryMatter, TMemoryLists& lists) {
  client_ = clientCode;
  all_ = allIngredients;
  dryMatter_ = dryMatter;
  lists_ = &lists;
  // A null result keeps the diet already held, and the pointer test keeps the held diet from being
  // copied onto itself.
  if (result && result != diet_.get()) CopyFormulationResult(*result, diet_);
  if (diet_) Locked = true;
  return Refill();
}

bool TAnalysisGrid::Refill() {
  if (!lists_) return false;
  Caption = all_ ? "Ingredient Analysis - ALL INGREDIENTS, default analysis"
                 : "Ingredient Analysis - INGREDIENTS with Stock Records only";
  dialogs::HourglassCursor busy;
  const TIngredientStockList& source = Source();
  std::vector<TIngredientLine> ingredients;
  if (diet_) {
    for (const TResultIngredient& i : diet_->Included) {
      if (i.IsGroupTotal) continue;
      ingredients.push_back({i.IngredientCode, "", FindIngredient(source, i.IngredientCode), i.Fraction});
    }
  } else {
    for (const TIngredientStockRec& rec : source)
      ingredients.push_back(
          {rec.IngredientCode,
           Reversed ? " (Int.# " + rtl::FloatToStr(rec.AnalysisLink) + ")" : " # " + rtl::FloatToStr(rec.AnalysisLink),
           &rec, 1});
  }
  const auto& nutrients = lists_->NutrientList;
  // A diet has one more line than it has ingredients: index ingredients.size() is the TOTAL line.
  const int ingLines = int(ingredients.size()) + (diet_ ? 1 : 0);
  const int nutLines = int(nutrients.size());
  const int rows = kFixed + (Reversed ? nutLines : ingLines), cols = kFixed + (Reversed ? ingLines : nutLines);
  Cells.assign(size_t(rows), std::vector<std::string>(size_t(cols)));
  // The cell of ingredient line i and nutrient line n, as the orientation puts it.
  auto put = [this](int i, int n, const std::string& text) {
    if (Reversed)
      Set(kFixed + i, kFixed + n, text);
    else
      Set(kFixed + n, kFixed + i, text);
  };
  auto cellOf = [this](int i, int n) { return Reversed ? Get(kFixed + i, kFixed + n) : Get(kFixed + n, kFixed + i); };
  for (int i = 0; i < ingLines; ++i) {
    const bool total = i == int(ingredients.size());
    const std::string code = total ? "TOTAL" : ingredients[size_t(i)].Code;
    const std::string header = total ? "" : ingredients[size_t(i)].Header;
    if (Reversed) {
      Set(kFixed + i, 0, code);
      Set(kFixed + i, 1, header);
    } else {
      Set(0, kFixed + i, code);
      Set(1, kFixed + i, header);
    }
  }
  subClasses_.clear();
  unitRatios_.clear();
  for (int n = 0; n < nutLines; ++n) {
    const TNutrientAnalysisRecord& rec = nutrients[size_t(n)];
    if (Reversed) {
      Set(0, kFixed + n, rec.Code);
      Set(1, kFixed + n, rec.UnitCode);
    } else {
      Set(kFixed + n, 0, rec.Code);
      Set(kFixed + n, 1, rec.UnitCode);
    }
    subClasses_.push_back(rec.NutSubClassCode);
    unitRatios_.push_back(rec.UnitRatio);
  }
  const int totalLine = int(ingredients.size());
  for (int i = 0; i < int(ingredients.size()); ++i) {
    const TIngredientLine& line = ingredients[size_t(i)];
    if (!line.Rec) continue;
    // Dividing by the dry matter share moves the figure to a dry-matter basis. With amount 10,
    // fraction 0.25, dry matter 80 and unit ratio 1 the cell shows 10 * 0.25 / 0.8 = 3.125 on dry
    // matter and 2.5 as fed.
    const double d = diet_ && dryMatter_ ? line.Rec->DryMatter / 100 : 1;
    const double f = diet_ ? line.Fraction : 1;
    for (const TNutrientAmountRec& amount : line.Rec->Nutrients) {
      int n = -1;
      for (int k = 0; k < nutLines; ++k)
        if (nutrients[size_t(k)].Code == amount.NutrientCode) n = k;
      if (n < 0) {
        // A nutrient of the stock record that the nutrient list lacks stops the fill here, with
        // the cells before it already written.
        dialogs::ShowMessage("Fatal Error : Analysis or Stock data\nNutrient = " + amount.NutrientCode +
                             "\nStock Ingredient =" + line.Code);
        return false;
      }
      const std::string text = FormatSignificant(SigFigures, amount.Amount * f / d * amount.UnitRatio);
      put(i, n, text);
      if (!diet_) continue;
      // The TOTAL adds the contributions as shown.
      double shown = 0, sum = 0;
      rtl::TryStrToFloat(text, shown);
      const std::string before = cellOf(totalLine, n);
      if (before.empty())
        put(totalLine, n, text);
      else if (rtl::TryStrToFloat(before, sum))
        put(totalLine, n, FormatSignificant(SigFigures, sum + shown));
    }
  }
  // The noted positions belong to the old layout. Edits in waiting_ are held by code, so they
  // outlive the refill.
  typed_.clear();
  return true;
}

void TAnalysisGrid::ToggleLocked() {
  if (diet_) return;  // a diet's contributions are not edited
  Locked = !Locked;
}

void TAnalysisGrid::Reverse() {
  Reversed = !Reversed;
  Refill();
}

void TAnalysisGrid::AskSignificantFigures() {
  if (feeds::AskSignificantFigures(SigFigures)) Refill();
}

void TAnalysisGrid::SaveChangesAlways() {
  SaveWaitingCells();
  SaveAlways = true;
}

void TAnalysisGrid::SaveChangesOnExit() { SaveAlways = false; }

void TAnalysisGrid::CellTyped(int col, int row, const std::string& text) {
  if (Locked || diet_ || row < kFixed || col < kFixed) return;
  Set(col, row, text);
  if (std::find(typed_.begin(), typed_.end(), std::make_pair(col, row)) == typed_.end()) typed_.push_back({col, row});
}

// The position leaves typed_ before the other tests, so a text that is refused is not recorded,
// and it is not reported again until the cell is typed anew.
void TAnalysisGrid::CellLeft(int col, int row) {
  const auto it = std::find(typed_.begin(), typed_.end(), std::make_pair(col, row));
  if (it == typed_.end()) return;
  typed_.erase(it);
  if (Locked || diet_) return;
  const int i = (Reversed ? col : row) - kFixed, n = (Reversed ? row : col) - kFixed;
  if (n < 0 || n >= int(subClasses_.size())) return;
  const std::string ingredient = Reversed ? Get(col, 0) : Get(0, row);
  if (i < 0 || ingredient.empty()) return;
  std::string text = rtl::Trim(Get(col, row));
  // Emptying a cell means zero, and SaveCell takes zero as removal of the stored amount.
  if (text.empty()) {
    text = "0";
    Set(col, row, text);
  }
  double value = 0;
  if (!rtl::TryStrToFloat(text, value)) {
    dialogs::ShowMessage("Not a valid number");
    return;
  }
  TCellEdit edit{ingredient, Reversed ? Get(0, row) : Get(col, 0), subClasses_[size_t(n)], unitRatios_[size_t(n)],
                 value};
  if (SaveAlways)
    SaveCell(edit);
  else
    waiting_.push_back(std::move(edit));
}

// The analysis written is the one linked from the client's stock record, or the ingredient's
// default analysis when there is no such record. An ingredient found in neither table writes
// nothing.
void TAnalysisGrid::SaveCell(const TCellEdit& edit) {
  double link = 0;
  {
    auto stock = CreateFeedTable("stock");
    if (stock->FindKey({client_, edit.IngredientCode})) {
      link = stock->FieldByName("AnalysisLink").AsFloat();
    } else {
      auto ingred = CreateFeedTable("ingred");
      if (!ingred->FindKey({edit.IngredientCode})) return;
      link = ingred->FieldByName("DefaultAnalysisLink").AsFloat();
    }
  }
  // Cells show the amount times the unit ratio, so the ratio is divided out again: 18 typed with a
  // ratio of 100 is stored as 0.18. A ratio of 0 counts as 1.
  const double ratio = edit.UnitRatio != 0 ? edit.UnitRatio : 1;
  const double amount = edit.Value / ratio;
  {
    auto analdata = CreateFeedTable("analdata");
    const bool found = analdata->FindKey({link, edit.NutrientCode});
    if (edit.Value == 0) {
      if (found) analdata->Delete();
    } else if (found) {
      analdata->Edit();
      analdata->FieldByName("Amount").SetAsFloat(amount);
      analdata->Post();
    } else {
      analdata->AppendRecord({link, edit.NutrientCode, amount});
    }
  }
  // The table has been written by now; an ingredient outside the working list needs no change in
  // memory.
  TIngredientStockRec* rec = FindIngredient(Source(), edit.IngredientCode);
  if (!rec) return;
  auto n = std::find_if(rec->Nutrients.begin(), rec->Nutrients.end(),
                        [&](const TNutrientAmountRec& a) { return a.NutrientCode == edit.NutrientCode; });
  if (edit.Value == 0) {
    if (n != rec->Nutrients.end()) rec->Nutrients.erase(n);
  } else if (n != rec->Nutrients.end()) {
    n->Amount = amount;
  } else {
    TNutrientAmountRec added;
    added.NutrientCode = edit.NutrientCode;
    added.Amount = amount;
    added.UnitRatio = UnitRatioOf(*lists_, edit.NutrientCode);
    added.NutSubClassCode = edit.SubClassCode;
    rec->Nutrients.push_back(std::move(added));
  }
}

void TAnalysisGrid::SaveWaitingCells() {
  // The edits are written in the order the cells were left, so when one cell was queued twice the
  // later value is the one that stays.
  for (const TCellEdit& edit : waiting_) SaveCell(edit);
  waiting_.clear();
}

void TAnalysisGrid::Close() { SaveWaitingCells(); }

}  // namespace feeds
