#include "fuzz/climate_fuzz.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "database/collection.h"
#include "fuzz/answer_yes.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "platform/dialogs/dialogs.h"

namespace climfuzz {

namespace {

std::string& Folder() {
  static std::string folder;
  return folder;
}

std::optional<double> Value(const db::Field& f) {
  return f.IsNull() ? std::nullopt : std::optional<double>(f.AsFloat());
}

}  // namespace

void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "climate import check failed: %s\n", what);
  std::abort();
}

int64_t Scratch() {
  static int64_t climate = [] {
    const std::string pattern = fuzzsupport::ScratchHome();
    Folder() = pattern;
    database::CreateCollection(pattern + "/collection");
    // One small climate with two days of records keeps every comparison quick.
    for (const char* table : {"climaterec", "climlist"}) {
      db::Query empty("pxwdata");
      empty.SQL.Add(std::string("DELETE FROM ") + table);
      empty.ExecSQL();
    }
    db::Table list("pxwdata", "climlist"), rec("pxwdata", "climaterec");
    list.Open();
    list.Append();
    list.FieldByName("ClimName").SetAsString("fuzzclim");
    list.Post();
    const int64_t number = list.FieldByName("ClimateRecNum").AsInteger();
    rec.Open();
    for (int day = 0; day < 2; ++day)
      for (int hour = 0; hour < 24; ++hour)
        rec.AppendRecord({db::Variant(number), db::Null, db::Variant(45000.0 + day), db::Variant(int64_t(hour)),
                          db::Variant(10.0 + hour), db::Variant(1.0), db::Variant(80.0)});
    return number;
  }();
  return climate;
}

std::string WriteFile(const std::string& name, const uint8_t* data, size_t size) {
  const std::string path = Folder() + "/" + name;
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), std::streamsize(size));
  return path;
}

State ReadState() {
  // Through queries and fields by position: a table's cursor and fields by name took most of an
  // input's time.
  State s;
  db::Query list("pxwdata");
  list.SQL.Add("SELECT ClimName, ClimateRecNum FROM climlist");
  list.Open();
  for (list.First(); !list.Eof(); list.Next())
    s.climates.insert({list.Fields[0].AsString(), list.Fields[1].AsInteger()});
  db::Query rec("pxwdata");
  rec.SQL.Add("SELECT ClimateRecNum, Date, Hour, Temperature, Wind, Humidity FROM climaterec");
  rec.Open();
  for (rec.First(); !rec.Eof(); rec.Next())
    s.records[{rec.Fields[0].AsInteger(), rec.Fields[1].AsDateTime(), int(rec.Fields[2].AsInteger())}] = {
        Value(rec.Fields[3]), Value(rec.Fields[4]), Value(rec.Fields[5])};
  return s;
}

}  // namespace climfuzz
