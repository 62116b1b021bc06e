// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWKEYSEQUENCEEDIT_P_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWKEYSEQUENCEEDIT_P_H

#include <QtWidgets/QKeySequenceEdit>

// A key sequence edit that tells of every key it records, and passes Escape on, so that it
// closes the view's editor as in every other editor, instead of being recorded.
//
// QKeySequenceEdit itself tells of a sequence only once it is finished, a second after the
// last key, and of the empty sequence it starts from with the first key pressed: an editor
// closed in between would leave the property cleared.
class QPropertyViewKeySequenceEdit : public QKeySequenceEdit
{
    Q_OBJECT

public:
    explicit QPropertyViewKeySequenceEdit(QWidget* parent);

Q_SIGNALS:
    // The sequence shown was changed by a key: recorded, or cleared with Backspace.
    void sequenceEdited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWKEYSEQUENCEEDIT_P_H
