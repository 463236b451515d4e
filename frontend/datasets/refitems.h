#pragma once
// The shared reference lists (buyers with their price schedules, climates with their hourly records,
// genotypes with their factors) as items: copied under a new code, the data sets that use one found
// and moved to another, deleted while no data set uses one, and carried to and from exchange folders.
// No widgets: the dialogs of the list screens ask and show, these do the work.
//
// What changes the user's data is one transaction each: a copy, a reassignment, a delete (a genotype's
// factor rows go with it), an import. An export builds its tables in a private temporary folder and
// only then copies them into the output folder.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/db/table.h"

namespace shell {
class TPORVEXDMFM;
class TDMMemory;
}  // namespace shell

namespace datasets {

enum class TRefItem { Buyer, Climate, Genotype };

struct TRefItemInfo {
  TRefItem item;
  const char* word;                      // "buyer", "climate", "genotype"
  const char* listTable;                 // as the exchange folder names it: "buyer.DB", "climlist.db", "genotype.db"
  const char* detailTable;               // "buyerschedule.db", "climaterec.db", "genotypefactors.db"
  const char* keyField;                  // the item's number: BuyerNum, ClimateRecNum, GenotypeNum
  const char* codeField;                 // BUYCODE, ClimName, Code
  int codeWidth;                         // the code field's size: the import list's column width
  std::vector<std::string> detailMatch;  // the fields a detail row is matched on (besides the number)
};
const TRefItemInfo& RefItemInfo(TRefItem item);

// The main data module's cursors of the list (genotypes in code order) and of its detail rows.
db::Table& RefListTable(shell::TPORVEXDMFM& dm, TRefItem item);
db::Table& RefDetailTable(shell::TPORVEXDMFM& dm, TRefItem item);

// Whether the list holds the code: buyers by a key search, climates by their name, genotypes
// without regard to case.
bool RefCodeTaken(shell::TPORVEXDMFM& dm, TRefItem item, const std::string& code);
// The current item and all its detail rows copied under code, in one transaction; the copy becomes
// current. False when the code is taken (nothing copied).
bool CopyRefItem(shell::TPORVEXDMFM& dm, shell::TDMMemory& memory, TRefItem item, const std::string& code);

struct TReferringDataSet {
  int64_t dsnum = 0;
  std::string client, dataSet, description;
};
// The data sets that use the item numbered itemNum, with their clients' codes: by client code (and
// for climates by description).
std::vector<TReferringDataSet> ReferringDataSets(TRefItem item, int64_t itemNum);
// Every reference of the data sets to their item (a data set's three alternative buyers, its grower
// and breeder climate periods, its pig rows) rewritten to the item numbered toNum, in one transaction.
void ReassignDataSets(TRefItem item, const std::vector<int64_t>& dsnums, int64_t toNum);
// The list's current item deleted with its detail rows, after the last-item refusal and "Are you
// sure ?"; false when refused or not confirmed.
bool DeleteRefItem(shell::TPORVEXDMFM& dm, TRefItem item);

// The chosen items (by code, in the order given) and their detail rows written into the output
// folder as the pair of tables, numbers kept as plain integers. The codes not found are returned;
// rtl::Exception when the folder is one of the collection's own.
std::vector<std::string> ExportRefItems(TRefItem item, const std::vector<std::string>& codes,
                                        const std::string& folder);

// Whether a folder is one of the folders the aliases name (the user's data among them), by canonical
// path.
bool IsAliasFolder(const std::string& folder);

struct TImportChoice {
  std::string source, destination;
};
// The source items of an exchange folder's list table reached through alias, each merged into the
// user's list under its destination code in one transaction: an existing item is updated (its own
// number kept) and its detail rows updated or added by their match fields; a new one is added with a
// new number. Items whose rows break the list's rules (a climate record's date, hour, wind or
// humidity; a buyer's 1..12 fat classes) are refused before anything is written: their source codes
// are returned and nothing is imported.
std::vector<std::string> ImportRefItems(TRefItem item, const std::string& alias,
                                        const std::vector<TImportChoice>& choices);

}  // namespace datasets
