/*
 * Loads, saves, reports and recalculates formulation results, which hold included and excluded
 * ingredients and the nutrient content. A saved version is one dietver row plus dieting rows tied
 * to it by the link number; LoadfromTable and SaveDiet must agree on how the dieting columns serve
 * both kinds of ingredient. Loading brings in no nutrients; CalculateNutrientContent derives them
 * from the ingredient fractions and the stock list. Fractions are parts of 1 in memory and
 * percentages in the table. Rows marked IsGroupTotal are subtotals among the included ingredients,
 * so sums, saving and reports skip them. The conversion, costing, balancing and sorting functions
 * change the result in place.
 */
#include "database/feeds/result.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "database/feeds/dietspec.h"
#include "database/feeds/feedtab.h"
#include "platform/db/structure.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/numtext.h"
#include "platform/rtl/strutils.h"

namespace feeds {

namespace {

// LoadfromTable compares the flag columns with exactly this "T".
std::string TF(bool b) { return b ? "T" : "F"; }

// Moves the entries whose code comes in `order` (compared without case) to the front, in that order;
// the others keep their relative order after them.
template <class Entry, class CodeOf>
void PlaceInOrder(std::vector<Entry>& list, const std::vector<std::string>& order, CodeOf codeOf) {
  // Entries before next are already placed. The search starts there, so one code places at most
  // one entry, and a code with no entry leaves next where it is. With list B, A and order A, X, B,
  // A is swapped to the front, X is passed over and B is then found second.
  size_t next = 0;
  for (const std::string& code : order) {
    for (size_t i = next; i < list.size(); ++i)
      if (rtl::SameText(codeOf(list[i]), code)) {
        std::swap(list[i], list[next]);
        ++next;
        break;
      }
  }
}

// Returns one column as codes in the order of the given index, ready for PlaceInOrder. A null
// clientCode reads the whole table.
std::vector<std::string> ColumnInOrder(const std::string& table, const std::string& index, const std::string& field,
                                       const std::string* clientCode) {
  auto t = CreateFeedTable(table, index);
  // The same code as lower and upper bound keeps just the rows of that client.
  if (clientCode) t->SetRange({*clientCode}, {*clientCode});
  std::vector<std::string> codes;
  for (t->First(); !t->Eof(); t->Next()) codes.push_back(t->FieldByName(field).AsString());
  return codes;
}

// Exchange sort of neighbours: equal values keep their order.
template <class Entry, class ValueOf>
void SortByValue(std::vector<Entry>& list, bool ascending, ValueOf valueOf) {
  // Passes repeat until one makes no swap: 3, 1, 2 becomes 1, 2, 3 in the first pass and the
  // second ends the loop. The comparison must stay strict, as swapping equal neighbours would
  // never end.
  bool swapped = true;
  while (swapped) {
    swapped = false;
    // Written as i + 1 < size because size() - 1 would wrap round to a huge number for an empty
    // list.
    for (size_t i = 0; i + 1 < list.size(); ++i) {
      const double a = valueOf(list[i]), b = valueOf(list[i + 1]);
      if (ascending ? a > b : a < b) {
        std::swap(list[i], list[i + 1]);
        swapped = true;
      }
    }
  }
}

// Figures of 1e11 and more, of either sign, are left blank in both reports.
bool Unprintable(double v) { return std::fabs(v) >= 1e11; }

// Builds the format from the number of decimals: 0 gives "0", 3 gives "0.000".
std::string TextNumber(double v, int decimals) {
  if (Unprintable(v)) return {};
  return rtl::FormatFloat(decimals == 0 ? "0" : "0." + std::string(size_t(decimals), '0'), v);
}

// Right-aligns to ten characters, so "BARLEY" gets four leading blanks. Longer text is kept whole
// and shifts the columns after it.
std::string Field10(const std::string& text) {
  return text.size() >= 10 ? text : std::string(10 - text.size(), ' ') + text;
}

// An unprintable number becomes an empty field, so the commas around it still keep the later
// columns in place.
std::string CsvNumber(double v) { return Unprintable(v) ? std::string() : rtl::FloatToStr(v); }

// Replaces a file that already exists. Binary mode keeps each "\n" as a single character on
// Windows too.
std::ofstream OpenReport(const std::string& fileName) {
  std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
  if (!out) throw rtl::EInOutError("Cannot create file " + fileName);
  return out;
}

// Output is buffered, so a write error may show only when close flushes it. The fail state also
// keeps earlier errors, which lets this one check cover the whole report.
void CloseReport(std::ofstream& out, const std::string& fileName) {
  out.close();
  if (out.fail()) throw rtl::EInOutError("Cannot write file " + fileName);
}

// Rewrites fractions and mix weight on the other basis, in two passes: first the new total weight,
// then each new weight as a part of it. To dry matter, a mix of 1000 with 0.6 at 90% and 0.4 at
// 50% dry matter gives 540 + 200 = 740, so the fractions become about 0.73 and 0.27. The other way
// divides by the dry matter and leads back to 600 + 400 = 1000.
void Convert(TFormulationResult& result, const TIngredientStockList& stockList, bool toDryMatter) {
  double total = 0;
  // Gives the ingredient's weight on the new basis, with dm as a part of 1. It reads MixWeight
  // through a reference and so needs the old weight until both passes are done.
  auto shareOf = [&result, toDryMatter](const TResultIngredient& i, double dm) {
    return toDryMatter ? i.Fraction * result.MixWeight * dm : i.Fraction * result.MixWeight / dm;
  };
  for (const TResultIngredient& i : result.Included) {
    if (i.IsGroupTotal) continue;
    const TIngredientStockRec* rec = FindIngredient(stockList, i.IngredientCode);
    if (!rec) continue;
    // Dry matter 0 would mean a division by zero on the way to as-fed; such an ingredient is
    // reported with its weight and left out of the total.
    if (rec->DryMatter == 0)
      dialogs::ShowMessage("Note! Ingredient: " + i.IngredientCode + " has no dry matter. " +
                           rtl::FloatToStr(i.Fraction * result.MixWeight));
    else
      total += shareOf(i, rec->DryMatter / 100);
  }
  // With nothing to convert, the result stays as it was and the division below is avoided.
  if (total == 0) return;
  for (TResultIngredient& i : result.Included) {
    if (i.IsGroupTotal) continue;
    const TIngredientStockRec* rec = FindIngredient(stockList, i.IngredientCode);
    if (rec && rec->DryMatter != 0) i.Fraction = shareOf(i, rec->DryMatter / 100) / total;
  }
  // Must come last, because shareOf still used the old weight in the loop above.
  result.MixWeight = total;
}

}  // namespace

TFormulationResultPtr NewFormulationResult() { return std::make_unique<TFormulationResult>(); }

// The copy starts without a bulk ingredient, so BalanceBulkIngredient chooses anew for it, and
// without dry matter content and batch size. It is built before the old target is released, so
// source may even be the object that target holds.
void CopyFormulationResult(const TFormulationResult& source, TFormulationResultPtr& target) {
  target = std::make_unique<TFormulationResult>(source);
  target->BulkIngredientCode.clear();
  target->BulkIndex = -1;
  target->DryMatterContent = 0;
  target->DietBatchSize = 0;
}

// Leaves the pointer null; calling it on a null pointer does nothing.
void FreeFormulationResult(TFormulationResultPtr& result) { result.reset(); }

TResultIngredient NewResultIngredient() { return {}; }
TExcludedIngredient NewExcludedIngredient() { return {}; }
TResultNutrient NewResultNutrient() { return {}; }

// Looks through both lists with an exact match on the code. Group totals are passed over, as their
// rows do not stand for an ingredient.
bool IngredientInResult(const std::string& code, const TFormulationResult& result) {
  for (const TResultIngredient& i : result.Included)
    if (!i.IsGroupTotal && i.IngredientCode == code) return true;
  for (const TExcludedIngredient& e : result.Excluded)
    if (e.IngredientCode == code) return true;
  return false;
}

// Returns null when no version has this link. Nutrients stay empty until CalculateNutrientContent
// is run.
TFormulationResultPtr LoadfromTable(double link) {
  auto dietver = CreateFeedTable("dietver");
  if (!dietver->FindKey({link})) return nullptr;
  TFormulationResultPtr result = NewFormulationResult();
  TFormulationResult& r = *result;
  auto num = [&dietver](const char* name) { return dietver->FieldByName(name).AsFloat(); };
  r.ClientCode = dietver->FieldByName("ClientCode").AsString();
  r.DietCode = dietver->FieldByName("DietCode").AsString();
  r.Version = num("Version");
  r.VersionDate = num("VersionDate");
  r.MixWeight = num("MixWeight");
  r.DietCost = num("SavedCost");
  r.MixingCost = num("MixingCost");
  r.FreightCost = num("FreightCost");
  r.Comments = dietver->FieldByName("COMMENTS").AsString();
  r.DietLink = link;
  if (dietver->FieldByName("Rounded").AsString() == "T") r.Flags |= rfRounded;
  if (dietver->FieldByName("ManualAdjust").AsString() == "T") r.Flags |= rfManualAdjust;

  auto diet = CreateFeedTable("diet");
  // Client and diet code come from the version row, so that row must be read first. Without a diet
  // row the name, description and batch size keep their defaults.
  if (diet->FindKey({r.ClientCode, r.DietCode})) {
    r.DietSortCode = diet->FieldByName("DietSortCode").AsString();
    r.DietName = diet->FieldByName("DietName").AsString();
    r.DietDescription = diet->FieldByName("DietDescription").AsString();
    r.DietBatchSize = diet->FieldByName("DietBatchSize").AsFloat();
  }

  auto dieting = CreateFeedTable("dieting");
  dieting->SetRange({link}, {link});
  for (dieting->First(); !dieting->Eof(); dieting->Next()) {
    auto f = [&dieting](const char* name) { return dieting->FieldByName(name).AsFloat(); };
    const std::string code = dieting->FieldByName("IngredientCode").AsString();
    std::string sortCode;
    LookupIngredientSortCode(r.ClientCode, code, sortCode);
    // Amount decides the kind of row: above 0 it is an included ingredient, otherwise an excluded
    // one.
    if (f("Amount") > 0) {
      TResultIngredient i;
      i.IngredientSortCode = sortCode;
      i.IngredientCode = code;
      // The table holds percentages: an Amount of 12.5 becomes the fraction 0.125.
      i.Fraction = f("Amount") / 100;
      // Cost may later be replaced by SetIngredientCosts; SavedCost keeps the stored figure so
      // that price mode 'S' can bring it back.
      i.Cost = i.SavedCost = f("SavedCost");
      i.LowCost = f("LowCost");
      i.HighCost = f("HighCost");
      i.MarginalCost = f("MarginalCost");
      r.Included.push_back(std::move(i));
    } else {
      TExcludedIngredient e;
      e.IngredientSortCode = sortCode;
      e.IngredientCode = code;
      e.Cost = e.SavedCost = f("SavedCost");
      // Excluded rows reuse the cost columns: LowCost holds the opportunity cost and HighCost the
      // inclusion amount in percent. SaveDiet writes them in the same way.
      e.OpportunityCost = f("LowCost");
      e.InclusionAmount = f("HighCost") / 100;
      r.Excluded.push_back(std::move(e));
    }
  }
  return result;
}

void SaveDiet(TFormulationResult& result, bool replace, const TDietSpecification* spec) {
  // The link, the old version's removal and the new rows are one write transaction: another program
  // cannot take the same link, and a failure part way leaves the old version in place.
  db::BatchScope batch(kFeedAlias);
  auto diet = CreateFeedTable("diet");
  auto dietver = CreateFeedTable("dietver");
  auto dieting = CreateFeedTable("dieting");
  const double nextLink = NewLink("dietver", "DietLink");

  // Finds the highest version number and its link; with versions 1, 2 and 3 a new one becomes 4.
  // Both stay 0 for a diet without versions.
  double highest = 0, highestLink = 0;
  if (diet->FindKey({result.ClientCode, result.DietCode})) {
    dietver->SetIndexName("ClientDietCodeIndex");
    dietver->SetRange({result.ClientCode, result.DietCode}, {result.ClientCode, result.DietCode});
    for (dietver->First(); !dietver->Eof(); dietver->Next()) {
      const double v = dietver->FieldByName("Version").AsFloat();
      if (v > highest) {
        highest = v;
        highestLink = dietver->FieldByName("DietLink").AsFloat();
      }
    }
    // Lifts the range and goes back to the default index, so that the later append does not work
    // on a cursor limited to this diet.
    dietver->CancelRange();
    dietver->SetIndexName("");
  } else {
    // An unknown diet gets its own row first. It has no versions yet, so there is nothing to
    // replace.
    diet->AppendRecord(
        {result.ClientCode, result.DietCode, result.DietSortCode, result.DietName, result.DietDescription});
    replace = false;
  }

  double version = highest + 1, link = nextLink;
  if (replace) {
    // A result that carries a version number replaces that version; one without replaces the
    // highest. With versions 1 to 3, a result loaded as 2 is written again as 2 under its old
    // link, while a result of version 0 takes the place of 3.
    const bool own = result.Version > 0.0005;
    const double replaced = own ? result.DietLink : highestLink;
    // A diet with no version to replace gets its first.
    if (replaced > 0) {
      version = own ? result.Version : highest;
      link = replaced;
      // The old rows must go before the new ones are added, since both use the same link.
      DeleteDietVersion(link);
    }
  }

  // Read once, so that the stored date, the stored time of day (the fractional part, 0.5 being
  // noon) and VersionDate agree.
  const rtl::TDateTime now = rtl::Now();
  // Values go in by position, so their order must follow the fields of the table. A result saved
  // without a specification gets the link 0.
  dietver->AppendRecord({link, result.ClientCode, result.DietCode, version, now, rtl::Frac(now), std::string(),
                         result.MixWeight, spec ? spec->DietSpecLink : 0.0, result.MixingCost, result.DietCost,
                         TF(result.Flags & rfManualAdjust), TF(result.Flags & rfRounded), result.FreightCost});
  for (const TResultIngredient& i : result.Included) {
    if (i.IsGroupTotal) continue;
    dieting->AppendRecord({link, i.IngredientCode, i.Fraction * 100, i.LowCost, i.Cost, i.HighCost, i.MarginalCost});
  }
  // Amount 0 marks the row as excluded for LoadfromTable; the opportunity cost and the inclusion
  // percentage take the places of LowCost and HighCost.
  for (const TExcludedIngredient& e : result.Excluded)
    dieting->AppendRecord({link, e.IngredientCode, 0.0, e.OpportunityCost, e.Cost, e.InclusionAmount * 100, 0.0});
  batch.Commit();
  // Set only after the commit, so a failed save leaves the result with its former version, link
  // and date.
  result.Version = version;
  result.DietLink = link;
  result.VersionDate = now;
}

// Removes the version row and then its ingredient rows. An unknown link shows a message and
// returns false before anything is deleted.
bool DeleteDietVersion(double link) {
  db::BatchScope batch(kFeedAlias);
  auto dietver = CreateFeedTable("dietver");
  if (!dietver->FindKey({link})) {
    dialogs::ShowMessage("No diet version found with the link number: " + rtl::FloatToStr(link));
    return false;
  }
  dietver->Delete();
  auto dieting = CreateFeedTable("dieting", "DietLink");
  dieting->SetRange({link}, {link});
  // Has no step: each delete brings the next row of the range to the cursor, and the loop ends
  // when the range is empty.
  for (dieting->First(); !dieting->IsEmpty();) dieting->Delete();
  return true;
}

// Gives a fixed width of 23 characters with a four-digit exponent: 2 becomes "
// 2.00000000000000E+0000". A negative number has its minus sign where others have the blank.
std::string VersionText23(double version) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.14E", version);
  std::string s = buf;
  const auto e = s.find('E');
  // Skips the E and the sign of the exponent, which the return line puts back, so that zeros are
  // added to the digits alone.
  std::string exponent = s.substr(e + 2);
  while (exponent.size() < 4) exponent.insert(0, "0");
  return (version < 0 ? "" : " ") + s.substr(0, e + 2) + exponent;
}

