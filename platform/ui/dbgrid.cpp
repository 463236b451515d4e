/*
 * Shows a dataset in a table view with typed cell editors, multiple selection kept by bookmark,
 * and a footer line. Cells reach the view from the dataset's model through a proxy that makes
 * look-up columns writable, and a delegate opens editors, paints cells and writes values back
 * through that proxy. The grid's current row and the dataset's record follow each other; the flag
 * moving_ stops one side from echoing the other. Models, delegate and footer share the grid's
 * column list, so a column's index must mean the same in that list and in the model.
 */
#include "platform/ui/dbgrid.h"

#include <algorithm>
#include <optional>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTimer>

namespace ui {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }

// A "~" in a title stands for a line break: "Unit~price" becomes a heading of two lines, which
// ApplyColumns measures one by one.
std::string Lines(const std::string& title) {
  std::string s = title;
  std::replace(s.begin(), s.end(), '~', '\n');
  return s;
}

// The role by which a look-up editor hands the grid the key of the row chosen (as text).
constexpr int kLookupKeyRole = Qt::UserRole + 1;
}  // namespace

// The footer line under the cells, its texts placed under their columns.
class TGridFooter : public QWidget {
public:
  explicit TGridFooter(TDBGrid* grid) : QWidget(grid), grid_(grid) {}

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    QHeaderView* h = grid_->horizontalHeader();
    for (int c = 0; c < int(grid_->footers_.size()); ++c) {
      // Footers are indexed by column and the list may be shorter than the columns; an empty text
      // draws no box at all.
      if (grid_->footers_[size_t(c)].isEmpty() || h->isSectionHidden(c)) continue;
      // The header gives positions relative to the viewport, so they are shifted by the distance
      // between the viewport and this widget. With the viewport at x 30, the footer at x 30 and a
      // section at 120, the box starts at 120; a scrolled section may start below 0 and is
      // clipped.
      QRect cell(h->sectionViewportPosition(c) + grid_->viewport()->x() - x(), 0, h->sectionSize(c), height());
      // An outline one pixel wide is drawn just outside the right and bottom of its rectangle,
      // hence the pixel taken off both.
      p.drawRect(cell.adjusted(0, 0, -1, -1));
      p.drawText(cell.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignRight, grid_->footers_[size_t(c)]);
    }
  }

private:
  TDBGrid* grid_;
};

// The engine's model as the view sees it, with look-up columns editable: a look-up cell is set by
// choosing the look-up row whose result reads the text, which stores that row's key in the key field.
class TGridModel : public QIdentityProxyModel {
public:
  TGridModel(db::DatasetModel* source, TDBGrid* grid) : QIdentityProxyModel(grid), model_(source), grid_(grid) {
    setSourceModel(source);
  }

  // A drop-down column of stored codes shows the words it offers, not the codes.
  QVariant data(const QModelIndex& index, int role) const override {
    QVariant v = QIdentityProxyModel::data(index, role);
    // The edit role keeps returning the stored code. The delegate relies on that to find the
    // current choice and to tell whether a value has changed.
    if (role != Qt::DisplayRole) return v;
    const TGridColumn* c = grid_->Column(index.column());
    if (!c || c->editor != TColumnEditor::Combo || c->choices.Values.isEmpty()) return v;
    const int at = c->choices.IndexOfValue(v.toString());
    // A code that is not in the list, or that has no item beside it, is shown as it is stored.
    return at >= 0 && at < c->choices.Items.size() ? QVariant(c->choices.Items[at]) : v;
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    Qt::ItemFlags f = QIdentityProxyModel::flags(index);
    db::Field* field = model_->ColumnField(index.column());
    db::Dataset* ds = model_->DataSet();
    // The editable flag is added to what the source model reports and never taken away. CanEdit
    // starts from these flags, so without this no look-up cell would open.
    if (field && LookupKey(*field) && ds && ds->CanModify()) f |= Qt::ItemIsEditable;
    return f;
  }

  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    db::Field* field = model_->ColumnField(index.column());
    db::Field* key = field ? LookupKey(*field) : nullptr;
    // The drop-down passes the key itself, which stays exact where two look-up rows show the same
    // text. An empty key stores Null.
    if (key && role == kLookupKeyRole)
      return ShowingErrors([&] {
        const std::string k = value.toString().toStdString();
        WriteKey(index.row(), *key, k.empty() ? db::Null : db::Variant(k));
      });
    if (!key || role != Qt::EditRole) return QIdentityProxyModel::setData(index, value, role);
    std::string text = value.toString().toStdString();
    return ShowingErrors([&] {
      // The look-up runs backwards here: the result field is searched for the text and the key
      // field is returned. With cities keyed by number, "Oslo" gives the number of Oslo's row, and
      // that number is what gets stored. Empty text clears the key, so a Null is an error just
      // when some text was given.
      db::Variant k = text.empty()
                          ? db::Null
                          : field->LookupDataSet->Lookup(field->LookupResultField, {text}, field->LookupKeyFields);
      if (!text.empty() && db::VarIsNull(k))
        throw rtl::Exception("'" + text + "' is not in the list of " + field->GetDisplayLabel());
      WriteKey(index.row(), *key, k);
    });
  }

  // Null means the cell is not set by way of a key: the field is no look-up, has no look-up
  // dataset, or its key field is not found, is not stored data or is read-only. Both flags and
  // setData ask this, so a cell offered for editing is also one that can be written.
  static db::Field* LookupKey(const db::Field& f) {
    if (!f.Lookup() || !f.LookupDataSet) return nullptr;
    db::Field* key = f.DataSet().FindField(f.KeyFields);
    return key && key->Kind() == db::FieldKind::Data && !key->ReadOnly ? key : nullptr;
  }

