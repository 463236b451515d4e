#include "platform/ui/dbnavigator.h"

#include <QHBoxLayout>

#include "platform/dialogs/dialogs.h"
#include "platform/rtl/exceptions.h"

namespace ui {

namespace {
const char* const kNames[] = {"nbFirst",  "nbPriorSet", "nbPrior",    "nbNext",        "nbNextSet",
                              "nbLast",   "nbInsert",   "nbDelete",   "nbEdit",        "nbPost",
                              "nbCancel", "nbRefresh",  "nbBookmark", "nbGotoBookmark"};
const char* const kGlyphs[] = {"|<", "<<", "<", ">", ">>", ">|", "+", "-", "^", "ok", "x", "r", "*", "@"};
}  // namespace

TDBNavigator::TDBNavigator(QWidget* parent) : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(1);
  for (int b = 0; b < nbCount; ++b) {
    auto* button = new QToolButton(this);
    button->setObjectName(kNames[b]);
    button->setText(kGlyphs[b]);
    layout->addWidget(button);
    buttons_[b] = button;
    // A button's action that fails never leaves through the event loop: an abort ends it silently,
    // any other failure is told.
    connect(button, &QToolButton::clicked, this, [this, b] {
      try {
        Click(Button(b));
      } catch (const rtl::EAbort&) {
        UpdateButtons();
      } catch (const std::exception& e) {
        UpdateButtons();
        dialogs::ShowMessage(e.what());
      }
    });
  }
  layout->addStretch();
  UpdateButtons();
}

TDBNavigator::~TDBNavigator() {
  if (source_ != nullptr) source_->RemoveLink(this);
}

void TDBNavigator::SetDataSource(db::DataSource* source) {
  if (source_ != nullptr) source_->RemoveLink(this);
  source_ = source;
  if (source_ != nullptr) source_->AddLink(this);
  UpdateButtons();
}

void TDBNavigator::SetHints(const std::vector<std::string>& hints) {
  for (size_t b = 0; b < hints.size() && b < size_t(nbCount); ++b)
    buttons_[b]->setToolTip(QString::fromStdString(hints[b]));
}

void TDBNavigator::Click(Button b) {
  db::Dataset* ds = DataSet();
  if (ds == nullptr || !ds->Active()) return;
  switch (b) {
    case nbFirst: ds->First(); break;
    case nbPriorSet: ds->MoveBy(-10); break;
    case nbPrior: ds->Prior(); break;
    case nbNext: ds->Next(); break;
    case nbNextSet: ds->MoveBy(10); break;
    case nbLast: ds->Last(); break;
    case nbInsert: ds->Insert(); break;
    case nbDelete:
      // A row being inserted is given up.
      if (!ds->IsEmpty() || ds->State() == db::dsInsert) ds->Delete();
      break;
    case nbEdit: ds->Edit(); break;
    case nbPost:
      if (ds->State() == db::dsEdit || ds->State() == db::dsInsert) ds->Post();
      break;
    case nbCancel: ds->Cancel(); break;
    case nbRefresh: ds->Refresh(); break;
    case nbBookmark: bookmark_ = ds->GetBookmark(); break;
    case nbGotoBookmark:
      if (bookmark_ != 0 && ds->BookmarkValid(bookmark_)) ds->GotoBookmark(bookmark_);
      break;
    case nbCount: break;
  }
  UpdateButtons();
}

void TDBNavigator::DataSetEvent(db::DataEvent, db::Field*) {
  if (isVisible()) UpdateButtons();
}

void TDBNavigator::showEvent(QShowEvent* event) {
  UpdateButtons();
  QWidget::showEvent(event);
}

void TDBNavigator::UpdateButtons() {
  db::Dataset* ds = DataSet();
  const bool active = ds != nullptr && ds->Active();
  const bool editing = active && (ds->State() == db::dsEdit || ds->State() == db::dsInsert);
  const bool browse = active && !editing;
  for (Button b : {nbFirst, nbPriorSet, nbPrior}) buttons_[b]->setEnabled(browse && !ds->Bof());
  for (Button b : {nbNext, nbNextSet, nbLast}) buttons_[b]->setEnabled(browse && !ds->Eof());
  buttons_[nbInsert]->setEnabled(browse && ds->CanModify());
  const bool inserting = active && ds->State() == db::dsInsert;
  buttons_[nbDelete]->setEnabled((browse && ds->CanModify() && !ds->IsEmpty()) || inserting);
  buttons_[nbEdit]->setEnabled(browse && ds->CanModify() && !ds->IsEmpty());
  buttons_[nbPost]->setEnabled(editing);
  buttons_[nbCancel]->setEnabled(editing);
  buttons_[nbRefresh]->setEnabled(browse);
  buttons_[nbBookmark]->setEnabled(browse && !ds->IsEmpty());
  buttons_[nbGotoBookmark]->setEnabled(browse && bookmark_ != 0);
}

}  // namespace ui
