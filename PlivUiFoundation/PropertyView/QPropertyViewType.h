// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWTYPE_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWTYPE_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewDelegate.h"

#include <QtCore/QString>
#include <QtCore/QVariant>

class QModelIndex;
class QPainter;
class QStyleOptionViewItem;
class QPropertyViewEditorFactory;
class QPropertyViewItem;

/**
 * \ingroup propertyview
 * How the property view paints, describes and stores the values of one declared type.
 *
 * Derive from it, and register an instance with QPropertyViewMgr::addType under the type name
 * the meta-property reports ("int", "QColor", a host type's name); the manager owns it.
 */
class PLIVUIFOUNDATION_EXPORT QPropertyViewType
{
public:
    QPropertyViewType() = default;                                    ///< An unregistered type with a margin of 4.
    QPropertyViewType(const QPropertyViewType&) = default;            ///< Copies name and margin.
    QPropertyViewType& operator=(const QPropertyViewType&) = default; ///< Copies name and margin.
    virtual ~QPropertyViewType();                                     ///< Destroyed by the manager that owns it.

    /**
     * A newly created editor factory for this type (the caller takes ownership), or null when
     * the type has no editor of its own and the item's default editor should be used.
     */
    virtual QPropertyViewEditorFactory* getEditor() const = 0;
    /** Stores a value that came from the editor; the default calls item->setData() and answers true. */
    virtual bool setEditorData(QPropertyViewItem* item, const QVariant& value);
    /** Paints the value cell; the default draws the value's text with delegate->drawString(). */
    virtual void draw(QPropertyViewItem* item, const QPropertyViewDelegate* delegate, QPainter* painter,
                      const QStyleOptionViewItem& option, const QModelIndex& index, const QVariant& value,
                      const QPropertyViewDelegate::ItemState& state);
    /** The plain tool-tip text of a value; the default is QVariant::toString(). */
    virtual QString tip(const QVariant& value);
    /** The type name shown to users; empty (the default) lets the item choose. */
    virtual QString userName();

    /** The name the type is registered under; empty until registered. */
    const QString& name() const { return typeName; }
    /** Sets the name; QPropertyViewMgr::addType sets it when registering. */
    void setName(const QString& name) { typeName = name; }
    /** A margin in pixels for the type's own drawing; 4 by default. */
    int margin() const { return typeMargin; }
    /** Sets the margin the type's drawing keeps. */
    void setMargin(int margin) { typeMargin = margin; }

private:
    QString typeName;
    int typeMargin = 4;
};

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWTYPE_H