private:
  // On the record of the row, as the engine's model writes a cell: edit, store, post. A key given as
  // text is stored through the field's own conversion.
  void WriteKey(int row, db::Field& key, const db::Variant& k) {
    db::Dataset& ds = key.DataSet();
    // A row may have no record number (0); the dataset then stays on its current record and that
    // one is written.
    int recNo = model_->RecNoOfRow(row);
    if (recNo > 0 && ds.RecNo() != recNo) ds.SetRecNo(recNo);
    ds.Edit();
    if (auto* text = std::get_if<std::string>(&k))
      key.SetAsString(*text);
    else
      key.SetValue(k);
    ds.Post();
  }

  db::DatasetModel* model_;
  TDBGrid* grid_;
};

// Letters typed into the line become capitals, the cursor kept where it was.
static void UpperCaseTyping(QLineEdit* line) {
  // textEdited is emitted for the user's typing and not for setText, so the setText below does not
  // call this again. setText leaves the cursor at the end, which would throw a user typing in the
  // middle of the text to its end after each letter.
  QObject::connect(line, &QLineEdit::textEdited, line, [line](const QString& text) {
    const int at = line->cursorPosition();
    line->setText(text.toUpper());
    line->setCursorPosition(at);
  });
}

// Per-column editors, check boxes and the caller's cell painting.
class TGridDelegate : public QStyledItemDelegate {
public:
  explicit TGridDelegate(TDBGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const TGridColumn* c = grid_->Column(index.column());
    // Check boxes have no editor widget: editorEvent switches them in place.
    if (!grid_->CanEdit(index) || (c && c->editor == TColumnEditor::CheckBox)) return nullptr;
    if (c && c->editor == TColumnEditor::Lookup) return Opened(LookupEditor(*c, parent, index));
    if (c && c->editor == TColumnEditor::Combo) {
      auto* box = static_cast<QComboBox*>(Opened(new QComboBox(parent)));
      box->addItems(c->choices.Items);
      if (c->dropDownRows > 0) box->setMaxVisibleItems(c->dropDownRows);
      if (c->editor == TColumnEditor::Combo && c->typable) {
        // The list stays as the column defines it; typed text is taken by setModelData and not
        // added as an item.
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        if (c->upperCase) UpperCaseTyping(box->lineEdit());
      }
      if (c->commitOnChoice) {
        auto* self = const_cast<TGridDelegate*>(this);
        // activated comes from the user's choice and not from setCurrentIndex, so filling the box
        // in setEditorData commits nothing. The box stays open after this commit, unlike the
        // look-up drop-down. The const_cast is needed because createEditor is const and emitting a
        // signal is not.
        connect(box, QOverload<int>::of(&QComboBox::activated), self, [self, box] { emit self->commitData(box); });
      }
      return box;
    }
    QWidget* editor = Opened(QStyledItemDelegate::createEditor(parent, option, index));
    if (auto* line = qobject_cast<QLineEdit*>(editor); line && c && c->upperCase) UpperCaseTyping(line);
    return editor;
  }

  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    const TGridColumn* c = grid_->Column(index.column());
    if (auto* box = qobject_cast<QComboBox*>(editor); box && c) {
      if (c->editor == TColumnEditor::Combo && c->typable) {
        const QString value = index.data(Qt::EditRole).toString();
        const int at = c->choices.IndexOfValue(value);
        // A typable box may hold a value outside its list; that value goes into the edit line
        // instead of being lost when the editor opens.
        if (at >= 0)
          box->setCurrentIndex(at);
        else
          box->setEditText(value);
      } else if (c->editor == TColumnEditor::Combo) {
        box->setCurrentIndex(c->choices.IndexOfValue(index.data(Qt::EditRole).toString()));
      } else {
        // The row of the key the record holds: texts shown may repeat, keys do not.
        box->setCurrentIndex(box->findData(KeyText(index)));
      }
      return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
  }

  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    const TGridColumn* c = grid_->Column(index.column());
    if (auto* box = qobject_cast<QComboBox*>(editor); box && c && c->editor == TColumnEditor::Lookup) {
      // No line chosen, or the key the record already holds: nothing is written, so the record is
      // not edited and posted for nothing.
      if (box->currentIndex() < 0 || box->currentData() == KeyText(index)) return;
      // Written once the editor is gone: the post reads the rows again, which would close it beneath
      // the view.
      const QPersistentModelIndex at(index);
      // The key is copied now because the box is gone when the timer fires. The persistent index
      // follows its row, or turns invalid if the rows are read anew before then, in which case the
      // write is dropped.
      const QVariant key = box->currentData();
      QTimer::singleShot(0, grid_, [model, at, key] {
        if (at.isValid()) model->setData(at, key, kLookupKeyRole);
      });
      return;
    }
    if (auto* box = qobject_cast<QComboBox*>(editor); box && c) {
      QString value = c->choices.ValueAt(box->currentIndex());
      if (c->editor == TColumnEditor::Combo && c->typable) {
        // An item's text stores its value; any other text is stored as it stands.
        const int at = c->choices.Items.indexOf(box->currentText());
        // With items "Open" and "Closed" for the values "O" and "C", the text "Closed" stores "C"
        // and the text "Hold" stores "Hold".
        value = at >= 0 ? c->choices.ValueAt(at) : box->currentText();
      }
      // Compared with the stored value, not the shown one. A box that has already committed on
      // choice may commit again as it closes, and that second commit then finds no difference.
      if (value != index.data(Qt::EditRole).toString()) model->setData(index, value);
      return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
  }

  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    const TGridColumn* c = grid_->Column(index.column());
    if (c && c->editor == TColumnEditor::CheckBox) {
      option->features |= QStyleOptionViewItem::HasCheckIndicator;
      option->checkState = IsChecked(index) ? Qt::Checked : Qt::Unchecked;
      // The box stands for the value, so the stored text is not drawn beside it.
      option->text.clear();
    }
    if (!grid_->OnCalcCellColors) return;
    TCellInfo cell{grid_->Model().ColumnField(index.column()), index.row(), index.column(),
                   bool(option->state & QStyle::State_Selected)};
    QColor background = option->backgroundBrush.style() == Qt::NoBrush ? option->palette.base().color()
                                                                       : option->backgroundBrush.color();
    QColor text = option->palette.text().color();
    QFont font = option->font;
    // The starting colours are kept so that just the ones the handler changes are applied. Writing
    // back an unchanged background would put a brush where none was set.
    const QColor background0 = background, text0 = text;
    try {
      // The handler may read any field of the dataset and gets the values of the painted row, not
      // those of the current record.
      grid_->WithRecordOfRow(index.row(), [&] { grid_->OnCalcCellColors(cell, background, text, font); });
    } catch (const std::exception&) {
      // The handler worked on local copies, so a cell whose handler failed is painted in its usual
      // colours and no exception leaves the paint code.
      return;
    }
    if (background != background0) option->backgroundBrush = background;
    if (text != text0) {
      option->palette.setColor(QPalette::Text, text);
      // A selected row is drawn with the highlighted text colour, so the handler's colour is set
      // there too or it would vanish on selection.
      option->palette.setColor(QPalette::HighlightedText, text);
    }
    option->font = font;
  }

  bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
    const TGridColumn* c = grid_->Column(index.column());
    if (c && c->editor == TColumnEditor::CheckBox) {
      bool click = event->type() == QEvent::MouseButtonRelease &&
                   static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
      bool key = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
      // The toggle happens on the button's release, anywhere in the cell. A double click is
      // reported as handled, so the view does not try to open an editor; other events are left to
      // the view.
      if (!click && !key) return event->type() == QEvent::MouseButtonDblClick;
      if (!grid_->CanEdit(index)) {
        QApplication::beep();
        return true;
      }
      // The comparison in IsChecked ignores case: with "Y" and "N" as the two values, a stored "y"
      // counts as checked and the click writes "N". A value that matches neither counts as
      // unchecked and becomes "Y".
      model->setData(index, IsChecked(index) ? c->unchecked : c->checked);
      return true;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
  }

