#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/containers.h"
#include "platform/ui/lists.h"
#include "tests/platform/ui/ui_fixture.h"

namespace {

using namespace ui;

QStringList Texts(QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

TEST(DualList, MovesArriveInReverseOrderAndTheNextEntryIsSelected) {
  TDualListDlg dlg;
  for (const char* s : {"A", "B", "C", "D"}) dlg.AddSource(s, QString(s).toLower());
  EXPECT_FALSE(dlg.ExcludeBtn->isEnabled());
  dlg.SrcList->item(1)->setSelected(true);  // B
  dlg.SrcList->item(3)->setSelected(true);  // D
  dlg.IncludeBtn->click();
  EXPECT_EQ(Texts(dlg.DstList), (QStringList{"D", "B"}));
  EXPECT_EQ(dlg.DstList->item(0)->data(Qt::UserRole).toString(), "d");
  EXPECT_EQ(Texts(dlg.SrcList), (QStringList{"A", "C"}));
  // The first selected position was 1: the entry now there is selected.
  ASSERT_EQ(dlg.SrcList->selectedItems().size(), 1);
  EXPECT_EQ(dlg.SrcList->selectedItems()[0]->text(), "C");
  EXPECT_TRUE(dlg.ExcludeBtn->isEnabled());

  struct Case {
    int selected;
    const char* then;
  };
  // Nothing selected: the first entry; a position past the end: the last.
  dlg.DstList->clearSelection();
  dlg.ExcludeBtn->click();
  EXPECT_EQ(dlg.DstList->selectedItems()[0]->text(), "D");
  dlg.DstList->item(1)->setSelected(true);
  dlg.DstList->item(0)->setSelected(false);
  dlg.ExcludeBtn->click();
  EXPECT_EQ(dlg.DstList->selectedItems()[0]->text(), "D");
  EXPECT_EQ(Texts(dlg.SrcList), (QStringList{"A", "B", "C"}));  // the source list is sorted
  dlg.IncAllBtn->click();
  EXPECT_EQ(Texts(dlg.DstList), (QStringList{"D", "A", "B", "C"}));
  EXPECT_FALSE(dlg.IncludeBtn->isEnabled());
  EXPECT_FALSE(dlg.IncAllBtn->isEnabled());
  EXPECT_TRUE(dlg.HelpBtn->isHidden());
}

TEST(StringGrid, CellsGrowNothingAndFixedRowsAreNotEdited) {
  TStringGrid grid;
  grid.SetColCount(3);
  grid.SetRowCount(2);
  grid.SetFixedRows(1);
  grid.SetCell(0, 0, "Title");
  grid.SetCell(2, 1, "x");
  grid.SetCell(5, 5, "outside");
  EXPECT_EQ(grid.Cell(2, 1), "x");
  EXPECT_EQ(grid.Cell(1, 1), "");
  EXPECT_EQ(grid.ColCount(), 3);
  EXPECT_FALSE(grid.item(0, 0)->flags() & Qt::ItemIsEditable);
  int drawn = 0;
  grid.OnDrawCell = [&](QPainter&, int, int, const QRect&, bool) { ++drawn; };
  grid.resize(300, 100);
  grid.show();
  grid.viewport()->grab();
  EXPECT_EQ(drawn, 6);
}

TEST(CheckList, ChecksAreReadAndSetAndClicksReported) {
  TCheckListBox list;
  list.AddItem("Ash", true);
  list.AddItem("Fibre");
  std::vector<int> clicked;
  list.OnClickCheck = [&](int i) { clicked.push_back(i); };
  EXPECT_TRUE(list.Checked(0));
  EXPECT_FALSE(list.Checked(1));
  list.item(1)->setCheckState(Qt::Checked);  // as a click does
  EXPECT_EQ(clicked, std::vector<int>{1});
  list.SetChecked(0, false);  // set by the program: no click
  EXPECT_FALSE(list.Checked(0));
  EXPECT_EQ(clicked.size(), 1u);
  list.SetItemEnabled(0, false);
  EXPECT_FALSE(list.ItemEnabled(0));
}

TEST(PageControl, APageChangeCanBeRefused) {
  TPageControl pages;
  TTabSheet* first = pages.AddPage("Herd", "HerdSheet");
  TTabSheet* second = pages.AddPage("Feed", "FeedSheet");
  bool allow = false;
  int changes = 0;
  pages.OnChanging = [&](bool& a) { a = allow; };
  pages.OnChange = [&] { ++changes; };
  EXPECT_FALSE(pages.SetActivePage(second));
  EXPECT_EQ(pages.ActivePage(), first);
  allow = true;
  EXPECT_TRUE(pages.SetActivePage(second));
  EXPECT_EQ(pages.ActivePage()->objectName(), "FeedSheet");
  EXPECT_EQ(changes, 1);
}

TEST_F(UiTest, AControlGridShowsAPanelPerRecordAndWritesItsEdits) {
  TDBCtrlGrid grid;
  grid.AddColumn({"Name", "Name", 10, true});
  grid.AddColumn({"Weight", "Weight", 6, false});
  grid.SetDataSource(&source);
  ASSERT_EQ(grid.PanelCount(), 2);
  EXPECT_EQ(grid.Edit(1, 0)->text(), "Bea");
  EXPECT_TRUE(grid.Edit(1, 0)->isReadOnly());
  EXPECT_EQ(grid.Edit(1, 1)->text(), "30.00");
  EXPECT_TRUE(grid.SetCellText(1, 1, "44"));
  EXPECT_EQ(Stored("Weight", 2), "44");
  dialogs.ExpectMessage();
  EXPECT_FALSE(grid.SetCellText(0, 1, "99"));
  EXPECT_EQ(Stored("Weight", 1), "20");
  EXPECT_FALSE(grid.SetCellText(0, 0, "Zed"));  // read-only column
}

}  // namespace
