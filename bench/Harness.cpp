// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "Harness.h"

#include "AllocationCounter.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtWidgets/QAbstractItemView>

#include <algorithm>
#include <deque>

namespace {

// Runs the sides of a scenario, times them and keeps the figures for the whole process. In each
// iteration runSides() takes a side through set-up, timed run, check and tear-down, then stores
// the times in a ScenarioResult from this list. That the list is a deque matters: scenarioResult()
// hands out references, and appending to a deque leaves them valid. Nothing here locks, so the
// calls belong on one thread.
std::deque<ScenarioResult>& results()
{
    static std::deque<ScenarioResult> all;
    return all;
}

} // namespace

Measurement measure(const std::function<void()>& work)
{
    Measurement m;
    QElapsedTimer timer;
    timer.start();
    work();
    m.ms = double(timer.nsecsElapsed()) / 1e6;
    return m;
}

std::int64_t measurePeak(const std::function<void()>& work)
{
    if (!AllocationCounter::isAvailable())
        return -1;
    AllocationCounter::setEnabled(true);
    // Read before work starts, so that what was already counted is taken off the peak again.
    const std::int64_t start = AllocationCounter::currentBytes();
    AllocationCounter::resetPeak();
    work();
    const std::int64_t peak = AllocationCounter::peakBytes() - start;
    AllocationCounter::setEnabled(false);
    return peak;
}

ScenarioResult& scenarioResult(const std::string& scenario, int n)
{
    for (ScenarioResult& r : results()) {
        if (r.scenario == scenario && r.n == n)
            return r;
    }
    results().push_back(ScenarioResult());
    results().back().scenario = scenario;
    results().back().n = n;
    return results().back();
}

const std::deque<ScenarioResult>& allResults()
{
    return results();
}

void runSides(benchmark::State& state, ScenarioResult& result, const Side& ours, const Side* baseline)
{
    result.hasBaseline = baseline != nullptr;
    const auto runSide = [&state](const Side& side, Measurement& m) {
        if (side.setUp)
            side.setUp();
        m = measure(side.run);
        // Checked before tearDown, which may destroy what the check looks at. The text is kept, so
        // tear-down happens even when the check fails.
        const QString problem = side.check ? side.check() : QString();
        if (side.tearDown)
            side.tearDown();
        if (!problem.isEmpty()) {
            state.SkipWithError(problem.toStdString().c_str());
            return false;
        }
        return true;
    };

    for (auto _ : state) {
        Measurement mine;
        Measurement theirs;
        // Alternate the order so that neither side always runs on a warm (or cold) heap.
        const bool oursFirst = result.oursMs.size() % 2 == 0;
        bool ok = true;
        if (oursFirst || !baseline)
            ok = runSide(ours, mine) && (!baseline || runSide(*baseline, theirs));
        else
            ok = runSide(*baseline, theirs) && runSide(ours, mine);
        // A failed pair records neither time, so with a baseline both lists keep the same length.
        if (!ok)
            return;
        // Google Benchmark expects seconds here, while Measurement holds milliseconds.
        state.SetIterationTime(mine.ms / 1000.0);
        result.oursMs.push_back(mine.ms);
        if (baseline) {
            result.baselineMs.push_back(theirs.ms);
            state.counters["baseline_ms"] = theirs.ms;
        }
    }
    // Memory once per side, in runs of their own, so counting never slows what is timed.
    if (result.reportsMemory && result.oursPeakBytes < 0) {
        const auto peakOf = [](const Side& side) {
            if (side.setUp)
                side.setUp();
            const std::int64_t peak = measurePeak(side.run);
            if (side.tearDown)
                side.tearDown();
            return peak;
        };
        result.oursPeakBytes = peakOf(ours);
        if (baseline)
            result.baselinePeakBytes = peakOf(*baseline);
    }
}

void paintOnce(QAbstractItemView* view)
{
    // Pending show and layout events are handled first; repaint() then paints at once instead of
    // queuing an update, so the cost falls inside the caller's timing.
    QCoreApplication::processEvents();
    view->viewport()->repaint();
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    // An even count averages the two middle values: 1, 2, 4, 10 gives 3.
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}