private:
  bool IsChecked(const QModelIndex& index) const {
    const TGridColumn* c = grid_->Column(index.column());
    return c && index.data(Qt::EditRole).toString().compare(c->checked, Qt::CaseInsensitive) == 0;
  }

  // A drop-down of the look-up rows, one line each (in columns when it shows several fields); each
  // line holds the key it stores.
  QWidget* LookupEditor(const TGridColumn& c, QWidget* parent, const QModelIndex& index) const {
    auto* box = new QComboBox(parent);
    if (c.dropDownRows > 0) box->setMaxVisibleItems(c.dropDownRows);
    // Called before the rows are read, so that the caller can still prepare them for this cell.
    if (c.onDropDown) c.onDropDown();
    db::Field* f = grid_->Model().ColumnField(index.column());
    if (!f || !f->Lookup()) return box;
    // The column may bring rows of its own, with its own key and shown fields; otherwise the
    // field's look-up definition supplies them. Whenever the rows, the key or the shown fields
    // cannot be found, an empty box is returned, and with no current line setModelData writes
    // nothing.
    db::Dataset* ds = c.lookupRows ? c.lookupRows : f->LookupDataSet;
    if (!ds || !ds->Active()) return box;
    std::vector<std::string> shown = c.lookupRows ? c.lookupShown : std::vector<std::string>{f->LookupResultField};
    db::Field* keyField = ds->FindField(c.lookupRows ? c.lookupKey : f->LookupKeyFields);
    std::vector<db::Field*> fields;
    QStringList titles;
    for (const std::string& name : shown)
      if (db::Field* s = ds->FindField(name)) {
        fields.push_back(s);
        titles << Q(s->GetDisplayLabel());
      }
    if (!keyField || fields.empty()) return box;
    auto* rows = new QStandardItemModel(0, int(fields.size()), box);
    rows->setHorizontalHeaderLabels(titles);
    // Record numbers start at 1, so the last record is RecordCount itself.
    for (int r = 1, n = ds->RecordCount(); r <= n; ++r)
      ds->PeekRecord(r, [&] {
        QList<QStandardItem*> items;
        for (db::Field* s : fields) items << new QStandardItem(Q(s->DisplayText()));
        // The key is put on the first column under Qt::UserRole, which is where findData in
        // setEditorData and currentData in setModelData look by default.
        items.front()->setData(Q(keyField->AsString()), Qt::UserRole);
        rows->appendRow(items);
      });
    box->setModel(rows);
    // A line chosen is taken at once, as a drop-down list does.
    auto* self = const_cast<TGridDelegate*>(this);
    connect(box, QOverload<int>::of(&QComboBox::activated), self, [self, box] {
      // The commit must come before the close, since setModelData reads the choice from the box.
      emit self->commitData(box);
      emit self->closeEditor(box);
    });
    if (fields.size() > 1) {
      auto* view = new QTableView(box);
      view->setSelectionBehavior(QAbstractItemView::SelectRows);
      view->verticalHeader()->setVisible(false);
      view->horizontalHeader()->setStretchLastSection(true);
      // The view receives the box's model here, so the columns can be measured only afterwards,
      // and the header's length is right only once they are.
      box->setView(view);
      view->resizeColumnsToContents();
      view->setMinimumWidth(view->horizontalHeader()->length() + 4);
    }
    return box;
  }

  // The grid keeps count of its open editors.
  QWidget* Opened(QWidget* editor) const {
    if (!editor) return editor;
    grid_->editors_.push_back(editor);
    // When destroyed is emitted the widget part is already gone, so the pointer is just compared
    // and removed. Without this the lists would keep dangling pointers, and a new editor at the
    // same address could be taken for a released one.
    connect(editor, &QObject::destroyed, grid_, [grid = grid_, editor] {
      for (auto* list : {&grid->editors_, &grid->released_})
        list->erase(std::remove(list->begin(), list->end(), editor), list->end());
    });
    return editor;
  }

  // The key the record of a look-up cell holds, as text.
  QString KeyText(const QModelIndex& index) const {
    db::Field* f = grid_->Model().ColumnField(index.column());
    // Stays empty for a field that is no look-up, for a Null key and when the dataset is closed.
    QString out;
    if (!f || !f->Lookup()) return out;
    grid_->WithRecordOfRow(index.row(), [&] {
      if (db::Field* key = f->DataSet().FindField(f->KeyFields); key && !key->IsNull()) out = Q(key->AsString());
    });
    return out;
  }

  TDBGrid* grid_;
};

