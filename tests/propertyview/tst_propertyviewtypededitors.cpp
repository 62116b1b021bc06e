// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PropertyViewFixture.h"

#include <PlivUiFoundation/PropertyView/QPropertyViewDelegate.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewEditorFactory.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewMgr.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewType.h>
#include <PlivUiFoundation/PropertyView/QUtil.h>
#include <PlivUiFoundation/QWidget/QLineEditWithButton.h>

#include <QtCore/QDateTime>
#include <QtCore/QTranslator>
#include <QtCore/QUrl>
#include <QtGui/QFont>
#include <QtGui/QKeySequence>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFontDialog>
#include <QtWidgets/QKeySequenceEdit>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

#include <QUndoStack>

#include <functional>
#include <memory>

// One property of each type that has a typed editor; every write is logged by name.
class Typed : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QDate date READ date WRITE setDate)
    Q_PROPERTY(QTime time READ time WRITE setTime)
    Q_PROPERTY(QDateTime stamp READ stamp WRITE setStamp)
    Q_PROPERTY(QFont font READ font WRITE setFont)
    Q_PROPERTY(QKeySequence keys READ keys WRITE setKeys)
    Q_PROPERTY(QStringList entries READ entries WRITE setEntries)
    Q_PROPERTY(QUrl link READ link WRITE setLink)
    Q_PROPERTY(QChar initial READ initial WRITE setInitial)

public:
    // The day is a parameter so that a test can make objects that differ in their date. The
    // default day is also the day in stamp, which is why editorPerType() can expect 6 May 2024
    // from both date editors.
    explicit Typed(const QDate& day = QDate(2024, 5, 6))
    {
        // The map is filled directly and not through set(), so a new object starts with an empty
        // write log. Its keys must equal the property names, because the getters look them up by
        // those names.
        values = {{"date", day},
                  {"time", QTime(12, 34, 56, 789)},
                  {"stamp", QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9))},
                  {"font", QFont(QStringLiteral("Sans"), 10)},
                  {"keys", QVariant::fromValue(QKeySequence(QStringLiteral("Ctrl+S")))},
                  {"entries", QStringList({"one", "two"})},
                  {"link", QUrl(QStringLiteral("https://example.com/a b"))},
                  {"initial", QChar('A')}};
    }

    QDate date() const { return values.value("date").toDate(); }
    void setDate(const QDate& v) { set("date", v); }
    QTime time() const { return values.value("time").toTime(); }
    void setTime(const QTime& v) { set("time", v); }
    QDateTime stamp() const { return values.value("stamp").toDateTime(); }
    void setStamp(const QDateTime& v) { set("stamp", v); }
    QFont font() const { return values.value("font").value<QFont>(); }
    void setFont(const QFont& v) { set("font", v); }
    QKeySequence keys() const { return values.value("keys").value<QKeySequence>(); }
    void setKeys(const QKeySequence& v) { set("keys", QVariant::fromValue(v)); }
    QStringList entries() const { return values.value("entries").toStringList(); }
    void setEntries(const QStringList& v) { set("entries", v); }
    QUrl link() const { return values.value("link").toUrl(); }
    void setLink(const QUrl& v) { set("link", v); }
    QChar initial() const { return values.value("initial").toChar(); }
    void setInitial(const QChar& v) { set("initial", v); }

    // Holds the current value of every property, under the property's name.
    QVariantMap values;
    // Names in the order of the setter calls. Tests clear it after their setup and then check what
    // an edit wrote.
    QStringList writes;

private:
    // Logs before it stores and does not compare with the old value, so writing an equal value is
    // logged too. That lets a test notice a needless write which the value alone would not show.
    void set(const QString& name, const QVariant& value)
    {
        writes << name;
        values[name] = value;
    }
};

