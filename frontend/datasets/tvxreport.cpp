/*
 * Turns one stored optimiser run into a paged A4 report and puts it on a screen with a run list, a
 * search box and a viewer. Layout places fixed texts and named, empty labels; TvxReportPages opens
 * the run and the section queries, then fills each label during pagination from the kind and field
 * in its name. Label names, section names and query column aliases are thus the contract between
 * the two halves. The form rebuilds its pages when the list moves to another run, and its viewer,
 * preview and print button share that one set.
 */
#include "frontend/datasets/tvxreport.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>
#include <map>

#include "frontend/datasets/rptparts.h"
#include "frontend/datasets/screens.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/pxglob.h"
#include "frontend/shell/data/reportdm.h"
#include "frontend/shell/data/saveall.h"
#include "frontend/shell/mainform.h"
#include "platform/db/query.h"
#include "platform/report/qt/output.h"
#include "platform/report/qt/preview.h"
#include "platform/report/qt/render.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/numtext.h"
#include "platform/ui/field_link.h"

namespace datasets {

namespace {

using report::Band;
using report::BandKind;
using report::Element;
using rpt::kWidth;

// Amounts with thousands separators; head counts (pigs, sows, pens) as whole numbers.
const char* const kNumber = "#,0.00;-#,0.00";
// The part after the semicolon formats negatives, so 1234.5 under kNumber gives 1,234.50 and
// -1234.5 gives -1,234.50, while this format drops the decimals.
const char* const kCount = "#,0;-#,0";

// A label whose text the report fills from the run (its name says how, "run:Field" ...).
Element Value(const std::string& name, double x, double y, double w, report::HAlign align = report::HAlign::Right) {
  // The label starts with no text because the name is the instruction: beforeElement in
  // TvxReportPages splits it at the colon and writes the text. A new kind of name needs a branch
  // there, or the cell stays blank.
  Element e = rpt::Label("", x, y, w, 8);
  e.name = name;
  e.align = align;
  return e;
}
Element Text(const std::string& text, double x, double y, double w, double size = 8, bool bold = false) {
  return rpt::Label(text, x, y, w, size, bold);
}
// In the footer's type, ending at the right edge of its box.
Element RightAligned(Element e) {
  e.align = report::HAlign::Right;
  e.font.size = 8;
  return e;
}

// A text that may be longer than its column: it wraps and its line grows.
Element Wrapped(Element e) {
  e.wordWrap = true;
  e.stretch = true;
  return e;
}

Element Field(const std::string& field, double x, double y, double w, const std::string& format = "",
              report::HAlign align = report::HAlign::Right) {
  // The data element is made from its x and width, so y, type size and height are set afterwards
  // to bring it in line with the 8 point labels beside it. The field must be a column, or an
  // alias, of the data set given to the section.
  Element e = rpt::Data(field, x, w, format);
  e.y = y;
  e.font.size = 8;
  e.height = 4;
  e.align = align;
  return e;
}

// The name ties three places together: the section itself, the selector table and the sectionData
// keys in TvxReportPages. Renaming it in one place hides the section or leaves its detail band
// without rows.
report::Section Section(const std::string& name, std::vector<Band> bands) {
  report::Section s;
  s.name = name;
  s.bands = std::move(bands);
  return s;
}

// The user's unit captions of the report (base_units_1.db), with the standard names when missing.
std::map<std::string, std::string> UnitCaptions() {
  // The map begins with the five standard captions and entries are only ever overwritten, so the
  // at() calls in Layout and TvxReportPages find their keys whatever the table holds.
  std::map<std::string, std::string> u{{"Cost", "$"}, {"Kg", "kg"}, {"t", "t"}, {"M2", "m²"}, {"CostPerkg", "$/kg"}};
  try {
    db::Table t("pxwdata", "base_units_1");
    t.Open();
    // An empty table, an absent column or a blank caption keeps the standard text. A failure to
    // open the table ends in the catch below with the same effect, so the report can still be made
    // without user units.
    if (!t.IsEmpty())
      for (auto& [name, text] : u)
        if (db::Field* f = t.FindField(name); f && !f->AsString().empty()) text = f->AsString();
  } catch (const std::exception&) {
  }
  return u;
}

// Builds every section whatever the user chose; TvxReportPages hides the unwanted ones afterwards.
// Within a band, y is a running cursor that moves 5 per row, and the band's height is taken from
// where it ends, so added rows lengthen the band by themselves.
report::Layout Layout(const TvxReportFacts& facts, const std::map<std::string, std::string>& u) {
  const std::string cur = u.at("Cost"), kg = u.at("Kg"), t = u.at("t"), area = u.at("M2");
  report::Layout layout;
  layout.name = "Tarvix Report";  // the preview's caption and the printed file's name
  layout.page.paper = "A4";
  layout.bands.push_back(rpt::Band(
      BandKind::PageHeader, "Header", 22,
      {Text("TARVIX   REPORT", 0, 0, kWidth, 14, true), Text("Created:", 0, 8, 18),
       rpt::System(report::SystemKind::Date, "", 18, 8, 30),
       rpt::System(report::SystemKind::PageOfPages, "Page ", kWidth - 40, 8, 40), Text("Data set:", 0, 14, 18),
       Value("run:Code", 18, 14, 30, report::HAlign::Left), Value("run:Desc", 50, 14, 100, report::HAlign::Left),
       Value("run:DateLast", kWidth - 40, 14, 40, report::HAlign::Left), rpt::Rule(20.5, kWidth)}));
  // The user name and model line are known when the layout is built and go in as plain text. The
  // client code belongs to the run and is filled in later like the other named labels.
  layout.bands.push_back(
      rpt::Band(BandKind::PageFooter, "Footer", 10,
                {rpt::Rule(0.5, kWidth), Text(facts.userName, 0, 2, 50), Text(facts.modelLine, 52, 2, 60),
                 Text("Client:", 114, 2, 12), Value("run:ClientCode", 126, 2, 20, report::HAlign::Left),
                 RightAligned(rpt::System(report::SystemKind::DateTime, "Printed: ", kWidth - 50, 2, 50))}));

  // Profit summary and resources.
  std::vector<Element> profit{Text("ANNUAL  PROFIT  SUMMARY", 0, 0, kWidth, 11, true),
                              Text(cur, 60, 6, 25),
                              Text("per 100 Cap", 87, 6, 25),
                              Text("/ sow", 114, 6, 25),
                              Text("/ pig", 141, 6, 25),
                              Text(cur + "/" + kg, 168, 6, 25)};
  // The five field names stand in the order of the column heads above: total, per 100 capital, per
  // sow, per pig and per unit of weight. Changing one order without the other prints figures under
  // the wrong head.
  const struct {
    const char* label;
    const char* fields[5];
  } rows[] = {
      {"Total Income", {"ITotal", "ITotalPer100Capital", "ITotalPerSow", "ITotalPerPigSold", "ITotalPerkg"}},
      {"Total Feed Costs",
       {"FeedCostSum", "FeedCostSumPer100Captl", "FeedCostSumPerSow", "FeedCostSumPerPigSold", "FeedCostSumPerkg"}},
      {"Total Other Costs",
       {"CSTCostSum", "CSTCostSumPer100Captl", "CSTCostSumPerSow", "CSTCostSumPerPigSold", "CSTCostSumPerkg"}},
      {"Total Net Revenue",
       {"TotNetRev", "TotNetRevPer100Capital", "TotNetRevPerSow", "TotNetRevPerPigSold", "TotNetRevPerkg"}}};
  // The heads are at 6, so the rows start at 11. Four rows end at 31, the sentence goes at 32, the
  // resources title at 40, its heads at 46 and its first row at 51.
  double y = 11;
  for (const auto& r : rows) {
    profit.push_back(Text(r.label, 0, y, 58));
    // Columns start at 60, 87, 114, 141 and 168, the same places as the heads; a width of 25 in a
    // step of 27 leaves a gap of 2.
    for (int c = 0; c < 5; ++c) profit.push_back(Value(std::string("run:") + r.fields[c], 60 + 27 * c, y, 25));
    y += 5;
  }
  // The sentence is made of separate boxes laid end to end, with left-aligned values in the spaces
  // between the texts. A return per 100 of capital is already a percentage, so 12.5 per 100 reads
  // as 12.50 % with no conversion.
  profit.push_back(Text("This is " + cur, 0, y + 1, 18));
  profit.push_back(Value("run:TotNetRevPerPigSold", 18, y + 1, 20, report::HAlign::Left));
  profit.push_back(Text(" /pig sold, and represents a return to capital of", 40, y + 1, 80));
  profit.push_back(Value("run:TotNetRevPer100Capital", 120, y + 1, 20, report::HAlign::Left));
  profit.push_back(Text("%", 140, y + 1, 5));
  y += 9;
  profit.push_back(Text("RESOURCES", 0, y, kWidth, 11, true));
  y += 6;
  for (auto [text, x] :
       {std::pair{"Used", 60.0}, {"Capital Value", 87.0}, {"Surplus", 114.0}, {"Marginal Return  *", 141.0}})
    profit.push_back(Text(text, x, y, 27));
  y += 5;
  // A null name leaves that cell out, as for casual labour, which shows just the amount used. The
  // counted flag picks whole numbers for the used and surplus columns; the capital and marginal
  // columns keep two decimals.
  const struct {
    std::string label;
    const char *used, *capital, *surplus, *marginal;
    bool counted = false;
  } res[] = {{"Capital", "Cap", "Cap", "SurpCap", "MRCapital"},
             {"Breeding Sows", "BrdSows", "CapBrdSows", "SupBrdSows", "MRBrdSow", true},
             {"Dry Sow Stalls", "DrySowStalls", "CapDrySowStalls", "SurpDrySowStalls", "MRDrySowStall", true},
             {"Farrowing Pens", "FarrPens", "CapFarrPens", "SurpFarrPens", "MRFarrPen", true},
             {"Perm. Labour", "PermLabour", nullptr, "SurpPermLabour", "MRPermLabour"},
             {"Casual Labour", "CasLabour", nullptr, nullptr, nullptr},
             {"Weaner Floor Area (" + area + ")", "WeanerFloorArea", "CapWeanerFloorArea", "SurpWeanerFloorArea",
              "MRWeanerFloorArea"},
             {"Other Floor Area (" + area + ")", "OtherFloorArea", "CapOtherFloorArea", "SurpOtherFloorArea",
              "MROtherFloorArea"}};
  for (const auto& r : res) {
    profit.push_back(Text(r.label, 0, y, 58));
    // The prefix chooses the format at print time: breeding sows become count:BrdSows and print as
    // 250, while permanent labour becomes run:PermLabour and prints as 1.50.
    profit.push_back(Value((r.counted ? "count:" : "run:") + std::string(r.used), 60, y, 25));
    if (r.capital) profit.push_back(Value(std::string("run:") + r.capital, 87, y, 25));
    // The surpluses print "Nil" when they are all but nothing, and so does the capital's return.
    if (r.surplus) profit.push_back(Value((r.counted ? "nilcount:" : "nil:") + std::string(r.surplus), 114, y, 25));
    // The marginal returns print as plain numbers, zero and negative ones included, except that of
    // capital, which goes through the Nil rule.
    if (r.marginal)
      profit.push_back(Value(
          std::string(r.marginal) == "MRCapital" ? "nil:MRCapital" : std::string("run:") + r.marginal, 141, y, 25));
    // The row is recognised by its label text, so rewording the label would drop the marker. The
    // marker and the note at the foot of the section use the same test in beforeElement and
    // therefore appear or stay blank together.
    if (r.label == "Breeding Sows") profit.push_back(Value("marker", 168, y, 5, report::HAlign::Left));
    y += 5;
  }
  // Eight resource rows bring the cursor from 51 to 91, so this note stands at 92, the marker's
  // note at 97, and the band is 103 high.
  profit.push_back(
      Text("*  Adding one unit of the resource would increase net revenue by amount shown.", 0, y + 1, kWidth));
  profit.push_back(Value("markernote", 0, y + 6, kWidth, report::HAlign::Left));
  layout.sections.push_back(Section("Profit", {rpt::Band(BandKind::Detail, "ProfitDetail", y + 12, profit)}));

  // Marketing strategy: one line per sale option with pigs sold.
  layout.sections.push_back(Section(
      "MarketStr",
      {rpt::Band(
           BandKind::Title, "MarketStrTitle", 15,
           {Text("MARKETING STRATEGY", 0, 0, kWidth, 11, true), Text("Grower Group", 0, 7, 25),
            Text("Buyer", 26, 7, 30), Text("Sex", 57, 7, 15), Wrapped(Text("Sale Weight (" + kg + " dw)", 73, 7, 27)),
            Text("Pigs Sold", 101, 7, 18), Wrapped(Text("Present Net price (" + cur + "/" + kg + ")", 120, 7, 35)),
            Wrapped(Text("Stable Net price Range (" + cur + "/" + kg + ")", 156, 7, 41))}),
       rpt::Band(BandKind::Detail, "MarketStrDetail", 5,
                 {Field("code", 0, 0, 25, "", report::HAlign::Left),
                  Wrapped(Field("buyer", 26, 0, 30, "", report::HAlign::Left)),
                  Field("sex", 57, 0, 15, "", report::HAlign::Left), Field("saleweight", 73, 0, 20, kNumber),
                  Field("insold", 101, 0, 16, kCount), Field("SMSPresentNetPrice", 120, 0, 25, kNumber),
                  Value("netprmin", 156, 0, 16), Text("to", 173, 0, 5), Value("netprmax", 178, 0, 16)})}));

  // Herd structure and productivity.
  std::vector<Element> herd{Text("HERD  STRUCTURE", 0, 0, kWidth, 11, true), Text("Pigs on Hand", 0, 6, 60, 9, true),
                            Text("Sales", 100, 6, 60, 9, true)};
  // The names carry no prefix here because the loop below adds count: to each one. The
  // productivity table further down gives complete label names instead, since its rows use
  // different kinds.
  const std::pair<const char*, const char*> onHand[] = {{"Breeding sows", "BrdSows"},
                                                        {"Breeding boars", "BrdBoars"},
                                                        {"Grower pigs", "GrowersOnHand"},
                                                        {"Gilts", "ReplGiltsonHand"},
                                                        {"Sow accommodation  Pens", "DrySowsinPens"},
                                                        {"Sow accommodation  Stalls", "DrySowStalls"},
                                                        {"Farrowing pens", "FarrPens"}};
  y = 11;
  for (auto [label, field] : onHand) {
    herd.push_back(Text(label, 0, y, 55));
    herd.push_back(Value(std::string("count:") + field, 56, y, 25));
    y += 5;
  }
  const std::pair<const char*, const char*> sales[] = {{"Cull sows", "INSoldCS"},
                                                       {"Cull boars", "INSoldCB"},
                                                       {"Grower males", "ITotMSold"},
                                                       {"Grower females", "ITotFSold"}};
  // The sales column has its own cursor, as it stands beside the animals on hand. Four rows take
  // it to 31 and the replacement gilts under it end with a line at 42.
  double ys = 11;
  for (auto [label, field] : sales) {
    herd.push_back(Text(label, 100, ys, 55));
    herd.push_back(Value(std::string("count:") + field, 156, ys, 25));
    ys += 5;
  }
  herd.push_back(Text("Replacement gilts", 100, ys + 1, 60, 9, true));
  herd.push_back(Text("Bought", 100, ys + 6, 55));
  herd.push_back(Value("count:ReplGilts", 156, ys + 6, 25));
  herd.push_back(Text("Home-grown", 100, ys + 11, 55));
  herd.push_back(Value("count:HomeGrownGilts", 156, ys + 11, 25));
  // The cursor continues from the longer left column: seven rows end at 46, so this title goes at
  // 49. More rows on the right must stay above that line, because their cursor has no part in
  // placing it.
  y += 3;
  herd.push_back(Text("PRODUCTIVITY", 0, y, kWidth, 11, true));
  y += 6;
  // The first name is a kind without a field: pigs per sow is worked out from two fields of the
  // run when the label is filled.
  const std::pair<const char*, const char*> productivity[] = {{"Pigs sold per sow per year", "pigspersow"},
                                                              {"Herd ADG to slaughter (male) (g/d)", "run:MaleADG"},
                                                              {"Herd ADG to slaughter (female) (g/d)", "run:FemaleADG"},
                                                              {"Grower FCR (live weight)", "fcr:GrowerFCR"},
                                                              {"Herd FCR (dressed weight)", "fcr:HerdFCR"}};
  for (auto [label, name] : productivity) {
    herd.push_back(Text(label, 0, y, 70));
    herd.push_back(Value(name, 72, y, 25));
    y += 5;
  }
  herd.push_back(Text("STABILITY OF REPLACEMENT GILT POLICY", 0, y + 1, kWidth, 11, true));
  herd.push_back(Value("giltpolicy", 0, y + 7, kWidth, report::HAlign::Left));
  // Productivity rows run from 55 to 80, the gilt title follows at 81 and its sentence at 87,
  // which gives a band of 93.
  layout.sections.push_back(Section("Herd", {rpt::Band(BandKind::Detail, "HerdDetail", y + 13, herd)}));

  // Stability of the marketing strategy, by group and buyer.
  layout.sections.push_back(Section(
      "Stab",
      {rpt::Band(BandKind::Title, "StabTitle", 17,
                 {Text("STABILITY OF MARKETING  STRATEGY", 0, 0, kWidth, 11, true),
                  Text("(SALES OF PIGS AT NON-OPTIMAL WEIGHTS)", 0, 5, kWidth, 9), Text("Sale Weight", 20, 11, 25),
                  Text("Present Price", 50, 11, 30), Text("Minimum Price Increase", 85, 11, 45),
                  Text("Sales at Minimum Price (pigs/year)", 135, 11, 62)}),
       [] {
         // A band made by rpt::Band still needs its group field set, so a lambda called on the
         // spot builds it inside the list. The outer grouping, by group code, must come before the
         // inner one by buyer.
         Band b = rpt::Band(
             BandKind::GroupHeader, "StabGroup", 6,
             {Text("Grower Group", 0, 1, 25, 8, true), Field("GrCode", 26, 1, 40, "", report::HAlign::Left)});
         b.group = "GrCode";
         return b;
       }(),
       [] {
         Band b = rpt::Band(BandKind::GroupHeader, "StabBuyer", 5,
                            {Text("Buyer :", 8, 0, 15), Wrapped(Field("Buyer", 24, 0, 40, "", report::HAlign::Left))});
         // Grouping is on the key of group and buyer numbers, not on the printed name, so two
         // buyers with the same name keep separate headers. The query must deliver rows in that
         // order, or headers would repeat.
         b.group = "BuyerKey";
         return b;
       }(),
       rpt::Band(BandKind::Detail, "StabDetail", 5,
                 {Field("SaleWeight", 20, 0, 20, kNumber), Value("stab:price", 50, 0, 25),
                  // The words stand where the increase would: an optimal weight keeps its present price.
                  Value("stab:optimal", 85, 0, 45, report::HAlign::Left),
                  Value("stab:noteligible", 85, 0, 45, report::HAlign::Left), Value("stab:increase", 85, 0, 30),
                  Value("stab:sales", 135, 0, 30)})}));

  // Income from sales.
  const double ci[] = {60, 87, 114, 141, 168};
  // Returns the column heads at a chosen height, using the same x positions as the detail fields
  // and the summary rows, so one change to the ci array moves all three.
  auto incomeHeads = [&](double at) {
    return std::vector<Element>{Text("pigs/year", ci[0], at, 25), Text("weight (" + kg + ")", ci[1], at, 25),
                                Text(cur + "/pig", ci[2], at, 25), Text(cur + "/year", ci[3], at, 25),
                                Text(cur + "/sow/year", ci[4], at, 25)};
  };
  std::vector<Element> incomeTitle{Text("INCOME FROM SALES", 0, 0, kWidth, 11, true), Text("Class of Pig", 0, 6, 50)};
  for (auto& e : incomeHeads(6)) incomeTitle.push_back(e);
  std::vector<Element> incomeSummary;
  const struct {
    const char* label;
    const char* fields[5];
  } incomeRows[] = {{"Cull Sows", {"INSoldCS", "IWeightSoldCS", "IGrossPricePerPigCS", "IAnnualCS", "IPerSowCS"}},
                    {"Cull Boars", {"INSoldCB", "IWeightSoldCB", "IGrossPricePerPigCB", "IAnnualCB", "IPerSowCB"}},
                    {"Totals", {"ITotalSold", "ITotalWeightSold", nullptr, "ITotal", "ITotalPerSow"}},
                    {"Waste Income", {nullptr, nullptr, nullptr, "TotalWasteRevenueAnnum", nullptr}}};
  // The cursor restarts at 0 because these rows live in a summary band of their own, whose
  // positions count from its top. Four rows end at 20 and the band is 22 high.
  y = 0;
  for (const auto& r : incomeRows) {
    incomeSummary.push_back(Text(r.label, 0, y, 55));
    // Null names leave gaps where a figure has no place, such as a price per pig in the totals
    // row. Column 0 holds head counts and prints without decimals.
    for (int c = 0; c < 5; ++c)
      if (r.fields[c])
        incomeSummary.push_back(Value((c == 0 ? "count:" : "run:") + std::string(r.fields[c]), ci[c], y, 25));
    y += 5;
  }
  layout.sections.push_back(Section(
      "Income",
      {rpt::Band(BandKind::Title, "IncomeTitle", 12, incomeTitle),
       rpt::Band(BandKind::Detail, "IncomeDetail", 5,
                 {Field("saleweight", 0, 0, 12, "0.0", report::HAlign::Left), Text(kg, 13, 0, 6),
                  Field("code", 20, 0, 38, "", report::HAlign::Left), Field("insold", ci[0], 0, 25, kCount),
                  Field("IWeightSold", ci[1], 0, 25, kNumber), Field("IGrossPricePerPig", ci[2], 0, 25, kNumber),
                  Field("IAnnual", ci[3], 0, 25, kNumber), Field("IPerSow", ci[4], 0, 25, kNumber)}),
       rpt::Band(BandKind::Summary, "IncomeSummary", y + 2, incomeSummary)}));

  // Feed consumption and costs: the breeding herd, each group's three phases, the totals.
  const double cf[] = {100, 133, 166};
  // The sow and boar lines belong to the run, not to a grower group, so they stand in the title
  // band and print before the group rows instead of once for each group.
  std::vector<Element> feedTitle{Text("FEED CONSUMPTION AND COSTS", 0, 0, kWidth, 11, true),
                                 Text("Class of Pig", 0, 6, 50),
                                 Text(t + "/year", cf[0], 6, 30),
                                 Text(cur + "/year", cf[1], 6, 30),
                                 Text(cur + "/sow/year", cf[2], 6, 30),
                                 Text("Lactating sows", 0, 11, 90),
                                 Value("run:LSowFU", cf[0], 11, 30),
                                 Value("run:LSowFC", cf[1], 11, 30),
                                 Value("run:LSowFCPS", cf[2], 11, 30),
                                 Text("Gilts, Dry Sows & Breeding Boars", 0, 16, 90),
                                 Value("run:GiltsDSowBreedBoarFU", cf[0], 16, 30),
                                 Value("run:GiltsDSowBreedBoarFC", cf[1], 16, 30),
                                 Value("run:GiltsDSowBreedBoarFCPS", cf[2], 16, 30)};
  std::vector<Element> feedGroup;
  const struct {
    const char* phase;
    const char *fu, *fc, *fcps;
  } phases[] = {{"(Piglets and Weaners)", "WeanersFU", "WeanersFC", "WeanersFCPS"},
                {"(Growers)", "GrowerFU", "GrowersFC", "GrowersFCPS"},
                {"(Finishers)", "FinishersFU", "FinishersFC", "FinishersFCPS"}};
  y = 0;
  // One row of rgrower carries the figures of all three phases, so a single detail band prints
  // three lines, at 0, 5 and 10. The cursor ends at 15, which serves as the band's height.
  for (const auto& p : phases) {
    feedGroup.push_back(Field("Code", 0, y, 30, "", report::HAlign::Left));
    feedGroup.push_back(Text(p.phase, 31, y, 60));
    feedGroup.push_back(Field(p.fu, cf[0], y, 30, kNumber));
    feedGroup.push_back(Field(p.fc, cf[1], y, 30, kNumber));
    feedGroup.push_back(Field(p.fcps, cf[2], y, 30, kNumber));
    y += 5;
  }
  layout.sections.push_back(Section(
      "FeedCost",
      {rpt::Band(BandKind::Title, "FeedTitle", 22, feedTitle), rpt::Band(BandKind::Detail, "FeedDetail", y, feedGroup),
       rpt::Band(BandKind::Summary, "FeedSummary", 7,
                 {Text("Totals", 0, 1, 60), Value("run:FeedUsedSum", cf[0], 1, 30),
                  Value("run:FeedCostSum", cf[1], 1, 30), Value("run:FeedCostSumPerSow", cf[2], 1, 30)})}));

  // Other costs.
  std::vector<Element> other{Text("OTHER COSTS", 0, 0, kWidth, 11, true), Text(cur + "/year", 110, 6, 30),
                             Text(cur + "/sow/year", 145, 6, 30)};
  const struct {
    const char *label, *year, *sow;
  } costs[] = {{"Purchase of replacement gilts", "CSTPurchaseGilts", "CSTPurchaseGiltsPerSow"},
               {"Selections of replacement gilts", "CSTSelectGilts", "CSTSelectGiltsPerSow"},
               {"Purchase of replacement boars", "CSTPurchaseBoars", "CSTPurchaseBoarsPerSow"},
               {"Veterinary costs", "CSTVeterinary", "CSTVeterinaryPerSow"},
               {"Marketing costs", "CSTMarketing", "CSTMarketingPerSow"},
               {"Other variable costs", "CSTOtherVariable", "CSTOtherVariablePerSow"},
               {"Permanent labour costs", "CSTOwnManLabour", "CSTOwnManLabourPerSow"},
               {"Casual labour costs", "CSTCasLabour", "CSTCasLabourPerSow"},
               {"Depreciation", "CSTDeprec", "CSTDeprecPerSow"},
               {"Other overhead costs", "CSTOtherOverhead", "CSTOtherOverheadPerSow"},
               {"Waste - all costs", "TotalJustWasteCostAnnum", nullptr},
               {"Total Other Costs", "CSTCostSum", "CSTCostSumPerSow"}};
  y = 11;
  for (const auto& c : costs) {
    other.push_back(Text(c.label, 0, y, 100));
    other.push_back(Value(std::string("run:") + c.year, 110, y, 30));
    // The waste line has no figure per sow, so its second cell is left out.
    if (c.sow) other.push_back(Value(std::string("run:") + c.sow, 145, y, 30));
    y += 5;
  }
  layout.sections.push_back(Section("OtherCosts", {rpt::Band(BandKind::Detail, "OtherDetail", y + 2, other)}));

  // Waste.
  const double cw[] = {40, 66, 92, 118, 144, 170};
  std::vector<Element> waste{Text("WASTE  REPORT", 0, 0, kWidth, 11, true), Text(t + "/year", cw[0], 6, 25),
                             Text("Treatment Cost", cw[1], 6, 25),          Text("Disposal Cost", cw[2], 6, 25),
                             Text("Regulatory Cost", cw[3], 6, 25),         Text("Revenue", cw[4], 6, 25),
                             Text("Net Waste Cost", cw[5], 6, 25)};
  const struct {
    const char* label;
    const char* fields[6];
  } wasteRows[] = {
      {"Dry Matter",
       {"DMTonnesAnnum", "DMTreatmentCostAnnum", "DMDisposalCostAnnum", "DMRegCostAnnum", "DMWasteRevenueAnnum",
        "DMCostAnnum"}},
      {"Nitrogen", {"NTonnesAnnum", nullptr, nullptr, "NRegCostAnnum", "NWasteRevenueAnnum", "NCostAnnum"}},
      {"Phosphorous", {"PTonnesAnnum", nullptr, nullptr, "PRegCostAnnum", "PWasteRevenueAnnum", "PCostAnnum"}},
      {"Sodium", {"NaTonnesAnnum", nullptr, nullptr, "NaRegCostAnnum", "NaWasteRevenueAnnum", "NaCostAnnum"}},
      {"Potassium", {"KTonnesAnnum", nullptr, nullptr, "KRegCostAnnum", "KWasteRevenueAnnum", "KCostAnnum"}},
      {"Magnesium", {"MgTonnesAnnum", nullptr, nullptr, "MgRegCostAnnum", "MgWasteRevenueAnnum", "MgCostAnnum"}},
      {"Carbon",
       {"CarbonTonnesAnnum", nullptr, nullptr, "CarbonRegCostAnnum", "CarbonWasteRevenueAnnum", "CarbonCostAnnum"}},
      {"Carbon Dioxide",
       {"DioxideTonnesAnnum", nullptr, nullptr, "DioxideRegCostAnnum", "DioxideWasteRevenueAnnum", "DioxideCostAnnum"}},
      {"Methane",
       {"MethaneTonnesAnnum", nullptr, nullptr, "MethaneRegCostAnnum", "MethaneWasteRevenueAnnum", "MethaneCostAnnum"}},
      {"Total", {nullptr, nullptr, nullptr, "TotalRegCostAnnum", "TotalWasteRevenueAnnum", "TotalWasteCostAnnum"}}};
  y = 11;
  for (const auto& r : wasteRows) {
    waste.push_back(Text(r.label, 0, y, 38));
    // Column 0 is a quantity and prints as a plain number; the other columns are amounts and take
    // the money format.
    for (int c = 0; c < 6; ++c)
      if (r.fields[c]) waste.push_back(Value((c == 0 ? "run:" : "money:") + std::string(r.fields[c]), cw[c], y, 25));
    y += 5;
  }
  layout.sections.push_back(Section("Waste", {rpt::Band(BandKind::Detail, "WasteDetail", y + 2, waste)}));
  return layout;
}

double Num(db::Dataset& d, const std::string& field) { return d.FieldByName(field).AsFloat(); }

}  // namespace

// The limit is on the value itself, not on its size: 0.01 prints as 0.01, while 0.004, 0 and -5
// all print Nil.
std::string NilOr(double value, const std::string& format) {
  return value >= 0.01 ? rtl::FormatFloat(format, value) : "Nil";
}

// The herd size is a computed fraction, so anything less than half a sow from the minimum counts
// as being at it: with a minimum of 50, 50.3 qualifies and 50.5 does not. An empty herd never
// qualifies, even when the minimum is 0.
bool AtMinimumHerd(double brdSows, double minHerdSize) { return std::fabs(brdSows - minHerdSize) < 0.5 && brdSows > 0; }

// Values beyond ten million stand for no limit. The limit itself still prints as a number:
// -10000000 gives -10000000.00 and anything lower gives -Unlm, and the upper bound mirrors this.
std::string LowerBound(double v) { return v >= -10000000 ? rtl::FormatFloat("0.00", v) : "-Unlm"; }
std::string UpperBound(double v) { return v > 10000000 ? "Unlm" : rtl::FormatFloat("0.00", v); }

// Both tables are read in one try block, the user name first. If the help table fails, the name
// already read is kept and the model line falls back to the bare word; if the setup table fails,
// the name stays empty and the version is not looked up.
TvxReportFacts CurrentTvxReportFacts() {
  TvxReportFacts facts;
  try {
    db::Table setup("pxwsystem", "pxsetup");
    setup.Open();
    if (!setup.IsEmpty()) facts.userName = setup.FieldByName("UserName").AsString();
    db::Table help("pxwsystem", "help");
    help.Open();
    std::string version;
    if (help.Locate("FormName", {db::Variant(std::string("PorvexVersion"))}))
      version = help.FieldByName("FormTitle").AsString();
    facts.modelLine = "Tarvix " + version;
  } catch (const std::exception&) {
    facts.modelLine = "Tarvix";
  }
  return facts;
}

// Prepares the visible sections, opens one query for the run and one for each section with
// repeating rows, and lets Paginate pull the rows and call beforeElement. The units are read once,
// so headings and filled-in sentences agree on the currency.
report::Pages TvxReportPages(int64_t simnum, int selector, const TvxReportFacts& facts) {
  const auto units = UnitCaptions();
  // The lambda is called at once so that the layout can be changed while it is built and stay
  // const from then on.
  const report::Layout layout = [&] {
    report::Layout l = Layout(facts, units);
    // Selector n shows the section the report menu names for it; 0 every one, the waste while enabled.
    const char* const bySelector[] = {"",       "Profit",   "MarketStr",  "Stab", "Herd",
                                      "Income", "FeedCost", "OtherCosts", "Waste"};
    // The range test comes before the array is indexed, so a selector outside 0 to 8 shows no
    // section and reads nothing past the table. The waste setting matters for selector 0; selector
    // 8 shows the waste section without asking for it.
    for (auto& s : l.sections)
      s.visible = selector == 0 ? (s.name != "Waste" || shell::WasteEnabled())
                                : selector >= 1 && selector <= 8 && s.name == bySelector[selector];
    return l;
  }();
  // Supplies the labels that belong to the run as a whole. When the number matches no row,
  // beforeElement returns early and those labels stay empty.
  db::Query run("pxwdata");
  run.SQL.Add("select * from tvruns where Simnum = :s");
  run.ParamByName("s").SetAsInteger(simnum);
  run.Open();
  auto query = [&](const std::string& sql) {
    auto q = std::make_unique<db::Query>("pxwdata");
    q->SQL.Add(sql);
    q->ParamByName("simnum").SetAsInteger(simnum);
    // Just two of the queries use this parameter, so it is looked for in the list instead of being
    // set by name. With the value 0 the condition insold > :halfpig keeps the options that sell
    // more than nothing.
    for (db::Param& p : q->Params())
      if (p.Name() == "halfpig") p.SetAsFloat(0);
    q->Open();
    return q;
  };
  // Grouping by every selected column leaves one line for each distinct set of values. The run
  // number limits the grower groups, and buyers and sales are reached from them through the group
  // number. The aliases are the names the layout's fields and the net price labels look up.
  auto markStr = query(
      "select gr.code as code, b.buyer as buyer, gr.sex as sex, s.saleweight as saleweight, s.insold as insold, "
      "s.SMSPresentNetPrice as SMSPresentNetPrice, s.SMSMinStabPrice as SMSMinStabPrice, "
      "s.SMSMaxStabPrice as SMSMaxStabPrice from rgrower gr, rbuyers b, rsalestobuyer s "
      "where (gr.simnum = :simnum) and (s.insold > :halfpig) and (b.grnum = gr.grnum) and (s.grnum = gr.grnum) and "
      "(s.buynum = b.buynum) group by gr.code, b.buyer, gr.sex, s.saleweight, s.insold, s.SMSPresentNetPrice, "
      "s.SMSMinStabPrice, s.SMSMaxStabPrice");
  // The sale row's own number is in the grouping, so that two buyers' identical lines both count.
  auto income = query(
      "select s.saleweight as saleweight, gr.code as code, s.insold as insold, s.IWeightSold as IWeightSold, "
      "s.IGrossPricePerPig as IGrossPricePerPig, s.IAnnual as IAnnual, s.IPerSow as IPerSow "
      "from rgrower gr, rsalestobuyer s where (gr.simnum = :simnum) and (s.insold > :halfpig) and "
      "(gr.grnum = s.grnum) group by gr.code, s.saleweight, s.insold, s.IWeightSold, s.IGrossPricePerPig, "
      "s.IAnnual, s.IPerSow, s.SaleBuyerNum");
  // There is no condition on pigs sold here, because this section is about the options that sell
  // nothing as well. The order by group, buyer and sale row keeps the rows of each header
  // together.
  auto stab = query(
      "select gr.code as GrCode, b.buyer as Buyer, gr.grnum || ':' || b.buynum as BuyerKey, s.SaleWeight as SaleWeight, "
      "s.SMSPresentNetPrice as SMSPresentNetPrice, s.SMSMinPriceIncrease as SMSMinPriceIncrease, "
      "s.SMSSalesAtMinPrice as SMSSalesAtMinPrice, s.INSold as INSold, s.SalesEligible as SalesEligible "
      "from rgrower gr, rbuyers b, rsalestobuyer s where (gr.simnum = :simnum) and (b.grnum = gr.grnum) and "
      "(s.grnum = gr.grnum) and (s.buynum = b.buynum) order by gr.grnum, b.buynum, s.salebuyernum");
  auto groups = query("select * from rgrower where simnum = :simnum order by GRNum");

  // The section data are plain pointers to queries owned by this function, and the callback refers
  // to its local variables. Both hold because Paginate runs to its end before the function
  // returns; the run object must not be kept longer.
  report::ReportRun r;
  r.sectionData["MarketStr"] = markStr.get();
  r.sectionData["Income"] = income.get();
  r.sectionData["Stab"] = stab.get();
  r.sectionData["FeedCost"] = groups.get();
  const std::string cur = units.at("Cost");
  r.beforeElement = [&](report::ElementEvent& e) {
    const std::string& name = e.element.name;
    if (name.empty() || run.IsEmpty()) return;
    const auto colon = name.find(':');
    // The name run:Code splits into kind run and field Code. Without a colon find gives npos, so
    // the whole name is the kind and the field is empty, as for marker or giltpolicy.
    const std::string kind = name.substr(0, colon), field = colon == std::string::npos ? "" : name.substr(colon + 1);
    if (kind == "run") {
      db::Field& f = run.FieldByName(field);
      // The field's type decides the format, so one kind serves numbers, dates and texts.
      // Whole-number fields also get two decimals here; a label that should show a head count
      // needs the count kind.
      const bool number = f.DataType() == db::FieldType::Number || f.DataType() == db::FieldType::Long ||
                          f.DataType() == db::FieldType::Short;
      e.text = number                                     ? rtl::FormatFloat(kNumber, f.AsFloat())
               : f.DataType() == db::FieldType::Timestamp ? rtl::DateTimeToStr(f.AsDateTime())
                                                          : f.AsString();
    } else if (kind == "count") {
      e.text = rtl::FormatFloat(kCount, Num(run, field));
    } else if (kind == "nil" || kind == "nilcount") {
      e.text = NilOr(Num(run, field), kind == "nil" ? kNumber : kCount);
    } else if (kind == "money") {
      e.text = rtl::FormatFloat("$#,0.00;-$#,0.00", Num(run, field));
    } else if (kind == "fcr") {
      e.text = rtl::FormatFloat("#,0.00;-#,0.00", Num(run, field));
    } else if (kind == "marker" || kind == "markernote") {
      // The run row is compared with its own minimum herd size, and a blank text hides both the
      // sign and its explanation when the herd is above that minimum.
      const bool at = AtMinimumHerd(Num(run, "BrdSows"), Num(run, "MinHerdSize"));
      e.text = !at                ? ""
               : kind == "marker" ? "#"
                                  : "#  Extra net revenue from subtracting one from the minimum herd size.";
    } else if (kind == "pigspersow") {
      // A run without sows prints 0.00 instead of dividing by zero. With 2000 pigs sold and 100
      // sows the result is 20.00.
      const double sows = Num(run, "BrdSows");
      e.text = rtl::FormatFloat("0.00", sows != 0 ? Num(run, "TotalSold") / sows : 0);
    } else if (kind == "giltpolicy") {
      // The order of the cases matters: without female growers there is no choice to describe, so
      // that message comes before the gilt figures are looked at. With gilts bought, bounds of
      // -20000000 and 250 read as -Unlm to 250.00.
      if (!run.FieldByName("NotNoFemales").AsBoolean())
        e.text = "NB: no Female Growers, so Gilts must be Bought";
      else if (Num(run, "ReplGilts") != 0)
        e.text = "number of gilts bought will not change while price is " + LowerBound(Num(run, "RGLowBnd")) + " to " +
                 UpperBound(Num(run, "RGUpBnd")) + " " + cur + "/gilt";
      else {
        // With no gilts bought, the text gives the price at which buying would start and how many
        // would then be bought, for example 180.00(12 would be bought). A count of 1e10 or more in
        // size is replaced by words.
        const double bought = Num(run, "RGNumBought");
        e.text = " maximum price at which gilts will be bought is " +
                 rtl::FormatFloat("0.00", Num(run, "RGMaxBuyPrice")) + "(" +
                 (std::fabs(bought) >= 1e10 ? std::string("too many ") : rtl::FormatFloat("0", bought)) +
                 " would be bought)";
      }
    } else if (kind == "netprmin" && e.data) {
      // The stability prices come from the row being printed, not from the run, which is why this
      // branch and the next two require e.data.
      e.text = LowerBound(Num(*e.data, "SMSMinStabPrice"));
    } else if (kind == "netprmax" && e.data) {
      e.text = UpperBound(Num(*e.data, "SMSMaxStabPrice"));
    } else if (kind == "stab" && e.data) {
      // Sold here: the optimal weight; not sold and not eligible: said so; otherwise the prices that
      // would bring sales here, when there are any.
      const bool sold = Num(*e.data, "INSold") > 0, eligible = e.data->FieldByName("SalesEligible").AsBoolean();
      // A negative number of sales means there is no figure to show, so the increase and the sales
      // stay blank; zero still prints.
      const bool atMin = Num(*e.data, "SMSSalesAtMinPrice") >= 0;
      // A sold weight shows its price and the optimal words. An unsold, eligible one shows its
      // price, the increase and the sales. An ineligible one shows just the refusal. These
      // conditions exclude each other, which is what allows three labels to share the same place
      // at 85.
      if (field == "optimal")
        e.text = sold ? "Optimal sale weight" : "";
      else if (field == "noteligible")
        e.text = !sold && !eligible ? "Not eligible" : "";
      else if (field == "price")
        e.text = sold || eligible ? rtl::FormatFloat(kNumber, Num(*e.data, "SMSPresentNetPrice")) : "";
      else if (field == "increase")
        e.text = !sold && eligible && atMin ? rtl::FormatFloat("0.000;-0.000", Num(*e.data, "SMSMinPriceIncrease"))
                                            : "";
      else if (field == "sales")
        e.text = !sold && eligible && atMin ? rtl::FormatFloat(kCount, Num(*e.data, "SMSSalesAtMinPrice")) : "";
    }
  };
  return report::Paginate(layout, r);
}

// Builds the common controls in the given area and hands them back for the caller to keep. The
// source and the last preview pointer are used after this call has returned, so both must outlive
// the controls. The pages function is called at each preview or print, so the output follows the
// run chosen at that moment.
TReportScreenParts MakeReportScreen(QWidget* owner, QWidget* area, db::DataSource& source,
                                    const std::vector<ui::TGridColumn>& columns, db::Dataset* searched,
                                    std::function<report::Pages()> pages, QPointer<QWidget>& last,
                                    const char* previewName) {
  TReportScreenParts parts;
  auto* layout = new QHBoxLayout(area);
  auto* left = new QVBoxLayout;
  parts.search = Named(new QLineEdit(area), "SearchEdt");
  left->addLayout(Row({new QLabel("Search:", area), parts.search}));
  parts.list = Named(new ui::TDBGrid(area), "wwDBGrid1");
  for (const auto& c : columns) parts.list->AddColumn(c);
  parts.list->SetDataSource(&source);
  left->addWidget(parts.list);
  parts.preview = Button(area, "PreviewBtn", "P&review");
  parts.print = Button(area, "PrintBtn", "&Print");
  left->addLayout(Row({parts.preview, parts.print}));
  // The stretch factors 1 and 3 give the viewer three quarters of the spare width.
  layout->addLayout(left, 1);
  auto* viewer = new report::ReportViewer(area);
  viewer->setObjectName("ppViewer1");
  parts.viewer = viewer;
  layout->addWidget(viewer, 3);
  // The signal textEdited reports typing but not text set by code. Each keystroke moves the data
  // set to a code that begins with the text, in either case, so ab can find ABC1. A null data set
  // turns the search off.
  QObject::connect(parts.search, &QLineEdit::textEdited, owner, [searched](const QString& t) {
    if (searched)
      ui::ShowingErrors(
          [&] { searched->Locate("Code", {db::Variant(t.toStdString())}, db::loCaseInsensitive | db::loPartialKey); });
  });
  // The same lambda serves the button and a double click in the list. It holds the preview pointer
  // by reference, so a newly opened preview is recorded in the caller's own variable.
  auto preview = [owner, pages, &last, previewName] { ShowPreview(owner, pages(), previewName, last); };
  QObject::connect(parts.preview, &QPushButton::clicked, owner, preview);
  parts.list->OnDblClick = preview;
  QObject::connect(parts.print, &QPushButton::clicked, owner, [owner, pages] {
    // One print dialog object is created at the first print and shared by all screens built here,
    // so it lasts for the rest of the program.
    static report::QtPrintDialog printer;
    report::PrintPages(pages(), printer, owner);
  });
  return parts;
}

void ShowInViewer(QWidget* viewer, const report::Pages& pages) {
  // The cast is unchecked: the widget must be the ReportViewer that MakeReportScreen returned as a
  // plain QWidget.
  static_cast<report::ReportViewer*>(viewer)->SetPages(pages);
}

TTvxReportfm::TTvxReportfm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent)
    // The status panel names the optimiser's data set, not the growth model's.
    : shell::TqvForm(&dm, parent, ranges::TUnitForm::qvForm, &dm.PiggeryDS, "Code") {
  setObjectName("TvxReportfm");
  setWindowTitle("Tarvix Report");
  // The data set has to be attached before the screen is built, because its pointer is passed on
  // for the search and is not looked up again later.
  if (main.App().ReportDMFM) TvRunsQDs.SetDataSet(&main.App().ReportDMFM->TVRunsQry);
  const TReportScreenParts parts = MakeReportScreen(
      this, ClientArea(), TvRunsQDs,
      {GridColumn("Code", "Code", 12), GridColumn("DateLast", "Date of ~last formulation", 18)}, TvRunsQDs.DataSet(),
      [this] { return pages_; }, LastPreview, "TvxReportPreview");
  SearchEdt = parts.search;
  wwDBGrid1 = parts.list;
  PreviewBtn = parts.preview;
  PrintBtn = parts.print;
  Viewer = parts.viewer;
  // The follower comes after the control pointers are stored, since its callback switches the
  // buttons and fills the viewer.
  follower_ = std::make_unique<TDataFollower>(TvRunsQDs, [this] { wwDBGrid1RowChanged(); });
  FormCreate();
  // The direct call fills the viewer for the run that is current when the form opens, without
  // waiting for the user to move in the list.
  wwDBGrid1RowChanged();
}

// Rebuilds the pages for the current run, with both buttons off while the queries and the
// pagination are under way. pages_ is assigned after TvxReportPages has returned, so a half-built
// report never gets into it. Selector is read here, so a changed choice of section shows after the
// next call.
void TTvxReportfm::wwDBGrid1RowChanged() {
  PreviewBtn->setEnabled(false);
  PrintBtn->setEnabled(false);
  db::Dataset* runs = TvRunsQDs.DataSet();
  if (runs && runs->Active() && !runs->IsEmpty())
    ui::ShowingErrors(
        [&] { pages_ = TvxReportPages(runs->FieldByName("Simnum").AsInteger(), Selector, CurrentTvxReportFacts()); });
  ShowInViewer(Viewer, pages_);
  PreviewBtn->setEnabled(true);
  PrintBtn->setEnabled(true);
}

// Returns a copy, so the caller's pages stay as they are when another run is selected.
report::Pages TTvxReportfm::CurrentPages() const { return pages_; }

}  // namespace datasets
