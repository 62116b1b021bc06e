// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/QWidget/QTitleBar.h"

#include <QtTest/QtTest>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <memory>

// Feeds a QTitleBar hand-built mouse events and simulated clicks and compares the signals, child
// widgets and layout with fixed expectations. Qt Test runs the private slots as tests, and a slot
// ending in _data supplies the rows that QFETCH reads in the slot of the same name. The drag tests
// work on bars that are never shown, since events sent directly need no window on screen; tests
// about visibility or clicks wait for the bar to be exposed first.
class tst_TitleBar : public QObject
{
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void initialVisibility();
    void buttonSignals_data();
    void buttonSignals();
    void doubleClick_data();
    void doubleClick();
    void dragStartsInside_data();
    void dragStartsInside();
    void dragEndsWithoutButton();
    void dragWithWindowHeldStill_data();
    void dragWithWindowHeldStill();
    void dragWithWindowFollowing();
    void addAndRemoveWidget_data();
    void addAndRemoveWidget();
};

// Pairs each button's object name with the signal its click must emit. SIGNAL() strings fit a
// const char* table, and QSignalSpy accepts them. The row number is the test parameter of
// buttonSignals, whose loops expect four entries.
static const char* const signalOf[][2] = {
    {"rxtitle_minimize", SIGNAL(minimizeRequested())},
    {"rxtitle_maximize", SIGNAL(maximizeRequested())},
    {"rxtitle_restore", SIGNAL(normalRequested())},
    {"rxtitle_close", SIGNAL(closeRequested())},
};

// A shown bar 300 by 31 with every button visible.
static std::unique_ptr<QTitleBar> shownBar()
{
    auto bar = std::make_unique<QTitleBar>();
    bar->setText("Title");
    bar->setIconVisible(true);
    bar->setRestoreButtonVisible(true);
    bar->resize(300, 31);
    bar->show();
    // Null tells the caller that the window never appeared, since QVERIFY cannot be used in a
    // function that returns a value. Callers check the pointer first.
    if (!QTest::qWaitForWindowExposed(bar.get()))
        return nullptr;
    return bar;
}

// Delivers one mouse event synchronously, so the signals it causes are recorded by the time this
// returns. For a move, button means the button held down, and Qt::NoButton gives a move with none
// held.
static void sendMouse(QWidget* target, QEvent::Type type, const QPoint& local, const QPoint& global,
                      Qt::MouseButton button = Qt::LeftButton)
{
    // In Qt, buttons() is the state after the event, so a press or move includes the held button
    // and a release no longer does. button() names the cause of the event, which a move does not
    // have.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, local, global, type == QEvent::MouseMove ? Qt::NoButton : button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

void tst_TitleBar::names_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::newRow("no prefix") << QString();
    QTest::newRow("dock_") << "dock_";
}

// The prefix applies to the object names of the buttons but not of the labels: with dock_ the
// close button is dock_rxtitle_close while the text stays rxtitle_text.
void tst_TitleBar::names()
{
    QFETCH(QString, prefix);
    const QTitleBar bar(nullptr, prefix.toStdWString());
    QCOMPARE(bar.objectName(), QStringLiteral("pliv_title"));
    QCOMPARE(bar.property("is_pliv_title"), QVariant(true));
    QVERIFY(bar.findChild<QLabel*>("rxtitle_icon"));
    QVERIFY(bar.findChild<QLabel*>("rxtitle_text"));

    // The flags are matched literally, including the doubled m in is_tova_title_mminimize; a
    // property name the bar does not set would read back as an invalid QVariant.
    const struct
    {
        const char* name;
        const char* flag;
        const char* toolTip;
    } buttons[] = {
        {"rxtitle_minimize", "is_tova_title_mminimize", "最小化"},
        {"rxtitle_maximize", "is_tova_title_maximize", "最大化"},
        {"rxtitle_restore", "is_tova_title_restore", "还原"},
        {"rxtitle_close", "is_tova_title_close", "关闭"},
    };
    for (const auto& expected : buttons) {
        const auto* button = bar.findChild<QPushButton*>(prefix + expected.name);
        QVERIFY2(button, expected.name);
        QCOMPARE(button->property(expected.flag), QVariant(true));
        QCOMPARE(button->toolTip(), QString::fromUtf8(expected.toolTip));
        QCOMPARE(button->isFlat(), qstrcmp(expected.name, "rxtitle_minimize") == 0);
        QCOMPARE(button->iconSize(), QSize(16, 16));
        QVERIFY2(!button->icon().isNull(), expected.name); // from the host's resources
        QVERIFY(!button->isWindow());
    }
    QCOMPARE(bar.findChild<QPushButton*>(prefix + "rxtitle_close")->focusPolicy(), Qt::NoFocus);
    QCOMPARE(bar.focusPolicy(), Qt::ClickFocus);
    QCOMPARE(bar.minimumSize(), QSize(100, 31));
}

