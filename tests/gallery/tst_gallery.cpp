// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "Drawing.h"
#include "EditingPictures.h"
#include "GalleryWindow.h"
#include "PickersPage.h"
#include "PropertyViewPage.h"
#include "SheetPage.h"

#include <PlivUiFoundation/PropertyView/QPropertyViewFilter.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewItem.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewModel.h>
#include <PlivUiFoundation/PropertyWidget/PropertyWidget.h>
#include <PlivUiFoundation/PropertyWidget/QPropertyWidgetItem.h>
#include <PlivUiFoundation/PropertyWidget/QPropertyWidgetItemConstraints.h>
#include <PlivUiFoundation/PropertyWidget/QPropertyWidgetView.h>
#include <PlivUiFoundation/QWidget/QLineTypeComboBox.h>
#include <PlivUiFoundation/QWidget/QLineWeightComboBox.h>

#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtGui/QCursor>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>

#include <set>

// The gallery's pages driven as a user would, and its command line as scripts/demo runs it.
class tst_Gallery : public QObject
{
    Q_OBJECT

private slots:
    void editingChangesTheDrawing();
    void heldEditsWaitForUpdate();
    void toolsDriveTheTree();
    void selectionFollowsTheCanvas();
    void sheetValuesSurviveARestart();
    void unreadableValuesFileIsKept();
    void languageSwitch();
    void darkToggle();
    void screenshots();
    void editingPicturesLeaveThePageAsItWas();
};

namespace {

// Returns the first entity with this object name, or null when the drawing has none.
DrawingEntity* entity(PropertyViewPage& page, const QString& name)
{
    for (DrawingEntity* e : page.drawing()->entities()) {
        if (e->objectName() == name)
            return e;
    }
    return nullptr;
}

// Opens the line type editor of an entity and picks another line type in it.
void pickLineType(PropertyViewPage& page, DrawingEntity* shape, const QString& lineType)
{
    QPropertyViewItem* item = page.tree()->propertyModel()->propertyItem(
        static_cast<QObject*>(shape), QStringLiteral("Drawing.") + shape->objectName() + QStringLiteral(".Style.lineType"),
        true);
    // A failed check in here leaves only this helper and not the calling test, so callers check
    // the entity's line type themselves.
    QVERIFY(item);
    page.tree()->editItem(item);
    // editItem() has created the editor somewhere below the tree, and findChild() searches all
    // levels for it.
    auto* editor = page.tree()->findChild<QLineTypeComboBox*>();
    QVERIFY(editor);
    editor->setCurrentLineType(lineType.toStdWString());
    // Ends the edit. Whether the entity has the new value afterwards depends on the page's
    // auto-update box.
    page.tree()->closeCurrentEditor();
}

// The names of the property rows shown, without the rows of their values' fields and flags.
QStringList propertyNames(const QPropertyViewTree* tree, const QModelIndex& parent = QModelIndex())
{
    const QAbstractItemModel* model = tree->model();
    QStringList names;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        // The index belongs to the filter model while items belong to the property model, so it is
        // mapped back first. An item with an object is a property and ends the descent; one
        // without is a group, whose children are collected in its place.
        if (tree->propertyModel()->item(tree->filterModel()->mapToSource(index))->object())
            names << index.data().toString();
        else
            names << propertyNames(tree, index);
    }
    return names;
}

QImage render(QWidget& widget)
{
    return widget.grab().toImage();
}

// Samples every third pixel both ways, 214 x 134 = 28676 of them for a 640x400 picture, which is
// enough to tell a filled page from a blank one.
int distinctColours(const QImage& image)
{
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    }
    return static_cast<int>(colours.size());
}

// Finds the first item with this caption, or null. The captions used here stay the same in both
// gallery languages.
QPropertyWidgetItem* sheetItem(const SheetPage& page, const QString& caption)
{
    const QList<QPropertyWidgetItem*> items = page.sheet()->view()->items();
    for (QPropertyWidgetItem* item : items) {
        if (item->caption() == caption)
            return item;
    }
    return nullptr;
}

} // namespace

// Changes the same entity in two ways, through an editor in the tree and through setProperty()
// with a full path, and then reads the colour back under another name.
void tst_Gallery::editingChangesTheDrawing()
{
    PropertyViewPage page;
    page.resize(900, 500);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    DrawingEntity* hole = entity(page, QStringLiteral("Hole"));
    QVERIFY(hole);
    // Taken before the edits, so that the last check can show that the page repainted and not only
    // that the values changed.
    const QImage before = render(page);

    pickLineType(page, hole, QStringLiteral("CONTINUOUS"));
    QCOMPARE(hole->lineType(), QStringLiteral("CONTINUOUS"));
    QVERIFY(page.tree()->setProperty(hole, QStringLiteral("Drawing.Hole.Style.color"), QColor(0, 0, 0)));
    QCOMPARE(hole->color(), QColor(0, 0, 0));
    QVariant shown;
    QVERIFY(page.tree()->getProperty(hole, QStringLiteral("Drawing.Hole.Style.Colour"), shown)); // by alias
    QCOMPARE(shown.value<QColor>(), QColor(0, 0, 0));
    QVERIFY(render(page) != before);
}

