// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef GALLERY_EDITINGPICTURES_H
#define GALLERY_EDITINGPICTURES_H

#include <QtCore/QString>
#include <QtCore/QStringList>

class PropertyViewPage;

// The pictures of docs/editing.md: the property view page's tree showing one editing feature
// each, on the drawing's first shape, written as editing-<feature>.png. The page's drawing,
// selection and features are as before afterwards.
class EditingPictures
{
public:
    // The <feature> parts of the file names, in the order the pictures are taken.
    static QStringList features();

    // Writes every picture into dir (which must exist); false when one could not be written.
    static bool save(PropertyViewPage& page, const QString& dir);
};

#endif // GALLERY_EDITINGPICTURES_H
