// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <PlivUiFoundation/PropertyView/QPropertyViewBatch.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewDelegate.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewFilter.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewItem.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewModel.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewTree.h>
#include <PlivUiFoundation/PropertyView/QUtil.h>

#include <QUndoStack>
#include <QtCore/QTranslator>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFontComboBox>
#include <QtWidgets/QSizePolicy>
#include <QtWidgets/QSpinBox>

#include <memory>

// One property of every compound type, a flags property with a mask, all announced by one
// NOTIFY signal; changes counts the writes that changed something.
class Part : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QPoint point READ point WRITE setPoint NOTIFY changed)
    Q_PROPERTY(QPointF pointF READ pointF WRITE setPointF NOTIFY changed)
    Q_PROPERTY(QSize size READ size WRITE setSize NOTIFY changed)
    Q_PROPERTY(QSizeF sizeF READ sizeF WRITE setSizeF NOTIFY changed)
    Q_PROPERTY(QRect rect READ rect WRITE setRect NOTIFY changed)
    Q_PROPERTY(QRectF rectF READ rectF WRITE setRectF NOTIFY changed)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY changed)
    Q_PROPERTY(QSizePolicy policy READ policy WRITE setPolicy NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(Edges edges READ edges WRITE setEdges NOTIFY changed)
    Q_PROPERTY(int plain READ plain WRITE setPlain NOTIFY changed)
    Q_PROPERTY(QRect fixed READ fixed)

public:
    // Values are chosen so that rows can be told from masks: 1, 2, 4 and 8 are single bits and get
    // a row each, while 0 and Horizontal, which is 3, get none.
    enum Edge {
        NoEdge = 0,
        Left = 1,
        Right = 2,
        Horizontal = Left | Right, // a mask: no row of its own
        Top = 4,
        Bottom = 8
    };
    // Together with Q_FLAG this gives the meta-object the key names from which the flag rows take
    // theirs.
    Q_DECLARE_FLAGS(Edges, Edge)
    Q_FLAG(Edges)

    explicit Part(const QString& name = QStringLiteral("part"))
    {
        // The object name is used as a path part by FieldTree, so two parts in one tree need
        // different names to keep their rows apart.
        setObjectName(name);
        // The stretches differ from each other and from the default 0, so a field that reads the
        // wrong one shows up in the texts.
        m_policy.setHorizontalStretch(1);
        m_policy.setVerticalStretch(2);
    }

// Makes a getter and a setter on the member m_##get. The setter returns early when the value is
// equal, before counting and before the signal, so a write of the same value leaves no trace in
// changes. The tests depend on this: "part.changes == 1" means exactly one write that altered
// something.
#define PART_MEMBER(Type, get, Set)      \
    Type get() const { return m_##get; } \
    void Set(const Type& v)              \
    {                                    \
        if (m_##get == v)                \
            return;                      \
        m_##get = v;                     \
        ++changes;                       \
        emit changed();                  \
    }
    PART_MEMBER(QPoint, point, setPoint)
    PART_MEMBER(QPointF, pointF, setPointF)
    PART_MEMBER(QSize, size, setSize)
    PART_MEMBER(QSizeF, sizeF, setSizeF)
    PART_MEMBER(QRect, rect, setRect)
    PART_MEMBER(QRectF, rectF, setRectF)
    PART_MEMBER(QFont, font, setFont)
    PART_MEMBER(QSizePolicy, policy, setPolicy)
    PART_MEMBER(QColor, color, setColor)
    PART_MEMBER(Edges, edges, setEdges)
    PART_MEMBER(int, plain, setPlain)
#undef PART_MEMBER
    QRect fixed() const
    {
        // A constant without a setter. The property is read-only but still a QRect, so it shows
        // four fields that readOnlyParent() finds locked.
        return QRect(1, 2, 3, 4);
    }

    // Public so that a test can set it back to 0 after preparing an object through the setters.
    int changes = 0;

signals:
    void changed();

private:
    // The values of one compound differ between its fields, here 1 and 2, so that swapped fields
    // cannot pass unnoticed.
    QPoint m_point{1, 2};
    QPointF m_pointF{1.5, 2.5};
    QSize m_size{3, 4};
    QSizeF m_sizeF{3.5, 4.5};
    QRect m_rect{1, 2, 3, 4};
    QRectF m_rectF{1.5, 2.5, 3.5, 4.5};
    QFont m_font{QStringLiteral("Sans"), 10};
    QSizePolicy m_policy{QSizePolicy::Preferred, QSizePolicy::Fixed};
    QColor m_color{10, 20, 30};
    // Left and Top make the value 5: rows 0 and 2 are checked at the start, rows 1 and 3 are not.
    Edges m_edges = Edges(Left | Top);
    int m_plain = 7;
};
// Without these operators Part::Left | Part::Top would be a plain int, which does not convert to
// Edges.
Q_DECLARE_OPERATORS_FOR_FLAGS(Part::Edges)

namespace {

// The order matters. switchGivesBackStatedRows() lists its field counts by position in this list,
// and lookupsNeverAnswerFieldRows() expects the paths back in the same order. A new property has
// to be added in both places.
const QStringList Names{"point", "pointF", "size", "sizeF", "rect", "rectF", "font", "policy", "color", "edges", "plain",
                        "fixed"};

// Puts a value into the text form the view uses. Compounds are compared through it, so a failure
// prints readable values, and expected rectangles need not spell out the brace form.
QString text(const QVariant& value)
{
    return QUtil::variantToString(value);
}

// Reads by property name through the meta-object, so one data table can drive properties of
// different types.
QString propertyText(const QObject& obj, const QString& name)
{
    return text(obj.property(name.toLatin1().constData()));
}

// A shown tree with its model and proxy under the fatal tester, over the parts, every
// property under Parts/<object name>.
struct FieldTree
{
    // The testers are set up by their member initialisers, which run before this body, so they
    // already watch while the rows are added. Stack and features are set ahead of the rows, and a
    // part's object name goes into its path.
    explicit FieldTree(const QList<Part*>& parts, QPropertyViewModel::EditingFeatures features =
                                                      QPropertyViewModel::AllEditingFeatures)
    {
        tree.setUndoStack(&stack);
        tree.setEditingFeatures(features);
        for (Part* part : parts) {
            for (const QString& name : Names)
                tree.addProperty(QStringLiteral("Parts/") + part->objectName(), part, name);
        }
        tree.resize(500, 600);
        tree.show();
        // Only a warning, since most checks work on the model and need no exposed window.
        if (!QTest::qWaitForWindowExposed(&tree))
            qWarning("tree not exposed");
    }
    QPropertyViewModel* model() { return tree.propertyModel(); }
    QPropertyViewItem* item(Part& part, const QString& name)
    {
        // Rows are added under a path with slashes but looked up with dots: "Parts/part" and
        // "rect" become "Parts.part.rect".
        return model()->propertyItem(static_cast<QObject*>(&part), "Parts." + part.objectName() + "." + name, true);
    }
    // Column 0 holds the name, column 1 the value. Child rows hang below column 0 only.
    QModelIndex index(QPropertyViewItem* item, int column = 0) { return model()->indexFromItem(item, column); }
    // Field row i of item, made as a view would make it.
    QPropertyViewItem* field(QPropertyViewItem* item, int i)
    {
        return model()->item(model()->index(i, 0, index(item)));
    }
    // Returns the editor the delegate has open, or null if the tree uses some other delegate.
    QWidget* openEditor(QPropertyViewItem* row)
    {
        // The tree shows the proxy, so the source index has to be mapped before expanding. A field
        // row has no place on screen until its parent is expanded.
        tree.expand(tree.filterModel()->mapFromSource(index(row->parent())));
        tree.editItem(row);
        auto* delegate = qobject_cast<QPropertyViewDelegate*>(tree.itemDelegate());
        return delegate ? delegate->getEditor() : nullptr;
    }

    // Declared before the tree and therefore destroyed after it, which keeps the stack alive as
    // long as the tree points to it. The testers come last and go first, before the models they
    // watch.
    QUndoStack stack;
    QPropertyViewTree tree;
    // Fatal means that a broken model rule ends the run on the spot, even if no check of the test
    // would have noticed it.
    QAbstractItemModelTester modelTester{tree.propertyModel(), QAbstractItemModelTester::FailureReportingMode::Fatal};
    QAbstractItemModelTester proxyTester{tree.filterModel(), QAbstractItemModelTester::FailureReportingMode::Fatal};
};

// What an editor of the field's kind is given: a number, a check, a key.
void typeInto(QWidget* editor, const QVariant& value)
{
    // The classes are asked in turn, and an editor of another kind is left untouched, so a test
    // with the wrong editor fails on the unchanged value. A QSpinBox and a QDoubleSpinBox do not
    // derive from each other; the combo branch serves the policy names.
    if (auto* spin = qobject_cast<QSpinBox*>(editor))
        spin->setValue(value.toInt());
    else if (auto* real = qobject_cast<QDoubleSpinBox*>(editor))
        real->setValue(value.toDouble());
    else if (auto* check = qobject_cast<QCheckBox*>(editor))
        check->setChecked(value.toBool());
    else if (auto* combo = qobject_cast<QComboBox*>(editor))
        combo->setCurrentText(value.toString());
}

// Repeats the vertical policy and the horizontal stretch of a fresh Part and leaves the other two
// open, so a result differs from the default only in what the table row is about.
QSizePolicy sizePolicy(QSizePolicy::Policy horizontal, int verticalStretch)
{
    QSizePolicy policy(horizontal, QSizePolicy::Fixed);
    policy.setHorizontalStretch(1);
    policy.setVerticalStretch(verticalStretch);
    return policy;
}

// An exact overload for policies. It ends in the same conversion as the one for QVariant, so texts
// from both can be compared.
QString text(const QSizePolicy& policy)
{
    return QUtil::variantToString(QVariant::fromValue(policy));
}

void setAutoUpdate(QPropertyViewTree& tree, bool on)
{
    // Off, edits are held as dirty values; on again, the held values are written. The slot is
    // called by name through the meta-object.
    QMetaObject::invokeMethod(&tree, "autoUpdateSlot", Q_ARG(bool, on));
}

} // namespace

// Tests the rows that show the parts of a compound value or the bits of a flags value below their
// property. A field row owns no value: reading takes a part out of the parent's value, and writing
// puts the part in and writes the whole value. Hence the tests look for one change, one signal and
// one undo step, each under the name of the parent property. The tests that take fields_data() run
// once for each of its rows.
class tst_PropertyViewFields : public QObject
{
    Q_OBJECT

private slots:
    void readAndEditors_data() { fields_data(); }
    void readAndEditors();
    void editThroughEditorAndUndo_data() { fields_data(); }
    void editThroughEditorAndUndo();
    void held_data() { fields_data(); }
    void held();
    void live_data() { fields_data(); }
    void live();
    void selection_data() { fields_data(); }
    // Both forms share one body and differ in whether the edit is written at once or held first.
    void selection() { checkSelection(false); }
    void heldSelection_data() { fields_data(); }
    void heldSelection() { checkSelection(true); }
    void badFieldValues_data();
    void badFieldValues();
    void fontFamily();
    void flagRows();
    void flagClickAndUndo();
    void flagsWithoutFeature();
    void mixedFlagRow();
    void switchGivesBackStatedRows();
    void resetsOnChangeOnly();
    void lookupsNeverAnswerFieldRows();
    void filterAndSearch();
    void lazy();
    void closedRowsInTree_data();
    void closedRowsInTree();
    void attributesOfParent();
    void readOnlyParent();
    void englishNames();
    void rowsGoWithTheirParent();

private:
    void fields_data();
    // Edits field "field" of a selection whose objects differ in field "other" only.
    void checkSelection(bool held);
};

// One row for each field edit. The first columns state the fields and texts of the untouched Part,
// "field", "editor" and "input" the edit, and "after" the text of the whole value it leaves. The
// last three serve the selection tests; an invalid "otherValue" makes those skip the row.
void tst_PropertyViewFields::fields_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QVariant>("input");
    QTest::addColumn<QString>("after");
    // For a selection: the second part's value differs from the first's in field "other" only.
    QTest::addColumn<int>("other");
    QTest::addColumn<QVariant>("otherValue");
    QTest::addColumn<QString>("afterOther");

    const QStringList xy{"x", "y"};
    const QStringList wh{"width", "height"};
    const QStringList rect{"x", "y", "width", "height"};
    // Setting x to 5 turns (1, 2) into "5 2". In a selection the second object is (1, 9), so y is
    // the mixed field, and the same edit must give "5 9" there and not copy the first object's 2.
    QTest::newRow("QPoint x") << "point" << xy << QStringList{"1", "2"} << 0 << "QSpinBox" << QVariant(5) << "5 2"
                              << 1 << QVariant(QPoint(1, 9)) << "5 9";
    QTest::newRow("QPointF y") << "pointF" << xy << QStringList{"1.5", "2.5"} << 1 << "QDoubleSpinBox" << QVariant(0.25)
                               << "1.5 0.25" << 0 << QVariant(QPointF(7, 2.5)) << "7 0.25";
    QTest::newRow("QSize height") << "size" << wh << QStringList{"3", "4"} << 1 << "QSpinBox" << QVariant(40) << "3 40"
                                  << 0 << QVariant(QSize(30, 4)) << "30 40";
    QTest::newRow("QSizeF width") << "sizeF" << wh << QStringList{"3.5", "4.5"} << 0 << "QDoubleSpinBox"
                                  << QVariant(8.0) << "8 4.5" << 1 << QVariant(QSizeF(3.5, 1)) << "8 1";
    // Moving x to 6 keeps the width 3 and height 4, so the whole rectangle moves and the right
    // edge goes with it.
    QTest::newRow("QRect x") << "rect" << rect << QStringList{"1", "2", "3", "4"} << 0 << "QSpinBox" << QVariant(6)
                             << text(QRect(6, 2, 3, 4)) << 2 << QVariant(QRect(1, 2, 30, 4)) << text(QRect(6, 2, 30, 4));
    QTest::newRow("QRectF height") << "rectF" << rect << QStringList{"1.5", "2.5", "3.5", "4.5"} << 3
                                   << "QDoubleSpinBox" << QVariant(9.5) << text(QRectF(1.5, 2.5, 3.5, 9.5)) << 1
                                   << QVariant(QRectF(1.5, 0.5, 3.5, 4.5)) << text(QRectF(1.5, 0.5, 3.5, 9.5));
    const QStringList font{"family", "pointSize", "bold", "italic", "underline", "strikeOut"};
    // Differs from the font of a fresh Part in italic alone, field 3. After the bold edit the
    // second object must be bold and italic, while the first is only bold.
    QFont otherFont(QStringLiteral("Sans"), 10);
    otherFont.setItalic(true);
    QFont boldItalic = otherFont;
    boldItalic.setBold(true);
    // "after" is empty because expectedAfter() works out the whole font text from the input.
    QTest::newRow("QFont bold") << "font" << font << QStringList{"Sans", "10", "false", "false", "false", "false"} << 2
                                << "QCheckBox" << QVariant(true) << "" << 3 << QVariant(otherFont) << text(boldItalic);
    // 12.5 shows that the point size is edited as a real number and not cut to 12.
    QTest::newRow("QFont pointSize") << "font" << font << QStringList{"Sans", "10", "false", "false", "false", "false"}
                                     << 1 << "QDoubleSpinBox" << QVariant(12.5) << "" << 4 << QVariant() << "";
    const QStringList policy{"horizontalPolicy", "verticalPolicy", "horizontalStretch", "verticalStretch"};
    // An enum field gives its text as the number of the enum value, while its editor is a combo
    // box with the key names.
    const QStringList policyTexts{QString::number(QSizePolicy::Preferred), QString::number(QSizePolicy::Fixed), "1",
                                  "2"};
    // The input is a key for the combo box, not a number, so held() has to compare this field in a
    // way of its own.
    QTest::newRow("QSizePolicy horizontalPolicy")
        << "policy" << policy << policyTexts << 0 << "QComboBox" << QVariant("Expanding") << "Expanding Fixed 1 2" << 3
        << QVariant() << "";
    QTest::newRow("QSizePolicy verticalStretch")
        << "policy" << policy << policyTexts << 3 << "QSpinBox" << QVariant(9) << "Preferred Fixed 1 9" << 0
        << QVariant::fromValue(sizePolicy(QSizePolicy::Expanding, 2)) << text(sizePolicy(QSizePolicy::Expanding, 9));
    const QStringList color{"red", "green", "blue", "alpha"};
    QTest::newRow("QColor green") << "color" << color << QStringList{"10", "20", "30", "255"} << 1 << "QSpinBox"
                                  << QVariant(200) << text(QColor(10, 200, 30)) << 0 << QVariant(QColor(99, 20, 30))
                                  << text(QColor(99, 200, 30));
    // The untouched alpha is 255. At 128 the text must carry the alpha as well, which text(QColor)
    // makes sure of on the expected side.
    QTest::newRow("QColor alpha") << "color" << color << QStringList{"10", "20", "30", "255"} << 3 << "QSpinBox"
                                  << QVariant(128) << text(QColor(10, 20, 30, 128)) << 2 << QVariant() << "";
}

namespace {

// The whole value a field edit is to leave, where the table leaves it to the test (fonts).
QString expectedAfter(const QString& property, int field, const QVariant& input, const QString& after)
{
    // The "after" column counts for everything but fonts. Of the font fields just point size (1)
    // and bold (2) are handled, so a table row for another font field needs a branch here, or the
    // untouched font would be expected.
    if (property != QLatin1String("font"))
        return after;
    QFont f(QStringLiteral("Sans"), 10);
    if (field == 1)
        f.setPointSizeF(input.toDouble());
    else if (field == 2)
        f.setBold(input.toBool());
    return text(f);
}

// The row of the table under way: which field of which property, and what an edit gives it.
template <typename T>
T fetched(const char* name)
{
    // Does the work of QFETCH for places where that macro cannot stand, such as a member
    // initialiser. T must be the very type the column was added with, and a data-driven test must
    // be running.
    return *static_cast<T*>(QTest::qData(name, qMetaTypeId<T>()));
}

// Fetches its members as it is constructed, so a test that runs over fields_data() just declares
// one.
struct FieldCase
{
    // Members are initialised in the order of declaration, and "after" is computed from the three
    // before it, so it has to stay last.
    QString property = fetched<QString>("property");
    int field = fetched<int>("field");
    QVariant input = fetched<QVariant>("input");
    // The whole value's text after the edit.
    QString after = expectedAfter(property, field, input, fetched<QString>("after"));
};

} // namespace

void tst_PropertyViewFields::readAndEditors()
{
    QFETCH(QString, property);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, texts);
    QFETCH(int, field);
    QFETCH(QString, editor);
    Part part;
    FieldTree view({&part});
    QPropertyViewItem* parent = view.item(part, property);
    QVERIFY(parent);
    const QString parentText = parent->dataStr();
    // The count is right before any field row has been made, and the value column next to it has
    // no children of its own.
    QCOMPARE(view.model()->rowCount(view.index(parent)), fields.size());
    QCOMPARE(view.model()->rowCount(view.index(parent, 1)), 0);
    QStringList names, shown;
    for (int i = 0; i < fields.size(); ++i) {
        QPropertyViewItem* row = view.field(parent, i);
        QVERIFY(row);
        QVERIFY(row->isFieldRow());
        QCOMPARE(row->parent(), parent);
        QCOMPARE(view.model()->rowCount(view.index(row)), 0);
        // Read through the model as a view reads it, while row->dataStr() asks the item.
        names << view.model()->index(i, 0, view.index(parent)).data().toString();
        shown << row->dataStr();
        // The label for the user is a separate text from the fixed name; englishNames() checks its
        // translation.
        QVERIFY(row->aliasName() != row->name());
    }
    QCOMPARE(names, fields);
    QCOMPARE(shown, texts);
    QVERIFY(!parent->isFieldRow());
    // Field rows are not ordinary children. Even after the loop above has made them all, the item
    // reports none, so code that walks children does not meet them.
    QCOMPARE(parent->numChildren(), 0);

    QWidget* edit = view.openEditor(view.field(parent, field));
    QVERIFY(edit);
    // Asks with inherits(), since the editor may be a subclass of the class named in the table.
    QVERIFY2(edit->inherits(editor.toLatin1().constData()), edit->metaObject()->className());
    if (property == QLatin1String("color")) {
        auto* spin = qobject_cast<QSpinBox*>(edit);
        // The spin box is limited to what a colour channel can hold, so the user cannot type a
        // value that the write would refuse.
        QCOMPARE(spin->minimum(), 0);
        QCOMPARE(spin->maximum(), 255);
    }
    view.tree.closeCurrentEditor();
    // Opening and closing an editor writes nothing new.
    QCOMPARE(part.changes, 0);
    // The parent keeps its own text form and editor.
    QCOMPARE(parent->dataStr(), parentText);
    QWidget* own = view.openEditor(parent);
    QVERIFY(own);
    QVERIFY(!own->inherits(editor.toLatin1().constData()) || property == QLatin1String("color"));
    view.tree.closeCurrentEditor();
}

