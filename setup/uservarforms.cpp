#include "setup/uservarforms.h"

#include <QEvent>

#include "platform/dialogs/dialogs.h"
#include "setup/core/dbtools.h"
#include "setup/core/definitions.h"

namespace setup {

TUserVariables::TUserVariables(TSetupContext& context)
    : TSetupScreen(context, "UserVariables", "Individual variables available to Porvex users") {
  TModVarDMFM& dm = *ctx_.ModVarDM;
  db::DataSource* uv = &dm.UserVarsDS;
  db::DataSource* mv = &dm.ModVarasDetailDS;
  auto* header = Row();
  Navigator("UserVarsNavigator", uv, header);
  NameCmb = new ui::TDBLookupCombo(this);
  NameCmb->setObjectName("NameCmb");
  NameCmb->SetDataSource(uv);
  NameCmb->SetDataField("Name");
  NameCmb->SetLookup(&dm.modvartbl, "Name",
                     {{"Name", "Name"},
                      {"Description", "Description"},
                      {"UnitClassName", "Unit Class"},
                      {"UserUnitLkp", "User Units"}});
  auto* nameRow = Row();
  nameRow->addWidget(new QLabel("Name", this));
  nameRow->addWidget(NameCmb, 1);
  auto* idx = Row();
  Index1Ed = Edit("Index1Ed", "Index1", uv, "Index1", idx);
  Text("Dim1Txt", "Maximum", mv, "Dim1", idx);
  Index2Ed = Edit("Index2Ed", "Index2", uv, "Index2", idx);
  Text("Dim2Txt", "Maximum", mv, "Dim2", idx);
  Index1Ed->installEventFilter(this);
  Index2Ed->installEventFilter(this);
  Edit("DisplayLabelEd", "Display Label for Individual Variable", uv, "DisplayLabel");
  HintLbl = new QLabel(this);
  HintLbl->setObjectName("HintLbl");
  layout_->addWidget(HintLbl);
  layout_->addWidget(new QLabel("Relevant information from main model variable table", this));
  Text("MVNameTxt", "Name", mv, "Name");
  Text("MVSourceUnitTxt", "Source Unit", mv, "SourceUnit");
  Text("MVUnitClassTxt", "Unit Class", mv, "UnitClassName");
  Text("MVUserUnitsTxt", "Units of Output", uv, "UserUnitsLkp");
  Text("MVDisplayLabelTxt", "Generic display Label (for array as a whole)", mv, "DisplayLabel");
  Text("MVDescriptionTxt", "Description", mv, "Description");
  auto* buttons = Row();
  Button(
      "CopyGenericLabelBtn", "Copy Generic Label", [this] { CopyGenericLabelClick(); }, buttons);
  Button(
      "CopyRecordBtn", "Copy Record", [this] { CopyRecordClick(); }, buttons);
}

int TUserVariables::Dim(int which) {
  db::Table& mv = ctx_.ModVarDM->ModVarTblasDetail;
  if (!mv.Active() || mv.IsEmpty()) return 0;
  return int(mv.FieldByName(which == 1 ? "Dim1" : "Dim2").AsInteger());
}

void TUserVariables::IndexEnter(int which) { HintLbl->setText(QString::fromStdString(IndexHint(Dim(which)))); }

void TUserVariables::IndexExit(int which) {
  ui::TDBEdit* e = which == 1 ? Index1Ed : Index2Ed;
  if (e->Modified() && !e->UpdateRecord()) return;
  const std::string message = IndexMessage(e->text().toInt(), Dim(which));
  if (!message.empty()) dialogs::ShowMessage(message);
}

bool TUserVariables::eventFilter(QObject* watched, QEvent* event) {
  const int which = watched == Index1Ed ? 1 : watched == Index2Ed ? 2 : 0;
  if (which && event->type() == QEvent::FocusIn) IndexEnter(which);
  if (which && event->type() == QEvent::FocusOut) IndexExit(which);
  return TSetupScreen::eventFilter(watched, event);
}

void TUserVariables::CopyGenericLabelClick() {
  TModVarDMFM& dm = *ctx_.ModVarDM;
  if (dm.UserVarsTbl.State() == db::dsBrowse) dm.UserVarsTbl.Edit();
  dm.UserVarsTbl.FieldByName("DisplayLabel").SetAsString(dm.ModVarTblasDetail.FieldByName("DisplayLabel").AsString());
}

void TUserVariables::CopyRecordClick() {
  ctx_.ModVarDM->UserVarsTbl.CheckBrowseMode();
  CopyRecord(ctx_.ModVarDM->UserVarsTbl);
}

void TUserVariables::FormActivate() {
  ui::ShowingErrors([&] { ctx_.ModVarDM->modvarfiltervalidonly(); });
}
void TUserVariables::FormDeactivate() {
  ui::ShowingErrors([&] { ctx_.ModVarDM->modvarfilteroff(); });
}

TUserVariablesList::TUserVariablesList(TSetupContext& context)
    : TSetupScreen(context, "UserVariablesList", "Individual variables available to Porvex users - In list form") {
  UserVarsTbl.AddLookupField("NameLkp", db::FieldType::Alpha, 30, "Name", &ModVarTbl, "Name", "Name");
  UserVarsTbl.AddLookupField("SourceUnitLkp", db::FieldType::Alpha, 20, "Name", &ModVarTbl, "Name", "SourceUnit");
  UserVarsTbl.AddLookupField("UnitClassLkp", db::FieldType::Alpha, 20, "Name", &ModVarTbl, "Name", "UnitClassName");
  UserVarsTbl.AddLookupField("Dim1Lkp", db::FieldType::Short, 0, "Name", &ModVarTbl, "Name", "Dim1");
  UserVarsTbl.AddLookupField("Dim2Lkp", db::FieldType::Short, 0, "Name", &ModVarTbl, "Name", "Dim2");
  OwnAndOpen({&ModVarTbl, &UserVarsTbl});
  ui::TGridColumn name = Col("NameLkp", "Name", 16);
  name.editor = ui::TColumnEditor::Lookup;
  ui::TGridColumn kind = Col("ArrayorIndividual", "ArrayorIndividual", 10);
  kind.editor = ui::TColumnEditor::Combo;
  kind.choices = {{"Individual", "Array"}, {}};
  UserVarsGrid = Grid(
      "UserVarsGrid", &UserVarsDS,
      {Col("SourceUnitLkp", "Source Unit ", 12, true), name, Col("Index1", "Index1", 5), Col("Index2", "Index2", 5),
       Col("DisplayLabel", "DisplayLabel", 20), Col("UnitClassLkp", "Unit Class", 12, true), kind},
      true);
  auto* row = Row();
  Navigator("UserVarsNavigator", &UserVarsDS, row);
  Text("Dim1Txt", "Dim1", &UserVarsDS, "Dim1Lkp", row);
  Text("Dim2Txt", "Dim2", &UserVarsDS, "Dim2Lkp", row);
  Button(
      "CopyGenericLabelBtn", "Copy Generic Label", [this] { CopyGenericLabelClick(); }, row);
  Button(
      "CopyRecordBtn", "Copy record", [this] { CopyRecordClick(); }, row);
}

void TUserVariablesList::CopyGenericLabelClick() {
  const std::string name = UserVarsTbl.FieldByName("Name").AsString();
  if (!ModVarTbl.Locate("Name", {db::Variant(name)}, db::loCaseInsensitive)) {
    dialogs::ShowMessage("TUserVariablesList.CopyDisplayLabelBtnClick cant find matching entry in modvartbl");
    return;
  }
  if (UserVarsTbl.State() == db::dsBrowse) UserVarsTbl.Edit();
  UserVarsTbl.FieldByName("DisplayLabel").SetAsString(ModVarTbl.FieldByName("DisplayLabel").AsString());
}

void TUserVariablesList::CopyRecordClick() {
  UserVarsTbl.CheckBrowseMode();
  CopyRecord(UserVarsTbl);
}

}  // namespace setup
