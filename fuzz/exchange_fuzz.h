#pragma once
// What the exchange importers' fuzz targets share: a scratch demo collection in a private home
// (its climate records emptied, so reading the tables whole stays quick), every question answered
// Yes, the user's tables compared with what they held as made, each input's changes undone by an
// outer transaction, and the decoding of bytes into an exchange folder's tables and rows.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/structure.h"

namespace exchfuzz {

// Made once: the scratch collection; the demo client's number.
int64_t Scratch();
std::string WriteFile(const std::string& name, const uint8_t* data, size_t size);
// Which of the user's folders an input writes to, and whether their tables are as the scratch
// collection was made (read whole once, every input's changes being undone). Started inside Undone,
// where the folders stay open; a folder nothing was written through (SQLite's count of rows
// written, undone ones included) is as made without reading it.
class Writes {
public:
  void Start();
  // The user's tables are as made.
  bool Unchanged() const;
  // Notes the folders written since Start, for AsMade after the outer transaction.
  void Note();
  // The noted folders' tables hold as many rows as made, and, every 16th time, the same rows.
  bool AsMade() const;

private:
  std::vector<int64_t> at_;
  std::vector<bool> written_;
};

void Check(bool condition, const char* what);

// The bytes decoded into the tables of the fuzz folder (each table of the list with the user's
// structure, now and then less a field the bytes drop, or missing; rows of small whole numbers,
// reals, texts up to twice their field's size or nulls, so that keys repeat and dangle, written as
// another program would, whatever each field's kind). The folder is made once with the tables empty;
// the decoding is undone, a transaction rolled back, when the object goes.
class DecodedFolder {
public:
  DecodedFolder(const uint8_t* data, size_t size, const std::vector<std::string>& tables);
  ~DecodedFolder();
  DecodedFolder(const DecodedFolder&) = delete;
  DecodedFolder& operator=(const DecodedFolder&) = delete;
  const std::string& alias() const { return alias_; }

private:
  std::string alias_;
  bool reshaped_ = false;
  std::optional<db::BatchScope> scope_;
};

// Every row of the client's data sets has its data set and pen, and each data set keeps the model's
// limits.
void CheckDataSetsOf(int64_t cltnum);

// SQLite forgets a folder's schema when a change of its tables is undone, and reads it again when
// next used. Read at once, so that each input leaves as many blocks on the heap as it found:
// libFuzzer runs an input that ends with more again, then scans the heap.
void ReadSchema(const std::string& alias);

// Runs the import with the user's data under an outer transaction that is rolled back afterwards.
template <class F>
void Undone(F&& f);

}  // namespace exchfuzz

#include "fuzz/exchange_fuzz_undone.h"
