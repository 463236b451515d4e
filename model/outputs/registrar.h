#pragma once
// How the registrations of the catalogue (RegisterModelVariables, made by the build from
// database/modvars_catalogue.tsv) reach the record: one call per variable with the catalogue's type
// and dimensions, checked against the member's own type and extent when it compiles. A member wider
// than the catalogue's dimensions is read in its first rows and columns; AddTransposed reads a
// member stored with the other index first (the catalogue's (index1, index2) is the member's
// element (index2, index1)).

#include <cstdint>
#include <string>

#include "model/core/arr.h"
#include "model/outputs/address_table.h"

namespace sidra::detail {

template <class T>
constexpr int TypeCode = -1;
template <>
constexpr int TypeCode<double> = mvReal;
template <>
constexpr int TypeCode<int32_t> = mvInteger;
template <>
constexpr int TypeCode<std::string> = mvText;
template <>
constexpr int TypeCode<bool> = mvBoolean;
template <>
constexpr int TypeCode<uint8_t> = mvByte;
template <>
constexpr int TypeCode<char> = mvChar;
template <>
constexpr int TypeCode<int16_t> = mvSmallInt;

class Registrar {
public:
  explicit Registrar(AddressTable& table) : table_(table) {}

  // A scalar: Dim1 and Dim2 are 0.
  template <int Type, int Dim1, int Dim2, class T>
  void Add(int index, const char* name, T& v, const char* sourceUnit, const char* unitClass, const char* description) {
    static_assert(TypeCode<T> == Type, "member type differs from the catalogue");
    static_assert(Dim1 == 0 && Dim2 == 0, "a scalar member for an array of the catalogue");
    table_.Register(index, name, Type, AddressTable::getmemsize(Type), 0, 0, 'S', &v, sourceUnit, {}, unitClass,
                    description);
  }

  // One index 1..Dim1.
  template <int Type, int Dim1, int Dim2, class T, int N>
  void Add(int index, const char* name, Arr<T, N>& a, const char* sourceUnit, const char* unitClass,
           const char* description) {
    static_assert(TypeCode<T> == Type, "member type differs from the catalogue");
    static_assert(Dim1 >= 1 && Dim2 == 0, "a one-index member for another layout of the catalogue");
    static_assert(N >= Dim1, "member smaller than the catalogue");
    table_.Register(index, name, Type, AddressTable::getmemsize(Type), 0, Dim1, '1', a.data(), sourceUnit, {},
                    unitClass, description);
  }

  // Two indexes, the second running fastest; rows of N elements of which the catalogue lists Dim2.
  template <int Type, int Dim1, int Dim2, class T, int M, int N>
  void Add(int index, const char* name, Arr2<T, M, N>& a, const char* sourceUnit, const char* unitClass,
           const char* description) {
    static_assert(TypeCode<T> == Type, "member type differs from the catalogue");
    static_assert(M == Dim1 && N >= Dim2 && Dim2 >= 1, "member dimensions differ from the catalogue");
    table_.Register(index, name, Type, AddressTable::getmemsize(Type), Dim2, Dim1, '2', a.data(), sourceUnit,
                    N == Dim2 ? ElementStrides{} : ElementStrides{N, 1}, unitClass, description);
  }

  template <int Type, int Dim1, int Dim2, class T, int M, int N>
  void AddTransposed(int index, const char* name, Arr2<T, M, N>& a, const char* sourceUnit, const char* unitClass,
                     const char* description) {
    static_assert(TypeCode<T> == Type, "member type differs from the catalogue");
    static_assert(N == Dim1 && M >= Dim2 && Dim2 >= 1, "member dimensions differ from the catalogue");
    table_.Register(index, name, Type, AddressTable::getmemsize(Type), Dim2, Dim1, '2', a.data(), sourceUnit,
                    ElementStrides{1, N}, unitClass, description);
  }

private:
  AddressTable& table_;
};

}  // namespace sidra::detail

namespace sidra {
using detail::Registrar;
}