TDBGrid::TDBGrid(QWidget* parent)
    : QTableView(parent),
      model_(new db::DatasetModel(this)),
      view_(new TGridModel(model_, this)),
      footer_(new TGridFooter(this)) {
  // Setting the model gives the view a new selection model, so this must come before the
  // connections to selectionModel() below.
  setModel(view_);
  setItemDelegate(new TGridDelegate(this));
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  verticalHeader()->setVisible(false);
  footer_->hide();
  ApplyEditTriggers();
  model_->OnError = [](const std::string& message) {
    // An operation that was aborted on purpose ends silently; other messages are shown.
    if (message != "Operation aborted") ShowException(rtl::Exception(message));
  };
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
    db::Dataset* ds = DataSet();
    // A row change made by SelectCurrent comes with moving_ set and is not sent back to the
    // dataset.
    if (moving_ || ds == nullptr || !ds->Active() || !current.isValid()) return;
    int recNo = model_->RecNoOfRow(current.row());
    if (recNo < 1) return;
    moving_ = true;
    // A pending edit that cannot be posted keeps the dataset where it is.
    ShowingErrors([&] { ds->SetRecNo(recNo); });
    moving_ = false;
  });
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
    // The column is remembered apart from the view because a reset drops the current index;
    // SelectCurrent returns to it.
    if (current.isValid()) column_ = current.column();
  });
  connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex&) {
    if (OnDblClick) OnDblClick();
  });
  connect(view_, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
    // A reset closes the view's editors but the widgets live on for a while. They are moved to a
    // list of their own so that late signals from them can be told from those of open editors.
    released_.insert(released_.end(), editors_.begin(), editors_.end());
    editors_.clear();
  });
  connect(model_, &QAbstractItemModel::modelReset, this, [this] {
    // The proxy connected itself to the model's signals earlier, in its constructor, so the view
    // has been reset by now. Its selection and current row went with the reset and are rebuilt
    // from the bookmarks and the dataset's position.
    ApplyColumns();
    ShowSelection();
    SelectCurrent();
  });
  connect(horizontalHeader(), &QHeaderView::sectionResized, footer_, [this] { footer_->update(); });
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, footer_, [this] { footer_->update(); });
}

