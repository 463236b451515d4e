#pragma once
// Whole-record procedures on the feed tables: a client's ingredient supply copied to another client,
// one mix of a diet subtracted from stock, ingredients added to a diet; and the significant-figure
// text and busy cursor of the feed screens.

#include <string>
#include <vector>

#include "database/feeds/result.h"
#include "database/feeds/stockrec.h"

namespace feeds {

// A saved diet with every version; unless quiet, "Delete saved diet <code>?" is asked first.
void DeleteSavedDiet(const std::string& clientCode, const std::string& dietCode, bool quiet);
// The latest version of a saved diet as a new version of the target client's diet (made when
// missing, with that sort code). False, with its message, when the target client is missing or the
// diet has no version.
bool CopySavedDiet(const std::string& sourceClient, const std::string& dietCode, const std::string& targetClient,
                   const std::string& sortCode);
// The client row exists.
bool FeedClientExists(const std::string& clientCode);

// Stock rows of the source client: an ingredient the target stocks gets the source's amount and
// WhenToConsider; any other is added with the source's prices, weights and a copy of its analysis.
void CopyIngredientSupply(const std::string& sourceClient, const std::string& targetClient);

// Every included ingredient's stock (unless unlimited, 5e35 and above) less its share of one mix.
void SubtractFromInventory(const TFormulationResult& result);

// Where the price of an added ingredient comes from.
enum TPriceSource { psStockCost = 0, psNewStockCost = 1, psGivenPrice = 2 };

// Adds the ingredients to the result (included with an amount, excluded without) and to its price
// list; amounts are texts in kg, prices texts per tonne; missing or unreadable ones count 0.
void AddIngredientsToResult(const std::vector<std::string>& codes, const std::vector<std::string>& amounts,
                            const std::vector<std::string>& prices, TPriceSource priceSource,
                            TFormulationResult& result, TIngredientStockList& priceList);

// Plain decimal text with that many significant figures; empty for 0 and above 5e34.
std::string FormatSignificant(int figures, double value);
// Asks "Significant figures" offering figures; true when a whole number from 1 to 18 was given (it
// is then in figures), false with its error box otherwise, figures unchanged.
bool AskSignificantFigures(int& figures);

void ShowBusyCursor();
void ShowNormalCursor();

}  // namespace feeds
