#include "fuzz/exchange_fuzz.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "database/collection.h"
#include "frontend/datasets/exchlimits.h"
#include "frontend/datasets/transfer.h"
#include "fuzz/answer_yes.h"
#include "platform/db/engine.h"
#include "platform/db/names.h"
#include "platform/db/query.h"
#include "platform/db/structure.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/strutils.h"

namespace exchfuzz {

namespace {

std::string& Folder() {
  static std::string folder;
  return folder;
}

struct Watched {
  const char *alias, *table;
};
const Watched kWatched[] = {{"feeddata", "client"},    {"feeddata", "dietspec"},     {"feeddata", "dsver"},
                            {"feeddata", "dsnutrnt"},  {"feeddata", "dsingred"},     {"feeddata", "diet"},
                            {"feeddata", "dietver"},   {"feeddata", "dieting"},      {"feeddata", "stock"},
                            {"pxwdata", "dataset"},    {"pxwdata", "pig"},           {"pxwdata", "gfeed"},
                            {"pxwdata", "bfeed"},      {"pxwdata", "ghouse"},        {"pxwdata", "gclimate"},
                            {"pxwdata", "bhouse"},     {"pxwdata", "bclimate"},      {"pxwdata", "alternativebuyers"},
                            {"pxwdata", "sowreprod"},  {"pxwdata", "phouseclimate"}, {"pxwdata", "diseasehistory"},
                            {"pxwdata", "buyer"},      {"pxwdata", "buyerschedule"}, {"pxwdata", "climlist"},
                            {"pxwdata", "climaterec"}, {"pxwdata", "genotype"},      {"pxwdata", "genotypefactors"},
                            {"pxwdata", "piggery"},    {"pxwdata", "grower"},        {"pxwdata", "sales"},
                            {"pxwsystem", "disease"},  {"pxwsystem", "treatment"}};

// A little reader of the fuzzer's bytes.
struct Bytes {
  const uint8_t* data;
  size_t size, at = 0;
  bool More() const { return at < size; }
  uint8_t Next() { return at < size ? data[at++] : 0; }
};

}  // namespace

void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "exchange import check failed: %s\n", what);
  std::abort();
}

int64_t Scratch() {
  static int64_t demo = [] {
    const std::string pattern = fuzzsupport::ScratchHome();
    Folder() = pattern;
    database::CreateCollection(pattern + "/collection");
    db::Query empty("pxwdata");
    empty.SQL.Add("DELETE FROM climaterec");
    empty.ExecSQL();
    db::Query q("feeddata");
    q.SQL.Add("SELECT CltNum FROM client WHERE ClientCode = 'DEMO'");
    q.Open();
    return q.Fields[0].AsInteger();
  }();
  return demo;
}

std::string WriteFile(const std::string& name, const uint8_t* data, size_t size) {
  const std::string path = Folder() + "/" + name;
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), std::streamsize(size));
  return path;
}

