// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "UndoTestSupport.h"

#include <PlivUiFoundation/PropertyView/QPropertyViewDelegate.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewFilter.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewItem.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewModel.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewTree.h>

#include <QtCore/QMetaEnum>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>

#include <QUndoStack>

#include <memory>

// A part of a drawing whose properties announce their changes.
class Part : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(Shape shape READ shape WRITE setShape NOTIFY shapeChanged)

public:
    enum Shape {
        Round,
        Square,
        Slot
    };
    // Registers the keys with the meta-object system. shapeText() looks them up there, and
    // editorSession() picks "Slot" and "Round" by these names in the combo box.
    Q_ENUM(Shape)

    explicit Part(const QString& name, int width = 42)
        : m_width(width)
    {
        // The name is more than a label: UndoTree builds the row paths from it (Parts/A) and
        // starts its log entries with it (A.width=43).
        setObjectName(name);
    }

    int width() const { return m_width; }
    void setWidth(int width)
    {
        // std::exchange() stores the new value and returns the old one, so the signal goes out
        // only for a real change and receivers already read the new value. The other setters work
        // the same way. The tests compare whole logs, so a signal for an unchanged value would
        // show up as an extra entry.
        if (std::exchange(m_width, width) != width)
            emit widthChanged(width);
    }
    QString label() const { return m_label; }
    void setLabel(const QString& label)
    {
        if (std::exchange(m_label, label) != label)
            emit labelChanged(label);
    }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible)
    {
        if (std::exchange(m_visible, visible) != visible)
            emit visibleChanged(visible);
    }

    Shape shape() const { return m_shape; }
    void setShape(Shape shape)
    {
        if (std::exchange(m_shape, shape) != shape)
            emit shapeChanged(shape);
    }

signals:
    void widthChanged(int width);
    void labelChanged(const QString& label);
    void visibleChanged(bool visible);
    void shapeChanged(Shape shape);

private:
    int m_width;
    // The tests take their starting values from these defaults: "hello", visible, and Square,
    // along with the width of 42 from the constructor.
    QString m_label = QStringLiteral("hello");
    bool m_visible = true;
    Shape m_shape = Square;
};

// A shape whose properties announce nothing: views see its changes only when told.
class Plain : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int width READ width WRITE setWidth)
    Q_PROPERTY(QPoint origin READ origin WRITE setOrigin)

public:
    explicit Plain(const QString& name) { setObjectName(name); }

    int width() const { return m_width; }
    // Stores without a signal, so a row that shows this object can only learn of an undo from the
    // command itself. undoAfterRebuild() depends on that.
    void setWidth(int width) { m_width = width; }
    QPoint origin() const { return m_origin; }
    void setOrigin(const QPoint& origin) { m_origin = origin; }

private:
    int m_width = 42;
    // The two coordinates differ so that fieldRowAfterRebuild() can tell which one a field row
    // edits: writing 9 to the first must give (9, 2).
    QPoint m_origin{1, 2};
};

namespace {

QString shapeText(Part::Shape shape)
{
    return QString::fromLatin1(QMetaEnum::fromType<Part::Shape>().valueToKey(shape));
}

// A property's value as the tests spell it.
QString valueText(const Part& part, const QString& name)
{
    // The enumeration is spelled by its key, the same text the combo box and the log use.
    if (name == QLatin1String("shape"))
        return shapeText(part.shape());
    return part.property(qPrintable(name)).toString();
}

// A shown property view on an undo stack over the parts A and B, each under Parts/<name>
// with the aliases Width, Label and Visible, and a log of what the host hears, in order.
class UndoTree
{
public:
    // The testers are attached while the model is still empty, so they also watch the rows being
    // added. The log connections use the tree as their context object and end with it, which
    // matters to the test that deletes the view before the stack.
    UndoTree()
        : tree(std::make_unique<QPropertyViewTree>())
        , modelTester(tree->propertyModel(), QAbstractItemModelTester::FailureReportingMode::Fatal)
        , proxyTester(tree->filterModel(), QAbstractItemModelTester::FailureReportingMode::Fatal)
    {
        tree->setUndoStack(&stack);
        for (Part* part : {&a, &b}) {
            const QString path = QStringLiteral("Parts/") + part->objectName();
            tree->addProperty(path, part, QStringLiteral("width"), QStringLiteral("Width"));
            tree->addProperty(path, part, QStringLiteral("label"), QStringLiteral("Label"));
            tree->addProperty(path, part, QStringLiteral("visible"), QStringLiteral("Visible"));
            tree->addProperty(path, part, QStringLiteral("shape"), QStringLiteral("Shape"));
            QObject::connect(part, &Part::widthChanged, tree.get(), [this, part](int w) {
                log << QStringLiteral("%1.width=%2").arg(part->objectName()).arg(w);
            });
            QObject::connect(part, &Part::labelChanged, tree.get(), [this, part](const QString& l) {
                log << QStringLiteral("%1.label=%2").arg(part->objectName(), l);
            });
            QObject::connect(part, &Part::visibleChanged, tree.get(), [this, part](bool v) {
                log << QStringLiteral("%1.visible=%2").arg(part->objectName()).arg(v);
            });
            QObject::connect(part, &Part::shapeChanged, tree.get(), [this, part](Part::Shape shape) {
                log << QStringLiteral("%1.shape=%2").arg(part->objectName(), shapeText(shape));
            });
        }
        // The model is watched before the tree, yet its entries come second in the log, for the
        // reason given at announced().
        watch(tree->propertyModel(), "model");
        watch(tree.get(), "tree");
        // click() aims at the rectangle of a cell, so the rows have to be expanded and the window
        // laid out and shown. If the window isn't exposed in time there is only a warning, and the
        // test carries on.
        tree->expandAll();
        tree->resize(500, 400);
        tree->show();
        if (!QTest::qWaitForWindowExposed(tree.get()))
            qWarning("tree not exposed");
    }

