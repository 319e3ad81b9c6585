/*
 * Stores adjusted real times by benchmark name as results arrive, then pairs the names at the end,
 * once both sizes have had their turn. A benchmark run at only one size gets no ratio line.
 */
#pragma once

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

// The console lines, then each benchmark taken at the large size against the
// same benchmark at the small size: the sizes are arguments of the
// benchmarks (":1000/", "/1000/" or a trailing "/1000" in their names).
class ScaleRatioReporter : public benchmark::ConsoleReporter
{
public:
    ScaleRatioReporter(int small, int large)
        : m_small(std::to_string(small))
        , m_large(std::to_string(large))
    {
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // Aggregates such as means and runs without iterations are left out; with repetitions, the
        // last time overwrites the earlier ones.
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto &entry : m_times) {
            std::string name = entry.first;
            size_t at = std::string::npos;
            // The separators keep 1000 from matching inside 10000; stepping past the leading one
            // leaves the position on the digits.
            for (const std::string &form : {":" + m_small + "/", "/" + m_small + "/"})
                if (at == std::string::npos && (at = name.find(form)) != std::string::npos)
                    ++at;
            // The length check keeps the unsigned subtraction from wrapping on short names.
            if (at == std::string::npos && name.size() > m_small.size()
                && name.compare(name.size() - m_small.size() - 1, std::string::npos, "/" + m_small) == 0)
                at = name.size() - m_small.size();
            if (at == std::string::npos)
                continue;
            // With sizes 1000 and 10000, "x/1000/table:1" looks up "x/10000/table:1".
            name.replace(at, m_small.size(), m_large);
            const auto large = m_times.find(name);
            if (large != m_times.end() && entry.second > 0)
                std::printf("%-60s %s against %s: %.2f\n", name.c_str(), m_large.c_str(), m_small.c_str(),
                            large->second / entry.second);
        }
    }

private:
    std::string m_small;
    std::string m_large;
    std::map<std::string, double> m_times;
};
