#pragma once
// What the result screens share about a stored report: the run it is made for, the page the preview
// uses, the generated footer of the preview, and the faults that leave a report empty shown as a
// page with their message instead of an error box.

#include <string>

#include "platform/report/bands.h"
#include "platform/report/layout.h"
#include "platform/report/pages.h"

namespace database {
class TReportTables;
}
namespace shell {
class TPORVEXDMFM;
}

namespace results {

// The product's copyright notice: a fixed beginning with the first year, the year of the program
// file's last change and, after two blanks, the maker.
std::string CopyrightNotice();

// The names the stored reports give their bands.
inline constexpr const char* kHeaderBand = "ppHeaderBand1";
inline constexpr const char* kGeneratedFooter = "GeneratedFooterBand";

// A name that can only name a table of a data folder: a letter or "_", then letters, digits and
// "_" (never a path or a quote).
bool IsPlainTableName(const std::string& name);

// A label of the given font size (its height from the size), the stored reports' text cell.
report::Element TextElement(const std::string& text, double x, double y, double width, double size = 8,
                            bool bold = false, report::HAlign align = report::HAlign::Left);

// The current simulation's run number (0 when the table is empty).
int64_t CurrentSimNum(database::TReportTables& report);
// A breeding-sow run: the current simulation's Reprod is "Y" (the model made it as a sow's), or the
// current data set is a reproducing sow's (dm may be null).
bool IsSowRun(database::TReportTables& report, shell::TPORVEXDMFM* dm);
// The run a stored report reads: its parameter simnum is the current simulation's.
report::ReportRun RunOfCurrentSimulation(database::TReportTables& report);

// The template's own page footer band (the first page footer); null when it has none.
report::Band* TemplateFooter(report::Layout& layout);
report::Band* TitleBand(report::Layout& layout);

// The preview footer: a double rule; ClientCode:DataSet and the run's time, the copyright notice at
// the right; the data set's description and page n of m at the right; all bold.
report::Band GeneratedFooter(database::TReportTables& report, const report::Layout& layout);

// The template as the preview shows it and the printer prints it, so that both have the same pages:
// the template's paper, no title band, the template's footer hidden and the generated one attached.
report::Layout PreviewLayout(const report::Layout& layout, database::TReportTables& report);

// The pages of a layout over its run; a fault of the layout or its data gives one page that says so.
report::Pages PaginateOrExplain(const report::Layout& layout, const report::ReportRun& run);
// One page of the layout's size that says the text.
report::Pages ExplainPages(const report::Layout& layout, const std::string& text);

}  // namespace results