// isVisible() is false for every child of a hidden window, so the bar has to be shown before the
// defaults can be told apart. The second half changes three of them while the bar is on screen.
void tst_TitleBar::initialVisibility()
{
    QTitleBar bar;
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QVERIFY(!bar.findChild<QLabel*>("rxtitle_icon")->isVisible());
    QVERIFY(!bar.findChild<QPushButton*>("rxtitle_restore")->isVisible());
    QVERIFY(bar.findChild<QLabel*>("rxtitle_text")->isVisible());
    QVERIFY(bar.findChild<QPushButton*>("rxtitle_minimize")->isVisible());
    QVERIFY(bar.findChild<QPushButton*>("rxtitle_maximize")->isVisible());
    QVERIFY(bar.findChild<QPushButton*>("rxtitle_close")->isVisible());

    bar.setTextVisible(false);
    bar.setMaxButtonVisible(false);
    bar.setRestoreButtonVisible(true);
    QVERIFY(!bar.findChild<QLabel*>("rxtitle_text")->isVisible());
    QVERIFY(!bar.findChild<QPushButton*>("rxtitle_maximize")->isVisible());
    QVERIFY(bar.findChild<QPushButton*>("rxtitle_restore")->isVisible());
}

void tst_TitleBar::buttonSignals_data()
{
    QTest::addColumn<int>("button");
    for (int i = 0; i < 4; ++i)
        QTest::newRow(signalOf[i][0]) << i;
}

void tst_TitleBar::buttonSignals()
{
    QFETCH(int, button);
    const auto bar = shownBar();
    QVERIFY(bar);
    // Each spy sits at the index of its signalOf row, so the loop below can expect one emission at
    // the clicked button's index and none elsewhere.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const auto& entry : signalOf)
        spies.push_back(std::make_unique<QSignalSpy>(bar.get(), entry[1]));
    QSignalSpy moves(bar.get(), &QTitleBar::moveRequested);

    QTest::mouseClick(bar->findChild<QPushButton*>(signalOf[button][0]), Qt::LeftButton);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(spies[i]->count(), i == button ? 1 : 0);
    QCOMPARE(moves.count(), 0);
}

void tst_TitleBar::doubleClick_data()
{
    QTest::addColumn<QString>("child");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("expected");
    QTest::newRow("title text") << "rxtitle_text" << int(Qt::LeftButton) << 1;
    QTest::newRow("icon") << "rxtitle_icon" << int(Qt::LeftButton) << 1;
    QTest::newRow("title text, right button") << "rxtitle_text" << int(Qt::RightButton) << 0;
    // A double click over a button must not maximize the window, not even over the maximize button
    // itself.
    for (const auto& entry : signalOf)
        QTest::newRow(entry[0]) << entry[0] << int(Qt::LeftButton) << 0;
}

void tst_TitleBar::doubleClick()
{
    QFETCH(QString, child);
    QFETCH(int, button);
    QFETCH(int, expected);
    const auto bar = shownBar();
    QVERIFY(bar);
    auto* target = bar->findChild<QWidget*>(child);
    QVERIFY(target);
    QSignalSpy maximize(bar.get(), &QTitleBar::maximizeRequested);

    // Where it lands, as a label hands it on or as it would reach the bar past a button.
    const QPoint local = target->rect().center();
    // For a label the bar gets the event only through the label. For a button the bar gets it
    // directly, with the button's centre mapped to bar coordinates, so it has to notice from the
    // position alone that a button is there.
    auto* receiver = qobject_cast<QLabel*>(target) ? target : bar.get();
    const QPoint pos = receiver == target ? local : target->mapTo(bar.get(), local);
    sendMouse(receiver, QEvent::MouseButtonDblClick, pos, receiver->mapToGlobal(pos), Qt::MouseButton(button));
    QCOMPARE(maximize.count(), expected);
}