    // The item of a part's property, by its alias.
    QPropertyViewItem* item(Part& part, const QString& alias)
    {
        // Rows are added under a path with slashes but found under one with dots: Parts/A with the
        // alias Width is looked up as Parts.A.Width. The item belongs to the model, so the pointer
        // must not be used after the row is removed or the tree cleared.
        return tree->propertyModel()->propertyItem(
            static_cast<QObject*>(&part), QStringLiteral("Parts.%1.%2").arg(part.objectName(), alias), true);
    }
    // Opens the editor as the view would and fetches the widget from the delegate. The result can
    // be null, and its class depends on the property, so callers cast it and check before use.
    QWidget* openEditor(QPropertyViewItem* row)
    {
        tree->editItem(row);
        auto* delegate = qobject_cast<QPropertyViewDelegate*>(tree->itemDelegate());
        return delegate ? delegate->getEditor() : nullptr;
    }
    // Items live in the source model while the tree shows the filter model, so an index has to be
    // mapped before the view can place it.
    QModelIndex proxyIndex(QPropertyViewItem* row, int column) const
    {
        return tree->filterModel()->mapFromSource(tree->propertyModel()->indexFromItem(row, column));
    }
    // Sends a real mouse click to the viewport, the widget that receives an item view's mouse
    // events and whose coordinates visualRect() uses. Column 0 is the name, column 1 the value.
    void click(QPropertyViewItem* row, int column) const
    {
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(proxyIndex(row, column)).center());
    }
    // The slot is called by name through the meta-object. Tree and test share a thread, so the
    // call has finished when this returns.
    void updateDirty() { QMetaObject::invokeMethod(tree.get(), "updateDirtySlot"); }
    // Hands over the log and empties it, so each comparison covers only what happened since the
    // last call.
    QStringList takeLog() { return std::exchange(log, QStringList()); }

    // What a write to part's name tells the host after the part's own signal: the row's
    // valueChanged as the model forwards it, which the tree forwards to its receivers first
    // (its connection to the model is the oldest).
    static QStringList announced(const QString& part, const QString& name)
    {
        const QString what = part + QLatin1Char('.') + name;
        return {"tree " + what, "model " + what};
    }

    // Declared first and so destroyed last: the commands on the stack outlive both the tree and
    // the two parts. The order of the members below matters as well, since the testers are built
    // from the tree and must come after it.
    QUndoStack stack;
    QStringList log; // outlives the tree, whose open editor may still write when it goes
    Part a{QStringLiteral("A")};
    // The width differs from the 42 of the other part, while label, visible and shape are equal. A
    // row showing both parts is therefore mixed for width only, until a test changes something
    // else.
    Part b{QStringLiteral("B"), 7};
    std::unique_ptr<QPropertyViewTree> tree;
    QAbstractItemModelTester modelTester;
    QAbstractItemModelTester proxyTester;

private:
    // A template because model and tree are different classes that share a valueChanged signal of
    // the same form. The lambda keeps the pointer in who, not a copy of the text, so only string
    // literals should be passed.
    template <class Sender>
    void watch(Sender* sender, const char* who)
    {
        QObject::connect(sender, &Sender::valueChanged, tree.get(), [this, who](QObject* obj, const QString& name) {
            log << QStringLiteral("%1 %2.%3").arg(QLatin1String(who), obj ? obj->objectName() : QStringLiteral("-"), name);
        });
    }
};

} // namespace

