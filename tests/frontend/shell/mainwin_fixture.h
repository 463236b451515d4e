#pragma once
// The main window over the demo collection with every data module of a run open, the suite's programs
// taken from the build's bin folder, messages answered by a script, pictures saved for review.

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include <filesystem>
#include <fstream>

#include "frontend/shell/data/graphdm.h"
#include "frontend/shell/data/launch.h"
#include "frontend/shell/data/reportdm.h"
#include "frontend/shell/mainform.h"
#include "optimiser/tvrdm.h"
#include "tests/frontend/shell/data/fixture.h"

namespace mainwintest {

using shelltest::kDemoGrower;
using shelltest::kDemoSow;

class MainWindowTest : public shelltest::ModuleTest {
protected:
  void SetUp() override {
    ModuleTest::SetUp();
    shell::SetProgramFolder(PORVEX_BIN_DIR);
    report = std::make_unique<shell::TReportDMFM>();
    graph = std::make_unique<shell::TPorvexGraphDM>(*dm);
    tvr = std::make_unique<tvlp::TtvrDMFM>();
    context.ReportDMFM = report.get();
    context.PorvexGraphDM = graph.get();
    report->Notices = graph->Notices = &shell::MainWindowNotices(context);
    modules = {dm.get(), report.get(), graph.get(), tvr.get(), &context};
    window = std::make_unique<shell::TpxwMainForm>(context, modules);
    window->resize(1200, 800);
  }
  void TearDown() override {
    window.reset();
    shell::ClearScreens();
    shell::MainServices(context) = {};
    tvr.reset();
    context.PorvexGraphDM = nullptr;
    graph.reset();
    context.ReportDMFM = nullptr;
    report.reset();
    shell::SetProgramFolder("");
    ModuleTest::TearDown();
  }
  // Shows the window (its first show opens nothing that is not registered).
  void Show() {
    window->show();
    QApplication::processEvents();
  }
  QAction* Item(const char* name) {
    QAction* a = window->Item(name);
    EXPECT_NE(a, nullptr) << name;
    return a;
  }
  void Trigger(const char* name) {
    if (QAction* a = Item(name)) a->trigger();
  }
  int ChildWindows() const { return int(window->MdiArea()->subWindowList().size()); }
  // A program folder of stand-ins: each writes its working folder and arguments to <name>.args and
  // exits with the code given.
  std::string FakePrograms(int sidraExit, int tvlpExit) {
    const auto folder = home.path() / "fake bin";
    std::filesystem::create_directories(folder);
    for (auto [name, code] : {std::pair{"sidra1", sidraExit}, std::pair{"tvlp", tvlpExit}}) {
      const auto program = folder / name;
      std::ofstream(program) << "#!/bin/sh\n{ pwd; for a in \"$@\"; do echo \"$a\"; done; } > \"$(dirname \"$0\")/"
                             << name << ".args\"\nexit " << code << "\n";
      std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }
    shell::SetProgramFolder(folder.string());
    return folder.string();
  }
  // Saves a picture of the window under the build's test output.
  void Picture(QWidget* w, const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(PORVEX_TEST_OUTPUT_DIR) / "frontend";
    std::filesystem::create_directories(dir);
    w->grab().save(QString::fromStdString((dir / (name + ".png")).string()));
  }

  std::unique_ptr<shell::TReportDMFM> report;
  std::unique_ptr<shell::TPorvexGraphDM> graph;
  std::unique_ptr<tvlp::TtvrDMFM> tvr;
  shell::TRunModules modules;
  std::unique_ptr<shell::TpxwMainForm> window;
};

}  // namespace mainwintest
