// The report store a new collection ships (alias pxwreportsetup): one folder of starter reports, a
// layout for each standard output table a user reads, named as the report list expects ("G1..." the
// grower's first report, "B 1..." the sow's, "table:title" listed only while the table holds rows of
// the current run, "BUYER 2" and "BUYER 3" only for runs with that many buyers). The layouts are files
// of the shipped data folder, so an installed suite reads them from its prefix.

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "database/reference.h"
#include "database/schema.h"
#include "foundation/tools/tools.h"
#include "platform/report/document.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"

// The tables below are laid out by hand, column by column.
// clang-format off

namespace database::detail {

std::vector<StarterReport> StarterReports() {
  const std::string shared = tools::SharedDataFolder();
  if (shared.empty())
    throw rtl::Exception("The folder of the data Porvex ships (share/porvex beside the programs' folder " +
                         tools::programdirectory() + ") is not there: reinstall Porvex.");
  const std::filesystem::path folder = std::filesystem::path(shared) / "reports";
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".json") files.push_back(it->path());
  if (files.empty())
    throw rtl::Exception("No report layouts in " + folder.string() + ": reinstall Porvex.");
  std::sort(files.begin(), files.end());
  std::vector<StarterReport> reports;
  for (const auto& file : files) {
    std::string document = rtl::LoadFileText(file.string());
    try {
      reports.push_back({report::ParseLayout(document).name, std::move(document)});
    } catch (const std::exception& e) {
      throw rtl::Exception("The report layout " + file.string() + " does not read: " + e.what());
    }
  }
  return reports;
}

void AddReportRows(std::vector<ReferenceTable>& out) {
  out.push_back({Alias::pxwreportsetup, "rbFolder", {"FolderId", "Name", "ParentId"}, {{int64_t{1}, "Porvex reports", int64_t{0}}}});
  ReferenceTable items{Alias::pxwreportsetup, "rbItem", {"ItemId", "FolderId", "Name", "Size", "ItemType", "Modified", "Template"}, {}};
  int64_t id = 0;
  for (StarterReport& r : StarterReports()) {
    const auto size = static_cast<int64_t>(r.document.size());
    items.rows.push_back({++id, int64_t{1}, std::move(r.name), size, int64_t{1}, IsoDate{"2026-01-01T00:00:00"},
                          std::move(r.document)});
  }
  out.push_back(std::move(items));
}

}  // namespace database::detail
