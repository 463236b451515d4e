#include "platform/ui/lock_wait.h"

#include <sqlite3.h>

#include <filesystem>

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/db/engine.h"
#include "platform/db/errors.h"
#include "tests/platform/db/db_fixture.h"

using namespace db;
using FT = FieldType;

TEST_F(DbTest, ALockWaitShowsTheBusyDialogWhoseCancelEndsTheWaitKeepingTheEdit) {
  CreateTable("pxwdata", "pen", {Field("PenNum", FT::AutoInc), Field("Pigs", FT::Long)}, {}, false);
  Table t("pxwdata", "pen");
  t.Open();
  t.AppendRecord({Null, int64_t(10)});
  ui::TLockWaitIndicator indicator;
  indicator.Install();

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((std::filesystem::path(data) / detail::kDatabaseFile).c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  t.Edit();
  t.FieldByName("Pigs").SetAsInteger(12);
  std::string shown;
  bool waitCursor = false;
  QTimer::singleShot(800, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QProgressDialog*>(w); d && d->objectName() == "LockWaitDialog" && d->isVisible()) {
        shown = d->findChild<QLabel*>()->text().toStdString();
        waitCursor = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        d->cancel();
      }
  });
  try {
    t.Post();
    ADD_FAILURE() << "the post went through";
  } catch (const rtl::EDatabaseError& e) {
    EXPECT_EQ(e.ErrorCode(), errTableBusy);
  }
  EXPECT_EQ(shown.rfind("Waiting for another program to finish writing to ", 0), 0u) << shown;
  EXPECT_TRUE(waitCursor);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(t.State(), dsEdit);
  EXPECT_EQ(t.FieldByName("Pigs").AsInteger(), 12);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  t.Post();
  EXPECT_EQ(t.State(), dsBrowse);
}
