#pragma once
// Grids and lists that hold their own texts: the string grid, the owner-drawn check list and the
// two-list chooser.

#include <functional>

#include <QDialog>
#include <QListWidget>
#include <QTableWidget>

class QPushButton;
class QLabel;

namespace ui {

// A grid of texts addressed (column, row) from 0, the first FixedRows rows being titles that the user
// does not edit. OnDrawCell paints a cell instead of the grid when set.
class TStringGrid : public QTableWidget {
public:
  explicit TStringGrid(QWidget* parent = nullptr);

  int ColCount() const { return columnCount(); }
  int RowCount() const { return rowCount(); }
  void SetColCount(int n);
  void SetRowCount(int n);
  int FixedRows() const { return fixedRows_; }
  void SetFixedRows(int n);
  QString Cell(int col, int row) const;
  void SetCell(int col, int row, const QString& text);
  void SetColWidth(int col, int pixels) { setColumnWidth(col, pixels); }
  int ColWidth(int col) const { return columnWidth(col); }
  bool Editable = false;
  std::function<void(QPainter& painter, int col, int row, const QRect& rect, bool selected)> OnDrawCell;

private:
  void StyleFixed(int row);
  int fixedRows_ = 0;
};

// A list of texts each with a check box; OnDrawItem paints an item's text instead of the list.
class TCheckListBox : public QListWidget {
public:
  explicit TCheckListBox(QWidget* parent = nullptr);

  void AddItem(const QString& text, bool checked = false);
  int Count() const { return count(); }
  QString ItemText(int index) const;
  bool Checked(int index) const;
  void SetChecked(int index, bool checked);
  // Whether the user may change an item's check (a grayed item may not).
  bool ItemEnabled(int index) const;
  void SetItemEnabled(int index, bool enabled);
  std::function<void(int index)> OnClickCheck;
  std::function<void(QPainter& painter, int index, const QRect& rect, bool selected)> OnDrawItem;
};

// The two-list chooser "Choices Dialog": a sorted source list and an unsorted destination list, both
// multi-select, and the buttons ">" (the selected entries; also a double click), ">>" (all), "<" and
// "<<" back. A move of the selected walks the list from its last entry and appends each selected one
// (with its attached data) to the other list, so they arrive in reverse order; the list moved from
// then has the focus, with the entry at its first selected position selected (the last entry when
// that is past the end, the first when nothing was selected).
class TDualListDlg : public QDialog {
public:
  explicit TDualListDlg(QWidget* parent = nullptr);

  QListWidget* SrcList;
  QListWidget* DstList;
  QLabel* SrcLabel;
  QLabel* DstLabel;
  QPushButton* IncludeBtn;  // >
  QPushButton* IncAllBtn;   // >>
  QPushButton* ExcludeBtn;  // <
  QPushButton* ExAllBtn;    // <<
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
  QPushButton* HelpBtn;

  void AddSource(const QString& text, const QVariant& data = {});
  void SetButtons();
  void MoveSelected(QListWidget* from, QListWidget* to);
  void MoveAll(QListWidget* from, QListWidget* to);
};

}  // namespace ui
