#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "database/genotype_parameters.h"
#include "database/reference.h"
#include "database/schema.h"
#include "platform/rtl/strutils.h"

using namespace database;
using FT = db::FieldType;

namespace {

const std::vector<ReferenceTable>& Tables() {
  static const std::vector<ReferenceTable> t = ReferenceTables("/data/user/pxdata");
  return t;
}

// The rows of one table, read by field name; rows of tables shipped in several parts are joined.
class Rows {
public:
  explicit Rows(const std::string& table) {
    for (const auto& t : Tables())
      if (SameName(t.table, table))
        for (const auto& r : t.rows) {
          std::map<std::string, Cell> row;
          for (size_t i = 0; i < t.fields.size(); ++i) row[TableKey(t.fields[i])] = r[i];
          rows_.push_back(std::move(row));
        }
  }
  size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }
  const Cell& at(size_t row, const std::string& field) const {
    static const Cell null;
    auto it = rows_.at(row).find(TableKey(field));
    return it == rows_.at(row).end() ? null : it->second;
  }
  double num(size_t row, const std::string& field) const {
    const Cell& c = at(row, field);
    return c.kind() == Cell::Kind::Whole ? double(c.whole()) : c.real();
  }
  std::string text(size_t row, const std::string& field) const { return at(row, field).text(); }
  // Rows whose field holds the value.
  std::vector<size_t> where(const std::string& field, double value) const {
    std::vector<size_t> out;
    for (size_t i = 0; i < rows_.size(); ++i)
      if (num(i, field) == value) out.push_back(i);
    return out;
  }
  // Rows whose two fields hold the two values.
  std::vector<size_t> where(const std::string& field, double value, const std::string& field2, double value2) const {
    std::vector<size_t> out;
    for (size_t i : where(field, value))
      if (num(i, field2) == value2) out.push_back(i);
    return out;
  }

private:
  std::vector<std::map<std::string, Cell>> rows_;
};

bool Fits(Cell::Kind kind, FT type) {
  switch (kind) {
    case Cell::Kind::Null: return true;
    case Cell::Kind::Text: return type == FT::Alpha || type == FT::Memo || type == FT::Blob;  // a document's bytes
    case Cell::Kind::Real: return type == FT::Number || type == FT::Money;
    case Cell::Kind::Whole: return type == FT::Short || type == FT::Long || type == FT::AutoInc;
    case Cell::Kind::Logical: return type == FT::Logical;
    case Cell::Kind::Date: return type == FT::Date || type == FT::Timestamp;
  }
  return false;
}

}  // namespace

TEST(ReferenceRows, EveryRowFitsItsCataloguedTable) {
  std::map<std::string, std::int64_t> nextNumber;  // per table: the auto-increment number the next row gets
  for (const auto& t : Tables()) {
    SCOPED_TRACE(t.alias + ":" + t.table);
    const TableDef* def = FindTable(t.alias, t.table);
    ASSERT_NE(def, nullptr);
    std::vector<const db::FieldDef*> fields;
    for (const auto& name : t.fields) {
      fields.push_back(FindField(*def, name));
      ASSERT_NE(fields.back(), nullptr) << name;
    }
    for (size_t r = 0; r < t.rows.size(); ++r) {
      ASSERT_EQ(t.rows[r].size(), fields.size()) << "row " << r;
      for (size_t i = 0; i < fields.size(); ++i) {
        const Cell& c = t.rows[r][i];
        const db::FieldDef& f = *fields[i];
        EXPECT_TRUE(Fits(c.kind(), f.type)) << f.name << " row " << r;
        if (f.type == FT::Alpha) {
          EXPECT_LE(c.text().size(), size_t(f.size)) << f.name << " cut: " << c.text();
        }
        if (f.type == FT::AutoInc) {
          EXPECT_EQ(c.whole(), ++nextNumber[TableKey(t.table)]) << f.name << " row " << r;
        }
        if (f.required) {
          EXPECT_NE(c.kind(), Cell::Kind::Null) << f.name;
        }
      }
    }
    // A required field left out of the rows would stop them posting.
    for (const auto& f : def->fields) {
      if (!f.required) continue;
      auto named = [&](const std::string& n) { return SameName(n, f.name); };
      EXPECT_NE(std::find_if(t.fields.begin(), t.fields.end(), named), t.fields.end()) << f.name;
    }
  }
}

