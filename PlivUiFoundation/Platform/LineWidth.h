// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PLATFORM_LINEWIDTH_H
#define PLIVUIFOUNDATION_PLATFORM_LINEWIDTH_H

/**
 * \file LineWidth.h
 * \ingroup pickers
 * \brief Line weights.
 */

namespace sevo {

/**
 * \ingroup pickers
 * \brief Line weights in hundredths of a millimetre, plus three special values.
 *
 * Stored and compared as int; any weight from 0 upwards is a valid value. The named weights
 * are those QLineWeightComboBox offers, LineWidth053 being 0.53 mm.
 */
enum LineWidth : int {
    LineWidthDefault = -3, ///< The entry "默认" (default).
    LineWidthByBlock = -2, ///< The weight of the block the entity belongs to.
    LineWidthByLayer = -1, ///< The weight of the entity's layer.
    //@{
    /// A weight in hundredths of a millimetre.
    LineWidth000 = 0,
    LineWidth005 = 5,
    LineWidth009 = 9,
    LineWidth013 = 13,
    LineWidth015 = 15,
    LineWidth018 = 18,
    LineWidth020 = 20,
    LineWidth025 = 25,
    LineWidth030 = 30,
    LineWidth035 = 35,
    LineWidth040 = 40,
    LineWidth050 = 50,
    LineWidth053 = 53,
    LineWidth060 = 60,
    LineWidth070 = 70,
    LineWidth080 = 80,
    LineWidth090 = 90,
    LineWidth100 = 100,
    LineWidth106 = 106,
    LineWidth120 = 120,
    LineWidth140 = 140,
    LineWidth158 = 158,
    LineWidth200 = 200,
    LineWidth211 = 211
    //@}
};

} // namespace sevo

#endif // PLIVUIFOUNDATION_PLATFORM_LINEWIDTH_H
