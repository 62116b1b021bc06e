// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyView/QPropertyViewTypedEditors_p.h"

#include "PlivUiFoundation/LibraryTranslate_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewDialogEdit_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewKeySequenceEdit_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewStringListDialog_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewUrlValidator_p.h"
#include "PlivUiFoundation/PropertyView/QUtil.h"

#include <QtCore/QPointer>
#include <QtGui/QFont>
#include <QtGui/QKeySequence>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QFontDialog>
#include <QtWidgets/QLineEdit>

#include <utility>

namespace {

const QString DateEditName = QStringLiteral("dateEdit");
const QString TimeEditName = QStringLiteral("timeEdit");
const QString DateTimeEditName = QStringLiteral("dateTimeEdit");
const QString FontEditName = QStringLiteral("fontEdit");
const QString KeySequenceEditName = QStringLiteral("keySequenceEdit");
const QString StringListEditName = QStringLiteral("stringListEdit");
const QString UrlEditName = QStringLiteral("urlEdit");
const QString CharEditName = QStringLiteral("charEdit");

// The formats of the value texts, which the view shows: editing in them keeps what is hidden
// (a time's milliseconds stay as they were).
const QString DateFormat = QStringLiteral("yyyy-MM-dd");
const QString TimeFormat = QStringLiteral("HH:mm:ss");
// The earliest day the edits can show, much earlier than their default of 1752: an older date
// would be shown, and written back with the first change, as that day.
const QDate FirstDate(100, 1, 1);

template <class Widget>
Widget* named(Widget* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

QWidget* createDateTimeEdit(int type, const QVariant& value, QWidget* parent)
{
    if (type == QMetaType::QDate) {
        auto* edit = named(new QDateEdit(parent), DateEditName);
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(DateFormat);
        edit->setMinimumDate(FirstDate);
        edit->setDate(value.toDate());
        return edit;
    }
    if (type == QMetaType::QTime) {
        auto* edit = named(new QTimeEdit(parent), TimeEditName);
        edit->setDisplayFormat(TimeFormat);
        edit->setTime(value.toTime());
        return edit;
    }
    auto* edit = named(new QDateTimeEdit(parent), DateTimeEditName);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(DateFormat + QLatin1Char(' ') + TimeFormat);
    edit->setMinimumDate(FirstDate);
    const QDateTime dateTime = value.toDateTime();
    // The edit holds its values as local time, UTC or an offset; it keeps the value's choice.
    if (dateTime.isValid())
        edit->setTimeSpec(dateTime.timeSpec());
    edit->setDateTime(dateTime);
    return edit;
}

QString valueText(const QVariant& value)
{
    return QUtil::variantToString(value);
}

QString entriesText(const QVariant& value)
{
    return value.toStringList().join(QStringLiteral("; "));
}

// Runs dialog for edit and deletes it; value becomes read(dialog) when it was accepted.
template <class Dialog, class Read>
bool runDialog(Dialog* dialog, QPropertyViewDialogEdit* edit, QVariant& value, Read read)
{
    const QPointer<Dialog> guard(dialog);
    const bool accepted = QPropertyViewDialogEdit::exec(dialog, edit);
    if (accepted)
        value = read(*guard);
    delete guard.data();
    return accepted;
}

bool chooseFont(QPropertyViewDialogEdit* edit, QVariant& value)
{
    // The dialog starts from the font typed, when the text is one.
    QFont font = value.value<QFont>();
    QFont typed;
    if (!edit->text().isEmpty() && typed.fromString(edit->text()))
        font = typed;
    auto* dialog = named(new QFontDialog(font, edit->window()), QStringLiteral("fontDialog"));
    dialog->setWindowTitle(PlivUiFoundation::translate(L"选择字体"));
    return runDialog(dialog, edit, value, [](const QFontDialog& d) { return QVariant(d.selectedFont()); });
}

bool chooseEntries(QPropertyViewDialogEdit* edit, QVariant& value)
{
    auto* dialog = new QPropertyViewStringListDialog(value.toStringList(), edit->window());
    return runDialog(dialog, edit, value, [](const QPropertyViewStringListDialog& d) { return QVariant(d.entries()); });
}

QPropertyViewDialogEdit* createDialogEdit(const QString& name, const QVariant& value, QPropertyViewDialogEdit::Dialog dialog,
                                          QPropertyViewDialogEdit::Text text, const QString& tip, QWidget* parent)
{
    auto* edit = named(new QPropertyViewDialogEdit(value, std::move(dialog), std::move(text), parent), name);
    edit->inplaceButton()->setToolTip(tip);
    return edit;
}

const char* changeSignal(const QWidget* editor)
{
    if (qobject_cast<const QDateEdit*>(editor))
        return "2dateChanged(QDate)";
    if (qobject_cast<const QTimeEdit*>(editor))
        return "2timeChanged(QTime)";
    if (qobject_cast<const QDateTimeEdit*>(editor))
        return "2dateTimeChanged(QDateTime)";
    if (qobject_cast<const QPropertyViewKeySequenceEdit*>(editor))
        return "2sequenceEdited()";
    if (qobject_cast<const QPropertyViewDialogEdit*>(editor))
        return "2valueEdited()";
    return "2editingFinished()";
}

} // namespace

QWidget* QPropertyViewTypedEditors::create(int type, const QVariant& value, QWidget* parent, QObject* receiver,
                                           const char* member)
{
    QWidget* editor = nullptr;
    switch (type) {
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime:
        editor = createDateTimeEdit(type, value, parent);
        break;
    case QMetaType::QFont:
        editor = createDialogEdit(FontEditName, value, chooseFont, valueText, PlivUiFoundation::translate(L"选择字体"),
                                  parent);
        break;
    case QMetaType::QStringList: {
        // The list is edited in the dialog only: no text of one line reads back as any list.
        QLineEdit* edit = createDialogEdit(StringListEditName, value, chooseEntries, entriesText,
                                           PlivUiFoundation::translate(L"编辑字符串列表"), parent);
        edit->setReadOnly(true);
        editor = edit;
        break;
    }
    case QMetaType::QKeySequence: {
        auto* edit = named(new QPropertyViewKeySequenceEdit(parent), KeySequenceEditName);
        edit->setKeySequence(value.value<QKeySequence>());
        editor = edit;
        break;
    }
    case QMetaType::QUrl: {
        QLineEdit* edit = named(new QLineEdit(valueText(value), parent), UrlEditName);
        edit->setValidator(new QPropertyViewUrlValidator(edit));
        editor = edit;
        break;
    }
    case QMetaType::QChar: {
        const QChar c = value.toChar();
        QLineEdit* edit = named(new QLineEdit(c.isNull() ? QString() : QString(c), parent), CharEditName);
        edit->setMaxLength(1);
        editor = edit;
        break;
    }
    default:
        return nullptr;
    }
    QObject::connect(editor, changeSignal(editor), receiver, member);
    return editor;
}

bool QPropertyViewTypedEditors::read(const QWidget* editor, QVariant& value)
{
    if (!editor)
        return false;
    const QString name = editor->objectName();
    if (auto* edit = qobject_cast<const QDateTimeEdit*>(editor)) {
        if (name == DateEditName)
            value = edit->date();
        else if (name == TimeEditName)
            value = edit->time();
        else if (name == DateTimeEditName)
            value = edit->dateTime();
        else
            return false;
        return true;
    }
    if (auto* edit = qobject_cast<const QKeySequenceEdit*>(editor)) {
        if (name != KeySequenceEditName)
            return false;
        value = QVariant::fromValue(edit->keySequence());
        return true;
    }
    if (auto* edit = qobject_cast<const QPropertyViewDialogEdit*>(editor)) {
        if (name != StringListEditName)
            return false;
        value = edit->value();
        return true;
    }
    auto* edit = qobject_cast<const QLineEdit*>(editor);
    if (!edit || (name != UrlEditName && name != CharEditName))
        return false;
    value = QVariant();
    QUrl url;
    if (!edit->isModified())
        return true;
    if (name == CharEditName) {
        if (!edit->text().isEmpty())
            value = QVariant(edit->text().at(0));
    } else if (QPropertyViewUrlValidator::read(edit->text(), url)) {
        value = QVariant(url);
    }
    return true;
}
