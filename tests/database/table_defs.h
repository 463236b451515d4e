#pragma once
// Compares a table's stored definitions with its catalogue entry.

#include <gtest/gtest.h>

#include "database/schema.h"
#include "platform/db/structure.h"

inline void ExpectCatalogueDefinitions(const database::TableDef& t, const std::string& alias) {
  SCOPED_TRACE(alias + ":" + t.name);
  ASSERT_TRUE(db::TableExists(alias, t.name));
  const db::FieldDefs fields = db::ReadFieldDefs(alias, t.name + ".db");
  ASSERT_EQ(fields.size(), t.fields.size());
  for (size_t i = 0; i < fields.size(); ++i) {
    EXPECT_EQ(fields[i].name, t.fields[i].name);
    EXPECT_EQ(fields[i].type, t.fields[i].type) << t.fields[i].name;
    EXPECT_EQ(fields[i].size, t.fields[i].size) << t.fields[i].name;
    EXPECT_EQ(fields[i].required, t.fields[i].required) << t.fields[i].name;
  }
  const db::IndexDefs indexes = db::ReadIndexDefs(alias, t.name);
  ASSERT_EQ(indexes.size(), t.indexes.size());
  for (size_t i = 0; i < indexes.size(); ++i) {
    EXPECT_EQ(indexes[i].name, t.indexes[i].name);
    EXPECT_EQ(indexes[i].fields, t.indexes[i].fields);
    EXPECT_EQ(indexes[i].options, t.indexes[i].options);
  }
}
