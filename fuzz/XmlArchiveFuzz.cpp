// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

// Archive files from disk, and names and values from hosts written into archives.
#include "FuzzCheck.h"
#include "FuzzInput.h"

#include "PlivUiFoundation/Platform/PropExchangeSection.h"
#include "PlivUiFoundation/Platform/XmlPropExchange.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <string>

namespace fuzz {

namespace {

constexpr int StoredTextLimit = 1536; // bytes: 768 UTF-16 units, escaped well past 4096

// Reads every kind of value an item reads, under names items use.
void readLikeASheet(pliv::IPropExchange* archive)
{
    pliv::PropExchangeEnumeratorPtr categories(archive->EnumerateSections(L"Category"));
    for (int position = categories->StartPosition(0, true); position != 0;) {
        pliv::PropExchangeSection category(categories->NextSection(position));
        int editor = 1;
        category->ExchangeInt(L"EditorType", editor);
        unsigned int id = 0;
        category->ExchangeUInt(L"Id", id);
        bool expanded = true;
        category->ExchangeBool(L"Expanded", expanded);
        double number = 0;
        category->ExchangeDouble(L"Minimum", number);
        float single = 0;
        category->ExchangeFloat(L"Maximum", single);
        std::wstring caption;
        category->ExchangeString(L"Caption", caption);
        pliv::PropExchangeEnumeratorPtr constraints(category->EnumerateSections(L"Constraints/Constraint"));
        for (int inner = constraints->StartPosition(0, true); inner != 0;) {
            pliv::PropExchangeSection constraint(constraints->NextSection(inner));
            std::wstring text;
            constraint->ExchangeString(std::wstring(), text);
        }
    }
    pliv::PropExchangeSection missing(archive->OpenSection(L"NotThere"));
    int untouched = 42;
    missing->ExchangeInt(L"Value", untouched);
    check(untouched == 42, "a value absent from a loading archive is left alone");
}

// Host names and values are arbitrary text; the archive escapes what XML cannot carry.
std::wstring wideText(const QByteArray& bytes, bool asUtf16)
{
    if (!asUtf16)
        return QString::fromUtf8(bytes).toStdWString();
    std::wstring text;
    for (int i = 0; i + 1 < bytes.size(); i += 2)
        text.push_back(wchar_t(quint8(bytes[i]) | quint8(bytes[i + 1]) << 8));
    return text;
}

void checkStoredText(const QByteArray& bytes)
{
    const std::wstring text = wideText(bytes, !bytes.isEmpty() && (bytes[0] & 1));
    pliv::XmlPropExchange store;
    {
        pliv::PropExchangeSection section(store.OpenSection(text));
        std::wstring value = text;
        section->ExchangeString(text, value);
        std::wstring unnamed = text;
        section->ExchangeString(std::wstring(), unnamed);
        pliv::PropExchangeSection nested(section->OpenSection(L"Child"));
    }
    pliv::XmlPropExchange load;
    if (!load.loadData(store.data())) {
        // Only names too long for any XML reader do that, and then the archive is not saved.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("archive.xml"));
        QString error;
        check(!store.saveFile(path, &error) && !error.isEmpty() && !QFile::exists(path),
              "an archive that would not read back is not saved, and the reason is given");
        return;
    }
    pliv::PropExchangeSection section(load.OpenSection(text));
    std::wstring value;
    section->ExchangeString(text, value);
    check(value == text, "a named value reads back as stored under its own name");
    std::wstring unnamed;
    section->ExchangeString(std::wstring(), unnamed);
    check(unnamed == text, "the unnamed value of a section with children reads back as stored");
}

} // namespace

void xmlArchive(const std::uint8_t* data, std::size_t size)
{
    const QByteArray xml = part(data, size, 0);
    pliv::XmlPropExchange archive;
    const QByteArray empty = archive.data();
    QString error;
    if (!archive.loadData(xml, &error)) {
        check(!error.isEmpty(), "a refused archive says why");
        check(archive.data() == empty && !archive.IsLoading(), "a refused archive leaves the old tree");
    } else {
        readLikeASheet(&archive);
        const QByteArray written = archive.data();
        pliv::XmlPropExchange again;
        check(again.loadData(written, &error), "an archive written back reads again");
        check(again.data() == written, "writing an archive read from its own text changes nothing");
    }
    // Names past a few hundred characters all take the same path (too long to save once
    // escaped, above MaxNameLength); longer ones only cost time.
    checkStoredText(part(data, size, 1).left(StoredTextLimit));
}

} // namespace fuzz
