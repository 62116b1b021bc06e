// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PropertyWidgetItem.h"

#include "PlivUiFoundation/PropertyWidget/PropExchangeHelpers_p.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetItemConstraints.h"
#include "PlivUiFoundation/QtCompat_p.h"

#include <QtCore/QMetaType>

namespace {

// The null value of a type number read from a definition; an invalid variant for a number
// that names no type, so that garbage never reaches QVariant's constructor.
QVariant nullValueOfType(int type)
{
    if (type <= QMetaType::UnknownType || type == QMetaType::Void || !QMetaType::isRegistered(type))
        return QVariant();
    return pliv::QtCompat::nullValue(type);
}

void readConstraint(pliv::IPropExchange* section, QPropertyWidgetItemConstraints* constraints)
{
    using pliv::PropExchangeUtils::PX_Value;
    QString text;
    PX_Value(section, L"", text);
    int type = QMetaType::QString;
    section->ExchangeInt(L"Type", type);
    type = pliv::QtCompat::typeFromQt5Number(type);
    // Without "UserData" the data stays invalid, so the choice stands for its text; reading
    // it into the preset would give every such choice the same empty or zero data, and a
    // value could then never tell them apart.
    QVariant data;
    if (pliv::PropExchangeHelpers::loadedValue(section, L"UserData", QString(), QStringLiteral("?"))) {
        data = nullValueOfType(type);
        PX_Value(section, L"UserData", data, type);
    }
    constraints->addConstraint(text, data);
}

} // namespace

PropertyWidgetItem::PropertyWidgetItem()
    : QPropertyWidgetItem(QString())
{
    m_expanded = true;
}

PropertyWidgetItem::PropertyWidgetItem(const QString& caption)
    : QPropertyWidgetItem(caption)
{
}

std::wstring PropertyWidgetItem::section() const
{
    return m_section;
}

void PropertyWidgetItem::setSection(const std::wstring& section)
{
    m_section = section;
}

std::wstring PropertyWidgetItem::propName() const
{
    return m_propName;
}

void PropertyWidgetItem::setPropName(const std::wstring& propName)
{
    m_propName = propName;
}

void PropertyWidgetItem::DoPropExchange(pliv::IPropExchange* exchange)
{
    // Made once: a wide literal passed as std::wstring allocates on every call.
    static const std::wstring idKey(L"Id"), editorTypeKey(L"EditorType"), sectionKey(L"Section"),
        propNameKey(L"PropName"), captionKey(L"Caption"), descriptionKey(L"Description"), expandedKey(L"Expanded"),
        constraintsPath(L"Constraints/Constraint");
    using pliv::PropExchangeUtils::PX_Value;
    if (!exchange)
        return;

    unsigned int itemId = id();
    PX_Value(exchange, idKey, itemId);
    setId(itemId);

    int type = editorType();
    exchange->ExchangeInt(editorTypeKey, type);
    setEditorType(static_cast<QPropertyWidgetEditorType>(type));

    PX_Value(exchange, sectionKey, m_section);
    PX_Value(exchange, propNameKey, m_propName);

    QString text = caption();
    PX_Value(exchange, captionKey, text);
    setCaption(text);

    text = description();
    PX_Value(exchange, descriptionKey, text);
    setDescription(text);

    bool expandedFlag = isExpanded();
    PX_Value(exchange, expandedKey, expandedFlag);
    m_expanded = expandedFlag;

    // Choices are only ever read: a storing archive has no constraint sections to visit.
    if (!exchange->IsLoading())
        return;
    // The list is made only for an item that has choices: most have none.
    pliv::PropExchangeHelpers::forEachSection(
        exchange, constraintsPath, [this](pliv::IPropExchange* section) { readConstraint(section, constraints()); });
}

void PropertyWidgetItem::DoValueExchange(pliv::IPropExchange* exchange)
{
    if (!exchange)
        return;
    if (!exchange->IsLoading()) {
        QString text = pliv::QtCompat::toString(value());
        pliv::PropExchangeUtils::PX_Value(exchange, m_propName, text);
        return;
    }
    const auto loaded = pliv::PropExchangeHelpers::loadedValue(exchange, m_propName, QString(), QStringLiteral("?"));
    if (loaded)
        setValue(QVariant(*loaded));
}
