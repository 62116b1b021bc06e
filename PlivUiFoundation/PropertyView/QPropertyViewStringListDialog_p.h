// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWSTRINGLISTDIALOG_P_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWSTRINGLISTDIALOG_P_H

#include <QtCore/QStringList>
#include <QtWidgets/QDialog>

class QPlainTextEdit;

// Edits a list of strings as a text of one entry per line.
class QPropertyViewStringListDialog : public QDialog
{
    Q_OBJECT

public:
    QPropertyViewStringListDialog(const QStringList& entries, QWidget* parent);

    // The lines of the text; none for the empty text.
    QStringList entries() const;

private:
    QPlainTextEdit* m_text;
};

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWSTRINGLISTDIALOG_P_H
