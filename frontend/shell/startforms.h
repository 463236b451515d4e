#pragma once
// The windows the start makes before the data besides the main window (mainform.h): the splash, the
// table cleanup and the hidden run list.

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "frontend/shell/mainform.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "platform/ui/dbgrid.h"

namespace shell {

// The splash: borderless, 582 by 383, centred, "Porvex version 4".
class TfrmSplash : public QWidget {
public:
  explicit TfrmSplash(QWidget* parent = nullptr);
  QLabel* Image1;
};

// "Table Cleanup": finds and, when the user agrees, deletes stored runs of data sets that are gone
// and comparison entries of runs that are gone.
class TfrmTableCleanup : public QWidget {
public:
  explicit TfrmTableCleanup(QWidget* parent = nullptr);
  QPushButton* Button1;
  QPushButton* CloseBtn;
  void Button1Click();
};

// A window never shown: the unlocked runs by their last run stamp, over two live queries.
class TForm3 : public QWidget {
public:
  explicit TForm3(QWidget* parent = nullptr);
  db::Query Query1{"pxwdata"}, Query2{"pxwdata"};
  db::DataSource DataSource1{&Query1};
  ui::TDBGrid* DBGrid1;
};

}  // namespace shell
