// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "propertyobjects.h"

#include <PlivUiFoundation/PropertyView/QUtil.h>

#include <QtTest/QtTest>

#include <climits>

// Which object an addressing row runs on.
enum class Target {
    // The rows name an object instead of holding a pointer to it; target() turns the name into one
    // of the fixture's members.
    Sample,
    Plain,
    Null
};
// QTest::addColumn stores the value in a typed column and needs the type declared to Qt.
Q_DECLARE_METATYPE(Target)

// Redeclares its base class's "count": the two are different properties with one name.
class RedeclaringObject : public BaseObject
{
    Q_OBJECT
    Q_PROPERTY(int count MEMBER m_ownCount)

public:
    // 40 against the base class's 7 tells which of the two properties was reached.
    int m_ownCount = 40;
};

// The tests read the two shared members and expect their initial values. Those that write use a
// local object, so the order in which tests run does not matter.
class tst_QUtilProperties : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void indexAddressing_data();
    void indexAddressing();
    void countsAndLists();
    void dynamicPropertiesAreUnseen();
    void setPropertyValue();
    void redeclaredPropertyByIndex();

    void nameLookup_data();
    void nameLookup();
    void propInfoRecord();
    void propInfoEnumRecord();
    void propInfoFailureLeavesRecord();

    void enumByIndex();
    void enumByIndexOnPlainProperty();
    void stringToEnumSubValue_data();
    void stringToEnumSubValue();
    void stringToFlagValue_data();
    void stringToFlagValue();
    void tclProperty_data();
    void tclProperty();

private:
    // Gives nullptr for Target::Null, which lets one test body cover the null object as well.
    const QObject* target(Target which) const;

    SampleObject m_sample;
    PlainObject m_plain;
};

void tst_QUtilProperties::initTestCase()
{
    // Qt Test runs initTestCase before the data functions and tests, so the types are known to all
    // of them.
    registerTestTypes();
}

const QObject* tst_QUtilProperties::target(Target which) const
{
    switch (which) {
    case Target::Sample: return &m_sample;
    case Target::Plain: return &m_plain;
    case Target::Null: break;
    }
    return nullptr;
}

// Each row pairs an index with its way of counting: inherited true counts from QObject's first
// property, false from the first property of the object's own class.
void tst_QUtilProperties::indexAddressing_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("inherited");
    QTest::addColumn<QString>("name"); // empty: the index is not valid
    QTest::addColumn<QString>("typeName");

    // With inherited set, counting begins at QObject, whose first property is objectName.
    QTest::newRow("absolute 0 is objectName") << Target::Sample << 0 << true << "objectName"
                                              << "QString";
    // Index 2 follows objectName (0) and locked (1).
    QTest::newRow("absolute base property") << Target::Sample << 2 << true << "count"
                                            << "int";
    QTest::newRow("absolute own property") << Target::Sample << 3 << true << "enabledFlag"
                                           << "bool";
    // The same property as absolute index 3 in the row above, counted from SampleObject's first
    // declaration.
    QTest::newRow("own 0 is first own property") << Target::Sample << 0 << false << "enabledFlag"
                                                 << "bool";
    // Own index 13 is the last of 14, which is 16 in absolute counting.
    QTest::newRow("own last") << Target::Sample << 13 << false << "tag"
                              << "Tag";
    // The type name is expected as the declaration spells it, without the class in front.
    QTest::newRow("own enum") << Target::Sample << 11 << false << "mode"
                              << "Mode";
    // One past the last own index. Absolute index 14 would be valid (mode), so the bound must
    // belong to the way of counting.
    QTest::newRow("own index equal to count") << Target::Sample << 14 << false << QString() << QString();
    // One past the last absolute index: 1 property of QObject, 2 of BaseObject and 14 of
    // SampleObject make 17.
    QTest::newRow("absolute index equal to count") << Target::Sample << 17 << true << QString() << QString();
    // Own index -1 plus the offset 3 would be 2, the valid index of count, so a negative index has
    // to be refused before the offset is added.
    QTest::newRow("negative own") << Target::Sample << -1 << false << QString() << QString();
    QTest::newRow("negative absolute") << Target::Sample << -1 << true << QString() << QString();
    // Adding the class offset 3 to INT_MAX would overflow an int, so the range has to be checked
    // before the sum is formed.
    QTest::newRow("huge own index") << Target::Sample << INT_MAX << false << QString() << QString();
    // PlainObject declares nothing itself, so even own index 0 lies outside its range.
    QTest::newRow("no own properties") << Target::Plain << 0 << false << QString() << QString();
    QTest::newRow("inherited through plain class") << Target::Plain << 1 << true << "locked"
                                                   << "bool";
    QTest::newRow("null object") << Target::Null << 0 << true << QString() << QString();
}

