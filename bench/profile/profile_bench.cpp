// Profile store reads and writes per second against a registry file of its own, in a section
// that already holds a realistic number of settings. A write replaces the whole file
// atomically, so writes measure the store file as much as the library.
#include <hvctrl32.h>
#include <standin.h>

#include <benchmark/benchmark.h>

#include "../support/registry_file.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

const char kSection[] = "Software\\Bench\\Settings";

// A fresh registry file with 50 settings in the section, for each benchmark.
class RegistryFile {
 public:
  RegistryFile() {
    char dirTemplate[] = "/tmp/hv_profile_bench_XXXXXX";
    if (mkdtemp(dirTemplate) == nullptr) std::abort();
    dir_ = dirTemplate;
    StandinSetRegistryFile((dir_ + "/user.reg").c_str());
    for (int i = 0; i < 50; i++) {
      char key[32];
      std::snprintf(key, sizeof key, "Setting%02d", i);
      HvWritePrivateProfileItem(kSection, key, nullptr, "value number %d", i);
    }
    HvWritePrivateProfileInt(kSection, "Count", 42);
    HvWritePrivateProfileBool(kSection, "Enabled", TRUE, nullptr);
  }
  ~RegistryFile() {
    StandinSetRegistryFile(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

 private:
  std::string dir_;
};

void BM_ReadString(benchmark::State& state) {
  RegistryFile registry;
  char value[256];
  for (auto _ : state)
    benchmark::DoNotOptimize(
        HvGetPrivateProfileString(kSection, "Setting25", "", value, sizeof value, nullptr));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadString);

// A read in a settled file of 10,000 values: the store only makes sure that the file is still
// the version it holds.
void BM_ReadSettled(benchmark::State& state) {
  hvbench::RegistryFile file(kSection, state.range(0));
  char value[256];
  for (auto _ : state)
    benchmark::DoNotOptimize(
        HvGetPrivateProfileString(kSection, "Value005000", "", value, sizeof value, nullptr));
  if (std::strcmp(value, "setting number 5000") != 0) state.SkipWithError("read the wrong value");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadSettled)->Arg(10000);

void BM_ReadMissingString(benchmark::State& state) {
  RegistryFile registry;
  char value[256];
  for (auto _ : state)
    benchmark::DoNotOptimize(
        HvGetPrivateProfileString(kSection, "Absent", "default", value, sizeof value, nullptr));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadMissingString);

void BM_ReadInt(benchmark::State& state) {
  RegistryFile registry;
  for (auto _ : state) benchmark::DoNotOptimize(HvGetPrivateProfileInt(kSection, "Count", 0));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadInt);

void BM_ReadBool(benchmark::State& state) {
  RegistryFile registry;
  for (auto _ : state)
    benchmark::DoNotOptimize(HvGetPrivateProfileBool(kSection, "Enabled", FALSE, nullptr));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadBool);

void BM_WriteString(benchmark::State& state) {
  RegistryFile registry;
  int n = 0;
  char text[32];
  for (auto _ : state) {
    std::snprintf(text, sizeof text, "text %d", n++);
    benchmark::DoNotOptimize(HvWritePrivateProfileString(kSection, "Written", text, nullptr));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WriteString);

void BM_WriteInt(benchmark::State& state) {
  RegistryFile registry;
  int n = 0;
  for (auto _ : state) benchmark::DoNotOptimize(HvWritePrivateProfileInt(kSection, "Counter", n++));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WriteInt);

void BM_WriteItem(benchmark::State& state) {
  RegistryFile registry;
  int n = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(
        HvWritePrivateProfileItem(kSection, "Item", nullptr, "%d of %s", n++, "many"));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WriteItem);

}  // namespace
