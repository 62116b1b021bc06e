// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYWIDGET_PROPERTYWIDGET_H
#define PLIVUIFOUNDATION_PROPERTYWIDGET_PROPERTYWIDGET_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidget.h"

namespace pliv {
class IPropExchange;
}

/**
 * \ingroup sheets
 * A property grid whose layout comes from a sheet definition archive and whose values are
 * stored in, and loaded from, value archives.
 *
 * A sheet definition holds "Category" sections, each with nested "PropertyItem" sections;
 * every section names the class of its item under "Class" (default "PropertyWidgetItem"),
 * which is made through pliv::ClassFactory<PropertyWidgetItem> and reads its own entries.
 */
class PLIVUIFOUNDATION_EXPORT PropertyWidget : public QPropertyWidget
{
    Q_OBJECT

public:
    /** An empty sheet; DoPropExchange() builds it. */
    explicit PropertyWidget(QWidget* parent = nullptr);

    /**
     * Appends the categories and items the sheet definition in exchange describes, after
     * those the grid already holds. Sections whose class is not registered (or cannot be
     * made) are skipped: a category with everything inside it, an entry on its own.
     * A storing archive builds nothing: the structure is only ever read.
     */
    virtual void DoPropExchange(pliv::IPropExchange* exchange);
    /**
     * Stores or loads, in the archive's direction, the value of every persistent item below
     * the categories (not the categories themselves, nor the children of ordinary items)
     * that has a section or a property name.
     */
    virtual void DoValueExchange(pliv::IPropExchange* exchange);
};

#endif // PLIVUIFOUNDATION_PROPERTYWIDGET_PROPERTYWIDGET_H
