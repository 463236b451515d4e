/*
 * Builds the printed report of a simulation's inputs and archives it under the simulation's
 * number. TGenInRepfm drives the work: SectionsOf reads what kind of run it is, InputReportLayout
 * composes the sections and hides those that do not apply, and MakeInputReport binds them to
 * tables and paginates. The layout holds placeholders instead of data; while the pages are made, a
 * Values object fills them from the data module's current rows, the units table or computed texts.
 * The data module's cursors are shared state: the placeholders read wherever they stand.
 */
#include "frontend/results/inputreport.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <regex>

#include "frontend/results/archive.h"
#include "frontend/results/reportshow.h"
#include "frontend/shell/data/dsfacts.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/pxglob.h"
#include "frontend/shell/data/reportdm.h"
#include "platform/db/structure.h"
#include "platform/dialogs/dialogs.h"
#include "platform/report/qt/render.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/numtext.h"
#include "platform/rtl/strutils.h"

namespace results {

namespace {

using report::Band;
using report::BandKind;
using report::Element;
using report::Section;

// The 210 mm of an A4 sheet less 6.35 at each side leaves 197.3. The widths of a Form line or of
// the columns of a Rows section must add up to no more than this, as neither function checks the
// sum.
constexpr double kWidth = 210 - 2 * 6.35;
// The height of one line of text: Form steps down by it, and Rows gives it to its detail and units
// lines.
constexpr double kLine = 4.6;

// A text cell; "{table.FIELD}" and "{text.name}" in it are filled in as the report is made.
Element Cell(const std::string& text, double x, double y, double width, bool bold = false, double size = 8) {
  return TextElement(text, x, y, width, size, bold);
}

Band MakeBand(BandKind kind, const std::string& name, double height, std::vector<Element> elements) {
  Band b;
  b.kind = kind;
  b.name = name;
  b.height = height;
  b.elements = std::move(elements);
  return b;
}

// A section of lines of cells: each line's cells (text, width) side by side.
using Line = std::vector<std::pair<std::string, double>>;
// The whole section is a single detail band whose height follows from its content: 6 for a title,
// kLine for each line and 2 of space below. Two lines without a title give 2 * 4.6 + 2 = 11.2, so
// adding a line needs no other change.
Section Form(const std::string& name, const std::string& title, const std::vector<Line>& lines) {
  Section s;
  s.name = name;
  std::vector<Element> elements;
  double y = 0;
  if (!title.empty()) {
    elements.push_back(Cell(title, 0, 0, kWidth, true, 10));
    y = 6;
  }
  for (const Line& line : lines) {
    double x = 0;
    for (const auto& [text, width] : line) {
      elements.push_back(Cell(text, x, y, width));
      // Each cell starts where the one before it ends, so the width of a caption also sets where
      // its value begins.
      x += width;
    }
    y += kLine;
  }
  s.bands.push_back(MakeBand(BandKind::Detail, name + "Detail", y + 2, std::move(elements)));
  return s;
}

// A section of one line per row of its data: the title and headings once, then the cells.
struct Column {
  // Both texts may hold placeholders, the heading too, because titles and headings pass through
  // the same filling as the values.
  std::string heading, value;
  double width;
};
// Makes a title band with the headings, a detail band repeated for the rows of the data that
// MakeInputReport binds to this name, and an empty closing band as spacing. unitRow matches the
// columns by position and may be shorter; columns past its end get no unit.
Section Rows(const std::string& name, const std::string& title, const std::vector<Column>& columns,
             const std::vector<std::string>& unitRow = {}) {
  Section s;
  s.name = name;
  std::vector<Element> head{Cell(title, 0, 0, kWidth, true, 10)};
  std::vector<Element> cells;
  // Headings of narrow columns wrap onto a second line.
  constexpr double headingHeight = 6.6;
  double x = 0;
  for (size_t i = 0; i < columns.size(); ++i) {
    const Column& c = columns[i];
    // One millimetre of each column's width is kept free as the gap to its neighbour.
    Element heading = Cell(c.heading, x, 6, c.width - 1, true, 7);
    heading.wordWrap = true;
    heading.height = headingHeight;
    head.push_back(heading);
    if (i < unitRow.size()) head.push_back(Cell(unitRow[i], x, 6 + headingHeight, c.width - 1, false, 7));
    cells.push_back(Cell(c.value, x, 0.5, c.width - 1, false, 7));
    x += c.width;
  }
  // With a units line the head is 6 + 6.6 + 4.6 = 17.2 high, without one 6 + 6.6 + 0.5 = 13.1.
  s.bands.push_back(
      MakeBand(BandKind::Title, name + "Head", 6 + headingHeight + (unitRow.empty() ? 0.5 : kLine), std::move(head)));
  s.bands.push_back(MakeBand(BandKind::Detail, name + "Detail", kLine, std::move(cells)));
  s.bands.push_back(MakeBand(BandKind::Summary, name + "End", 3, {}));
  return s;
}

// The table names become part of the placeholders, which lets growers and breeders share the
// columns: with climate "gclimate" the third column asks for gclimate.ChangeEnvAt and the computed
// text gclimateexit. Both names must be keys of tables_ in Values. The fourth column is left to
// the caller because it holds either a stocking density or a pen area.
std::vector<Column> PenColumns(const std::string& pen, const std::string& climate, const std::string& third,
                               const std::string& thirdValue) {
  return {{"Pen Code", "{" + pen + ".PENTYPCODE}", 22},
          {"Number of pens", "{" + pen + ".NUMPENSTYP}", 22},
          {"Change to next pen at", "{" + climate + ".ChangeEnvAt} {text." + climate + "exit}", 40},
          {third, thirdValue, 38},
          {"Pigs / Pen", "{" + pen + ".PIGSPERPEN}", 20}};
}

std::vector<Column> ClimatePenColumns(const std::string& pen, const std::string& climate) {
  // The heading of the fourth column is itself a placeholder, since this one section serves both
  // kinds of housing. Values::Text picks heading, unit and figure by the housing option, so they
  // have to be changed together.
  auto c = PenColumns(pen, climate, "{text.housing3heading}", "{text." + pen + "area}");
  // Twelve columns share the page width, so the pen columns narrow here.
  const double widths[] = {16, 14, 26, 20, 12};
  for (size_t i = 0; i < 5; ++i) c[i].width = widths[i];
  c.push_back({"Floor Type", "{text." + climate + "floor}", 18});
  c.push_back({"Radiant Heat Supply", "{" + climate + ".RADHEAT}", 20});
  c.push_back({"Spray Cooling ", "{text." + climate + "spray}", 24});
  c.push_back({"Floor Heating ", "{text." + climate + "floorheat}", 24});
  c.push_back({"Wet Skin Min/Max %", "{text." + climate + "wetskin}", 22});
  return c;
}

// The order of the columns matters to the climateUnits list in InputReportLayout, which matches
// them by position: counted from 0, temperature stands under column 1, wind speed under 5 and
// moisture under 9. The pen code is a computed text because it belongs to the pen table and not to
// the climate table.
std::vector<Column> ClimateOfPen(const std::string& climate) {
  const std::string t = "{" + climate + ".";
  return {{"Pen Code", "{text." + climate + "pen}", 20},
          {"Max Sum.", t + "MAXSUM}", 16},
          {"Min Sum.", t + "MINSUM}", 16},
          {"Max Win.", t + "MAXWIN}", 16},
          {"Min Win.", t + "MINWIN}", 16},
          {"Wind Sum.", t + "ASSUM}", 14},
          {"Aut.", t + "ASAUT}", 12},
          {"Win.", t + "ASWIN}", 12},
          {"Spr.", t + "ASSPR}", 12},
          {"Moist. Sum.", t + "AMSUM}", 16},
          {"Aut.", t + "AMAUT}", 12},
          {"Win.", t + "AMWIN}", 12},
          {"Spr.", t + "AMSPR}", 12}};
}

std::vector<Column> FeedingColumns(const std::string& t) {
  // The prefix ends with the dot, so adding a field name and a closing brace completes a
  // placeholder. The widths come to 197, which leaves next to nothing of the page. The last column
  // asks for the table name followed by "intake", which Text answers for gfeed and bfeed.
  const std::string p = "{" + t + ".";
  return {{"Regime starts", p + "Ageorwgt} " + p + "Start}", 36},
          {"Diet code", p + "DIETCODE}", 22},
          {"Feed Waste, %", p + "FEEDWASTE}", 20},
          {"Gut Limit Factor", p + "GLIMFACTOR}", 22},
          {"Intake Option", p + "INTOPT}", 22},
          {"Feed Intake Details", "{text." + t + "intake}", 75}};
}

// Paired by index with the captions in kFactorNames, so an entry added here needs its partner
// there. It also has to be listed under both factor tables in kRangesFields, or its value is
// printed without the ranges formatting.
const std::vector<std::string> kFactors = {"PBED", "PBPD", "SOPDVEI", "IOPDVEI", "ERFM", "FIF", "P2VARF", "Activity"};
const char* const kFactorNames[] = {"Potential body energy deposition",
                                    "Potential body protein deposition",
                                    "Slope of protein deposition vs energy intake",
                                    "Intercept of protein deposition vs energy intake",
                                    "Energy requirement for maintenance",
                                    "Feed intake",
                                    "P2 backfat variability",
                                    "Activity level"};

// Gives one heading line and eight factor lines. Both genotype sections append them to lines of
// their own, each with its own table name, because the initial and the changed genotype stand on
// different rows.
std::vector<Line> FactorLines(const std::string& table) {
  std::vector<Line> lines{{{"Growth Tuning Factors (Standard = 1.0):", kWidth}}};
  for (size_t i = 0; i < kFactors.size(); ++i)
    lines.push_back({{kFactorNames[i], 90}, {"{" + table + "." + kFactors[i] + "}", 40}});
  return lines;
}

}  // namespace

// The answers come from current rows, so the wanted data set must be current before the call. Only
// the first letter of the climate option counts, in either case: " yes" gives 'Y', and a blank
// option gives 'N'.
InputSections SectionsOf(shell::TPORVEXDMFM& dm, shell::TReportDMFM& report) {
  InputSections s;
  s.sow = IsSowRun(report, &dm);
  const std::string climate = rtl::UpperCase(rtl::Trim(dm.PorvexDataSet.FieldByName("SIMCLIMAT").AsString()));
  s.climate = climate.empty() ? 'N' : climate[0];
  s.existingHousing = shell::facts::IsExistingHousing(dm);
  s.growthHormone = shell::facts::UsesGrowthHormone(dm);
  s.genotypeChange = shell::facts::ChangesGenotype(dm);
  return s;
}

// All sections are built whatever the run, and their visibility is set by name at the end. The
// section names therefore work as keys, repeated in the show calls and in the sectionData of
// MakeInputReport; a section renamed here must be renamed in both.
report::Layout InputReportLayout(const InputSections& in) {
  report::Layout l;
  l.name = "Input report";
  l.page.paper = "A4";
  Element box = Cell("", 0, 0, kWidth, false);
  box.kind = report::ElementKind::Box;
  box.height = 14;
  box.fill = 0xD8D8D8;
  box.radius = 3;
  // Starts 42 before the right edge and is 40 wide, so the right-aligned page number ends 2 short
  // of the edge, mirroring the creation time that starts at 2.
  Element pages = Cell("Page ", kWidth - 42, 8, 40);
  pages.kind = report::ElementKind::SystemValue;
  pages.system = report::SystemKind::PageOfPages;
  pages.align = report::HAlign::Right;
  Element created = Cell("Created: ", 2, 8, 80);
  created.kind = report::ElementKind::SystemValue;
  created.system = report::SystemKind::DateTime;
  l.bands.push_back(
      MakeBand(BandKind::PageHeader, "HeaderBand", 17,
               {box, Cell("PORVEX MODEL DATA SET REPORT", 2, 1.5, kWidth - 4, true, 12), created, pages}));
  // A bare strip: the layout's own detail band has nothing to show, since the content comes from
  // the sections.
  l.bands.push_back(MakeBand(BandKind::Detail, "DetailBand", 0.1, {}));
  Element rule = Cell("", 0, 0.5, kWidth);
  rule.kind = report::ElementKind::Line;
  rule.height = 0;
  l.bands.push_back(
      MakeBand(BandKind::PageFooter, "FooterBand", 11,
               {rule, Cell("Client: {client.ClientCode}", 0, 1.5, 60), Cell("Report: {dataset.DATASET}", 60, 1.5, 60),
                Cell("Run on {text.runon}", 120, 1.5, kWidth - 120), Cell("{text.product}", 0, 6, kWidth)}));

  // 'Y' and 'T' both count as climate here. They part further down, where 'Y' shows the seasonal
  // figures and 'T' the climate files.
  const bool climate = in.climate != 'N';
  std::vector<Section>& s = l.sections;
  std::vector<Line> options{
      {{"Data set:", 30}, {"{dataset.DATASET}", 30}, {"{dataset.Description}", kWidth - 60}},
      {{"Alternative sales were requested at,", 60}, {"{text.sales} {text.saleunit}", kWidth - 60}},
      {{"Final sale made at:", 60}, {"{text.lastsale} {text.lastchange}", kWidth - 60}},
      {{"Housing option:", 60}, {"{dataset.GHOUSOPT}", kWidth - 60}},
      {{"A new batch of:", 60},
       {"{dataset.BATCHSIZE} pigs   Enters  first Pen Type every {dataset.BATCHINT} days", kWidth - 60}},
      {{"Simulate climatic effects:", 60}, {"{dataset.SIMCLIMAT}", kWidth - 60}},
      {{"Starting date:", 60}, {"{dataset.STARTDATE}", kWidth - 60}}};
  // Added at this point to keep the line right after the starting date. Form works out positions
  // and height from the list, so the lines that follow simply move down.
  if (in.climate == 'Y') options.push_back({{"Hemisphere:", 60}, {"{text.hemisphere}", kWidth - 60}});
  options.push_back({{"Transfer grower data to TARVIX:", 60}, {"{dataset.TransferDataToTarvix}", kWidth - 60}});
  options.push_back({{"Grower diet specs:", 60},
                     {"{dataset.BPPcntSatisfied} proportion of pigs in pen to satisfy the requireents.", kWidth - 60}});
  s.push_back(Form("SimulationOptions", "PORVEX MODEL SIMULATION OPTIONS", options));
  s.push_back(Form("Reproduction", "",
                   {{{"Female to reproduce", 60}, {"{pig.Reproduce}", kWidth - 60}},
                    {{"Finish simulation when sow has completed Parity:", 80}, {"{pig.ENDPARITY}", kWidth - 80}},
                    {{"Sow RB/RM diet specs", 60},
                     {"{dataset.BPDEPOS} % max. body protein loss at current/minimum DEI without limiting reproduction",
                      kWidth - 60}}}));
  s.push_back(Form("OutputOptions", "",
                   {{{"Output to standard reports every", 60}, {"{dataset.OUTFRQ} {text.outfrqunit}", kWidth - 60}},
                    {{"Output non-standard variables", 60}, {"{dataset.OUTFRENSTD}", kWidth - 60}}}));
  s.push_back(Rows("GrowerHousing1", "GROWER HOUSING",
                   PenColumns("ghouse", "gclimate", "Stocking Density Factor", "{ghouse.STOCKDENS}")));
  // The single unit sits at index 3, under Pen Area; the empty strings before it hold the places
  // of the columns without a unit.
  s.push_back(Rows("GrowerHousing2", "GROWER HOUSING", PenColumns("ghouse", "gclimate", "Pen Area", "{ghouse.PENAREA}"),
                   {"", "", "", "{units.M2}", ""}));
  s.push_back(
      Rows("GrowerHousing3", "GROWER HOUSING AND CLIMATE", ClimatePenColumns("ghouse", "gclimate"),
           {"", "", "", "{text.m2heading}", "", "", "{units.Watts}", "{units.Temperature}", "{units.Temperature}"}));
  s.push_back(Rows("BreederHousing1", "BREEDER HOUSING",
                   PenColumns("bhouse", "bclimate", "Stocking Density Factor", "{bhouse.STOCKDENS}")));
  s.push_back(Rows("BreederHousing2", "BREEDER HOUSING",
                   PenColumns("bhouse", "bclimate", "Pen Area", "{bhouse.PENAREA}"), {"", "", "", "{units.M2}", ""}));
  s.push_back(
      Rows("BreederHousing3", "BREEDER HOUSING AND CLIMATE", ClimatePenColumns("bhouse", "bclimate"),
           {"", "", "", "{text.m2heading}", "", "", "{units.Watts}", "{units.Temperature}", "{units.Temperature}"}));
  const std::vector<std::string> climateUnits{"", "{units.Temperature}",  "", "", "", "{units.MetresPerSecond}", "", "",
                                              "", "{units.GramsPerkgAir}"};
  s.push_back(Rows("SeasonalClimate", "SEASONAL CLIMATE: temperatures, average wind speed and air moisture",
                   ClimateOfPen("gclimate"), climateUnits));
  s.push_back(Rows("BreederSeasonalClimate", "BREEDER SEASONAL CLIMATE", ClimateOfPen("bclimate"), climateUnits));
  s.push_back(
      Rows("ClimateFile", "CLIMATE FILES",
           {{"Pen Code", "{text.gclimatepen}", 30}, {"Climate file used", "{text.gclimatefile}", kWidth - 30}}));
  s.push_back(
      Rows("BreederClimateFile", "BREEDER CLIMATE FILES",
           {{"Pen Code", "{text.bclimatepen}", 30}, {"Climate file used", "{text.bclimatefile}", kWidth - 30}}));
  s.push_back(
      Form("PigDescription", "INDIVIDUAL PIG DESCRIPTION",
           {{{"Sex", 60}, {"{pig.PigSex}", kWidth - 60}},
            {{"Genotype", 60}, {"{genotype.Code} {genotype.Descrip}", kWidth - 60}},
            {{"Age at weaning", 60}, {"{pig.AGEWEAN} {text.weanunit}", kWidth - 60}},
            {{"At the start of simulation:", kWidth}},
            {{"Age of pig", 60}, {"{pig.STRTAGE} {units.Days}", kWidth - 60}},
            {{"Weight of pig", 60}, {"{pig.STRTWEIGHT} {units.Kg}", kWidth - 60}},
            {{"Body fat of pig", 60}, {"{pig.StartFat} {pig.KGorP2}", kWidth - 60}},
            {{"Value of pig", 60}, {"{pig.STRTVAL} {units.CostPerPig}", kWidth - 60}},
            {{"Non-feed, non marketing, variable costs", 60}, {"{pig.VarCost} {units.CostPerPig}", kWidth - 60}}}));
  s.push_back(Form("GrowthHormone", "",
                   {{{"Growth hormone", 40},
                     {"Start at {pig.GHStart} {text.ghunit} and end at {pig.GHFinish} {text.ghunit}", kWidth - 40}},
                    {{"Treatment effectiveness:", 60}, {"{pig.GHEFFEC}", kWidth - 60}}}));
  s.push_back(Form("SowAtStart", "",
                   {{{"Age of gilt at first mating:", 80}, {"{pig.AGEFIRSTM} weeks", kWidth - 80}},
                    {{"Parity (zero for gilts before mating):", 80}, {"{pig.STRTPARITY}", kWidth - 80}},
                    {{"Reproductive status:", 80}, {"{pig.ReprodStatus}", kWidth - 80}},
                    {{"Stage of reproductive state:", 80}, {"{pig.STRTSTAGE} days", kWidth - 80}}}));
  // The parent genotype comes first and the nine factor lines follow, which makes ten lines and a
  // band of 6 + 46 + 2 = 54.
  std::vector<Line> genotype{{{"Parent genotype", 60}, {"{genotype.Code} {genotype.Descrip}", kWidth - 60}}};
  for (const Line& line : FactorLines("genotypefactors")) genotype.push_back(line);
  s.push_back(Form("Genotype", "GENOTYPE DETAILS", genotype));
  std::vector<Line> change{
      {{"At {pig.CHGENDAYS} days of age", 60}, {"Change genotype to {chgenotype.Code}", kWidth - 60}},
      {{"Revert to initial genotype at {pig.CHGENEND} days of age", kWidth}},
      {{"Parent genotype", 60}, {"{chgenotype.Descrip}", kWidth - 60}}};
  for (const Line& line : FactorLines("chgenotypefactors")) change.push_back(line);
  s.push_back(Form("GenotypeChange", "GENOTYPE CHANGE DETAILS", change));
  s.push_back(Rows("GrowerFeeding", "GROWER FEEDING REGIMES", FeedingColumns("gfeed")));
  s.push_back(Rows("Marketing", "MARKETING  DETAILS",
                   {{"Buyer", "{text.buyer}", 60},
                    {"Carcase yield factor", "{alternativebuyers.CARCYIELD}", 40},
                    {"Marketing costs / pig sold", "{alternativebuyers.MARKCOST} / pig {units.CostPerPig}", 60}}));
  s.push_back(Rows("BreederHerd", "BREEDER HERD INFORMATION  Reproduction tuning factors(standard = 1.00)",
                   {{"Parity", "{sowreprod.PARITY}", 14},
                    {"Birth Weight", "{sowreprod.BWEIGHT}", 20},
                    {"Milk Prodn", "{sowreprod.MPROD}", 20},
                    {"Weaning to Mating Interval", "{sowreprod.WMINTERV}", 26},
                    {"Returns", "{sowreprod.RETURNS}", 18},
                    {"Lit. Size (pigs)", "{sowreprod.LITTERSIZE}", 22},
                    {"% stillborn", "{sowreprod.MORTSTB}", 22},
                    {"% live birth to weaning", "{sowreprod.MORTLIVE}", 28},
                    {"Weaning Age (days)", "{sowreprod.WAGE}", 24}}));
  Section sowFeeding = Rows("SowFeeding", "SOW & PIGLET FEEDING REGIMES", FeedingColumns("bfeed"));
  sowFeeding.newPage = true;
  // Rows returns the title, detail and closing bands in that order. Inserting after the first puts
  // the parity heading between title and rows, and makes it the band at index 1 that is given its
  // group below. Another band placed before it would shift that index.
  sowFeeding.bands.insert(sowFeeding.bands.begin() + 1, MakeBand(BandKind::GroupHeader, "SowFeedingParity", kLine + 1,
                                                                 {Cell("Parity: {bfeed.Parity}", 0, 0.5, 60, true)}));
  sowFeeding.bands[1].group = "Parity";
  s.push_back(std::move(sowFeeding));

  // Which sections show, by the kind of run.
  auto show = [&l](const char* name, bool visible) { l.SetVisible(name, visible); };
  for (const char* sowOnly : {"Reproduction", "SowAtStart", "BreederHerd", "SowFeeding"}) show(sowOnly, in.sow);
  // Just one of the three grower housing sections shows: the third with climate, otherwise the
  // second for existing housing and the first for the rest. The breeder sections follow the same
  // rule but need a sow run too. A sow run with climate 'T' thus shows GrowerHousing3,
  // BreederHousing3 and both climate file sections, whatever its housing option.
  show("GrowerHousing1", !climate && !in.existingHousing);
  show("GrowerHousing2", !climate && in.existingHousing);
  show("GrowerHousing3", climate);
  show("BreederHousing1", !climate && !in.existingHousing && in.sow);
  show("BreederHousing2", !climate && in.existingHousing && in.sow);
  show("BreederHousing3", climate && in.sow);
  show("ClimateFile", in.climate == 'T');
  show("BreederClimateFile", in.climate == 'T' && in.sow);
  show("SeasonalClimate", in.climate == 'Y');
  show("BreederSeasonalClimate", in.climate == 'Y' && in.sow);
  show("GrowthHormone", in.growthHormone);
  show("GenotypeChange", in.genotypeChange);
  return l;
}

namespace {

// The fields shown in the user's units through the ranges table, by table.
const std::map<std::string, std::vector<std::string>> kRangesFields{
    {"pig", {"AGEWEAN", "STRTAGE", "STRTWEIGHT", "VarCost", "STRTVAL", "GHEFFEC", "AGEFIRSTM"}},
    {"gclimate",
     {"MAXSUM", "MINSUM", "MAXWIN", "MINWIN", "ASSUM", "ASAUT", "ASWIN", "ASSPR", "AMSUM", "AMAUT", "AMWIN", "AMSPR"}},
    {"bclimate",
     {"MAXSUM", "MINSUM", "MAXWIN", "MINWIN", "ASSUM", "ASAUT", "ASWIN", "ASSPR", "AMSUM", "AMAUT", "AMWIN", "AMSPR"}},
    {"gfeed", {"FEEDWASTE", "GLIMFACTOR"}},
    {"bfeed", {"FEEDWASTE", "GLIMFACTOR"}},
    {"genotypefactors", {"PBED", "PBPD", "SOPDVEI", "IOPDVEI", "ERFM", "FIF", "P2VARF", "Activity"}},
    {"chgenotypefactors", {"PBED", "PBPD", "SOPDVEI", "IOPDVEI", "ERFM", "FIF", "P2VARF", "Activity"}},
    {"alternativebuyers", {"CARCYIELD", "MARKCOST"}},
};

// The ranges row a field is shown by: table and field (StartFat and the growth hormone's start and
// end by their kind).
std::pair<std::string, std::string> RangesKey(shell::TPORVEXDMFM& dm, const std::string& table,
                                              const std::string& field) {
  // The factors of the changed genotype are read from the same file through a second cursor, so
  // they share its ranges rows: chgenotypefactors with PBED gives GENOTYPEFACTORS.DB with PBED.
  std::string t = table == "chgenotypefactors" ? "genotypefactors" : table;
  std::string f = field;
  // One field stores the start fat in either measure, and KGorP2 tells which. A value beginning
  // with M, in either case, selects the millimetre row; everything else, blank included, selects
  // the kilogram row.
  if (table == "pig" && field == "StartFat")
    f = rtl::UpperCase(dm.PigTbl.FieldByName("KGorP2").AsString()).rfind("M", 0) == 0 ? "StartFatmmP2" : "StartFatkg";
  if (table == "pig" && (field == "GHStart" || field == "GHFinish")) {
    // Start and finish share this one setting. "Weight" turns GHFinish into GHFinishWeight, while
    // a value that does not begin with W counts as an age and gives GHFinishAge.
    const bool weight = rtl::UpperCase(dm.PigTbl.FieldByName("GHAgeorWeight").AsString()).rfind("W", 0) == 0;
    f = field == "GHStart" ? (weight ? "GHStrtWeight" : "ghstrtAge") : (weight ? "GHFinishWeight" : "GHFinishAge");
  }
  return {rtl::UpperCase(t) + ".DB", f};
}

// Answers the placeholders of the layout: Fill finds them, Value picks the source by the table
// part, and FieldText, Unit or Text supplies the string. It keeps references to both data modules,
// which must outlive it.
class Values {
public:
  // The two genotype files are each opened twice, so that the initial genotype and the one changed
  // to can stand on different rows at once. Both pairs are positioned here and nowhere else; the
  // pig's row must be current beforehand, and a later move to another pig is not followed.
  Values(shell::TPORVEXDMFM& dm, shell::TReportDMFM& report)
      : dm_(dm),
        report_(report),
        genotype_("pxwdata", "genotype.db"),
        factors_("pxwdata", "genotypefactors.db"),
        chGenotype_("pxwdata", "genotype.db"),
        chFactors_("pxwdata", "genotypefactors.db") {
    // The keys are the table parts usable in placeholders. The pointers own nothing, and the last
    // four lead to members of this object, so a copied Values would go on reading the tables of
    // the one it was copied from.
    tables_ = {{"dataset", &dm.PorvexDataSet},  {"pig", &dm.PigTbl},          {"ghouse", &dm.GHousTbl},
               {"gclimate", &dm.GClimateTbl},   {"bhouse", &dm.BHouseTbl},    {"bclimate", &dm.BClimateTbl},
               {"gfeed", &dm.GrowerFeeding},    {"bfeed", &dm.bFeedTbl},      {"alternativebuyers", &dm.AltBuyersTbl},
               {"sowreprod", &dm.SowReprodTbl}, {"client", &dm.ClientTbl},    {"genotype", &genotype_},
               {"genotypefactors", &factors_},  {"chgenotype", &chGenotype_}, {"chgenotypefactors", &chFactors_}};
    const std::string sex = rtl::UpperCase(rtl::Trim(dm.PigTbl.FieldByName("PigSex").AsString())).substr(0, 1);
    // Pigs of sex E are looked up under the factor rows of M.
    const std::string factorSex = sex == "E" ? "M" : sex;
    Position(genotype_, factors_, dm.PigTbl.FieldByName("GenotypeNum").AsInteger(), factorSex);
    Position(chGenotype_, chFactors_, dm.PigTbl.FieldByName("CHGenotypeNum").AsInteger(), factorSex);
    db::Table units("pxwdata", "base_units_1");
    units.Open();
    // One row holds all the units, a field for each class. It is turned into a map once, so that
    // later lookups need no open table; an empty table leaves every unit blank.
    if (!units.IsEmpty())
      for (const auto& f : units.GetFieldDefs()) units_[f.name] = rtl::Trim(units.FieldByName(f.name).AsString());
  }

