// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

// Scenario 7: value text forms both ways against QVariant's own conversions.
#include "Harness.h"
#include "Scenarios.h"

#include "PlivUiFoundation/PropertyView/QUtil.h"

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtWidgets/QSizePolicy>

namespace {

// Times the conversion of values to text and back, through QUtil on one side and QVariant on the
// other. One mixed list is built before the runs and read by both sides, so they convert the same
// data. Each side counts the values that come back equal to the original, but only the QUtil count
// has to reach n for the scenario to pass.
std::vector<QVariant> mixedValues(int n)
{
    std::vector<QVariant> values;
    values.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        // The types take turns, so i = 6 gives QPoint(6, 3) and i = 9 gives the int 333. The bool
        // case sees i = 3, 8, 13, which alternates false and true.
        switch (i % 5) {
        case 0: values.emplace_back(QRect(i, -i, 40 + i % 9, 30)); break;
        case 1: values.emplace_back(QPoint(i, i / 2)); break;
        case 2: values.push_back(QVariant::fromValue(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed))); break;
        case 3: values.emplace_back(i % 2 == 0); break;
        default: values.emplace_back(i * 37); break;
        }
    }
    return values;
}

void textForms(benchmark::State& state)
{
    const int n = int(state.range(0));
    // The same name is used for registration, and main.cpp looks up the row order and the ratio
    // target by it.
    ScenarioResult& result = scenarioResult("text forms", n);
    const std::vector<QVariant> values = mixedValues(n);
    int ourRoundTrips = 0;
    int qtRoundTrips = 0;

    Side ours;
    ours.run = [&] {
        ourRoundTrips = 0;
        QString text;
        for (const QVariant& value : values) {
            QUtil::variantToString(value, text);
            QVariant back;
            // A conversion that reports success but yields another value is not counted.
            if (QUtil::stringToVariant(text, QUtil::VariantType(value.userType()), value.typeName(), back, value) && back == value)
                ++ourRoundTrips;
        }
    };
    ours.check = [&] { return ourRoundTrips == n ? QString() : QStringLiteral("round trips: %1").arg(ourRoundTrips); };

    Side baseline;
    // No check is set here: QVariant has no text form for types such as QRect, so fewer than n
    // round trips are normal.
    baseline.run = [&] {
        qtRoundTrips = 0;
        for (const QVariant& value : values) {
            QVariant back(value.toString());
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
            // Qt 6 takes the target as a QMetaType, Qt 5 as a type id.
            const bool converted = back.convert(value.metaType());
#else
            const bool converted = back.convert(value.userType());
#endif
            if (converted && back == value)
                ++qtRoundTrips;
        }
        benchmark::DoNotOptimize(qtRoundTrips);
    };
    runSides(state, result, ours, &baseline);
}

} // namespace

void registerTextFormsScenario(int n, int repetitions)
{
    registerScenario("text forms", textForms, n, repetitions);
}
