#pragma once
// The multiple-simulation comparison report (TfrmMultiSimReport, "Multiple Simulations Comparison
// Report"): up to ten stored runs side by side over a range of ages or live weights, the first the
// reference and each other one as actual values, differences or percentage differences to it, for up
// to twenty items of a fixed catalogue (runs' inputs, the data set's description, the expert-system
// and report tables). The result is a string grid, saved as a report format (.pxr), exported as CSV,
// previewed and printed through the grid report.
//
// Look-ups: one computation reads each chosen run's simulations row, its data set's row, its es rows
// and the report rows it needs once, into memory; every cell is then found there by the run, the
// target and the item, giving the grid that locating each cell in the tables gives.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frontend/results/gridreport.h"
#include "frontend/shell/qvform.h"
#include "platform/ui/lists.h"

namespace shell {
class TPORVEXDMFM;
}

namespace report {
class PreviewWindow;
class PrintDialogService;
}  // namespace report

namespace results {

struct TMultiSimItem {
  const char* description;
  const char* table;  // "Simulations", "DataSet", "es" or a report table
  const char* field;
};
// The 165 items in their fixed order.
const std::vector<TMultiSimItem>& MultiSimCatalogue();

inline constexpr int kMultiSimRuns = 10;
inline constexpr int kMultiSimItems = 20;

// The tables a computation needs: SIMULATIONS, es, dataset and the sixteen report tables.
const std::vector<std::string>& MultiSimTables();

// A font of the report as the user chose it; the family is kept as named even when the machine
// lacks it (ShownFamily gives the one drawn).
struct TMultiSimFont {
  std::string family;
  double size = 8;
  uint32_t colour = 0;  // 0xBBGGRR as the colour integer of a format
  bool bold = false, italic = false, underline = false, strikeOut = false;
};
// The family drawn for a font: its own when installed, else a fixed-pitch face (fixedPitch) or the
// default face.
std::string ShownFamily(const std::string& family, bool fixedPitch);

class TfrmMultiSimReport : public shell::TqvForm {
public:
  explicit TfrmMultiSimReport(shell::TPORVEXDMFM* dm, QWidget* parent = nullptr);
  ~TfrmMultiSimReport() override;

  QTabWidget* PageControl1;
  // Select Simulations
  std::array<QComboBox*, kMultiSimRuns> SimBoxes{};   // cbSim1..cbSim10
  std::array<QComboBox*, kMultiSimRuns> CompBoxes{};  // [0] unused; cbComp2..cbComp10
  QCheckBox *cbDescription, *cbClient, *cbTimeDate;
  QLineEdit* edtReportTitle;
  // Select Items
  std::array<QComboBox*, kMultiSimItems> ItemBoxes{};     // cbItem1..cbItem20
  std::array<QLineEdit*, kMultiSimItems> HeadingEdits{};  // edtHeading1..edtHeading20
  // Select Options
  QComboBox *cbRangeBy, *cbGroupBy, *cbDisplayBy, *cbOrientation;
  QLineEdit *edtMinimum, *edtMaximum, *edtStep;
  QCheckBox *cbPageNumber, *cbPrintDate, *cbPrintTime, *cbConsistentDecimals, *cbQuickMethod;
  QPushButton *btnHeading, *btnDetail, *btnPageNumber, *btnDateTimeFont;
  // Result
  ui::TStringGrid* grdResult;
  QPushButton *ExportGenBtn, *PrintBtn, *ViewDSbtn;
  // Under the pages
  QPushButton *btnViewResults1, *btnRetrieveReport1, *btnSaveReport1, *BitBtn1;
  QCheckBox* cbRetrieveSimulations;

  // Heading, detail, page number, date and time.
  std::array<TMultiSimFont, 4> Fonts;
  // A font dialog; tests give their own. True when the font was changed.
  std::function<bool(TMultiSimFont&, bool fixedPitchOnly)> ChooseFont;

  void FormActivate();
  void FillSimBoxes();
  void TellRunsApart(QStringList& texts, const QStringList& stamps, bool stampShown) const;
  void FillFieldBoxes();
  QComboBox* ReturnSimBox(int n) const { return SimBoxes.at(size_t(n - 1)); }
  QComboBox* ReturnCompBox(int n) const { return CompBoxes.at(size_t(n - 1)); }
  QComboBox* ReturnFieldBox(int n) const { return ItemBoxes.at(size_t(n - 1)); }
  QLineEdit* ReturnHeadingBox(int n) const { return HeadingEdits.at(size_t(n - 1)); }
  int64_t ReturnSimNumber(int n) const;
  int ReturnItemIndex(int n) const;
  std::string ReturnHeading(int n) const;
  bool DifferenceSim(int n) const;
  bool DifferencePC(int n) const;
  bool ShowItemsByColumn() const;
  bool RangeByAge() const;
  void PlaceInGrid(ui::TStringGrid& grid, int position, const std::string& text, int line) const;
  void RestoreItemIndexes();
  void btnViewResults1Click();
  void NewPutResultsIntoGrid(ui::TStringGrid& grid);
  void PutResultsIntoGrid(ui::TStringGrid& grid);

  // The simulation list: position 0 empty, then the runs newest first.
  const std::vector<int64_t>& SimNumbers() const { return simNums_; }
  const std::vector<std::string>& SimClients() const { return simClients_; }
  const std::vector<std::string>& SimDataSets() const { return simDataSets_; }
  const std::vector<std::string>& SimDescriptions() const { return simDescriptions_; }

  // Report formats, export and printing.
  void btnSaveReport1Click();
  void btnRetrieveReport1Click();
  void SaveReportFormat(const std::string& file);
  // False, nothing changed, when the file cannot be read or is not a report format.
  bool LoadReportFormat(const std::string& file);
  void ExportGenBtnClick();
  TreportPreferences Preferences() const;
  std::string PrintTitle() const;
  void Prepare();
  void PrintbtnClick();
  void ViewDSbtnClick();
  void FontButtonClick(int font);
  TfrmReport& GridReport() { return *gridReport_; }
  // The last preview shown, with its "Export" button (XLSX through the report layer).
  report::PreviewWindow* LastPreview() const { return preview_; }
  QPushButton* PreviewExportBtn() const { return previewExport_; }
  // The printer dialog of Print and of the preview (Qt's when none is given).
  report::PrintDialogService* Printer = nullptr;
  // Writes the previewed report's sheet (XLSX); asks for the file with the save dialog.
  void PreviewExportClick();

private:
  struct Computation;
  void Compute(ui::TStringGrid& grid, bool quick);
  int64_t ChosenSimNum(int n) const;
  std::vector<int64_t> simNums_;
  std::vector<std::string> simClients_, simDataSets_, simDescriptions_;
  std::unique_ptr<TfrmReport> gridReport_;
  report::PreviewWindow* preview_ = nullptr;
  QPushButton* previewExport_ = nullptr;
};

}  // namespace results
