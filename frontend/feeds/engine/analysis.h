#pragma once
// The ingredient analysis editor's state and commands without its widgets: one analysis (its
// comment, dry matter and an amount per nutrient) shown as fed, on a dry-matter basis, or per 100
// units of a reference nutrient; amounts typed, scaled by a ratio or rescaled through the reference
// nutrient, and written back to analdata. Only amounts the user changed are written, so the shown
// figures never round what is stored.

#include <string>
#include <vector>

#include "database/feeds/stockrec.h"

namespace feeds {

struct TAnalysisRow {
  std::string Sort, Nutrient, Units;
  double UnitRatio = 1;
  std::string Amount;  // as shown or typed
  std::string Shown;   // as the last display wrote it
};

class TIngredientAnalysis {
public:
  TIngredientAnalysis();

  // Positions on the analysis and shows it; false when there is no analysis of that link.
  bool ShowAnalysis(const std::string& ingredientCode, const std::string& clientCode,
                    TIngredientStockList* ingredientList, double analysisLink);
  // The grid's amounts shown again from the tables.
  void Display();
  // " [Internal Analysis # n]" for the caption.
  std::string CaptionSuffix() const;

  // A cell's text after typing (ignored while locked).
  void CellTyped(int row, const std::string& text);
  // The row applied after typing (the navigation keys): a reference row rescales through the
  // question, any other saves the changed amounts.
  void ApplyRow(int row);
  void SaveGrid();
  // The reference nutrient chosen on leaving its box; false (focus kept) when it is not an item.
  bool SetReferenceNutrient(const std::string& text);
  void SetDryMatterView(bool on);
  // The dry matter typed into its box, on leaving it; false (focus kept) when it cannot be taken.
  bool DryMatterExit(const std::string& text);
  void SetComment(const std::string& text);
  // "Adjust all nutrients by this ratio": the ratio box's text.
  void AdjustByRatio(const std::string& ratioText);
  void AskSignificantFigures();
  // Closing: typed amounts saved, the edited ingredient's record in the list rebuilt.
  void Close();

  std::string IngredientCode, ClientCode;
  double AnalysisLink = 0;
  TIngredientStockList* IngredientList = nullptr;
  std::string Comment;
  double DryMatter = 0;
  std::vector<std::string> ReferenceItems;  // an empty entry, then every nutrient in sort order
  std::string ReferenceNutrient;
  bool DryMatterView = false;
  bool Locked = true;
  int SigFigures = 4;
  double ReferenceFactor = 1;
  double LastDryMatter = 0;
  bool Typed = false;
  std::vector<TAnalysisRow> Rows;

private:
  // The stored amount of a nutrient; false when the analysis has none.
  bool StoredAmount(const std::string& nutrient, double& amount) const;
  void WriteAmount(const std::string& nutrient, double amount);
  void DeleteAmount(const std::string& nutrient);
  void PostAnalysis();
  std::string Format(double value) const;
  double ReferenceUnitRatio() const;
};

}  // namespace feeds
