#include "frontend/datasets/exchattach.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "frontend/datasets/exchrows.h"
#include "frontend/datasets/screens.h"
#include "frontend/datasets/transfer.h"
#include "frontend/shell/data/porvexdm.h"
#include "platform/db/structure.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/strutils.h"
#include "platform/ui/field_link.h"

namespace datasets {

using exch::Number;
using exch::RowsWhere;

namespace {

const char* const kData = "pxwdata";

void Set(db::Table& t, const char* field, const db::Variant& v) { t.FieldByName(field).SetValue(v); }

void Copy(db::Table& to, const char* field, db::Dataset& from, const char* source) {
  to.FieldByName(field).SetValue(from.FieldByName(source).Value());
}

// The group's fields a run gives it; a new group also gets the defaults of its sale constraints.
void FillGrowerGroup(db::Table& group, db::Dataset& run, int64_t tvnum, bool fresh) {
  if (fresh) Set(group, "TVNum", db::Variant(tvnum));
  Set(group, "Code", db::Variant(rtl::Trim(run.FieldByName("DataSet").AsString())));
  Copy(group, "Desc", run, "Description");
  for (const char* n : {"1", "2", "3"}) {
    Copy(group, (std::string("Buyer") + n).c_str(), run, (std::string("Buyer") + n).c_str());
    Copy(group, (std::string("Mcpps") + n).c_str(), run, (std::string("MCPPS") + n).c_str());
  }
  const std::string sex = rtl::UpperCase(rtl::Trim(run.FieldByName("Sex").AsString()));
  if (!sex.empty() && (sex[0] == 'C' || sex[0] == 'E'))
    Set(group, "Sex", db::Variant("Male"));
  else if (!sex.empty() && sex[0] == 'F')
    Set(group, "Sex", db::Variant("Female"));
  if (fresh) {
    Set(group, "Presalwt", db::Variant(int64_t(2)));
    Set(group, "Saleconstrainttype", db::Variant("Unrestricted"));
    for (const char* f : {"GrowerPC", "Pigltfdcons", "Pigltfdcst", "Nfsalcon", "Minswdw", "Salintdw"})
      Set(group, f, db::Variant(int64_t(0)));
    Set(group, "Salconbuyer", db::Variant(int64_t(1)));
    Set(group, "Dwsalcon", db::Variant(int64_t(2)));
  }
  Copy(group, "LastRunStamp", run, "LastRunStamp");
}

struct Kept {
  std::vector<db::Variant> deaths, eligible;
};

// One sales row of the i-th transfer row.
void FillSaleRow(db::Table& sale, db::Dataset& t, int i, int64_t grnum, bool reattach, bool zeroDeaths,
                 const Kept& kept) {
  Set(sale, "GrNum", db::Variant(grnum));
  Copy(sale, "Aegp", t, "Aged");
  if (reattach) {
    if (std::size_t(i) < kept.deaths.size()) {
      Set(sale, "cd100gp", zeroDeaths ? db::Variant(int64_t(0)) : kept.deaths[std::size_t(i)]);
      Set(sale, "EligibleSale", kept.eligible[std::size_t(i)]);
    }
  } else {
    Set(sale, "cd100gp", db::Variant(int64_t(0)));
    Set(sale, "EligibleSale", db::Variant(i == 0 ? "-1." : "Yes"));
  }
  if (i == 0) {
    for (const char* f : {"Lwsale", "Actsdw", "CarcPriceBuyer1", "CarcPriceBuyer2", "CarcPriceBuyer3"})
      Set(sale, f, db::Variant(int64_t(-1)));
  } else {
    Copy(sale, "Lwsale", t, "Lwt");
    Copy(sale, "Actsdw", t, "Dresswt1");
    for (const char* n : {"1", "2", "3"})
      Copy(sale, (std::string("CarcPriceBuyer") + n).c_str(), t, (std::string("Carcprice") + n).c_str());
  }
  Copy(sale, "Flspcon", t, "Flspcon");
  Copy(sale, "Flspedt", t, "Flspedt");
  Copy(sale, "Flspeds", t, "Flspeds");
  Copy(sale, "Afcgrow", t, "Avtotalfcperday");
  Copy(sale, "Acfgrow", t, "Avfc");
  for (const char* f : {"UFAvDailyN", "UFAvDailyP", "UFAvDailyWater", "UFAvDailyDM", "UFAvDailySodium",
                        "UFAvDailyPotassium", "UFAvDailyMg", "WastedAvDailyN", "WastedAvDailyP", "WastedAvDailyDM",
                        "WastedAvDailySodium", "WastedAvDailyPotassium", "WastedAvDailyMg"})
    Copy(sale, f, t, f);
  Copy(sale, "WastesAvDailyWater", t, "WastedAvDailyWater");
}

}  // namespace

void OpenAttachableRuns(db::Query& query, int64_t cltnum) {
  query.Close();
  query.SQL.Clear();
  query.SQL.Add(
      "SELECT DISTINCT s.Simnum, s.DataSet, s.LastRunStamp FROM simulations s, dataset d "
      "WHERE s.DSNum = d.DSNum AND d.TransferDataToTarvix = 'Y' AND d.CltNum = :c "
      "AND s.Simnum IN (SELECT Simnum FROM tarvixtrf) ORDER BY s.LastRunStamp DESC");
  query.ParamByName("c").SetAsInteger(cltnum);
  query.Open();
}

bool GrowerGroupExists(int64_t tvnum, const std::string& name) {
  db::Query q(kData);
  q.SQL.Add("SELECT COUNT(*) FROM grower WHERE TVNum = :t AND Code = :c");
  q.ParamByName("t").SetAsInteger(tvnum);
  q.ParamByName("c").SetAsString(rtl::Trim(name));
  q.Open();
  return q.Fields[0].AsInteger() > 0;
}

void AttachRuns(int64_t tvnum, const std::vector<int64_t>& simnums, bool zeroGrowerDeaths) {
  db::BatchScope batch(kData);
  db::Table group(kData, "grower"), sale(kData, "sales");
  group.Open();
  sale.Open();
  for (int64_t simnum : simnums) {
    auto run = RowsWhere(kData, "simulations", "Simnum", db::Variant(simnum));
    if (run->Eof()) throw rtl::Exception("Run " + std::to_string(simnum) + " is gone.");
    const std::string name = rtl::Trim(run->FieldByName("DataSet").AsString());
    auto transfer = RowsWhere(kData, "tarvixtrf", "Simnum", db::Variant(simnum), "Tvtrfrecnum");
    const bool reattach = group.Locate("TVNum;Code", {db::Variant(tvnum), db::Variant(name)});
    if (reattach)
      group.Edit();
    else
      group.Append();
    FillGrowerGroup(group, *run, tvnum, !reattach);
    group.Post();
    const int64_t grnum = Number(group, "GRNum");
    if (transfer->Eof()) continue;  // a run without transfer rows leaves the group's sales rows
    Kept kept;
    if (reattach) {
      auto present = RowsWhere(kData, "sales", "GrNum", db::Variant(grnum), "Aegp, SaleNum");
      for (present->First(); !present->Eof(); present->Next()) {
        kept.deaths.push_back(present->FieldByName("cd100gp").Value());
        kept.eligible.push_back(present->FieldByName("EligibleSale").Value());
      }
      db::Query del(kData);
      del.SQL.Add("DELETE FROM sales WHERE GrNum = :g");
      del.ParamByName("g").SetAsInteger(grnum);
      del.ExecSQL();
      sale.Refresh();
    }
    int rows = 0;
    for (transfer->First(); !transfer->Eof(); transfer->Next(), ++rows) {
      sale.Append();
      FillSaleRow(sale, *transfer, rows, grnum, reattach, zeroGrowerDeaths, kept);
      sale.Post();
    }
    transfer->First();
    group.Refresh();
    if (!group.Locate("GRNum", {db::Variant(grnum)})) throw rtl::Exception("Grower group " + name + " is gone.");
    group.Edit();
    Copy(group, "Lwclim", *transfer, "Lwt");
    Copy(group, "Dwclim", *transfer, "Dresswt1");
    Set(group, "Postweangroups", db::Variant(int64_t(rows)));
    group.Post();
  }
  batch.Commit();
}

TTvxAttachDsfm::TTvxAttachDsfm(shell::TPORVEXDMFM& dm, QWidget* parent) : QDialog(parent), dm_(dm) {
  setObjectName("TvxAttachDsfm");
  setWindowTitle("Attach Grower Groups");
  tvnum_ = dm.PiggeryTbl.Active() && !dm.PiggeryTbl.IsEmpty() ? dm.PiggeryTbl.FieldByName("TVNum").AsInteger() : 0;
  auto* layout = new QVBoxLayout(this);
  wwDBGr = Named(new ui::TDBGrid(this), "wwDBGr");
  SimulQry.AddCalcField("BitMapF", db::FieldType::Alpha, 1);
  SimulQry.OnCalcFields = [this](db::Dataset& d) {
    d.FieldByName("BitMapF").SetAsString(GrowerGroupExists(tvnum_, d.FieldByName("DataSet").AsString()) ? "~" : "");
  };
  OpenAttachableRuns(SimulQry, dm.ClientTbl.FieldByName("CltNum").AsInteger());
  wwDBGr->SetDataSource(&SimulDS);
  wwDBGr->AddColumn("DataSet", "Data set");
  wwDBGr->AddColumn("LastRunStamp", "Run");
  wwDBGr->AddColumn("BitMapF", "~");
  wwDBGr->SetMultiSelect(true);
  wwDBGr->OnMultiSelectRecord = [this](bool selecting, bool& accept) {
    const db::Bookmark here = SimulQry.GetBookmark();
    if (!selecting) {
      selectedNames_.erase(here);
      return;
    }
    const std::string name = rtl::Trim(SimulQry.FieldByName("DataSet").AsString());
    for (const auto& [b, other] : selectedNames_)
      if (b != here && other == name) {
        dialogs::MessageBeep();
        dialogs::MessageDlg("You can not add the same Grower Group twice !", dialogs::mtError, dialogs::mbCancel);
        accept = false;
        return;
      }
    selectedNames_[here] = name;
  };
  layout->addWidget(wwDBGr);
  layout->addWidget(new QLabel("NOTE: You cannot attach the same grower group twice !", this));
  layout->addWidget(
      new QLabel("~ - WARNING: Grower group already exists,\r\n  the Tarvix Dataset will be updated", this));
  cbZeroGrowerDeaths = Named(new QCheckBox("Zero Grower Deaths when re-attaching existing Grower groups.", this),
                             "cbZeroGrowerDeaths");
  layout->addWidget(cbZeroGrowerDeaths);
  btnAttach = Button(this, "btnAttach", "Attach");
  CancelBtn = Button(this, "CancelBtn", "Cancel");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnAttach);
  buttons->addWidget(CancelBtn);
  layout->addLayout(buttons);
  resize(520, 420);
  connect(btnAttach, &QPushButton::clicked, this, [this] { btnAttachClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TTvxAttachDsfm::btnAttachClick() {
  if (wwDBGr->SelectedList().empty()) {
    dialogs::MessageBeep();
    ErrorBox("Nothing to do !");
    return;
  }
  db::Table groups(kData, "grower");
  groups.SetFilter("TVNum = " + std::to_string(tvnum_));
  groups.SetFiltered(true);
  groups.Open();
  if (!ConfirmUpdateSelected(groups, "Code", "DataSet", *wwDBGr)) return;
  std::vector<int64_t> simnums;
  const db::Bookmark here = SimulQry.GetBookmark();
  for (db::Bookmark b : wwDBGr->SelectedList())
    if (SimulQry.BookmarkValid(b)) {
      SimulQry.GotoBookmark(b);
      simnums.push_back(SimulQry.FieldByName("Simnum").AsInteger());
    }
  if (here && SimulQry.BookmarkValid(here)) SimulQry.GotoBookmark(here);
  if (!ui::ShowingErrors([&] {
        dialogs::HourglassCursor wait;
        AttachRuns(tvnum_, simnums, cbZeroGrowerDeaths->isChecked());
      }))
    return;
  attached_ = true;
  for (db::Table* t : {&dm_.PiggeryTbl, &dm_.GrowerTbl, &dm_.SalesTbl})
    if (t->Active()) t->Refresh();
  accept();
}

}  // namespace datasets
