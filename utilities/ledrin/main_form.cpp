/*
 * Builds the window and wires the report's two hooks in a chain: a loaded layout runs
 * ReloadPreviewHook, which sets MaximisePreview as the handler for previews made from then on. A
 * click on Launch runs the field check first, and makes or reuses the explorer only when nothing
 * is refused.
 */
#include "utilities/ledrin/main_form.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/dialogs/dialogs.h"
#include "utilities/ledrin/explorer.h"
#include "utilities/ledrin/explorer_store.h"

namespace ledrin {

TeuG1Form::TeuG1Form(QWidget* parent) : QWidget(parent) {
  setObjectName("euG1Form");
  setWindowTitle("Porvex End user reporting");
  btnLaunch = new QPushButton("Launch Porvex end user reporting", this);
  btnLaunch->setObjectName("btnLaunch");
  btnClose = new QPushButton("Close", this);
  btnClose->setObjectName("btnClose");
  StatusBar1 = new QLabel(this);
  StatusBar1->setObjectName("StatusBar1");
  StatusBar1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  StatusBar1->setFrameShape(QFrame::Panel);
  StatusBar1->setFrameShadow(QFrame::Sunken);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnLaunch);
  buttons->addWidget(btnClose);
  auto* all = new QVBoxLayout(this);
  all->addLayout(buttons);
  all->addStretch();
  all->addWidget(StatusBar1);
  connect(btnLaunch, &QPushButton::clicked, this, [this] { btnLaunchClick(); });
  connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
  FormCreate();
}

TeuG1Form::~TeuG1Form() = default;

void TeuG1Form::FormCreate() {
  ppReport1.OnTemplateLoadEnd = [this] { ReloadPreviewHook(); };
}

void TeuG1Form::ReloadPreviewHook() { ppReport1.OnPreviewFormCreate = &TeuG1Form::MaximisePreview; }

void TeuG1Form::MaximisePreview(report::PreviewWindow& preview) { preview.ShowMaximisedAtPageWidth(); }

void TeuG1Form::btnLaunchClick() {
  std::string refusal;
  {
    // The inner block ends the hourglass before the status text, the beep or the explorer.
    dialogs::HourglassCursor wait;
    try {
      refusal = ExplorerCheck();
    } catch (const rtl::Exception& e) {
      // A check that itself fails is shown like a missing field.
      refusal = e.Message();
    }
  }
  if (!refusal.empty()) {
    StatusBar1->setText(QString::fromStdString("Error: " + refusal));
    dialogs::MessageBeep();
    return;
  }
  // Made at the first launch and reused after. It is given ppReport1 by reference, which is
  // declared before explorer_ and so is destroyed after it.
  if (!explorer_) explorer_ = std::make_unique<TReportExplorer>(ppReport1);
  explorer_->Execute();
  StatusBar1->setText("Explorer Launch Successful.");
}

}  // namespace ledrin
