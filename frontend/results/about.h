#pragma once
// The about box (TfrmAbout, "About PORVEX"): the front end's version and the versions
// and options the suite's other programs recorded in the registry when they last ran (current user,
// key Porvex). Its top panel takes a new light colour each time it is shown.

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <random>

namespace results {

// A registry value of the current user's key Porvex (the key made when missing); empty when absent.
std::string ReadPorvexRegString(const std::string& valueName);

class TfrmAbout : public QWidget {
public:
  explicit TfrmAbout(QWidget* parent = nullptr);  // FormCreate

  QWidget* TopPanel;
  QLabel *VersionLbl, *CopyrightLbl;
  QLabel *UiVersionLbl, *UiSowModelLbl, *UiPayleanLbl;
  QLabel *ModelVersionLbl, *ModelSowModelLbl, *ModelDateLbl, *ModelMineralLbl, *ModelPayleanLbl, *ModelLastRunLbl;
  QLabel *TarvixVersionLbl, *RationixVersionLbl, *SetupVersionLbl;
  QPushButton* btnclose;

  // Fills the box (each time it is shown).
  void FormShow();
  // Each colour channel of the top panel, 128 to 255; tests give their own source.
  std::function<int()> LightChannel;

protected:
  void showEvent(QShowEvent* event) override;

private:
  std::mt19937 random_;
};

}  // namespace results
