#pragma once
// The screens of generated diet specifications: TDietSpecFM, where the user lists requests (new
// code, performance level, weight, base) for the current simulation and generates them, and
// TGenerateSpecFM, the summary of the generated minimum requirements with Send and Formulate. Both
// work on one TSpecGeneration, which keeps the spec grid's columns from its first use to the end.
//
// Controls are named for tests: DietSpecGrid, GenerateBtn, btnDelete, BitBtn1, FeedPkgLbl,
// PlantLbl, ClientLbl, DataSetLbl, RunLbl on the request form; SummaryGrid, SendBtn, UseDECheck,
// StringGrid1, Button1 on the summary; BitBtn1 is each form's Close button.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "frontend/feeds/specgen/specgen.h"
#include "frontend/shell/qvform.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/lists.h"
#include "platform/ui/pleasewait.h"

namespace feeds {

// Whether the request form rebuilds its lists when activated; off while NC runs.
bool& RefreshOnActivate();
inline void ActivateEnable() { RefreshOnActivate() = true; }
inline void ActivateDisable() { RefreshOnActivate() = false; }

class TGenerateSpecFM : public shell::TqvForm {
public:
  explicit TGenerateSpecFM(TSpecGeneration& gen, QWidget* parent = nullptr);

  void FormActivate();
  void SetDBGridHeader();
  void assigntostringgrid();  // the hidden grid from the generation's spec grid
  void SendBtnClick();
  void GenerateSpecs();
  bool NamesValid() { return gen_.NamesValid(); }
  // What the last send said.
  const std::string& SummaryText() const { return summary_; }

  ui::TDBGrid* SummaryGrid;
  QPushButton* SendBtn;
  QCheckBox* UseDECheck;
  ui::TStringGrid* StringGrid1;
  QPushButton* Button1;
  QPushButton* BitBtn1;
  ui::TPleaseWaitWindow* frmPleaseWait;

protected:
  void keyReleaseEvent(QKeyEvent* event) override;

private:
  TSpecGeneration& gen_;
  std::string summary_;
};

class TDietSpecFM : public shell::TqvForm {
public:
  // summary gives the summary form, made when there is none.
  TDietSpecFM(TSpecGeneration& gen, std::function<TGenerateSpecFM*()> summary, QWidget* parent = nullptr);

  void FormActivate();
  void SetupForm();
  void SetupListBoxes();
  void DefinePerformanceLevelList();
  bool NamesOKLength();
  void GenerateBtnClick();
  void btnDeleteClick();
  void Enablebuttons();

  db::Table DietSpecTbl{"pxwdata", "dietsp.DB"};
  db::DataSource DietSpecDS{&DietSpecTbl};
  ui::TDBGrid* DietSpecGrid;
  QPushButton* GenerateBtn;
  QPushButton* btnDelete;
  QPushButton* BitBtn1;
  QLabel *FeedPkgLbl, *PlantLbl, *ClientLbl, *DataSetLbl, *RunLbl;

protected:
  void keyReleaseEvent(QKeyEvent* event) override;

private:
  void Columns();
  TSpecGeneration& gen_;
  std::function<TGenerateSpecFM*()> summary_;
  ui::TChoices levels_, codes_;
  ui::TChoices codeList_;  // the new-code list: code, name and client of each, storing the code
};

}  // namespace feeds
