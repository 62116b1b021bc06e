// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyView/QPropertyViewTextChecker_p.h"

#include "PlivUiFoundation/LibraryTranslate_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewTextCheck_p.h"
#include "PlivUiFoundation/QtCompat_p.h"

#include <QtGui/QColor>
#include <QtGui/QPalette>
#include <QtWidgets/QLineEdit>

namespace {

// The present value of the type \a type, which a user type's text is read into and a relative
// font size changes: the row's own when it has one (a mixed row has none), else a default one.
QVariant presentValue(int type, const QVariant& current)
{
    if (current.userType() == type)
        return current;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QVariant(QMetaType(type));
#else
    return QVariant(type, nullptr);
#endif
}

// Red, as light or as dark as the palette's text, so that it shows on light and dark bases.
QColor refusedTint(const QPalette& palette)
{
    const QColor text = palette.color(QPalette::Text);
    const auto towards = [](int from, int to) { return (from * 2 + to * 3) / 5; };
    return QColor(towards(text.red(), 255), towards(text.green(), 0), towards(text.blue(), 0));
}

} // namespace

QPropertyViewTextChecker::QPropertyViewTextChecker(QLineEdit* edit, int type, const QString& typeName,
                                                   const QVariant& current)
    : QObject(edit)
    , edit(edit)
    , type(type)
    , typeName(typeName)
    , current(presentValue(type, current))
{
    connect(edit, &QLineEdit::textChanged, this, &QPropertyViewTextChecker::check);
}

void QPropertyViewTextChecker::attach(QLineEdit* edit, const QString& typeName, const QVariant& current)
{
    const int type = pliv::QtCompat::typeOfName(typeName.toLatin1());
    if (!edit || !QPropertyViewTextCheck::isChecked(type))
        return;
    auto* checker = new QPropertyViewTextChecker(edit, type, typeName, current);
    // An empty text is what a row of several differing values opens with: nothing typed yet.
    if (!edit->text().isEmpty())
        checker->check(edit->text());
}

bool QPropertyViewTextChecker::refuses(const QWidget* editor)
{
    const auto* edit = qobject_cast<const QLineEdit*>(editor);
    const auto* checker =
        edit ? edit->findChild<QPropertyViewTextChecker*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return checker && !checker->accepts(edit->text());
}

bool QPropertyViewTextChecker::accepts(const QString& text) const
{
    QVariant value = current;
    return QPropertyViewTextCheck::read(text, type, current, value);
}

void QPropertyViewTextChecker::check(const QString& text)
{
    mark(!accepts(text));
}

void QPropertyViewTextChecker::mark(bool refused)
{
    if (refused == marked)
        return;
    marked = refused;
    if (!refused) {
        edit->setStyleSheet(plainStyleSheet);
        edit->setToolTip(plainToolTip);
        return;
    }
    plainStyleSheet = edit->styleSheet();
    plainToolTip = edit->toolTip();
    edit->setStyleSheet(plainStyleSheet
                        + QStringLiteral("QLineEdit { border: 2px solid %1; }").arg(refusedTint(edit->palette()).name()));
    edit->setToolTip(expectedForm(type, typeName));
}

QString QPropertyViewTextChecker::expectedForm(int type, const QString& typeName)
{
    using PlivUiFoundation::translate;
    switch (type) {
    case QMetaType::QPoint: return translate(L"应为两个整数：x y");
    case QMetaType::QPointF: return translate(L"应为两个数：x y");
    case QMetaType::QSize: return translate(L"应为两个整数：宽 高");
    case QMetaType::QSizeF: return translate(L"应为两个数：宽 高");
    case QMetaType::QRect: return translate(L"应为四个整数：{左 下} {右 上}");
    case QMetaType::QRectF: return translate(L"应为四个数：{左 下} {右 上}");
    case QMetaType::QSizePolicy:
        return translate(L"应为：水平策略 垂直策略 [水平伸展 垂直伸展]，策略为 Fixed、Minimum、MinimumExpanding、"
                         L"Maximum、Preferred、Expanding 或 Ignored，伸展为 0 到 255");
    case QMetaType::QFont: return translate(L"应为字体描述：字体族,磅值,…；或 +n、-n 改变字号");
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::ULong: return translate(L"应为不小于 0 的整数");
    case QMetaType::Double:
    case QMetaType::Float: return translate(L"应为一个数");
    default: break;
    }
    if (type >= QMetaType::User)
        return translate(L"应为能读作 %1 的文本").arg(typeName);
    return translate(L"应为整数");
}
