/*
 * Joins a client's stock rows, the ingredient list, the analyses and the nutrient tables into
 * ingredient stock records, and writes new analyses and ingredients. A single record is read
 * straight from the tables by key and range; LoadIngredientAnalyses instead holds whole tables in
 * two caches, the nutrient look-ups first because the analysis cache completes its amounts from
 * them. Both ways settle the analysis link before anything else of the analysis, since dry matter
 * and nutrient amounts are found by it. The caches last for one load, so the next load reads the
 * tables again.
 */
#include "database/feeds/stockrec.h"

#include <map>
#include <set>

#include "database/feeds/feedtab.h"
#include "platform/db/structure.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/strutils.h"

namespace feeds {

namespace {

// The unit, sub-class and nutrient tables held in memory for one load.
struct NutrientLookups {
  std::map<std::string, double> unitRatio;
  std::map<std::string, std::string> subClassUnit;
  std::map<std::string, std::pair<std::string, std::string>> nutrientClass;  // class, sub-class

  // Reads each table once from start to end, so that Make works without table access. If a code
  // occurred twice, the later row would win.
  NutrientLookups() {
    auto units = CreateFeedTable("units");
    for (units->First(); !units->Eof(); units->Next())
      unitRatio[units->FieldByName("UnitCode").AsString()] = units->FieldByName("UnitRatio").AsFloat();
    auto subClasses = CreateFeedTable("nutsubcl");
    for (subClasses->First(); !subClasses->Eof(); subClasses->Next())
      subClassUnit[subClasses->FieldByName("NutSubClassCode").AsString()] =
          subClasses->FieldByName("UnitCode").AsString();
    auto nutrients = CreateFeedTable("nutrient");
    for (nutrients->First(); !nutrients->Eof(); nutrients->Next())
      nutrientClass[nutrients->FieldByName("NutrientCode").AsString()] = {
          nutrients->FieldByName("NutClassCode").AsString(), nutrients->FieldByName("NutSubClassCode").AsString()};
  }

  // The amount record of a nutrient; false when the nutrient is not in the nutrient table.
  bool Make(const std::string& code, double amount, TNutrientAmountRec& rec) const {
    auto n = nutrientClass.find(code);
    // rec is still untouched here, and the callers drop the amount. Only an unknown nutrient is
    // refused; a missing sub-class or unit still gives a record.
    if (n == nutrientClass.end()) return false;
    rec.NutrientCode = code;
    rec.Amount = amount;
    rec.NutClassCode = n->second.first;
    rec.NutSubClassCode = n->second.second;
    auto s = subClassUnit.find(rec.NutSubClassCode);
    rec.UnitCode = s == subClassUnit.end() ? std::string() : s->second;
    // The ratio is reached in steps: nutrient to sub-class, sub-class to unit, unit to ratio. A
    // unit the table lacks gives ratio 0, so test UnitRatio before dividing by it.
    auto u = unitRatio.find(rec.UnitCode);
    rec.UnitRatio = u == unitRatio.end() ? 0 : u->second;
    return true;
  }
};

// Dry matter and amounts of every analysis, for a whole list.
struct AnalysisCache {
  std::map<double, double> dryMatter;
  // Many amounts share one link. A multimap keeps equal keys in the order of insertion, so an
  // analysis gives its nutrients in analdata order.
  std::multimap<double, TNutrientAmountRec> amounts;

  explicit AnalysisCache(const NutrientLookups& lookups) {
    auto analysis = CreateFeedTable("analysis");
    for (analysis->First(); !analysis->Eof(); analysis->Next())
      dryMatter[analysis->FieldByName("AnalysisLink").AsFloat()] = analysis->FieldByName("DryMatter").AsFloat();
    auto data = CreateFeedTable("analdata");
    for (data->First(); !data->Eof(); data->Next()) {
      TNutrientAmountRec rec;
      if (lookups.Make(data->FieldByName("NutrientCode").AsString(), data->FieldByName("Amount").AsFloat(), rec))
        amounts.emplace(data->FieldByName("AnalysisLink").AsFloat(), std::move(rec));
    }
  }

