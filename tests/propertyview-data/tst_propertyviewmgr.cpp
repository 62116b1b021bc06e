// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "testobjects.h"

#include "PlivUiFoundation/PropertyView/QPropertyViewItem.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewMgr.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewModel.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewRealType.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewTree.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>

namespace {

// Number of TagFactory objects now alive, raised by the constructor and lowered by the destructor,
// so a test can tell whether a registry kept or deleted a factory. All tests in this program share
// it, so a factory left behind by one test would upset the counts in the next.
int factoriesAlive = 0;

// The Tag editor, counting its instances and recording the item it is made for.
class TagFactory : public TagLineEditFactory
{
public:
    TagFactory()
        : TagLineEditFactory(QStringLiteral("tagEdit")) { ++factoriesAlive; }
    ~TagFactory() override { --factoriesAlive; }
    QWidget* createEdit(QWidget* parent) override
    {
        // createEdit gets only the parent widget, so the item being edited is read from the
        // manager while the call runs. hostTypeInTree compares it with the item it opened.
        editItem = QPropertyViewMgr::instance()->editItem();
        return TagLineEditFactory::createEdit(parent);
    }
    QPropertyViewItem* editItem = nullptr;
};

// Host type that counts stores and records what is drawn, then forwards to the base class so the
// normal behaviour still takes place.
class TagType : public QPropertyViewType
{
public:
    explicit TagType(bool withEditor = true)
        : withEditor(withEditor) {}
    QPropertyViewEditorFactory* getEditor() const override
    {
        // Each call makes another factory, which the counter shows. Null means the type has no
        // editor of its own.
        return withEditor ? new TagFactory : nullptr;
    }
    bool setEditorData(QPropertyViewItem* item, const QVariant& value) override
    {
        // Counted before the base class decides, so a refused value counts as well.
        ++stores;
        return QPropertyViewType::setEditorData(item, value);
    }
    void draw(QPropertyViewItem* item, const QPropertyViewDelegate* delegate, QPainter* painter,
              const QStyleOptionViewItem& option, const QModelIndex& index, const QVariant& value,
              const QPropertyViewDelegate::ItemState& state) override
    {
        // Sets rather than counters, because one item may be painted several times before the test
        // looks.
        drawnItems.insert(item);
        drawnTexts.insert(value.value<Tag>().text);
        QPropertyViewType::draw(item, delegate, painter, option, index, value, state);
    }
    QString tip(const QVariant& value) override { return QStringLiteral("tag ") + value.value<Tag>().text; }
    QString userName() override { return QStringLiteral("label tag"); }

    bool withEditor;
    int stores = 0;
    QSet<QPropertyViewItem*> drawnItems;
    QSet<QString> drawnTexts;
};

} // namespace

// Tests of the type and editor registries. Qt Test runs the slots in the order declared here, and
// they share the one manager instance, so destroyedRegistry comes last: it deletes that instance
// together with the types added by earlier tests.
class tst_PropertyViewMgr : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { registerTestTypes(); }
    void builtInTypes_data();
    void builtInTypes();
    void userNames();
    void editorRegistryOwnership();
    void freshType();
    void hostTypeInTree();
    void replacingBuiltInType();
    void destroyedRegistry();
};

void tst_PropertyViewMgr::builtInTypes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("registered");
    QTest::newRow("int") << "int" << true;
    QTest::newRow("double") << "double" << true;
    QTest::newRow("QColor") << "QColor" << true;
    QTest::newRow("bool") << "bool" << false;
    QTest::newRow("QString") << "QString" << false;
    // Names are matched by exact case, so "Int" finds nothing although "int" is registered.
    QTest::newRow("wrong case") << "Int" << false;
}

