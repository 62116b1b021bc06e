// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_QWIDGET_QCOLORCOMBOBOX_H
#define PLIVUIFOUNDATION_QWIDGET_QCOLORCOMBOBOX_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"

#include <QtGui/QColor>
#include <QtWidgets/QComboBox>

/// \ingroup pickers
/// A drop-down list of colours: the built-in colours (translated names), at most one custom
/// colour, and a last entry "选择颜色..." whose click opens a colour dialog. Each entry's
/// Qt::UserRole data is its colour; the dialog entry carries opaque black.
class PLIVUIFOUNDATION_EXPORT QColorComboBox : public QComboBox
{
    Q_OBJECT

public:
    /// Lists the built-in colours and the dialog entry; the first colour is current.
    explicit QColorComboBox(QWidget* parent = nullptr);
    ~QColorComboBox() override; ///< Destroys the combo box.

    /// The colour of the current entry; invalid when no entry is current.
    QColor currentColor() const;

    /// Shows `color`: selects its built-in entry (dropping a custom entry), or shows it as the
    /// custom entry just before the dialog entry. An invalid colour drops the custom entry and
    /// leaves no entry current.
    void setCurrentColor(QColor color);

protected:
    /// Watches the list's viewport: a left-button release on the dialog entry opens the dialog.
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// Steps as a combo box does, but never comes to rest on the dialog entry: stepping on from
    /// the entry before it wraps to the first entry.
    void wheelEvent(QWheelEvent* event) override;
    /// Translates the texts again when the host's translators change.
    void changeEvent(QEvent* event) override;

private:
    void populateList();
    void retranslate();
    int builtInCount() const;
    bool hasCustomEntry() const;
    void insertCustomEntry(const QColor& color);
    void chooseFromDialog();

    /// The colour last given to setCurrentColor or reached with the wheel; the dialog opens with it.
    QColor m_color;
};

#endif // PLIVUIFOUNDATION_QWIDGET_QCOLORCOMBOBOX_H