  // Copies the text between placeholders unchanged and puts the answer of Value in place of each
  // one. "Start at {pig.GHStart} {text.ghunit}" with 70 and days becomes "Start at 70 days".
  // Inserted values are not searched again, and braces that do not fit the pattern stay on the
  // page as written.
  std::string Fill(const std::string& text) {
    // The table part accepts only lower-case letters and digits, so a key of tables_ with a
    // capital or an underscore would not be matched. Being static, the pattern is compiled just
    // once.
    static const std::regex token(R"(\{([a-z0-9]+)\.([A-Za-z0-9_]+)\})");
    std::string out;
    auto last = text.cbegin();
    for (std::sregex_iterator i(text.begin(), text.end(), token), e; i != e; ++i) {
      out.append(last, (*i)[0].first);
      out += Value((*i)[1], (*i)[2]);
      last = (*i)[0].second;
    }
    // Adds what follows the last placeholder, or the whole text if there was none.
    out.append(last, text.cend());
    return out;
  }

private:
  static void Position(db::Table& genotype, db::Table& factors, int64_t number, const std::string& sex) {
    genotype.Open();
    factors.Open();
    // When the number is not found, the cursor is sent past the last row, so that whatever row it
    // stood on is not taken for this genotype.
    if (!genotype.Locate("GenotypeNum", {db::Variant(number)})) genotype.Last(), genotype.Next();
    // A genotype has its factors by sex, so the number alone would not pick the right row.
    factors.Locate("GenotypeNum;Sex", {db::Variant(number), db::Variant(sex)});
  }

