/*
 * Runs the genotype list on two tables that belong to the shared data module: the genotypes and
 * their factor rows by sex. Moving to another genotype fires genotypeDS_.OnDataChange, which sets
 * the read-only state and then the sex filter for the new row. Copy, delete and export lift the
 * filter before their dialog opens and apply it again afterwards. Because the field flags and the
 * filter sit on shared tables, the destructor has to take them back.
 */
#include "frontend/datasets/genotypes.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frontend/datasets/reflistrpt.h"
#include "frontend/datasets/screens.h"
#include "frontend/shell/data/porvexdm.h"
#include "platform/db/structure.h"
#include "platform/dialogs/dialogs.h"
#include "platform/report/qt/output.h"
#include "platform/report/qt/preview.h"
#include "platform/rtl/strutils.h"
#include "platform/ui/field_link.h"

namespace datasets {

namespace {

// The order counts: the column titles in the constructor are paired with these names by index, and
// ApplySexFilter stores the male values in the same order. A new entry needs a title in the same
// place and a higher column count.
const char* const kShared[] = {"PBED", "PBPD", "SOPDVEI", "IOPDVEI", "ERFM", "P2VARF", "FIF", "Activity"};
// The fields a lock makes read-only. BIsLocked is left out on purpose of the lock: were it
// read-only too, the box could not be unticked again.
const char* const kGenotypeFields[] = {"Code", "Descrip", "ParentGenotypeNum", "ParentGenotypeLookup", "TuneType"};

// A closed or empty table counts as not locked, and the field is then not read at all.
bool Locked(const db::Table& genotypes) {
  return genotypes.Active() && !genotypes.IsEmpty() && genotypes.FieldByName("BIsLocked").AsBoolean();
}

}  // namespace

TGenListfm::TGenListfm(shell::TPORVEXDMFM& dm, shell::TDMMemory& memory, QWidget* parent)
    : TRefListForm(dm, parent), dm_(dm), memory_(memory), genotypeDS_(&dm.GenotypeTblCodeIdx) {
  setObjectName("GenListfm");
  setWindowTitle("Genotypes List");
  EditedTables = {&dm.GenotypeFactorsTbl2, &dm.GenotypeTblCodeIdx};
  QWidget* area = ClientArea();
  auto* layout = new QVBoxLayout(area);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel("Search for genotype code:", area));
  SearchEdt = Named(new QLineEdit(area), "SearchEdt");
  top->addWidget(SearchEdt);
  CopyBtn = Button(area, "CopyBtn", "&Copy");
  DeleteBtn = Button(area, "DeleteBtn", "&Delete");
  ViewBtn = Button(area, "ViewBtn", "&View Data Sets");
  ExportBtn = Button(area, "ExportBtn", "&Export");
  ImportBtn = Button(area, "ImportBtn", "&Import");
  PrintBtn = Button(area, "PrintBtn", "&Print");
  for (QPushButton* b : {CopyBtn, DeleteBtn, ViewBtn, ExportBtn, ImportBtn, PrintBtn}) top->addWidget(b);
  top->addStretch();
  layout->addLayout(top);