namespace {

// The value text of obj's property, as the view shows it.
QString textOf(const QObject& obj, const QString& name)
{
    return QUtil::variantToString(obj.property(qPrintable(name)));
}

// The raw value, for comparing before and after an edit where the text form could hide a
// difference. An unknown name gives an invalid variant.
QVariant valueOf(const QObject& obj, const QString& name)
{
    return obj.property(qPrintable(name));
}

// Acts on the next dialog that shows, from a timer: the dialog runs its own event loop.
class OnDialog : public QObject
{
public:
    // The timer starts here, so the object must exist before the click that leads to the dialog.
    // It ticks every 5 ms, also inside a nested event loop.
    explicit OnDialog(std::function<void(QDialog&)> act)
        : act(std::move(act))
    {
        startTimer(5);
    }
    // Tells the test that a dialog was seen. It is set before act runs, so it does not mean that
    // the dialog has already closed.
    bool done = false;
    Qt::WindowModality modality = Qt::NonModal;
    // Kept for comparing addresses. It may point to a deleted widget once act has destroyed the
    // view, so don't dereference it.
    QWidget* parent = nullptr;

protected:
    // Each tick looks through the top-level widgets for a visible dialog and does nothing if there
    // is none, so the wait goes on until one shows.
    void timerEvent(QTimerEvent* event) override
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(w);
            if (done || !dialog || !dialog->isVisible())
                continue;
            // The flag and the timer are settled before act, because act may process events
            // itself. A further tick would otherwise act on the same dialog twice.
            done = true;
            killTimer(event->timerId());
            // Modality and parent are read first, since act may close or destroy the dialog.
            modality = dialog->windowModality();
            parent = dialog->parentWidget();
            act(*dialog);
            // The list of widgets was taken before act and may now hold deleted ones, so the loop
            // must not go on.
            return;
        }
    }

private:
    std::function<void(QDialog&)> act;
};

// Takes the dialog's text edit by its object name and puts one entry on each line. A failed
// QVERIFY returns from this helper alone: the dialog is then not accepted, and the calling test
// runs on.
void setEntriesAndAccept(QDialog& dialog, const QString& text)
{
    auto* edit = dialog.findChild<QPlainTextEdit*>(QStringLiteral("entries"));
    QVERIFY(edit);
    edit->setPlainText(text);
    dialog.accept();
}

// Starts from the dialog's current font and changes nothing but the size, so family and style stay
// those of the edited value. The font has to be set before accept(), which takes the current one.
void setPointSizeAndAccept(QDialog& dialog, int size)
{
    auto* fonts = qobject_cast<QFontDialog*>(&dialog);
    QVERIFY(fonts);
    QFont font = fonts->currentFont();
    font.setPointSize(size);
    fonts->setCurrentFont(font);
    dialog.accept();
}

// A host editor: a line edit named so that tests can find it.
class HostEditor : public QPropertyViewEditorFactory
{
public:
    // The parent owns the widget. The object name is what hostEditorWins() checks to tell this
    // editor from the built-in URL editor.
    QWidget* createEdit(QWidget* parent) override
    {
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(QStringLiteral("hostEdit"));
        return edit;
    }
    // The member is a string made by SLOT() or SIGNAL(), hence the string form of connect. It must
    // take no arguments, as editingFinished() has none. The call needs the QObject qualifier
    // because this method's own name hides the static one.
    void connect(QWidget* editor, QObject* receiver, const char* member) override
    {
        QObject::connect(editor, SIGNAL(editingFinished()), receiver, member);
    }
    // Gives plain text, not a QUrl. hostEditorWins() expects a QUrl in the object, so the
    // conversion comes after this call. The cast is unchecked and relies on the widget coming from
    // createEdit().
    QVariant getValue(QWidget* editor) override { return static_cast<QLineEdit*>(editor)->text(); }
    void setValue(QWidget* editor, const QVariant& value) override
    {
        static_cast<QLineEdit*>(editor)->setText(value.toString());
    }
};

// Offers the host editor for a whole type, for registration by type name, where HostEditor alone
// serves a single item.
class HostType : public QPropertyViewType
{
public:
    // Makes a new factory at every call and keeps no pointer to it.
    QPropertyViewEditorFactory* getEditor() const override { return new HostEditor; }
};

} // namespace

// Qt Test runs init() and cleanup() around every data row, so each row gets a new object, a new
// view and an empty undo stack. The helpers below drive an editor from outside: add() makes the
// row, openEditor() opens it, edit() changes the value and closeEditor() ends the session.
class tst_PropertyViewTypedEditors : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void editorPerType_data();
    void editorPerType();
    void valueTextsUnchanged_data();
    void valueTextsUnchanged();
    void commit_data();
    void commit();
    void dialogCancelWritesNothing_data();
    void dialogCancelWritesNothing();
    void refusedText_data();
    void refusedText();
    void escapeCommitsAndCloses_data();
    void escapeCommitsAndCloses();
    void heldWithAutoUpdateOff_data();
    void heldWithAutoUpdateOff();
    void selectionOfSeveralObjects_data();
    void selectionOfSeveralObjects();
    void goneWhileDialogOpen_data();
    void goneWhileDialogOpen();
    void closedBeforeDialogOpens();
    void englishTexts();
    // Keep this test last: slots run in the order of their declaration, and its second row
    // registers an editor for QUrl that is not removed again. Tests run after it would no longer
    // get the typed URL editor.
    void hostEditorWins_data();
    void hostEditorWins();

