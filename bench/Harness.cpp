#include "Harness.h"

#include "AllocationCounter.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtWidgets/QAbstractItemView>

#include <algorithm>
#include <deque>

namespace {

std::deque<ScenarioResult>& results()
{
    static std::deque<ScenarioResult> all;
    return all;
}

void keepSmallest(std::int64_t& kept, std::int64_t value)
{
    if (value >= 0 && (kept < 0 || value < kept))
        kept = value;
}

} // namespace

Measurement measure(const std::function<void()>& work)
{
    Measurement m;
    const bool counting = AllocationCounter::isAvailable();
    const std::int64_t start = AllocationCounter::currentBytes();
    AllocationCounter::resetPeak();
    QElapsedTimer timer;
    timer.start();
    work();
    m.ms = double(timer.nsecsElapsed()) / 1e6;
    if (counting)
        m.peakBytes = AllocationCounter::peakBytes() - start;
    return m;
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
        if (!ok)
            return;
        state.SetIterationTime(mine.ms / 1000.0);
        result.oursMs.push_back(mine.ms);
        keepSmallest(result.oursPeakBytes, mine.peakBytes);
        if (baseline) {
            result.baselineMs.push_back(theirs.ms);
            keepSmallest(result.baselinePeakBytes, theirs.peakBytes);
            state.counters["baseline_ms"] = theirs.ms;
        }
    }
}

void paintOnce(QAbstractItemView* view)
{
    QCoreApplication::processEvents();
    view->viewport()->repaint();
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}