// Writes the report in aligned columns, with percentages worked out from the fractions.
// Unprintable values become ten blanks, so the alignment holds. A file that cannot be created or
// written raises EInOutError.
void WriteResultText(const std::string& fileName, const TFormulationResult& result) {
  std::ofstream out = OpenReport(fileName);
  auto line = [&out](std::initializer_list<std::string> fields) {
    std::string text;
    // Field10 returns at least ten characters, so text is empty only before the first field and
    // that test is enough to place the separators.
    for (const std::string& f : fields) text += (text.empty() ? "" : " ") + Field10(f);
    out << text << "\n";
  };
  out << "Client:" << result.ClientCode << "  "
      << "Diet:" << result.DietCode << "   version " << rtl::IntToStr(rtl::Round(result.Version))
      << "  Original Diet Spec:" << result.DietSpecCode << "  " << rtl::DateTimeToStr(result.VersionDate) << "\n";
  out << result.Comments << "\n";
  out << "Ingredients Included\n";
  out << "Ingredient      %    Low Cost       Cost   High Cost  Marginal Cost   Incr. Amnt Decr. Amnt\n";
  for (const TResultIngredient& i : result.Included)
    if (!i.IsGroupTotal)
      line({i.IngredientCode, TextNumber(i.Fraction * 100, 3), TextNumber(i.LowCost, 2), TextNumber(i.Cost, 2),
            TextNumber(i.HighCost, 2), TextNumber(i.MarginalCost, 2), TextNumber(i.IncreaseAmount, 2),
            TextNumber(i.DecreaseAmount, 2)});
  out << "Ingredients Excluded\n";
  out << "Ingredient    Oppor. Cost   Cost     Incl. Amount\n";
  for (const TExcludedIngredient& e : result.Excluded)
    line({e.IngredientCode, TextNumber(e.OpportunityCost, 2), TextNumber(e.Cost, 2),
          TextNumber(e.InclusionAmount * 100, 2)});
  // Two passes over the same list put the nutrients first and the groups under their own heading;
  // group amounts are shown without decimals.
  for (bool groups : {false, true}) {
    out << (groups ? "Nutrient Group Content\n" : "Nutrient Content\n");
    out << "Amount    Unitcost    Marginal Cost\n";
    for (const TResultNutrient& n : result.Nutrients)
      if (n.IsGroup == groups)
        line({n.NutrientCode, TextNumber(n.Amount, groups ? 0 : 2), TextNumber(n.UnitCost, 2),
              TextNumber(n.MarginalCost, 2)});
  }
  CloseReport(out, fileName);
}

