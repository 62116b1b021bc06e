// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/TreeWidgetUtils.h"

#include <QtTest/QtTest>
#include <QtWidgets/QTreeWidgetItem>

#include <memory>

using namespace pliv::TreeWidgetUtils;

// Checks helpers that build, search and empty trees of QTreeWidgetItem without any QTreeWidget.
// Node text is kept in column 0 and node data under Qt::UserRole, and the tests read both back
// directly. Building reuses matching nodes, searching goes depth first, and removing detaches
// children without deleting them. The trees are rooted in an item on the stack, whose destructor
// deletes whatever is still attached to it.
class tst_TreeWidgetUtils : public QObject
{
    Q_OBJECT

private slots:
    void buildNewPath();
    void buildBelowExistingNode();
    void buildNothing();
    void find_data();
    void find();
    void findUnderNullWarnsOnce();
    void removeChildren_data();
    void removeChildren();
};

static QTreeWidgetItem* addChild(QTreeWidgetItem* parent, const QString& text, const QVariant& data = QVariant())
{
    // This constructor appends the new item to parent, which then owns it.
    auto* child = new QTreeWidgetItem(parent, QStringList(text));
    if (data.isValid())
        child->setData(0, Qt::UserRole, data);
    return child;
}

void tst_TreeWidgetUtils::buildNewPath()
{
    QTreeWidgetItem root;
    BuildTreeNodes(&root, {L"A", L"B", L"42"});
    QCOMPARE(root.childCount(), 1);
    QTreeWidgetItem* a = root.child(0);
    QCOMPARE(a->text(0), QStringLiteral("A"));
    QCOMPARE(a->childCount(), 1);
    QTreeWidgetItem* b = a->child(0);
    QCOMPARE(b->text(0), QStringLiteral("B"));
    QCOMPARE(b->childCount(), 1);
    QTreeWidgetItem* leaf = b->child(0);
    QCOMPARE(leaf->text(0), QStringLiteral("42"));
    QCOMPARE(leaf->type(), int(QTreeWidgetItem::Type));
    QVERIFY(!a->data(0, Qt::UserRole).isValid());
    QVERIFY(!b->data(0, Qt::UserRole).isValid());
    // Only the last node of the path gets data, its text read as a number: "42" becomes 42. The
    // nodes above it stay without data.
    QCOMPARE(leaf->data(0, Qt::UserRole), QVariant(qulonglong(42)));

    // The same path again finds every node.
    leaf->setData(0, Qt::UserRole, 7);
    BuildTreeNodes(&root, {L"A", L"B", L"42"});
    QCOMPARE(root.childCount(), 1);
    QCOMPARE(a->childCount(), 1);
    QCOMPARE(b->childCount(), 1);
    // The 7 would be 42 again if building rewrote the data of an existing leaf.
    QCOMPARE(leaf->data(0, Qt::UserRole), QVariant(7));
}

void tst_TreeWidgetUtils::buildBelowExistingNode()
{
    QTreeWidgetItem root;
    QTreeWidgetItem* a = addChild(&root, "A", 5);
    addChild(a, "y");
    addChild(&root, "a"); // other case: not the same node
    BuildTreeNodes(&root, {L"A", L"x"});
    QCOMPARE(root.childCount(), 2);
    QCOMPARE(a->data(0, Qt::UserRole), QVariant(5));
    QCOMPARE(a->childCount(), 2);
    QTreeWidgetItem* x = a->child(1);
    QCOMPARE(x->text(0), QStringLiteral("x"));
    // The text "x" is not a number and is stored as 0, not left unset.
    QCOMPARE(x->data(0, Qt::UserRole), QVariant(qulonglong(0)));

    BuildTreeNodes(&root, {L"18446744073709551615"});
    // The largest unsigned 64-bit value; a detour through a signed or narrower type would not keep
    // it.
    QCOMPARE(root.child(2)->data(0, Qt::UserRole), QVariant(qulonglong(18446744073709551615ull)));
}

void tst_TreeWidgetUtils::buildNothing()
{
    QTreeWidgetItem root;
    BuildTreeNodes(&root, {});
    QCOMPARE(root.childCount(), 0);
    // There is nothing to compare: the test passes if a null root is ignored without a crash.
    BuildTreeNodes(nullptr, {L"A"});
}

