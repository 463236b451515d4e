#pragma once
// Generated piggeries for the benchmark: the demo piggery's row with G grower groups (females and males
// in turn, equal shares), each of S sale groups from weaning to 110 kg and three named buyers, appended
// for client 1. They pass the data checks.

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/db/table.h"

namespace tvlptest {

// Returns the new piggery's TVNum.
inline int AddGeneratedPiggery(int groups, int sales) {
  db::Table p("pxwdata", "piggery");
  p.Open();
  if (!p.Locate("TVNum", {int64_t(1)})) throw std::runtime_error("no demo piggery");
  std::vector<db::Variant> row;
  for (const auto& f : p.Fields) row.push_back(f->Value());
  p.Append();
  for (int i = 0; i < p.FieldCount(); ++i)
    if (p.Fields[i].DataType() != db::FieldType::AutoInc) p.Fields[i].SetValue(row[size_t(i)]);
  const std::string code = "G" + std::to_string(groups) + "x" + std::to_string(sales);
  p.FieldByName("Code").SetAsString(code);
  p.FieldByName("Maxherdsize").SetAsInteger(2000);
  p.FieldByName("Totnfarpen").SetAsInteger(200);
  p.FieldByName("Weanerflarav").SetAsFloat(2000);
  p.FieldByName("Otherflarav").SetAsFloat(12000);
  p.FieldByName("Maxcaptl").SetAsFloat(2e7);
  p.FieldByName("Oolabav").SetAsFloat(2000);
  p.Post();
  const int tvnum = int(p.FieldByName("TVNum").AsInteger());

  // The groups sell to buyers of the buyer list.
  db::Table buyers("pxwdata", "buyer");
  buyers.Open();
  for (int b = 1; b <= 3; ++b)
    if (!buyers.Locate("BUYCODE", {db::Variant("BUYER" + std::to_string(b))})) {
      buyers.Append();
      buyers.FieldByName("BUYCODE").SetAsString("BUYER" + std::to_string(b));
      buyers.Post();
    }
  db::Table g("pxwdata", "grower");
  db::Table s("pxwdata", "sales");
  g.Open();
  s.Open();
  for (int i = 1; i <= groups; ++i) {
    const bool female = i % 2 == 1;
    g.Append();
    const std::string gcode = "GR" + std::to_string(1000 + i);
    g.FieldByName("TVNum").SetAsInteger(tvnum);
    g.FieldByName("Code").SetAsString(gcode);
    g.FieldByName("Sex").SetAsString(female ? "Female" : "Male");
    g.FieldByName("GrowerPC").SetAsFloat(100.0 / groups);
    g.FieldByName("Pigltfdcons").SetAsFloat(0.025);
    g.FieldByName("Pigltfdcst").SetAsFloat(1100);
    g.FieldByName("Presalwt").SetAsInteger(sales);
    g.FieldByName("Saleconstrainttype").SetAsString("Unrestricted");
    g.FieldByName("Postweangroups").SetAsInteger(sales);
    for (int b = 1; b <= 3; ++b) {
      g.FieldByName("Buyer" + std::to_string(b)).SetAsString("BUYER" + std::to_string(b));
      g.FieldByName("Mcpps" + std::to_string(b)).SetAsFloat(6 + 2 * b);
    }
    g.Post();
    const int64_t grnum = g.FieldByName("GRNum").AsInteger();
    // Weaning (7 kg at 26 days) to 25 kg at 69 days, then equal steps of weight to 110 kg.
    for (int j = 1; j <= sales; ++j) {
      const double w = j == 1 ? 25 : 25 + 85.0 * (j - 1) / (sales - 1);
      const int age = j == 1 ? 69 : 69 + int(std::lround((w - 25) / (female ? 0.84 : 0.88)));
      const double carcass = w * 0.75;
      s.Append();
      const std::pair<const char*, db::Variant> v[] = {
          {"GrNum", grnum},
          {"Aegp", int64_t(age)},
          {"Lwsale", w},
          {"Actsdw", carcass},
          {"CarcPriceBuyer1", j == 1 ? 0.0 : 3.2 + 0.8 * std::min(1.0, carcass / 80)},
          {"CarcPriceBuyer2", j == 1 ? 0.0 : 4.3 - 0.01 * carcass},
          {"CarcPriceBuyer3", j == 1 ? 0.0 : 3.6 + 0.001 * j},
          {"cd100gp", j == 1 ? 1.5 : 2.0 / sales},
          {"EligibleSale", std::string(j >= 3 ? "Yes" : "No")},
          {"Flspcon", 0.035 * std::pow(w, 0.67)},
          {"Flspedt", 0.0035 * std::pow(w, 0.67)},
          {"Flspeds", 0.05},
          {"Afcgrow", j == 1 ? 0.64 : 0.9 + 0.015 * w},
          {"Acfgrow", j == 1   ? 1100.0
                      : w < 50 ? 520.0
                      : w < 75 ? 480.0
                               : 450.0},
          {"UFAvDailyDM", 80 + 2.6 * w},
          {"UFAvDailyN", 8 + 0.2 * w},
          {"UFAvDailyP", 2 + 0.04 * w},
          {"UFAvDailyWater", 1200 + 33 * w},
          {"WastedAvDailyDM", 0.18 * (80 + 2.6 * w)}};
      for (const auto& [f, value] : v) s.FieldByName(f).SetValue(value);
      s.Post();
    }
  }
  return tvnum;
}

}  // namespace tvlptest
