#include "platform/process/readwatch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

namespace process {

ReadWatch::ReadWatch(const std::string& path) {
  const std::filesystem::path p(path);
  name_ = p.filename().string();
  const std::string folder = p.has_parent_path() ? p.parent_path().string() : ".";
  fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd_ >= 0 && inotify_add_watch(fd_, folder.c_str(), IN_CLOSE_NOWRITE) < 0) {
    close(fd_);
    fd_ = -1;
  }
}

ReadWatch::~ReadWatch() {
  if (fd_ >= 0) close(fd_);
}

void ReadWatch::Drain() {
  if (fd_ < 0) return;
  alignas(inotify_event) char buffer[4096];
  while (true) {
    const ssize_t n = read(fd_, buffer, sizeof buffer);
    if (n <= 0) return;
    for (ssize_t at = 0; at < n;) {
      const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
      if ((e->mask & IN_CLOSE_NOWRITE) && e->len > 0 && name_ == e->name) read_ = true;
      at += ssize_t(sizeof(inotify_event) + e->len);
    }
  }
}

void ReadWatch::Reset() {
  Drain();
  read_ = false;
}

bool ReadWatch::WasRead() {
  Drain();
  return read_;
}

}  // namespace process