void tst_PropertyViewMgr::builtInTypes()
{
    QFETCH(QString, name);
    QFETCH(bool, registered);
    QPropertyViewMgr* mgr = QPropertyViewMgr::instance();
    QCOMPARE(mgr, QPropertyViewMgr::instance());
    QPropertyViewType* type = mgr->getType(name);
    QCOMPARE(type != nullptr, registered);
    QCOMPARE(mgr->getEditor(name) != nullptr, registered);
    if (type)
        QCOMPARE(type->name(), name);
    if (name == QLatin1String("int")) {
        // The parent is declared before the editor, so the editor is destroyed first and leaves
        // the parent's child list. The other order would delete it twice.
        QWidget parent;
        std::unique_ptr<QWidget> editor(mgr->getEditor(name)->createEdit(&parent));
        QVERIFY(qobject_cast<QSpinBox*>(editor.get()));
    }
}

void tst_PropertyViewMgr::userNames()
{
    QPropertyViewMgr* mgr = QPropertyViewMgr::instance();
    mgr->setUserName(QStringLiteral("int"), QStringLiteral("integer"));
    QCOMPARE(mgr->userName(QStringLiteral("int")), QString()); // the registered type answers first
    // The given name is returned for QFont, and a second call for the same name overwrites the
    // first.
    mgr->setUserName(QStringLiteral("QFont"), QStringLiteral("font"));
    QCOMPARE(mgr->userName(QStringLiteral("QFont")), QStringLiteral("font"));
    // A type nobody named gives an empty string, not its own type name.
    QCOMPARE(mgr->userName(QStringLiteral("QSize")), QString());
    mgr->setUserName(QStringLiteral("QFont"), QStringLiteral("typeface"));
    QCOMPARE(mgr->userName(QStringLiteral("QFont")), QStringLiteral("typeface"));
}

void tst_PropertyViewMgr::editorRegistryOwnership()
{
    // A registry of its own, apart from the manager's. It goes out of scope at the end with one
    // factory still inside, and freshType then expects a count of zero.
    QPropertyViewEditorMgr registry;
    auto* first = new TagFactory;
    registry.setEditor(QStringLiteral("x"), first);
    registry.setEditor(QStringLiteral("x"), first); // the same object again stays alive
    QCOMPARE(factoriesAlive, 1);
    QCOMPARE(registry.getEditor(QStringLiteral("x")), first);
    registry.setEditor(QStringLiteral("x"), new TagFactory); // replaces and deletes the first
    // The second factory raised the count to 2 and deleting the first brought it back to 1.
    QCOMPARE(factoriesAlive, 1);
    // A stored null and a name never stored both read back as null.
    registry.setEditor(QStringLiteral("y"), nullptr);
    QCOMPARE(registry.getEditor(QStringLiteral("y")), nullptr);
    QCOMPARE(registry.getEditor(QStringLiteral("z")), nullptr);
}

void tst_PropertyViewMgr::freshType()
{
    // A type that was not added to the manager has no name yet, and constructing it makes no
    // editor.
    TagType type;
    QCOMPARE(type.margin(), 4);
    QVERIFY(type.name().isEmpty());
    QCOMPARE(factoriesAlive, 0);
}

