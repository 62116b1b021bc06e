// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "probeitem.h"

#include <PlivUiFoundation/PropertyWidget/QPropertyWidget.h>
#include <PlivUiFoundation/PropertyWidget/QPropertyWidgetItemConstraints.h>
#include <PlivUiFoundation/PropertyWidget/QPropertyWidgetView.h>
#include <PlivUiFoundation/QWidget/QColorEdit.h>
#include <PlivUiFoundation/QWidget/QLineEditWithButton.h>

#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextEdit>

// A shown property widget with one expanded category holding an editable, a read-only, a
// combo-box, a button and a colour row.
class ShownGrid
{
public:
    // The tester is attached while the model is still empty, so it watches the rows below being
    // inserted. In Fatal mode a broken model aborts the run at the faulty change instead of
    // failing some later comparison.
    ShownGrid()
        : tester(widget.view()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal)
    {
        category = widget.addCategory(QStringLiteral("Geometry"), nullptr);
        editable = add(new ProbeItem(QStringLiteral("Width")));
        editable->setDescription(QStringLiteral("Line width"));
        readOnly = add(new ProbeItem(QStringLiteral("Locked")));
        readOnly->setReadOnly(true);
        choice = add(new ProbeItem(QStringLiteral("Unit")));
        // Each constraint pairs a display text with a stored value. Value 1 therefore shows as
        // "Metric" and value 2 as "Imperial", which the combo-box and painting tests rely on.
        choice->setEditorType(EditorType_ComboBox);
        choice->constraints()->addConstraint(QStringLiteral("Metric"), 1);
        choice->constraints()->addConstraint(QStringLiteral("Imperial"), 2);
        choice->setValue(1);
        button = add(new ProbeItem(QStringLiteral("File")));
        button->setEditorType(EditorType_LineEditWithButton);
        color = add(new ProbeColorItem(QStringLiteral("Colour")));
        // The child rows need an expanded parent to have a visual rectangle. Without this, click()
        // would get an empty rectangle and hit no cell.
        category->expand();
        // The height leaves free space under the six rows, which otherButtonsOpenNothing() needs
        // for its click below the last one.
        widget.resize(400, 400);
        widget.show();
    }

    // Hands back the pointer from addChildItem() in the type that was passed in. The unchecked
    // downcast is valid because that pointer is the item just added.
    template <class Item>
    Item* add(Item* item) { return static_cast<Item*>(category->addChildItem(item)); }

    QPropertyWidgetView* view() const { return widget.view(); }
    // findChild() returns the first match, so this works as long as the widget contains a single
    // QTextEdit.
    QTextEdit* pane() const { return widget.findChild<QTextEdit*>(); }
    // Maps an item to its model index in a two-level tree: the category is row 0 at the top, and
    // any other item is looked up by its position among the category's children. "Unit", the third
    // child, becomes row 2 under index (0, 0). The item must still exist and belong to the
    // category.
    QModelIndex indexOf(QPropertyWidgetItem* item, int column) const
    {
        const QAbstractItemModel* model = view()->model();
        if (item == category)
            return model->index(0, column);
        return model->index(category->children().indexOf(item), column, model->index(0, 0));
    }
    // Editors live in column 1. The result is null when no editor is open on that row.
    QWidget* editorOf(QPropertyWidgetItem* item) const { return view()->indexWidget(indexOf(item, 1)); }
    // Looks for visible widgets placed directly in the viewport, where an item view puts its
    // editors. It needs no item pointer, so it still works after the edited item has been
    // destroyed, and it ignores an editor that is already hidden.
    bool editing() const
    {
        const auto children = view()->viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        return std::any_of(children.begin(), children.end(), [](QWidget* w) { return w->isVisible(); });
    }
    // Sends a press and a release to the viewport, because visualRect() is given in viewport
    // coordinates.
    void click(QPropertyWidgetItem* item, int column) const
    {
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, view()->visualRect(indexOf(item, column)).center());
    }

    // Must stay declared before the tester. Members are initialised in declaration order and the
    // tester takes its model from this widget; on destruction the tester goes first.
    QPropertyWidget widget;
    QAbstractItemModelTester tester;
    // These pointers do not own their items. An item removed through the category is destroyed, so
    // its pointer here must not be used afterwards.
    QPropertyWidgetItem* category;
    ProbeItem* editable;
    ProbeItem* readOnly;
    ProbeItem* choice;
    ProbeItem* button;
    ProbeColorItem* color;
};