void tst_QUtilProperties::indexAddressing()
{
    QFETCH(Target, target);
    QFETCH(int, index);
    QFETCH(bool, inherited);
    QFETCH(QString, name);
    QFETCH(QString, typeName);
    // QFETCH has declared a local variable named target that hides the method, hence the this->.
    const QObject* obj = this->target(target);
    const bool valid = !name.isEmpty();

    // In rows with an invalid index both expected texts are empty, so these two lines also check
    // the failure results.
    QCOMPARE(QUtil::getPropertyName(obj, index, inherited), name);
    QCOMPARE(QUtil::getPropertyTypeName(obj, index, inherited), typeName);
    QCOMPARE(QUtil::getPropertyValue(obj, index, inherited).isValid(), valid);
    if (valid) {
        // Reading by name is an independent way to the same value. It fits here because no two
        // properties of the sample classes share a name.
        QVariant expected = obj->property(name.toLatin1());
        const QMetaObject* meta = obj->metaObject();
        if (meta->property(meta->indexOfProperty(name.toLatin1())).isEnumType())
            expected = expected.toInt(); // Qt 6 holds an enumeration as its own type, Qt 5 as int
        QCOMPARE(QUtil::getPropertyValue(obj, index, inherited), expected);
    } else {
        QCOMPARE(QUtil::getPropertyType(obj, index, inherited), QUtil::VariantType(QMetaType::UnknownType));
    }

    // A default QMetaProperty has no name. On failure it must stay that way, which the empty name
    // of the invalid rows then matches.
    QMetaProperty property;
    QCOMPARE(QUtil::getMetaProperty(obj, index, inherited, property), valid);
    QCOMPARE(QString::fromLatin1(property.name()), name);

    QUtil::PropInfo info;
    // The record is filled from ratio beforehand, so that a failing call can be seen to leave its
    // contents alone.
    info.init(m_sample.metaObject()->property(m_sample.metaObject()->indexOfProperty("ratio")));
    QCOMPARE(QUtil::getPropertyInfo(obj, index, &info, inherited), valid);
    QCOMPARE(info.name(), valid ? name : QStringLiteral("ratio"));
    // A null record gives false even where the index is valid.
    QCOMPARE(QUtil::getPropertyInfo(obj, index, nullptr, inherited), false);
}

