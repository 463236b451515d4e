#pragma once
// The report store: layouts kept as documents in the Template field of rbItem (alias
// pxwreportsetup), named by Name within the folders of rbFolder (FolderId). A layout row has
// ItemType kLayoutItemType; Size is the document's length in bytes; Modified the time of the save.
// Rows of folders numbered below 0 are in the recycle folder and are not found by name alone.

#include <optional>
#include <string>
#include <vector>

#include "platform/report/data.h"
#include "platform/report/layout.h"

namespace report {

inline constexpr const char* kReportStoreAlias = "pxwreportsetup";
inline constexpr int kLayoutItemType = 1;

struct StoredItem {
  int itemId = 0;
  int folderId = 0;
  std::string name;
};

// The layout stored under the name (exactly as written), in the folder when one is given, else in
// the lowest-numbered folder from 0 up that has it. The layout takes the row's name. ELayoutError
// when there is none ("The report \"X\" is not in the report store.") or its document is faulty (the
// reason, after the report's name). With a catalogue of the data it will read, a join whose operand
// names no field or an ambiguous one is such a fault too.
Layout LoadLayout(const std::string& name, std::optional<int> folderId = std::nullopt,
                  const std::string& alias = kReportStoreAlias, const Catalogue* data = nullptr);
// The row that LoadLayout would read; nullopt when there is none.
std::optional<StoredItem> FindLayout(const std::string& name, std::optional<int> folderId = std::nullopt,
                                     const std::string& alias = kReportStoreAlias);
// Stores the layout under its name in the folder, replacing the document of a row of that name
// there, else adding a row; the row's ItemId. ELayoutError for a layout that breaks the rules.
int SaveLayout(const Layout& layout, int folderId, const std::string& alias = kReportStoreAlias);

}  // namespace report