// Writes the same sections as WriteResultText, but separated by commas and with numbers not cut to
// fixed decimals. Cost comes before the low cost here, so the column order of one report cannot be
// carried over to the other.
void WriteResultCSV(const std::string& fileName, const TFormulationResult& result) {
  std::ofstream out = OpenReport(fileName);
  auto line = [&out](std::initializer_list<std::string> fields) {
    std::string text;
    // A flag is needed here, because a first field may be empty and testing the text would then
    // lose its comma.
    bool first = true;
    for (const std::string& f : fields) {
      text += (first ? "" : ",") + f;
      first = false;
    }
    out << text << "\n";
  };
  line({result.ClientCode, result.DietCode + "v" + VersionText23(result.Version), result.DietSpecCode,
        rtl::DateTimeToStr(result.VersionDate)});
  out << result.Comments << "\n";
  out << "Ingredients Included\n";
  line({"Ingredient", "Percentage", "Cost", "Low Cost", "High Cost", "MarginalCost", "Increase Amount",
        "Decrease Amount"});
  for (const TResultIngredient& i : result.Included)
    if (!i.IsGroupTotal)
      line({i.IngredientCode, CsvNumber(i.Fraction * 100), CsvNumber(i.Cost), CsvNumber(i.LowCost),
            CsvNumber(i.HighCost), CsvNumber(i.MarginalCost), CsvNumber(i.IncreaseAmount),
            CsvNumber(i.DecreaseAmount)});
  out << "Ingredients Excluded\n";
  for (const TExcludedIngredient& e : result.Excluded)
    line({e.IngredientCode, CsvNumber(e.Cost), CsvNumber(e.OpportunityCost), CsvNumber(e.InclusionAmount)});
  for (bool groups : {false, true}) {
    out << (groups ? "Nutrient Group Content\n" : "Nutrient Content\n");
    for (const TResultNutrient& n : result.Nutrients)
      if (n.IsGroup == groups)
        line({n.NutrientCode, CsvNumber(n.Amount), CsvNumber(n.UnitCost), CsvNumber(n.MarginalCost)});
  }
  CloseReport(out, fileName);
}