// Every test builds its own widgets, so nothing carries over from one to the next. A slot ending
// in _data supplies the rows for the test of the same name.
class tst_PropertyGridView : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void clickToEdit_data();
    void clickToEdit();
    void doubleClickOnCaptionOpensNothing();
    void otherButtonsOpenNothing();
    void commitLineEdit();
    void commitComboBox();
    void commitColour();
    void escapeKeepsValue();
    void clickAnotherValueCommits();
    void receiverRemovesEditedItem();
    void removeWhileEditing();
    void inplaceButtonRouting();
    void paintsDisplayText();
    void descriptionPane_data();
    void descriptionPane();
    void descriptionPaneHeight();
    void destroyWhileEditing();
};

// Checks a bare view first, then the widget that wraps one, both before any user input.
void tst_PropertyGridView::construction()
{
    QPropertyWidgetView view;
    QVERIFY(!view.isHeaderHidden());
    QCOMPARE(view.selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(view.selectionBehavior(), QAbstractItemView::SelectRows);
    QVERIFY(view.uniformRowHeights());
    QVERIFY(view.alternatingRowColors());
    // No trigger here reacts to a single click. The editors that clickToEdit() expects after one
    // click must therefore be opened by other means than the edit triggers.
    QCOMPARE(view.editTriggers(), QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    QCOMPARE(view.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
    QVERIFY(view.categories().isEmpty());
    QVERIFY(!view.findItem(1));

    QPropertyWidget widget;
    QCOMPARE(widget.contentsMargins(), QMargins());
    QCOMPARE(widget.view()->parentWidget(), &widget);
    QPropertyWidgetItem* category = widget.addCategory(QStringLiteral("A"), nullptr);
    QCOMPARE(widget.categories(), QList<QPropertyWidgetItem*>{category});
    widget.resetContent();
    QVERIFY(widget.categories().isEmpty());
}

// "pressed" tells whether the item itself is told about the mouse press, and an empty editor class
// means that no editor may open. The read-only row separates the two: its item gets the press, yet
// nothing opens.
void tst_PropertyGridView::clickToEdit_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<QByteArray>("editorClass");
    QTest::newRow("value cell") << "editable" << 1 << true << QByteArray("QLineEdit");
    QTest::newRow("combo value cell") << "choice" << 1 << true << QByteArray("QComboBox");
    QTest::newRow("button value cell") << "button" << 1 << true << QByteArray("QLineEditWithButton");
    QTest::newRow("colour value cell") << "color" << 1 << true << QByteArray("QColorEdit");
    QTest::newRow("caption cell") << "editable" << 0 << false << QByteArray();
    QTest::newRow("read-only value cell") << "readOnly" << 1 << true << QByteArray();
    QTest::newRow("category value cell") << "category" << 1 << false << QByteArray();
    QTest::newRow("category caption") << "category" << 0 << false << QByteArray();
}

void tst_PropertyGridView::clickToEdit()
{
    QFETCH(QString, row);
    QFETCH(int, column);
    QFETCH(bool, pressed);
    QFETCH(QByteArray, editorClass);
    ShownGrid grid;
    QVERIFY(QTest::qWaitForWindowExposed(&grid.widget));
    // Data rows are built before a grid exists, so they carry names, which are turned into this
    // grid's items here.
    const QHash<QString, QPropertyWidgetItem*> rows{{"editable", grid.editable}, {"choice", grid.choice}, {"button", grid.button}, {"color", grid.color}, {"readOnly", grid.readOnly}, {"category", grid.category}};
    QPropertyWidgetItem* item = rows.value(row);

    grid.click(item, column);
    QCOMPARE(grid.view()->currentIndex().row(), grid.indexOf(item, 0).row());
    // Row numbers count within a parent, so the parent index is needed to tell the first child
    // from the category, both of which are row 0.
    QVERIFY(grid.view()->selectionModel()->isRowSelected(grid.indexOf(item, 0).row(), grid.indexOf(item, 0).parent()));
    // Presses can only be checked on items that record them. A value cell must report exactly one,
    // at the viewport position that was clicked; a caption cell must report none.
    if (auto* probe = dynamic_cast<ProbeItem*>(item)) {
        const QPoint centre = grid.view()->visualRect(grid.indexOf(item, column)).center();
        QCOMPARE(probe->presses, pressed ? QList<QPoint>{centre} : QList<QPoint>());
    }
    QWidget* editor = grid.editorOf(item);
    // Two checks are needed: the first looks at the value cell only, the second also catches an
    // editor opened over another cell.
    if (editorClass.isEmpty()) {
        QVERIFY(!editor);
        QVERIFY(!grid.editing());
        return;
    }
    QVERIFY(editor);
    // Compares the exact class name, so a subclass or a plain fallback editor would fail.
    QCOMPARE(editor->metaObject()->className(), editorClass.constData());
    // The editor has to cover its cell exactly, without leaving a border of the painted value.
    QCOMPARE(editor->geometry(), grid.view()->visualRect(grid.indexOf(item, 1)));
}

// DoubleClicked is among the view's edit triggers, so a double click on a caption is a request to
// edit that must be turned down. Both columns are checked, since an editor could appear on the
// caption or on the value beside it.
void tst_PropertyGridView::doubleClickOnCaptionOpensNothing()
{
    ShownGrid grid;
    QVERIFY(QTest::qWaitForWindowExposed(&grid.widget));
    const QPoint pos = grid.view()->visualRect(grid.indexOf(grid.editable, 0)).center();
    QTest::mouseDClick(grid.view()->viewport(), Qt::LeftButton, {}, pos);
    QVERIFY(!grid.editorOf(grid.editable));
    QVERIFY(!grid.view()->indexWidget(grid.indexOf(grid.editable, 0)));
    QVERIFY(grid.editable->presses.isEmpty());
}

// A right click on a value cell neither opens an editor nor reaches the item. A left click on the
// empty area must not act on a row either.
void tst_PropertyGridView::otherButtonsOpenNothing()
{
    ShownGrid grid;
    QVERIFY(QTest::qWaitForWindowExposed(&grid.widget));
    const QPoint pos = grid.view()->visualRect(grid.indexOf(grid.editable, 1)).center();
    QTest::mouseClick(grid.view()->viewport(), Qt::RightButton, {}, pos);
    QVERIFY(!grid.editorOf(grid.editable));
    QVERIFY(grid.editable->presses.isEmpty());
    // Below the last row.
    QTest::mouseClick(grid.view()->viewport(), Qt::LeftButton, {}, QPoint(pos.x(), grid.view()->viewport()->height() - 2));
    // The click hit no row, so there is no index to ask for an editor and the whole viewport is
    // searched.
    QVERIFY(!grid.editing());
}

// Follows one edit from the key presses to the signals of the item, the view and the widget, each
// of which must fire exactly once.
void tst_PropertyGridView::commitLineEdit()
{
    ShownGrid grid;
    QVERIFY(QTest::qWaitForWindowExposed(&grid.widget));
    // Set before the spies exist, so that this change is not counted.
    grid.editable->setValue(QStringLiteral("old"));
    QSignalSpy itemChanged(grid.editable, &QPropertyWidgetItem::valueChanged);
    QSignalSpy viewChanged(grid.view(), &QPropertyWidgetView::valueChanged);
    QSignalSpy widgetChanged(&grid.widget, &QPropertyWidget::valueChanged);

    grid.click(grid.editable, 1);
    auto* edit = qobject_cast<QLineEdit*>(grid.editorOf(grid.editable));
    QVERIFY(edit);
    QCOMPARE(edit->text(), QStringLiteral("old"));
    // The typed keys replace the selection, giving "12" rather than a mixture with "old".
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("12"));
    // Typing alone announces nothing; the value is handed over on Return.
    QCOMPARE(itemChanged.count(), 0);
    QTest::keyClick(edit, Qt::Key_Return);

    // Polled, because the commit may need a turn of the event loop after the key press. The value
    // stays the string "12" and is not turned into a number.
    QTRY_COMPARE(grid.editable->value(), QVariant(QStringLiteral("12")));
    QCOMPARE(itemChanged.count(), 1);
    QCOMPARE(viewChanged.count(), 1);
    QCOMPARE(viewChanged[0][0].value<QPropertyWidgetItem*>(), grid.editable);
    QCOMPARE(viewChanged[0][1].value<QVariant>(), QVariant(QStringLiteral("12")));
    QCOMPARE(widgetChanged.count(), 1);
    QTRY_VERIFY(!grid.editorOf(grid.editable));

    // Committing the unchanged text is no change.
    grid.click(grid.editable, 1);
    edit = qobject_cast<QLineEdit*>(grid.editorOf(grid.editable));
    QVERIFY(edit);
    QTest::keyClick(edit, Qt::Key_Return);
    QTRY_VERIFY(!grid.editorOf(grid.editable));
    // Both counts still stand at 1 from the first edit, so the second Return was not announced.
    QCOMPARE(itemChanged.count(), 1);
    QCOMPARE(viewChanged.count(), 1);
}

// The value held is the number from the constraint while the editor shows its text. Starting from
// 1, "Metric", the Down key selects "Imperial" and Return stores 2.
void tst_PropertyGridView::commitComboBox()
{
    ShownGrid grid;
    QVERIFY(QTest::qWaitForWindowExposed(&grid.widget));
    QSignalSpy itemChanged(grid.choice, &QPropertyWidgetItem::valueChanged);
    grid.click(grid.choice, 1);
    auto* combo = qobject_cast<QComboBox*>(grid.editorOf(grid.choice));
    QVERIFY(combo);
    QCOMPARE(combo->currentText(), QStringLiteral("Metric"));
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentText(), QStringLiteral("Imperial"));
    QTest::keyClick(combo, Qt::Key_Return);
    QTRY_COMPARE(grid.choice->value(), QVariant(2));
    // One signal for the whole edit: moving the selection and committing it are not announced
    // separately.
    QCOMPARE(itemChanged.count(), 1);
    QCOMPARE(grid.choice->valueToDisplayText(grid.choice->value()), QStringLiteral("Imperial"));
}

