// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PropertyViewFixture.h"

#include <PlivUiFoundation/PropertyView/QPropertyViewColorType.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewDelegate.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewIntegerType.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewMgr.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewRealType.h>
#include <PlivUiFoundation/QWidget/QColorEdit.h>

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>

// Records every text the delegate hands to QItemDelegate, with the look it asks for.
class RecordingDelegate : public QPropertyViewDelegate
{
public:
    using QPropertyViewDelegate::QPropertyViewDelegate;

    // The font and colour are copied from the style option at the time of the call, so a later
    // change of the option does not alter a recorded entry.
    struct Text
    {
        QString text;
        QRect rect;
        bool italic;
        QColor color;
    };
    // Mutable because the drawing functions are const. Entries pile up over repeated paints until
    // a test clears them.
    mutable QList<Text> texts;

    // Returns the first entry with exactly this text, or null when it was not painted. The pointer
    // goes into the list, so another paint or a clear() makes it invalid, and an older paint hides
    // a newer one with the same text.
    const Text* find(const QString& text) const
    {
        for (const Text& t : texts) {
            if (t.text == text)
                return &t;
        }
        return nullptr;
    }

protected:
    // Records first and then passes the call on, so the real drawing still takes place and tests
    // can look at the painted pixels too.
    void drawDisplay(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                     const QString& text) const override
    {
        texts.append({text, rect, option.font.italic(), option.palette.color(QPalette::Text)});
        QPropertyViewDelegate::drawDisplay(painter, option, rect, text);
    }
};

// As a user does it: the view opens editors on the second press of a double-click.
void doubleClick(QWidget* viewport, const QPoint& pos)
{
    // The position is in viewport coordinates, as visualRect() gives them. The viewport has to
    // receive the events, since an item view handles the mouse there.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, pos);
}

// Covers painting through a shown tree, the drawing functions called directly on an image, and the
// editors made by the delegate and the factories. There are no data members: each test builds its
// own sample and tree, so initial values such as a width of 42 can be relied on.
class tst_PropertyViewDelegate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void paintsNameAndValue_data();
    void paintsNameAndValue();
    void highlightsRowUnderMouse();
    void rowsAreTwoPixelsTaller();
    void drawFunctionTexts_data();
    void drawFunctionTexts();
    void createEditStyleSheet();
    void numberEditorRange_data();
    void numberEditorRange();
    void realEditorDefaults();
    void colorEditorOutsideTree();
    void editorOnlyOnValueColumn();
};

void tst_PropertyViewDelegate::initTestCase()
{
    registerSampleTypes();
}

void tst_PropertyViewDelegate::paintsNameAndValue_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QString>("valueText");
    QTest::addColumn<bool>("italic");

    // The expected texts are the initial values of a new Sample as the delegate words them, so
    // changing those defaults means changing this table.
    QTest::newRow("int") << "width" << QString() << "42" << false;
    QTest::newRow("double") << "ratio" << QString() << "1.5" << false;
    // The one row with an alias: Caption must be painted in place of label.
    QTest::newRow("string") << "label"
                            << "Caption"
                            << "hello" << false;
    QTest::newRow("colour") << "color" << QString() << "#00ff00" << false;
    QTest::newRow("writable bool") << "visible" << QString() << "true" << false;
    // Differs from the row above in being read-only, which is what turns the value italic. The
    // name beside it stays upright in both cases.
    QTest::newRow("read-only bool") << "locked" << QString() << "true" << true;
    QTest::newRow("enum") << "shape" << QString() << "Square" << false;
    QTest::newRow("user type") << "tag" << QString() << "t1" << false;
}

// Paints one property and looks up its two texts among the recorded ones. An empty alias means
// that the property name itself is shown.
void tst_PropertyViewDelegate::paintsNameAndValue()
{
    QFETCH(QString, property);
    QFETCH(QString, alias);
    QFETCH(QString, valueText);
    QFETCH(bool, italic);

    Sample sample;
    ShownTree shown;
    auto* recorder = new RecordingDelegate(&shown.tree);
    shown.tree.setItemDelegate(recorder);
    shown.tree.addProperty(QString(), &sample, property, alias);
    // grab() renders the viewport at once, so the texts are recorded without waiting for a paint
    // event.
    shown.tree.viewport()->grab();

    const QString nameText = alias.isEmpty() ? property : alias;
    const RecordingDelegate::Text* name = recorder->find(nameText);
    const RecordingDelegate::Text* value = recorder->find(valueText);
    // find() gives null for a text that was not painted, so both pointers are checked before they
    // are used.
    QVERIFY2(name, qPrintable(nameText));
    QVERIFY2(value, qPrintable(valueText));
    QVERIFY(!name->italic);
    QCOMPARE(value->italic, italic);
    // Name and value belong to different columns, so their rectangles must lie side by side
    // without overlapping.
    QVERIFY(name->rect.right() < value->rect.left());
}