class tst_PropertyViewUndo : public QObject
{
    Q_OBJECT

private slots:
    void stackBelongsToTheHost();
    void editorSession_data();
    void editorSession();
    void clickToggle();
    void undoWhileEditorOpen();
    void heldValuesWrittenTogether_data();
    void heldValuesWrittenTogether();
    void hostChangesAreNotRecorded();
    void goneObjectsAndRows_data();
    void goneObjectsAndRows();
    void undoAfterRebuild_data();
    void undoAfterRebuild();
    void selectionUndoAfterRebuild();
    void fieldRowAfterRebuild();
    void selectionRowIsOneCommand();
    void selectionClickAndHeldValue();
    void selectionObjectsGo();
    void englishText();
    void hostClearsWhileHeldValuesAreWritten();
};

namespace {

// The parts a and b as one selection under Selection; its row of the property name.
QPropertyViewItem* selectionRow(UndoTree& view, const QString& name)
{
    // These rows come on top of the separate ones under Parts, so the same property is shown
    // twice. Either object would do to find the shared row. The rows made by addObjects() go by
    // the property's own name, hence "width" here and not the alias "Width".
    view.tree->addObjects(QStringLiteral("Selection"), {&view.a, &view.b});
    view.tree->expandAll();
    return view.tree->propertyModel()->propertyItem(static_cast<QObject*>(&view.a),
                                                    QStringLiteral("Selection.") + name, true);
}

} // namespace

void tst_PropertyViewUndo::stackBelongsToTheHost()
{
    QPropertyViewTree plain;
    QCOMPARE(plain.undoStack(), nullptr);

    UndoTree view;
    QCOMPARE(view.tree->undoStack(), &view.stack);
    auto own = std::make_unique<QUndoStack>();
    view.tree->setUndoStack(own.get());
    QCOMPARE(view.tree->undoStack(), own.get());
    // The tree neither owns the stack nor holds on to it: once the host deletes it, undoStack()
    // has to turn null by itself, not keep a dangling pointer.
    own.reset();
    QCOMPARE(view.tree->undoStack(), nullptr);
    // Edits go on without a stack.
    auto* spin = qobject_cast<QSpinBox*>(view.openEditor(view.item(view.a, QStringLiteral("Width"))));
    QVERIFY(spin);
    spin->setValue(50);
    view.tree->closeCurrentEditor();
    QCOMPARE(view.a.width(), 50);
    // The first stack was replaced above, so the edit must not find its way back to it.
    QCOMPARE(view.stack.count(), 0);
    view.tree->setUndoStack(nullptr);
    QCOMPARE(view.tree->undoStack(), nullptr);
}

// Each row gives the texts put into the editor one after the other, and the value before and
// after. The row that goes from 42 to 43 and back to 42 covers a session without a net change.
void tst_PropertyViewUndo::editorSession_data()
{
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QStringList>("typed"); // one write of the editor each
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("spin box, every step writes") << "Width" << QStringList{"43", "44", "45"} << "42"
                                                 << "45";
    QTest::newRow("spin box, back where it began") << "Width" << QStringList{"43", "42"} << "42"
                                                   << "42";
    QTest::newRow("line edit") << "Label" << QStringList{"one", "two"} << "hello"
                               << "two";
    QTest::newRow("enumeration's combo box") << "Shape" << QStringList{"Slot", "Round"} << "Square"
                                             << "Round";
}

void tst_PropertyViewUndo::editorSession()
{
    QFETCH(QString, alias);
    QFETCH(QStringList, typed);
    QFETCH(QString, before);
    QFETCH(QString, after);
    UndoTree view;
    QPropertyViewItem* row = view.item(view.a, alias);
    QVERIFY(row);
    QWidget* editor = view.openEditor(row);
    QVERIFY(editor);
    // The row's own name is the property name ("width"), which signals and valueText() use. The
    // alias ("Width") appears only in paths and command texts.
    const QString name = row->name();
    view.takeLog();
    for (const QString& text : typed) {
        // Each turn makes one write in the way the widget expects: a spin box reports setValue()
        // at once, a line edit is committed with Return, and a combo box selects the entry with
        // the given text.
        if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
            spin->setValue(text.toInt());
        } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
            edit->setText(text);
            QTest::keyClick(edit, Qt::Key_Return);
        } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            combo->setCurrentText(text);
        }
    }
    const QStringList edited = view.takeLog();
    view.tree->closeCurrentEditor();
    QCOMPARE(valueText(view.a, name), after);
    // Writes of one session are merged. If the last one lands on the starting value, nothing
    // remains to be undone and the stack has to be empty.
    if (before == after) {
        QCOMPARE(view.stack.count(), 0);
        return;
    }
    // The whole session is one command, from the value before the editor opened.
    QCOMPARE(view.stack.count(), 1);
    // The command text is in the library's source language, since no translation is installed
    // here. englishText() covers the translated form.
    QCOMPARE(view.stack.text(0), QStringLiteral("修改 Parts.A.%1").arg(alias));
    // Earlier writes of the session are in the log too, so only the last three entries are
    // compared. For the value 45 these are "A.width=45", "tree A.width" and "model A.width".
    QCOMPARE(edited.mid(edited.size() - 3), QStringList{"A." + name + "=" + after} + UndoTree::announced("A", name));
    view.takeLog();

    // The log hears only the model and the tree. The spy checks that the row itself announces the
    // undo exactly once, with the right object and property name.
    QSignalSpy rowChanged(row, &QPropertyViewItem::valueChanged);
    view.stack.undo();
    QCOMPARE(rowChanged.count(), 1);
    QCOMPARE(rowChanged[0][0].value<QObject*>(), &view.a);
    QCOMPARE(rowChanged[0][1].toString(), name);
    QCOMPARE(valueText(view.a, name), before);
    QCOMPARE(view.takeLog(), QStringList{"A." + name + "=" + before} + UndoTree::announced("A", name));
    view.stack.redo();
    QCOMPARE(valueText(view.a, name), after);
    QCOMPARE(view.takeLog(), QStringList{"A." + name + "=" + after} + UndoTree::announced("A", name));
}