void tst_PropertyGridView::commitColour()
{
    ShownGrid grid;
    QVERIFY(QTest::qWaitForWindowExposed(&grid.widget));
    grid.color->setValue(QColor(10, 20, 30));
    QSignalSpy viewChanged(grid.view(), &QPropertyWidgetView::valueChanged);
    grid.click(grid.color, 1);
    auto* edit = qobject_cast<QColorEdit*>(grid.editorOf(grid.color));
    QVERIFY(edit);
    // Without a filled background the colour painted in the cell would show through the editor.
    QVERIFY(edit->autoFillBackground());
    QCOMPARE(edit->color(), QColor(10, 20, 30));
    edit->setColor(QColor(1, 2, 3));
    // The key goes to the inner line edit, since that is where a user would be typing.
    QTest::keyClick(edit->lineEdit(), Qt::Key_Return);
    QTRY_COMPARE(grid.color->value(), QVariant(QColor(1, 2, 3)));
    QCOMPARE(viewChanged.count(), 1);
}

// Typed text is dropped on Escape. The value is compared only after the editor has gone, so a
// commit made while closing would be noticed.
void tst_PropertyGridView::escapeKeepsValue()
{
    ShownGrid grid;
    QVERIFY(QTest::qWaitForWindowExposed(&grid.widget));
    grid.editable->setValue(QStringLiteral("old"));
    QSignalSpy itemChanged(grid.editable, &QPropertyWidgetItem::valueChanged);
    grid.click(grid.editable, 1);
    auto* edit = qobject_cast<QLineEdit*>(grid.editorOf(grid.editable));
    QVERIFY(edit);
    QTest::keyClicks(edit, QStringLiteral("new"));
    QTest::keyClick(edit, Qt::Key_Escape);
    QTRY_VERIFY(!grid.editorOf(grid.editable));
    QCOMPARE(grid.editable->value(), QVariant(QStringLiteral("old")));
    QCOMPARE(itemChanged.count(), 0);
}

