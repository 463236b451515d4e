// The field dictionary of the optimiser result graphs (alias pxwreportsetup): tvsubreport.db names the
// sub-reports, tvfield gives each result field of tvruns (the whole piggery) and rgrower (a grower
// group) a readable alias and the sub-reports it belongs to. Every field belongs to "All results"
// (sub-report 1); each table's sub-reports are numbered from 1 without gaps, so a sub-report's place in
// a table's list is its number.

#include "database/reference.h"
#include "database/schema.h"

// The tables below are laid out by hand, column by column.
// clang-format off

namespace database::detail {

namespace {

struct SubReport {
  const char* name;
};
const SubReport kSubReports[] = {{"All results"}, {"Herd and sales"}, {"Income and costs"}, {"Feed"}, {"Waste"}};

struct ResultField {
  const char* table;
  const char* field;
  const char* alias;
  int subreport;  // besides "All results"
};

const ResultField kFields[] = {
    {"tvruns", "BrdSows", "Breeding sows", 2},
    {"tvruns", "BrdBoars", "Breeding boars", 2},
    {"tvruns", "ReplGilts", "Replacement gilts", 2},
    {"tvruns", "AgeAtWeaning", "Age at weaning", 2},
    {"tvruns", "PigsPerSowPerYear", "Pigs sold per sow per year", 2},
    {"tvruns", "TotalSold", "Pigs sold", 2},
    {"tvruns", "MaleADG", "Male daily gain", 2},
    {"tvruns", "FemaleADG", "Female daily gain", 2},
    {"tvruns", "TotNetRev", "Net revenue", 3},
    {"tvruns", "TotNetRevPerSow", "Net revenue per sow", 3},
    {"tvruns", "TotNetRevPerPigSold", "Net revenue per pig sold", 3},
    {"tvruns", "TotNetRevPerkg", "Net revenue per kg sold", 3},
    {"tvruns", "ITotal", "Sales income", 3},
    {"tvruns", "ITotalPerSow", "Sales income per sow", 3},
    {"tvruns", "CSTCostSum", "Other costs", 3},
    {"tvruns", "CSTCostSumPerSow", "Other costs per sow", 3},
    {"tvruns", "FeedUsedSum", "Feed used", 4},
    {"tvruns", "FeedCostSum", "Feed cost", 4},
    {"tvruns", "FeedCostSumPerSow", "Feed cost per sow", 4},
    {"tvruns", "FeedCostSumPerPigSold", "Feed cost per pig sold", 4},
    {"tvruns", "GrowerFCR", "Grower feed conversion", 4},
    {"tvruns", "HerdFCR", "Herd feed conversion", 4},
    {"tvruns", "TotalWasteTonnesAnnum", "Waste tonnes a year", 5},
    {"tvruns", "NTonnesAnnum", "Nitrogen tonnes a year", 5},
    {"tvruns", "PTonnesAnnum", "Phosphorus tonnes a year", 5},
    {"tvruns", "TotalWasteCostAnnum", "Waste cost a year", 5},
    {"rgrower", "AgeWeaners", "Age of weaners", 2},
    {"rgrower", "AgeGrowers", "Age of growers", 2},
    {"rgrower", "WeanerVetCosts", "Weaner veterinary costs", 3},
    {"rgrower", "GrowerVetCosts", "Grower veterinary costs", 3},
    {"rgrower", "FinisherVetsCosts", "Finisher veterinary costs", 3},
    {"rgrower", "NWasteCost", "Nitrogen waste cost", 3},
    {"rgrower", "WeanersFU", "Weaner feed used", 4},
    {"rgrower", "WeanersFC", "Weaner feed cost", 4},
    {"rgrower", "GrowerFU", "Grower feed used", 4},
    {"rgrower", "GrowersFC", "Grower feed cost", 4},
    {"rgrower", "FinishersFU", "Finisher feed used", 4},
    {"rgrower", "FinishersFC", "Finisher feed cost", 4},
};

}  // namespace

void AddOptimiserFieldRows(std::vector<ReferenceTable>& out) {
  ReferenceTable subreports{Alias::pxwreportsetup, "tvsubreport", {"SubReportNum", "SubReportName"}, {}};
  I num = 0;
  for (const SubReport& s : kSubReports) subreports.rows.push_back({++num, S(s.name)});
  ReferenceTable fields{Alias::pxwreportsetup, "tvfield", {"FieldAlias", "TableName", "FieldName", "Subreport"}, {}};
  for (const ResultField& f : kFields) fields.rows.push_back({S(f.alias), S(f.table), S(f.field), I(1)});
  for (const ResultField& f : kFields) fields.rows.push_back({S(f.alias), S(f.table), S(f.field), I(f.subreport)});
  out.push_back(std::move(subreports));
  out.push_back(std::move(fields));
}

}  // namespace database::detail