private:
    QPropertyViewItem* add(const QString& name, QObject* obj = nullptr);
    QWidget* openEditor(QPropertyViewItem* item);
    // Asks the tree every time, so it needs a live tree. Don't call it after shown has been reset.
    QPropertyViewDelegate* delegate() const { return qobject_cast<QPropertyViewDelegate*>(tree->itemDelegate()); }
    void closeEditor();
    // Edits name's open editor the way a user would: "accept" or "cancel" a dialog.
    void edit(const QString& name, QWidget* editor, const QString& how = QStringLiteral("accept"));

    std::unique_ptr<Typed> typed;
    std::unique_ptr<ShownTree> shown;
    // Points into shown and dangles as soon as shown is reset.
    QPropertyViewTree* tree = nullptr;
    // One stack serves all rows, so init() has to empty it.
    QUndoStack stack;
};

// The stack still holds commands of the row before, whose objects are gone. They are dropped
// before the stack is given to the new tree.
void tst_PropertyViewTypedEditors::init()
{
    typed = std::make_unique<Typed>();
    shown = std::make_unique<ShownTree>();
    tree = &shown->tree;
    // Typed editors are on for every test. Those that want the plain line edit switch the features
    // off themselves.
    tree->setEditingFeatures(QPropertyViewModel::TypedEditors);
    stack.clear();
    tree->setUndoStack(&stack);
}

// The view goes before the object it shows. A test may have reset shown already, and a second
// reset does nothing.
void tst_PropertyViewTypedEditors::cleanup()
{
    shown.reset();
    typed.reset();
}

// A null obj stands for the fixture's own object. The group name is part of the item's path, so
// "date" is found as "Typed.date", which is also the name shown in the undo text.
QPropertyViewItem* tst_PropertyViewTypedEditors::add(const QString& name, QObject* obj)
{
    obj = obj ? obj : typed.get();
    tree->addProperty(QStringLiteral("Typed"), obj, name, QString());
    return tree->propertyModel()->propertyItem(obj, QStringLiteral("Typed.") + name, true);
}

// Groups are expanded first so that the row is not hidden in a collapsed parent. The result comes
// from the delegate, and callers check it for null or cast it to the class they expect.
QWidget* tst_PropertyViewTypedEditors::openEditor(QPropertyViewItem* item)
{
    tree->expandAll();
    tree->editItem(item);
    return delegate()->getEditor();
}

// Waits for the widget to be deleted, which may happen only after events are processed, and then
// checks that the delegate has let go of it. With no editor open the guarded pointer is null from
// the start and the wait ends at once.
void tst_PropertyViewTypedEditors::closeEditor()
{
    const QPointer<QWidget> editor = delegate()->getEditor();
    tree->closeCurrentEditor();
    QTRY_VERIFY(!editor);
    QVERIFY(!delegate()->isEditing());
}

// Leaves the editor open in every branch, so callers can check what was written before closing it.
// The argument how matters for the two dialog types only, the others ignore it.
void tst_PropertyViewTypedEditors::edit(const QString& name, QWidget* editor, const QString& how)
{
    if (name == QLatin1String("date")) {
        qobject_cast<QDateEdit*>(editor)->setDate(QDate(2025, 1, 2));
    } else if (name == QLatin1String("time")) {
        qobject_cast<QTimeEdit*>(editor)->setTime(QTime(1, 2, 3));
    } else if (name == QLatin1String("stamp")) {
        qobject_cast<QDateTimeEdit*>(editor)->setDateTime(QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)));
    } else if (name == QLatin1String("keys")) {
        // The recorded shortcut replaces Ctrl+S and is not added to it: commit_data() expects
        // Ctrl+K alone.
        QTest::keyClick(editor, Qt::Key_K, Qt::ControlModifier);
    } else if (name == QLatin1String("link") || name == QLatin1String("initial")) {
        auto* line = qobject_cast<QLineEdit*>(editor);
        // Typing must replace the old text. The character editor is limited to one character, so
        // with "A" unselected the typed "z" would be dropped.
        line->selectAll();
        QTest::keyClicks(line, name == QLatin1String("link") ? QStringLiteral("https://example.org/x") : QStringLiteral("z"));
        // Return makes the line edit emit editingFinished() without closing the editor.
        QTest::keyClick(line, Qt::Key_Return);
    } else {
        // The line edits with a button: a dialog.
        auto* line = qobject_cast<QLineEditWithButton*>(editor);
        QVERIFY(line);
        const bool accept = how == QLatin1String("accept");
        // Must be made before the click below. The empty line in the entries text is deliberate:
        // it has to come back as an empty third entry, giving four entries in all.
        OnDialog onDialog([&](QDialog& dialog) {
            if (!accept)
                dialog.reject();
            else if (name == QLatin1String("font"))
                setPointSizeAndAccept(dialog, 17);
            else
                setEntriesAndAccept(dialog, QStringLiteral("alpha\nbeta\n\ngamma"));
        });
        line->inplaceButton()->click();
        // The click does not open the dialog itself. This wait runs the event loop in which it
        // opens and is answered.
        QTRY_VERIFY(onDialog.done);
        // Modal to the view's window.
        QCOMPARE(onDialog.modality, Qt::WindowModal);
        QCOMPARE(onDialog.parent, tree->window());
        // The done flag is set before the dialog is answered, so what is still queued from its
        // closing is handled here, before the caller looks at the values.
        QCoreApplication::processEvents();
    }
}

