#pragma once
// Page control with tab sheets, splitters, and the control grid that repeats one panel of fields per
// record.

#include <functional>
#include <string>
#include <vector>

#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>

#include "platform/ui/field_link.h"

class QGridLayout;
class QLineEdit;

namespace ui {

// One page of a page control, named as its tab sheet.
class TTabSheet : public QWidget {
public:
  explicit TTabSheet(const QString& caption, QWidget* parent = nullptr);
  QString Caption() const { return caption_; }

private:
  QString caption_;
};

// Pages on tabs. OnChanging may refuse a change of page (allow false); OnChange follows one.
class TPageControl : public QTabWidget {
public:
  explicit TPageControl(QWidget* parent = nullptr);
  TTabSheet* AddPage(const QString& caption, const QString& name);
  TTabSheet* ActivePage() const;
  // False when OnChanging refused.
  bool SetActivePage(TTabSheet* page);
  int ActivePageIndex() const { return currentIndex(); }
  bool SetActivePageIndex(int index);
  TTabSheet* Page(int index) const;
  int PageCount() const { return count(); }
  std::function<void(bool& allow)> OnChanging;
  std::function<void()> OnChange;

private:
  int shown_ = -1;
  bool switching_ = false;
};

// A splitter whose panes keep at least MinSize pixels.
class TSplitter : public QSplitter {
public:
  explicit TSplitter(Qt::Orientation orientation, QWidget* parent = nullptr);
  void SetMinSize(int pixels);
};

// One panel of fields per record of a data source, in rows: each record's values in edits that
// write through the fields when changed (the record made current first, then posted). The current
// record's panel is marked (bold); entering a panel's edit makes its record current.
class TDBCtrlGrid : public QScrollArea, private db::DataLink {
public:
  struct Column {
    std::string field;
    std::string title;
    int width = 10;  // characters
    bool readOnly = false;
  };
  explicit TDBCtrlGrid(QWidget* parent = nullptr);
  ~TDBCtrlGrid() override;
  void SetDataSource(db::DataSource* source);
  void AddColumn(const Column& column);
  int PanelCount() const { return int(rows_.size()); }
  // The edit of a column in a record's panel (0-based); null when there is none.
  QLineEdit* Edit(int panel, int column) const;
  // Writes text to a record's field as the user does; false when refused.
  bool SetCellText(int panel, int column, const QString& text);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void DataSetEvent(db::DataEvent event, db::Field* field) override;
  void DataSourceGone(db::DataSource& source) override {
    if (source_ == &source) source_ = nullptr;
  }
  void Rebuild();
  void MarkCurrent();
  db::Dataset* DataSet() const { return source_ ? source_->DataSet() : nullptr; }

  db::DataSource* source_ = nullptr;
  std::vector<Column> columns_;
  std::vector<std::vector<QLineEdit*>> rows_;
  QWidget* body_;
  QGridLayout* layout_;
  bool writing_ = false;
};

}  // namespace ui