void tst_QUtilProperties::countsAndLists()
{
    // The own count excludes the three inherited properties, the full count includes them: 14 + 3
    // = 17.
    QCOMPARE(QUtil::getNumProperties(&m_sample, false), 14);
    QCOMPARE(QUtil::getNumProperties(&m_sample, true), 17);
    QCOMPARE(QUtil::getNumProperties(&m_plain, false), 0);
    QCOMPARE(QUtil::getNumProperties(nullptr, true), 0);

    // The own list of a class without declarations is empty, though its full list has three names,
    // from QObject down to the derived class.
    QCOMPARE(QUtil::getPropertyList(&m_plain, false), QStringList());
    QCOMPARE(QUtil::getPropertyList(&m_plain, true), QStringList({"objectName", "locked", "count"}));
    const QStringList own = QUtil::getPropertyList(&m_sample, false);
    QCOMPARE(own.size(), 14);
    QCOMPARE(own.first(), QStringLiteral("enabledFlag"));
    QCOMPARE(own.last(), QStringLiteral("tag"));
    QCOMPARE(QUtil::getPropertyList(nullptr, true), QStringList());

    // A base class's meta-object lists that class only, though the object is derived.
    QCOMPARE(QUtil::getPropertyList(&m_sample, false, &BaseObject::staticMetaObject),
             QStringList({"locked", "count"}));
    // The full list now starts at QObject but stops at BaseObject: the meta-object passed in
    // decides, not the class of the object.
    QCOMPARE(QUtil::getPropertyList(&m_sample, true, &BaseObject::staticMetaObject),
             QStringList({"objectName", "locked", "count"}));
    // A null meta-object gives an empty list and does not fall back to the object's own.
    QCOMPARE(QUtil::getPropertyList(&m_sample, true, nullptr), QStringList());
    // The object must exist even though the meta-object alone would hold the names.
    QCOMPARE(QUtil::getPropertyList(nullptr, true, &BaseObject::staticMetaObject), QStringList());
}

void tst_QUtilProperties::dynamicPropertiesAreUnseen()
{
    SampleObject obj;
    // For a name that is not declared, QObject::setProperty creates a dynamic property on this one
    // object. The meta-object does not know it, and QUtil is expected to go by the meta-object.
    obj.setProperty("extra", 5);
    QVERIFY(!QUtil::hasProperty(&obj, QStringLiteral("extra")));
    // A value other than the 5 just stored, so that a successful read of the dynamic property
    // would show.
    QVariant value(42);
    QVERIFY(!QUtil::getProperty(&obj, QStringLiteral("extra"), value));
    QCOMPARE(value, QVariant(42));
    QCOMPARE(QUtil::getNumProperties(&obj, false), 14);
    QVERIFY(!QUtil::getPropertyList(&obj, true).contains(QStringLiteral("extra")));
}

void tst_QUtilProperties::setPropertyValue()
{
    SampleObject obj;
    // Absolute index 2 is count. The writes go to a local object, as other tests rely on the
    // shared one.
    QVERIFY(QUtil::setPropertyValue(&obj, 2, 99, true));
    QCOMPARE(obj.count(), 99);
    // Own index 1 is ratio, while absolute index 1 two lines below is the read-only locked. The
    // flag alone decides which property is meant.
    QVERIFY(QUtil::setPropertyValue(&obj, 1, 0.25, false));
    QCOMPARE(obj.m_ratio, 0.25);
    QVERIFY(!QUtil::setPropertyValue(&obj, 1, false, true)); // read-only
    // The invalid cases: one past the own range, a negative index and a null object. Each must
    // give false.
    QVERIFY(!QUtil::setPropertyValue(&obj, 14, 1, false));
    QVERIFY(!QUtil::setPropertyValue(&obj, -1, 1, true));
    QVERIFY(!QUtil::setPropertyValue(nullptr, 0, 1, true));
}

void tst_QUtilProperties::redeclaredPropertyByIndex()
{
    // An index names one property; a look-up by its name would reach the derived one.
    RedeclaringObject obj;
    // Asked of BaseObject's own meta-object, which gives 2. The object's meta-object would find
    // the derived count first and give 3.
    const int baseCount = BaseObject::staticMetaObject.indexOfProperty("count");
    QCOMPARE(QUtil::getPropertyValue(&obj, baseCount, true), QVariant(7));
    QCOMPARE(QUtil::getPropertyValue(&obj, 0, false), QVariant(40));
    // The write must land in m_count and leave m_ownCount at 40. The write to own index 0 below is
    // checked the other way round.
    QVERIFY(QUtil::setPropertyValue(&obj, baseCount, 8, true));
    QCOMPARE(obj.count(), 8);
    QCOMPARE(obj.m_ownCount, 40);
    QVERIFY(QUtil::setPropertyValue(&obj, 0, 41, false));
    QCOMPARE(obj.count(), 8);
    QCOMPARE(obj.m_ownCount, 41);
}