void tst_PropertyViewTypedEditors::editorPerType_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("featureOn");
    QTest::addColumn<QString>("editorClass"); // a class the editor is
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("text"); // a line edit's text
    // An empty text is for editors that are not line edits, where it is not compared. A null text
    // means the value text of the sample, used for the font. Eight entries with two rows each make
    // sixteen runs.
    const struct
    {
        const char* name;
        const char* editorClass;
        const char* objectName;
        const char* text;
    } rows[] = {
        {"date", "QDateEdit", "dateEdit", ""},
        {"time", "QTimeEdit", "timeEdit", ""},
        {"stamp", "QDateTimeEdit", "dateTimeEdit", ""},
        {"font", "QLineEditWithButton", "fontEdit", nullptr},
        {"keys", "QKeySequenceEdit", "keySequenceEdit", ""},
        {"entries", "QLineEditWithButton", "stringListEdit", "one; two"},
        {"link", "QLineEdit", "urlEdit", "https://example.com/a b"},
        {"initial", "QLineEdit", "charEdit", "A"},
    };
    // Has the same default values as the object that init() makes, so its texts can serve as the
    // expected ones.
    Typed sample;
    for (const auto& row : rows) {
        QTest::newRow(row.name) << row.name << true << row.editorClass << row.objectName
                                << (row.text ? QString::fromUtf8(row.text) : textOf(sample, row.name));
        // Off, each is the plain line edit of its value text.
        QTest::newRow(QByteArray(row.name) + ", off") << row.name << false << "QLineEdit"
                                                      << "edit" << textOf(sample, row.name);
    }
}

// Opens the editor of one type and checks its class, its name, its starting value and the settings
// particular to its kind.
void tst_PropertyViewTypedEditors::editorPerType()
{
    QFETCH(QString, name);
    QFETCH(bool, featureOn);
    QFETCH(QString, editorClass);
    QFETCH(QString, objectName);
    QFETCH(QString, text);
    if (!featureOn)
        tree->setEditingFeatures(QPropertyViewModel::NoEditingFeatures);
    QWidget* editor = openEditor(add(name));
    QVERIFY(editor);
    QVERIFY2(editor->inherits(qPrintable(editorClass)), editor->metaObject()->className());
    QCOMPARE(editor->objectName(), objectName);
    QCOMPARE(editor->parentWidget(), tree->viewport());
    // The exact class is compared here. The inherits() check above would also accept a line edit
    // with a button, which is a QLineEdit too.
    if (!featureOn)
        QCOMPARE(QByteArray(editor->metaObject()->className()), QByteArray("QLineEdit"));
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        QCOMPARE(line->text(), text);
    // Matches all three date and time editors, since QDateEdit and QTimeEdit derive from
    // QDateTimeEdit. The time editor must keep the 789 milliseconds and has no calendar.
    if (auto* date = qobject_cast<QDateTimeEdit*>(editor)) {
        const bool time = objectName == QLatin1String("timeEdit");
        QCOMPARE(date->calendarPopup(), !time);
        if (time)
            QCOMPARE(date->time(), QTime(12, 34, 56, 789));
        else
            QCOMPARE(date->date(), QDate(2024, 5, 6));
        // Qt's own default minimum is 14 September 1752, so earlier dates need the lower limit set
        // by the editor.
        if (!time)
            QCOMPARE(date->minimumDate(), QDate(100, 1, 1));
    }
    if (auto* keys = qobject_cast<QKeySequenceEdit*>(editor))
        QCOMPARE(keys->keySequence(), QKeySequence(QStringLiteral("Ctrl+S")));
    if (auto* withButton = qobject_cast<QLineEditWithButton*>(editor)) {
        QVERIFY(!withButton->inplaceButton()->toolTip().isEmpty());
        // A string list is changed through the dialog alone, while a font may also be typed in the
        // field.
        QCOMPARE(withButton->isReadOnly(), objectName == QLatin1String("stringListEdit"));
    }
    if (objectName == QLatin1String("charEdit"))
        QCOMPARE(qobject_cast<QLineEdit*>(editor)->maxLength(), 1);
    // Nothing is written for opening and closing but the stated commit of the shown value.
    closeEditor();
    QCOMPARE(stack.count(), 0);
}

