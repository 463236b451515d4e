#pragma once
// A report run: the bands a layout prints over its data, in print order, each with its elements'
// values for the row it was made from. The paginator (qt/render.h) places them on pages; the
// spreadsheet export (export.h) writes them as rows.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/dataset.h"
#include "platform/report/data.h"
#include "platform/report/layout.h"
#include "platform/rtl/datetime.h"

namespace report {

// Whether one band prints for the row in hand; the handler may set print false.
struct BandEvent {
  const Band& band;
  const Section* section;  // null for the layout's own bands
  db::Dataset* data;       // on the band's row; null when the scope has no data
  bool print = true;
};

// One element's value before it prints; the handler may hide it or change its text.
struct ElementEvent {
  const Element& element;
  const Band& band;
  db::Dataset* data;
  bool visible;
  std::string text;
};

// What a report runs over. Data a caller gives is used as it is (the caller's bound query, or a
// dataset with its own field text handlers); a scope without given data reads the table its layout
// names, checked against the catalogue, with the conditions bound to params.
struct ReportRun {
  db::Dataset* data = nullptr;                                // the layout's main data
  std::map<std::string, db::Dataset*, NameLess> sectionData;  // by section name
  ParamValues params;
  std::string alias = "pxwdata";         // where layouts' own data is read
  const Catalogue* catalogue = nullptr;  // null: the tables of alias
  rtl::TDateTime printedAt = 0;          // the report's date and time; 0: now
  std::function<void(BandEvent&)> beforeBand;
  std::function<void(ElementEvent&)> beforeElement;
};

struct ElementValue {
  const Element* element = nullptr;
  bool visible = true;
  // The text to print; for page numbers (pageValue) only the text before them.
  std::string text;
  bool pageValue = false;
  std::optional<double> number;  // a numeric field's value, for spreadsheets
  std::string data;              // an image's bytes or a chart's document
};

struct BandOccurrence {
  const Band* band = nullptr;
  const Section* section = nullptr;
  db::Dataset* data = nullptr;       // on the band's row until the next band is asked for
  bool newPage = false;              // the first band of a section that starts on a new page
  std::vector<ElementValue> values;  // one per element of the band
};

class BandStream {
public:
  // The layout must outlive the stream. ELayoutError when the data cannot be had (a table or field
  // unknown to the catalogue, a parameter not given, a field the given data lacks).
  BandStream(const Layout& layout, const ReportRun& run);
  // Puts the caller's datasets back on the rows they were on (and closes those it opened).
  ~BandStream();
  BandStream(const BandStream&) = delete;
  BandStream& operator=(const BandStream&) = delete;

  // The next band in print order; false after the last.
  bool Next(BandOccurrence& out);
  // A page header or footer, made now from the main data as it stands; nullopt when its handler
  // or its visibility keeps it from printing.
  std::optional<BandOccurrence> PageBand(const Band& band);

  const Layout& layout() const { return layout_; }
  rtl::TDateTime printedAt() const { return printedAt_; }

private:
  struct Scope;
  bool Advance();
  void Emit(Scope& s, const Band& band, std::deque<BandOccurrence>& into);
  std::optional<BandOccurrence> Make(Scope& s, const Band& band);

  // Puts the caller's datasets back as they were, also when the stream fails while being made.
  class Restorer {
  public:
    Restorer() = default;
    Restorer(const Restorer&) = delete;
    Restorer& operator=(const Restorer&) = delete;
    ~Restorer();
    void Take(db::Dataset& data);

  private:
    struct Entry {
      db::Dataset* data;
      db::Bookmark bookmark;
      bool opened;
    };
    std::vector<Entry> entries_;
  };

  Restorer restorer_;
  const Layout& layout_;
  ReportRun run_;
  rtl::TDateTime printedAt_;
  std::vector<std::unique_ptr<Scope>> scopes_;
  std::vector<std::unique_ptr<db::Query>> owned_;
  size_t current_ = 0;
  std::deque<BandOccurrence> pending_;
};

}  // namespace report