  // Needs AnalysisLink set and Nutrients empty: dry matter is overwritten, but amounts are
  // appended, so a second call would double them. A link without an analysis row gives dry matter
  // 0.
  void Fill(TIngredientStockRec& rec) const {
    auto dm = dryMatter.find(rec.AnalysisLink);
    rec.DryMatter = dm == dryMatter.end() ? 0 : dm->second;
    auto [from, to] = amounts.equal_range(rec.AnalysisLink);
    for (auto it = from; it != to; ++it) rec.Nutrients.push_back(it->second);
  }
};

// Takes only what the stock row decides alone; the caller sets the analysis link, which also
// depends on USEDEFAULTANALYSIS. Both costs are kept beside Price so that ApplyPriceList can
// change the price later without the tables.
void FromStockRow(const db::Table& stock, const std::string& priceFieldName, TIngredientStockRec& rec) {
  rec.StockAmount = stock.FieldByName("StockAmount").AsFloat();
  rec.StockCost = stock.FieldByName("StockCost").AsFloat();
  rec.NewStockCost = stock.FieldByName("NewStockCost").AsFloat();  // an empty field reads 0
  rec.Consider = ConsiderOf(stock.FieldByName("WhenToConsider").AsString());
  rec.Price = stock.FieldByName(priceFieldName).AsFloat();
}

}  // namespace

// Searches from the front, so the first of two equal codes wins. The pointer leads into the list's
// own storage and may dangle once records are added or removed.
const TIngredientStockRec* FindIngredient(const TIngredientStockList& list, const std::string& code) {
  for (const TIngredientStockRec& r : list)
    if (r.IngredientCode == code) return &r;
  return nullptr;
}

TIngredientStockRec* FindIngredient(TIngredientStockList& list, const std::string& code) {
  // The cast to a const list selects the other overload; without it this function would call
  // itself without end. Removing const from the result is allowed because the caller's list is not
  // const.
  return const_cast<TIngredientStockRec*>(FindIngredient(static_cast<const TIngredientStockList&>(list), code));
}

int8_t ConsiderOf(const std::string& whenToConsider) {
  if (whenToConsider == "NEVER") return -1;
  if (whenToConsider == "ALWAYS") return 1;
  return 0;
}

bool UseDefaultAnalysis() { return ParamIsYes("USEDEFAULTANALYSIS"); }

void NewIngredientStockRec(TIngredientStockRec& rec) { rec = TIngredientStockRec{}; }
void NewNutrientAmountRec(TNutrientAmountRec& rec) { rec = TNutrientAmountRec{}; }

void LoadIngredientStockRec(const std::string& clientCode, const std::string& ingredientCode,
                            const std::string& priceFieldName, TIngredientStockRec& rec) {
  // Clears a reused record, since nutrients are appended below. Without a stock row the amount,
  // costs and price therefore stay 0.
  rec = TIngredientStockRec{};
  rec.IngredientCode = ingredientCode;
  auto stock = CreateFeedTable("stock");
  const bool stocked = stock->FindKey({clientCode, ingredientCode});
  if (stocked) FromStockRow(*stock, priceFieldName, rec);
  // The client's own analysis counts only when there is a stock row and the default is not forced
  // by the parameter. An ingredient missing from ingred gets link 0.
  if (!stocked || UseDefaultAnalysis()) {
    auto ingred = CreateFeedTable("ingred");
    rec.AnalysisLink = ingred->FindKey({ingredientCode}) ? ingred->FieldByName("DefaultAnalysisLink").AsFloat() : 0;
  } else {
    rec.AnalysisLink = stock->FieldByName("AnalysisLink").AsFloat();
  }
  auto analysis = CreateFeedTable("analysis");
  if (analysis->FindKey({rec.AnalysisLink})) rec.DryMatter = analysis->FieldByName("DryMatter").AsFloat();
  // This reads three whole tables on every call, which is why LoadIngredientAnalyses does not
  // build its list through this function.
  const NutrientLookups lookups;
  auto data = CreateFeedTable("analdata");
  data->SetRange({rec.AnalysisLink}, {rec.AnalysisLink});
  for (data->First(); !data->Eof(); data->Next()) {
    TNutrientAmountRec n;
    if (lookups.Make(data->FieldByName("NutrientCode").AsString(), data->FieldByName("Amount").AsFloat(), n))
      rec.Nutrients.push_back(std::move(n));
  }
}

TIngredientStockList LoadClientIngredientList(const std::string& clientCode, const std::string& priceFieldName) {
  std::vector<std::string> codes;
  {
    // The codes are gathered and this table object is released before the loads start, as each of
    // them opens stock for itself.
    auto stock = CreateFeedTable("stock");
    stock->SetRange({clientCode}, {clientCode});
    for (stock->First(); !stock->Eof(); stock->Next()) codes.push_back(stock->FieldByName("IngredientCode").AsString());
  }
  TIngredientStockList list;
  for (const std::string& code : codes) {
    TIngredientStockRec rec;
    LoadIngredientStockRec(clientCode, code, priceFieldName, rec);
    list.push_back(std::move(rec));
  }
  return list;
}

TIngredientStockList LoadIngredientAnalyses(const std::string& clientCode, const std::string& priceFieldName,
                                            bool defaultsOnly, bool stockIgnoringCase) {
  // With stockIgnoringCase, a stock row "Barley" also covers an ingredient "BARLEY", and the list
  // holds one record, spelled as in the stock row. Without it the list holds both.
  auto key = [stockIgnoringCase](const std::string& code) { return stockIgnoringCase ? rtl::UpperCase(code) : code; };
  const NutrientLookups lookups;
  const AnalysisCache analyses(lookups);
  std::map<std::string, double> defaultLinks;
  // The map sorts by code, so the table's own order is kept separately for the second pass.
  std::vector<std::string> ingredientOrder;
  {
    auto ingred = CreateFeedTable("ingred");
    for (ingred->First(); !ingred->Eof(); ingred->Next()) {
      const std::string code = ingred->FieldByName("IngredientCode").AsString();
      defaultLinks[code] = ingred->FieldByName("DefaultAnalysisLink").AsFloat();
      ingredientOrder.push_back(code);
    }
  }
  TIngredientStockList list;
  std::set<std::string> stocked;
  if (!defaultsOnly) {
    const bool useDefault = UseDefaultAnalysis();
    auto stock = CreateFeedTable("stock");
    stock->SetRange({clientCode}, {clientCode});
    for (stock->First(); !stock->Eof(); stock->Next()) {
      TIngredientStockRec rec;
      rec.IngredientCode = stock->FieldByName("IngredientCode").AsString();
      FromStockRow(*stock, priceFieldName, rec);
      if (useDefault) {
        auto link = defaultLinks.find(rec.IngredientCode);
        rec.AnalysisLink = link == defaultLinks.end() ? 0 : link->second;
      } else {
        rec.AnalysisLink = stock->FieldByName("AnalysisLink").AsFloat();
      }
      analyses.Fill(rec);
      stocked.insert(key(rec.IngredientCode));
      list.push_back(std::move(rec));
    }
  }
  for (const std::string& code : ingredientOrder) {
    // Skips what the stock pass has already listed. The records made below have no stock row, so
    // their price and costs are 0 and Consider is 0.
    if (stocked.count(key(code)) != 0) continue;
    TIngredientStockRec rec;
    rec.IngredientCode = code;
    rec.AnalysisLink = defaultLinks[code];
    analyses.Fill(rec);
    list.push_back(std::move(rec));
  }
  return list;
}

// With costs 200 and 220, a swap turns a price of 200 into 220 and 220 into 200. A price equal to
// neither becomes StockCost.
void ApplyPriceList(TIngredientStockList& list, char letter) {
  for (TIngredientStockRec& r : list) {
    if (letter == 'C' || letter == 'c')
      r.Price = r.StockCost;
    else if (letter == 'N' || letter == 'n')
      r.Price = r.NewStockCost;
    else
      r.Price = r.Price == r.StockCost ? r.NewStockCost : r.StockCost;
  }
}

double CopyAnalysis(double link) {
  db::BatchScope batch(kFeedAlias);
  const double newLink = NewLink("analysis", "AnalysisLink");
  auto analysis = CreateFeedTable("analysis");
  // Checked before the first append, so a missing source leaves no rows behind. On success the
  // cursor stays on the source row, which the last append relies on.
  if (!analysis->FindKey({link})) {
    dialogs::MessageDlg("Error in table Analysis. Analysis not found", dialogs::mtError, dialogs::mbCancel);
    return -1;
  }
  auto data = CreateFeedTable("analdata");
  // The amounts are collected first, so that the loop does not walk a table it is adding to. The
  // range is lifted before the appends because the new rows carry another link and lie outside it.
  std::vector<std::pair<std::string, double>> amounts;
  data->SetRange({link}, {link});
  for (data->First(); !data->Eof(); data->Next())
    amounts.emplace_back(data->FieldByName("NutrientCode").AsString(), data->FieldByName("Amount").AsFloat());
  data->CancelRange();
  for (const auto& [code, amount] : amounts) data->AppendRecord({newLink, code, amount});
  // The arguments are evaluated before AppendRecord runs, so the date, dry matter and comments
  // still come from the source row.
  analysis->AppendRecord({newLink, analysis->FieldByName("AnalysisDate").Value(),
                          analysis->FieldByName("DryMatter").Value(), analysis->FieldByName("Comments").Value()});
  return newLink;
}

bool NewIngredient(const std::string& code, const std::string& sortCode, const std::string& name,
                   const std::string& comment, double dryMatter, double& analysisLink) {
  db::BatchScope batch(kFeedAlias);
  auto ingred = CreateFeedTable("ingred");
  if (ingred->FindKey({code})) {
    dialogs::MessageDlg("Ingredient already exists.", dialogs::mtError, dialogs::mbCancel);
    return false;
  }
  // Set only after the duplicate check, so a refused call leaves the caller's analysisLink as it
  // was. The analysis row is written before the ingredient that names it.
  analysisLink = NewLink("analysis", "AnalysisLink");
  auto analysis = CreateFeedTable("analysis");
  analysis->AppendRecord({analysisLink, rtl::Date(), dryMatter, comment});
  ingred->Append();
  ingred->FieldByName("IngredientSortCode").SetAsString(sortCode);
  ingred->FieldByName("IngredientName").SetAsString(name);
  ingred->FieldByName("DefaultAnalysisLink").SetAsFloat(analysisLink);
  ingred->FieldByName("IngredientCode").SetAsString(code);
  ingred->Post();
  return true;
}

}  // namespace feeds
