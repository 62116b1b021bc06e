// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PropertyViewFixture.h"

#include <PlivUiFoundation/PropertyView/QPropertyViewDelegate.h>

#include <QtGui/QClipboard>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QSpinBox>

#include <climits>

// A drawing part with a count, a length and an angle; a bolt is a part.
class Part : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int count READ count WRITE setCount)
    Q_PROPERTY(double length READ length WRITE setLength)
    Q_PROPERTY(double angle READ angle WRITE setAngle)

public:
    int count() const { return m_count; }
    void setCount(int count) { m_count = count; }
    double length() const { return m_length; }
    void setLength(double length) { m_length = length; }
    double angle() const { return m_angle; }
    void setAngle(double angle) { m_angle = angle; }

private:
    int m_count = 42;
    // Has five decimals so that rounding and padding can both be seen: 2 decimals give 1.23, none
    // gives 1, and 7 give 1.2345600.
    double m_length = 1.23456;
    double m_angle = 90;
};

// Adds no property. Its own meta-object is the point: attributes can be set for Bolt apart from
// Part, while the properties are inherited.
class Bolt : public Part
{
    Q_OBJECT
};

namespace {

// Keeps the texts the delegate draws in value cells.
class ValueTexts : public QPropertyViewDelegate
{
public:
    using QPropertyViewDelegate::QPropertyViewDelegate;
    // Mutable because drawDisplay() is const. It grows with each paint, so paintedTexts() empties
    // it first.
    mutable QStringList texts;

protected:
    // Records the text as it arrives for drawing, after any decimals and suffix have been applied,
    // and then paints as usual.
    void drawDisplay(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                     const QString& text) const override
    {
        texts << text;
        QPropertyViewDelegate::drawDisplay(painter, option, rect, text);
    }
};

using Attributes = QMap<int, QVariant>;

// Sets them one by one on the item itself, in ascending order of the keys. The map uses int keys,
// hence the cast back to Attribute.
void setAttributes(QPropertyViewItem* item, const Attributes& attributes)
{
    for (auto it = attributes.constBegin(); it != attributes.constEnd(); ++it)
        item->setAttribute(QPropertyViewModel::Attribute(it.key()), it.value());
}

} // namespace

// Lets the map travel as a test data column. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Attributes)

class tst_PropertyViewAttributes : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void lookup();
    void invalidValueRemoves();
    void shownText_data();
    void shownText();
    void editorSettings_data();
    void editorSettings();
    void textFormsKeepStatedTexts();
    void settingRepaintsShownRows();
    void openEditorKeepsItsValue();

private:
    QPropertyViewItem* add(QObject* obj, const QString& name);
    QStringList paintedTexts();

    std::unique_ptr<ShownTree> shown;
    // This pointer and model are borrowed from the tree in shown. Both dangle after cleanup()
    // until the next init() sets them again.
    ValueTexts* texts = nullptr;
    QPropertyViewModel* model = nullptr;
};

void tst_PropertyViewAttributes::init()
{
    shown = std::make_unique<ShownTree>();
    // The tree is made the parent because setItemDelegate() does not take ownership.
    texts = new ValueTexts(&shown->tree);
    shown->tree.setItemDelegate(texts);
    model = shown->tree.propertyModel();
}

void tst_PropertyViewAttributes::cleanup()
{
    shown.reset();
}

QPropertyViewItem* tst_PropertyViewAttributes::add(QObject* obj, const QString& name)
{
    // The empty path puts the row at the top level, where it is painted without anything having to
    // be expanded.
    return model->addProperty(QString(), obj, name, QString());
}

QStringList tst_PropertyViewAttributes::paintedTexts()
{
    // Without this, texts from earlier paints would remain and a contains() check could pass on an
    // outdated one.
    texts->texts.clear();
    // grab() renders at once, so the result does not depend on when the next paint event arrives.
    // Only rows within the viewport are recorded.
    shown->tree.viewport()->grab();
    return texts->texts;
}

