// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

// Built with nothing but the flags pkg-config gives for PlivUiFoundation.
#include <PlivUiFoundation/Platform/XmlPropExchange.h>

int main()
{
    pliv::XmlPropExchange archive;
    return archive.loadData("<PropExchange/>") && archive.IsLoading() ? 0 : 1;
}
