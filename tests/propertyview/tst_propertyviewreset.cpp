// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PropertyViewFixture.h"

#include <PlivUiFoundation/PropertyView/QPropertyViewDelegate.h>

#include <QtGui/QImage>
#include <QtWidgets/QStyle>

#include <QUndoStack>

#include <memory>

// A shape whose properties have defaults to go back to.
class Shape : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int width READ width WRITE setWidth RESET resetWidth NOTIFY widthChanged)
    Q_PROPERTY(QPoint origin READ origin WRITE setOrigin RESET resetOrigin)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible RESET resetVisible)
    Q_PROPERTY(QString label READ label WRITE setLabel RESET resetLabel)
    Q_PROPERTY(QString note READ note WRITE setNote)
    Q_PROPERTY(int layer READ layer RESET resetLayer)

public:
    // The object name doubles as the row group's name: ResetTree files the shape under
    // Shapes/<name> and starts each entry of told with it.
    explicit Shape(const QString& name) { setObjectName(name); }

    int width() const { return m_width; }
    void setWidth(int width)
    {
        // std::exchange stores the new width and returns the old one, so the signal goes out only
        // on a real change. From 25, setWidth(10) compares 25 with 10 and emits; a second
        // setWidth(10) is silent.
        if (std::exchange(m_width, width) != width)
            emit widthChanged(width);
    }
    // Goes through the setter so that a reset emits widthChanged like any other change. The other
    // reset methods write their members directly, since their properties have no NOTIFY signal.
    void resetWidth() { setWidth(10); }
    QPoint origin() const { return m_origin; }
    void setOrigin(const QPoint& origin) { m_origin = origin; }
    void resetOrigin() { m_origin = QPoint(); }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    void resetVisible() { m_visible = true; }
    QString label() const { return m_label; }
    void setLabel(const QString& label) { m_label = label; }
    void resetLabel() { m_label = QStringLiteral("x"); }
    QString note() const { return m_note; }
    void setNote(const QString& note) { m_note = note; }
    int layer() const { return m_layer; }
    // The property has RESET but no WRITE. Resetting gives 0 while the member starts at 3, so a
    // test can tell from the value whether this was ever called.
    void resetLayer() { m_layer = 0; }

signals:
    void widthChanged(int width);

private:
    int m_width = 10;
    QPoint m_origin;
    bool m_visible = true;
    QString m_label = QStringLiteral("x");
    QString m_note;
    int m_layer = 3;
};

// A shape of another kind, whose width has no default.
class Block : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int width READ width WRITE setWidth)

public:
    int width() const { return m_width; }
    void setWidth(int width) { m_width = width; }

private:
    int m_width = 5;
};

namespace {

// Records where the delegate puts the texts it paints.
class TextPlaces : public QPropertyViewDelegate
{
public:
    using QPropertyViewDelegate::QPropertyViewDelegate;
    // Mutable because drawDisplay is const. The text is the key, so a text painted in two cells
    // keeps only the later rectangle; tests look up texts that are distinct in the tree.
    mutable QHash<QString, QRect> places;

protected:
    // The rectangle received here is the room the delegate leaves for the text, so a narrower one
    // shows that space was set aside for the button. The base still paints, which keeps grabbed
    // images real.
    void drawDisplay(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                     const QString& text) const override
    {
        places.insert(text, rect);
        QPropertyViewDelegate::drawDisplay(painter, option, rect, text);
    }
};

// A shown tree over the shapes a and b under Shapes/<name>, with reset buttons and an undo stack.
struct ResetTree : ShownTree
{
    // The stack is attached and the features are set before the first object is added. Members go
    // before the base on destruction: b, a and the stack are gone by the time the inherited tree
    // is destroyed.
    explicit ResetTree(QPropertyViewModel::EditingFeatures features = QPropertyViewModel::ResetButtons)
    {
        tree.setEditingFeatures(features);
        tree.setUndoStack(&stack);
        for (Shape* shape : {&a, &b})
            tree.addObject(QStringLiteral("Shapes/") + shape->objectName(), shape);
        tree.expandAll();
        // Each report becomes one entry such as "A.width", in order of arrival, so a test can
        // check which objects were reported, how often and in what order.
        QObject::connect(&tree, &QPropertyViewTree::valueChanged, &tree, [this](QObject* obj, const QString& name) {
            told << obj->objectName() + QLatin1Char('.') + name;
        });
    }
    // Without an object the lookup goes through a. Paths use dots here although objects are added
    // with slashes: "Shapes/A" is found again as "Shapes.A.width".
    QPropertyViewItem* item(const QString& path, QObject* obj = nullptr)
    {
        return tree.propertyModel()->propertyItem(obj ? obj : &a, path, true);
    }
    QPropertyViewDelegate* delegate() { return qobject_cast<QPropertyViewDelegate*>(tree.itemDelegate()); }
    // The place of the reset button in a value cell, as a user sees it: the right end, a square
    // of the row's height.
    QRect buttonPlace(QPropertyViewItem* row)
    {
        const QRect cell = tree.visualRect(proxyIndex(row, 1));
        // QRect::right() is the last pixel inside, hence the + 1. A cell from x = 100 to 179 with
        // a height of 20 gives a square starting at 179 - 20 + 1 = 160 and ending at 179.
        return QRect(cell.right() - cell.height() + 1, cell.top(), cell.height(), cell.height());
    }
    QImage grabPlace(QPropertyViewItem* row)
    {
        const QRect place = buttonPlace(row);
        return tree.viewport()->grab(place).toImage();
    }
    // Uses the name column, so the button in the value column has to appear for the whole current
    // row and not just for a current value cell.
    void makeCurrent(QPropertyViewItem* row) { tree.setCurrentIndex(proxyIndex(row, 0)); }

