// The definition editors, and an output table defined in them written by a model run in the user's units.

#include <cmath>
#include <fstream>
#include <iostream>
#include <map>

#include <gtest/gtest.h>

#include <QAction>
#include <QMdiSubWindow>

#include "database/dictionary/dictionary.h"
#include "platform/process/process.h"
#include "platform/rtl/files.h"
#include "setup/core/modvardm.h"
#include "setup/modvarforms.h"
#include "setup/outputforms.h"
#include "setup/rationixform.h"
#include "setup/unitsforms.h"
#include "setup/uservarforms.h"
#include "tests/setup/form_fixture.h"

namespace {

class EditorsTest : public setuptest::FormTest {
protected:
  int ANumOf(const std::string& name) {
    db::Table t("pxwreportsetup", "modvars.db");
    t.Open();
    EXPECT_TRUE(t.Locate("Name", {db::Variant(name)})) << name;
    return int(t.FieldByName("ANum").AsInteger());
  }
  void AddNonStandardColumn(db::Table& cols, int order, const std::string& name, int index1) {
    cols.Append();
    cols.FieldByName("ColumnNum").SetAsInteger(order);
    cols.FieldByName("ANum").SetAsInteger(ANumOf(name));
    cols.FieldByName("ArrayorIndividual").SetAsString("Individual");
    cols.FieldByName("NSIndex1").SetAsInteger(index1);
    cols.FieldByName("NSIndex2").SetAsInteger(0);
    cols.Post();
  }
  static std::vector<double> Column(const std::string& table, const std::string& field) {
    db::Table t("pxwreports", table);
    t.SetIndexFieldNames("simnum;rrnday;recnum");
    t.Open();
    std::vector<double> v;
    for (t.First(); !t.Eof(); t.Next()) v.push_back(t.FieldByName(field).AsFloat());
    return v;
  }
};

TEST_F(EditorsTest, ANonStandardTableInTheUsersUnitsIsWrittenByAModelRunAndListedInTheDictionary) {
  Start();
  // kg is shown in lb.
  main->Action("Edit1Click")->trigger();
  auto* units = main->BaseUnitsSingleFM();
  ASSERT_TRUE(units->BaseUnitsTbl.Locate("UnitClassName", {db::Variant("kg")}));
  units->ChooseUnit("lb");
  Picture(*units, "units-single");
  // The non-standard editor: a new table of three model variables.
  main->Action("NonStandardVariables1Click")->trigger();
  auto* editor = main->OutputTableAFM();
  ASSERT_TRUE(main->ChildWindow(editor)->isVisible());
  EXPECT_FALSE(units->BaseUnitsTbl.Modified()) << "leaving the units editor posted the class";
  editor->NewOutputTableClick();
  db::Table& out = context->ModVarDM->OutputTableTbl;
  EXPECT_EQ(out.FieldByName("OutputTableName").AsString(), "new1");
  out.FieldByName("Frequency").SetAsInteger(1);
  out.Post();
  db::Table& cols = context->ModVarDM->ColumnsTbl;
  AddNonStandardColumn(cols, 1, "lwt", 1);
  AddNonStandardColumn(cols, 2, "raged", 0);
  AddNonStandardColumn(cols, 3, "dmip", 1);
  Picture(*editor, "output-nonstandard");
  // Leaving the editor generates.
  main->Action("selectdatadirectorymenu")->trigger();
  EXPECT_FALSE(setup::OutputDefinitionsChanged);
  EXPECT_TRUE(dialogs.Failures().empty()) << Shown();
  std::map<std::string, std::string> aliases;
  for (const auto& f : dictionary::DictionaryFields("new1.db")) aliases[f.fieldName] = f.fieldAlias;
  EXPECT_EQ(
      aliases,
      (std::map<std::string, std::string>{{"lwt_1", "lwt_1 lb"}, {"raged", "raged days"}, {"dmip_1", "dmip_1 kg/d"}}));
  // The model writes it beside g1, the live weight in pounds.
  std::ofstream(folders.pxwdata + "/porvex.pos") << "1\n";
  auto run = process::RunAndWait(std::string(PORVEX_BIN_DIR) + "/sidra1", {"porvex"}, folders.pxwdata);
  ASSERT_EQ(run.exitCode, 0);
  const auto kg = Column("g1", "lwt_1");
  const auto lb = Column("new1", "lwt_1");
  ASSERT_EQ(lb.size(), kg.size());
  ASSERT_GT(lb.size(), 10u);
  for (size_t i = 0; i < lb.size(); i += 10)
    EXPECT_NEAR(lb[i], kg[i] * 2.20462262185, 0.017) << i;  // both rounded to 2 decimals
  EXPECT_EQ(Column("new1", "raged").front(), Column("g1", "raged").front());
}

TEST_F(EditorsTest, TheStandardEditorIsMadeOnceAndNewGivesFreeNames) {
  Start();
  main->Action("Edit2Click")->trigger();
  auto* first = main->OutputTableFM();
  ASSERT_NE(first, nullptr);
  main->Action("Edit2Click")->trigger();
  EXPECT_EQ(main->OutputTableFM(), first);
  auto* newBtn = first->findChild<QPushButton*>("NewOutputTable");
  newBtn->click();
  newBtn->click();
  db::Table& out = context->ModVarDM->OutputTableTbl;
  EXPECT_EQ(out.FieldByName("OutputTableName").AsString(), "new2");
  EXPECT_EQ(out.FieldByName("StandardorNonStandard").AsString(), "Standard");
  out.Post();
  // Only standard tables are shown while the standard editor is in front.
  for (out.First(); !out.Eof(); out.Next()) EXPECT_EQ(out.FieldByName("StandardorNonStandard").AsString(), "Standard");
  Picture(*first, "output-standard");
  main->Action("ListClick")->trigger();
  EXPECT_FALSE(out.Filtered());
  Picture(*main->OutputTableListFM(), "output-list");
}

TEST_F(EditorsTest, LeavingAnEditorAfterOnlyBrowsingGeneratesNothing) {
  Start();
  db::Table cols("pxwreportsetup", "columns.db");
  cols.Open();
  cols.First();
  cols.Edit();
  cols.FieldByName("CDecimalPlaces").SetAsInteger(9);
  cols.Post();
  main->Action("NonStandardVariables1Click")->trigger();
  context->ModVarDM->OutputTableTbl.First();
  context->ModVarDM->OutputTableTbl.Next();
  main->Action("selectdatadirectorymenu")->trigger();
  cols.Refresh();
  cols.First();
  EXPECT_EQ(cols.FieldByName("CDecimalPlaces").AsInteger(), 9) << "no generation ran";
  main->Action("GenerateList1Click")->trigger();
  cols.Refresh();
  cols.First();
  EXPECT_NE(cols.FieldByName("CDecimalPlaces").AsInteger(), 9);
}

TEST_F(EditorsTest, TheRationixListsOfferEnergyGroupsInBothAndAreNotDoubled) {
  {
    db::Table g("feeddata", "nutgroup.db");
    g.Open();
    g.Append();
    g.FieldByName("NutGroupCode").SetAsString("ZENERGY");
    g.FieldByName("NutClassCode").SetAsString("ENERGY");
    g.Post();
  }
  Start();
  main->Action("showrationixform")->trigger();
  auto* form = main->PXRNNutFM();
  const auto once = form->Codes;
  form->hide();
  main->Action("showrationixform")->trigger();
  EXPECT_EQ(form->Codes.nutrients, once.nutrients);
  EXPECT_EQ(form->Codes.ratios, once.ratios);
  ASSERT_FALSE(form->Codes.ratios.empty());
  EXPECT_EQ(form->Codes.ratios.front(), "");
  EXPECT_EQ(form->Codes.ratios.back(), "ZENERGY");
  EXPECT_EQ(form->Codes.nutrients.back(), "ZENERGY");
  EXPECT_NE(std::find(form->Codes.ratios.begin(), form->Codes.ratios.end(), "DE"), form->Codes.ratios.end());
  Picture(*form, "rationix");
}

TEST_F(EditorsTest, TheOtherEditorsOpenOverTheirTables) {
  Start();
  struct Case {
    const char* action;
    const char* picture;
  };
  const Case cases[] = {{"NamesandDescriptions1Click", "modvar-names"},
                        {"EditAllColumnsClick", "modvar-all"},
                        {"EditOnePerForm1Click", "uservars-one"},
                        {"EditInListForm1Click", "uservars-list"},
                        {"Summary1Click", "units-summary"}};
  for (const auto& c : cases) {
    QAction* a = main->Action(c.action);
    ASSERT_TRUE(a && a->isEnabled()) << c.action;
    a->trigger();
    QMdiSubWindow* w = main->MdiArea->activeSubWindow();
    ASSERT_NE(w, nullptr) << c.action;
    Picture(*w->widget(), c.picture);
  }
  EXPECT_TRUE(context->ModVarDM->modvartbl.Filtered() == false) << "the one-per-form editor's filter is off again";
  // The list's Copy Generic Label for a name the model does not have.
  auto* list = main->UserVariablesList();
  list->UserVarsTbl.Append();
  list->UserVarsTbl.FieldByName("Name").SetAsString("nosuchvar");
  list->UserVarsTbl.Post();
  dialogs.ExpectMessage();
  list->CopyGenericLabelClick();
  EXPECT_EQ(dialogs.MessageTexts().back(),
            "TUserVariablesList.CopyDisplayLabelBtnClick cant find matching entry in modvartbl");
  EXPECT_EQ(list->UserVarsTbl.State(), db::dsBrowse);
}

}  // namespace
