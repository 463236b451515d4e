#pragma once
// What the output layer keeps for a run, hung on the record as mv.Outputs: the run's catalogue of
// model variables and its request lists, the count of output-definition look-ups that failed, and the
// program's data modules the outputs read and write through (set by the run control; not owned). A
// record without one gets an empty one on first use, which writes nowhere.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/db/structure.h"

namespace database {
class Tporvexdmfmbase;
class TMiniModvarDMFM;
}  // namespace database

namespace sidra {

struct TModelVar;
class AddressTable;
class TPXRequestList;
class TReportDMFM;
using database::TMiniModvarDMFM;
class TAddDelFieldFM;
class TfrmPleaseWait;

using TPXRequestListArray = std::vector<std::shared_ptr<TPXRequestList>>;

struct TOutputContext {
  std::shared_ptr<AddressTable> Catalogue;  // built by SetupOutputFiles, freed by DonePrepares
  TPXRequestListArray RequestLists;         // the same
  int32_t lookuperrors{};                   // unresolved look-ups of the output definitions
  bool lookupwarned{};                      // a look-up warning was shown

  TReportDMFM* ReportDMFM = nullptr;                    // the run records and the factor table
  TMiniModvarDMFM* MiniModvarDMFM = nullptr;            // the output definitions
  TAddDelFieldFM* AddDelFieldFM = nullptr;              // restructures report tables
  TfrmPleaseWait* frmPleaseWait = nullptr;              // none without a screen
  database::Tporvexdmfmbase* porvexdmfmbase = nullptr;  // the optimiser transfer table

  std::unique_ptr<db::BatchScope> DaysBatch;  // the days written since the last commit (TDayOutputs)
  std::vector<int> BatchDays;                 // their run days, in order
};

TOutputContext& OutputContext(TModelVar& mv);

}  // namespace sidra
