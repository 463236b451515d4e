/*
 * Lets the user maintain the shared list of buyers and, for the current one, the price schedule by
 * weight and fat class. The list window and the schedule editor share the BuyersTbl cursor: the
 * editor reads the buyer's schedule type and number of fat classes there to choose its layout, so
 * the list posts its edits before opening it. When the list is closed or loses activation, its
 * edits are posted first and the data set's record is posted again after them. The CSV export
 * walks that same cursor with the bound controls switched off.
 */
#include "frontend/datasets/buyers.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <filesystem>
#include <fstream>

#include "foundation/qvedit/qvdbedit.h"
#include "frontend/datasets/gridfile.h"
#include "frontend/datasets/reflistrpt.h"
#include "frontend/datasets/screens.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/pxglob.h"
#include "frontend/shell/data/reccopy.h"
#include "frontend/shell/data/utils.h"
#include "frontend/shell/mainform.h"
#include "platform/dialogs/dialogs.h"
#include "platform/report/qt/output.h"
#include "platform/report/qt/preview.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/numtext.h"
#include "platform/ui/field_link.h"

namespace datasets {

namespace {

// Returns the widget in its own type, so a caller can create, name, bind and store it in one
// expression. The name is copied into the widget, which is why the schedule editor may pass the
// c_str() of a temporary string.
template <class E>
E* Bound(E* e, const char* name, db::DataSource& source, const std::string& field) {
  e->setObjectName(name);
  e->SetDataSource(&source);
  e->SetDataField(field);
  return e;
}

}  // namespace

std::string ExportBuyersCsv(shell::TPORVEXDMFM& dm, const std::string& fileName) {
  std::filesystem::path path(fileName);
  if (path.is_relative()) {
    std::string folder;
    shell::GetImportExportPath(dm, folder, 1);
    path = std::filesystem::path(folder) / path;
  }
  // Binary mode keeps the "\r\n" endings as written on every platform. A failed open does not
  // throw here; the stream stays in its failed state and is tested at the end.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << "Code,Description,Fat Classes,Carcase Yield,Schedule Type,Base Price\r\n";
  db::Table& buyers = dm.BuyersTbl;
  // Settles a pending edit before the cursor moves. From DisableControls on, both ways out must
  // call EnableControls, or the windows bound to this table would stay frozen.
  buyers.CheckBrowseMode();
  buyers.DisableControls();
  try {
    for (buyers.First(); !buyers.Eof(); buyers.Next())
      out << CsvLine({buyers.FieldByName("BUYCODE").AsString(), buyers.FieldByName("BUYNAME").AsString(),
                      rtl::IntToStr(buyers.FieldByName("FATCLASSES").AsInteger()),
                      rtl::FormatFloat("0.00", buyers.FieldByName("CARCYIELD").AsFloat()),
                      buyers.FieldByName("TYPESCHED").AsString(),
                      rtl::FormatFloat("0.00", buyers.FieldByName("BASEPRICE").AsFloat())})
          << "\r\n";
    // The walk uses the live cursor, so the list stands on its first buyer after an export.
    buyers.First();
  } catch (...) {
    buyers.EnableControls();
    throw;
  }
  buyers.EnableControls();
  // Closing flushes the last buffered rows, so a full disk may show up only now. The test after it
  // therefore catches a failed open, a failed write and a failed flush alike.
  out.close();
  if (!out) throw rtl::EInOutError("Cannot create file " + path.string());
  return path.string();
}

TBuyersListfm::TBuyersListfm(shell::TPORVEXDMFM& dm, shell::TDMMemory& memory, shell::TpxwMainForm& main,
                             QWidget* parent)
    : TRefListForm(dm, parent), dm_(dm), memory_(memory), main_(main) {
  setObjectName("BuyersListfm");
  setWindowTitle("Buyers List");
  EditedTables = {&dm.BuyersTbl};
  QWidget* area = ClientArea();
  auto* layout = new QVBoxLayout(area);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel("Search for buyer code:", area));
  SearchEdt = Named(new QLineEdit(area), "SearchEdt");
  top->addWidget(SearchEdt);
  CopyBtn = Button(area, "CopyBtn", "&Copy");
  DeleteBtn = Button(area, "DeleteBtn", "&Delete");
  ImportBtn = Button(area, "ImportBtn", "&Import");
  ExportBtn = Button(area, "ExportBtn", "&Export");
  ViewBtn = Button(area, "ViewBtn", "&View Data Sets that use buyer");
  PrintBtn = Button(area, "PrintBtn", "&Print");
  EditPricesBtn = Button(area, "EditPricesBtn", "Edit P&rices");
  ExportCsvBtn = Button(area, "ExportCsvBtn", "&Export to CSV");
  CsvFileEdt = Named(new QLineEdit("PorvexBuyers.CSV", area), "CsvFileEdt");
  for (QWidget* w : std::initializer_list<QWidget*>{CopyBtn, DeleteBtn, ImportBtn, ExportBtn, ViewBtn, PrintBtn,
                                                    EditPricesBtn, ExportCsvBtn, CsvFileEdt})
    top->addWidget(w);
  layout->addLayout(top);