// The row is set by hand instead of by moving the mouse, which keeps the test independent of where
// the real pointer is. Both cells of the row take the highlight colour, while the second row keeps
// the palette's text colour.
void tst_PropertyViewDelegate::highlightsRowUnderMouse()
{
    Sample sample;
    ShownTree shown;
    auto* recorder = new RecordingDelegate(&shown.tree);
    shown.tree.setItemDelegate(recorder);
    shown.tree.addProperty(QString(), &sample, QStringLiteral("width"));
    shown.tree.addProperty(QString(), &sample, QStringLiteral("label"));
    shown.tree.setMouseHighlight(true);
    shown.tree.setMouseInd(shown.proxyRow(0));
    shown.tree.viewport()->grab();

    const QColor highlight(100, 100, 200);
    QCOMPARE(recorder->find(QStringLiteral("width"))->color, highlight);
    QCOMPARE(recorder->find(QStringLiteral("42"))->color, highlight);
    const QColor plain = shown.tree.palette().color(QPalette::Text);
    QCOMPARE(recorder->find(QStringLiteral("label"))->color, plain);
    QCOMPARE(recorder->find(QStringLiteral("hello"))->color, plain);

    // Without this, find() would return the highlighted entry of the first paint and the last
    // check would fail.
    recorder->texts.clear();
    shown.tree.setMouseHighlight(false);
    shown.tree.viewport()->grab();
    QCOMPARE(recorder->find(QStringLiteral("width"))->color, plain);
}

// Takes a plain QItemDelegate as the measure, given the same option and index, so the check holds
// for any font or style: the width is equal and the height is 2 more.
void tst_PropertyViewDelegate::rowsAreTwoPixelsTaller()
{
    Sample sample;
    ShownTree shown;
    shown.tree.addProperty(QString(), &sample, QStringLiteral("width"));
    QStyleOptionViewItem option;
    option.initFrom(&shown.tree);
    const QModelIndex index = shown.proxyRow(0, QModelIndex(), 1);
    QItemDelegate plain;
    QCOMPARE(shown.tree.itemDelegate()->sizeHint(option, index),
             plain.sizeHint(option, index) + QSize(0, 2));
}

void tst_PropertyViewDelegate::drawFunctionTexts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("left");

    // The option's rectangle is 100 x 20 at (10, 0): the sample box spans x 10 to 26, texts start 2 or 4 pixels right of it.
    QTest::newRow("rect") << "rect"
                          << "{1 2} {4 6}" << 10;
    // Width and height are separated by a blank, and whole numbers lose their decimals: 3 and 4.5
    // give "3 4.5". No sample box is drawn, so the text starts at the rectangle's left edge, 10.
    QTest::newRow("size") << "size"
                          << "3 4.5" << 10;
    QTest::newRow("point") << "point"
                           << "-1 0.25" << 10;
    QTest::newRow("string") << "string"
                            << "plain" << 10;
    // The box ends at 26 and the text of a check follows 4 pixels later, at 30.
    QTest::newRow("check true") << "check"
                                << "true" << 30;
    // Colours use the smaller gap: 26 + 2 = 28.
    QTest::newRow("colour") << "color"
                            << "#ff8000" << 28;
    // A default-constructed QColor is invalid, yet its name() is black, so a text is still drawn.
    QTest::newRow("invalid colour") << "invalid color"
                                    << "#000000" << 28;
}

