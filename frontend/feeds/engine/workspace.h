#pragma once
// The formulation engine's workspace and the tables it copies its inputs into: the diet
// specification as a spec buffer, the client's stocked ingredients as a client table, the nutrient
// codes, one ingredient's content, the row names of the matrix, and the extracted result. Every table
// is sized by its inputs: no constraint, ingredient, supply code, member or result line is dropped.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "database/feeds/lookups.h"
#include "database/feeds/memlists.h"
#include "optimiser/solver/lplib.h"

namespace feeds {

// Kinds of a spec buffer entry.
enum TSpecEntryKind { ekIngredient = 0, ekNutrient = 1, ekIngredientGroup = 2, ekNutrientGroup = 3 };

struct TSpecBufferEntry {
  int Kind = ekIngredient;
  std::string Code;
  double Minimum = 0;
  double Maximum = 1e201;
  std::string RatioCode;
  uint8_t RatioIsGroup = 0;
};

struct TSpecBuffer {
  std::string SpecCode;
  std::string ClientCode;
  std::string Name;
  std::vector<TSpecBufferEntry> Entries;
};

struct TClientIngredientSlot {
  std::string IngredientCode;
  char Consider = 'S';  // 'A' always, 'N' never, 'S' by stock
  double CurrentCost = 0;
  double NewCost = 0;
  double StockAmount = 0;
  double DryMatter = 0;
};

struct TClientIngredientTable {
  std::string ClientCode;
  std::vector<TClientIngredientSlot> Slots;
};

// Nutrient codes by position (the lists' nutrients, not their groups, in list order).
using TNutrientCodeTable = std::vector<std::string>;

struct TIngredientContent {
  std::string IngredientCode;
  std::vector<double> Values;  // by nutrient code table position
  double DryMatter = 0;
};

// Kinds of a matrix row's name.
enum TRowKind { rkIngredient = 0, rkIngredientGroup = 1, rkNutrient = 2, rkNutrientGroup = 3 };

struct TRowName {
  std::string Name;
  int Kind = rkIngredient;
  bool AtMost = false;
};
// Rows 1..R at index 1..R (index 0 unused).
using TRowNameTable = std::vector<TRowName>;

// Line types of an extracted result.
enum TResultLineType { ltIngredient = 0, ltNutrientMarginal = 1, ltNutrientGroupMarginal = 2 };

struct TResultEntry {
  std::string Code;
  int LineType = ltIngredient;
  double Cost = 0;
  double Amount = 0;
  double HighCost = 0;
  double LowCost = 0;  // excluded ingredients: the opportunity cost
  double MarginalValue = 0;
  double AmountRangeA = 0;
  double AmountRangeB = 0;
};

struct TExtractedResult {
  std::string ClientCode;
  std::string SpecCode;
  std::string SpecName;
  std::string OptimisedNutrientCode;
  std::vector<TResultEntry> Lines;
  double TotalAmount = 0;
  double TotalCost = 0;
  int Method = 0;
  int Status = 2;  // 0 a feasible solution was found
};

// Methods of the workspace.
enum TFormulationMethod { fmAsFed = 0, fmOptimalNutrient = 1, fmDryMatter = 2 };

// One planned matrix row: which entry it comes from and its sense.
struct TPlannedRow {
  int Entry = -1;    // spec buffer entry; -1 for supply and mix rows
  int Column = 0;    // the ingredient column of an ingredient row or supply row
  char Sense = 'E';  // 'G' at least, 'L' at most, 'E' equal
};

struct TFormulationWorkspace {
  int32_t SupplyLimitedCount = 0;  // S
  int32_t IngredientRowCount = 0;
  int32_t IngredientGroupRowCount = 0;
  int32_t NutrientRowCount = 0;
  int32_t RowCount = 0;  // R
  double MixWeight = 1.0;
  double SecondWeight = 1.0;
  bool StockLimit = false;
  std::unique_ptr<TRowNameTable> RowNames;
  lp::TLPMatrix Matrix;
  double ScaleFactor = 1;
  std::string OptimisedNutrientCode;
  std::vector<std::string> SupplyList;
  int32_t FirstIngredientRow = 0;
  int32_t FirstIngredientGroupRow = 0;
  bool DryMatter = false;
  int Method = fmAsFed;
  int PriceList = 0;                       // 0 current, 1 new
  TMemoryLists* Lists = nullptr;           // the caller's
  std::unique_ptr<TMemoryLists> OwnLists;  // when the caller gave none
  TIngredientContent Content;
  TSpecBuffer SpecBuffer;
  TClientIngredientTable ClientTable;
  TNutrientCodeTable NutrientCodes;
  TFeedTableSet FeedTables;

  // The matrix plan of SetupSizes: the slot of each ingredient column (columns 1..C at 0..C-1) and
  // every row 1..R (at 0..R-1).
  std::vector<int> ColumnSlots;
  std::vector<TPlannedRow> Rows;

  bool OptimalNutrientMode() const { return !OptimisedNutrientCode.empty(); }
  int32_t ColumnCount() const { return static_cast<int32_t>(ColumnSlots.size()); }  // C
};

using TFormulationWorkspacePtr = std::unique_ptr<TFormulationWorkspace>;

}  // namespace feeds
