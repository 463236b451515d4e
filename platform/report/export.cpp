#include "platform/report/export.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <type_traits>

#include <xlsxwriter.h>

#include "platform/report/value_text.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"

namespace report {

namespace {

constexpr size_t kMaxCellText = 32767;  // Excel's limit for one cell

bool Exported(ElementKind k) {
  return k == ElementKind::Label || k == ElementKind::DataText || k == ElementKind::SystemValue ||
         k == ElementKind::RichText;
}

struct Span {
  double left, right;
};

// The columns: the detail bands' text elements by their left edges, those within 1 mm as one.
std::vector<Span> Columns(const Layout& layout) {
  std::vector<Span> spans;
  auto take = [&](const std::vector<Band>& bands) {
    for (const Band& b : bands)
      if (b.kind == BandKind::Detail && b.visible)
        for (const Element& e : b.elements)
          if (Exported(e.kind) && e.visible) spans.push_back({e.x, e.x + e.width});
  };
  take(layout.bands);
  for (const Section& s : layout.sections)
    if (s.visible) take(s.bands);
  std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.left < b.left; });
  std::vector<Span> merged;
  for (const Span& s : spans) {
    if (!merged.empty() && s.left - merged.back().left < 1.0)
      merged.back().right = std::max(merged.back().right, s.right);
    else
      merged.push_back(s);
  }
  return merged;
}

size_t ColumnOf(const std::vector<Span>& columns, double left, double right) {
  size_t best = 0;
  double bestOverlap = 0, bestDistance = 1e300;
  for (size_t i = 0; i < columns.size(); ++i) {
    double overlap = std::min(right, columns[i].right) - std::max(left, columns[i].left);
    double distance = std::fabs(left - columns[i].left);
    if (overlap > bestOverlap + 1e-9 || (bestOverlap <= 0 && overlap <= 0 && distance < bestDistance)) {
      best = i;
      bestOverlap = std::max(overlap, 0.0);
      bestDistance = distance;
    }
  }
  return best;
}

bool AllowsOnePage(PageRule r) { return r == PageRule::Every || r == PageRule::FirstOnly || r == PageRule::LastOnly; }

void AddRows(const BandOccurrence& o, const std::vector<Span>& columns, Sheet& sheet) {
  std::vector<const ElementValue*> items;
  for (const ElementValue& v : o.values)
    if (v.visible && Exported(v.element->kind)) items.push_back(&v);
  std::stable_sort(items.begin(), items.end(),
                   [](const ElementValue* a, const ElementValue* b) { return a->element->y < b->element->y; });
  // Elements whose tops lie within 1 mm of a line's first make one line.
  size_t i = 0;
  while (i < items.size()) {
    size_t end = i;
    while (end < items.size() && items[end]->element->y - items[i]->element->y < 1.0) ++end;
    std::vector<const ElementValue*> line(items.begin() + long(i), items.begin() + long(end));
    std::stable_sort(line.begin(), line.end(),
                     [](const ElementValue* a, const ElementValue* b) { return a->element->x < b->element->x; });
    std::vector<SheetCell> row;
    for (size_t k = 0; k < line.size(); ++k) {
      const ElementValue& v = *line[k];
      const Element& e = *v.element;
      size_t col = columns.empty() ? k : ColumnOf(columns, e.x, e.x + e.width);
      if (row.size() <= col) row.resize(col + 1);
      while (col < row.size() && (!row[col].text.empty() || row[col].number)) ++col;  // a taken cell: the next
      if (row.size() <= col) row.resize(col + 1);
      SheetCell& c = row[col];
      c.text = e.kind == ElementKind::RichText ? PlainText(v.text) : v.text;
      if (v.pageValue) c.text += PageValueText(e.system, 1, 1);
      c.number = v.number;
      c.format = e.kind == ElementKind::DataText ? e.format : "";
      c.bold = e.font.bold;
    }
    sheet.rows.push_back(std::move(row));
    i = end;
  }
}

// A number format of the FormatFloat kind is kept for the sheet when Excel reads it the same way.
bool SpreadsheetFormat(const std::string& f) {
  if (f.empty()) return false;
  for (char c : f)
    if (!(c == '0' || c == '#' || c == '.' || c == ',' || c == ';' || c == '-' || c == '%' || c == ' ')) return false;
  return true;
}

std::string SheetName(const std::string& name) {
  std::string out;
  for (char c : name)
    if (std::string("[]:*?/\\").find(c) == std::string::npos) out += c;
  if (out.size() > 31) out.resize(31);
  return out.empty() ? "Report" : out;
}

