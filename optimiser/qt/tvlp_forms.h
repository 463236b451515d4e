#pragma once
// The optimiser program's forms: the main form TCallLPFM (batch mode: formulate at once and close;
// manual mode: the client, piggery, grower-group and sale-group grids with Formulate and the report
// tables viewer), the check form, the report tables viewer TForm1 and the limiting-resource dialog
// TMinExtraAdjustDlgFm. Every control's objectName is its form's control name. Without a display
// (Qt's offscreen or minimal platform) nothing waits for a button: check lines and dialogs go through
// the dialog service, and a failed batch run ends at once.

#include <memory>
#include <string>
#include <vector>

#include <QDialog>
#include <QWidget>

#include "database/porvexdmbase.h"
#include "optimiser/calllp.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace ui {
class TDBGrid;
class TDBNavigator;
class TDBRecordView;
}  // namespace ui

namespace tvlp {

class TCheckFMView : public QDialog {
public:
  explicit TCheckFMView(QWidget* parent = nullptr);
  void ShowLines(const std::vector<std::string>& lines, const std::string& dataset);
  QPlainTextEdit* Memo1 = nullptr;
  QLabel* Label1 = nullptr;
};

class TMinExtraAdjustDlgFm : public QDialog {
public:
  explicit TMinExtraAdjustDlgFm(QWidget* parent = nullptr);
  void Show(const std::string& caption, const std::string& text);
  QLabel* labMessage = nullptr;
};

// The report tables viewer: one page per run table with its navigator and record view.
class TForm1 : public QWidget {
public:
  explicit TForm1(TtvrDMFM& tvr, QWidget* parent = nullptr);
  QTabWidget* PageControl1 = nullptr;
  ui::TDBNavigator* Navigator(int page) const { return navigators_[size_t(page)]; }
  ui::TDBRecordView* RecordView(int page) const { return views_[size_t(page)]; }

private:
  std::vector<ui::TDBNavigator*> navigators_;
  std::vector<ui::TDBRecordView*> views_;
};

class TCallLPFM : public QWidget, public TRunView {
public:
  // params: the command line after the program name (the first is "porvex" or "kelto"). Creates the
  // data modules in the program's order; raises the engine's error when they cannot open.
  explicit TCallLPFM(std::vector<std::string> params, QWidget* parent = nullptr);
  ~TCallLPFM() override;

  bool BatchMode() const { return batchMode_; }
  int ExitCode() const { return exitCode_; }
  TTarvixRun& Run() { return *run_; }
  TtvrDMFM& RunTables() { return *tvr_; }
  database::Tporvexdmfmbase& DataModule() { return *dm_; }
  TForm1& Viewer() { return *viewer_; }

  void FormShow();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  bool calllp();

  // The run's view.
  void ShowCheckLines(const std::vector<std::string>& lines) override;
  void LimitingResourceDialog(const std::string& caption, const std::string& text) override;
  void ShowReportViewer() override;

  QWidget* Panel1 = nullptr;
  ui::TDBGrid* wwDBGrid1 = nullptr;  // piggeries
  ui::TDBGrid* wwDBGrid2 = nullptr;  // clients
  ui::TDBGrid* wwDBGrid3 = nullptr;  // grower groups
  ui::TDBGrid* wwDBGrid4 = nullptr;  // sale groups
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* Button3 = nullptr;
  QProgressBar* Progr = nullptr;
  QPlainTextEdit* Memo1 = nullptr;

protected:
  void showEvent(QShowEvent* event) override;
  // Closing the main form ends the program, the viewer with it.
  void closeEvent(QCloseEvent* event) override;

private:
  void BuildPanel();
  void BatchRun();

  bool batchMode_ = false;
  bool shown_ = false;
  int exitCode_ = 0;
  std::unique_ptr<database::Tporvexdmfmbase> dm_;
  std::unique_ptr<TCheckFMView> check_;
  std::unique_ptr<TtvrDMFM> tvr_;
  std::unique_ptr<TForm1> viewer_;
  std::unique_ptr<TMinExtraAdjustDlgFm> dlg_;
  std::unique_ptr<Testvxdmfm> es_;
  std::unique_ptr<TTarvixRun> run_;
};

}  // namespace tvlp