// Works out nutrient and group amounts as sums of fraction times analysis. Empty stock and group
// lists are loaded and handed back, so a caller can pass them again without a reload. Ingredients
// without a stock record make complete false and are listed in missing, each followed by a comma
// and a blank.
void CalculateNutrientContent(TFormulationResult& result, TIngredientStockList& stockList, TGroupList& groupList,
                              std::string& missing, bool& complete, bool dryMatterView, char priceMode) {
  missing.clear();
  complete = true;
  if (stockList.empty()) {
    const std::string priceField = priceMode == 'C' ? "StockCost" : "NewStockCost";
    stockList = LoadClientIngredientList(result.ClientCode, priceField);
    // The second source is tried only when the client's ingredient list comes back empty.
    if (stockList.empty()) stockList = LoadIngredientAnalyses(result.ClientCode, priceField, false);
  }
  if (groupList.empty()) LoadNutrientGroups(groupList);
  // Rows are kept and only their figures cleared, so a repeated call does not add to the former
  // amounts.
  for (TResultNutrient& n : result.Nutrients) n.Amount = n.UnitCost = n.UnitRatio = 0;

  for (const TResultIngredient& i : result.Included) {
    if (i.IsGroupTotal) continue;
    const TIngredientStockRec* rec = FindIngredient(stockList, i.IngredientCode);
    if (!rec) {
      missing += i.IngredientCode + ", ";
      complete = false;
      continue;
    }
    for (const TNutrientAmountRec& item : rec->Nutrients) {
      auto it = std::find_if(result.Nutrients.begin(), result.Nutrients.end(),
                             [&item](const TResultNutrient& n) { return n.NutrientCode == item.NutrientCode; });
      const bool created = it == result.Nutrients.end();
      if (created) {
        TResultNutrient n;
        n.NutrientCode = item.NutrientCode;
        result.Nutrients.push_back(std::move(n));
        // Taken again after push_back, which may move the vector's storage and make the old
        // iterator useless.
        it = result.Nutrients.end() - 1;
      }
      // A fraction of 0.6 with an analysis of 9 adds 5.4; in the dry matter view at 90% dry matter
      // this becomes 5.4 / 0.9 = 6.
      double contribution = i.Fraction * item.Amount;
      if (dryMatterView) {
        // Without dry matter there is no dry-matter content to add to.
        if (rec->DryMatter == 0 && !created) continue;
        if (rec->DryMatter != 0) contribution /= rec->DryMatter / 100;
      }
      it->Amount += contribution;
      it->UnitCost += i.Fraction * i.Cost;
      it->UnitCode = item.UnitCode;
      it->UnitRatio = item.UnitRatio;
      // Follows the running sum, so after the last ingredient it holds the full dry matter
      // content.
      if (it->NutrientCode == "DRYMATTER") result.DryMatterContent = it->Amount;
    }
  }

  {
    auto nutrient = CreateFeedTable("nutrient");
    auto nutsubcl = CreateFeedTable("nutsubcl");
    auto units = CreateFeedTable("units");
    for (TResultNutrient& n : result.Nutrients) {
      // Only nutrients that got no unit from an ingredient are looked up, by way of nutrient,
      // sub-class and unit. A gap anywhere in that chain leaves the unit blank.
      if (!n.UnitCode.empty()) continue;
      // A code the nutrient table does not hold (a group) has its unit from the group below.
      if (!nutrient->FindKey({n.NutrientCode})) continue;
      if (!nutsubcl->FindKey({nutrient->FieldByName("NutSubClassCode").AsString()})) continue;
      if (!units->FindKey({nutsubcl->FieldByName("UnitCode").AsString()})) continue;
      n.UnitCode = units->FieldByName("UnitCode").AsString();
      n.UnitRatio = units->FieldByName("UnitRatio").AsFloat();
    }
  }

  // Has to follow the ingredient loop, because a group adds up the finished amounts of its
  // members. Groups not yet in the result are appended.
  for (const TGroupRecord& g : groupList) {
    auto it = std::find_if(result.Nutrients.begin(), result.Nutrients.end(),
                           [&g](const TResultNutrient& n) { return n.NutrientCode == g.GroupCode; });
    if (it == result.Nutrients.end()) {
      TResultNutrient n;
      n.NutrientCode = g.GroupCode;
      result.Nutrients.push_back(std::move(n));
      it = result.Nutrients.end() - 1;
    }
    // Taken after the possible push_back; the summing loop below adds no rows, so the reference
    // holds.
    TResultNutrient& group = *it;
    group.UnitCode = g.UnitCode;
    group.UnitRatio = g.UnitRatio;
    group.IsGroup = true;
    group.Amount = 0;
    for (const TResultNutrient& n : result.Nutrients)
      if (std::find(g.Members.begin(), g.Members.end(), n.NutrientCode) != g.Members.end()) group.Amount += n.Amount;
  }

  // Replaces the sums gathered above by the diet cost per unit of nutrient: a diet cost of 200 and
  // an amount of 16 give 12.5. Groups are included, as their amounts are known by now. The test
  // avoids dividing by zero.
  for (TResultNutrient& n : result.Nutrients)
    if (n.Amount > 0) n.UnitCost = result.DietCost / n.Amount;
  SortNutrientsBySortCode(result);
}

