// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWEDITORFACTORY_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWEDITORFACTORY_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"

#include <QtCore/QVariant>

class QObject;
class QWidget;

/**
 * \ingroup propertyview
 * Makes the in-place editor of one value type and moves values in and out of it.
 *
 * Register a factory for a type name through QPropertyViewMgr::addType (the type's getEditor()
 * hands it over) or attach one to a single item with QPropertyViewItem::setEditorFactory.
 * The property view calls, in this order: createEdit(), setValue() with the current value,
 * connect() to the item's update slot; then getValue() each time the editor reports a change.
 */
class PLIVUIFOUNDATION_EXPORT QPropertyViewEditorFactory
{
public:
    QPropertyViewEditorFactory() = default;                                             ///< A factory with nothing to copy.
    QPropertyViewEditorFactory(const QPropertyViewEditorFactory&) = default;            ///< Copies the factory's settings.
    QPropertyViewEditorFactory& operator=(const QPropertyViewEditorFactory&) = default; ///< Copies the factory's settings.
    virtual ~QPropertyViewEditorFactory();                                              ///< Destroyed by its owner; editors it made stay.

    /** Creates the editor widget as a child of \a parent (the view's viewport). */
    virtual QWidget* createEdit(QWidget* parent) = 0;
    /**
     * Connects the editor's value-change signal to \a member of \a receiver; \a member is in
     * Qt's string form for slots, e.g. "1updateValue()" (what SLOT() produces).
     */
    virtual void connect(QWidget* editor, QObject* receiver, const char* member) = 0;
    /** The value the editor shows now. */
    virtual QVariant getValue(QWidget* editor) = 0;
    /** Loads \a value into the editor. */
    virtual void setValue(QWidget* editor, const QVariant& value) = 0;
};

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWEDITORFACTORY_H
