#pragma once
// A record navigator over a data source's dataset: first, back 10, prior, next, forward 10, last,
// insert, delete, edit, post, cancel, refresh, bookmark and back to the bookmark. Each button's
// objectName is its kind ("nbFirst" ... "nbGotoBookmark") and its tooltip the hint it was given.
// Delete on a row being inserted gives the row up, as Cancel does.

#include <string>

#include <QToolButton>
#include <QWidget>

#include "platform/db/dataset.h"

namespace ui {

class TDBNavigator : public QWidget, private db::DataLink {
public:
  enum Button {
    nbFirst,
    nbPriorSet,
    nbPrior,
    nbNext,
    nbNextSet,
    nbLast,
    nbInsert,
    nbDelete,
    nbEdit,
    nbPost,
    nbCancel,
    nbRefresh,
    nbBookmark,
    nbGotoBookmark,
    nbCount
  };

  explicit TDBNavigator(QWidget* parent = nullptr);
  ~TDBNavigator() override;

  void SetDataSource(db::DataSource* source);
  // The hints in button order.
  void SetHints(const std::vector<std::string>& hints);
  QToolButton* ButtonOf(Button b) const { return buttons_[b]; }
  void Click(Button b);

protected:
  // A hidden navigator does not follow its dataset; it catches up when shown.
  void showEvent(QShowEvent* event) override;

private:
  void DataSetEvent(db::DataEvent event, db::Field* field) override;
  void DataSourceGone(db::DataSource& source) override {
    if (source_ == &source) source_ = nullptr;
  }
  void UpdateButtons();
  db::Dataset* DataSet() const { return source_ ? source_->DataSet() : nullptr; }

  db::DataSource* source_ = nullptr;
  QToolButton* buttons_[nbCount] = {};
  db::Bookmark bookmark_ = 0;
};

}  // namespace ui
