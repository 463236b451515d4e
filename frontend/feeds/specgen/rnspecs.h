#pragma once
// A row of generated requirements turned into a stored specification of the formulation program,
// formulated at least cost and saved as a diet; and the feed-table services around it: the program's
// codes of model nutrients, a specification's latest version by code, empty specifications made on
// request, and the saved diets of clients.

#include <string>
#include <vector>

#include "database/feeds/dietspec.h"
#include "database/feeds/memlists.h"
#include "nclink/lpnames.h"
#include "platform/db/table.h"

namespace nc {
class Tncdmfm;
}

namespace feeds {

// The codes the feed package gives model nutrients: with NC (nc given) the NC code of the nutrient
// map; otherwise pxnutrnt's RNNutrientCode + ":" + RNNutrientRatioCode (minerals the code alone).
// Not found: "cant find " + name + " in pxnutrnt.db" (minerals "cant find mineral: " + name + ...)
// and "???".
std::string RationixNutrientCode(db::Table& pxnutrnt, nc::Tncdmfm* nc, const std::string& name);
std::string RationixMineralCode(db::Table& pxnutrnt, nc::Tncdmfm* nc, const std::string& name);
void ShowWarningBox(const std::string& text);

struct TSpecVersion {
  double link = 0;  // 0: none
  std::string clientCode, specCode;
};
// The highest version of (client, code), both cut to 10 characters.
TSpecVersion LatestDietSpecVersion(const std::string& client, const std::string& code);
// The latest version loaded (true), or a new empty specification of that client and code (false).
bool LoadDietSpecByCode(const std::string& client, const std::string& code, TDietSpecPtr& spec);
// Stored over its current version (version 1 when it has none).
bool SaveDietSpecReplacing(TDietSpecification& spec);

// 1 a nutrient group (searched first), 0 a nutrient, -1 neither.
int ClassifyConstraintCode(const TMemoryLists& lists, const std::string& code);
// The row's constraints from column 5 (withDE) or 6 to the last: titles code[:ratio], cells ">=v",
// "<=v" or "=v". An empty cell gives no constraint; any other text is ambiguous (its message, a
// constraint without a code); a number that cannot be read raises rtl::EConvertError.
TDietSpecification BuildSpecFromGridRow(const nc::TSpecGrid& grid, std::size_t row, bool withDE,
                                        const TMemoryLists& lists);
// The source's method, price list and constraints into the target, then the minerals' bounds:
// calcium a ratio of 1.0 to 1.2 to phosphorus (added when missing), available phosphorus,
// potassium, magnesium and sodium at most 1.2 times their minimum.
void MergeDietSpec(const TDietSpecification& source, TDietSpecification& target, db::Table& pxnutrnt);

// The formulation side's working lists of one client at a time: reloaded when the client changes or
// after a forced reload.
class TFeedData {
public:
  TMemoryLists& For(const std::string& client);

private:
  std::unique_ptr<TMemoryLists> lists_;
  std::string client_;
  unsigned reloadsSeen_ = 0;
};
// Every feed data's next opening rebuilds its lists: the formulation program, or a formulation here,
// may have changed the tables under them.
void ForceFeedDataReload();

// One request of the spec grid: the specification of column 2 (emptied) with the base of column 4
// merged in when it exists, then the row's constraints; constraints of an unknown code are named and
// left out; saved over its version, formulated, and the diet saved under the specification's code.
// True when it formulated; a cell that cannot be read fails the request (its message) before
// anything is saved.
bool FormulateSpecGridRow(const nc::TSpecGrid& grid, std::size_t row, bool withDE, TFeedData& data,
                          db::Table& pxnutrnt);

// Makes (client, code) an empty specification with one version, in one write transaction; nothing
// when it exists.
void CreateRationixDietSpec(const std::string& client, const std::string& code);

struct TClientDietRow {
  std::string client, code, name, cost, unit;
};
// The saved diets of client1 or client2 (every client's when client1 is empty) with their latest
// versions' names and costs per tonne; diets without a code are left out.
std::vector<TClientDietRow> ListClientDiets(const std::string& client1, const std::string& client2);

}  // namespace feeds
