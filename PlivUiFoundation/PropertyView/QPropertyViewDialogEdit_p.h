// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWDIALOGEDIT_P_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWDIALOGEDIT_P_H

#include "PlivUiFoundation/QWidget/QLineEditWithButton.h"

#include <QtCore/QVariant>

#include <functional>

class QDialog;

// A line edit whose button opens a modal dialog for its value. valueEdited() tells of a value
// taken from the dialog, and of typed text, which a read-only edit has none of.
class QPropertyViewDialogEdit : public QLineEditWithButton
{
    Q_OBJECT

public:
    // Runs the dialog for edit, starting from value; true, with value replaced, when it was
    // accepted. The edit may be destroyed while the dialog runs: it must not be used after.
    using Dialog = std::function<bool(QPropertyViewDialogEdit* edit, QVariant& value)>;
    // The text that shows a value.
    using Text = std::function<QString(const QVariant& value)>;

    QPropertyViewDialogEdit(const QVariant& value, Dialog dialog, Text text, QWidget* parent);

    // The value shown, or last taken from the dialog.
    const QVariant& value() const { return m_value; }

    // Runs dialog modal to owner's window; true when it was accepted. A dialog whose owner is
    // closed or destroyed meanwhile is rejected. The dialog stays the caller's, and may have
    // gone with the window.
    static bool exec(QDialog* dialog, QPropertyViewDialogEdit* owner);

Q_SIGNALS:
    void valueEdited();
    // The edit was hidden by its owner (a view hides the editors it closes).
    void closed();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void openDialog();

    QVariant m_value;
    Dialog m_dialog;
    Text m_text;
    bool m_dialogOpen = false;
};

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWDIALOGEDIT_P_H
