#pragma once
// The data a layout reads. A layout names a table, joins, conditions and an order, never SQL; this
// unit checks the names against a catalogue of known tables and fields and builds a read-only query
// whose values all go in as bound parameters.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/query.h"
#include "platform/report/layout.h"

namespace report {

// The tables and fields a layout may name (the schema, the data dictionary, or both).
class Catalogue {
public:
  virtual ~Catalogue() = default;
  // The fields of a table named as a layout names it ("g1" or "g1.db"); nullopt when it is unknown.
  virtual std::optional<std::vector<std::string>> Fields(const std::string& table) const = 0;
};

// The tables that exist in an alias's folder, with the fields the engine keeps for each.
class AliasCatalogue : public Catalogue {
public:
  explicit AliasCatalogue(std::string alias) : alias_(std::move(alias)) {}
  std::optional<std::vector<std::string>> Fields(const std::string& table) const override;

private:
  std::string alias_;
};

struct NameLess {
  bool operator()(const std::string& a, const std::string& b) const;
};
// Parameter values by name, names compared without case.
using ParamValues = std::map<std::string, db::Variant, NameLess>;

// The fields a scope reads: the layout's main scope (section null) also serves the sections that
// have no data of their own.
std::vector<std::string> ScopeFields(const Layout& layout, const Section* section);

// Each fault of the data of a scope as a sentence (an unknown table, a field its table lacks);
// empty when the data is sound.
std::vector<std::string> CheckData(const DataSpec& data, const std::vector<std::string>& fields,
                                   const Catalogue& catalogue);
// The faults of the joins' operands alone, of the main data and of every section's; a table the
// catalogue does not know is left to CheckLayoutData.
std::vector<std::string> CheckJoins(const Layout& layout, const Catalogue& catalogue);
// The faults of the main data and of every section's.
std::vector<std::string> CheckLayoutData(const Layout& layout, const Catalogue& catalogue);

// An open, read-only query over the scope's data in the alias's folder. ELayoutError for the first
// fault CheckData finds, and for a parameter the conditions use that values does not give.
std::unique_ptr<db::Query> OpenData(const DataSpec& data, const std::vector<std::string>& fields,
                                    const Catalogue& catalogue, const std::string& alias,
                                    const std::vector<Parameter>& parameters, const ParamValues& values);

// The dataset field a layout's field name reads ("lwt", or "g1.lwt" of a joined table); null when
// the dataset has none.
db::Field* FindDataField(const db::Dataset& data, const std::string& ref);

}  // namespace report
