#pragma once
// Utilities the output set-up and the run control use: the field add/drop form, the please-wait form
// and the table-definition dump. The form classes are interfaces here; the run control gives them
// their tables and widgets, and the output context refers to them.

#include <string>
#include <vector>

namespace sidra {

// The kinds of field the add/drop form adds, numbered by the platform's field type codes.
enum class TAddFieldKind : int { String = 1, SmallInt = 2, Integer = 3, Boolean = 5, Float = 6, Bytes = 12 };

// Adds and drops single fields of a table on the form's alias. Each operation returns true when the
// change was made; a failure shows the operation's error text with the failure's message and gives
// false. The structure change itself is the implementation's (DropTableField, AddTableField).
class TAddDelFieldFM {
public:
  static constexpr const char* Caption = "SQL Add Drop Fields Utility";
  static constexpr const char* UndefinedAlias = "???????";

  TAddDelFieldFM() { FormCreate(); }
  virtual ~TAddDelFieldFM() = default;
  TAddDelFieldFM(const TAddDelFieldFM&) = delete;
  TAddDelFieldFM& operator=(const TAddDelFieldFM&) = delete;

  void FormCreate() { alias_ = UndefinedAlias; }
  void setqueryalias(const std::string& alias) { alias_ = alias; }
  const std::string& QueryAlias() const { return alias_; }

  bool DeleteField(const std::string& table, const std::string& field);
  bool AddField(const std::string& table, const std::string& field, TAddFieldKind kind, int size = 0);
  bool AddStringField(const std::string& table, const std::string& field, int size);
  bool AddBooleanField(const std::string& table, const std::string& field);
  bool AddBytesField(const std::string& table, const std::string& field, int size);
  bool AddFloatField(const std::string& table, const std::string& field);
  bool AddIntegerField(const std::string& table, const std::string& field);
  bool AddSmallIntField(const std::string& table, const std::string& field);
  // Drops every listed field it can; false when any failed or the list is empty.
  bool DeleteFields(const std::string& table, const std::vector<std::string>& fields);
  // By field type code: 1 string (size), 2 small integer, 3 integer, 5 boolean, 6 float, 12 bytes
  // (size); any other code is refused with a message.
  bool AddBDEField(const std::string& table, const std::string& field, int size, int fieldType);

protected:
  // One change of the table on the alias; a failure raises an exception whose text is shown.
  virtual void DropTableField(const std::string& alias, const std::string& table, const std::string& field) = 0;
  virtual void AddTableField(const std::string& alias, const std::string& table, const std::string& field,
                             TAddFieldKind kind, int size) = 0;

private:
  bool AliasDefined() const;
  std::string alias_;
};

// The please-wait form: Display puts the message into its label labmessage, shows the form (not
// modal) and repaints it.
class TfrmPleaseWait {
public:
  static constexpr const char* Caption = "Please wait...";
  virtual ~TfrmPleaseWait() = default;
  virtual void Display(const std::string& message) = 0;
};

// The table-definition dump of a developer: one message box listing the fields.
struct TFieldDefInfo {
  std::string name;
  int dataType = 0;  // the platform's field type code
  int size = 0;
};
std::string TableDefsText(const std::string& table, const std::string& caption,
                          const std::vector<TFieldDefInfo>& fields, int indexCount);
void ShowTableDefs(const std::string& table, const std::string& caption, const std::vector<TFieldDefInfo>& fields,
                   int indexCount);

}  // namespace sidra