// Found and writable are separate columns because a read-only property is found, yet counts as not
// writable.
void tst_QUtilProperties::nameLookup_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::addColumn<bool>("writable");

    QTest::newRow("own writable") << Target::Sample << "ratio" << true << true;
    QTest::newRow("base read-only") << Target::Sample << "locked" << true << false;
    QTest::newRow("base writable") << Target::Plain << "count" << true << true;
    QTest::newRow("objectName") << Target::Plain << "objectName" << true << true;
    // Names are matched with their case.
    QTest::newRow("case differs") << Target::Sample << "Ratio" << false << false;
    QTest::newRow("undeclared") << Target::Sample << "nothing" << false << false;
    QTest::newRow("empty") << Target::Sample << "" << false << false;
    // QStringLiteral keeps the NUL and the x behind it, so the name has seven characters. Passed
    // on as a C string it would end at the NUL and wrongly match ratio.
    QTest::newRow("embedded NUL") << Target::Sample << QStringLiteral("ratio\0x") << false << false;
    QTest::newRow("null object") << Target::Null << "ratio" << false << false;
}

void tst_QUtilProperties::nameLookup()
{
    QFETCH(Target, target);
    QFETCH(QString, name);
    QFETCH(bool, found);
    QFETCH(bool, writable);
    const QObject* obj = this->target(target);

    QCOMPARE(QUtil::hasProperty(obj, name), found);
    // False for a missing name as well as for a read-only property.
    QCOMPARE(QUtil::hasWritableProperty(obj, name), writable);

    // A failed look-up must leave the caller's variant as it was, not reset it to an invalid one.
    QVariant value(QStringLiteral("untouched"));
    QCOMPARE(QUtil::getProperty(obj, name, value), found);
    QCOMPARE(value, found ? obj->property(name.toLatin1()) : QVariant(QStringLiteral("untouched")));

    QUtil::PropInfo info;
    QCOMPARE(QUtil::getPropInfo(obj, name, &info), found);
    QCOMPARE(info.name(), found ? name : QString());
    // A new record is not writable, so this holds in the rows where nothing is found and the
    // record stays unfilled.
    QCOMPARE(info.isWritable(), writable);
    // Without a record to fill, the call fails even for a name that exists.
    QVERIFY(!QUtil::getPropInfo(obj, name, nullptr));
}

void tst_QUtilProperties::propInfoRecord()
{
    // The state before the first fill: unknown type, empty texts and no enumeration. Other tests
    // use it to see that a failed call has written nothing.
    const QUtil::PropInfo empty;
    QCOMPARE(empty.type(), QUtil::VariantType(QMetaType::UnknownType));
    QVERIFY(empty.name().isEmpty() && empty.typeName().isEmpty());
    QVERIFY(!empty.isWritable() && !empty.isEnumType() && !empty.isFlagType());
    QVERIFY(empty.enumNames().isEmpty());

    QUtil::PropInfo info;
    QVERIFY(QUtil::getPropInfo(&m_sample, QStringLiteral("locked"), &info));
    QCOMPARE(info.type(), QUtil::VariantType(QMetaType::Bool));
    QCOMPARE(info.typeName(), QStringLiteral("bool"));
    QVERIFY(!info.isWritable() && !info.isEnumType());

    // Fills the record that already holds locked. A flag property counts as an enumeration too, so
    // both queries are true.
    QVERIFY(QUtil::getPropInfo(&m_sample, QStringLiteral("options"), &info));
    QCOMPARE(info.typeName(), QStringLiteral("Options"));
    QVERIFY(info.isWritable() && info.isEnumType() && info.isFlagType());
    QCOMPARE(info.enumNames(), QStringList({"OptA", "OptB", "OptC"}));

    // Copies and moves carry everything; a refill replaces the enumeration part.
    QUtil::PropInfo copy(info);
    QUtil::PropInfo moved(std::move(copy));
    QCOMPARE(moved.enumNames(), info.enumNames());
    // The record still holds the keys of options from the move. Filling it from a QString property
    // must drop them, or the look-up of OptA below would succeed.
    QVERIFY(QUtil::getPropInfo(&m_sample, QStringLiteral("label"), &moved));
    QCOMPARE(moved.type(), QUtil::VariantType(QMetaType::QString));
    QVERIFY(moved.enumNames().isEmpty());
    int value = -5;
    QVERIFY(!moved.enumNameValue(QStringLiteral("OptA"), value));
    QCOMPARE(value, -5);
    // copy was moved from above; assigning to it must make it a full record again, including its
    // keys.
    copy = info;
    QVERIFY(copy.enumNameValue(QStringLiteral("OptB"), value));
    QCOMPARE(value, 2);
}