void tst_TreeWidgetUtils::find_data()
{
    QTest::addColumn<QVariant>("data");
    QTest::addColumn<QString>("expected"); // text of the item found, empty for none
    QTest::newRow("grandchild") << QVariant(3) << "C";
    QTest::newRow("second child") << QVariant(2) << "B";
    QTest::newRow("none") << QVariant(4) << "";
    QTest::newRow("child before its own subtree") << QVariant(1) << "A";
    // Both D and B1 carry 6. D lies one level deeper, but in A's subtree, which is searched
    // completely before B, so a breadth-first search would fail this row.
    QTest::newRow("subtree before next sibling") << QVariant(6) << "D";
    QTest::newRow("deep in a later subtree") << QVariant(9) << "E";
    QTest::newRow("string data") << QVariant("key") << "F";
    QTest::newRow("parent itself is not a candidate") << QVariant(100) << "";
}

void tst_TreeWidgetUtils::find()
{
    QFETCH(QVariant, data);
    QFETCH(QString, expected);
    // root(100) -> A(1) -> C(3), A1(1) -> D(6)
    //           -> B(2) -> B1(6) -> E(9)
    //           -> F("key")
    QTreeWidgetItem root;
    root.setData(0, Qt::UserRole, 100);
    QTreeWidgetItem* a = addChild(&root, "A", 1);
    addChild(a, "C", 3);
    addChild(addChild(a, "A1", 1), "D", 6);
    QTreeWidgetItem* b = addChild(&root, "B", 2);
    addChild(addChild(b, "B1", 6), "E", 9);
    addChild(&root, "F", "key");

    const QTreeWidgetItem* found = FindChildTreeItemByUserData(&root, data);
    // No item gives a null QString, which compares equal to the empty text used for none.
    QCOMPARE(found ? found->text(0) : QString(), expected);
}

static int warningCount = 0;
static QString lastWarning;

// qInstallMessageHandler takes a plain function pointer, so the results go to file-level variables
// instead of captured ones.
static void countWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg) {
        ++warningCount;
        lastWarning = message;
    }
}

void tst_TreeWidgetUtils::findUnderNullWarnsOnce()
{
    warningCount = 0;
    const QtMessageHandler previous = qInstallMessageHandler(countWarnings);
    const QTreeWidgetItem* found = FindChildTreeItemByUserData(nullptr, QVariant(1));
    // Restored before the checks, because a failing QVERIFY returns at once and would leave the
    // handler installed for later tests.
    qInstallMessageHandler(previous);
    QVERIFY(!found);
    QCOMPARE(warningCount, 1);
    QVERIFY2(lastWarning.contains(QStringLiteral("pParentTreeItem 不能为空")), qPrintable(lastWarning));
    QVERIFY2(lastWarning.contains(QStringLiteral("2020-03-20")), qPrintable(lastWarning));
}

void tst_TreeWidgetUtils::removeChildren_data()
{
    QTest::addColumn<int>("children");
    QTest::newRow("three") << 3;
    QTest::newRow("none") << 0;
}

void tst_TreeWidgetUtils::removeChildren()
{
    QFETCH(int, children);
    QTreeWidgetItem root;
    QTreeWidgetItem* parent = addChild(&root, "P");
    std::vector<std::unique_ptr<QTreeWidgetItem>> detached;
    QList<QTreeWidgetItem*> items;
    for (int i = 0; i < children; ++i) {
        items << addChild(parent, QString::number(i));
        addChild(items.last(), "grandchild");
    }

    RemoveChilden(parent);
    // Once detached, the items have no parent to delete them. The unique_ptrs take them over
    // before the first check, so that a failed one cannot leak them.
    for (QTreeWidgetItem* item : items)
        detached.emplace_back(item);
    QCOMPARE(parent->childCount(), 0);
    QCOMPARE(root.childCount(), 1);
    for (int i = 0; i < children; ++i) {
        QVERIFY(!items[i]->parent());
        QCOMPARE(items[i]->text(0), QString::number(i));
        QCOMPARE(items[i]->childCount(), 1); // detached whole
    }
    RemoveChilden(nullptr);
}

QTEST_MAIN(tst_TreeWidgetUtils)
#include "tst_treewidgetutils.moc"
