#pragma once
// What the exchange importers' fuzz targets share: a scratch demo collection in a private home
// (its climate records emptied, so reading the tables whole stays quick), every question answered
// Yes, the user's tables read whole to compare before and after, each input's changes undone by an
// outer transaction, and the decoding of bytes into an exchange folder's tables and rows.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/db/structure.h"

namespace exchfuzz {

// Made once: the scratch collection; the demo client's number.
int64_t Scratch();
std::string WriteFile(const std::string& name, const uint8_t* data, size_t size);
// Every row of the tables the importers write, as text.
std::string ReadState();
// ReadState() of the scratch collection as made, read once: every input's changes are undone.
const std::string& Baseline();
// The rows written through the user's folders so far, undone ones included (SQLite's count); taken
// inside Undone, where the folders stay open.
int64_t Writes();
// Whether the user's tables are as made: at once when nothing was written since Writes() gave
// `writes`, else by reading them whole.
bool Unchanged(int64_t writes);
void Check(bool condition, const char* what);

// The bytes decoded into the tables of the fuzz folder (each table of the list with the user's
// structure less the fields the bytes drop, or missing; rows of small whole numbers, reals, texts up
// to twice their field's size or nulls, so that keys repeat and dangle). The folder is made once with
// the tables empty; the decoding is undone, a transaction rolled back, when the object goes.
class DecodedFolder {
public:
  DecodedFolder(const uint8_t* data, size_t size, const std::vector<std::string>& tables);
  ~DecodedFolder();
  DecodedFolder(const DecodedFolder&) = delete;
  DecodedFolder& operator=(const DecodedFolder&) = delete;
  const std::string& alias() const { return alias_; }

private:
  std::string alias_;
  db::BatchScope scope_;
};

// Every row of the client's data sets has its data set and pen, and each data set keeps the model's
// limits.
void CheckDataSetsOf(int64_t cltnum);

// Runs the import with the user's data under an outer transaction that is rolled back afterwards.
template <class F>
void Undone(F&& f);

}  // namespace exchfuzz

#include "fuzz/exchange_fuzz_undone.h"
