// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "common/DarkPalette.h"

#include <PlivUiFoundation/PropertyView/QPropertyViewFilter.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewItem.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewModel.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewTree.h>

#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleFactory>

#include <memory>

// None of the properties has a NOTIFY signal, so calling a setter directly changes the value
// without announcing it.
class Plate : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int width READ width WRITE setWidth)
    Q_PROPERTY(QString label READ label WRITE setLabel)
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    explicit Plate(int width = 42)
        : m_width(width)
    {
    }
    int width() const { return m_width; }
    void setWidth(int width) { m_width = width; }
    QString label() const { return m_label; }
    void setLabel(const QString& label) { m_label = label; }
    QColor color() const { return m_color; }
    void setColor(const QColor& color) { m_color = color; }

private:
    int m_width;
    QString m_label = QStringLiteral("plate");
    QColor m_color{0, 0, 0};
};

namespace {

// A shown tree in the Fusion style over a plate and a selection of two plates whose widths
// differ, every editing feature on.
struct PaletteTree
{
    // With a palette, the tree gets its own Fusion style and that palette. With null, both are
    // left as the application has them, and the created style stays unused. The two selected
    // plates have widths 1 and 2, which makes "Selection.width" a mixed row.
    explicit PaletteTree(const QPalette* palette)
        : style(QStyleFactory::create(QStringLiteral("Fusion")))
    {
        if (palette) {
            tree.setStyle(style.get());
            tree.setPalette(*palette);
        }
        tree.setEditingFeatures(QPropertyViewModel::AllEditingFeatures);
        for (const char* name : {"width", "label", "color"})
            tree.addProperty(QStringLiteral("Plate"), &plate, QString::fromLatin1(name));
        tree.addObjects(QStringLiteral("Selection"), {&first, &second});
        tree.expandAll();
        tree.resize(400, 300);
        tree.show();
        if (!QTest::qWaitForWindowExposed(&tree))
            qWarning("tree not exposed");
    }

    QPropertyViewItem* item(QObject* obj, const QString& path, bool all = false)
    {
        return tree.propertyModel()->propertyItem(obj, path, all);
    }
    QModelIndex proxyIndex(QPropertyViewItem* row, int column) const
    {
        return tree.filterModel()->mapFromSource(tree.propertyModel()->indexFromItem(row, column));
    }
    // The result is in viewport coordinates, trimmed by one pixel on each side so that the cell's
    // edge stays out of the colour measurements.
    QRect cell(QPropertyViewItem* row, int column) const
    {
        return tree.visualRect(proxyIndex(row, column)).adjusted(1, 1, -1, -1);
    }

    // QWidget::setStyle() does not take ownership, so the style is held here. Being declared
    // before the tree, it and the plates outlive the tree that uses them.
    std::unique_ptr<QStyle> style;
    Plate plate;
    Plate first{1};
    Plate second{2};
    QPropertyViewTree tree;
};

} // namespace

class tst_PropertyViewPalette : public QObject
{
    Q_OBJECT

private slots:
    void darkRowsAreReadable_data();
    void darkRowsAreReadable();
    void darkHoverIsReadable();
    void lightColoursStay();
};

void tst_PropertyViewPalette::darkRowsAreReadable_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("column");
    // Gives seven data rows: name and value for dirty, selected and modified, and the name alone
    // for mixed.
    for (const char* kind : {"dirty", "mixed", "selected", "modified"}) {
        QTest::newRow(QByteArray(kind) + ", name") << kind << 0;
        if (QByteArray(kind) != "mixed") // a mixed value cell shows no text
            QTest::newRow(QByteArray(kind) + ", value") << kind << 1;
    }
}

void tst_PropertyViewPalette::darkRowsAreReadable()
{
    QFETCH(QString, kind);
    QFETCH(int, column);
    const QPalette dark = darkFusionPalette();
    PaletteTree view(&dark);
    QPropertyViewItem* row = view.item(&view.plate, QStringLiteral("Plate.width"));
    if (kind == QLatin1String("dirty")) {
        // Auto update has to be off before the write, so that 7 is held in the row and makes it
        // dirty instead of going straight to the plate.
        view.tree.propertyModel()->setAutoUpdate(false);
        QVERIFY(row->setData(7));
        QVERIFY(row->isDirty());
    } else if (kind == QLatin1String("mixed")) {
        row = view.item(&view.first, QStringLiteral("Selection.width"), true);
        QVERIFY(row && row->isMixed());
    } else if (kind == QLatin1String("selected")) {
        // The selection model works on the filter model's indexes. The Rows flag extends the
        // selection from column 0 to the value cell, which is measured as well.
        view.tree.selectionModel()->select(view.proxyIndex(row, 0),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    } else {
        view.plate.setWidth(7);
        QVERIFY(row->isModified());
    }
    // Grabbed after the row has reached its state, so the pixels show that state.
    const QImage image = view.tree.viewport()->grab().toImage();
    const QRect area = view.cell(row, column);
    const double ratio = textContrastIn(image, area);
    QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("contrast %1 on %2").arg(ratio).arg(backgroundIn(image, area).name())));
    // Good contrast could also be had by dropping the tint, so a dirty cell's background must
    // still differ from the palette's Base colour.
    if (kind == QLatin1String("dirty"))
        QVERIFY(backgroundIn(image, area) != dark.color(QPalette::Base)); // still tinted
}

void tst_PropertyViewPalette::darkHoverIsReadable()
{
    const QPalette dark = darkFusionPalette();
    PaletteTree view(&dark);
    QPropertyViewItem* row = view.item(&view.plate, QStringLiteral("Plate.label"));
    const QRect area = view.cell(row, 1);
    // Highlighting is switched on before the move is sent, so that the tree reacts to it.
    // sendEvent() delivers synchronously, which is why the hovered cell can be checked right
    // after.
    view.tree.setMouseHighlight(true);
    QMouseEvent move(QEvent::MouseMove, area.center(), QCursor::pos(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view.tree.viewport(), &move);
    // Without this check, the contrast could be measured on a cell that isn't highlighted and the
    // test would pass for the wrong reason.
    QVERIFY(view.tree.isMouseInd(view.proxyIndex(row, 1)));
    const QImage image = view.tree.viewport()->grab().toImage();
    QVERIFY(textContrastIn(image, area) >= 4.5);
}

void tst_PropertyViewPalette::lightColoursStay()
{
    // No palette is passed, so the tree keeps the application's default colours.
    PaletteTree view(nullptr);
    QPropertyViewItem* row = view.item(&view.plate, QStringLiteral("Plate.width"));
    view.tree.propertyModel()->setAutoUpdate(false);
    QVERIFY(row->setData(7));
    QPropertyViewModel* model = view.tree.propertyModel();
    // The colour is checked twice: as the model reports it, using a property model index, and
    // below as painted, using the cell's place in the view. A delegate that altered the tint would
    // pass the first check and fail the second.
    QCOMPARE(model->data(model->indexFromItem(row, 1), Qt::BackgroundRole).value<QColor>(), QColor(240, 100, 100));
    const QImage image = view.tree.viewport()->grab().toImage();
    QCOMPARE(backgroundIn(image, view.cell(row, 1)), QColor(240, 100, 100));
}

QTEST_MAIN(tst_PropertyViewPalette)
#include "tst_propertyviewpalette.moc"
