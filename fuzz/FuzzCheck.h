// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef FUZZ_FUZZCHECK_H
#define FUZZ_FUZZCHECK_H

#include <cstddef>
#include <cstdint>

// The bodies of the fuzz targets. They run under libFuzzer (fuzz/FuzzEntry.cpp) and are
// replayed over the committed corpora by the robustness tests, so that every input that
// once failed stays a regression test in the ordinary builds too.
namespace fuzz {

// Reports a broken invariant. The fuzz entry point aborts, so that libFuzzer keeps the input;
// the test replay records the message and fails the row.
void check(bool condition, const char* what);

void qutilText(const std::uint8_t* data, std::size_t size);
void enumText(const std::uint8_t* data, std::size_t size);
void colorText(const std::uint8_t* data, std::size_t size);
void xmlArchive(const std::uint8_t* data, std::size_t size);
void sheet(const std::uint8_t* data, std::size_t size);
void viewPattern(const std::uint8_t* data, std::size_t size);

} // namespace fuzz

#endif // FUZZ_FUZZCHECK_H
