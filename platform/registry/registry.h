#pragma once
// The registry of the current user and of the machine. Each root is an INI file in the store folder
// ($PORVEX_HOME, default ~/.config/porvex): user.ini and machine.ini; a key path such as
// "Software\Porvex" is a section, its values are the section's entries. Key and value names are
// compared without case ("SOFTWARE\Porvex" is that section too). Every write goes to disk at once, by
// a whole new file put in place of the old one, so another program never reads half a change.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/rtl/exceptions.h"

namespace registry {

enum class RootKey { CurrentUser, LocalMachine };

// A value that is missing or of the wrong kind, or a store that cannot be written.
class ERegistryException : public rtl::Exception {
public:
  using rtl::Exception::Exception;
};

std::filesystem::path StoreFolder();
std::filesystem::path StoreFile(RootKey root);

class TRegistry {
public:
  explicit TRegistry(RootKey root = RootKey::CurrentUser) : root_(root) {}

  RootKey GetRootKey() const { return root_; }
  // Closes the open key.
  void SetRootKey(RootKey root);

  // Opens key for reading and writing: a key starting with "\" is taken from the root, any other
  // from the key now open (the root when none is). canCreate makes a missing key. False when the
  // key is missing and not to be made, or the store cannot be written (its folder cannot be made or
  // written, or its file is marked read-only): then no key is open and writes do nothing.
  bool OpenKey(const std::string& key, bool canCreate);
  void CloseKey() { current_.clear(); }
  // The open key's path from the root ("Software\Porvex"); empty when none is open.
  const std::string& CurrentPath() const { return current_; }
  // Whether key (with the same rule as OpenKey) exists, itself or as the parent of a key.
  bool KeyExists(const std::string& key) const;

  bool ValueExists(const std::string& name) const;
  // Empty when the value is missing or no key is open.
  std::string ReadString(const std::string& name) const;
  // Several values of the open key from one read of its file, in the order of names.
  std::vector<std::string> ReadStrings(const std::vector<std::string>& names) const;
  // Raises ERegistryException when the value is missing or is not a whole number.
  int ReadInteger(const std::string& name) const;
  // Without an open key these do nothing; a failed write raises ERegistryException.
  void WriteString(const std::string& name, const std::string& value);
  void WriteInteger(const std::string& name, int value);
  // False when there was no such value.
  bool DeleteValue(const std::string& name);

private:
  std::string Resolve(const std::string& key) const;

  RootKey root_;
  std::string current_;
};

// One value of key under root, opening (and creating) the key for the call: the read gives empty
// text and the write does nothing when the key cannot be opened.
std::string ReadRegistryString(RootKey root, const std::string& key, const std::string& name);
void WriteRegistryString(RootKey root, const std::string& key, const std::string& name, const std::string& value);

}  // namespace registry
