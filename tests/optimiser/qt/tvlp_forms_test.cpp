// The optimiser program: its command line (a process of its own), and its main form driven by control
// name, offscreen.

#include "optimiser/qt/tvlp_forms.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

#include "database/collection.h"
#include "platform/db/structure.h"
#include "platform/process/process.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/dbnavigator.h"
#include "platform/ui/dbrecordview.h"
#include "tests/optimiser/tvlp_fixture.h"
#include "tests/support/temp_home.h"

namespace tvlptest {
namespace {

class TvlpProgram : public testsupport::HomeTest {
protected:
  void SetUp() override { database::CreateCollection((home.path() / "collection").string()); }
  long long Counter() const { return db::LastAutoIncValue("pxwdata", "tvruns.db"); }
  process::Result Tvlp(const std::vector<std::string>& args) {
    return process::RunAndWaitAtMost(PORVEX_BIN_DIR "/tvlp", args, {}, std::chrono::seconds(120));
  }
  template <class W>
  static W* Control(QWidget& form, const char* name) {
    W* w = form.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  static void WaitUntilClosed(QWidget& form) {
    QElapsedTimer t;
    t.start();
    while (form.isVisible() && t.elapsed() < 60000) QApplication::processEvents(QEventLoop::AllEvents, 50);
  }
};

TEST_F(TvlpProgram, CommandLine) {
  struct Case {
    std::vector<std::string> args;
    int exit;  // 0 success, else any failure
    int runs;  // runs written
  };
  const Case cases[] = {
      {{}, 2, 0},                      // no parameter: refuses to run
      {{"xyz"}, 2, 0},                 // another first word
      {{"PORVEX", "1", "1"}, 0, 1},    // batch mode, any case
      {{"porvex", "1", "9"}, 1, 0},    // a piggery not found optimises nothing in its place
      {{"porvex", "one", "1"}, 1, 0},  // nor a client number that does not parse
      {{"Porvex", "1", "1"}, 0, 1},
  };
  for (const Case& c : cases) {
    const long long before = Counter();
    const process::Result r = Tvlp(c.args);
    ASSERT_TRUE(r.started);
    EXPECT_FALSE(r.timedOut);
    if (c.exit == 0)
      EXPECT_EQ(r.exitCode, 0) << (c.args.empty() ? "" : c.args[0]);
    else
      EXPECT_NE(r.exitCode, 0) << (c.args.empty() ? "" : c.args[0]);
    EXPECT_EQ(Counter(), before + c.runs) << (c.args.empty() ? "" : c.args[0]);
  }
}

TEST_F(TvlpProgram, ABatchRunThatFailsItsChecksEndsWithoutARunAndWithoutWaiting) {
  {
    db::Table p("pxwdata", "piggery");
    p.Open();
    p.Edit();
    p.FieldByName("Minherdsize").SetAsInteger(0);
    p.Post();
  }
  const long long before = Counter();
  const process::Result r = Tvlp({"porvex", "1", "1"});
  EXPECT_FALSE(r.timedOut);
  EXPECT_NE(r.exitCode, 0);
  EXPECT_EQ(Counter(), before);
}

TEST_F(TvlpProgram, ManualModeGridsFollowEachOtherAndFormulateOpensTheViewer) {
  RecordingDialogs dialogs;
  dialogs::DialogServiceScope scope(dialogs);
  tvlp::TCallLPFM form({"kelto"});
  EXPECT_FALSE(form.BatchMode());
  EXPECT_TRUE(Control<QWidget>(form, "Panel1")->isVisibleTo(&form));
  EXPECT_FALSE(Control<QPushButton>(form, "Button3")->isVisibleTo(&form));
  form.show();
  QApplication::processEvents();
  auto rows = [&](const char* grid) { return Control<QTableView>(form, grid)->model()->rowCount(); };
  auto text = [&](const char* grid, int row, int col) {
    QAbstractItemModel* m = Control<QTableView>(form, grid)->model();
    return m->data(m->index(row, col)).toString().toStdString();
  };
  EXPECT_EQ(rows("wwDBGrid2"), 1);
  EXPECT_EQ(rows("wwDBGrid1"), 2);  // DEMO and DEMORUNS
  EXPECT_EQ(text("wwDBGrid1", 0, 0), "DEMO");
  EXPECT_EQ(rows("wwDBGrid3"), 2);
  EXPECT_EQ(text("wwDBGrid4", 1, 2), "102");  // the females' second sale group
  // Choosing the male group shows its sale groups: the second ends 5 % sooner than the females'.
  auto* groups = Control<QTableView>(form, "wwDBGrid3");
  groups->setCurrentIndex(groups->model()->index(1, 0));
  QApplication::processEvents();
  ASSERT_EQ(rows("wwDBGrid4"), 6);
  EXPECT_EQ(text("wwDBGrid4", 1, 2), "100");

  const long long before = Counter();
  Control<QPushButton>(form, "Button1")->click();
  EXPECT_EQ(Counter(), before + 1) << (dialogs.texts.empty() ? "" : dialogs.texts.back());
  EXPECT_TRUE(form.Viewer().isVisible());
  auto* pages = Control<QTabWidget>(form.Viewer(), "PageControl1");
  ASSERT_EQ(pages->count(), 4);
  EXPECT_EQ(pages->tabText(3), "rsalestobuyer.db");
  EXPECT_EQ(form.Viewer().Navigator(0)->ButtonOf(ui::TDBNavigator::nbFirst)->toolTip(), "Move to first record");
  form.Run().Rec();
  form.RunTables().tvrunsTbl.Last();
  EXPECT_EQ(form.Viewer().RecordView(0)->EditOf("Code")->text(), "DEMO");
  form.close();
}

TEST_F(TvlpProgram, BatchFormRunsOnceAndCloses) {
  RecordingDialogs dialogs;
  dialogs::DialogServiceScope scope(dialogs);
  tvlp::TCallLPFM form({"porvex", "1", "1"});
  EXPECT_FALSE(Control<QWidget>(form, "Panel1")->isVisibleTo(&form));
  const long long before = Counter();
  form.show();
  WaitUntilClosed(form);
  EXPECT_EQ(form.ExitCode(), 0);
  EXPECT_EQ(Counter(), before + 1);
  EXPECT_TRUE(dialogs.texts.empty());
}

}  // namespace
}  // namespace tvlptest
