// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef TESTS_PROPERTYGRID_PROBEITEM_H
#define TESTS_PROPERTYGRID_PROBEITEM_H

#include <PlivUiFoundation/PropertyWidget/QPropertyWidgetItem.h>
#include <PlivUiFoundation/PropertyWidget/QPropertyWidgetItemColor.h>

// Opens the protected hooks of the grid items to the tests and records the calls they get.
class ProbeItem : public QPropertyWidgetItem
{
public:
    using QPropertyWidgetItem::QPropertyWidgetItem;
    using QPropertyWidgetItem::valueFromDisplayText;
    using QPropertyWidgetItem::valueToDisplayText;

    QList<QPoint> presses;
    QList<QAbstractButton*> ownClicks;

protected:
    void leftButtonDown(const QPoint& pos) override { presses.append(pos); }
    void onInplaceButtonClicked(QAbstractButton* button) override { ownClicks.append(button); }
};

class ProbeColorItem : public QPropertyWidgetItemColor
{
public:
    using QPropertyWidgetItemColor::QPropertyWidgetItemColor;
    using QPropertyWidgetItemColor::valueFromDisplayText;
    using QPropertyWidgetItemColor::valueToDisplayText;
};

#endif // TESTS_PROPERTYGRID_PROBEITEM_H
