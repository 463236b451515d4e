#pragma once
// The expert system's maintenance windows: the screens editor (the screen tables browsed, searched
// and edited; a text saved is made safe and seen by the next analysis) and the runs viewer (the rule
// runs of the current simulation).

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QWidget>

#include "frontend/expert/rules/screens.h"
#include "platform/ui/dbgrid.h"

namespace expert {

class Tesscrgridfm : public QWidget {
public:
  explicit Tesscrgridfm(TScreenTables& tables, QWidget* parent = nullptr);
  QLabel* FolderLbl;
  QComboBox* ComboBox1;
  QLineEdit* SearchEdt;
  ui::TDBGrid* EditScreensGrid1;
  QTextEdit* wwDBRichEdit2;
  QPushButton* SaveBtn;
  db::DataSource ScreenDS;
  void changetable();
  // The current row's text into the editor, and the editor's text stored for the row.
  void editscreen();
  void SaveScreen();

private:
  TScreenTables& tables_;
};

class Trunsviewerfm : public QWidget {
public:
  Trunsviewerfm(db::Table& currsim, db::Table& runs, QWidget* parent = nullptr);
  QLabel *ClientLbl, *SimulationLbl, *LastRunStampLbl;
  ui::TDBGrid* RunsGrid;
  db::DataSource RunsDS;

protected:
  void showEvent(QShowEvent* event) override;

private:
  db::Table& currsim_;
};

}  // namespace expert
