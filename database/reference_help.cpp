// The help pages a new collection ships with: one short HTML page per screen (what it is for, its
// commands) in the system folder's Help folder, and the help.db row that names each screen's page.
// Screens without a row get "Help topic not found !".

#include <filesystem>

#include "database/reference.h"
#include "database/schema.h"
#include "platform/rtl/files.h"

// The tables below are laid out by hand, column by column.
// clang-format off

namespace database {

namespace {

struct Page {
  const char* form;  // the window's component name
  const char* title;
  const char* purpose;
  const char* commands;
};

const Page kPages[] = {
    {"pxwMainForm", "Porvex",
     "The main window. Every screen opens inside it. The menus change with the module chosen: Clients, Porvex "
     "model, Feeds, Tarvix, NC and Setup.",
     "Choose a module from the tool bar or the menu; Run starts the growth model on the current data set (Porvex "
     "model) or the optimiser on the current Tarvix data set (Tarvix). F1 shows the help of the window in front."},
    {"frmTableCleanup", "Table Cleanup",
     "Finds stored simulations whose data set no longer exists and comparison-list entries whose simulation no "
     "longer exists.",
     "Investigate Porvex records: counts both kinds and asks before deleting each; a deleted simulation takes its "
     "rows in the report tables with it. Close."},
    {"ClientManageFM", "Porvex Client Management",
     "The list of clients shared by the growth model, the optimiser and the feed formulation, with one client's "
     "details.",
     "Search by code; add, copy, rename and delete a client; export and import a client through a client file."},
    {"frmExportClient", "Export Client", "Writes the current client, with all its data, to a client file.",
     "Choose the file, then Export."},
    {"frmImportClient", "Import Client",
     "Reads a client file and adds one of its clients under a code that is free here.",
     "Choose the file and the client, give the new code, then Import."},
    {"DataSetListfm", "Porvex Model Data Set Database",
     "The first page of a growth-model data set: the current client's data sets, with a summary of the one "
     "selected.",
     "Search by code; copy, delete, import, export and print data sets; Next goes to the simulation options."},
    {"SimOptfm", "Porvex Model Simulation Options",
     "The run-wide options of the data set: reproduction and when the run ends, sales, housing and batching, "
     "climatic effects and output frequency.",
     "Previous and Next move along the data-set pages; F6 opens the next page."},
    {"PigFM", "Individual Pig Description",
     "The animal simulated: sex, genotype (and a change of genotype), its state at the start, weaning age and "
     "growth promotants.",
     "Previous and Next move along the data-set pages."},
    {"GrowerHousingfm", "Grower Pig Housing and Climate",
     "The pen types a growing pig passes through and the climate periods of each pen, each left at an age or a "
     "weight.",
     "Add, delete and copy pens (Copy pen type) and climate periods; Previous and Next."},
    {"GrowerFeedingRegimesFm", "Grower Feeding Regimes",
     "The ordered feeding regimes of a growing pig: from which age or weight each diet is fed, the wastage, the "
     "gut limit and how much is offered.",
     "Add, insert and delete regimes; Previous and Next."},
    {"AltBuyersfm", "Marketing Details",
     "The buyers (at most three) to whom the pigs can be sold, each with its carcase yield, marketing cost and P2 "
     "adjustment.",
     "Add and delete buyers; the buyers themselves are kept in the Buyers List."},
    {"DisHistoryFM", "Disease History",
     "The diseases the pigs meet during the run: which, chronic or acute, how severe, when, and any treatment.",
     "Add and delete rows; the lists of diseases and treatments are edited on their own screens."},
    {"BreederHerdInfFm", "Breeder Herd Information",
     "The reproduction data of a breeding sow per parity: tuning factors, mortalities and weaning age.",
     "Previous and Next move along the data-set pages."},
    {"BreederFeedFm", "Sow and Piglet Feeding Regimes",
     "The feeding regimes of each parity and reproductive stage (piglet, pregnant, lactating, pre-mating).",
     "Choose the parity; add and delete regimes; copy a parity's regimes."},
    {"BreederHousingfm", "Breeder Pig Housing and Climate",
     "The pens of the breeding herd, one per reproductive stage, and the climate periods of each.",
     "Add and delete climate periods; Previous and Next."},
    {"SimulateCurrentDSfm", "Simulate Data Set",
     "A read-only summary of the current data set before it is run.", "Run starts the growth model; Previous."},
    {"SimMultfm", "Simulate multiple Data Sets",
     "Runs the growth model for several data sets of the current client, one after the other.",
     "Tick the data sets, then Run; each is validated and its input report archived."},
    {"Climatefm", "Climatic Environment",
     "The shared list of named climates and, for each, its hourly records of temperature, wind and humidity.",
     "Add, copy and delete climates; import records from a climate text file or a data logger's export."},
    {"BuyersListfm", "Buyers List",
     "The shared list of buyers, each with its carcase yield, base price and price schedule.",
     "Add, copy and delete buyers; Edit schedule opens the buyer's price grid."},
    {"PriceChedfm", "Edit Buyers Schedule",
     "A buyer's prices by carcase weight class (rows) and P2 fat class (columns).",
     "Add and delete weight classes; copy a weight class."},
    {"GenListfm", "Genotypes List",
     "The shared list of genotypes: each names a parent genotype and tunes it with nine factors per sex.",
     "Add, copy and delete genotypes; edit the factors of each sex."},
    {"DiseaseEditFm", "List of Diseases", "The diseases a disease history can name, with their effects.",
     "Add and delete diseases."},
    {"TreatmentEditFM", "Treatments", "The treatments a disease history can name, with their lags.",
     "Add and delete treatments."},
    {"CopyPenTypefm", "Copy pen type", "Copies the current grower pen, with its climate periods, to a new pen.",
     "Give the new pen code, then OK."},
    {"ImpDataSetfm", "Import Data Sets",
     "Imports chosen growth-model data sets from an exchange folder into a client.",
     "Choose the folder and the data sets, change their names where needed, then Import."},
    {"ExportDatasetfm", "Export Data Sets",
     "Writes chosen data sets of the current client, with everything they refer to, into an exchange folder.",
     "Choose the data sets and the folder, then Export."},
    {"TVXDataSetfm", "TARVIX Data Set Management",
     "The first page of an optimiser data set: the client's Tarvix data sets and the grower groups of the one "
     "selected, with their share of the herd.",
     "Add, copy, delete, import and export data sets; attach growth-model runs to grower groups; Next."},
    {"PigPrSalConfm", "Pig Prices and Sales Constraints",
     "For each grower group its buyers, the carcase price at each sale weight and the sale constraints.",
     "Previous and Next move along the Tarvix pages."},
    {"TvxWasteFm", "Tarvix Waste",
     "The client's water use and composition, and the daily output of each class of stock.",
     "Previous and Next move along the Tarvix pages."},
    {"TarVixFormulatefm", "Formulate Tarvix Strategy",
     "A summary of the Tarvix data set before the optimiser runs.", "Formulate runs the optimiser; Previous."},
    {"FeasFm", "Feasibility Of Investment In Pig Production",
     "Tests whether an optimised piggery pays for the capital it needs.",
     "Choose an optimiser run, give the loan terms, then Calculate; Print."},
    {"TvxReportfm", "Tarvix Report", "The results of optimiser runs, newest first.",
     "Choose a run; Preview and Print."},
    {"TvxInputReportfm", "Input Reports", "The inputs of the client's Tarvix data sets.",
     "Choose a data set; Preview and Print."},
    {"BldRepFM", "Porvex Wizard",
     "The expert wizard's screens: its observations on the last run, then its recommendations, one at a time.",
     "Next and Prev move through the observations, Skip remaining Observations goes to the end; Yes adopts a "
     "recommendation in the strategy being developed, No leaves it."},
};

std::string Escaped(const char* text) {
  std::string out;
  for (const char* c = text; *c; ++c) {
    switch (*c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += *c;
    }
  }
  return out;
}

std::string FileOf(const Page& p) {
  std::string name = p.form;
  for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
  return name + ".html";
}

}  // namespace

void WriteHelpPages(const std::string& helpFolder) {
  rtl::ForceDirectories(helpFolder);
  for (const Page& p : kPages) {
    const std::string html = "<html><head><meta charset=\"utf-8\"><title>" + Escaped(p.title) +
                             "</title></head><body>\n<h1>" + Escaped(p.title) + "</h1>\n<p>" + Escaped(p.purpose) +
                             "</p>\n<h2>Commands</h2>\n<p>" + Escaped(p.commands) + "</p>\n</body></html>\n";
    rtl::SaveFileText((std::filesystem::path(helpFolder) / FileOf(p)).string(), html);
  }
}

namespace detail {

void AddHelpRows(ReferenceTable& help) {
  for (const Page& p : kPages) help.rows.push_back({Cell(p.form), Cell(""), Cell(FileOf(p)), Cell(p.title)});
}

}  // namespace detail

}  // namespace database
