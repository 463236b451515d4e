/*
 * Builds a folder of screen text tables, keyed by ScreenID with the text in a memo. The grower,
 * sow and optimiser lists are joined, and the table names in their rows decide which tables are
 * created. All tables are created first, then filled under one batch, through a session alias
 * bound to the folder.
 */
#include "database/reference_screens.h"

#include <set>

#include "database/schema_fields.h"
#include "platform/db/aliases.h"
#include "platform/db/structure.h"
#include "platform/db/table.h"
#include "platform/rtl/files.h"

// The tables below are laid out by hand, column by column.
// clang-format off

namespace database {

using namespace detail;

void CreateScreenTable(const std::string& alias, const std::string& table) {
  db::CreateTable(alias, table, {Alpha("ScreenID", 20), Memo("RichText")}, {Primary("ScreenID")}, true);
}

void WriteExpertScreens(const std::string& folder) {
  rtl::ForceDirectories(folder);
  const std::string alias = "porvexinit.ES";
  db::AddSessionAlias(alias, folder);
  // Drops the alias on exceptions too; declared before the batch, it is destroyed after it, so the
  // alias outlives the batch.
  struct Remove {
    std::string a;
    ~Remove() { db::RemoveSessionAlias(a); }
  } remove{alias};
  std::vector<ScreenText> texts = GrowerScreenTexts();
  texts.insert(texts.end(), SowScreenTexts().begin(), SowScreenTexts().end());
  texts.insert(texts.end(), OptimiserScreenTexts().begin(), OptimiserScreenTexts().end());
  std::set<std::string> made;
  // Rows naming tables A, B, A create A and B once each.
  for (const ScreenText& s : texts)
    if (made.insert(s.table).second) CreateScreenTable(alias, s.table);
  db::BatchScope batch(alias);
  for (const std::string& name : made) {
    db::Table t(alias, name);
    t.Open();
    // Rescanning the full list per table lets rows of one table lie apart in it.
    for (const ScreenText& s : texts) {
      if (name != s.table) continue;
      t.Append();
      t.FieldByName("ScreenID").SetAsString(s.code);
      t.FieldByName("RichText").SetAsString(s.html);
      t.Post();
    }
  }
  // An exception while filling skips this commit.
  batch.Commit();
}

}  // namespace database