  auto* body = new QHBoxLayout;
  BuyersGrid = Named(new ui::TDBGrid(area), "BuyersGrid");
  BuyersGrid->AddColumn(GridColumn("BUYCODE", "Code", 30));
  BuyersGrid->AddColumn(GridColumn("BUYNAME", "Description", 50));
  BuyersGrid->SetDataSource(&dm.BuyersDS);
  BuyersGrid->SetReadOnly(false);
  body->addWidget(BuyersGrid, 2);
  auto* panel = new QFormLayout;
  FatClassesCmb = Bound(new ui::TDBComboBox(area), "FatClassesCmb", dm.BuyersDS, "FATCLASSES");
  ui::TChoices classes;
  // The range 1 to 12 matches the twelve fat-class columns that the schedule editor lays out.
  for (int i = 1; i <= 12; ++i) classes.Items << QString::number(i);
  FatClassesCmb->SetChoices(classes);
  TypeSchedCmb = Bound(new ui::TDBComboBox(area), "TypeSchedCmb", dm.BuyersDS, "TYPESCHED");
  ui::TChoices types;
  {
    // Each row adds one entry to both lists, which keeps them in step: the description is shown
    // and the type code is stored in TYPESCHED. The block ends the lookup table's life as soon as
    // the lists are filled.
    db::Table t("pxwdata", "typesched");
    t.Open();
    for (t.First(); !t.Eof(); t.Next()) {
      types.Items << QString::fromStdString(t.FieldByName("Description").AsString());
      types.Values << QString::fromStdString(t.FieldByName("Type").AsString());
    }
  }
  TypeSchedCmb->SetChoices(types);
  TypeSchedCmb->setMaxVisibleItems(4);
  CarcYieldEdt = Bound(new ranges::TqvDBEdit(area), "CarcYieldEdt", dm.BuyersDS, "CARCYIELD");
  BasePriceEdt = Bound(new ranges::TqvDBEdit(area), "BasePriceEdt", dm.BuyersDS, "BASEPRICE");
  CarcYieldEdt->SetMaxLength(4);
  BasePriceEdt->SetMaxLength(4);
  BasePriceUnitTxt = Bound(new ui::TDBText(area), "BasePriceUnitTxt", dm.BuyersDS, "UnitForBasePrice");
  panel->addRow("Number of fat classes:", FatClassesCmb);
  panel->addRow("Type of schedule:", TypeSchedCmb);
  panel->addRow("Carcase yield factor:", CarcYieldEdt);
  panel->addRow("Base price:", Row({BasePriceEdt, BasePriceUnitTxt}));
  body->addLayout(panel, 1);
  layout->addLayout(body);