// Calls each drawing function on its own, without a shown view, and expects exactly one text from
// it.
void tst_PropertyViewDelegate::drawFunctionTexts()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(int, left);

    QPropertyViewTree tree;
    RecordingDelegate delegate(&tree);
    QImage image(200, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.initFrom(&tree);
    option.rect = QRect(10, 0, 100, 20);
    // Both flags are off and the index below is invalid, so the functions have to manage with the
    // option and the value they are given.
    const QPropertyViewDelegate::ItemState state = {false, false};
    const QModelIndex none;

    // QRectF takes x, y, width and height, while the text shows two corners: the right edge is 1 +
    // 3 = 4 and the bottom edge 2 + 4 = 6, hence "{1 2} {4 6}".
    if (kind == QLatin1String("rect"))
        delegate.drawRect(&painter, option, QRectF(1, 2, 3, 4), none, state);
    else if (kind == QLatin1String("size"))
        delegate.drawSize(&painter, option, QSizeF(3, 4.5), none, state);
    else if (kind == QLatin1String("point"))
        delegate.drawPoint(&painter, option, QPointF(-1, 0.25), none, state);
    else if (kind == QLatin1String("string"))
        delegate.drawString(&painter, option, text, none, state);
    else if (kind == QLatin1String("check"))
        delegate.drawCheckInside(&painter, option, true, none, state);
    else if (kind == QLatin1String("color"))
        delegate.drawColor(&painter, option, QColor(255, 128, 0), none, state);
    else if (kind == QLatin1String("invalid color"))
        delegate.drawColor(&painter, option, QColor(), none, state);
    // Finishes the drawing before the pixels of the image are read below.
    painter.end();

    QCOMPARE(delegate.texts.size(), 1);
    QCOMPARE(delegate.texts.first().text, text);
    QCOMPARE(delegate.texts.first().rect.left(), left);
    // The text may use the rest of the row: QRect::right() is 10 + 100 - 1 = 109 whatever the left
    // edge is.
    QCOMPARE(delegate.texts.first().rect.right(), option.rect.right());
    // The point (15, 10) lies inside the box, which spans x 10 to 26, so it shows the fill colour
    // itself.
    if (kind == QLatin1String("color"))
        QCOMPARE(image.pixelColor(15, 10), QColor(255, 128, 0));
}

// The style sheet must carry the window colour as six hexadecimal digits. The components 1, 2 and
// 171 become 01, 02 and ab, which also proves that leading zeros are kept.
void tst_PropertyViewDelegate::createEditStyleSheet()
{
    const QPalette saved = QApplication::palette();
    QPalette palette = saved;
    palette.setColor(QPalette::Window, QColor(1, 2, 171));
    QApplication::setPalette(palette);

    QPropertyViewTree tree;
    QPropertyViewDelegate delegate(&tree);
    QWidget parent;
    auto* edit = qobject_cast<QLineEdit*>(delegate.createEdit(&parent, QStringLiteral("text")));
    // Restored before the first check, because a failing check leaves the function and the changed
    // palette would then affect later tests.
    QApplication::setPalette(saved);

    QVERIFY(edit);
    QCOMPARE(edit->parent(), &parent);
    QCOMPARE(edit->objectName(), QStringLiteral("edit"));
    QCOMPARE(edit->text(), QStringLiteral("text"));
    QCOMPARE(edit->styleSheet(), QStringLiteral("background: #0102ab"));
    QVERIFY(edit->isReadOnly());
    QVERIFY(!edit->hasFrame());
    QCOMPARE(edit->focusPolicy(), Qt::NoFocus);
}

void tst_PropertyViewDelegate::numberEditorRange_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("minValue");
    QTest::addColumn<QVariant>("maxValue");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");

    QTest::newRow("int bounded") << "width" << QVariant(0) << QVariant(10) << 0.0 << 10.0;
    // Bounds may come as text. "-5" converts and is used; "abc" does not, so the upper end falls
    // back to the full range, just as with no bound at all.
    QTest::newRow("int text bounds") << "width" << QVariant(QStringLiteral("-5"))
                                     << QVariant(QStringLiteral("abc")) << -5.0
                                     << double(INT_MAX);
    QTest::newRow("int unbounded") << "width" << QVariant() << QVariant() << double(INT_MIN)
                                   << double(INT_MAX);
    QTest::newRow("double bounded") << "ratio" << QVariant(0.5) << QVariant(2.5) << 0.5 << 2.5;
    // With no bounds given, the real editor is expected to span -1e50 to 1e50, far beyond the
    // default range of a QDoubleSpinBox.
    QTest::newRow("double unbounded") << "ratio" << QVariant() << QVariant() << -1e50 << 1e50;
}

