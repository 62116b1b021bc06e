// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_QWIDGET_QCOLOREDITEDIT_P_H
#define PLIVUIFOUNDATION_QWIDGET_QCOLOREDITEDIT_P_H

#include <QtWidgets/QLineEdit>

class QColorEdit;

// The text field of a QColorEdit. While its owner is not editable it shows the owner's colour
// as a swatch and display name instead of the text.
class QColorEditEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit QColorEditEdit(QColorEdit* owner);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColorEdit* m_owner;
};

#endif // PLIVUIFOUNDATION_QWIDGET_QCOLOREDITEDIT_P_H