// Every ranges row bounds numeric fields of a catalogued table, directly or through a range name the
// pages look up, in a unit class the collection ships.
TEST(ReferenceRows, RangesRowsNameCataloguedFieldsAndShippedUnitClasses) {
  auto tableOf = [](const std::string& name) -> const TableDef* {
    for (const auto& t : AllTables())
      if (SameName(t.name, TableKey(name))) return &t;
    return nullptr;
  };
  auto numeric = [](const db::FieldDef* f) {
    return f && (f->type == FT::Short || f->type == FT::Long || f->type == FT::Number || f->type == FT::Money);
  };
  std::set<std::string> keys, namesUsed;
  auto check = [&](const std::string& table, const std::string& field) {
    SCOPED_TRACE(table + " " + field);
    const TableDef* def = tableOf(table);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(table, rtl::UpperCase(table));
    EXPECT_TRUE(keys.insert(TableKey(table) + "." + TableKey(field)).second) << "twice";
    if (FindField(*def, field)) {
      EXPECT_TRUE(numeric(FindField(*def, field)));
      return;
    }
    auto named = std::find_if(RangeNames().begin(), RangeNames().end(),
                              [&](const RangeName& n) { return SameName(n.table, table) && SameName(n.name, field); });
    ASSERT_NE(named, RangeNames().end()) << "neither a field nor a range name";
    namesUsed.insert(TableKey(table) + "." + TableKey(field));
    std::stringstream bounded(named->fields);
    for (std::string part; std::getline(bounded, part, ';');)
      for (const auto& f : ExpandNumbered(part)) EXPECT_TRUE(numeric(FindField(*def, f))) << "bounds " << f;
  };
  for (const auto& r : RangeRows()) {
    bool knownClass = std::string(r.unitClass).empty();
    for (const auto& c : UnitClasses()) knownClass = knownClass || c.name == std::string(r.unitClass);
    EXPECT_TRUE(knownClass) << r.field << ": " << r.unitClass;
    if (!std::isnan(r.min) && !std::isnan(r.max)) {
      EXPECT_LT(r.min, r.max) << r.field;
    }
    for (const auto& table : RangeRowTables(r))
      for (const auto& field : ExpandNumbered(r.field)) check(table, field);
  }
  for (const auto& n : RangeNames()) EXPECT_TRUE(namesUsed.count(TableKey(n.table) + "." + TableKey(n.name))) << n.name;
}

// The checks the model makes of a diet before it feeds it, on the shipped diets.
TEST(ReferenceRows, DemoDietsPassTheModelsDietChecks) {
  const char* const aminoAcids[18] = {"AV_ALA", "AV_ASP", "AV_GLU", "AV_PRO", "AV_SER", "AV_GLY",
                                      "AV_ARG", "AV_TYR", "AV_CYS", "AV_VAL", "AV_ILE", "AV_LEU",
                                      "AV_THR", "AV_HIS", "AV_LYS", "AV_TRP", "AV_PHE", "AV_MET"};
  const double nitrogen[18] = {0.1572, 0.1052, 0.0952, 0.1217, 0.1333, 0.1866, 0.3216, 0.0773, 0.1156,
                               0.1196, 0.1068, 0.1068, 0.1176, 0.2709, 0.1916, 0.1372, 0.0848, 0.0939};
  Rows diets("PXDIETS");
  ASSERT_EQ(diets.size(), 6u);
  for (size_t d = 0; d < diets.size(); ++d) {
    SCOPED_TRACE(diets.text(d, "DietCode"));
    const double cp = diets.num(d, "PROTEIN"), ndf = diets.num(d, "ND_FIBRE"), fat = diets.num(d, "FAT");
    const double avn = diets.num(d, "AV_NIT"), de = diets.num(d, "DE");
    EXPECT_LE(cp + ndf + fat, 100);
    EXPECT_LE(avn * 6.25, cp);
    double aaNitrogen = 0;
    for (int j = 0; j < 18; ++j) aaNitrogen += diets.num(d, aminoAcids[j]) * 10 * nitrogen[j];
    EXPECT_LE(aaNitrogen, avn * 10);
    const double ge = 23 * cp / 100 + 18 * ndf / 100 + 39 * fat / 100 + 16 * (100 - cp - ndf - fat) / 100;
    EXPECT_LT(de, ge);
    EXPECT_GT(de, 12);  // per kg dry matter
    for (int j = 9; j < 18; ++j) {
      EXPECT_GT(diets.num(d, aminoAcids[j]), 0) << aminoAcids[j];
    }
    // Tyrosine and cystine are what the model derives them to be.
    EXPECT_NEAR(diets.num(d, "AV_TYR"), diets.num(d, "AV_PHETYR") - diets.num(d, "AV_PHE"), 1e-3);
    EXPECT_NEAR(diets.num(d, "AV_CYS"), diets.num(d, "AV_METCYS") - diets.num(d, "AV_MET"), 1e-3);
    EXPECT_GT(diets.num(d, "PHOPHYTATE"), 0);  // so the model uses the phytate phosphorus system
  }
}

