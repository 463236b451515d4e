#pragma once
// Two small fixture piggeries of a second client (FIX, CltNum 2), whose programmes
// tests/optimiser/fixture_tables.h holds worked out by hand:
//   FIXA: one male group of 4 sale groups and 1 buyer, sows in stalls only, casual labour dearer than
//         the owners' (one pass);
//   FIXB: the same as a female group (the gilt source) with a second buyer and a "Minimum" sale
//         constraint, excess dry sows in pens, capital and depreciation on all facilities, casual labour
//         cheaper (two passes).
// Only dry matter and nitrogen are excreted, and only their effluent has a price.

#include <string>
#include <utility>
#include <vector>

#include "platform/db/table.h"

// The tables below are laid out by hand, column by column.
// clang-format off

namespace tvlptest {

using FieldValues = std::vector<std::pair<std::string, db::Variant>>;

inline void AppendRow(const std::string& alias, const std::string& table, const FieldValues& values) {
  db::Table t(alias, table);
  t.Open();
  t.Append();
  for (const auto& [f, v] : values) t.FieldByName(f).SetValue(v);
  t.Post();
}

inline FieldValues FixturePiggery(bool b) {
  FieldValues v{{"Cltnum", int64_t(2)}, {"Code", std::string(b ? "FIXB" : "FIXA")},
                {"HousingDepreciationMethod", std::string(b ? "AllFacilities" : "OnlyUsedFacilities")},
                {"GrowCatLim", int64_t(2)}, {"GrowCatGSel", int64_t(1)}, {"Lpspy", 2.2}, {"Lszba", 11.0},
                {"Lszw", 10.0}, {"Agepw", int64_t(28)}, {"Occpfp", int64_t(35)}, {"Sd100y", 5.0}, {"Sc100y", 40.0},
                {"Dwculls", 150.0}, {"Pfculls", 1.5}, {"Agemate", 30.0}, {"Lwgsel", int64_t(3)}, {"Crepg", 500.0},
                {"Cgsel", 40.0}, {"Nb100s", 5.0}, {"Abcull", 2.0}, {"Crepb", 1200.0}, {"Pcullb", 250.0},
                {"Fapdsow", 2.0}, {"Flargilts", 1.5}, {"Abpen", 6.0},
                {"ExcessDrySowsInPens", std::string(b ? "Yes" : "No")}, {"Labreq", 300.0}, {"AvfdcnsGilt", 2.5},
                {"AvfdcnsDrySow", 2.5}, {"AvFdcnsLacSow", 6.0}, {"AvfdcnsBoar", 2.5}, {"AvcstfdGilt", 400.0},
                {"AvcstfdDrySow", 380.0}, {"AvcstfdLacSow", 500.0}, {"AvcstfdBoar", 380.0}, {"Hscostls", 5000.0},
                {"Hslifels", 20.0}, {"Hscostss", 500.0}, {"Hslifess", 10.0}, {"Hscostds", 300.0}, {"Hslifeds", 20.0},
                {"Hscostb", 300.0}, {"Hslifeb", 20.0}, {"Hscostg", 300.0}, {"Hslifeg", 20.0}, {"Hscostw", 400.0},
                {"Hslifew", 10.0}, {"Hscostgr", 300.0}, {"Hslifegr", 20.0}, {"Hscostgf", 250.0}, {"Hslifegf", 25.0},
                {"Maxcaptl", 1e6}, {"Minherdsize", int64_t(50)}, {"Maxherdsize", int64_t(200)},
                {"Totnfarpen", int64_t(30)}, {"Maxsowstalls", int64_t(b ? 60 : 200)}, {"Oolabav", 300.0},
                {"UsePermLab", std::string("Yes")}, {"Weanerflarav", 200.0}, {"Otherflarav", 1500.0},
                {"Vetcosts", 30000.0}, {"Vcls", 10.0}, {"Vcds", 10.0}, {"Vcb", 5.0}, {"Vcp", 15.0}, {"Vcw", 30.0},
                {"Vcg", 30.0}, {"Oospd", 200.0}, {"Cclab", b ? 180.0 : 250.0}, {"Ovarcosts", 10000.0},
                {"Oheadcosts", 40000.0}, {"EfflRegCostDryMat", 2.0}, {"EfflDispCostDryMat", 3.0},
                {"EfflTreatmentCostDryMat", 4.0}, {"EfflRegCostNit", 100.0}, {"EfflRevenueNit", 600.0}};
  return v;
}

struct FixtureSale {
  int64_t aegp;
  double lwsale, actsdw, price1, price2, cd;
  const char* eligible;
  double con, edt, eds, afc, acf, ufDM, ufN, wDM, wN;
};

inline const FixtureSale kFixtureSales[4] = {
    {63, 22, 16, 0, 0, 2.0, "No", 0.3, 0.03, 0.04, 0.6, 900, 80, 8, 10, 0.5},
    {105, 55, 41, 3.5, 3.6, 1.0, "Yes", 0.5, 0.05, 0.05, 1.6, 500, 220, 20, 30, 1.0},
    {140, 85, 64, 3.8, 3.7, 0.5, "Yes", 0.7, 0.07, 0.06, 2.2, 460, 300, 25, 40, 1.2},
    {165, 105, 80, 4.0, 3.6, 0.5, "Yes", 0.8, 0.08, 0.07, 2.5, 440, 340, 28, 45, 1.4},
};

// Client FIX with its excretion rows, and both piggeries; returns their TVNum (FIXA, FIXB).
inline std::pair<int, int> AddFixturePiggeries() {
  AppendRow("feeddata", "client", {{"ClientCode", std::string("FIX")}, {"ClientName", std::string("Fixtures")}});
  AppendRow("pxwdata", "wastem", {{"Cltnum", int64_t(2)}});
  AppendRow("pxwdata", "wastedetail",
            {{"CltNum", int64_t(2)}, {"AnimalType", std::string("DSGB")}, {"DryMatterUF", 500.0}, {"DryMatterW", 50.0},
             {"NitrogenUF", 40.0}, {"NitrogenW", 2.0}});
  AppendRow("pxwdata", "wastedetail",
            {{"CltNum", int64_t(2)}, {"AnimalType", std::string("LS")}, {"DryMatterUF", 1200.0}, {"DryMatterW", 100.0},
             {"NitrogenUF", 90.0}, {"NitrogenW", 5.0}});
  // The groups sell to buyers of the buyer list.
  db::Table buyers("pxwdata", "buyer");
  buyers.Open();
  for (const char* code : {"B1", "B2"})
    if (!buyers.Locate("BUYCODE", {db::Variant(std::string(code))})) {
      buyers.Append();
      buyers.FieldByName("BUYCODE").SetAsString(code);
      buyers.Post();
    }
  int tvnum[2] = {0, 0};
  for (int b = 0; b <= 1; ++b) {
    db::Table p("pxwdata", "piggery");
    p.Open();
    p.Append();
    for (const auto& [f, v] : FixturePiggery(b == 1)) p.FieldByName(f).SetValue(v);
    p.Post();
    tvnum[b] = int(p.FieldByName("TVNum").AsInteger());
    db::Table g("pxwdata", "grower");
    g.Open();
    g.Append();
    const FieldValues grower{{"TVNum", int64_t(tvnum[b])}, {"Code", std::string(b ? "F1" : "M1")},
                             {"Sex", std::string(b ? "Female" : "Male")}, {"GrowerPC", 100.0},
                             {"Pigltfdcons", 0.02}, {"Pigltfdcst", 1000.0}, {"Presalwt", int64_t(4)},
                             {"Saleconstrainttype", std::string(b ? "Minimum" : "Unrestricted")},
                             {"Salconbuyer", int64_t(b ? 1 : 0)}, {"Dwsalcon", int64_t(b ? 4 : 0)},
                             {"Nfsalcon", int64_t(b ? 100 : 0)}, {"Postweangroups", int64_t(4)},
                             {"Buyer1", std::string("B1")}, {"Buyer2", std::string(b ? "B2" : "")},
                             {"Mcpps1", 5.0}, {"Mcpps2", b ? 7.0 : 0.0}};
    for (const auto& [f, v] : grower) g.FieldByName(f).SetValue(v);
    g.Post();
    const int64_t grnum = g.FieldByName("GRNum").AsInteger();
    for (const FixtureSale& s : kFixtureSales)
      AppendRow("pxwdata", "sales",
                {{"GrNum", grnum}, {"Aegp", s.aegp}, {"Lwsale", s.lwsale}, {"Actsdw", s.actsdw},
                 {"CarcPriceBuyer1", s.price1}, {"CarcPriceBuyer2", b ? s.price2 : 0.0}, {"cd100gp", s.cd},
                 {"EligibleSale", std::string(s.eligible)}, {"Flspcon", s.con}, {"Flspedt", s.edt}, {"Flspeds", s.eds},
                 {"Afcgrow", s.afc}, {"Acfgrow", s.acf}, {"UFAvDailyDM", s.ufDM}, {"UFAvDailyN", s.ufN},
                 {"WastedAvDailyDM", s.wDM}, {"WastedAvDailyN", s.wN}});
  }
  return {tvnum[0], tvnum[1]};
}

}  // namespace tvlptest
