// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyView/QPropertyViewStringListDialog_p.h"

#include "PlivUiFoundation/LibraryTranslate_p.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QVBoxLayout>

// Shows the entries in a plain text edit, joined by line feeds, and gives them back by splitting
// the text at the same character, so a line feed always parts two entries. The buttons only set
// the dialog's result; entries() reads the text in either case.
QPropertyViewStringListDialog::QPropertyViewStringListDialog(const QStringList& entries, QWidget* parent)
    : QDialog(parent)
    , m_text(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("stringListDialog"));
    setWindowTitle(PlivUiFoundation::translate(L"编辑字符串列表"));
    m_text->setObjectName(QStringLiteral("entries"));
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setPlainText(entries.join(QLatin1Char('\n')));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(PlivUiFoundation::translate(L"每行一项"), this));
    layout->addWidget(m_text);
    layout->addWidget(buttons);
}

QStringList QPropertyViewStringListDialog::entries() const
{
    const QString text = m_text->toPlainText();
    // split() would turn an empty text into one empty string, hence the separate case. Blank lines
    // are kept: "a" followed by a line feed gives "a" and "".
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}
