/*
 * Shows the records of the current climate one day at a time and keeps the date picker, the filter
 * on the shared record table and the list selection in step. A move in the list reaches
 * ShowClimate through listDS_; a new date in the picker reaches ApplyFilter through dateChanged.
 * Code that sets the picker through SetPickerDateRange silences that signal, so it has to call
 * ApplyFilter itself afterwards. Date limits and day copies use separate cursors, which leaves the
 * position and filter of the shared tables alone. Copying, deleting and successful imports end by
 * reading the date limits again.
 */
#include "frontend/datasets/climate.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QVBoxLayout>

#include <cmath>

#include "frontend/datasets/climimport.h"
#include "frontend/datasets/reflistrpt.h"
#include "frontend/datasets/screens.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/pxglob.h"
#include "platform/db/structure.h"
#include "platform/dialogs/dialogs.h"
#include "platform/report/qt/output.h"
#include "platform/report/qt/preview.h"
#include "platform/ui/field_link.h"

namespace datasets {

namespace {

// Day 0 of rtl::TDateTime. It also stands for "no records", since the date getters return 0 then.
const QDate kZeroDate(1899, 12, 30);

std::optional<std::string> AskFile(const char* title, const char* filter, const char* ext) {
  dialogs::FileDialogOptions options;
  options.title = title;
  options.filter = filter;
  options.defaultExt = ext;
  return dialogs::OpenFile(options);
}

// The climate's records of one day, through a cursor of its own.
void RangeOfDay(db::Table& t, int64_t climate, rtl::TDateTime day) {
  // Equal bounds on the first two key fields leave the hour open, so the range spans the whole
  // day; CopyDay then finds single hours in it by the full key of climate, date and hour.
  t.SetRange({db::Variant(climate), db::Variant(day)}, {db::Variant(climate), db::Variant(day)});
}

}  // namespace

// The whole part counts days and the fraction is the time of day, so 36526.75 (18:00) gives 1
// January 2000. The way back yields whole days only, and 0 for an invalid QDate.
QDate ToQDate(rtl::TDateTime d) { return kZeroDate.addDays(qint64(std::floor(d))); }
rtl::TDateTime FromQDate(const QDate& d) { return double(kZeroDate.daysTo(d)); }

TClimatefm::TClimatefm(shell::TPORVEXDMFM& dm, shell::TDMMemory& memory, QWidget* parent)
    : TRefListForm(dm, parent), dm_(dm), memory_(memory), listDS_(&dm.ClimateListTbl), recDS_(&dm.ClimateRecTbl) {
  setObjectName("Climatefm");
  setWindowTitle("Climatic Environment");
  EditedTables = {&dm.ClimateListTbl, &dm.ClimateRecTbl};

  QWidget* area = ClientArea();
  auto* layout = new QVBoxLayout(area);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel("Search:", area));
  SearchEdt = Named(new QLineEdit(area), "SearchEdt");
  top->addWidget(SearchEdt);
  CopyBtn = Button(area, "CopyBtn", "&Copy");
  DeleteBtn = Button(area, "DeleteBtn", "&Delete");
  ImportBtn = Button(area, "ImportBtn", "&Import");
  ExportBtn = Button(area, "ExportBtn", "&Export");
  PrintBtn = Button(area, "PrintBtn", "&Print");
  ViewBtn = Button(area, "ViewBtn", "&View Datasets");
  ImportFileBtn = Button(area, "ImportFileBtn", "I&mport from\nRecording Device");
  ImportGlmBtn = Button(area, "ImportGlmBtn", "Import CSV from\n&Gemini Logger Manager");
  for (QPushButton* b : {CopyBtn, DeleteBtn, ImportBtn, ExportBtn, PrintBtn, ViewBtn, ImportFileBtn, ImportGlmBtn})
    top->addWidget(b);
  top->addStretch();
  layout->addLayout(top);