void tst_Gallery::heldEditsWaitForUpdate()
{
    PropertyViewPage page;
    DrawingEntity* plate = entity(page, QStringLiteral("Plate"));
    // Found by type alone: the auto-update box has to be the first check box that the search meets
    // in the page.
    auto* autoUpdate = page.findChild<QCheckBox*>();
    QVERIFY(autoUpdate);
    autoUpdate->setChecked(false);

    pickLineType(page, plate, QStringLiteral("HIDDEN"));
    // The editor is closed but the entity keeps its old line type: with auto-update off the new
    // value is only held.
    QCOMPARE(plate->lineType(), QStringLiteral("CONTINUOUS"));
    autoUpdate->setChecked(true); // writes the held value
    QCOMPARE(plate->lineType(), QStringLiteral("HIDDEN"));
}

void tst_Gallery::toolsDriveTheTree()
{
    PropertyViewPage page;
    // Only direct children count, which leaves out line edits nested inside other widgets. They
    // come in the order they became children of the page, and the indexes below rely on that.
    const QList<QLineEdit*> edits = page.findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(edits.size(), 2); // filter, search
    QTest::keyClicks(edits[0], QStringLiteral("Colour"));
    // The filter matches the alias, while the rows show the property's own name, once for each of
    // the three entities.
    QCOMPARE(propertyNames(page.tree()), QStringList({"color", "color", "color"}));
    // The search below needs the whole tree again; with the filter left in place the font rows
    // would be hidden.
    edits[0]->clear();

    QTest::keyClicks(edits[1], QStringLiteral("Font"));
    QTest::keyClick(edits[1], Qt::Key_Return);
    const QModelIndexList found = page.tree()->selectionModel()->selectedIndexes(); // name cells
    QCOMPARE(found.size(), 3);                                                      // one label per entity
    for (const QModelIndex& index : found)
        QCOMPARE(index.data().toString(), QStringLiteral("font"));

    // The gallery's own context-menu command after the standard ones.
    DrawingEntity* plate = entity(page, QStringLiteral("Plate"));
    // Any colour other than the initial blue will do, so that the reset has something to undo.
    plate->setColor(QColor(1, 2, 3));
    QMenu menu;
    // Fills a menu that is never opened; triggering the action directly is enough to run the
    // command.
    page.tree()->addMenuItems(&menu);
    const QList<QAction*> actions = menu.actions();
    QCOMPARE(actions.first()->text(), QStringLiteral("Expand All"));
    QCOMPARE(actions.last()->text(), QStringLiteral("Reset Drawing"));
    actions.last()->trigger();
    QCOMPARE(plate->color(), QColor(0, 0, 255));

    // Typing started the clear buttons' fade-in; an animation whose widget is gone before it
    // ends is never deleted, so let it end.
    QTest::qWait(500);
}