// Sets Cost from the stock list: 'C' takes StockCost, 'N' takes NewStockCost and 'S' the saved
// cost. An ingredient without a stock record keeps its cost in every mode.
void SetIngredientCosts(TFormulationResult& result, char priceMode, const TIngredientStockList& stockList,
                        bool dryMatterBasis) {
  auto apply = [&](const std::string& code, double& cost, double savedCost) {
    for (const TIngredientStockRec& rec : stockList) {
      if (rec.IngredientCode != code) continue;
      double price;
      switch (priceMode) {
        case 'C': price = rec.StockCost; break;
        case 'N': price = rec.NewStockCost; break;
        case 'S': price = savedCost; break;
        // Any other mode keeps the present cost, except that on dry matter basis an ingredient
        // without dry matter is set to 0. The continue belongs to the loop over the stock list, so
        // the price, not set here, is never used.
        default:
          if (dryMatterBasis && rec.DryMatter == 0) cost = 0;
          continue;
      }
      if (!dryMatterBasis)
        cost = price;
      else
        cost = rec.DryMatter == 0 ? 0 : price / (rec.DryMatter / 100);
    }
  };
  for (TResultIngredient& i : result.Included) apply(i.IngredientCode, i.Cost, i.SavedCost);
  for (TExcludedIngredient& e : result.Excluded) apply(e.IngredientCode, e.Cost, e.SavedCost);
}

