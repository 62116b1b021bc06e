// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/QWidget/QLineEditWithButton.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QStyle>

// Checks QLineEditWithButton from outside: how its button is set up at construction, where it
// lands after resizes, and which signal a click sends. Each test builds its own edit, so nothing
// carries over between them. Qt Test pairs buttonPlacement with buttonPlacement_data by name and
// runs it once for each row. The placement and clicking tests wait until their window is exposed,
// while construction inspects an edit that is never shown.
class tst_QLineEditWithButton : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void buttonPlacement_data();
    void buttonPlacement();
    void clicking();
};

void tst_QLineEditWithButton::construction()
{
    QLineEditWithButton edit;
    QAbstractButton* button = edit.inplaceButton();
    QVERIFY(button);
    QCOMPARE(button->parentWidget(), &edit);
    QCOMPARE(button->text(), QStringLiteral("..."));
    // isVisible() would be false here because the edit is not shown; isVisibleTo() asks whether
    // the button would appear along with it.
    QVERIFY(button->isVisibleTo(&edit));
    QCOMPARE(button->cursor().shape(), Qt::ArrowCursor);
    // The sheet is compared as an exact string, trailing space included: a button hint 20 wide
    // gives a padding of 21px.
    QCOMPARE(edit.styleSheet(),
             QStringLiteral("QLineEdit { padding-right: %1px; } ").arg(button->sizeHint().width() + 1));
    const int side = edit.minimumSizeHint().height();
    QCOMPARE(button->minimumSize(), QSize(side, side));
    QCOMPARE(button->maximumSize(), QSize(side, side));
}

void tst_QLineEditWithButton::buttonPlacement_data()
{
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::newRow("one size") << QList<QSize>{QSize(200, 30)};
    // One edit takes these sizes in turn, so the position has to be worked out again both on
    // growing and on shrinking.
    QTest::newRow("grow and shrink") << QList<QSize>{QSize(120, 24), QSize(300, 60), QSize(60, 22)};
}

void tst_QLineEditWithButton::buttonPlacement()
{
    QFETCH(QList<QSize>, sizes);
    QWidget window;
    QLineEditWithButton edit(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int frameWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    QAbstractButton* button = edit.inplaceButton();
    for (const QSize& size : sizes) {
        edit.resize(size);
        QCOMPARE(edit.size(), size);
        const QSize side = button->minimumSize();
        // With a 200x30 edit, a frame width of 2 and a button side of 20, the corner is x = 199 +
        // 4 - 20 = 183 and y = 29 + 2 - 20 = 11.
        QCOMPARE(button->geometry(), QRect(QPoint(size.width() - 1 + 2 * frameWidth - side.width(),
                                                  size.height() - 1 + frameWidth - side.height()),
                                           side));
    }
}

void tst_QLineEditWithButton::clicking()
{
    QLineEditWithButton edit;
    edit.resize(200, 30);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QSignalSpy spy(&edit, SIGNAL(inplaceButtonClicked(QWidget*)));

    QTest::keyClicks(&edit, QStringLiteral("abc"));
    QCOMPARE(edit.text(), QStringLiteral("abc"));
    QCOMPARE(spy.count(), 0);

    QTest::mouseClick(edit.inplaceButton(), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QWidget*>(), static_cast<QWidget*>(edit.inplaceButton()));

    QTest::mouseClick(edit.inplaceButton(), Qt::LeftButton);
    QCOMPARE(spy.count(), 2);
}

QTEST_MAIN(tst_QLineEditWithButton)
#include "tst_lineeditwithbutton.moc"
