// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/QtUtils.h"

#include <QtCore/QTranslator>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QMenu>

// Checks helpers for colours, menus and objects created by type name. Colours are written as text
// and read back, looked up in a built-in table, and drawn as an icon or as a swatch with a name,
// which is checked pixel by pixel in an off-screen image. Actions are put into a menu with a value
// and found again by number. The small types at the top serve the creation by name: they differ in
// whether Qt can construct them and whether they are QObjects, and initTestCase() has to register
// them before createObject() can look them up.
class Creatable : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE Creatable() = default;
};

// Can be looked up by name but not constructed: its constructor is not marked Q_INVOKABLE, so the
// meta-object has none to call.
class NotCreatable : public QObject
{
    Q_OBJECT
public:
    explicit NotCreatable(int) {}
};

// Has an invokable constructor, as Creatable has, but is no QObject, so there is nothing to return
// as a QObject pointer.
struct Gadget
{
    // The macro ends in a private section; without the public: after it the constructor would be
    // private.
    Q_GADGET
public:
    Q_INVOKABLE Gadget() = default;
};

// These make the types known to the compiler's side of the meta-type system; finding them by name
// takes the registration in initTestCase(). The two classes are declared as pointers, so their
// names carry a star, while Gadget is declared as a value.
Q_DECLARE_METATYPE(Creatable*)
Q_DECLARE_METATYPE(NotCreatable*)
Q_DECLARE_METATYPE(Gadget)

class tst_QtUtils : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void colorToString_data();
    void colorToString();
    void colorFromString_data();
    void colorFromString();
    void roundTrip_data();
    void roundTrip();
    void builtInColors();
    void colorName_data();
    void colorName();
    void colorIcon_data();
    void colorIcon();
    void emptyColorIcon();
    void paintColor_data();
    void paintColor();
    void paintColorTranslated();
    void addAndFindAction();
    void createObject_data();
    void createObject();
};

void tst_QtUtils::initTestCase()
{
    // Qt Test calls this once, ahead of the other slots. Without it NotCreatable* and Gadget would
    // give no object merely for being unknown names, and their rows would prove nothing.
    qRegisterMetaType<Creatable*>();
    qRegisterMetaType<NotCreatable*>();
    qRegisterMetaType<Gadget>();
}

void tst_QtUtils::colorToString_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("text");
    QTest::newRow("opaque") << QColor(10, 20, 30) << "10,20,30";
    QTest::newRow("alpha not written") << QColor(10, 20, 30, 0) << "10,20,30";
    QTest::newRow("extremes") << QColor(255, 0, 255) << "255,0,255";
    // This HSV colour is pure red. The text holds the RGB parts, whatever form the colour is
    // stored in.
    QTest::newRow("hsv form") << QColor::fromHsv(0, 255, 255) << "255,0,0";
}

void tst_QtUtils::colorToString()
{
    QFETCH(QColor, color);
    QTEST(pliv::QtUtils::ColorToString(color), "text");
}

void tst_QtUtils::colorFromString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("initial");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QColor>("expected");
    // Alpha 100 differs from the default 255, so the rows show that reading a text leaves alpha
    // alone: 10,20,30 gives (10, 20, 30, 100), and the fourth field of 10,20,30,40 is not taken as
    // alpha either.
    const QColor initial(7, 8, 9, 100);
    QTest::newRow("three fields") << "10,20,30" << initial << true << QColor(10, 20, 30, 100);
    QTest::newRow("extra fields ignored, alpha kept") << "10,20,30,40" << initial << true << QColor(10, 20, 30, 100);
    // An invalid QColor has alpha 255, so the result is opaque and equals QColor(1, 2, 3).
    QTest::newRow("into invalid colour") << "1,2,3" << QColor() << true << QColor(1, 2, 3);
    QTest::newRow("blanks around fields") << " 1, 2 ,3 " << initial << true << QColor(1, 2, 3, 100);
    QTest::newRow("two fields") << "10,20" << initial << false << initial;
    QTest::newRow("empty") << "" << initial << false << initial;
    QTest::newRow("not numbers") << "a,b,c" << initial << false << initial;
    QTest::newRow("commas only") << ",," << initial << false << initial;
    // A failure must leave the caller's colour as it was, even when, as here, a good field comes
    // before the bad one.
    QTest::newRow("one bad field") << "10,x,30" << initial << false << initial;
    QTest::newRow("above 255") << "256,0,0" << initial << false << initial;
    QTest::newRow("negative") << "-1,0,0" << initial << false << initial;
    // Does not fit a 32-bit int, whereas 256 and -1 do but lie outside 0 to 255. All three have to
    // be refused, not wrapped or clamped.
    QTest::newRow("huge") << "99999999999,0,0" << initial << false << initial;
    QTest::newRow("other separator") << "1;2;3" << initial << false << initial;
}