namespace {

const char* const kAliases[] = {"feeddata", "pxwdata", "pxwsystem"};

// The rows of the watched tables of one of kAliases, as text; or only how many each holds.
std::string ReadState(const std::string& of, bool counts = false) {
  // Each alias's tables in one statement, a column of text per table that SQLite writes: reading them
  // field by field through the instrumented engine, or joining values with ||, which makes a string
  // for every step, took most of an input's time. Reals are quoted exactly; other values as text.
  static const std::vector<std::pair<std::string, std::string>> statements[2] = {
      [] {
        std::vector<std::pair<std::string, std::string>> sql;
        for (const Watched& w : kWatched) {
          // printf takes at most 127 arguments: the fields go in runs of 100.
          std::string row, format, values;
          int run = 0;
          auto endRun = [&] {
            row += (row.empty() ? "printf('" : " || '|' || printf('") + format + "'" + values + ")";
            format.clear(), values.clear(), run = 0;
          };
          for (const db::FieldDef& f : db::ReadFieldDefs(w.alias, w.table)) {
            const bool real = f.type == db::FieldType::Number || f.type == db::FieldType::Money ||
                              f.type == db::FieldType::BCD;
            format += format.empty() ? "" : "|";
            format += real ? "%s" : "%Q";
            values += ", " + (real ? "quote(\"" + f.name + "\")" : "\"" + f.name + "\"");
            if (++run == 100) endRun();
          }
          if (run > 0) endRun();
          const std::string column = "(SELECT group_concat(" + row + ", char(10)) FROM \"" + w.table + "\")";
          if (sql.empty() || sql.back().first != w.alias)
            sql.emplace_back(w.alias, "SELECT " + column);
          else
            sql.back().second += ", " + column;
        }
        return sql;
      }(),
      [] {
        std::vector<std::pair<std::string, std::string>> sql;
        for (const Watched& w : kWatched) {
          const std::string column = std::string("(SELECT count(*) FROM \"") + w.table + "\")";
          if (sql.empty() || sql.back().first != w.alias)
            sql.emplace_back(w.alias, "SELECT " + column);
          else
            sql.back().second += ", " + column;
        }
        return sql;
      }()};
  std::string s;
  for (const auto& [alias, statement] : statements[counts ? 1 : 0]) {
    if (alias != of) continue;
    db::Query q(alias);
    q.SQL.Add(statement);
    q.Open();
    for (int i = 0; i < q.Fields.Count(); ++i) s += q.Fields[i].AsString() + "\n";
  }
  return s;
}

// What each of kAliases holds as the scratch collection was made, read once: every input's changes
// are undone.
const std::string& Baseline(std::size_t alias, bool counts = false) {
  static const std::vector<std::string> states = [] {
    Scratch();
    std::vector<std::string> s;
    for (const char* a : kAliases) s.push_back(ReadState(a)), s.push_back(ReadState(a, true));
    return s;
  }();
  return states[2 * alias + (counts ? 1 : 0)];
}

// SQLite's count of the rows written through each of kAliases, undone ones included: asked of the
// handle, as a query for it cost more than some imports.
std::vector<int64_t> WriteCounts() {
  // Their connections looked up once: a look-up reads the alias file's date.
  static const std::vector<db::detail::Connection*> connections = [] {
    std::vector<db::detail::Connection*> c;
    for (const char* alias : kAliases) c.push_back(&db::detail::Connection::ForAlias(alias));
    return c;
  }();
  std::vector<int64_t> n;
  for (db::detail::Connection* c : connections) n.push_back(sqlite3_total_changes64(c->PrepareHandle()));
  return n;
}

}  // namespace

void Writes::Start() {
  Baseline(0);
  at_ = WriteCounts();
  written_.assign(at_.size(), false);
}

bool Writes::Unchanged() const {
  const std::vector<int64_t> now = WriteCounts();
  for (std::size_t i = 0; i < now.size(); ++i)
    if (now[i] != at_[i] && ReadState(kAliases[i]) != Baseline(i)) return false;
  return true;
}

void Writes::Note() {
  const std::vector<int64_t> now = WriteCounts();
  for (std::size_t i = 0; i < now.size(); ++i) written_[i] = now[i] != at_[i];
}

bool Writes::AsMade() const {
  // The undoing is SQLite's rollback: its rows are counted every time, read whole every 16th time, as
  // reading them whole after every accepted input took most of an input's time.
  static int undone = 0;
  const bool whole = undone++ % 16 == 0;
  for (std::size_t i = 0; i < written_.size(); ++i)
    if (written_[i] &&
        (ReadState(kAliases[i], true) != Baseline(i, true) || (whole && ReadState(kAliases[i]) != Baseline(i))))
      return false;
  return true;
}

