#include "platform/dialogs/qt/qt_dialogs.h"

#include <filesystem>
#include <functional>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "tests/support/temp_home.h"

using namespace dialogs;

namespace {

// Runs act on the modal dialog once it is showing.
void WhenShown(std::function<void(QWidget*)> act) {
  QTimer::singleShot(0, [act] { act(QApplication::activeModalWidget()); });
}

TEST(QtSmoke, AWidgetIsCreatedAndGrabbedOffscreen) {
  QWidget w;
  w.setObjectName("SmokeForm");
  auto* layout = new QVBoxLayout(&w);
  layout->addWidget(new QLabel("PORVEX"));
  w.resize(200, 80);
  w.show();
  QPixmap shot = w.grab();
  EXPECT_FALSE(shot.isNull());
  EXPECT_EQ(shot.size(), QSize(200, 80));
}

TEST(QtDialogs, TheClickedButtonIsTheAnswer) {
  struct Case {
    MsgDlgButtons buttons;
    const char* click;  // the button's text without "&"
    ModalResult answer;
    int shown;
  };
  const Case cases[] = {
      {mbYes | mbNo, "Yes", mrYes, 2},         {mbYes | mbNo, "No", mrNo, 2},
      {mbYesNoCancel, "Cancel", mrCancel, 3},  {mbAbort | mbIgnore, "Ignore", mrIgnore, 2},
      {mbYes | mbNo | mbAll, "All", mrAll, 3}, {mbOK, "OK", mrOk, 1},
  };
  QtDialogs d;
  for (const auto& c : cases) {
    int shown = 0;
    WhenShown([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      ASSERT_NE(box, nullptr);
      shown = static_cast<int>(box->buttons().size());
      for (auto* b : box->buttons())
        if (b->text().remove('&') == c.click) b->click();
    });
    EXPECT_EQ(d.MessageDlg("Are you sure ?", mtConfirmation, c.buttons, 0), c.answer) << c.click;
    EXPECT_EQ(shown, c.shown) << c.click;
  }
}

TEST(QtDialogs, AMessageShowsItsTextWithPlainLineBreaks) {
  QtDialogs d;
  QString text, title;
  WhenShown([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    text = box->text();
    title = box->windowTitle();
    box->accept();
  });
  d.MessageDlg("Nothing to do !\n\rAction cancelled !", mtError, mbOK, 0);
  EXPECT_EQ(text, "Nothing to do !\nAction cancelled !");
  EXPECT_EQ(title, "Error");
}

TEST(QtDialogs, AnInputBoxGivesTheTypedTextOrCancels) {
  QtDialogs d;
  for (bool accept : {true, false}) {
    WhenShown([&](QWidget* w) {
      auto* dialog = qobject_cast<QInputDialog*>(w);
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->textValue(), "old");
      dialog->setTextValue("NEW");
      accept ? dialog->accept() : dialog->reject();
    });
    std::string value = "old";
    EXPECT_EQ(d.InputQuery("Copy Client", "Enter Client Code to copy to?", value), accept);
    EXPECT_EQ(value, accept ? "NEW" : "old");
  }
}

TEST(QtDialogs, TheHourglassIsAnOverrideCursorUntilTheScopeEnds) {
  QtDialogs d;
  DialogServiceScope scope(d);
  {
    HourglassCursor busy;
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(QtDialogs, FiltersAreWrittenAsQtWritesThem) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"Text Files|*.txt|All Files|*.*", "Text Files (*.txt);;All Files (*)"},
      {"TRF files|*.trf|Rec. package files|*.??C", "TRF files (*.trf);;Rec. package files (*.??C)"},
      {"Data|*.csv;*.txt", "Data (*.csv *.txt)"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ToQtFilter(c.in), c.out) << c.in;
}

}  // namespace

TEST(QtDialogs, FileAndFolderDialogsStartInTheGivenTheLastOrTheHomeFolder) {
  QtDialogs d;
  std::string chosen = testsupport::MakeTempFolder("porvex-folder");
  EXPECT_EQ(d.StartFolder(""), QDir::homePath());
  EXPECT_EQ(d.StartFolder("/tmp"), "/tmp");
  QString opened;
  WhenShown([&](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialog, nullptr);
    opened = dialog->directory().absolutePath();
    dialog->setDirectory(QString::fromStdString(chosen));
    static_cast<QDialog*>(dialog)->accept();
  });
  std::optional<std::string> folder = d.SelectFolder("Select directory of destination", "");
  EXPECT_EQ(opened, QDir::homePath());
  ASSERT_TRUE(folder.has_value());
  EXPECT_EQ(QFileInfo(QString::fromStdString(*folder)).canonicalFilePath(),
            QFileInfo(QString::fromStdString(chosen)).canonicalFilePath());
  EXPECT_EQ(d.StartFolder(""), QString::fromStdString(*folder));
  std::filesystem::remove_all(chosen);
  EXPECT_EQ(d.StartFolder(""), QDir::homePath());  // a folder gone since is not offered
}
