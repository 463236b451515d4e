#pragma once
// The disease history page (TDisHistoryFM, "Disease History") of a data set: its rows of diseases with
// type, severity and start, and whether, when and how they are treated (the treatment fields only
// editable, and only shown, while Treat is ticked); add, copy (the copy ordered right after its row),
// delete down to the last row, the printed history, Previous and Next. The catalogues of diseases
// (TDiseaseEditFm, "List of Diseases") and treatments (TTreatmentEditFM, "Treatments") are plain
// record forms with a navigator.

#include <QPointer>
#include <QPushButton>

#include "frontend/datasets/datasetpage.h"
#include "frontend/shell/qvform.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/dbnavigator.h"
#include "platform/ui/dbrecordview.h"

namespace shell {
class TPORVEXDMFM;
class TpxwMainForm;
}  // namespace shell

namespace datasets {

// The order number of a copy of the current row: the current + 1 after the last row, else midway to
// the next row's.
double CopyHistNr(db::Table& history);

class TDisHistoryFM : public TDataSetPage {
public:
  TDisHistoryFM(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent = nullptr);
  ~TDisHistoryFM() override;

  QPushButton *CopyBtn, *DeleteBtn, *PrintBtn, *AddNewBtn, *PreviousBtn, *NextBtn;
  ui::TDBGrid* HistoryGrid;
  QPointer<QWidget> LastPreview;

  void EnableDisableFields();
  void AddNewClick();
  void CopyClick();
  void DeleteClick();
  void PrintClick();

protected:
  void showEvent(QShowEvent* event) override;

private:
  shell::TPORVEXDMFM& dm_;
  db::DataSource historyDS_;
};

// A catalogue of the system folder as a record form: every field that is neither read-only nor
// calculated, with its label.
class TCatalogueForm : public shell::TqvForm {
public:
  TCatalogueForm(shell::TPORVEXDMFM& dm, db::Table& table, const char* objectName, const char* caption,
                 QWidget* parent = nullptr);
  ui::TDBNavigator* Navigator;
  ui::TDBRecordView* RecordView;

private:
  db::DataSource source_;
};

QWidget* NewDiseaseEditFm(shell::TPORVEXDMFM& dm);
QWidget* NewTreatmentEditFM(shell::TPORVEXDMFM& dm);

}  // namespace datasets
