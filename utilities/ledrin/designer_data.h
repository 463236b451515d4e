#pragma once
// What the designer lets a layout read: the tables of the data dictionary (rbTable.db, rbField.db,
// shown by TableAlias and FieldAlias; a dictionary field the data folder's table lacks is marked) and
// of the schema catalogue, one table or a join of RBJOIN.DB, always limited to one simulation through
// the parameter simnum, which the front end and the designer's preview give. A name neither the
// dictionary nor the schema catalogue knows is refused on save and reported, never read, when a
// layout is loaded or previewed.

#include <optional>
#include <string>
#include <vector>

#include "platform/report/data.h"
#include "platform/report/layout.h"

namespace ledrin {

inline constexpr const char* kDataAlias = "pxwdata";
inline constexpr const char* kSimulationParam = "simnum";

// A dictionary table's fields with the run keys simnum, rrnday and recnum, and a catalogued table's
// fields; nullopt for a table neither knows.
class DesignerCatalogue : public report::Catalogue {
public:
  std::optional<std::vector<std::string>> Fields(const std::string& table) const override;
};

struct DataTable {
  std::string tableName, tableAlias;
  bool inFolder = false;  // the data folder has the table
};
std::vector<DataTable> DataTables();

struct DataField {
  std::string fieldName, fieldAlias, dataType;
  bool inTable = false;  // the folder's table has the field
};
// The dictionary's fields of the table, each marked when the folder's table lacks it.
std::vector<DataField> DataFields(const std::string& tableName);

struct DataJoin {
  std::string table1, table2, joinType;
  std::vector<std::string> fields1, fields2, operators;
  std::string Caption() const;  // "g1.db + g2buyer1.db"
};
std::vector<DataJoin> DataJoins();

// The layout's data set to read the table (or the join, from its first table), limited to the
// simulation the SimNum parameter gives when the table has a simnum field; the other data settings
// (order, further fields) are left as they were.
void UseTable(report::Layout& layout, const std::string& tableName);
void UseJoin(report::Layout& layout, const DataJoin& join);
// The join the layout's data is, when it is one of RBJOIN.DB's; nullopt otherwise.
std::optional<DataJoin> JoinOf(const report::Layout& layout);

// Every name the layout reads that the dictionary or the folder does not know.
std::vector<std::string> DataFaults(const report::Layout& layout);
// The message of a layout refused for its data faults: the sentence, then each fault on a line.
std::string FaultMessage(const std::string& sentence, const std::vector<std::string>& faults);

}  // namespace ledrin