void tst_PropertyViewAttributes::lookup()
{
    Part part;
    Bolt bolt;
    const QMetaObject* partClass = &Part::staticMetaObject;
    const QMetaObject* boltClass = &Bolt::staticMetaObject;
    const auto suffix = QPropertyViewModel::SuffixAttribute;
    // Set on the class before any row exists; the rows added next have to pick it up.
    model->setAttribute(partClass, QStringLiteral("length"), suffix, QStringLiteral(" mm"));
    QPropertyViewItem* partLength = add(&part, QStringLiteral("length"));
    QPropertyViewItem* boltLength = add(&bolt, QStringLiteral("length"));
    QPropertyViewItem* boltAngle = add(&bolt, QStringLiteral("angle"));

    // A class's attribute holds for its subclasses, through the tree as through the model.
    QCOMPARE(shown->tree.attribute(boltClass, QStringLiteral("length"), suffix), QVariant(QStringLiteral(" mm")));
    QCOMPARE(boltLength->attribute(suffix), QVariant(QStringLiteral(" mm")));
    // The suffix belongs to the pair of class and property, so another property of the same bolt
    // does not get it.
    QVERIFY(!boltAngle->attribute(suffix).isValid());

    // The subclass's own wins for its rows only.
    shown->tree.setAttribute(boltClass, QStringLiteral("length"), suffix, QStringLiteral(" in"));
    // " in" was set for Bolt, so the bolt's row changes while the part's row still answers with
    // Part's " mm".
    QCOMPARE(boltLength->attribute(suffix), QVariant(QStringLiteral(" in")));
    QCOMPARE(partLength->attribute(suffix), QVariant(QStringLiteral(" mm")));

    // An item's own wins over every class's.
    partLength->setAttribute(suffix, QStringLiteral(" cm"));
    QCOMPARE(partLength->attribute(suffix), QVariant(QStringLiteral(" cm")));
    // Setting " cm" on the item must not write through to the class.
    QCOMPARE(model->attribute(partClass, QStringLiteral("length"), suffix), QVariant(QStringLiteral(" mm")));
}

void tst_PropertyViewAttributes::invalidValueRemoves()
{
    Bolt bolt;
    const QMetaObject* partClass = &Part::staticMetaObject;
    const QMetaObject* boltClass = &Bolt::staticMetaObject;
    const auto decimals = QPropertyViewModel::DecimalsAttribute;
    const auto step = QPropertyViewModel::SingleStepAttribute;
    QPropertyViewItem* length = add(&bolt, QStringLiteral("length"));
    // Three levels are filled for decimals: 2 on Part, 3 on Bolt and 4 on the item. Removing them
    // from the item upwards makes the answer go 4, 3, 2 and then invalid.
    model->setAttribute(partClass, QStringLiteral("length"), decimals, 2);
    model->setAttribute(boltClass, QStringLiteral("length"), decimals, 3);
    model->setAttribute(boltClass, QStringLiteral("length"), step, 0.5);
    length->setAttribute(decimals, 4);

    // Removing one attribute leaves the others, and the next one in line answers.
    length->setAttribute(decimals, QVariant());
    QCOMPARE(length->attribute(decimals), QVariant(3));
    model->setAttribute(boltClass, QStringLiteral("length"), decimals, QVariant());
    QCOMPARE(length->attribute(decimals), QVariant(2));
    // The step is stored for the same class and property as the decimals just removed, so this
    // shows that only the one attribute went.
    QCOMPARE(length->attribute(step), QVariant(0.5));
    model->setAttribute(partClass, QStringLiteral("length"), decimals, QVariant());
    QVERIFY(!length->attribute(decimals).isValid());
    // Asked through the class this time: nothing is left for decimals on either class, and the
    // step beside it still answers.
    QVERIFY(!model->attribute(boltClass, QStringLiteral("length"), decimals).isValid());
    QCOMPARE(model->attribute(boltClass, QStringLiteral("length"), step), QVariant(0.5));
}