namespace {

// The user's table's fields and indexes, read once, its auto-increment fields plain numbers, as an
// exchange folder has them.
const std::pair<db::FieldDefs, db::IndexDefs>& FolderDefs(const std::string& name) {
  static std::map<std::string, std::pair<db::FieldDefs, db::IndexDefs>> defs;
  auto known = defs.find(name);
  if (known != defs.end()) return known->second;
  const std::string upper = rtl::UpperCase(name);
  const std::string lower = upper == "CLIENT.DB" ? "client" : name;
  const std::string userAlias = upper == "CLIENT.DB"                               ? "feeddata"
                                : upper == "DISEASE.DB" || upper == "TREATMENT.DB" ? "pxwsystem"
                                                                                   : "pxwdata";
  std::pair<db::FieldDefs, db::IndexDefs> d{db::ReadFieldDefs(userAlias, lower), db::ReadIndexDefs(userAlias, lower)};
  for (db::FieldDef& f : d.first)
    if (f.type == db::FieldType::AutoInc) f.type = db::FieldType::Long, f.required = false;
  return defs.emplace(name, std::move(d)).first->second;
}

// The rows of a table go in as another program would write them: one insert, each value as decoded
// whatever its field's kind and size, no field required. Cheaper than a table's Append and Post a row.
sqlite3_stmt* PrepareInsert(const std::string& alias, const std::string& name, const db::FieldDefs& fields) {
  std::string columns, marks;
  for (const db::FieldDef& f : fields) {
    columns += (columns.empty() ? "" : ", ") + db::detail::Quote(f.name);
    marks += marks.empty() ? "?" : ", ?";
  }
  const std::string sql = "INSERT INTO " + db::detail::Quote(db::detail::TableKey(name)) + " (" + columns +
                          ") VALUES (" + marks + ")";
  sqlite3_stmt* stmt = nullptr;
  Check(sqlite3_prepare_v3(db::detail::Connection::ForAlias(alias).PrepareHandle(), sql.c_str(), int(sql.size()),
                           SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) == SQLITE_OK,
        "a decoded table's insert prepared");
  return stmt;
}

// The fuzz folders, made once with every table of the list in the user's structure and empty: one
// for inputs that change the tables, one for those that keep them, whose statements and schema then
// stay as they were from one input to the next. The kept folder's inserts are prepared with it.
const std::string& FuzzFolder(const std::vector<std::string>& tables, bool reshaped,
                              std::map<std::string, sqlite3_stmt*>*& inserts) {
  auto make = [](const char* name) {
    const std::string folder = Folder() + "/" + name;
    std::filesystem::create_directories(folder);
    std::string a;
    datasets::CreateTempAlias(a);
    datasets::SetAliasPath(a, folder);
    return a;
  };
  static const std::string aliases[2] = {make("folder"), make("reshaped")};
  static std::set<std::string> made[2];
  // Finalized at exit, before the folder's handle closes: left open, they would be leaks.
  static struct Kept : std::map<std::string, sqlite3_stmt*> {
    ~Kept() {
      for (const auto& [name, stmt] : *this) sqlite3_finalize(stmt);
    }
  } kept;
  const std::string& alias = aliases[reshaped ? 1 : 0];
  for (const std::string& name : tables)
    if (made[reshaped ? 1 : 0].insert(name).second) {
      const auto& [fields, indexes] = FolderDefs(name);
      db::CreateTable(alias, name, fields, indexes, true);
      if (reshaped) continue;
      // Its statements stay while the process lives: the handle is not to be closed as idle.
      if (kept.empty()) db::detail::Connection::ForAlias(alias).Hold();
      kept[name] = PrepareInsert(alias, name, fields);
    }
  inserts = reshaped ? nullptr : &kept;
  return alias;
}

}  // namespace

