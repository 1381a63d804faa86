#include "budget_reporter.h"

#include <cstdio>

void BudgetReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred || run.iterations == 0 || run.run_type != Run::RT_Iteration)
            continue;
        m_seconds[run.benchmark_name()] = run.real_accumulated_time / double(run.iterations);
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