void tst_QtUtils::colorFromString()
{
    QFETCH(QString, text);
    QFETCH(QColor, initial);
    QFETCH(QColor, expected);
    QColor color = initial;
    QTEST(pliv::QtUtils::ColorFromString(text, color), "ok");
    QCOMPARE(color, expected);
}

void tst_QtUtils::roundTrip_data()
{
    QTest::addColumn<QColor>("color");
    QTest::newRow("black") << QColor(0, 0, 0);
    QTest::newRow("white") << QColor(255, 255, 255);
    QTest::newRow("mixed") << QColor(1, 128, 254);
    QTest::newRow("translucent") << QColor(200, 100, 50, 10);
    QTest::newRow("hsv form") << QColor::fromHsv(200, 100, 50);
}

void tst_QtUtils::roundTrip()
{
    QFETCH(QColor, color);
    // No row uses magenta, so a call that reported success without writing the colour would be
    // noticed.
    QColor read(Qt::magenta);
    QVERIFY(pliv::QtUtils::ColorFromString(pliv::QtUtils::ColorToString(color), read));
    // The text has no alpha, so (200, 100, 50, 10) comes back opaque. rgb() reports full alpha on
    // both sides, whereas comparing the QColor objects would fail.
    QCOMPARE(read.rgb(), color.rgb());
    QCOMPARE(pliv::QtUtils::ColorToString(read), pliv::QtUtils::ColorToString(color));
}

void tst_QtUtils::builtInColors()
{
    const std::vector<pliv::ColorInfo>& colors = pliv::QtUtils::GetBuiltInColors();
    // The addresses are compared, so both calls must return a reference to one shared table and
    // not build a new one.
    QCOMPARE(&colors, &pliv::QtUtils::GetBuiltInColors());
    const QStringList names = {"红", "黄", "绿", "青", "蓝", "洋红", "白"};
    const QList<QColor> values = {QColor(255, 0, 0), QColor(255, 255, 0), QColor(0, 255, 0), QColor(0, 255, 255),
                                  QColor(0, 0, 255), QColor(255, 0, 255), QColor(255, 255, 255)};
    // Checked before the loop, which indexes the table by the number of expected names.
    QCOMPARE(int(colors.size()), names.size());
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(QString::fromWCharArray(colors[size_t(i)].name), names.at(i));
        QCOMPARE(colors[size_t(i)].color, values.at(i));
    }
}

void tst_QtUtils::colorName_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("name");
    QTest::newRow("red") << QColor(255, 0, 0) << "红";
    QTest::newRow("cyan") << QColor(0, 255, 255) << "青";
    QTest::newRow("magenta") << QColor(255, 0, 255) << "洋红";
    QTest::newRow("white") << QColor(255, 255, 255) << "白";
    QTest::newRow("black is not built in") << QColor(0, 0, 0) << "0,0,0";
    // A name needs the exact colour, alpha included, so red at alpha 128 is not 红. The fallback
    // text drops the alpha and reads like that of opaque red.
    QTest::newRow("translucent red") << QColor(255, 0, 0, 128) << "255,0,0";
    QTest::newRow("other") << QColor(1, 2, 3) << "1,2,3";
}

void tst_QtUtils::colorName()
{
    QFETCH(QColor, color);
    QTEST(pliv::QtUtils::GetColorName(color), "name");
}

void tst_QtUtils::colorIcon_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QSize>("size");
    QTest::newRow("white 16x16") << QColor(Qt::white) << QSize(16, 16);
    QTest::newRow("red 18x18") << QColor(Qt::red) << QSize(18, 18);
    QTest::newRow("blue 20x10") << QColor(Qt::blue) << QSize(20, 10);
    QTest::newRow("translucent over white") << QColor(0, 0, 255, 0) << QSize(8, 8);
}

