#pragma once
// Where the feeding pages take the diets a regime can name from, as the program's set-up chooses:
// the formulation program's saved diets of the client (its pick list DietSpec.DB on the user's data
// alias, rebuilt on demand), NC's formula or product names, or the program's own diets (PXDIETS.DB,
// picked by number). The formulation subsystem's lists are reached through DietSources(), whose
// stand-ins read the client's saved diets from the feed-formulation tables and give no NC names; the
// formulation subsystem or a test replaces them.

#include <functional>
#include <string>
#include <vector>

#include "platform/db/table.h"

namespace datasets {

// One saved diet of a client as the formulation program lists it; the cost is the list's text.
struct TClientDiet {
  std::string code, name, cost, unit;
};
// One NC formula or product name.
struct TNCName {
  std::string name, description;
  double porvexCost = 0;
};

struct TDietSources {
  // The client's saved diets.
  std::function<std::vector<TClientDiet>(const std::string& clientCode)> ListClientDiets;
  // NC's names, read afresh.
  std::function<std::vector<TNCName>()> ReadFormulaProductNames;
};
// The program's sources; the stand-ins until something else is set.
TDietSources& DietSources();
// The stand-in names: the list NC last exported into the macro folder (FMPRNAMES.LST, a line
// `n,"name","description",sell,cost,margin` per formula or product), each with its cost; none when
// there is no list. The list is not exported afresh here.
std::vector<TNCName> ExportedNCNames();
// The stand-in list: each diet of the client in feeddata's diet table, with the saved cost of its
// latest version ("$/t").
std::vector<TClientDiet> SavedClientDiets(const std::string& clientCode);

// The pick list of the formulation program's diets: DietSpec.DB of the user's data alias (never the
// formulation database's table of diet specifications, which has the same name).
inline constexpr const char* kDietPickAlias = "pxwdata";
inline constexpr const char* kDietPickTable = "DietSpec.DB";
// Creates the pick list's table when it does not exist.
void CreateDietSpecTable();
// Empties the pick list and fills it with the client's saved diets. A diet whose cost cannot be read
// is told ("WARNING, the Diet \"<code> has a cost of <cost> which cannot be understood. Please fix.")
// and left out; the others follow. With stopAtUnreadable such a diet ends the list instead, its
// error passed on. The table is opened when closed.
void GenerateDietNamesList(db::Table& pickList, const std::string& clientCode, bool stopAtUnreadable = false);

}  // namespace datasets