  // An unknown table or field, a closed table and an empty one all give a blank. A run that lacks
  // some of the data is therefore printed with gaps instead of stopping the report, but a misspelt
  // placeholder shows up as nothing more than a gap too.
  std::string FieldText(const std::string& table, const std::string& field) {
    const auto t = tables_.find(table);
    if (t == tables_.end() || !t->second->Active() || t->second->IsEmpty()) return "";
    db::Field* f = t->second->FindField(field);
    if (!f) return "";
    const auto ranged = kRangesFields.find(table);
    // The comparison is exact, capitals included: a placeholder must spell the field as
    // kRangesFields does, or its value goes out as plain DisplayText.
    bool inRanges = ranged != kRangesFields.end() &&
                    std::find(ranged->second.begin(), ranged->second.end(), field) != ranged->second.end();
    // These three are missing from kRangesFields because their ranges row is not fixed; RangesKey
    // chooses it from the pig's own settings.
    if (table == "pig" && (field == "StartFat" || field == "GHStart" || field == "GHFinish")) inRanges = true;
    if (!inRanges) return f->DisplayText();
    std::string text = f->FormatText(true);
    const auto [rt, rf] = RangesKey(dm_, table, field);
    // Rewrites text in place, according to the ranges row of this table and field.
    shell::FormatRangesValue(text, rt, rf);
    return text;
  }

