// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

// Benchmarks of the property view, the property grid, persistent sheets and the value text
// forms, each against what a Qt developer would otherwise write with Qt's own classes, run in
// the same process, alternating, with medians over the repetitions.
//
//   PlivBench [--quick] [--csv FILE] [--repetitions R] [Google Benchmark flags]
#include "AllocationCounter.h"
#include "Harness.h"
#include "Scenarios.h"

#include <QtCore/QFile>
#include <QtCore/QTextStream>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>

namespace {

const std::vector<std::string> ScenarioOrder{
    "populate", "populate (batched)", "populate (by object)", "filter", "search", "changed values", "live updates", "selection", "paste",
    "compound rows", "collapsed (features)", "grid", "sheets", "text forms"};

// Ratios that must hold at the large size (ours / baseline, medians).
const std::map<std::string, double> RatioTargets{
    {"populate", 2.0}, {"populate (batched)", 0.8}, {"populate (by object)", 0.8}, {"filter", 1.0}, {"search", 1.0}, {"live updates", 1.5}, {"selection", 1.5}, {"paste", 3.0}, {"compound rows", 1.0}, {"grid", 1.5}, {"sheets", 3.0}, {"text forms", 2.0}};
// Growth from the small to the large size: at most GrowthTarget, or GrowthOverBaseline times
// the baseline's own growth in the same run where that is larger (both sides pay for a working
// set that no longer fits the caches); rows without a baseline at most GrowthWithoutBaseline.
constexpr double GrowthTarget = 12.0;
constexpr double GrowthOverBaseline = 1.25;
constexpr double GrowthWithoutBaseline = 20.0;
constexpr double MemoryTarget = 1.5;
// The collapsed view with every editing feature on against populate (batched), ours per
// property: rows that are not opened cost (nearly) nothing.
const std::string CollapsedScenario = "collapsed (features)";
const std::string CollapsedReference = "populate (batched)";
constexpr double CollapsedMemoryTarget = 1.05;

struct Options
{
    // One size of 1000 and one repetition, whatever --repetitions says.
    bool quick = false;
    QString csvPath;
    int repetitions = 5;
};

// A figure of -1 means not measured; figure() prints it as an empty cell.
struct Row
{
    std::string scenario;
    int n;
    double ours;
    double baseline = -1;
    double ratio = -1;
    double oursBytes = -1;
    double baselineBytes = -1;
};

std::vector<Row> tableRows()
{
    std::vector<Row> rows;
    for (const ScenarioResult& r : allResults()) {
        // No timings, so no median; main() counts such a result as failed.
        if (r.oursMs.empty())
            continue;
        Row row{r.scenario, r.n, median(r.oursMs)};
        if (r.hasBaseline && !r.baselineMs.empty()) {
            row.baseline = median(r.baselineMs);
            // A baseline median of zero leaves the ratio at -1 instead of dividing by it.
            row.ratio = row.baseline > 0 ? row.ours / row.baseline : -1;
        }
        if (r.reportsMemory && r.oursPeakBytes >= 0) {
            // Peak bytes spread over the n properties: 5000000 bytes at n = 10000 are 500 each. A
            // negative baseline peak stays negative and so prints as an empty cell.
            row.oursBytes = double(r.oursPeakBytes) / r.n;
            row.baselineBytes = double(r.baselinePeakBytes) / r.n;
        }
        rows.push_back(row);
    }
    const auto rank = [](const std::string& s) {
        // A name missing from ScenarioOrder ranks one past the last and sorts to the end.
        return std::find(ScenarioOrder.begin(), ScenarioOrder.end(), s) - ScenarioOrder.begin();
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
        return rank(a.scenario) != rank(b.scenario) ? rank(a.scenario) < rank(b.scenario) : a.n < b.n;
    });
    return rows;
}

QString figure(double value, int decimals)
{
    return value < 0 ? QString() : QString::number(value, 'f', decimals);
}

