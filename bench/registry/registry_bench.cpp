// HKEY_CURRENT_USER at scale: loading a file whose one key holds N values, looking a value up
// in a settled file, and writing one value back (the whole file, atomically). Each is a series
// over N; the table after the run prints how each grows. A write also counts the bytes it
// hands to the file system, which should be one copy of the file.
#include <windows.h>
#include <standin.h>

#include <benchmark/benchmark.h>

#include "../support/growth_reporter.h"
#include "../support/registry_file.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

const char kKey[] = "Software\\Bench\\Settings";

using BenchFile = hvbench::RegistryFile;

HKEY OpenBenchKey() {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, kKey, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
    std::abort();
  return key;
}

// Bytes this process has handed to write() so far.
long long BytesWritten() {
  std::ifstream io("/proc/self/io");
  std::string field;
  long long value = 0;
  while (io >> field >> value)
    if (field == "wchar:") return value;
  return -1;
}

void BM_LoadFile(benchmark::State& state) {
  BenchFile file(kKey, state.range(0));
  for (auto _ : state) {
    // Forgetting the cache makes the next call read and parse the whole file.
    StandinSetRegistryFile(file.path().c_str());
    HKEY key = OpenBenchKey();
    RegCloseKey(key);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadFile)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_LookUpSettled(benchmark::State& state) {
  BenchFile file(kKey, state.range(0));
  HKEY key = OpenBenchKey();
  char name[32];
  std::snprintf(name, sizeof name, "Value%06ld", static_cast<long>(state.range(0) / 2));
  BYTE data[64];
  for (auto _ : state) {
    DWORD size = sizeof data;
    DWORD type = 0;
    if (RegQueryValueExA(key, name, nullptr, &type, data, &size) != ERROR_SUCCESS) std::abort();
    benchmark::DoNotOptimize(data);
  }
  RegCloseKey(key);
}
BENCHMARK(BM_LookUpSettled)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

void BM_WriteValue(benchmark::State& state) {
  BenchFile file(kKey, state.range(0));
  HKEY key = OpenBenchKey();
  DWORD n = 0;
  const long long before = BytesWritten();
  for (auto _ : state) {
    ++n;
    if (RegSetValueExA(key, "Counter", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&n), sizeof n) !=
        ERROR_SUCCESS)
      std::abort();
  }
  const long long written = BytesWritten() - before;
  RegCloseKey(key);
  struct stat st {};
  stat(file.path().c_str(), &st);
  state.counters["bytes_per_write"] =
      static_cast<double>(written) / static_cast<double>(state.iterations());
  state.counters["file_bytes"] = static_cast<double>(st.st_size);
}
BENCHMARK(BM_WriteValue)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return hvbench::RunWithGrowth(argc, argv); }
