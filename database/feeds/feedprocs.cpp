/*
 * Works on clients' saved diets and stock, and on formulation results held in memory. The
 * functions that write tables directly do so inside a batch on the feed alias, and the ones that
 * walk many rows before changing the same data collect them in memory first. Stock rows made here
 * get an analysis of their own through CopyAnalysis. Copying a diet goes through a loaded result
 * that is relabelled and saved, while adding ingredients changes the result, the price list and
 * the stock table together. The rest formats numbers, asks for their precision and switches the
 * cursor.
 */
#include "database/feeds/feedprocs.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "database/feeds/feedtab.h"
#include "platform/db/structure.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/numtext.h"
#include "platform/rtl/strutils.h"

namespace feeds {

namespace {

// A position past the end counts as 0, like a text that is no number, so the amount and price
// lists may be shorter than the code list.
double NumberOr0(const std::vector<std::string>& texts, size_t i) {
  double v = 0;
  return i < texts.size() && rtl::TryStrToFloat(texts[i], v) ? v : 0;
}

}  // namespace

void DeleteSavedDiet(const std::string& clientCode, const std::string& dietCode, bool quiet) {
  if (!quiet && dialogs::MessageDlg("Delete saved diet " + dietCode + "?", dialogs::mtConfirmation,
                                    dialogs::mbYes | dialogs::mbNo) != dialogs::mrYes)
    return;
  // Opened after the question, so no write transaction is held while the user decides.
  db::BatchScope batch(kFeedAlias);
  std::vector<double> links;
  {
    auto dietver = CreateFeedTable("dietver", "ClientDietCodeIndex");
    dietver->SetRange({clientCode, dietCode}, {clientCode, dietCode});
    for (dietver->First(); !dietver->Eof(); dietver->Next())
      links.push_back(dietver->FieldByName("DietLink").AsFloat());
  }
  // The versions go before the diet row they belong to; the inner block has closed its table by
  // then. A diet row that is already missing is no error.
  for (double link : links) DeleteDietVersion(link);
  auto diet = CreateFeedTable("diet");
  if (diet->FindKey({clientCode, dietCode})) diet->Delete();
}

bool FeedClientExists(const std::string& clientCode) { return CreateFeedTable("client")->FindKey({clientCode}); }

bool CopySavedDiet(const std::string& sourceClient, const std::string& dietCode, const std::string& targetClient,
                   const std::string& sortCode) {
  if (!FeedClientExists(targetClient)) {
    dialogs::MessageDlg("Client not found", dialogs::mtError, dialogs::mbCancel);
    return false;
  }
  double highest = 0, link = 0;
  {
    auto dietver = CreateFeedTable("dietver", "ClientDietCodeIndex");
    dietver->SetRange({sourceClient, dietCode}, {sourceClient, dietCode});
    for (dietver->First(); !dietver->Eof(); dietver->Next()) {
      const double v = dietver->FieldByName("Version").AsFloat();
      // Both start at 0, so a version numbered 0 or less is not picked. With versions 1, 4 and 2
      // the link of version 4 is copied, and the others stay with the source client alone.
      if (v > highest) {
        highest = v;
        link = dietver->FieldByName("DietLink").AsFloat();
      }
    }
  }
  TFormulationResultPtr result = link > 0 ? LoadfromTable(link) : nullptr;
  // Covers two cases: no usable version was found, or LoadfromTable gave nothing for the link.
  if (!result) {
    dialogs::MessageDlg("Saved diet " + dietCode + " of client " + sourceClient + " has no version to copy.",
                        dialogs::mtWarning, dialogs::mbOK);
    return false;
  }
  // The client and sort code are the only fields changed, so the copy keeps its diet code.
  result->ClientCode = targetClient;
  result->DietSortCode = sortCode;
  SaveDiet(*result, false, nullptr);
  return true;
}

void CopyIngredientSupply(const std::string& sourceClient, const std::string& targetClient) {
  struct StockRow {
    std::string ingredient, sortCode, consider;
    double analysisLink, amount, cost, newCost, minimumWeight, incrementalWeight, millingLoss;
  };
  // Source and target rows are in the same table, so everything is read before the first write;
  // appended rows cannot turn up in the walk.
  std::vector<StockRow> rows;
  {
    auto source = CreateFeedTable("stock");
    // Giving just the first key field covers all the ingredients of the client.
    source->SetRange({sourceClient}, {sourceClient});
    auto f = [&source](const char* name) { return source->FieldByName(name).AsFloat(); };
    for (source->First(); !source->Eof(); source->Next())
      rows.push_back({source->FieldByName("IngredientCode").AsString(),
                      source->FieldByName("IngredientSortCode").AsString(),
                      source->FieldByName("WhenToConsider").AsString(), f("AnalysisLink"), f("StockAmount"),
                      f("StockCost"), f("NewStockCost"), f("MinimumWeight"), f("IncrementalWeight"), f("MillingLoss")});
  }
  db::BatchScope batch(kFeedAlias);
  auto target = CreateFeedTable("stock");
  for (const StockRow& r : rows) {
    // An ingredient the target already stocks takes over the amount and WhenToConsider alone; its
    // costs, weights, milling loss and analysis stay its own.
    if (target->FindKey({targetClient, r.ingredient})) {
      target->Edit();
      target->FieldByName("StockAmount").SetAsFloat(r.amount);
      target->FieldByName("WhenToConsider").SetAsString(r.consider);
      target->Post();
      continue;
    }
    // The two clients never share an analysis.
    const double link = CopyAnalysis(r.analysisLink);
    // The values go by position, so their order must follow the table's fields; it differs from
    // the order of StockRow, where consider comes earlier.
    target->AppendRecord({targetClient, r.ingredient, r.sortCode, link, r.amount, r.cost, r.newCost, r.consider,
                          r.minimumWeight, r.incrementalWeight, r.millingLoss});
  }
}

void SubtractFromInventory(const TFormulationResult& result) {
  {
    // The inner block ends the batch before the message appears, so the write transaction does not
    // wait for the user to close it.
    db::BatchScope batch(kFeedAlias);
    auto stock = CreateFeedTable("stock");
    stock->SetRange({result.ClientCode}, {result.ClientCode});
    for (const TResultIngredient& i : result.Included) {
      // An included ingredient without a stock row for the client is passed over; no row is made
      // for it.
      if (!stock->FindKey({result.ClientCode, i.IngredientCode})) continue;
      const double amount = stock->FieldByName("StockAmount").AsFloat();
      // Amounts from 5e35 upward are not counted down and stay as stored.
      if (amount >= 5e35) continue;
      stock->Edit();
      // Fraction is the share of the mix: with 2 in stock, a fraction of 0.25 and a mix weight of
      // 4, 1 is taken and 1 remains.
      stock->FieldByName("StockAmount").SetAsFloat(amount - i.Fraction * result.MixWeight);
      stock->Post();
    }
  }
  dialogs::MessageDlg("One Mix of the Diet: " + result.DietCode + " has been subtracted from inventory.",
                      dialogs::mtInformation, dialogs::mbOK);
}

void AddIngredientsToResult(const std::vector<std::string>& codes, const std::vector<std::string>& amounts,
                            const std::vector<std::string>& prices, TPriceSource priceSource,
                            TFormulationResult& result, TIngredientStockList& priceList) {
  // With psGivenPrice the record is loaded with StockCost, and the caller's price then replaces
  // it.
  const std::string priceField = priceSource == psNewStockCost ? "NewStockCost" : "StockCost";
  for (size_t n = 0; n < codes.size(); ++n) {
    const std::string& code = codes[n];
    // The texts are in thousandths of the unit used in the result: "250" becomes 0.25.
    const double amount = NumberOr0(amounts, n) / 1000;
    const double price = NumberOr0(prices, n);
    if (FindIngredient(priceList, code) == nullptr) {
      TIngredientStockRec rec;
      LoadIngredientStockRec(result.ClientCode, code, priceField, rec);
      if (priceSource == psGivenPrice) rec.Price = price;
      rec.StockAmount = amount;
      priceList.push_back(std::move(rec));
      // The mix weight grows just when the code is new to the price list, so a code given twice
      // adds its first amount alone.
      result.MixWeight += amount;
    }
    // Tested after the price list is handled, so a code that is already in the result can still
    // gain a price record.
    if (IngredientInResult(code, result)) continue;
    {
      db::BatchScope batch(kFeedAlias);
      auto ingred = CreateFeedTable("ingred");
      auto stock = CreateFeedTable("stock");
      // A stock row is made when the ingredient is known and the client has none. It gets a copy
      // of the default analysis, so changing the client's values leaves the default alone.
      if (ingred->FindKey({code}) && !stock->FindKey({result.ClientCode, code})) {
        const std::string sortCode = ingred->FieldByName("IngredientSortCode").AsString();
        const double link = CopyAnalysis(ingred->FieldByName("DefaultAnalysisLink").AsFloat());
        stock->AppendRecord(
            {result.ClientCode, code, sortCode, link, amount, price, price, std::string("IFAVAIL"), 0.0, 0.0, 0.0});
      }
    }
    // A zero amount puts the ingredient among the excluded ones, and so does a missing or
    // unreadable amount text, which NumberOr0 turns into 0.
    if (amount != 0) {
      TResultIngredient i = NewResultIngredient();
      i.IngredientCode = code;
      i.Cost = price;
      i.Fraction = amount;
      result.Included.push_back(std::move(i));
    } else {
      TExcludedIngredient e = NewExcludedIngredient();
      e.IngredientCode = code;
      e.Cost = price;
      result.Excluded.push_back(std::move(e));
    }
  }
}

std::string FormatSignificant(int figures, double value) {
  if (value == 0 || value > 5e34 || figures < 1) return {};
  // d.ddde±x from the value rounded to the figures, read as digits and a decimal exponent.
  char buffer[64];
  // One digit stands before the point, hence figures - 1 decimals. 1234.5 to 3 figures gives
  // "1.23e+03"; the sign is left out here and put back below.
  std::snprintf(buffer, sizeof buffer, "%.*e", figures - 1, std::fabs(value));
  std::string digits;
  const char* p = buffer;
  for (; *p != 'e'; ++p)
    if (*p != '.') digits += *p;
  // The digits are now read as if the point stood before them, so the exponent is one higher:
  // "123" with 4 means 0.123 times 10 to the 4th.
  const int e = std::atoi(p + 1) + 1;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string text = value < 0 ? "-" : "";
  size_t used = 0;
  if (e > 0) {
    // Places the digits before the point, filling with zeros when they run out: "123" with 4 gives
    // "1230".
    for (int i = 0; i < e; ++i) text += used < digits.size() ? digits[used++] : '0';
    text += '.';
  } else {
    // For 0.00456 to 2 figures the digits are "46" and e is -2, so two zeros follow the point and
    // the result is "0.0046".
    text += "0." + std::string(static_cast<size_t>(-e), '0');
  }
  text += digits.substr(used);
  // A whole number has no digits left for the decimals, so "1230." becomes "1230.0".
  if (text.back() == '.') text += '0';
  return text;
}

bool AskSignificantFigures(int& figures) {
  // The current value is offered as the default. It is replaced at the end, once all checks have
  // passed, so cancelling or a bad entry leaves it as it was.
  std::string text = rtl::IntToStr(figures);
  if (!dialogs::InputQuery("Significant figures", "Enter the number of significant figures.", text)) return false;
  int n = 0;
  if (!rtl::TryStrToInt(rtl::Trim(text), n)) {
    dialogs::MessageDlg("Not a valid number", dialogs::mtError, dialogs::mbCancel);
    return false;
  }
  if (n > 18 || n < 1) {
    dialogs::MessageDlg("Significant figures must be between 1 and 18 inclusive.", dialogs::mtError, dialogs::mbCancel);
    return false;
  }
  figures = n;
  return true;
}

void ShowBusyCursor() { dialogs::CurrentDialogService().BeginHourglass(); }
void ShowNormalCursor() { dialogs::CurrentDialogService().EndHourglass(); }

}  // namespace feeds
