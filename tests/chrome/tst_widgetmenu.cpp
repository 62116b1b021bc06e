// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/QWidget/QWidgetMenu.h"
#include "PlivUiFoundation/QWidget/QWidgetMenuAction.h"
#include "PlivUiFoundation/QWidget/QWidgetMenuArea.h"

#include <QtTest/QtTest>
#include <QtWidgets/QVBoxLayout>

namespace {

// A widget whose size hint the test chooses.
class HintWidget : public QWidget
{
public:
    explicit HintWidget(QSize hint)
        : m_hint(hint) {}
    QSize sizeHint() const override { return m_hint; }

private:
    QSize m_hint;
};

// Counts the factory calls and still hands back the base class's objects, so the menu under test
// behaves as usual.
class CountingMenu : public QWidgetMenu
{
public:
    QWidgetMenuArea* createArea() const override
    {
        ++areasCreated;
        return QWidgetMenu::createArea();
    }
    QWidgetMenuAction* createAction() override
    {
        ++actionsCreated;
        return QWidgetMenu::createAction();
    }
    // Mutable because createArea() is const and still has to count.
    mutable int areasCreated = 0;
    int actionsCreated = 0;
};

// A subclass whose factory makes no area.
class AreaLessMenu : public QWidgetMenu
{
public:
    QWidgetMenuArea* createArea() const override { return nullptr; }
};

// Records the area's signals from before the menu relays them.
class RecordingMenu : public QWidgetMenu
{
public:
    explicit RecordingMenu(QStringList* events)
        : m_events(events) {}
    QWidgetMenuArea* createArea() const override
    {
        QWidgetMenuArea* area = QWidgetMenu::createArea();
        // A local copy lets the lambdas capture the list pointer itself and not the menu.
        QStringList* events = m_events;
        // These connections are made before the menu receives the area. Qt calls directly
        // connected slots in the order of connection, so the area's entries come ahead of what the
        // menu relays.
        QObject::connect(area, &QWidgetMenuArea::menuShown, [events] { *events << "area shown"; });
        QObject::connect(area, &QWidgetMenuArea::menuHidden, [events] { *events << "area hidden"; });
        return area;
    }

private:
    // Not owned. The list must outlive the menu, so opening() declares it first.
    QStringList* m_events;
};

QWidgetMenuArea* areaOf(const QWidgetMenu& menu)
{
    return menu.getAction()->getArea();
}

// Takes the offset of the action's top left corner as the margin on both sides: an offset of (4,
// 4) gives 8x8, and a 300x200 area then needs a 308x208 menu.
QSize marginsAround(const QWidgetMenu& menu)
{
    const QPoint topLeft = menu.actionGeometry(menu.getAction()).topLeft();
    return QSize(2 * topLeft.x(), 2 * topLeft.y());
}

} // namespace

// Follows a QWidgetMenu through its life: lazy creation of its action and area, sizing, opening
// and closing, painting, and the loss of its widget, area or action. Tests that open the menu wait
// for exposure before they look at geometry, and cleanup() runs after each test.
class tst_QWidgetMenu : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void construction();
    void factoriesRunOnce();
    void hostingAnotherWidget();
    void areaSizeHint();
    void setSize_data();
    void setSize();
    void setSizeWithoutMenu();
    void opening_data();
    void opening();
    void paintStretchesWidget();
    void menuWithoutWidget();
    void hostedWidgetDestroyed();
    void destroyedWhileOpen();
    void clearedMenu();
    void factoryWithoutArea();
};

void tst_QWidgetMenu::cleanup()
{
    // Qt Test calls this after each test, failed ones included; the wait keeps a popup that is
    // still closing from taking the next test's input.
    QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
}

void tst_QWidgetMenu::construction()
{
    QWidgetMenu menu;
    QCOMPARE(menu.objectName(), QStringLiteral("widget_menu"));
    QVERIFY(menu.actions().isEmpty());

    auto* widget = new HintWidget(QSize(50, 40));
    menu.setWidget(widget);
    QCOMPARE(menu.actions().size(), 1);
    QWidgetMenuAction* action = menu.getAction();
    QCOMPARE(menu.actions().constFirst(), action);
    QCOMPARE(action->parent(), &menu);
    QCOMPARE(action->getMenu(), &menu);

    QWidgetMenuArea* area = areaOf(menu);
    QCOMPARE(area->objectName(), QStringLiteral("menu_area"));
    QCOMPARE(area->parentWidget(), &menu);
    QCOMPARE(area->getAction(), action);
    QCOMPARE(area->getWidget(), widget);
    // A nameless container sits between the two, so the parent chain is menu, area, container,
    // widget.
    QVERIFY(widget->parentWidget() != area);
    QCOMPARE(widget->parentWidget()->parentWidget(), area);
    QVERIFY(widget->parentWidget()->objectName().isEmpty());

    // Setting the same widget again, or asking for the action again, must not add a second action.
    menu.setWidget(widget);
    menu.getAction();
    QCOMPARE(menu.actions().size(), 1);
}