// Moving to another value cell takes the focus from the open editor, and that must store its text
// just as Return does.
void tst_PropertyGridView::clickAnotherValueCommits()
{
    ShownGrid grid;
    // A widget has keyboard focus only inside the active window. Being exposed, which is enough
    // for the other tests, would not do here.
    QApplication::setActiveWindow(&grid.widget);
    QVERIFY(QTest::qWaitForWindowActive(&grid.widget));
    QSignalSpy viewChanged(grid.view(), &QPropertyWidgetView::valueChanged);
    grid.click(grid.editable, 1);
    auto* edit = qobject_cast<QLineEdit*>(grid.editorOf(grid.editable));
    QVERIFY(edit);
    QTRY_VERIFY(edit->hasFocus());
    QTest::keyClicks(edit, QStringLiteral("7"));

    grid.click(grid.button, 1);
    // Compared without waiting: the value must be stored by the time the click returns. Only the
    // closing of the old editor may come later.
    QCOMPARE(grid.editable->value(), QVariant(QStringLiteral("7")));
    QCOMPARE(viewChanged.count(), 1);
    QTRY_VERIFY(!grid.editorOf(grid.editable));
    QVERIFY(qobject_cast<QLineEditWithButton*>(grid.editorOf(grid.button)));
    // The click that ended the first edit also counts as a press on the new row.
    QCOMPARE(grid.button->presses.size(), 1);
}

