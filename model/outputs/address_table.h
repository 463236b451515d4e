#pragma once
// AddressTable: the catalogue of model variables. Every reportable variable of the state record is
// registered under its memory index with its name, source unit, data type, size, layout and
// dimensions and the address of its storage, so that an output request naming a variable by text
// can read its current value. A look-up gives the variable's descriptor; the operations on the
// current variable (select, FindVariable, Name, Address ...) keep the catalogue's own interface over
// the same descriptors.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace db {
class Table;
}

namespace sidra {

// Data type codes as modvars.db and the output definitions store them.
enum TModelVarType : int {
  mvReal = 0,      // double
  mvInteger = 1,   // int32_t
  mvText = 2,      // std::string
  mvBoolean = 3,   // bool
  mvByte = 4,      // uint8_t
  mvChar = 5,      // char
  mvSmallInt = 6,  // int16_t
};

// Where the elements of a registered array lie in the record, counted in storage elements between
// neighbours of index1 and of index2. Zero means the catalogue's own order: row-major over the
// registered dimensions (index1 - 1) * DIM2 + (index2 - 1). A record array that is wider than its
// registration, or stored with the other index first, gives its own strides.
struct ElementStrides {
  int index1 = 0;
  int index2 = 0;
};

// One registered variable: what it is and where its elements lie in the record.
struct TVariableDescriptor {
  int index = 0;           // memory index
  std::string name;        // lower case; empty for an index never registered
  std::string sourceUnit;  // lower case
  std::string unitClass;   // of baseunits.db
  std::string description;
  int dataType = 0;  // TModelVarType
  int size = 0;      // bytes per element; the text length of a text variable
  char layout = 0;   // 'S', '1' or '2'
  int dim1 = 0;
  int dim2 = 0;
  ElementStrides strides;
  void* address = nullptr;  // the first element

  bool IsText() const { return dataType == mvText; }
  // Index checks against the layout and dimensions; message names the last failing test. Indexes of
  // a scalar are not tested.
  bool CheckIndices(int index1, int index2, std::string& message) const;
  // The element (index1, index2); null when the indexes fail the check or the type is unknown.
  void* ElementAddress(int index1, int index2) const;
};

class AddressTable {
public:
  // The catalogue's own stamp, as modvars.db's "0scanstamp" row must hold it (two blanks).
  static constexpr const char* kScanStamp = "22/01/2007  07:03:44";

  AddressTable();
  ~AddressTable();
  AddressTable(const AddressTable&) = delete;
  AddressTable& operator=(const AddressTable&) = delete;

  // Stores the row under index (names in lower case) and makes it current; count rises to index.
  // sourceUnit is the model unit that owns the variable; unitClass (of baseunits.db) and description
  // say what its value is.
  void Register(int index, const std::string& name, int dataType, int size, int dim2, int dim1, char layout,
                void* address, const std::string& sourceUnit, ElementStrides strides = {},
                const std::string& unitClass = {}, const std::string& description = {});

  int count() const { return count_; }
  int CurrentIndex() const { return current_; }

  // Look-ups that leave the current variable as it is and show nothing: the variable of this name
  // and source unit, the first of this name, the one under a memory index (1..count; an index never
  // registered has an empty name). Null when there is none.
  const TVariableDescriptor* Lookup(const std::string& name, const std::string& sourceUnit) const;
  const TVariableDescriptor* LookupByName(const std::string& name) const;
  const TVariableDescriptor* Variable(int index) const;
  // The current variable; null when none is current.
  const TVariableDescriptor* CurrentVariable() const;

  // The first row with this name and source unit becomes current. Rows of the same name in another
  // unit met on the way are noted to the user.
  bool FindVariable(const std::string& name, const std::string& sourceUnit);
  // The first row with this name, whatever its unit.
  bool FindVariableByName(const std::string& name);
  // Makes index current when it lies in 1..count; otherwise says so and keeps the current one.
  void select(int index);
  bool IsValidIndex(int index) const { return index >= 1 && index <= count_; }
  // Whether a variable is current; says so when none is.
  bool selected() const;

  // The current row; empty or 0 when none is current.
  std::string Name() const;
  std::string SourceUnit() const;
  std::string UnitClassName() const;
  std::string Description() const;
  int DataType() const;
  std::string DataTypeText() const;
  int Dim1() const;
  int Dim2() const;
  char Layout() const;
  int Size() const;
  bool IsText() const { return DataType() == mvText; }
  void SetSize(int size);

  // Index checks of the current variable against its layout and dimensions; message names the last
  // failing test. Indexes of a scalar are not tested.
  bool CheckIndices(int index1, int index2, std::string& message) const;
  // As CheckIndices, and tells the user which request column to correct.
  bool CheckRequestIndices(int index1, int index2) const;

  // The element (index1, index2) of the current variable; null when none is current or the indexes
  // fail the check.
  void* Address(int index1, int index2) const;

  // The element at an address given by Address, by data type.
  static double ReadReal(const void* address);
  static int32_t ReadInteger(const void* address);
  static std::string ReadText(const void* address);
  static bool ReadBoolean(const void* address);
  static uint8_t ReadByte(const void* address);
  static char ReadChar(const void* address);
  static int16_t ReadSmallInt(const void* address);

  // Bytes per element by data type (8, 4, 4, 1, 1, 1, 2); 1, after a message, for another code.
  static int getmemsize(int dataType);
  // "Real", "Integer", "AnsiString", "Boolean", "Byte", "Char", "SmallInt"; empty for another code.
  static std::string DataTypeText(int dataType);

  // modvars.db of alias pxwreportsetup, the list the setup program offers variables from.
  void OpenModVars();
  void CloseModVars();
  bool ModVarsOpen() const { return modvarsOpen_; }
  // Whether the table's "0scanstamp" row holds stamp (cut to 20 characters); stampOnDisk is the
  // row's stamp, empty when there is none.
  bool StampMatches(const std::string& stamp, std::string& stampOnDisk);
  // Rewrites the table from the catalogue: every row invalid first, then a row per memory index,
  // then the stamp.
  void UpdateModVars(const std::string& stamp);
  void RestampModvar(const std::string& stamp);
  // Text variables take their length from their row of the table.
  void readstringlengthsfrommodvartable();
  // Asks the user whether the table may be rewritten, and does so on Yes; false on No.
  bool ConfirmUpdateModVars(const std::string& stamp, const std::string& stampOnDisk);

private:
  const TVariableDescriptor* Current() const { return CurrentVariable(); }

  std::vector<TVariableDescriptor> rows_;  // by memory index; slot 0 unused
  void InvalidateModVars();
  void WriteModVars();

  int count_ = 0;
  int current_ = -1;
  std::unique_ptr<db::Table> modvars_;
  bool modvarsOpen_ = false;
};

}  // namespace sidra
