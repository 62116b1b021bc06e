// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "common/DarkPalette.h"

#include <PlivUiFoundation/PropertyView/QPropertyViewDelegate.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewFilter.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewItem.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewModel.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewTree.h>

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QSpinBox>

#include <QUndoStack>

#include <map>
#include <memory>
#include <utility>

// A part whose properties announce their changes, with one that the user cannot change.
class Part : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(QPoint origin READ origin WRITE setOrigin NOTIFY originChanged)
    Q_PROPERTY(int area READ area NOTIFY widthChanged)

public:
    explicit Part(int width = 42)
        : m_width(width)
    {
    }

    int width() const { return m_width; }
    void setWidth(int width)
    {
        // std::exchange stores the new value and returns the old one, so the member already holds
        // the new width when the signal goes out. Setting 42 over 42 emits nothing.
        if (std::exchange(m_width, width) != width)
            emit widthChanged(width);
    }
    QString label() const { return m_label; }
    void setLabel(const QString& label)
    {
        if (std::exchange(m_label, label) != label)
            emit labelChanged(label);
    }
    QPoint origin() const { return m_origin; }
    void setOrigin(const QPoint& origin)
    {
        if (std::exchange(m_origin, origin) != origin)
            emit originChanged(origin);
    }
    // Derived from the width, 42 giving 420, so it shares widthChanged as its notify signal. It
    // has no WRITE accessor, which makes it the row the user cannot edit.
    int area() const { return m_width * 10; }

signals:
    void widthChanged(int width);
    void labelChanged(const QString& label);
    void originChanged(const QPoint& origin);

private:
    int m_width;
    QString m_label = QStringLiteral("hello");
    QPoint m_origin{1, 2};
};

namespace {

// Clears the ModifiedMarks bit and leaves the other features on, so a test using it differs from
// the default setup in that one switch.
const QPropertyViewModel::EditingFeatures AllButMarks =
    QPropertyViewModel::EditingFeatures(QPropertyViewModel::AllEditingFeatures) & ~QPropertyViewModel::EditingFeatures(QPropertyViewModel::ModifiedMarks);

// A shown tree over part under "Part", on an undo stack, with every editing feature.
struct MarkedTree
{
    // The rows are added while the part still holds its defaults (42, "hello", (1, 2), area 420),
    // so later changes are measured against those. Expanding, resizing and showing come last,
    // because visualRect() is empty for a row inside a collapsed parent and nameInk() needs a
    // laid-out view. A window that isn't exposed in time gives a warning and the test carries on.
    explicit MarkedTree(QPropertyViewModel::EditingFeatures features = QPropertyViewModel::AllEditingFeatures)
    {
        tree.setUndoStack(&stack);
        tree.setEditingFeatures(features);
        for (const char* name : {"width", "label", "origin", "area"})
            tree.addProperty(QStringLiteral("Part"), &part, QString::fromLatin1(name));
        tree.expandAll();
        tree.resize(400, 300);
        tree.show();
        if (!QTest::qWaitForWindowExposed(&tree))
            qWarning("tree not exposed");
    }

    QPropertyViewItem* item(const QString& name)
    {
        return tree.propertyModel()->propertyItem(static_cast<QObject*>(&part), QStringLiteral("Part.") + name, false);
    }
    // The view shows the filter model, so an index of the property model has to be mapped before
    // the view can use it for geometry.
    QModelIndex proxyIndex(QPropertyViewItem* row, int column) const
    {
        return tree.filterModel()->mapFromSource(tree.propertyModel()->indexFromItem(row, column));
    }
    // The ink of the row's name as the tree paints it now.
    int nameInk(QPropertyViewItem* row)
    {
        // The rectangle loses one pixel on each side, so a 100 by 20 cell is measured over 98 by
        // 18. grab() renders the viewport at the time of the call, so the count reflects the row's
        // present state.
        const QRect cell = tree.visualRect(proxyIndex(row, 0));
        return inkIn(tree.viewport()->grab().toImage(), cell.adjusted(1, 1, -1, -1));
    }

    // Declaration order matters. The stack and the part come before the tree that points at them,
    // so they are destroyed after it. The testers come after the tree because their initializers
    // read its models, and they already watch when the constructor body adds the rows. In Fatal
    // mode an inconsistent model aborts the run.
    QUndoStack stack;
    Part part;
    QPropertyViewTree tree;
    QAbstractItemModelTester modelTester{tree.propertyModel(), QAbstractItemModelTester::FailureReportingMode::Fatal};
    QAbstractItemModelTester proxyTester{tree.filterModel(), QAbstractItemModelTester::FailureReportingMode::Fatal};
};

} // namespace

