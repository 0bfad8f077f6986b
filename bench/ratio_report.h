// ratio_report.h - runs the registered benchmarks, keeps the median of each
// and prints goals as ratios of two medians measured in the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace orrin::bench {

// A goal: numerator / denominator at most limit. An empty denominator makes
// the goal an absolute time: the numerator's median in seconds at most limit.
struct Goal {
    std::string what;
    std::string numerator;
    std::string denominator;
    double limit = 0.0;
};

class MedianReporter : public benchmark::ConsoleReporter {
   public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians_[run.run_name.function_name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }

    // Median real time in seconds, or a negative number when not run.
    double median_s(const std::string& name) const {
        const auto it = medians_.find(name);
        return it == medians_.end() ? -1.0 : it->second;
    }

   private:
    std::map<std::string, double> medians_;
};

// Runs the benchmarks, prints the goals met or missed; returns 0 always: a
// benchmark reports, it does not fail the build.
inline int run_and_report(int argc, char** argv, const std::vector<Goal>& goals) {
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("\nGoals (medians of the same run):\n");
    for (const Goal& goal : goals) {
        const double top = reporter.median_s(goal.numerator);
        if (top < 0) continue;
        if (goal.denominator.empty()) {
            std::printf("  %-44s %10.3f ms  goal <= %.0f ms  %s\n", goal.what.c_str(), top * 1e3,
                        goal.limit * 1e3, top <= goal.limit ? "met" : "MISSED");
            continue;
        }
        const double bottom = reporter.median_s(goal.denominator);
        if (bottom <= 0) continue;
        const double ratio = top / bottom;
        std::printf("  %-44s %10.4f x     goal <= %g x  %s  (%s / %s)\n", goal.what.c_str(), ratio,
                    goal.limit, ratio <= goal.limit ? "met" : "MISSED", goal.numerator.c_str(),
                    goal.denominator.c_str());
    }
    return 0;
}

}  // namespace orrin::bench
