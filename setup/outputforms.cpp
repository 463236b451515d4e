#include "setup/outputforms.h"

#include "database/dictionary/dictionary.h"
#include "platform/rtl/strutils.h"
#include "setup/core/definitions.h"
#include "setup/core/generate.h"

namespace setup {

namespace {

const QStringList kReportTypes{"Standard",  "Profitability", "Climate", "Housing",    "Sow",
                               "Pregnancy", "Lactation",     "Piglet",  "Pigletfeed", "Dayofmating"};

}  // namespace

bool GenerateList(TSetupContext& ctx) {
  TMiniModvarDMFM* dm = ctx.MiniDM();
  if (!dm) throw rtl::Exception("Unable to open the output definitions (alias pxwreportsetup).");
  const bool done = generatevarlist(*dm, ctx.PleaseWait, [dm] {
    dictionary::GenerateDataDictionary({dm->OutputTableTbl, dm->ColumnsTblnoL, dm->rtTableTbl, dm->rtfieldTbl});
  });
  OutputDefinitionsChanged = false;
  return done;
}

TOutputTableEditor::TOutputTableEditor(TSetupContext& context, const char* name, const char* caption, bool standard)
    : TSetupScreen(context, name, caption), standard_(standard) {
  auto* header = Row();
  Navigator("OutputTableNavigator", &ctx_.ModVarDM->OutputTableDS, header);
  Button(
      "NewOutputTable", "New", [this] { NewOutputTableClick(); }, header);
  Button(
      "DeleteOutputTable", "Delete", [this] { DeleteOutputTableClick(); }, header);
  SearchEd = new QLineEdit(this);
  SearchEd->setObjectName("SearchEd");
  header->addWidget(SearchEd);
  connect(SearchEd, &QLineEdit::textEdited, this, [this](const QString& text) {
    SearchEd->setText(text.toLower());
    ui::ShowingErrors([&] {
      Outputs().Locate("OutputTableName", {db::Variant(text.toLower().toStdString())},
                       db::loCaseInsensitive | db::loPartialKey);
    });
  });
}

TOutputTableEditor::~TOutputTableEditor() {
  if (active_) ui::ShowingErrors([&] { Outputs().SetFiltered(false); });
}

void TOutputTableEditor::DefinitionFields() {
  db::DataSource* src = &ctx_.ModVarDM->OutputTableDS;
  auto* a = Row();
  Combo("ReportTypeCmb", "Report Type", src, "ReportType", kReportTypes, a);
  Edit("FrequencyEd", standard_ ? "Output Frequency" : "Output Every:", src, "Frequency", a);
  Combo("BasisCmb", "Basis", src, "Basis", {"days", "kg"}, a);
  auto* b = Row();
  Combo("EnabledCmb", "Enabled", src, "Enabled", {"True", "False"}, b);
  Combo("UnitsofOutputCmb", "Units of Output", src, "UnitsofOutput", {"Standard", "User"}, b);
  if (!standard_) {
    Edit("ArrayLimitEd", "Arrays : Maximum number of items to output:", src, "ArrayLimit", b);
    Combo("StandardCmb", "Standard or NonStandard", src, "StandardorNonStandard", {"Standard", "Non-Standard"}, b);
  }
  Edit("DescriptionEd", "Description", src, "Description");
  Edit("TableAliasEd", standard_ ? "Code, used in Report Designer" : "Code, used in Report Designer :", src,
       "TableAlias");
}

void TOutputTableEditor::NewOutputTableClick() { NewDefinition(Outputs(), standard_); }

void TOutputTableEditor::DeleteOutputTableClick() {
  if (!ConfirmDeleteDefinition()) return;
  DeleteDefinition(Outputs(), ColumnsTable());
}

void TOutputTableEditor::FormActivate() {
  active_ = true;
  ui::ShowingErrors([&] {
    Outputs().SetFilter(standard_ ? "Standardornonstandard='Standard'" : "Standardornonstandard='Non-Standard'");
    Outputs().SetFiltered(true);
  });
  OutputDefinitionsChanged = false;
  if (standard_) SearchEd->clear();
}

void TOutputTableEditor::FormDeactivate() {
  if (!active_) return;
  active_ = false;
  ui::ShowingErrors([&] {
    Outputs().CheckBrowseMode();
    if (ColumnsTable().Active()) ColumnsTable().CheckBrowseMode();
  });
  if (OutputDefinitionsChanged) {
    if (ctx_.PleaseWait) ctx_.PleaseWait->Display("Generating updated variable list for the Porvex model");
    ui::ShowingErrors([&] { GenerateList(ctx_); });
    if (ctx_.PleaseWait) ctx_.PleaseWait->HideNotice();
  }
  ui::ShowingErrors([&] {
    Outputs().SetFiltered(false);
    Outputs().SetFilter("");
  });
}

TOutputTableFM::TOutputTableFM(TSetupContext& context)
    : TOutputTableEditor(context, "OutputTableFM",
                         "Define outputs from the Porvex model - Individual variables and arrays", true) {
  UserVarsTbl.SetIndexFieldNames("VNum");
  ColumnsTbl.SetIndexFieldNames("OutputTableNum;ColumnNum;ColID");
  ColumnsTbl.SetMasterSource(&ctx_.ModVarDM->OutputTableDS);
  ColumnsTbl.SetMasterFields("OutputTableNum");
  ColumnsTbl.AddLookupField("Name", db::FieldType::Alpha, 30, "VNum", &UserVarsTbl, "VNum", "Name");
  ColumnsTbl.AddLookupField("ReportColumnText", db::FieldType::Alpha, 30, "VNum", &UserVarsTbl, "VNum", "DisplayLabel");
  ColumnsTbl.AddCalcField("UnitClass", db::FieldType::Alpha, 20);
  ColumnsTbl.AddCalcField("UnitsOfOutput", db::FieldType::Alpha, 20);
  ColumnsTbl.OnCalcFields = [this](db::Dataset& d) {
    db::Variant name = UserVarsTbl.Lookup("VNum", {d.FieldByName("VNum").Value()}, "Name");
    db::Variant cls = ctx_.ModVarDM->modvartbl.Lookup("Name", {name}, "UnitClassName");
    d.FieldByName("UnitClass").SetValue(cls);
    d.FieldByName("UnitsOfOutput").SetValue(ctx_.ModVarDM->baseunitstbl.Lookup("UnitClassName", {cls}, "UserUnits"));
  };
  ColumnsTbl.BeforePost = [](db::Dataset& d) {
    if (d.FieldByName("VNum").IsNull()) throw rtl::EDatabaseError("Field 'Name' must have a value.", db::errRequired);
  };
  ColumnsTbl.AfterPost = [](db::Dataset& d) {
    OutputDefinitionsChanged = true;
    CheckDuplicateStandardColumn(static_cast<db::Table&>(d));
  };
  ColumnsTbl.AfterDelete = [](db::Dataset&) { OutputDefinitionsChanged = true; };
  OwnAndOpen({&UserVarsTbl, &ColumnsTbl});
  db::DataSource* src = &ctx_.ModVarDM->OutputTableDS;
  OutputTableNameEd = Edit("OutputTableNameEd", "Output Table Name", src, "OutputTableName");
  connect(OutputTableNameEd, &QLineEdit::editingFinished, this, [this] {
    if (Outputs().Active() && Outputs().Modified()) OutputTableNameExit();
  });
  DefinitionFields();
  ui::TGridColumn name = Col("Name", "Name", 16);
  name.editor = ui::TColumnEditor::Lookup;
  ColumnsGrid = Grid(
      "ColumnsGrid", &ColumnsDS,
      {Col("ColumnNum", "Output Order", 6), name, Col("ReportColumnText", "Report Column Text", 20, true),
       Col("UnitClass", "Unit Class", 12, true), Col("UnitsOfOutput", "Units of Output", 10, true)},
      true);
  auto* row = Row();
  Navigator("ColumnsNavigator", &ColumnsDS, row);
  Button(
      "CopyChoiceBtn", "Copy choice of variable to new record", [this] { CopyChoiceClick(); }, row);
}

void TOutputTableFM::OutputTableNameExit() {
  ui::ShowingErrors([&] {
    db::Table& out = Outputs();
    if (!out.Active() || out.IsEmpty()) return;
    if (out.State() == db::dsBrowse) out.Edit();
    CleanOutputTableName(out);
    out.Post();
  });
}

void TOutputTableFM::CopyChoiceClick() {
  const db::Variant vnum = ColumnsTbl.FieldByName("VNum").Value();
  ColumnsTbl.CheckBrowseMode();
  ColumnsTbl.Append();
  ColumnsTbl.FieldByName("VNum").SetValue(vnum);
  ColumnsTbl.Post();
  ColumnsGrid->Reload();
}

TOutputTableAFM::TOutputTableAFM(TSetupContext& context)
    : TOutputTableEditor(context, "OutputTableAFM", "Define non-standard outputs-Either individual or arrays", false) {
  ValidModVarsTbl.SetFilter("Valid='Yes'");
  ValidModVarsTbl.SetFiltered(true);
  ValidModVarsTbl.SetIndexFieldNames("ANum");
  db::Table& cols = ctx_.ModVarDM->ColumnsTbl;
  OwnTable(ValidModVarsTbl);
  ui::ShowingErrors([&] {
    // The screen's look-ups join the data module's columns table, which is closed for it.
    const bool open = cols.Active();
    if (open) cols.Close();
    cols.AddLookupField("ArrayName", db::FieldType::Alpha, 20, "ANum", &ValidModVarsTbl, "ANum", "Name");
    cols.AddCalcField("NSUnitClassName", db::FieldType::Alpha, 20);
    cols.AddCalcField("NSUnitsOfOutput", db::FieldType::Alpha, 20);
    cols.AddCalcField("NSDisplayLabel", db::FieldType::Alpha, 50);
    cols.AddCalcField("NSSourceUnit", db::FieldType::Alpha, 20);
    ValidModVarsTbl.Open();
    if (open) cols.Open();
  });
  cols.OnCalcFields = [this](db::Dataset& d) {
    const db::Variant anum = d.FieldByName("ANum").Value();
    db::Table& mv = ctx_.ModVarDM->modvartbl;
    const db::Variant cls = mv.Lookup("ANum", {anum}, "UnitClassName");
    d.FieldByName("NSUnitClassName").SetValue(cls);
    d.FieldByName("NSUnitsOfOutput").SetValue(ctx_.ModVarDM->baseunitstbl.Lookup("UnitClassName", {cls}, "UserUnits"));
    d.FieldByName("NSDisplayLabel").SetValue(mv.Lookup("ANum", {anum}, "DisplayLabel"));
    d.FieldByName("NSSourceUnit").SetValue(mv.Lookup("ANum", {anum}, "SourceUnit"));
  };
  cols.AfterPost = [this](db::Dataset& d) {
    OutputDefinitionsChanged = true;
    CheckDuplicateNonStandardColumn(static_cast<db::Table&>(d), d.FieldByName("ArrayName").AsString());
  };
  db::DataSource* src = &ctx_.ModVarDM->OutputTableDS;
  Edit("OutputTableNameEd", "File Name (no spaces) :", src, "OutputTableName");
  DefinitionFields();
  ui::TGridColumn array = Col("ArrayName", "Array Name", 16);
  array.editor = ui::TColumnEditor::Lookup;
  ui::TGridColumn kind = Col("ArrayorIndividual", "Array or Individual", 10);
  kind.editor = ui::TColumnEditor::Combo;
  kind.choices = {{"Individual", "Array"}, {}};
  ColumnsGrid = Grid(
      "ColumnsGrid", &ctx_.ModVarDM->ColumnsDS,
      {Col("ColumnNum", "Output Order", 6), array, kind, Col("NSIndex1", "Index 1", 5), Col("NSIndex2", "Index 2", 5),
       Col("NSUnitClassName", "Unit Class Name", 12, true), Col("NSUnitsOfOutput", "Units of Output", 10, true),
       Col("NSDisplayLabel", "Array Display Label", 20, true), Col("NSSourceUnit", "Source Unit", 12, true)},
      true);
  auto* row = Row();
  Navigator("ColumnsNavigator", &ctx_.ModVarDM->ColumnsDS, row);
  Button(
      "InsertNewEntryBtn", "Insert new entry", [this] { InsertNewEntryClick(); }, row);
}

void TOutputTableAFM::InsertNewEntryClick() {
  db::Table& cols = ctx_.ModVarDM->ColumnsTbl;
  cols.CheckBrowseMode();
  cols.Insert();
  cols.FieldByName("ArrayorIndividual").SetAsString("Array");
}

TOutputTableListFM::TOutputTableListFM(TSetupContext& context)
    : TSetupScreen(context, "OutputTableListFM", "List of Output Tables") {
  ui::TGridColumn type = Col("ReportType", "ReportType", 12);
  type.editor = ui::TColumnEditor::Combo;
  type.choices = {{"Standard", "Profitability", "Climate", "Housing", ""}, {}};
  ui::TGridColumn basis = Col("Basis", "Basis", 6);
  basis.editor = ui::TColumnEditor::Combo;
  basis.choices = {{"days", "kg"}, {}};
  ui::TGridColumn enabled = Col("Enabled", "Enabled", 6);
  enabled.editor = ui::TColumnEditor::Combo;
  enabled.choices = {{"True", "False"}, {}};
  ListGrid = Grid("ListGrid", &ctx_.ModVarDM->OutputTableDS,
                  {Col("OutputTableName", "OutputTableName", 16), Col("TableAlias", "TableAlias", 12), type,
                   Col("Frequency", "Frequency", 6), basis, enabled, Col("ArrayLimit", "ArrayLimit", 6),
                   Col("StandardorNonStandard", "Standard/NonStandard", 14), Col("Description", "Description", 40)},
                  true);
  ListGrid->OnDblClick = [this] {
    if (OpenStandardEditor) OpenStandardEditor();
  };
  Navigator("ListNavigator", &ctx_.ModVarDM->OutputTableDS);
}

void TOutputTableListFM::FormActivate() {
  ui::ShowingErrors([&] {
    ctx_.ModVarDM->OutputTableTbl.SetFiltered(false);
    ctx_.ModVarDM->OutputTableTbl.SetFilter("");
  });
}

}  // namespace setup
