// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/QWidget/QColorEdit.h"

#include "PlivUiFoundation/QWidget/QColorEditEdit_p.h"
#include "PlivUiFoundation/QWidget/QColorEditMenuButton_p.h"
#include "PlivUiFoundation/QWidget/QWidgetMenu.h"

#include <QtGui/QPainter>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionComboBox>

#include <algorithm>

// Joins a line edit, an arrow button and a colour dialog held in a drop-down menu into one field
// that stores a colour together with its text. User input comes in by two paths, the end of typing
// and a colour accepted in the dialog; each stores its value through a setter and then emits both
// colorChanged signals. The setters emit nothing themselves, so a host can call them without
// hearing its own change back. A button click loads the stored colour into the dialog before the
// menu pops up, and the dialog's end hides the menu.
QColorEdit::QColorEdit(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("colorEdit"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    m_edit = new QColorEditEdit(this);
    m_edit->setObjectName(QStringLiteral("edit"));
    m_edit->setFrame(false);
    m_edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_edit, &QLineEdit::editingFinished, this, &QColorEdit::textChangedSlot);
    layout->addWidget(m_edit);

    m_button = new QColorEditMenuButton(this);
    m_button->setObjectName(QStringLiteral("button"));
    connect(m_button, &QPushButton::clicked, this, &QColorEdit::buttonSlot);
    layout->addWidget(m_button);

    m_menu = new QWidgetMenu(this);
    connect(m_menu, &QWidgetMenu::menuShown, this, &QColorEdit::showMenuSlot);
    connect(m_menu, &QWidgetMenu::menuHidden, this, &QColorEdit::hideMenuSlot);

    m_dialog = new QColorDialog;
    // A platform's native dialog is a window of its own and cannot live inside the menu.
    m_dialog->setOption(QColorDialog::DontUseNativeDialog);
    m_menu->setWidget(m_dialog);
    // colorSelected comes only when the dialog is accepted, finished also when it is cancelled, so
    // Cancel closes the menu and leaves the colour alone.
    connect(m_dialog, &QColorDialog::colorSelected, this, &QColorEdit::colorSlot);
    connect(m_dialog, &QDialog::finished, this, &QColorEdit::closeMenuSlot);

    updateEdit();
}

QColorEdit::~QColorEdit()
{
    // The children outlive this part of the object; nothing they emit may reach it any more.
    disconnect(m_edit, nullptr, this, nullptr);
    disconnect(m_button, nullptr, this, nullptr);
    disconnect(m_menu, nullptr, this, nullptr);
    disconnect(m_dialog, nullptr, this, nullptr);
}

const QColor& QColorEdit::color() const
{
    return m_color;
}

QString QColorEdit::colorName() const
{
    return m_colorName;
}

bool QColorEdit::isEditable() const
{
    return m_editable;
}

QLineEdit* QColorEdit::lineEdit() const
{
    return m_edit;
}

void QColorEdit::setColor(const QColor& color)
{
    if (color.isValid()) {
        if (color == m_color)
            return;
        m_color = color;
        // name() leaves out alpha: QColor(255, 0, 0, 128) is stored whole in m_color but shown as
        // "#ff0000".
        m_colorName = color.name();
    } else {
        if (!m_color.isValid())
            return;
        m_color = color;
        m_colorName.clear();
    }
    m_edit->setText(m_colorName);
    // While not editable, the line edit is painted from m_color, so it needs a repaint even when
    // the text stays the same, as when only alpha differs.
    m_edit->update();
}

void QColorEdit::setColorName(const QString& name)
{
    // Stays invalid for an empty name, so clearing passes through the same comparison and
    // assignment as a parsed colour.
    QColor parsed;
    if (!name.isEmpty()) {
        parsed = QColor(name);
        if (!parsed.isValid())
            return;
    }
    if (parsed == m_color)
        return;
    m_color = parsed;
    m_colorName = name;
    m_edit->setText(m_colorName);
    m_edit->update();
}

void QColorEdit::setEditable(bool editable)
{
    m_editable = editable;
    updateEdit();
}

void QColorEdit::initStyle(QStyleOptionComboBox& option) const
{
    option.initFrom(this);
    option.editable = true;
    option.frame = true;
    if (hasFocus())
        option.state |= QStyle::State_Selected;
    option.subControls = QStyle::SC_All;
    // The button's constructor calls initStyle while m_button is still null, hence the null
    // checks.
    if (m_button && m_button->isDown()) {
        option.activeSubControls = QStyle::SC_ComboBoxArrow;
        option.state |= QStyle::State_Sunken;
    } else if (m_button && m_button->underMouse()) {
        option.activeSubControls = QStyle::SC_ComboBoxArrow;
    } else if (m_edit && m_edit->underMouse()) {
        option.activeSubControls = QStyle::SC_ComboBoxEditField;
    } else {
        option.activeSubControls = QStyle::SC_None;
    }
}

// Reads the stored members, so the setter has to run first.
void QColorEdit::emitColorChanged()
{
    emit colorChanged(m_color);
    emit colorChanged(m_colorName);
}

void QColorEdit::updateEdit()
{
    m_edit->setReadOnly(!m_editable);
    m_edit->update();
}

void QColorEdit::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyle(option);
    style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
    style()->drawControl(QStyle::CE_ComboBoxLabel, &option, &painter, this);
}

void QColorEdit::resizeEvent(QResizeEvent*)
{
    m_button->setFixedHeight(m_edit->height() + 2);
}

void QColorEdit::textChangedSlot()
{
    // Opening the drop-down takes the focus from the line edit; that is not the end of an edit.
    if (m_menu->isVisible())
        return;
    // A text that does not parse leaves the colour as it was, and the signals then carry that
    // earlier colour.
    setColorName(m_edit->text());
    emitColorChanged();
}

void QColorEdit::buttonSlot()
{
    m_dialog->setCurrentColor(m_color);
    // A finished dialog has hidden itself, so it must be shown again each time the menu opens.
    m_dialog->show();
    const QPoint topLeft = m_edit->mapToGlobal(QPoint(0, 0));
    // The menu overlaps the edit's last pixel row: a top of 100 and a height of 20 put it at 119.
    m_menu->popup(QPoint(topLeft.x(), topLeft.y() + m_edit->height() - 1));
}

void QColorEdit::showMenuSlot()
{
    // The menu is at least as wide as the field: a hint of 400 in a field of 600 gives 600.
    m_menu->setFixedWidth(std::max(m_menu->sizeHint().width(), width()));
    m_menu->updateAreaSize();
}

void QColorEdit::hideMenuSlot()
{
    emit menuHidden();
}

void QColorEdit::colorSlot(const QColor& color)
{
    setColor(color);
    emitColorChanged();
}

void QColorEdit::closeMenuSlot()
{
    m_menu->hide();
}