// What the model reads of each demo data set is there and consistent.
TEST(ReferenceRows, DemoDataSetsHoldWhatTheModelReads) {
  Rows dataset("dataset"), pig("pig"), gfeed("gfeed"), bfeed("bfeed"), ghouse("ghouse"), gclimate("gclimate"),
      bhouse("bhouse"), bclimate("bclimate"), alt("alternativebuyers"), buyer("buyer"), sched("buyerschedule"),
      reprod("sowreprod"), diets("PXDIETS"), genotype("genotype"), factors("genotypefactors"),
      parents("pGenotypeFactors");
  ASSERT_EQ(dataset.size(), 9u);
  auto dietNumber = [&](const std::string& code) {
    for (size_t i = 0; i < diets.size(); ++i)
      if (diets.text(i, "DietCode") == code) return diets.num(i, "PXDietNum");
    return -1.0;
  };
  for (size_t d = 0; d < dataset.size(); ++d) {
    const double ds = dataset.num(d, "DSNum");
    SCOPED_TRACE(dataset.text(d, "DATASET"));
    auto p = pig.where("DSNum", ds);
    ASSERT_EQ(p.size(), 1u);
    const size_t pr = p[0];
    const bool sow = pig.text(pr, "Reproduce")[0] == 'Y';

    // Genotype: a factor row for the pig's sex letter and a parent row under the parent tables' letter.
    auto g = genotype.where("GenotypeNum", pig.num(pr, "GenotypeNum"));
    ASSERT_EQ(g.size(), 1u);
    const char sex = pig.text(pr, "PigSex")[0];
    bool factorRow = false, parentRow = false;
    for (size_t i : factors.where("GenotypeNum", pig.num(pr, "GenotypeNum")))
      factorRow |= factors.text(i, "Sex") == std::string(1, sex == 'E' ? 'M' : sex);
    for (size_t i : parents.where("GentypNum", genotype.num(g[0], "ParentGenotypeNum")))
      parentRow |= parents.text(i, "Sex") == std::string(1, sex == 'M' ? 'E' : sex);
    EXPECT_TRUE(factorRow);
    EXPECT_TRUE(parentRow);

    // A buyer with a schedule whose fat-class limits rise within each weight class.
    auto a = alt.where("DSNum", ds);
    ASSERT_GE(a.size(), 1u);
    auto b = buyer.where("BuyerNum", alt.num(a[0], "BuyerNum"));
    ASSERT_EQ(b.size(), 1u);
    auto rows = sched.where("BuyerNum", buyer.num(b[0], "BuyerNum"));
    ASSERT_GE(rows.size(), 2u);
    for (size_t r : rows)
      for (int f = 1; f < buyer.num(b[0], "FATCLASSES"); ++f)
        EXPECT_LT(sched.num(r, "FC" + std::to_string(f)), sched.num(r, "FC" + std::to_string(f + 1)));

    // Grower steps name known diets; the start lies before the last pen's exit.
    auto steps = gfeed.where("DSNUM", ds);
    ASSERT_GE(steps.size(), 1u);
    for (size_t s : steps) {
      EXPECT_EQ(dietNumber(gfeed.text(s, "DIETCODE")), gfeed.num(s, "PXDietNum"));
    }
    auto pens = ghouse.where("DSNum", ds);
    ASSERT_GE(pens.size(), 1u);
    auto lastClimate = gclimate.where("HNum", ghouse.num(pens.back(), "HNum"));
    ASSERT_EQ(lastClimate.size(), 1u);
    const bool byWeight = gclimate.text(lastClimate[0], "ExitEnvWhen") == "W";
    EXPECT_LT(pig.num(pr, byWeight ? "STRTWEIGHT" : "STRTAGE"), gclimate.num(lastClimate[0], "ChangeEnvAt"));

    if (!sow) {
      EXPECT_GE(gclimate.num(lastClimate[0], "ChangeEnvAt"), 105);
      continue;
    }
    // A gilt: first mating after the start, breeder steps for every parity starting with the
    // piglets' step, reproduction rows per parity, and the three breeder pens.
    EXPECT_GT(pig.num(pr, "AGEFIRSTM") * 7, pig.num(pr, "STRTAGE"));
    auto breeder = bfeed.where("DSNUM", ds);
    ASSERT_GE(breeder.size(), 2u);
    EXPECT_EQ(bfeed.num(breeder[0], "Parity"), 1);
    EXPECT_EQ(bfeed.num(breeder[1], "Parity"), 1);
    for (int parity = 1; parity <= pig.num(pr, "ENDPARITY"); ++parity) {
      auto ofParity = bfeed.where("DSNUM", ds, "Parity", parity);
      ASSERT_FALSE(ofParity.empty()) << parity;
      EXPECT_EQ(bfeed.text(ofParity[0], "Ageorwgt"), "B");
      for (size_t s : ofParity) {
        EXPECT_EQ(dietNumber(bfeed.text(s, "DIETCODE")), bfeed.num(s, "PXDietNum"));
      }
      const auto row = reprod.where("DSNum", ds, "PARITY", parity);
      ASSERT_EQ(row.size(), 1u) << parity;
      const double wean = reprod.num(row[0], "WAGE");
      EXPECT_TRUE(wean >= 21 && wean <= 28);
    }
    std::string stages;
    for (size_t i : bhouse.where("DSNum", ds)) {
      stages += bhouse.text(i, "PENTYPCODE");
      EXPECT_EQ(bclimate.where("HNum", bhouse.num(i, "HNum")).size(), 1u);
    }
    EXPECT_EQ(stages, "PLB");
  }
}