void tst_QUtilProperties::propInfoEnumRecord()
{
    QUtil::PropInfo info;
    QVERIFY(QUtil::getPropInfo(&m_sample, QStringLiteral("mode"), &info));
    // Taken before the record is queried, so the copy has to give the full list of names on its
    // own.
    const QUtil::PropInfo copy(info);
    QVERIFY(info.isEnumType() && !info.isFlagType());
    // Enumeration values are read as int, as Qt 5 reads an enumeration it has not registered.
    QCOMPARE(info.type(), QUtil::VariantType(QMetaType::Int));
    // Every key position is listed under the first key of its value.
    QCOMPARE(info.enumNames(), QStringList({"Zero", "Zero", "Two", "Three"}));
    QCOMPARE(copy.enumNames(), info.enumNames());

    int value = -7;
    QVERIFY(info.enumNameValue(QStringLiteral("Three"), value));
    QCOMPARE(value, 3);
    value = -7;
    // Nought does not occur in the record's list, where its position carries Zero, so its name is
    // not found.
    QVERIFY(!info.enumNameValue(QStringLiteral("Nought"), value));
    // The record compares names with their case, unlike stringToEnumSubValue, which accepts
    // "tHREE".
    QVERIFY(!QUtil::getPropInfoEnumNameValue(info, QStringLiteral("three"), value));
    QCOMPARE(value, -7);
    QVERIFY(QUtil::getPropInfoEnumNameValue(info, QStringLiteral("Two"), value));
    QCOMPARE(value, 2);

    QString name = QStringLiteral("untouched");
    // No key of Mode has the value 1, and the caller's text stays untouched on failure.
    QVERIFY(!info.enumValueName(1, name));
    QVERIFY(!QUtil::getPropInfoEnumValueName(info, 1, name));
    QCOMPARE(name, QStringLiteral("untouched"));
    QVERIFY(QUtil::getPropInfoEnumValueName(info, 0, name));
    QCOMPARE(name, QStringLiteral("Zero"));
}

void tst_QUtilProperties::propInfoFailureLeavesRecord()
{
    QUtil::PropInfo info;
    QVERIFY(QUtil::getPropInfo(&m_sample, QStringLiteral("mode"), &info));
    QVERIFY(!QUtil::getPropInfo(&m_sample, QStringLiteral("missing"), &info));
    // The second way to fail, by an index out of range. Neither this nor the missing name may
    // clear or half fill the record.
    QVERIFY(!QUtil::getPropertyInfo(&m_sample, 99, &info, true));
    QCOMPARE(info.name(), QStringLiteral("mode"));
    // Four positions for three values, since Zero and Nought are both listed.
    QCOMPARE(info.enumNames().size(), 4);
}

