// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PropertyWidget.h"

#include "PlivUiFoundation/Platform/StringUtils.h"
#include "PlivUiFoundation/PropertyWidget/ClassFactory.h"
#include "PlivUiFoundation/PropertyWidget/PropExchangeHelpers_p.h"
#include "PlivUiFoundation/PropertyWidget/PropertyWidgetItem.h"
#include "PlivUiFoundation/PropertyWidget/PropertyWidgetItemAccess_p.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetItemGuard_p.h"

#include <QtCore/QPointer>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Class names as the factory takes them. A definition names the same few classes again and
// again, so each is converted once per sheet built.
class ClassNames
{
public:
    PropertyWidgetItem* create(QStringView className)
    {
        auto* factory = pliv::ClassFactory<PropertyWidgetItem>::Get();
        // The factory takes wide names to UTF-8 through QString; basic text needs no detour.
        if (!pliv::PropExchangeHelpers::isBasicText(className))
            return factory->Create(className.toString().toStdWString());
        for (const auto& known : m_names) {
            if (known.first == className)
                return factory->Create(known.second);
        }
        const QString text = className.toString();
        std::string name = text.toStdString();
        if (m_names.size() < MaxNames)
            m_names.emplace_back(text, name);
        return factory->Create(name);
    }

private:
    static constexpr size_t MaxNames = 16;
    std::vector<std::pair<QString, std::string>> m_names;
};

// Makes the item a definition section names under "Class" and lets it read its entries.
PropertyWidgetItem* createItem(pliv::IPropExchange* section, ClassNames& classNames)
{
    // Made once: a wide literal passed as std::wstring allocates on every call.
    static const std::wstring classKey(L"Class");
    // Only looked at, never kept: the archive's own text serves without a copy.
    const auto archive = pliv::XmlPropExchangeShortcut::loading(section);
    const std::optional<QStringView> stored = archive ? archive.plainText(classKey) : std::nullopt;
    PropertyWidgetItem* item = nullptr;
    if (stored) {
        item = classNames.create(*stored);
    } else {
        QString className = QStringLiteral("PropertyWidgetItem");
        pliv::PropExchangeUtils::PX_Value(section, classKey, className);
        item = classNames.create(className);
    }
    if (item)
        item->DoPropExchange(section);
    return item;
}

bool isSpace(wchar_t c)
{
    return c == L' ' || (c >= L'\t' && c <= L'\r');
}

// Whether StringUtils::Trim with white space would change text.
bool needsTrim(const std::wstring& text)
{
    return !text.empty() && (isSpace(text.front()) || isSpace(text.back()));
}

bool isBlank(const std::wstring& text)
{
    return std::all_of(text.begin(), text.end(), isSpace);
}

// The value sections a sheet opens, one per item. An item whose section has the name of the
// one before it shares that one's handle when the archive is the library's own: OpenSection
// would find the same section again (sections are only ever appended, and the first of a
// name is the one opened), unless the archive was reloaded or turned around meanwhile, or the
// section was the empty stand-in a loading archive gives for an absent name. Any other
// archive gets an OpenSection and a fresh handle for every item, as the items expect.
class ValueSections
{
public:
    explicit ValueSections(pliv::IPropExchange* exchange)
        : m_exchange(exchange) {}

    pliv::IPropExchange* open(const std::wstring& name)
    {
        const auto archive = pliv::XmlPropExchangeShortcut::of(m_exchange);
        if (m_section && m_shared && archive && archive.generation() == m_generation && name == m_name)
            return &*m_section;
        m_section.reset();
        m_section.emplace(m_exchange->OpenSection(name));
        pliv::IPropExchange* section = &*m_section;
        const auto opened = pliv::XmlPropExchangeShortcut::of(section);
        m_shared = archive && opened && opened.isAttached();
        if (m_shared) {
            m_generation = archive.generation();
            m_name = name;
        }
        return section;
    }

    // Called once the item has exchanged its value.
    void done()
    {
        if (!m_shared)
            m_section.reset();
    }

private:
    pliv::IPropExchange* m_exchange;
    std::optional<pliv::PropExchangeSection> m_section;
    bool m_shared = false;
    std::uint64_t m_generation = 0;
    std::wstring m_name;
};

void applyExpansion(QPropertyWidgetItem* item)
{
    if (item->isExpanded())
        item->expand();
    else
        item->collapse();
}

// The persistent items beneath parent that take part in a value exchange.
void collectValueItems(const QPropertyWidgetItem* parent, std::vector<QPropertyWidgetItem*>& items)
{
    for (QPropertyWidgetItem* child : parent->children()) {
        auto* item = qobject_cast<PropertyWidgetItem*>(child);
        if (!item)
            continue;
        if (item->isCategory())
            collectValueItems(item, items);
        else
            items.emplace_back(item);
    }
}

} // namespace

PropertyWidget::PropertyWidget(QWidget* parent)
    : QPropertyWidget(parent)
{
}

void PropertyWidget::DoPropExchange(pliv::IPropExchange* exchange)
{
    // Made once: a wide literal passed as std::wstring allocates on every call.
    static const std::wstring categoryPath(L"Category"), itemPath(L"PropertyItem");
    using pliv::PropExchangeHelpers::forEachSection;
    // The structure is only ever read; a storing archive has nothing to build from.
    if (!exchange || !exchange->IsLoading())
        return;
    ClassNames classNames;
    forEachSection(exchange, categoryPath, [this, &classNames](pliv::IPropExchange* categorySection) {
        PropertyWidgetItem* category = createItem(categorySection, classNames);
        if (!category)
            return;
        // Refused only for an item that sits in a tree already: a host's creator handed out
        // an item it does not give away, so it is neither placed nor deleted here.
        if (!addCategory(category->caption(), category))
            return;
        // Guarded: expanding rows reaches the view, and a host's slot there may empty the grid.
        const QPointer<PropertyWidgetItem> guard(category);
        forEachSection(categorySection, itemPath, [&guard, &classNames](pliv::IPropExchange* entrySection) {
            if (!guard)
                return;
            PropertyWidgetItem* item = createItem(entrySection, classNames);
            if (!item)
                return;
            if (!guard->addChildItem(item))
                return; // placed elsewhere already, like a refused category
            if (!item->children().isEmpty())
                applyExpansion(item);
        });
        if (guard)
            applyExpansion(guard);
    });
}

void PropertyWidget::DoValueExchange(pliv::IPropExchange* exchange)
{
    if (!exchange)
        return;
    std::vector<QPropertyWidgetItem*> items;
    const QList<QPropertyWidgetItem*> topLevel = categories();
    for (const QPropertyWidgetItem* category : topLevel)
        collectValueItems(category, items);
    // Guarded: a host's slot on valueChanged may take items out of the grid while loading.
    const QPropertyWidgetItemGuard guard(items);

    ValueSections sections(exchange);
    for (QPropertyWidgetItem* entry : items) {
        if (!entry)
            continue;
        auto* item = static_cast<PropertyWidgetItem*>(entry);
        const std::wstring& section = PropertyWidgetItemAccess::section(*item);
        if (!isBlank(section)) {
            std::wstring trimmedSection;
            if (needsTrim(section))
                trimmedSection = pliv::StringUtils::Trim(section, nullptr);
            pliv::IPropExchange* sectionExchange = sections.open(trimmedSection.empty() ? section : trimmedSection);
            if (sectionExchange)
                item->DoValueExchange(sectionExchange);
            sections.done();
        } else if (!isBlank(PropertyWidgetItemAccess::propName(*item))) {
            item->DoValueExchange(exchange);
        }
    }
}
