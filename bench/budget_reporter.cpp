// SPDX-License-Identifier: MIT
#include "budget_reporter.h"

#include <cstdio>

void BudgetReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // A failed run leaves no time behind, and zero iterations would divide by zero below.
        if (run.error_occurred || run.iterations == 0)
            continue;
        // The function name leaves out the arguments, so runs of one benchmark with different
        // arguments share an entry and the last one kept wins.
        const std::string& name = run.run_name.function_name;
        // The run's time and its counters stand for the benchmark.
        const auto keep = [&](double seconds) {
            m_seconds[name] = seconds;
            for (const auto& [counterName, c] : run.counters)
                m_counters[name][counterName] = c.value;
        };
        // With repetitions the median stands for the benchmark; without, its one run.
        if (run.run_type == Run::RT_Aggregate) {
            if (run.aggregate_name == "median") {
                // The adjusted time is in the run's own unit: 5 with milliseconds is divided by
                // 1000 and kept as 0.005 seconds.
                keep(run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit));
                // Marks the name so that a later single run cannot replace the median.
                m_fromMedian.insert(name);
            }
        } else if (m_fromMedian.count(name) == 0) {
            // The accumulated time covers all iterations: 2 seconds over 1000 of them is 0.002
            // each. Until a median arrives, each repetition overwrites the one before.
            keep(run.real_accumulated_time / double(run.iterations));
        }
    }
}

std::optional<double> BudgetReporter::counter(const std::string& name,
                                              const std::string& counterName) const
{
    const auto counters = m_counters.find(name);
    if (counters == m_counters.end())
        return std::nullopt;
    const auto c = counters->second.find(counterName);
    if (c == counters->second.end())
        return std::nullopt;
    return c->second;
}

bool BudgetReporter::printBudgets(const std::vector<Budget>& budgets) const
{
    bool allOk = true;
    for (const Budget& b : budgets) {
        const std::string& label = b.label.empty() ? b.name : b.label;
        const auto n = m_seconds.find(b.name);
        const auto d = m_seconds.find(b.base);
        // A benchmark that was filtered out or failed has no entry, and its budget then counts as
        // not held. A base time of zero would make the ratio meaningless.
        if (n == m_seconds.end() || d == m_seconds.end() || d->second <= 0) {
            std::printf("budget %s: not measured\n", label.c_str());
            allOk = false;
            continue;
        }
        // For example, 0.24 s for 200 sheets is 0.0012 s each; against a base of 0.001 s the ratio
        // is 1.2, within a limit of 1.3.
        const double ratio = n->second / b.per / d->second;
        const bool atMost = b.bound == Bound::AtMost;
        const bool ok = atMost ? ratio <= b.limit : ratio >= b.limit;
        // One miss decides the result, but the loop goes on so that the remaining budgets are
        // still printed.
        allOk = allOk && ok;
        std::printf("budget %s: ratio %.3g (limit %s %.3g) %s\n", label.c_str(), ratio,
                    atMost ? "<=" : ">=", b.limit,
                    ok       ? "ok"
                    : atMost ? "over"
                             : "under");
    }
    return allOk;
}
