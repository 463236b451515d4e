#include "database/collection.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "database/genotype_parameters.h"
#include "database/reference_screens.h"
#include "database/schema.h"
#include "platform/db/aliases.h"
#include "platform/db/errors.h"
#include "platform/db/names.h"
#include "platform/db/server_collection.h"
#include "platform/db/structure.h"
#include "platform/db/table.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/files.h"

namespace database {

namespace fs = std::filesystem;

const std::string& CollectionFolders::Of(const std::string& alias) const {
  const std::pair<const char*, const std::string*> folders[] = {
      {Alias::pxwdata, &pxwdata},       {Alias::pxwsystem, &pxwsystem},
      {Alias::pxwreports, &pxwreports}, {Alias::pxwreportsetup, &pxwreportsetup},
      {Alias::pxwsetup, &pxwsetup},     {Alias::feeddata, &feeddata}};
  for (const auto& [name, folder] : folders)
    if (SameName(name, alias)) return *folder;
  throw rtl::Exception("Unknown database alias " + alias);
}

CollectionFolders CollectionLayout(const std::string& top) {
  const fs::path t = fs::absolute(top).lexically_normal();
  CollectionFolders f;
  f.top = t.string();
  f.pxwdata = f.pxwreports = (t / "user" / "pxdata").string();
  f.pxwsetup = (t / "user" / "setup").string();
  f.feeddata = (t / "user" / "feeddata").string();
  f.pxwsystem = (t / "SHARED").string();
  f.pxwreportsetup = (t / "REPORTSETUP").string();
  f.ncPlantTable = (t / "NC").string();
  f.ncPlant = (t / "NC" / "DEMO").string();
  return f;
}

std::string MissingCollectionMessage(const std::string& alias, const std::string& table, bool adviseSetup) {
  const std::string file = db::AliasFile();
  std::string problem;
  if (!db::AliasExists(alias)) {
    problem = rtl::FileExists(file)
                  ? "The alias file " + file + " does not name the " + alias + " folder of a data collection."
                  : "Porvex has no data collection: there is no alias file " + file + ".";
  } else if (const std::string schema = db::ServerSchema(alias); !schema.empty()) {
    // A collection on a server: what the engine says of it, not of the alias's local folder.
    try {
      if (!db::TableExists(alias, table))
        problem = "The schema " + schema + " on the database server " + db::AliasParam(alias, "SERVER NAME") +
                  " (alias " + alias + " in " + file + ") has no " + table + " table.";
    } catch (const rtl::Exception& e) {
      problem = e.Message() + " (alias " + alias + " in " + file + ")";
    }
  } else {
    const std::string folder = db::AliasPath(alias);
    if (!rtl::DirectoryExists(folder)) {
      problem = "The data folder " + folder + " (alias " + alias + " in " + file + ") is not there.";
    } else {
      bool found = false;
      try {
        found = db::TableExists(alias, table);
      } catch (const rtl::Exception&) {
      }
      if (!found)
        problem = "The data folder " + folder + " (alias " + alias + " in " + file + ") has no " + table + " table.";
    }
  }
  if (problem.empty()) return problem;
  problem += " To make a new data collection, run \"porvex-init FOLDER\"";
  problem += adviseSetup ? "; to use a collection you have, point the aliases at its folders with the setup program "
                           "(porvex-setup)."
                         : ".";
  return problem;
}

namespace {

void SetCell(db::Field& field, const Cell& c) {
  switch (c.kind()) {
    case Cell::Kind::Null: field.Clear(); break;
    case Cell::Kind::Text: field.SetAsString(c.text()); break;
    case Cell::Kind::Real: field.SetAsFloat(c.real()); break;
    case Cell::Kind::Whole: field.SetAsInteger(c.whole()); break;
    case Cell::Kind::Logical: field.SetAsBoolean(c.logical()); break;
    case Cell::Kind::Date: field.SetAsDateTime(rtl::IsoToDateTime(c.text())); break;
  }
}

// Session aliases private to the creation, so that the user's own aliases are not touched until
// the collection is complete.
std::string WorkAlias(const std::string& alias) { return "porvexinit." + alias; }

// Where a collection made for a server builds its tables before they are copied there: a folder of
// its own in the top folder, removed after the copy, so that the collection's folders keep only what
// a server collection keeps locally.
constexpr const char* kServerWorkFolder = ".porvex-init-tables";

std::string TablesFolder(const CollectionFolders& f, const std::string& alias, bool onServer) {
  if (!onServer) return f.Of(alias);
  return (fs::path(f.top) / kServerWorkFolder / fs::path(f.Of(alias)).lexically_relative(f.top)).string();
}

class WorkAliases {
public:
  WorkAliases(const CollectionFolders& f, bool onServer) {
    for (const auto& a : AliasNames()) db::AddSessionAlias(WorkAlias(a), TablesFolder(f, a, onServer));
  }
  ~WorkAliases() {
    for (const auto& a : AliasNames()) db::RemoveSessionAlias(WorkAlias(a));
  }
  WorkAliases(const WorkAliases&) = delete;
  WorkAliases& operator=(const WorkAliases&) = delete;
};

}  // namespace

void LoadReferenceTable(const std::string& alias, const ReferenceTable& rows) {
  const TableDef* def = FindTable(rows.alias, rows.table);
  if (def == nullptr) throw rtl::Exception("No catalogued table " + rows.alias + ":" + rows.table);
  db::Table t(alias, rows.table);
  t.Open();
  std::vector<db::Field*> fields;
  std::vector<bool> autoInc;
  for (const auto& name : rows.fields) {
    fields.push_back(&t.FieldByName(name));
    autoInc.push_back(fields.back()->DataType() == db::FieldType::AutoInc);
  }
  for (const auto& row : rows.rows) {
    t.Append();
    for (size_t i = 0; i < fields.size(); ++i)
      if (!autoInc[i]) SetCell(*fields[i], row[i]);
    t.Post();
    for (size_t i = 0; i < fields.size(); ++i)
      if (autoInc[i] && fields[i]->AsInteger() != row[i].whole())
        throw rtl::Exception(rows.table + ": row numbered " + std::to_string(fields[i]->AsInteger()) +
                             " where the reference rows expect " + std::to_string(row[i].whole()));
  }
  t.Close();
}

bool CollectionUnfinished(const std::string& top) {
  return fs::exists(fs::path(CollectionLayout(top).top) / kUnfinishedMark);
}

CollectionFolders CreateCollection(const std::string& top, const CollectionOptions& options) {
  const CollectionFolders folders = CollectionLayout(top);
  std::vector<db::AliasInfo> aliases;
  const bool onServer = !options.server.empty();
  for (const auto& a : AliasNames())
    aliases.push_back({a, onServer ? "POSTGRESQL" : "STANDARD", folders.Of(a), options.server});
  db::CheckAliases(aliases);
  WorkAliases work(folders, onServer);
  const fs::path mark = fs::path(folders.top) / kUnfinishedMark;

  // What an earlier creation left half made is its own: it goes, and this one makes it whole.
  const bool unfinished = fs::exists(mark);
  if (unfinished) {
    for (const auto& a : AliasNames()) fs::remove_all(folders.Of(a));
    fs::remove_all(folders.ncPlantTable);
    fs::remove_all(fs::path(folders.top) / kServerWorkFolder);
  }

  // Refuse before anything is written. A server collection leaves the folders' tables alone.
  if (!options.overwrite && !unfinished && !onServer)
    for (const auto& a : AliasNames()) {
      const std::string& folder = folders.Of(a);
      if (rtl::DirectoryExists(folder) && !db::TableNames(WorkAlias(a)).empty())
        throw rtl::Exception("The folder " + folder + " already holds tables; it is not overwritten.");
    }

  // The schemas: aliases that share a folder share its schema, the first one's.
  std::vector<db::ServerCopy> copies;
  if (onServer) {
    for (const auto& a : AliasNames()) {
      const std::string schema = db::Lower(*std::find_if(AliasNames().begin(), AliasNames().end(),
                                                         [&](auto& b) { return folders.Of(b) == folders.Of(a); }));
      if (schema == db::Lower(a)) copies.push_back({schema, WorkAlias(a)});
    }
    if (!options.overwrite)
      for (const auto& c : copies)
        if (db::ServerSchemaExists(options.server, c.schema))
          throw rtl::Exception("The database server " + options.server + " already holds the schema " + c.schema +
                               " of a collection; it is not overwritten.");
  }

  fs::create_directories(folders.top);
  rtl::SaveFileText(mark.string(), "porvex-init is making this collection\n");
  for (const auto& a : AliasNames()) {
    rtl::ForceDirectories(folders.Of(a));
    rtl::ForceDirectories(TablesFolder(folders, a, onServer));
  }
  for (const auto& t : AllTables()) db::CreateTable(WorkAlias(t.alias), t.name, t.fields, t.indexes, true);

  // Each alias's rows go in as one batch.
  std::map<std::string, std::vector<const ReferenceTable*>> byAlias;
  const std::vector<ReferenceTable> reference = ReferenceTables(CollectionSettings{
      folders.pxwdata, options.dietSource, options.ncCodeFolder, folders.ncPlantTable, folders.ncPlant});
  for (const auto& r : reference) byAlias[r.alias].push_back(&r);
  for (const auto& [alias, tables] : byAlias) {
    db::BatchScope batch(WorkAlias(alias));
    for (const ReferenceTable* r : tables) LoadReferenceTable(WorkAlias(alias), *r);
  }

  // The model looks for the P2 to body fat relationships in the system folder.
  rtl::SaveFileText((fs::path(folders.pxwsystem) / "P2BFAT.DAT").string(), P2BFatFileText());
  WriteDemoNCInstallation(folders.ncPlantTable, folders.ncPlant, folders.pxwsystem);
  WriteHelpPages((fs::path(folders.pxwsystem) / "Help").string());
  WriteExpertScreens((fs::path(folders.pxwsystem) / "ES").string());

  if (options.finish && !options.finish(WorkAlias(Alias::pxwreportsetup)))
    throw rtl::Exception("The collection in " + folders.top + " could not be finished.");

  if (onServer) {
    db::CopyToServer(options.server, copies, options.overwrite);
    for (const auto& a : AliasNames()) db::RemoveFolderTables(TablesFolder(folders, a, true));
    std::error_code ec;
    fs::remove_all(fs::path(folders.top) / kServerWorkFolder, ec);
  }

  // Complete, then named: all six aliases in one replace of the alias file, so a kill never leaves
  // them naming two collections or an unfinished one.
  fs::remove(mark);
  db::SetAliases(aliases);
  return folders;
}

}  // namespace database