void tst_QtUtils::colorIcon()
{
    QFETCH(QColor, color);
    QFETCH(QSize, size);
    const QIcon icon = pliv::QtUtils::CreateColorIcon(color, size);
    // The icon holds a single pixmap of the size asked for, so the one fetched below is not scaled
    // and its border is still one pixel wide.
    QCOMPARE(icon.availableSizes(), QList<QSize>{size});
    const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), size);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const bool frame = x == 0 || y == 0 || x == size.width() - 1 || y == size.height() - 1;
            // A translucent colour shows over white: the swatch has no transparent parts.
            const QRgb expected = frame ? qRgb(0, 0, 0) : color.alpha() == 0 ? qRgb(255, 255, 255)
                                                                             : color.rgb();
            // The expected value covers opaque colours and alpha 0; a row with an alpha between
            // them would need its blend with white worked out. Testing here and failing through
            // QFAIL reports the position and hex value of the first wrong pixel.
            if (image.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(image.pixel(x, y), 8, 16)));
        }
    }
}

void tst_QtUtils::emptyColorIcon()
{
    // A size without area gives a null icon, be it 0 wide or the invalid (-1, -1).
    QVERIFY(pliv::QtUtils::CreateColorIcon(Qt::red, QSize(0, 16)).isNull());
    QVERIFY(pliv::QtUtils::CreateColorIcon(Qt::red, QSize(-1, -1)).isNull());
}

void tst_QtUtils::paintColor_data()
{
    QTest::addColumn<QPoint>("origin");
    QTest::newRow("at origin") << QPoint(0, 0);
    QTest::newRow("offset") << QPoint(7, 5);
}

void tst_QtUtils::paintColor()
{
    QFETCH(QPoint, origin);
    const QRgb background = qRgb(200, 200, 200);
    QImage image(120, 40, QImage::Format_RGB32);
    image.fill(background);
    {
        // The inner block destroys the painter before the pixels are read. The pen is set because
        // the outline takes the caller's pen.
        QPainter painter(&image);
        painter.setPen(Qt::black);
        pliv::QtUtils::PaintColor(&painter, QRect(origin, QSize(100, 20)), QColor(1, 2, 3));
        // A null painter is accepted: the call returns without drawing.
        pliv::QtUtils::PaintColor(nullptr, QRect(origin, QSize(100, 20)), Qt::red);
    }
    const auto at = [&](int x, int y) { return image.pixel(origin + QPoint(x, y)); };
    // A 14 by 14 outline at (3, 3) in the caller's pen, filled inside with the colour.
    QCOMPARE(at(3, 3), qRgb(0, 0, 0));
    // An outline drawn with a one pixel pen reaches one pixel past its size: 14 from 3 ends at 17.
    // The border is therefore at 3 and 17, the filling runs from 4 to 16, and 2 and 18 are
    // background again. The swatch area below is 15 by 15 for the same reason.
    QCOMPARE(at(17, 3), qRgb(0, 0, 0));
    QCOMPARE(at(3, 17), qRgb(0, 0, 0));
    QCOMPARE(at(17, 17), qRgb(0, 0, 0));
    QCOMPARE(at(4, 4), qRgb(1, 2, 3));
    QCOMPARE(at(16, 16), qRgb(1, 2, 3));
    QCOMPARE(at(2, 2), background);
    QCOMPARE(at(18, 18), background);
    // Nothing but the swatch left of x = 20; the name from there on, inside the rectangle.
    bool textLeftOfName = false;
    bool textPainted = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QPoint p(x, y);
            const bool inSwatch = QRect(origin + QPoint(3, 3), QSize(15, 15)).contains(p);
            if (inSwatch || image.pixel(p) == background)
                continue;
            // Counted from the rectangle and not from the image: for origin (7, 5) the name starts
            // at x = 27. Its area is 77 wide, the rectangle's 100 less 20 on the left and 3 on the
            // right.
            if (x < origin.x() + 20)
                textLeftOfName = true;
            else if (QRect(origin + QPoint(20, 0), QSize(77, 20)).contains(p))
                textPainted = true;
        }
    }
    QVERIFY(!textLeftOfName);
    QVERIFY(textPainted);
}

