#pragma once
// The output-table editors: standard tables of user variables, non-standard tables of model
// variables, and the list of all definitions. Leaving an editor after a definition changed generates
// the model's variable list again (and the report data dictionary after it).

#include <QLineEdit>

#include "setup/screen.h"

namespace setup {

// Generate Updated List for Model: the prepared fields, then the data dictionary; the please-wait
// notice meanwhile. False when the generation stopped.
bool GenerateList(TSetupContext& ctx);

// What both editors share: the data module's output-table rows under the editor's filter, New,
// Delete and the generation when left after a change.
class TOutputTableEditor : public TSetupScreen {
public:
  TOutputTableEditor(TSetupContext& context, const char* name, const char* caption, bool standard);
  ~TOutputTableEditor() override;
  void NewOutputTableClick();
  void DeleteOutputTableClick();
  void FormActivate() override;
  void FormDeactivate() override;
  QLineEdit* SearchEd;

protected:
  virtual db::Table& ColumnsTable() = 0;
  // The definition fields, under the header.
  void DefinitionFields();
  db::Table& Outputs() { return ctx_.ModVarDM->OutputTableTbl; }
  bool standard_;
  bool active_ = false;
};

// "Define outputs from the Porvex model - Individual variables and arrays".
class TOutputTableFM : public TOutputTableEditor {
public:
  explicit TOutputTableFM(TSetupContext& context);
  db::Table ColumnsTbl{"pxwreportsetup", "columns.db"};
  db::DataSource ColumnsDS{&ColumnsTbl};
  db::Table UserVarsTbl{"pxwreportsetup", "uservars.db"};
  ui::TDBGrid* ColumnsGrid;
  ui::TDBEdit* OutputTableNameEd;
  // Leaving the name: the row is put into edit, its name cleaned, and posted.
  void OutputTableNameExit();
  // "Copy choice of variable to new record".
  void CopyChoiceClick();

protected:
  db::Table& ColumnsTable() override { return ColumnsTbl; }
};

// "Define non-standard outputs-Either individual or arrays".
class TOutputTableAFM : public TOutputTableEditor {
public:
  explicit TOutputTableAFM(TSetupContext& context);
  db::Table ValidModVarsTbl{"pxwreportsetup", "modvars.db"};
  ui::TDBGrid* ColumnsGrid;
  // "Insert new entry": a column of a whole array.
  void InsertNewEntryClick();

protected:
  db::Table& ColumnsTable() override { return ctx_.ModVarDM->ColumnsTbl; }
};

// "List of Output Tables".
class TOutputTableListFM : public TSetupScreen {
public:
  explicit TOutputTableListFM(TSetupContext& context);
  ui::TDBGrid* ListGrid;
  std::function<void()> OpenStandardEditor;
  void FormActivate() override;
};

}  // namespace setup
