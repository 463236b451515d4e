/*
 * Carries one optimisation from the chosen piggery to the written result tables. calllp clears the
 * last run's results, calls Run and turns an exception into a message and false. Run's steps share
 * the TTarvixRec: loading fills it, CheckData judges it, FormulatePass builds and solves the
 * programme held in it, and CalcResultRecord interprets the answer. WriteRun comes last, so a run
 * refused earlier does not reach the result tables.
 */
#include "optimiser/calllp.h"

#include <chrono>

#include "database/schema.h"
#include "optimiser/checkdat.h"
#include "optimiser/pxplibw.h"
#include "optimiser/tvtab.h"
#include "platform/db/structure.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/numtext.h"
#include "platform/rtl/strutils.h"

namespace tvlp {

void TRunView::ShowCheckLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += (text.empty() ? "" : "\n") + l;
  dialogs::ShowMessage(text);
}

std::string FirstParameter(const std::vector<std::string>& params) {
  return params.empty() ? std::string() : rtl::LowerCase(params[0]);
}

TTarvixRun::TTarvixRun(database::Tporvexdmfmbase& dm, TtvrDMFM& tvr, Testvxdmfm& es, std::vector<std::string> params,
                       TRunView& view)
    : dm_(dm), tvr_(tvr), es_(es), params_(std::move(params)), view_(view), rec_(std::make_unique<TTarvixRec>()) {
  rec_->pig.Attach(dm_.PiggeryTbl);
}

bool TTarvixRun::BatchMode() const { return FirstParameter(params_) == "porvex"; }

bool TTarvixRun::LocateClientAndPiggery() {
  // Parameter 0 is the mode word. The chain below parses both numbers before it moves either
  // table, and leaves the piggery table where it was when the client is not found.
  const std::string client = params_.size() > 1 ? params_[1] : "", piggery = params_.size() > 2 ? params_[2] : "";
  int cltnum = 0, tvnum = 0;
  // A number that does not parse or is not found must not optimise another piggery in its place.
  const bool found = rtl::TryStrToInt(client, cltnum) && rtl::TryStrToInt(piggery, tvnum) &&
                     dm_.ClientTbl.Locate("CltNum", {int64_t(cltnum)}) &&
                     dm_.PiggeryTbl.Locate("TVNum", {int64_t(tvnum)});
  if (!found)
    dialogs::ShowMessage("Tarvix cannot find piggery number \"" + piggery + "\" of client number \"" + client +
                         "\": nothing has been formulated.");
  return found;
}

void LoadWasteDetail(TTarvixRec& t, db::Table& w) {
  // Cleared first, so an animal type without a row counts as 0 instead of keeping the last run's
  // figures.
  t.DSGB.fill(0);
  t.LS.fill(0);
  t.P.fill(0);
  // A name's position is the component index its sum is stored under, so the order must stay 0 dry
  // matter to 9 water. Nitrogen, for example, is read from NitrogenUF plus NitrogenW.
  static const char* const kParts[kWasteComponents] = {"DryMatter", "Nitrogen", "Phosphorous", "Potassium", "Sodium",
                                                       "Magnesium", "Carbon",   "Dioxide",     "Methane",   "Water"};
  w.First();
  while (!w.Eof()) {
    const std::string type = w.FieldByName("AnimalType").AsString();
    PerWaste<double>* v = type == "DSGB" ? &t.DSGB : type == "LS" ? &t.LS : type == "P" ? &t.P : nullptr;
    if (v != nullptr)
      for (int c = 0; c < kWasteComponents; ++c)
        (*v)[c] = w.FieldByName(std::string(kParts[c]) + "UF").AsFloat() +
                  w.FieldByName(std::string(kParts[c]) + "W").AsFloat();
    w.Next();
  }
}

void TTarvixRun::FormulatePass(int pass) {
  using clock = std::chrono::steady_clock;
  TTarvixRec& t = *rec_;
  TPassInfo info;
  info.pass = pass;
  const auto start = clock::now();
  setuptarvixtableinitial(t, pass);
  const auto built = clock::now();
  info.buildSeconds = std::chrono::duration<double>(built - start).count();
  // A pass that could not be built is still recorded, with its build time and solved false;
  // t.dataok stays false for Run to act on.
  if (!t.dataok) {
    dialogs::ShowMessage("not ok after setuptarvixtableinitial");
    passes_.push_back(info);
    return;
  }
  info.rows = t.lp.nrows;
  info.columns = t.lp.ncols;
  for (int c = 1; c <= t.lp.nstruct; ++c) info.nonzeros += int(t.lp.ColumnEntries(c).size());
  // The hook runs after built was taken, so its time counts in solveSeconds. AfterSolve runs once
  // the pass is stored and can find it in Passes().
  if (BeforeSolve) BeforeSolve(t, pass);
  lp::Magicformulate(t.lp);
  info.solveSeconds = std::chrono::duration<double>(clock::now() - built).count();
  info.iterations = t.lp.Iterations;
  info.solved = t.lp.Success;
  info.objective = t.lp.ObjectiveValue();
  passes_.push_back(info);
  if (AfterSolve) AfterSolve(t, pass);
}

