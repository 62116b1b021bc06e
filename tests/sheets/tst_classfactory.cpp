// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyWidget/ClassFactory.h"
#include "PlivUiFoundation/PropertyWidget/PropertyWidgetItemDouble.h"
#include "PlivUiFoundation/PropertyWidget/PropertyWidgetItemEnum.h"

#include <QtCore/QProcess>
#include <QtTest/QtTest>

#include <memory>
#include <stdexcept>

namespace {

using Factory = pliv::ClassFactory<PropertyWidgetItem>;

// Both the in-process tests and the arguments and expected output of the probe are built from this
// list, so a name added here is checked in both places.
const QStringList LibraryClasses = {
    QStringLiteral("PropertyWidgetItem"), QStringLiteral("PropertyWidgetItemBool"),
    QStringLiteral("PropertyWidgetItemColor"), QStringLiteral("PropertyWidgetItemDouble"),
    QStringLiteral("PropertyWidgetItemEnum")};

// Q_OBJECT gives the class a meta-object of its own; without it className() would report the base
// class and the tests could not tell the two apart.
class HostEnum : public PropertyWidgetItemEnum
{
    Q_OBJECT
};

// Takes ownership and deletes the item on return. A null item gives a null string, which compares
// equal to the QString() expected in the failing rows.
QString classOf(PropertyWidgetItem* item)
{
    const std::unique_ptr<PropertyWidgetItem> owned(item);
    return owned ? QString::fromLatin1(owned->metaObject()->className()) : QString();
}

} // namespace

// Lets a creator travel through a QVariant, which the test data column and QFETCH below need.
Q_DECLARE_METATYPE(Factory::Creator)

class tst_ClassFactory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs the slots in this order and fills the rows from the matching _data function
    // first. They share the factory behind Factory::Get(), so a test that registers a name must
    // restore or remove it for those after it.
    void createsRegisteredClasses_data();
    void createsRegisteredClasses();
    void factoryItemsHaveTheirDefaults();
    void hostRegistrationReplacesAndUnregisters();
    void unregisteringUnknownNameChangesNothing();
    void failingCreatorsMakeNothing_data();
    void failingCreatorsMakeNothing();
    void loadingTheLibraryRegistersTheItemClasses();
};

void tst_ClassFactory::createsRegisteredClasses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    for (const QString& name : LibraryClasses)
        QTest::newRow(qPrintable(name)) << name << name;
    // Names match exactly: a different case, a trailing blank or an empty name finds no creator.
    QTest::newRow("other case") << "propertywidgetitemdouble" << QString();
    QTest::newRow("trailing blank") << "PropertyWidgetItemDouble " << QString();
    QTest::newRow("empty") << "" << QString();
}

void tst_ClassFactory::createsRegisteredClasses()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QCOMPARE(classOf(Factory::Get()->Create(name.toStdString())), className);
    // The wide-string overload has to find the same class as the narrow one.
    QCOMPARE(classOf(Factory::Get()->Create(name.toStdWString())), className);
}

void tst_ClassFactory::factoryItemsHaveTheirDefaults()
{
    std::unique_ptr<PropertyWidgetItem> made(Factory::Get()->Create(std::string("PropertyWidgetItemDouble")));
    auto* item = qobject_cast<PropertyWidgetItemDouble*>(made.get());
    QVERIFY(item);
    QVERIFY(item->isExpanded()); // the factory's constructor starts expanded
    QVERIFY(!item->value().isValid());
    QVERIFY(item->isAllowZero());
    QVERIFY(item->isAllowNegative());
    QCOMPARE(item->minimum(), -1e50);
    QCOMPARE(item->maximum(), 1e50);
    QCOMPARE(item->singleStep(), 1.0);
    QCOMPARE(item->decimals(), 3);
    // The constructor that takes a caption starts collapsed, unlike the one the factory uses.
    QVERIFY(!PropertyWidgetItemDouble(QStringLiteral("Width")).isExpanded());
}