  auto* body = new QHBoxLayout;
  ClimListGrid = Named(new ui::TDBGrid(area), "ClimListGrid");
  ClimListGrid->AddColumn(GridColumn("ClimName", "Code", 10));
  ClimListGrid->AddColumn(GridColumn("ClimDescr", "Description", 40));
  ClimListGrid->SetDataSource(&dm.ClimateListDS);
  ClimListGrid->SetReadOnly(false);
  body->addWidget(ClimListGrid, 1);
  auto* day = new QVBoxLayout;
  DatePicker = Named(new QDateEdit(area), "DatePicker");
  DatePicker->setDisplayFormat("dd/MM/yyyy");
  DatePicker->setCalendarPopup(true);
  DatePicker->setMinimumDate(kZeroDate);
  CopyDayBtn = Button(area, "CopyDayBtn", "Copy This D&ay");
  FirstDayBtn = Button(area, "FirstDayBtn", "Show First Day");
  PrevDayBtn = Button(area, "PrevDayBtn", "Prev Day");
  NextDayBtn = Button(area, "NextDayBtn", "Next Day");
  LastDayBtn = Button(area, "LastDayBtn", "Show Last Day");
  day->addLayout(Row({DatePicker, CopyDayBtn, FirstDayBtn, PrevDayBtn, NextDayBtn, LastDayBtn}));
  ClimRecGrid = Named(new ui::TDBGrid(area), "ClimRecGrid");
  ui::TGridColumn date = GridColumn("Date", "Date", 10), hour = GridColumn("Hour", "Hour", 4);
  // Date and Hour are part of the key and Date decides whether the filter shows the record, so
  // only the measured values can be edited here.
  date.readOnly = hour.readOnly = true;
  ClimRecGrid->AddColumn(date);
  ClimRecGrid->AddColumn(hour);
  ClimRecGrid->AddColumn(GridColumn("Temperature", "Temperature, °C", 14));
  ClimRecGrid->AddColumn(GridColumn("Wind", "wind, m/s", 10));
  ClimRecGrid->AddColumn(GridColumn("Humidity", "Humidity", 8));
  ClimRecGrid->SetDataSource(&recDS_);
  ClimRecGrid->SetReadOnly(false);
  day->addWidget(ClimRecGrid);
  body->addLayout(day, 1);
  layout->addLayout(body);

  // The day filter compares the record's date with the shown day as a value.
  dm.ClimateRecTbl.OnFilterRecord = [this](db::Dataset& t, bool& accept) {
    // The comparison is exact: with day_ at 36526 a record dated 36526.5 would stay hidden, so
    // Date has to hold whole days. The handler tests the date only, not the climate.
    accept = t.FieldByName("Date").AsDateTime() == day_;
  };
  listDS_.OnDataChange = [this](db::DataSource&, db::Field* field) {
    // A field is passed when a single value changes; only record-level changes can mean that
    // another climate is current.
    if (field) return;
    const int64_t climate = dm_.ClimateListTbl.IsEmpty() ? 0
                                                         : dm_.ClimateListTbl.FieldByName("ClimateRecNum").AsInteger();
    // Events that leave the same climate current are ignored, otherwise each would throw the user
    // back to the climate's first day.
    if (climate != shownClimate_) ShowClimate();
  };
  connect(SearchEdt, &QLineEdit::textEdited, this, [this](const QString& t) {
    ui::ShowingErrors([&] {
      // Typing "su" goes to a climate whose name begins with "SU", "Su" or "su". The move in the
      // list then brings up that climate's days through listDS_.
      dm_.ClimateListTbl.Locate("ClimName", {db::Variant(t.toStdString())}, db::loCaseInsensitive | db::loPartialKey);
    });
  });
  connect(DatePicker, &QDateEdit::dateChanged, this, [this](const QDate& d) {
    // Without the guard, SetPickerDateRange would filter on dates that the picker only passes
    // through.
    if (!settingPicker_) ApplyFilter(FromQDate(d));
  });
  connect(FirstDayBtn, &QPushButton::clicked, this, [this] {
    RemoveFilter();
    SetPickerDateRange(GetFirstClimateDate(), GetLastClimateDate(), GetFirstClimateDate());
    ApplyFilter(GetFirstClimateDate());
  });
  connect(LastDayBtn, &QPushButton::clicked, this, [this] {
    RemoveFilter();
    SetPickerDateRange(GetFirstClimateDate(), GetLastClimateDate(), GetLastClimateDate());
    ApplyFilter(GetLastClimateDate());
  });
  connect(PrevDayBtn, &QPushButton::clicked, this, [this] { StepDay(-1); });
  connect(NextDayBtn, &QPushButton::clicked, this, [this] { StepDay(1); });
  connect(CopyDayBtn, &QPushButton::clicked, this, [this] {
    // The dialog has to live until Target() is read, as that takes the date from its calendar.
    TCOpyClimateDayfm dialog(day_, GetLastClimateDate(), this);
    if (dialog.exec() == QDialog::Accepted) ui::ShowingErrors([&] { CopyDay(day_, dialog.Target()); });
  });
  connect(CopyBtn, &QPushButton::clicked, this, [this] {
    TCopyRefItemDlg dialog(dm_, memory_, TRefItem::Climate, this);
    dialog.exec();
    ShowClimate();
  });
  connect(DeleteBtn, &QPushButton::clicked, this, [this] { CallDeleteViewForm(true); });
  connect(ViewBtn, &QPushButton::clicked, this, [this] { CallDeleteViewForm(false); });
  connect(ImportBtn, &QPushButton::clicked, this, [this] {
    TImpRefItemsDlg dialog(dm_, TRefItem::Climate, this);
    dialog.exec();
    dm_.ClimateListTbl.Refresh();
    // Needed besides the refresh: when the same climate stays current, the data-change handler
    // does nothing, though its records may have changed.
    ShowClimate();
  });
  connect(ExportBtn, &QPushButton::clicked, this, [this] {
    TExportfm dialog(dm_, TRefItem::Climate, "Export Climate", this);
    dialog.exec();
    dm_.ClimateListTbl.Refresh();
  });
  connect(PrintBtn, &QPushButton::clicked, this, [this] { ui::ShowingErrors([this] { PrintClick(); }); });
  connect(ImportFileBtn, &QPushButton::clicked, this, [this] { ImportFromFile(); });
  connect(ImportGlmBtn, &QPushButton::clicked, this, [this] { ImportGlmFile(); });
  connect(ClimRecGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { ShowCellHint(); });

