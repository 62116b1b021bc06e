// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

// Loads the library with dlopen, as a host loading it as an add-in would, prints the class of
// the item the factory makes for each name given on the command line (or "-" for none), and
// unloads the library again. Deliberately not linked against the library, so the load is the
// only thing that can have registered anything.
#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtWidgets/QApplication>

#include <dlfcn.h>

#include <cstdio>
#include <string>

namespace {

// Itanium-ABI names of pliv::ClassFactory<PropertyWidgetItem>::Get() and
// Create(const std::string&); a non-virtual member takes its object as the first argument.
const char* const GetSymbol = "_ZN4pliv12ClassFactoryI18PropertyWidgetItemE3GetEv";
const char* const CreateSymbol =
    "_ZN4pliv12ClassFactoryI18PropertyWidgetItemE6CreateERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE";

using GetFunction = void* (*)();
using CreateFunction = QObject* (*)(void*, const std::string&);

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s library [class names...]\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv); // the items may make widgets
    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "dlopen: %s\n", dlerror());
        return 3;
    }
    auto get = reinterpret_cast<GetFunction>(dlsym(library, GetSymbol));
    auto create = reinterpret_cast<CreateFunction>(dlsym(library, CreateSymbol));
    if (!get || !create) {
        std::fprintf(stderr, "factory symbols not found\n");
        return 4;
    }
    void* factory = get();
    for (int i = 2; i < argc; ++i) {
        QObject* item = create(factory, std::string(argv[i]));
        std::printf("%s %s\n", argv[i], item ? item->metaObject()->className() : "-");
        delete item;
    }
    std::fflush(stdout);
    if (dlclose(library) != 0) {
        std::fprintf(stderr, "dlclose: %s\n", dlerror());
        return 5;
    }
    return 0;
}