// A receiver of the view's signal destroys the very item that is being committed. The commit must
// not touch the item after the signal returns.
void tst_PropertyGridView::receiverRemovesEditedItem()
{
    ShownGrid grid;
    QVERIFY(QTest::qWaitForWindowExposed(&grid.widget));
    // The guarded pointer turns null when the item is destroyed, which makes the deletion
    // observable without using a dangling pointer.
    QPointer<ProbeItem> edited = grid.editable;
    QSignalSpy itemChanged(grid.editable, &QPropertyWidgetItem::valueChanged);
    connect(grid.view(), &QPropertyWidgetView::valueChanged, grid.view(),
            [&](QPropertyWidgetItem* item) { grid.category->removeChildItem(item); });
    grid.click(grid.editable, 1);
    auto* edit = qobject_cast<QLineEdit*>(grid.editorOf(grid.editable));
    QVERIFY(edit);
    QTest::keyClicks(edit, QStringLiteral("gone"));
    QTest::keyClick(edit, Qt::Key_Return);
    QTRY_VERIFY(edited.isNull());
    // The item is gone before its own signal would be sent, so the view's signal has to come
    // first.
    QCOMPARE(itemChanged.count(), 0);
    // Four of the five children are left.
    QCOMPARE(grid.category->children().size(), 4);
    QTRY_VERIFY(!grid.editing());
}

