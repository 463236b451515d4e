// The rules of the housing and climate tables (grower and breeder pens with their climate periods),
// the climate files and the buyers with their price schedules.

#include "database/schema.h"
#include "foundation/ranges/rcdm.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/pxglob.h"
#include "frontend/shell/data/rules_cascade.h"
#include "frontend/shell/data/rules_support.h"
#include "frontend/shell/data/table_rules.h"
#include "platform/db/structure.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/numtext.h"
#include "platform/rtl/strutils.h"

namespace shell {

namespace {

// Floor area per pig in the user's units; 0 for a pen without pigs.
void AreaPerPig(db::Dataset& pens, const char* rangesTable) {
  if (!rules::ConversionOn()) return;
  const int64_t pigs = pens.FieldByName("PigsPerPen").AsInteger();
  const double area = rules::InUserUnits(rangesTable, "PENAREA", pens.FieldByName("PenArea").AsFloat());
  pens.FieldByName("CalcAreaPerPig").SetAsFloat(pigs != 0 ? area / double(pigs) : 0);
}

// A pen code already used by another pen of the data set is refused.
void PenCodeSetText(TPORVEXDMFM& dm, db::Field& sender, const std::string& typed) {
  const int64_t pen = sender.DataSet().FieldByName("HNum").AsInteger();
  const bool inserting = sender.DataSet().State() == db::dsInsert;
  if (LocatePenTypCode(dm, typed) && (inserting || dm.GHouseTmp.FieldByName("HNum").AsInteger() != pen)) {
    dialogs::MessageBeep();
    dialogs::MessageDlg("The Pen Code must be unique !", dialogs::mtError, dialogs::mbOK);
    return;
  }
  sender.SetAsString(typed);
}

void AttachGrowerPenFields(TPORVEXDMFM& dm, db::Table& t) {
  t.FieldByName("PENTYPCODE").OnSetText = [&dm](db::Field& f, const std::string& typed) {
    PenCodeSetText(dm, f, typed);
  };
  db::Field& weaner = t.FieldByName("LastWeanerPen");
  weaner.OnGetText = [](db::Field& f, std::string& text, bool) {
    text = rtl::UpperCase(f.AsString()) == "Y" ? "-last weaner" : "";
  };
  weaner.OnSetText = [](db::Field& f, const std::string& typed) {
    f.SetAsString(!typed.empty() && typed[0] == '-' ? "Y" : "");
  };
}

void AttachClimateFields(TPORVEXDMFM& dm, db::Table& t) {
  db::Field& exit = t.FieldByName("ExitEnvWhen");
  rules::ShowByLetter(exit, {{"A", "age of"}, {"W", "weight of"}});
  exit.OnSetText = [](db::Field& f, const std::string& typed) {
    db::Dataset& periods = f.DataSet();
    if (periods.State() != db::dsEdit && periods.State() != db::dsInsert) periods.Edit();
    f.SetAsString(typed == "age of" ? "A" : "W");
  };
  const std::vector<rules::CodeText> floors{{"C", "concrete"}, {"S", "straw"}, {"T", "timber"}, {"W", "wire mesh"}};
  rules::ShowByLetter(t.FieldByName("FloorMaterial"), floors);
  rules::TypeExactly(t.FieldByName("FloorMaterial"), {{"C", "concrete"}, {"T", "timber"}, {"S", "straw"}}, "W");
  t.FieldByName("ChangeEnvAt").OnGetText = [&dm](db::Field& f, std::string& text, bool) {
    const double value = f.AsFloat();
    if (value == 0) {
      text = "0";
      return;
    }
    text.clear();
    dm.ShowChangeEnvAt(std::string(1, rules::Letter(f.DataSet().FieldByName("ExitEnvWhen").AsString())), value, text);
  };
  t.FieldByName("UnitName").OnGetText = [](db::Field& f, std::string& text, bool) {
    const bool byWeight = rtl::UpperCase(f.DataSet().FieldByName("ExitEnvWhen").AsString()) == "W";
    text = rules::RowUnitName("GCLIMATE.DB", byWeight ? "ChangeEnvAtWeight" : "ChangeEnvAtAge");
  };
}

void AttachClimateRecordFields(TPORVEXDMFM& dm, db::Table& t) {
  for (const char* name : {"Temperature", "Wind"}) {
    const std::string range = rtl::UpperCase(name);
    db::Field& field = t.FieldByName(name);
    field.OnGetText = [&dm, range](db::Field& f, std::string& text, bool) {
      text = dm.TextInUserUnits(f, "CLIMATEREC.DB", range);
    };
    field.OnSetText = [&dm, range](db::Field& f, const std::string& typed) {
      dm.SetTextInUserUnits(f, typed, "CLIMATEREC.DB", range);
    };
  }
}

// The twelve prices of a schedule row in the user's price unit, by the buyer's schedule type.
void ScheduleCalcFields(TPORVEXDMFM& dm, db::Dataset& schedule) {
  if (!rules::ConversionOn() || !rules::FindConvertingRow("BUYERSCHEDULE.DB", "ADD1")) return;
  auto& rc = *ranges::RCDMFm;
  const double base = dm.BuyersTbl.FieldByName("BasePrice").AsFloat();
  const std::string type = dm.BuyersTbl.FieldByName("TypesChed").AsString();
  for (int n = 1; n <= 12; ++n) {
    const std::string i = std::to_string(n);
    const double add = schedule.FieldByName("ADD" + i).AsFloat();
    const double multi = schedule.FieldByName("MULTI" + i).AsFloat();
    double price = 0;
    if (type == "BB")
      price = add + base;
    else if (type == "MM")
      price = multi * base;
    else if (type == "MB")
      price = multi * base + add;
    else
      continue;
    schedule.FieldByName("Calc" + i).SetAsFloat(rc.rangesstandardtouser(price));
  }
}

// A change to a climate period is an edit of the data set; one that can move the exit of the last
// pen or of the last weaner pen also moves the sale bounds.
void ClimatePeriodChanged(TPORVEXDMFM& dm) {
  auto& periods = dm.GClimateTbl;
  const bool lastPeriod = !periods.IsEmpty() && periods.RecNo() == periods.RecordCount();
  const bool weanerPen = rtl::UpperCase(dm.GHousTbl.FieldByName("LastWeanerPen").AsString()) == "Y";
  auto& ds = dm.PorvexDataSet;
  if (!ds.IsEmpty()) {
    rules::KeepPositions keep({&dm.GHousTbl, &dm.GClimateTbl});
    if (ds.State() != db::dsEdit && ds.State() != db::dsInsert) ds.Edit();
    ds.Post();
  }
  if (lastPeriod || weanerPen) UpdateSaleRanges(dm);
}

}  // namespace

namespace rules {

void InstallHousingRules(TPORVEXDMFM& dm) {
  // Grower pens and their climate periods.
  OnEveryOpen(dm.GHousTbl, [&dm](db::Table& t) { AttachGrowerPenFields(dm, t); });
  Chain(dm.GHousTbl.OnCalcFields, [](db::Dataset& t) { AreaPerPig(t, "GHouse.db"); });
  Chain(dm.GHousTbl.BeforeDelete, [](db::Dataset& pen) {
    db::BatchScope batch(database::Alias::pxwdata);
    DeleteWhere("gclimate.db", "DSNum", pen.FieldByName("DSNum").AsInteger(), "HNum",
                pen.FieldByName("HNum").AsInteger());
  });
  Chain(dm.GHousTbl.AfterDelete, [&dm](db::Dataset& pens) {
    if (pens.IsEmpty()) return;
    EnsureTableOpen(dm.GHouseTmp);
    if (dm.GHouseTmp.Locate("LastWeanerPen", {db::Variant(std::string("Y"))})) return;
    pens.First();
    MarkLastWeanerPen(dm);
  });
  OnEveryOpen(dm.GClimateTbl, [&dm](db::Table& t) { AttachClimateFields(dm, t); });
  Chain(dm.GClimateTbl.BeforeEdit, [&dm](db::Dataset&) { SyncClimateWorkingTable(dm); });
  Chain(dm.GClimateTbl.AfterPost, [&dm](db::Dataset&) { ClimatePeriodChanged(dm); });
  Chain(dm.GClimateTbl.AfterDelete, [&dm](db::Dataset&) { ClimatePeriodChanged(dm); });

  // Breeder pens: screens tell a scroll from an edit by the table's tag.
  Chain(dm.BHouseTbl.OnCalcFields, [](db::Dataset& t) { AreaPerPig(t, "BHouse.db"); });
  Chain(dm.BHouseTbl.BeforeScroll, [](db::Dataset& t) { t.Tag = 1; });
  Chain(dm.BHouseTbl.AfterScroll, [](db::Dataset& t) { t.Tag = 0; });
  // A breeder pen's climate periods go with it, as a grower pen's do.
  Chain(dm.BHouseTbl.BeforeDelete, [](db::Dataset& pen) {
    db::BatchScope batch(database::Alias::pxwdata);
    DeleteWhere("bclimate.db", "DSNum", pen.FieldByName("DSNum").AsInteger(), "HNum",
                pen.FieldByName("HNum").AsInteger());
  });
  Chain(dm.BClimateTbl.OnCalcFields, [](db::Dataset& t) {
    if (!ConversionOn()) return;
    t.FieldByName("RecNo").SetAsInteger(std::max(t.RecNo(), 1));
    t.FieldByName("Recs").SetAsInteger(std::max(t.RecordCount(), 1));
  });

  // Climate files and their hourly records.
  Chain(dm.ClimateListTbl.BeforeDelete, [](db::Dataset& climate) {
    db::BatchScope batch(database::Alias::pxwdata);
    DeleteWhere("climaterec.db", "ClimateRecNum", climate.FieldByName("ClimateRecNum").AsInteger());
  });
  OnEveryOpen(dm.ClimateRecTbl, [&dm](db::Table& t) { AttachClimateRecordFields(dm, t); });

  // Buyers and their schedules; a buyer's carcass yield changes the dressed weights of the sale bounds.
  Chain(dm.BuyersTbl.OnCalcFields, [](db::Dataset& t) {
    std::string unit = RowUnitName("BUYER.DB", "BASEPRICE");
    if (unit.empty()) unit = std::string(rtl::FormatSettings.CurrencyString) + "/kg";
    t.FieldByName("UnitForBasePrice").SetAsString(unit);
  });
  Chain(dm.BuyersTbl.BeforeDelete, [](db::Dataset& buyer) {
    db::BatchScope batch(database::Alias::pxwdata);
    DeleteWhere("buyerschedule.db", "BuyerNum", buyer.FieldByName("BuyerNum").AsInteger());
  });
  Chain(dm.BuyersTbl.AfterPost, [&dm](db::Dataset&) { UpdateSaleRanges(dm); });
  Chain(dm.AltBuyersTbl.AfterPost, [&dm](db::Dataset&) { UpdateSaleRanges(dm); });
  Chain(dm.BuyersChedTbl.OnCalcFields, [&dm](db::Dataset& t) { ScheduleCalcFields(dm, t); });
}

}  // namespace rules
}  // namespace shell
