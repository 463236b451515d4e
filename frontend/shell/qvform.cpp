#include "frontend/shell/qvform.h"

#include <algorithm>

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QVBoxLayout>

#include "database/porvexdmbase.h"
#include "frontend/shell/settings.h"

namespace shell {

namespace {

void StyleStatusEdit(ui::TDBEdit* edit) {
  edit->SetReadOnly(true);
  edit->SetMaxLength(15);
  edit->setStyleSheet("QLineEdit { color: white; background: blue; font-weight: bold; }");
  edit->setFocusPolicy(Qt::NoFocus);
  // Codes are capitals drawn bold: ten of the widest fit, with the frame and the edit's margins.
  QFont bold = edit->font();
  bold.setBold(true);
  const int tenCapitals = QFontMetrics(bold).horizontalAdvance(QString(10, QLatin1Char('W'))) + 12;
  edit->setFixedWidth(std::max(edit->fontMetrics().averageCharWidth() * 17, tenCapitals));
}

template <class W>
W* Named(W* w, const char* name) {
  w->setObjectName(name);
  return w;
}

}  // namespace

TqvForm::TqvForm(database::Tporvexdmfmbase* dm, QWidget* parent, ranges::TUnitForm unitForm,
                 db::DataSource* dataSetSource, const std::string& dataSetField)
    : QWidget(parent), dm_(dm), unitForm_(unitForm) {
  setWindowTitle("qvForm with Attributes Read from RANGES.DB");
  clientArea_ = Named(new QWidget(this), "ClientArea");
  statusPanel_ = Named(new QWidget(this), "StatusPanel");
  statusPanel_->setMinimumHeight(34);
  CloseFormBtn = Named(new QPushButton("Close", statusPanel_), "CloseFormBtn");
  CloseFormBtn->setDefault(true);
  CloseFormBtn->setAutoDefault(true);
  ClientDBT = Named(new ui::TDBEdit(statusPanel_), "ClientDBT");
  DataSetDBT = Named(new ui::TDBEdit(statusPanel_), "DataSetDBT");
  SemiColonLbl = Named(new QLabel(":", statusPanel_), "SemiColonLbl");
  QFont bold = SemiColonLbl->font();
  bold.setBold(true);
  SemiColonLbl->setFont(bold);
  SemiColonLbl->adjustSize();
  // A character's width of room either side, so the ":" stands clear of both boxes.
  SemiColonLbl->setAlignment(Qt::AlignCenter);
  const QFontMetrics colon(bold);
  SemiColonLbl->setFixedWidth(colon.horizontalAdvance(':') + 2 * colon.averageCharWidth());
  StyleStatusEdit(ClientDBT);
  StyleStatusEdit(DataSetDBT);
  StatusBar1 = Named(new ui::TStatusBar(this), "StatusBar1");
  StatusBar1->Watch(this);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(clientArea_, 1);
  layout->addWidget(statusPanel_);
  layout->addWidget(StatusBar1);

  if (dm_) {
    ClientDBT->SetDataField("ClientCode");
    ClientDBT->SetDataSource(&dm_->ClientDS);
    DataSetDBT->SetDataField(dataSetField);
    DataSetDBT->SetDataSource(dataSetSource ? dataSetSource : &dm_->DataSourcePX);
  } else {
    // A screen of no client's data set: no empty boxes where the client and data set would stand.
    for (QWidget* w : std::initializer_list<QWidget*>{ClientDBT, DataSetDBT, SemiColonLbl}) w->hide();
  }
  statusPanel_->installEventFilter(this);
  connect(CloseFormBtn, &QPushButton::clicked, this, [this] { CloseFormBtnClick(); });
}

TqvForm::~TqvForm() = default;

std::vector<ranges::TqvDBEdit*> TqvForm::RangeEdits() const {
  std::vector<ranges::TqvDBEdit*> out;
  for (QObject* o : findChildren<QObject*>())
    if (auto* e = dynamic_cast<ranges::TqvDBEdit*>(o)) out.push_back(e);
  return out;
}

void TqvForm::FormCreate() {
  bool showHint = true;
  if (dm_) ui::ShowingErrors([&] { showHint = GetShowHintOption(dm_->pxSetupTbl); });
  for (QWidget* w : findChildren<QWidget*>()) ui::SetShowHint(w, showHint);
  ui::SetShowHint(this, showHint);
  const ranges::TUnitForm form = unitForm_;
  for (ranges::TqvDBEdit* edit : RangeEdits()) {
    edit->StoreTableAndField();
    edit->setrange();
    if (!ranges::RCDMFm || edit->StoredTableName().empty() || edit->StoredFieldName().empty()) continue;
    if (!ranges::RCDMFm->findfieldinfo(edit->StoredTableName(), edit->StoredFieldName())) continue;
    db::Field* f = edit->Field();
    if (!f) continue;
    // The handlers capture nothing of the form: the fields belong to the data modules and outlive it.
    bool replace = form == ranges::TUnitForm::qvForm;
    if (replace || !f->OnGetText)
      f->OnGetText = [form](db::Field& field, std::string& text, bool) { ranges::UnitFieldGetText(form, field, text); };
    if (replace || !f->OnSetText)
      f->OnSetText = [form](db::Field& field, const std::string& text) { ranges::UnitFieldSetText(form, field, text); };
    edit->Reset();
  }
}

void TqvForm::UnitFieldGetText(db::Field& field, std::string& text, bool) {
  ranges::UnitFieldGetText(unitForm_, field, text);
}

void TqvForm::UnitFieldSetText(db::Field& field, const std::string& text) {
  ranges::UnitFieldSetText(unitForm_, field, text);
}

void TqvForm::CloseFormBtnClick() { close(); }

void TqvForm::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
    for (QPushButton* b : findChildren<QPushButton*>())
      if (b->isDefault() && b->isVisible() && b->isEnabled()) {
        b->click();
        return;
      }
  }
  QWidget::keyPressEvent(event);
}

void TqvForm::FormClose(TCloseAction& action) {
  if (FormStyle == TFormStyle::fsMDIChild) action = TCloseAction::caFree;
}

void TqvForm::closeEvent(QCloseEvent* event) {
  // Edits still holding typed text write it first, as leaving them would.
  if (auto* edit = dynamic_cast<ui::TDBEdit*>(focusWidget()); edit && !edit->UpdateRecord()) {
    event->ignore();
    return;
  }
  if (!CloseQuery()) {
    event->ignore();
    return;
  }
  TCloseAction action = TCloseAction::caHide;
  FormClose(action);
  if (action == TCloseAction::caNone) {
    event->ignore();
    return;
  }
  event->accept();
  if (action == TCloseAction::caFree) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
      sub->deleteLater();
    else
      deleteLater();
  }
}

bool TqvForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == statusPanel_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
    PlaceStatusControls();
  return QWidget::eventFilter(watched, event);
}

void TqvForm::PlaceStatusControls() {
  const int h = statusPanel_->height();
  ClientDBT->move(10, (h - ClientDBT->height()) / 2);
  SemiColonLbl->move(ClientDBT->x() + ClientDBT->width(), (h - SemiColonLbl->height()) / 2);
  DataSetDBT->move(SemiColonLbl->x() + SemiColonLbl->width(), (h - DataSetDBT->height()) / 2);
  CloseFormBtn->move(statusPanel_->width() - CloseFormBtn->width() - 10, (h - CloseFormBtn->height()) / 2);
}

}  // namespace shell
