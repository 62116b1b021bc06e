// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYWIDGET_PROPERTYWIDGETITEMBOOL_H
#define PLIVUIFOUNDATION_PROPERTYWIDGET_PROPERTYWIDGETITEMBOOL_H

#include "PlivUiFoundation/PropertyWidget/PropertyWidgetItem.h"

#include <QtCore/QPointer>

class QCheckBox;

/**
 * \ingroup sheets
 * A persistent item holding a yes/no value (QVariant::Bool), starting at false.
 *
 * It is shown as the true text or the false text ("是" and "否", translated, until changed)
 * and edited as a choice of the two (its two constraints, data true and false), or, in
 * check-box style, shown and edited as a check box; a left click on the value cell then
 * toggles the value.
 *
 * Definition entries after the base ones: "TrueFalseText" (the two texts joined by a comma;
 * the two choices take them on too) and "CheckBoxStyle". Registered as "PropertyWidgetItemBool".
 */
class PLIVUIFOUNDATION_EXPORT PropertyWidgetItemBool : public PropertyWidgetItem
{
    Q_OBJECT

public:
    /// An item with an empty caption that starts expanded, holding false.
    PropertyWidgetItemBool();
    /// An item with `caption` that starts collapsed, holding false.
    explicit PropertyWidgetItemBool(const QString& caption);
    ~PropertyWidgetItemBool() override; ///< Deletes the check box it paints with.

    /// Whether the value is shown and edited as a check box; false by default.
    bool isCheckBoxStyle() const;
    /// Applies from the next paint and the next editor on.
    void setCheckBoxStyle(bool checkBoxStyle);

    /**
     * Renames the choice for true (found by the current true text) and then the choice for
     * false, and makes the new texts the ones shown. False as soon as one of the two choices
     * is not found; a rename already made stays.
     */
    bool setTrueFalseText(const QString& newTrueText, const QString& newFalseText);

    /// Toggles the value on a left-button release over its check-box editor, so the value is
    /// current when the editor is committed.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void setValue(const QVariant& value) override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option) const override;
    QWidget* createEditor(QWidget* parent) override;
    QVariant editorData(QWidget* editor) override;
    void setEditorData(QWidget* editor, const QVariant& value) const override;
    void DoPropExchange(pliv::IPropExchange* exchange) override;
    void DoValueExchange(pliv::IPropExchange* exchange) override;

protected:
    /// Renames the first choice whose text is oldText; false when there is none.
    bool setValueText(QString& oldText, const QString& newText);

    /// In check-box style, toggles the value (with notification).
    void leftButtonDown(const QPoint& pos) override;
    QString valueToDisplayText(const QVariant& value) const override;
    /// The data of the choice with that text (not in check-box style), else the text itself.
    QVariant valueFromDisplayText(const QString& text) const override;

private:
    void init(bool value);
    QString textFor(bool value) const;
    void prepareCheckBox(QCheckBox* checkBox, bool checked) const;

    QString m_trueText;
    QString m_falseText;
    bool m_checkBoxStyle = false;
    /// Paints the check-box style; owned, made on the first such paint. Guarded because it is
    /// re-parented to the view, which could delete it first.
    mutable QPointer<QCheckBox> m_paintCheckBox;
};

#endif // PLIVUIFOUNDATION_PROPERTYWIDGET_PROPERTYWIDGETITEMBOOL_H
