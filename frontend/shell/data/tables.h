#pragma once
// Tables that are not on a data module: made on an alias by file name, opened, posted and closed;
// rows found by an integer key; and the results look-ups: the reports offered for a simulation, the
// best profit of a simulation for a buyer, the diet specification codes.

#include <memory>
#include <string>
#include <vector>

#include "platform/db/query.h"
#include "platform/db/table.h"

namespace shell {

// A table on alias named name upper-cased without its first ".DB" ("DietSpec.DB" -> DIETSPEC), on the
// index given (upper-cased) or its primary one. With open set it is opened, and a table that cannot
// be opened is left closed without an error: callers test Active().
std::unique_ptr<db::Table> CreateAliasTable(const std::string& alias, const std::string& name, bool open,
                                            const std::string& indexName = "");
// The same on the user-data alias.
std::unique_ptr<db::Table> CreateDataTable(const std::string& name, const std::string& indexName, bool open);
std::unique_ptr<db::Table> OpenDataTable(const std::string& name);

// A pending edit or insert posted, then the table closed; nothing for a closed table or none.
void PostAndCloseTable(db::Table* table);
// PostAndCloseTable, then the table freed.
void CloseAndFreeTable(std::unique_ptr<db::Table>& table);

// The value looked up on the table's current one-field index; the table is on the row when found.
bool FindIntegerKey(db::Table& table, int64_t value);

// Typed number text with every "$", "," and byte above 127 removed.
std::string StripCurrencyText(const std::string& text);
// The year of the file's last change; empty when it cannot be read.
std::string FileYearString(const std::string& fileName);

// The report list of the current simulation: the query (on the report store) gets the reports named
// in rbitem, without those of buyer 3 (and 2) when the simulation had fewer buyers. The report the
// query was on stays current when it is still listed and the result is false; otherwise the query is
// on its first report and the result is true.
bool FillReportList(db::Dataset& currentSimulation, db::Query& reports);

// The largest profit of the simulation for buyer 1 to 3 in its g2buyer table: kind 0 per pig
// (prfpig_n), 1 per m2 per day (prfm2d_n), 2 per pig per day (prfpgd_n). -1000000 when the table
// has no row of the simulation, and for any other buyer number without opening a table; another kind
// is rtl::ERangeError.
double MaxBuyerProfit(int64_t simnum, int buyer, int kind);
inline constexpr double kNoProfit = -1000000;

// The DietCode of every row of DietSpec.DB (user-data alias), in the table's order.
void GetDietSpecCodes(std::vector<std::string>& codes);

}  // namespace shell
