#pragma once
// The demo collection with the front end's data modules and the optimiser expert over the optimiser
// expert tables: either the demo piggery optimised by the optimiser program ("tvlp porvex 1 1") or
// a run row written here field by field, and a display without a window whose user is a script of
// presses that keeps the code of every screen shown.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "frontend/expert/rules/optkb.h"
#include "frontend/shell/data/launch.h"
#include "frontend/shell/data/runprotocol.h"
#include "optimiser/estvxdm.h"
#include "tests/frontend/shell/data/fixture.h"

namespace experttest {

// A display that keeps, for each screen shown, the code of the screen loaded last.
class TCodeDisplay : public expert::TPlainDisplay {
public:
  void SetScreenID(const std::string& code) override { loaded_ = code; }
  expert::TPress Show() override {
    codes.push_back(loaded_);
    return TPlainDisplay::Show();
  }
  std::vector<std::string> codes;
  // The text shown with a code (the last such screen); empty when none was shown.
  std::string TextOf(const std::string& code) const {
    for (std::size_t i = codes.size(); i-- > 0;)
      if (codes[i] == code) return shown[i].text;
    return "";
  }
  bool Showed(const std::string& code) const { return std::find(codes.begin(), codes.end(), code) != codes.end(); }
  void Clear() {
    codes.clear();
    shown.clear();
  }

private:
  std::string loaded_;
};

class TvxTest : public shelltest::ModuleTest {
protected:
  void SetUp() override {
    ModuleTest::SetUp();
    shell::SetProgramFolder(PORVEX_BIN_DIR);
    es = std::make_unique<tvlp::Testvxdmfm>();
    calls = std::make_unique<expert::TScreenCalls>(display, tables);
    kb = std::make_unique<expert::TTvxExpert>(
        *calls,
        expert::TTvxTables{es->tvrTbl, es->rgroweresTbl, es->rBuyersesTbl, es->MarketStratTbl, es->StabilityTbl,
                           es->MarketStratTbl2, es->AsksTvxTbl, es->lastproftvxtbl, es->SignConstraint},
        record);
  }
  void TearDown() override {
    kb.reset();
    calls.reset();
    es.reset();
    shell::SetProgramFolder("");
    ModuleTest::TearDown();
  }
  // The demo piggery optimised by the optimiser program; its run made current. Its number.
  int64_t RunDemo() {
    EXPECT_TRUE(dm->ClientTbl.Locate("CltNum", {db::Variant(int64_t{1})}));
    EXPECT_TRUE(dm->PiggeryTbl.Locate("TVNum", {db::Variant(int64_t{1})}));
    const process::Result result = shell::RunPiggeryOptimiser(*dm);
    EXPECT_TRUE(result.started && result.exitCode == 0) << result.exitCode;
    Refresh();
    es->tvrTbl.Last();
    return es->tvrTbl.FieldByName("Simnum").AsInteger();
  }
  void Refresh() {
    es->CloseAll();
    es->OpenAll();
  }
  // A run row of its own: every resource with 100 in use and none spare unless given, no marginal
  // returns, positive net revenue; made current.
  int64_t AddRun(const std::vector<std::pair<std::string, db::Variant>>& values) {
    db::Table& t = es->tvrTbl;
    t.Append();
    t.FieldByName("ClientCode").SetAsString("DEMO");
    t.FieldByName("Code").SetAsString("CASE");
    for (const char* f : {"Cap", "DrySowStalls", "FarrPens", "PermLabour", "WeanerFloorArea", "OtherFloorArea"})
      t.FieldByName(f).SetAsFloat(100);
    t.FieldByName("BrdSows").SetAsInteger(100);
    t.FieldByName("TotNetRev").SetAsFloat(10000);
    t.FieldByName("TotNetRevPer100Capital").SetAsFloat(10);
    t.FieldByName("All_Eligible").SetAsBoolean(true);
    t.FieldByName("Restrictions").SetAsBoolean(false);
    t.FieldByName("ExcessDrySowsinPens").SetAsString("No");
    for (const auto& [field, value] : values) t.FieldByName(field).SetValue(value);
    t.Post();
    return t.FieldByName("Simnum").AsInteger();
  }
  // A grower group of the current run with one buyer and its sale options (present, lowest and
  // highest stable price) and stability rows (sale weight, least price increase).
  struct Sale {
    double present, min, max;
  };
  struct Stable {
    double weight, increase;
  };
  void AddGroup(const std::string& code, const std::vector<Sale>& sales, const std::vector<Stable>& stable = {}) {
    const int64_t sim = es->tvrTbl.FieldByName("Simnum").AsInteger();
    db::Table& g = es->rgroweresTbl;
    g.Append();
    g.FieldByName("Simnum").SetAsInteger(sim);
    g.FieldByName("Code").SetAsString(code);
    g.FieldByName("ValidGroup").SetAsBoolean(true);
    g.FieldByName("Sex").SetAsString("Female");
    g.FieldByName("GrowerPC").SetAsFloat(100);
    g.Post();
    db::Table& b = es->rBuyersesTbl;
    b.Append();
    b.FieldByName("Buyer").SetAsString("BUYER");
    b.Post();
    for (const Sale& s : sales) {
      db::Table& m = es->MarketStratTbl;
      m.Append();
      m.FieldByName("Sex").SetAsString("Female");
      m.FieldByName("SaleWeight").SetAsFloat(80);
      m.FieldByName("SMSPresentNetPrice").SetAsFloat(s.present);
      m.FieldByName("SMSMinStabPrice").SetAsFloat(s.min);
      m.FieldByName("SMSMaxStabPrice").SetAsFloat(s.max);
      m.FieldByName("INSold").SetAsFloat(1000);
      m.Post();
    }
    for (const Stable& s : stable) {
      db::Table& st = es->StabilityTbl;
      st.Append();
      st.FieldByName("SaleWeight").SetAsFloat(s.weight);
      st.FieldByName("SMSMinPriceIncrease").SetAsFloat(s.increase);
      st.Post();
    }
  }
  // The observed figures and tolerances of the user's answers all 0.
  void ClearObservations() {
    es->AsksTvxTbl.First();
    es->AsksTvxTbl.Edit();
    for (const auto& f : es->AsksTvxTbl.Fields)
      if (f->FieldName().find("Obs") != std::string::npos || f->FieldName().find("Tol") != std::string::npos)
        f->SetAsFloat(0);
    es->AsksTvxTbl.Post();
  }
  // Fields of the user's answers.
  void Answer(const std::vector<std::pair<std::string, db::Variant>>& values) {
    es->AsksTvxTbl.First();
    Set(es->AsksTvxTbl, values);
  }
  // The wizards as the main window runs them.
  void Observations() {
    calls->ObservationsRequested = true;
    kb->RunTvxObservations();
    calls->ObservationsRequested = false;
  }

  std::unique_ptr<tvlp::Testvxdmfm> es;
  TCodeDisplay display;
  expert::TScreenTables tables;
  std::unique_ptr<expert::TScreenCalls> calls;
  expert::TReportRecord record;
  std::unique_ptr<expert::TTvxExpert> kb;
};

}  // namespace experttest