void tst_QUtilProperties::enumByIndex()
{
    // Indices into SampleObject's own properties; the absolute ones are higher by 3.
    const int mode = 11;
    const int options = 12;

    QMetaProperty property;
    QMetaEnum enumerator;
    bool isFlag = false;
    QVERIFY(QUtil::getMetaPropertyEnum(&m_sample, options, false, property, enumerator, isFlag));
    QCOMPARE(property.name(), "options");
    QCOMPARE(enumerator.name(), "Options");
    QVERIFY(isFlag);

    // Every key under its own name, appended to what the lists held.
    QStringList names{"kept"};
    // -1 is no value of Mode, so it marks the entry that was there before the call.
    QList<int> values{-1};
    QVERIFY(QUtil::getMetaPropertyEnumNameValues(&m_sample, mode, false, names, values));
    QCOMPARE(names, QStringList({"kept", "Zero", "Nought", "Two", "Three"}));
    QCOMPARE(values, QList<int>({-1, 0, 0, 2, 3}));
    QCOMPARE(QUtil::getMetaPropertyEnumNames(&m_sample, mode, false), QStringList({"Zero", "Nought", "Two", "Three"}));
    // mode + 3 = 14 is the same property in absolute counting.
    QCOMPARE(QUtil::getMetaPropertyEnumValues(&m_sample, mode + 3, true), QList<int>({0, 0, 2, 3}));

    QCOMPARE(QUtil::getPropertyEnumName(&m_sample, mode, false), QStringLiteral("Mode"));
    QCOMPARE(QUtil::getPropertyEnumValue(&m_sample, mode, false), QStringLiteral("Two"));
    // The stored value 5 is 1 | 4, written as its keys joined by a bar.
    QCOMPARE(QUtil::getPropertyEnumValue(&m_sample, options, false), QStringLiteral("OptA|OptC"));
    QVERIFY(QUtil::getPropertyValueIsEnum(&m_sample, options, false));
    QVERIFY(QUtil::getPropertyValueIsFlag(&m_sample, options, false));
    QVERIFY(QUtil::getPropertyValueIsEnum(&m_sample, mode, false));
    QVERIFY(!QUtil::getPropertyValueIsFlag(&m_sample, mode, false));

    int value = 99;
    // 2 | 4 = 6, with keys matched in any case. The old 99 does not enter the result, although
    // stringToEnumValue on a flag property does OR into what it is given.
    QVERIFY(QUtil::enumPropertyStringToValue(&m_sample, options, false, QStringLiteral("OptB|optc"), value));
    QCOMPARE(value, 6);
    // An enumeration without such a key sets the result to -1, where a property that is no
    // enumeration sets 0.
    QVERIFY(!QUtil::enumPropertyStringToValue(&m_sample, mode, false, QStringLiteral("Four"), value));
    QCOMPARE(value, -1);
    QVERIFY(QUtil::enumPropertyStringToValue(&m_sample, mode, false, QStringLiteral("three"), value));
    QCOMPARE(value, 3);

    QString text = QStringLiteral("stale");
    // 3 is 1 | 2 for the flags. Two lines below, the same number is the single key Three for Mode.
    QVERIFY(QUtil::enumPropertyValueToString(&m_sample, options, false, 3, text));
    QCOMPARE(text, QStringLiteral("OptA|OptB"));
    QVERIFY(QUtil::enumPropertyValueToString(&m_sample, mode, false, 3, text));
    QCOMPARE(text, QStringLiteral("Three"));
    // A value no key has is still a success, with no text.
    QVERIFY(QUtil::enumPropertyValueToString(&m_sample, mode, false, 7, text));
    QCOMPARE(text, QString());
}

