// The setup program's main window: the build values, the About box and the NC menu.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMdiSubWindow>

#include "platform/db/table.h"
#include "setup/aboutform.h"
#include "setup/core/porvexreg.h"
#include "setup/datafolderform.h"
#include "tests/setup/form_fixture.h"

namespace {

using MainFormTest = setuptest::FormTest;

void SetPackage(const std::string& package) {
  db::Table t("pxwsystem", "pxsetup.db");
  t.Open();
  t.Edit();
  t.FieldByName("FeedFormPkg").SetAsString(package);
  t.Post();
}

TEST_F(MainFormTest, StartsWithTheDataFolderScreenAndWritesItsBuildValues) {
  setup::WriteSetupBuildValues();
  Start();
  EXPECT_EQ(setup::ReadPorvexRegString("SetupBuildVersion"), "2010.3");
  EXPECT_EQ(setup::ReadPorvexRegString("SetupDate"), "28 Jan 2010");
  EXPECT_TRUE(main->windowTitle().startsWith("PORVEX Setup"));
  QMdiSubWindow* w = main->ChildWindow(main->Setupfm());
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(w->isMaximized());
  main->About()->show();
  EXPECT_EQ(main->About()->labVersion->text(), "SETUP v 2010.3");
  EXPECT_EQ(main->About()->labProduct->text(), "Porvex 4.0.6");
  Picture(*main->About(), "about");
  Picture(*main, "main");
}

TEST_F(MainFormTest, AMinimisedScreenComesBackMaximised) {
  Start();
  QMdiSubWindow* w = main->ChildWindow(main->Setupfm());
  w->showMinimized();
  main->Action("selectdatadirectorymenu")->trigger();
  EXPECT_TRUE(w->isMaximized());
}

TEST_F(MainFormTest, TheNCMenuFollowsThePackageExactly) {
  struct Case {
    const char* package;
    bool on;
  };
  const Case cases[] = {{"rationix", false}, {"PXDIETS", false}, {"nc", false}, {"NC", true}};
  Start();
  for (const auto& c : cases) {
    SetPackage(c.package);
    context->ModVarDM->pxSetupTbl.Refresh();
    main->UpdateNCMenus();
    EXPECT_EQ(main->NCMenu->isEnabled(), c.on) << c.package;
  }
  // Choosing NC on the data-folder screen enables the menu at once.
  SetPackage("rationix");
  context->ModVarDM->pxSetupTbl.Refresh();
  main->UpdateNCMenus();
  auto* pkg = main->Setupfm()->cmbFeedFormulationPackage;
  pkg->Choose(1);
  main->Setupfm()->cmbFeedFormulationPackageCloseUp();
  EXPECT_TRUE(main->NCMenu->isEnabled());
  EXPECT_FALSE(main->Setupfm()->RNCmb->isEnabled());
  db::Table t("pxwsystem", "pxsetup.db");
  t.Open();
  EXPECT_EQ(t.FieldByName("FeedFormPkg").AsString(), "NC");
}

}  // namespace
