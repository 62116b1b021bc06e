#ifndef PLIV_BENCH_HARNESS_H
#define PLIV_BENCH_HARNESS_H

#include <benchmark/benchmark.h>

#include <QtCore/QString>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

class QAbstractItemView;

// One measured run of one side.
struct Measurement
{
    double ms = 0;
    std::int64_t peakBytes = -1; // above the level at the start; -1 when not counted
};

// Runs work once, timing it and tracking the heap's high-water mark above its starting level.
Measurement measure(const std::function<void()>& work);

// The figures of one scenario at one size, gathered over the repetitions.
struct ScenarioResult
{
    std::string scenario;
    int n = 0;
    bool hasBaseline = true;
    bool reportsMemory = false;
    std::vector<double> oursMs;
    std::vector<double> baselineMs;
    std::int64_t oursPeakBytes = -1;    // the smallest peak seen over the repetitions
    std::int64_t baselinePeakBytes = -1;
};

ScenarioResult& scenarioResult(const std::string& scenario, int n);
const std::deque<ScenarioResult>& allResults();

// One scenario side: set-up and tear-down are not timed, run() is.
struct Side
{
    std::function<void()> setUp;
    std::function<void()> run;
    std::function<void()> tearDown;
    // Checked after run(); a non-empty text fails the benchmark (both sides must do the same work).
    std::function<QString()> check;
};

// Runs one repetition of both sides, alternating which goes first, and records the figures.
void runSides(benchmark::State& state, ScenarioResult& result, const Side& ours, const Side* baseline);

// Lays out and paints a shown view once, as the event loop would.
void paintOnce(QAbstractItemView* view);

double median(std::vector<double> values);

#endif