void tst_QUtilProperties::enumByIndexOnPlainProperty()
{
    const int ratio = 1;
    QMetaProperty property;
    // Filled with Mode, and isFlag set to true, so that the failing call can be seen to leave both
    // alone although it has already set the property.
    QMetaEnum enumerator = SampleObject::staticMetaObject.enumerator(0);
    bool isFlag = true;
    QVERIFY(!QUtil::getMetaPropertyEnum(&m_sample, ratio, false, property, enumerator, isFlag));
    QCOMPARE(property.name(), "ratio"); // set before the property turned out to be no enumeration
    QCOMPARE(enumerator.name(), "Mode");
    QVERIFY(isFlag);

    // With an invalid index not even the property is set.
    QMetaProperty untouched;
    QVERIFY(!QUtil::getMetaPropertyEnum(&m_sample, -1, false, untouched, enumerator, isFlag));
    QVERIFY(!untouched.isValid());

    // Nothing may be appended on failure; the entry from before remains.
    QStringList names{"kept"};
    QList<int> values;
    QVERIFY(!QUtil::getMetaPropertyEnumNameValues(&m_sample, ratio, false, names, values));
    QCOMPARE(names, QStringList({"kept"}));
    QVERIFY(QUtil::getMetaPropertyEnumNames(&m_sample, ratio, false).isEmpty());
    QVERIFY(QUtil::getMetaPropertyEnumValues(&m_sample, ratio, false).isEmpty());
    QVERIFY(QUtil::getPropertyEnumName(&m_sample, ratio, false).isEmpty());
    QVERIFY(QUtil::getPropertyEnumValue(&m_sample, ratio, false).isEmpty());

    // 99 is neither of the two failure results, 0 and -1, so the check proves that the call wrote
    // its result.
    int value = 99;
    QVERIFY(!QUtil::enumPropertyStringToValue(&m_sample, ratio, false, QStringLiteral("Two"), value));
    QCOMPARE(value, 0);
    value = 99;
    QVERIFY(!QUtil::enumPropertyStringToValue(nullptr, 0, false, QStringLiteral("Two"), value));
    QCOMPARE(value, 0);
    QString text = QStringLiteral("stale");
    // Unlike the look-ups in PropInfo, this one clears the text when it fails.
    QVERIFY(!QUtil::enumPropertyValueToString(&m_sample, ratio, false, 2, text));
    QCOMPARE(text, QString());

    // Parsing against no enumerator at all fails safely.
    value = 99;
    // -1 here and not 0: these two functions report a missing enumerator just as they report an
    // unknown key.
    QVERIFY(!QUtil::stringToEnumValue(QStringLiteral("Two"), QMetaProperty(), value));
    QCOMPARE(value, -1);
    value = 99;
    QVERIFY(!QUtil::stringToEnumSubValue(QStringLiteral("Two"), QMetaEnum(), value));
    QCOMPARE(value, -1);
}

// Failing rows expect -1, because the function writes its result in either case.
void tst_QUtilProperties::stringToEnumSubValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("matched");
    QTest::addColumn<int>("value");

    QTest::newRow("exact key") << "Two" << true << 2;
    // Keys are compared without regard to case.
    QTest::newRow("any case") << "tHREE" << true << 3;
    QTest::newRow("first of shared value") << "zero" << true << 0;
    // Each value is known by its first key, so Nought is refused although it is declared.
    QTest::newRow("later key of shared value") << "Nought" << false << -1;
    // Digits are not read as a value, even where a key has that value.
    QTest::newRow("digits") << "2" << false << -1;
    // The text is not trimmed, so the leading blank makes it a different word.
    QTest::newRow("blanks kept") << " Two" << false << -1;
    QTest::newRow("unknown") << "Four" << false << -1;
    QTest::newRow("empty") << "" << false << -1;
}

void tst_QUtilProperties::stringToEnumSubValue()
{
    QFETCH(QString, text);
    QFETCH(bool, matched);
    QFETCH(int, value);
    const QMetaEnum enumerator = SampleObject::staticMetaObject.enumerator(
        SampleObject::staticMetaObject.indexOfEnumerator("Mode"));

    // 42 is in none of the rows and shows that a failure overwrites the result with -1.
    int result = 42;
    QCOMPARE(QUtil::stringToEnumSubValue(text, enumerator, result), matched);
    QCOMPARE(result, value);

    // Through the property, a plain enumeration behaves the same.
    const QMetaProperty property = SampleObject::staticMetaObject.property(
        SampleObject::staticMetaObject.indexOfProperty("mode"));
    // Set again, since the call above has already stored the expected value.
    result = 42;
    QCOMPARE(QUtil::stringToEnumValue(text, property, result), matched);
    QCOMPARE(result, value);
}