void tst_PropertyViewUndo::clickToggle()
{
    UndoTree view;
    QPropertyViewItem* row = view.item(view.a, QStringLiteral("Visible"));
    view.takeLog();
    view.click(row, 1);
    QCOMPARE(view.a.isVisible(), false);
    // A bool is logged as a number, so 0 stands for false.
    QCOMPARE(view.takeLog(), QStringList{"A.visible=0"} + UndoTree::announced("A", "visible"));
    QCOMPARE(view.stack.count(), 1);
    QCOMPARE(view.stack.text(0), QStringLiteral("修改 Parts.A.Visible"));

    view.stack.undo();
    QCOMPARE(view.a.isVisible(), true);
    QCOMPARE(view.takeLog(), QStringList{"A.visible=1"} + UndoTree::announced("A", "visible"));
    view.stack.redo();
    QCOMPARE(view.a.isVisible(), false);
    QCOMPARE(view.takeLog(), QStringList{"A.visible=0"} + UndoTree::announced("A", "visible"));

    // A click on the name cell changes nothing and records nothing.
    view.click(row, 0);
    QCOMPARE(view.stack.count(), 1);
}

void tst_PropertyViewUndo::undoWhileEditorOpen()
{
    // Undone from a tool bar while the editor is still open: the editor's next write starts
    // from the undone value, and closing it records nothing more.
    UndoTree view;
    QPropertyViewItem* row = view.item(view.a, QStringLiteral("Width"));
    auto* spin = qobject_cast<QSpinBox*>(view.openEditor(row));
    QVERIFY(spin);
    spin->setValue(50);
    // The command is on the stack as soon as the spin box has written, not only when the editor
    // closes.
    QCOMPARE(view.stack.count(), 1);
    view.stack.undo();
    QCOMPARE(view.a.width(), 42);
    view.tree->closeCurrentEditor();
    QCOMPARE(view.stack.count(), 1);
    // Pushing anything on a QUndoStack discards the commands waiting for redo. If closing the
    // editor recorded even an unchanged value, the redo of 50 would be lost.
    QVERIFY(view.stack.canRedo());
    view.stack.redo();
    QCOMPARE(view.a.width(), 50);
}

void tst_PropertyViewUndo::heldValuesWrittenTogether_data()
{
    QTest::addColumn<bool>("byAutoUpdate"); // written by turning auto update on, not by Update Dirty
    QTest::newRow("Update Dirty") << false;
    QTest::newRow("Auto Update") << true;
}

