// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef TESTS_ROBUSTNESS_RANDOMSTEPS_H
#define TESTS_ROBUSTNESS_RANDOMSTEPS_H

#include <QtCore/QRandomGenerator>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdio>
#include <functional>
#include <vector>

// Runs seeded random sequences of named steps. PLIV_ROBUSTNESS_SEED replays one seed and
// PLIV_ROBUSTNESS_STEPS sets the length. The seed, step number and step name of the step
// under way are printed when the process dies in it (an item model tester's fatal check, a
// sanitizer report), so a failure can be replayed exactly.
class RandomSteps
{
public:
    struct Step
    {
        const char* name;
        std::function<void()> run;
    };

    static QList<quint32> seeds(const QList<quint32>& defaults)
    {
        bool ok = false;
        const quint32 seed = qEnvironmentVariable("PLIV_ROBUSTNESS_SEED").toUInt(&ok);
        return ok ? QList<quint32>{seed} : defaults;
    }
    static int stepCount(int fallback)
    {
        bool ok = false;
        const int steps = qEnvironmentVariableIntValue("PLIV_ROBUSTNESS_STEPS", &ok);
        return ok && steps > 0 ? steps : fallback;
    }

    explicit RandomSteps(quint32 seed)
        : m_seed(seed), m_random(seed) {}

    QRandomGenerator& random() { return m_random; }
    int bounded(int count) { return int(m_random.bounded(quint32(count))); }
    bool chance(int percent) { return bounded(100) < percent; }
    template <typename T>
    const T& pick(const std::vector<T>& from) { return from[size_t(bounded(int(from.size())))]; }
    QString pick(const QStringList& from) { return from.at(bounded(from.size())); }

    // Each step carries a weight: how often it comes up relative to the others.
    void run(const std::vector<std::pair<int, Step>>& steps, int count)
    {
        int total = 0;
        for (const auto& step : steps)
            total += step.first;
        const QtMessageHandler previous = qInstallMessageHandler(report);
        current() = this;
        for (m_step = 0; m_step < count; ++m_step) {
            int ticket = bounded(total);
            for (const auto& step : steps) {
                ticket -= step.first;
                if (ticket < 0) {
                    m_name = step.second.name;
                    step.second.run();
                    break;
                }
            }
        }
        current() = nullptr;
        qInstallMessageHandler(previous);
    }

    QString where() const
    {
        return QStringLiteral("seed %1, step %2 (%3)").arg(m_seed).arg(m_step).arg(QLatin1String(m_name));
    }

private:
    static RandomSteps*& current()
    {
        static RandomSteps* steps = nullptr;
        return steps;
    }
    static void report(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type != QtFatalMsg && type != QtCriticalMsg)
            return;
        if (RandomSteps* steps = current())
            std::fprintf(stderr, "%s: %s\nreplay with PLIV_ROBUSTNESS_SEED=%u\n", qPrintable(steps->where()),
                         qPrintable(message), steps->m_seed);
        if (type == QtFatalMsg)
            std::abort();
    }

    quint32 m_seed;
    QRandomGenerator m_random;
    int m_step = 0;
    const char* m_name = "";
};

#endif // TESTS_ROBUSTNESS_RANDOMSTEPS_H
