// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

// The PlivUiFoundation gallery: every widget of the library on one of three pages.
//
//   gallery [--language zh|en] [--data-dir DIR] [--screenshot DIR]
//
// --screenshot writes one PNG per page, one of the property view in the dark palette, and one
// per editing feature of the property view
// (editing-<feature>.png), into DIR and exits (with the offscreen platform when
// there is no display). Without --data-dir, the property sheet keeps its values in the
// application data folder; screenshots use a fresh temporary folder instead.

#include "GalleryWindow.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QDir>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    QApplication::setOrganizationName(QStringLiteral("PlivUiFoundation"));
    QApplication::setApplicationName(QStringLiteral("Gallery"));
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows every widget of PlivUiFoundation."));
    parser.addHelpOption();
    const QCommandLineOption language(QStringLiteral("language"),
                                      QStringLiteral("zh (the library's source texts) or en; default: the system's."),
                                      QStringLiteral("code"));
    const QCommandLineOption dataDir(QStringLiteral("data-dir"),
                                     QStringLiteral("Folder for the property sheet's values."), QStringLiteral("dir"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Write a PNG of every page and editing feature into dir and exit."),
                                        QStringLiteral("dir"));
    parser.addOptions({language, dataDir, screenshot});
    parser.process(app);

    const bool screenshots = parser.isSet(screenshot);
    std::unique_ptr<QTemporaryDir> scratch;
    QString folder = parser.value(dataDir);
    if (folder.isEmpty() && screenshots) {
        scratch = std::make_unique<QTemporaryDir>();
        folder = scratch->path();
    }
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);

    GalleryWindow window(QDir(folder).filePath(QStringLiteral("sheet-values.xml")));
    const QString code = parser.isSet(language) ? parser.value(language) : QLocale().name();
    window.setLanguage(code.startsWith(QLatin1String("en")) ? GalleryWindow::English : GalleryWindow::Chinese);
    window.show();

    if (screenshots) {
        if (!window.saveScreenshots(parser.value(screenshot))) {
            std::fprintf(stderr, "gallery: cannot write the screenshots into %s\n", qPrintable(parser.value(screenshot)));
            return 1;
        }
        return 0;
    }
    return app.exec();
}