void tst_PropertyViewUndo::heldValuesWrittenTogether()
{
    QFETCH(bool, byAutoUpdate);
    UndoTree view;
    // With auto update off, edits are kept in their rows until they are released by one of the two
    // ways this test is run with.
    QMetaObject::invokeMethod(view.tree.get(), "autoUpdateSlot", Q_ARG(bool, false));
    QPropertyViewItem* width = view.item(view.a, QStringLiteral("Width"));
    QPropertyViewItem* visible = view.item(view.b, QStringLiteral("Visible"));
    auto* spin = qobject_cast<QSpinBox*>(view.openEditor(width));
    QVERIFY(spin);
    spin->setValue(60);
    view.tree->closeCurrentEditor();
    view.click(visible, 1);
    // Held: nothing is written, nothing recorded.
    QCOMPARE(view.a.width(), 42);
    QCOMPARE(view.b.isVisible(), true);
    QCOMPARE(view.stack.count(), 0);

    view.takeLog();
    if (byAutoUpdate)
        QMetaObject::invokeMethod(view.tree.get(), "autoUpdateSlot", Q_ARG(bool, true));
    else
        view.updateDirty();
    QCOMPARE(view.a.width(), 60);
    QCOMPARE(view.b.isVisible(), false);
    // Releasing the held values is expected to bring only the parts' own signals, without the
    // entries of tree and model that an undo adds further down.
    QCOMPARE(view.takeLog(), QStringList({"A.width=60", "B.visible=0"}));
    QCOMPARE(view.stack.count(), 1);
    // Two rows of different parts and types share one command, whose text lists both paths. A
    // single undo therefore takes back both.
    QCOMPARE(view.stack.text(0), QStringLiteral("修改 Parts.A.Width, Parts.B.Visible"));

    view.stack.undo();
    QCOMPARE(view.a.width(), 42);
    QCOMPARE(view.b.isVisible(), true);
    // Both parts are written before either row is announced, so a host reacting to the first
    // announcement already finds the whole command undone.
    QCOMPARE(view.takeLog(), QStringList({"A.width=42", "B.visible=1"}) + UndoTree::announced("A", "width")
                                 + UndoTree::announced("B", "visible"));
    view.stack.redo();
    QCOMPARE(view.a.width(), 60);
    QCOMPARE(view.b.isVisible(), false);
    // Nothing held any more: writing again records nothing.
    view.updateDirty();
    QCOMPARE(view.stack.count(), 1);
}

void tst_PropertyViewUndo::hostChangesAreNotRecorded()
{
    UndoTree view;
    // The host writes in three ways: through the tree, through the object's own setter and through
    // the model. None of them may reach the stack, which is for edits made in the view.
    QVERIFY(view.tree->setProperty(&view.a, QStringLiteral("Parts.A.Width"), 44));
    view.a.setLabel(QStringLiteral("host"));
    QVERIFY(view.tree->propertyModel()->setProperty(&view.a, QStringLiteral("Parts.A.Visible"), false));
    QCOMPARE(view.stack.count(), 0);

    auto* spin = qobject_cast<QSpinBox*>(view.openEditor(view.item(view.a, QStringLiteral("Width"))));
    QVERIFY(spin);
    spin->setValue(45);
    view.tree->closeCurrentEditor();
    QCOMPARE(view.stack.count(), 1);
    // Changed by the host since: undo still writes what the edit found.
    view.a.setWidth(99);
    view.stack.undo();
    // The edit went from 44 to 45, so undo gives 44: neither the 99 written since nor the original
    // 42.
    QCOMPARE(view.a.width(), 44);
    view.stack.redo();
    QCOMPARE(view.a.width(), 45);
}

void tst_PropertyViewUndo::goneObjectsAndRows_data()
{
    // Four ways and two states of the command make eight rows.
    addGoneRows({"object deleted", "view cleared", "rows removed", "view deleted"});
}

void tst_PropertyViewUndo::goneObjectsAndRows()
{
    QFETCH(QString, how);
    QFETCH(bool, undoneFirst);
    UndoTree view;
    // This part is owned by the test and not by UndoTree, so it can be deleted while the view and
    // the stack live on.
    auto part = std::make_unique<Part>(QStringLiteral("C"));
    view.tree->addProperty(QStringLiteral("Parts/C"), part.get(), QStringLiteral("visible"), QStringLiteral("Visible"));
    view.tree->expandAll();
    view.click(view.item(*part, QStringLiteral("Visible")), 1);
    QCOMPARE(part->isVisible(), false);
    QCOMPARE(view.stack.count(), 1);
    if (undoneFirst)
        view.stack.undo();

    // In the last case the tree itself is gone, so from here on only the stack and the part may be
    // used.
    if (how == QLatin1String("object deleted"))
        part.reset();
    else if (how == QLatin1String("view cleared"))
        view.tree->clear();
    else if (how == QLatin1String("rows removed"))
        view.tree->propertyModel()->removeProperties(QStringLiteral("Parts/C"), part.get());
    else
        view.tree.reset();

    if (!part) {
        // Nothing freed is touched (the sanitizers watch), and the stack drops the command.
        QVERIFY(view.stack.command(0)->isObsolete());
        // An obsolete command stays on the stack until undo or redo reaches it, and QUndoStack
        // then deletes it without running it. Which of the two reaches it depends on whether it
        // was undone before.
        if (undoneFirst)
            view.stack.redo();
        else
            view.stack.undo();
        QCOMPARE(view.stack.count(), 0);
        return;
    }
    // The rows are gone, the object is not: the command still writes it.
    QVERIFY(!view.stack.command(0)->isObsolete());
    if (undoneFirst) {
        view.stack.redo();
        QCOMPARE(part->isVisible(), false);
    } else {
        view.stack.undo();
        QCOMPARE(part->isVisible(), true);
        view.stack.redo();
        QCOMPARE(part->isVisible(), false);
    }
    QCOMPARE(view.stack.count(), 1);
}

