/*
 * Looks for the diets, and then for the feeding start points, that give the best buyer profit,
 * with a model run for each trial. Marks in the selector grid become one candidate list per
 * feeding regime; their combinations are run singly or as a batch and scored in grdResult, and the
 * best one is run again so that the data set ends with its diets. The second search begins at that
 * best row and shifts one regime's start at a time while the profit does not fall. Both write
 * their trial into the GrowerFeeding rows before the model runs, so those rows are shared working
 * state. bestRow_ links the two: without it the second search does nothing.
 */
#include "frontend/results/optdiet.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <optional>
#include <thread>
#include <utility>

#include "frontend/datasets/gridfile.h"
#include "frontend/results/gridreport.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/pxglob.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/numtext.h"
#include "platform/rtl/strutils.h"

namespace results {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The cell's text is itself the mark: the click handler toggles it, the painter colours by it and
// the run gathers its candidates from it.
const char* const kMarked = "Select";
constexpr double kNoBestYet = -1e7;
// Bounds the walk in Step where the profit stays level; the tenth tie ends it.
constexpr int kMaxTies = 10;

std::string StartText(const db::Field& start) { return start.IsNull() ? "" : start.AsString(); }

}  // namespace

TfrmOptimal::TfrmOptimal(const shell::TRunModules& modules, QWidget* parent)
    : shell::TqvForm(modules.main, parent), modules_(modules) {
  setObjectName("frmOptimal");
  setWindowTitle("Optimal Porvex");
  // hardware_concurrency may return 0 when the number is unknown; the lower bound of 1 then
  // selects the one-at-a-time path.
  RunsAtOnce = int(std::max(1u, std::thread::hardware_concurrency()));
  // The exchange empties whileNextRun_ as it hands it over, so work set there accompanies one run
  // and is not repeated by the next.
  RunModel = [this](int64_t& run) { return shell::TryModelRun(modules_, run, true, std::exchange(whileNextRun_, {})); };

  auto* outer = new QVBoxLayout(ClientArea());
  PageControl1 = new QTabWidget(ClientArea());
  PageControl1->setObjectName("PageControl1");
  outer->addWidget(PageControl1);

  auto* options = new QWidget;
  options->setObjectName("tsOptions");
  auto* ol = new QVBoxLayout(options);
  lblDataSet = new QLabel("Current Data Set: ", options);
  lblDataSet->setObjectName("lblDataSet");
  ol->addWidget(lblDataSet);
  grdSelector = new ui::TStringGrid(options);
  grdSelector->setObjectName("grdSelector");
  grdSelector->setToolTip("Click to enable diet to be considered");
  ol->addWidget(grdSelector);
  auto* choices = new QHBoxLayout;
  choices->addWidget(new QLabel("Target to be optimized :", options));
  cbTarget = new QComboBox(options);
  cbTarget->setObjectName("cbTarget");
  cbTarget->addItems({"Profit per pig", "Profit per sq.m per day", "Profit per pig per day"});
  cbTarget->setCurrentIndex(0);
  choices->addWidget(cbTarget);
  choices->addWidget(new QLabel("Buyer :", options));
  cbBuyer = new QComboBox(options);
  cbBuyer->setObjectName("cbBuyer");
  choices->addWidget(cbBuyer);
  ol->addLayout(choices);
  auto* runOptions = new QHBoxLayout;
  runOptions->addWidget(new QLabel("Run Optimal Simulation Options", options));
  rbSubstitutionOnly = new QRadioButton("Diet Substitution Only", options);
  rbSubstitutionOnly->setObjectName("rbSubstitutionOnly");
  rbSubstitutionOnly->setChecked(true);
  rbSubstitutionAndRegime = new QRadioButton("Diet Substitution AND Optimal Regime", options);
  rbSubstitutionAndRegime->setObjectName("rbSubstitutionAndRegime");
  runOptions->addWidget(rbSubstitutionOnly);
  runOptions->addWidget(rbSubstitutionAndRegime);
  ol->addLayout(runOptions);
  BitBtn1 = new QPushButton("Run Optimal Simulation", options);
  BitBtn1->setObjectName("BitBtn1");
  ol->addWidget(BitBtn1);
  PageControl1->addTab(options, "Options");

  auto* substitutes = new QWidget;
  substitutes->setObjectName("tsDietSubstitutes");
  auto* sl = new QVBoxLayout(substitutes);
  grdResult = new ui::TStringGrid(substitutes);
  grdResult->setObjectName("grdResult");
  sl->addWidget(grdResult);
  auto* bar = new QHBoxLayout;
  lblProgress = new QLabel(substitutes);
  lblProgress->setObjectName("lblProgress");
  btnSearchForBestFeeding = new QPushButton("Search best Feeding", substitutes);
  btnSearchForBestFeeding->setObjectName("btnSearchForBestFeeding");
  btnCancel = new QPushButton("Cancel", substitutes);
  btnCancel->setObjectName("btnCancel");
  btnCancel->setEnabled(false);
  bar->addWidget(lblProgress);
  bar->addStretch();
  bar->addWidget(btnCancel);
  bar->addWidget(btnSearchForBestFeeding);
  sl->addLayout(bar);
  PageControl1->addTab(substitutes, "Results (Diet Substitutes)");

  auto* feeding = new QWidget;
  feeding->setObjectName("tsFeedingPeriod");
  auto* fl = new QVBoxLayout(feeding);
  grdFeedingResult = new ui::TStringGrid(feeding);
  grdFeedingResult->setObjectName("grdFeedingResult");
  fl->addWidget(grdFeedingResult);
  PageControl1->addTab(feeding, "Results (Feeding Period Adjusted)");

  grdSelector->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& rect, bool) {
    if (col == 0 || row == 0) return;
    datasets::DrawGridCell(p, *grdSelector, col, row, grdSelector->Cell(col, row) == kMarked ? Qt::yellow : Qt::white,
                           rect);
  };
  grdResult->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& rect, bool) {
    PaintBest(*grdResult, bestRow_, p, col, row, rect);
  };
  grdFeedingResult->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& rect, bool) {
    PaintBest(*grdFeedingResult, bestFeedingRow_, p, col, row, rect);
  };
  // The table's signals give row before column, while the grid's own methods take column before
  // row; the lambda swaps them.
  connect(grdSelector, &QTableWidget::cellClicked, this, [this](int row, int col) { grdSelectorMouseDown(col, row); });
  connect(grdResult, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { grdResultDblClick(row); });
  connect(grdFeedingResult, &QTableWidget::cellDoubleClicked, this,
          [this](int row, int) { grdFeedingResultDblClick(row); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(btnSearchForBestFeeding, &QPushButton::clicked, this, [this] { btnSearchForBestFeedingClick(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
  // Comes after all widgets exist, since FormActivate fills the selector grid and the buyer list.
  FormCreate();
  FormActivate();
}

TfrmOptimal::~TfrmOptimal() = default;

// A best of -1 matches no row, so nothing is green until a result has been scored. Headings in row
// 0 and column 0 keep their usual drawing.
void TfrmOptimal::PaintBest(ui::TStringGrid& grid, int best, QPainter& p, int col, int row, const QRect& rect) {
  if (row == 0 || col == 0) return;
  datasets::DrawGridCell(p, grid, col, row, row == best ? QColor(Qt::green) : QColor(Qt::white), rect);
}

int TfrmOptimal::Regimes() const {
  db::Table& feeding = modules_.main->GrowerFeeding;
  return feeding.Active() ? feeding.RecordCount() : 0;
}

// Gives, for example, "2 (from 30 kg)" for a second regime that starts at 30 with Ageorwgt W, and
// "(from 30 days)" for any other code. A regime without a start gets its number alone. The feeding
// table is left at its end, so callers that need a row must move to it themselves.
std::vector<std::string> TfrmOptimal::RegimeTitles() const {
  std::vector<std::string> titles;
  db::Table& feeding = modules_.main->GrowerFeeding;
  if (!feeding.Active()) return titles;
  int j = 0;
  for (feeding.First(); !feeding.Eof(); feeding.Next()) {
    std::string title = std::to_string(++j);
    const std::string start = StartText(feeding.FieldByName("Start"));
    if (!start.empty()) {
      const bool weight = rtl::Trim(feeding.FieldByName("Ageorwgt").AsString()) == "W";
      title += " (from " + start + (weight ? " kg)" : " days)");
    }
    titles.push_back(title);
  }
  return titles;
}

void TfrmOptimal::FormActivate() {
  shell::TPORVEXDMFM& dm = *modules_.main;
  lblDataSet->setText(Q("Current Data Set: " + dm.PorvexDataSet.FieldByName("DATASET").AsString()));
  const std::vector<TDietChoice> diets = GetDietSpecCodes(dm);
  const std::vector<std::string> titles = RegimeTitles();
  // The marks survive a return to the form as long as the diets and the number of regimes are
  // unchanged; headings are rewritten in either case.
  const bool same = diets == diets_ && grdSelector->ColCount() == int(titles.size()) + 1;
  diets_ = diets;
  if (!same) {
    // Shrinking to nothing discards the marks, which would otherwise stand against other diets or
    // regimes.
    grdSelector->SetRowCount(0);
    grdSelector->SetColCount(0);
  }
  grdSelector->SetColCount(int(titles.size()) + 1);
  grdSelector->SetRowCount(int(diets_.size()) + 1);
  // Without diets the heading is the only row, and then no row is fixed.
  grdSelector->SetFixedRows(grdSelector->RowCount() > 1 ? 1 : 0);
  for (size_t k = 0; k < diets_.size(); ++k) grdSelector->SetCell(0, int(k) + 1, Q(diets_[k].code));
  for (size_t j = 0; j < titles.size(); ++j) grdSelector->SetCell(int(j) + 1, 0, Q(titles[j]));
  datasets::AutoSizeGridColumns(*grdSelector);
  cbBuyer->clear();
  db::Table& buyers = dm.AltBuyersTbl;
  if (buyers.Active())
    for (buyers.First(); !buyers.Eof(); buyers.Next())
      cbBuyer->addItem(Q(buyers.FieldByName("AltByerLookUp").AsString()));
  if (cbBuyer->count() > 0) cbBuyer->setCurrentIndex(0);
}

// Buyers count from 1, with 0 for an empty list: combo row 2 gives 3, and a list with nothing
// selected gives the first buyer.
int TfrmOptimal::Buyer() const {
  if (cbBuyer->count() == 0) return 0;
  return cbBuyer->currentIndex() < 0 ? 1 : cbBuyer->currentIndex() + 1;
}

void TfrmOptimal::grdSelectorMouseDown(int col, int row) {
  if (col < 1 || row < 1 || col >= grdSelector->ColCount() || row >= grdSelector->RowCount()) return;
  grdSelector->SetCell(col, row, grdSelector->Cell(col, row) == kMarked ? QString() : QString(kMarked));
}

void TfrmOptimal::BitBtn1Click() {
  RunCurrentDSSimulation();
  if (rbSubstitutionAndRegime->isChecked() && !cancel_) btnSearchForBestFeedingClick();
}

// Writes text such as "3 of 40  (8 running)". The label is repainted at once because a run can
// hold up the event loop. Handling events here lets a click on Cancel through, so cancel_ may have
// changed when this returns.
void TfrmOptimal::ShowProgress(int c, int n, int inFlight) {
  std::string text = std::to_string(c) + " of " + std::to_string(n) + "  ";
  if (inFlight > 1) text += "(" + std::to_string(inFlight) + " running)";
  lblProgress->setText(Q(text));
  lblProgress->repaint();
  QApplication::processEvents();
}

// Row is a row of grdResult and counts from 1; its combination stands one place earlier in
// combinations_. The diets go into the data set first, since the model is run on what the data set
// holds, and they stay there afterwards.
bool TfrmOptimal::SimulateDietsInThisRow(int row, int64_t& run) {
  if (row < 1 || row > int(combinations_.size())) return false;
  std::string failed;
  if (!SetRegimeDiets(*modules_.main, combinations_[size_t(row - 1)], failed)) {
    dialogs::MessageDlg(failed, dialogs::mtError, dialogs::mbOK);
    return false;
  }
  return RunModel(run);
}

void TfrmOptimal::RunCurrentDSSimulation() {
  // Events are handled during the search, so a second click can arrive in the middle of it; it is
  // ignored.
  if (running_) return;
  shell::TPORVEXDMFM& dm = *modules_.main;
  PageControl1->setCurrentIndex(1);
  cancel_ = false;
  const int R = Regimes();
  std::vector<std::vector<TDietChoice>> candidates(static_cast<size_t>(R));
  for (int j = 1; j <= R; ++j)
    for (int k = 1; k < grdSelector->RowCount() && k <= int(diets_.size()); ++k)
      if (j < grdSelector->ColCount() && grdSelector->Cell(j, k) == kMarked)
        candidates[size_t(j - 1)].push_back(diets_[size_t(k - 1)]);
  // The case of no regimes needs its own test, as any_of over an empty list is false.
  if (R == 0 || std::any_of(candidates.begin(), candidates.end(), [](const auto& c) { return c.empty(); })) {
    dialogs::ShowMessage("You need to select at least one diet for each feeding regime");
    return;
  }
  // Edits in progress are posted before the regimes are read below, so that a cancel restores them
  // too.
  shell::PostPendingModelEdits(dm);
  bool more = false;
  // The number of combinations is the product of the marks: 3, 2 and 4 diets for three regimes
  // make 24.
  combinations_ = DietCombinations(candidates, kMaxDietCombinations, more);
  if (more)
    dialogs::ShowMessage("NOTE that number of diet combinations has been limited to " +
                         std::to_string(kMaxDietCombinations) + " even though more were requested.");
  // What the regimes hold before, for a cancel.
  TCombination before;
  for (dm.GrowerFeeding.First(); !dm.GrowerFeeding.Eof(); dm.GrowerFeeding.Next())
    before.push_back(
        {dm.GrowerFeeding.FieldByName("DIETCODE").AsString(), dm.GrowerFeeding.FieldByName("PXDietNum").AsInteger()});

  const int n = int(combinations_.size());
  // The heading row is released while the grid is resized and fixed again once the new row count
  // stands.
  grdResult->SetFixedRows(0);
  grdResult->SetRowCount(n + 1);
  // One column for the row headings, R for the diets and the last, R + 1, for the profit; three
  // regimes use columns 0 to 4.
  grdResult->SetColCount(R + 2);
  ClearGrid(*grdResult);
  grdResult->SetFixedRows(n + 1 > 1 ? 1 : 0);
  const std::vector<std::string> titles = RegimeTitles();
  for (int j = 1; j <= R; ++j) grdResult->SetCell(j, 0, Q(titles[size_t(j - 1)]));
  for (int c = 1; c <= n; ++c)
    for (int j = 1; j <= R; ++j) grdResult->SetCell(j, c, Q(combinations_[size_t(c - 1)][size_t(j - 1)].code));
  bestRow_ = -1;
  double best = kNoBestYet;
  // Read once so that all rows are scored for the same buyer and target, even if the boxes are
  // changed while events are handled.
  const int buyer = Buyer(), kind = Kind();
  auto score = [&](int c, double profit) {
    grdResult->SetCell(R + 1, c, Q(rtl::FloatToStr(profit)));
    // Only a higher profit takes the place, so among equal ones the first scored stays the best.
    if (profit > best) {
      best = profit;
      bestRow_ = c;
    }
  };

  // Declared outside the branch because its pruning may still have to be finished after the best
  // row has run again.
  std::optional<TDietBatch> batch;
  running_ = true;
  btnCancel->setEnabled(true);
  // Its destructor resets the flag and the button on every way out, the early return and an
  // exception included. Until then, also during the final run of the best row, the form counts as
  // running.
  struct Done {
    TfrmOptimal& f;
    ~Done() {
      f.running_ = false;
      f.btnCancel->setEnabled(false);
    }
  } done{*this};
  if (RunsAtOnce <= 1) {
    for (int c = 1; c <= n; ++c) {
      QApplication::processEvents();
      // Tested right after events are handled, so a cancel takes effect before the next run
      // starts.
      if (cancel_) break;
      ShowProgress(c, n, 1);
      int64_t run = 0;
      if (!SimulateDietsInThisRow(c, run)) {
        dialogs::ShowMessage("Optimal Simulations terminated due to failed simulation");
        // Leaving the loop keeps the scores so far; the best of them is still run again below.
        break;
      }
      score(c, MaxBuyerProfit(run, buyer, kind));
    }
  } else if (shell::ReadyForModelRun(modules_)) {
    batch.emplace(modules_, RunsAtOnce);
    batch->ProcessEvents = [] { QApplication::processEvents(); };
    // The batch numbers its rows from 0, the grid from 1, hence row + 1 when scoring.
    batch->Run(
        combinations_, buyer, kind,
        [&](int row, const TBatchRow& r) {
          if (!r.produced)
            dialogs::ShowMessage("Optimal Simulations terminated due to failed simulation");
          else
            score(row + 1, r.profit);
        },
        [&](const TBatchProgress& p) { ShowProgress(std::max(1, p.next), p.total, p.inFlight); },
        [&] { return cancel_; });
    // A cancel noticed by the batch is carried into cancel_, which decides below whether the old
    // diets are restored.
    if (batch->WasCancelled()) cancel_ = true;
  } else {
    return;
  }
  if (cancel_) {
    // The data set goes back to what it held before the batch.
    std::string failed;
    if (!SetRegimeDiets(dm, before, failed)) dialogs::MessageDlg(failed, dialogs::mtError, dialogs::mbOK);
  } else if (bestRow_ > 0) {
    // The data set ends with the best diets, and the newest run is the best one.
    int64_t run = 0;
    // What the batch's prunes delete goes while the best row runs again, before that run's pruning.
    if (batch) whileNextRun_ = [&] { batch->FinishPruning(); };
    const bool ran = SimulateDietsInThisRow(bestRow_, run);
    // If the diets could not be set, no run has taken the callback. It refers to the local batch
    // and must not outlive this method.
    whileNextRun_ = nullptr;
    if (ran) grdResult->SetCell(R + 1, bestRow_, Q(rtl::FloatToStr(MaxBuyerProfit(run, buyer, kind))));
  }
  // After a cancel, or when no row was scored, there is no further run to carry the pruning, so it
  // is completed here.
  if (batch) batch->FinishPruning();
  grdResult->SetCell(R + 1, 0, cbTarget->currentText());
  datasets::AutoSizeGridColumns(*grdResult);
  grdResult->viewport()->update();
}

// Matches starts to regimes by position and posts each row by itself. When one is refused the walk
// stops there: earlier rows already hold their new starts, and failed names the regime, counted
// from 1.
bool TfrmOptimal::SetStarts(const std::vector<double>& starts, std::string& failed) {
  db::Table& feeding = modules_.main->GrowerFeeding;
  int j = 0;
  for (feeding.First(); !feeding.Eof() && j < int(starts.size()); feeding.Next(), ++j) {
    try {
      feeding.Edit();
      feeding.FieldByName("Start").SetAsString(rtl::FloatToStr(starts[size_t(j)]));
      feeding.Post();
    } catch (const rtl::Exception& e) {
      // Edit itself may be what failed, so only a row still in edit state is cancelled.
      if (feeding.State() == db::dsEdit) feeding.Cancel();
      failed = "The start " + rtl::FloatToStr(starts[size_t(j)]) + " could not be set for feeding regime " +
               std::to_string(j + 1) + ": " + e.what();
      return false;
    }
  }
  return true;
}

bool TfrmOptimal::SimulateRegimes(const std::vector<double>& starts, int64_t& run) {
  std::string failed;
  if (!SetStarts(starts, failed)) {
    dialogs::MessageDlg(failed, dialogs::mtError, dialogs::mbOK);
    return false;
  }
  return RunModel(run);
}

// Takes the starts back from the text of a result row. They are all converted before anything is
// written, so a blank or unreadable cell gives false with the data set unchanged.
bool TfrmOptimal::SimulateRegimeRow(int row, int64_t& run) {
  const int R = Regimes();
  std::vector<double> starts;
  for (int j = 1; j <= R; ++j) {
    double v = 0;
    if (!rtl::TryStrToFloat(rtl::Trim(grdFeedingResult->Cell(j, row).toStdString()), v)) return false;
    starts.push_back(v);
  }
  return SimulateRegimes(starts, run);
}

// Moves the start of regime j by d until a trial is worse, makes no run, leaves the gap between
// its neighbours or has tied too often. It reads B on both sides of j, so j must be at least 2 and
// B needs an entry after the last regime's. With starts 0, 40 and 80, j = 2 and d = +1 it tries
// 41, 42 and so on; if 43 is worse, B ends at 42. Accepted trials each get a grid row; best and
// nextRow carry over to the next call.
bool TfrmOptimal::Step(int j, int d, std::vector<double>& B, double& best, int& nextRow) {
  const int R = Regimes();
  const double entry = best;
  int ties = 0;
  bool worse = false, produced = false;
  do {
    B[size_t(j - 1)] += d;
    int64_t run = 0;
    // Only the first R entries are starts; the extra one at the end serves the neighbour test
    // alone.
    produced = SimulateRegimes(std::vector<double>(B.begin(), B.begin() + R), run);
    worse = false;
    if (produced) {
      const double profit = MaxBuyerProfit(run, Buyer(), Kind());
      worse = profit < best;
      if (!worse) {
        // An equal profit is accepted and becomes the marked row, so the walk can cross a level
        // stretch. Better trials do not reset the count.
        if (profit == best) ++ties;
        best = profit;
        bestFeedingRow_ = nextRow;
        for (int k = 1; k <= R; ++k) SetGridCell(*grdFeedingResult, k, nextRow, rtl::FloatToStr(B[size_t(k - 1)]));
        SetGridCell(*grdFeedingResult, R + 1, nextRow, rtl::FloatToStr(profit));
        ++nextRow;
      } else {
        ties = 0;
      }
    }
  } while (!worse && B[size_t(j - 2)] < B[size_t(j - 1)] && B[size_t(j - 1)] < B[size_t(j)] && produced &&
           ties < kMaxTies);
  // Only a rejected trial is taken back. A walk ended by a neighbour or by the tie limit keeps its
  // last step.
  if (worse || !produced) {
    B[size_t(j - 1)] -= d;
    // A trial that made no run is undone in the data set too: it holds the last trial that ran.
    std::string failed;
    if (!produced && !SetStarts(std::vector<double>(B.begin(), B.begin() + R), failed))
      dialogs::MessageDlg(failed, dialogs::mtError, dialogs::mbOK);
  }
  // Ties alone do not count as a gain: from a best of 10, trials of 10, 10 and 9 return false
  // although B has moved two steps.
  return best > entry;
}

void TfrmOptimal::btnSearchForBestFeedingClick() {
  const int R = Regimes();
  // The search needs a scored diet row to start from and a second regime, since the first one's
  // start stays fixed.
  if (bestRow_ < 1 || R < 2) return;
  PageControl1->setCurrentIndex(2);
  grdFeedingResult->SetFixedRows(0);
  grdFeedingResult->SetRowCount(2);
  grdFeedingResult->SetColCount(R + 2);
  ClearGrid(*grdFeedingResult);
  grdFeedingResult->SetFixedRows(1);
  // The best combination's diet codes head the columns, so each row below shows only starts and a
  // profit.
  for (int j = 1; j <= R; ++j) grdFeedingResult->SetCell(j, 0, grdResult->Cell(j, bestRow_));
  std::vector<double> B;
  db::Table& feeding = modules_.main->GrowerFeeding;
  int j = 0;
  for (feeding.First(); !feeding.Eof(); feeding.Next()) {
    grdFeedingResult->SetCell(++j, 1, Q(StartText(feeding.FieldByName("Start"))));
    B.push_back(feeding.FieldByName("Start").AsFloat());
  }
  grdFeedingResult->SetCell(R + 1, 1, grdResult->Cell(R + 1, bestRow_));
  // The unchanged starts are the row to beat, and stay marked unless a trial does at least as
  // well.
  bestFeedingRow_ = 1;
  double best = 0;
  rtl::TryStrToFloat(grdResult->Cell(R + 1, bestRow_).toStdString(), best);
  // Gives the last regime an upper neighbour; without it Step would read past the end of B for k =
  // R.
  B.push_back(200);
  int nextRow = 2;
  // The downward walk is tried only when the upward one brought no gain. Each regime is handled
  // once, in order, from the starts settled for those before it.
  for (int k = 2; k <= R; ++k)
    if (!Step(k, +1, B, best, nextRow)) Step(k, -1, B, best, nextRow);
  grdFeedingResult->SetCell(R + 1, 0, cbTarget->currentText());
  datasets::AutoSizeGridColumns(*grdFeedingResult);
  grdFeedingResult->viewport()->update();
}

// Runs the row again, so the reports open on a fresh run and the data set keeps that row's diets.
// They open only if the run succeeded; the heading row is ignored.
void TfrmOptimal::grdResultDblClick(int row) {
  int64_t run = 0;
  if (row >= 1 && SimulateDietsInThisRow(row, run) && ShowReports) ShowReports();
}

// Works as for the diet rows but sets only the starts; the diets remain those the data set holds
// at the time.
void TfrmOptimal::grdFeedingResultDblClick(int row) {
  int64_t run = 0;
  if (row >= 1 && SimulateRegimeRow(row, run) && ShowReports) ShowReports();
}

}  // namespace results