class tst_PropertyViewMarks : public QObject
{
    Q_OBJECT

private slots:
    void modifiedFollowsTheValue();
    void modifiedIsWhatPrintChangedLists();
    void fieldRowsCompareTheirField();
    void rowOfSeveralObjects();
    void boldFollowsEditAndUndo();
    void noBoldWithoutTheSwitch();
    void liveChangeRepaintsTheName_data();
    void liveChangeRepaintsTheName();
};

void tst_PropertyViewMarks::modifiedFollowsTheValue()
{
    MarkedTree view;
    QPropertyViewItem* width = view.item(QStringLiteral("width"));
    QPropertyViewItem* area = view.item(QStringLiteral("area"));
    QVERIFY(width && area);
    QVERIFY(!width->isModified());
    // The change goes through the part's own setter, not through the row. 42 to 50 must set the
    // mark, and going back to 42 must clear it, so the state depends on the value and not on
    // whether something was once written.
    view.part.setWidth(50);
    QVERIFY(width->isModified());
    // A value the user cannot change is not marked, as Print Changed leaves it out.
    QVERIFY(!area->isModified());
    view.part.setWidth(42);
    QVERIFY(!width->isModified());

    // A held value is what the row shows.
    view.tree.propertyModel()->setAutoUpdate(false);
    // With auto update off, setData() accepts 7 but the part keeps 42. The row still counts as
    // modified, since the comparison uses the held 7.
    QVERIFY(width->setData(7));
    QCOMPARE(view.part.width(), 42);
    QVERIFY(width->isModified());
    view.tree.propertyModel()->setAutoUpdate(true);

    QVERIFY(!view.tree.propertyModel()->root()->isModified());
    QVERIFY(!width->parent()->isModified()); // a group row
}

void tst_PropertyViewMarks::modifiedIsWhatPrintChangedLists()
{
    MarkedTree view;
    view.part.setWidth(3);
    view.part.setLabel(QStringLiteral("changed"));
    std::map<QString, QVariant> changed;
    view.tree.propertyModel()->getChangedNameValues(changed, false);
    QStringList printed;
    // The map's keys are full paths such as "Part.width", so the marked rows get the same prefix
    // below before the lists are compared.
    for (const auto& entry : changed)
        printed << entry.first;
    QStringList marked;
    for (const char* name : {"width", "label", "origin", "area"}) {
        if (view.item(QString::fromLatin1(name))->isModified())
            marked << QStringLiteral("Part.") + QString::fromLatin1(name);
    }
    // The marked names were gathered in the order of the loop, width before label, so both lists
    // are sorted to make the comparison independent of order.
    printed.sort();
    marked.sort();
    QCOMPARE(marked, printed);
    // The fixed list keeps the test from passing when both sides are empty or wrong in the same
    // way.
    QCOMPARE(marked, (QStringList{"Part.label", "Part.width"}));
}

void tst_PropertyViewMarks::fieldRowsCompareTheirField()
{
    Part part;
    QPropertyViewModel model;
    model.setEditingFeatures(QPropertyViewModel::AllEditingFeatures);
    // The row is made while origin is (1, 2), which is the value each step below compares with.
    QPropertyViewItem* origin = model.addProperty(QStringLiteral("Part"), &part, QStringLiteral("origin"));
    QVERIFY(origin);
    // Changed before its field rows are made: they compare with the value the row was made with.
    part.setOrigin(QPoint(5, 2));
    const QModelIndex originIndex = model.indexFromItem(origin, 0);
    QCOMPARE(model.rowCount(originIndex), 2);
    QPropertyViewItem* x = model.item(model.index(0, 0, originIndex));
    QPropertyViewItem* y = model.item(model.index(1, 0, originIndex));
    QVERIFY(x && y && x->isFieldRow());
    // At (5, 2) x differs from 1 and y still equals 2, so the parent and x are marked but y is
    // not.
    QVERIFY(origin->isModified());
    QVERIFY(x->isModified());
    QVERIFY(!y->isModified());
    part.setOrigin(QPoint(1, 2));
    QVERIFY(!x->isModified() && !origin->isModified());
    // The mirror case: x stays at 1 and y goes from 2 to 8, so the mark has to move to the other
    // field row.
    part.setOrigin(QPoint(1, 8));
    QVERIFY(!x->isModified() && y->isModified());
}

