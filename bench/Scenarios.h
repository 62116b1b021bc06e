// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIV_BENCH_SCENARIOS_H
#define PLIV_BENCH_SCENARIOS_H

#include <benchmark/benchmark.h>

#include <string>

// Registers one scenario at size n: one iteration per repetition, timed by the scenario itself.
void registerScenario(const std::string& name, void (*function)(benchmark::State&), int n, int repetitions);

void registerPropertyViewScenarios(int n, int repetitions);
// Deletes the views kept between scenarios; before the application object goes.
void releasePropertyViewFixtures();
void registerGridScenario(int n, int repetitions);
void registerSheetsScenario(int n, int repetitions);
void registerTextFormsScenario(int n, int repetitions);

#endif