TDBGrid::~TDBGrid() {
  if (source_ != nullptr) source_->RemoveLink(this);
  // The editors go with the viewport, after these lists: they must no longer tell the grid.
  for (auto* list : {&editors_, &released_})
    for (QWidget* editor : *list) disconnect(editor, &QObject::destroyed, this, nullptr);
}

void TDBGrid::SetDataSource(db::DataSource* source) {
  if (source_ != nullptr) source_->RemoveLink(this);
  source_ = source;
  // The bookmarks belong to the records of the former source.
  selected_.clear();
  // The model follows the source first, so that the grid selects among the rows as they now are.
  model_->SetDataSource(source);
  if (source_ != nullptr) source_->AddLink(this);
  SelectCurrent();
}

void TDBGrid::AddColumn(const std::string& field, const std::string& title) {
  TGridColumn c;
  c.field = field;
  c.title = title;
  AddColumn(c);
}

void TDBGrid::AddColumn(const TGridColumn& column) {
  // The column is added here as well as to the model, in the same order, because Column looks up
  // by the index the model uses.
  columns_.push_back(column);
  model_->AddColumn(column.field, Lines(column.title));
  SelectCurrent();
}

void TDBGrid::ClearColumns() {
  columns_.clear();
  model_->ClearColumns();
  SelectCurrent();
}

void TDBGrid::SetColumnTitle(int column, const std::string& title) {
  // An unchanged title returns at once, since a new one rebuilds the model's columns and measures
  // the widths again.
  if (column < 0 || column >= int(columns_.size()) || columns_[size_t(column)].title == title) return;
  columns_[size_t(column)].title = title;
  // The model's columns are rebuilt in order from columns_. Our own ClearColumns would not do, as
  // it empties that list too.
  model_->ClearColumns();
  for (const TGridColumn& c : columns_) model_->AddColumn(c.field, Lines(c.title));
  ApplyColumns();
  SelectCurrent();
}