  // A class without an entry gives a blank, which Text relies on when it falls back to plain "kg"
  // for the sale unit.
  std::string Unit(const std::string& unitClass) {
    const auto u = units_.find(unitClass);
    return u == units_.end() ? "" : u->second;
  }

  // Words the feed intake according to the first letter of the intake option. A, C, D and S give
  // the amount alone, such as "2"; M and X add the interval, "2 every 7"; any other letter, or a
  // blank option, gives the full form "2 + 0.1 every 7 to 3".
  std::string Intake(db::Table& feed) {
    const std::string option = rtl::UpperCase(rtl::Trim(feed.FieldByName("INTOPT").AsString())).substr(0, 1);
    const auto text = [&](const char* f) { return feed.FieldByName(f).DisplayText(); };
    std::string out = text("Amount");
    const bool none = option == "A" || option == "C" || option == "D" || option == "S";
    const bool everyOnly = option == "M" || option == "X";
    if (!none && !everyOnly) out += " + " + text("ADDKG");
    if (!none) out += " every " + text("Every");
    if (!none && !everyOnly) out += " to " + text("STOPKG");
    return out;
  }

  // Computes the texts that no single field holds. Some names are put together in the layout from
  // a table name and an ending, such as gclimate and exit, so a search for the full name finds
  // only this end of the pair. A name that matches nothing gives a blank.
  std::string Text(const std::string& name) {
    db::Table& ds = dm_.PorvexDataSet;
    if (name == "sales") {
      std::string sales;
      for (int i = 1; i <= 14; ++i) {
        db::Field& f = ds.FieldByName("SALE" + std::to_string(i));
        // Unused sale fields may be null or zero, and both are passed over. With 100, null, 0 and
        // 120 in the first four and nothing in the rest, the text is "100, 120".
        if (f.IsNull() || f.AsFloat() == 0) continue;
        sales += (sales.empty() ? "" : ", ") + f.DisplayText();
      }
      return sales;
    }
    if (name == "saleunit") {
      if (shell::IsSellByAge(dm_)) return "days of age";
      const std::string kg = Unit("Kg");
      return kg.empty() ? "kg dressed weight" : kg + " dressed weight";
    }
    if (name == "lastsale") return ds.FieldByName("LASTCHGVAL").DisplayText();
    if (name == "lastchange") return shell::GetLastPenExitWhen(dm_) == 'A' ? " days Of Age" : "dressed weight";
    if (name == "outfrqunit") return shell::GetOutputFreqUnitsText(dm_);
    if (name == "gclimateexit" || name == "bclimateexit") return shell::GetClimateExitUnits(dm_);
    if (name == "hemisphere") {
      std::string h = ds.FieldByName("HEMISPHERE").AsString();
      // h goes in as the stored code and comes back as the text to print.
      shell::GetHemisphereText(dm_, h);
      return h;
    }
    if (name == "gclimatefloor") return shell::GetGrowerFloorMaterialText(dm_);
    if (name == "bclimatefloor") return shell::GetBreederFloorMaterialText(dm_);
    if (name == "weanunit") {
      const std::string u = shell::GetFieldUnitName("PIG.DB", "AGEWEAN");
      return u.empty() ? "days" : u;
    }
    if (name == "ghunit") {
      const bool weight = rtl::UpperCase(dm_.PigTbl.FieldByName("GHAgeorWeight").AsString()).rfind("W", 0) == 0;
      // The unit is taken from the start field and printed behind the finish as well, since both
      // follow the same setting. Without a stored unit name, kg or days is used.
      const std::string u = shell::GetFieldUnitName("PIG.DB", weight ? "GHStrtWeight" : "GHStrtAge");
      return u.empty() ? (weight ? "kg" : "days") : u;
    }
    if (name == "runon") {
      db::Table& current = report_.currSimulationTbl;
      return current.IsEmpty() ? "" : rtl::DateTimeToStr(current.FieldByName("LastRunStamp").AsDateTime());
    }
    if (name == "product") return "Porvex pig enterprise model   " + CopyrightNotice();
    if (name == "housing3heading")
      return shell::facts::IsExistingHousing(dm_) ? "Pen Area"
             : shell::facts::IsDesignHousing(dm_) ? "Stocking Density Factor"
                                                  : "";
    if (name == "m2heading") return shell::facts::IsExistingHousing(dm_) ? Unit("M2") : "";
    if (name == "ghousearea" || name == "bhousearea") {
      db::Table& pen = name == "ghousearea" ? dm_.GHousTbl : dm_.BHouseTbl;
      // Existing housing prints the pen area and the rest the stocking density. The heading and
      // unit above test the same fact, so the three have to be kept in step.
      const bool existing = shell::facts::IsExistingHousing(dm_);
      std::string text = pen.FieldByName(existing ? "PENAREA" : "STOCKDENS").FormatText(true);
      shell::FormatRangesValue(text, name == "ghousearea" ? "GHOUSE.DB" : "BHOUSE.DB",
                               existing ? "PENAREA" : "StockDens");
      return text;
    }
    if (name == "gclimatepen") return dm_.GHousTbl.FieldByName("PENTYPCODE").AsString();
    if (name == "bclimatepen") {
      // Only the first letter decides the stage: "l2" gives "Lact Sow". A code with another first
      // letter is printed itself, in capitals.
      const std::string code = rtl::UpperCase(rtl::Trim(dm_.BHouseTbl.FieldByName("PENTYPCODE").AsString()));
      static const std::map<std::string, std::string> stages{{"A", "Dry Sow"},
                                                             {"B", "Piglet"},
                                                             {"L", "Lact Sow"},
                                                             {"P", "Pregnant Sow"}};
      const auto st = stages.find(code.substr(0, 1));
      return st == stages.end() ? code : st->second;
    }
    if (name == "gclimatefile") return ClimateFile(dm_.GClimateTbl);
    if (name == "bclimatefile") return ClimateFile(dm_.BClimateTbl);
    // Handles the endings that both climate tables share, after the exact names above had their
    // turn. "gclimatespray" loses its first eight letters and leaves "spray"; a name with neither
    // prefix leaves rest empty and falls through to the tests below.
    for (const char* pen : {"gclimate", "bclimate"}) {
      db::Table& climate = std::string(pen) == "gclimate" ? dm_.GClimateTbl : dm_.BClimateTbl;
      const std::string rest = name.rfind(pen, 0) == 0 ? name.substr(std::strlen(pen)) : "";
      if (rest == "spray") return Ticked(climate, pen, "SprayCool", "Y", "TEMPSCOOL");
      if (rest == "floorheat") return Ticked(climate, pen, "FloorTempOption", "C", "FLOORTMP");
      if (rest == "wetskin") {
        if (!climate.Active() || climate.IsEmpty()) return "";
        // A null limit leaves its side of the slash empty, which keeps it distinct from a real
        // zero: 15 and null give "15.0 / ", 0 and 20 give "0.0 / 20.0".
        const auto one = [&](const char* f) {
          db::Field& v = climate.FieldByName(f);
          return v.IsNull() ? std::string() : rtl::FormatFloat("#0.0", v.AsFloat());
        };
        return one("WETSKINMIN") + " / " + one("WETSKINMAX");
      }
    }
    if (name == "buyer") {
      db::Field* f = dm_.AltBuyersTbl.FindField("AltByerLookUp");
      // Where the table has no lookup field for the buyer's name, the buyer's number is printed in
      // its place.
      return f ? f->DisplayText() : dm_.AltBuyersTbl.FieldByName("BuyerNum").DisplayText();
    }
    if (name == "gfeedintake") return Intake(dm_.GrowerFeeding);
    if (name == "bfeedintake") return Intake(dm_.bFeedTbl);
    return "";
  }