  GenotypeGrid = Named(new ui::TDBGrid(area), "GenotypeGrid");
  GenotypeGrid->AddColumn(GridColumn("Code", "Code", 15));
  GenotypeGrid->AddColumn(GridColumn("Descrip", "Description", 40));
  ui::TGridColumn parentCol = GridColumn("ParentGenotypeLookup", "Parent~Genotype", 12);
  parentCol.editor = ui::TColumnEditor::Lookup;
  GenotypeGrid->AddColumn(parentCol);
  ui::TGridColumn tune = GridColumn("TuneType", "All sexes ?", 10);
  tune.editor = ui::TColumnEditor::CheckBox;
  // ApplySexFilter compares TuneType with this same "S", so the two must change together.
  tune.checked = "S";
  tune.unchecked = "D";
  GenotypeGrid->AddColumn(tune);
  ui::TGridColumn locked = GridColumn("BIsLocked", "Locked", 6);
  locked.editor = ui::TColumnEditor::CheckBox;
  GenotypeGrid->AddColumn(locked);
  GenotypeGrid->SetDataSource(&dm.GenotypeDSCodeIdx);
  GenotypeGrid->SetReadOnly(false);
  GenotypeGrid->OnCalcCellColors = [this](const ui::TCellInfo&, QColor& background, QColor& text, QFont&) {
    if (dm_.GenotypeTblCodeIdx.FieldByName("isLinkedToDs").AsBoolean()) {
      background = QColor(Qt::blue);
      text = QColor(Qt::yellow);
    }
  };
  layout->addWidget(GenotypeGrid, 2);
  NoteLbl = Named(new QLabel("Note: highlighted is genotype chosen\n            for curent data set", area), "NoteLbl");
  layout->addWidget(NoteLbl);
  layout->addWidget(new QLabel("GenotypeTuning Factors", area));
  FactorsGrid = Named(new ui::TDBGrid(area), "FactorsGrid");
  ui::TGridColumn sex = GridColumn("Sex", "Sex", 10);
  sex.readOnly = true;
  FactorsGrid->AddColumn(sex);
  const char* titles[] = {"Potential~Body Energy~Deposition",
                          "Potential~Body Protein~Deposition",
                          "Slope of Protein~Deposition vs~Energy Intake",
                          "Intercept of Protein~Deposition vs~Energy Intake",
                          "Energy~Requirement for~Maintenance",
                          "P2 Backfat~Variability",
                          "Feed~Intake",
                          "Activity~Level"};
  // The limit must match the length of both kShared and titles.
  for (int i = 0; i < 8; ++i) FactorsGrid->AddColumn(GridColumn(kShared[i], titles[i], 16));
  // Not part of kShared, so ApplySexFilter never copies it and each sex keeps its own value.
  FactorsGrid->AddColumn(GridColumn("WeightVarnFactor", "Weight~Variation~Factor", 10));
  FactorsGrid->SetDataSource(&dm.GenotypeFactorsDS2);
  FactorsGrid->SetReadOnly(false);
  layout->addWidget(FactorsGrid, 1);

