// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWTEXTCHECKER_P_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWTEXTCHECKER_P_H

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>

class QLineEdit;
class QWidget;

// Checks the text of a line edit strictly (QPropertyViewTextCheck) as a value of its row's type
// while the user types. Text that does not read gets a tinted frame and a tool tip naming the
// form expected; the row writes nothing from it (refuses()). A child of the line edit.
class QPropertyViewTextChecker : public QObject
{
    Q_OBJECT

public:
    /**
     * Checks \a edit's text as a value of the type called \a typeName, with \a current the
     * row's present value (for relative font sizes, and as the model of a user type's value);
     * nothing for a type without a strict reading.
     */
    static void attach(QLineEdit* edit, const QString& typeName, const QVariant& current);
    /** \a editor is a checked line edit whose text does not read: nothing is to be written. */
    static bool refuses(const QWidget* editor);
    /** The tool tip of a text that does not read as the meta type \a type called \a typeName. */
    static QString expectedForm(int type, const QString& typeName);

private Q_SLOTS:
    void check(const QString& text);

private:
    QPropertyViewTextChecker(QLineEdit* edit, int type, const QString& typeName, const QVariant& current);
    bool accepts(const QString& text) const;
    void mark(bool refused);

    QLineEdit* edit; // the parent
    int type;
    QString typeName;
    QVariant current;
    bool marked = false;
    // What the line edit had before it was marked, given back when the text reads again.
    QString plainStyleSheet;
    QString plainToolTip;
};

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWTEXTCHECKER_P_H
