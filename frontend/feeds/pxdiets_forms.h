#pragma once
// The PX diets screens: the list of the program's own diets (TPXDietsGridFM) and one diet
// (TPXDietsEditFM), the read-only NC nutrient mapping (TNCNutrntViewFM), the import of an NC dump
// (TImpNCtoPXDietsFM with TReplaceDietDlg) and the export of NC formulae to a dump
// (TexpNCtoPXDietsFM with TReplaceNCNutsDlg). The menus offer by the feed package as it is when the
// list is made.
//
// Controls are named as the forms' own: wwDBNavigator1, wwKeyCombo1, Button1, wwDBGrid1,
// wwRecordViewPanel1, Edit1, ImportBtn, ClearFirst, Memo1, ExportNC2PXDiets, PlantName, PlantDir,
// Label2; the menu items Import2, Grid1, PorvexNCNutrientMappings1, ExportfromNC1.

#include <functional>
#include <string>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/db/table.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/dbnavigator.h"
#include "platform/ui/dbrecordview.h"

namespace nc {
class Tncdmfm;
}

namespace feeds {

// What the screens open; the main window's screens by name.
using TOpenScreen = std::function<void(const std::string& className)>;

// The answer dialog of a code or file that exists: "Replace ?" with Yes and No.
class TReplaceDlg : public QDialog {
public:
  TReplaceDlg(const char* name, const char* caption, QWidget* parent = nullptr);
  QLabel* Label2;
};

class TPXDietsGridFM : public QWidget {
public:
  // setup is the setup row (pxsetup), pxdiets the data module's PX diets source.
  TPXDietsGridFM(db::Table& setup, db::DataSource& pxdiets, nc::Tncdmfm* nc, TOpenScreen open,
                 QWidget* parent = nullptr);
  ui::TDBNavigator* wwDBNavigator1;
  QComboBox* wwKeyCombo1;
  QPushButton* Button1;
  ui::TDBGrid* wwDBGrid1;
  QAction *Import2, *Grid1, *PorvexNCNutrientMappings1, *ExportfromNC1;
};

class TPXDietsEditFM : public QWidget {
public:
  TPXDietsEditFM(db::DataSource& pxdiets, TOpenScreen open, QWidget* parent = nullptr);
  ui::TDBNavigator* wwDBNavigator1;
  QComboBox* wwKeyCombo1;
  ui::TDBRecordView* wwRecordViewPanel1;
  QAction *Import2, *Grid1, *PorvexNCNutrientMappings1;
};

class TNCNutrntViewFM : public QWidget {
public:
  explicit TNCNutrntViewFM(nc::Tncdmfm& nc, QWidget* parent = nullptr);
  QLineEdit* PlantEdit;
  ui::TDBNavigator* wwDBNavigator1;
  ui::TDBGrid* wwDBGrid1;
};

class TImpNCtoPXDietsFM : public QWidget {
public:
  TImpNCtoPXDietsFM(db::Table& setup, db::Table& pxdiets, nc::Tncdmfm& nc, QWidget* parent = nullptr);
  void Button1Click();
  void ImportBtnClick();
  QLineEdit* Edit1;
  QPushButton *Button1, *ImportBtn;
  QCheckBox* ClearFirst;
  QPlainTextEdit* Memo1;
  TReplaceDlg* ReplaceDietDlg;

private:
  db::Table& setup_;
  db::Table& pxdiets_;
  nc::Tncdmfm& nc_;
  std::string initialFolder_;
};

class TexpNCtoPXDietsFM : public QWidget {
public:
  // currentClient names the client whose formulated diets the formulation package's list offers.
  TexpNCtoPXDietsFM(db::Table& setup, nc::Tncdmfm& nc, std::function<std::string()> currentClient,
                    QWidget* parent = nullptr);
  // False when the form closed itself (the PX diets package).
  bool FormActivate();
  void NCOrRationix();
  void ExportNC2PXDietsClick();
  void Button1Click();
  // Closes the form (its child window when it has one).
  void CloseForm();

  db::Table DietExpListTbl{"pxwdata", "dietexplist.DB"};
  db::DataSource DietExpListDS{&DietExpListTbl};
  db::Table DietSpecLookupTbl{"pxwdata", "DietSpec.DB"};
  QLineEdit *Edit1, *PlantName, *PlantDir;
  QPushButton *ExportNC2PXDiets, *Button1;
  ui::TDBGrid* wwDBGrid1;
  TReplaceDlg* ReplaceNCNutsDlg;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void SetDietCodeLookup();
  void FillRationixDietLookupTable();
  db::Table& setup_;
  nc::Tncdmfm& nc_;
  std::function<std::string()> currentClient_;
  bool refresh_ = true;
  std::string initialFolder_;
};

}  // namespace feeds