void TTarvixRun::RefreshTables() {
  for (db::Dataset* d : std::initializer_list<db::Dataset*>{
           &dm_.PiggeryTbl, &tvr_.tvrunsTbl, &tvr_.rGrowerTbl, &tvr_.rBuyersTbl, &tvr_.rSalestoBuyerTbl, &es_.tvrTbl,
           &es_.rgroweresTbl, &es_.rBuyersesTbl, &es_.MarketStratTbl, &es_.StabilityTbl})
    if (d->Active()) {
      // An unfinished edit or insert is dropped before the refresh; closed tables stay closed.
      if (d->State() != db::dsBrowse) d->Cancel();
      d->Refresh();
    }
}

void TTarvixRun::WriteRun(TResultRecord& r) {
  TTarvixRec& t = *rec_;
  db::BatchScope batch(database::Alias::pxwdata);
  t.pig.setdatelast(t.header.RunTime);
  const int simnum = WriteRunTables(t, r, tvr_, dm_);
  WriteExpertTables(t, r, es_, dm_, simnum);
  batch.Commit();
  // Set after the commit, so LastSimnum() still gives 0 when a write throws. The expert tables
  // need simnum, so the run tables are written first.
  lastSimnum_ = simnum;
}

bool TTarvixRun::Run() {
  TTarvixRec& t = *rec_;
  t.gr.clearnsales();
  t.gr.cleargroups();
  if (!ManualFormulate && !LocateClientAndPiggery()) return false;
  t.gr.loadgrowergroups(dm_.GrowerTbl, dm_.SalesTbl);
  LoadWasteDetail(t, dm_.WasteDetailTbl);
  CalcHerdParameters(t);
  const bool checked = CheckData(t, dm_.GrowerTbl);
  memo_ = t.check.Lines();
  if (!checked) {
    view_.ShowCheckLines(memo_);
    dialogs::ShowMessage(
        "With the data supplied, a TARVIX solution has not been attempted. Please see the following messages for more "
        "information");
    return false;
  }

  TPiggery& pig = t.pig;
  // All three conditions must hold: with labour in use, Cclab 20, Oospd 25 and Oolabav 40 there
  // are two passes; Cclab 30 gives the single pass.
  t.twoPassLabour = pig.usepermlab() && pig.Cclab() <= pig.Oospd() && pig.Oolabav() > 0;
  if (t.twoPassLabour) {
    FormulatePass(passOwnerFirst);
    if (!t.dataok) return false;
    // A shadow price of 0 means that a little more owner labour would not change the objective, so
    // the first solution stands. Any other price shows the limit binding, and the second pass
    // replaces the solution in t.lp.
    if (t.lp.Success && t.lp.RowShadowPrice(t.n.OwnerLabourLimit) != 0) FormulatePass(passOwnerFixed);
  } else {
    FormulatePass(passSingle);
  }
  // Judges the last pass that ran; after two passes the first one's success no longer counts.
  if (!(t.lp.Success && t.dataok)) return false;

  RestoreCoefficients(t);
  result_ = std::make_unique<TResultRecord>();
  // A failed objective check leaves its messages and writes nothing.
  if (!CalcResultRecord(t, *result_, view_)) return false;
  WriteRun(*result_);
  return true;
}

bool TTarvixRun::calllp() {
  passes_.clear();
  lastSimnum_ = 0;
  result_.reset();
  bool ok = false;
  try {
    ok = Run();
  } catch (const std::exception& e) {
    // Range and database errors end the run as a failure, with nothing written.
    RefreshTables();
    dialogs::MessageDlg("The Tarvix formulation has failed: " + std::string(e.what()), dialogs::mtError, dialogs::mbOK);
    ok = false;
  }
  // Dropped after a good run as well as a failed one, so a caller that needs the solution must
  // take it in AfterSolve.
  rec_->lp.Solution.clear();
  if (!BatchMode()) view_.ShowReportViewer();
  return ok;
}

}  // namespace tvlp