void tst_PropertyViewTypedEditors::valueTextsUnchanged_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"date", "time", "stamp", "font", "keys", "entries", "link", "initial"})
        QTest::newRow(name) << name;
}

// The text of a row must be the same with typed editors on and off, as the feature concerns
// editing and not display.
void tst_PropertyViewTypedEditors::valueTextsUnchanged()
{
    QFETCH(QString, name);
    QPropertyViewItem* item = add(name);
    const QString text = textOf(*typed, name);
    QCOMPARE(item->dataStr(), text);
    tree->setEditingFeatures(QPropertyViewModel::NoEditingFeatures);
    // Looks the item up again after the features changed and does not rely on the old pointer.
    item = tree->propertyModel()->propertyItem(typed.get(), QStringLiteral("Typed.") + name, true);
    QCOMPARE(item->dataStr(), text);
}

// The expected values repeat those that edit() enters, so change both together.
void tst_PropertyViewTypedEditors::commit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("date") << "date" << QVariant(QDate(2025, 1, 2));
    QTest::newRow("time") << "time" << QVariant(QTime(1, 2, 3));
    QTest::newRow("date and time") << "stamp" << QVariant(QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)));
    QTest::newRow("key sequence") << "keys" << QVariant::fromValue(QKeySequence(Qt::CTRL | Qt::Key_K));
    QTest::newRow("string list") << "entries" << QVariant(QStringList({"alpha", "beta", "", "gamma"}));
    QTest::newRow("URL") << "link" << QVariant(QUrl(QStringLiteral("https://example.org/x")));
    QTest::newRow("character") << "initial" << QVariant(QChar('z'));
    // An invalid variant, because the whole font is not compared.
    QTest::newRow("font") << "font" << QVariant(); // point size 17, checked below
}

void tst_PropertyViewTypedEditors::commit()
{
    QFETCH(QString, name);
    QFETCH(QVariant, expected);
    QPropertyViewItem* item = add(name);
    const QVariant before = valueOf(*typed, name);
    QWidget* editor = openEditor(item);
    QVERIFY(editor);
    // Attached after the editor has opened, so signals from opening it are not counted.
    QSignalSpy changed(tree, SIGNAL(valueChanged(QObject*, QString)));
    edit(name, editor);
    if (name == QLatin1String("font"))
        QCOMPARE(typed->font().pointSize(), 17);
    else
        QCOMPARE(typed->property(qPrintable(name)), expected);
    QVERIFY(!changed.isEmpty());
    QCOMPARE(changed.last().at(0).value<QObject*>(), typed.get());
    QCOMPARE(changed.last().at(1).toString(), name);
    // Neither Return nor an accepted dialog ends the session. The value is already in the object
    // at this point, and closing must not alter it.
    QVERIFY(delegate()->isEditing());
    const QVariant after = valueOf(*typed, name);
    QCOMPARE(item->data(), after);
    closeEditor();
    QCOMPARE(valueOf(*typed, name), after);

    // One command for the editor's session, which gives the old value back.
    QCOMPARE(stack.count(), 1);
    // This is the untranslated source text, so no translator may be installed while this test
    // runs.
    QCOMPARE(stack.text(0), QStringLiteral("修改 Typed.") + name);
    stack.undo();
    QCOMPARE(valueOf(*typed, name), before);
    stack.redo();
    QCOMPARE(valueOf(*typed, name), after);
}

void tst_PropertyViewTypedEditors::dialogCancelWritesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("font") << "font";
    QTest::newRow("string list") << "entries";
}

