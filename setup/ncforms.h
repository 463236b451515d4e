#pragma once
// The NC screens: the NC configuration ("PORVEX-NC Setup"), the mapping of the model's nutrients to
// NC's ("Map NC Nutrients to PORVEX") and the Feed Exchange raw-material import.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/ui/dblookup.h"
#include "platform/ui/lists.h"
#include "setup/core/ncsetup.h"
#include "setup/screen.h"

namespace setup {

class TNCCfgEditFm : public TSetupScreen {
public:
  explicit TNCCfgEditFm(TSetupContext& context);
  ui::TDBEdit* CodeDirEd;
  ui::TDBLookupCombo* DataDirCmb;
  ui::TDBEdit* PlantTblDirEd;
  ui::TDBComboBox* ProgramToRunCmb;
  ui::TDBComboBox* CostBasisCmb;
  ui::TDBComboBox* GetDietsFromCmb;
  QLabel* NoteLbl;
  QPushButton* MapNutrientsBtn;
  bool SuppressNotes = true;
  bool NCCfgClosing = false;
  std::function<void()> OpenNutrientMapping;

  void Note(const std::string& text);
  void setlistofexes();
  void setupplants();
  void updatemapnutsbutton();
  void CodeDirExit();
  void DataDirEnter();
  void DataDirExit();
  void PlantTblDirExit();
  void MapNutrientsBtnClick();
  void FormActivate() override;
  void FormDeactivate() override;
  void FormClose();

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  void changeofCodeDir();
  void changeofDatadirfield();
  void changeofplanttbldir();
  std::string Field(const char* name);
  void PostConfig();
  std::string codeDir_, dataDir_, plantTblDir_;
};

class TNCNutrntEditFM : public TSetupScreen {
public:
  explicit TNCNutrntEditFM(TSetupContext& context);
  ~TNCNutrntEditFM() override;
  ui::TDBGrid* NutrientGrid;
  ui::TDBComboBox* NCNutrientCmb;
  ui::TDBComboBox* UnitsCmb;
  QCheckBox* AvailablesChk;
  QPushButton* SendPorvexTemplateBtn;
  QPushButton* SendRMTemplateBtn;
  bool NutrientFormEventsEnabled = false;
  std::vector<TNutNameItem> NutNames;

  void setupnutnameslistbox();
  void setupwwgrid();
  void RowChange();
  void SendPorvexTemplateClick();
  void SendRMTemplateClick();
  void FormActivate() override;
  void FormClose();

protected:
  void closeEvent(QCloseEvent* event) override;
};

class TfrmFeedExchangeToNC : public TSetupScreen {
public:
  explicit TfrmFeedExchangeToNC(TSetupContext& context);
  QLineEdit* FileEd;
  QCheckBox* ReplaceChk;
  QPushButton* ImportMapBtn;
  QPushButton* ImportNCBtn;
  ui::TStringGrid* MapGrid;
  TFeedExchangeImport Import;
  void FindBtnClick();
  void ImportRMIntoMapGridClick();
  void ImportIntoNCClick();
  void SaveMapFile();

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  void ShowMap();
  void TakeMap();
};

}  // namespace setup
