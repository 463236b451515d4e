#include "frontend/datasets/transfer.h"

#include <random>

#include "platform/db/aliases.h"
#include "platform/db/probe.h"
#include "platform/db/structure.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/strutils.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/lists.h"

namespace datasets {

namespace {

std::string Padded(const std::string& name, int width) {
  std::string s = name;
  if (int(s.size()) < width) s.append(std::size_t(width) - s.size(), ' ');
  return s + ' ';
}

std::string Part(const std::string& item, std::size_t from, int width) {
  return from < item.size() ? item.substr(from, std::size_t(width)) : std::string();
}

bool Confirmed(const char* text) {
  return dialogs::MessageDlg(text, dialogs::mtConfirmation, dialogs::mbYes | dialogs::mbNo) == dialogs::mrYes;
}

}  // namespace

std::string ImportListItem(const std::string& name, int width) {
  const std::string s = Padded(name, width);
  return s + " " + s;
}

std::string SourceOfItem(const std::string& item, int width) { return rtl::Trim(Part(item, 0, width + 1)); }

std::string DestinationOfItem(const std::string& item, int width, int gap) {
  return rtl::Trim(Part(item, std::size_t(width + gap - 1), width));
}

int FirstSelectedIndex(const ui::TCheckListBox& list) {
  for (int i = 0; i < list.Count(); ++i)
    if (list.item(i)->isSelected()) return i;
  return -1;
}

std::string GetDestinationText(const ui::TCheckListBox& list, int width, int gap) {
  const int i = FirstSelectedIndex(list);
  return i < 0 ? std::string() : Part(list.ItemText(i).toStdString(), std::size_t(width + gap - 1), width);
}

bool DestinationIsFree(const ui::TCheckListBox& list, const std::string& text, int width, int gap) {
  for (int i = 0; i < list.Count(); ++i)
    if (rtl::SameText(DestinationOfItem(list.ItemText(i).toStdString(), width, gap), text)) return false;
  return true;
}

void SetDestinationText(ui::TCheckListBox& list, const std::string& text, int width) {
  const int i = FirstSelectedIndex(list);
  if (i < 0) return;
  const std::string item = list.ItemText(i).toStdString();
  const std::string head = item.substr(0, std::min(item.size(), std::size_t(width + 1)));
  list.item(i)->setText(QString::fromStdString(head + " " + Padded(rtl::UpperCase(text), width)));
  list.setCurrentRow(i);
  list.item(i)->setSelected(true);
}

bool AnyChecked(const ui::TCheckListBox& list) {
  for (int i = 0; i < list.Count(); ++i)
    if (list.Checked(i)) return true;
  return false;
}

bool ConfirmReplaceChecked(db::Table& table, const std::string& keyField, const ui::TCheckListBox& list, int width,
                           int gap) {
  for (int i = 0; i < list.Count(); ++i) {
    if (!list.Checked(i)) continue;
    const std::string destination = DestinationOfItem(list.ItemText(i).toStdString(), width, gap);
    if (destination.empty()) continue;
    if (table.Locate(keyField, {db::Variant(destination)}))
      return Confirmed("You are about to replace existing data\n\rContinue anyway ?");
  }
  return true;
}

bool ConfirmUpdateSelected(db::Table& table, const std::string& keyField, const std::string& gridField,
                           ui::TDBGrid& grid) {
  db::Dataset* data = grid.DataSource() ? grid.DataSource()->DataSet() : nullptr;
  if (!data) return true;
  const db::Bookmark here = data->GetBookmark();
  data->DisableControls();
  bool goOn = true;
  try {
    for (db::Bookmark b : grid.SelectedList()) {
      if (!data->BookmarkValid(b)) continue;
      data->GotoBookmark(b);
      const std::string value = data->FieldByName(gridField).AsString();
      if (table.Locate(keyField, {db::Variant(value)})) {
        goOn = Confirmed("You are about to update existing data\n\rContinue anyway ?");
        break;
      }
    }
  } catch (...) {
    data->EnableControls();
    throw;
  }
  if (here && data->BookmarkValid(here)) data->GotoBookmark(here);
  data->EnableControls();
  return goOn;
}

void CreateTempAlias(std::string& name) {
  std::mt19937 random(std::random_device{}());
  name = "TEMPDB" + std::to_string(std::uniform_int_distribution<int>(0, 999)(random));
  if (!db::AliasExists(name)) db::AddSessionAlias(name, "");
}

void SetAliasPath(const std::string& alias, const std::string& folder) { db::AddSessionAlias(alias, folder); }

void CopyTableStructure(db::Table& source, db::Table& destination) {
  db::FieldDefs fields = db::ReadFieldDefs(source.DatabaseName, source.TableName);
  for (db::FieldDef& f : fields)
    if (f.type == db::FieldType::AutoInc) {
      f.type = db::FieldType::Long;
      f.required = false;
    }
  destination.Close();
  db::CreateTable(destination.DatabaseName, destination.TableName, fields,
                  db::ReadIndexDefs(source.DatabaseName, source.TableName), true);
}

TTempExportFolder::TTempExportFolder() {
  std::mt19937 random(std::random_device{}());
  for (int i = 0; i < 100 && path.empty(); ++i) {
    std::filesystem::path p = std::filesystem::temp_directory_path() / ("porvex-export-" + std::to_string(random()));
    if (std::filesystem::create_directory(p)) path = p;
  }
  if (path.empty()) throw rtl::EInOutError("Cannot create a temporary folder for the export.");
  CreateTempAlias(alias);
  SetAliasPath(alias, path.string());
}

TTempExportFolder::~TTempExportFolder() {
  db::RemoveSessionAlias(alias);
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
}

bool CheckImportFile(const std::string& folder, const std::string& tableName) {
  if (db::FolderHasTable(folder, tableName)) return true;
  std::string path = folder;
  if (!path.empty() && path.back() != '/') path += '/';
  throw rtl::Exception("Could not find data directory for import : file " + path + tableName);
}

}  // namespace datasets
