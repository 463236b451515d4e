#pragma once
// The growth-model data-set exchange folder: a folder of tables of the user's table structures (their
// numbers kept as plain integers) holding one client, the data sets chosen for export, every row they
// own, and the reference items they name: buyers with their schedules, climates with their hourly
// records (those the grower pens of data sets that read climate files name, and those breeder pens
// name), genotypes with their factors, diseases and treatments.
//
// Export builds the folder in a private temporary folder and copies it into the output folder at the
// end; what could not be written is returned by name. Import gives every row a new number and every
// link the new numbers: reference items are matched by their natural keys (an existing one is used
// and never changed, a missing one added), an existing data set is updated in place (its rows matched
// by their keys, an alternative buyer it has already skipped). Each import is one transaction: a value
// that does not fit its field, a text longer than its field, a key the engine refuses or a data set
// beyond the model's limits rolls everything back and is raised naming it.

#include <cstdint>
#include <string>
#include <vector>

namespace datasets {

// The folder's tables, as the export names them, in the order it writes them.
const std::vector<std::string>& ExchangeFolderTables();
// The tables a folder must hold to be imported (the disease and treatment tables may be missing:
// then the history rows name none).
const std::vector<std::string>& ExchangeRequiredTables();

enum class TExchangeList { Climate, Buyer, Genotype };
// The climates (of grower pens of data sets that read climate files), buyers or genotypes the named
// data sets of the client use, sorted and each once.
std::vector<std::string> DataSetsUse(TExchangeList list, int64_t cltnum, const std::vector<std::string>& dataSets);

// The client's named data sets written into the folder with all they refer to; the names of data sets
// and items that could not be written. rtl::Exception for a folder of the collection's own.
std::vector<std::string> ExportDataSets(const std::string& clientCode, const std::vector<std::string>& dataSets,
                                        const std::string& folder);

struct TDataSetImport {
  std::string source, destination;
};
// The folder's data sets (reached through alias) imported into the client under their destination
// names, in one transaction. rtl::Exception naming what is wrong; nothing is kept then.
void ImportDataSets(const std::string& alias, int64_t cltnum, const std::vector<TDataSetImport>& choices);

}  // namespace datasets
