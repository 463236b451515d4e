#pragma once
// The report explorer's work on the report store (alias pxwreportsetup): the folders of rbFolder and
// the layouts of rbItem in them. Folder 0 is the top ("All Folders"); a deleted layout goes to the
// recycle folder, whose FolderId is below 0, so the front end's lists (FolderId >= 0) no longer show
// it, and only emptying the recycle folder removes it. Names are unique among a folder's subfolders
// and among a folder's layouts, compared without case.

#include <string>
#include <vector>

#include "platform/rtl/datetime.h"
#include "platform/rtl/exceptions.h"

namespace ledrin {

inline constexpr int kTopFolderId = 0;
inline constexpr int kRecycleFolderId = -2;

// A step the explorer refuses; the message says why in a full sentence.
class EExplorerError : public rtl::Exception {
public:
  using Exception::Exception;
};

// The report store's tables: each is opened once, so that a table that is missing stops the program
// (EDatabaseError naming it) before any window shows.
void OpenReportStore();
// The explorer's own check of the fields it reads: empty when rbFolder and rbItem have them all, else
// the refusal ("Field ItemType not found in rbItem.db.").
std::string ExplorerCheck();

struct FolderRow {
  int folderId = 0;
  std::string name;
  int parentId = kTopFolderId;
};
struct ItemRow {
  int itemId = 0;
  int folderId = 0;
  std::string name;
  int itemType = 0;
  rtl::TDateTime modified = 0;
  int size = 0;
};

std::vector<FolderRow> Folders();          // by name
std::vector<ItemRow> Items(int folderId);  // by name
ItemRow Item(int itemId);                  // EExplorerError when it is gone

int NewFolder(const std::string& name, int parentId);
void RenameFolder(int folderId, const std::string& name);
// The folder and its subfolders go; their layouts go to the recycle folder.
void DeleteFolder(int folderId);

void RenameItem(int itemId, const std::string& name);
// A copy in the folder, named "Copy of <name>" (and a number) when the name is taken there; its ItemId.
int CopyItem(int itemId, int folderId);
void MoveItem(int itemId, int folderId);
// To the recycle folder, stamped Deleted; a layout already there is removed.
void DeleteItem(int itemId);
void EmptyRecycleFolder();

}  // namespace ledrin
