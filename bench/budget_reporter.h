// SPDX-License-Identifier: MIT
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Prints the usual console table and keeps each benchmark's time per
// iteration, so that the budgets (ratios between benchmarks of the same run)
// can be checked at the end.
class BudgetReporter : public benchmark::ConsoleReporter
{
public:
    enum class Bound { AtMost, AtLeast };

    // The ratio of name's time, divided by per, to base's time, and the limit
    // it must keep.
    struct Budget
    {
        std::string name;
        std::string base;
        double limit = 0;
        Bound bound = Bound::AtMost;
        // name's time is for per items of base's work (200 sheets, say).
        double per = 1;
        // Printed instead of name, where one benchmark has several budgets.
        std::string label;
    };

    void ReportRuns(const std::vector<Run>& runs) override;

    // A user counter that benchmark name reported (its median with repetitions).
    std::optional<double> counter(const std::string& name, const std::string& counterName) const;

    // Prints "budget LABEL: ratio X (limit <= Y) ok|over" (">=" and "ok|under"
    // for a lower bound) for each budget; returns true when every budget
    // holds.
    bool printBudgets(const std::vector<Budget>& budgets) const;

private:
    std::map<std::string, double> m_seconds;
    std::map<std::string, std::map<std::string, double>> m_counters;
    std::set<std::string> m_fromMedian;
};
