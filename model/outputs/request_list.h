#pragma once
// The output requests of a run: one TPXRequestList per enabled output table, in outputtable order,
// each holding one TRequestItem per field of its report table with the address of the element of
// the state record that the field takes. The lists live in the output context (mv.Outputs) from
// SetupOutputFiles to DonePrepares; their addresses are valid as long as the record is.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/value.h"

namespace db {
class TableAppender;
}  // namespace db

namespace sidra {

struct TModelVar;

class TRequestItem {
public:
  std::string name;          // the variable's name, as the catalogue has it
  std::string sourceunit;    // its source unit, as the catalogue has it
  std::string displaylabel;  // the column's label; kept, not written
  uint8_t index1 = 0;        // element indexes; 0 when absent
  uint8_t index2 = 0;
  uint8_t decimals = 0;     // decimal places of real output
  double factor = 1;        // multiplier of real output (user units)
  void* address = nullptr;  // the element inside TModelVar
  int8_t datatype = 0;      // TModelVarType
  int16_t size = 0;         // element size; the text length for text

  // The report field's name: the name, then "_" and index1 when it is not 0, then "_" and index2
  // when it is not 0 (lwt_1, aadiet_2_18).
  std::string FieldName() const;
  // The element's current value by the item's type (logicals and bytes as whole numbers, a character
  // as a one-character text); null, after a message, when there is no address or the type is
  // unknown.
  db::Variant value() const;
};

class TRequestList {
public:
  TRequestList();
  virtual ~TRequestList();  // closes the report table
  TRequestList(const TRequestList&) = delete;
  TRequestList& operator=(const TRequestList&) = delete;

  std::string tablename;   // OutputTableName: the report table, without ".db"
  std::string reporttype;  // ReportType: decides the triggers
  int16_t frequency = 0;   // every frequency days or kilograms
  std::string basis;       // "days" or "kg"
  int32_t arraylimit = 0;  // most elements output for an array column
  bool nonstandard = false;
  int16_t lastoutputday = 0;  // run day of the last row written
  bool fires = false;         // the list writes a row today
  std::string reason;         // why it writes today: its own, since every list's decision overwrites reportreason
  double lastbasisvalue = 0;  // age or live weight when the last row was written
  std::vector<TRequestItem> items;

  // The report table's prepared insert (CreateTable) and its alias; once a row was written, the
  // positions of simnum, rrnday and each item's field in it, and whether an item is the factor
  // table's parity (which a sow's row sets to 6).
  std::unique_ptr<db::TableAppender> table;
  std::string alias;
  int keyfields[2] = {-1, -1};
  std::vector<int> itemfields;
  std::vector<bool> sowparity;
};

class TPXRequestList : public TRequestList {
public:
  // Fire: the list writes a row today, and reportreason names why (every fire replaces it).
  // Unfire: it does not, and reportreason is one blank.
  void Fire(TModelVar& mv, const std::string& reason);
  void Unfire(TModelVar& mv);
};

}  // namespace sidra