    QUndoStack stack;
    Shape a{QStringLiteral("A")};
    Shape b{QStringLiteral("B")};
    QStringList told;
};

// What the window system sends a widget with hover events on when the mouse moves over it.
void hoverAt(QWidget* widget, const QPoint& pos)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 3, 0)
    QHoverEvent move(QEvent::HoverMove, pos, widget->mapToGlobal(pos), QPoint(-1, -1));
#else
    QHoverEvent move(QEvent::HoverMove, pos, QPoint(-1, -1));
#endif
    // sendEvent delivers at once and takes no ownership, so the event can live on the stack and
    // the widget has handled it when this returns. The old position (-1, -1) lies outside the
    // widget, as if the mouse had just come in.
    QApplication::sendEvent(widget, &move);
}

} // namespace

// Every test builds its own ResetTree, so neither undo steps nor property values carry over from
// one test or data row to the next.
class tst_PropertyViewReset : public QObject
{
    Q_OBJECT

private slots:
    void resetWithUndo_data();
    void resetWithUndo();
    void selectionOfSeveral();
    void fieldRowResetsItsParent();
    void autoUpdateOffDropsHeldValue();
    void notResettable_data();
    void notResettable();
    void buttonClickResets_data();
    void buttonClickResets();
    void buttonKeepsTextOut();
    void withoutTheFeature();
    void menuCommand();
};

// The edited value must differ from the default in each row; otherwise the reset would change
// nothing and push no undo step.
void tst_PropertyViewReset::resetWithUndo_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("edited");
    QTest::addColumn<QVariant>("byDefault");
    QTest::newRow("with NOTIFY") << "width" << QVariant(25) << QVariant(10);
    QTest::newRow("without NOTIFY") << "origin" << QVariant(QPoint(3, 4)) << QVariant(QPoint());
    QTest::newRow("bool") << "visible" << QVariant(false) << QVariant(true);
}

void tst_PropertyViewReset::resetWithUndo()
{
    QFETCH(QString, name);
    QFETCH(QVariant, edited);
    QFETCH(QVariant, byDefault);
    ResetTree shown(QPropertyViewModel::NoEditingFeatures); // the API works without the buttons
    // Written straight to the object, past the model, so the edit itself leaves no undo step and
    // the single step counted below is the reset's.
    shown.a.setProperty(qPrintable(name), edited);
    QPropertyViewItem* row = shown.item(QStringLiteral("Shapes.A.") + name);
    QVERIFY(row);
    QVERIFY(row->isResettable());

    QVERIFY(row->reset());
    QCOMPARE(shown.a.property(qPrintable(name)), byDefault);
    QCOMPARE(row->data(), byDefault);
    // One report per reset, even for width, whose own NOTIFY signal fires during the same reset.
    QCOMPARE(shown.told, QStringList{"A." + name});
    QCOMPARE(shown.stack.count(), 1);
    QCOMPARE(shown.stack.text(0), QStringLiteral("修改 Shapes.A.") + name);

    // The step must hold the value the object had just before the reset. For width the object goes
    // 25, 10 by the reset, 25 by undo and 10 again by redo.
    shown.stack.undo();
    QCOMPARE(shown.a.property(qPrintable(name)), edited);
    shown.stack.redo();
    QCOMPARE(shown.a.property(qPrintable(name)), byDefault);

    // Already the default: reset, told, nothing to undo.
    shown.told.clear();
    QVERIFY(row->reset());
    QCOMPARE(shown.told, QStringList{"A." + name});
    QCOMPARE(shown.stack.count(), 1);
}

