// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/QWidget/QColorComboBox.h"

#include "PlivUiFoundation/LibraryTranslate_p.h"
#include "PlivUiFoundation/QtUtils.h"

#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QColorDialog>

namespace {

const QSize SwatchSize(18, 18);
const wchar_t* const DialogEntryText = L"选择颜色...";

// The first built-in colour equal to `color`, or -1.
int builtInIndex(const QColor& color)
{
    const std::vector<pliv::ColorInfo>& colors = pliv::QtUtils::GetBuiltInColors();
    for (size_t i = 0; i < colors.size(); ++i) {
        if (colors[i].color == color)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace

QColorComboBox::QColorComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setIconSize(SwatchSize);
    populateList();
    view()->viewport()->installEventFilter(this);
}

QColorComboBox::~QColorComboBox() = default;

QColor QColorComboBox::currentColor() const
{
    return currentData().value<QColor>();
}

void QColorComboBox::setCurrentColor(QColor color)
{
    m_color = color;
    const int builtIn = builtInIndex(color); // -1 also for an invalid colour
    const bool custom = color.isValid() && builtIn < 0;
    if (hasCustomEntry()) {
        // The custom colour given again changes nothing, not even the current entry; anything
        // else replaces or drops the custom entry.
        if (custom && itemData(builtInCount()).value<QColor>() == color)
            return;
        removeItem(builtInCount());
    }
    if (custom)
        insertCustomEntry(color);
    else
        setCurrentIndex(builtIn);
}

bool QColorComboBox::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouseEvent = static_cast<QMouseEvent*>(event);
    if (mouseEvent->button() != Qt::LeftButton)
        return false;

    const QModelIndex index = view()->indexAt(mouseEvent->pos());
    if (!index.isValid())
        return false; // a release beside the rows chooses nothing
    if (index.row() == count() - 1) {
        chooseFromDialog();
        return true;
    }
    setCurrentColor(index.data(Qt::UserRole).value<QColor>());
    return false;
}

void QColorComboBox::wheelEvent(QWheelEvent* event)
{
    // The wheel never rests on the dialog entry: any step from the entry before it wraps to
    // the first entry, whichever way the wheel turns.
    const bool wrap = currentIndex() == count() - 2;
    QComboBox::wheelEvent(event);
    if (wrap)
        setCurrentIndex(0);
    m_color = currentColor();
}

void QColorComboBox::changeEvent(QEvent* event)
{
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void QColorComboBox::populateList()
{
    for (const pliv::ColorInfo& info : pliv::QtUtils::GetBuiltInColors())
        addItem(pliv::QtUtils::CreateColorIcon(info.color, SwatchSize), PlivUiFoundation::translate(info.name), info.color);
    addItem(QIcon(QStringLiteral(":/Images/SelectColor.png")), PlivUiFoundation::translate(DialogEntryText),
            QColor(0, 0, 0));
}

void QColorComboBox::retranslate()
{
    const std::vector<pliv::ColorInfo>& colors = pliv::QtUtils::GetBuiltInColors();
    for (size_t i = 0; i < colors.size(); ++i)
        setItemText(static_cast<int>(i), PlivUiFoundation::translate(colors[i].name));
    setItemText(count() - 1, PlivUiFoundation::translate(DialogEntryText));
}

int QColorComboBox::builtInCount() const
{
    return static_cast<int>(pliv::QtUtils::GetBuiltInColors().size());
}

bool QColorComboBox::hasCustomEntry() const
{
    return count() == builtInCount() + 2;
}

void QColorComboBox::insertCustomEntry(const QColor& color)
{
    const int custom = builtInCount();
    insertItem(custom, pliv::QtUtils::CreateColorIcon(color, SwatchSize), pliv::QtUtils::GetColorName(color), color);
    setCurrentIndex(custom);
}

void QColorComboBox::chooseFromDialog()
{
    hidePopup();
    const QPointer<QColorComboBox> self(this);
    const QPointer<QColorDialog> dialog = new QColorDialog(m_color, this);
    const int result = dialog->exec();
    if (!self)
        return; // destroyed while the dialog ran; the dialog went with it
    const QColor chosen = dialog ? dialog->currentColor() : QColor();
    delete dialog.data();
    if (result == QDialog::Accepted)
        setCurrentColor(chosen);
}