// Null when no column was defined at this index, so callers test the result before use. The
// pointer goes into the list and does not survive the adding or clearing of columns.
const TGridColumn* TDBGrid::Column(int column) const {
  return column >= 0 && column < int(columns_.size()) ? &columns_[size_t(column)] : nullptr;
}

int TDBGrid::ColumnOf(const std::string& field) const {
  for (int c = 0; c < model_->columnCount(); ++c) {
    db::Field* f = model_->ColumnField(c);
    if (f && QString::compare(Q(f->FieldName()), Q(field), Qt::CaseInsensitive) == 0) return c;
  }
  return -1;
}

void TDBGrid::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  ApplyEditTriggers();
}

void TDBGrid::ApplyEditTriggers() {
  setEditTriggers(readOnly_ ? QAbstractItemView::NoEditTriggers
                            : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed);
}

bool TDBGrid::CanEdit(const QModelIndex& index) const {
  const TGridColumn* c = Column(index.column());
  // The read-only flag is tested here as well as in the edit triggers: the Enter key calls edit()
  // directly and check boxes are switched without an editor, and both bypass the triggers.
  if (readOnly_ || (c && c->readOnly) || !(view_->flags(index) & Qt::ItemIsEditable)) return false;
  if (!OnCanEditCell) return true;
  bool editable = true;
  const TCellInfo cell{model_->ColumnField(index.column()), index.row(), index.column(), false};
  // The handler is asked with the fields standing on the cell's own record. If the dataset is
  // closed it is not called and the answer stays true.
  WithRecordOfRow(index.row(), [&] { editable = OnCanEditCell(cell); });
  return editable;
}

void TDBGrid::Reload() {
  model_->SetDataSource(source_);
  SelectCurrent();
}

void TDBGrid::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && state() != EditingState) {
    if (currentIndex().isValid() && CanEdit(currentIndex())) edit(currentIndex());
    // Accepted even when the cell cannot be edited, so Enter in the grid does not go on to the
    // window and press its default button.
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

void TDBGrid::commitData(QWidget* editor) {
  // A released editor belongs to a row from before the reset, so its text must not be written.
  if (std::find(released_.begin(), released_.end(), editor) == released_.end()) QTableView::commitData(editor);
}

void TDBGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  if (std::find(released_.begin(), released_.end(), editor) != released_.end()) {
    editor->hide();  // the view frees it
    return;
  }
  // Taken off the list before the view closes it, so that a reset set off by the closing does not
  // count it as released.
  editors_.erase(std::remove(editors_.begin(), editors_.end(), editor), editors_.end());
  QTableView::closeEditor(editor, hint);
}

void TDBGrid::ApplyColumns() {
  const int charWidth = fontMetrics().averageCharWidth();
  // The header draws a label bold over a column holding the selection: measured bold, it fits both ways.
  QFont headerFont = horizontalHeader()->font();
  headerFont.setBold(true);
  const QFontMetrics headerMetrics(headerFont);
  const int headerPadding = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader()) +
                            2 * charWidth;
  // The first rows' values are measured only while browsing: reading rows disturbs a record being
  // edited.
  const db::Dataset* ds = DataSet();
  const int measured = ds && ds->Active() && ds->State() == db::dsBrowse ? std::min(view_->rowCount(), 100) : 0;
  for (int c = 0; c < view_->columnCount(); ++c) {
    const TGridColumn* col = Column(c);
    int width = col && col->width > 0
                    ? col->width
                    : model_->headerData(c, Qt::Horizontal, db::DatasetModel::DisplayWidthRole).toInt();
    // Widths are given in characters. With an average character of 7 pixels, a width of 10 gives
    // 10 * 7 + 14 = 84 pixels; a heading line of 100 pixels with a padding of 22 then raises it to
    // 122. Without a given width the present one is the starting point, so the column can grow but
    // not shrink.
    int pixels = width > 0 ? width * charWidth + 2 * charWidth : columnWidth(c);
    // No heading line and no value is cut.
    for (const QString& line : view_->headerData(c, Qt::Horizontal).toString().split('\n'))
      pixels = std::max(pixels, headerMetrics.horizontalAdvance(line) + headerPadding);
    for (int r = 0; r < measured; ++r)
      pixels = std::max(pixels, fontMetrics().horizontalAdvance(view_->index(r, c).data().toString()) + 2 * charWidth);
    setColumnWidth(c, pixels);
  }
}

