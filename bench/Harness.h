// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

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
};

// Runs work once and times it.
Measurement measure(const std::function<void()>& work);
// Runs work once with allocation counting on: the heap's high-water mark above its level at
// the start, in bytes; -1 where the allocator cannot be counted.
std::int64_t measurePeak(const std::function<void()>& work);

// The figures of one scenario at one size, gathered over the repetitions.
struct ScenarioResult
{
    std::string scenario;
    int n = 0;
    bool hasBaseline = true;
    bool reportsMemory = false;
    std::vector<double> oursMs;
    std::vector<double> baselineMs;
    std::int64_t oursPeakBytes = -1; // from one counted run after the first timed one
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

// Runs one repetition of both sides, alternating which goes first, and records the times;
// after the first repetition, scenarios that report memory run each side once more, counted.
void runSides(benchmark::State& state, ScenarioResult& result, const Side& ours, const Side* baseline);

// Lays out and paints a shown view once, as the event loop would.
void paintOnce(QAbstractItemView* view);

double median(std::vector<double> values);

#endif