  // Without a field the event concerns the whole row, with one it concerns a single edited value.
  // Going from genotype 5 to 8 arrives without a field, 8 differs from shown_, and lock and filter
  // are set anew; further events for 8 change nothing. An empty table counts as number 0.
  genotypeDS_.OnDataChange = [this](db::DataSource&, db::Field* field) {
    // ApplySexFilter posts and filters while it works, and events from that must not start it
    // again.
    if (applying_) return;
    const int64_t number = dm_.GenotypeTblCodeIdx.IsEmpty()
                               ? 0
                               : dm_.GenotypeTblCodeIdx.FieldByName("GenotypeNum").AsInteger();
    if (!field && number != shown_) {
      shown_ = number;
      DisableEnableLockedUnlocked();
      ApplySexFilter();
    } else if (field && field->FieldName() == "BIsLocked") {
      DisableEnableLockedUnlocked();
    } else if (field && field->FieldName() == "TuneType") {
      // "All sexes ?" takes effect once the genotype row holds it.
      QMetaObject::invokeMethod(
          this,
          [this] {
            // Queued, so this runs from the event loop after the change event has returned and not
            // in the middle of the edit. With this form as context object, Qt drops the call if
            // the form is destroyed first.
            if (dm_.GenotypeTblCodeIdx.State() != db::dsBrowse)
              ui::ShowingErrors([this] { dm_.GenotypeTblCodeIdx.Post(); });
            ApplySexFilter();
          },
          Qt::QueuedConnection);
    }
  };
  connect(SearchEdt, &QLineEdit::textEdited, this, [this](const QString& t) {
    // setText moves the cursor to the end, so its place is kept for typing in mid-text. textEdited
    // is not emitted for setText, so the handler does not call itself.
    const int pos = SearchEdt->cursorPosition();
    SearchEdt->setText(t.toUpper());
    SearchEdt->setCursorPosition(pos);
    ui::ShowingErrors([&] {
      dm_.GenotypeTblCodeIdx.Locate("Code", {db::Variant(t.toStdString())}, db::loCaseInsensitive | db::loPartialKey);
    });
  });
  connect(CopyBtn, &QPushButton::clicked, this, [this] { CopyClick(); });
  connect(DeleteBtn, &QPushButton::clicked, this, [this] { DeleteClick(); });
  connect(ViewBtn, &QPushButton::clicked, this, [this] {
    TDeleteRefItemDlg dialog(dm_, TRefItem::Genotype, false, this);
    dialog.exec();
  });
  connect(ExportBtn, &QPushButton::clicked, this, [this] {
    // With the filter on, only the male row would be visible in the shared factors table while the
    // dialog is open.
    ShowAllSexes();
    {
      TExportfm dialog(dm_, TRefItem::Genotype, "Export Genotype", this);
      dialog.exec();
    }
    ApplySexFilter();
  });
  connect(ImportBtn, &QPushButton::clicked, this, [this] {
    {
      TImpRefItemsDlg dialog(dm_, TRefItem::Genotype, this);
      dialog.exec();
    }
    // The import may have changed the current genotype, so the table is reread before
    // ApplySexFilter looks at TuneType.
    dm_.GenotypeTblCodeIdx.Refresh();
    ApplySexFilter();
  });
  connect(PrintBtn, &QPushButton::clicked, this, [this] { ui::ShowingErrors([this] { PrintClick(); }); });
  FormCreate();
  // The handler acts only on a change of number, so the state of the first row is set directly
  // here.
  shown_ = dm.GenotypeTblCodeIdx.IsEmpty() ? 0 : dm.GenotypeTblCodeIdx.FieldByName("GenotypeNum").AsInteger();
  DisableEnableLockedUnlocked();
  ApplySexFilter();
}

TGenListfm::~TGenListfm() {
  // Detached first, because the lines below change the tables and could otherwise call back into a
  // form that is being destroyed.
  genotypeDS_.OnDataChange = nullptr;
  // The tables outlive this form. Flags left by a locked genotype, or a filter left on, would
  // still bind whoever uses them next.
  if (dm_.GenotypeTblCodeIdx.Active())
    for (const char* f : kGenotypeFields) dm_.GenotypeTblCodeIdx.FieldByName(f).ReadOnly = false;
  dm_.GenotypeFactorsTbl2.SetFiltered(false);
}

void TGenListfm::showEvent(QShowEvent* event) {
  TRefListForm::showEvent(event);
  // The tables are shared and may have changed while the form was hidden, so lock and filter are
  // worked out again.
  DisableEnableLockedUnlocked();
  ApplySexFilter();
}

void TGenListfm::ShowAllSexes() { dm_.GenotypeFactorsTbl2.SetFiltered(false); }

