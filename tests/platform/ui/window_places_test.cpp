#include "platform/ui/window_places.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>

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