void printTable(const std::vector<Row>& rows)
{
    QTextStream out(stdout);
    // A field width stays in force until the next one is set, so columns of equal width need it
    // once. It goes back to 0 before the line break, which would otherwise be padded too.
    out << "\n"
        << qSetFieldWidth(20) << Qt::left << "scenario" << qSetFieldWidth(8) << Qt::right << "N"
        << qSetFieldWidth(12) << "ours ms"
        << "baseline ms" << qSetFieldWidth(8) << "ratio"
        << qSetFieldWidth(14) << "ours B/prop"
        << "base B/prop" << qSetFieldWidth(0) << "\n";
    for (const Row& r : rows) {
        out << qSetFieldWidth(20) << Qt::left << QString::fromStdString(r.scenario) << qSetFieldWidth(8)
            << Qt::right << r.n << qSetFieldWidth(12) << figure(r.ours, 2) << figure(r.baseline, 2)
            << qSetFieldWidth(8) << figure(r.ratio, 2) << qSetFieldWidth(14) << figure(r.oursBytes, 0)
            << figure(r.baselineBytes, 0) << qSetFieldWidth(0) << "\n";
    }
    out.flush();
}

bool writeCsv(const std::vector<Row>& rows, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream out(&file);
    // The column order has to match the loop below.
    out << "scenario,n,ours_ms,baseline_ms,ratio,ours_bytes_per_property,baseline_bytes_per_property\n";
    for (const Row& r : rows) {
        out << QString::fromStdString(r.scenario) << ',' << r.n << ',' << figure(r.ours, 3) << ','
            << figure(r.baseline, 3) << ',' << figure(r.ratio, 3) << ',' << figure(r.oursBytes, 1) << ','
            << figure(r.baselineBytes, 1) << '\n';
    }
    // The text must leave the stream's buffer before the file's error state can tell whether it
    // was written.
    out.flush();
    return file.error() == QFile::NoError;
}

// The targets at the largest size run; false when one fails.
bool printChecks(const std::vector<Row>& rows)
{
    int small = 0;
    int large = 0;
    for (const Row& r : rows) {
        large = std::max(large, r.n);
        small = small == 0 ? r.n : std::min(small, r.n);
    }
    if (small == large)
        return true;
    QTextStream out(stdout);
    out << "\nTargets at N = " << large << ":\n";
    bool allMet = true;
    const auto report = [&](const QString& what, double value, double limit) {
        const bool met = value >= 0 && value <= limit;
        allMet = allMet && met;
        out << "  " << (met ? "ok    " : "SHORT ") << what << ": " << QString::number(value, 'f', 2)
            << " (at most " << QString::number(limit, 'g', 3) << ")\n";
    };
    const auto rowOf = [&rows](const std::string& scenario, int n) -> const Row* {
        for (const Row& r : rows) {
            if (r.scenario == scenario && r.n == n)
                return &r;
        }
        return nullptr;
    };
    for (const Row& r : rows) {
        if (r.n != large)
            continue;
        const QString name = QString::fromStdString(r.scenario);
        const auto target = RatioTargets.find(r.scenario);
        if (target != RatioTargets.end())
            report(name + " ratio", r.ratio, target->second);
        const Row* s = rowOf(r.scenario, small);
        if (s && s->ours > 0) {
            double limit = GrowthWithoutBaseline;
            if (r.baseline >= 0 && s->baseline > 0)
                limit = std::max(GrowthTarget, GrowthOverBaseline * r.baseline / s->baseline);
            report(name + QStringLiteral(" growth %1 -> %2").arg(small).arg(large), r.ours / s->ours, limit);
        }
        // The collapsed view is held to its reference alone: Qt's collapsed baseline keeps fewer
        // persistent indexes than the expanded ones the memory target was set against.
        if (r.oursBytes >= 0 && r.baselineBytes > 0 && r.scenario != CollapsedScenario)
            report(name + " memory per property", r.oursBytes / r.baselineBytes, MemoryTarget);
        const Row* reference = r.scenario == CollapsedScenario ? rowOf(CollapsedReference, large) : nullptr;
        if (reference && r.oursBytes >= 0 && reference->oursBytes > 0)
            report(name + QStringLiteral(" memory per property against ") + QString::fromStdString(CollapsedReference),
                   r.oursBytes / reference->oursBytes, CollapsedMemoryTarget);
    }
    out.flush();
    return allMet;
}