// Makes the fractions add up to 1 by letting one bulk ingredient take up the difference. With 0.5,
// 0.3 and 0.25 the first is the bulk and becomes 1 - 0.55 = 0.45. The choice is stored in the
// result and used again by later calls.
void BalanceBulkIngredient(TFormulationResult& result) {
  if (result.Included.empty()) return;
  if (result.BulkIngredientCode.empty()) {
    // Picks the largest fraction above 0; the first one wins a tie. If there is none, the result
    // stays unchanged.
    int best = -1;
    for (size_t n = 0; n < result.Included.size(); ++n) {
      const TResultIngredient& i = result.Included[n];
      if (!i.IsGroupTotal && i.Fraction > 0 && (best < 0 || i.Fraction > result.Included[size_t(best)].Fraction))
        best = int(n);
    }
    if (best < 0) return;
    result.BulkIngredientCode = result.Included[size_t(best)].IngredientCode;
    result.BulkIndex = best;
  }
  // The row is found by code and not by BulkIndex, since the sort functions move rows without
  // updating that index.
  TResultIngredient* bulk = nullptr;
  double others = 0;
  for (TResultIngredient& i : result.Included) {
    if (i.IngredientCode == result.BulkIngredientCode) bulk = &i;
  }
  // A second loop is needed because the bulk row must be known before the others can be summed.
  for (TResultIngredient& i : result.Included)
    if (!i.IsGroupTotal && &i != bulk) others += i.Fraction;
  // The stored ingredient is no longer in the result: the choice is dropped and the fractions
  // stay, so the next call picks a new one.
  if (!bulk) {
    result.BulkIngredientCode.clear();
    result.BulkIndex = -1;
    return;
  }
  bulk->Fraction = 1 - others;
}

