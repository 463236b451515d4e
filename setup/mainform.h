#pragma once
// TMainFM, "PORVEX Setup": the setup program's main window. Its menus open the configuration screens
// as child windows; the NC menu is enabled exactly while the feed-formulation package is "NC". Each
// menu command is an action named after its handler, so tests trigger it by name; a command whose
// screen is not built yet is disabled.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>

#include "setup/context.h"

namespace setup {

class TSetupfm;
class TSetupScreen;
class TOutputTableFM;
class TOutputTableAFM;
class TOutputTableListFM;
class TModVarNamesAndDescriptions;
class TModelVariablesAllfields;
class TBaseUnitsSingleFM;
class TBaseUnitsFM;
class TUserVariables;
class TUserVariablesList;
class TPXRNNutFM;
class TClearingTablesFM;
class TNCCfgEditFm;
class TNCNutrntEditFM;
class TfrmFeedExchangeToNC;
class TForm1;
class TfrmAboutSETUP;
class TPleaseWait;

class TMainFM : public QMainWindow {
public:
  explicit TMainFM(TSetupContext& context, QWidget* parent = nullptr);
  ~TMainFM() override;

  QMdiArea* MdiArea;
  QMenu* NCMenu;
  // The menu command bound to a handler ("selectdatadirectorymenu", "Edit2Click", ...); null when none.
  QAction* Action(const std::string& handler) const;

  TSetupfm* Setupfm() const { return setupfm_; }
  TClearingTablesFM* ClearingTablesFM() const { return clearing_; }
  TForm1* Form1() const { return form1_; }
  TfrmAboutSETUP* About() const { return about_; }
  // The standard editor and the units summary are made on first use (null before).
  TOutputTableFM* OutputTableFM() const { return outputTableFM_; }
  TOutputTableAFM* OutputTableAFM() const { return outputTableAFM_; }
  TOutputTableListFM* OutputTableListFM() const { return outputTableListFM_; }
  TModVarNamesAndDescriptions* ModVarNamesAndDescriptions() const { return namesFM_; }
  TModelVariablesAllfields* ModelVariablesAllfields() const { return allFieldsFM_; }
  TBaseUnitsSingleFM* BaseUnitsSingleFM() const { return unitsSingleFM_; }
  TBaseUnitsFM* BaseUnitsFM() const { return unitsFM_; }
  TUserVariables* UserVariables() const { return userVarsFM_; }
  TUserVariablesList* UserVariablesList() const { return userVarsListFM_; }
  TPXRNNutFM* PXRNNutFM() const { return rationixFM_; }
  TNCCfgEditFm* NCCfgEditFm() const { return ncCfgFM_; }
  TNCNutrntEditFM* NCNutrntEditFM() const { return ncNutrntFM_; }
  TfrmFeedExchangeToNC* FeedExchangeToNC() const { return feedExchangeFM_; }
  // "&PORVEX-NC Nutrient Mapping": NC's names exported again when out of date, then the mapping.
  void editnutmappings();

  void UpdateNCMenus();
  // Shows a child screen: a minimised one maximised first, then shown and brought to the front.
  void ShowChild(QWidget* screen, bool maximise = false);
  // The child window that holds a screen; null when the screen is not a child.
  QMdiSubWindow* ChildWindow(QWidget* screen) const;

  void selectdatadirectorymenu();

protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  QAction* AddCommand(QMenu* menu, const char* caption, const char* handler, std::function<void()> run,
                      const char* hint = nullptr);
  QMdiSubWindow* AddChild(QWidget* screen);
  void OpenStandardEditor();
  void OpenUnitsSummary();
  // The screen of the child window that took the front gets FormActivate, the one that lost it
  // FormDeactivate.
  void ChildActivated(QMdiSubWindow* window);
  TSetupContext& ctx_;
  std::map<std::string, QAction*> actions_;
  std::map<QWidget*, QMdiSubWindow*> children_;
  TSetupfm* setupfm_ = nullptr;
  TClearingTablesFM* clearing_ = nullptr;
  TForm1* form1_ = nullptr;
  TfrmAboutSETUP* about_ = nullptr;
  TOutputTableFM* outputTableFM_ = nullptr;
  TOutputTableAFM* outputTableAFM_ = nullptr;
  TOutputTableListFM* outputTableListFM_ = nullptr;
  TModVarNamesAndDescriptions* namesFM_ = nullptr;
  TModelVariablesAllfields* allFieldsFM_ = nullptr;
  TBaseUnitsSingleFM* unitsSingleFM_ = nullptr;
  TBaseUnitsFM* unitsFM_ = nullptr;
  TUserVariables* userVarsFM_ = nullptr;
  TUserVariablesList* userVarsListFM_ = nullptr;
  TPXRNNutFM* rationixFM_ = nullptr;
  TNCCfgEditFm* ncCfgFM_ = nullptr;
  TNCNutrntEditFM* ncNutrntFM_ = nullptr;
  TfrmFeedExchangeToNC* feedExchangeFM_ = nullptr;
  TSetupScreen* activeScreen_ = nullptr;
  std::unique_ptr<TPleaseWait> pleaseWait_;
  bool shownOnce_ = false;
};

}  // namespace setup
