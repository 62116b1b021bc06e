// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <PlivUiFoundation/PropertyView/QPropertyViewDelegate.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewFilter.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewItem.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewModel.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewTree.h>

#include <QtGui/QAccessible>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>

#include <memory>

// One property of each kind whose shown text is not its raw value's.
class Gadget : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QPoint origin READ origin WRITE setOrigin)
    Q_PROPERTY(Sides sides READ sides WRITE setSides)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible)
    Q_PROPERTY(Shape shape READ shape WRITE setShape)
    Q_PROPERTY(int width READ width WRITE setWidth)
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    enum Shape {
        Circle,
        Square
    };
    // Registers the enumerator names with the meta-object. The "Square" expected for a property
    // holding 1 depends on this lookup from value to name.
    Q_ENUM(Shape)
    enum Side {
        // Distinct bits, so a combination can be taken apart again: Left|Top is 1 + 4 = 5, and
        // reading 5 back gives "Left|Top" without Right.
        Left = 1,
        Right = 2,
        Top = 4
    };
    Q_DECLARE_FLAGS(Sides, Side)
    Q_FLAG(Sides)

    explicit Gadget(int width = 42)
        : m_width(width)
    {
    }

    QPoint origin() const { return m_origin; }
    // Like the other setters here it emits nothing, and the properties name no NOTIFY signal, so a
    // change made directly on a gadget is not announced to a view.
    void setOrigin(const QPoint& origin) { m_origin = origin; }
    Sides sides() const { return m_sides; }
    void setSides(Sides sides) { m_sides = sides; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    Shape shape() const { return m_shape; }
    void setShape(Shape shape) { m_shape = shape; }
    int width() const { return m_width; }
    void setWidth(int width) { m_width = width; }
    QColor color() const { return m_color; }
    void setColor(const QColor& color) { m_color = color; }

private:
    // The data rows of cellTexts_data() spell out these defaults as shown texts ("3 4",
    // "Left|Top", "true", "Square", "#ff0000"), so both places have to change together.
    QPoint m_origin{3, 4};
    // No flag operators are declared for Side, so Left | Top is plain integer arithmetic (1 | 4 =
    // 5) and has to be wrapped in Sides explicitly.
    Sides m_sides = Sides(Left | Top);
    bool m_visible = true;
    Shape m_shape = Square;
    int m_width;
    QColor m_color{255, 0, 0};
};

namespace {

// The rows built under "Gadget". A property added to the class is not shown there until its name
// is listed here too.
const char* const Names[] = {"origin", "sides", "visible", "shape", "width", "color"};

// A shown tree over one gadget under "Gadget" and a selection of two whose widths differ.
struct AccessibleTree
{
    explicit AccessibleTree(QPropertyViewModel::EditingFeatures features)
    {
        // Comes before the first property is added, so that the whole content is built under the
        // features being tested.
        tree.setEditingFeatures(features);
        for (const char* name : Names)
            tree.addProperty(QStringLiteral("Gadget"), &gadget, QString::fromLatin1(name));
        // The two gadgets hold widths 1 and 2 but the same default shape, which gives the
        // selection one mixed row and one row with a common value.
        tree.addObjects(QStringLiteral("Selection"), {&first, &second});
        // The accessible table has rows for what the view lays out, so the field and flag rows
        // below "origin" and "sides" can be found only when their parents are expanded.
        tree.expandAll();
        tree.resize(500, 600);
        tree.show();
        // A timeout is logged and does not stop the test, which then goes on to its own
        // comparisons.
        if (!QTest::qWaitForWindowExposed(&tree))
            qWarning("tree not exposed");
    }

    // The accessible texts of the row whose name cell reads name below the row named under.
    QPair<QString, QString> cellTexts(const QString& under, const QString& name, QAccessible::Text text)
    {
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&tree);
        QAccessibleTableInterface* table = view ? view->tableInterface() : nullptr;
        if (!table)
            return {};
        // Becomes true at the first row named under and is not reset, so the first later row with
        // the wanted name wins, even one outside that group. For "Selection" and "width" the
        // gadget's own width row is passed over, because the flag is still false there.
        bool inside = false;
        for (int row = 0; row < table->rowCount(); ++row) {
            QAccessibleInterface* nameCell = table->cellAt(row, 0);
            QAccessibleInterface* valueCell = table->cellAt(row, 1);
            if (!nameCell || !valueCell)
                continue;
            const QString shown = nameCell->text(QAccessible::Name);
            // Tested before the wanted name, so a row whose text equals under is taken as the
            // start and is not returned as a match.
            if (shown == under)
                inside = true;
            else if (inside && shown == name)
                return {nameCell->text(text), valueCell->text(text)};
        }
        // A missing row gives two empty strings. Callers notice because they compare the first
        // text with a name or path that is not empty.
        return {};
    }

    // The three gadgets are declared before the tree and so are destroyed after it; the tree does
    // not outlive the objects its rows refer to.
    Gadget gadget;
    Gadget first{1};
    Gadget second{2};
    QPropertyViewTree tree;
    // Starts before the constructor body runs, so it watches the model while it is being filled.
    // Fatal ends the whole test program at the first inconsistency. Being the last member, it is
    // destroyed before the tree.
    QAbstractItemModelTester modelTester{tree.propertyModel(), QAbstractItemModelTester::FailureReportingMode::Fatal};
};

} // namespace

class tst_PropertyViewAccessible : public QObject
{
    Q_OBJECT

private slots:
    void cellTexts_data();
    void cellTexts();
    void descriptions();
    void editorIsNamedByPath();
};