  // The start-up steps come last because ShowClimate needs the picker, the filter handler and the
  // list's data source in place. The titles are set by column number, so the grid's columns must
  // exist too.
  FormCreate();
  SetColumnUnits();
  ShowClimate();
}

// The tables belong to the data module and outlive the form, while the filter handler captures
// this. The filter is switched off first, so the shared table is left showing all days and never
// calls into a destroyed form.
TClimatefm::~TClimatefm() {
  dm_.ClimateRecTbl.SetFiltered(false);
  dm_.ClimateRecTbl.OnFilterRecord = nullptr;
  listDS_.OnDataChange = nullptr;
}

void TClimatefm::showEvent(QShowEvent* event) {
  TRefListForm::showEvent(event);
  // Read again at each showing, so that a change of the user's units made in the meantime reaches
  // the titles.
  SetColumnUnits();
}

void TClimatefm::ApplyFilter(rtl::TDateTime date) {
  day_ = date;
  db::Table& rec = dm_.ClimateRecTbl;
  // When a filter is already on, only day_ has changed, which the table can't notice. Switching
  // off and on again makes it test the records against the new day.
  if (rec.Filtered()) rec.SetFiltered(false);
  rec.SetFiltered(true);
}

void TClimatefm::RemoveFilter() { dm_.ClimateRecTbl.SetFiltered(false); }

// Limits go first, because the picker holds any date within the limits in force. Changing them can
// itself move the date: a picker on 10 May given 1 to 5 May jumps to 5 May and signals it. The
// flag covers both calls, so neither filters; the caller applies the filter once the picker is
// settled.
void TClimatefm::SetPickerDateRange(rtl::TDateTime first, rtl::TDateTime last, rtl::TDateTime date) {
  settingPicker_ = true;
  DatePicker->setDateRange(ToQDate(first), ToQDate(last));
  DatePicker->setDate(ToQDate(date));
  settingPicker_ = false;
}

// Reads through a cursor of its own, as the shared record table is usually filtered to one day and
// would give only that date. The range on the climate alone starts at its earliest record, because
// the key continues with the date.
rtl::TDateTime TClimatefm::GetFirstClimateDate() const {
  if (dm_.ClimateListTbl.IsEmpty()) return 0;
  db::Table t("pxwdata", "climaterec");
  const int64_t climate = dm_.ClimateListTbl.FieldByName("ClimateRecNum").AsInteger();
  t.Open();
  t.SetRange({db::Variant(climate)}, {db::Variant(climate)});
  return t.IsEmpty() ? 0 : t.FieldByName("Date").AsDateTime();
}