void tst_PropertyViewTypedEditors::dialogCancelWritesNothing()
{
    QFETCH(QString, name);
    QPropertyViewItem* item = add(name);
    const QVariant before = valueOf(*typed, name);
    auto* editor = qobject_cast<QLineEdit*>(openEditor(item));
    QVERIFY(editor);
    const QString shownText = editor->text();
    // From here to the cancelled dialog not even a write of the equal value is allowed.
    typed->writes.clear();
    QSignalSpy changed(tree, SIGNAL(valueChanged(QObject*, QString)));
    edit(name, editor, QStringLiteral("cancel"));
    QVERIFY(typed->writes.isEmpty());
    QVERIFY(changed.isEmpty());
    QCOMPARE(editor->text(), shownText);
    QVERIFY(delegate()->isEditing());
    closeEditor();
    QCOMPARE(valueOf(*typed, name), before);
    QCOMPARE(stack.count(), 0);

    // The dialog may be opened again, and then taken.
    editor = qobject_cast<QLineEdit*>(openEditor(item));
    edit(name, editor, QStringLiteral("accept"));
    QVERIFY(valueOf(*typed, name) != before);
    closeEditor();
    QCOMPARE(stack.count(), 1);
}

// Refused text leaves the old value and no undo command. Note the difference between the types: an
// empty URL is a value and is stored, while an empty character is refused and "A" stays. For "xy"
// the length limit drops the "y", so "x" is stored.
void tst_PropertyViewTypedEditors::refusedText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored"); // the value text after Return
    QTest::addColumn<bool>("changes");
    QTest::newRow("no URL") << "link"
                            << "http://exa mple.com"
                            << "https://example.com/a b" << false;
    QTest::newRow("no scheme") << "link"
                               << ":nothing"
                               << "https://example.com/a b" << false;
    QTest::newRow("empty URL") << "link"
                               << ""
                               << "" << true;
    QTest::newRow("relative URL") << "link"
                                  << "docs/index.html"
                                  << "docs/index.html" << true;
    QTest::newRow("no character") << "initial"
                                  << ""
                                  << "A" << false;
    QTest::newRow("one character of two") << "initial"
                                          << "xy"
                                          << "x" << true;
}

void tst_PropertyViewTypedEditors::refusedText()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, stored);
    QFETCH(bool, changes);
    auto* line = qobject_cast<QLineEdit*>(openEditor(add(name)));
    QVERIFY(line);
    typed->writes.clear();
    line->selectAll();
    // Empties the field by a key press, since the rows with an empty text type nothing afterwards
    // and would otherwise keep the old value.
    QTest::keyClick(line, Qt::Key_Delete);
    QTest::keyClicks(line, text);
    QTest::keyClick(line, Qt::Key_Return);
    QCOMPARE(textOf(*typed, name), stored);
    closeEditor();
    // Checked again because closing commits once more, and refused text must not get through that
    // way.
    QCOMPARE(textOf(*typed, name), stored);
    QCOMPARE(stack.count(), changes ? 1 : 0);
}

void tst_PropertyViewTypedEditors::escapeCommitsAndCloses_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"date", "time", "stamp", "font", "keys", "entries", "link", "initial"})
        QTest::newRow(name) << name;
}

void tst_PropertyViewTypedEditors::escapeCommitsAndCloses()
{
    QFETCH(QString, name);
    QWidget* editor = openEditor(add(name));
    QVERIFY(editor);
    // These three are opened and left as they are, so for them the value compared below is the
    // initial one.
    if (name != QLatin1String("link") && name != QLatin1String("initial") && name != QLatin1String("font"))
        edit(name, editor);
    const QVariant edited = valueOf(*typed, name);
    const QPointer<QWidget> guard(editor);
    // The key goes to the widget that would really receive it: an editor with a focus proxy passes
    // its keyboard focus on.
    QTest::keyClick(editor->focusProxy() ? editor->focusProxy() : editor, Qt::Key_Escape);
    QTRY_VERIFY(!guard);
    QVERIFY(!delegate()->isEditing());
    // Values the editor reported stay; a key sequence edit does not record Escape.
    QCOMPARE(valueOf(*typed, name), edited);
}

void tst_PropertyViewTypedEditors::heldWithAutoUpdateOff_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("date") << "date";
    QTest::newRow("key sequence") << "keys";
    QTest::newRow("string list") << "entries";
    QTest::newRow("font") << "font";
    QTest::newRow("character") << "initial";
}

// With automatic update off, an edit stays in the item: the item is dirty and holds the new value,
// while the object keeps the old one and no command is recorded.
void tst_PropertyViewTypedEditors::heldWithAutoUpdateOff()
{
    QFETCH(QString, name);
    QPropertyViewItem* item = add(name);
    tree->propertyModel()->setAutoUpdate(false);
    const QVariant before = valueOf(*typed, name);
    typed->writes.clear();
    edit(name, openEditor(item));
    closeEditor();
    QVERIFY(typed->writes.isEmpty());
    QCOMPARE(valueOf(*typed, name), before);
    QVERIFY(item->isDirty());
    const QVariant held = item->data();
    QVERIFY(held != before);
    QCOMPARE(stack.count(), 0);

    // Hands the held value over. The log must then contain the name exactly once, so a second
    // write would fail the test.
    tree->propertyModel()->updateDirty();
    QVERIFY(!item->isDirty());
    QCOMPARE(textOf(*typed, name), QUtil::variantToString(held));
    QCOMPARE(typed->writes, QStringList{name});
}

