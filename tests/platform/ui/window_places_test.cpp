#include "platform/ui/window_places.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

class PlacedDialog : public QDialog {};

class WindowPlacesTest : public ::testing::Test {
protected:
  void SetUp() override { QSettings().remove("windows"); }
  void TearDown() override { QSettings().remove("windows"); }
  QObject owner;
};

}  // namespace

TEST_F(WindowPlacesTest, AWindowReopensWhereItWasClosedAndQtsOwnDialogsAreLeftAlone) {
  ui::TWindowPlaces::InstallFor(&owner);
  const QRect place(140, 120, 420, 310);
  {
    PlacedDialog first;
    first.show();
    first.setGeometry(place);
    first.close();
  }
  PlacedDialog second;
  second.resize(200, 100);
  second.show();
  EXPECT_EQ(second.geometry(), place);
  QDialog plain;
  EXPECT_TRUE(ui::TWindowPlaces::PlaceName(plain).isEmpty());
  plain.setObjectName("Named");
  EXPECT_EQ(ui::TWindowPlaces::PlaceName(plain), "Named");
}

TEST_F(WindowPlacesTest, AnMdiChildKeepsItsPlaceOrItsMaximisedState) {
  ui::TWindowPlaces::InstallFor(&owner);
  QMdiArea area;
  area.resize(900, 700);
  area.show();
  const QRect place(30, 40, 500, 300);
  {
    QMdiSubWindow* sub = area.addSubWindow(new QWidget);
    ui::TWindowPlaces::ShowSubWindow(*sub, "Screen");
    EXPECT_TRUE(sub->isMaximized());  // nothing kept yet
    sub->showNormal();
    sub->setGeometry(place);
    delete sub;
  }
  QMdiSubWindow* again = area.addSubWindow(new QWidget);
  ui::TWindowPlaces::ShowSubWindow(*again, "Screen");
  EXPECT_FALSE(again->isMaximized());
  EXPECT_EQ(again->geometry(), place);
  again->showMaximized();
  delete again;
  QMdiSubWindow* third = area.addSubWindow(new QWidget);
  ui::TWindowPlaces::ShowSubWindow(*third, "Screen");
  EXPECT_TRUE(third->isMaximized());
}

// A screen opened again where it is kept writes nothing: each write rewrites the settings file.
TEST_F(WindowPlacesTest, APlaceAsItIsKeptIsNotWrittenAgain) {
  ui::TWindowPlaces::InstallFor(&owner);
  QMdiArea area;
  area.resize(900, 700);
  area.show();
  const std::filesystem::path file = QSettings().fileName().toStdString();
  auto open = [&] {
    QMdiSubWindow* sub = area.addSubWindow(new QWidget);
    ui::TWindowPlaces::ShowSubWindow(*sub, "Screen");
    QApplication::processEvents();
    return sub;
  };
  delete open();
  ASSERT_TRUE(std::filesystem::exists(file));
  const auto written = std::filesystem::last_write_time(file);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  QMdiSubWindow* again = open();
  EXPECT_TRUE(again->isMaximized());
  EXPECT_EQ(std::filesystem::last_write_time(file), written);
  again->showNormal();
  QApplication::processEvents();
  EXPECT_NE(std::filesystem::last_write_time(file), written);
  EXPECT_FALSE(QSettings().value("windows/mdi/Screen/maximized").toBool());
}
