#pragma once
// A list of strings as the class library's TStringList: indexed from 0, optionally sorted with a rule
// for duplicates, compared without case unless CaseSensitive is set, with name=value entries, comma
// text and text of lines. Each string may carry an object (std::any, so a shared_ptr owns what it holds).

#include <any>
#include <string>
#include <vector>

namespace rtl {

enum class TDuplicates { Ignore, Accept, Error };

class TStringList {
public:
  int Count() const { return static_cast<int>(items_.size()); }
  // EStringListError "List index out of bounds (i)" for an index outside 0 .. Count-1.
  const std::string& operator[](int i) const;
  // Replaces string i; on a sorted list this raises "Operation not allowed on sorted string list".
  void Put(int i, const std::string& s);
  std::any& Objects(int i);
  const std::any& Objects(int i) const;

  // On a sorted list the string goes to its place, and a string already there is skipped (Ignore,
  // giving the index it has), added again (Accept) or refused with EStringListError (Error).
  int Add(const std::string& s);
  int AddObject(const std::string& s, std::any object);
  void Insert(int i, const std::string& s);  // raises on a sorted list; i may be Count
  void InsertObject(int i, const std::string& s, std::any object);
  void Delete(int i);
  void Clear() { items_.clear(); }

  int IndexOf(const std::string& s) const;  // -1 when absent
  // Where s is, or on a sorted list where it would go (Count on an unsorted one); true when found.
  bool Find(const std::string& s, int& index) const;
  void Sort();

  bool Sorted() const { return sorted_; }
  void SetSorted(bool sorted);
  TDuplicates Duplicates() const { return duplicates_; }
  void SetDuplicates(TDuplicates d) { duplicates_ = d; }
  bool CaseSensitive() const { return caseSensitive_; }
  void SetCaseSensitive(bool caseSensitive);

  // name=value entries: the name is the text before the first '='.
  std::string Names(int i) const;
  int IndexOfName(const std::string& name) const;
  std::string Values(const std::string& name) const;                 // empty when absent
  void SetValue(const std::string& name, const std::string& value);  // an empty value deletes the entry

  // Strings joined by commas; one holding a blank, a control character, a comma or a double quote is
  // written in double quotes with its quotes doubled. Setting it splits at commas and blanks outside quotes.
  std::string CommaText() const;
  void SetCommaText(const std::string& text);
  // Every string followed by CR LF; setting it splits at CR LF, LF or CR.
  std::string Text() const;
  void SetText(const std::string& text);
  void LoadFromFile(const std::string& path);      // EInOutError when it cannot be read
  void SaveToFile(const std::string& path) const;  // CR LF line ends; EInOutError when it cannot be written

private:
  struct Item {
    std::string s;
    std::any object;
  };
  int Compare(const std::string& a, const std::string& b) const;
  void CheckIndex(int i) const;
  int AddItem(Item item);

  std::vector<Item> items_;
  bool sorted_ = false;
  bool caseSensitive_ = false;
  TDuplicates duplicates_ = TDuplicates::Ignore;
};

}  // namespace rtl
