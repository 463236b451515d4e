#include "frontend/datasets/screens.h"

#include <QAction>
#include <QHBoxLayout>

#include "database/schema.h"
#include "foundation/ranges/rcdm.h"
#include "frontend/datasets/altbuyers.h"
#include "frontend/datasets/breeder.h"
#include "frontend/datasets/buyers.h"
#include "frontend/datasets/climate.h"
#include "frontend/datasets/copyds.h"
#include "frontend/datasets/dishistory.h"
#include "frontend/datasets/dslist.h"
#include "frontend/datasets/genotypes.h"
#include "frontend/datasets/growerfeed.h"
#include "frontend/datasets/housing.h"
#include "frontend/datasets/pigpage.h"
#include "frontend/datasets/simmult.h"
#include "frontend/datasets/simopt.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/saveall.h"
#include "frontend/shell/mainform.h"
#include "platform/db/structure.h"
#include "platform/dialogs/dialogs.h"
#include "platform/report/qt/output.h"
#include "platform/report/qt/preview.h"
#include "platform/ui/field_link.h"

namespace datasets {

namespace {

struct PageNames {
  TDataSetPageKind kind;
  const char* screen;
  const char* item;
};

const PageNames kPages[] = {
    {TDataSetPageKind::DataSetList, "TDataSetListfm", "pxEditDataSetList"},
    {TDataSetPageKind::SimulationOptions, "TSimOptfm", "pxEditSimulationOptions"},
    {TDataSetPageKind::GrowerHousing, "TGrowerHousingfm", "pxEditHousingandClimate"},
    {TDataSetPageKind::PigDescription, "TPigFM", "pxEditPigDescription"},
    {TDataSetPageKind::GrowerFeeding, "TGrowerFeedingRegimesFm", "pxEditGrowerFeeding"},
    {TDataSetPageKind::Marketing, "TAltBuyersfm", "pxEditMarketing"},
    {TDataSetPageKind::DiseaseHistory, "TDisHistoryFM", "pxEditDiseaseHistory"},
    {TDataSetPageKind::BreederHerd, "TBreederHerdInfFm", "pxEditBreederHerd"},
    {TDataSetPageKind::SowFeeding, "TBreederFeedFm", "pxEditBreederFeeding"},
    {TDataSetPageKind::BreederHousing, "TBreederHousingfm", "pxEditBreederHousing"},
    {TDataSetPageKind::SimulateCurrent, "TSimulateCurrentDSfm", "pxEditSimulateCurrent"},
};

const PageNames& NamesOf(TDataSetPageKind kind) {
  for (const auto& p : kPages)
    if (p.kind == kind) return p;
  return kPages[0];
}

}  // namespace

std::string PageScreenName(TDataSetPageKind kind) { return NamesOf(kind).screen; }
std::string PageItemName(TDataSetPageKind kind) { return NamesOf(kind).item; }

void JoinMainWindow(TDataSetPage& page, shell::TpxwMainForm& main) {
  page.SaveAllTables = [] { shell::SaveAllTables(); };
  page.CommandEnabled = [&main](TDataSetPageKind kind) {
    QAction* item = main.Item(PageItemName(kind));
    return item && item->isEnabled();
  };
  page.OpenPage = [&main](TDataSetPageKind kind) {
    if (QAction* item = main.Item(PageItemName(kind))) item->trigger();
  };
}

void RegisterDataSetScreens(shell::TAppContext& app) {
  auto dm = [](shell::TpxwMainForm& main) { return main.App().PORVEXDMFM; };
  shell::RegisterScreen("TDataSetListfm", [dm](shell::TpxwMainForm& main) -> QWidget* {
    return dm(main) ? new TDataSetListfm(*dm(main), main) : nullptr;
  });
  shell::RegisterScreen("TSimulateCurrentDSfm", [dm](shell::TpxwMainForm& main) -> QWidget* {
    return dm(main) ? new TSimulateCurrentDSfm(*dm(main), main) : nullptr;
  });
  shell::RegisterScreen("TSimOptfm", [dm](shell::TpxwMainForm& main) -> QWidget* {
    return dm(main) ? new TSimOptfm(*dm(main), main) : nullptr;
  });
  shell::RegisterScreen("TSimMultfm", [dm](shell::TpxwMainForm& main) -> QWidget* {
    return dm(main) ? new TSimMultfm(*dm(main), main) : nullptr;
  });
  shell::RegisterScreen("TPigFM", [dm](shell::TpxwMainForm& main) -> QWidget* {
    return dm(main) ? new TPigFM(*dm(main), main) : nullptr;
  });
  shell::RegisterScreen("TGrowerHousingfm", [dm](shell::TpxwMainForm& main) -> QWidget* {
    return dm(main) ? new TGrowerHousingfm(*dm(main), main) : nullptr;
  });
  shell::RegisterScreen("TGrowerFeedingRegimesFm", [dm](shell::TpxwMainForm& main) -> QWidget* {
    return dm(main) ? new TGrowerFeedingRegimesFm(*dm(main), main) : nullptr;
  });
  shell::RegisterScreen("TAltBuyersfm", [dm](shell::TpxwMainForm& main) -> QWidget* {
    return dm(main) ? new TAltBuyersfm(*dm(main), main) : nullptr;
  });
  // The main window rebuilds the feeding page's diet list after the formulation program has run.
  shell::MainServices(app).RebuildDietNames = [](QWidget* page) {
    if (auto* feeding = dynamic_cast<TGrowerFeedingRegimesFm*>(page)) feeding->generatedietnameslist();
  };
  shell::RegisterScreen("TEditClimatefm", [dm](shell::TpxwMainForm& main) -> QWidget* {
    return dm(main) ? new TEditClimatefm(*dm(main), main) : nullptr;
  });
  shell::RegisterScreen("TBreederHerdInfFm", [dm](shell::TpxwMainForm& main) -> QWidget* {
    return dm(main) ? new TBreederHerdInfFm(*dm(main), main) : nullptr;
  });
  shell::RegisterScreen("TBreederFeedFm", [dm](shell::TpxwMainForm& main) -> QWidget* {
    return dm(main) ? new TBreederFeedFm(*dm(main), main) : nullptr;
  });
  shell::RegisterScreen("TBreederHousingfm", [dm](shell::TpxwMainForm& main) -> QWidget* {
    return dm(main) ? new TBreederHousingfm(*dm(main), main) : nullptr;
  });
  shell::RegisterScreen("TCopyDataSetDlg", [dm](shell::TpxwMainForm& main) -> QWidget* {
    return dm(main) && main.App().DMMemory ? new TCopyDataSetfm(*dm(main), *main.App().DMMemory, &main) : nullptr;
  });
  shell::RegisterScreen("TTVXCopyDataSetDlg", [dm](shell::TpxwMainForm& main) -> QWidget* {
    return dm(main) && main.App().DMMemory ? new TTVXCopyDataSetfm(*dm(main), *main.App().DMMemory, &main) : nullptr;
  });
}

void RegisterReferenceListScreens() {
  auto ready = [](shell::TpxwMainForm& main) { return main.App().PORVEXDMFM && main.App().DMMemory; };
  shell::RegisterScreen("TClimatefm", [ready](shell::TpxwMainForm& main) -> QWidget* {
    return ready(main) ? new TClimatefm(*main.App().PORVEXDMFM, *main.App().DMMemory) : nullptr;
  });
  shell::RegisterScreen("TBuyersListfm", [ready](shell::TpxwMainForm& main) -> QWidget* {
    return ready(main) ? new TBuyersListfm(*main.App().PORVEXDMFM, *main.App().DMMemory, main) : nullptr;
  });
  shell::RegisterScreen("TGenListfm", [ready](shell::TpxwMainForm& main) -> QWidget* {
    return ready(main) ? new TGenListfm(*main.App().PORVEXDMFM, *main.App().DMMemory) : nullptr;
  });
  shell::RegisterScreen("TDisHistoryFM", [ready](shell::TpxwMainForm& main) -> QWidget* {
    return ready(main) ? new TDisHistoryFM(*main.App().PORVEXDMFM, main) : nullptr;
  });
  shell::RegisterScreen("TDiseaseEditFm", [ready](shell::TpxwMainForm& main) -> QWidget* {
    return ready(main) ? NewDiseaseEditFm(*main.App().PORVEXDMFM) : nullptr;
  });
  shell::RegisterScreen("TTreatmentEditFM", [ready](shell::TpxwMainForm& main) -> QWidget* {
    return ready(main) ? NewTreatmentEditFM(*main.App().PORVEXDMFM) : nullptr;
  });
  shell::RegisterScreen("TPriceChedfm", [ready](shell::TpxwMainForm& main) -> QWidget* {
    return ready(main) ? new TPriceChedfm(*main.App().PORVEXDMFM, *main.App().DMMemory) : nullptr;
  });
}

ui::TDBText* FieldText(QWidget* parent, const char* name, db::DataSource& source, const char* field) {
  auto* t = Named(new ui::TDBText(parent), name);
  t->SetDataSource(&source);
  t->SetDataField(field);
  t->setFrameShape(QFrame::StyledPanel);
  t->setMinimumWidth(60);
  return t;
}

ui::TDBCheckBox* FieldCheck(QWidget* parent, const char* name, const char* caption, db::DataSource& source,
                            const char* field, const char* on, const char* off) {
  auto* c = Named(new ui::TDBCheckBox(parent), name);
  c->setText(caption);
  c->SetDataSource(&source);
  c->SetDataField(field);
  c->SetValues(on, off);
  return c;
}

QHBoxLayout* Row(std::initializer_list<QWidget*> widgets) {
  auto* row = new QHBoxLayout;
  for (QWidget* w : widgets) row->addWidget(w);
  row->addStretch();
  return row;
}

ranges::TqvDBEdit* RangeEdit(QWidget* parent, const char* name, db::DataSource& source, const char* field, int chars) {
  auto* e = Named(new ranges::TqvDBEdit(parent), name);
  e->SetDataSource(&source);
  e->SetDataField(field);
  if (chars) e->setMaximumWidth(chars * 10 + 16);
  return e;
}

ui::TDBComboBox* FieldCombo(QWidget* parent, const char* name, db::DataSource& source, const char* field,
                            const ui::TChoices& choices) {
  auto* c = Named(new ui::TDBComboBox(parent), name);
  c->SetDataSource(&source);
  c->SetDataField(field);
  c->SetChoices(choices);
  c->setSizeAdjustPolicy(QComboBox::AdjustToContents);  // no item is cut
  if (db::Field* f = c->Field()) c->WriteItemText = bool(f->OnSetText);
  return c;
}

TDataFollower::TDataFollower(db::DataSource& source, std::function<void()> handler)
    : source_(source), handler_(std::move(handler)) {
  source_.AddLink(this);
}

// The link detaches itself from the source, whichever of the two goes first.
TDataFollower::~TDataFollower() = default;

void TDataFollower::DataSetEvent(db::DataEvent event, db::Field*) {
  if (event == db::DataEvent::FieldChange || running_ || !handler_) return;
  running_ = true;
  try {
    handler_();
  } catch (...) {
    running_ = false;
    throw;
  }
  running_ = false;
}

void EditIfBrowsing(db::Dataset& t) {
  if (t.Active() && t.State() == db::dsBrowse) t.Edit();
}

void PostIfEditing(db::Dataset& t) {
  if (t.Active() && (t.State() == db::dsEdit || t.State() == db::dsInsert)) t.Post();
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, const char* hint) {
  auto* b = Named(new QPushButton(caption, parent), name);
  if (*hint) b->setToolTip(hint);
  b->setAutoDefault(false);
  return b;
}

void ShowPreview(QWidget* owner, report::Pages pages, const char* name, QPointer<QWidget>& last) {
  static report::QtPrintDialog printer;
  auto* preview = new report::PreviewWindow(std::move(pages), &printer, owner);
  preview->setObjectName(name);
  preview->setAttribute(Qt::WA_DeleteOnClose);
  preview->setWindowFlag(Qt::Window);
  last = preview;
  preview->ShowMaximisedAtPageWidth();
}

void UpperCaseAsTyped(QLineEdit* edit) {
  QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& typed) {
    const int pos = edit->cursorPosition();
    edit->setText(typed.toUpper());
    edit->setCursorPosition(pos);
  });
}

