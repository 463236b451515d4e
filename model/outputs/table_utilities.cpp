#include "model/outputs/table_utilities.h"

#include <exception>

#include "platform/dialogs/dialogs.h"

namespace sidra {

namespace {

// Runs one change; its failure is shown after the error text.
template <class Change>
bool Try(const std::string& errorText, Change change) {
  try {
    change();
    return true;
  } catch (const std::exception& e) {
    dialogs::ShowMessage(errorText + e.what());
    return false;
  }
}

}  // namespace

bool TAddDelFieldFM::AliasDefined() const {
  if (alias_ != UndefinedAlias) return true;
  // Both operations give the drop operation's text.
  dialogs::ShowMessage("TAddDelFieldFM.DeleteField Query alias undefined, please call SetQueryAlias first");
  return false;
}

bool TAddDelFieldFM::DeleteField(const std::string& table, const std::string& field) {
  if (!AliasDefined()) return false;
  return Try("DeleteField Error ", [&] { DropTableField(alias_, table, field); });
}

bool TAddDelFieldFM::AddField(const std::string& table, const std::string& field, TAddFieldKind kind, int size) {
  if (!AliasDefined()) return false;
  return Try("AddField Error ", [&] { AddTableField(alias_, table, field, kind, size); });
}

bool TAddDelFieldFM::AddStringField(const std::string& table, const std::string& field, int size) {
  return AddField(table, field, TAddFieldKind::String, size);
}
bool TAddDelFieldFM::AddBooleanField(const std::string& table, const std::string& field) {
  return AddField(table, field, TAddFieldKind::Boolean);
}
bool TAddDelFieldFM::AddBytesField(const std::string& table, const std::string& field, int size) {
  return AddField(table, field, TAddFieldKind::Bytes, size);
}
bool TAddDelFieldFM::AddFloatField(const std::string& table, const std::string& field) {
  return AddField(table, field, TAddFieldKind::Float);
}
bool TAddDelFieldFM::AddIntegerField(const std::string& table, const std::string& field) {
  return AddField(table, field, TAddFieldKind::Integer);
}
bool TAddDelFieldFM::AddSmallIntField(const std::string& table, const std::string& field) {
  return AddField(table, field, TAddFieldKind::SmallInt);
}

bool TAddDelFieldFM::DeleteFields(const std::string& table, const std::vector<std::string>& fields) {
  if (fields.empty()) {
    dialogs::ShowMessage("DeleteFields list to delete is empty !");
    return false;
  }
  bool all = true;
  for (const std::string& f : fields)
    if (!DeleteField(table, f)) all = false;
  return all;
}

bool TAddDelFieldFM::AddBDEField(const std::string& table, const std::string& field, int size, int fieldType) {
  switch (fieldType) {
    case int(TAddFieldKind::String): return AddStringField(table, field, size);
    case int(TAddFieldKind::SmallInt): return AddSmallIntField(table, field);
    case int(TAddFieldKind::Integer): return AddIntegerField(table, field);
    case int(TAddFieldKind::Boolean): return AddBooleanField(table, field);
    case int(TAddFieldKind::Float): return AddFloatField(table, field);
    case int(TAddFieldKind::Bytes): return AddBytesField(table, field, size);
    default:
      dialogs::ShowMessage("AddBDEField Unknown field type FieldType=" + std::to_string(fieldType));
      return false;
  }
}

std::string TableDefsText(const std::string& table, const std::string& caption,
                          const std::vector<TFieldDefInfo>& fields, int indexCount) {
  std::string text = table + "\n" + caption + "\n" + " FieldDefs.Count=" + std::to_string(fields.size()) + "\n" +
                     " IndexDefs.Count=" + std::to_string(indexCount) + "\n";
  for (size_t i = 0; i < fields.size(); ++i)
    text += " Field # " + std::to_string(i) + fields[i].name + " " + std::to_string(fields[i].dataType) + " " +
            std::to_string(fields[i].size) + "\n";
  return text;
}

void ShowTableDefs(const std::string& table, const std::string& caption, const std::vector<TFieldDefInfo>& fields,
                   int indexCount) {
  dialogs::ShowMessage(TableDefsText(table, caption, fields, indexCount));
}

}  // namespace sidra
