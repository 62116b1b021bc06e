// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

// libFuzzer entry point for one target; FUZZ_TARGET names the function in FuzzCheck.h.
#include "FuzzCheck.h"

#include <QtWidgets/QApplication>

#include <cstdio>
#include <cstdlib>

namespace fuzz {

void check(bool condition, const char* what)
{
    if (condition)
        return;
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

} // namespace fuzz

namespace {

// Qt's own warnings about odd input (a pixel size out of range, say) are expected noise here.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "fatal: %s\n", qPrintable(message));
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    // Lives until exit, and is never destroyed: every target may need the GUI application
    // (fonts, widgets), and Qt 6 has torn down its input devices before a static application's
    // destructor would run.
    static QApplication* application = new QApplication(*argc, *argv);
    Q_UNUSED(application);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FUZZ_TARGET(data, size);
    return 0;
}