DecodedFolder::DecodedFolder(const uint8_t* data, size_t size, const std::vector<std::string>& tables) {
  // The bytes read first, every change of the folder's tables made next, then the rows: each change of
  // the tables has the engine read the folder's definitions again when a table opens.
  struct Plan {
    const std::string* name = nullptr;
    bool missing = false;
    std::optional<std::pair<db::FieldDefs, db::IndexDefs>> shape;  // a field dropped
    std::vector<std::vector<db::Variant>> rows;
  };
  std::vector<Plan> plans;
  Bytes in{data, size};
  for (const std::string& name : tables) {
    Plan& p = plans.emplace_back();
    p.name = &name;
    // A table's first byte: 0xF0 leaves it out; 0xF1 drops a field, named by the next byte, with the
    // indexes naming it, the byte after giving the rows; any other gives the rows in its low three
    // bits. Changes of the tables are rare bytes, and not those libFuzzer inserts in runs (0x00,
    // 0xFF): undoing one has SQLite read the folder's schema again and the engine prepare its
    // statements again, which cost most of an input.
    uint8_t shape = in.Next();
    if (shape == 0xF0) {
      p.missing = true;
      continue;
    }
    const db::FieldDefs* fields = &FolderDefs(name).first;
    if (shape == 0xF1 && !fields->empty()) {
      p.shape = FolderDefs(name);
      const std::string dropped = (*fields)[std::size_t(in.Next()) % fields->size()].name;
      std::erase_if(p.shape->first, [&](const db::FieldDef& f) { return f.name == dropped; });
      std::erase_if(p.shape->second, [&](const db::IndexDef& i) {
        return rtl::UpperCase(i.fields).find(rtl::UpperCase(dropped)) != std::string::npos;
      });
      fields = &p.shape->first;
      shape = in.Next();
    }
    const int rows = shape & 0x07;
    for (int r = 0; r < rows && in.More(); ++r) {
      auto& row = p.rows.emplace_back();
      for (const db::FieldDef& f : *fields) {
        const uint8_t kind = in.Next();
        switch (kind % 5) {
          case 0: row.emplace_back(); break;                       // null
          case 1: row.emplace_back(int64_t(kind / 5 % 4)); break;  // small numbers: keys repeat
          case 2: row.emplace_back(double(in.Next()) - 64.5); break;
          case 3: {
            const int n = f.size > 0 ? int(in.Next()) % (2 * f.size + 1) : int(in.Next() % 8);
            row.emplace_back(std::string(std::size_t(n), char('A' + kind % 26)));
            break;
          }
          default: row.emplace_back(std::string("GROWER"));
        }
      }
    }
  }
  reshaped_ = std::any_of(plans.begin(), plans.end(), [](const Plan& p) { return p.missing || p.shape; });
  std::map<std::string, sqlite3_stmt*>* inserts = nullptr;
  alias_ = FuzzFolder(tables, reshaped_, inserts);
  scope_.emplace(alias_);
  for (const Plan& p : plans)
    if (p.missing)
      db::DeleteTable(alias_, *p.name);
    else if (p.shape)
      db::CreateTable(alias_, *p.name, p.shape->first, p.shape->second, true);
  for (const Plan& p : plans) {
    if (p.rows.empty()) continue;
    // The changed folder's tables are new each time: their inserts go with them.
    sqlite3_stmt* insert = inserts
                               ? inserts->at(*p.name)
                               : PrepareInsert(alias_, *p.name, p.shape ? p.shape->first : FolderDefs(*p.name).first);
    for (const auto& row : p.rows) {
      for (std::size_t i = 0; i < row.size(); ++i)
        Check(db::detail::BindVariant(insert, int(i) + 1, row[i]) == SQLITE_OK, "a decoded value bound");
      // A row its table's unique indexes refuse is left out, as its writer would have had it.
      const int rc = sqlite3_step(insert);
      Check(rc == SQLITE_DONE || (rc & 0xFF) == SQLITE_CONSTRAINT, "a decoded row written or refused");
      sqlite3_reset(insert);
    }
    if (!inserts) sqlite3_finalize(insert);
  }
}

