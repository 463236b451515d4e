#pragma once
// What every screen that moves data between the user's tables and an exchange folder shares.
//
// The import list: a check list of items, each one line of two columns of width W (source name,
// two blanks, destination name, one blank), drawn in a fixed-pitch font. Checked items are the ones to
// import; the selected (highlighted) item is the one whose destination "Change destination" edits.
// Exchange folders are reached through temporary session aliases ("TEMPDB" and a number), which
// live until removed or the program ends and are never written to the alias file.

#include <filesystem>
#include <string>

#include "platform/db/table.h"

namespace ui {
class TCheckListBox;
class TDBGrid;
}  // namespace ui

namespace datasets {

inline constexpr int kDestinationGap = 3;

// A fresh item of name n: s + " " + s with s the name left-justified in W and one blank.
std::string ImportListItem(const std::string& name, int width);
// The trimmed source column (characters 1 to W + 1).
std::string SourceOfItem(const std::string& item, int width);
// The trimmed destination column (W characters from position W + Gap).
std::string DestinationOfItem(const std::string& item, int width, int gap = kDestinationGap);

// Index of the first selected item; -1 when none.
int FirstSelectedIndex(const ui::TCheckListBox& list);
// The destination column of the first selected item, blanks included; empty when none.
std::string GetDestinationText(const ui::TCheckListBox& list, int width, int gap = kDestinationGap);
// False when some item's trimmed destination equals text without regard to case.
bool DestinationIsFree(const ui::TCheckListBox& list, const std::string& text, int width, int gap = kDestinationGap);
// The first selected item rewritten with text (upper case) as its destination; it stays current. A
// text longer than W is not cut: the item grows, and the destination column reads its first W.
void SetDestinationText(ui::TCheckListBox& list, const std::string& text, int width);
bool AnyChecked(const ui::TCheckListBox& list);
// The checked items in list order: at the first whose destination the table holds on keyField (an
// exact search), "You are about to replace existing data\n\rContinue anyway ?" (Yes / No); true to go
// on, and true without a question when none is held.
bool ConfirmReplaceChecked(db::Table& table, const std::string& keyField, const ui::TCheckListBox& list, int width,
                           int gap = kDestinationGap);
// The grid's selected rows in the order of selection: at the first whose gridField the table holds
// on keyField, "You are about to update existing data\n\rContinue anyway ?"; true to go on. The grid's
// dataset is back on its row afterwards.
bool ConfirmUpdateSelected(db::Table& table, const std::string& keyField, const std::string& gridField,
                           ui::TDBGrid& grid);

// A session alias "TEMPDB" and a number 0..999 with no folder, made unless one of that name exists;
// name receives it.
void CreateTempAlias(std::string& name);
void SetAliasPath(const std::string& alias, const std::string& folder);
// The destination table (its DatabaseName and TableName set by the caller) created, replacing a
// table of that name, with the source's fields and indexes; an auto-increment field becomes a plain
// long integer, not required, so the copy keeps the source's numbers.
void CopyTableStructure(db::Table& source, db::Table& destination);
// True when the folder's database holds the table; otherwise rtl::Exception "Could not find data
// directory for import : file " and the table's path.
bool CheckImportFile(const std::string& folder, const std::string& tableName);

// A private temporary folder with a session alias on it, both removed when the scope ends: exports
// build their tables here and copy them into the output folder only at the end.
class TTempExportFolder {
public:
  TTempExportFolder();
  ~TTempExportFolder();
  TTempExportFolder(const TTempExportFolder&) = delete;
  TTempExportFolder& operator=(const TTempExportFolder&) = delete;
  std::filesystem::path path;
  std::string alias;
};

}  // namespace datasets