void TDBGrid::SelectCurrent() {
  int row = model_->CurrentRow();
  // Nothing to do when the view already stands on the row; this also ends the round of events
  // between view and dataset.
  if (row < 0 || row >= model_->rowCount() || currentIndex().row() == row) return;
  moving_ = true;
  // The view submits its model whenever the current row changes: a record being inserted or edited
  // (its row shown while the dataset moved there itself) must not be posted by that.
  db::Dataset* ds = DataSet();
  std::optional<QSignalBlocker> quiet;
  if (ds && (ds->State() == db::dsInsert || ds->State() == db::dsEdit)) quiet.emplace(selectionModel());
  // With column 5 remembered and three columns left, column 2 is taken; with no columns the result
  // is 0.
  const int column = std::clamp(column_, 0, std::max(view_->columnCount() - 1, 0));
  if (multiSelect_)
    selectionModel()->setCurrentIndex(view_->index(row, column), QItemSelectionModel::NoUpdate);
  else
    setCurrentIndex(view_->index(row, column));
  quiet.reset();
  // With its signals blocked the selection model told the view nothing, so the repaint is asked
  // for here.
  if (ds && (ds->State() == db::dsInsert || ds->State() == db::dsEdit)) viewport()->update();
  moving_ = false;
}

void TDBGrid::DataSetEvent(db::DataEvent event, db::Field*) {
  // The grid itself is moving the dataset; the view already stands where it should.
  if (moving_) return;
  // Setting the view's current row asks the model to post: not while the record is being edited.
  db::Dataset* ds = DataSet();
  if (event == db::DataEvent::UpdateState && ds && ds->State() == db::dsEdit) return;
  if (event == db::DataEvent::DataSetScroll || event == db::DataEvent::DataSetChange ||
      event == db::DataEvent::UpdateState)
    SelectCurrent();
}

void TDBGrid::WithRecordOfRow(int row, const std::function<void()>& fn) const {
  db::Dataset* ds = DataSet();
  if (!ds || !ds->Active()) return;
  int recNo = model_->RecNoOfRow(row);
  // A row without a record number counts as the current record. While record 4 is being edited,
  // its row reads the fields directly and so sees values not yet posted; row 5 is peeked. When the
  // dataset is closed fn is not called, so callers set a default result beforehand.
  bool current = recNo == 0 || ((ds->State() == db::dsEdit || ds->State() == db::dsBrowse) && recNo == ds->RecNo());
  if (current)
    fn();
  else
    ds->PeekRecord(recNo, fn);
}

// ---- multi-select ----

void TDBGrid::SetMultiSelect(bool multiSelect) {
  multiSelect_ = multiSelect;
  // Emptied before the view's selection is cleared: selectionChanged then finds the rows already
  // unselected, and the handler is not asked about each of them.
  selected_.clear();
  setSelectionMode(multiSelect ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
  clearSelection();
  SelectCurrent();
}

bool TDBGrid::IsSelected(db::Bookmark bookmark) const {
  return std::find(selected_.begin(), selected_.end(), bookmark) != selected_.end();
}

bool TDBGrid::ToggleRow(int row, bool select) {
  db::Dataset* ds = DataSet();
  int recNo = model_->RecNoOfRow(row);
  if (!ds || !ds->Active() || recNo < 1) return false;
  db::Bookmark b = ds->BookmarkAt(recNo);
  // Already as wanted: reported as success without moving the dataset or asking the handler, so
  // repeated notices do no harm.
  if (IsSelected(b) == select) return true;
  bool accept = true;
  moving_ = true;
  bool moved = ShowingErrors([&] {
    // The handler is to find the dataset on the record in question, so the dataset moves there
    // first. If the move fails, or the handler fails or refuses, the list stays as it was.
    if (ds->RecNo() != recNo) ds->SetRecNo(recNo);
  });
  moving_ = false;
  if (!moved || (OnMultiSelectRecord && !ShowingErrors([&] { OnMultiSelectRecord(select, accept); }))) return false;
  if (!accept) return false;
  if (select)
    selected_.push_back(b);
  else
    selected_.erase(std::remove(selected_.begin(), selected_.end(), b), selected_.end());
  return true;
}

void TDBGrid::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
  QTableView::selectionChanged(selected, deselected);
  // Selecting done by ShowSelection must not come back as clicks of the user.
  if (!multiSelect_ || selecting_) return;
  // The row numbers are gathered first, because ToggleRow moves the dataset and runs the caller's
  // handler, which may make the indexes stale. A selected row brings one index per column; column
  // 0 stands for the row.
  std::vector<int> added, removed;
  for (const QModelIndex& i : selected.indexes())
    if (i.column() == 0) added.push_back(i.row());
  for (const QModelIndex& i : deselected.indexes())
    if (i.column() == 0) removed.push_back(i.row());
  for (int row : added) ToggleRow(row, true);
  for (int row : removed) ToggleRow(row, false);
  // Rows that were refused are put back in the view, which had already changed its own selection.
  ShowSelection();
}

