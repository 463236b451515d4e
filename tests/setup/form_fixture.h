#pragma once
// The setup program on the demo collection, offscreen: its data modules and main window, driven by
// control name, with pictures of the screens saved in the build tree's test output.

#include <filesystem>
#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QPixmap>

#include "setup/context.h"
#include "setup/mainform.h"
#include "tests/setup/setup_fixture.h"

namespace setuptest {

class FormTest : public SetupTest {
protected:
  void Start(std::vector<std::string> params = {}) {
    context = std::make_unique<setup::TSetupContext>(std::move(params));
    main = std::make_unique<setup::TMainFM>(*context);
    main->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    main.reset();
    context.reset();
  }
  template <class W>
  W* Find(const char* name) const {
    W* w = main->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  static void Picture(QWidget& w, const std::string& name) {
    QApplication::processEvents();
    const auto dir = std::filesystem::path(PORVEX_TEST_OUTPUT_DIR) / "setup";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(w.grab().save(QString::fromStdString((dir / (name + ".png")).string()))) << name;
  }
  std::unique_ptr<setup::TSetupContext> context;
  std::unique_ptr<setup::TMainFM> main;
};

}  // namespace setuptest
