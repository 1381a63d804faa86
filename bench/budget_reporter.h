#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <set>
#include <string>
#include <vector>

// Prints the usual console table and keeps each benchmark's time per
// iteration, so that the budgets (ratios between benchmarks of the same run)
// can be checked at the end.
class BudgetReporter : public benchmark::ConsoleReporter
{
public:
    struct Budget
    {
        std::string name;
        std::string base;
        double limit;
    };

    void ReportRuns(const std::vector<Run>& runs) override;

    // Prints "budget NAME: ratio X (limit Y) ok|over" for each budget; returns
    // true when every budget holds.
    bool printBudgets(const std::vector<Budget>& budgets) const;

private:
    std::map<std::string, double> m_seconds;
    std::set<std::string> m_fromMedian;
};