rtl::TDateTime TClimatefm::GetLastClimateDate() const {
  if (dm_.ClimateListTbl.IsEmpty()) return 0;
  db::Table t("pxwdata", "climaterec");
  const int64_t climate = dm_.ClimateListTbl.FieldByName("ClimateRecNum").AsInteger();
  t.Open();
  t.SetRange({db::Variant(climate)}, {db::Variant(climate)});
  if (t.IsEmpty()) return 0;
  // Within one climate the key orders by date, so the last record carries the latest date.
  t.Last();
  return t.FieldByName("Date").AsDateTime();
}

void TClimatefm::SetColumnUnits() {
  const std::string temperature = shell::GetUserUnitsOf("°C"), wind = shell::GetUserUnitsOf("m/s");
  // Columns 2 and 3 are Temperature and Wind, counted from 0 in the order the constructor adds
  // them; a new column before them shifts these numbers. Without a user unit the title falls back
  // to the base unit.
  ClimRecGrid->SetColumnTitle(2, "Temperature, " + (temperature.empty() ? std::string("°C") : temperature));
  ClimRecGrid->SetColumnTitle(3, "wind, " + (wind.empty() ? std::string("m/s") : wind));
}

void TClimatefm::ShowClimate() {
  // Recorded before anything else, so that list events for this same climate don't start the
  // method again. An empty list counts as climate 0, which differs from the initial -1.
  shownClimate_ = dm_.ClimateListTbl.IsEmpty() ? 0 : dm_.ClimateListTbl.FieldByName("ClimateRecNum").AsInteger();
  // Without records both dates are 0: the picker is then pinned to 30 December 1899.
  const rtl::TDateTime first = GetFirstClimateDate(), last = GetLastClimateDate();
  SetPickerDateRange(first, last, first);
  ApplyFilter(first);
}

void TClimatefm::StepDay(int days) {
  const QDate target = DatePicker->date().addDays(days);
  // With records from 1 to 3 May and 3 May shown, a step of 1 gives 4 May and only beeps. The
  // limits are those last set, not read from the table here.
  if (target < DatePicker->minimumDate() || target > DatePicker->maximumDate()) {
    dialogs::MessageBeep();
    return;
  }
  // The guard flag is off here, so dateChanged applies the filter.
  DatePicker->setDate(target);
}

void TClimatefm::CopyDay(rtl::TDateTime source, rtl::TDateTime target) {
  if (dm_.ClimateListTbl.IsEmpty()) return;
  const int64_t climate = dm_.ClimateListTbl.FieldByName("ClimateRecNum").AsInteger();
  // Settles an edit still open in the grid before the separate cursors read the table.
  dm_.ClimateRecTbl.CheckBrowseMode();
  db::Table from("pxwdata", "climaterec"), to("pxwdata", "climaterec");
  from.Open();
  to.Open();
  RangeOfDay(from, climate, source);
  RangeOfDay(to, climate, target);
  // Fixed before the first write: the hours appended below fall into this same range, and testing
  // it again inside the loop would switch from adding to replacing.
  const bool present = !to.IsEmpty();
  if (present || target == source) {
    if (dialogs::MessageDlg("Climate data for " + rtl::DateToStr(target) + " already exist\nReplace with data for " +
                                rtl::DateToStr(source) + " ?",
                            dialogs::mtConfirmation, dialogs::mbOKCancel) != dialogs::mrOk)
      return;
  }
  {
    db::BatchScope batch("pxwdata");
    for (from.First(); !from.Eof(); from.Next()) {
      const db::Variant hour = from.FieldByName("Hour").Value();
      if (present || target == source) {
        // Replacing never adds hours. If the target has hours 0 to 11 and the source 0 to 23,
        // hours 12 to 23 are skipped; target hours that the source lacks keep their values.
        if (!to.FindKey({db::Variant(climate), db::Variant(target), hour})) continue;
        to.Edit();
      } else {
        to.Append();
        to.FieldByName("ClimateRecNum").SetAsInteger(climate);
        to.FieldByName("Date").SetAsDateTime(target);
        to.FieldByName("Hour").SetValue(hour);
      }
      for (const char* f : {"Temperature", "Wind", "Humidity"}) to.FieldByName(f).SetValue(from.FieldByName(f).Value());
      to.Post();
    }
    // Reached only when all hours have gone through; an exception leaves the scope without the
    // commit.
    batch.Commit();
  }
  // The target may lie outside the old limits, so they are read again before the picker moves to
  // it.
  SetPickerDateRange(GetFirstClimateDate(), GetLastClimateDate(), target);
  ApplyFilter(target);
}

