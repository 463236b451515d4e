#pragma once
// The clients' screens: the client management screen (TClientManageFM, "Porvex Client Management":
// the clients shared by the growth model, the optimiser and the feed formulation, one client's
// details, a search, copy, delete, rename, the printed list, export and import), and the two client
// file dialogs it shows (TfrmExportClient "Export Client", TfrmImportClient "Import Client"). The
// client file and the error file default to the export and import folders.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "frontend/datasets/clienttransfer.h"
#include "frontend/shell/qvform.h"
#include "platform/report/pages.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"

namespace shell {
class TPORVEXDMFM;
class TDMMemory;
class TpxwMainForm;
}  // namespace shell

namespace datasets {

class TfrmExportClient : public QDialog {
public:
  explicit TfrmExportClient(shell::TPORVEXDMFM& dm, QWidget* parent = nullptr);
  std::string ClientCode;  // set by the caller before showing
  QLineEdit *edtExportClient, *edtExportFileName;
  QPushButton *ViewChartBtn, *ExportBtn, *CloseBtn;
  QCheckBox *cbRationix, *cbPorvex, *cbTarvix;
  void ExportBtnClick();

protected:
  void showEvent(QShowEvent* event) override;
};

class TfrmImportClient : public QDialog {
public:
  explicit TfrmImportClient(shell::TPORVEXDMFM& dm, QWidget* parent = nullptr);
  QLineEdit *edtImportFileName, *edtAlternateClientCode;
  QPushButton *btnBrowse, *btnImport1, *btnImport2, *Button1, *CloseBtn;
  QComboBox* cbCLients;
  void btnImport1Click();
  void btnImport2Click();
  // The error file of the last import.
  std::string ErrorFile() const { return errorFile_; }
  bool Imported() const { return imported_; }

protected:
  void showEvent(QShowEvent* event) override;

private:
  shell::TPORVEXDMFM& dm_;
  TbalDB transfer_;
  std::string errorFile_;
  bool imported_ = false;
};

// The printed client list: "PORVEX  CLIENT  LIST", the print date and page n of m, Code, Name, Phone.
report::Pages ClientListRptPages(db::Dataset& clients);

class TClientManageFM : public shell::TqvForm {
public:
  TClientManageFM(shell::TPORVEXDMFM& dm, shell::TDMMemory& memory, QWidget* parent = nullptr);
  ~TClientManageFM() override;

  ui::TDBGrid* dbgrdclient;
  QLineEdit* SearchClientEd;
  QPushButton *btnCopy, *btnDelete, *btnRename, *BtnPrint, *btnExport, *btnImport;
  ui::TDBCheckBox* LockedChk;
  TfrmExportClient* ExportDlg;
  TfrmImportClient* ImportDlg;

  std::string GetClientCode() const;
  void btnCopyClick();
  void btnDeleteClick();
  void btnRenameClick();
  void BtnPrintClick();
  QPointer<QWidget> LastPreview;

protected:
  void changeEvent(QEvent* event) override;

private:
  shell::TPORVEXDMFM& dm_;
  shell::TDMMemory& memory_;
};

// Registers the client management screen.
void RegisterClientScreens();

}  // namespace datasets
