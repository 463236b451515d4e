#pragma once
// The feed formulation program's stand-in window: it opens on the client the front end saved as
// current (another may be chosen), lists the client's diet specifications with their latest version
// and the saved diets, and opens a specification, or a new one, in the specification editor. On
// exit the chosen client is saved as current, for the front end to load.

#include <string>

#include <QDialog>

#include "database/feeds/memlists.h"

class QComboBox;
class QPushButton;
class QTableWidget;

namespace rationix {

class TRationixMain : public QDialog {
public:
  explicit TRationixMain(QWidget* parent = nullptr);

  // The client chosen and its lists loaded again.
  void ChooseClient(const std::string& clientCode);
  std::string ClientCode() const { return client_; }
  // The editor on the specification of the list's current row (its latest version), or a new one.
  void OpenSpecification();
  void NewSpecification();
  // The lists shown again.
  void Refill();

  QComboBox* ClientCombo;
  QTableWidget* SpecList;
  QTableWidget* DietList;
  QPushButton* OpenBtn;
  QPushButton* NewBtn;
  QPushButton* ExitBtn;
  feeds::TMemoryLists Lists;

protected:
  void done(int result) override;

private:
  std::string client_;
  bool filling_ = false;
};

// The program: the window shown until it is closed; unattended (no display), the client's
// specifications written to standard output instead. The exit code.
int RunStandIn(int argc, char** argv);

}  // namespace rationix
