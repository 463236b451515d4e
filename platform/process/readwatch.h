#pragma once
// Knowing when another program has read a file: for a hand-over through a file that a started
// program reads once (its position), so that the next value is written only after the last was read.
// Watches the file's folder (a file replaced by renaming is still seen) for the file being closed
// after it was opened without writing.

#include <string>

namespace process {

class ReadWatch {
public:
  explicit ReadWatch(const std::string& path);
  ~ReadWatch();
  ReadWatch(const ReadWatch&) = delete;
  ReadWatch& operator=(const ReadWatch&) = delete;

  // False when the folder cannot be watched; WasRead then never says yes.
  bool Watching() const { return fd_ >= 0; }
  // Forgets the reads so far.
  void Reset();
  // Whether the file has been read since the last Reset (or since the watch began); does not block.
  bool WasRead();

private:
  void Drain();
  int fd_ = -1;
  std::string name_;
  bool read_ = false;
};

}  // namespace process
