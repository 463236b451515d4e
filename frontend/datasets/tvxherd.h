#pragma once
// Pages 2 to 5 of an optimiser data set: the breeding herd's management and performance (with the
// source of the replacement gilts), the feed of the breeding stock and of each group's piglets, and
// per grower group its growth periods' housing and deaths (with the death calculator and the deaths
// clipboard) and their feed.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include "frontend/datasets/tvxpage.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"

namespace shell {
class TPORVEXDMFM;
}

namespace datasets {

// The deaths of a group's periods (sales rows from the first) spread over their days, linear by age:
// (Aegp - previous end) x total / (last Aegp - weaning), the previous end of the first row being the
// weaning age. False, with the calculator's message and nothing changed before the failing row, when
// a box holds no number, the last period ends at weaning or a post fails.
bool CalcDeathsLinearByAge(db::Dataset& sales, const std::string& weaningAge, const std::string& totalDeaths);

class TBrHerdMngfm : public TTvxPage {
public:
  TBrHerdMngfm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent = nullptr);
  QComboBox *GrowcatgselCmb, *LwgselCmb;
  ui::TDBCheckBox* ExcessDrySowsInPensChk;
  ranges::TqvDBEdit* FapdsowEdt;
  QLabel *FapdsowLbl, *FapdsowUnitLbl;
  QPushButton *PreviousBtn, *NextBtn;
  void FillGrowerList();
  void FillWeightList();
  void SaveGiltSource();

protected:
  void showEvent(QShowEvent* event) override;

private:
  void ShowUnits();
  void ShowDrySowArea();
  shell::TPORVEXDMFM& dm_;
  std::vector<int64_t> groups_;  // GRNum of each listed female group
  std::vector<QLabel*> unitLabels_;
  QLabel *dwcullsUnit_, *pfcullsUnit_, *lwsaleUnit_, *flargiltsUnit_, *abpenUnit_;
};

class TBrHerdPglCostfm : public TTvxPage {
public:
  TBrHerdPglCostfm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent = nullptr);
  ui::TDBGrid* PigletGrid;
  QLabel *ConsumptionLbl, *CostLbl;
  QPushButton *PreviousBtn, *NextBtn;

protected:
  void showEvent(QShowEvent* event) override;
};

class TGHHousPerfFm : public TTvxPage {
public:
  TGHHousPerfFm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent = nullptr);
  ui::TDBGrid *GrowerGrid, *Gr1;
  QLineEdit *edtWeaningAge, *edtTotalDeaths;
  QComboBox* cbAutoDeathMethod;
  QPushButton *CalcandPasteDeathsBtn, *CopyDeathsBtn, *PasteDeathsBtn, *PreviousBtn, *NextBtn;
  QStringList DeathsClipboard;
  void CalcAndPasteDeaths();
  void CopyDeaths();
  void PasteDeaths();

protected:
  void showEvent(QShowEvent* event) override;

private:
  shell::TPORVEXDMFM& dm_;
  shell::TpxwMainForm& main_;
};

class TGrFeedAndCostfm : public TTvxPage {
public:
  TGrFeedAndCostfm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent = nullptr);
  ui::TDBGrid *GrowerGrid, *SalesGrid;
  QPushButton *PreviousBtn, *NextBtn;

protected:
  void showEvent(QShowEvent* event) override;
};

// The grid of a data set's grower groups ("Grower Group"), shared by the grower pages.
ui::TDBGrid* GrowerGroupGrid(QWidget* parent, shell::TPORVEXDMFM& dm);
// A grid of the current group's growth periods, editable, its first column the period's name.
ui::TDBGrid* PeriodGrid(QWidget* parent, const char* name, shell::TPORVEXDMFM& dm, int periodWidth);
// A sales grid's hint follows its column: the ranges hint of the listed fields, empty for others.
void FollowColumnHints(ui::TDBGrid* grid, const char* table, std::vector<std::string> fields);

}  // namespace datasets
