#pragma once
// TSidraProgressFm: the model program's one form. In automatic mode a small window that runs the
// data set of the position file once when first shown and closes; in developer mode the data sets and
// clients to choose from, the run switches, and the Run Model and Close buttons.

#include <string>
#include <vector>

#include <QElapsedTimer>
#include <QWidget>

#include "model/core/progress_view.h"
#include "model/run/progress_controller.h"
#include "model/run/startup.h"
#include "platform/db/wait.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace ui {
class TDBGrid;
}

namespace sidra {

class TPleaseWaitFm;

// The form is also the program's observer of waits for a data folder's write lock: while one lasts it
// says so in the form itself (no dialog, so an unattended run is never held by a box) and offers
// "Stop waiting"; closing the form stops the wait too.
class TSidraProgressFm : public QWidget, public ProgressView, public db::WaitObserver {
public:
  // params: the command-line parameters after the program name. Creating the form is its FormCreate;
  // raises the engine's exception when the data modules cannot open their tables.
  explicit TSidraProgressFm(std::vector<std::string> params, QWidget* parent = nullptr);
  ~TSidraProgressFm() override;

  TSidraProgressController& Controller() { return controller_; }
  // What the program returns when the form has closed.
  int ExitCode() const;

  // Form events.
  void CallRunModel();
  void RunModel();
  void RunModelBtnClick();
  void DBgrdDataSetDblClick();
  void Timer1Timer();
  void addmemo(const std::string& text);

  // The progress view of the run.
  void AddLine(const std::string& line) override;
  void ClearLines() override;
  void SetAge(const std::string& text) override;
  void SetLiveWeight(const std::string& text) override;
  void SetParity(const std::string& text) override;
  void SetParityLabel(const std::string& caption) override;
  void SetParityVisible(bool visible) override;
  void Repaint() override;
  void ProcessMessages() override;

  // The wait for a folder's write lock.
  void WaitBegins(const std::string& folder) override;
  bool KeepWaiting() override;
  void WaitEnds() override;

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  void FormCreate();
  void FormShow();
  void BuildControls();
  TRunSwitches Switches() const;
  void Failed(const std::string& message);
  // What the loop asks for every day happens at most once in a screen interval; the last values are
  // painted when the run ends.
  bool Due(QElapsedTimer& last);
  void PaintAnimal();

  TPleaseWaitFm* pleaseWait_ = nullptr;
  TSidraProgressController controller_;
  bool shown_ = false;
  bool closeAfterRun_ = false;
  bool failed_ = false;
  bool stopWaiting_ = false;
  db::WaitObserver* previousObserver_ = nullptr;
  QElapsedTimer lastPaint_, lastEvents_;
  bool paintPending_ = false;

  QLabel* labHeading = nullptr;
  QLabel* labOptions = nullptr;
  QLabel* Label6 = nullptr;
  QLineEdit* Age = nullptr;
  QLineEdit* LiveWeight = nullptr;
  QLabel* ParityLabel = nullptr;
  QLineEdit* ParityEdit = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QPushButton* RunModelBtn = nullptr;
  QPushButton* CloseBtn = nullptr;
  ui::TDBGrid* DBgrdDataSet = nullptr;
  ui::TDBGrid* dbgrdClient = nullptr;
  QComboBox* FeedCombo = nullptr;
  QCheckBox* cbtrace = nullptr;
  QCheckBox* cbSilent = nullptr;
  QCheckBox* cbLog = nullptr;
  QCheckBox* cbVisualFeedback = nullptr;
  QCheckBox* cbForceTarvixOn = nullptr;
  QCheckBox* cbForceClimateOn = nullptr;
  QCheckBox* cbForceClimateOff = nullptr;
  QCheckBox* cbOutputHourly = nullptr;
  QLabel* cbLogSelectLabel = nullptr;
  QComboBox* cbLogSelect = nullptr;
  QTimer* Timer1 = nullptr;
  QLabel* labWaiting = nullptr;
  QPushButton* btnStopWaiting = nullptr;
  std::vector<QWidget*> developerControls_;
};

}  // namespace sidra