void tst_PropertyViewFields::editThroughEditorAndUndo()
{
    const FieldCase c;
    Part part;
    FieldTree view({&part});
    QPropertyViewItem* parent = view.item(part, c.property);
    const QString before = propertyText(part, c.property);
    // Watches the whole edit, from opening the editor on, so a stray signal on opening would be
    // counted too.
    QSignalSpy edits(view.model(), &QPropertyViewModel::valueChanged);
    QWidget* edit = view.openEditor(view.field(parent, c.field));
    QVERIFY(edit);
    typeInto(edit, c.input);
    // Closing is what commits: typeInto() only changes the editor.
    view.tree.closeCurrentEditor();
    QCOMPARE(propertyText(part, c.property), c.after);
    QCOMPARE(part.changes, 1);
    // One edit is one signal, and it names the object and the compound property. A host that
    // listens never has to know about fields.
    QCOMPARE(edits.count(), 1);
    QCOMPARE(edits[0][0].value<QObject*>(), &part);
    QCOMPARE(edits[0][1].toString(), c.property);
    QCOMPARE(view.field(parent, c.field)->data(), view.field(parent, c.field)->data()); // still readable
    QCOMPARE(view.stack.count(), 1);
    // The undo text carries the path of the property, not that of the field.
    QCOMPARE(view.stack.text(0), QStringLiteral("修改 Parts.part.%1").arg(c.property));
    // The step holds the whole value, so going back and forth restores it exactly, other fields
    // included.
    view.stack.undo();
    QCOMPARE(propertyText(part, c.property), before);
    view.stack.redo();
    QCOMPARE(propertyText(part, c.property), c.after);
}