std::string Utf8(long c) {
  std::string s;
  if (c <= 0 || c > 0x10FFFF) return s;
  if (c < 0x80) {
    s += char(c);
  } else if (c < 0x800) {
    s += char(0xC0 | (c >> 6)), s += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += char(0xE0 | (c >> 12)), s += char(0x80 | ((c >> 6) & 0x3F)), s += char(0x80 | (c & 0x3F));
  } else {
    s += char(0xF0 | (c >> 18)), s += char(0x80 | ((c >> 12) & 0x3F)), s += char(0x80 | ((c >> 6) & 0x3F));
    s += char(0x80 | (c & 0x3F));
  }
  return s;
}

}  // namespace

Sheet BuildSheet(const Layout& layout, const ReportRun& run, const ExportOptions& options) {
  Sheet sheet;
  sheet.name = SheetName(layout.name);
  std::vector<Span> columns = Columns(layout);
  for (const Span& s : columns) sheet.columnWidths.push_back(s.right - s.left);
  BandStream stream(layout, run);
  auto pageBands = [&](BandKind kind) {
    for (const Band& b : layout.bands)
      if (b.kind == kind && AllowsOnePage(b.pages))
        if (std::optional<BandOccurrence> o = stream.PageBand(b)) AddRows(*o, columns, sheet);
  };
  if (options.headings) pageBands(BandKind::PageHeader);
  BandOccurrence o;
  while (stream.Next(o)) AddRows(o, columns, sheet);
  pageBands(BandKind::PageFooter);
  return sheet;
}

std::string SheetToCsv(const Sheet& sheet) {
  std::string out;
  for (const auto& row : sheet.rows) {
    for (size_t i = 0; i < row.size(); ++i) {
      if (i) out += ',';
      const std::string& t = row[i].text;
      if (t.find_first_of(",\"\r\n") == std::string::npos) {
        out += t;
        continue;
      }
      out += '"';
      for (char c : t) out += c == '"' ? std::string("\"\"") : std::string(1, c);
      out += '"';
    }
    out += "\r\n";
  }
  return out;
}

void WriteCsv(const Sheet& sheet, const std::string& path) { rtl::SaveFileText(path, SheetToCsv(sheet)); }

// The spreadsheet library, loaded when a sheet is first written: linked, it and the libraries it
// needs were loaded and bound at every start of every program that can export.
struct Xlsx {
  decltype(&::workbook_new_opt) workbookNewOpt;
  decltype(&::workbook_add_worksheet) addWorksheet;
  decltype(&::workbook_add_format) addFormat;
  decltype(&::workbook_close) close;
  decltype(&::format_set_bold) setBold;
  decltype(&::format_set_num_format) setNumFormat;
  decltype(&::worksheet_set_column) setColumn;
  decltype(&::worksheet_write_number) writeNumber;
  decltype(&::worksheet_write_string) writeString;
  decltype(&::lxw_strerror) strerror;
};

const Xlsx& Lxw() {
  static const Xlsx loaded = [] {
    const std::string file = std::string("libxlsxwriter.so.") + LXW_SOVERSION;
    void* lib = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (lib == nullptr) {
      const char* why = dlerror();
      throw rtl::EInOutError("The spreadsheet library " + file + " cannot be loaded: " + (why ? why : "not found"));
    }
    Xlsx x{};
    auto load = [lib, &file](auto& fn, const char* name) {
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
      if (fn == nullptr) throw rtl::EInOutError("The spreadsheet library " + file + " lacks " + name + ".");
    };
    load(x.workbookNewOpt, "workbook_new_opt");
    load(x.addWorksheet, "workbook_add_worksheet");
    load(x.addFormat, "workbook_add_format");
    load(x.close, "workbook_close");
    load(x.setBold, "format_set_bold");
    load(x.setNumFormat, "format_set_num_format");
    load(x.setColumn, "worksheet_set_column");
    load(x.writeNumber, "worksheet_write_number");
    load(x.writeString, "worksheet_write_string");
    load(x.strerror, "lxw_strerror");
    return x;
  }();
  return loaded;
}

