#pragma once
// One optimisation of one piggery (calllp): locate the client and piggery, load the grower and sale
// groups and the client's excretion rows, work out the herd parameters, check the data, build and
// solve the programme in one pass or two (owner labour first, then fixed), interpret the solution and
// write the piggery's Datelast, the run tables and the expert tables in one transaction. A run that
// fails anywhere (checks, no feasible solution, objective check, a database or range error) writes
// nothing, so the tvruns.db counter the front end watches is unchanged.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database/porvexdmbase.h"
#include "optimiser/estvxdm.h"
#include "optimiser/tarvix_rec.h"
#include "optimiser/tvrdm.h"
#include "optimiser/tvresult.h"

namespace tvlp {

// What a run shows: the check lines, the limiting-resource dialogs and, after a manual run, the report
// tables viewer. The defaults go through the dialog service (logged in an unattended run).
class TRunView : public TResultView {
public:
  virtual void ShowCheckLines(const std::vector<std::string>& lines);
  virtual void ShowReportViewer() {}
};

// Figures of one solved pass, for the benchmarks.
struct TPassInfo {
  int pass = 0, rows = 0, columns = 0, nonzeros = 0, iterations = 0;
  bool solved = false;
  double objective = 0;
  double buildSeconds = 0, solveSeconds = 0;
};

class TTarvixRun {
public:
  // params: the command line after the program name ("porvex", client number, piggery number).
  TTarvixRun(database::Tporvexdmfmbase& dm, TtvrDMFM& tvr, Testvxdmfm& es, std::vector<std::string> params,
             TRunView& view);

  // Batch mode: the first parameter is "porvex" in any case.
  bool BatchMode() const;
  // Set by the manual Formulate command: the run takes the client and piggery current in the grids.
  bool ManualFormulate = false;

  bool calllp();

  // Called with each pass's programme just before and just after it is solved (tests and benchmarks set
  // it side by side with another solver's answer).
  std::function<void(TTarvixRec&t, int pass)> BeforeSolve, AfterSolve;

  TTarvixRec& Rec() { return *rec_; }
  // The check lines of the last run, as the main form's memo holds them.
  const std::vector<std::string>& MemoLines() const { return memo_; }
  const std::vector<TPassInfo>& Passes() const { return passes_; }
  int LastSimnum() const { return lastSimnum_; }
  // The result record of the last run that got as far as its interpretation (null otherwise).
  const TResultRecord* Result() const { return result_.get(); }

private:
  bool LocateClientAndPiggery();
  void FormulatePass(int pass);
  bool Run();
  void WriteRun(TResultRecord& r);
  void RefreshTables();

  database::Tporvexdmfmbase& dm_;
  TtvrDMFM& tvr_;
  Testvxdmfm& es_;
  std::vector<std::string> params_;
  TRunView& view_;
  std::unique_ptr<TTarvixRec> rec_;
  std::vector<std::string> memo_;
  std::vector<TPassInfo> passes_;
  int lastSimnum_ = 0;
  std::unique_ptr<TResultRecord> result_;
};

// The client's excretion rows (wastedetail.db, walked first to last) into the breeding stock's waste
// vectors: per component, urine and faeces plus wasted feed; other animal types are skipped.
void LoadWasteDetail(TTarvixRec& t, db::Table& wasteDetailTbl);

// The first parameter's word, lower-cased, or empty.
std::string FirstParameter(const std::vector<std::string>& params);

}  // namespace tvlp
