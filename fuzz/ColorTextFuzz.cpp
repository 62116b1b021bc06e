// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

// Colour texts as typed into colour edits and stored in archives.
#include "FuzzCheck.h"
#include "FuzzInput.h"

#include "PlivUiFoundation/QtUtils.h"

#include <QtGui/QColor>

namespace fuzz {

void colorText(const std::uint8_t* data, std::size_t size)
{
    const SelectorAndText input(data, size);
    // The colour varies with the selector: 10 gives red 10, green 245, blue 7 and alpha 11.
    // Setting the lowest bit keeps alpha above zero.
    const QColor preset(input.selector, 255 - input.selector, 7, input.selector | 1);
    QColor color = preset;
    const bool read = pliv::QtUtils::ColorFromString(input.text, color);
    if (input.text.count(QLatin1Char(',')) < 2)
        check(!read, "a text of fewer than three fields is refused");
    if (!read) {
        check(color == preset, "a refused text leaves the colour alone");
        return;
    }
    check(color.isValid() && color.alpha() == preset.alpha(), "reading keeps the colour valid and its alpha");
    // Starts opaque black, so a read that changes nothing is noticed for other colours. The
    // comparison uses rgb(), which leaves alpha out.
    QColor back(Qt::black);
    check(pliv::QtUtils::ColorFromString(pliv::QtUtils::ColorToString(color), back)
              && back.rgb() == color.rgb(),
          "the written text of a colour reads back as the same colour");
    // The name is not checked; the call only has to return for any colour that was read.
    pliv::QtUtils::GetColorName(color);
}

} // namespace fuzz