// Here the item is removed from outside while its editor is open, with no commit under way.
void tst_PropertyGridView::removeWhileEditing()
{
    ShownGrid grid;
    QVERIFY(QTest::qWaitForWindowExposed(&grid.widget));
    grid.click(grid.button, 1);
    QPointer<QWidget> editor = grid.editorOf(grid.button);
    QVERIFY(editor);
    grid.category->removeChildItem(grid.button);
    QVERIFY(!grid.editorOf(grid.editable));
    // The editor may be deleted later from the event loop, so its end is polled for.
    QTRY_VERIFY(editor.isNull());

    // An editor two levels down goes with the whole grid, and so does the pane's text.
    grid.click(grid.editable, 1);
    editor = grid.editorOf(grid.editable);
    QVERIFY(editor);
    // The click made the row current, which filled the pane. Without this check, the empty pane
    // expected after the reset would prove nothing.
    QVERIFY(!grid.pane()->toPlainText().isEmpty());
    grid.widget.resetContent();
    QVERIFY(grid.widget.view()->items().isEmpty());
    QTRY_VERIFY(editor.isNull());
    QVERIFY(grid.pane()->toPlainText().trimmed().isEmpty());
}

// A click on the button goes to the item's own handler as long as nobody listens to the view's
// signal. Once a listener is connected, the view's signal takes over and the item's handler is
// left out.
void tst_PropertyGridView::inplaceButtonRouting()
{
    ShownGrid grid;
    QVERIFY(QTest::qWaitForWindowExposed(&grid.widget));
    // Listening to the item's signal does not suppress its own handler: the first click is seen by
    // both.
    QSignalSpy itemSignal(grid.button, &QPropertyWidgetItem::inplaceButtonClicked);
    grid.click(grid.button, 1);
    auto* edit = qobject_cast<QLineEditWithButton*>(grid.editorOf(grid.button));
    QVERIFY(edit);
    QAbstractButton* button = edit->inplaceButton();
    QVERIFY(button->isVisible());

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(itemSignal.count(), 1);
    QCOMPARE(itemSignal[0][0].value<QAbstractButton*>(), button);
    QCOMPARE(grid.button->ownClicks, QList<QAbstractButton*>{button});

    // Creating this spy is what connects a listener, so it has to come after the first click.
    QSignalSpy viewSignal(grid.view(), &QPropertyWidgetView::inplaceButtonClicked);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(viewSignal.count(), 1);
    QCOMPARE(viewSignal[0][0].value<QPropertyWidgetItem*>(), grid.button);
    QCOMPARE(viewSignal[0][1].value<QAbstractButton*>(), button);
    // Still 1 from the first click: the second one was left to the view's listener.
    QCOMPARE(grid.button->ownClicks.size(), 1);
}

void tst_PropertyGridView::paintsDisplayText()
{
    // A choice's cell shows the constraint's text: the same pixels as a cell holding that text.
    ShownGrid grid;
    QVERIFY(QTest::qWaitForWindowExposed(&grid.widget));
    // The row background must not differ, or the two cells could not match pixel for pixel.
    grid.view()->setAlternatingRowColors(false);
    grid.editable->setValue(QStringLiteral("Metric"));
    QWidget* viewport = grid.view()->viewport();
    // Renders the whole viewport afresh and cuts out the two value cells, so each call compares
    // what is painted at that moment.
    auto cellsMatch = [&] {
        QImage image(viewport->size(), QImage::Format_ARGB32);
        viewport->render(&image);
        return image.copy(grid.view()->visualRect(grid.indexOf(grid.choice, 1)))
               == image.copy(grid.view()->visualRect(grid.indexOf(grid.editable, 1)));
    };
    QVERIFY(cellsMatch());
    grid.choice->setValue(2);
    // "Imperial" against "Metric" has to differ, which shows that the comparison can fail at all.
    QVERIFY(!cellsMatch());
    grid.editable->setValue(QStringLiteral("Imperial"));
    QVERIFY(cellsMatch());
}