void tst_ClassFactory::hostRegistrationReplacesAndUnregisters()
{
    Factory* factory = Factory::Get();
    // Registering a name that is already taken succeeds and replaces the creator.
    QVERIFY(factory->RegisterCreateHelper("PropertyWidgetItemEnum", [] { return new HostEnum; }));
    QCOMPARE(classOf(factory->Create(std::string("PropertyWidgetItemEnum"))), QStringLiteral("HostEnum"));
    // Also puts the library's class back under its name, which the later tests over LibraryClasses
    // rely on.
    QVERIFY(factory->RegisterCreateHelper("PropertyWidgetItemEnum", [] { return new PropertyWidgetItemEnum; }));
    QCOMPARE(classOf(factory->Create(std::string("PropertyWidgetItemEnum"))), QStringLiteral("PropertyWidgetItemEnum"));

    QVERIFY(factory->RegisterCreateHelper("HostEnum", [] { return new HostEnum; }));
    QCOMPARE(classOf(factory->Create(std::wstring(L"HostEnum"))), QStringLiteral("HostEnum"));
    QVERIFY(factory->UnRegisterCreateHelper("HostEnum"));
    QVERIFY(!factory->Create(std::string("HostEnum")));
}

void tst_ClassFactory::unregisteringUnknownNameChangesNothing()
{
    // Removing a name that was never registered still reports success.
    QVERIFY(Factory::Get()->UnRegisterCreateHelper("NoSuchItem"));
    for (const QString& name : LibraryClasses)
        QCOMPARE(classOf(Factory::Get()->Create(name.toStdString())), name);
}

void tst_ClassFactory::failingCreatorsMakeNothing_data()
{
    QTest::addColumn<Factory::Creator>("creator");
    QTest::newRow("empty") << Factory::Creator();
    QTest::newRow("throwing") << Factory::Creator([]() -> PropertyWidgetItem* { throw std::runtime_error("no"); });
    QTest::newRow("null") << Factory::Creator([]() -> PropertyWidgetItem* { return nullptr; });
    // The creator removes its own entry while Create is still running it, so Create must not
    // depend on that entry once the call has begun.
    QTest::newRow("unregistering itself") << Factory::Creator([]() -> PropertyWidgetItem* {
        Factory::Get()->UnRegisterCreateHelper("Broken");
        return nullptr;
    });
}

void tst_ClassFactory::failingCreatorsMakeNothing()
{
    QFETCH(Factory::Creator, creator);
    Factory* factory = Factory::Get();
    // The result is not checked: whether an empty creator is refused or stored, Create has to
    // return null.
    factory->RegisterCreateHelper("Broken", creator);
    // A non-null marker that is never dereferenced. It makes the check below prove that Create
    // itself returned null.
    PropertyWidgetItem* item = reinterpret_cast<PropertyWidgetItem*>(1);
    try {
        item = factory->Create(std::string("Broken"));
    } catch (...) {
        QFAIL("Create let an exception escape");
    }
    QVERIFY(!item);
    factory->UnRegisterCreateHelper("Broken");
}

void tst_ClassFactory::loadingTheLibraryRegistersTheItemClasses()
{
    // A separate process starts with a registry that this test has not touched, so what it prints
    // comes from loading the library alone.
    QProcess probe;
    QStringList arguments{QStringLiteral(PLIV_LIBRARY_PATH)};
    // HostEnum is a class of this test only, so the probe must answer "-" for it.
    arguments << LibraryClasses << QStringLiteral("HostEnum");
    probe.start(QStringLiteral(PLIV_REGISTRY_PROBE), arguments);
    QVERIFY(probe.waitForFinished(60000));
    const QByteArray errors = probe.readAllStandardError();
    QVERIFY2(probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0, errors.constData());

    QStringList expected;
    // The probe prints the requested name and then the class it got, so a correct line holds the
    // same word twice.
    for (const QString& name : LibraryClasses)
        expected << name + QLatin1Char(' ') + name;
    expected << QStringLiteral("HostEnum -");
    QCOMPARE(QString::fromLatin1(probe.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
}

// The moc output is included below because classes with Q_OBJECT, HostEnum among them, are
// declared in this source file and not in a header.
QTEST_MAIN(tst_ClassFactory)
#include "tst_classfactory.moc"
