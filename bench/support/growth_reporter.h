// A console reporter that, after the usual table, prints how each series grows: for every
// benchmark run at several sizes (the last argument), the time at each size as a multiple of
// the time at the size before it. A cost that grows as N log N shows a ratio a little above
// the size ratio; one that grows as N squared shows its square.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace hvbench {

class GrowthReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      // With repetitions only the median stands for the size; without, the one run does.
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type == Run::RT_Aggregate && !median) continue;
      const std::string& args = run.run_name.args;
      const size_t slash = args.rfind('/');
      const std::string last = slash == std::string::npos ? args : args.substr(slash + 1);
      const std::string family = run.run_name.function_name +
                                 (slash == std::string::npos ? "" : "/" + args.substr(0, slash));
      char* end = nullptr;
      const double size = std::strtod(last.c_str(), &end);
      if (last.empty() || *end != '\0') continue;
      Point& point = series_[family][size];
      if (point.fromMedian && !median) continue;
      point.seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      point.fromMedian = median;
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    bool header = false;
    for (const auto& [family, points] : series_) {
      if (points.size() < 2) continue;
      if (!header) {
        std::printf("\n%-44s %10s %14s %10s %8s\n", "growth", "size", "time", "x time", "x size");
        header = true;
      }
      double previousSize = 0, previousSeconds = 0;
      for (const auto& [size, point] : points) {
        if (previousSize > 0)
          std::printf("%-44s %10.0f %12.3f us %10.2f %8.1f\n", family.c_str(), size,
                      point.seconds * 1e6, point.seconds / previousSeconds, size / previousSize);
        else
          std::printf("%-44s %10.0f %12.3f us %10s %8s\n", family.c_str(), size,
                      point.seconds * 1e6, "", "");
        previousSize = size;
        previousSeconds = point.seconds;
      }
    }
    std::fflush(stdout);
  }

 private:
  struct Point {
    double seconds = 0;
    bool fromMedian = false;
  };
  std::map<std::string, std::map<double, Point>> series_;
};

// The benchmark's main with the growth table after it.
inline int RunWithGrowth(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  GrowthReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace hvbench
