// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYWIDGET_ITEMPAINTING_P_H
#define PLIVUIFOUNDATION_PROPERTYWIDGET_ITEMPAINTING_P_H

#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionViewItem>

namespace pliv {

// Value cells paint their own selection background before their content.
inline void fillSelectedCell(QPainter* painter, const QStyleOptionViewItem& option)
{
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, option.palette.highlight());
}

} // namespace pliv

#endif // PLIVUIFOUNDATION_PROPERTYWIDGET_ITEMPAINTING_P_H
