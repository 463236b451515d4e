#pragma once
// What the exchange importers' fuzz targets share: a scratch demo collection in a private home
// (its climate records emptied, so reading the tables whole stays quick), every question answered
// Yes, the user's tables read whole to compare before and after, each input's changes undone by an
// outer transaction, and the decoding of bytes into an exchange folder's tables and rows.

#include <cstdint>
#include <string>
#include <vector>

namespace exchfuzz {

// Made once: the scratch collection; the demo client's number.
int64_t Scratch();
std::string WriteFile(const std::string& name, const uint8_t* data, size_t size);
// Every row of the tables the importers write, as text.
std::string ReadState();
void Check(bool condition, const char* what);

// The bytes decoded into the tables of the fuzz folder, made anew (each table of the list with the user's structure
// less the fields the bytes drop, or missing; rows of small whole numbers, reals, texts up to twice
// their field's size or nulls, so that keys repeat and dangle); the folder's alias.
std::string DecodeFolder(const uint8_t* data, size_t size, const std::vector<std::string>& tables);

// Every row of the client's data sets has its data set and pen, and each data set keeps the model's
// limits.
void CheckDataSetsOf(int64_t cltnum);

// Runs the import with the user's data under an outer transaction that is rolled back afterwards.
template <class F>
void Undone(F&& f);

}  // namespace exchfuzz

#include "fuzz/exchange_fuzz_undone.h"