DecodedFolder::~DecodedFolder() {
  scope_->Rollback();
  // Undoing a change of the tables has SQLite drop the folder's schema and the engine its statements.
  // The folder kept as made keeps both: the next input prepares the same statements on it again.
  if (!reshaped_) return;
  // The statements prepared on the decoded tables go with them, also when the undoing kept some:
  // kept, the input would end with more heap blocks than it began with.
  db::detail::Connection::ForAlias(alias_).FinalizeIdleStatements();
  ReadSchema(alias_);
}

void ReadSchema(const std::string& alias) {
  sqlite3* handle = db::detail::Connection::ForAlias(alias).PrepareHandle();
  // Read afresh also when no change of the tables was undone: what statements prepared meanwhile added
  // to it (an index's or a table's column affinities) goes with it.
  Check(sqlite3_exec(handle, "PRAGMA writable_schema=RESET; SELECT count(*) FROM sqlite_schema", nullptr, nullptr,
                     nullptr) == SQLITE_OK,
        "the folder's schema read");
}

void CheckDataSetsOf(int64_t cltnum) {
  db::Query sets("pxwdata");
  sets.SQL.Add("SELECT DSNum, DATASET FROM dataset WHERE CltNum = :c");
  sets.ParamByName("c").SetAsInteger(cltnum);
  sets.Open();
  for (sets.First(); !sets.Eof(); sets.Next()) {
    const int64_t ds = sets.Fields[0].AsInteger();
    auto count = [&](const std::string& sql) {
      db::Query q("pxwdata");
      q.SQL.Add(sql);
      q.ParamByName("d").SetAsInteger(ds);
      q.Open();
      return int(q.Fields[0].AsInteger());
    };
    datasets::TDataSetShape s;
    s.name = sets.Fields[1].AsString();
    s.growerPens = count("SELECT COUNT(*) FROM ghouse WHERE DSNum = :d");
    s.breederPens = count("SELECT COUNT(*) FROM bhouse WHERE DSNum = :d");
    s.growerClimates = count("SELECT COUNT(*) FROM gclimate WHERE DSNum = :d");
    s.altBuyers = count("SELECT COUNT(*) FROM alternativebuyers WHERE DSNum = :d");
    s.growerFeeds = count("SELECT COUNT(*) FROM gfeed WHERE DSNUM = :d");
    s.breederFeeds = count("SELECT COUNT(*) FROM bfeed WHERE DSNUM = :d");
    Check(datasets::DataSetLimitProblems(s).empty(), "an imported data set within the model's limits");
    for (const auto& [climates, pens] : {std::pair{"gclimate", "ghouse"}, std::pair{"bclimate", "bhouse"}}) {
      db::Query q("pxwdata");
      q.SQL.Add(std::string("SELECT COUNT(*) FROM ") + climates +
                " WHERE DSNum = :d AND HNum NOT IN (SELECT HNum FROM " + pens + " WHERE DSNum = :e)");
      q.ParamByName("d").SetAsInteger(ds);
      q.ParamByName("e").SetAsInteger(ds);
      q.Open();
      Check(q.Fields[0].AsInteger() == 0, "every climate period has its pen");
    }
  }
}

}  // namespace exchfuzz

// SQLite's page cache in one block, taken before SQLite starts. Undoing an input drops the pages it
// changed and a later input reads them again: from the heap, each input would end with a few blocks
// more or fewer than it began with, and libFuzzer runs every input that ends with more again, then
// scans the heap for leaks. The block is on the heap, so that the leak checks see what it points to.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  int header = 0;
  constexpr int kPage = 4096, kPages = 4096;
  if (sqlite3_config(SQLITE_CONFIG_PCACHE_HDRSZ, &header) != SQLITE_OK) exchfuzz::Check(false, "SQLite's page header");
  const int slot = (kPage + header + 7) / 8 * 8;
  static std::vector<uint64_t> pages(std::size_t(slot) / 8 * kPages);
  exchfuzz::Check(sqlite3_config(SQLITE_CONFIG_PAGECACHE, pages.data(), slot, kPages) == SQLITE_OK,
                  "SQLite's page cache set before it starts");
  return 0;
}
