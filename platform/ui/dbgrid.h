#pragma once
// A grid over the rows of a data source's dataset, on the engine's item model: chosen columns with
// their titles ("~" breaks a title into lines) and widths (or every visible field), rows read as they
// are shown, the dataset's current row selected, and a row chosen by the user made current in the
// dataset. It follows the dataset (a detail that changes with its master, a post, another dataset's
// change) through the data source.
//
// Read-only unless told otherwise. An editable grid writes a cell through its field's setters and
// posts it; a column may be read-only or edited in a combo of fixed items (storing their values), a
// look-up combo (a look-up field's result rows) or a check box (storing a checked and an unchecked
// value). A refused value is shown in the error box and the record keeps the user's edit. Cells may
// be painted by the caller (OnCalcCellColors, the record of the cell readable meanwhile); rows may be
// multi-selected, kept as bookmarks, each selection open to a veto (OnMultiSelectRecord); columns may
// have footers.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <QColor>
#include <QFont>
#include <QTableView>

#include "platform/db/dataset.h"
#include "platform/db/qt/dataset_model.h"
#include "platform/ui/dbcontrols.h"

namespace ui {

enum class TColumnEditor { Default, Combo, Lookup, CheckBox };

struct TGridColumn {
  std::string field;
  std::string title;  // "~" breaks it into lines; empty: the field's display label
  int width = 0;      // in characters; 0: the field's display width
  bool readOnly = false;
  TColumnEditor editor = TColumnEditor::Default;
  TChoices choices;             // Combo
  bool commitOnChoice = false;  // Combo: a chosen item is written at once, not when the editor closes
  bool typable = false;         // Combo: a text that is not in the list may be typed, and is stored as typed
  int dropDownRows = 0;         // Combo: rows shown when it drops down; 0: the style's
  bool upperCase = false;       // Default and a typable Combo: typed letters become capitals
  QString checked = "True";     // CheckBox
  QString unchecked = "False";
  // Lookup: the rows offered when they are not the look-up dataset's own: each row of lookupRows
  // shows its lookupShown fields (titled by their display labels) and stores its lookupKey in the
  // look-up's key field. onDropDown runs first, each time the editor opens (to read the rows again).
  db::Dataset* lookupRows = nullptr;
  std::string lookupKey;
  std::vector<std::string> lookupShown;
  std::function<void()> onDropDown;
};

// What a cell painter is told; the record of the cell is the dataset's current one while it runs.
struct TCellInfo {
  db::Field* field = nullptr;
  int row = 0;
  int column = 0;
  bool selected = false;
};

class TGridFooter;
class TGridModel;

class TDBGrid : public QTableView, private db::DataLink {
public:
  explicit TDBGrid(QWidget* parent = nullptr);
  ~TDBGrid() override;

  void SetDataSource(db::DataSource* source);
  db::DataSource* DataSource() const { return source_; }
  // Columns shown; none: every visible field with its display label.
  void AddColumn(const std::string& field, const std::string& title);
  void AddColumn(const TGridColumn& column);
  // Every chosen column removed (the grid shows every visible field until columns are added again).
  void ClearColumns();
  const TGridColumn* Column(int column) const;
  // A shown column's title changed (the columns are laid out again).
  void SetColumnTitle(int column, const std::string& title);
  int ColumnOf(const std::string& field) const;  // -1 when not shown
  db::DatasetModel& Model() const { return *model_; }

  void SetReadOnly(bool readOnly);
  bool ReadOnly() const { return readOnly_; }
  // Whether the user may change the cell (grid, column, field and dataset allow it, and
  // OnCanEditCell, when set, for the cell's record).
  bool CanEdit(const QModelIndex& index) const;
  std::function<bool(const TCellInfo& cell)> OnCanEditCell;

  // Reads the rows again.
  void Reload();
  // A double click on a row, after it was made current.
  std::function<void()> OnDblClick;

  // Cell painting: may change the background, the text colour and the font.
  std::function<void(const TCellInfo& cell, QColor& background, QColor& text, QFont& font)> OnCalcCellColors;

  // Multi-select: a click toggles a row's selection. Before a row is selected or unselected the
  // dataset is moved to it and OnMultiSelectRecord may refuse (accept false).
  void SetMultiSelect(bool multiSelect);
  bool MultiSelect() const { return multiSelect_; }
  std::function<void(bool selecting, bool& accept)> OnMultiSelectRecord;
  const std::vector<db::Bookmark>& SelectedList() const { return selected_; }
  // The current record, selected or unselected (with the veto); false when refused.
  bool SelectRecord() { return SelectCurrentRecord(true); }
  bool UnselectRecord() { return SelectCurrentRecord(false); }
  void UnselectAll();
  bool IsSelected(db::Bookmark bookmark) const;

  // Footer text under a column; a grid with any footer shows the footer line.
  void SetColumnFooter(int column, const QString& text);
  QString ColumnFooter(int column) const;

  // Runs fn with the record of a row readable through the dataset's fields (the row being edited as
  // typed so far).
  void WithRecordOfRow(int row, const std::function<void()>& fn) const;

protected:
  // Enter opens the current cell's editor in an editable grid; it never reaches the form (whose
  // default button it would click).
  void keyPressEvent(QKeyEvent* event) override;
  // An editor whose row was read again while it was open (its value was posted) was let go by the
  // view already: what it still asks is passed over.
  void commitData(QWidget* editor) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  void updateGeometries() override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
  friend class TGridDelegate;
  friend class TGridFooter;
  void DataSetEvent(db::DataEvent event, db::Field* field) override;
  void DataSourceGone(db::DataSource& source) override {
    if (source_ == &source) source_ = nullptr;
  }
  void SelectCurrent();
  void ApplyColumns();
  void ApplyEditTriggers();
  void ShowSelection();
  bool ToggleRow(int row, bool select);
  bool SelectCurrentRecord(bool select);
  db::Dataset* DataSet() const { return source_ ? source_->DataSet() : nullptr; }

  db::DatasetModel* model_;
  TGridModel* view_;  // what the view shows: the model with look-up columns editable
  db::DataSource* source_ = nullptr;
  std::deque<TGridColumn> columns_;
  std::vector<QWidget*> editors_, released_;  // open, and let go by a reset of the rows
  bool moving_ = false;
  int column_ = 0;  // the user's current column, kept when the grid follows its data set's row
  bool readOnly_ = true;
  bool multiSelect_ = false;
  bool selecting_ = false;
  bool inGeometry_ = false;
  std::vector<db::Bookmark> selected_;
  std::vector<QString> footers_;
  TGridFooter* footer_;
};

}  // namespace ui