void tst_PropertyViewAttributes::shownText_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<Attributes>("attributes");
    QTest::addColumn<QString>("text");

    const int decimals = QPropertyViewModel::DecimalsAttribute;
    const int suffix = QPropertyViewModel::SuffixAttribute;
    QTest::newRow("int") << "count" << Attributes() << "42";
    QTest::newRow("int, suffix") << "count" << Attributes{{suffix, " pcs"}} << "42 pcs";
    // Decimals have an effect on real numbers only; 42 does not become 42.00.
    QTest::newRow("int ignores decimals") << "count" << Attributes{{decimals, 2}} << "42";
    QTest::newRow("real") << "length" << Attributes() << "1.23456";
    QTest::newRow("real, decimals") << "length" << Attributes{{decimals, 2}} << "1.23";
    // 0 is a setting of its own and differs from no setting: 1.23456 is shown as 1, not in full.
    QTest::newRow("real, no decimals") << "length" << Attributes{{decimals, 0}} << "1";
    QTest::newRow("real, more decimals") << "length" << Attributes{{decimals, 7}} << "1.2345600";
    QTest::newRow("real, decimals and suffix")
        << "length" << Attributes{{decimals, 1}, {suffix, " mm"}} << "1.2 mm";
    QTest::newRow("real, suffix") << "angle" << Attributes{{suffix, "°"}} << "90°";
    // A value that cannot be read as a number counts as not set, so the full text appears.
    QTest::newRow("decimals that are no number") << "length" << Attributes{{decimals, "many"}} << "1.23456";
}

void tst_PropertyViewAttributes::shownText()
{
    QFETCH(QString, property);
    QFETCH(Attributes, attributes);
    QFETCH(QString, text);

    Part part;
    QPropertyViewItem* item = add(&part, property);
    setAttributes(item, attributes);
    const QStringList painted = paintedTexts();
    // On failure the message lists what was really painted, separated by bars.
    QVERIFY2(painted.contains(text), qPrintable(painted.join(QLatin1Char('|'))));
}

void tst_PropertyViewAttributes::editorSettings_data()
{
    QTest::addColumn<QString>("property");
    // An invalid variant in this column or the next stands for a bound that is not stated.
    QTest::addColumn<QVariant>("minValue");
    QTest::addColumn<QVariant>("maxValue");
    QTest::addColumn<Attributes>("attributes");
    // The expected numbers are doubles for both kinds of editor. The int limits fit exactly, so
    // the integer cases lose nothing.
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("decimals"); // -1 for an integer editor
    QTest::addColumn<QString>("suffix");

    const int decimals = QPropertyViewModel::DecimalsAttribute;
    const int step = QPropertyViewModel::SingleStepAttribute;
    const int minimum = QPropertyViewModel::MinimumAttribute;
    const int maximum = QPropertyViewModel::MaximumAttribute;
    const int suffix = QPropertyViewModel::SuffixAttribute;
    const QVariant none;
    // With no bounds and no attributes the editor accepts the whole range of int.
    QTest::newRow("int as stated") << "count" << none << none << Attributes() << double(INT_MIN) << double(INT_MAX)
                                   << 1.0 << -1 << "";
    QTest::newRow("int bounds as stated") << "count" << QVariant(0) << QVariant(10) << Attributes() << 0.0 << 10.0
                                          << 1.0 << -1 << "";
    QTest::newRow("int attributes") << "count" << none << none
                                    << Attributes{{minimum, 1}, {maximum, 99}, {step, 5}, {suffix, " pcs"}} << 1.0
                                    << 99.0 << 5.0 << -1 << " pcs";
    // Each limit is decided separately: the attribute raises the maximum from 10 to 20, while the
    // minimum 0 still comes from the item's bound.
    QTest::newRow("int attributes win over bounds")
        << "count" << QVariant(0) << QVariant(10) << Attributes{{maximum, 20}} << 0.0 << 20.0 << 1.0 << -1 << "";
    QTest::newRow("real as stated") << "length" << none << none << Attributes() << -1e50 << 1e50 << 1.0 << 6 << "";
    QTest::newRow("real attributes")
        << "length" << none << none
        << Attributes{{minimum, 0.5}, {maximum, 500}, {step, 0.25}, {decimals, 2}, {suffix, " mm"}} << 0.5 << 500.0
        << 0.25 << 2 << " mm";
    // The minimum attribute -180 replaces the bound 0, and the upper bound 90 stays because no
    // maximum attribute is given.
    QTest::newRow("real attributes win over bounds")
        << "angle" << QVariant(0) << QVariant(90) << Attributes{{minimum, -180}, {suffix, "°"}} << -180.0 << 90.0
        << 1.0 << 6 << "°";
    // Texts that are no numbers are passed over one by one, which leaves the same range, step and
    // 6 decimals as with no attributes.
    QTest::newRow("attributes that are no numbers")
        << "length" << none << none << Attributes{{minimum, "low"}, {step, "small"}, {decimals, "few"}} << -1e50
        << 1e50 << 1.0 << 6 << "";
}

