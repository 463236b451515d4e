#include "frontend/datasets/screens.h"

#include <QAction>
#include <QHBoxLayout>

#include "foundation/ranges/rcdm.h"
#include "frontend/datasets/dslist.h"
#include "frontend/datasets/simmult.h"
#include "frontend/datasets/simopt.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/saveall.h"
#include "frontend/shell/mainform.h"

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

void RegisterDataSetScreens() {
  auto dm = [] { return shell::PORVEXDMFM; };
  shell::RegisterScreen("TDataSetListfm", [dm](shell::TpxwMainForm& main) -> QWidget* {
    return dm() ? new TDataSetListfm(*dm(), main) : nullptr;
  });
  shell::RegisterScreen("TSimulateCurrentDSfm", [dm](shell::TpxwMainForm& main) -> QWidget* {
    return dm() ? new TSimulateCurrentDSfm(*dm(), main) : nullptr;
  });
  shell::RegisterScreen("TSimOptfm", [dm](shell::TpxwMainForm& main) -> QWidget* {
    return dm() ? new TSimOptfm(*dm(), main) : nullptr;
  });
  shell::RegisterScreen("TSimMultfm", [dm](shell::TpxwMainForm& main) -> QWidget* {
    return dm() ? new TSimMultfm(*dm(), main) : nullptr;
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
