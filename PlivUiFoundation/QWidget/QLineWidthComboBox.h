// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_QWIDGET_QLINEWIDTHCOMBOBOX_H
#define PLIVUIFOUNDATION_QWIDGET_QLINEWIDTHCOMBOBOX_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"

#include <QtWidgets/QComboBox>

/// \ingroup pickers
/// A combo box the host fills with line weights written as decimal integers in hundredths
/// of a millimetre ("0", "25", "211", ...). Its closed state shows a grey line sample of
/// matching thickness followed by the weight's label ("0.25 mm").
///
/// The label is looked up by the weight read from the current entry's text, so every
/// standard weight (0, 5, 9, ... 211) shows its sample and label. Any other text, including
/// text that is not a plain integer, is painted as it stands, without a sample.
///
/// The sample is darker while the mouse is inside the widget with a button held (or always
/// when the host enables mouse tracking); the shade is applied at the next repaint.
class PLIVUIFOUNDATION_EXPORT QLineWidthComboBox : public QComboBox
{
    Q_OBJECT

public:
    /// An empty combo box.
    explicit QLineWidthComboBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;     ///< Draws the sample and the label.
    void mouseMoveEvent(QMouseEvent* event) override; ///< Marks the sample for the darker shade.
    void leaveEvent(QEvent* event) override;          ///< Marks the sample for the normal shade.

private:
    bool hovered = false;
};

#endif // PLIVUIFOUNDATION_QWIDGET_QLINEWIDTHCOMBOBOX_H
