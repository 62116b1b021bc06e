#include "PropertyWidget.h"

#include "PlivUiFoundation/Platform/StringUtils.h"
#include "PlivUiFoundation/PropertyWidget/ClassFactory.h"
#include "PlivUiFoundation/PropertyWidget/PropExchangeHelpers_p.h"
#include "PlivUiFoundation/PropertyWidget/PropertyWidgetItem.h"

#include <QtCore/QPointer>

#include <vector>

namespace {

// Makes the item a definition section names under "Class" and lets it read its entries.
PropertyWidgetItem* createItem(pliv::IPropExchange* section)
{
    // Made once: a wide literal passed as std::wstring allocates on every call.
    static const std::wstring classKey(L"Class");
    QString className = QStringLiteral("PropertyWidgetItem");
    pliv::PropExchangeUtils::PX_Value(section, classKey, className);
    // The factory takes wide names to UTF-8 through QString; basic text needs no detour.
    auto* factory = pliv::ClassFactory<PropertyWidgetItem>::Get();
    PropertyWidgetItem* item = pliv::PropExchangeHelpers::isBasicText(className)
        ? factory->Create(className.toStdString())
        : factory->Create(className.toStdWString());
    if (item)
        item->DoPropExchange(section);
    return item;
}

// StringUtils::Trim with white space, without a second copy for the names that need no trimming.
std::wstring trimmed(std::wstring text)
{
    const auto isSpace = [](wchar_t c) { return c == L' ' || (c >= L'\t' && c <= L'\r'); };
    if (text.empty() || (!isSpace(text.front()) && !isSpace(text.back())))
        return text;
    return pliv::StringUtils::Trim(text, nullptr);
}

void applyExpansion(QPropertyWidgetItem* item)
{
    if (item->isExpanded())
        item->expand();
    else
        item->collapse();
}

// The persistent items beneath parent that take part in a value exchange.
void collectValueItems(const QPropertyWidgetItem* parent, std::vector<QPointer<PropertyWidgetItem>>& items)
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
    forEachSection(exchange, categoryPath, [this](pliv::IPropExchange* categorySection) {
        PropertyWidgetItem* category = createItem(categorySection);
        if (!category)
            return;
        // Refused only for an item that sits in a tree already: a host's creator handed out
        // an item it does not give away, so it is neither placed nor deleted here.
        if (!addCategory(category->caption(), category))
            return;
        // Guarded: expanding rows reaches the view, and a host's slot there may empty the grid.
        const QPointer<PropertyWidgetItem> guard(category);
        forEachSection(categorySection, itemPath, [&guard](pliv::IPropExchange* entrySection) {
            if (!guard)
                return;
            PropertyWidgetItem* item = createItem(entrySection);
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
    // Guarded: a host's slot on valueChanged may take items out of the grid while loading.
    std::vector<QPointer<PropertyWidgetItem>> items;
    const QList<QPropertyWidgetItem*> topLevel = categories();
    for (const QPropertyWidgetItem* category : topLevel)
        collectValueItems(category, items);

    for (const QPointer<PropertyWidgetItem>& item : items) {
        if (!item)
            continue;
        const std::wstring section = trimmed(item->section());
        if (!section.empty()) {
            pliv::PropExchangeSection sectionExchange(exchange->OpenSection(section));
            if (&sectionExchange)
                item->DoValueExchange(&sectionExchange);
        } else if (!pliv::StringUtils::Trim(item->propName(), nullptr).empty()) {
            item->DoValueExchange(exchange);
        }
    }
}