void tst_PropertyViewUndo::undoAfterRebuild_data()
{
    QTest::addColumn<bool>("notifies");
    QTest::newRow("live row") << true;
    QTest::newRow("no NOTIFY") << false;
}

void tst_PropertyViewUndo::undoAfterRebuild()
{
    // The host shows one shape at a time and rebuilds the view when another is selected.
    QFETCH(bool, notifies);
    UndoTree view;
    Plain quiet(QStringLiteral("Q"));
    // Clearing deletes all rows, the ones under Parts included, so an item pointer from before a
    // call to show() must not be used after it.
    const auto show = [&](QObject* shape) {
        view.tree->clear();
        view.tree->addObject(QStringLiteral("Shape"), shape);
        view.tree->expandAll();
    };
    // Both objects start at a width of 42, so one set of numbers serves both rows. Only the
    // expected log differs, as the quiet one has no signal of its own.
    QObject* a = notifies ? static_cast<QObject*>(&view.a) : &quiet;
    const auto widthOf = [](QObject* shape) { return shape->property("width").toInt(); };
    show(a);
    QPropertyViewItem* row = view.tree->propertyModel()->propertyItem(a, QStringLiteral("Shape.width"), true);
    QVERIFY(row);
    auto* spin = qobject_cast<QSpinBox*>(view.openEditor(row));
    QVERIFY(spin);
    spin->setValue(50);
    view.tree->closeCurrentEditor();
    QCOMPARE(widthOf(a), 50);
    QCOMPARE(view.stack.count(), 1);

    show(&view.b);
    // The command depends on the object being alive, not on its row being shown.
    QVERIFY(!view.stack.command(0)->isObsolete());
    view.takeLog();
    view.stack.undo();
    QCOMPARE(widthOf(a), 42);
    QCOMPARE(view.b.width(), 7);
    // No row shows a: nobody is told but the object's own receivers.
    QCOMPARE(view.takeLog(), notifies ? QStringList{"A.width=42"} : QStringList());

    // Shown again in a new view: the row of now tells, as an edit does, and shows the value.
    show(a);
    view.stack.redo();
    QCOMPARE(widthOf(a), 50);
    const QStringList told = UndoTree::announced(a->objectName(), "width");
    QCOMPARE(view.takeLog(), notifies ? QStringList{"A.width=50"} + told : told);
    // The earlier row was deleted by show(), so it is looked up again. The new row has to show 50
    // even for the object without NOTIFY, which means the command told it.
    row = view.tree->propertyModel()->propertyItem(a, QStringLiteral("Shape.width"), true);
    QVERIFY(row);
    QCOMPARE(row->data().toInt(), 50);
}

void tst_PropertyViewUndo::selectionUndoAfterRebuild()
{
    // A row of several objects, the view rebuilt around one of them: each object gets its own
    // value back, and the row of several objects shown later forgets the value it kept.
    UndoTree view;
    QPropertyViewItem* row = selectionRow(view, QStringLiteral("width"));
    QVERIFY(row);
    auto* spin = qobject_cast<QSpinBox*>(view.openEditor(row));
    QVERIFY(spin);
    spin->setValue(11);
    view.tree->closeCurrentEditor();
    QCOMPARE(view.stack.count(), 1);

    view.tree->clear();
    view.tree->addObject(QStringLiteral("Shape"), &view.b);
    view.stack.undo();
    // One value was written to both parts, yet the command kept 42 and 7 apart. Part a gets its
    // value back although no row shows it at this point.
    QCOMPARE(view.a.width(), 42);
    QCOMPARE(view.b.width(), 7);

    view.tree->clear();
    view.tree->setLiveUpdate(false); // only the announcement can tell the row now
    row = selectionRow(view, QStringLiteral("width"));
    // After the undo the widths are 42 and 7 again, so the new row starts out mixed. The redo
    // makes both 11, and the row must drop the mixed state it had remembered.
    QVERIFY(row && row->isMixed());
    view.stack.redo();
    QCOMPARE(view.a.width(), 11);
    QCOMPARE(view.b.width(), 11);
    QVERIFY(!row->isMixed());
    QCOMPARE(row->data().toInt(), 11);

    // One object gone keeps the command; both gone retire it.
    auto c = std::make_unique<Part>(QStringLiteral("C"), 3);
    auto d = std::make_unique<Part>(QStringLiteral("D"), 4);
    view.tree->addObjects(QStringLiteral("Pair"), {c.get(), d.get()});
    view.tree->expandAll();
    row = view.tree->propertyModel()->propertyItem(static_cast<QObject*>(c.get()), QStringLiteral("Pair.width"), true);
    QVERIFY(row);
    spin = qobject_cast<QSpinBox*>(view.openEditor(row));
    QVERIFY(spin);
    spin->setValue(20);
    view.tree->closeCurrentEditor();
    // The first command was redone above, so it counts as done and the new one is added behind it.
    // Had it still been undone, pushing would have replaced it and the count would be 1.
    QCOMPARE(view.stack.count(), 2);
    view.tree->clear();
    c.reset();
    QVERIFY(!view.stack.command(1)->isObsolete());
    view.stack.undo();
    QCOMPARE(d->width(), 4);
    d.reset();
    // The command is obsolete as soon as its last object is deleted, before anyone calls redo.
    QVERIFY(view.stack.command(1)->isObsolete());
}