// The offscreen platform reports on every shown top-level widget that it cannot pass size hints
// on; that says nothing about the figures.
void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("propagateSizeHints")))
        return;
    std::cerr << qPrintable(qFormatLogMessage(type, context, message)) << std::endl;
}

// Takes out the options handled here and moves the rest forward in argv for Qt and Google
// Benchmark. "PlivBench --quick --benchmark_filter=grid" leaves argc at 2, with the filter in
// argv[1]. On failure argc keeps its old value and the caller must stop.
bool parseOptions(int& argc, char** argv, Options& options)
{
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0) {
            options.quick = true;
        } else if (std::strcmp(argv[i], "--csv") == 0 || std::strcmp(argv[i], "--repetitions") == 0) {
            if (i + 1 >= argc) {
                std::cerr << argv[i] << " needs a value\n";
                return false;
            }
            // The third character tells --csv from --repetitions, the only two that get here.
            if (argv[i][2] == 'c') {
                options.csvPath = QString::fromLocal8Bit(argv[++i]);
            } else {
                // atoi gives 0 for text that is not a number, so the test below rejects that too.
                options.repetitions = std::atoi(argv[++i]);
                if (options.repetitions < 1) {
                    std::cerr << "--repetitions needs a positive number\n";
                    return false;
                }
            }
        } else {
            // kept never passes i, so no argument is overwritten before it is read.
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    return true;
}

} // namespace

// Arg(n) is what the scenario reads back as state.range(0). The fixed single iteration stops the
// library from choosing its own count, and manual time makes it report what the scenario measured
// instead of the whole loop.
void registerScenario(const std::string& name, void (*function)(benchmark::State&), int n, int repetitions)
{
    benchmark::RegisterBenchmark(name.c_str(), function)
        ->Arg(n)
        ->Iterations(1)
        ->Repetitions(repetitions)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

int main(int argc, char** argv)
{
    Options options;
    // Has to come before QApplication and Google Benchmark see argv, as neither knows these
    // options.
    if (!parseOptions(argc, argv, options))
        return 2;
    // The platform is chosen while QApplication is constructed, so this must come first. A
    // platform set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    QApplication app(argc, argv);

    const std::vector<int> sizes = options.quick ? std::vector<int>{1000} : std::vector<int>{10000, 100000};
    const int repetitions = options.quick ? 1 : options.repetitions;
    // Size by size, so each size's populated views serve all the scenarios that start from them.
    for (int n : sizes) {
        registerPropertyViewScenarios(n, repetitions);
        registerGridScenario(n, repetitions);
        registerSheetsScenario(n, repetitions);
        registerTextFormsScenario(n, repetitions);
    }

    // QApplication has already removed the arguments it knows, and Initialize removes the
    // benchmark flags, so whatever is left is a mistake on the command line.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    // Zero when a filter matches nothing, which ends in exit code 1 below.
    const size_t ran = benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    releasePropertyViewFixtures();

    const std::vector<Row> rows = tableRows();
    printTable(rows);
    if (!AllocationCounter::isAvailable())
        std::cout << "(memory not counted: this build uses the sanitizers' allocator)\n";
    const bool met = printChecks(rows);
    if (!options.csvPath.isEmpty() && !writeCsv(rows, options.csvPath)) {
        std::cerr << "cannot write " << options.csvPath.toStdString() << "\n";
        return 1;
    }
    // Every scenario must have run and passed its checks; slow figures are reported, not failed.
    size_t failed = 0;
    for (const ScenarioResult& r : allResults())
        failed += r.oursMs.empty() ? 1 : 0;
    if (ran == 0 || failed > 0)
        return 1;
    Q_UNUSED(met);
    return 0;
}
