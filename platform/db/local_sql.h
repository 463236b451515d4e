#pragma once
// Translation of the datasets' local SQL to SQLite, with a small tokenizer. Internal to platform/db.

#include <map>
#include <string>
#include <vector>

#include "platform/db/definitions.h"

namespace db::detail {

class Connection;

struct Translation {
  enum Kind { Select, Insert, Update, Delete, Ddl, Other } kind = Other;
  std::string sql;                      // SQLite text, parameters as ?N
  std::vector<std::string> paramNames;  // N-1 → parameter name, each name once
  std::string target;                   // table key written by INSERT, UPDATE, DELETE
  std::string targetSchema = "main";
  std::vector<std::string> tables;  // table keys read in main (for a live query)
  bool grouped = false;             // GROUP BY, DISTINCT, UNION or a join: not live
  // On a server: the schemas of other aliases whose tables it names, and those aliases.
  std::map<std::string, std::string> otherSchemas;
};

// Attaches folders named by ":alias:table" references as it goes.
Translation TranslateSql(Connection& c, const std::string& text);

// Runs ALTER TABLE, CREATE TABLE and DROP TABLE of the local-SQL dialect on the alias's folder.
void RunDdl(Connection& c, const std::string& alias, const std::string& text);

// The field kind of one of the local-SQL type words, with its size; Unknown when not one.
FieldType TypeFromWords(const std::string& word, int n, int& size);

}  // namespace db::detail
