#include "platform/dialogs/qt/qt_dialogs.h"

#include "platform/dialogs/batch.h"

#include <cstdlib>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>

#include "platform/dialogs/batch.h"

namespace dialogs {

void UseOffscreenWithoutDisplay() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform != nullptr && *platform != '\0') return;  // the caller chose one
  if (std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr) return;
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

bool Unattended() {
  const QString name = QGuiApplication::platformName();
  return name == "offscreen" || name == "minimal";
}

namespace {

QWidget* Owner() { return QApplication::activeWindow(); }

QMessageBox::Icon IconOf(MsgDlgType type) {
  switch (type) {
    case mtWarning: return QMessageBox::Warning;
    case mtError: return QMessageBox::Critical;
    case mtInformation: return QMessageBox::Information;
    case mtConfirmation: return QMessageBox::Question;
    case mtCustom: break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButton StandardOf(MsgDlgBtn b) {
  switch (b) {
    case mbYes: return QMessageBox::Yes;
    case mbNo: return QMessageBox::No;
    case mbOK: return QMessageBox::Ok;
    case mbCancel: return QMessageBox::Cancel;
    case mbAbort: return QMessageBox::Abort;
    case mbRetry: return QMessageBox::Retry;
    case mbIgnore: return QMessageBox::Ignore;
    case mbAll: break;  // Qt has no plain "All" button
  }
  return QMessageBox::NoButton;
}

std::string Text(const QString& s) { return s.toStdString(); }
QString QText(const std::string& s) { return QString::fromStdString(s); }

std::optional<std::string> RunFileDialog(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return Text(dialog.selectedFiles().first());
}

std::optional<std::string> FileDialog(const FileDialogOptions& o, bool save, const QString& folder) {
  QString start = folder;
  if (!o.fileName.empty()) start = start + "/" + QText(o.fileName);
  QFileDialog dialog(Owner(), QText(o.title), start, ToQtFilter(o.filter));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  QString ext = QText(o.defaultExt);
  while (ext.startsWith('*') || ext.startsWith('.')) ext.remove(0, 1);
  if (!ext.isEmpty()) dialog.setDefaultSuffix(ext);
  return RunFileDialog(dialog);
}

}  // namespace

QString ToQtFilter(const std::string& filter) {
  QStringList parts = QText(filter).split('|');
  QStringList entries;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QStringList masks = parts[i + 1].split(';', Qt::SkipEmptyParts);
    for (auto& m : masks) {
      m = m.trimmed();
      if (m == "*.*") m = "*";  // "*.*" would miss names without a dot
    }
    entries << parts[i].trimmed() + " (" + masks.join(' ') + ")";
  }
  return entries.join(";;");
}

QString DisplayText(const std::string& text) {
  QString s = QText(text);
  s.replace("\r\n", "\n").replace("\n\r", "\n").replace('\r', '\n');
  return s;
}

ModalResult QtDialogs::MessageDlg(const std::string& text, MsgDlgType type, MsgDlgButtons buttons, int) {
  if (buttons == 0) buttons = mbOK;
  std::string caption = TypeCaption(type);
  QMessageBox box(IconOf(type), caption.empty() ? QApplication::applicationDisplayName() : QText(caption),
                  DisplayText(text), QMessageBox::NoButton, Owner());
  std::vector<std::pair<QAbstractButton*, ModalResult>> answers;
  for (const auto& b : kButtons) {
    if (!(buttons & b.button)) continue;
    QAbstractButton* button = b.button == mbAll ? box.addButton(QObject::tr("&All"), QMessageBox::YesRole)
                                                : box.addButton(StandardOf(b.button));
    answers.emplace_back(button, b.answer);
    if (b.answer == DefaultAnswer(buttons)) box.setDefaultButton(qobject_cast<QPushButton*>(button));
  }
  box.exec();
  for (const auto& [button, answer] : answers)
    if (box.clickedButton() == button) return answer;
  return mrCancel;
}

void QtDialogs::MessageBeep() { QApplication::beep(); }

bool QtDialogs::InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
  bool ok = false;
  QString answer = QInputDialog::getText(Owner(), QText(caption), DisplayText(prompt), QLineEdit::Normal, QText(value),
                                         &ok);
  if (ok) value = Text(answer);
  return ok;
}

QString QtDialogs::StartFolder(const std::string& initialFolder) const {
  if (!initialFolder.empty()) return QText(initialFolder);
  if (!lastFolder_.isEmpty() && QFileInfo(lastFolder_).isDir()) return lastFolder_;
  return QDir::homePath();
}

std::optional<std::string> QtDialogs::Remember(std::optional<std::string> chosen, bool isFolder) {
  if (chosen) lastFolder_ = isFolder ? QText(*chosen) : QFileInfo(QText(*chosen)).absolutePath();
  return chosen;
}

std::optional<std::string> QtDialogs::OpenFile(const FileDialogOptions& options) {
  return Remember(FileDialog(options, false, StartFolder(options.initialFolder)), false);
}

std::optional<std::string> QtDialogs::SaveFile(const FileDialogOptions& options) {
  return Remember(FileDialog(options, true, StartFolder(options.initialFolder)), false);
}

std::optional<std::string> QtDialogs::SelectFolder(const std::string& title, const std::string& initialFolder) {
  QFileDialog dialog(Owner(), QText(title), StartFolder(initialFolder));
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  return Remember(RunFileDialog(dialog), true);
}

bool QtDialogs::PrinterSetup() {
  QPrinter printer;
  QSettings settings;
  const QString chosen = settings.value(kChosenPrinter).toString();
  if (!chosen.isEmpty()) printer.setPrinterName(chosen);
  QPrintDialog dialog(&printer, Owner());
  dialog.setWindowTitle("Printer Setup");
  dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
  if (dialog.exec() != QDialog::Accepted) return false;
  if (printer.outputFormat() == QPrinter::NativeFormat) settings.setValue(kChosenPrinter, printer.printerName());
  return true;
}

void QtDialogs::BeginHourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }

void QtDialogs::EndHourglass() { QApplication::restoreOverrideCursor(); }

std::unique_ptr<DialogService> ProgramDialogService() {
  if (Unattended()) return std::make_unique<BatchDialogs>();
  return std::make_unique<QtDialogs>();
}

}  // namespace dialogs