void tst_QWidgetMenu::factoriesRunOnce()
{
    CountingMenu menu;
    // The first request creates the action. The calls below need the action and its area too, yet
    // both counters have to stay at 1.
    QWidgetMenuAction* action = menu.getAction();
    QCOMPARE(action->getArea(), action->getWidget());
    QCOMPARE(static_cast<QWidget*>(action->getArea()), action->getWidget());
    menu.setWidget(new QWidget);
    menu.resetSize();
    menu.updateAreaSize();
    QCOMPARE(menu.actionsCreated, 1);
    QCOMPARE(menu.areasCreated, 1);
}

void tst_QWidgetMenu::hostingAnotherWidget()
{
    QWidgetMenu menu;
    auto* first = new QWidget;
    auto* second = new QWidget;
    menu.setWidget(first);
    QPointer<QWidget> container = first->parentWidget();
    menu.setWidget(second);
    QCOMPARE(areaOf(menu)->getWidget(), second);
    // The replaced widget is neither deleted nor given back: it stays a child of the same
    // container, which therefore still destroys it.
    QCOMPARE(first->parentWidget(), container.data());
    QCOMPARE(second->parentWidget(), container.data());
}

void tst_QWidgetMenu::areaSizeHint()
{
    QWidgetMenuArea area;
    // QSize(-1, -1) means that no size is stored yet. sizeHint() is not a plain getter: it works
    // out a size, 200x200 without a widget, and stores it for areaSize().
    QCOMPARE(area.areaSize(), QSize(-1, -1));
    QCOMPARE(area.sizeHint(), QSize(200, 200));
    QCOMPARE(area.areaSize(), QSize(200, 200));
    // Without the reset the stored 200x200 would remain, and the hint of the new widget would not
    // be seen.
    area.resetSize();
    QCOMPARE(area.areaSize(), QSize(-1, -1));
    area.setWidget(new HintWidget(QSize(70, 30)));
    QCOMPARE(area.sizeHint(), QSize(70, 30));
    QCOMPARE(area.areaSize(), QSize(70, 30));
}

void tst_QWidgetMenu::setSize_data()
{
    // Each dimension is first raised to 16 and then cut to the widget's hint. In the mixed row 50
    // stays and 500 becomes 80; in the last row 5 becomes 16 and then 10 or 12, so the hint wins
    // over the minimum.
    QTest::addColumn<QSize>("hint");
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("raised to 16") << QSize(100, 80) << QSize(5, 5) << QSize(16, 16);
    QTest::newRow("bounded by the hint") << QSize(100, 80) << QSize(300, 300) << QSize(100, 80);
    QTest::newRow("mixed") << QSize(100, 80) << QSize(50, 500) << QSize(50, 80);
    QTest::newRow("hint below 16") << QSize(10, 12) << QSize(5, 5) << QSize(10, 12);
}

void tst_QWidgetMenu::setSize()
{
    QFETCH(QSize, hint);
    QFETCH(QSize, requested);
    QFETCH(QSize, expected);
    QWidgetMenu menu;
    menu.setWidget(new HintWidget(hint));
    QWidgetMenuArea* area = areaOf(menu);
    area->setSize(requested.width(), requested.height());
    const QSize stored = area->areaSize();
    QCOMPARE(stored, expected);
    // Sizing the area resizes the menu around it at once, without the menu being open.
    QCOMPARE(menu.size(), expected + marginsAround(menu));
}

void tst_QWidgetMenu::setSizeWithoutMenu()
{
    QWidgetMenuArea area;
    area.setSize(40, 8);
    // With no widget there is no upper bound from a hint: 40 stays and 8 is raised to 16. With no
    // menu, the area resizes itself.
    QCOMPARE(area.areaSize(), QSize(40, 16));
    QCOMPARE(area.size(), QSize(40, 16));
}

void tst_QWidgetMenu::opening_data()
{
    QTest::addColumn<bool>("resetFirst");
    QTest::newRow("fresh") << false;
    QTest::newRow("after resetSize") << true;
}