// The pen climates are in the model's terms: a floor that is constant or follows the air, the wet
// share of the skin in per cent, the air's moisture in g per kg of dry air below saturation at the
// pen (at most 20 g/kg, saturated air at 25 °C).
TEST(ReferenceRows, DemoPenClimatesAreInTheModelsUnits) {
  for (const char* table : {"gclimate", "bclimate"}) {
    Rows climates(table);
    ASSERT_FALSE(climates.empty());
    for (size_t i = 0; i < climates.size(); ++i) {
      SCOPED_TRACE(std::string(table) + " " + std::to_string(i));
      const std::string floor = climates.text(i, "FloorTempOption");
      EXPECT_TRUE(floor == "C" || floor == "D") << floor;
      EXPECT_GT(climates.num(i, "WETSKINMIN"), 1);
      EXPECT_LT(climates.num(i, "WETSKINMIN"), climates.num(i, "WETSKINMAX"));
      EXPECT_LE(climates.num(i, "WETSKINMAX"), 100);
      for (const char* m : {"AMSUM", "AMAUT", "AMWIN", "AMSPR"}) {
        EXPECT_GE(climates.num(i, m), 1) << m;
        EXPECT_LE(climates.num(i, m), 20) << m;
      }
      EXPECT_LT(climates.num(i, "MINWIN"), climates.num(i, "MAXWIN"));
      EXPECT_LT(climates.num(i, "MINSUM"), climates.num(i, "MAXSUM"));
    }
  }
}

// Both P2 relationships turn a P2 back into body fat as the model does on the first day.
TEST(ReferenceRows, P2RelationshipsInvertOverTheP2Range) {
  const auto& r = P2Relationships();
  ASSERT_GE(r.size(), 2u);
  std::istringstream file(P2BFatFileText());
  std::string heading;
  std::getline(file, heading);
  for (const auto& rel : r) {
    double a, b, c, d;
    file >> a >> b >> c >> d;
    EXPECT_NEAR(a, rel.a, 1e-9);
    EXPECT_NEAR(d, rel.d, 1e-9);
  }
  for (double p2 = 4; p2 <= 24; p2 += 2) {
    // Relationship 2: the real root of the cubic in body-fat per cent (Cardano), as the model takes it.
    const auto& q = r[1];
    const double A = q.c / q.d, B = q.b / q.d, E = (q.a - p2) / q.d;
    const double Q = (A * A - 3 * B) / 9, R = (2 * A * A * A - 9 * A * B + 27 * E) / 54;
    ASSERT_GT(R * R - Q * Q * Q, 0) << p2;
    const double S = std::cbrt(std::fabs(R) + std::sqrt(R * R - Q * Q * Q));
    const double y = (R > 0 ? -std::fabs(S + Q / S) : std::fabs(S + Q / S)) - A / 3;
    EXPECT_NEAR(q.a + q.b * y + q.c * y * y + q.d * y * y * y, p2, 1e-6);
    EXPECT_TRUE(y > 3 && y < 40) << p2 << " mm gives " << y << " % fat";
    // Relationship 1 at 60 kg, over the P2 range of pigs of that weight: a positive root of the
    // quadratic in body fat, agreeing with relationship 2.
    if (p2 > 16) continue;
    const auto& o = r[0];
    const double w = 57, qa = o.c * w * w, qb = o.b * w + 100 * o.d / w, qc = o.a - p2;
    const double fatKg = (std::sqrt(qb * qb - 4 * qa * qc) - qb) / (2 * qa);
    EXPECT_NEAR(100 * fatKg / w, y, 1.5) << p2;
  }
}
