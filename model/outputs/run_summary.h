#pragma once
// A short summary of one run, read back from its output tables: the grower's daily growth table g1
// and its sale-day tables g2buyer1 .. g2buyer3, the sow's day table bsow. What scripts/demo prints
// after each run.

#include <optional>
#include <string>
#include <vector>

namespace db {
class Dataset;
}

namespace sidra {

// Whether the current row of simulations.db is of a run that reached its end: the end of a run writes
// the diets used, and every run that simulated a day used one. A run killed, or stopped before its end
// by a fault or an error box, has none.
bool RunCompleted(const db::Dataset& simulations);

// One buyer's price for the pig on a sale day.
struct SaleSummary {
  int day = 0;
  double lwt = 0;      // kg live
  double carcass = 0;  // kg carcass for the buyer
  double p2 = 0;       // mm, the carcass P2 for the buyer
  std::string buyer;
  double pricePerKg = 0;       // $/kg carcass
  double valuePerPig = 0;      // $
  double marginOverFeed = 0;   // $ a pig: value less the feed cost so far
  double profitPerPigDay = 0;  // $ a pig a day, all costs
  bool best = false;           // the buyer paying most for the pig that day
};

struct GrowerRunSummary {
  int days = 0;                    // simulated days after the pre-run
  double startLwt = 0;             // kg, the data set's start weight
  double endLwt = 0;               // kg
  double adg = 0;                  // kg/d
  double feedOffered = 0;          // kg as fed over the run (dry matter offered / dry-matter content)
  double feedDryMatter = 0;        // kg dry matter eaten
  double fcr = 0;                  // kg feed offered per kg gain
  double endP2 = 0;                // mm
  double peakPdep = 0;             // g/d protein deposition
  std::string reason;              // why the run ended
  std::vector<SaleSummary> sales;  // by day, then buyer
};

struct LitterSummary {
  int parity = 0;
  double born = 0;  // total born
  double bornAlive = 0;
  double weaned = 0;
  int weaningAge = 0;          // days of lactation
  double weaningWeight = 0;    // kg a piglet
  double lactationIntake = 0;  // kg feed offered as fed a day
  double sowWeightChange = 0;  // kg over the lactation
};

struct MatingSummary {
  int parity = 0;
  double lwt = 0;  // kg on the first day of pregnancy
  double p2 = 0;   // mm
};

struct SowRunSummary {
  int days = 0;
  std::vector<MatingSummary> matings;  // each mating of the run, the last one included
  std::vector<LitterSummary> litters;  // the litters weaned
  std::string reason;
};

// The summary of run simnum from the tables of the report alias; nothing when the run wrote no rows.
std::optional<GrowerRunSummary> SummariseGrowerRun(int simnum, const std::string& alias = "pxwreports");
std::optional<SowRunSummary> SummariseSowRun(int simnum, const std::string& alias = "pxwreports");

std::string FormatGrowerSummary(const GrowerRunSummary& s);
std::string FormatSowSummary(const SowRunSummary& s);

}  // namespace sidra