void ErrorBox(const std::string& text) { dialogs::MessageDlg(text, dialogs::mtError, dialogs::mbOK); }

bool InOneTransaction(std::initializer_list<db::Dataset*> tables, const std::function<void()>& copy) {
  const bool done = ui::ShowingErrors([&] {
    db::BatchScope batch(database::Alias::pxwdata);
    copy();
    batch.Commit();
  });
  if (!done)
    for (db::Dataset* t : tables) {
      if (t->State() == db::dsEdit || t->State() == db::dsInsert) t->Cancel();
      t->Refresh();
    }
  return done;
}

bool PostTables(const std::vector<db::Dataset*>& tables) {
  bool ok = true;
  for (db::Dataset* t : tables)
    if (t && t->Active() && !ui::ShowingErrors([t] { t->CheckBrowseMode(); })) ok = false;
  return ok;
}

ui::TGridColumn GridColumn(const std::string& field, const std::string& title, int width) {
  ui::TGridColumn c;
  c.field = field;
  c.title = title;
  c.width = width;
  return c;
}

std::string FieldUnitName(const std::string& table, const std::string& field) {
  auto* rc = ranges::RCDMFm;
  return rc && rc->findfieldinfo(table, field) ? rc->UserUnits() : "";
}

std::string UserWeightUnit() { return ranges::RCDMFm ? ranges::RCDMFm->StandardToUserString("kg") : "kg"; }

}  // namespace datasets
