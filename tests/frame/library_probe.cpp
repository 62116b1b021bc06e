// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

// Loads the library the way an add-in host does and reports, as "stage.key=value" lines,
// what the process can see before loading, while loaded and after unloading.
// It must not link the library: the test is about what loading and unloading it does.
//   library_probe LIBRARY_PATH
#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QResource>
#include <QtGui/QImage>

#include <dlfcn.h>

#include <cstdio>

namespace {

const char* const images[] = {":/Images/SelectColor.png", ":/Images/ZoomAll.png"};

void print(const char* stage, const QByteArray& key, const QByteArray& value)
{
    std::printf("%s.%s=%s\n", stage, key.constData(), value.constData());
}

// Size, bit depth and colour type as the PNG header states them, and how rcc stored the file.
void reportImage(const char* stage, const char* path)
{
    const QByteArray key = QByteArray(path).mid(QByteArray(":/Images/").size());
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly)) {
        print(stage, key, "absent");
        return;
    }
    const QByteArray png = file.readAll();
    const QImage image = QImage::fromData(png, "PNG");
    const auto byteAt = [&png](int i) { return i < png.size() ? int(uchar(png[i])) : -1; };
    const bool compressed = QResource(QString::fromLatin1(path)).compressionAlgorithm() != QResource::NoCompression;
    print(stage, key,
          QByteArray::number(image.width()) + "x" + QByteArray::number(image.height()) + " depth "
              + QByteArray::number(byteAt(24)) + " colour-type " + QByteArray::number(byteAt(25))
              + (compressed ? " compressed" : " stored"));
}

// Everything the library registers at load time that a host can observe goes here.
void report(const char* stage)
{
    for (const char* path : images)
        reportImage(stage, path);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv); // PNG decoding needs no platform plugin
    if (argc != 2) {
        std::fprintf(stderr, "usage: library_probe LIBRARY_PATH\n");
        return 2;
    }
    report("before");

    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "dlopen failed: %s\n", dlerror());
        return 1;
    }
    report("loaded");

    using EntryPoint = void (*)();
    const auto initialize = reinterpret_cast<EntryPoint>(dlsym(library, "InitializeAddin"));
    const auto uninitialize = reinterpret_cast<EntryPoint>(dlsym(library, "UnInitializeAddin"));
    print("loaded", "InitializeAddin", initialize ? "found" : "missing");
    print("loaded", "UnInitializeAddin", uninitialize ? "found" : "missing");
    if (initialize && uninitialize) {
        // Any number of calls in any order, and nothing changes.
        uninitialize();
        initialize();
        initialize();
        uninitialize();
        initialize();
        uninitialize();
        report("called");
    }

    if (dlclose(library) != 0) {
        std::fprintf(stderr, "dlclose failed: %s\n", dlerror());
        return 1;
    }
    // Still mapped means dlclose could not unload it (for instance because of unique symbols).
    void* stillMapped = dlopen(argv[1], RTLD_NOW | RTLD_NOLOAD);
    print("unloaded", "mapped", stillMapped ? "yes" : "no");
    if (stillMapped)
        dlclose(stillMapped);
    report("unloaded");
    std::fflush(stdout);
    return 0;
}
