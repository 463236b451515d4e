#include "frontend/feeds/engine/matrix.h"

#include <cmath>

#include "frontend/feeds/engine/forminputs.h"
#include "platform/dialogs/dialogs.h"

namespace feeds {

namespace {

int SlackSign(char sense) { return sense == 'L' ? 1 : sense == 'G' ? -1 : 0; }
char Reversed(char sense) { return sense == 'L' ? 'G' : sense == 'G' ? 'L' : 'E'; }
double BoundOf(const TSpecBufferEntry& e, char sense) { return sense == 'L' ? e.Maximum : e.Minimum; }

bool RealMaximum(const TSpecBufferEntry& e) {
  return (e.Kind == ekNutrient || e.Kind == ekNutrientGroup) ? e.Maximum < 5e36 : e.Maximum < 100;
}

// The supply of a slot under the stock limit: unlimited for A, none for N, else the stock.
double Supply(const TClientIngredientSlot& slot) {
  if (slot.Consider == 'A') return 5e37;
  if (slot.Consider == 'N') return 0;
  return slot.StockAmount;
}

bool WithoutDryMatter(const TClientIngredientSlot& slot) { return !(slot.DryMatter > 1e-9); }

bool SupplyLimited(const TFormulationWorkspace& ws, const TClientIngredientSlot& slot) {
  const double supply = Supply(slot);
  return ws.StockLimit && supply > 0 && supply < ws.MixWeight;
}

}  // namespace

double SubtractCoefficient(double old, double x) {
  const double value = old - x;
  if (std::fabs(value) <= std::fabs(old) * 1e-4) return 0;
  if (std::fabs(value - 1) <= 1e-4) return 1;
  return value;
}

std::string EntrySenses(const TSpecBufferEntry& e) {
  if (e.Kind == ekIngredient && e.Maximum == 0) return "";
  if (e.Minimum == e.Maximum) return "E";
  std::string senses;
  if (e.Minimum > 0) senses += 'G';
  if (RealMaximum(e)) senses += 'L';
  return senses;
}

bool IngredientColumn(const TFormulationWorkspace& ws, const TClientIngredientSlot& slot) {
  if (!ConsiderIngredient(ws.SpecBuffer, slot)) return false;
  return !(ws.DryMatter && WithoutDryMatter(slot));
}

void SetupSizes(TFormulationWorkspace& ws) {
  const auto& slots = ws.ClientTable.Slots;
  const auto& entries = ws.SpecBuffer.Entries;
  ws.ColumnSlots.clear();
  ws.Rows.clear();
  ws.SupplyList.clear();

  for (size_t i = 0; i < slots.size(); ++i) {
    if (!IngredientColumn(ws, slots[i])) {
      if (ws.DryMatter && ConsiderIngredient(ws.SpecBuffer, slots[i]))
        dialogs::MessageDlg("Ingredient " + slots[i].IngredientCode +
                                " has no dry matter and is left out of the dry-matter formulation.",
                            dialogs::mtWarning, dialogs::mbOK);
      continue;
    }
    ws.ColumnSlots.push_back(static_cast<int>(i));
  }
  for (int c = 0; c < ws.ColumnCount(); ++c) {
    const TClientIngredientSlot& slot = slots[ws.ColumnSlots[c]];
    if (!SupplyLimited(ws, slot)) continue;
    ws.SupplyList.push_back(slot.IngredientCode);
    ws.Rows.push_back({-1, c + 1, 'L'});
  }
  ws.SupplyLimitedCount = static_cast<int32_t>(ws.SupplyList.size());
  ws.Rows.push_back({-1, 0, 'E'});  // the mix row

  auto addRows = [&ws](int entry, int column) {
    for (char sense : EntrySenses(ws.SpecBuffer.Entries[entry])) ws.Rows.push_back({entry, column, sense});
  };
  const size_t beforeNutrients = ws.Rows.size();
  for (size_t e = 0; e < entries.size(); ++e)
    if (entries[e].Kind == ekNutrient || entries[e].Kind == ekNutrientGroup) addRows(static_cast<int>(e), 0);
  ws.NutrientRowCount = static_cast<int32_t>(ws.Rows.size() - beforeNutrients);
  const size_t beforeIngredients = ws.Rows.size();
  for (int c = 0; c < ws.ColumnCount(); ++c) {
    const std::string& code = slots[ws.ColumnSlots[c]].IngredientCode;
    for (size_t e = 0; e < entries.size(); ++e)
      if (entries[e].Kind == ekIngredient && entries[e].Code == code) addRows(static_cast<int>(e), c + 1);
  }
  ws.IngredientRowCount = static_cast<int32_t>(ws.Rows.size() - beforeIngredients);
  const size_t beforeGroups = ws.Rows.size();
  for (size_t e = 0; e < entries.size(); ++e)
    if (entries[e].Kind == ekIngredientGroup) addRows(static_cast<int>(e), 0);
  ws.IngredientGroupRowCount = static_cast<int32_t>(ws.Rows.size() - beforeGroups);

  ws.FirstIngredientRow = ws.SupplyLimitedCount + 2 + ws.NutrientRowCount;
  ws.FirstIngredientGroupRow = ws.FirstIngredientRow + ws.IngredientRowCount;
  ws.RowCount = static_cast<int32_t>(ws.Rows.size());
  ws.Matrix.nstruct = ws.ColumnCount();
  ws.Matrix.nrows = ws.RowCount;
  ws.Matrix.ncols = ws.ColumnCount() + ws.RowCount + 1;
}

void SetupTable(TFormulationWorkspace& ws) {
  lp::TLPMatrix& m = ws.Matrix;
  const auto& slots = ws.ClientTable.Slots;
  const auto& entries = ws.SpecBuffer.Entries;
  const int C = ws.ColumnCount();
  const int R = ws.RowCount;
  const int rhs = C + R + 1;
  const bool methodN = ws.OptimalNutrientMode();
  const std::string& opt = ws.OptimisedNutrientCode;
  const int S = ws.SupplyLimitedCount;
  const int mixRow = S + 1;
  TRowNameTable& names = *ws.RowNames;
  names.assign(static_cast<size_t>(R) + 1, TRowName{});
  auto planned = [&ws](int row) -> const TPlannedRow& { return ws.Rows[static_cast<size_t>(row - 1)]; };
  auto isOwnRow = [&](const TSpecBufferEntry& e) { return methodN && e.Kind == ekNutrient && e.Code == opt; };

  double optMin = 0, optMax = kLPInfinity;
  if (methodN)
    for (const TSpecBufferEntry& e : entries)
      if (e.Kind == ekNutrient && e.Code == opt) {
        optMin = e.Minimum;
        optMax = e.Maximum;
        break;
      }

  for (int r = 1; r <= S; ++r) {
    lp::LPSetElement(m, r, rhs, kLPInfinity);
    lp::LPSetSlack(m, r, 1);
  }
  lp::LPSetElement(m, mixRow, rhs, 1);
  lp::LPSetSlack(m, mixRow, 0);

  const int firstNutrientRow = mixRow + 1;
  const int lastNutrientRow = mixRow + ws.NutrientRowCount;
  for (int r = firstNutrientRow; r <= lastNutrientRow; ++r) {
    const TPlannedRow& p = planned(r);
    const TSpecBufferEntry& e = entries[static_cast<size_t>(p.Entry)];
    names[r] = {e.Code, e.Kind == ekNutrient ? rkNutrient : rkNutrientGroup, p.Sense == 'L'};
    const double bound = BoundOf(e, p.Sense);
    double value = 0;
    char sense = p.Sense;
    if (isOwnRow(e)) {
      sense = Reversed(p.Sense);
      const double b = p.Sense == 'L' ? optMax : optMin;
      value = b > 0 ? 1 / b : kLPInfinity;
    } else if (!methodN) {
      value = e.RatioCode.empty() ? bound : 0;
    } else {
      value = e.RatioCode == opt ? bound : 0;
    }
    lp::LPSetElement(m, r, rhs, value);
    lp::LPSetSlack(m, r, SlackSign(sense));
  }

  for (int j = 1; j <= C; ++j) {
    const TClientIngredientSlot& slot = slots[static_cast<size_t>(ws.ColumnSlots[j - 1])];
    TIngredientContent& content = ws.Content;
    FillIngredientContent(ws, slot.IngredientCode, ws.NutrientCodes, content);
    double cost = ws.PriceList == 1 ? slot.NewCost : slot.CurrentCost;
    if (ws.DryMatter) {
      const double f = content.DryMatter < 1e-9 ? 0 : 100 / content.DryMatter;
      if (f < 1e11) {
        // The first nutrient's content stays as fed.
        for (size_t i = 1; i < content.Values.size(); ++i) content.Values[i] *= f;
        cost *= f;
      }
    }
    lp::LPSetElement(m, -1, j, -cost);
    auto contentOf = [&](const std::string& code) { return NutrientContent(content, ws.NutrientCodes, code); };
    lp::LPSetElement(m, mixRow, j, methodN ? contentOf(opt) : 1);

    for (int r = firstNutrientRow; r <= lastNutrientRow; ++r) {
      const TPlannedRow& p = planned(r);
      const TSpecBufferEntry& e = entries[static_cast<size_t>(p.Entry)];
      const double bound = BoundOf(e, p.Sense);
      double coef = e.Kind == ekNutrient ? contentOf(e.Code) : NutrientGroupContent(ws, content, e.Code);
      if (isOwnRow(e)) {
        coef = 1;
      } else {
        if (methodN && e.RatioCode.empty()) coef = SubtractCoefficient(coef, bound);
        if (!e.RatioCode.empty() && !(methodN && e.RatioCode == opt)) {
          const double ratioContent = e.RatioIsGroup != 0 ? NutrientGroupContent(ws, content, e.RatioCode)
                                                          : contentOf(e.RatioCode);
          coef = SubtractCoefficient(coef, bound * ratioContent);
        }
      }
      lp::LPSetElement(m, r, j, coef);
    }

    if (SupplyLimited(ws, slot)) {
      int sr = 1;
      for (int s = 0; s < S; ++s)
        if (ws.SupplyList[static_cast<size_t>(s)] == slot.IngredientCode) {
          sr = s + 1;
          break;
        }
      if (!methodN) {
        lp::LPSetElement(m, sr, j, 1);
        lp::LPSetElement(m, sr, rhs, slot.StockAmount / ws.MixWeight);
      } else {
        const double d = slot.StockAmount / ws.MixWeight * 100;
        for (int k = 1; k <= C; ++k) lp::LPSetElement(m, sr, k, k == j ? 100 - d : -d);
        lp::LPSetElement(m, sr, rhs, 0);
      }
      lp::LPSetSlack(m, sr, 1);
    }

    for (int r = ws.FirstIngredientRow; r <= R; ++r) {
      const TPlannedRow& p = planned(r);
      const TSpecBufferEntry& e = entries[static_cast<size_t>(p.Entry)];
      const bool group = e.Kind == ekIngredientGroup;
      if (!group && p.Column != j) continue;
      const double b = BoundOf(e, p.Sense);
      const double c = !group || IsIngredientGroupMember(ws, e.Code, slot.IngredientCode) ? 100 : 0;
      if (!methodN) {
        lp::LPSetElement(m, r, j, c);
        lp::LPSetElement(m, r, rhs, b);
      } else {
        lp::LPSetElement(m, r, rhs, 0);
        if (!e.RatioCode.empty())
          lp::LPSetElement(m, r, j, c);
        else if (group)
          lp::LPSetElement(m, r, j, c - b);
        else
          for (int k = 1; k <= C; ++k) lp::LPSetElement(m, r, k, k == j ? 100 - b : -b);
      }
      names[r] = {group ? e.Code : slot.IngredientCode, group ? rkIngredientGroup : rkIngredient, p.Sense == 'L'};
      lp::LPSetSlack(m, r, SlackSign(p.Sense));
      if (e.RatioCode.empty()) continue;
      auto isRatioIngredient = [&](const std::string& code) {
        return e.RatioIsGroup != 0 ? IsIngredientGroupMember(ws, e.RatioCode, code) : code == e.RatioCode;
      };
      if (!group) {
        for (int k = 1; k <= C; ++k)
          if (isRatioIngredient(slots[static_cast<size_t>(ws.ColumnSlots[k - 1])].IngredientCode))
            lp::LPSetElement(m, r, k, SubtractCoefficient(lp::LPGetElement(m, r, k), 100 * b));
      } else if (isRatioIngredient(slot.IngredientCode)) {
        lp::LPSetElement(m, r, j, SubtractCoefficient(lp::LPGetElement(m, r, j), 100 * b));
      }
      lp::LPSetElement(m, r, rhs, 0);
    }
  }
}

}  // namespace feeds