// For flags the parts are ORed into the value the caller passes in. The column before is that
// starting value and comes back unchanged when no part matches.
void tst_QUtilProperties::stringToFlagValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("before");
    QTest::addColumn<bool>("matched");
    QTest::addColumn<int>("value");

    QTest::newRow("two keys") << "OptA|OptB" << 0 << true << 3;
    QTest::newRow("lower case") << "opta|optb" << 0 << true << 3;
    // One known part is enough for success: Bogus adds nothing and OptA gives 1.
    QTest::newRow("bogus part skipped") << "OptA|Bogus" << 0 << true << 1;
    // Bars at the ends or in a row produce empty parts, which do not count as unknown keys.
    QTest::newRow("empty parts dropped") << "|OptC||" << 0 << true << 4;
    // The parts are "OptA " and " OptB", blanks included, and neither is a key.
    QTest::newRow("blanks stay in parts") << "OptA | OptB" << 0 << false << 0;
    QTest::newRow("empty") << "" << 0 << false << 0;
    // 4 | 1 = 5. A caller who wants the text's value alone has to pass 0.
    QTest::newRow("ORed into previous value") << "OptA" << 4 << true << 5;
    // No part matches, so the 4 stays. A plain enumeration would receive -1 here.
    QTest::newRow("failure keeps previous value") << "x" << 4 << false << 4;
}

void tst_QUtilProperties::stringToFlagValue()
{
    QFETCH(QString, text);
    QFETCH(int, before);
    QFETCH(bool, matched);
    QFETCH(int, value);
    const QMetaProperty property = SampleObject::staticMetaObject.property(
        SampleObject::staticMetaObject.indexOfProperty("options"));

    int result = before;
    QCOMPARE(QUtil::stringToEnumValue(text, property, result), matched);
    QCOMPARE(result, value);
}

// Enumerations and flags are expected as text, other properties in their own type.
void tst_QUtilProperties::tclProperty_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("options");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("enumeration") << "mode" << 1 << QVariant(QStringLiteral("Two"));
    QTest::newRow("flags") << "options" << 5 << QVariant(QStringLiteral("OptA|OptC"));
    // 0 has no key, so the text is empty, but the result must still be a QString and not an
    // invalid variant.
    QTest::newRow("flags without bits") << "options" << 0 << QVariant(QString());
    QTest::newRow("plain property") << "count" << 1 << QVariant(7);
}

void tst_QUtilProperties::tclProperty()
{
    QFETCH(QString, name);
    QFETCH(int, options);
    QFETCH(QVariant, value);

    SampleObject obj;
    // Set in every row, but it affects the result only where options is the property being read.
    obj.m_options = SampleObject::Options(options);
    QVariant result;
    QVERIFY(QUtil::getTclProperty(&obj, name, result));
    QCOMPARE(result, value);
    // Comparing two variants may convert between types in Qt 5, so the type is checked separately.
    QCOMPARE(result.userType(), value.userType());

    // Both failures, a missing name and a null object, must leave this text in place.
    result = QStringLiteral("untouched");
    QVERIFY(!QUtil::getTclProperty(&obj, QStringLiteral("missing"), result));
    QVERIFY(!QUtil::getTclProperty(nullptr, name, result));
    QCOMPARE(result, QVariant(QStringLiteral("untouched")));
}

// Creates a QCoreApplication only, so nothing in these tests may depend on a running GUI
// application.
QTEST_GUILESS_MAIN(tst_QUtilProperties)
#include "tst_qutilproperties.moc"
