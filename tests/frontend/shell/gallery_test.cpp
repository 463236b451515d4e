// The control gallery: one screen on the base data-entry form with every kind of control, bound to
// the demo collection's tables through the shared data module; each control is typed into by its
// name, the tables are posted and read back by other cursors, and a picture of each page is saved in
// the build tree (test-output/frontend/shell) to be looked at.
#include <gtest/gtest.h>

#include <filesystem>

#include <QFormLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QTest>

#include "database/collection.h"
#include "database/porvexdmbase.h"
#include "foundation/qvedit/qvdbedit.h"
#include "frontend/datasets/qvformtvx.h"
#include "frontend/shell/qvform.h"
#include "platform/dialogs/scripted.h"
#include "platform/ui/containers.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/dblookup.h"
#include "platform/ui/lists.h"
#include "tests/support/temp_home.h"

namespace {

template <class W>
W* Named(W* w, const char* name) {
  w->setObjectName(name);
  return w;
}

class GalleryForm : public shell::TqvForm {
public:
  explicit GalleryForm(database::Tporvexdmfmbase& dm) : TqvForm(&dm) {
    setWindowTitle("Control gallery");
    auto* pages = Named(new ui::TPageControl(ClientArea()), "PageControl1");
    (new QVBoxLayout(ClientArea()))->addWidget(pages);

    ui::TTabSheet* sheet = pages->AddPage("Data set", "DataSetSheet");
    auto* form = new QFormLayout(sheet);
    auto edit = [&](ui::TDBEdit* e, const char* field, db::DataSource& source, const char* label) {
      e->SetDataField(field);
      e->SetDataSource(&source);
      form->addRow(label, e);
    };
    edit(Named(new ui::TDBEdit(sheet), "edtDescription"), "Description", dm.DataSourcePX, "Description:");
    edit(Named(new ranges::TqvDBEdit(sheet), "edtSTRTWEIGHT"), "STRTWEIGHT", dm.PigDS, "Start weight:");
    edit(Named(new ranges::TqvDBEdit(sheet), "edtSTRTAGE"), "STRTAGE", dm.PigDS, "Start age:");
    auto* lights = Named(new ui::TDBCheckBox(sheet), "chkUseLights");
    lights->setText("Use lights");
    lights->SetValues("Y", "N");
    lights->SetDataField("UseLights");
    lights->SetDataSource(&dm.DataSourcePX);
    form->addRow("", lights);
    auto* sellBy = Named(new ui::TDBComboBox(sheet), "cboSELLBY");
    sellBy->SetChoices({{"Age", "Weight"}, {"A", "W"}});
    sellBy->SetDataField("SELLBY");
    sellBy->SetDataSource(&dm.DataSourcePX);
    form->addRow("Sell by:", sellBy);
    auto* climate = Named(new ui::TDBRadioGroup(sheet), "rgSIMCLIMAT");
    climate->setTitle("Climate");
    climate->SetChoices({{"Seasonal averages", "Climate files", "No climate effects"}, {"Y", "T", "N"}});
    climate->SetDataField("SIMCLIMAT");
    climate->SetDataSource(&dm.DataSourcePX);
    form->addRow(climate);
    auto* start = Named(new ui::TDBDateEdit(sheet), "dtSTARTDATE");
    start->SetDataField("STARTDATE");
    start->SetDataSource(&dm.DataSourcePX);
    form->addRow("Start date:", start);
    auto* latitude = Named(new ui::TDBSpinEdit(sheet), "spnLATITUDE");
    latitude->SetDataField("LATITUDE");
    latitude->SetDataSource(&dm.DataSourcePX);
    form->addRow("Latitude:", latitude);
    auto* genotype = Named(new ui::TDBLookupCombo(sheet), "lkpGenotype");
    genotype->SetDataField("GenotypeNum");
    genotype->SetDataSource(&dm.PigDS);
    genotype->SetLookup(&dm.GenotypeTbl, "GenotypeNum", {{"Code", "Code"}, {"Descrip", "Description"}});
    form->addRow("Genotype:", genotype);
    auto* notes = Named(new ui::TDBMemo(sheet), "memClimDescr");
    notes->SetDataField("ClimDescr");
    notes->SetDataSource(&dm.ClimateListDS);
    notes->setMaximumHeight(60);
    form->addRow("Climate notes:", notes);

    ui::TTabSheet* feeding = pages->AddPage("Feeding", "FeedingSheet");
    auto* feedLayout = new QVBoxLayout(feeding);
    auto* grid = Named(new ui::TDBGrid(feeding), "grdFeeding");
    auto col = [](const char* field, const char* title, int width) {
      ui::TGridColumn c;
      c.field = field;
      c.title = title;
      c.width = width;
      return c;
    };
    grid->AddColumn(col("Start", "Regime~Starts", 6));
    grid->AddColumn(col("DIETCODE", "Rationix~Diet~Code", 10));
    grid->AddColumn(col("FEEDWASTE", "Feedwaste~%", 10));
    ui::TGridColumn option = col("INTOPT", "Intake~Option", 10);
    option.editor = ui::TColumnEditor::Combo;
    option.choices = {{"ADLIB", "MXLEAN", "CONST", "DECNST"}, {}};
    grid->AddColumn(option);
    grid->SetReadOnly(false);
    grid->SetDataSource(&dm.GrowerFeedingDS);
    grid->SetColumnFooter(0, "3 steps");
    feedLayout->addWidget(grid);
    auto* buyers = Named(new ui::TDBCtrlGrid(feeding), "ctrlAltBuyers");
    buyers->AddColumn({"CARCYIELD", "Carcass yield", 8, false});
    buyers->AddColumn({"MARKCOST", "Marketing cost", 8, false});
    buyers->SetDataSource(&dm.AltBuyersDS);
    feedLayout->addWidget(buyers);

    ui::TTabSheet* lists = pages->AddPage("Lists", "ListsSheet");
    auto* split = Named(new ui::TSplitter(Qt::Horizontal, lists), "Splitter1");
    (new QHBoxLayout(lists))->addWidget(split);
    auto* nutrients = Named(new ui::TStringGrid(split), "sgNutrients");
    nutrients->SetColCount(2);
    nutrients->SetRowCount(3);
    nutrients->SetFixedRows(1);
    nutrients->Editable = true;
    for (int c = 0; c < 2; ++c) nutrients->SetCell(c, 0, c == 0 ? "Nutrient" : "Amount");
    auto* tables = Named(new ui::TCheckListBox(split), "clbTables");
    for (const char* t : {"g1", "g13", "bsow"}) tables->AddItem(t);
    split->addWidget(nutrients);
    split->addWidget(tables);
    split->SetMinSize(80);
    FormCreate();
  }
};

class GalleryTest : public testsupport::HomeTest {
protected:
  GalleryTest() {
    database::CreateCollection(home.folder("demo").string());
    dm = std::make_unique<database::Tporvexdmfmbase>();
    ranges::initunit(ranges::TRangesBuild::Programs);
  }
  ~GalleryTest() override {
    ranges::doneunit();
    dm.reset();
  }
  template <class W>
  static W* Find(QWidget& form, const char* name) {
    W* w = form.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  // Typed as the user does, then the edit left (Enter would close the screen: Close is its default).
  static void Type(ui::TDBEdit* e, const char* text) {
    e->selectAll();
    QTest::keyClicks(e, text);
    e->UpdateRecord();
  }
  static void SavePicture(QWidget& w, const std::string& name) {
    std::filesystem::path dir = std::filesystem::path(PORVEX_TEST_OUTPUT_DIR) / "frontend" / "shell";
    std::filesystem::create_directories(dir);
    QPixmap shot = w.grab();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(QString::fromStdString((dir / (name + ".png")).string())));
  }
  void PostAll() {
    for (db::Table* t : dm->AllTables())
      if (t->Active()) t->CheckBrowseMode();
  }
  // A field of a data-set table's row, read by a cursor of its own.
  static std::string Stored(const char* alias, const char* table, const char* key, db::Variant value,
                            const char* field) {
    db::Table t(alias, table);
    t.Open();
    EXPECT_TRUE(t.Locate(key, {value})) << table;
    return t.FieldByName(field).AsString();
  }

