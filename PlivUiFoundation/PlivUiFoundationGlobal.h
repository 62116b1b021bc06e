// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PLIVUIFOUNDATIONGLOBAL_H
#define PLIVUIFOUNDATION_PLIVUIFOUNDATIONGLOBAL_H

#include <QtCore/qglobal.h>

/**
 * \file PlivUiFoundationGlobal.h
 * \ingroup frame
 * \brief The export macro.
 */

/**
 * \def PLIVUIFOUNDATION_EXPORT
 * \ingroup frame
 * Marks what a host may use. Symbols are hidden by default; everything else stays inside the
 * library.
 */
#if defined(PLIVUIFOUNDATION_LIBRARY)
#define PLIVUIFOUNDATION_EXPORT Q_DECL_EXPORT
#else
#define PLIVUIFOUNDATION_EXPORT Q_DECL_IMPORT
#endif

#endif // PLIVUIFOUNDATION_PLIVUIFOUNDATIONGLOBAL_H