void TClimatefm::CallDeleteViewForm(bool deleteMode) {
  if (dm_.ClimateListTbl.IsEmpty()) return;
  TDeleteRefItemDlg dialog(dm_, TRefItem::Climate, deleteMode, this);
  // The day filter hides the climate's other days in the shared record table, so it is lifted
  // before a deletion. ShowClimate below puts it back, whatever the dialog did.
  dialog.BeforeDelete = [this] { RemoveFilter(); };
  dialog.exec();
  ShowClimate();
}

void TClimatefm::ImportFromFile() {
  const auto path = AskFile("Import from Recording Device", "Recording device file|*.txt", "*.txt");
  if (!path) return;
  dm_.ClimateRecTbl.CheckBrowseMode();
  rtl::TDateTime last = 0;
  const int64_t climate = ImportRecordingDeviceFile(*path, last);
  dm_.ClimateListTbl.Refresh();
  if (climate <= 0) {
    ShowClimate();
    return;
  }
  // The date getters work on the current list record, so the imported climate has to be current
  // before ShowClimate runs. The screen then moves from its first day to the date the import
  // handed back.
  dm_.ClimateListTbl.Locate("ClimateRecNum", {db::Variant(climate)});
  ShowClimate();
  SetPickerDateRange(GetFirstClimateDate(), GetLastClimateDate(), last);
  ApplyFilter(last);
}

void TClimatefm::ImportGlmFile() {
  const auto path = AskFile("Import CSV from Gemini Logger Manager", "GLM CSV file|*.csv", "*.csv");
  if (!path) return;
  dm_.ClimateRecTbl.CheckBrowseMode();
  const int64_t climate = dm_.ClimateListTbl.IsEmpty() ? 0
                                                       : dm_.ClimateListTbl.FieldByName("ClimateRecNum").AsInteger();
  const rtl::TDateTime shown = day_;
  if (ImportLoggerFile(*path, climate) > 0) {
    const rtl::TDateTime first = GetFirstClimateDate(), last = GetLastClimateDate();
    // Keeps the day on screen if it is still within the limits. A climate that had no records was
    // showing day 0, which lies before the first imported date, so it moves to that date.
    const rtl::TDateTime day = shown >= first && shown <= last ? shown : first;
    SetPickerDateRange(first, last, day);
    ApplyFilter(day);
  }
}

void TClimatefm::PrintClick() {
  ShowPreview(this, ClimateNamesRptPages(dm_.ClimateListTbl), "ClimateNamesRptPreview", LastPreview);
}

void TClimatefm::ShowCellHint() {
  const QModelIndex at = ClimRecGrid->currentIndex();
  const ui::TGridColumn* column = ClimRecGrid->Column(at.column());
  std::string hint;
  // Other columns, or no current cell, leave the hint empty, which clears the tooltip of the
  // previous cell.
  if (column && (column->field == "Temperature" || column->field == "Wind" || column->field == "Humidity"))
    hint = shell::GetFieldHint("CLIMATEREC.DB", column->field);
  ClimRecGrid->setToolTip(QString::fromStdString(hint));
}

TCOpyClimateDayfm::TCOpyClimateDayfm(rtl::TDateTime source, rtl::TDateTime lastDate, QWidget* parent)
    : QDialog(parent) {
  setObjectName("COpyClimateDayfm");
  setWindowTitle("Copy day");
  auto* layout = new QVBoxLayout(this);
  Calendar = Named(new QCalendarWidget(this), "Calendar");
  const QDate from = ToQDate(source);
  Calendar->setDateRange(QDate(1990, from.month(), 1), QDate(2099, 12, 31));
  // Proposes the day after the last record: data ending on 31 December 1999 gives 1 January 2000.
  // That day has no records yet, so accepting it adds a day without the question about replacing.
  Calendar->setSelectedDate(ToQDate(lastDate + 1));
  layout->addWidget(Calendar);
  OKBtn = Named(new QPushButton("OK", this), "OKBtn");
  CancelBtn = Named(new QPushButton("Cancel", this), "CancelBtn");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  layout->addLayout(buttons);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

}  // namespace datasets