  dialogs::ScriptedDialogs dialogs;
  dialogs::DialogServiceScope scope{dialogs};
  std::unique_ptr<database::Tporvexdmfmbase> dm;
};

TEST_F(GalleryTest, EveryControlTakesTypingByItsNameAndTheTablesReadItBack) {
  GalleryForm form(*dm);
  form.resize(820, 620);
  form.show();
  EXPECT_EQ(form.ClientDBT->text(), "DEMO");
  EXPECT_EQ(form.DataSetDBT->text(), "GROWER");
  EXPECT_EQ(form.ClientDBT->maxLength(), 15);  // the form's own, not the field's size
  auto* weight = Find<ranges::TqvDBEdit>(form, "edtSTRTWEIGHT");
  EXPECT_EQ(weight->text(), "25.0");  // kg1: kilograms with one decimal
  EXPECT_EQ(weight->toolTip(), "Live weight of the pig at the start (0.1 to 1000)");
  SavePicture(form, "gallery_dataset");

  Type(Find<ui::TDBEdit>(form, "edtDescription"), "Gallery grower");
  Type(weight, "30");
  dialogs.ExpectMessage();
  Type(Find<ui::TDBEdit>(form, "edtSTRTAGE"), "3000");  // above the ranges row's 2000 days
  Type(Find<ui::TDBEdit>(form, "edtSTRTAGE"), "84");
  Find<ui::TDBCheckBox>(form, "chkUseLights")->click();
  Find<ui::TDBComboBox>(form, "cboSELLBY")->Choose(0);
  Find<ui::TDBRadioGroup>(form, "rgSIMCLIMAT")->Button(1)->click();
  Find<ui::TDBDateEdit>(form, "dtSTARTDATE")->setDate(QDate(2025, 7, 1));
  Find<ui::TDBSpinEdit>(form, "spnLATITUDE")->setValue(35);
  Find<ui::TDBLookupCombo>(form, "lkpGenotype")->Choose(1);
  auto* memo = Find<ui::TDBMemo>(form, "memClimDescr");
  memo->setPlainText("Gallery climate");
  memo->UpdateRecord();

  auto* pages = Find<ui::TPageControl>(form, "PageControl1");
  pages->SetActivePageIndex(1);
  auto* grid = Find<ui::TDBGrid>(form, "grdFeeding");
  ASSERT_EQ(grid->model()->rowCount(), 3);
  EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), "Rationix\nDiet\nCode");
  grid->model()->setData(grid->model()->index(1, grid->ColumnOf("FEEDWASTE")), "4.5");
  grid->model()->setData(grid->model()->index(2, grid->ColumnOf("INTOPT")), "MXLEAN");
  auto* buyers = Find<ui::TDBCtrlGrid>(form, "ctrlAltBuyers");
  ASSERT_EQ(buyers->PanelCount(), 2);  // the demo grower's two buyers
  EXPECT_TRUE(buyers->SetCellText(0, 1, "9.5"));
  SavePicture(form, "gallery_feeding");

  pages->SetActivePageIndex(2);
  auto* nutrients = Find<ui::TStringGrid>(form, "sgNutrients");
  nutrients->SetCell(0, 1, "LYSINE");
  nutrients->SetCell(1, 1, "0.95");
  auto* tables = Find<ui::TCheckListBox>(form, "clbTables");
  tables->item(1)->setCheckState(Qt::Checked);
  SavePicture(form, "gallery_lists");
  PostAll();

  struct Case {
    const char* table;
    const char* key;
    db::Variant value;
    const char* field;
    const char* stored;
  };
  const Case cases[] = {
      {"dataset", "DSNum", int64_t(1), "Description", "Gallery grower"},
      {"dataset", "DSNum", int64_t(1), "UseLights", "Y"},
      {"dataset", "DSNum", int64_t(1), "SELLBY", "A"},
      {"dataset", "DSNum", int64_t(1), "SIMCLIMAT", "T"},
      {"dataset", "DSNum", int64_t(1), "STARTDATE", "01/07/2025"},
      {"dataset", "DSNum", int64_t(1), "LATITUDE", "35"},
      {"pig", "DSNum", int64_t(1), "STRTWEIGHT", "30"},
      {"pig", "DSNum", int64_t(1), "STRTAGE", "84"},
      {"pig", "DSNum", int64_t(1), "GenotypeNum", "2"},
      {"climlist", "ClimateRecNum", int64_t(1), "ClimDescr", "Gallery climate"},
      {"gfeed", "FNum", int64_t(2), "FEEDWASTE", "4.5"},
      {"gfeed", "FNum", int64_t(3), "INTOPT", "MXLEAN"},
      {"alternativebuyers", "AltBuyerNum", int64_t(1), "MARKCOST", "9.5"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Stored("pxwdata", c.table, c.key, c.value, c.field), c.stored) << c.table << "." << c.field;
  EXPECT_EQ(nutrients->Cell(0, 1), "LYSINE");
  EXPECT_TRUE(tables->Checked(1));
  ASSERT_EQ(dialogs.MessageTexts().size(), 1u);
  EXPECT_EQ(dialogs.MessageTexts()[0],
            "3000 is not a valid value for field 'Start age'. The allowed range is 1 to 2000");  // as captioned
}

TEST_F(GalleryTest, TheOptimiserFormShowsTheCurrentOptimiserDataSet) {
  datasets::TqvFormUTVX form(dm.get());
  form.setWindowTitle("Optimiser screen");
  form.resize(500, 200);
  form.show();
  EXPECT_EQ(form.ClientDBT->text(), "DEMO");
  EXPECT_EQ(form.DataSetDBT->DataField(), "Code");
  SavePicture(form, "optimiser_form");
}

}  // namespace
