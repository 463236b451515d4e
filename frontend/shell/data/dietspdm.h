#pragma once
// The diet specification module of simulation runs: the request table dietsp.DB through which a run
// (the request screen, the expert system's rules) asks for diet specifications, the formulation
// program's specification list DIETSPEC.DB (limited to the current simulation's client or not), the
// model nutrient map pxnutrnt.db and the output-table cursor specifications are generated from; and
// the map from a performance level to its animal type, report and output table.
//
// The expert system asks through this header: ClearDietSpecs before a new set of recommendations,
// changediet for each, then DietSpecsRequested tells the main window to show the requests.

#include <string>

#include "platform/db/dataset.h"
#include "platform/db/table.h"

namespace shell {

// The code of a request: the base code made to fit width less the weight's digits (ends stripped,
// then blanks, then anything but letters and digits removed, then cut), followed by the weight
// rounded to a whole number (halves to even): ("GROWER-A", 10, 62.4) gives GROWER-A62.
std::string MakeRequestSpecCode(const std::string& baseCode, int width, double weight);

// The animal type, report number and output table of a performance level ("MG" gives G, 15 and
// G15.db); an unknown level (compared exactly) gives two empty texts and ".db".
void LevelReportTable(const std::string& levelCode, std::string& animalType, std::string& reportNumber,
                      std::string& tableName);

class TDietspdmfm {
public:
  // currentSimulation is the main module's current-simulation row (currsimulation.db), which the
  // specification list follows while limited to its client. Opens pxnutrntTbl, ModelSpecsTbl and
  // DietSpecTbl; the engine's error when one cannot be opened.
  explicit TDietspdmfm(db::Dataset& currentSimulation);
  ~TDietspdmfm();
  TDietspdmfm(const TDietspdmfm&) = delete;
  TDietspdmfm& operator=(const TDietspdmfm&) = delete;

  // Opens the specification list; an empty one is told (why, by the client limit).
  void RNSpecOpen();
  void RNSpecClose();
  // The list holds the code (compared upper-cased); the cursor is left after the match.
  bool RNSpecPresent(const std::string& code);
  // The client whose specifications are listed: the current simulation's, also while the list shows
  // every client.
  std::string MasterClientOfDietSpec();
  void ShowDietSpecsForAllClients();
  void ShowOnlyDietSpecsForClientOfRun();

  // Every request row deleted (rows that cannot be are stepped over); DietSpecsRequested cleared.
  void ClearDietSpecs();
  // One request row: the code MakeRequestSpecCode(baseSpecCode, 10, weight), the base, the level and
  // the weight; DietSpecsRequested set.
  void changediet(const std::string& baseSpecCode, const std::string& levelCode, double weight);

  bool ShowingRunClientOnly = true;
  bool DietSpecsRequested = false;

  db::Table pxnutrntTbl;
  db::DataSource pxnutrntDS{&pxnutrntTbl};
  db::Table wwRNDietSpec;
  db::DataSource wwRNDietSpecDS{&wwRNDietSpec};
  db::Table DietSpecTbl;
  db::DataSource DietSpecDS{&DietSpecTbl};
  db::Table ModelSpecsTbl;
  db::DataSource ModelSpecsDS{&ModelSpecsTbl};

private:
  db::Dataset& currentSimulation_;
  db::DataSource currentSimulationDS_;
};

// The module the start made; null before and after.
}  // namespace shell
