#pragma once
// Growth-model runs made into grower groups of an optimiser data set: a run of a data set marked for
// transfer wrote a weaner row and one row per sale day into the transfer table; each chosen run
// becomes the group named after its data set, with one sales row per transfer row (the first, from
// the weaner row, marking the start of the growing period). A run whose data set already has a group
// re-attaches it: the group keeps its sale constraints, share and piglet feed, its sales rows are made
// anew keeping each row's deaths and eligibility by position. All the chosen runs are attached in one
// transaction. The dialog: TTvxAttachDsfm ("Attach Grower Groups").

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>

#include "platform/db/query.h"
#include "platform/ui/dbgrid.h"

namespace shell {
class TPORVEXDMFM;
}

namespace datasets {

// The runs of the client's data sets marked for transfer that wrote transfer rows, newest first:
// Simnum, DataSet, LastRunStamp.
void OpenAttachableRuns(db::Query& query, int64_t cltnum);
// Whether the optimiser data set has a grower group of that code (the name trimmed).
bool GrowerGroupExists(int64_t tvnum, const std::string& name);
// The runs made grower groups of the optimiser data set, in the order given; rtl::Exception naming
// what failed, nothing kept then.
void AttachRuns(int64_t tvnum, const std::vector<int64_t>& simnums, bool zeroGrowerDeaths);

class TTvxAttachDsfm : public QDialog {
public:
  explicit TTvxAttachDsfm(shell::TPORVEXDMFM& dm, QWidget* parent = nullptr);
  ui::TDBGrid* wwDBGr;
  QCheckBox* cbZeroGrowerDeaths;
  QPushButton *btnAttach, *CancelBtn;
  db::Query SimulQry{"pxwdata"};
  db::DataSource SimulDS{&SimulQry};
  void btnAttachClick();
  bool Attached() const { return attached_; }

private:
  shell::TPORVEXDMFM& dm_;
  int64_t tvnum_ = 0;
  bool attached_ = false;
  std::map<db::Bookmark, std::string> selectedNames_;  // the selected runs' data sets
};

}  // namespace datasets