void tst_PropertyViewMarks::rowOfSeveralObjects()
{
    QPropertyViewTree tree;
    tree.setEditingFeatures(QPropertyViewModel::AllEditingFeatures);
    Part a(1);
    Part b(2);
    tree.addObjects(QStringLiteral("Selection"), {&a, &b});
    // The widths are 1 and 2, so the shared row starts out mixed. Moving b to 3 leaves 1 against
    // 3, which is still mixed.
    QPropertyViewItem* width =
        tree.propertyModel()->propertyItem(static_cast<QObject*>(&a), QStringLiteral("Selection.width"), true);
    QVERIFY(width && width->isMixed());
    // Mixed when made, mixed still: what is shown is unchanged.
    b.setWidth(3);
    QVERIFY(!width->isModified());
    // Writing through the shared row replaces the differing widths with a single 9. The row is
    // then no longer mixed, and that counts as a change from how it started.
    QVERIFY(width->setData(9));
    QVERIFY(!width->isMixed());
    QVERIFY(width->isModified());
}

void tst_PropertyViewMarks::boldFollowsEditAndUndo()
{
    MarkedTree view;
    QPropertyViewItem* width = view.item(QStringLiteral("width"));
    // Measured before any edit as the reference. Bold strokes cover more pixels than regular ones,
    // so a higher count later shows that the name turned bold.
    const int plain = view.nameInk(width);
    QVERIFY(plain > 0);

    view.tree.editItem(width);
    auto* delegate = qobject_cast<QPropertyViewDelegate*>(view.tree.itemDelegate());
    auto* spin = qobject_cast<QSpinBox*>(delegate->getEditor());
    QVERIFY(spin);
    spin->setValue(50);
    // Once the editor is closed, 50 must be in the part and the stack must hold exactly one
    // command, so the single undo() below returns to 42.
    view.tree.closeCurrentEditor();
    QCOMPARE(view.part.width(), 50);
    QCOMPARE(view.stack.count(), 1);
    QVERIFY(width->isModified());
    const int bold = view.nameInk(width);
    QVERIFY2(bold > plain, qPrintable(QStringLiteral("%1 <= %2").arg(bold).arg(plain)));

    view.stack.undo();
    QCOMPARE(view.part.width(), 42);
    QVERIFY(!width->isModified());
    // Exact equality is expected here: the same text in the same cell has to paint as it did
    // before the edit, and redo has to give the bold count again.
    QCOMPARE(view.nameInk(width), plain);
    view.stack.redo();
    QCOMPARE(view.nameInk(width), bold);
}

void tst_PropertyViewMarks::noBoldWithoutTheSwitch()
{
    MarkedTree view(AllButMarks);
    QPropertyViewItem* width = view.item(QStringLiteral("width"));
    const int plain = view.nameInk(width);
    view.part.setWidth(50);
    // The switch affects painting alone: the row still reports itself modified, while its name
    // keeps the same ink.
    QVERIFY(width->isModified());
    QCOMPARE(view.nameInk(width), plain);
}

void tst_PropertyViewMarks::liveChangeRepaintsTheName_data()
{
    QTest::addColumn<bool>("marks");
    QTest::newRow("marks") << true;
    QTest::newRow("no marks") << false;
}

void tst_PropertyViewMarks::liveChangeRepaintsTheName()
{
    QFETCH(bool, marks);
    MarkedTree view(marks ? QPropertyViewModel::EditingFeatures(QPropertyViewModel::AllEditingFeatures) : AllButMarks);
    QPropertyViewModel* model = view.tree.propertyModel();
    QPropertyViewItem* width = view.item(QStringLiteral("width"));
    const QModelIndex name = model->indexFromItem(width, 0);
    // The spy is attached after the tree is built and shown, so announcements from the setup are
    // not recorded.
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    view.part.setWidth(60);
    // The announcement may arrive later through the event loop, so the test waits for it. It is
    // expected with and without marks; what differs is whether it covers the name column.
    QTRY_VERIFY(!changed.isEmpty());
    bool nameAnnounced = false;
    for (const QList<QVariant>& args : changed) {
        const auto topLeft = args.at(0).value<QModelIndex>();
        const auto bottomRight = args.at(1).value<QModelIndex>();
        // Row numbers count within one parent, so the parents must match before the rows are
        // compared. A range starting at column 0 takes in the name, while one starting at column 1
        // covers the value alone and doesn't count.
        if (topLeft.parent() == name.parent() && topLeft.row() <= name.row() && name.row() <= bottomRight.row()
            && topLeft.column() == 0)
            nameAnnounced = true;
    }
    QCOMPARE(nameAnnounced, marks);
}

// The .moc include that follows is needed because Q_OBJECT classes are declared in this source
// file; without it their meta-object code would be missing at link time.
QTEST_MAIN(tst_PropertyViewMarks)
#include "tst_propertyviewmarks.moc"