// One body serves both editor classes. The expected minimum and maximum are doubles, which hold
// each int value exactly, so the comparisons lose nothing.
void tst_PropertyViewDelegate::numberEditorRange()
{
    QFETCH(QString, property);
    QFETCH(QVariant, minValue);
    QFETCH(QVariant, maxValue);
    QFETCH(double, minimum);
    QFETCH(double, maximum);

    Sample sample;
    QPropertyViewModel model;
    QPropertyViewItem* item = model.addProperty(QString(), &sample, property);
    // The bounds are stored on the item and must be set before the editor is made, since they are
    // read back from the new widget.
    item->setMinValue(minValue).setMaxValue(maxValue);
    QWidget parent;
    QWidget* editor = item->createEditor(&parent);
    QVERIFY(editor);
    if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
        QCOMPARE(double(spin->minimum()), minimum);
        QCOMPARE(double(spin->maximum()), maximum);
        QCOMPARE(spin->singleStep(), 1);
        // The initial 42 is clamped by the spin box: with bounds 0 and 10 the editor shows 10, and
        // without bounds it stays 42.
        QCOMPARE(double(spin->value()), qBound(minimum, 42.0, maximum));
    } else {
        auto* real = qobject_cast<QDoubleSpinBox*>(editor);
        QVERIFY(real);
        QCOMPARE(real->minimum(), minimum);
        QCOMPARE(real->maximum(), maximum);
        QCOMPARE(real->decimals(), 6);
        QCOMPARE(real->value(), qBound(minimum, 1.5, maximum));
    }

    // Another item without bounds gets the factory's full range again.
    QPropertyViewItem* other = model.addProperty(QString(), &sample, property);
    // Declared after the parent, so it is deleted first and removes itself from the parent's
    // children. The first editor is left for the parent to delete.
    std::unique_ptr<QWidget> second(other->createEditor(&parent));
    if (auto* spin = qobject_cast<QSpinBox*>(second.get()))
        QCOMPARE(spin->maximum(), INT_MAX);
    else
        QCOMPARE(qobject_cast<QDoubleSpinBox*>(second.get())->maximum(), 1e50);
}

void tst_PropertyViewDelegate::realEditorDefaults()
{
    QPropertyViewRealEditor editor;
    QCOMPARE(editor.type(), QPropertyViewRealEditor::Plain);
    editor.setType(QPropertyViewRealEditor::Angle);
    QCOMPARE(editor.type(), QPropertyViewRealEditor::Angle);

    QWidget parent;
    auto* spin = qobject_cast<QDoubleSpinBox*>(editor.createEdit(&parent));
    QVERIFY(spin);
    editor.setValue(spin, 0.12345678);
    QCOMPARE(editor.getValue(spin), QVariant(0.123457));
}

// Uses the factory with a plain widget as parent, so nothing here may depend on finding a tree
// above the editor. The colour goes in and comes out as a string.
void tst_PropertyViewDelegate::colorEditorOutsideTree()
{
    QPropertyViewColorEditor factory;
    QWidget parent;
    auto* edit = qobject_cast<QColorEdit*>(factory.createEdit(&parent));
    QVERIFY(edit);
    // The editor lies over a painted cell, and without its own background the old text would show
    // through.
    QVERIFY(edit->autoFillBackground());
    factory.setValue(edit, QStringLiteral("#0000ff"));
    QCOMPARE(factory.getValue(edit), QVariant(QStringLiteral("#0000ff")));
    // Called by name and in the same thread, so it has run when invokeMethod() returns. The editor
    // must survive it and keep its parent.
    QMetaObject::invokeMethod(edit, "menuHidden");
    QCOMPARE(edit->parent(), &parent);
}

// The name cell is tried first, while no editor exists, so finding no spin box means that the
// click opened none. The value cell then has to open one that covers exactly its cell, and the
// delegate must report that same widget and index.
void tst_PropertyViewDelegate::editorOnlyOnValueColumn()
{
    Sample sample;
    ShownTree shown;
    shown.tree.addProperty(QString(), &sample, QStringLiteral("width"));
    QWidget* viewport = shown.tree.viewport();
    auto* delegate = qobject_cast<QPropertyViewDelegate*>(shown.tree.itemDelegate());

    const QModelIndex name = shown.proxyRow(0, QModelIndex(), 0);
    doubleClick(viewport, shown.tree.visualRect(name).center());
    QVERIFY(!delegate->isEditing());
    QVERIFY(!viewport->findChild<QSpinBox*>());

    const QModelIndex value = shown.proxyRow(0, QModelIndex(), 1);
    doubleClick(viewport, shown.tree.visualRect(value).center());
    QVERIFY(delegate->isEditing());
    auto* spin = viewport->findChild<QSpinBox*>();
    QVERIFY(spin);
    QCOMPARE(spin->geometry(), shown.tree.visualRect(value));
    QCOMPARE(delegate->getEditor(), spin);
    QCOMPARE(delegate->getEditorIndex(), value);
}

QTEST_MAIN(tst_PropertyViewDelegate)
#include "tst_propertyviewdelegate.moc"
