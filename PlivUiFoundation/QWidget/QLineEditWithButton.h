// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_QWIDGET_QLINEEDITWITHBUTTON_H
#define PLIVUIFOUNDATION_QWIDGET_QLINEEDITWITHBUTTON_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"

#include <QtWidgets/QLineEdit>

class QAbstractButton;
class QToolButton;

/// \ingroup chrome
/// A line edit with a small square "..." button in its bottom-right corner; the text is padded
/// so that it never runs under the button.
class PLIVUIFOUNDATION_EXPORT QLineEditWithButton : public QLineEdit
{
    Q_OBJECT

public:
    /// An empty line edit with its button.
    explicit QLineEditWithButton(QWidget* parent = nullptr);

    /// The in-place button, owned by the line edit.
    QAbstractButton* inplaceButton() const;

signals:
    /// Emitted on every click of the in-place button, with that button as `parent`, so that the
    /// receiver can open a chooser next to it.
    void inplaceButtonClicked(QWidget* parent);

protected:
    void resizeEvent(QResizeEvent* event) override; ///< Keeps the button in the bottom-right corner.

private:
    QToolButton* m_button;
};

#endif // PLIVUIFOUNDATION_QWIDGET_QLINEEDITWITHBUTTON_H
