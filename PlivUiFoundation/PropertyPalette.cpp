// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyPalette_p.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionViewItem>

#include <algorithm>
#include <cmath>

namespace {

// Picks the colours rows are painted with from a palette and measures how readable they are. The
// three colour functions hand a fixed colour to adjusted(), which returns it untouched under a
// light palette and otherwise blends it step by step until its contrast is high enough. That test
// rests on contrast(), which compares two luminance() results. Nothing is cached, so a changed
// palette takes effect on the next call.
const QColor DirtyTint(240, 100, 100);
const QColor HoverText(100, 100, 200);
const QColor Outline(0, 0, 0);
const double TextContrast = 4.5;
// An outline is not text: WCAG asks 3:1 of graphical objects.
const double OutlineContrast = 3.0;

double channel(int value)
{
    // Undoes the sRGB encoding, because luminance is a weighted sum of linear light. The lower
    // branch is the straight segment near black; 255 gives exactly 1.
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

QColor blend(const QColor& from, const QColor& to, double t)
{
    // Mixes the encoded components, not linear light, and drops alpha, so even t = 0 returns an
    // opaque colour.
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * t,
                            from.greenF() + (to.greenF() - from.greenF()) * t,
                            from.blueF() + (to.blueF() - from.blueF()) * t);
}

double worstContrast(const QColor& color, const QPalette& palette, QPalette::ColorRole a, QPalette::ColorRole b)
{
    // The lower of the two ratios decides, so a colour passes only when it is readable against
    // both roles.
    return std::min(pliv::PropertyPalette::contrast(color, palette.color(a)),
                    pliv::PropertyPalette::contrast(color, palette.color(b)));
}

// fixed under a light palette; under a dark one fixed moved towards role towards until it has
// ratio against both roles against1 and against2 (a row's base and its alternate base, or the
// text colours that are drawn on it).
QColor adjusted(const QPalette& palette, const QColor& fixed, QPalette::ColorRole towards, QPalette::ColorRole against1,
                QPalette::ColorRole against2, double ratio)
{
    if (!pliv::PropertyPalette::isDark(palette))
        return fixed;
    const QColor target = palette.color(towards);
    const int steps = 20;
    // The first try, i = 0, is the fixed colour itself, so one that already reads well stays
    // unchanged. With white text on black base and alternate base, the black outline fails at i =
    // 7 (grey 89, just under 3) and stops at i = 8 (grey 102, about 3.7).
    for (int i = 0; i < steps; ++i) {
        const QColor color = blend(fixed, target, double(i) / steps);
        if (worstContrast(color, palette, against1, against2) >= ratio)
            return color;
    }
    // Reached when even 19/20 of the way falls short. The target is returned without a test, so
    // the ratio is not guaranteed here.
    return target;
}

} // namespace

namespace pliv {
namespace PropertyPalette {

double luminance(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * channel(rgb.red()) + 0.7152 * channel(rgb.green()) + 0.0722 * channel(rgb.blue());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The 0.05 keeps the divisor above zero for black: white on black gives 1.05 / 0.05 = 21.
    // Taking max and min makes the order of the arguments irrelevant.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool isDark(const QPalette& palette)
{
    // Equal luminance counts as light, which keeps the fixed colours.
    return luminance(palette.color(QPalette::Text)) > luminance(palette.color(QPalette::Base));
}

QColor dirtyTint(const QPalette& palette)
{
    // This one is a background, so it moves towards the base, away from the text colours it is
    // tested against. The other two are drawn on the base and move towards the text.
    return adjusted(palette, DirtyTint, QPalette::Base, QPalette::Text, QPalette::WindowText, TextContrast);
}

QColor hoverText(const QPalette& palette)
{
    return adjusted(palette, HoverText, QPalette::Text, QPalette::Base, QPalette::AlternateBase, TextContrast);
}

QColor outline(const QPalette& palette)
{
    return adjusted(palette, Outline, QPalette::Text, QPalette::Base, QPalette::AlternateBase, OutlineContrast);
}

void setCellPen(QPainter* painter, const QStyleOptionViewItem& option)
{
    if (!painter || !isDark(option.palette))
        return;
    const bool selected = option.state & QStyle::State_Selected;
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
}

} // namespace PropertyPalette
} // namespace pliv