void tst_PropertyGridView::descriptionPane_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("plainText");
    QTest::newRow("plain") << "Width"
                           << "Line width"
                           << "Width\nLine width";
    // The caption is read as rich text: the tags vanish and the entity becomes a plain "<".
    QTest::newRow("markup in caption") << "<i>W</i>&lt;2"
                                       << "d"
                                       << "W<2\nd";
    // Guards against filling a template with chained arg() calls. Putting "%2" in place of "%1"
    // would leave two "%2" markers, and the next call would replace both with the description.
    QTest::newRow("percent signs") << "%2"
                                   << "%1"
                                   << "%2\n%1";
}

// Making a row current is enough to fill the pane, so the grid need not be exposed or clicked.
void tst_PropertyGridView::descriptionPane()
{
    QFETCH(QString, caption);
    QFETCH(QString, description);
    QFETCH(QString, plainText);
    ShownGrid grid;
    grid.editable->setCaption(caption);
    grid.editable->setDescription(description);
    grid.view()->setCurrentIndex(grid.indexOf(grid.editable, 1));
    QCOMPARE(grid.pane()->toPlainText(), plainText);
    // The caption is the first block and is bold, while the end of the document belongs to the
    // description and has normal weight. The casts to int match the return type of fontWeight().
    const QTextBlock first = grid.pane()->document()->firstBlock();
    QCOMPARE(first.begin().fragment().charFormat().fontWeight(), int(QFont::Bold));
    QTextCursor end(grid.pane()->document());
    end.movePosition(QTextCursor::End);
    QCOMPARE(end.charFormat().fontWeight(), int(QFont::Normal));

    // With no current row the pane must be emptied. Trimming allows for a blank paragraph left
    // behind.
    grid.view()->setCurrentIndex(QModelIndex());
    QVERIFY(grid.pane()->toPlainText().trimmed().isEmpty());
}

// The pane keeps a height of 65 however tall the widget is and however long the text; only the
// view above it takes up the change.
void tst_PropertyGridView::descriptionPaneHeight()
{
    ShownGrid grid;
    QVERIFY(QTest::qWaitForWindowExposed(&grid.widget));
    QTextEdit* pane = grid.pane();
    QVERIFY(pane->isReadOnly());
    QCOMPARE(pane->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Six lines of description under a caption, so the text would ask for more height if the pane
    // followed it.
    grid.editable->setDescription(QStringLiteral("line<br/>line<br/>line<br/>line<br/>line<br/>line"));
    grid.view()->setCurrentIndex(grid.indexOf(grid.editable, 0));
    for (const QSize& size : {QSize(300, 600), QSize(300, 220), QSize(800, 1000)}) {
        grid.widget.resize(size);
        QTRY_COMPARE(grid.widget.size(), size);
        QTRY_COMPARE(pane->height(), 65);
        QVERIFY(!pane->verticalScrollBar()->isVisible());
        // QRect::bottom() is the last row inside the rectangle, so a view that directly touches
        // the pane still passes.
        QVERIFY(grid.view()->geometry().bottom() < pane->geometry().top());
    }
}

// Has no check after the last step: it passes when tearing down a view with an open editor does
// not crash.
void tst_PropertyGridView::destroyWhileEditing()
{
    auto grid = std::make_unique<ShownGrid>();
    QVERIFY(QTest::qWaitForWindowExposed(&grid->widget));
    grid->click(grid->editable, 1);
    QVERIFY(grid->editorOf(grid->editable));
    // Moves the current row away first, so the row being edited and the current row differ during
    // destruction.
    grid->view()->setCurrentIndex(grid->indexOf(grid->choice, 0));
    // Held on the heap so that the destruction happens here, inside the test body.
    grid.reset();
}

// The Q_OBJECT class is defined in this source file, so the moc output has to be included after
// it.
QTEST_MAIN(tst_PropertyGridView)
#include "tst_propertygridview.moc"