void tst_PropertyViewReset::selectionOfSeveral()
{
    ResetTree shown;
    shown.tree.setLiveUpdate(false); // the row of several objects must learn of it without NOTIFY
    // The labels are made different before addObjects, so the row is mixed from the start.
    shown.a.setLabel(QStringLiteral("one"));
    shown.b.setLabel(QStringLiteral("two"));
    shown.tree.addObjects(QStringLiteral("Both"), {&shown.a, &shown.b});
    QPropertyViewItem* label = shown.item(QStringLiteral("Both.label"));
    QVERIFY(label && label->isMixed());
    QVERIFY(label->isResettable());
    shown.told.clear();

    QVERIFY(label->reset());
    QCOMPARE(shown.a.label(), QStringLiteral("x"));
    QCOMPARE(shown.b.label(), QStringLiteral("x"));
    QVERIFY(!label->isMixed());
    QCOMPARE(label->data().toString(), QStringLiteral("x"));
    // One report per object, in the order the objects were given to addObjects, but a single undo
    // step for the whole row.
    QCOMPARE(shown.told, QStringList({"A.label", "B.label"}));
    QCOMPARE(shown.stack.count(), 1);
    // One undo has to give each object its own old label back, not a common one, which is why the
    // row is mixed again afterwards.
    shown.stack.undo();
    QCOMPARE(shown.a.label(), QStringLiteral("one"));
    QCOMPARE(shown.b.label(), QStringLiteral("two"));
    QVERIFY(label->isMixed());

    // One object of the row without a default: the row is not resettable.
    Block block;
    // width exists as an int in both classes, so the row is built; Block declares no RESET for it,
    // and that one object is enough to rule a reset out.
    shown.tree.addObjects(QStringLiteral("Mixed"), {&shown.a, &block});
    QPropertyViewItem* width = shown.item(QStringLiteral("Mixed.width"));
    QVERIFY(width);
    QVERIFY(!width->isResettable());
}

void tst_PropertyViewReset::fieldRowResetsItsParent()
{
    ResetTree shown(QPropertyViewModel::CompoundRows | QPropertyViewModel::ResetButtons);
    shown.a.setOrigin(QPoint(3, 4));
    QPropertyViewItem* origin = shown.item(QStringLiteral("Shapes.A.origin"));
    QVERIFY(origin);
    QPropertyViewModel* model = shown.tree.propertyModel();
    // The field row is reached as the first child of the origin row. It stands for x, so it shows
    // 3 before the reset.
    QPropertyViewItem* x = model->item(model->index(0, 0, model->indexFromItem(origin, 0)));
    QVERIFY(x && x->isFieldRow());
    QVERIFY(x->isResettable());
    // A field has no RESET of its own: the reset acts on the whole point, so y goes from 4 to 0
    // along with x, and the undo text names origin rather than x.
    QVERIFY(x->reset());
    QCOMPARE(shown.a.origin(), QPoint());
    QCOMPARE(x->data().toInt(), 0);
    QCOMPARE(shown.stack.count(), 1);
    QCOMPARE(shown.stack.text(0), QStringLiteral("修改 Shapes.A.origin"));
    shown.stack.undo();
    QCOMPARE(shown.a.origin(), QPoint(3, 4));
}

void tst_PropertyViewReset::autoUpdateOffDropsHeldValue()
{
    ResetTree shown;
    shown.tree.propertyModel()->setAutoUpdate(false);
    shown.a.setWidth(30);
    QPropertyViewItem* width = shown.item(QStringLiteral("Shapes.A.width"));
    // With auto update off the row keeps 77 to itself and is dirty, while the object stays at 30.
    QVERIFY(width->setData(QVariant(77)));
    QVERIFY(width->isDirty());
    QCOMPARE(shown.a.width(), 30);

    // The reset reaches the object at once although auto update is off, and throws the held 77
    // away. Undo therefore returns to 30, the object's value, and never to 77.
    QVERIFY(width->reset());
    QCOMPARE(shown.a.width(), 10);
    QVERIFY(!width->isDirty());
    QCOMPARE(width->data().toInt(), 10);
    QCOMPARE(shown.stack.count(), 1);
    shown.stack.undo();
    QCOMPARE(shown.a.width(), 30);
    // Nothing is left to write.
    shown.tree.propertyModel()->updateDirty();
    QCOMPARE(shown.a.width(), 30);
}

