#pragma once
// The formulation tables of a new collection without its demonstration feed data: only the phytase
// rows of the start-up upgrade stay, for tests that build a feed world of their own.

#include <string>

#include "platform/db/structure.h"
#include "platform/db/table.h"

namespace testsupport {

inline void ClearDemoFeedData() {
  for (const char* table : {"nutgroup", "nutgrcmp", "inggroup", "inggrcmp", "ingred", "analysis", "analdata", "stock",
                            "dietspec", "dsver", "dsnutrnt", "dsnutgrp", "dsingred", "dsinggrp"})
    db::EmptyTable("feeddata", table);
  const struct {
    const char* table;
    const char* field;
    const char* kept;
  } upgrade[] = {{"nutsubcl", "NutSubClassCode", "PHYTASE"},
                 {"units", "UnitCode", "FTU/g"},
                 {"nutrient", "NutrientCode", "PHYTASE"}};
  for (const auto& u : upgrade) {
    db::Table t("feeddata", u.table);
    t.Open();
    for (t.First(); !t.Eof();) {
      if (t.FieldByName(u.field).AsString() == u.kept)
        t.Next();
      else
        t.Delete();
    }
  }
}

}  // namespace testsupport