  // Replacing the text puts the cursor at its end, so the position is saved and restored. Typing
  // "b" between "A" and "C" gives "ABC" with the cursor still after the "B". The textEdited signal
  // is not sent for setText, so the handler does not call itself.
  connect(SearchEdt, &QLineEdit::textEdited, this, [this](const QString& t) {
    const int pos = SearchEdt->cursorPosition();
    SearchEdt->setText(t.toUpper());
    SearchEdt->setCursorPosition(pos);
    ui::ShowingErrors([&] { dm_.BuyersTbl.FindNearest({db::Variant(SearchEdt->text().toStdString())}); });
  });
  connect(CopyBtn, &QPushButton::clicked, this, [this] {
    TCopyRefItemDlg dialog(dm_, memory_, TRefItem::Buyer, this);
    dialog.exec();
  });
  // Delete and View open the same dialog; the flag is true for deleting and false for viewing.
  connect(DeleteBtn, &QPushButton::clicked, this, [this] {
    TDeleteRefItemDlg dialog(dm_, TRefItem::Buyer, true, this);
    dialog.exec();
  });
  connect(ViewBtn, &QPushButton::clicked, this, [this] {
    TDeleteRefItemDlg dialog(dm_, TRefItem::Buyer, false, this);
    dialog.exec();
  });
  connect(ImportBtn, &QPushButton::clicked, this, [this] {
    // The import can change the rows around the cursor, so the current buyer is remembered by code
    // and looked up again after the refresh.
    const std::string code = dm_.BuyersTbl.FieldByName("BUYCODE").AsString();
    TImpRefItemsDlg dialog(dm_, TRefItem::Buyer, this);
    dialog.exec();
    dm_.BuyersTbl.Refresh();
    dm_.BuyersTbl.Locate("BUYCODE", {db::Variant(code)});
  });
  connect(ExportBtn, &QPushButton::clicked, this, [this] {
    TExportfm dialog(dm_, TRefItem::Buyer, "Export Buyer", this);
    dialog.exec();
  });
  connect(PrintBtn, &QPushButton::clicked, this, [this] { ui::ShowingErrors([this] { PrintClick(); }); });
  connect(EditPricesBtn, &QPushButton::clicked, this, [this] {
    // The editor takes its layout from the stored buyer, so it opens only once the edits here are
    // posted. If posting is refused, the user stays on the list.
    if (PostEditedTables()) main_.OpenScreen("TPriceChedfm");
  });
  connect(ExportCsvBtn, &QPushButton::clicked, this, [this] { ExportCsvClick(); });
  FormCreate();
}

// Any standard exception from the export ends in one message that names the file as it was typed,
// not the full path worked out for it.
void TBuyersListfm::ExportCsvClick() {
  const std::string name = CsvFileEdt->text().toStdString();
  try {
    ExportBuyersCsv(dm_, name);
  } catch (const std::exception&) {
    dialogs::MessageDlg("Unable to export to a file named \"" + name + "\"", dialogs::mtError, dialogs::mbOK);
  }
}

void TBuyersListfm::PrintClick() { ShowPreview(this, BuyersRptPages(dm_.BuyersTbl), "BuyersRptPreview", LastPreview); }

void TBuyersListfm::Leave() {
  // The data set's sale bounds follow its buyers: its record is posted again.
  db::Table& ds = dm_.PorvexDataSet;
  // Works only on a record at rest. One that is being edited or inserted elsewhere is left alone,
  // so unfinished input is not posted from here.
  if (ds.Active() && !ds.IsEmpty() && ds.State() == db::dsBrowse)
    ui::ShowingErrors([&] {
      ds.Edit();
      ds.Post();
    });
}

// Returning false keeps the window open with the edit that could not be posted. Leave must come
// after the post, since it relies on the buyers' stored values.
bool TBuyersListfm::CloseQuery() {
  if (!PostEditedTables()) return false;
  Leave();
  return true;
}

// ActivationChange arrives on gaining activation as well as on losing it; the isActiveWindow test
// picks out the loss. The base class gets the event in either case.
void TBuyersListfm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && !isActiveWindow() && PostEditedTables()) Leave();
  shell::TqvForm::changeEvent(event);
}