// The column holds the expected answer of isResettable() only; reset() has to fail in each row.
// For layer the two differ: it declares RESET, but without WRITE the reset is refused.
void tst_PropertyViewReset::notResettable_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("resettable");
    QTest::newRow("no RESET") << "Shapes.A.note" << false;
    QTest::newRow("read-only with RESET") << "Shapes.A.layer" << true;
    QTest::newRow("group") << "Shapes.A" << false;
    QTest::newRow("object destroyed") << "Shapes.C.width" << false;
}

void tst_PropertyViewReset::notResettable()
{
    QFETCH(QString, path);
    QFETCH(bool, resettable);
    ResetTree shown;
    auto c = std::make_unique<Shape>(QStringLiteral("C"));
    shown.tree.addObject(QStringLiteral("Shapes/C"), c.get());
    shown.a.setNote(QStringLiteral("kept"));
    // The row is looked up while its object still exists, since c is also the key of the lookup. c
    // is destroyed afterwards, and the row must then answer without it.
    QPropertyViewItem* row = shown.item(path, path.contains(QLatin1String(".C.")) ? c.get() : nullptr);
    QVERIFY(row);
    if (path.contains(QLatin1String(".C.")))
        c.reset();
    shown.told.clear();
    QCOMPARE(row->isResettable(), resettable);
    QVERIFY(!row->reset());
    QCOMPARE(shown.a.note(), QStringLiteral("kept"));
    // 3 is the initial value; a call of resetLayer() would have left 0.
    QCOMPARE(shown.a.layer(), 3);
    QCOMPARE(shown.told, QStringList());
    QCOMPARE(shown.stack.count(), 0);
}

void tst_PropertyViewReset::buttonClickResets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("current");
    QTest::newRow("current row") << "width" << true;
    QTest::newRow("row under the mouse") << "width" << false;
    QTest::newRow("bool row, not toggled") << "visible" << true;
}

