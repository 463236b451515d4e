#include "frontend/shell/data/tables.h"

#include <algorithm>

#include "foundation/ranges/unit_fields.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strutils.h"

namespace shell {

std::unique_ptr<db::Table> CreateAliasTable(const std::string& alias, const std::string& name, bool open,
                                            const std::string& indexName) {
  std::string table = rtl::UpperCase(name);
  if (const size_t ext = table.find(".DB"); ext != std::string::npos) table.erase(ext, 3);
  auto t = std::make_unique<db::Table>(alias, table);
  if (!indexName.empty()) t->SetIndexName(rtl::UpperCase(indexName));
  if (open) {
    try {
      t->Open();
    } catch (const rtl::Exception&) {
      // Left closed: the caller tests Active().
    }
  }
  return t;
}

std::unique_ptr<db::Table> CreateDataTable(const std::string& name, const std::string& indexName, bool open) {
  return CreateAliasTable("PXWData", name, open, indexName);
}

std::unique_ptr<db::Table> OpenDataTable(const std::string& name) { return CreateAliasTable("PXWData", name, true); }

void PostAndCloseTable(db::Table* table) {
  if (!table || !table->Active()) return;
  if (table->State() == db::dsEdit || table->State() == db::dsInsert) table->Post();
  table->Close();
}

void CloseAndFreeTable(std::unique_ptr<db::Table>& table) {
  PostAndCloseTable(table.get());
  table.reset();
}

bool FindIntegerKey(db::Table& table, int64_t value) { return table.FindKey({db::Variant(value)}); }

std::string StripCurrencyText(const std::string& text) { return ranges::CleanTypedNumber(text); }

std::string FileYearString(const std::string& fileName) {
  const rtl::TDateTime age = rtl::FileAge(fileName);
  if (age < 0) return "";
  int year = 0, month = 0, day = 0;
  rtl::DecodeDate(age, year, month, day);
  return std::to_string(year);
}

bool FillReportList(db::Dataset& currentSimulation, db::Query& reports) {
  int buyers = 3;
  if (!currentSimulation.IsEmpty() && rtl::Trim(currentSimulation.FieldByName("Buyer3").AsString()).empty())
    buyers = rtl::Trim(currentSimulation.FieldByName("Buyer2").AsString()).empty() ? 1 : 2;

  std::string previous;
  if (reports.Active() && !reports.IsEmpty() && !reports.Eof()) previous = reports.FieldByName("Name").AsString();

  reports.Close();
  reports.SQL.Clear();
  std::string sql = "select name from rbitem where (folderid >= 1)";
  if (buyers < 3) sql += " and not (Name like '%BUYER 3%')";
  if (buyers < 2) sql += " and not (Name like '%BUYER 2%')";
  reports.SQL.Add(sql + " Order by Name");
  reports.Open();

  for (reports.First(); !reports.Eof(); reports.Next())
    if (reports.FieldByName("Name").AsString() == previous) return false;
  reports.First();
  return true;
}

double MaxBuyerProfit(int64_t simnum, int buyer, int kind) {
  double best = kNoProfit;
  if (buyer < 1 || buyer > 3) return best;
  if (kind < 0 || kind > 2)
    throw rtl::ERangeError("MaxBuyerProfit: profit kind " + std::to_string(kind) + " is not 0 to 2");
  static const char* const kinds[] = {"prfpig_", "prfm2d_", "prfpgd_"};
  const std::string n = std::to_string(buyer);
  auto table = CreateDataTable("g2buyer" + n + ".db", "", false);
  table->SetFilter("simnum = " + std::to_string(simnum));
  table->SetFiltered(true);
  table->Open();
  const std::string field = kinds[kind] + n;
  for (table->First(); !table->Eof(); table->Next()) best = std::max(best, table->FieldByName(field).AsFloat());
  CloseAndFreeTable(table);
  return best;
}

void GetDietSpecCodes(std::vector<std::string>& codes) {
  codes.clear();
  auto table = OpenDataTable("DietSpec.DB");
  for (table->First(); !table->Eof(); table->Next()) codes.push_back(table->FieldByName("DietCode").AsString());
  CloseAndFreeTable(table);
}

}  // namespace shell
