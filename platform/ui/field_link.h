#pragma once
// What every data-aware control shares: the link to a data source and one of its dataset's fields,
// told of the dataset's events, and the writing of the user's input through the field's setters, so
// that every field event, bound and range check runs. A refused value (range, conversion, a rule of
// the field) is shown in the error box and the field keeps its value; the control keeps what the user
// typed so it can be corrected.

#include <functional>
#include <string>

#include "platform/db/dataset.h"

namespace ui {

// Whole-number and real kinds (short, long, word, auto-increment, number, money).
bool IsNumericField(db::FieldType type);

// Shows the message of an exception in the error box; a silent abort (rtl::EAbort) shows nothing.
void ShowException(const std::exception& e);
// Runs act; an exception is shown (ShowException) and gives false.
bool ShowingErrors(const std::function<void()>& act);

class TFieldDataLink : private db::DataLink {
public:
  // onDataChange: the field's value may have changed (another record, a post, the field set
  // elsewhere, the dataset opened or closed); onStateChange: the dataset's state changed.
  explicit TFieldDataLink(std::function<void()> onDataChange, std::function<void()> onStateChange = {});
  ~TFieldDataLink() override;
  TFieldDataLink(const TFieldDataLink&) = delete;
  TFieldDataLink& operator=(const TFieldDataLink&) = delete;

  void SetDataSource(db::DataSource* source);
  db::DataSource* DataSource() const { return source_; }
  void SetDataField(const std::string& name);
  const std::string& DataField() const { return dataField_; }

  db::Dataset* DataSet() const;
  // The field, or null when the dataset is closed or has no such field.
  db::Field* Field() const;
  // The field the user's input changes: the field itself, or a look-up field's key field.
  db::Field* EditField() const;
  bool Active() const;
  // The dataset is being edited or a record inserted.
  bool Editing() const;
  // The field can take the user's input: the control is not read-only, the dataset can be changed
  // and the field is a data field that is not read-only.
  bool CanModify() const;
  bool ReadOnly = false;
  // The control's caption as the screen shows it; a refused value's message names the field by it
  // (empty: by the field's display label).
  std::string Caption;

  // Puts the dataset into edit state (an empty dataset gets a new record); false, with the error
  // shown, when it cannot.
  bool Edit();
  // A keystroke that changes the text: beeps and refuses when the field cannot change, else edits.
  bool StartTyping();
  // Writes through the field in edit state; false, with the error shown, when refused.
  bool Write(const std::function<void(db::Field&)>& set);
  bool WriteText(const std::string& text) {
    return Write([&](db::Field& f) { f.SetText(text); });
  }
  // Posts a pending edit of the dataset; false, with the error shown, when refused.
  bool Post();

private:
  void DataSetEvent(db::DataEvent event, db::Field* field) override;
  void DataSourceGone(db::DataSource& source) override {
    if (source_ == &source) source_ = nullptr;
  }

  std::function<void()> onDataChange_, onStateChange_;
  db::DataSource* source_ = nullptr;
  std::string dataField_;
  bool writing_ = false;
};

}  // namespace ui
