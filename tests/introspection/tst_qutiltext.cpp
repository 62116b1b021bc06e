#include <QtTest/QtTest>
class tst_QUtilText : public QObject { Q_OBJECT };
QTEST_MAIN(tst_QUtilText)
#include "tst_qutiltext.moc"