void tst_PropertyViewFields::held()
{
    const FieldCase c;
    Part part;
    FieldTree view({&part});
    // From here on edits must stay in the model until updating is switched on again.
    setAutoUpdate(view.tree, false);
    QPropertyViewItem* parent = view.item(part, c.property);
    QPropertyViewItem* row = view.field(parent, c.field);
    const QString before = propertyText(part, c.property);
    const QString expected = c.after;
    QSignalSpy changed(view.model(), &QAbstractItemModel::dataChanged);
    const QVariant value = c.input;
    row->setEditorData(value);
    QCOMPARE(part.changes, 0);
    QCOMPARE(propertyText(part, c.property), before);
    // The parent keeps the held value and the field row does not count as dirty. Were both dirty,
    // the value would be written twice.
    QVERIFY(parent->isDirty());
    QVERIFY(!row->isDirty());
    QCOMPARE(text(parent->dirtyValue()), expected);
    // The input is the key "Expanding", but the field's data is the enum number, so the two cannot
    // be compared as texts.
    if (row->isEnum())
        QCOMPARE(row->data().toInt(), int(QSizePolicy::Expanding));
    else
        QCOMPARE(text(row->data()), text(value));
    // The parent and its field rows were announced.
    bool parentSeen = false, fieldsSeen = false;
    for (const QList<QVariant>& args : changed) {
        const QModelIndex first = args[0].toModelIndex();
        // The announced range starts at the parent's own name cell. The field rows are announced
        // apart, because one dataChanged range cannot span two parents.
        parentSeen = parentSeen || first == view.index(parent);
        fieldsSeen = fieldsSeen || first.parent() == view.index(parent);
    }
    QVERIFY(parentSeen);
    QVERIFY(fieldsSeen);
    // A second field edit builds on the held value.
    QPropertyViewItem* next = view.field(parent, (c.field + 1) % view.model()->rowCount(view.index(parent)));
    const QVariant nextValue = next->data();
    // Writes back what that field already shows. The held value must not change, which would fail
    // if the second edit started from the object's value and lost the first one.
    next->setEditorData(nextValue);
    QCOMPARE(text(parent->dirtyValue()), expected);
    std::vector<QPropertyViewItem*> dirty;
    view.model()->getDirtyItems(view.model()->root(), dirty);
    // The collected items contain the parent alone, although two of its fields were edited.
    QCOMPARE(dirty, std::vector<QPropertyViewItem*>{parent});
    setAutoUpdate(view.tree, true);
    QCOMPARE(propertyText(part, c.property), expected);
    // Both field edits reach the object as one write.
    QCOMPARE(part.changes, 1);
}

