#pragma once
// The genotype list (TGenListfm, "Genotypes List"): the shared genotypes in code order with their
// parent genotype, "All sexes ?" (the male row's eight factors copied into the female and castrate
// rows, which are then hidden) and "Locked" (a locked genotype is read-only but for its Locked box,
// and is not deleted); the tuning factors of the current genotype; the genotype of the current data
// set highlighted; copy, delete and view, export, import and the printed report.

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "frontend/datasets/refdialogs.h"
#include "platform/ui/dbgrid.h"

namespace datasets {

class TGenListfm : public TRefListForm {
public:
  TGenListfm(shell::TPORVEXDMFM& dm, shell::TDMMemory& memory, QWidget* parent = nullptr);
  ~TGenListfm() override;

  QLineEdit* SearchEdt;
  QPushButton *CopyBtn, *DeleteBtn, *ViewBtn, *ExportBtn, *ImportBtn, *PrintBtn;
  ui::TDBGrid *GenotypeGrid, *FactorsGrid;
  QLabel* NoteLbl;
  QPointer<QWidget> LastPreview;

  // With "All sexes ?" the male row's eight factors go into the other rows, which are hidden.
  void ApplySexFilter();
  // The current genotype's fields and factor rows read-only while it is locked.
  void DisableEnableLockedUnlocked();
  void CopyClick();
  void DeleteClick();
  void PrintClick();

protected:
  void showEvent(QShowEvent* event) override;

private:
  void ShowAllSexes();
  shell::TPORVEXDMFM& dm_;
  shell::TDMMemory& memory_;
  db::DataSource genotypeDS_;
  int64_t shown_ = -1;
  bool applying_ = false;
};

}  // namespace datasets
