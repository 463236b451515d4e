#include "frontend/feeds/engine/forminputs.h"

namespace feeds {

namespace {

bool IsNutrientName(const TMemoryLists& lists, const std::string& code) {
  const TNutrientAnalysisRecord* n = FindNutrient(lists.NutrientList, code);
  return n != nullptr && FindGroup(lists.NutrientGroups, code) == nullptr;
}

}  // namespace

std::string CutCode(const std::string& code) { return code.substr(0, 10); }

bool LoadSpecBuffer(TFormulationWorkspace& ws, const TDietSpecification& spec, TSpecBuffer& buffer) {
  const TMemoryLists& lists = *ws.Lists;
  buffer = TSpecBuffer{};
  buffer.SpecCode = CutCode(spec.DietSpecCode);
  buffer.Name = buffer.SpecCode;
  buffer.ClientCode = CutCode(spec.ClientCode);
  // Constraint kinds 0..3 become entry kinds 1, 3, 0, 2, in that order of passes.
  const struct {
    int constraintKind;
    int entryKind;
  } passes[] = {{0, ekNutrient}, {1, ekNutrientGroup}, {2, ekIngredient}, {3, ekIngredientGroup}};
  for (const auto& pass : passes)
    for (const TDietSpecConstraint& c : spec.Constraints) {
      if (c.ConstraintKind != pass.constraintKind || c.Code.empty()) continue;
      TSpecBufferEntry e;
      e.Kind = pass.entryKind;
      e.Code = CutCode(c.Code);
      e.Minimum = c.Minimum;
      e.Maximum = c.Maximum;
      const std::string ratio = CutCode(c.RatioCode);
      if (e.Kind == ekNutrient || e.Kind == ekNutrientGroup) {
        if (FindGroup(lists.NutrientGroups, ratio) != nullptr) {
          e.RatioCode = ratio;
          e.RatioIsGroup = 1;
        } else if (IsNutrientName(lists, ratio)) {
          e.RatioCode = ratio;
        }
      } else if (!ratio.empty()) {
        e.Minimum /= 100;
        e.Maximum /= 100;
        if (FindIngredient(lists.ClientIngredients, ratio) != nullptr) {
          e.RatioCode = ratio;
        } else if (FindGroup(lists.IngredientGroups, ratio) != nullptr) {
          e.RatioCode = ratio;
          e.RatioIsGroup = 1;
        }
      }
      buffer.Entries.push_back(std::move(e));
    }
  return true;
}

bool LoadClientTable(TFormulationWorkspace& ws, const std::string& clientCode, TClientIngredientTable& table) {
  table = TClientIngredientTable{};
  table.ClientCode = CutCode(clientCode);
  for (const TIngredientStockRec& r : ws.Lists->ClientIngredients) {
    TClientIngredientSlot slot;
    slot.IngredientCode = CutCode(r.IngredientCode);
    slot.Consider = r.Consider == -1 ? 'N' : r.Consider == 1 ? 'A' : 'S';
    slot.CurrentCost = r.Price;
    slot.NewCost = r.Price;
    slot.StockAmount = r.StockAmount;
    slot.DryMatter = r.DryMatter;
    table.Slots.push_back(std::move(slot));
  }
  return true;
}

void BuildNutrientCodeTable(TFormulationWorkspace& ws, TNutrientCodeTable& table) {
  table.clear();
  for (const TNutrientAnalysisRecord& n : ws.Lists->NutrientList)
    if (n.IsGroup == 0) table.push_back(CutCode(n.Code));
}

bool FillIngredientContent(TFormulationWorkspace& ws, const std::string& ingredientCode,
                           const TNutrientCodeTable& codes, TIngredientContent& content) {
  const TIngredientStockRec* r = FindIngredient(ws.Lists->ClientIngredients, ingredientCode);
  if (r == nullptr) return false;
  content.IngredientCode = CutCode(ingredientCode);
  content.DryMatter = r->DryMatter;
  content.Values.assign(codes.size(), 0.0);
  for (const TNutrientAmountRec& n : r->Nutrients)
    for (size_t i = 0; i < codes.size(); ++i)
      if (codes[i] == CutCode(n.NutrientCode)) {
        content.Values[i] = n.Amount;
        break;
      }
  return true;
}

double NutrientContent(const TIngredientContent& content, const TNutrientCodeTable& codes, const std::string& code) {
  for (size_t i = 0; i < codes.size(); ++i)
    if (codes[i] == code) return i < content.Values.size() ? content.Values[i] : 0;
  return 0;
}

double NutrientGroupContent(const TFormulationWorkspace& ws, const TIngredientContent& content,
                            const std::string& groupCode) {
  const TGroupRecord* g = FindGroup(ws.Lists->NutrientGroups, groupCode);
  if (g == nullptr) return 0;
  double sum = 0;
  for (const std::string& m : g->Members) sum += NutrientContent(content, ws.NutrientCodes, CutCode(m));
  return sum;
}

bool IngredientGroupMembers(const TFormulationWorkspace& ws, const std::string& groupCode,
                            std::vector<std::string>& members) {
  members.clear();
  const TGroupRecord* g = FindGroup(ws.Lists->IngredientGroups, groupCode);
  if (g == nullptr) return false;
  for (const std::string& m : g->Members) members.push_back(CutCode(m));
  return true;
}

bool IsIngredientGroupMember(const TFormulationWorkspace& ws, const std::string& groupCode,
                             const std::string& ingredientCode) {
  std::vector<std::string> members;
  if (!IngredientGroupMembers(ws, groupCode, members)) return false;
  for (const std::string& m : members)
    if (m == ingredientCode) return true;
  return false;
}

bool SupplyAvailable(const TClientIngredientSlot& slot) {
  return slot.Consider == 'A' || (slot.Consider != 'N' && slot.StockAmount > 0);
}

bool ConsiderIngredient(const TSpecBuffer& buffer, const TClientIngredientSlot& slot) {
  if (!SupplyAvailable(slot)) return false;
  for (const TSpecBufferEntry& e : buffer.Entries)
    if (e.Kind == ekIngredient && e.Code == slot.IngredientCode && e.Maximum == 0) return false;
  return true;
}

}  // namespace feeds