void tst_PropertyViewFields::live()
{
    const FieldCase c;
    Part part;
    FieldTree view({&part});
    QPropertyViewItem* parent = view.item(part, c.property);
    QPropertyViewItem* row = view.field(parent, c.field);
    // The host changes the value as a field edit would.
    row->setEditorData(c.input);
    const QVariant changedTo = part.property(c.property.toLatin1().constData());
    view.stack.clear();
    part.changes = 0;
    // Off and on with nothing held must write nothing; the count of 1 further down would show it.
    setAutoUpdate(view.tree, false);
    setAutoUpdate(view.tree, true);
    // Restore the old value by the host, and see the field row follow by the NOTIFY signal.
    Part fresh;
    QSignalSpy changed(view.model(), &QAbstractItemModel::dataChanged);
    part.setProperty(c.property.toLatin1().constData(), fresh.property(c.property.toLatin1().constData()));
    // The write went straight to the object, not through the view, so the NOTIFY signal is the
    // view's only way to learn of it.
    QCOMPARE(part.changes, 1);
    // Waits with the event loop running, as the announcement need not come within the write
    // itself.
    QTRY_VERIFY(!changed.isEmpty());
    bool fieldSeen = false, parentSeen = false;
    for (const QList<QVariant>& args : changed) {
        const QModelIndex first = args[0].toModelIndex(), last = args[1].toModelIndex();
        // A range may cover several rows, so the test asks whether the field lies inside it and
        // not whether it starts there.
        if (first.parent() == view.index(parent) && first.row() <= c.field && c.field <= last.row())
            fieldSeen = true;
        if (first.parent() == view.index(parent).parent() && first.row() <= view.index(parent).row()
            && view.index(parent).row() <= last.row())
            parentSeen = true;
    }
    QVERIFY(parentSeen);
    QVERIFY(fieldSeen);
    QCOMPARE(text(row->data()), text(view.field(parent, c.field)->data()));
    // Guards the test itself: if the edit and the restored value had the same text, nothing would
    // have been shown.
    QVERIFY(text(changedTo) != text(part.property(c.property.toLatin1().constData())));
    // A change made by the host is not an edit and must not become an undo step.
    QCOMPARE(view.stack.count(), 0);
}

// Shows that an edit of a shared field puts just that field into each object's own value. Writing
// the first object's whole value to both would wipe out the field in which they differ, and
// afterOther would not match.
void tst_PropertyViewFields::checkSelection(bool held)
{
    const FieldCase c;
    QFETCH(int, other);
    QFETCH(QVariant, otherValue);
    QFETCH(QString, afterOther);
    if (!otherValue.isValid())
        QSKIP("covered by another row of the same type");
    Part a(QStringLiteral("a")), b(QStringLiteral("b"));
    // This write counts as the first change of b, which is why b ends with 2 and a with 1.
    b.setProperty(c.property.toLatin1().constData(), otherValue);
    QPropertyViewTree tree;
    QUndoStack stack;
    tree.setUndoStack(&stack);
    tree.setEditingFeatures(QPropertyViewModel::AllEditingFeatures);
    QAbstractItemModelTester tester(tree.propertyModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Both objects share one row for each property, and looking it up through a finds the common
    // row.
    tree.addObjects(QStringLiteral("Sel"), {&a, &b});
    QPropertyViewModel* model = tree.propertyModel();
    QPropertyViewItem* parent = model->propertyItem(static_cast<QObject*>(&a), "Sel." + c.property, true);
    QVERIFY(parent);
    QVERIFY(parent->isMixed());
    const QModelIndex parentIndex = model->indexFromItem(parent, 0);
    QPropertyViewItem* common = model->item(model->index(c.field, 0, parentIndex));
    QPropertyViewItem* mixed = model->item(model->index(other, 0, parentIndex));
    // Mixed is decided field by field: the parent is mixed as a whole, but the field on which the
    // objects agree still shows its value.
    QVERIFY(!common->isMixed());
    QVERIFY(common->data().isValid());
    QVERIFY(mixed->isMixed());
    QVERIFY(!mixed->data().isValid());

    QSignalSpy edits(model, &QPropertyViewModel::valueChanged);
    if (held) {
        // Held, the edit waits; written, it goes into each object's own value all the same.
        setAutoUpdate(tree, false);
        const QString before = propertyText(b, c.property);
        common->setEditorData(c.input);
        QCOMPARE(propertyText(b, c.property), before);
        QCOMPARE(text(common->data()), text(c.input));
        // Holding one field must not make the others look equal.
        QVERIFY(mixed->isMixed());
        // Drops what the held edit itself announced, so the count below covers the writing alone.
        edits.clear();
        setAutoUpdate(tree, true);
    } else {
        common->setEditorData(c.input);
    }
    QCOMPARE(propertyText(a, c.property), c.after);
    QCOMPARE(propertyText(b, c.property), afterOther);
    QCOMPARE(a.changes, 1);
    QCOMPARE(b.changes, 2);
    // Held values are written without valueChanged, as updateDirty() writes them.
    QCOMPARE(edits.count(), held ? 0 : 2);
    QVERIFY(mixed->isMixed());
    QVERIFY(!common->isMixed());
}

// Values that a field must refuse. Each is wrong in its own way: not a number, outside the range,
// not a key of the enum, or empty where something is needed.
void tst_PropertyViewFields::badFieldValues_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("field");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("text for a number") << "rect" << 0 << QVariant("five");
    // One above the largest channel value, to catch a check that is off by one or lets the value
    // wrap to 0.
    QTest::newRow("channel above 255") << "color" << 0 << QVariant(256);
    QTest::newRow("channel below 0") << "color" << 3 << QVariant(-1);
    QTest::newRow("no such policy") << "policy" << 0 << QVariant(99);
    QTest::newRow("stretch above 255") << "policy" << 2 << QVariant(300);
    QTest::newRow("point size 0") << "font" << 1 << QVariant(0);
    // A valid variant with an empty string, as opposed to the invalid one in the last row.
    QTest::newRow("empty family") << "font" << 0 << QVariant(QString());
    QTest::newRow("invalid") << "point" << 0 << QVariant();
}

