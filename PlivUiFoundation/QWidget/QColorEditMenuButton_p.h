// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_QWIDGET_QCOLOREDITMENUBUTTON_P_H
#define PLIVUIFOUNDATION_QWIDGET_QCOLOREDITMENUBUTTON_P_H

#include <QtWidgets/QPushButton>

class QColorEdit;

// The invisible button over a QColorEdit's drop-down arrow: the owner paints the arrow through
// the style, the button only takes the clicks. Its width is the style's arrow width.
class QColorEditMenuButton : public QPushButton
{
    Q_OBJECT

public:
    explicit QColorEditMenuButton(QColorEdit* owner);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColorEdit* m_owner;
};

#endif // PLIVUIFOUNDATION_QWIDGET_QCOLOREDITMENUBUTTON_P_H
