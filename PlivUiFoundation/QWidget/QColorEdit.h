// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_QWIDGET_QCOLOREDIT_H
#define PLIVUIFOUNDATION_QWIDGET_QCOLOREDIT_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"

#include <QtGui/QColor>
#include <QtWidgets/QFrame>

class QColorDialog;
class QColorEditEdit;
class QColorEditMenuButton;
class QLineEdit;
class QPushButton;
class QStyleOptionComboBox;
class QWidgetMenu;

/// \ingroup pickers
/// A compact colour field drawn like an editable combo box: a line edit with the colour's text
/// and a drop-down arrow that opens a colour dialog in a widget menu. When not editable, the line
/// edit shows a swatch and the colour's display name instead of the text.
///
/// Object names: "colorEdit", its line edit "edit", its arrow button "button".
class PLIVUIFOUNDATION_EXPORT QColorEdit : public QFrame
{
    Q_OBJECT
    /// The current colour. \sa setColor()
    Q_PROPERTY(QColor color READ color WRITE setColor)
    /// The text shown in the line edit. \sa setColorName()
    Q_PROPERTY(QString colorName READ colorName WRITE setColorName)
    /// Whether the user may type a colour. \sa setEditable()
    Q_PROPERTY(bool editable READ isEditable WRITE setEditable)

public:
    /// An editable field with no colour.
    explicit QColorEdit(QWidget* parent = nullptr);
    ~QColorEdit() override; ///< Destroys the field; nothing its children emit reaches it any more.

    /// The current colour; invalid until one is set.
    const QColor& color() const;
    /// The text shown in the line edit.
    QString colorName() const;
    /// Whether the user may type a colour; true after construction.
    bool isEditable() const;
    /// The line edit inside the field, owned by it.
    QLineEdit* lineEdit() const;

    /// Makes `color` current; the name becomes its "#rrggbb" form (empty for an invalid colour).
    /// Emits nothing.
    void setColor(const QColor& color);
    /// Makes the colour parsed from `name` current and keeps `name` as it is. An empty name
    /// clears the colour; a name that does not parse changes nothing. Emits nothing.
    void setColorName(const QString& name);
    /// The line edit is read-only exactly when not editable.
    void setEditable(bool editable);

signals:
    /// Both are emitted, in this order, each time the user ends typing (Return, or the focus
    /// leaving for anything but the drop-down), also when the text named no colour, and after
    /// a colour was chosen in the dialog.
    void colorChanged(const QColor& color);
    void colorChanged(const QString& colorName); ///< \copydoc colorChanged(const QColor&)
    /// The drop-down closed (OK, Cancel, click outside or Escape).
    void menuHidden();

protected:
    void paintEvent(QPaintEvent* event) override;   ///< Draws the frame like an editable combo box.
    void resizeEvent(QResizeEvent* event) override; ///< Keeps the arrow button as tall as the line edit.

private slots:
    void textChangedSlot();
    void buttonSlot();
    void showMenuSlot();
    void hideMenuSlot();
    void colorSlot(const QColor& color);
    void closeMenuSlot();

private:
    friend class QColorEditEdit;
    friend class QColorEditMenuButton;

    void initStyle(QStyleOptionComboBox& option) const;
    void emitColorChanged();
    void updateEdit();

    bool m_editable = true;
    QColor m_color;
    QString m_colorName;
    QColorEditEdit* m_edit = nullptr;
    QColorEditMenuButton* m_button = nullptr;
    QWidgetMenu* m_menu = nullptr;
    QColorDialog* m_dialog = nullptr;
};

#endif // PLIVUIFOUNDATION_QWIDGET_QCOLOREDIT_H
