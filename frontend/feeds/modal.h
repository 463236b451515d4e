#pragma once
// Modal showing of the feed screens' dialogs, which a test can take over: when a runner is set it is
// called in place of the dialog's own loop and its answer is the dialog's result.

#include <functional>

#include <QDialog>

class QAction;
class QMenu;

namespace feeds {

using TModalRunner = std::function<int(QDialog& dialog)>;
int ShowModal(QDialog& dialog);
// Sets the runner (none: the dialog's own loop); the previous one is returned.
TModalRunner SetModalRunner(TModalRunner runner);

}  // namespace feeds

namespace feeds {

// A menu item named as its control, with its shortcut working anywhere in the owner.
QAction* AddMenuItem(QWidget& owner, QMenu* menu, const char* name, const char* caption, const char* key = nullptr);

// A dialog whose closing work runs once, however it ends: closed, accepted or rejected (Escape).
class TClosingDialog : public QDialog {
public:
  using QDialog::QDialog;

protected:
  virtual void Closing() = 0;
  void closeEvent(QCloseEvent* event) override;
  void done(int result) override;

private:
  void CloseOnce();
  bool closed_ = false;
};

}  // namespace feeds
