#include "budget_reporter.h"

#include <cstdio>

void BudgetReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred || run.iterations == 0)
            continue;
        const std::string& name = run.run_name.function_name;
        const double seconds = run.real_accumulated_time / double(run.iterations);
        // With repetitions the median stands for the benchmark; without, its one run.
        if (run.run_type == Run::RT_Aggregate) {
            if (run.aggregate_name == "median") {
                m_seconds[name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
                m_fromMedian.insert(name);
            }
        } else if (m_fromMedian.count(name) == 0) {
            m_seconds[name] = seconds;
        }
    }
}

bool BudgetReporter::printBudgets(const std::vector<Budget>& budgets) const
{
    bool allOk = true;
    for (const Budget& b : budgets) {
        const auto n = m_seconds.find(b.name);
        const auto d = m_seconds.find(b.base);
        if (n == m_seconds.end() || d == m_seconds.end() || d->second <= 0) {
            std::printf("budget %s: not measured\n", b.name.c_str());
            allOk = false;
            continue;
        }
        const double ratio = n->second / d->second;
        const bool ok = ratio <= b.limit;
        allOk = allOk && ok;
        std::printf("budget %s: ratio %.3g (limit %g) %s\n", b.name.c_str(), ratio, b.limit,
                    ok ? "ok" : "over");
    }
    return allOk;
}
