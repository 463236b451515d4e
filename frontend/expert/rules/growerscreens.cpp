/*
 * Holds a table of grower screens and turns a screen's arguments into the ordered list of blanks
 * that its call expects. A caller gives a code to ShowGrowerScreen, which finds the row;
 * ShowScreenProc has ScreenValues match the arguments to the row's parameter names and format them
 * in the row's order, and runs the TScreenCalls method that the row selects. The table is built
 * once and its rows hold bare pointers, so the strings generated for numbered screens are kept in
 * static storage. An unlisted code or wrong argument count throws before anything is shown.
 */
#include "frontend/expert/rules/growerscreens.h"

#include <cmath>
#include <deque>
#include <sstream>
#include <stdexcept>

#include "foundation/ranges/unitconv.h"

namespace expert {

namespace {

// Values for a row's table field: P marks the precision check, O the observations and R the
// recommendations. ShowScreenProc does not read that field; the row's call alone decides which
// method runs.
constexpr const char* P = "esg0.db";
constexpr const char* O = "esg1.db";
constexpr const char* R = "esg2.db";

// Parameter lists fix the position of each argument. A caller passes the diet as text, then the
// two weights as numbers in standard units; swapping names here would silently swap the values at
// each call that relies on the old order.
constexpr const char* kDietWeights = "@Diet LW1 LW2";
// With kDietWeights and the arguments "A", 20 and 45 this gives five values: 20 as kg1 text, the
// kg1 label, 45 as kg1 text, the label again, and "A". The order of the blanks is independent of
// the order of the arguments.
constexpr const char* kWeightsDiet = "LW1:kg1 [kg1] LW2:kg1 [kg1] Diet";
// Takes the same three arguments as kWeightsDiet but puts the diet in the first blank. The two are
// not interchangeable, because the values are handed over by position.
constexpr const char* kDietWeightsOrder = "Diet LW1:kg1 [kg1] LW2:kg1 [kg1]";
constexpr const char* kPenWeights = "@Pen LW1 LW2";
// Its first token is Pen, so it works only with a parameter list that names Pen, such as
// kPenWeights; with kDietWeights the lookup in ScreenValues would throw.
constexpr const char* kPenWeightsOrder = "Pen LW1:kg1 [kg1] LW2:kg1 [kg1]";
// A diet's proposal: the diet over its stretch, then the diet and the weight at which to change it.
constexpr const char* kDietProposal = "Diet LW1:kg1 [kg1] LW2:kg1 [kg1] Diet LW1:kg1 [kg1] LW1:kg1 [kg1]";
// Needs M, m, Diet, LW1 and LW2 among the parameters and yields twelve values from those five
// arguments, since a name may be used more than once. Names are compared with case, so M and m are
// two different parameters.
constexpr const char* kMineralProposal = "M m Diet LW1:kg1 [kg1] LW2:kg1 [kg1] Diet LW1:kg1 [kg1] LW1:kg1 [kg1]";

// Assembles the rows in this order: precision and fixed observation rows, numbered observation
// rows, fixed recommendation rows, numbered recommendation rows. FindGrowerScreenProc takes the
// first row with a matching code, so a second row with the same code would never be found by it.
std::vector<TScreenProc> Build() {
  // Each row reads code, table, call, parameters, order, rule, condition. A name used in the order
  // but missing from the parameters is noticed only when that screen is shown, not while the table
  // is built. The reverse is allowed: OBS11215 takes CurM2 and BestM2 without showing them, yet
  // callers must still pass them because the argument count is checked.
  std::vector<TScreenProc> p{
      // Precision check.
      {"*PRINT HEADER", P, TCall::Load, "", "", "every precision check", "first in the report"},
      {"OBS00200", P, TCall::ObserveAlways,
       "@GainText @P2Text @FCRText LWObserv SimGain DiffGain LWToler P2Observ SimP2 DiffP2 P2Toler FCRObserv SimFCR "
       "DiffFCR FCRToler",
       "[g] LWObserv:g SimGain:g DiffGain:g LWToler:g GainText [mm] P2Observ:mm SimP2:mm DiffP2:mm P2Toler:mm P2Text "
       "FCRObserv SimFCR DiffFCR FCRToler FCRText",
       "precision step 3", "always: simulated against observed gain, P2 and FCR at the normal sale weight"},
      {"OBS02115", P, TCall::ObserveAlways, "@Diet", "Diet Diet", "precision rule 1",
       "gain correct, P2 high, FCR correct; a restricted run overlapping an energy-excess run by more than 10 days"},
      {"OBS02120", P, TCall::ObserveAlways, "@Diet", "Diet", "precision rules 2 and 22",
       "P2 high: a restricted run overlapping an amino-acid shortage (rule 2), or an amino-acid shortage (rule 22)"},
      {"OBS02125", P, TCall::ObserveAlways, "", "", "precision rule 3",
       "gain correct, P2 high, FCR correct; each restricted run"},
      {"OBS02130", P, TCall::ObserveAlways, "@Diet", "Diet Diet", "precision rule 4",
       "gain and P2 high, FCR low or correct; a restricted run overlapping a low-energy run by more than 10 days"},
      {"OBS02131", P, TCall::ObserveAlways, "@Diet", "Diet", "precision rule 5",
       "gain and P2 high, FCR high or correct; a restricted run overlapping an energy-excess run"},
      {"OBS02135", P, TCall::ObserveAlways, "@Pen", "Pen", "precision rules 6 and 21",
       "a feeding run overlapping a cold run in a pen (not a very cold one)"},
      {"OBS02140", P, TCall::ObserveAlways, "@Diet", "Diet Diet", "precision rule 7",
       "gain and P2 low, FCR high or correct; a restricted run overlapping a low-energy run"},
      {"OBS02141", P, TCall::ObserveAlways, "@Diet", "Diet", "precision rule 8",
       "gain low or correct, P2 low, FCR low or correct; a restricted run overlapping an energy-excess run"},
      {"OBS02145", P, TCall::ObserveAlways, "@Pen", "Pen", "precision rules 9 and 18",
       "a feeding run overlapping a cold check or a quite cold run in a pen"},
      {"OBS02150", P, TCall::ObserveAlways, "", "", "precision rule 10",
       "gain high, P2 and FCR low; each restricted run"},
      {"OBS02151", P, TCall::ObserveAlways, "", "", "precision rule 11",
       "gain high or correct, P2 low, FCR low or correct; each restricted run when rule 10 showed nothing"},
      {"OBS02155", P, TCall::ObserveAlways, "", "", "precision rule 12", "gain low, P2 and FCR high; a restricted run"},
      {"OBS02160", P, TCall::ObserveAlways, "@Diet", "Diet", "precision rule 13",
       "gain, P2 and FCR high or correct; each genetic-limit and ad lib run"},
      {"OBS02165", P, TCall::ObserveAlways, "@Diet", "Diet", "precision rule 14",
       "gain and P2 low, FCR low or correct; each genetic-limit and ad lib run"},
      {"OBS02170", P, TCall::ObserveAlways, "Age", "Age:int", "precision rule 15",
       "gain high, P2 and FCR low; each energy-excess run"},
      {"OBS02175", P, TCall::ObserveAlways, "Age", "Age:int", "precision rule 16",
       "gain low, P2 and FCR high; each energy-excess run"},
      {"OBS02180", P, TCall::ObserveAlways, "@Diet", "Diet", "precision rule 17",
       "gain and P2 correct, FCR high; each effectively ad lib run"},
      {"OBS02195", P, TCall::ObserveAlways, "@Diet", "Diet", "precision rule 19",
       "gain and P2 correct, FCR low; each effectively ad lib diet once"},
      {"OBS02196", P, TCall::ObserveAlways, "Age", "Age:int", "precision rule 20",
       "gain correct or high, P2 high or correct, FCR low; each restricted diet once"},
      {"OBS02210", P, TCall::ObserveAlways, "", "", "precision rule 23", "gain high, P2 and FCR low"},
      {"OBS02216", P, TCall::ObserveAlways, "", "", "precision rule 24", "gain and P2 high, FCR low or correct"},
      {"OBS02380", P, TCall::ObserveSummary, "@GainText @P2Text @FCRText", "GainText P2Text FCRText",
       "precision closing", "no explanation fitted the judgements"},
      {"OBS02390", P, TCall::ObserveSummary, "", "", "precision closing", "explanations were shown"},
      {"OBS02395", P, TCall::ObserveSummary, "", "", "precision closing", "gain, P2 and FCR all correct"},
      // Observations.
      {"*PRINT HEADER", O, TCall::Load, "", "", "every observation analysis", "first in the report"},
      {"OBS05000", O, TCall::Observe, "Tolerance NormalSaleWeight", "Tolerance:kg1 [kg1] NormalSaleWeight:kg1 [kg1]",
       "observation step 1", "the current buyer's sale weight is not the normal sale weight"},
      {"OBS06000", O, TCall::Observe, "", "", "observation step 2",
       "no seasonal climate, and the pigs' critical temperatures lie outside the user's pig-level temperatures"},
      {"OBS11210", O, TCall::Observe,
       "@BuyerCode @BestBuyer Grades NormalSaleWeight CurLW CurTop CurPig CurM2 BestLW BestTop BestPig BestM2",
       "[kg1] NormalSaleWeight:kg1 BestLW:kg1 BuyerCode BestBuyer Grades:int CurTop BestTop [$] CurPig:$ BestPig:$ "
       "[$/m²] CurM2:$/m² BestM2:$/m²",
       "observation step 3", "always, for an existing facility"},
      {"OBS11215", O, TCall::Observe,
       "@BuyerCode @BestBuyer Grades NormalSaleWeight CurLW CurTop CurPig CurM2 BestLW BestTop BestPig BestM2",
       "[kg1] NormalSaleWeight:kg1 BestLW:kg1 BuyerCode BestBuyer Grades:int BestTop CurTop [$] CurPig:$ BestPig:$",
       "observation step 3", "always, for a facility being designed"},
      {"OBS11220", O, TCall::Observe, "Grades @BestBuyer BestTop BestLW",
       "BestTop Grades:int BestBuyer BestLW:kg1 [kg1]", "observation step 4",
       "the target share in the top grades is above the best buyer's"},
      {"OBS11230", O, TCall::Observe, "@Diet", "Diet", "observation step 5",
       "each amino-acid shortage while the grade target is reachable"},
      {"OBS11240", O, TCall::Observe, "@Diet", "Diet", "observation step 5",
       "each energy-excess run while the grade target is reachable"},
      {"OBS11250", O, TCall::Observe, "", "", "observation step 5",
       "the grade target is reachable and neither amino acids nor energy stand in its way"},
      {"OBSSELLTOHIST", O, TCall::Observe, "@BestBuyer BestLW Current Best Improvement",
       "BestBuyer BestLW:kg1 [kg1] Current:$/m² Best:$/m² [$/m²] Improvement:pct", "observation step 6",
       "an existing facility whose best buyer or sale weight differs from the current one"},
      {"OBSSELLTOHISD", O, TCall::Observe, "@BestBuyer BestLW Current Best Improvement",
       "BestBuyer BestLW:kg1 [kg1] Current Best [$] Improvement:pct", "observation step 6",
       "a facility being designed whose best buyer or sale weight differs from the current one"},
      {"OBS15000", O, TCall::Observe, kDietWeights, kWeightsDiet, "observation step 7", "each genetic-limit run"},
      {"OBS15500", O, TCall::Observe, kDietWeights, kWeightsDiet, "observation step 8", "each feed-limit run"},
      {"OBS16000", O, TCall::Observe, "@LimitText @Diet LW1 LW2", "LimitText LW1:kg1 [kg1] LW2:kg1 [kg1] Diet",
       "observation steps 9 to 12", "each gut, stocking, protein or climate limit run"},
      {"OBS16010", O, TCall::Observe, kDietWeights, kWeightsDiet, "observation steps 13 and 14",
       "each pigs-per-pen or disease limit run"},
      {"OBSMINERALLIMIT", O, TCall::Observe, "@M @m LW1 LW2 @Diet", "M m LW1:kg1 [kg1] LW2:kg1 [kg1] Diet",
       "observation steps 15 and 35", "each potassium or sodium limit run"},
      {"OBSMILDDEF", O, TCall::Observe, "@M LW1 LW2 @Diet", "M LW1:kg1 [kg1] LW2:kg1 [kg1] Diet",
       "observation steps 16 and 36", "each mild potassium or sodium deficiency"},
      {"OBSSEVEREDEF", O, TCall::Observe, "@M @m LW1 LW2 @Diet", "M m LW1:kg1 [kg1] LW2:kg1 [kg1] Diet",
       "observation steps 17 and 37", "each severe potassium or sodium deficiency"},
      {"OBSMILDEXCESS", O, TCall::Observe, "@M @Mc @m LW1 LW2 @Diet", "M M LW1:kg1 [kg1] LW2:kg1 [kg1] Diet Mc m",
       "observation steps 18 and 38", "each mild potassium or sodium excess"},
      {"OBSMAJOREXCESS", O, TCall::Observe, "@M @Mc @m LW1 LW2 @Diet", "M M LW1:kg1 [kg1] LW2:kg1 [kg1] Diet Mc m",
       "observation steps 19 and 39", "each severe potassium or sodium excess"},
      {"OBSINADEQMG", O, TCall::Observe, "LW1 LW2 @Diet", kWeightsDiet, "observation step 26",
       "each mild magnesium deficiency"},
      {"OBSMILDEXCESSMG", O, TCall::Observe, "LW1 LW2 @Diet", kWeightsDiet, "observation step 28",
       "each mild magnesium excess"},
      {"OBSMAJOREXCESSMG", O, TCall::Observe, "LW1 LW2 @Diet", kWeightsDiet, "observation step 29",
       "each severe magnesium excess"},
      {"OBS17002", O, TCall::Observe, kDietWeights, kWeightsDiet, "observation step 70",
       "each run short of total protein and amino acids"},
      {"OBS18000", O, TCall::Observe, kDietWeights, kWeightsDiet, "observation step 71",
       "each run with protein and amino acids in excess"},
      {"OBS19000", O, TCall::Observe, "@Diet Min Max LW1 LW2", "Min Max Diet LW1:kg1 [kg1] LW2:kg1 [kg1]",
       "observation step 72", "each run of imbalanced amino acids"},
      {"OBS20000", O, TCall::Observe, "@Diet Min Max LW1 LW2", "Min Max Diet LW1:kg1 [kg1] LW2:kg1 [kg1]",
       "observation step 73", "a low ME to DE ratio where protein was in excess"},
      {"OBS20020", O, TCall::Observe, "@Diet Min Max LW1 LW2", "Min Max Diet LW1:kg1 [kg1] LW2:kg1 [kg1]",
       "observation step 73", "a low ME to DE ratio where amino acids were imbalanced"},
      {"OBS20030", O, TCall::Observe, "@Diet Min Max LW1 LW2", "Min Max Diet LW1:kg1 [kg1] LW2:kg1 [kg1]",
       "observation step 74", "a low ME to DE ratio with dietary NDF above 20 %"},
      {"OBS21101", O, TCall::Observe, "@Diet DE LW1 LW2", "Diet DE:MJ/kg [MJ/kg] LW1:kg1 [kg1] LW2:kg1 [kg1]",
       "observation step 75", "a gut-limit run on a diet of low energy density"},
      {"OBS21200", O, TCall::Observe, kDietWeights, kDietWeightsOrder, "observation step 76",
       "each run with energy intake above that needed for maximum lean growth"},
      {"OBS21250", O, TCall::Observe, kDietWeights, kDietWeightsOrder, "observation step 77",
       "a feed limit overlapping a low energy intake by more than 10 days"},
      {"OBS23250", O, TCall::Observe, kPenWeights, kPenWeightsOrder, "observation step 78",
       "each run at the stocking limit within a pen"},
      {"OBS24101", O, TCall::Observe, kPenWeights, kPenWeightsOrder, "observation step 79",
       "each very cold run (seasonal climate)"},
      {"OBS24200", O, TCall::Observe, kPenWeights, kPenWeightsOrder, "observation step 80",
       "each cold run (seasonal climate)"},
      {"OBS24191", O, TCall::Observe, kPenWeights, kPenWeightsOrder, "observation step 81",
       "each very hot run (seasonal climate)"},
      {"OBS24800", O, TCall::Observe, kPenWeights, kPenWeightsOrder, "observation step 82",
       "each hot run (seasonal climate)"},
      {"OBS24900", O, TCall::Observe, kPenWeights, kPenWeightsOrder, "observation step 83",
       "each slightly hot run (seasonal climate)"},
      {"OBS25201", O, TCall::Observe, "@Pen Days Percent", "Pen Days:int Percent", "observation step 84",
       "an existing facility's pen below 95 % of the floor space it needs, with days at the limit"},
      {"OBS25102", O, TCall::Observe, "@Pen Percent", "Pen Percent", "observation step 85",
       "an existing facility's pen with more than 110 % of the floor space the pigs need"},
  };
  // Indexed by screen number minus one, so the position of a text ties it to its screen and step:
  // the first goes with OBSPHOS1 and step 41, the last with OBSPHOS9 and step 49. Inserting a text
  // in the middle would shift the later ones.
  const char* phos[9] = {"phosphorus limit",
                         "mild phosphorus deficiency",
                         "slight loss of bone strength",
                         "significant loss of bone strength",
                         "loss of bone strength and intake",
                         "a calcium to phosphorus ratio out of range",
                         "high phytate",
                         "mild phosphorus excess",
                         "severe phosphorus excess"};
  // A deque leaves its existing elements in place when it grows at the end. In a vector, growth
  // would move the strings, and the c_str() pointers already stored in rows could be left
  // dangling.
  static std::deque<std::string> names;  // the generated codes live as long as the table
  // Appends one row whose code and rule are made at run time. Those two are copied into names, but
  // table, params, order and condition are stored as bare pointers, so the caller must pass
  // literals or strings that outlive the table.
  auto add = [&](std::string code, const char* table, TCall call, const char* params, const char* order,
                 std::string rule, const char* condition) {
    // The code goes in first and the rule second; the row below relies on that order when it takes
    // the last but one element as the code and the last as the rule.
    names.push_back(std::move(code));
    names.push_back(std::move(rule));
    p.push_back({names[names.size() - 2].c_str(), table, call, params, order, names.back().c_str(), condition});
  };
  // Steps are numbered 40 + i, so i = 3 gives OBSPHOS3, "observation step 43" and the text
  // phos[2].
  for (int i = 1; i <= 9; ++i)
    add("OBSPHOS" + std::to_string(i), O, TCall::Observe, kDietWeights, kWeightsDiet,
        "observation step " + std::to_string(40 + i), phos[i - 1]);
  // Six screens share one condition text and differ in code and step: OBSTANNIN1 is step 51 and
  // OBSTANNIN6 is step 56.
  for (int i = 1; i <= 6; ++i)
    add("OBSTANNIN" + std::to_string(i), O, TCall::Observe, "@Diet", "Diet",
        "observation step " + std::to_string(50 + i), "tannins reducing digestibility");
  // Continues the same pattern from step 61 for OBSTIA1 to step 66 for OBSTIA6.
  for (int i = 1; i <= 6; ++i)
    add("OBSTIA" + std::to_string(i), O, TCall::Observe, "@Diet", "Diet", "observation step " + std::to_string(60 + i),
        "trypsin inhibitors reducing digestibility");
  // Kept in a list of its own so that these rows follow the numbered observation rows that add has
  // already appended to p. Some codes here begin with OBS but belong to the recommendations: the
  // OBS100011 and OBS100010 rows build the comparison of simulations from a loaded screen, one
  // appended line per simulation, and a closing call.
  const std::vector<TScreenProc> rec{
      {"*PRINT HEADER", R, TCall::Load, "", "", "every recommendation analysis", "first in the report"},
      {"CHANGEBUYER", R, TCall::Recommends, "@BestBuyer BestLW Improvement",
       "BestBuyer BestLW:kg1 [kg1] Improvement:pct", "recommendation step 1",
       "the best buyer or sale weight differs from the current one"},
      {"REC90100", R, TCall::Recommends, kDietWeights,
       "Diet LW1:kg1 [kg1] LW2:kg1 [kg1] Diet LW1:kg1 [kg1] LW2:kg1 [kg1]", "recommendation step 2",
       "an amino-acid shortage not within an imbalance"},
      {"REC90110", R, TCall::Recommends, kDietWeights, kDietProposal, "recommendation step 3",
       "an amino-acid shortage within an imbalance"},
      {"REC90200", R, TCall::Recommends, kDietWeights, kDietProposal, "recommendation step 4",
       "an amino-acid excess not within an imbalance"},
      {"REC90210", R, TCall::Recommends, kDietWeights, kDietProposal, "recommendation step 5",
       "an amino-acid excess within an imbalance"},
      {"REC90510", R, TCall::Recommends, kDietWeights, kDietProposal, "recommendation step 6",
       "a diet of low energy density"},
      {"REC90520", R, TCall::Recommends, "@Diet LW1 LW2 Intake NewIntake Percent",
       "Diet LW1:kg1 [kg1] LW2:kg1 [kg1] LW1:kg1 [kg1] Intake:kg2 [kg2] NewIntake:kg2 [kg2] Percent:pct",
       "recommendation step 7", "energy intake above that needed for maximum lean growth"},
      {"REC90530", R, TCall::Recommends, "@Diet LW1 LW2 Intake NewIntake Percent",
       "Diet LW1:kg1 [kg1] LW2:kg1 [kg1] LW1:kg1 [kg1] Intake:kg2 [kg2] NewIntake:kg2 [kg2] Percent:pct",
       "recommendation step 8", "a feed limit with low energy intake"},
      {"REC90430", R, TCall::Recommends, "@Diet NDF LW1 LW2",
       "NDF Diet LW1:kg1 [kg1] LW2:kg1 [kg1] Diet LW1:kg1 [kg1] LW1:kg1 [kg1]", "recommendation step 9",
       "a diet of high fibre"},
      {"REC90710", R, TCall::Recommends, "@Pen @Remedy LW1 LW2", "Pen Remedy Pen LW1:kg1 [kg1] LW2:kg1 [kg1]",
       "recommendation step 10", "a very cold pen, each remedy scoring above 1.1"},
      {"REC90720", R, TCall::Recommends, "@Pen HeatRequired LowerCritical LW1 LW2",
       "Pen HeatRequired:w [w] LowerCritical:°C [°C] Pen LW1:kg1 [kg1] LW2:kg1 [kg1]", "recommendation step 11",
       "a very cold pen not yet handled"},
      {"REC90725", R, TCall::Recommends, "@Pen Min Max LWa LWb", "Pen Min Max Pen LWa:kg1 [kg1] LWb:kg1 [kg1]",
       "recommendation step 12", "a very hot pen without spray cooling where spray cooling would help"},
      {"REC90730", R, TCall::Recommends, "@Pen @Remedy LW1 LW2", "Pen Remedy Pen LW1:kg1 [kg1] LW2:kg1 [kg1]",
       "recommendation step 13", "a very hot pen, each remedy scoring below 560"},
      {"REC90740", R, TCall::Recommends, "@Pen UpperCritical LW1 LW2",
       "Pen UpperCritical Pen LW1:kg1 [kg1] LW2:kg1 [kg1]", "recommendation step 14", "a very hot pen not yet handled"},
      {"REC90741", R, TCall::Recommends, "@Pen Min Max LWa LWb", "Pen Min Max Pen LWa:kg1 [kg1] LWb:kg1 [kg1]",
       "recommendation step 15", "a hot pen without spray cooling where spray cooling would help"},
      {"REC90731", R, TCall::Recommends, "@Pen @Remedy LW1 LW2", "Pen Remedy Pen LW1:kg1 [kg1] LW2:kg1 [kg1]",
       "recommendation step 16", "a hot pen, each remedy scoring below 560"},
      {"REC90742", R, TCall::Recommends, "@Pen UpperCritical LW1 LW2",
       "Pen UpperCritical Pen LW1:kg1 [kg1] LW2:kg1 [kg1]", "recommendation step 17", "a hot pen not yet handled"},
      {"REC90610", R, TCall::Recommends, "@Pen Days LW1 LW2 Percent",
       "Days:int Pen LW1:kg1 [kg1] LW2:kg1 [kg1] Pen Percent:pct", "recommendation step 18",
       "a run at the stocking limit within a pen"},
      {"REC90611", R, TCall::Recommends, "@Pen Percent", "Pen Percent", "recommendation step 19",
       "an existing facility's pen with more floor space than the pigs need"},
      {"OBS100011A", R, TCall::Load, "", "[$]", "recommendation step 20",
       "every earlier simulation of an existing facility"},
      {"OBS100011B", R, TCall::Append, "@Dataset Profit @Change", "Dataset Profit:$/m² Change",
       "recommendation step 20", "one line per simulation analysed"},
      {"OBS100010A", R, TCall::Load, "", "", "recommendation step 20", "simulations of facilities being designed"},
      {"OBS100010B", R, TCall::Append, "@Dataset Profit @Change", "Dataset Profit:$ Change", "recommendation step 20",
       "one line per simulation analysed"},
      {"OBS100010C", R, TCall::AppendAndShow, "", "", "recommendation step 20", "the end of the comparison"},
      {"RECMILDDEF", R, TCall::Recommends, "@M @m @Diet LW1 LW2", kMineralProposal, "recommendation steps 21 and 41",
       "a mild potassium or sodium deficiency"},
      {"RECSEVEREDEF", R, TCall::Recommends, "@M @m @Diet LW1 LW2", kMineralProposal, "recommendation steps 22 and 42",
       "a severe potassium or sodium deficiency"},
      {"RECMILDEXCESS", R, TCall::Recommends, "@M @m @Diet LW1 LW2", kMineralProposal, "recommendation steps 23 and 43",
       "a mild potassium or sodium excess"},
      {"RECMAJOREXCESS", R, TCall::Recommends, "@M @m @Diet LW1 LW2", kMineralProposal,
       "recommendation steps 24 and 44", "a severe potassium or sodium excess"},
      {"RECDEFMG", R, TCall::Recommends, kDietWeights, kDietProposal, "recommendation step 31",
       "a mild magnesium deficiency"},
      {"RECMILDEXCESSMG", R, TCall::Recommends, kDietWeights, kDietProposal, "recommendation step 33",
       "a mild magnesium excess"},
      {"RECMAJOREXCESSMG", R, TCall::Recommends, kDietWeights, kDietProposal, "recommendation step 34",
       "a severe magnesium excess"},
  };
  // Copies the rows, not their strings. That is enough, because the pointers in rec refer to
  // string literals, which remain valid after rec itself is destroyed.
  p.insert(p.end(), rec.begin(), rec.end());
  // Code suffixes, read with the same index as meaning below. The two arrays must keep the same
  // order, or a screen would carry the condition of another variant.
  const char* variants[6] = {"_CH_AP", "_CL_AP", "_AP", "_CH", "_CL", ""};
  const char* meaning[6] = {"with a high Ca:P ratio and added phytate",
                            "with a low Ca:P ratio and added phytate",
                            "with added phytate",
                            "with a high Ca:P ratio",
                            "with a low Ca:P ratio",
                            "alone"};
  // Holds the condition texts made in the loop, because add stores the condition pointer without
  // copying the text. It is a static deque for the same reason as names: the pointers must survive
  // both further growth and the return from Build.
  static std::deque<std::string> conditions;
  // Four groups with six variants each give 24 rows. The six variants of a group share one step
  // number, 50 + g, and are told apart by code and condition.
  for (int g = 1; g <= 4; ++g)
    for (int v = 0; v < 6; ++v) {
      // For g = 2 and v = 2 the text is "phosphorus group 2 with added phytate", and the row below
      // gets the code PHOS2_AP and "recommendation step 52".
      conditions.push_back("phosphorus group " + std::to_string(g) + " " + meaning[v]);
      // Reads conditions.back(), so the text for this row must have been pushed just before.
      add("PHOS" + std::to_string(g) + variants[v], R, TCall::Recommends, kDietWeights, kDietProposal,
          "recommendation step " + std::to_string(50 + g), conditions.back().c_str());
    }
  // Recommendation steps 61 to 63. The observation steps for OBSTIA use the same numbers, so a
  // step number identifies a rule only together with the words in front of it.
  for (int i = 1; i <= 3; ++i)
    add("RECTANNIN" + std::to_string(i), R, TCall::Recommends, "@Diet", "Diet",
        "recommendation step " + std::to_string(60 + i), "tannins reducing digestibility");
  // Recommendation steps 71 to 73, one for each of RECTIA1 to RECTIA3.
  for (int i = 1; i <= 3; ++i)
    add("RECTIA" + std::to_string(i), R, TCall::Recommends, "@Diet", "Diet",
        "recommendation step " + std::to_string(70 + i), "trypsin inhibitors reducing digestibility");
  return p;
}

// "dec0", "dec1", "dec2": the number rounded to that many decimals; "dec2s" with thousands separators.
std::string DecimalsText(const std::string& format, double x) {
  // The fourth character of the format is the number of decimals: in "dec2s" it is '2', which
  // gives 2. The format must therefore have a digit straight after "dec"; nothing here checks it.
  const std::string text = RoundedText(x, format[3] - '0');
  // Separators are added only for a trailing "s", and a "-" is passed on as it is because it holds
  // no digits to group.
  return format.back() == 's' && text != "-" ? ranges::AddThousandsSeparators(text) : text;
}

// Splits at white space, and several spaces count as one. A token therefore cannot contain a
// space, which also holds for a unit label in brackets. A blank string gives an empty list, and an
// empty word is never returned.
std::vector<std::string> Words(const char* s) {
  std::istringstream in(s);
  std::vector<std::string> w;
  for (std::string x; in >> x;) w.push_back(x);
  return w;
}

}  // namespace

// The table is built on the first call and is constant afterwards, so references and pointers to
// its rows stay valid until static objects are destroyed at program exit.
const std::vector<TScreenProc>& GrowerScreenProcs() {
  // Initialisation of a local static runs once even if several threads arrive together, so Build
  // and its static deques are filled a single time.
  static const std::vector<TScreenProc> procs = Build();
  return procs;
}

// Looks a row up by its exact code, with case, in a linear scan. The result points into the shared
// table, so the caller must not delete it.
const TScreenProc* FindGrowerScreenProc(const std::string& code) {
  // "*PRINT HEADER" is refused because it stands in the table three times, once for each of P, O
  // and R, and the code alone cannot tell which is meant. A caller that needs a header must pick
  // its row from GrowerScreenProcs and pass it to ShowScreenProc.
  for (const auto& p : GrowerScreenProcs())
    if (code == p.code && code != "*PRINT HEADER") return &p;
  return nullptr;
}

// Expects the value in standard units; the class, such as "kg1" or "mm", is handed on unchanged to
// ValueText.
std::string UnitText(const std::string& unitClass, double x) {
  // Catches infinities as well as NaN, so a failed calculation appears as a dash and never reaches
  // the unit conversion.
  if (!std::isfinite(x)) return "-";
  return ranges::ValueText(unitClass, x);
}

// Works in two stages: arguments are bound to parameter names by position, then the order is
// walked and each token adds exactly one value. The length of the result is therefore the number
// of tokens in the order, not the number of arguments.
TValues ScreenValues(const TScreenProc& proc, const std::vector<TArg>& args) {
  const std::vector<std::string> params = Words(proc.params);
  // The counts must agree before any lookup, because the lookup uses an index into params to read
  // args. The exception names the screen and the number of values it takes.
  if (params.size() != args.size())
    throw std::logic_error(std::string(proc.code) + " takes " + std::to_string(params.size()) + " values");
  // Finds an argument by name, with or without the leading "@" in the parameter list, so the order
  // writes Diet where the list has @Diet. The "@" does not affect formatting; whether a value is a
  // text is decided by the argument itself.
  auto arg = [&](const std::string& name) -> const TArg& {
    for (std::size_t i = 0; i < params.size(); ++i)
      if (params[i] == name || params[i] == "@" + name) return args[i];
    // Reached when the order uses a name that the parameter list lacks, which is a mistake in the
    // table row and not in the caller's data.
    throw std::logic_error(std::string(proc.code) + " has no parameter " + name);
  };
  TValues values;
  // A name may occur several times and reads the same argument each time; kDietProposal uses LW1
  // three times, for example.
  for (const std::string& token : Words(proc.order)) {
    // Labels are handled before the lookup because they name a unit and not a parameter. Reading
    // the first character is valid here since Words never returns an empty token.
    if (token.front() == '[') {
      // Drops the first and last characters, so "[kg1]" becomes the label kg1. The closing bracket
      // has to be there, or the last letter of the unit would be lost.
      values.push_back(TValue::Label(token.substr(1, token.size() - 2)));
      continue;
    }
    // Only the first colon separates name and format: "LW1:kg1" gives LW1 and kg1. Without a colon
    // the position is npos, and the whole token is taken as the name.
    const auto colon = token.find(':');
    const TArg& a = arg(token.substr(0, colon));
    // The test for npos is needed because npos + 1 wraps round to 0, and a plain token such as
    // "Diet" would then be taken as its own format.
    const std::string format = colon == std::string::npos ? "" : token.substr(colon + 1);
    // Only a token without a format can show a text. The formatted branches read a.x, which stays
    // 0 for a text argument, so a text given to "X:kg1" would be shown as a zero weight. The last
    // branch takes an unknown format as a unit class, so "int", "pct", "cur" and names starting
    // with "dec" cannot serve as classes. Whole numbers are rounded with halves away from zero,
    // 10.5 to 11, after a check for finite values because llround has no defined result for
    // others.
    if (format.empty())
      values.push_back(a.text ? TValue::Text(a.s) : TValue::Real(a.x));
    else if (format == "int")
      values.push_back(std::isfinite(a.x) ? TValue::Whole(std::llround(a.x)) : TValue::Text("-"));
    else if (format == "pct")
      values.push_back(TValue::Text(PercentText(a.x)));
    else if (format == "cur")
      values.push_back(TValue::Text(std::isfinite(a.x) ? ranges::FormatInUserUnits("$", a.x) : "-"));
    else if (format.rfind("dec", 0) == 0)
      values.push_back(TValue::Text(DecimalsText(format, a.x)));
    else
      values.push_back(TValue::Text(UnitText(format, a.x)));
  }
  return values;
}

// The usual entry when only the code is known. It serves codes that occur once in the table; the
// header rows are not reachable this way.
int ShowGrowerScreen(TScreenCalls& calls, const std::string& code, const std::vector<TArg>& args) {
  const TScreenProc* proc = FindGrowerScreenProc(code);
  // An unknown code is treated as a programming error and throws, so a mistyped code cannot pass
  // as a screen that was shown and gave -1.
  if (!proc) throw std::logic_error("no grower screen " + code);
  return ShowScreenProc(calls, *proc, args);
}

// Takes the row directly, which lets a caller show a row that cannot be found by code. Only
// Recommends and Footer return what the call answered; the other calls give -1.
int ShowScreenProc(TScreenCalls& calls, const TScreenProc& proc, const std::vector<TArg>& args) {
  const std::string code = proc.code;
  // Formatted before the switch, so a wrong argument count throws while the report is still
  // untouched.
  const TValues values = ScreenValues(proc, args);
  // Each enumerator returns from its own case. AppendAndShow passes the code alone, so values
  // computed for such a row are not handed on, although its argument count has still been checked.
  switch (proc.call) {
    case TCall::Observe: calls.observe(code, values); return -1;
    case TCall::ObserveAlways: calls.observeAlways(code, values); return -1;
    case TCall::ObserveSummary: calls.observeSummary(code, values); return -1;
    case TCall::Recommends: return calls.recommends(code, values);
    case TCall::Footer: return calls.footer(code, values);
    case TCall::Load: calls.LoadScreen(code, values); return -1;
    case TCall::Append: calls.AppendObsScreen(code, values); return -1;
    case TCall::AppendAndShow: calls.AppendAndShowObs(code); return -1;
  }
  // Reached only by a call value without a case above. A newly added enumerator would end here and
  // show nothing until it gets a case of its own.
  return -1;
}

}  // namespace expert
