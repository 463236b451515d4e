#include "fuzz/exchange_fuzz.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "database/collection.h"
#include "frontend/datasets/exchlimits.h"
#include "frontend/datasets/transfer.h"
#include "fuzz/answer_yes.h"
#include "platform/db/query.h"
#include "platform/db/structure.h"
#include "platform/db/table.h"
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

std::string ReadState() {
  // Each alias's tables as one text that SQLite writes, in one statement: reading them field by
  // field, table by table through the instrumented engine took most of an input's time.
  static const std::vector<std::pair<std::string, std::string>> statements = [] {
    std::vector<std::pair<std::string, std::string>> sql;
    for (const Watched& w : kWatched) {
      std::string row;
      for (const db::FieldDef& f : db::ReadFieldDefs(w.alias, w.table))
        row += (row.empty() ? "" : " || '|' || ") + std::string("quote(\"") + f.name + "\")";
      const std::string part = "'" + std::string(w.table) + ":' || coalesce((SELECT group_concat(" + row +
                               ", char(10)) FROM \"" + w.table + "\"), '')";
      if (sql.empty() || sql.back().first != w.alias)
        sql.emplace_back(w.alias, "SELECT " + part);
      else
        sql.back().second += " || char(10) || " + part;
    }
    return sql;
  }();
  std::string s;
  for (const auto& [alias, statement] : statements) {
    db::Query q(alias);
    q.SQL.Add(statement);
    q.Open();
    s += q.Fields[0].AsString() + "\n";
  }
  return s;
}

std::string DecodeFolder(const uint8_t* data, size_t size, const std::vector<std::string>& tables) {
  Bytes in{data, size};
  // One folder for every input, its tables made anew each time.
  static const std::string alias = [] {
    const std::string folder = Folder() + "/folder";
    std::filesystem::create_directories(folder);
    std::string a;
    datasets::CreateTempAlias(a);
    datasets::SetAliasPath(a, folder);
    return a;
  }();
  // Each table's shape as the last input made it ("-" missing, else the field dropped): a table of
  // the same shape is emptied rather than made again, as every change of a folder's tables has the
  // engine read all its definitions anew.
  static std::map<std::string, std::string> made;
  for (const std::string& name : tables) {
    const uint8_t shape = in.Next();
    if (shape == 0xFF) {  // the table is missing
      if (db::TableExists(alias, name)) db::DeleteTable(alias, name);
      made[name] = "-";
      continue;
    }
    const std::string lower = rtl::UpperCase(name) == "CLIENT.DB" ? "client" : name;
    const std::string userAlias = rtl::UpperCase(name) == "CLIENT.DB" ? "feeddata"
                                  : rtl::UpperCase(name) == "DISEASE.DB" || rtl::UpperCase(name) == "TREATMENT.DB"
                                      ? "pxwsystem"
                                      : "pxwdata";
    // The user's table's definitions, read once.
    static std::map<std::string, std::pair<db::FieldDefs, db::IndexDefs>> defs;
    auto known = defs.find(name);
    if (known == defs.end())
      known =
          defs.emplace(name, std::pair{db::ReadFieldDefs(userAlias, lower), db::ReadIndexDefs(userAlias, lower)}).first;
    db::FieldDefs fields = known->second.first;
    db::IndexDefs indexes = known->second.second;
    for (db::FieldDef& f : fields)
      if (f.type == db::FieldType::AutoInc) f.type = db::FieldType::Long, f.required = false;
    // A field dropped, with the indexes that name it.
    std::string dropped = "+";
    if (shape & 0x80 && !fields.empty()) {
      dropped = fields[std::size_t(in.Next()) % fields.size()].name;
      std::erase_if(fields, [&](const db::FieldDef& f) { return f.name == dropped; });
      std::erase_if(indexes, [&](const db::IndexDef& i) {
        return rtl::UpperCase(i.fields).find(rtl::UpperCase(dropped)) != std::string::npos;
      });
    }
    if (made[name] == dropped && db::TableExists(alias, name)) {
      db::Query empty(alias);
      empty.SQL.Add("DELETE FROM \"" + name + "\"");
      empty.ExecSQL();
    } else {
      db::CreateTable(alias, name, fields, indexes, true);
      made[name] = dropped;
    }
    db::Table t(alias, name);
    t.Open();
    const int rows = shape & 0x07;
    for (int r = 0; r < rows && in.More(); ++r) {
      try {
        t.Append();
        for (const auto& f : t.Fields) {
          const uint8_t kind = in.Next();
          switch (kind % 5) {
            case 0: break;  // null
            case 1:
              f->SetValue(db::Variant(int64_t(kind / 5 % 4)));  // small numbers: keys repeat
              break;
            case 2: f->SetValue(db::Variant(double(in.Next()) - 64.5)); break;
            case 3: {
              const int n = f->Size() > 0 ? int(in.Next()) % (2 * f->Size() + 1) : int(in.Next() % 8);
              f->SetValue(db::Variant(std::string(std::size_t(n), char('A' + kind % 26))));
              break;
            }
            default: f->SetValue(db::Variant(std::string("GROWER")));
          }
        }
        t.Post();
      } catch (const std::exception&) {
        if (t.State() != db::dsBrowse) t.Cancel();
      }
    }
  }
  return alias;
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