// Clicks, drags and clears a selection on the canvas and checks after each step that the tree's
// selection group and property values keep up.
void tst_Gallery::selectionFollowsTheCanvas()
{
    PropertyViewPage page;
    page.resize(900, 500);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    DrawingCanvas* canvas = page.canvas();
    DrawingEntity* plate = entity(page, QStringLiteral("Plate"));
    DrawingEntity* bracket = entity(page, QStringLiteral("Bracket"));
    // Entity geometry is in drawing coordinates, whereas mouse events need the canvas's own, hence
    // the conversion.
    const QPoint onPlate = canvas->toCanvas(plate->geometry().topLeft() + QPoint(5, 5));
    QTest::mouseClick(canvas, Qt::LeftButton, {}, onPlate);
    // Ctrl adds to the selection instead of replacing it, and the selection keeps the order of the
    // clicks.
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::ControlModifier, canvas->toCanvas(bracket->geometry().center()));
    QCOMPARE(canvas->selection(), (QList<DrawingEntity*>{plate, bracket}));

    QPropertyViewModel* model = page.tree()->propertyModel();
    // The group's title carries the number of selected entities, so the path itself changes with
    // the selection.
    QPropertyViewItem* filled = model->propertyItem(plate, QStringLiteral("Selection (2).filled"), true);
    QPropertyViewItem* color = model->propertyItem(bracket, QStringLiteral("Selection (2).color"), true);
    QVERIFY(filled && color);
    QVERIFY(!filled->isMixed()); // both filled
    // The two colours differ, so their shared row is mixed.
    QVERIFY(color->isMixed());

    // Dragging moves the selection, and the rows follow without being told.
    QSignalSpy changes(model, &QAbstractItemModel::dataChanged);
    const QRectF before = plate->geometry();
    QTest::mousePress(canvas, Qt::LeftButton, {}, onPlate);
    // Built by hand to state that the left button is held during the move. The button argument is
    // NoButton because a move is not caused by a button.
    QMouseEvent drag(QEvent::MouseMove, onPlate + QPoint(10, 5), QCursor::pos(), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(canvas, &drag);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, onPlate + QPoint(10, 5));
    // Ten pixels across and five down move the plate by the same amounts in drawing units.
    QCOMPARE(plate->geometry(), before.translated(10, 5));
    // The change may reach the model through the event loop, so wait for it before reading the
    // row.
    QTRY_VERIFY(!changes.isEmpty());
    QVariant shown;
    QVERIFY(page.tree()->getProperty(plate, QStringLiteral("Drawing.Plate.Geometry.Bounds"), shown));
    QCOMPARE(shown.toRectF(), before.translated(10, 5));

    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(2, 2)); // empty paper
    QVERIFY(canvas->selection().isEmpty());
    // With an empty selection the group is gone, and looking up its path gives null.
    QCOMPARE(model->propertyItem(plate, QStringLiteral("Selection (2).filled"), true), nullptr);
}

void tst_Gallery::sheetValuesSurviveARestart()
{
    QTemporaryDir dir;
    // The folder "nested" does not exist yet, so saving has to create it.
    const QString file = dir.filePath(QStringLiteral("nested/values.xml"));
    {
        SheetPage page(file);
        QPropertyWidgetItem* scale = sheetItem(page, QStringLiteral("Scale"));
        QVERIFY(scale);
        QCOMPARE(scale->value().toDouble(), 2.0); // the embedded default
        scale->setValue(4.5);
        // Checked while the page is still alive: the file is written when a value changes, not
        // when the page closes.
        QVERIFY(QFile::exists(file));
    }
    // The first page was destroyed at the end of the block above, so the new one can know 4.5 only
    // from the file.
    SheetPage restarted(file);
    QCOMPARE(sheetItem(restarted, QStringLiteral("Scale"))->value().toDouble(), 4.5);
    QCOMPARE(sheetItem(restarted, QStringLiteral("Title"))->value().toString(), QStringLiteral("Mounting plate"));
}

void tst_Gallery::unreadableValuesFileIsKept()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("values.xml"));
    QFile broken(file);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // The XML breaks off inside a tag, so no parser can accept it.
    broken.write("<PropExchange><Sheet Scale=");
    // Closing flushes the bytes to disk before the page tries to read them.
    broken.close();

    SheetPage page(file);
    // The page falls back to the embedded default.
    QCOMPARE(sheetItem(page, QStringLiteral("Scale"))->value().toDouble(), 2.0);
    QVERIFY(broken.open(QIODevice::ReadOnly));
    // Opening the page must not write the defaults over a file it could not read; the bytes have
    // to be the same as before.
    QCOMPARE(broken.readAll(), QByteArray("<PropExchange><Sheet Scale="));
}

void tst_Gallery::languageSwitch()
{
    QTemporaryDir dir;
    GalleryWindow window(dir.filePath(QStringLiteral("values.xml")));
    // Looks the box up anew on each call, so no pointer is kept across a language switch. A
    // missing box gives an empty string, which fails the comparison instead of crashing.
    const auto weightText = [&window] {
        auto* box = window.pickersPage()->findChild<QLineWeightComboBox*>();
        return box ? box->currentText() : QString();
    };
    const auto snapText = [&window] {
        QPropertyWidgetItem* snap = sheetItem(*window.sheetPage(), QStringLiteral("Snap"));
        return snap ? snap->constraints()->constraintText(0) : QString();
    };
    QCOMPARE(weightText(), QStringLiteral("0.35毫米"));
    QCOMPARE(snapText(), QStringLiteral("是"));

    // Changed before the switch, to show that a new language alters the texts but keeps the edited
    // values.
    sheetItem(*window.sheetPage(), QStringLiteral("Scale"))->setValue(7.0);
    window.setLanguage(GalleryWindow::English);
    QCOMPARE(weightText(), QStringLiteral("0.35 mm"));
    QCOMPARE(snapText(), QStringLiteral("Yes"));
    QCOMPARE(sheetItem(*window.sheetPage(), QStringLiteral("Scale"))->value().toDouble(), 7.0);

    window.setLanguage(GalleryWindow::Chinese);
    QCOMPARE(weightText(), QStringLiteral("0.35毫米"));
}