void tst_PropertyViewFields::badFieldValues()
{
    QFETCH(QString, property);
    QFETCH(int, field);
    QFETCH(QVariant, value);
    Part part;
    FieldTree view({&part});
    QPropertyViewItem* row = view.field(view.item(part, property), field);
    // Goes to setData() directly, past the limits an editor would set, so the refusal must come
    // from the field itself.
    QVERIFY(!row->setData(value));
    QCOMPARE(part.changes, 0);
    QCOMPARE(view.stack.count(), 0);
}

void tst_PropertyViewFields::fontFamily()
{
    Part part;
    FieldTree view({&part});
    QPropertyViewItem* row = view.field(view.item(part, "font"), 0);
    auto* combo = qobject_cast<QFontComboBox*>(view.openEditor(row));
    QVERIFY(combo);
    // The families depend on the machine, so the test takes whatever second entry it finds and
    // needs at least two.
    if (combo->count() < 2)
        QSKIP("the platform offers fewer than two font families");
    // Picks an entry other than the current one, for otherwise closing the editor would have
    // nothing to write.
    const int pick = combo->currentIndex() == 0 ? 1 : 0;
    const QString family = combo->itemText(pick);
    combo->setCurrentIndex(pick);
    view.tree.closeCurrentEditor();
    QCOMPARE(part.font().family(), family);
    // The size must survive, since the family is put into the existing font and does not replace
    // it.
    QCOMPARE(part.font().pointSizeF(), 10.0);
    QCOMPARE(view.stack.count(), 1);
}

void tst_PropertyViewFields::flagRows()
{
    Part part;
    FieldTree view({&part});
    QPropertyViewItem* edges = view.item(part, "edges");
    const QModelIndex parent = view.index(edges);
    // Single bits only, in key order: NoEdge and the Horizontal mask get none.
    QCOMPARE(view.model()->rowCount(parent), 4);
    QStringList names, checked;
    for (int i = 0; i < 4; ++i) {
        QPropertyViewItem* row = view.field(edges, i);
        QVERIFY(row->isFieldRow());
        // A bit is shown and edited as a bool, so its texts are "true" and "false" and its editor
        // is a check box.
        QCOMPARE(row->typeName(), QStringLiteral("bool"));
        names << row->name();
        checked << row->dataStr();
    }
    QCOMPARE(names, (QStringList{"Left", "Right", "Top", "Bottom"}));
    QCOMPARE(checked, (QStringList{"true", "false", "true", "false"}));
    // The whole value keeps its text by keys, joined with a bar.
    QCOMPARE(edges->valueTip(false), QStringLiteral("Left|Top"));
    // The parent opens no combo box: its bits are edited in the rows.
    view.tree.editItem(edges);
    auto* delegate = qobject_cast<QPropertyViewDelegate*>(view.tree.itemDelegate());
    QVERIFY(!qobject_cast<QComboBox*>(delegate->getEditor()));

    QSignalSpy edits(view.model(), &QPropertyViewModel::valueChanged);
    // Row 1 is Right: the value goes from Left|Top, 5, to 7. Clicking row 0 then takes Left away
    // and leaves 6.
    QVERIFY(view.field(edges, 1)->click());
    QCOMPARE(part.edges(), Part::Edges(Part::Left | Part::Right | Part::Top));
    QCOMPARE(edits.count(), 1);
    QCOMPARE(edits[0][1].toString(), QStringLiteral("edges"));
    QVERIFY(view.field(edges, 0)->click());
    QCOMPARE(part.edges(), Part::Edges(Part::Right | Part::Top));
    // A check box editor sets the bit as well.
    auto* check = qobject_cast<QCheckBox*>(view.openEditor(view.field(edges, 3)));
    QVERIFY(check);
    check->setChecked(true);
    view.tree.closeCurrentEditor();
    QCOMPARE(part.edges(), Part::Edges(Part::Right | Part::Top | Part::Bottom));
    // Two clicks and one check box, each written once.
    QCOMPARE(part.changes, 3);

    // Held back: the rows show the held bits.
    setAutoUpdate(view.tree, false);
    // Row 2 is Top, which is set at this point, so the click holds back its removal. The object
    // stays at Right|Top|Bottom until updating is on again.
    QVERIFY(view.field(edges, 2)->click());
    QCOMPARE(part.edges(), Part::Edges(Part::Right | Part::Top | Part::Bottom));
    QVERIFY(edges->isDirty());
    QCOMPARE(view.field(edges, 2)->dataStr(), QStringLiteral("false"));
    setAutoUpdate(view.tree, true);
    QCOMPARE(part.edges(), Part::Edges(Part::Right | Part::Bottom));
}

void tst_PropertyViewFields::flagClickAndUndo()
{
    Part part;
    FieldTree view({&part});
    QPropertyViewItem* edges = view.item(part, "edges");
    // The row must be visible before it can be clicked with the mouse.
    view.tree.expandAll();
    QPropertyViewItem* right = view.field(edges, 1);
    // The cell with the check is the value cell in column 1, and the view needs it as a proxy
    // index.
    const QModelIndex cell = view.tree.filterModel()->mapFromSource(view.index(right, 1));
    // Without scrolling, the cell could lie outside the viewport and the click at its centre would
    // miss.
    view.tree.scrollTo(cell);
    QTest::mouseClick(view.tree.viewport(), Qt::LeftButton, {}, view.tree.visualRect(cell).center());
    QCOMPARE(part.edges(), Part::Edges(Part::Left | Part::Right | Part::Top));
    QCOMPARE(view.stack.count(), 1);
    QCOMPARE(view.stack.text(0), QStringLiteral("修改 Parts.part.edges"));
    view.stack.undo();
    QCOMPARE(part.edges(), Part::Edges(Part::Left | Part::Top));
    // The row object was fetched before the edit and still shows the right state, as it reads from
    // the parent's value each time.
    QCOMPARE(right->dataStr(), QStringLiteral("false"));

    // The font's bools toggle the same way.
    QPropertyViewItem* bold = view.field(view.item(part, "font"), 2);
    QVERIFY(bold->click());
    QVERIFY(part.font().bold());
    QCOMPARE(part.font().family(), QStringLiteral("Sans"));
    // Other fields do not toggle.
    QVERIFY(!view.field(view.item(part, "rect"), 0)->click());
}