void tst_PropertyViewAccessible::cellTexts_data()
{
    QTest::addColumn<int>("features");
    QTest::addColumn<QString>("under");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    const int all = QPropertyViewModel::AllEditingFeatures;
    const int none = QPropertyViewModel::NoEditingFeatures;
    // The eight rows in this loop are added once per feature set, which states that the accessible
    // text does not depend on the editing features.
    for (const int features : {none, all}) {
        // Keeps the row tags distinct between the two passes.
        const QByteArray flavour = features == all ? " (all features)" : " (no features)";
        QTest::newRow("point" + flavour) << features << "Gadget"
                                         << "origin"
                                         << "3 4";
        QTest::newRow("flag" + flavour) << features << "Gadget"
                                        << "sides"
                                        << "Left|Top";
        QTest::newRow("bool" + flavour) << features << "Gadget"
                                        << "visible"
                                        << "true";
        QTest::newRow("enum" + flavour) << features << "Gadget"
                                        << "shape"
                                        << "Square";
        QTest::newRow("number" + flavour) << features << "Gadget"
                                          << "width"
                                          << "42";
        QTest::newRow("colour" + flavour) << features << "Gadget"
                                          << "color"
                                          << "#ff0000";
        // The widths 1 and 2 disagree, so the cell has to read as the placeholder for several
        // values and not as either number.
        QTest::newRow("mixed" + flavour) << features << "Selection"
                                         << "width"
                                         << QString::fromUtf8("多个值");
        QTest::newRow("common value of a selection" + flavour) << features << "Selection"
                                                               << "shape"
                                                               << "Square";
    }
    // Here the search starts at a property row instead of a group: the X field below "origin" is 3
    // for the point (3, 4). The field rows are tested with the full feature set only.
    QTest::newRow("field row") << all << "origin" << QString::fromUtf8("X 坐标") << "3";
    // Top is bit 4 of the stored 5, so its own row reads "true".
    QTest::newRow("flag row") << all << "sides"
                              << "Top"
                              << "true";
}

void tst_PropertyViewAccessible::cellTexts()
{
    QFETCH(int, features);
    QFETCH(QString, under);
    QFETCH(QString, name);
    QFETCH(QString, value);
    AccessibleTree view{QPropertyViewModel::EditingFeatures(features)};
    const QPair<QString, QString> texts = view.cellTexts(under, name, QAccessible::Name);
    // Also catches a row that was not found, since the empty text then differs from the name; a
    // wrong value is reported separately by the next comparison.
    QCOMPARE(texts.first, name);
    QCOMPARE(texts.second, value);
}

void tst_PropertyViewAccessible::descriptions()
{
    AccessibleTree view{QPropertyViewModel::AllEditingFeatures};
    QPropertyViewItem* width = view.tree.propertyModel()->propertyItem(static_cast<QObject*>(&view.gadget),
                                                                       QStringLiteral("Gadget.width"), false);
    // The item is dereferenced further down, so a failed lookup has to end the test here.
    QVERIFY(width);
    // Without a description, the plain tool tips: the path, and the value.
    QPair<QString, QString> texts = view.cellTexts(QStringLiteral("Gadget"), QStringLiteral("width"),
                                                   QAccessible::Description);
    QCOMPARE(texts.first, QStringLiteral("Gadget.width"));
    QCOMPARE(texts.second, QStringLiteral("42"));
    // Set while the tree is already showing. The next query has to give the description in both
    // columns, in place of the path "Gadget.width" and the value "42".
    width->setDesc(QStringLiteral("The width in millimetres"));
    texts = view.cellTexts(QStringLiteral("Gadget"), QStringLiteral("width"), QAccessible::Description);
    QCOMPARE(texts.first, QStringLiteral("The width in millimetres"));
    QCOMPARE(texts.second, QStringLiteral("The width in millimetres"));

    // The model answers the same without a view; a group row has no value text.
    QPropertyViewModel* model = view.tree.propertyModel();
    // The parent of the width item is the "Gadget" group, and column 1 is its value cell.
    const QModelIndex group = model->indexFromItem(width->parent(), 1);
    QCOMPARE(model->data(group, Qt::AccessibleTextRole).toString(), QString());
    QCOMPARE(model->data(model->indexFromItem(width, 1), Qt::AccessibleTextRole).toString(), QStringLiteral("42"));
}

void tst_PropertyViewAccessible::editorIsNamedByPath()
{
    AccessibleTree view{QPropertyViewModel::AllEditingFeatures};
    QPropertyViewItem* width = view.tree.propertyModel()->propertyItem(static_cast<QObject*>(&view.gadget),
                                                                       QStringLiteral("Gadget.width"), false);
    // Set before the editor is opened, so that the name given to the editor can use it: the alias
    // replaces the last part of the path, turning "Gadget.width" into "Gadget.Width".
    width->setAlias(QStringLiteral("Width"));
    view.tree.editItem(width);
    auto* delegate = qobject_cast<QPropertyViewDelegate*>(view.tree.itemDelegate());
    QWidget* editor = delegate ? delegate->getEditor() : nullptr;
    // Fails both for a delegate of another type and for an edit that opened no editor.
    QVERIFY(editor);
    QCOMPARE(editor->accessibleName(), QStringLiteral("Gadget.Width"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(editor);
    QVERIFY(accessible);
    // The widget's property was checked above; this asks through the accessibility interface, the
    // way a screen reader gets the name.
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Gadget.Width"));
}

QTEST_MAIN(tst_PropertyViewAccessible)
#include "tst_propertyviewaccessible.moc"