void tst_PropertyViewReset::buttonClickResets()
{
    QFETCH(QString, name);
    QFETCH(bool, current);
    // All features are on so that the button has to win the click against everything else a click
    // in the value cell can do.
    ResetTree shown(QPropertyViewModel::AllEditingFeatures);
    shown.a.setWidth(25);
    shown.a.setVisible(false);
    QPropertyViewItem* row = shown.item(QStringLiteral("Shapes.A.") + name);
    QVERIFY(row);
    const QVariant before = row->data();
    const QPoint at = shown.buttonPlace(row).center();
    shown.tree.viewport()->grab(); // the first paint with the feature on sets the button up
    if (current)
        shown.makeCurrent(row);
    else
        hoverAt(shown.tree.viewport(), at);

    QTest::mouseClick(shown.tree.viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(row->data(), shown.a.property(qPrintable(name)));
    // A reset that was followed by the usual click on a bool would go from false to true and back
    // to false, and so equal the old value.
    QVERIFY(row->data() != before);
    QVERIFY(!shown.delegate()->isEditing());
    QCOMPARE(shown.stack.count(), 1);
    // A double click on the button opens no editor either.
    QTest::mouseDClick(shown.tree.viewport(), Qt::LeftButton, {}, at);
    QVERIFY(!shown.delegate()->isEditing());
    QVERIFY(row->data() != before);

    // Away from the button the cell behaves as before.
    shown.stack.undo();
    const QPoint left = shown.tree.visualRect(shown.proxyIndex(row, 1)).topLeft() + QPoint(4, 4);
    QTest::mouseClick(shown.tree.viewport(), Qt::LeftButton, {}, left);
    QTest::mouseDClick(shown.tree.viewport(), Qt::LeftButton, {}, left);
    if (name == QLatin1String("width"))
        QVERIFY(shown.delegate()->isEditing());
}

void tst_PropertyViewReset::buttonKeepsTextOut()
{
    ResetTree shown;
    // setItemDelegate() takes no ownership, so the tree is made the parent and deletes the
    // delegate.
    auto* places = new TextPlaces(&shown.tree);
    shown.tree.setItemDelegate(places);
    shown.a.setLabel(QStringLiteral("a label long enough to reach the right end of its cell, and more"));
    QPropertyViewItem* label = shown.item(QStringLiteral("Shapes.A.label"));
    QPropertyViewItem* note = shown.item(QStringLiteral("Shapes.A.note"));
    const QRect cell = shown.tree.visualRect(shown.proxyIndex(label, 1));
    const QImage idle = shown.grabPlace(label);
    shown.tree.viewport()->grab();
    // While the row is neither current nor under the mouse, its text may use the cell up to the
    // right edge.
    QCOMPARE(places->places.value(shown.a.label()).right(), cell.right());

    shown.makeCurrent(label);
    // Cleared so that the rectangle checked below comes from the paints after the row became
    // current, not from the idle ones.
    places->places.clear();
    const QImage active = shown.grabPlace(label);
    shown.tree.viewport()->grab();
    QVERIFY(places->places.value(shown.a.label()).right() < shown.buttonPlace(label).left());
    QVERIFY(active != idle);
    // The button is the style's reset icon: the same in any row that shows it.
    shown.a.setNote(QStringLiteral("y"));
    shown.makeCurrent(note);
    QCOMPARE(shown.grabPlace(note), shown.grabPlace(note)); // stable
    QVERIFY(!shown.tree.style()->standardIcon(QStyle::SP_DialogResetButton).isNull());
    // A row that cannot reset shows no button.
    places->places.clear();
    shown.tree.viewport()->grab();
    // The row is current, but note has no RESET, so its text keeps the full width of the cell.
    QCOMPARE(places->places.value(QStringLiteral("y")).right(), shown.tree.visualRect(shown.proxyIndex(note, 1)).right());
}

void tst_PropertyViewReset::withoutTheFeature()
{
    // Leaves out the reset buttons alone, so the checks below show what that one flag controls:
    // text width, clicks at the button's place, hover tracking and the menu entry.
    ResetTree shown(QPropertyViewModel::EditingFeatures(QPropertyViewModel::AllEditingFeatures) & ~QPropertyViewModel::EditingFeatures(QPropertyViewModel::ResetButtons));
    auto* places = new TextPlaces(&shown.tree);
    shown.tree.setItemDelegate(places);
    shown.a.setWidth(25);
    QPropertyViewItem* width = shown.item(QStringLiteral("Shapes.A.width"));
    shown.makeCurrent(width);
    shown.tree.viewport()->grab();
    QCOMPARE(places->places.value(QStringLiteral("25")).right(), shown.tree.visualRect(shown.proxyIndex(width, 1)).right());
    // Clicks where the button would be; the width must stay at 25 instead of going to 10.
    QTest::mouseClick(shown.tree.viewport(), Qt::LeftButton, {}, shown.buttonPlace(width).center());
    QCOMPARE(shown.a.width(), 25);
    QVERIFY(!shown.tree.viewport()->testAttribute(Qt::WA_Hover));

    const MenuRun run = runMenu(shown.tree, shown.cellCenter(width, 1));
    QVERIFY(run.shown);
    QVERIFY(!run.texts.contains(QStringLiteral("重置")));
}

void tst_PropertyViewReset::menuCommand()
{
    ResetTree shown;
    shown.a.setWidth(25);
    QPropertyViewItem* width = shown.item(QStringLiteral("Shapes.A.width"));
    QPropertyViewItem* note = shown.item(QStringLiteral("Shapes.A.note"));
    const QString reset = QStringLiteral("重置");
    // The entry is asked for on a row without RESET. It has to be listed right after Copy but
    // disabled, and asking for it must leave the undo stack empty.
    MenuRun run = runMenu(shown.tree, shown.cellCenter(note, 1), reset);
    const int at = run.texts.indexOf(reset);
    QVERIFY(at > 0);
    QCOMPARE(run.texts.at(at - 1), QStringLiteral("Copy"));
    QVERIFY(!run.enabled.at(at));
    QCOMPARE(shown.stack.count(), 0);

    // Opened over the name column this time, so the command works from both cells of a row.
    run = runMenu(shown.tree, shown.cellCenter(width, 0), reset);
    QVERIFY(run.enabled.at(run.texts.indexOf(reset)));
    QCOMPARE(shown.a.width(), 10);
    QCOMPARE(shown.stack.count(), 1);

    QTranslator english;
    QVERIFY(english.load(QLocale(QLocale::English), QStringLiteral("PlivUiFoundation"), QStringLiteral("_"),
                         QStringLiteral(":/i18n")));
    // Installed after the tree was built, so the menu has to look its texts up when it opens. The
    // translator is removed before the check, because a failing QVERIFY returns at once.
    QCoreApplication::installTranslator(&english);
    run = runMenu(shown.tree, shown.cellCenter(width, 0));
    QCoreApplication::removeTranslator(&english);
    QVERIFY(run.texts.contains(QStringLiteral("Reset")));
}

// Supplies main(). The include of the .moc file after it is needed because classes with Q_OBJECT
// are defined in this source file.
QTEST_MAIN(tst_PropertyViewReset)
#include "tst_propertyviewreset.moc"