bool TDBGrid::SelectCurrentRecord(bool select) {
  db::Dataset* ds = DataSet();
  if (!ds || !ds->Active() || ds->IsEmpty()) return false;
  // Records count from 1 and rows from 0: record 5 is row 4.
  bool ok = ToggleRow(ds->RecNo() - 1, select);
  ShowSelection();
  return ok;
}

void TDBGrid::UnselectAll() {
  selected_.clear();
  ShowSelection();
}

// The view's selection made to match the bookmarks (rows move when the dataset changes).
void TDBGrid::ShowSelection() {
  if (!multiSelect_) return;
  db::Dataset* ds = DataSet();
  selecting_ = true;
  QItemSelection sel;
  if (ds && ds->Active() && !selected_.empty()) {
    std::vector<db::Bookmark> inView;
    for (int r = 0; r < model_->rowCount(); ++r) {
      int recNo = model_->RecNoOfRow(r);
      if (recNo < 1) continue;
      db::Bookmark b = ds->BookmarkAt(recNo);
      if (IsSelected(b)) {
        sel.select(view_->index(r, 0), view_->index(r, std::max(0, model_->columnCount() - 1)));
        inView.push_back(b);
      }
    }
    // Rows gone from the view are no longer selected; the others keep the order they were selected in.
    std::vector<db::Bookmark> kept;
    // Walks selected_ and not inView, which is in row order. With 9, 3, 7 selected and 3 gone,
    // inView holds 7, 9 and the result is 9, 7.
    for (db::Bookmark b : selected_)
      if (std::find(inView.begin(), inView.end(), b) != inView.end()) kept.push_back(b);
    selected_ = kept;
  } else {
    selected_.clear();
  }
  selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
  selecting_ = false;
}

// ---- footers ----

void TDBGrid::SetColumnFooter(int column, const QString& text) {
  if (column < 0) return;
  // The list grows as needed: a first footer for column 3 makes four entries, the first three
  // empty.
  if (int(footers_.size()) <= column) footers_.resize(size_t(column) + 1);
  footers_[size_t(column)] = text;
  updateGeometries();
  footer_->update();
}

QString TDBGrid::ColumnFooter(int column) const {
  return column >= 0 && column < int(footers_.size()) ? footers_[size_t(column)] : QString();
}

void TDBGrid::updateGeometries() {
  // Changing the viewport's margins lays the table out again, which would call this without end.
  if (inGeometry_) return;
  inGeometry_ = true;
  QTableView::updateGeometries();
  bool any = std::any_of(footers_.begin(), footers_.end(), [](const QString& s) { return !s.isEmpty(); });
  footer_->setVisible(any);
  if (any) {
    // The table's own layout leaves no room below the cells: the footer's line is taken off the
    // viewport, and the last rows can still be scrolled to.
    int h = fontMetrics().height() + 6;
    QMargins m = viewportMargins();
    // The table's own layout has just set the margins anew, so the bottom one is set on each pass
    // and does not add up. When there are no footers, that layout already gives the space back.
    setViewportMargins(m.left(), m.top(), m.right(), h);
    if (verticalHeader()->length() > viewport()->height()) {
      QScrollBar* bar = verticalScrollBar();
      // The scroll range was worked out for the taller viewport. It is extended by the footer's
      // height when scrolling by pixels, and by one row when scrolling by rows.
      bar->setMaximum(bar->maximum() + (verticalScrollMode() == ScrollPerPixel ? h : 1));
    }
    QRect vp = viewport()->geometry();
    // bottom() is the last pixel row inside the rectangle: a viewport at y 24 with height 200 ends
    // at 223, and the footer starts at 224.
    footer_->setGeometry(vp.x(), vp.bottom() + 1, vp.width(), h);
  }
  inGeometry_ = false;
}

}  // namespace ui