void tst_PropertyViewUndo::fieldRowAfterRebuild()
{
    // A field row's edit is its parent property's: undone after the view was rebuilt.
    UndoTree view;
    Plain quiet(QStringLiteral("Q"));
    // The field rows of the point exist only with this feature on.
    view.tree->setEditingFeatures(QPropertyViewModel::CompoundRows);
    view.tree->addObject(QStringLiteral("Shape"), &quiet);
    view.tree->expandAll();
    QPropertyViewItem* origin = view.tree->propertyModel()->propertyItem(&quiet, QStringLiteral("Shape.origin"), true);
    QVERIFY(origin);
    QPropertyViewModel* model = view.tree->propertyModel();
    // The first child of the point's row is its x field. The parent index is taken from column 0,
    // where the children are attached.
    QPropertyViewItem* x = model->item(model->index(0, 0, model->indexFromItem(origin, 0)));
    QVERIFY(x && x->isFieldRow());
    QVERIFY(x->setData(QVariant(9)));
    QCOMPARE(quiet.origin(), QPoint(9, 2));
    QCOMPARE(view.stack.count(), 0); // set by the caller, not through the view
    auto* spin = qobject_cast<QSpinBox*>(view.openEditor(x));
    QVERIFY(spin);
    // The recorded edit runs from (9, 2) to (5, 2). The direct write before it left no command but
    // did set the starting point, so undo returns to 9 and not to the initial 1.
    spin->setValue(5);
    view.tree->closeCurrentEditor();
    QCOMPARE(quiet.origin(), QPoint(5, 2));
    QCOMPARE(view.stack.count(), 1);
    // The text names the property origin, not the field, since the whole point is what gets
    // written back.
    QCOMPARE(view.stack.text(0), QStringLiteral("修改 Shape.origin"));

    view.tree->clear();
    view.stack.undo();
    QCOMPARE(quiet.origin(), QPoint(9, 2));
    view.stack.redo();
    QCOMPARE(quiet.origin(), QPoint(5, 2));
}

void tst_PropertyViewUndo::selectionRowIsOneCommand()
{
    // One write to a row of several objects is one command, which gives each object back its
    // own value.
    UndoTree view;
    QPropertyViewItem* row = selectionRow(view, QStringLiteral("width"));
    QVERIFY(row);
    QVERIFY(row->isMixed());
    auto* spin = qobject_cast<QSpinBox*>(view.openEditor(row));
    QVERIFY(spin);
    view.takeLog();
    // Two writes in one open editor are merged, and the command still has to remember 42 and 7
    // from before the first of them, not the 10 in between.
    spin->setValue(10);
    spin->setValue(11);
    view.tree->closeCurrentEditor();
    QCOMPARE(view.a.width(), 11);
    QCOMPARE(view.b.width(), 11);
    QCOMPARE(view.stack.count(), 1);
    QCOMPARE(view.stack.text(0), QStringLiteral("修改 Selection.width"));
    view.takeLog();

    view.stack.undo();
    QCOMPARE(view.a.width(), 42);
    QCOMPARE(view.b.width(), 7);
    QCOMPARE(view.takeLog(), QStringList({"A.width=42", "B.width=7"}) + UndoTree::announced("A", "width")
                                 + UndoTree::announced("B", "width"));
    // Once the values differ again, the row has to show as mixed again.
    QVERIFY(row->isMixed());
    view.stack.redo();
    QCOMPARE(view.a.width(), 11);
    QCOMPARE(view.b.width(), 11);
    QCOMPARE(view.takeLog(), QStringList({"A.width=11", "B.width=11"}) + UndoTree::announced("A", "width")
                                 + UndoTree::announced("B", "width"));
}