void tst_Gallery::darkToggle()
{
    QTemporaryDir dir;
    // Going dark changes the palette of the whole application, so the old one is kept and put back
    // for the tests that follow.
    const QPalette light = QApplication::palette();
    {
        GalleryWindow window(dir.filePath(QStringLiteral("values.xml")));
        QVERIFY(window.sheetPage()->sheet()->view()->isKeyboardEditing());
        QVERIFY(window.sheetPage()->sheet()->view()->hasModifiedMarks());
        window.darkAction()->trigger();
        QVERIFY(window.isDark());
        // Dark: light text on a dark base, in every widget of the window.
        const QPalette shown = window.propertyViewPage()->tree()->palette();
        // Lightness runs from 0 to 255, so these bounds ask for the darkest and the lightest
        // quarter.
        QVERIFY(shown.color(QPalette::Base).lightness() < 64);
        QVERIFY(shown.color(QPalette::Text).lightness() > 192);
        window.darkAction()->trigger();
        QVERIFY(!window.isDark());
        QCOMPARE(window.propertyViewPage()->tree()->palette().color(QPalette::Base), light.color(QPalette::Base));
        window.setDark(true);
    }
    // The window leaves the application dark when it is destroyed dark: a host's choice.
    QApplication::setPalette(light);
}

void tst_Gallery::screenshots()
{
    QTemporaryDir dir;
    QProcess gallery;
    // The gallery's own output appears in the test's output, which helps when the run fails.
    gallery.setProcessChannelMode(QProcess::ForwardedChannels);
    gallery.start(QStringLiteral(GALLERY_EXECUTABLE), {QStringLiteral("--screenshot"), dir.path()});
    // Allows two minutes; the result is also false if the program could not be started.
    QVERIFY(gallery.waitForFinished(120000));
    // Checked ahead of the exit code, which means something only after a normal exit.
    QCOMPARE(gallery.exitStatus(), QProcess::NormalExit);
    QCOMPARE(gallery.exitCode(), 0);
    for (const char* page : {"property-view", "property-view-dark", "property-sheet", "pickers"}) {
        const QImage shot(dir.filePath(QString::fromLatin1(page) + QStringLiteral(".png")));
        QVERIFY2(!shot.isNull(), page);
        QVERIFY(shot.width() >= 640 && shot.height() >= 400);
        // A page with its widgets filled in, not a blank window.
        QVERIFY2(distinctColours(shot) > 20, page);
    }
    // The names come from the gallery itself, so a feature added there is checked here too. These
    // pictures need fewer colours than the full pages: more than 10 instead of more than 20.
    for (const QString& feature : EditingPictures::features()) {
        const QImage picture(dir.filePath(QStringLiteral("editing-") + feature + QStringLiteral(".png")));
        QVERIFY2(!picture.isNull(), qPrintable(feature));
        QVERIFY2(distinctColours(picture) > 10, qPrintable(feature));
    }
}

// The pictures type into editors and switch features: none of it may reach the drawing, the
// undo stack or what the page shows.
void tst_Gallery::editingPicturesLeaveThePageAsItWas()
{
    QTemporaryDir dir;
    GalleryWindow window(dir.filePath(QStringLiteral("values.xml")));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PropertyViewPage& page = *window.propertyViewPage();
    DrawingEntity* plate = entity(page, QStringLiteral("Plate"));
    DrawingEntity* hole = entity(page, QStringLiteral("Hole"));
    // A selection other than the empty one, so that its restoration can be seen.
    page.canvas()->setSelection({hole});
    const QRectF geometry = plate->geometry();
    const double rotation = plate->rotation();
    const QDate created = plate->created();
    const QSize size = window.size();

    QVERIFY(EditingPictures::save(page, dir.path()));
    QCOMPARE(window.size(), size);
    QCOMPARE(plate->geometry(), geometry);
    QCOMPARE(plate->rotation(), rotation);
    QCOMPARE(plate->created(), created);
    // Nothing was edited before the pictures were taken, so any command on the stack would have
    // come from them.
    QCOMPARE(window.undoStack()->count(), 0);
    QCOMPARE(page.canvas()->selection(), QList<DrawingEntity*>{hole});
    // The pictures switch features on and off; at the end all of them must be on again.
    QCOMPARE(page.tree()->editingFeatures(), QPropertyViewModel::EditingFeatures(QPropertyViewModel::AllEditingFeatures));
    QVERIFY(page.tree()->propertyModel()->propertyItem(hole, QStringLiteral("Selection (1).geometry"), true));
}

QTEST_MAIN(tst_Gallery)
#include "tst_gallery.moc"
