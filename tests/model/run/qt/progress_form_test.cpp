#include "model/run/qt/progress_form.h"

#include <fstream>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include "database/porvexdmbase.h"
#include "model/core/modelvar.h"
#include "model/core/run_flags.h"
#include "model/run/daily_loop.h"
#include "platform/db/table.h"
#include "platform/db/wait.h"
#include "tests/model/run/demo_run.h"

namespace sidra {
namespace {

class ProgressForm : public testing::DemoRun {
protected:
  template <class W>
  W* Control(QWidget& form, const char* name) {
    W* w = form.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  // Lets the event loop run until the form has closed (or a generous limit passes).
  static void WaitUntilClosed(QWidget& form) {
    QElapsedTimer t;
    t.start();
    while (form.isVisible() && t.elapsed() < 60000) QApplication::processEvents(QEventLoop::AllEvents, 50);
  }
};

TEST_F(ProgressForm, AutomaticModeRunsOnceAndCloses) {
  std::ofstream(folders.pxwdata + "/porvex.pos") << "1\n";
  TSidraProgressFm form({"porvex"});
  form.Controller().ModelVar().Services->DayBiology = [](TModelVar& m) { AbortRun(m); };
  EXPECT_FALSE(Control<QPushButton>(form, "RunModelBtn")->isVisibleTo(&form));
  EXPECT_FALSE(Control<QWidget>(form, "DBgrdDataSet")->isVisibleTo(&form));
  EXPECT_EQ(form.size(), QSize(561, 343));
  form.show();
  WaitUntilClosed(form);
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(form.Controller().HasRun());
  EXPECT_EQ(form.ExitCode(), 0);
  EXPECT_EQ(Rows("simulations"), 1);
  EXPECT_EQ(Control<QLabel>(form, "labHeading")->text().toStdString(),
            "Porvex Growth and Development Model Version 4.2.99 (12 Aug 2008)");
  EXPECT_EQ(form.windowTitle().toStdString(),
            "Porvex Simulation Model Progress (Minerals from Database with PAYLEAN  with SOW MODEL )");
}

TEST_F(ProgressForm, DeveloperRunFromTheButton) {
  TSidraProgressFm form({"developer"});
  auto* run = Control<QPushButton>(form, "RunModelBtn");
  auto* grid = Control<QTableView>(form, "DBgrdDataSet");
  EXPECT_EQ(form.size(), QSize(819, 593));
  EXPECT_TRUE(Control<QCheckBox>(form, "cbLog")->isChecked());
  EXPECT_TRUE(Control<QCheckBox>(form, "cbVisualFeedback")->isChecked());
  EXPECT_FALSE(Control<QCheckBox>(form, "cbSilent")->isChecked());
  EXPECT_EQ(
      grid->model()->rowCount(),
      9);  // the demo client's growers and sows, without and with climate, the sick grower and the optimiser's two
  form.show();
  QApplication::processEvents();
  EXPECT_FALSE(form.Controller().HasRun());  // developer mode waits for the button

  bool buttonDuring = true, gridDuring = true;
  form.Controller().ModelVar().Services->DayBiology = [&](TModelVar& m) {
    buttonDuring = run->isEnabled();
    gridDuring = grid->isEnabled();
    run->click();  // a second run must not start inside this one
    AbortRun(m);
  };
  run->click();
  EXPECT_TRUE(form.Controller().HasRun());
  EXPECT_FALSE(buttonDuring);
  EXPECT_FALSE(gridDuring);
  EXPECT_FALSE(run->isEnabled());
  EXPECT_TRUE(grid->isEnabled());
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(Rows("simulations"), 1);
  form.close();
}

TEST_F(ProgressForm, CloseDuringARunWaitsForItsEnd) {
  TSidraProgressFm form({"developer"});
  form.show();
  QApplication::processEvents();
  bool openDuring = false;
  form.Controller().ModelVar().Services->DayBiology = [&](TModelVar& m) {
    form.close();
    openDuring = form.isVisible();
    AbortRun(m);
  };
  Control<QPushButton>(form, "RunModelBtn")->click();
  EXPECT_TRUE(openDuring);
  EXPECT_FALSE(form.isVisible());
}

// Counts the paint events of a widget.
class PaintCounter : public QObject {
public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// The values follow every day, but the form is painted and events handled at most once a screen
// interval (50 ms), and the last day's values are painted when the run ends.
TEST_F(ProgressForm, TheAnimalIsShownDailyButPaintedAtScreenRate) {
  TSidraProgressFm form({"developer"});
  auto* age = Control<QLineEdit>(form, "Age");
  PaintCounter counter;
  age->installEventFilter(&counter);
  form.show();
  QApplication::processEvents();
  int days = 0, eventsSeen = 0;
  std::string shownOnTheDay;
  QTimer ticker;  // an event that a processing of events delivers
  QObject::connect(&ticker, &QTimer::timeout, [&] { ++eventsSeen; });
  ticker.start(0);
  form.Controller().ModelVar().Services->DayBiology = [&](TModelVar& m) {
    shownOnTheDay = age->text().toStdString();
    if (shownOnTheDay != std::to_string(m.aged[m.pigtypeindex])) days = -1000000;
    ++days;
    ModelDayBiology(m);
  };
  counter.paints = 0;
  QElapsedTimer t;
  t.start();
  Control<QPushButton>(form, "RunModelBtn")->click();
  const qint64 ms = t.elapsed();
  ticker.stop();
  ASSERT_GT(days, 100);  // every day's age was in the edit when its biology ran
  EXPECT_GE(counter.paints, 1);
  EXPECT_LE(counter.paints, ms / 50 + 2) << ms << " ms";
  EXPECT_LE(eventsSeen, ms / 50 + 2) << ms << " ms";
  EXPECT_EQ(age->text().toStdString(), shownOnTheDay);
  form.close();
}

TEST_F(ProgressForm, LogDumpSetList) {
  TSidraProgressFm form({"developer"});
  auto* list = Control<QComboBox>(form, "cbLogSelect");
  ASSERT_EQ(list->count(), 17);
  EXPECT_EQ(list->itemText(0).toStdString(), "Please select...");
  EXPECT_EQ(list->itemText(16).toStdString(), "Limitations");
  list->setCurrentIndex(15);
  EXPECT_EQ(form.Controller().ModelVar().Services->LogDumpSet, 15);
  list->setCurrentIndex(0);
  EXPECT_EQ(form.Controller().ModelVar().Services->LogDumpSet, 0);
}

// A wait for another program's write lock is told in the form itself, never in a dialog, and the
// user can stop it there; it is the program's observer of such waits.
TEST_F(ProgressForm, AWaitForTheWriteLockIsShownInTheFormAndCanBeStopped) {
  TSidraProgressFm form({"porvex"});
  auto* label = Control<QLabel>(form, "labWaiting");
  auto* stop = Control<QPushButton>(form, "btnStopWaiting");
  EXPECT_FALSE(label->isVisibleTo(&form));
  EXPECT_FALSE(stop->isVisibleTo(&form));
  db::WaitObserver* observer = db::SetWaitObserver(nullptr);
  db::SetWaitObserver(observer);
  EXPECT_EQ(observer, static_cast<db::WaitObserver*>(&form));

  form.WaitBegins("/data/pxdata");
  EXPECT_TRUE(label->isVisibleTo(&form));
  EXPECT_EQ(label->text().toStdString(), "Waiting for another program to finish writing to /data/pxdata ...");
  EXPECT_TRUE(form.KeepWaiting());
  stop->click();
  EXPECT_FALSE(form.KeepWaiting());
  form.WaitEnds();
  EXPECT_FALSE(label->isVisibleTo(&form));
  EXPECT_FALSE(stop->isVisibleTo(&form));
  form.WaitBegins("/data/pxdata");
  EXPECT_TRUE(form.KeepWaiting());  // a new wait starts afresh
  form.WaitEnds();
}

// A developer's client and data-set numbers put the grids on them; numbers that name none leave each
// grid on its first row.
TEST_F(ProgressForm, DeveloperParametersPositionTheGrids) {
  struct Case {
    std::vector<std::string> params;
    int64_t client;
    int64_t dataSet;
  };
  const Case cases[] = {
      {{"developer", "1", "2"}, 1, 2}, {{"developer", "1", "5"}, 1, 5}, {{"developer", "1", "99"}, 1, 1},
      {{"developer", "7", "2"}, 1, 1}, {{"developer", "1", "x"}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.params[1] + "/" + c.params[2]);
    TSidraProgressFm form(c.params);
    auto* dataSets = Control<QTableView>(form, "DBgrdDataSet");
    auto* clients = Control<QTableView>(form, "dbgrdClient");
    database::Tporvexdmfmbase& base = form.Controller().DataModules().Base();
    EXPECT_EQ(base.ClientTbl.FieldByName("CLTNUM").AsInteger(), c.client);
    EXPECT_EQ(base.PorvexDataSet.FieldByName("DSNum").AsInteger(), c.dataSet);
    // The grids show the rows the tables stand on.
    EXPECT_EQ(clients->currentIndex().row(), base.ClientTbl.RecNo() - 1);
    EXPECT_EQ(dataSets->currentIndex().row(), base.PorvexDataSet.RecNo() - 1);
    EXPECT_EQ(
        dataSets->model()->data(dataSets->model()->index(dataSets->currentIndex().row(), 0)).toString().toStdString(),
        base.PorvexDataSet.FieldByName("DATASET").AsString());
  }
}

}  // namespace
}  // namespace sidra
