/*
 * Turns a row of the requirements grid into a stored diet specification, formulates it and saves
 * the resulting diet. FormulateSpecGridRow is the main path: TFeedData supplies the lists,
 * BuildSpecFromGridRow parses the cells, MergeDietSpec lays the base specification and then the
 * row over the emptied target, and the result is saved before it is formulated. Constraints carry
 * a kind from ClassifyConstraintCode, and those of a negative kind are dropped before the save.
 * The remaining functions create empty specifications, look up codes and versions, and list saved
 * diets with their costs.
 */
#include "frontend/feeds/specgen/rnspecs.h"

#include <algorithm>
#include <cmath>

#include "database/feeds/feedtab.h"
#include "database/feeds/result.h"
#include "foundation/tools/tools.h"
#include "frontend/feeds/engine/formulate.h"
#include "nclink/ncnutrnt.h"
#include "platform/db/structure.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/numtext.h"
#include "platform/rtl/strutils.h"

namespace feeds {

namespace {

constexpr std::size_t kCodeWidth = 10;

// Codes are stored and compared at this width, so a longer one has to be cut before a lookup:
// "GROWER-FINISHER" is found as "GROWER-FIN".
std::string Cut(const std::string& code) { return code.substr(0, std::min(code.size(), kCodeWidth)); }

// Leaves the table on the row it found; the callers read the code fields straight from that
// position.
bool FindModelNutrient(db::Table& pxnutrnt, const std::string& name) {
  if (!pxnutrnt.Active()) pxnutrnt.Open();
  return pxnutrnt.Locate("PorvexNutrientDescription", {name});
}

std::string NCCode(nc::Tncdmfm& m, const std::string& name) {
  std::string units, code;
  nc::GetNCCodeAndUnits(m, name, units, code, true);
  return code;
}

// A short row or a missing column reads as an empty string, so callers need no range checks. The
// static string keeps the returned reference valid.
const std::string& Cell(const nc::TSpecGrid& grid, std::size_t row, std::size_t col) {
  static const std::string none;
  return row < grid.size() && col < grid[row].size() ? grid[row][col] : none;
}

// A negative kind matches on the code alone. The pointer goes into the Constraints vector and is
// no longer valid once a constraint is added.
TDietSpecConstraint* FindConstraint(TDietSpecification& spec, const std::string& code, int kind) {
  for (TDietSpecConstraint& c : spec.Constraints)
    if (c.Code == code && (kind < 0 || c.ConstraintKind == kind)) return &c;
  return nullptr;
}

}  // namespace

std::string RationixNutrientCode(db::Table& pxnutrnt, nc::Tncdmfm* nc, const std::string& name) {
  if (nc) return NCCode(*nc, name);
  if (!FindModelNutrient(pxnutrnt, name)) {
    dialogs::ShowMessage("cant find " + name + " in pxnutrnt.db");
    return "???";
  }
  // The colon is written even when the ratio code is empty. BuildSpecFromGridRow splits the title
  // at the colon and takes an empty second half as no ratio.
  return pxnutrnt.FieldByName("RNNutrientCode").AsString() + ":" +
         pxnutrnt.FieldByName("RNNutrientRatioCode").AsString();
}

std::string RationixMineralCode(db::Table& pxnutrnt, nc::Tncdmfm* nc, const std::string& name) {
  if (nc) return NCCode(*nc, name);
  if (!FindModelNutrient(pxnutrnt, name)) {
    dialogs::ShowMessage("cant find mineral: " + name + " in pxnutrnt.db");
    return "???";
  }
  return pxnutrnt.FieldByName("RNNutrientCode").AsString();
}

void ShowWarningBox(const std::string& text) { dialogs::MessageDlg(text, dialogs::mtWarning, dialogs::mbOK); }

// Each match overwrites the one before, so the last in the order of ClientSpecVersionIndex wins.
// The order of that index is what makes the result the latest version.
TSpecVersion LatestDietSpecVersion(const std::string& client, const std::string& code) {
  const std::string c = Cut(client), s = Cut(code);
  auto dsver = CreateFeedTable("dsver", "ClientSpecVersionIndex");
  TSpecVersion found;
  for (dsver->First(); !dsver->Eof(); dsver->Next())
    if (dsver->FieldByName("ClientCode").AsString() == c && dsver->FieldByName("DietSpecCode").AsString() == s)
      found = {dsver->FieldByName("DietSpecLink").AsFloat(), c, s};
  return found;
}

// The result tells whether the specification was loaded. A version whose load yields nothing also
// falls through to a new, empty specification, so the caller gets one to fill in either case.
bool LoadDietSpecByCode(const std::string& client, const std::string& code, TDietSpecPtr& spec) {
  const TSpecVersion v = LatestDietSpecVersion(client, code);
  if (v.link != 0) {
    LoadDietSpecification(spec, v.link);
    if (spec) return true;
  }
  NewDietSpecification(spec);
  spec->ClientCode = Cut(client);
  spec->DietSpecCode = Cut(code);
  return false;
}

bool SaveDietSpecReplacing(TDietSpecification& spec) { return SaveDietSpecification(spec); }

// A nutrient record that is itself marked as a group counts as neither when its code is not among
// the groups.
int ClassifyConstraintCode(const TMemoryLists& lists, const std::string& code) {
  if (FindGroup(lists.NutrientGroups, code)) return 1;
  const TNutrientAnalysisRecord* n = FindNutrient(lists.NutrientList, code);
  return n && n->IsGroup == 0 ? 0 : -1;
}

TDietSpecification BuildSpecFromGridRow(const nc::TSpecGrid& grid, std::size_t row, bool withDE,
                                        const TMemoryLists& lists) {
  TDietSpecification spec;
  const std::size_t columns = grid.empty() ? 0 : grid[0].size();
  // Column 5 holds the energy requirement, so starting at 6 leaves it out. The header row sets the
  // number of columns.
  for (std::size_t col = withDE ? 5 : 6; col < columns; ++col) {
    const std::string& title = Cell(grid, 0, col);
    const auto colon = title.find(':');
    std::string code = title.substr(0, colon);
    const std::string ratio = colon == std::string::npos ? std::string() : title.substr(colon + 1);
    const std::string cell = tools::StripCopy(Cell(grid, row, col));
    if (cell.empty()) continue;  // no requirement, no constraint
    // The side a cell does not mention keeps its default: ">=5" gives 5 to kNoMaximum, "<=5" gives
    // 0 to 5 and "=5" gives 5 to 5.
    double minimum = 0, maximum = kNoMaximum;
    auto number = [&](std::size_t from) { return rtl::StrToFloat(tools::StripCopy(cell.substr(from))); };
    if (cell.rfind(">=", 0) == 0) {
      minimum = number(2);
    } else if (cell.rfind("<=", 0) == 0) {
      maximum = number(2);
    } else if (cell[0] == '=') {
      minimum = maximum = number(1);
    } else {
      dialogs::ShowMessage("Ambiguous nutrient constraint " + code + " " + cell +
                           "\r\n Unable to classify as min/max/equals");
      // The emptied code gives the constraint kind -1. It is still added below, so that
      // FormulateSpecGridRow can name it as "(ambiguous)" before dropping it.
      code.clear();
    }
    // A PHYTASE cell of ">=500" becomes a minimum of 0.5. Maxima of 1e37 and above stand for no
    // limit and must not be scaled down into real ones.
    if (code == "PHYTASE") {
      minimum /= 1000;
      if (maximum < 1e37) maximum /= 1000;
    }
    // Bounds of a ratio are stored at a tenth of the cell's number: ">=6.5" under a title with a
    // ratio code gives 0.65.
    if (!ratio.empty()) {
      if (minimum > 0) minimum /= 10;
      if (maximum < 1e37) maximum /= 10;
    }
    const int kind = code.empty() ? -1 : ClassifyConstraintCode(lists, code);
    // When two columns carry the same known code, the later one replaces the earlier one, ratio
    // included. Constraints of unknown kind are not matched and each is added.
    if (TDietSpecConstraint* existing = kind >= 0 ? FindConstraint(spec, code, -1) : nullptr) {
      *existing = {code, kind, minimum, maximum, ratio};
    } else {
      spec.Constraints.push_back({code, kind, minimum, maximum, ratio});
    }
  }
  return spec;
}

void MergeDietSpec(const TDietSpecification& source, TDietSpecification& target, db::Table& pxnutrnt) {
  // These settings are overwritten without a check, so after several merges they are those of the
  // last source.
  target.OptimiseMethod = source.OptimiseMethod;
  target.PriceList = source.PriceList;
  target.OptimiseNutrientCode = source.OptimiseNutrientCode;
  for (const TDietSpecConstraint& c : source.Constraints) {
    // Code and kind must both match, so a nutrient and a group sharing a code stay separate
    // constraints.
    if (TDietSpecConstraint* same = FindConstraint(target, c.Code, c.ConstraintKind))
      *same = c;
    else
      target.Constraints.push_back(c);
  }
  const std::string calcium = RationixMineralCode(pxnutrnt, nullptr, "CALCIUM");
  const std::string phos = RationixMineralCode(pxnutrnt, nullptr, "PHOS");
  std::vector<std::string> limited;
  for (const char* m : {"APHOS", "POTASSIUM", "MAGNESIUM", "SODIUM"})
    limited.push_back(RationixMineralCode(pxnutrnt, nullptr, m));
  bool hasCalcium = false;
  // Runs over the whole target after every merge, because the limits follow from minima that the
  // merge may have changed. A sodium minimum of 0.1 from the base gives a maximum of 0.12; if the
  // row then raises it to 0.2, the second merge makes it 0.24. Calcium's own bounds are replaced
  // whatever the source asked for.
  for (TDietSpecConstraint& c : target.Constraints) {
    if (c.Code == calcium) {
      hasCalcium = true;
      c.Minimum = 1.0;
      c.Maximum = 1.2;
      c.RatioCode = phos;
    } else if (std::find(limited.begin(), limited.end(), c.Code) != limited.end()) {
      c.Maximum = 1.2 * c.Minimum;
    }
  }
  if (!hasCalcium) target.Constraints.push_back({calcium, 0, 1.0, 1.2, phos});
}

namespace {
// Counts the reload requests. Each TFeedData remembers the count it last loaded at, so one
// increment makes all of them stale without a list of instances.
unsigned forcedReloads = 0;
}

void ForceFeedDataReload() { ++forcedReloads; }

// The returned reference lasts until the next rebuild: a call with another client, or one after a
// forced reload, destroys the lists it points to.
TMemoryLists& TFeedData::For(const std::string& client) {
  if (!lists_ || reloadsSeen_ != forcedReloads || client != client_) {
    lists_ = std::make_unique<TMemoryLists>();
    CreateMemoryLists(*lists_);
    client_ = client;
    reloadsSeen_ = forcedReloads;
  }
  return *lists_;
}

bool FormulateSpecGridRow(const nc::TSpecGrid& grid, std::size_t row, bool withDE, TFeedData& data,
                          db::Table& pxnutrnt) {
  const std::string& client = Cell(grid, row, 1);
  const std::string& code = Cell(grid, row, 2);
  TMemoryLists& lists = data.For(client);
  TDietSpecification fromRow;
  try {
    // Parsed before anything is loaded or saved, so an unreadable number leaves the stored
    // specification as it was.
    fromRow = BuildSpecFromGridRow(grid, row, withDE, lists);
  } catch (const rtl::EConvertError& e) {
    dialogs::ShowMessage("The specification " + code + " of client " + client + " is not formulated: " + e.what());
    return false;
  }
  TDietSpecPtr spec;
  LoadDietSpecByCode(client, code, spec);
  // Loading first keeps the specification's other data; only its old constraints go, so that
  // bounds from an earlier request cannot linger.
  spec->Constraints.clear();
  TDietSpecPtr base;
  const TSpecVersion b = LatestDietSpecVersion(client, Cell(grid, row, 4));
  if (b.link != 0) {
    LoadDietSpecification(base, b.link);
    if (base) MergeDietSpec(*base, *spec, pxnutrnt);
  }
  // Comes after the base so that the row's bounds win where both constrain the same nutrient.
  MergeDietSpec(fromRow, *spec, pxnutrnt);
  // A constraint the formulation program does not know would be read as something else.
  std::string unknown;
  std::erase_if(spec->Constraints, [&](const TDietSpecConstraint& c) {
    if (c.ConstraintKind >= 0) return false;
    unknown += (unknown.empty() ? "" : ", ") + (c.Code.empty() ? std::string("(ambiguous)") : c.Code);
    return true;
  });
  if (!unknown.empty())
    dialogs::ShowMessage("The specification " + code + " of client " + client +
                         " leaves out constraints that are neither a nutrient nor a nutrient group: " + unknown);
  if (!SaveDietSpecReplacing(*spec)) return false;
  TFormulationResultPtr result;
  FormulateDietSpecInMemoryWithResult(*spec, result, &lists);
  if (!result) return false;
  result->DietSpecCode = Cut(spec->DietSpecCode);
  // A diet saved without a code would overwrite the client's unnamed diet and never be listed.
  if (result->DietCode.empty()) result->DietCode = Cut(spec->DietSpecCode);
  // A failed formulation is still saved as a diet; only the return value tells the caller that it
  // failed.
  const bool failed = (result->Flags & rfFailed) != 0;
  SaveDiet(*result, true, spec.get());
  return !failed;
}

void CreateRationixDietSpec(const std::string& client, const std::string& code) {
  const std::string c = Cut(client), s = Cut(code);
  // Spans both tables, so that the specification and its first version are written in the same
  // batch.
  db::BatchScope batch(kFeedAlias);
  auto dietspec = CreateFeedTable("dietspec");
  if (dietspec->Locate("ClientCode;DietSpecCode", {c, s})) return;
  try {
    dietspec->Append();
    dietspec->FieldByName("ClientCode").SetAsString(c);
    dietspec->FieldByName("DietSpecCode").SetAsString(s);
    dietspec->FieldByName("DietSpecName").SetAsString("");
    dietspec->FieldByName("DietSpecSortCode").SetAsString("");
    dietspec->Post();
  } catch (const rtl::Exception&) {
    dietspec->Cancel();
    dialogs::ShowMessage("Unable to create Rationix Diet Specification: " + s + "  In Client: " + c +
                         "  Reason Unknown.  ");
  }
  try {
    const double link = NewLink("dsver", "DietSpecLink");
    auto dsver = CreateFeedTable("dsver");
    const rtl::TDateTime now = rtl::Now();
    dsver->Append();
    dsver->FieldByName("DietSpecLink").SetAsFloat(link);
    dsver->FieldByName("ClientCode").SetAsString(c);
    dsver->FieldByName("DietSpecCode").SetAsString(s);
    dsver->FieldByName("Version").SetAsFloat(1);
    dsver->FieldByName("VersionDate").SetAsDateTime(now);
    // The time is kept as the fraction of a day: 18:00 is stored as 0.75.
    dsver->FieldByName("VersionTime").SetAsFloat(now - std::floor(now));
    dsver->FieldByName("MixWeight").SetAsFloat(1);
    dsver->FieldByName("PriceList").SetAsString("C");
    dsver->FieldByName("OptimiseMethod").SetAsString("W");
    dsver->Post();
  } catch (const rtl::Exception&) {
    dialogs::ShowMessage("Unable to create Rationix Diet Spec version for Diet Spec: " + s + "  In Client: " + c +
                         "  Reason Unknown.  ");
  }
}

// Scans the version and ingredient tables once for each diet listed, so the time grows with the
// product of the table sizes. client2 is compared only when client1 is given.
std::vector<TClientDietRow> ListClientDiets(const std::string& client1, const std::string& client2) {
  std::vector<TClientDietRow> rows;
  auto diet = CreateFeedTable("diet");
  auto dietver = CreateFeedTable("dietver");
  auto dieting = CreateFeedTable("dieting");
  for (diet->First(); !diet->Eof(); diet->Next()) {
    const std::string client = diet->FieldByName("ClientCode").AsString();
    if (!client1.empty() && client != client1 && client != client2) continue;
    const std::string code = diet->FieldByName("DietCode").AsString();
    if (code.empty()) continue;
    // Starting at -1 lets a version numbered 0 count. Between equal numbers the first one read is
    // kept.
    double version = -1, link = 0, extra = 0;
    for (dietver->First(); !dietver->Eof(); dietver->Next())
      if (dietver->FieldByName("ClientCode").AsString() == client &&
          dietver->FieldByName("DietCode").AsString() == code && dietver->FieldByName("Version").AsFloat() > version) {
        version = dietver->FieldByName("Version").AsFloat();
        link = dietver->FieldByName("DietLink").AsFloat();
        extra = dietver->FieldByName("MixingCost").AsFloat() + dietver->FieldByName("FreightCost").AsFloat();
      }
    double amount = 0, cost = 0;
    for (dieting->First(); !dieting->Eof(); dieting->Next())
      if (dieting->FieldByName("DietLink").AsFloat() == link) {
        amount += dieting->FieldByName("Amount").AsFloat();
        cost += dieting->FieldByName("Amount").AsFloat() * dieting->FieldByName("SavedCost").AsFloat();
      }
    // The average is weighted by amount: 600 at 200 and 400 at 300 give 240, and mixing and
    // freight of 10 make it "250.00". A diet with no amounts shows only the extra costs.
    const double perTonne = (amount > 0 ? cost / amount : 0) + extra;
    rows.push_back({client, code, diet->FieldByName("DietName").AsString(), rtl::FormatFloat("0.00", perTonne), "$/t"});
  }
  return rows;
}

}  // namespace feeds