void WriteXlsx(const Sheet& sheet, const std::string& path) {
  const Xlsx& lxw = Lxw();
  // The library reports a file it cannot create only on closing, and on standard error.
  if (!std::ofstream(path, std::ios::binary | std::ios::app)) throw rtl::EInOutError("Cannot create file " + path);
  lxw_workbook_options opts{};
  opts.constant_memory = LXW_FALSE;
  lxw_workbook* wb = lxw.workbookNewOpt(path.c_str(), &opts);
  if (!wb) throw rtl::EInOutError("Cannot create file " + path);
  lxw_worksheet* ws = lxw.addWorksheet(wb, sheet.name.c_str());
  if (!ws) ws = lxw.addWorksheet(wb, nullptr);
  lxw_format* bold = lxw.addFormat(wb);
  lxw.setBold(bold);
  struct Key {
    std::string format;
    bool bold;
  };
  std::vector<std::pair<Key, lxw_format*>> formats;
  auto formatFor = [&](const SheetCell& c) -> lxw_format* {
    std::string f = SpreadsheetFormat(c.format) ? c.format : "";
    if (f.empty()) return c.bold ? bold : nullptr;
    for (auto& [k, fmt] : formats)
      if (k.format == f && k.bold == c.bold) return fmt;
    lxw_format* fmt = lxw.addFormat(wb);
    lxw.setNumFormat(fmt, f.c_str());
    if (c.bold) lxw.setBold(fmt);
    formats.push_back({Key{f, c.bold}, fmt});
    return fmt;
  };
  // Excel's column unit is about one digit of its standard font, some 1.9 mm.
  for (size_t c = 0; c < sheet.columnWidths.size() && c < LXW_COL_MAX; ++c)
    lxw.setColumn(ws, lxw_col_t(c), lxw_col_t(c), std::max(4.0, sheet.columnWidths[c] / 1.9), nullptr);
  for (size_t r = 0; r < sheet.rows.size() && r < LXW_ROW_MAX; ++r)
    for (size_t c = 0; c < sheet.rows[r].size() && c < LXW_COL_MAX; ++c) {
      const SheetCell& cell = sheet.rows[r][c];
      if (cell.number && std::isfinite(*cell.number)) {
        lxw.writeNumber(ws, lxw_row_t(r), lxw_col_t(c), *cell.number, formatFor(cell));
      } else if (!cell.text.empty()) {
        std::string t = cell.text;
        if (t.size() > kMaxCellText) {
          size_t cut = kMaxCellText;
          while (cut > 0 && (uint8_t(t[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
          t.resize(cut);
        }
        lxw.writeString(ws, lxw_row_t(r), lxw_col_t(c), t.c_str(), cell.bold ? bold : nullptr);
      }
    }
  lxw_error err = lxw.close(wb);
  if (err != LXW_NO_ERROR) throw rtl::EInOutError("Cannot create file " + path + " (" + lxw.strerror(err) + ")");
}

std::string PlainText(const std::string& html) {
  std::string out;
  bool space = false;
  auto put = [&](const std::string& s) {
    for (char c : s) {
      if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
        space = !out.empty();
        continue;
      }
      if (space) out += ' ', space = false;
      out += c;
    }
  };
  for (size_t i = 0; i < html.size();) {
    if (html[i] == '<') {
      size_t end = html.find('>', i);
      if (end == std::string::npos) break;
      std::string tag = html.substr(i + 1, end - i - 1);
      if (tag.rfind("style", 0) == 0 || tag.rfind("head", 0) == 0) {
        size_t close = html.find("</" + tag.substr(0, tag.find_first_of(" >")), end);
        end = close == std::string::npos ? html.size() - 1 : html.find('>', close);
        if (end == std::string::npos) break;
      }
      space = !out.empty();
      i = end + 1;
    } else if (html[i] == '&') {
      size_t end = html.find(';', i);
      std::string ent = end == std::string::npos ? "" : html.substr(i + 1, end - i - 1);
      static const std::pair<const char*, const char*> kEntities[] = {{"amp", "&"},   {"lt", "<"},   {"gt", ">"},
                                                                      {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}};
      std::string text;
      for (auto& [name, value] : kEntities)
        if (ent == name) text = value;
      if (text.empty() && ent.size() > 1 && ent[0] == '#') {
        long code = ent[1] == 'x' || ent[1] == 'X' ? std::strtol(ent.c_str() + 2, nullptr, 16)
                                                   : std::strtol(ent.c_str() + 1, nullptr, 10);
        text = Utf8(code);
      }
      if (text.empty()) {
        put("&");
        ++i;
      } else {
        put(text);
        i = end + 1;
      }
    } else {
      put(std::string(1, html[i]));
      ++i;
    }
  }
  return out;
}

}  // namespace report