void tst_PropertyViewAttributes::editorSettings()
{
    QFETCH(QString, property);
    QFETCH(QVariant, minValue);
    QFETCH(QVariant, maxValue);
    QFETCH(Attributes, attributes);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, step);
    QFETCH(int, decimals);
    QFETCH(QString, suffix);

    Part part;
    QPropertyViewItem* item = add(&part, property);
    item->setMinValue(minValue).setMaxValue(maxValue);
    setAttributes(item, attributes);
    QWidget parent;
    // The editor has two owners, the parent widget and this pointer. Being declared later, the
    // pointer goes first, and the editor then leaves its parent's child list, so it is deleted
    // once.
    std::unique_ptr<QWidget> editor(item->createEditor(&parent));
    // The -1 of the integer rows selects the QSpinBox checks; a QSpinBox has no decimals to
    // compare, so the branch returns early.
    if (decimals < 0) {
        auto* spin = qobject_cast<QSpinBox*>(editor.get());
        QVERIFY(spin);
        QCOMPARE(double(spin->minimum()), minimum);
        QCOMPARE(double(spin->maximum()), maximum);
        QCOMPARE(double(spin->singleStep()), step);
        QCOMPARE(spin->suffix(), suffix);
        return;
    }
    auto* spin = qobject_cast<QDoubleSpinBox*>(editor.get());
    QVERIFY(spin);
    QCOMPARE(spin->minimum(), minimum);
    QCOMPARE(spin->maximum(), maximum);
    QCOMPARE(spin->singleStep(), step);
    QCOMPARE(spin->decimals(), decimals);
    QCOMPARE(spin->suffix(), suffix);
    // The suffix is shown in the editor after the number.
    QCOMPARE(spin->text(), spin->textFromValue(spin->value()) + suffix);
}