void tst_PropertyViewTypedEditors::selectionOfSeveralObjects_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("date") << "date";
    QTest::newRow("string list") << "entries";
    QTest::newRow("font") << "font";
}

void tst_PropertyViewTypedEditors::selectionOfSeveralObjects()
{
    QFETCH(QString, name);
    // The two objects differ in date, entries and font, so the row is mixed for each of the three
    // names tested. They are locals and are destroyed before cleanup() resets the view.
    Typed first(QDate(2001, 1, 1));
    Typed second(QDate(2002, 2, 2));
    second.setEntries({"other"});
    second.setFont(QFont(QStringLiteral("Serif"), 12));
    const QVariant firstBefore = valueOf(first, name);
    const QVariant secondBefore = valueOf(second, name);
    tree->addObjects(QStringLiteral("Selection"), {&first, &second});
    tree->expandAll();
    // The common row is found through the first object but stands for both.
    QPropertyViewItem* row = tree->propertyModel()->propertyItem(static_cast<QObject*>(&first),
                                                                 QStringLiteral("Selection.") + name, true);
    QVERIFY(row);
    QVERIFY(row->isMixed());
    // An untouched editor of a mixed row writes nothing, not even when it is closed.
    first.writes.clear();
    second.writes.clear();
    // Closing normally commits the shown value. On a mixed row that would overwrite the differing
    // values, so both logs are checked after the close.
    QVERIFY(openEditor(row));
    closeEditor();
    QVERIFY(first.writes.isEmpty());
    QVERIFY(second.writes.isEmpty());

    edit(name, openEditor(row));
    closeEditor();
    QCOMPARE(textOf(first, name), textOf(second, name));
    QCOMPARE(valueOf(first, name).toStringList(), valueOf(second, name).toStringList());
    QVERIFY(valueOf(first, name) != firstBefore);
    QVERIFY(!row->isMixed());
    if (name == QLatin1String("font"))
        QCOMPARE(second.font().pointSize(), 17);

    // One command, which gives each object its own value back.
    QCOMPARE(stack.count(), 1);
    stack.undo();
    QCOMPARE(valueOf(first, name), firstBefore);
    QCOMPARE(valueOf(second, name), secondBefore);
}

// Two dialogs times four ways to lose what they belong to, eight rows in all.
void tst_PropertyViewTypedEditors::goneWhileDialogOpen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("what");
    for (const char* name : {"font", "entries"}) {
        for (const char* what : {"object", "clear", "closed", "tree"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(name, what))) << name << what;
    }
}

void tst_PropertyViewTypedEditors::goneWhileDialogOpen()
{
    QFETCH(QString, name);
    QFETCH(QString, what);
    // Held by pointer so that the dialog's action can destroy it in the middle of the edit. The
    // other object stays alive and keeps a second row in the view.
    auto victim = std::make_unique<Typed>();
    Typed other;
    QPropertyViewItem* item = add(name, victim.get());
    add(QStringLiteral("date"), &other);
    auto* line = qobject_cast<QLineEditWithButton*>(openEditor(item));
    QVERIFY(line);
    const QPointer<QWidget> editor(line);
    victim->writes.clear();
    // Guarded, because resetting the view destroys the dialog while the action is still running.
    QPointer<QDialog> seen;
    OnDialog onDialog([&](QDialog& dialog) {
        seen = &dialog;
        if (what == QLatin1String("object"))
            victim.reset();
        else if (what == QLatin1String("clear"))
            tree->clear();
        else if (what == QLatin1String("closed"))
            tree->closeCurrentEditor();
        else
            shown.reset();
        // The dialog goes with the tree; otherwise it is taken after its editor or object went.
        if (seen) {
            QCoreApplication::processEvents();
            // processEvents() does not deliver deferred deletions, so they are sent explicitly.
            // Editor and dialog may go here, which is why the dialog is checked once more before
            // it is accepted.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (seen) {
                if (name == QLatin1String("font"))
                    setPointSizeAndAccept(*seen, 17);
                else
                    setEntriesAndAccept(*seen, QStringLiteral("x"));
            }
        }
    });
    line->inplaceButton()->click();
    QTRY_VERIFY(onDialog.done);
    QTRY_VERIFY(!seen);
    // The tree pointer dangles after the view was destroyed, so the test must end here, before
    // closeEditor() uses it.
    if (what == QLatin1String("tree")) {
        QTRY_VERIFY(!editor);
        return;
    }
    // The victim can be read only in the rows that did not destroy it. A default object gives the
    // initial value to compare with.
    if (what != QLatin1String("object")) {
        QTRY_VERIFY(!editor);
        // The editor was closed before the dialog was taken: the dialog writes nothing (closing
        // commits the shown value, as it always does).
        if (what == QLatin1String("clear"))
            QVERIFY(victim->writes.isEmpty());
        QCOMPARE(valueOf(*victim, name), valueOf(Typed(), name));
    }
    closeEditor();
    // Forces a paint, which makes the view draw its rows after the loss.
    tree->viewport()->grab();
    // Drops the rows while the other object, a local, still exists.
    tree->clear();
}