void tst_PropertyViewUndo::selectionClickAndHeldValue()
{
    UndoTree view;
    // Both parts start visible, so one is hidden to make the shared row mixed.
    view.b.setVisible(false);
    QPropertyViewItem* visible = selectionRow(view, QStringLiteral("visible"));
    QPropertyViewItem* label = view.tree->propertyModel()->propertyItem(static_cast<QObject*>(&view.a),
                                                                        QStringLiteral("Selection.label"), true);
    QVERIFY(visible && label);
    // A mixed bool row is set to true for all.
    view.click(visible, 1);
    QVERIFY(view.a.isVisible() && view.b.isVisible());
    QCOMPARE(view.stack.count(), 1);
    // Undo hides only b. Part a was visible before the click too, so its old value equals the new
    // one.
    view.stack.undo();
    QVERIFY(view.a.isVisible() && !view.b.isVisible());

    // Held for both, written for both, undone for both.
    QMetaObject::invokeMethod(view.tree.get(), "autoUpdateSlot", Q_ARG(bool, false));
    auto* edit = qobject_cast<QLineEdit*>(view.openEditor(label));
    QVERIFY(edit);
    edit->setText(QStringLiteral("both"));
    // QLineEdit::setText() clears the modified flag, so it is set again to make the text count as
    // typed by a user.
    edit->setModified(true);
    QTest::keyClick(edit, Qt::Key_Return);
    view.tree->closeCurrentEditor();
    QCOMPARE(view.a.label(), QStringLiteral("hello"));
    view.updateDirty();
    QCOMPARE(view.a.label(), QStringLiteral("both"));
    QCOMPARE(view.b.label(), QStringLiteral("both"));
    QCOMPARE(view.stack.count(), 1); // the undone click was replaced
    QCOMPARE(view.stack.text(0), QStringLiteral("修改 Selection.label"));
    view.stack.undo();
    QCOMPARE(view.a.label(), QStringLiteral("hello"));
    QCOMPARE(view.b.label(), QStringLiteral("hello"));
}

void tst_PropertyViewUndo::selectionObjectsGo()
{
    UndoTree view;
    auto c = std::make_unique<Part>(QStringLiteral("C"), 3);
    auto d = std::make_unique<Part>(QStringLiteral("D"), 4);
    view.tree->addObjects(QStringLiteral("Pair"), {c.get(), d.get()});
    view.tree->expandAll();
    QPropertyViewItem* row = view.tree->propertyModel()->propertyItem(static_cast<QObject*>(c.get()),
                                                                      QStringLiteral("Pair.width"), true);
    QVERIFY(row);
    auto* spin = qobject_cast<QSpinBox*>(view.openEditor(row));
    QVERIFY(spin);
    spin->setValue(20);
    view.tree->closeCurrentEditor();
    QCOMPARE(view.stack.count(), 1);

    // One object gone: the other is still undone and redone.
    c.reset();
    QVERIFY(!view.stack.command(0)->isObsolete());
    view.stack.undo();
    QCOMPARE(d->width(), 4);
    view.stack.redo();
    QCOMPARE(d->width(), 20);
    // Both gone: nothing is left to write.
    d.reset();
    QVERIFY(view.stack.command(0)->isObsolete());
    view.stack.undo();
    QCOMPARE(view.stack.count(), 0);
}

void tst_PropertyViewUndo::englishText()
{
    // Declared before the view, so it outlives it. Its destructor takes the translation out of the
    // application again, and the other tests keep seeing the source texts. It is installed before
    // the edit because the text is checked on the command that edit creates.
    QTranslator english;
    QVERIFY(installEnglish(english));
    UndoTree view;
    view.click(view.item(view.a, QStringLiteral("Visible")), 1);
    QCOMPARE(view.stack.text(0), QStringLiteral("Change Parts.A.Visible"));
}

void tst_PropertyViewUndo::hostClearsWhileHeldValuesAreWritten()
{
    // The host rebuilds its view when a part changes: the rows still to be written are gone,
    // and so is what a command could write back to.
    UndoTree view;
    QMetaObject::invokeMethod(view.tree.get(), "autoUpdateSlot", Q_ARG(bool, false));
    view.click(view.item(view.a, QStringLiteral("Visible")), 1);
    view.click(view.item(view.b, QStringLiteral("Visible")), 1);
    // Writing a's held value triggers this in the middle of updateDirty(), so the rows vanish
    // while the model is still working through them.
    QObject::connect(&view.a, &Part::visibleChanged, view.tree.get(), [&view] { view.tree->clear(); });
    view.updateDirty();
    QCOMPARE(view.a.isVisible(), false);
    // The held value of b went with its row, so it is never written. Part a was changed, but even
    // that leaves no command.
    QCOMPARE(view.b.isVisible(), true);
    QCOMPARE(view.tree->propertyModel()->rowCount(), 0);
    QCOMPARE(view.stack.count(), 0);
}

// Provides main() with the application object that widgets need. The .moc file has to be included
// after it because the classes using Q_OBJECT are defined in this source file and not in a header.
QTEST_MAIN(tst_PropertyViewUndo)
#include "tst_propertyviewundo.moc"
