#pragma once
// The report selection screen (TSelectReportFM, "Select report to view"): one stored report at a
// time for the current simulation, previewed on screen-high pages with a footer of the run; the
// simulation and the report chosen in two boxes, the run locked against pruning, the report printed
// on its own paper and exported to a spreadsheet.

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include <memory>
#include <optional>

#include "frontend/shell/qvform.h"
#include "platform/report/layout.h"
#include "platform/report/pages.h"
#include "platform/report/qt/output.h"
#include "platform/report/qt/preview.h"
#include "platform/ui/dbcontrols.h"

namespace shell {
class TReportDMFM;
class TPORVEXDMFM;
}  // namespace shell

namespace results {

class TSelectReportFM : public shell::TqvForm {
public:
  // dm gives the current data set (a breeding-sow one opens on its "B 1" report); it may be null.
  TSelectReportFM(shell::TReportDMFM& report, shell::TPORVEXDMFM* dm, QWidget* parent = nullptr);
  ~TSelectReportFM() override;

  ui::TDBCheckBox* LockedCB;
  QComboBox* RepNamesGrid;      // the report list's names
  QComboBox* wwDBLookupCombo1;  // the simulations, newest first once dropped down
  QPushButton *PrintBtn, *NextRepBtn, *PrevRepBtn, *ExportReportBtn;
  QCheckBox* ExportHeadingsCB;
  report::ReportViewer* Viewer;
  report::PreviewControls* Controls;
  QWidget* NavigationPanel;
  // Printing goes through this service; null: Qt's print dialog.
  report::PrintDialogService* PrintService = nullptr;

  // The activation step: the current simulation found, the report list filled for its buyers, the
  // default report ("B 1" for a breeding sow, else "G1") shown.
  void FormActivate();
  // The list's current report previewed (nothing new when it is no longer stored).
  void ShowReport();
  // The report-name box closed on a report / its text set from outside.
  void RepNamesGridCloseUp(int index);
  void SetReportName(const std::string& name);
  void NextRepBtnClick();
  void PrevRepBtnClick();
  // The simulation box opened (the simulations by time of run, newest first) and closed on a run.
  void wwDBLookupCombo1DropDown();
  void wwDBLookupCombo1CloseUp(int index);
  void PrintBtnClick();
  void ExportReportBtnClick();

  // The template as loaded and the pages the preview shows.
  const std::optional<report::Layout>& Template() const { return template_; }
  const report::Pages& PreviewPages() const { return Viewer->pages(); }
  // The list's current report name; empty when the list is empty.
  std::string CurrentReportName() const;

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void PlaceStatusControls() override { FormResize(); }

private:
  // The Close button joins the navigation panel, the client and data-set labels hidden; the panel as
  // high as its tallest control needs.
  void FormResize();
  void FillNames();
  void UpdateReportButtons();
  void FillSimulations();
  void SetBusy(bool busy);
  // Locates a report by the beginning of its name; false when none begins so.
  bool LocateReport(const std::string& prefix);

  shell::TReportDMFM& report_;
  shell::TPORVEXDMFM* dm_;
  db::Table store_;  // the report store, to find a report's folder
  std::optional<report::Layout> template_;
  std::unique_ptr<report::QtPrintDialog> qtPrint_;
  bool activated_ = false;
  bool filling_ = false;
};

}  // namespace results
