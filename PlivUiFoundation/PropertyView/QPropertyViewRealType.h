// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWREALTYPE_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWREALTYPE_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewMgr.h"

/**
 * \ingroup propertyview
 * The value type registered for "double": paints the number as text and edits it with a
 * QPropertyViewRealEditor.
 */
class PLIVUIFOUNDATION_EXPORT QPropertyViewRealType : public QPropertyViewType
{
public:
    QPropertyViewRealType() = default;

    /** A new QPropertyViewRealEditor with the default range; the caller owns it. */
    QPropertyViewEditorFactory* getEditor() const override;
    /** Stores through the item and passes on its answer. */
    bool setEditorData(QPropertyViewItem* item, const QVariant& value) override;
    /**
     * Paints the value's text; with the item's attributes (QPropertyViewItem::attribute()),
     * with its decimals and followed by its suffix.
     */
    void draw(QPropertyViewItem* item, const QPropertyViewDelegate* delegate, QPainter* painter,
              const QStyleOptionViewItem& option, const QModelIndex& index, const QVariant& value,
              const QPropertyViewDelegate::ItemState& state) override;
};

/**
 * \ingroup propertyview
 * A QDoubleSpinBox editor with 6 decimals. The edited item's valid minValue and maxValue
 * narrow the range of the spin box it creates, and its attributes (QPropertyViewItem::attribute())
 * win over both: its minimum and maximum, single step, decimals and suffix. The factory's own
 * range stays for the next item.
 */
class PLIVUIFOUNDATION_EXPORT QPropertyViewRealEditor : public QPropertyViewEditorFactory
{
public:
    /** What the edited number stands for; stored for the host, not read by the library. */
    enum Type {
        Plain = 0, ///< A plain number (the default).
        Length,    ///< A length.
        Angle      ///< An angle.
    };

    /** A factory of spin boxes from `minimum` to `maximum` stepping by `singleStep`. */
    explicit QPropertyViewRealEditor(double minimum = -1e50, double maximum = 1e50,
                                     double singleStep = 1.0);

    void setType(const Type& type); ///< Records what the number stands for.
    const Type& type() const;       ///< What the number stands for; Plain by default.

    QWidget* createEdit(QWidget* parent) override;
    /** Connects the spin box's valueChanged(double) to member of receiver. */
    void connect(QWidget* editor, QObject* receiver, const char* member) override;
    /** The spin box's value as a double variant. */
    QVariant getValue(QWidget* editor) override;
    void setValue(QWidget* editor, const QVariant& value) override;

private:
    Type realType = Plain;
    double minimum;
    double maximum;
    double singleStep;
};

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWREALTYPE_H