void tst_TitleBar::dragStartsInside_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<bool>("drags");
    // The bar is 300 by 31, so its rows are 0 to 30. The points pin a margin on the left, top and
    // right where a press starts no drag: x 1 is inside it, x 3 is not. A press on the last row,
    // 30, still drags.
    QTest::newRow("middle") << QPoint(150, 15) << true;
    QTest::newRow("left band") << QPoint(1, 15) << false;
    QTest::newRow("just inside left band") << QPoint(3, 15) << true;
    QTest::newRow("top band") << QPoint(150, 2) << false;
    QTest::newRow("right band") << QPoint(297, 15) << false;
    QTest::newRow("bottom row") << QPoint(150, 30) << true;
}

void tst_TitleBar::dragStartsInside()
{
    QFETCH(QPoint, press);
    QFETCH(bool, drags);
    QTitleBar bar;
    bar.resize(300, 31);
    QSignalSpy moves(&bar, &QTitleBar::moveRequested);

    const QPoint grab = bar.mapToGlobal(press);
    sendMouse(&bar, QEvent::MouseButtonPress, press, grab);
    sendMouse(&bar, QEvent::MouseMove, press + QPoint(5, -2), grab + QPoint(5, -2));
    QCOMPARE(moves.count(), drags ? 1 : 0);
    if (drags) {
        QCOMPARE(moves.at(0).at(0).toPoint(), grab + QPoint(5, -2));
        QCOMPARE(moves.at(0).at(1).toPoint(), QPoint(5, -2));
    }

    // A release ends the drag; moves afterwards request nothing.
    sendMouse(&bar, QEvent::MouseButtonRelease, press, grab);
    // This move claims that the left button is held, so only the release before it can be the
    // reason that no further request comes.
    sendMouse(&bar, QEvent::MouseMove, press + QPoint(20, 0), grab + QPoint(20, 0));
    QCOMPARE(moves.count(), drags ? 1 : 0);
}

void tst_TitleBar::dragEndsWithoutButton()
{
    QTitleBar bar;
    bar.resize(300, 31);
    QSignalSpy moves(&bar, &QTitleBar::moveRequested);
    const QPoint press(150, 15);
    const QPoint grab = bar.mapToGlobal(press);

    // A right-button press starts nothing.
    sendMouse(&bar, QEvent::MouseButtonPress, press, grab, Qt::RightButton);
    sendMouse(&bar, QEvent::MouseMove, press + QPoint(5, 0), grab + QPoint(5, 0), Qt::RightButton);
    QCOMPARE(moves.count(), 0);

    // The release went elsewhere: the first move without the button ends the drag. Such
    // moves reach the bar only when the host has turned mouse tracking on.
    bar.setMouseTracking(true);
    sendMouse(&bar, QEvent::MouseButtonPress, press, grab);
    sendMouse(&bar, QEvent::MouseMove, press + QPoint(5, 0), grab + QPoint(5, 0), Qt::NoButton);
    // The left button is held again, but without a new press the ended drag must not resume.
    sendMouse(&bar, QEvent::MouseMove, press + QPoint(9, 0), grab + QPoint(9, 0));
    QCOMPARE(moves.count(), 0);
}

void tst_TitleBar::dragWithWindowHeldStill_data()
{
    QTest::addColumn<QList<QPoint>>("cursor");    // relative to the grab point
    QTest::addColumn<QList<QPoint>>("requested"); // offset per move, (0, 0) for none
    // The offset is the step since the previous move, but an axis gives 0 while its step heads
    // back to the grab point without reaching it. Cursor x 10, 6, 1, 0, -3 means steps 10, -4, -5,
    // -1, -3: the -4 and -5 are dropped, and the -1 counts because it reaches 0.
    QTest::newRow("right 10, back 4, back to grab point")
        << QList<QPoint>{{10, 0}, {6, 0}, {1, 0}, {0, 0}, {-3, 0}}
        << QList<QPoint>{{10, 0}, {0, 0}, {0, 0}, {-1, 0}, {-3, 0}};
    // From -5 to -2 the step of 3 is dropped. From -2 to 1 it crosses the grab point and is
    // requested whole, not just the 1 beyond it.
    QTest::newRow("up 5, then down before the grab point")
        << QList<QPoint>{{0, -5}, {0, -2}, {0, 1}}
        << QList<QPoint>{{0, -5}, {0, 0}, {0, 3}};
    // From (4, 4) to (2, 6) the x step of -2 heads back and becomes 0 while the y step of 2 is
    // kept.
    QTest::newRow("axes independently") << QList<QPoint>{{4, 4}, {2, 6}}
                                        << QList<QPoint>{{4, 4}, {0, 2}};
}

