#pragma once
// Names in layouts: what a table, field or parameter name may be, and the words the document uses
// for its kinds.

#include <optional>
#include <string>
#include <string_view>

#include "platform/report/layout.h"

namespace report {

std::string Lower(std::string s);
bool SameName(std::string_view a, std::string_view b);  // ASCII, without case

// A letter or "_", then letters, digits and "_".
bool IsIdentifier(std::string_view s);
// An identifier, optionally with a ".db" extension ("g1", "g1.db").
bool IsTableName(std::string_view s);
// "field" or "table.field" (the table may carry ".db": "g1.db.lwt").
bool IsFieldRef(std::string_view s);
bool IsComparison(std::string_view op);
// The table's name without a ".db" extension, in lower case.
std::string TableKey(std::string_view table);
// Splits "table.field" ("" for a plain field name).
void SplitFieldRef(std::string_view ref, std::string& table, std::string& field);

const char* BandKindName(BandKind k);
const char* ElementKindName(ElementKind k);
const char* SystemKindName(SystemKind k);
const char* PageRuleName(PageRule r);
const char* ParamTypeName(ParamType t);
std::optional<BandKind> BandKindFromName(std::string_view s);
std::optional<ElementKind> ElementKindFromName(std::string_view s);
std::optional<SystemKind> SystemKindFromName(std::string_view s);
std::optional<PageRule> PageRuleFromName(std::string_view s);
std::optional<ParamType> ParamTypeFromName(std::string_view s);

}  // namespace report
