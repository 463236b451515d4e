#pragma once
// The table-style reports screen (TNSRepFM, "View model output"): the raw rows of one output table
// for the chosen run in a grid, chosen from the catalogue's tables of the kind in view (standard,
// non-standard or both; a grower run lists no sow or piglet tables), and exported to a
// comma-separated file with optional heading lines (system names, display labels, units).

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <memory>
#include <string>
#include <vector>

#include "frontend/shell/qvform.h"
#include "platform/db/table.h"
#include "platform/ui/dbgrid.h"

namespace shell {
class TPORVEXDMFM;
class TReportDMFM;
}  // namespace shell

namespace results {

// A report field's name split at its last two "_": lwt_1_2 is lwt with indexes 1 and 2, lwt_1 is
// lwt with 1, cum_feed is feed, x_y_3 is y with 3; a name without "_" is itself.
struct SplitName {
  std::string name;
  std::string index1, index2;  // empty when absent
};
SplitName SplitFieldName(const std::string& field);
// The display label of the field's user variable (uservars.DB), else its split name.
std::string FieldHeadingFor(const std::string& field);
// The user's unit of the field's model variable (modvars.DB, baseunits.DB); empty when none.
std::string UnitsFor(const std::string& field);

enum class TReportView { Standard = 0, NonStandard = 1, Both = 2 };

class TNSRepFM : public shell::TqvForm {
public:
  TNSRepFM(shell::TReportDMFM& report, shell::TPORVEXDMFM* dm, QWidget* parent = nullptr);
  ~TNSRepFM() override;

  QListWidget* SelectTableLb;
  ui::TDBGrid* DBGrid1;
  QComboBox* wwDBLookupCombo1;
  QRadioButton *StandardRb, *NonStandardRb, *BothRb;
  QCheckBox *SystemNamesCB, *DisplayLabelsCB, *UnitsCB, *RemoveSystemCB;
  QPushButton* ExportGenBtn;

  // The tables listed for the view and the current run, in catalogue order.
  std::vector<std::string> buildlistofvalidtables(TReportView view);
  void ViewGrpClick(TReportView view);
  void wwDBLookupCombo1CloseUp(int index);
  // The shown table on the chosen output table (its current run's rows); empty: nothing opened.
  void opentable(const std::string& name);
  void GetTableChoiceandopen();
  void SaveSimulationChoiceAsCurrent();
  // Whether a field goes into the export ("Remove System columns" leaves out simnum, rrnday,
  // recnum, rday and gr).
  bool ExportColumn(const std::string& field) const;
  // The export, "Export complete." at its end; false when the file cannot be made.
  bool ExportTo(const std::string& fileName);
  void ExportGenBtnClick();

  db::Table& Shown() { return shown_; }
  TReportView View() const;

protected:
  void hideEvent(QHideEvent* event) override;

private:
  void BuildList();
  void FillSimulations();
  shell::TReportDMFM& report_;
  db::Table shown_;
  db::DataSource shownDS_{&shown_};
  bool filling_ = false;
};

}  // namespace results