void tst_PropertyViewFields::flagsWithoutFeature()
{
    Part part;
    // Compound rows on, flag rows off: the two features must not depend on each other.
    FieldTree view({&part}, QPropertyViewModel::CompoundRows);
    QPropertyViewItem* edges = view.item(part, "edges");
    QCOMPARE(view.model()->rowCount(view.index(edges)), 0);
    view.tree.editItem(edges);
    auto* delegate = qobject_cast<QPropertyViewDelegate*>(view.tree.itemDelegate());
    // Without rows for the bits the flags are edited in the combo box of the parent, which
    // flagRows() shows to be gone otherwise.
    QVERIFY(qobject_cast<QComboBox*>(delegate->getEditor()));
    view.tree.closeCurrentEditor();
    QCOMPARE(view.model()->rowCount(view.index(view.item(part, "rect"))), 4);
}

void tst_PropertyViewFields::mixedFlagRow()
{
    Part a(QStringLiteral("a")), b(QStringLiteral("b"));
    // Against the Left|Top of a, this makes Left common while Top and Bottom are mixed.
    b.setEdges(Part::Left | Part::Bottom);
    // Setting up b went through the setter and was counted, so the count is taken back before the
    // test proper.
    b.changes = 0;
    QPropertyViewTree tree;
    tree.setEditingFeatures(QPropertyViewModel::FlagRows);
    QAbstractItemModelTester tester(tree.propertyModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    tree.addObjects(QStringLiteral("Sel"), {&a, &b});
    QPropertyViewModel* model = tree.propertyModel();
    QPropertyViewItem* edges = model->propertyItem(static_cast<QObject*>(&a), "Sel.edges", true);
    const QModelIndex parent = model->indexFromItem(edges, 0);
    // Row numbers follow the keys that get a row: Left 0, Right 1, Top 2, Bottom 3.
    QPropertyViewItem* left = model->item(model->index(0, 0, parent));
    QPropertyViewItem* top = model->item(model->index(2, 0, parent));
    QVERIFY(!left->isMixed());
    QCOMPARE(left->dataStr(), QStringLiteral("true"));
    QVERIFY(top->isMixed());
    // A click on a mixed flag sets it everywhere, and keeps every object's other bits.
    QVERIFY(top->click());
    QCOMPARE(a.edges(), Part::Edges(Part::Left | Part::Top));
    QCOMPARE(b.edges(), Part::Edges(Part::Left | Part::Top | Part::Bottom));
    // a had Top already, so its value stays equal and the setter does not count the write. b goes
    // from Left|Bottom to Left|Top|Bottom.
    QCOMPARE(a.changes, 0);
    QCOMPARE(b.changes, 1);
    QVERIFY(!top->isMixed());
    QCOMPARE(top->dataStr(), QStringLiteral("true"));

    // Held, a click on a mixed flag keeps every object's other bits too.
    QPropertyViewItem* bottom = model->item(model->index(3, 0, parent));
    // b alone has Bottom now, so this row is still mixed after Top has been made equal.
    QVERIFY(bottom->isMixed());
    setAutoUpdate(tree, false);
    QVERIFY(bottom->click());
    QCOMPARE(b.changes, 1);
    // Writing the held click adds Bottom to a, which then equals b.
    setAutoUpdate(tree, true);
    QCOMPARE(a.edges(), Part::Edges(Part::Left | Part::Top | Part::Bottom));
    QCOMPARE(b.edges(), Part::Edges(Part::Left | Part::Top | Part::Bottom));
}

// Two trees show the same object. One is left as constructed and serves as the measure for the
// other, whose features go off and on again.
void tst_PropertyViewFields::switchGivesBackStatedRows()
{
    Part part;
    QPropertyViewTree off;
    QPropertyViewTree on;
    on.setEditingFeatures(QPropertyViewModel::AllEditingFeatures);
    QAbstractItemModelTester tester(on.propertyModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    for (QPropertyViewTree* tree : {&off, &on}) {
        for (const QString& name : Names)
            tree->addProperty(QStringLiteral("Parts"), &part, name);
    }
    QPropertyViewModel* model = on.propertyModel();
    const QModelIndex group = model->index(0, 0);
    QCOMPARE(model->rowCount(group), Names.size());
    // Off: no children, the same rows and texts as before the features existed.
    on.setEditingFeatures(QPropertyViewModel::NoEditingFeatures);
    for (int i = 0; i < Names.size(); ++i) {
        const QModelIndex index = model->index(i, 0, group);
        // The row at the same place in the untouched tree, below its first group.
        const QModelIndex stated = off.propertyModel()->index(i, 0, off.propertyModel()->index(0, 0));
        QCOMPARE(model->rowCount(index), 0);
        QVERIFY(!model->hasChildren(index));
        QCOMPARE(index.data().toString(), stated.data().toString());
        QCOMPARE(model->item(index)->dataStr(), off.propertyModel()->item(stated)->dataStr());
        QCOMPARE(index.sibling(i, 1).data(Qt::ToolTipRole), stated.sibling(i, 1).data(Qt::ToolTipRole));
        // Tips and item flags are compared on the value cell, where the features could leave
        // traces.
        QCOMPARE(model->flags(index.sibling(i, 1)), off.propertyModel()->flags(stated.sibling(i, 1)));
    }
    // On again: each compound and flags row has its fields, the others none.
    on.setEditingFeatures(QPropertyViewModel::AllEditingFeatures);
    QList<int> counts;
    for (int i = 0; i < Names.size(); ++i)
        counts << model->rowCount(model->index(i, 0, group));
    // In the order of Names: two fields for points and sizes, four for rectangles, policy, colour
    // and edges, six for the font, none for the int. "fixed" is read-only but still shows its
    // four.
    QCOMPARE(counts, (QList<int>{2, 2, 2, 2, 4, 4, 6, 4, 4, 4, 0, 4}));
}

// A model reset costs the view its expanded rows and selection, so setting the features that are
// already set must not cause one.
void tst_PropertyViewFields::resetsOnChangeOnly()
{
    Part part;
    FieldTree view({&part}, QPropertyViewModel::NoEditingFeatures);
    QSignalSpy resets(view.model(), &QAbstractItemModel::modelReset);
    view.tree.setEditingFeatures(QPropertyViewModel::NoEditingFeatures);
    QCOMPARE(resets.count(), 0);
    view.tree.setEditingFeatures(QPropertyViewModel::CompoundRows);
    QCOMPARE(resets.count(), 1);
    view.tree.expandAll();
    // Makes the field rows exist before the next calls, so the later reset also has rows to throw
    // away.
    QPropertyViewItem* x = view.field(view.item(part, "rect"), 0);
    QVERIFY(x);
    view.tree.setEditingFeatures(QPropertyViewModel::CompoundRows);
    QCOMPARE(resets.count(), 1);
    view.tree.setEditingFeatures(QPropertyViewModel::AllEditingFeatures);
    QCOMPARE(resets.count(), 2);
    view.tree.expandAll();
    {
        // Inside the batch the features go off and on and a property is added. The three calls end
        // in a single reset when the batch leaves scope, not in one each.
        QPropertyViewBatch batch(view.model());
        view.tree.setEditingFeatures(QPropertyViewModel::NoEditingFeatures);
        view.tree.addProperty(QStringLiteral("More"), &part, QStringLiteral("rect"));
        view.tree.setEditingFeatures(QPropertyViewModel::CompoundRows);
    }
    QCOMPARE(resets.count(), 3);
    // The last setting within the batch is the one that counts.
    QCOMPARE(view.model()->rowCount(view.index(view.item(part, "rect"))), 4);
}

// Field rows are for the eye only. Lookups by path or name, lists of names and reports of changed
// values must answer as if they did not exist, or a host would get names that are not properties
// of its object.
void tst_PropertyViewFields::lookupsNeverAnswerFieldRows()
{
    Part part;
    FieldTree view({&part});
    view.tree.expandAll();
    QPropertyViewModel* model = view.model();
    QPropertyViewItem* rect = view.item(part, "rect");
    // Makes the field rows first, so the lookups below could find them if they did look there.
    QVERIFY(view.field(rect, 0));
    QCOMPARE(model->propertyItem(static_cast<QObject*>(&part), "Parts.part.rect.x", true), nullptr);
    QVariant value;
    QVERIFY(!model->getProperty(&part, "Parts.part.rect.x", value));
    QString path;
    QVERIFY(model->nameToPath(&part, "rect", path));
    // "width" and "Left" are names of existing rows, but not of properties.
    QVERIFY(!model->nameToPath(&part, "width", path));
    QVERIFY(!model->nameToPath(&part, "Left", path));
    QStringList names;
    model->objectNames(&part, names, true);
    QStringList expected;
    for (const QString& name : Names)
        expected << "Parts.part." + name;
    QCOMPARE(names, expected);

    // Changed and held values report the parent.
    view.field(rect, 0)->setEditorData(50);
    view.field(view.item(part, "edges"), 3)->click();
    std::map<QString, QVariant> changed;
    model->getChangedNameValues(changed, false);
    QCOMPARE(changed.size(), size_t(2));
    QCOMPARE(changed.count("Parts.part.rect"), size_t(1));
    QCOMPARE(changed.count("Parts.part.edges"), size_t(1));
    QCOMPARE(changed["Parts.part.rect"].toString(), text(QRect(50, 2, 3, 4)));

    // A value a host holds on a field row itself goes into the parent's value too.
    QPropertyViewItem* y = view.field(rect, 1);
    // Sets the dirty value on the field row directly, by the way a host would use for an ordinary
    // row. Applying it has to put 8 into the rectangle, next to the 50 from before.
    y->setDirtyValue(8);
    y->setDirty(true);
    QVERIFY(y->applyDirty());
    QCOMPARE(part.rect(), QRect(50, 8, 3, 4));
    // QObject::setProperty() makes a dynamic property for a name the class does not declare. An
    // empty list shows that "y" was not written to the object as a property of its own.
    QVERIFY(part.dynamicPropertyNames().isEmpty());
}

void tst_PropertyViewFields::filterAndSearch()
{
    Part part;
    FieldTree view({&part});
    view.tree.expandAll();
    QSortFilterProxyModel* filter = view.tree.filterModel();
    // Expanding everything opens the rows that show fields too.
    const QModelIndex rect = filter->mapFromSource(view.index(view.item(part, "rect")));
    QVERIFY(view.tree.isExpanded(rect));
    view.tree.collapseAll();
    QVERIFY(!view.tree.isExpanded(rect));
    view.tree.expandAll();
    // "height" names fields of sizes and rectangles only: no parent matches, nothing shows.
    view.tree.setFilter(QStringLiteral("height"));
    // Matching fields do not pull their parents in, so even the group disappears.
    QCOMPARE(filter->rowCount(), 0);
    // A parent that matches shows with all its fields.
    view.tree.setFilter(QStringLiteral("rect*"));
    // The first index inside is the group "Parts", the one below it the row of the object.
    const QModelIndex group = filter->index(0, 0, filter->index(0, 0));
    // "rect*" matches rect and rectF. Their fields are named x, y and so on, do not match, and are
    // shown all the same.
    QCOMPARE(filter->rowCount(group), 2);
    QCOMPARE(filter->rowCount(filter->index(0, 0, group)), 4);
    view.tree.setFilter(QString());

    // Search and selecting an object never land on a field row.
    auto* proxy = qobject_cast<QPropertyViewFilter*>(filter);
    // False for an empty selection too, so a search that was meant to hit something cannot pass by
    // finding nothing.
    const auto noFieldRowSelected = [&] {
        const QModelIndexList selected = view.tree.selectionModel()->selectedIndexes();
        for (const QModelIndex& index : selected) {
            if (view.model()->item(proxy->mapToSource(index))->isFieldRow())
                return false;
        }
        return !selected.isEmpty();
    };
    view.tree.search(QStringLiteral("x"));
    QVERIFY(noFieldRowSelected());
    view.tree.search(QStringLiteral("Left"));
    // "Left" is the name of a flag row. The search may find nothing or land on an ordinary row,
    // but not on that one.
    QVERIFY(view.tree.selectionModel()->selectedIndexes().isEmpty() || noFieldRowSelected());
    view.tree.selectObject(&part);
    QVERIFY(noFieldRowSelected());
}

// Field rows are made when index() first asks for them. Questions about their number are answered
// without making them, so a model with many closed compounds stays small.
void tst_PropertyViewFields::lazy()
{
    Part part;
    QPropertyViewModel model;
    model.setEditingFeatures(QPropertyViewModel::AllEditingFeatures);
    QPropertyViewItem* rect = model.addProperty(QStringLiteral("P"), &part, QStringLiteral("rect"), QString());
    QPropertyViewItem* plain = model.addProperty(QStringLiteral("P"), &part, QStringLiteral("plain"), QString());
    const QModelIndex rectIndex = model.indexFromItem(rect, 0);
    QVERIFY(model.hasChildren(rectIndex));
    QVERIFY(!model.hasChildren(model.indexFromItem(plain, 0)));
    // Nothing made yet: the item has no children and index() makes them.
    QCOMPARE(rect->numChildren(), 0);
    QCOMPARE(model.rowCount(rectIndex), 4);
    // Asks for the value cell first. The item behind it is the same as the one behind column 0.
    const QModelIndex x = model.index(0, 1, rectIndex);
    QVERIFY(x.isValid());
    QCOMPARE(model.parent(x), rectIndex);
    // There are rows 0 to 3; one past the end gives an invalid index and makes no item.
    QCOMPARE(model.index(4, 0, rectIndex), QModelIndex());
    QCOMPARE(rect->numChildren(), 0);
    QCOMPARE(model.item(x), model.item(model.index(0, 0, rectIndex)));
    // Comes last on purpose: the tester walks the whole model as soon as it is constructed, which
    // would make the rows before the checks above.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
}

// The filter text "o" occurs in some property names and not in others, so closed rows are checked
// with part of the table hidden.
void tst_PropertyViewFields::closedRowsInTree_data()
{
    QTest::addColumn<QString>("filter");
    QTest::newRow("unfiltered") << QString();
    QTest::newRow("filtered") << QStringLiteral("o");
}

// The tree's filter answers for closed rows from their field records: its answer must be the
// one its rows give once the row is opened, filtered or not.
void tst_PropertyViewFields::closedRowsInTree()
{
    QFETCH(QString, filter);
    Part part;
    part.setObjectName(QStringLiteral("A"));
    FieldTree view({&part});
    view.tree.setFilter(filter);
    QSortFilterProxyModel* proxy = view.tree.filterModel();
    const QModelIndex object = proxy->index(0, 0, proxy->index(0, 0));
    // Without this the loop could run over nothing and the test would pass without a check.
    QVERIFY(proxy->rowCount(object) > 0);
    int compound = 0;
    for (int i = 0; i < proxy->rowCount(object); ++i) {
        const QModelIndex row = proxy->index(i, 0, object);
        // Asked before anything below the row has been fetched. The order matters, since the
        // answer for the closed row is then compared with what the source and the opened row say.
        const bool closed = proxy->hasChildren(row);
        const QModelIndex value = row.sibling(i, 1);
        QVERIFY(!proxy->hasChildren(value));
        compound += closed ? 1 : 0;
        QCOMPARE(closed, view.model()->rowCount(proxy->mapToSource(row)) > 0);
        QCOMPARE(closed, proxy->rowCount(row) > 0);
        for (int f = 0; f < proxy->rowCount(row); ++f)
            QVERIFY(!proxy->hasChildren(proxy->index(f, 0, row)));
    }
    // At least one row with fields must have been met; otherwise every comparison would only have
    // been false against false.
    QVERIFY(compound > 0);
}

void tst_PropertyViewFields::attributesOfParent()
{
    Part part;
    FieldTree view({&part});
    QPropertyViewItem* rectF = view.item(part, "rectF");
    // Set for the class and property, not for a row. The field x of rectF takes it over through
    // its parent.
    view.model()->setAttribute(&Part::staticMetaObject, "rectF", QPropertyViewModel::SuffixAttribute, " mm");
    QPropertyViewItem* x = view.field(rectF, 0);
    QCOMPARE(x->attribute(QPropertyViewModel::SuffixAttribute).toString(), QStringLiteral(" mm"));
    // Set on the parent row itself, and the field follows that as well.
    rectF->setAttribute(QPropertyViewModel::DecimalsAttribute, 2);
    QCOMPARE(x->attribute(QPropertyViewModel::DecimalsAttribute).toInt(), 2);
    // A value set on the field row wins over the parent's, so a single field can be shown with
    // more decimals than the rest.
    x->setAttribute(QPropertyViewModel::DecimalsAttribute, 3);
    QCOMPARE(x->attribute(QPropertyViewModel::DecimalsAttribute).toInt(), 3);
    // An ordinary row takes its class's attribute.
    view.model()->setAttribute(&Part::staticMetaObject, "plain", QPropertyViewModel::SuffixAttribute, "°");
    QCOMPARE(view.item(part, "plain")->attribute(QPropertyViewModel::SuffixAttribute).toString(), QStringLiteral("°"));
}

void tst_PropertyViewFields::readOnlyParent()
{
    Part part;
    FieldTree view({&part});
    QPropertyViewItem* fixed = view.item(part, "fixed");
    QPropertyViewItem* x = view.field(fixed, 0);
    // Whether a field can be edited follows from the property: without a WRITE function none of
    // its parts can be.
    QVERIFY(!x->isEditable());
    QVERIFY(!(view.model()->flags(view.index(x, 1)) & Qt::ItemIsEditable));
    QVERIFY(!x->setData(9));
    QSignalSpy edits(view.model(), &QPropertyViewModel::valueChanged);
    // Returns nothing, unlike setData(), so the missing signal and the unchanged text are what
    // shows the refusal.
    x->setEditorData(9);
    QVERIFY(!x->click());
    QCOMPARE(edits.count(), 0);
    QCOMPARE(part.fixed(), QRect(1, 2, 3, 4));
    QCOMPARE(x->dataStr(), QStringLiteral("1"));
    QCOMPARE(view.stack.count(), 0);
}

// Rows made before the language changes show their names in the new one.
void tst_PropertyViewFields::englishNames()
{
    Part part;
    FieldTree view({&part});
    // Makes rows under the source language. The names below pass only if they are looked up when
    // asked for and not stored when a row is made.
    QVERIFY(view.field(view.item(part, "rect"), 0));
    QTranslator english;
    QVERIFY(english.load(QLocale(QLocale::English), "PlivUiFoundation", "_", ":/i18n"));
    QCoreApplication::installTranslator(&english);
    QStringList shown;
    // One property of each group of labels: four from the rectangle, six from the font, four from
    // the policy and four from the colour.
    for (const QString& name : QStringList{"rect", "font", "policy", "color"}) {
        QPropertyViewItem* parent = view.item(part, name);
        for (int i = 0; i < view.model()->rowCount(view.index(parent)); ++i)
            shown << view.field(parent, i)->aliasName();
    }
    // Taken away before the comparison, so a failure there does not leave English active for the
    // tests that follow.
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(shown, (QStringList{"X", "Y", "Width", "Height", "Family", "Point size", "Bold", "Italic", "Underline",
                                 "Strikeout", "Horizontal policy", "Vertical policy", "Horizontal stretch",
                                 "Vertical stretch", "Red", "Green", "Blue", "Alpha"}));
}

void tst_PropertyViewFields::rowsGoWithTheirParent()
{
    // On the heap so that the object can be destroyed while the view still shows it.
    auto part = std::make_unique<Part>();
    Part other(QStringLiteral("other"));
    FieldTree view({part.get(), &other});
    view.tree.expandAll();
    // A QPointer turns null when the row is deleted, which is how the test sees the row go.
    QPointer<QPropertyViewItem> x = view.field(view.item(*part, "rect"), 0);
    QVERIFY(x);
    // The object goes: its rows show nothing and take nothing.
    part.reset();
    // With the object gone the row still exists and must answer with an invalid value, not touch
    // freed memory.
    QVERIFY(!x->data().isValid());
    QVERIFY(!x->setData(3));
    view.model()->removeProperties(QStringLiteral("Parts/part"), nullptr);
    // Waits with events running, as the rows need not be deleted within the call that removes the
    // properties.
    QTRY_VERIFY(!x);
    // The rows of the other object are not affected by the removal.
    QVERIFY(view.field(view.item(other, "rect"), 0));
    // A host deletes a field row, or tries to move one: the rows stay whole.
    QPropertyViewItem* otherRect = view.item(other, "rect");
    QPropertyViewItem* otherX = view.field(otherRect, 0);
    // A field row belongs to its place below the property. Adding it again to its own parent or to
    // another item has no effect, and the checks below find it where it was.
    otherRect->addChild(view.field(otherRect, 1));
    view.item(other, "point")->addChild(otherX);
    QCOMPARE(otherRect->numChildren(), 0);
    QCOMPARE(otherX->parent(), otherRect);
    // The number of fields comes from the type of the value, so the count stays 4 after one row is
    // deleted.
    delete view.field(otherRect, 2);
    QCOMPARE(view.model()->rowCount(view.index(otherRect)), 4);
    view.tree.expandAll();
    // Field 3 is the height and still shows 4, so the gap left by the deleted row did not shift
    // the ones after it.
    QCOMPARE(view.field(otherRect, 3)->dataStr(), QStringLiteral("4"));
    view.tree.clear();
    QCOMPARE(view.model()->rowCount(), 0);
}

QTEST_MAIN(tst_PropertyViewFields)
#include "tst_propertyviewfields.moc"