// Does more than filter: for a genotype with "S" it overwrites stored values. If the male FIF is
// 1.05, the female 1.00 and the castrate 0.98, both others become 1.05. Clearing the box later
// shows the rows again but does not bring back the old numbers.
void TGenListfm::ApplySexFilter() {
  db::Table& genotypes = dm_.GenotypeTblCodeIdx;
  db::Table& factors = dm_.GenotypeFactorsTbl2;
  if (genotypes.IsEmpty() || genotypes.FieldByName("TuneType").AsString() != "S") {
    factors.SetFiltered(false);
    return;
  }
  applying_ = true;
  ui::ShowingErrors([&] {
    // Settles a pending edit in the grid's table first, since the rows are read below through a
    // second table object.
    factors.CheckBrowseMode();
    const int64_t number = genotypes.FieldByName("GenotypeNum").AsInteger();
    // A table of its own leaves the position and the filter of the grid's table alone while the
    // rows are walked.
    db::Table rows("pxwdata", "genotypefactors");
    rows.Open();
    // Equal bounds at both ends limit the walk to the rows of this genotype.
    rows.SetRange({db::Variant(number)}, {db::Variant(number)});
    std::vector<db::Variant> male;
    // Stops once a male row has filled the vector, which then holds one value for each kShared
    // entry. Without a male row it stays empty and nothing is copied.
    for (rows.First(); !rows.Eof() && male.empty(); rows.Next())
      if (rtl::UpperCase(rows.FieldByName("Sex").AsString()) == "M")
        for (const char* f : kShared) male.push_back(rows.FieldByName(f).Value());
    if (!male.empty()) {
      // The batch makes the female and castrate rows change together, so a failure between them
      // does not leave only one updated.
      db::BatchScope batch("pxwdata");
      for (rows.First(); !rows.Eof(); rows.Next()) {
        const std::string sex = rtl::UpperCase(rows.FieldByName("Sex").AsString());
        if (sex != "C" && sex != "F") continue;
        rows.Edit();
        for (size_t i = 0; i < male.size(); ++i) rows.FieldByName(kShared[i]).SetValue(male[i]);
        rows.Post();
      }
      batch.Commit();
    }
    // Set only after the copy has gone through; an exception above skips it, so the rows are not
    // hidden on the strength of values that were not copied.
    factors.SetFilter("sex = 'M'");
    factors.SetFiltered(true);
  });
  // Has to be reached on every path that set the flag, or the form would ignore all later row
  // changes. ShowingErrors reports an error inside the lambda and returns here.
  applying_ = false;
}

void TGenListfm::DisableEnableLockedUnlocked() {
  const bool locked = Locked(dm_.GenotypeTblCodeIdx);
  // The flag belongs to the table's fields, so it holds for every user of this table and not only
  // for the grid. The factor rows are guarded by their grid alone.
  for (const char* f : kGenotypeFields) dm_.GenotypeTblCodeIdx.FieldByName(f).ReadOnly = locked;
  FactorsGrid->SetReadOnly(locked);
}

void TGenListfm::CopyClick() {
  // The dialog works on the same table, so a locked current genotype would leave these fields
  // read-only during the copy. DisableEnableLockedUnlocked sets them again for the row that is
  // current afterwards.
  for (const char* f : kGenotypeFields) dm_.GenotypeTblCodeIdx.FieldByName(f).ReadOnly = false;
  ShowAllSexes();
  {
    TCopyRefItemDlg dialog(dm_, memory_, TRefItem::Genotype, this);
    dialog.exec();
  }
  shown_ = dm_.GenotypeTblCodeIdx.FieldByName("GenotypeNum").AsInteger();
  DisableEnableLockedUnlocked();
  ApplySexFilter();
}

void TGenListfm::DeleteClick() {
  // Tested before the filter is lifted, so a refusal leaves the form just as it was.
  if (Locked(dm_.GenotypeTblCodeIdx)) {
    dialogs::MessageBeep();
    dialogs::MessageDlg("Genotype " + dm_.GenotypeTblCodeIdx.FieldByName("Code").AsString() + " is locked !",
                        dialogs::mtError, dialogs::mbOK);
    return;
  }
  ShowAllSexes();
  {
    TDeleteRefItemDlg dialog(dm_, TRefItem::Genotype, true, this);
    dialog.exec();
  }
  DisableEnableLockedUnlocked();
  ApplySexFilter();
}

void TGenListfm::PrintClick() {
  report::Pages pages = GenotypeRptPages();
  ShowPreview(this, std::move(pages), "GenotypeRptPreview", LastPreview);
}

}  // namespace datasets
