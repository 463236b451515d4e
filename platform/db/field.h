#pragma once
// A field of a dataset: typed access to the current record's value, its text forms and its rules.

#include <functional>
#include <string>

#include "platform/db/definitions.h"
#include "platform/db/value.h"
#include "platform/rtl/datetime.h"

namespace db {

class Dataset;

enum class FieldKind { Data, Calculated, Lookup };

class Field {
public:
  Field(Dataset& dataset, std::string name, FieldType type, int size, FieldKind kind);
  // A field on its own: the definition shorthand, Field("DSNum", FieldType::Long) as a FieldDef.
  Field(std::string name, FieldType type, int size = 0, bool required = false);
  operator FieldDef() const { return FieldDef{name_, type_, size_, Required}; }
  Field(const Field&) = delete;
  Field& operator=(const Field&) = delete;

  const std::string& FieldName() const { return name_; }
  FieldType DataType() const { return type_; }
  int Size() const { return size_; }
  FieldKind Kind() const { return kind_; }
  bool Calculated() const { return kind_ == FieldKind::Calculated; }
  bool Lookup() const { return kind_ == FieldKind::Lookup; }
  int Index() const;  // position in the dataset's Fields
  Dataset& DataSet() const;

  // Values of the current record. Reading a null gives "", 0, false or 0.0.
  bool IsNull() const;
  Variant Value() const;  // null, whole number, real (dates as TDateTime) or text
  std::string AsString() const;
  double AsFloat() const;
  int64_t AsInteger() const;
  bool AsBoolean() const;
  rtl::TDateTime AsDateTime() const;
  double AsCurrency() const { return AsFloat(); }

  // Assignments need the dataset in edit or insert state (or computing calculated fields). Each runs
  // the minimum and maximum check (rtl::ERangeError, the old value kept), OnValidate (an exception
  // there keeps the old value) and then OnChange.
  void SetValue(const Variant& v);
  void SetAsString(const std::string& v);
  void SetAsFloat(double v);
  void SetAsInteger(int64_t v);
  void SetAsBoolean(bool v);
  void SetAsDateTime(rtl::TDateTime v);
  void SetAsCurrency(double v) { SetAsFloat(v); }
  void Clear() { SetValue(Null); }
  void Assign(const Field& source);  // value of another field, null included

  // Text for editing (EditFormat) and for display (DisplayFormat), through OnGetText when set;
  // SetText goes through OnSetText when set.
  std::string Text() const;
  std::string DisplayText() const;
  void SetText(const std::string& text);
  // The field's own text of its value, ignoring OnGetText.
  std::string FormatText(bool display) const;

  std::string DisplayLabel;  // empty: the field name
  std::string GetDisplayLabel() const { return DisplayLabel.empty() ? name_ : DisplayLabel; }
  int DisplayWidth = 0;
  bool Visible = true;
  bool ReadOnly = false;
  bool Required = false;
  int Tag = 0;
  std::string DisplayFormat;
  std::string EditFormat;
  // Bounds of a numeric field; both 0 means no bounds.
  double MinValue = 0;
  double MaxValue = 0;

  // A look-up field: KeyFields of this dataset matched with LookupKeyFields of LookupDataSet give
  // LookupResultField.
  std::string KeyFields;
  Dataset* LookupDataSet = nullptr;
  std::string LookupKeyFields;
  std::string LookupResultField;

  std::function<void(Field& sender, std::string& text, bool displayText)> OnGetText;
  std::function<void(Field& sender, const std::string& text)> OnSetText;
  std::function<void(Field& sender)> OnValidate;
  std::function<void(Field& sender)> OnChange;

private:
  friend class Dataset;
  const Variant& Stored() const;
  Variant Convert(const Variant& v) const;  // the stored form, range errors naming the field
  void Store(const Variant& stored);
  void CheckRange(double v) const;

  Dataset* ds_;
  std::string name_;
  FieldType type_;
  int size_;
  FieldKind kind_;
  int slot_ = -1;  // column of a data field, or place among the calculated values
  bool validating_ = false;
  bool declared_ = false;  // made before opening: kept across Close and Open
};

}  // namespace db