// The editor has its own data source on the schedule table, while the base price is bound to the
// buyers' source, because it belongs to the buyer and not to a weight class.
TPriceChedfm::TPriceChedfm(shell::TPORVEXDMFM& dm, shell::TDMMemory& memory, QWidget* parent)
    : TRefListForm(dm, parent), dm_(dm), memory_(memory), schedDS_(&dm.BuyersChedTbl) {
  setObjectName("PriceChedfm");
  setWindowTitle("Edit Buyers Schedule");
  EditedTables = {&dm.BuyersChedTbl};
  QWidget* area = ClientArea();
  auto* layout = new QVBoxLayout(area);
  CopyBtn = Button(area, "CopyBtn", "&Copy");
  DeleteBtn = Button(area, "DeleteBtn", "&Delete");
  FormulaLbl = Named(new QLabel(area), "FormulaLbl");
  layout->addLayout(Row({CopyBtn, DeleteBtn, FormulaLbl}));
  auto* body = new QHBoxLayout;
  WeightsGrid = Named(new ui::TDBGrid(area), "WeightsGrid");
  WeightsGrid->AddColumn(GridColumn("WEIGHTLIM", "Weight", 8));
  WeightsGrid->SetDataSource(&schedDS_);
  WeightsGrid->setMaximumWidth(160);
  body->addWidget(WeightsGrid);
  auto* lines = new QGridLayout;
  WeightEdt = Bound(new ranges::TqvDBEdit(area), "WeightEdt", schedDS_, "WEIGHTLIM");
  WeightUnitLbl = Named(new QLabel("kg", area), "WeightUnitLbl");
  lines->addWidget(new QLabel("Weight", area), 0, 0);
  lines->addWidget(WeightEdt, 0, 1);
  lines->addWidget(WeightUnitLbl, 0, 2);
  // Makes one line of the schedule as a separate widget, so that ShowFields can hide the line with
  // all it holds. The returned layout lets the caller append fields, and its parentWidget() is the
  // line itself. Zero margins keep the lines aligned with each other.
  auto line = [&](const char* name, int row, QLabel* label) {
    auto* w = Named(new QWidget(area), name);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(label);
    lines->addWidget(w, row, 0, 1, 14);
    return h;
  };
  P2UnitLbl = Named(new QLabel("(mm)", area), "P2UnitLbl");
  auto* p2 = line("P2Line", 1, new QLabel("P2 Upper limit", area));
  P2Line = p2->parentWidget();
  p2->addWidget(P2UnitLbl);
  auto* multi = line("MultiLine", 2, new QLabel("x", area));
  MultiLine = multi->parentWidget();
  PlusMinusLbl = Named(new QLabel("+/-", area), "PlusMinusLbl");
  auto* add = line("AddLine", 3, PlusMinusLbl);
  AddLine = add->parentWidget();
  PriceLbl = Named(new QLabel("Base Price", area), "PriceLbl");
  auto* base = line("BasePriceLine", 4, PriceLbl);
  BasePriceLine = base->parentWidget();
  BasePriceTxt = Bound(new ui::TDBText(area), "BasePriceTxt", dm.BuyersDS, "BASEPRICE");
  PriceUnitLbl = Named(new QLabel("( $/kg)", area), "PriceUnitLbl");
  base->addWidget(BasePriceTxt);
  base->addWidget(PriceUnitLbl);
  base->addStretch();
  auto* total = line("TotalLine", 5, new QLabel("=", area));
  TotalLine = total->parentWidget();
  // The arrays count from 0 and the table's fields from 1: index 0 is bound to FC1, MULTI1, ADD1
  // and Calc1, index 11 to FC12 and its companions. Array index and fat class must stay paired
  // this way, since ShowFields hides columns by index. One fixed width for the four kinds of field
  // keeps each class in its own column.
  for (int i = 0; i < 12; ++i) {
    const std::string n = std::to_string(i + 1);
    FCEdts[size_t(i)] = Bound(new ranges::TqvDBEdit(area), ("FC" + n + "Edt").c_str(), schedDS_, "FC" + n);
    MultiEdts[size_t(i)] = Bound(new ranges::TqvDBEdit(area), ("MULTI" + n + "Edt").c_str(), schedDS_, "MULTI" + n);
    AddEdts[size_t(i)] = Bound(new ranges::TqvDBEdit(area), ("ADD" + n + "Edt").c_str(), schedDS_, "ADD" + n);
    CalcTxts[size_t(i)] = Bound(new ui::TDBText(area), ("Calc" + n + "Txt").c_str(), schedDS_, "Calc" + n);
    for (QWidget* w : std::initializer_list<QWidget*>{FCEdts[size_t(i)], MultiEdts[size_t(i)], AddEdts[size_t(i)],
                                                      CalcTxts[size_t(i)]})
      w->setFixedWidth(52);
    p2->addWidget(FCEdts[size_t(i)]);
    multi->addWidget(MultiEdts[size_t(i)]);
    add->addWidget(AddEdts[size_t(i)]);
    total->addWidget(CalcTxts[size_t(i)]);
  }
  // The stretch has to follow the last field of a line; it takes up the spare width, so the fields
  // stay packed to the left when some classes are hidden.
  for (QHBoxLayout* h : {p2, multi, add, total}) h->addStretch();
  WeightEdt->setMaximumWidth(80);
  lines->setColumnStretch(3, 1);
  lines->setRowStretch(6, 1);
  body->addLayout(lines, 1);
  layout->addLayout(body);
  CurrentBuyerLbl = Named(new QLabel(StatusPanel()), "CurrentBuyerLbl");
  ClientDBT->hide();
  DataSetDBT->hide();
  SemiColonLbl->hide();

  // The pending edit is settled first, so the dialog starts from the stored limit. The dialog
  // accepts digits and refuses an empty text, so StrToFloat gets a number.
  connect(CopyBtn, &QPushButton::clicked, this, [this] {
    dm_.BuyersChedTbl.CheckBrowseMode();
    TCopyWeightfm dialog(dm_.BuyersChedTbl.FieldByName("WEIGHTLIM").AsFloat(), this);
    if (dialog.exec() == QDialog::Accepted)
      ui::ShowingErrors([&] { CopyWeightClass(rtl::StrToFloat(dialog.WeightEdt->text().toStdString())); });
  });
  connect(DeleteBtn, &QPushButton::clicked, this, [this] { DeleteWeightClass(); });
  FormCreate();
  ShowFields();
}