// A built-in colour's painted name goes through the translation; its name as text does not.
void tst_QtUtils::paintColorTranslated()
{
    QTranslator english;
    // Looks among the resources for a file such as PlivUiFoundation_en.qm; the test stops here if
    // none can be loaded.
    QVERIFY(english.load(QLocale(QLocale::English), "PlivUiFoundation", "_", ":/i18n"));
    QCoreApplication::installTranslator(&english);
    // Draws the swatch with its name or, given a text, just that text where the name would go: 120
    // less 20 on the left and 3 on the right leaves 97. The copy cuts the swatch off, so both
    // kinds of picture can be compared.
    const auto painted = [](const QColor& color, const QString* text) {
        QImage image(120, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        if (text)
            painter.drawText(QRect(20, 0, 97, 20), 0, *text);
        else
            pliv::QtUtils::PaintColor(&painter, QRect(0, 0, 120, 20), color);
        painter.end();
        return image.copy(20, 0, 97, 20);
    };
    const QString white = QStringLiteral("White");
    const QImage shown = painted(Qt::white, nullptr);
    // The translated picture has been taken by now; the reference is the literal White and needs
    // no translator.
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(shown, painted(Qt::white, &white));
    QCOMPARE(pliv::QtUtils::GetColorName(Qt::white), QString::fromWCharArray(L"白"));
}

void tst_QtUtils::addAndFindAction()
{
    QMenu menu;
    QObject owner;
    // The action belongs to owner, while the menu merely lists it, as the checks of parent() and
    // actions() show.
    QAction* five = pliv::QtUtils::AddAction(&menu, L"五", 5, &owner);
    QAction* none = pliv::QtUtils::AddAction(&menu, L"none", QVariant(), &owner);
    QAction* noneToo = pliv::QtUtils::AddAction(&menu, L"none too", QVariant(), &owner);
    QAction* text = pliv::QtUtils::AddAction(&menu, L"text", QStringLiteral("7"), &owner);
    QVERIFY(five && none && noneToo && text);
    QCOMPARE(five->text(), QStringLiteral("五"));
    QCOMPARE(five->data(), QVariant(5));
    QCOMPARE(five->parent(), &owner);
    QCOMPARE(menu.actions(), (QList<QAction*>{five, none, noneToo, text}));

    QCOMPARE(pliv::QtUtils::FindAction(&menu, 5), five);
    // An action without a value counts as 0. Two of them match here, and the first in menu order
    // is returned.
    QCOMPARE(pliv::QtUtils::FindAction(&menu, 0), none);
    // The string 7 is found by the number 7, so values are compared as numbers and not by type.
    QCOMPARE(pliv::QtUtils::FindAction(&menu, 7), text);
    QCOMPARE(pliv::QtUtils::FindAction(&menu, 99), nullptr);
    QCOMPARE(pliv::QtUtils::FindAction(nullptr, 5), nullptr);

    QCOMPARE(pliv::QtUtils::AddAction(nullptr, L"lost", 1, &owner), nullptr);
    // The call without a menu must not leave an action behind on owner, so the count is still the
    // four added above.
    QCOMPARE(owner.findChildren<QAction*>().size(), 4);
}

void tst_QtUtils::createObject_data()
{
    QTest::addColumn<QString>("typeName");
    QTest::addColumn<QString>("className");
    QTest::newRow("invokable default constructor") << "Creatable*"
                                                   << "Creatable";
    // Qt knows this name without registration, and the constructor of QObject is itself invokable.
    QTest::newRow("QObject") << "QObject*"
                             << "QObject";
    // A null QString marks rows that give no object. An empty literal would not do, as isNull() is
    // false for it.
    QTest::newRow("no invokable constructor") << "NotCreatable*" << QString();
    QTest::newRow("unregistered") << "NoSuchClass*" << QString();
    // Names are looked up as registered, and this class was registered as a pointer.
    QTest::newRow("class name without star") << "Creatable" << QString();
    QTest::newRow("gadget") << "Gadget" << QString();
    // The name is known to Qt, so this row yields nothing because the type is no QObject.
    QTest::newRow("value type") << "QColor" << QString();
    QTest::newRow("empty") << "" << QString();
}

void tst_QtUtils::createObject()
{
    QFETCH(QString, typeName);
    QFETCH(QString, className);
    // The new object has no parent, as checked below, so the caller owns it and has to delete it.
    const std::unique_ptr<QObject> object(pliv::QtUtils::CreateObject(typeName));
    QCOMPARE(bool(object), !className.isNull());
    if (object) {
        QCOMPARE(QString::fromLatin1(object->metaObject()->className()), className);
        QCOMPARE(object->parent(), nullptr);
    }
}

// Creates the application before the tests run; pixmaps and the menu depend on it.
QTEST_MAIN(tst_QtUtils)
#include "tst_qtutils.moc"
