// A registry file of a benchmark's own, in a fresh temporary directory: one key holding N
// string values, written as the store writes its files, and dated back as a file nobody has
// touched for a while, so that the store trusts its identity instead of reading it again.
#pragma once

#include <standin.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

namespace hvbench {

class RegistryFile {
 public:
  // `key` below HKEY_CURRENT_USER; the values are "Value000000"="setting number 0" and on.
  RegistryFile(const std::string& key, long values) {
    char pattern[] = "/tmp/hv_registry_bench_XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    dir_ = pattern;
    path_ = dir_ + "/user.reg";
    std::string text = "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\" + key + "]\r\n";
    char line[96];
    for (long i = 0; i < values; ++i) {
      std::snprintf(line, sizeof line, "\"Value%06ld\"=\"setting number %ld\"\r\n", i, i);
      text += line;
    }
    // The line that ends every file the store writes: a file without it reads as cut short.
    text += "\r\n; end of the file\r\n";
    std::ofstream(path_, std::ios::binary) << text;
    Settle();
    StandinSetRegistryFile(path_.c_str());
  }
  ~RegistryFile() {
    StandinSetRegistryFile(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  RegistryFile(const RegistryFile&) = delete;
  RegistryFile& operator=(const RegistryFile&) = delete;

  void Settle() const {
    struct timespec times[2];
    clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= 60;
    times[1] = times[0];
    utimensat(AT_FDCWD, path_.c_str(), times, 0);
  }
  const std::string& path() const { return path_; }

 private:
  std::string dir_;
  std::string path_;
};

}  // namespace hvbench
