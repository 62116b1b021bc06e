// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWFIELDS_P_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWFIELDS_P_H

#include "PlivUiFoundation/PropertyView/QPropertyViewItem_p.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtWidgets/QSizePolicy>

#include <vector>

class QPropertyViewItem;
class QPropertyViewItemProperty;
class QPropertyViewModel;
class QWidget;

/**
 * Properties of the types field rows show: their metadata make the records of field rows, so
 * that a field row edits and paints as a property of the field's own type.
 */
class QPropertyViewFieldTypes : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int integer MEMBER integer)
    Q_PROPERTY(double real MEMBER real)
    Q_PROPERTY(bool flag MEMBER flag)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QSizePolicy::Policy policy MEMBER policy)

public:
    int integer = 0;
    double real = 0;
    bool flag = false;
    QString text;
    QSizePolicy::Policy policy = QSizePolicy::Fixed;
};

/**
 * The rows below a compound value (one per field) or a flags value (one per single-bit key).
 *
 * A field row is an item whose property record describes the field (see
 * QPropertyViewItemProperty::field); it keeps no value: it reads its field from its parent's
 * value and writes by replacing the field in the parent's whole value, which the parent then
 * writes by its own path. Field rows are not among their parent's children, so that lookups,
 * changed values and printing never meet them; the model lists them below the parent, made
 * when a view first asks for them.
 */
class QPropertyViewFields
{
public:
    /** How many field rows \a item gets under the model's features; 0 for none. */
    static int count(const QPropertyViewModel* model, const QPropertyViewItem* item);
    /** The field rows of \a item, made on first call; empty when it gets none. */
    static const std::vector<QPropertyViewItem*>& rows(QPropertyViewModel* model, QPropertyViewItem* item);
    /** The field rows made for \a item so far, or null. */
    static const std::vector<QPropertyViewItem*>* madeRows(const QPropertyViewModel* model,
                                                           const QPropertyViewItem* item);
    /** Deletes the field rows made for \a item (being deleted itself). */
    static void drop(QPropertyViewModel* model, const QPropertyViewItem* item);
    /** Deletes every field row of the model (its features change). */
    static void dropAll(QPropertyViewModel* model);
    /** Tells views that the made field rows of \a item show new values. */
    static void announce(QPropertyViewModel* model, const QPropertyViewItem* item);

    /** The field \a row shows; invalid with \a mixed set when the parent's objects differ in it. */
    static QVariant value(const QPropertyViewItem* row, bool& mixed);
    /** The field of the parent's value at its construction that \a row shows. */
    static QVariant initialValue(const QPropertyViewItem* row);
    /** Replaces the field in the parent's whole value and has the parent store it. */
    static bool setData(QPropertyViewItem* row, const QVariant& value);
    /** Toggles a bool field or a flag; false for other fields. */
    static bool click(QPropertyViewItem* row);
    /** The editor a field needs beyond its type's own (font family), or null. */
    static QWidget* createEditor(QPropertyViewItem* row, QWidget* parent);
    /** Adjusts the editor its type made for \a row (colour channels take 0 to 255). */
    static void adjustEditor(const QPropertyViewItem* row, QWidget* editor);
    /** \a item's value is edited in its field rows only (flags with FlagRows): it opens no editor. */
    static bool editsInRows(const QPropertyViewItem* item);

    /** Releases the field records a property record made. */
    static void releaseRecords(const QPropertyViewItemProperty* property);
    /**
     * Writes the fields \a parent, a row of several objects, holds into each object's own
     * value, and forgets them.
     */
    static bool writeHeldFields(QPropertyViewItem* parent);
    /** The shown name of field row \a row in the language of the moment. */
    static QString title(const QPropertyViewItem* row);

private:
    static bool writeFields(QPropertyViewItem* parent, const QPropertyViewItemPrivate::HeldFields& fields);
};

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWFIELDS_P_H