void tst_TitleBar::dragWithWindowHeldStill()
{
    QFETCH(QList<QPoint>, cursor);
    QFETCH(QList<QPoint>, requested);
    QTitleBar bar;
    bar.resize(300, 31);
    const QPoint press(150, 15);
    const QPoint grab = bar.mapToGlobal(press);
    sendMouse(&bar, QEvent::MouseButtonPress, press, grab);

    QSignalSpy moves(&bar, &QTitleBar::moveRequested);
    for (int i = 0; i < cursor.size(); ++i) {
        moves.clear();
        sendMouse(&bar, QEvent::MouseMove, press + cursor[i], grab + cursor[i]);
        if (requested[i].isNull()) {
            QCOMPARE(moves.count(), 0);
        } else {
            QCOMPARE(moves.count(), 1);
            QCOMPARE(moves.at(0).at(0).toPoint(), grab + cursor[i]);
            QCOMPARE(moves.at(0).at(1).toPoint(), requested[i]);
        }
    }
}

void tst_TitleBar::dragWithWindowFollowing()
{
    QWidget window;
    auto* bar = new QTitleBar(&window);
    bar->setGeometry(0, 0, 300, 31);
    // Plays the host: each requested offset moves the bar at once, inside the sendMouse call that
    // caused it. The next local position therefore has to be worked out anew from the global
    // cursor.
    connect(bar, &QTitleBar::moveRequested, bar, [bar](const QPoint&, const QPoint& offset) {
        bar->move(bar->pos() + offset);
    });
    QSignalSpy moves(bar, &QTitleBar::moveRequested);

    const QPoint press(150, 15);
    QPoint cursor = bar->mapToGlobal(press);
    sendMouse(bar, QEvent::MouseButtonPress, press, cursor);
    // With the bar following, each step starts from the grab point again, so even the reversal
    // (-2, 0) after (3, 1) is requested in full, unlike in the held-still test.
    for (const QPoint step : {QPoint(5, 0), QPoint(3, 1), QPoint(-2, 0), QPoint(-6, -4)}) {
        cursor += step;
        sendMouse(bar, QEvent::MouseMove, bar->mapFromGlobal(cursor), cursor);
        QCOMPARE(moves.takeFirst().at(1).toPoint(), step);
        QCOMPARE(bar->mapToGlobal(press), cursor); // the grab point stays under the cursor
    }
}

void tst_TitleBar::addAndRemoveWidget_data()
{
    QTest::addColumn<bool>("afterText");
    QTest::newRow("after text") << true;
    QTest::newRow("before icon") << false;
}

void tst_TitleBar::addAndRemoveWidget()
{
    QFETCH(bool, afterText);
    const auto bar = shownBar();
    QVERIFY(bar);
    auto* box = qobject_cast<QBoxLayout*>(bar->layout());
    QVERIFY(box);
    auto* text = bar->findChild<QLabel*>("rxtitle_text");
    auto* icon = bar->findChild<QLabel*>("rxtitle_icon");

    // QPointer turns null if the widget is destroyed, which lets the check after removeWidget tell
    // a removed widget from a deleted one.
    QPointer<QWidget> extra = new QWidget;
    bar->addWidget(extra, 0, Qt::AlignVCenter, afterText);
    QCOMPARE(extra->parentWidget(), bar.get());
    QCOMPARE(extra->focusPolicy(), Qt::ClickFocus);
    const int index = box->indexOf(extra);
    if (afterText) {
        QCOMPARE(index, box->indexOf(text) + 1);
        QCOMPARE(index, box->count() - 2); // the button box stays last
    } else {
        QCOMPARE(index, 0);
        QCOMPARE(box->indexOf(icon), 1);
    }
    QCOMPARE(box->itemAt(index)->alignment(), Qt::AlignVCenter);
    // A layout shows a newly added widget through a queued call, so the check has to let the event
    // loop run.
    QTRY_VERIFY(extra->isVisible());

    // Removal only takes the widget out of the layout; it stays alive and visible, so hiding it is
    // left to the caller.
    bar->removeWidget(extra);
    QCOMPARE(box->indexOf(extra), -1);
    QVERIFY(extra);
    QVERIFY(extra->isVisible());

    bar->addWidget(nullptr, 0, {}, afterText); // ignored
    bar->removeWidget(nullptr);
}

QTEST_MAIN(tst_TitleBar)
#include "tst_titlebar.moc"