// The current buyer may have changed while the window was hidden, so the layout is worked out
// again on each showing.
void TPriceChedfm::showEvent(QShowEvent* event) {
  TRefListForm::showEvent(event);
  ShowFields();
}

void TPriceChedfm::ShowFields() {
  CurrentBuyerLbl->setText("Current buyer: " + QString::fromStdString(dm_.BuyersTbl.FieldByName("BUYCODE").AsString()));
  const std::string p2 = FieldUnitName("BUYERSCHEDULE.DB", "FC1"), price = FieldUnitName("BUYERSCHEDULE.DB", "ADD1"),
                    weight = FieldUnitName("BUYERSCHEDULE.DB", "WEIGHTLIM");
  // A field without a known unit keeps the label it already has, at first the one set in the
  // constructor.
  if (!p2.empty()) P2UnitLbl->setText(QString::fromStdString("(" + p2 + ")"));
  if (!price.empty()) PriceUnitLbl->setText(QString::fromStdString("(" + price + ")"));
  if (!weight.empty()) WeightUnitLbl->setText(QString::fromStdString(weight));
  const std::string type = dm_.BuyersTbl.FieldByName("TYPESCHED").AsString();
  const bool known = type == "PR" || type == "BB" || type == "MM" || type == "MB";
  // The type decides which lines show: PR has no base price, multiplier or total, BB adds, MM
  // multiplies, and MB does both. By the MB formula a base price of 2.00, a multiplier of 1.10 and
  // an addition of 0.05 give 2.25. A code outside these four leaves lines and formula as they
  // were.
  if (known) {
    const bool pr = type == "PR";
    PriceLbl->setText(pr ? "Price" : "Base Price");
    BasePriceTxt->setVisible(!pr);
    PlusMinusLbl->setVisible(!pr);
    MultiLine->setVisible(type == "MM" || type == "MB");
    AddLine->setVisible(type != "MM");
    TotalLine->setVisible(!pr);
    BasePriceLine->setVisible(!pr);
    FormulaLbl->setText(pr             ? ""
                        : type == "BB" ? "Price = Base Price + Addition"
                        : type == "MM" ? "Price = Base Price x Multiplier"
                                       : "Price = (Base Price x Multiplier) + Addition");
  }
  // With 5 fat classes, indexes 0 to 4 are shown and 5 to 11 hidden. A count of 0 hides all the
  // columns.
  const int classes = int(dm_.BuyersTbl.FieldByName("FATCLASSES").AsInteger());
  for (int i = 0; i < 12; ++i)
    for (QWidget* w : std::initializer_list<QWidget*>{FCEdts[size_t(i)], MultiEdts[size_t(i)], AddEdts[size_t(i)],
                                                      CalcTxts[size_t(i)]})
      w->setVisible(i < classes);
  db::Table& sched = dm_.BuyersChedTbl;
  // A row that is being edited is skipped, so half-typed input is not posted by a mere change of
  // layout.
  if (sched.Active() && !sched.IsEmpty() && sched.State() == db::dsBrowse)
    ui::ShowingErrors([&] {
      sched.Edit();
      sched.Post();
    });
}