  // A climate temperature counts only while its option is ticked; shown in the user's unit.
  std::string Ticked(db::Table& climate, const std::string& table, const char* option, const char* on,
                     const char* temperature) {
    if (!climate.Active() || climate.IsEmpty()) return "";
    // The letter that counts as ticked differs by option, Y for the spray and C for the floor,
    // which is why the caller passes it. Anything else, blank included, prints "No" and hides a
    // temperature that may still be stored.
    if (rtl::UpperCase(rtl::Trim(climate.FieldByName(option).AsString())) != on) return "No";
    std::string text = climate.FieldByName(temperature).FormatText(true);
    // The placeholder's table name doubles as the file name of the ranges row: gclimate gives
    // GCLIMATE.DB.
    shell::FormatRangesValue(text, rtl::UpperCase(table) + ".DB", temperature);
    return "Yes  " + text;
  }

  // The climate list's name and description of the period's recorded climate.
  std::string ClimateFile(db::Table& climate) {
    db::Field& number = climate.FieldByName("CLIMRECNUM");
    if (number.IsNull()) return "";
    // Opened on first use, since only runs with climate files need the list, and then kept open
    // for the pens that follow.
    if (!climList_.Active()) climList_.Open();
    // A number missing from the list is printed itself, so the reader still sees which climate was
    // asked for.
    if (!climList_.Locate("ClimateRecNum", {number.Value()})) return number.DisplayText();
    return rtl::Trim(climList_.FieldByName("ClimName").AsString()) + "  " +
           rtl::Trim(climList_.FieldByName("ClimDescr").AsString());
  }

