// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetItemConstraints.h"
#include "PlivUiFoundation/QtCompat_p.h"

// Keeps the choices in a vector of unique_ptr and sends removal and the indexed getters and
// setters through entry(), whose null stands for an index out of range. Searches scan from index 0
// and compare text or data. The current index is a bare number beside the vector, resolved only
// when its text is read or set. The item is recorded but not made the QObject parent, so QObject
// does not delete this list with it.
QPropertyWidgetItemConstraints::QPropertyWidgetItemConstraints(QPropertyWidgetItem* item)
    : owner(item)
{
}

QPropertyWidgetItemConstraints::~QPropertyWidgetItemConstraints() = default;

void QPropertyWidgetItemConstraints::addConstraint(const QIcon& icon, const QString& text, const QVariant& data)
{
    // The choice gets no QObject parent, which leaves the vector as its sole owner.
    auto constraint = std::make_unique<QPropertyWidgetItemConstraint>();
    constraint->text = text;
    constraint->icon = icon;
    // Adding "Red" with an invalid QVariant stores "Red" as data, so findData("Red") finds it.
    constraint->data = data.isValid() ? data : QVariant(text);
    entries.push_back(std::move(constraint));
}

void QPropertyWidgetItemConstraints::addConstraint(const QString& text, const QVariant& data)
{
    addConstraint(QIcon(), text, data);
}

void QPropertyWidgetItemConstraints::removeConstraint(int i)
{
    // Later choices move down by one. With three choices and current at 2, removing choice 0
    // leaves current past the end, and currentText() turns empty.
    if (entry(i))
        entries.erase(entries.begin() + i);
}

int QPropertyWidgetItemConstraints::count() const
{
    return int(entries.size());
}

QPropertyWidgetItemConstraint* QPropertyWidgetItemConstraints::entry(int i) const
{
    // The sign is tested before the cast, which would turn -1 into a huge index. The list keeps
    // ownership of the pointer.
    return i >= 0 && i < count() ? entries[std::size_t(i)].get() : nullptr;
}

QString QPropertyWidgetItemConstraints::constraintText(int i) const
{
    const QPropertyWidgetItemConstraint* constraint = entry(i);
    return constraint ? constraint->text : QString();
}

QIcon QPropertyWidgetItemConstraints::constraintIcon(int i) const
{
    const QPropertyWidgetItemConstraint* constraint = entry(i);
    return constraint ? constraint->icon : QIcon();
}

QVariant QPropertyWidgetItemConstraints::constraintData(int i) const
{
    const QPropertyWidgetItemConstraint* constraint = entry(i);
    return constraint ? constraint->data : QVariant();
}

void QPropertyWidgetItemConstraints::setConstraintText(int i, const QString& text)
{
    if (QPropertyWidgetItemConstraint* constraint = entry(i))
        constraint->text = text;
}

void QPropertyWidgetItemConstraints::setConstraintIcon(int i, const QIcon& icon)
{
    if (QPropertyWidgetItemConstraint* constraint = entry(i))
        constraint->icon = icon;
}

void QPropertyWidgetItemConstraints::setConstraintData(int i, const QVariant& data)
{
    if (QPropertyWidgetItemConstraint* constraint = entry(i))
        constraint->data = data;
}

int QPropertyWidgetItemConstraints::findText(const QString& text) const
{
    for (int i = 0; i < count(); ++i) {
        if (entries[std::size_t(i)]->text == text)
            return i;
    }
    return -1;
}

int QPropertyWidgetItemConstraints::findData(const QVariant& data) const
{
    for (int i = 0; i < count(); ++i) {
        // With data 1, 2, 2 a search for 2 answers 1; the last choice is never reached.
        if (pliv::QtCompat::equal(entries[std::size_t(i)]->data, data))
            return i;
    }
    return -1;
}

int QPropertyWidgetItemConstraints::currentIndex() const
{
    return current;
}

void QPropertyWidgetItemConstraints::setCurrentIndex(int index)
{
    current = index;
}

QString QPropertyWidgetItemConstraints::currentText() const
{
    return constraintText(current);
}

void QPropertyWidgetItemConstraints::setCurrentText(const QString& text)
{
    // Only the text changes: a choice added as "Red" without data and renamed "Blue" still stands
    // for "Red".
    setConstraintText(current, text);
}
