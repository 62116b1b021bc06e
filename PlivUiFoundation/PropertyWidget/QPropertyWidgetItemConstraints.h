// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETITEMCONSTRAINTS_H
#define PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETITEMCONSTRAINTS_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetItemConstraint.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtGui/QIcon>

#include <memory>
#include <vector>

class QPropertyWidgetItem;

/// \ingroup propertygrid
/// The ordered choices of a grid item. They fill the item's combo-box editor and translate
/// between values and the texts shown for them.
///
/// Every operation that takes an index accepts any int: outside 0 to count() - 1 getters answer
/// an empty text, a null icon or an invalid QVariant, and setters change nothing. The same holds
/// for currentText() and setCurrentText() while currentIndex() is outside that range.
class PLIVUIFOUNDATION_EXPORT QPropertyWidgetItemConstraints : public QObject
{
    Q_OBJECT

public:
    /// A list belonging to @p item; the item owns it.
    explicit QPropertyWidgetItemConstraints(QPropertyWidgetItem* item);
    ~QPropertyWidgetItemConstraints() override; ///< Deletes every choice.

    /// Appends a choice. An invalid @p data makes the choice stand for its own text.
    void addConstraint(const QIcon& icon, const QString& text, const QVariant& data);
    void addConstraint(const QString& text, const QVariant& data); ///< Appends a choice without an icon.
    /// Deletes choice @p i; ignores an index out of range. currentIndex() keeps its value.
    void removeConstraint(int i);

    int count() const; ///< The number of choices.

    QString constraintText(int i) const;                 ///< The text of choice `i`.
    QIcon constraintIcon(int i) const;                   ///< The icon of choice `i`.
    QVariant constraintData(int i) const;                ///< The value choice `i` stands for.
    void setConstraintText(int i, const QString& text);  ///< Sets the text of choice `i`.
    void setConstraintIcon(int i, const QIcon& icon);    ///< Sets the icon of choice `i`.
    void setConstraintData(int i, const QVariant& data); ///< Sets the value of choice `i`, as it is.

    /// The first choice whose text equals @p text (case-sensitive), or -1.
    int findText(const QString& text) const;
    /// The first choice whose data equals @p data (QVariant equality), or -1.
    int findData(const QVariant& data) const;

    /// The index last stored; it is not kept in step with the list.
    int currentIndex() const;
    void setCurrentIndex(int index); ///< Stores `index`, in range or not.
    /// The text of the choice at currentIndex().
    QString currentText() const;
    /// Renames the choice at currentIndex(); it does not look for a choice with @p text.
    void setCurrentText(const QString& text);

private:
    QPropertyWidgetItemConstraint* entry(int i) const;

    QPropertyWidgetItem* owner;
    std::vector<std::unique_ptr<QPropertyWidgetItemConstraint>> entries;
    int current = -1;
};

#endif // PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETITEMCONSTRAINTS_H
