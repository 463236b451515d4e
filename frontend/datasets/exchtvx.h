#pragma once
// The optimiser data sets' exchange folder: three tables of the user's structures (numbers kept as
// plain integers): the data sets (piggery), their grower groups (grower) and the groups' sales rows
// (sales). Export builds them in a private temporary folder and copies them into the output folder at
// the end; import reads only the data set's and the group's fixed field lists (the waste and effluent
// costs and a group's last run stay the user's), updates a data set of the same code in place (groups
// matched by code, sales rows by sale age) or adds a new one, in one transaction: a value that does
// not fit its field rolls everything back and is raised naming it. The dialogs: TTvxExportfm ("Export
// Tarvix Data Sets") and TTVXImpDsfm ("Import Data Sets").

#include <cstdint>
#include <string>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

#include "frontend/datasets/exchfolder.h"
#include "frontend/datasets/exchscreens.h"
#include "platform/ui/lists.h"

namespace datasets {

// The fields of the folder's data sets and groups an import reads.
const std::vector<std::string>& TvxImportedPiggeryFields();
const std::vector<std::string>& TvxImportedGrowerFields();

// The client's optimiser data sets of those codes written into the folder; the codes not written.
// rtl::Exception for a folder of the collection's own.
std::vector<std::string> ExportTvxDataSets(int64_t cltnum, const std::vector<std::string>& codes,
                                           const std::string& folder);
// The folder's data sets (through alias) imported into the client under their destination codes.
void ImportTvxDataSets(const std::string& alias, int64_t cltnum, const std::vector<TDataSetImport>& choices);

class TTvxExportfm : public TExportListDlg {
public:
  explicit TTvxExportfm(shell::TPORVEXDMFM& dm, QWidget* parent = nullptr);
  void OKBtnClick();
};

class TTVXImpDsfm : public TExchangeImportDlg {
public:
  explicit TTVXImpDsfm(shell::TPORVEXDMFM& dm, QWidget* parent = nullptr);

protected:
  std::vector<std::string> RequiredTables() const override;
  int LoadItems(std::vector<std::string>& names) override;
  bool DestinationTaken(const std::string& name) const override;
  void Import(const std::vector<std::pair<std::string, std::string>>& chosen) override;
};

}  // namespace datasets
