/*
 * Extends the console reporter: each run it sees is passed on as usual, and its adjusted real time
 * is stored under its function name. After the normal end of the report, the time of each measured
 * benchmark is divided by the time of its baseline and printed as a ratio. The macro builds a
 * main() that runs the selected benchmarks with this reporter.
 */
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Prints the usual console report and, at the end, each measured benchmark as a ratio to its
// baseline measured in the same run.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // Each pair is (measured, baseline), given as benchmark function names.
    explicit RatioReporter(std::vector<std::pair<std::string, std::string>> pairs) : m_pairs(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        // Only plain iteration runs and median aggregates are stored; a later run with the same
        // function name replaces an earlier one.
        for (const Run &r : runs)
            if (r.run_type == Run::RT_Iteration || r.aggregate_name == "median")
                m_times[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto &[measured, baseline] : m_pairs) {
            const auto m = m_times.find(measured), b = m_times.find(baseline);
            // A pair prints nothing when either benchmark did not run (for example, when a filter
            // left it out) or when the baseline's time is not positive.
            if (m != m_times.end() && b != m_times.end() && b->second > 0)
                std::printf("ratio %s / %s = %.2f\n", measured.c_str(), baseline.c_str(), m->second / b->second);
        }
    }

private:
    std::vector<std::pair<std::string, std::string>> m_pairs;
    std::map<std::string, double> m_times;
};

// main() for a benchmark executable with ratio pairs.
#define TRIMORA_BENCHMARK_MAIN_WITH_RATIOS(...)                                                                        \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        benchmark::Initialize(&argc, argv);                                                                            \
        RatioReporter reporter({__VA_ARGS__});                                                                         \
        benchmark::RunSpecifiedBenchmarks(&reporter);                                                                  \
        benchmark::Shutdown();                                                                                         \
        return 0;                                                                                                      \
    }