void tst_PropertyViewMgr::hostTypeInTree()
{
    QPropertyViewMgr* mgr = QPropertyViewMgr::instance();
    auto* type = new TagType;
    // Adding the type gives it its name and fetches its editor, so exactly one factory is alive
    // afterwards.
    mgr->addType(QStringLiteral("Tag"), type);
    QCOMPARE(mgr->getType(QStringLiteral("Tag")), type);
    QCOMPARE(type->name(), QStringLiteral("Tag"));
    QCOMPARE(factoriesAlive, 1);

    Gadget gadget;
    QPropertyViewTree tree;
    tree.addProperty(QStringLiteral("G"), &gadget, QStringLiteral("tag"), QString());
    tree.resize(400, 300);
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    tree.expandAll();
    // Lookup paths join their parts with dots, while the paths used for adding are split at
    // slashes.
    QPropertyViewItem* item = tree.propertyModel()->propertyItem(&gadget, QStringLiteral("G.tag"), false);
    QVERIFY(item);

    // Painting, tool tip and type name go through the host type.
    tree.grab();
    QVERIFY(type->drawnItems.contains(item));
    QVERIFY(type->drawnTexts.contains(QStringLiteral("first")));
    QCOMPARE(item->valueTip(false), QStringLiteral("tag first"));
    QCOMPARE(item->userTypeName(), QStringLiteral("label tag"));

    // Editing goes through the host factory, and every edit is stored at once through the type.
    tree.editItem(item);
    auto* edit = tree.viewport()->findChild<QLineEdit*>(QStringLiteral("tagEdit"));
    QVERIFY(edit);
    // The cast holds because TagType was registered for this name and its getEditor makes a
    // TagFactory.
    auto* factory = static_cast<TagFactory*>(mgr->getEditor(QStringLiteral("Tag")));
    QCOMPARE(factory->editItem, item);
    QCOMPARE(edit->text(), QStringLiteral("first"));
    const int storesBefore = type->stores; // the view loads the editor through the item too
    // Moves the cursor to the end with nothing selected, so the key is appended and "first"
    // becomes "firstX". With the text selected, the key would replace it.
    edit->end(false);
    QTest::keyClicks(edit, QStringLiteral("X"));
    QCOMPARE(type->stores, storesBefore + 1);
    QCOMPARE(gadget.tag().text, QStringLiteral("firstX"));

    // A type without an editor of its own leaves editing to the item's text editor, and the
    // factory registered before is deleted.
    auto* plain = new TagType(false);
    // The open editor came from the factory that addType is about to delete, so it is closed
    // first.
    tree.closeCurrentEditor();
    mgr->addType(QStringLiteral("Tag"), plain);
    QCOMPARE(factoriesAlive, 0);
    QCOMPARE(mgr->getEditor(QStringLiteral("Tag")), nullptr);
    // The replaced type stays usable by whoever still holds it.
    QCOMPARE(type->tip(QVariant::fromValue(Tag{"a"})), QStringLiteral("tag a"));
    tree.editItem(item);
    // The item's own text editor is named "edit", which tells it from the host's "tagEdit".
    auto* text = tree.viewport()->findChild<QLineEdit*>(QStringLiteral("edit"));
    QVERIFY(text);
    QCOMPARE(text->text(), QStringLiteral("firstX"));
}

void tst_PropertyViewMgr::replacingBuiltInType()
{
    QPropertyViewMgr* mgr = QPropertyViewMgr::instance();
    Gadget gadget;
    QPropertyViewModel model;
    // The item exists before either type is swapped in, so the test shows that createEditor
    // follows the type registered at the time of the call.
    QPropertyViewItem* ratio = model.addProperty(QString(), &gadget, QStringLiteral("ratio"), QString());
    QWidget parent;
    mgr->addType(QStringLiteral("double"), new TagType(false));
    std::unique_ptr<QWidget> editor(ratio->createEditor(&parent));
    QVERIFY(qobject_cast<QLineEdit*>(editor.get()));
    // Puts a real type back, since the manager lives on after this test. The same item then gets a
    // spin box again.
    mgr->addType(QStringLiteral("double"), new QPropertyViewRealType);
    editor.reset(ratio->createEditor(&parent));
    QVERIFY(qobject_cast<QDoubleSpinBox*>(editor.get()));
}

void tst_PropertyViewMgr::destroyedRegistry()
{
    // Deleting the registry releases everything it ever held (replaced types included) once,
    // and the next use starts a fresh one.
    delete QPropertyViewMgr::instance();
    QCOMPARE(factoriesAlive, 0);
    QPropertyViewMgr* fresh = QPropertyViewMgr::instance();
    // A fresh manager knows the built-in types again, but a host has to add its own types anew.
    QVERIFY(fresh->getType(QStringLiteral("int")));
    QVERIFY(!fresh->getType(QStringLiteral("Tag")));
}

QTEST_MAIN(tst_PropertyViewMgr)
#include "tst_propertyviewmgr.moc"