  // "text" and "units" are taken before the tables are searched, so neither can serve as a key in
  // tables_.
  std::string Value(const std::string& table, const std::string& field) {
    if (table == "text") return Text(field);
    if (table == "units") return Unit(field);
    return FieldText(table, field);
  }

  shell::TPORVEXDMFM& dm_;
  shell::TReportDMFM& report_;
  db::Table genotype_, factors_, chGenotype_, chFactors_;
  db::Table climList_{"pxwdata", "climlist.db"};
  std::map<std::string, db::Dataset*> tables_;
  std::map<std::string, std::string> units_;
};

}  // namespace

// Each section made by Rows needs an entry in sectionData here, under the name it has in the
// layout. Those made by Form get none, as they show the current rows once.
report::Pages MakeInputReport(shell::TPORVEXDMFM& dm, shell::TReportDMFM& report) {
  const report::Layout layout = InputReportLayout(SectionsOf(dm, report));
  Values values(dm, report);
  report::ReportRun run;
  // The climate sections walk the pens and not the climate table, which gives a line for each pen;
  // its climate figures come from the period refreshed in beforeBand.
  for (const char* s : {"GrowerHousing1", "GrowerHousing2", "GrowerHousing3", "SeasonalClimate", "ClimateFile"})
    run.sectionData[s] = &dm.GHousTbl;
  for (const char* s :
       {"BreederHousing1", "BreederHousing2", "BreederHousing3", "BreederSeasonalClimate", "BreederClimateFile"})
    run.sectionData[s] = &dm.BHouseTbl;
  run.sectionData["GrowerFeeding"] = &dm.GrowerFeeding;
  run.sectionData["Marketing"] = &dm.AltBuyersTbl;
  run.sectionData["BreederHerd"] = &dm.SowReprodTbl;
  run.sectionData["SowFeeding"] = &dm.bFeedTbl;
  // The report holds the pens' notifications back while it walks them, so their climate periods
  // are brought up to each pen here.
  run.beforeBand = [&dm](report::BandEvent& e) {
    // The grower and breeder pens each have a climate table of their own, and only the one that
    // belongs to the pens being walked is refreshed. Without this the lines of later pens would
    // repeat the climate of an earlier one.
    if (e.data == &dm.GHousTbl) dm.GClimateTbl.Refresh();
    if (e.data == &dm.BHouseTbl) dm.BClimateTbl.Refresh();
  };
  // values is captured by reference, which holds because Paginate does all its work before this
  // function returns.
  run.beforeElement = [&values](report::ElementEvent& e) {
    // Texts without a brace are passed by, which spares them the pattern search.
    if (e.text.find('{') != std::string::npos) e.text = values.Fill(e.text);
  };
  return report::Paginate(layout, run);
}

// Archives the report of the first row of the current-simulation table. It returns false both when
// there is no such row, silently, and when making or saving the report throws an rtl::Exception,
// after telling the user; other exceptions pass on to the caller.
bool TGenInRepfm(shell::TPORVEXDMFM& dm, shell::TReportDMFM& report) {
  db::Table& current = report.currSimulationTbl;
  current.First();
  if (current.IsEmpty()) return false;
  // Read before the report is made, as the report's name, the archive file and the failure message
  // all need the number.
  const int64_t simnum = current.FieldByName("SimNum").AsInteger();
  dialogs::HourglassCursor wait;
  try {
    report::Pages pages = MakeInputReport(dm, report);
    pages.name = "Input report " + std::to_string(simnum);
    report::SaveArchive(pages, ArchiveFileOf(simnum));
    return true;
  } catch (const rtl::Exception& e) {
    dialogs::ShowMessage("The inputs report of simulation " + std::to_string(simnum) +
                         " could not be archived: " + e.what());
    return false;
  }
}

}  // namespace results
