#pragma once
// Diet specifications generated from the current simulation: for each request of dietsp.DB (a new
// code, a base, a performance level and a live weight) the requirements of the run's first output
// row at or above that weight in the level's table; the levels a run offers; the spec grid of the
// requests in the feed package's units; and the send that turns them into diets (formulated by the
// engine, or LPs made in NC). The feed-package test and the exchange folders of the setup row too.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "frontend/feeds/specgen/rnspecs.h"
#include "nclink/lpnames.h"
#include "platform/db/table.h"

namespace nc {
class Tncdmfm;
}
namespace shell {
class TDietspdmfm;
}

namespace feeds {

// The feed package of the setup row, read afresh from disk: 0 NC, 1 the PX diets table, 2 any
// other text (the formulation program).
int GetFeedPackage(db::Table& setup);
bool FeedPackageIsNC(db::Table& setup);
bool FeedPackageIsPXDiets(db::Table& setup);
bool FeedPackageIsRationix(db::Table& setup);
bool FeedPackageIsNCOrPXDiets(db::Table& setup);
std::string GetImportDataPath(db::Table& setup);
// The export dialog starts where the last import was.
std::string GetExportStartPath(db::Table& setup);
void SetImportDataPath(db::Table& setup, const std::string& folder);
void SetExportDataPath(db::Table& setup, const std::string& folder);

// The output field names of a grower table (by the first of G6, G7, GL, G14, G15 its name holds);
// another table: its message and an empty name.
std::string aafieldname(const std::string& table, int index);
std::string defieldname(const std::string& table);
// A model nutrient's field in dietsp.DB: blanks made "_", ":" and "+" removed.
std::string DietSpecFieldName(const std::string& description);

// The performance levels in offer order: display text (with ___ filled) and code.
struct TLevel {
  std::string text, code;
};

class TSpecGeneration {
public:
  // nc is the NC module (it may be null when NC is not the package); the tables stay the callers'.
  TSpecGeneration(shell::TDietspdmfm& dm, db::Dataset& currentSimulation, db::Table& setup, nc::Tncdmfm* nc);

  int Package() { return GetFeedPackage(setup_); }
  shell::TDietspdmfm& Module() { return dm_; }
  db::Dataset& CurrentSimulation() { return current_; }
  db::Table& Setup() { return setup_; }
  nc::Tncdmfm* NC() { return nc_; }

  // The request form's levels: those whose table holds a first row of the current simulation.
  bool RelatedSpecsExists(const std::string& level);
  std::string ReadPcntMaxProt(const std::string& level);
  std::vector<TLevel> PerformanceLevels();

  // Every base is valid for the package: with NC an LP name (each bad one told), otherwise an
  // existing specification or one the user has made on request.
  bool NamesValid();
  // Fills every request row, then the spec grid.
  void GenerateSpecs();
  void GenerateSpecRow();  // the current row, in edit

  // The spec grid's titles (fixed once made) and its rows from the requests.
  void BuildSpecGridHeader();
  void assigntostringgrid();
  const nc::TSpecGrid& Grid() const { return grid_; }
  // The model nutrient of each spec-grid column from 5 on.
  const std::vector<std::string>& ColumnNutrients() const { return columnNutrients_; }

  // Send and Formulate: the summary text; FormulationFailed tells whether a formulation failed.
  std::string Send(bool useGeneratedDE);
  // The please-wait window a screen shows while each specification is formulated, and hides.
  std::function<void(const std::string& message)> PleaseWait;
  std::function<void()> PleaseWaitDone;
  bool FormulationFailed() const { return failed_; }
  TFeedData& FeedData() { return feedData_; }

private:
  std::string SendAndFormulateRN(bool useDE);
  std::string SendAndFormulateNC();
  std::string CellValue(const std::string& nutrient, const std::string& field, bool isDE, bool isRatio);
  bool OpenLevelTable(const std::string& level);
  int SimNum();
  std::string CurrentText(const char* field);
  void ClearGeneratedFields();

  shell::TDietspdmfm& dm_;
  db::Dataset& current_;
  db::Table& setup_;
  nc::Tncdmfm* nc_;
  nc::TSpecGrid grid_;
  std::vector<std::string> columnNutrients_;
  std::vector<bool> rowGenerated_;
  TFeedData feedData_;
  bool failed_ = false;
};

}  // namespace feeds
