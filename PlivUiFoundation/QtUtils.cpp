// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/QtUtils.h"

#include "PlivUiFoundation/LibraryTranslate_p.h"
#include "PlivUiFoundation/Platform/StringUtil.h"
#include "PlivUiFoundation/QtCompat_p.h"
#include "PlivUiFoundation/QtUtilsColorName_p.h"

#include <QtCore/QMetaType>
#include <QtCore/QStringList>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QMenu>

namespace pliv {
namespace QtUtils {

namespace {

// One colour component of the text form: a decimal integer from 0 to 255.
bool componentFromString(const QString& field, int& component)
{
    bool ok = false;
    const uint value = field.toUInt(&ok, 10);
    // A sign, stray letters or an empty field make toUInt fail, and 256 fails the range test;
    // component is written only on success.
    if (!ok || value > 255)
        return false;
    component = static_cast<int>(value);
    return true;
}

} // namespace

QString ColorToString(const QColor& color)
{
    // Alpha is not written: an opaque and a half-transparent QColor(255, 128, 0) both give
    // "255,128,0".
    return QString::fromStdWString(
        sevo::StringUtil::FormatWString(L"%d,%d,%d", color.red(), color.green(), color.blue()));
}

bool ColorFromString(const QString& text, QColor& color)
{
    // Empty parts are kept so that a missing component stays in its place: "10,,30" gives three
    // fields and fails on the second. Fields after the third are ignored.
    const QStringList fields = text.split(QLatin1Char(','), Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (fields.size() < 3)
        return false;
    int red = 0;
    int green = 0;
    int blue = 0;
    // A field that is not a component would otherwise turn into 0 and pass for black.
    if (!componentFromString(fields.at(0), red) || !componentFromString(fields.at(1), green)
        || !componentFromString(fields.at(2), blue))
        return false;
    // The caller's colour changes only once all three fields have parsed, so a failed call leaves
    // it as it was. Its alpha is kept.
    color.setRed(red);
    color.setGreen(green);
    color.setBlue(blue);
    return true;
}

const std::vector<ColorInfo>& GetBuiltInColors()
{
    // Built once on the first call and never changed, so the pointers builtInColor() returns into
    // it stay valid.
    static const std::vector<ColorInfo> colors = {
        {QColor(255, 0, 0), L"红"},
        {QColor(255, 255, 0), L"黄"},
        {QColor(0, 255, 0), L"绿"},
        {QColor(0, 255, 255), L"青"},
        {QColor(0, 0, 255), L"蓝"},
        {QColor(255, 0, 255), L"洋红"},
        {QColor(255, 255, 255), L"白"},
    };
    return colors;
}

namespace {

const ColorInfo* builtInColor(const QColor& color)
{
    for (const ColorInfo& info : GetBuiltInColors()) {
        // QColor's comparison includes alpha and the colour model, so a translucent red or a red
        // held as HSV finds no entry and is shown as numbers.
        if (info.color == color)
            return &info;
    }
    return nullptr;
}

} // namespace

QString GetColorName(const QColor& color)
{
    const ColorInfo* info = builtInColor(color);
    return info ? QString::fromWCharArray(info->name) : ColorToString(color);
}

QIcon CreateColorIcon(QColor color, QSize size)
{
    if (size.isEmpty())
        return QIcon();
    QPixmap pixmap(size);
    // A new pixmap's content is undefined, and a translucent colour would show it.
    pixmap.fill(Qt::white);
    {
        // The inner scope ends the painter before the pixmap is handed to the icon.
        QPainter painter(&pixmap);
        painter.setPen(Qt::SolidLine);
        // The outline of a one-pixel pen extends one pixel beyond the given width and height: for
        // 16 by 16, passing 15 covers pixels 0 to 15, and the fill below takes the 14 by 14
        // inside.
        painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
        painter.setPen(Qt::NoPen);
        painter.fillRect(1, 1, size.width() - 2, size.height() - 2, color);
    }
    return QIcon(pixmap);
}

QString paintedColorName(const QColor& color)
{
    // Painted names are display texts, as the colour combo box's entries are.
    const ColorInfo* info = builtInColor(color);
    return info ? PlivUiFoundation::translate(info->name) : ColorToString(color);
}

void PaintColor(QPainter* painter, const QRect& rect, const QColor& color)
{
    if (!painter || !painter->isActive())
        return;
    const int h = rect.height();
    const QString name = paintedColorName(color);

    QRect swatch(rect.left() + 3, rect.top() + 3, h - 6, h - 6);
    painter->drawRect(swatch);
    // Moves only the top left corner, so the fill stays inside the outline: with a row height of
    // 20 the 14-pixel square shrinks to 13.
    swatch.setTopLeft(swatch.topLeft() + QPoint(1, 1));
    painter->fillRect(swatch, color);

    const QRect textRect(rect.left() + h, rect.top(), rect.width() - h - 3, h);
    painter->drawText(textRect, 0, name);
}

QAction* AddAction(QMenu* menu, const std::wstring& text, const QVariant& data, QObject* parent)
{
    if (!menu)
        return nullptr;
    // QMenu::addAction() does not take ownership, so the action lives as long as parent; with a
    // null parent the caller must delete it.
    auto* action = new QAction(QString::fromStdWString(text), parent);
    action->setData(data);
    menu->addAction(action);
    return action;
}

QAction* FindAction(QMenu* menu, int id)
{
    if (!menu)
        return nullptr;
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions) {
        // The first match wins and submenus are not searched. Data that does not convert to int
        // reads as 0, so id 0 also matches an action without data.
        if (action->data().toInt() == id)
            return action;
    }
    return nullptr;
}

QObject* CreateObject(const QString& typeName)
{
    const QByteArray name = typeName.toLatin1();
    const int type = QtCompat::typeOfName(name);
    if (type == QMetaType::UnknownType)
        return nullptr;
    const QMetaType metaType(type);
    // A gadget's meta-object would construct something that is not a QObject.
    if (!(metaType.flags() & QMetaType::PointerToQObject))
        return nullptr;
    const QMetaObject* metaObject = metaType.metaObject();
    if (!metaObject)
        return nullptr;
    // Yields null unless the class has an invokable constructor callable without arguments. The
    // new object has no parent, so the caller owns it.
    return metaObject->newInstance();
}

} // namespace QtUtils
} // namespace pliv
