#pragma once
// The data set list (TDataSetListfm, "Porvex Model Data Set Database"), the first page of a
// growth-model data set: the current client's data sets, found by code as it is typed, a summary of
// the one selected (which becomes the current data set of every page), and copy, delete, import,
// export and the printed list. The simulate-current dialog (TSimulateCurrentDSfm, "Simulate Data
// Set"), the last page: a read-only summary of the current data set and the button that runs it.

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "frontend/datasets/datasetpage.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"

namespace shell {
class TPORVEXDMFM;
class TpxwMainForm;
}  // namespace shell

namespace datasets {

class TDataSetListfm : public TDataSetPage {
public:
  TDataSetListfm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent = nullptr);

  ui::TDBGrid* DataSetGrid;
  QLineEdit* SearchEdt;
  QPushButton *CopyBtn, *DeleteBtn, *ImportBtn, *ExportBtn, *PrintBtn, *NextBtn;
  ui::TDBText *SexTxt, *GenotypeTxt, *StartAgeTxt, *StartWeightTxt, *RunEndsTextTxt, *RunEndsTxt, *RunEndsUnitTxt,
      *SellByTxt, *HousingTxt, *ClimateTxt;
  QLabel *AgeUnitLbl, *WeightUnitLbl;
  ui::TDBCheckBox *TarvixChk, *PSTChk;

  // The unit labels of the start age and weight.
  void showFields();
  // The list on the first data set whose code sorts at or after the text (the client's last when
  // none does).
  void SearchChanged(const QString& text);
  void DeleteClick();
  // The printed list previewed (the data-set controls still while it is made).
  void PrintClick();
  QPointer<QWidget> LastPreview;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  shell::TPORVEXDMFM& dm_;
  shell::TpxwMainForm& main_;
};

class TSimulateCurrentDSfm : public TDataSetPage {
public:
  TSimulateCurrentDSfm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent = nullptr);

  ui::TDBText *DataSetTxt, *DescriptionTxt, *SexTxt, *GenotypeTxt, *StartWeightTxt, *StartAgeTxt, *RunEndsTextTxt,
      *RunEndsTxt, *RunEndsUnitTxt, *SellByTxt, *HousingTxt, *ClimateTxt, *OutFrqTxt;
  QLabel *StartWeightUnitLbl, *StartAgeUnitLbl, *OutFrqUnitLbl, *RunEndsLbl;
  ui::TDBCheckBox* TarvixChk;
  ui::TDBGrid* BuyersGrid;
  QPushButton *PreviousBtn, *RunBtn;

  // The unit labels, and the run-end fields laid out beside their label.
  void ShowLabels();
  // Saves, posts the data set, runs the model through the main window, then closes.
  void RunClick();

protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  shell::TPORVEXDMFM& dm_;
  shell::TpxwMainForm& main_;
};

}  // namespace datasets