void tst_QWidgetMenu::opening()
{
    QFETCH(bool, resetFirst);
    QStringList events;
    RecordingMenu menu(&events);
    auto* widget = new HintWidget(QSize(300, 200));
    menu.setWidget(widget);
    QWidgetMenuArea* area = areaOf(menu);
    if (resetFirst) {
        // Leaves a small size behind, which resetSize() has to drop for the menu to open at the
        // full 300x200.
        area->setSize(20, 20);
        menu.resetSize();
    }

    QSize sizeWhenShown;
    connect(&menu, &QWidgetMenu::menuShown, this, [&] {
        events << "menu shown";
        // Read inside the handler, to show that the menu already has its final size when the
        // signal arrives and not only some time later.
        sizeWhenShown = menu.size();
    });
    connect(&menu, &QWidgetMenu::menuHidden, this, [&] { events << "menu hidden"; });

    menu.popup(QPoint(20, 20));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    const QSize expected = QSize(300, 200) + marginsAround(menu);
    QCOMPARE(sizeWhenShown, expected);
    QCOMPARE(events, (QStringList{"area shown", "menu shown"}));
    QCOMPARE(menu.size(), expected);
    QCOMPARE(widget->geometry(), QRect(0, 0, 300, 200));
    QVERIFY(widget->isVisible());

    menu.hide();
    // No wait is needed: hide() delivers both signals before it returns.
    QCOMPARE(events, (QStringList{"area shown", "menu shown", "area hidden", "menu hidden"}));
}

void tst_QWidgetMenu::paintStretchesWidget()
{
    QWidgetMenu menu;
    auto* widget = new HintWidget(QSize(120, 90));
    auto* layout = new QVBoxLayout(widget);
    auto* child = new QWidget;
    layout->addWidget(child);
    menu.setWidget(widget);
    menu.popup(QPoint(20, 20));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    // grab() makes the menu paint itself, the step this test is about. With the area at its hinted
    // size the widget keeps 120x90.
    menu.grab();
    QCOMPARE(widget->size(), QSize(120, 90));

    menu.setFixedWidth(menu.width() + 60);
    // The area follows the wider menu only once the layout has been redone, so wait for it before
    // painting again. The widget then measures 120 + 60 = 180.
    QTRY_COMPARE(areaOf(menu)->width(), menu.actionGeometry(menu.getAction()).width());
    menu.grab();
    QCOMPARE(widget->size(), areaOf(menu)->size());
    QCOMPARE(widget->width(), 180);
    // The inner layout may place its child on a later event, hence the retry.
    QTRY_COMPARE(child->width(), widget->width() - layout->contentsMargins().left() - layout->contentsMargins().right());
    menu.hide();
}

void tst_QWidgetMenu::menuWithoutWidget()
{
    QWidgetMenu menu;
    QSignalSpy shown(&menu, SIGNAL(menuShown()));
    QSignalSpy hidden(&menu, SIGNAL(menuHidden()));
    menu.getAction();
    menu.popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    menu.grab();
    menu.updateAreaSize();
    QCOMPARE(shown.count(), 1);
    menu.hide();
    QCOMPARE(hidden.count(), 1);
}

void tst_QWidgetMenu::hostedWidgetDestroyed()
{
    QWidgetMenu menu;
    auto* widget = new HintWidget(QSize(60, 60));
    menu.setWidget(widget);
    // Deletes the widget behind the menu's back; the area must report null and the menu must still
    // open, paint and close.
    delete widget;
    QCOMPARE(areaOf(menu)->getWidget(), nullptr);
    menu.popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    menu.grab();
    menu.hide();
}

void tst_QWidgetMenu::destroyedWhileOpen()
{
    auto* menu = new QWidgetMenu;
    QPointer<QWidget> widget = new HintWidget(QSize(60, 60));
    menu->setWidget(widget);
    QPointer<QWidgetMenuArea> area = areaOf(*menu);
    menu->popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    delete menu;
    // The QPointers turn null as soon as their objects die, so this shows that deleting the open
    // menu takes the area and the hosted widget with it.
    QVERIFY(!area);
    QVERIFY(!widget);
    // Runs any deletion still queued, so that a leftover one acts within this test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_QWidgetMenu::clearedMenu()
{
    QWidgetMenu menu;
    QPointer<QWidget> widget = new HintWidget(QSize(60, 60));
    menu.setWidget(widget);
    QPointer<QWidgetMenuAction> action = menu.getAction();
    menu.clear();
    // Objects released with deleteLater() die only when this event is handled, so it is sent here
    // before the pointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!action);
    QVERIFY(!widget);

    // After clear() the next request builds a new action, and the menu can be opened again.
    QVERIFY(menu.getAction());
    QCOMPARE(menu.actions().size(), 1);
    menu.popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    menu.hide();
}

void tst_QWidgetMenu::factoryWithoutArea()
{
    AreaLessMenu menu;
    auto* widget = new QWidget;
    menu.setWidget(widget);
    menu.resetSize();
    menu.updateAreaSize();
    QCOMPARE(menu.getAction()->getArea(), nullptr);
    menu.popup(QPoint(10, 10));
    menu.grab();
    menu.hide();
    // No area took the widget over, so the test deletes it itself.
    delete widget;
}

QTEST_MAIN(tst_QWidgetMenu)
#include "tst_widgetmenu.moc"