void tst_PropertyViewTypedEditors::closedBeforeDialogOpens()
{
    // The dialog opens from the event loop after the click: an editor closed in between opens
    // none.
    auto* line = qobject_cast<QLineEditWithButton*>(openEditor(add(QStringLiteral("entries"))));
    QVERIFY(line);
    // Rejects a dialog that opens against expectation, so the test fails on the flag and does not
    // hang in the dialog's event loop.
    OnDialog onDialog([](QDialog& dialog) { dialog.reject(); });
    line->inplaceButton()->click();
    tree->closeCurrentEditor();
    QCoreApplication::processEvents();
    QVERIFY(!onDialog.done);
}

// Collects the texts in the order they are met: tool tip and title for the font, then tool tip,
// title and label for the string list, five in all.
void tst_PropertyViewTypedEditors::englishTexts()
{
    QTranslator english;
    QVERIFY(english.load(QLocale(QLocale::English), QStringLiteral("PlivUiFoundation"), QStringLiteral("_"),
                         QStringLiteral(":/i18n")));
    QCoreApplication::installTranslator(&english);
    QStringList seen;
    for (const char* name : {"font", "entries"}) {
        auto* line = qobject_cast<QLineEditWithButton*>(openEditor(add(name)));
        QVERIFY(line);
        seen << line->inplaceButton()->toolTip();
        OnDialog onDialog([&](QDialog& dialog) {
            seen << dialog.windowTitle();
            // The labels inside a font dialog are Qt's own and are left out.
            if (!qobject_cast<QFontDialog*>(&dialog)) {
                for (QLabel* label : dialog.findChildren<QLabel*>())
                    seen << label->text();
            }
            dialog.reject();
        });
        line->inplaceButton()->click();
        QTRY_VERIFY(onDialog.done);
        closeEditor();
    }
    // Removed before the comparison, which returns on failure. Other tests expect the untranslated
    // texts.
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(seen, QStringList({"Choose Font", "Choose Font", "Edit String List", "Edit String List", "One entry per line"}));
}

void tst_PropertyViewTypedEditors::hostEditorWins_data()
{
    QTest::addColumn<bool>("byTypeName");
    QTest::newRow("by factory") << false;
    QTest::newRow("by type name") << true; // last: the registry is the process's
}

void tst_PropertyViewTypedEditors::hostEditorWins()
{
    QFETCH(bool, byTypeName);
    // Must outlive the editor it makes, so the editor is closed before this function returns.
    HostEditor factory;
    QPropertyViewItem* item = add(QStringLiteral("link"));
    // The two ways a host can supply an editor: for this one item, or for every property of the
    // type with that name.
    if (byTypeName)
        QPropertyViewMgr::instance()->addType(QStringLiteral("QUrl"), new HostType);
    else
        item->setEditorFactory(&factory);
    auto* line = qobject_cast<QLineEdit*>(openEditor(item));
    QVERIFY(line);
    QCOMPARE(line->objectName(), QStringLiteral("hostEdit"));
    line->setText(QStringLiteral("https://host.example/"));
    QTest::keyClick(line, Qt::Key_Return);
    QCOMPARE(typed->link(), QUrl(QStringLiteral("https://host.example/")));
    closeEditor();
    // The other types keep their typed editors.
    QCOMPARE(openEditor(add(QStringLiteral("date")))->objectName(), QStringLiteral("dateEdit"));
    closeEditor();
}

// Creates the application object that widgets need and runs the tests. The include below is needed
// because classes with Q_OBJECT are declared in this source file and not in a header.
QTEST_MAIN(tst_PropertyViewTypedEditors)
#include "tst_propertyviewtypededitors.moc"
