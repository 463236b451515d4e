/*
 * Builds one fixed table of optimiser screens and shows a screen by looking up its row by code.
 * The first call of TvxScreenProcs runs Build, which spells its rows out by hand, apart from the
 * parameter and order text of OBS00100, which PrecisionTable generates from TvxPrecisionLines.
 * After that the table is only read. ShowTvxScreen gets a row from FindTvxScreenProc and passes it
 * with the arguments to ShowScreenProc. The step and condition in a row are plain text: nothing
 * here tests them, so the caller decides when a screen is due.
 */
#include "frontend/expert/rules/optscreens.h"

#include <deque>
#include <stdexcept>

namespace expert {

namespace {

// These fill the second field of a screen row: P in the precision rows, O in the observations, R
// in the recommendations. The prefix of a code does not settle the table, since ROBS21300,
// ROBS22100A, ROBS22100B and ROBS22200 stand under R.
constexpr const char* P = "esp0.db";
constexpr const char* O = "esp1.db";
constexpr const char* R = "esp2.db";

// Shared by OBS01300A and OBS01500A, the headings for a price fall and a price rise, so a change
// here or in kGroupRangeOrder alters both screens. Both names come back in the order text, Group
// without its @.
constexpr const char* kGroupRange = "@Group MinRange";
// Carcass weights and net prices a kilogram are labelled with the classes they are shown in, so the
// labels name the units of the values whatever units the user chose.
constexpr const char* kGroupRangeOrder = "Group MinRange:int [kg1] [$/kg]";

// The precision table's parameters and blanks: the currency label, then per line observed,
// predicted, difference, tolerance and judgement.
std::pair<std::string, std::string> PrecisionTable() {
  // Each line adds its text with a space in front, so params starts with a space that has to go at
  // the end, while order already starts with its label. Ten lines of five names give 50
  // parameters, and the same 50 blanks after the label.
  std::string params, order = "[$]";
  for (const TTvxTableLine& l : TvxPrecisionLines()) {
    const std::string n = l.name;
    // The format alone tells money from counts: anything but "int" is treated as money, so a new
    // format in TvxPrecisionLines makes its line a money line. The std::string makes this a
    // comparison of text; two char pointers would compare addresses.
    const bool money = std::string(l.predictedFormat) != "int";
    // For Sows this adds "SowsObs SowsPred SowsDiff SowsTol @SowsJudge". The line's name is the
    // prefix of all five, so renaming a line renames its parameters too.
    params += " " + n + "Obs " + n + "Pred " + n + "Diff " + n + "Tol @" + n + "Judge";
    const std::string f = money ? ":cur" : ":int";
    // Only the predicted blank takes the line's own format; observed, difference and tolerance
    // share f. Income gives "IncomeObs:cur IncomePred:$0 IncomeDiff:cur IncomeTol:cur
    // IncomeJudge", while Sows has ":int" on all four figures. The judgement carries no format.
    // The names follow the same sequence as in params.
    order += " " + n + "Obs" + f + " " + n + "Pred:" + l.predictedFormat + " " + n + "Diff" + f + " " + n + "Tol" + f +
             " " + n + "Judge";
  }
  // Drops the leading space of params. This relies on TvxPrecisionLines having at least one line:
  // on an empty string substr(1) throws std::out_of_range.
  return {params.substr(1), order};
}

// Runs once, as the initialiser of the static table in TvxScreenProcs. The order of rows matters
// where a code occurs more than once, because FindTvxScreenProc counts such rows from the top.
std::vector<TScreenProc> Build() {
  // A deque leaves its elements where they are when it grows at the end, so pointers handed out
  // earlier stay good. A vector could move its strings, and a short string's characters often lie
  // inside the string object itself. As texts is complete before the table that uses it, it is
  // also destroyed after that table.
  static std::deque<std::string> texts;  // the generated rows' text, kept for the table's life
  // Stores the string and returns a pointer to the stored characters, which holds as long as that
  // element is left unchanged. No capture is needed because texts is static.
  auto keep = [](std::string s) { return texts.emplace_back(std::move(s)).c_str(); };
  // Both strings are locals that end with this function, so the OBS00100 row takes pointers from
  // keep and not from these.
  const auto [tableParams, tableOrder] = PrecisionTable();
  // A row gives code, table, call, parameters, order text, rule step and condition. In each row
  // the parameter names return in the order text in the same sequence, without their @ and with
  // bracketed labels between them; keep to this when adding one. Where a code ends in A, B or C,
  // the A row uses Load, the B row Append and the C row Footer or AppendAndShow, so such a screen
  // is put together from several rows.
  std::vector<TScreenProc> p{
      // Precision check.
      {"*PRINT HEADER", P, TCall::Load, "", "", "every precision check", "first in the report"},
      {"OBS00100", P, TCall::ObserveAlways, keep(tableParams), keep(tableOrder), "precision step 3",
       "always: the predicted against the observed money figures and counts"},
      {"OBS00200", P, TCall::ObserveAlways, "", "", "precision step 4",
       "net revenue correct or high, males and females sold and growers on hand all high"},
      {"OBS00300", P, TCall::ObserveAlways, "", "", "precision step 4",
       "no spare grower floor area, net revenue, pigs sold and growers on hand high"},
      {"OBS00400", P, TCall::ObserveAlways, "", "", "precision step 4", "net revenue low and other costs high"},
      {"OBS00500", P, TCall::ObserveAlways, "", "", "precision step 4", "net revenue high and other costs low"},
      {"OBS00600", P, TCall::ObserveAlways, "", "", "precision step 4", "net revenue low and feed costs high"},
      {"OBS00700", P, TCall::ObserveAlways, "", "", "precision step 4", "net revenue high and feed costs low"},
      {"OBS00800", P, TCall::ObserveAlways, "", "", "precision step 4", "sows on hand high"},
      {"OBS00900", P, TCall::ObserveAlways, "", "", "precision step 4", "sows on hand low"},
      {"OBS01000", P, TCall::ObserveAlways, "", "", "precision step 4", "gilts on hand high"},
      {"OBS01100", P, TCall::ObserveAlways, "", "", "precision step 4", "gilts on hand low"},
      {"OBS01200", P, TCall::ObserveAlways, "", "", "precision step 4", "boars high and sows correct"},
      {"OBS01300", P, TCall::ObserveAlways, "", "", "precision step 4", "boars low and sows correct"},
      {"OBS01400", P, TCall::ObserveAlways, "", "", "precision step 4",
       "sows, growers and income correct, net revenue correct or high, over 5 % of the stalls or farrowing pens spare"},
      {"OBS01500", P, TCall::ObserveAlways, "", "", "precision step 4",
       "sows, growers and income correct, net revenue correct or high, over 5 % of the grower floor spare"},
      {"OBS10000", P, TCall::ObserveAlways, "", "", "precision step 4", "every judgement correct"},
      {"OBS12000", P, TCall::ObserveAlways, "", "", "precision step 4", "always, as the closing screen"},
      // Observations: performance.
      {"*PRINT HEADER", O, TCall::Load, "", "", "every observation analysis", "first in the report"},
      {"OBS01100A", O, TCall::Load, "TotNetRev PerCapital PerSow",
       "[$] TotNetRev:$ [$] PerCapital:dec2s [$] [$] PerSow:$ [$] [$/kg]", "performance step 1",
       "always: the summary of the plan"},
      {"OBS01100B", O, TCall::Append, "@Group @Buyer @Sex SaleWeight Sold Price",
       "Group Buyer Sex SaleWeight:kg1 Sold:dec0 Price:$/kg", "performance step 1", "each sale option of the plan"},
      {"OBS01300A", O, TCall::Load, kGroupRange, kGroupRangeOrder, "performance step 2",
       "each grower group with a sale whose price may fall little before the plan changes"},
      {"OBS01300B", O, TCall::Append, "@Buyer SaleWeight Margin", "Buyer SaleWeight:kg1 Margin:$/kg",
       "performance step 2",
       "a sale whose present net price is less than the minimum range above its lowest stable price"},
      {"OBS01500A", O, TCall::Load, kGroupRange, kGroupRangeOrder, "performance step 3",
       "each grower group with a sale whose price may rise little before the plan changes"},
      {"OBS01500B", O, TCall::Append, "@Kind @Buyer SaleWeight Change", "Kind Buyer SaleWeight:kg1 Change:$/kg",
       "performance step 3",
       "Y: a sale of the plan within the minimum range of its highest stable price; N: a sale outside the plan that a "
       "price rise within the range would bring in"},
      {"OBS01600", O, TCall::Observe, "PigsPerSowPerYear GrowerFCR HerdFCR",
       "PigsPerSowPerYear:dec1 GrowerFCR:dec2 HerdFCR:dec2", "performance step 4", "always"},
      {"OBS01800", O, TCall::Observe, "ReplGilts CostReplGilts RGLowBnd RGUpBnd",
       "ReplGilts:int [$] CostReplGilts:$ [$] RGLowBnd:$ [$] RGUpBnd:$", "performance step 6",
       "replacement gilts are bought and a female grower group could supply them"},
      {"OBS01900", O, TCall::Observe, "HomeGrownGilts RGNumBought RGMaxBuyPrice",
       "HomeGrownGilts:int RGNumBought:int [$] RGMaxBuyPrice:$ [$]", "performance step 6",
       "no replacement gilts are bought"},
      {"OBS11100", O, TCall::Observe, "TotNetRev", "TotNetRev:$ [$]", "performance step 7",
       "net revenue negative but above minus the other overheads"},
      {"OBS11200", O, TCall::Observe, "TotNetRev", "TotNetRev:$ [$]", "performance step 7",
       "net revenue negative, the overheads not covered either"},
      {"OBS11400", O, TCall::Observe, "TotNetRev MinHerdSize MRBrdSow",
       "TotNetRev:$ [$] MinHerdSize:int MRBrdSow:$ [$]", "performance step 8",
       "the herd held at its minimum size with a positive return, net revenue negative"},
      {"OBS11500", O, TCall::Observe, "MRBrdSow MinHerdSize", "MRBrdSow:$ MinHerdSize:int [$]", "performance step 8",
       "the herd held at its minimum size with a positive return"},
      {"OBS11700", O, TCall::Observe, "MRDrySowStall", "MRDrySowStall:$", "performance step 9",
       "an existing piggery without dry sow stalls, where one would pay"},
      {"OBS11800", O, TCall::Observe, "MRDrySowStall", "MRDrySowStall:$", "performance step 9",
       "a new design without dry sow stalls, where one would pay"},
      // Observations: marginal returns, when a resource is under-used.
      {"OBS12300", O, TCall::Observe, "", "", "marginal return step 1", "an existing piggery, capital binding"},
      {"OBS12400", O, TCall::Observe, "MRCapital", "[$] MRCapital:$", "marginal return step 2",
       "a new design whose capital returns more at the margin than on average"},
      {"OBS12500", O, TCall::Observe, "MRBrdSow", "[$] MRBrdSow:$", "marginal return step 3",
       "an existing piggery, one more sow would pay"},
      {"OBS12600", O, TCall::Observe, "MRBrdSow", "[$] MRBrdSow:$", "marginal return step 4",
       "a new design, one more sow would pay"},
      {"OBS12800", O, TCall::Observe, "MRDrySowStall", "[$] MRDrySowStall:$", "marginal return step 5",
       "an existing piggery, stalls binding, dry sows already in pens or no spare floor"},
      {"OBS12900", O, TCall::Observe, "MRDrySowStall", "[$] MRDrySowStall:$", "marginal return step 5",
       "an existing piggery, stalls binding and dry sows not yet kept in pens"},
      {"OBS13100", O, TCall::Observe, "MRDrySowStall", "[$] MRDrySowStall:$", "marginal return step 5",
       "a new design, stalls binding, dry sows already in pens or no spare floor"},
      {"OBS13200", O, TCall::Observe, "MRDrySowStall", "[$] MRDrySowStall:$", "marginal return step 5",
       "a new design, stalls binding, dry sows not in pens and spare grower floor"},
      {"OBS13300", O, TCall::Observe, "MRFarrPen PerDay", "[$] MRFarrPen:$ [$] PerDay:$", "marginal return step 6",
       "an existing piggery whose farrowing pens bind"},
      {"OBS13400", O, TCall::Observe, "MRFarrPen PerDay", "[$] MRFarrPen:$ [$] PerDay:$", "marginal return step 6",
       "a new design whose farrowing pens bind"},
      {"OBS13500", O, TCall::Observe, "MRPermLabour", "[$] MRPermLabour:$", "marginal return step 7",
       "permanent labour binding"},
      {"OBS13700", O, TCall::Observe, "MRWeanerFloorArea", "[m²] [$] MRWeanerFloorArea:$", "marginal return step 8",
       "an existing piggery whose weaner floor binds"},
      {"OBS13800", O, TCall::Observe, "MRWeanerFloorArea PerDay", "[m²] [$] MRWeanerFloorArea:$ [$] PerDay:$",
       "marginal return step 8", "a new design whose weaner floor binds"},
      {"OBS13900", O, TCall::Observe, "MROtherFloorArea", "[m²] [$] MROtherFloorArea:$", "marginal return step 9",
       "an existing piggery whose grower floor binds"},
      {"OBS14000", O, TCall::Observe, "MROtherFloorArea", "[m²] [$] MROtherFloorArea:$", "marginal return step 9",
       "a new design whose grower floor binds"},
      // Observations: resource notes.
      {"OBS14100", O, TCall::Observe, "", "", "resource note 1", "casual labour only"},
      {"OBS14200", O, TCall::Observe, "MRPermLabour", "[$] MRPermLabour:$", "resource note 2",
       "permanent labour returns less than it costs"},
      {"OBS14300", O, TCall::Observe, "MRCapital AverageReturn", "[$] [$] MRCapital:$ [$] AverageReturn:$ [$]",
       "resource note 3", "a new design whose capital returns less at the margin than on average"},
      {"OBS14400", O, TCall::Observe, "", "", "resource note 4", "some sale options were not eligible"},
      {"OBS14500", O, TCall::Observe, "", "", "resource note 5", "the plan carries sale constraints"},
      // Recommendations.
      {"*PRINT HEADER", R, TCall::Load, "", "", "every recommendations analysis", "first in the report"},
      {"REC02100", R, TCall::Recommends, "MinHerdSize MRBrdSow", "MinHerdSize:int MRBrdSow:$ [$]", "key step 1",
       "the herd held at its minimum size with a positive return"},
      {"REC02200", R, TCall::Recommends, "", "", "key step 2", "dry sows could go into pens beside the stalls"},
      {"REC02300", R, TCall::Recommends, "", "", "key step 3", "permanent labour returns less than it costs"},
      {"REC02400", R, TCall::Recommends, "MRCapital AverageReturn", "MRCapital:$ AverageReturn", "key step 4",
       "a new design whose capital returns less at the margin than on average"},
      {"REC21000", R, TCall::Recommends, "Percent @Constraint", "Percent:dec0 Constraint", "constraint step 1",
       "each significant constraint in turn, most used first, until one is refused"},
      {"REC21100A", R, TCall::Load, "", "", "constraint step 2", "the constraints chosen for relaxing"},
      {"REC21100B", R, TCall::Append, "@Constraint Ratio", "Constraint Ratio:dec2", "constraint step 3",
       "each chosen constraint with its ratio to the reference proportion"},
      {"REC21100C", R, TCall::Footer, "", "", "constraint step 4", "at least one constraint chosen"},
      {"REC21150A", R, TCall::Load, "", "", "constraint step 4", "the chosen constraints' new levels accepted"},
      {"REC21150B", R, TCall::Append, "@Constraint Level Days", "Constraint Level:dec0 Days:dec0", "constraint step 4",
       "the farrowing pens' new number and the days a sow may then stay"},
      {"REC21150B", R, TCall::Append, "@Constraint Level Days", "Constraint Level:m²0 Days:dec0", "constraint step 4",
       "the weaner floor's new area and the days a weaner may then stay"},
      {"REC21150B", R, TCall::Append, "@Constraint Level Days", "Constraint Level:dec0 Days", "constraint step 4",
       "any other chosen constraint's new level"},
      {"REC21150C", R, TCall::AppendAndShow, "", "", "constraint step 4", "after the new levels"},
      {"ROBS21300", R, TCall::Observe, "MinProportion TotNetRev", "MinProportion:int TotNetRev:$", "conclusion 1",
       "no resource under-used, every sale eligible and no sale constraints"},
      {"REC21400", R, TCall::Recommends, "MinProportion TotNetRev", "MinProportion:int TotNetRev:$", "conclusion 2",
       "no resource under-used, some sales not eligible"},
      {"REC21500", R, TCall::Recommends, "TotNetRev MinProportion", "TotNetRev:$ MinProportion:int", "conclusion 3",
       "a resource under-used, some sales not eligible"},
      {"REC21600", R, TCall::Recommends, "MinProportion TotNetRev", "MinProportion:int TotNetRev:$", "conclusion 4",
       "no resource under-used, sale constraints"},
      {"REC21700", R, TCall::Recommends, "TotNetRev MinProportion", "TotNetRev:$ MinProportion:int", "conclusion 5",
       "a resource under-used, sale constraints"},
      {"ROBS22100A", R, TCall::Load, "", "[$] [$] [$]", "history", "two or more analysed runs"},
      {"ROBS22100B", R, TCall::Append, "@Dataset TotNetRev PerCapital @Change", "Dataset TotNetRev PerCapital Change",
       "history", "each analysed run"},
      {"ROBS22200", R, TCall::Observe, "", "", "closing", "no conclusion was shown"},
  };
  // The three REC21150B rows have the same code and parameters and differ in how Level and Days
  // are formatted. Their place among themselves is the variant number: 0 for the farrowing pens, 1
  // for the weaner floor, 2 for any other constraint. Swapping them, or putting another row of
  // that code in front, would change the format a given variant picks.
  return p;
}

}  // namespace

// The sequence of these lines is the sequence of the groups in both generated strings of OBS00100,
// so a line added, dropped or moved here changes parameters and blanks together.
const std::vector<TTvxTableLine>& TvxPrecisionLines() {
  // The second value formats the predicted figure only, and also decides whether the line counts
  // as money. The list is static, so the returned reference stays valid after the call.
  static const std::vector<TTvxTableLine> lines{
      {"NetRevenue", "$"},   {"Income", "$0"},   {"FeedCost", "$0"}, {"OtherCost", "$"}, {"MaleSold", "int"},
      {"FemaleSold", "int"}, {"Growers", "int"}, {"Sows", "int"},    {"Gilts", "int"},   {"Boars", "int"}};
  return lines;
}

// Callers share one table and get a reference to it, so pointers to its rows stay valid until the
// program's statics are destroyed.
const std::vector<TScreenProc>& TvxScreenProcs() {
  // Built on the first call. The language lets one thread run the initialiser while others wait,
  // and if Build throws, the next call tries again.
  static const std::vector<TScreenProc> procs = Build();
  return procs;
}

// Searches from the top and returns a pointer into the shared table, which the caller does not
// own. The result is null for an unknown code, for a variant beyond the last row of that code and
// for a negative variant, which counts down away from 0.
const TScreenProc* FindTvxScreenProc(const std::string& code, int variant) {
  // The && chain lets variant count down only on rows whose code matches. For REC21150B with
  // variant 2, the first row takes it from 2 to 1, the second from 1 to 0, and the third finds 0
  // and is returned. "*PRINT HEADER" is left out because it occurs once in each of the three
  // tables, so the code alone would not say which is meant.
  for (const auto& p : TvxScreenProcs())
    if (code == p.code && code != "*PRINT HEADER" && variant-- == 0) return &p;
  return nullptr;
}

// The returned number is that of ShowScreenProc, passed on unchanged.
int ShowTvxScreen(TScreenCalls& calls, const std::string& code, const std::vector<TArg>& args, int variant) {
  const TScreenProc* proc = FindTvxScreenProc(code, variant);
  // A code or variant without a row is treated as a programming error: it throws before calls is
  // used, so nothing has been shown by then. Asking for "*PRINT HEADER" ends here too.
  if (!proc) throw std::logic_error("no optimiser screen " + code);
  return ShowScreenProc(calls, *proc, args);
}

}  // namespace expert
