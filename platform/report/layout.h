#pragma once
// A band report layout: the page, the bands and their elements, and the data the report reads.
// Plain data, stored as a JSON document (layout_json.cpp) in the report store's rbItem table
// (store.h). Lengths are millimetres, font sizes points, positions relative to the band's top left.
//
// Print order: the title, then one pass over the main data (group headers, detail, group footers),
// then each visible section in turn (its own title, groups, detail and summary over its own data),
// then the summary; page headers at the top and page footers at the bottom of every page.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/value.h"
#include "platform/rtl/exceptions.h"

namespace report {

// A layout that cannot be read or used; the message says why, in a full sentence.
class ELayoutError : public rtl::Exception {
public:
  using Exception::Exception;
};

inline constexpr int kLayoutVersion = 1;
inline constexpr const char* kDefaultFontFamily = "DejaVu Sans";

using Color = uint32_t;  // 0xRRGGBB
inline constexpr Color kBlack = 0x000000;
inline constexpr Color kNoFill = 0xFFFFFFFFu;  // transparent

enum class Orientation { Portrait, Landscape };

struct PageSetup {
  std::string paper = "A4";  // A3, A4, A5, Letter, Legal, or Custom with the size below
  double width = 210;        // portrait size of a Custom paper
  double height = 297;
  Orientation orientation = Orientation::Portrait;
  double marginLeft = 6.35, marginTop = 6.35, marginRight = 6.35, marginBottom = 6.35;

  // The sheet as printed, orientation applied.
  double PageWidth() const;
  double PageHeight() const;
};

struct Font {
  std::string family = kDefaultFontFamily;
  double size = 10;
  bool bold = false, italic = false, underline = false;
  Color color = kBlack;
};

// Lines along the element's sides.
struct Frame {
  bool left = false, top = false, right = false, bottom = false;
  double width = 0.25;
  Color color = kBlack;
  bool Any() const { return left || top || right || bottom; }
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

enum class ElementKind { Label, DataText, SystemValue, Line, Box, RichText, Image, Chart };

// System values: PageOfPages prints "n of m"; Date, Time and DateTime are the moment the report was
// made, the same on every page.
enum class SystemKind { PageNumber, PageCount, PageOfPages, Date, Time, DateTime, ReportName };

struct Element {
  ElementKind kind = ElementKind::Label;
  std::string name;
  double x = 0, y = 0, width = 20, height = 5;
  bool visible = true;
  Font font;
  Frame frame;
  HAlign align = HAlign::Left;
  VAlign valign = VAlign::Top;
  bool wordWrap = false;
  // Grows downward to hold all its text (label, data text, rich text); the band grows with it.
  bool stretch = false;
  // Label: the text. SystemValue: printed before the value ("Page "). RichText: the HTML, when no
  // field gives it.
  std::string text;
  // DataText: the field shown. RichText: a field holding the HTML. Image: a field holding the picture.
  // "field" names a field of the scope's data; "table.field" one of a joined table.
  std::string field;
  // DataText and SystemValue: the display format: a number format ("#,##0.00") for numeric fields,
  // a date format ("dd/mm/yyyy hh:nn") for dates and times. Empty: the field's own display text.
  std::string format;
  SystemKind system = SystemKind::PageOfPages;
  // Line: from (x, y) to (x + width, y + height). Box: its outline (lineWidth 0: none).
  double lineWidth = 0.25;
  Color lineColor = kBlack;
  bool doubleLine = false;
  Color fill = kNoFill;    // Box
  double radius = 0;       // Box: rounded corners
  bool keepAspect = true;  // Image and Chart
  // Image: the picture's bytes (PNG or JPEG). Chart: the chart's own document, kept as it is and
  // handed to the chart painter.
  std::string data;
};

enum class BandKind { Title, PageHeader, GroupHeader, Detail, GroupFooter, Summary, PageFooter };

// The pages a page header or footer prints on. A one-page report's page is both first and last.
enum class PageRule { Every, FirstOnly, LastOnly, NotFirst, NotLast };

struct Band {
  BandKind kind = BandKind::Detail;
  std::string name;  // unique in the layout when given; bands are found by it
  double height = 10;
  bool visible = true;
  PageRule pages = PageRule::Every;  // page headers and footers
  // Group header and footer: the field whose change starts a new group. Groups nest in the order
  // their fields first appear among the bands.
  std::string group;
  std::vector<Element> elements;
};

// A condition on the data: field op (parameter or value). op is =, <>, <, <=, > or >=.
struct Condition {
  std::string field;
  std::string op = "=";
  std::string param;  // a parameter of the layout; when empty, value is used
  db::Variant value;
};

// A further table joined to the data: each of on's entries compares a field already in the data
// ("field" of the main table or "table.field") with a field of this table.
struct JoinOn {
  std::string left;
  std::string op = "=";
  std::string right;
};
struct Join {
  std::string table;
  bool outer = false;  // keep rows of the tables before it that have no match
  std::vector<JoinOn> on;
};

struct OrderBy {
  std::string field;
  bool descending = false;
};

// What a scope reads: a table of the data folder named by the schema or the data dictionary, never
// SQL text. The fields read are those the elements, groups, conditions and order name, and `fields`.
struct DataSpec {
  std::string table;  // empty: no data; the detail prints once
  std::vector<Join> joins;
  std::vector<Condition> where;
  std::vector<OrderBy> order;
  std::vector<std::string> fields;  // further fields, such as those a chart reads
  bool Empty() const { return table.empty(); }
};

enum class ParamType { Integer, Number, Text, Date };

struct Parameter {
  std::string name;
  ParamType type = ParamType::Integer;
  std::string caption;
};

// A part of the report over data of its own, printed after the main detail (a sub-report):
// its title and summary open and close it; page bands belong to the layout only.
struct Section {
  std::string name;  // unique among the sections; the caller's data for it is given by this name
  bool visible = true;
  bool newPage = false;  // starts on a new page
  DataSpec data;
  std::vector<Band> bands;
};

struct Layout {
  std::string name;
  std::string description;
  PageSetup page;
  std::vector<Parameter> parameters;
  DataSpec data;
  std::vector<Band> bands;
  std::vector<Section> sections;

  // Bands by name, in the layout and its sections; null when there is none.
  Band* FindBand(const std::string& name);
  const Band* FindBand(const std::string& name) const;
  Section* FindSection(const std::string& name);
  const Section* FindSection(const std::string& name) const;
  // Shows or hides a band or a section by name; false when there is none of that name.
  bool SetVisible(const std::string& name, bool visible);
  // Adds a band at run time (to the section named, or to the layout); the layout's rules apply
  // (ELayoutError when the band breaks them, and the layout is left as it was).
  void AttachBand(Band band, const std::string& section = "");
  // Takes a band out by name and hands it back; nullopt when there is none of that name.
  std::optional<Band> DetachBand(const std::string& name);
};

// Checks the rules a layout keeps: known kinds, sizes and positions within bounds, band names unique,
// group bands on a field, page bands in the layout only, sections named. ELayoutError names the
// first fault found.
void Validate(const Layout& layout);

// The fields a scope's elements, groups, conditions and order read, each once, in order of use.
std::vector<std::string> FieldsRead(const DataSpec& data, const std::vector<Band>& bands);

}  // namespace report