void tst_PropertyViewAttributes::textFormsKeepStatedTexts()
{
    Part part;
    QPropertyViewItem* item = add(&part, QStringLiteral("length"));
    item->setAttribute(QPropertyViewModel::DecimalsAttribute, 2);
    item->setAttribute(QPropertyViewModel::SuffixAttribute, QStringLiteral(" mm"));
    // Makes sure that the attributes do take effect on screen; otherwise the checks below would
    // pass for the wrong reason.
    QVERIFY(paintedTexts().contains(QStringLiteral("1.23 mm")));

    const QString stated = QStringLiteral("1.23456");
    QCOMPARE(item->dataStr(), stated);
    QCOMPARE(item->valueTip(false), stated);
    // The long form of the tip may hold more than the value, so it is searched and not compared.
    // The search for "mm" then rules out the suffix.
    QVERIFY(item->valueTip(true).contains(stated));
    QVERIFY(!item->valueTip(true).contains(QStringLiteral("mm")));

    QClipboard* clipboard = QApplication::clipboard();
    // Emptied first, so that text left over from before cannot pass for the copied value.
    clipboard->clear();
    QVERIFY(runMenu(shown->tree, shown->cellCenter(item, 1), QStringLiteral("Copy")).shown);
    QCOMPARE(clipboard->text(), stated);

    // The selection names the row to be printed. It is made through the proxy's index, because the
    // view's selection model works on the proxy.
    shown->tree.selectionModel()->select(shown->proxyIndex(item, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Opened just before printing, so that output from the steps above is not part of the exact
    // comparison.
    StderrCapture capture;
    shown->tree.printSlot();
    QCOMPARE(capture.text(), QStringLiteral("length=1.23456\n"));
}

void tst_PropertyViewAttributes::settingRepaintsShownRows()
{
    Part part;
    Bolt bolt;
    add(&part, QStringLiteral("length"));
    QPropertyViewItem* boltLength = add(&bolt, QStringLiteral("length"));
    QPropertyViewItem* count = add(&bolt, QStringLiteral("count"));
    // The part's and the bolt's length start with the same value, so the number of equal texts
    // tells how many rows have changed their look.
    QCOMPARE(paintedTexts().count(QStringLiteral("1.23456")), 2);
    // Created after the rows were added, so that the counts below come from setting attributes
    // alone.
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);

    // A class's attribute on a filled model: one announcement, and both rows look different.
    model->setAttribute(&Part::staticMetaObject, QStringLiteral("length"), QPropertyViewModel::DecimalsAttribute, 1);
    // One signal has to cover both rows, the bolt's included, although the attribute was set on
    // Part.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(paintedTexts().count(QStringLiteral("1.2")), 2);
    model->setAttribute(&Part::staticMetaObject, QStringLiteral("length"), QPropertyViewModel::DecimalsAttribute, 1);
    // Setting the value that is already there announces nothing.
    QCOMPARE(changed.count(), 1);

    // An item's attribute: its own row.
    count->setAttribute(QPropertyViewModel::SuffixAttribute, QStringLiteral(" pcs"));
    QCOMPARE(changed.count(), 2);
    const QModelIndex row = changed.last().at(0).toModelIndex();
    // The range runs from the name cell to the value cell of the count row, so the other rows are
    // left out.
    QCOMPARE(row, model->indexFromItem(count, 0));
    QCOMPARE(changed.last().at(1).toModelIndex(), model->indexFromItem(count, 1));
    QVERIFY(paintedTexts().contains(QStringLiteral("42 pcs")));
    count->setAttribute(QPropertyViewModel::SuffixAttribute, QStringLiteral(" pcs"));
    QCOMPARE(changed.count(), 2);

    // The row shows one decimal because of Part's attribute. Removing an item attribute that was
    // not set changes neither the look nor the count.
    boltLength->setAttribute(QPropertyViewModel::DecimalsAttribute, QVariant());
    QCOMPARE(changed.count(), 2); // it had none of its own
    // Everything so far went through dataChanged. A reset would make the view drop its selection
    // and expanded rows.
    QCOMPARE(reset.count(), 0);

    // An empty model has nothing to announce.
    shown->tree.clear();
    // Discards whatever clearing the tree may have signalled, so that the zero below speaks for
    // the attribute alone.
    changed.clear();
    model->setAttribute(&Part::staticMetaObject, QStringLiteral("angle"), QPropertyViewModel::SuffixAttribute,
                        QStringLiteral("°"));
    QCOMPARE(changed.count(), 0);
}

void tst_PropertyViewAttributes::openEditorKeepsItsValue()
{
    Part part;
    QPropertyViewItem* item = add(&part, QStringLiteral("count"));
    shown->tree.editItem(item);
    // The cast succeeds because the delegate installed by init() derives from
    // QPropertyViewDelegate.
    auto* delegate = qobject_cast<QPropertyViewDelegate*>(shown->tree.itemDelegate());
    auto* spin = qobject_cast<QSpinBox*>(delegate->getEditor());
    QVERIFY(spin);
    QSignalSpy valueChanged(model, SIGNAL(valueChanged(QObject*, QString)));

    // Repainting for a new look neither stores the shown value nor touches the editor.
    item->setAttribute(QPropertyViewModel::SuffixAttribute, QStringLiteral(" pcs"));
    // The shown value 42 lies above this maximum. Were it applied to the open editor, the spin box
    // would clamp to 5 and could store that, changing the property just by setting a look.
    model->setAttribute(&Part::staticMetaObject, QStringLiteral("count"), QPropertyViewModel::MaximumAttribute, 5);
    QCOMPARE(valueChanged.count(), 0);
    // The open editor keeps the settings it was created with: no suffix, and the full int range
    // checked on the next line.
    QCOMPARE(spin->suffix(), QString());
    QCOMPARE(spin->maximum(), INT_MAX);
}

QTEST_MAIN(tst_PropertyViewAttributes)
#include "tst_propertyviewattributes.moc"