// A weight limit must be unique within one buyer; another buyer may use the same one, as the key
// tested is buyer number plus limit. Confirming the copy dialog without changing its prefilled
// limit therefore ends in the message below.
void TPriceChedfm::CopyWeightClass(double limit) {
  db::Table& sched = dm_.BuyersChedTbl;
  sched.CheckBrowseMode();
  const int64_t buyer = dm_.BuyersTbl.FieldByName("BuyerNum").AsInteger();
  // A second table object does the lookup, so the cursor of the schedule table stays on the row
  // that is to be copied.
  db::Table check("pxwdata", "buyerschedule");
  check.Open();
  if (check.FindKey({db::Variant(buyer), db::Variant(limit)})) {
    dialogs::MessageBeep();
    dialogs::MessageDlg("The weight limit must be unique !", dialogs::mtError, dialogs::mbOK);
    return;
  }
  shell::DuplicateRecordViaMemTable(sched, memory_.MTableLevel1, "WEIGHTLIM", db::Variant(limit));
  ShowFields();
  WeightsGrid->setFocus();
}

void TPriceChedfm::DeleteWeightClass() {
  ui::ShowingErrors([this] { shell::DeleteCurrentRecord(dm_.BuyersChedTbl); });
}

TCopyWeightfm::TCopyWeightfm(double current, QWidget* parent) : QDialog(parent) {
  setObjectName("CopyWeightfm");
  setWindowTitle("Copy Weight Class");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Enter a new Weight Limit for the destination of the copy:", this));
  WeightEdt = Named(new QLineEdit(QString::fromStdString(rtl::FloatToStr(current)), this), "WeightEdt");
  WeightEdt->setMaxLength(3);
  // Takes whole numbers from 0 to 999. The pattern also accepts an empty text, which the user
  // needs while retyping, so the OK button tests for that itself and does nothing until a digit is
  // entered.
  WeightEdt->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,3}"), WeightEdt));
  layout->addLayout(Row({new QLabel("Upper Weight Limit:", this), WeightEdt}));
  OKBtn = Named(new QPushButton("OK", this), "OKBtn");
  CancelBtn = Named(new QPushButton("Cancel", this), "CancelBtn");
  layout->addLayout(Row({OKBtn, CancelBtn}));
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    if (!WeightEdt->text().isEmpty()) accept();
  });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

}  // namespace datasets
