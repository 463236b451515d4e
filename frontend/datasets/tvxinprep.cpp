/*
 * Builds the printable listing of one optimiser data set and shows it in a form that follows the
 * current record. TvxInputReportPages locates the record in PiggeryTbl, reads its grower groups
 * and their sales rows with separate queries, and writes each printed line as a band of labels
 * before paginating the layout. Numbers go either through the ranges table, which gives the user's
 * units and format, or out as stored. The form rebuilds its pages on a data change, and its
 * preview and print controls draw on that same page set. Building moves the shared table's cursor,
 * so the form bookmarks the record first and returns to it afterwards.
 */
#include "frontend/datasets/tvxinprep.h"
#include "frontend/datasets/tvxreport.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cstdio>

#include "foundation/ranges/rcdm.h"
#include "frontend/datasets/rptparts.h"
#include "frontend/datasets/screens.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/pxglob.h"
#include "platform/db/query.h"
#include "platform/report/qt/output.h"
#include "platform/report/qt/preview.h"
#include "platform/report/qt/render.h"
#include "platform/rtl/numtext.h"
#include "platform/ui/field_link.h"

namespace datasets {

namespace {

using Cells = std::vector<std::pair<double, std::string>>;  // x and text of each cell of a line

// Appends text lines to a layout it does not own, so the layout must outlive it. Begin has to come
// before the first Add, because section is null until then.
struct Lines {
  report::Layout* layout;
  report::Section* section = nullptr;
  int n = 0;
  void Begin(const std::string& title) {
    layout->sections.push_back({});
    // Taken again after each push_back, since growing the vector may move the sections and leave
    // the earlier pointer dangling. For the same reason nothing else may add sections while lines
    // are being written.
    section = &layout->sections.back();
    section->name = "S" + std::to_string(layout->sections.size());
    Add({{0, title}}, 11, true, 8);
  }
  // Cells must come in ascending x, because each one's width is worked out from its right-hand
  // neighbour.
  void Add(const Cells& cells, double size = 8, bool bold = false, double height = 4.5) {
    std::vector<report::Element> elements;
    for (size_t i = 0; i < cells.size(); ++i) {
      // A cell runs to 1 short of the next cell's x, and the last one to the page width, with a
      // minimum of 5. Cells at 0, 30 and 130 give widths of 29 and 99 for the first two; a cell at
      // 20 followed by one at 25 would get 4 and is raised to 5, so the two just touch.
      const double next = i + 1 < cells.size() ? cells[i + 1].first : rpt::kWidth;
      elements.push_back(
          rpt::Label(cells[i].second, cells[i].first, 0, std::max(5.0, next - cells[i].first - 1), size, bold));
    }
    // The counter is not reset by Begin, so band names stay distinct across the sections of the
    // layout.
    section->bands.push_back(rpt::Band(report::BandKind::Title, ("L" + std::to_string(++n)).c_str(), height, elements));
  }
};

// A value of a row printed with the ranges row of (table, field): the user's units and format.
std::string Ranged(db::Dataset& d, const std::string& field, const std::string& table,
                   const std::string& rangeField = "") {
  // The plain number is handed over as text and comes back formatted. rangeField serves numbered
  // columns that share one ranges row, such as Mcpps1 to Mcpps3 with the row Mcpps.
  std::string text = rtl::FloatToStr(d.FieldByName(field).AsFloat());
  shell::FormatRangesValue(text, table, rangeField.empty() ? field : rangeField);
  return text;
}

// Formats a weight that is already held as a number, not read from the current row. The ranges row
// of the SALES.DB field is looked up first, as RangesS itself is given only the value; without the
// ranges module or that row, the fallback is used. The fallback must be a printf format taking
// exactly one double.
std::string WeightText(double kg, const char* field, const char* fallback) {
  auto* rc = ranges::RCDMFm;
  if (rc && rc->findfieldinfo("SALES.DB", field)) return rc->RangesS(kg);
  char text[32];
  std::snprintf(text, sizeof text, fallback, kg);
  return text;
}

// Returns an open query owned by the caller. The SQL must contain the parameter :k, which receives
// the key. Each call makes its own query, so a group's sales rows can be read while the groups
// query stays on its row.
std::unique_ptr<db::Query> Rows(const std::string& sql, int64_t key) {
  auto q = std::make_unique<db::Query>("pxwdata");
  q->SQL.Add(sql);
  q->ParamByName("k").SetAsInteger(key);
  q->Open();
  return q;
}

}  // namespace

// The position counts from 1, and 0 is returned when it lies outside the list. A list of fewer
// than two weights also gives 0, even for position 1. With weights 60, 72.5 and 80, position 2
// gives 72.5 and position 4 gives 0.
double PresentSaleWeight(const std::vector<double>& actsdw, int presalwt) {
  if (actsdw.size() < 2 || presalwt < 1 || int(actsdw.size()) < presalwt) return 0;
  return actsdw[presalwt - 1];
}

// Leaves PiggeryTbl on the located record, so a caller that cares about the cursor must restore
// it. The fields of the data set are read from that row throughout, and nothing in here may move
// the table once it has been located.
report::Pages TvxInputReportPages(shell::TPORVEXDMFM& dm, int64_t tvnum) {
  db::Table& p = dm.PiggeryTbl;
  report::Layout layout;
  layout.name = "TvxInputReport";
  layout.page.paper = "A4";
  // A closed table or an unknown number yields the pagination of a layout without bands or
  // sections, not an error.
  if (!p.Active() || !p.Locate("TVNum", {db::Variant(tvnum)})) return report::Paginate(layout, {});
  const std::string money = shell::GetUserUnitsOf("$"), area = shell::GetUserUnitsOf("m²");
  layout.bands.push_back(
      rpt::Band(report::BandKind::PageHeader, "Header", 22,
                {rpt::Label("TARVIX DATA SET REPORT", 0, 0, rpt::kWidth, 14, true), rpt::Label("Created:", 0, 8, 18),
                 rpt::System(report::SystemKind::Date, "", 18, 8, 30),
                 rpt::System(report::SystemKind::PageOfPages, "Page ", rpt::kWidth - 40, 8, 40),
                 rpt::Label(p.FieldByName("Code").AsString(), 0, 14, 40, 10, true),
                 rpt::Label(p.FieldByName("Desc").AsString(), 42, 14, 150, 10), rpt::Rule(20.5, rpt::kWidth)}));
  Lines out{&layout};
  auto pv = [&](const char* field) { return Ranged(p, field, "piggery.db"); };
  // This one result is walked again by several sections, which is why each loop starts with First.
  // GRNum settles the order of groups that share a Code, so the groups appear in the same order in
  // each section.
  auto groups = Rows("select * from grower where TVNum = :k order by Code, GRNum", tvnum);

  // 1. The grower groups.
  out.Begin("Grower Groups");
  out.Add({{0, "Code"}, {30, "Description"}, {130, "Sex"}, {160, "% of heard"}}, 8, true);
  for (groups->First(); !groups->Eof(); groups->Next())
    out.Add({{0, groups->FieldByName("Code").AsString()},
             {30, groups->FieldByName("Desc").AsString()},
             {130, groups->FieldByName("Sex").AsString()},
             {160, rtl::FloatToStr(groups->FieldByName("GrowerPC").AsFloat())}});

  // 2. Constraints.
  out.Begin("Constraints on Fixed Resources and Marketing");
  out.Add({{0, "Maximum capital investment:"}, {100, money + " " + p.FieldByName("Maxcaptl").DisplayText()}});
  out.Add({{0, "Herd size, breeding sows"},
           {100, "Minimum"},
           {120, p.FieldByName("Minherdsize").AsString()},
           {140, "Maximum"},
           {160, p.FieldByName("Maxherdsize").AsString()}});
  out.Add({{0, "Pen floor area for weaners (first growth category)"},
           {150, p.FieldByName("Weanerflarav").AsString() + " " + area}});
  out.Add({{0, "Total pen floor area for other classes of stock (Excluding farrowing pens and dry stow stalls)"},
           {150, pv("Otherflarav") + " " + area}});
  out.Add({{0, "Total number of farrowing pens:"}, {150, p.FieldByName("Totnfarpen").AsString()}});
  out.Add({{0, "Total number of dry sow stalls:"}, {150, p.FieldByName("Maxsowstalls").AsString()}});
  // Only the first letter counts, in either case, and an empty field is tested before it is
  // indexed. Anything but Y leaves the remark blank.
  const std::string usePerm = p.FieldByName("Usepermlab").AsString();
  out.Add({{0, "Owner / operator labour:"},
           {60, p.FieldByName("Oolabav").AsString()},
           {80, "man days/year"},
           {110, !usePerm.empty() && (usePerm[0] == 'Y' || usePerm[0] == 'y') ? "(must be used before casual labour)"
                                                                              : ""}});

  // 3. Capital cost and depreciation.
  out.Begin("Capital Cost and Depreciation");
  out.Add({{0, "Class of Accomodation"}, {100, "Capital cost"}, {150, "Useful life (years)"}}, 8, true);
  // The label is a std::string because the growers' line is put together at run time from
  // GrowCatLim; the field names are plain literals. Costs are printed through the ranges table,
  // lives with one fixed decimal.
  const struct {
    std::string label;
    const char *cost, *life;
  } housing[] = {{"Lactating sows", "Hscostls", "Hslifels"},
                 {"Dry sows in stalls", "Hscostss", "Hslifess"},
                 {"Dry sows in pens", "Hscostds", "Hslifeds"},
                 {"Boars", "Hscostb", "Hslifeb"},
                 {"Replacement gilts", "Hscostg", "Hslifeg"},
                 {"Weaners (first growth period)", "Hscostw", "Hslifew"},
                 {"Growers (to grower period " + p.FieldByName("GrowCatLim").AsString() + ")", "Hscostgr", "Hslifegr"},
                 {"Finisher phase", "Hscostgf", "Hslifegf"}};
  for (const auto& h : housing)
    out.Add({{0, h.label}, {100, pv(h.cost)}, {150, rtl::FormatFloat("0.0", p.FieldByName(h.life).AsFloat())}});
  std::string method = p.FieldByName("HousingDepreciationMethod").AsString();
  // An empty field becomes a blank, which matches neither letter. The cast to unsigned char is
  // needed because toupper is undefined for negative char values. A method starting with other
  // letters is printed as stored.
  const char first = method.empty() ? ' ' : char(std::toupper(static_cast<unsigned char>(method[0])));
  if (first == 'A')
    method = "All housing facilities";
  else if (first == 'O')
    method = "Only used facilities";
  out.Add({{0, "Capital cost and depreciation to be calculated for"}, {100, method}});

  // 4. Other variable and overhead costs.
  out.Begin("Other Variables and Overhead Costs");
  out.Add({{0, "Veterinary costs, total for entire herd:"}, {100, pv("Vetcosts") + " " + money + "/100 sows/year"}});
  // Sums the stored percentages as they are, with no scaling, so the total line shows whether the
  // user's shares reach 100.
  double shares = 0;
  for (auto [label, field] : {std::pair{"lactating sows", "Vcls"},
                              {"dry sows", "Vcds"},
                              {"boars", "Vcb"},
                              {"piglets", "Vcp"},
                              {"weaners", "Vcw"},
                              {"growers", "Vcg"}}) {
    shares += p.FieldByName(field).AsFloat();
    out.Add({{10, label}, {100, rtl::FloatToStr(p.FieldByName(field).AsFloat()) + " %"}});
  }
  out.Add({{10, "Total:"}, {100, rtl::FloatToStr(shares) + " %"}});
  // The yearly salary is man days times the daily rate, multiplied as stored values and formatted
  // only afterwards. It is a product with no field of its own, so it borrows the ranges row of
  // Oheadcosts. With 250 days at 120 the value formatted is 30000.
  std::string salary = rtl::FloatToStr(p.FieldByName("Oolabav").AsFloat() * p.FieldByName("Oospd").AsFloat());
  shell::FormatRangesValue(salary, "piggery.db", "Oheadcosts");
  out.Add({{0, "Permanent labour salaries"}, {100, pv("oospd") + " " + money + "/ day"}, {150, salary + " /year"}});
  out.Add({{0, "Cost of casual labour"}, {100, pv("cclab") + " " + money + "/ day"}});
  out.Add({{0, "Other variable costs for entire herd"}, {100, pv("Ovarcosts") + " " + money + "/ 100 sows/ year"}});
  out.Add({{0, "Overhead costs for entire farm"}, {100, pv("Oheadcosts") + " " + money + "/ year"}});

  // 5. Breeder herd management and performance, with the source of the gilts.
  out.Begin("Breeder Herd Management and Performance");
  for (auto [label, field] : {std::pair{"Litters per sow per year:", "lpspy"},
                              {"Litter size born:", "Lszba"},
                              {"Litter size weaned:", "Lszw"},
                              {"Sow death per 100 sows/year:", "sd100y"},
                              {"Cull sows per 100 sows/year:", "Sc100y"},
                              {"weighing", "Dwculls"},
                              {"Sold for", "pfculls"}})
    out.Add({{0, label}, {100, pv(field)}});
  out.Add({{0, "Age of pigs at weaning:"}, {100, p.FieldByName("Agepw").AsString() + " days"}});
  out.Add({{0, "Farrowing pen occupation time:"}, {100, p.FieldByName("Occpfp").AsString() + " days"}});
  out.Add({{0, "Age of gilts at mating"}, {100, p.FieldByName("Agemate").AsString() + " weeks"}});
  // Growcatgsel is a position in this list, so changing the filter or the order here would make
  // the same stored number pick a different group.
  auto females = Rows(
      "select GRNum, Code from grower where TVNum = :k and GrowerPC <> 0 and Sex = 'Female' "
      "order by Code, GRNum",
      tvnum);
  std::vector<std::pair<int64_t, std::string>> femaleGroups;
  for (; !females->Eof(); females->Next())
    femaleGroups.push_back({females->Fields[0].AsInteger(), females->Fields[1].AsString()});
  const int chosen = int(p.FieldByName("Growcatgsel").AsInteger()), sale = int(p.FieldByName("Lwgsel").AsInteger());
  // Growcatgsel counts from 1. Without female groups, or with a position outside the list, the
  // whole line is left out.
  if (!femaleGroups.empty() && chosen >= 1 && int(femaleGroups.size()) >= chosen) {
    auto rows = Rows("select Lwsale from sales where GrNum = :k order by Aegp, SaleNum",
                     femaleGroups[chosen - 1].first);
    std::vector<double> weights;
    for (; !rows->Eof(); rows->Next()) weights.push_back(rows->Fields[0].AsFloat());
    Cells line{{0, "Select gilts from "}, {40, femaleGroups[chosen - 1].second}};
    // Lwgsel is likewise a position from 1, among the chosen group's sales rows by age. With
    // Growcatgsel 2 and Lwgsel 3 the line gives the second group's third weight; if that group has
    // only two rows, the line ends after the group's code.
    if (sale >= 1 && int(weights.size()) >= sale)
      line.insert(line.end(), {{70, "at"},
                               {80, WeightText(weights[sale - 1], "LwSale", "%5.1f")},
                               {100, shell::GetFieldUnitName("SALES.DB", "LwSale")}});
    out.Add(line);
  }
  for (auto [label, field] : {std::pair{"Cost of replacement gilts to purchase:", "crepg"},
                              {"to select:", "cgsel"},
                              {"Number of boars per 100 sows:", "nb100s"},
                              {"Working life of boars:", "abcull"},
                              {"Cost replacement boars:", "Crepb"},
                              {"Price for cull boars:", "pcullb"}})
    out.Add({{0, label}, {100, pv(field)}});
  // Only the exact text Yes counts; any other value prints No and drops the floor area line below.
  const bool inPens = p.FieldByName("ExcessDrySowsInPens").AsString() == "Yes";
  out.Add({{0, "Excess dry sows in pens"}, {100, inPens ? "Yes" : "No"}});
  if (inPens) out.Add({{0, "Pen floor area for dry sows:"}, {100, pv("Fapdsow") + " " + area + "/sow"}});
  out.Add({{0, "Pen floor area for gilts"}, {100, pv("Flargilts") + " " + area + "/gilt"}});
  out.Add({{0, "Area of boar pens"}, {100, pv("abpen") + " " + area + "/boar"}});
  out.Add({{0, "Labour Requirement:"}, {100, p.FieldByName("Labreq").AsString() + " man-days / 100 sows / year"}});

  // 6. Breeder and piglet feeding.
  out.Begin("Breeder and Piglet Feeding and Feed Costs");
  out.Add({{0, "Class of Pig"}, {100, "Average Feed Consumption"}, {150, "Average Feed Cost"}}, 8, true);
  for (auto [label, use, cost] : {std::tuple{"Unmated gilts", "avfdcnsgilt", "avcstfdgilt"},
                                  {"Dry sows", "avfdcnsdrysow", "avcstfddrysow"},
                                  {"Lactating sows", "avfdcnsLacSow", "avcstfdLacSow"},
                                  {"Breeding boars", "avfdcnsboar", "avcstfdboar"}})
    out.Add({{0, label}, {100, pv(use)}, {150, pv(cost)}});
  out.Add({{0, "Piglets (birth to weaning)"}}, 8, true);
  for (groups->First(); !groups->Eof(); groups->Next())
    out.Add({{10, groups->FieldByName("Code").AsString()},
             {100, Ranged(*groups, "pigltfdcons", "grower.db")},
             {150, Ranged(*groups, "pigltfdcst", "grower.db")}});

  // 7 and 8. Per group and growth period: feeding, then housing and deaths.
  auto perPeriod = [&](const char* title, const Cells& heads, const std::vector<const char*>& fields, bool ages) {
    // Both period sections share this routine; they differ in heads, fields and whether the end
    // age is also given its own column.
    out.Begin(title);
    for (groups->First(); !groups->Eof(); groups->Next()) {
      out.Add({{0, "Grower Group:"}, {30, groups->FieldByName("Code").AsString()}}, 8, true);
      out.Add(heads, 8, true);
      // The rows are ordered by end age, with SaleNum settling ties, as in the other sales queries
      // here, so row positions mean the same throughout the report.
      auto rows = Rows("select * from sales where GrNum = :k order by Aegp, SaleNum",
                       groups->FieldByName("GRNum").AsInteger());
      for (; !rows->Eof(); rows->Next()) {
        Cells line{{0, (ages ? "to " : "Growth Period to ") + rows->FieldByName("Aegp").AsString() + " days"}};
        // Values start at 60 and step by 27, and the callers' heads must use the same positions.
        // Four fields land on 60, 87, 114 and 141, which leaves x at 168 for the end age under its
        // own head.
        double x = 60;
        for (const char* f : fields) {
          line.push_back({x, Ranged(*rows, f, "sales.db")});
          x += 27;
        }
        if (ages) line.push_back({x, rows->FieldByName("Aegp").AsString()});
        out.Add(line);
      }
    }
  };
  perPeriod("Grower Feeding and Feed Costs", {{0, "Growth Period"}, {60, "Average feed"}, {87, "Average cost"}},
            {"afcgrow", "acfgrow"}, false);
  perPeriod("Grower Herd Management and Performance",
            {{0, "Period"},
             {60, "Floor space"},
             {87, "Empty days (throughput)"},
             {114, "Empty days (sales)"},
             {141, "Pig Death"},
             {168, "Age at end"}},
            {"flspcon", "flspedt", "flspeds", "cd100gp"}, true);

  // 9. Pig prices and the sales constraint of each group.
  out.Begin("Pig Prices and Sales Constraints");
  for (groups->First(); !groups->Eof(); groups->Next()) {
    out.Add({{0, "Grower Group:"}, {30, groups->FieldByName("Code").AsString()}}, 8, true);
    Cells buyers;
    // The three buyers stand side by side at 0, 65 and 130.
    for (int b = 1; b <= 3; ++b) {
      const std::string n = std::to_string(b);
      buyers.push_back({double(b - 1) * 65, groups->FieldByName("Buyer" + n).AsString() + "  " +
                                                Ranged(*groups, "Mcpps" + n, "grower.db", "Mcpps") + " " + money +
                                                "/pig"});
    }
    out.Add(buyers);
    // The empty head at 20 stands over the marker column and also keeps the first head from
    // running into it.
    out.Add({{0, "Dressed weight"},
             {20, ""},
             {25, "Live weight"},
             {45, "Eligible ?"},
             {62, "Carcase price"},
             {128, "Gross Return"}},
            8, true);
    auto rows = Rows("select * from sales where GrNum = :k order by Aegp, SaleNum",
                     groups->FieldByName("GRNum").AsInteger());
    std::vector<double> dressed;
    const int present = int(groups->FieldByName("Presalwt").AsInteger());
    int position = 0;
    for (; !rows->Eof(); rows->Next()) {
      // Position and dressed weight are recorded before the row can be skipped, because Presalwt
      // and Dwsalcon count all rows, including those not printed. If the second of three rows is
      // skipped, Presalwt 3 still marks the third row and finds its weight. Moving either line
      // below the test would shift both lookups.
      ++position;
      dressed.push_back(rows->FieldByName("Actsdw").AsFloat());
      // A row with -1 in either weight is not printed. The exact comparison works because -1 has
      // an exact floating-point form.
      if (rows->FieldByName("Lwsale").AsFloat() == -1.0 || rows->FieldByName("Actsdw").AsFloat() == -1.0) continue;
      Cells line{{0, Ranged(*rows, "Actsdw", "sales.db")},
                 {20, position == present ? "*" : ""},
                 {25, Ranged(*rows, "Lwsale", "sales.db")},
                 {45, rows->FieldByName("EligibleSale").AsString()}};
      // Prices stand at 62, 84 and 106, and the matching returns at 128, 150 and 172. The three
      // price columns share one ranges row, whose name carries no buyer number.
      for (int b = 1; b <= 3; ++b) {
        const std::string f = "CarcPriceBuyer" + std::to_string(b);
        line.push_back({62 + (b - 1) * 22.0, Ranged(*rows, f, "sales.db", "carcPriceBuyer")});
      }
      // The gross returns as stored, without unit conversion.
      for (int b = 1; b <= 3; ++b)
        line.push_back({128 + (b - 1) * 22.0,
                        rtl::FormatFloat("0.00", rows->FieldByName("CarcPriceBuyer" + std::to_string(b)).AsFloat() *
                                                     rows->FieldByName("Actsdw").AsFloat())});
      out.Add(line);
    }
    const std::string type = groups->FieldByName("Saleconstrainttype").AsString();
    // Any other text, an empty one included, prints the constraint line.
    if (type != "Unrestricted") {
      // Dwsalcon is a row position, not a weight; it is turned into one through the dressed
      // weights gathered above. The buyer number is checked against 1 to 3 before it becomes part
      // of a field name, so a value such as 0 prints a blank name and does not ask for a field
      // Buyer0.
      const int at = int(groups->FieldByName("Dwsalcon").AsInteger()),
                buyer = int(groups->FieldByName("Salconbuyer").AsInteger());
      out.Add({{0, "Sell"},
               {10, type},
               {30, Ranged(*groups, "nfsalcon", "grower.db")},
               {45, "pigs at"},
               {60, WeightText(PresentSaleWeight(dressed, at), "actsdw", "%.1f")},
               {75, "dressed to"},
               {95, buyer >= 1 && buyer <= 3 ? groups->FieldByName("Buyer" + std::to_string(buyer)).AsString() : ""}});
    }
    // Printed for each group, restricted or not; a position outside the rows shows as a formatted
    // 0.
    out.Add({{0, "Present sale weight"}, {40, WeightText(PresentSaleWeight(dressed, present), "actsdw", "%.1f")}});
  }
  report::ReportRun r;
  return report::Paginate(layout, r);
}

// The order of the body matters: the screen parts must be assigned before the follower exists and
// before DataSetChanged runs, since that method uses the buttons and the viewer at once.
TTvxInputReportfm::TTvxInputReportfm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent)
    // The status panel names the optimiser's data set, not the growth model's.
    : shell::TqvForm(&dm, parent, ranges::TUnitForm::qvForm, &dm.PiggeryDS, "Code"), dm_(dm) {
  (void)main;
  setObjectName("TvxInputReportfm");
  setWindowTitle("Input Reports");
  // The lambda reads pages_ when it is called, so preview and print get the pages of the latest
  // rebuild and not the set that existed at construction.
  const TReportScreenParts parts = MakeReportScreen(
      this, ClientArea(), dm.PiggeryDS, {GridColumn("Code", "Code", 14)}, &dm.PiggeryTbl, [this] { return pages_; },
      LastPreview, "TvxInputPreview");
  SearchEdt = parts.search;
  wwDBGrid1 = parts.list;
  PreviewBtn = parts.preview;
  PrintBtn = parts.print;
  Viewer = parts.viewer;
  follower_ = std::make_unique<TDataFollower>(dm.PiggeryDS, [this] { DataSetChanged(); });
  FormCreate();
  // Called directly so that the record already current when the form opens is shown without
  // waiting for a change.
  DataSetChanged();
}

// Rebuilds the pages for the current record. The buttons stay disabled until the new pages are in
// the viewer.
void TTvxInputReportfm::DataSetChanged() {
  PreviewBtn->setEnabled(false);
  PrintBtn->setEnabled(false);
  if (dm_.PiggeryTbl.Active() && !dm_.PiggeryTbl.IsEmpty()) {
    // Building the pages runs Locate on this same table, so the place is saved first and restored
    // only if the bookmark is still valid. The key is read out before the build for use as a plain
    // value.
    const db::Bookmark here = dm_.PiggeryTbl.GetBookmark();
    const int64_t tvnum = dm_.PiggeryTbl.FieldByName("TVNum").AsInteger();
    ui::ShowingErrors([&] { pages_ = TvxInputReportPages(dm_, tvnum); });
    if (dm_.PiggeryTbl.BookmarkValid(here)) dm_.PiggeryTbl.GotoBookmark(here);
  }
  ShowInViewer(Viewer, pages_);
  PreviewBtn->setEnabled(true);
  PrintBtn->setEnabled(true);
}

}  // namespace datasets