// MixWeight changes too, from the as-fed weight to the weight of dry matter.
void ConvertToDryMatter(TFormulationResult& result, const TIngredientStockList& stockList) {
  Convert(result, stockList, true);
}
// Undoes ConvertToDryMatter when each ingredient has a stock record with dry matter above 0.
void ConvertToAsFed(TFormulationResult& result, const TIngredientStockList& stockList) {
  Convert(result, stockList, false);
}

// The nutrient table is read without a client range. Codes it does not hold, such as groups, end
// up behind those it does.
void SortNutrientsBySortCode(TFormulationResult& result) {
  PlaceInOrder(result.Nutrients, ColumnInOrder("nutrient", "NutrientSortCodeIndex", "NutrientCode", nullptr),
               [](const TResultNutrient& n) { return n.NutrientCode; });
}

// Follows the client's sort index of the stock table; rows whose code is not among the client's
// stock come after the others.
void SortIncludedByIngredientSort(TFormulationResult& result) {
  PlaceInOrder(result.Included,
               ColumnInOrder("stock", "ClientSortIngredientIndex", "IngredientCode", &result.ClientCode),
               [](const TResultIngredient& i) { return i.IngredientCode; });
}
// The empty index name selects the table's default order instead of the sort index.
void SortIncludedByIngredientCode(TFormulationResult& result) {
  PlaceInOrder(result.Included, ColumnInOrder("stock", "", "IngredientCode", &result.ClientCode),
               [](const TResultIngredient& i) { return i.IngredientCode; });
}
// Same order as SortIncludedByIngredientSort, applied to the excluded list.
void SortExcludedByIngredientSort(TFormulationResult& result) {
  PlaceInOrder(result.Excluded,
               ColumnInOrder("stock", "ClientSortIngredientIndex", "IngredientCode", &result.ClientCode),
               [](const TExcludedIngredient& e) { return e.IngredientCode; });
}
void SortExcludedByIngredientCode(TFormulationResult& result) {
  PlaceInOrder(result.Excluded, ColumnInOrder("stock", "", "IngredientCode", &result.ClientCode),
               [](const TExcludedIngredient& e) { return e.IngredientCode; });
}

// Sorts on Fraction and does not treat group totals apart, so those rows move among the
// ingredients by their own value.
void SortIncludedByAmount(TFormulationResult& result, bool ascending) {
  SortByValue(result.Included, ascending, [](const TResultIngredient& i) { return i.Fraction; });
}
// Excluded ingredients have no fraction in the mix, so InclusionAmount serves as the amount.
void SortExcludedByAmount(TFormulationResult& result, bool ascending) {
  SortByValue(result.Excluded, ascending, [](const TExcludedIngredient& e) { return e.InclusionAmount; });
}

}  // namespace feeds
