// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/LineTables_p.h"
#include "PlivUiFoundation/QWidget/QLineTypeComboBox.h"
#include "PlivUiFoundation/QWidget/QLineWeightComboBox.h"
#include "PlivUiFoundation/QWidget/QLineWidthComboBox.h"

#include <QtGui/QCursor>
#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include <memory>

// Checks three combo boxes, for line types, line weights and line widths, against tables written
// out here and against reference images. The type and weight boxes are driven through their
// setters, getters and item lists, and the results are compared entry by entry. The width box
// paints its own content, so it is rendered into an image, and then either single pixel columns
// are counted or the picture is compared with one drawn by the helpers. A slot whose name ends in
// _data fills the rows that Qt Test feeds, one at a time, to the slot of the same name without the
// suffix.
class tst_LineCombos : public QObject
{
    Q_OBJECT

private slots:
    void lineTypeList();
    void setCurrentLineType_data();
    void setCurrentLineType();
    void lineTypeRoundTrip();
    void parentIsPassedOn();

    void lineWeightList();
    void setCurrentLineWeight_data();
    void setCurrentLineWeight();
    void lineWeightRoundTrip();
    void translatedTexts();

    void penWidth_data();
    void penWidth();
    void widthSample_data();
    void widthSample();
    void widthPlainText_data();
    void widthPlainText();
    void widthHoverShade();
};

// The order matters as much as the names: lineTypeList() compares entry by entry, and
// setCurrentLineType_data() counts positions from 0, so CONTINUOUS is 4, HIDDEN is 15 and ZIGZAG,
// the last of 41, is 40.
static const QStringList lineTypes = {
    "BORDER", "BORDER2", "CENTER", "CENTERX2", "CONTINUOUS", "DASHDOT", "DASHED", "DASHED2",
    "DASHEDX2", "DIVIDE", "DIVIDE2", "DIVIDEX2", "DOT", "DOT2", "DOTX2", "HIDDEN", "HIDDEN2",
    "HIDDENX2", "PHANTOM", "PHANTOM2", "PHANTOMX2", "ACAD_ISO02W100", "ACAD_ISO03W100",
    "ACAD_ISO04W100", "ACAD_ISO05W100", "ACAD_ISO06W100", "ACAD_ISO07W100", "ACAD_ISO08W100",
    "ACAD_ISO09W100", "ACAD_ISO10W100", "ACAD_ISO11W100", "ACAD_ISO12W100", "ACAD_ISO13W100",
    "ACAD_ISO14W100", "ACAD_ISO15W100", "FENCELINE1", "FENCELINE2", "BATTING",
    "HOT_WATER_SUPPLY", "GAS_LINE", "ZIGZAG"};

// Item data by position. From 0 up these are hundredths of a millimetre, so 211 is shown as 2.11;
// the three negative values belong to the entries 默认, ByBlock and ByLayer. A value inserted here
// shifts the indices in setCurrentLineWeight_data(), where 25 stands at 10 and 211 at 26.
static const QList<int> lineWeights = {-3, -2, -1, 0, 5, 9, 13, 15, 18, 20, 25, 30, 35, 40,
                                       50, 53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};

static QStringList itemTexts(const QComboBox& box)
{
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts << box.itemText(i);
    return texts;
}

void tst_LineCombos::lineTypeList()
{
    const QLineTypeComboBox box;
    QCOMPARE(itemTexts(box), lineTypes);
    QCOMPARE(box.currentIndex(), 0);
    QCOMPARE(box.currentLineType(), std::wstring(L"BORDER"));
    // No entry carries item data, so a line type is identified by its shown text alone.
    for (int i = 0; i < box.count(); ++i)
        QVERIFY(!box.itemData(i).isValid());
}

void tst_LineCombos::setCurrentLineType_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("expectedIndex");
    QTest::newRow("HIDDEN") << "HIDDEN" << 15;
    QTest::newRow("CONTINUOUS") << "CONTINUOUS" << 4;
    QTest::newRow("last entry") << "ZIGZAG" << 40;
    // The whole text has to match, case included: hidden and HIDDEN2X find nothing and fall back
    // to the first entry, as the empty name does.
    QTest::newRow("other case") << "hidden" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("prefix only") << "HIDDEN2X" << 0;
}

void tst_LineCombos::setCurrentLineType()
{
    QFETCH(QString, name);
    QFETCH(int, expectedIndex);
    QLineTypeComboBox box;
    // No row expects index 7, so a fallback to 0 can be told from a selection that was simply left
    // alone.
    box.setCurrentIndex(7);
    box.setCurrentLineType(name.toStdWString());
    QCOMPARE(box.currentIndex(), expectedIndex);
}

void tst_LineCombos::lineTypeRoundTrip()
{
    QLineTypeComboBox box;
    for (const QString& name : lineTypes) {
        box.setCurrentLineType(name.toStdWString());
        QCOMPARE(QString::fromStdWString(box.currentLineType()), name);
    }
    // A duplicate added by the host: the last entry with the text wins.
    box.addItem("DOT");
    // The built-in DOT is at 12 and the added one at 41, so a search stopping at the first match
    // would give 12 here.
    box.setCurrentLineType(L"DOT");
    QCOMPARE(box.currentIndex(), box.count() - 1);
}

void tst_LineCombos::parentIsPassedOn()
{
    // The boxes are heap objects owned by this parent, which deletes them when it goes out of
    // scope. A constructor that dropped its argument would leave its box without a parent, and so
    // a window of its own.
    QWidget parent;
    const auto* lineType = new QLineTypeComboBox(&parent);
    const auto* lineWeight = new QLineWeightComboBox(&parent);
    const auto* lineWidth = new QLineWidthComboBox(&parent);
    QCOMPARE(lineType->parentWidget(), &parent);
    QCOMPARE(lineWeight->parentWidget(), &parent);
    QCOMPARE(lineWidth->parentWidget(), &parent);
    QVERIFY(!lineType->isWindow());
    QVERIFY(!lineWeight->isWindow());
}

void tst_LineCombos::lineWeightList()
{
    QLineWeightComboBox box;
    QCOMPARE(box.count(), 27);
    QCOMPARE(box.itemText(0), QStringLiteral("默认"));
    QCOMPARE(box.itemText(1), QStringLiteral("ByBlock"));
    QCOMPARE(box.itemText(2), QStringLiteral("ByLayer"));
    QCOMPARE(box.itemText(3), QStringLiteral("0.00毫米"));
    QCOMPARE(box.itemText(26), QStringLiteral("2.11毫米"));
    QList<int> values;
    for (int i = 0; i < box.count(); ++i) {
        // toInt() would also turn a string such as 25 into a number, so the stored type is checked
        // before the value.
        QCOMPARE(box.itemData(i).userType(), int(QMetaType::Int));
        values << box.itemData(i).toInt();
    }
    QCOMPARE(values, lineWeights);
    QCOMPARE(int(box.currentLineWeight()), -3);

    // An empty box reports 0, not the -3 of its usual first entry. 0 is also the data of the 0.00
    // entry, so the number alone does not say that the box is empty.
    box.clear();
    QCOMPARE(int(box.currentLineWeight()), 0);
    box.setCurrentLineWeight(sevo::LineWidth025); // nothing to select, nothing to crash
    QCOMPARE(box.currentIndex(), -1);
}

void tst_LineCombos::setCurrentLineWeight_data()
{
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("expectedIndex");
    QTest::newRow("0.25 mm") << 25 << 10;
    QTest::newRow("ByLayer") << -1 << 2;
    QTest::newRow("ByBlock") << -2 << 1;
    QTest::newRow("2.11 mm") << 211 << 26;
    // 7 lies between the entries 5 and 9 but is not rounded to either of them; it selects index 0.
    QTest::newRow("no such entry") << 7 << 0;
    QTest::newRow("below all") << -4 << 0;
}

void tst_LineCombos::setCurrentLineWeight()
{
    QFETCH(int, weight);
    QFETCH(int, expectedIndex);
    QLineWeightComboBox box;
    box.setCurrentIndex(5);
    box.setCurrentLineWeight(static_cast<sevo::LineWidth>(weight));
    QCOMPARE(box.currentIndex(), expectedIndex);
}

void tst_LineCombos::lineWeightRoundTrip()
{
    QLineWeightComboBox box;
    for (int weight : lineWeights) {
        box.setCurrentLineWeight(static_cast<sevo::LineWidth>(weight));
        QCOMPARE(int(box.currentLineWeight()), weight);
    }
}

// Translates two texts of the library's context, as a host's translation file would.
class TestTranslator : public QTranslator
{
public:
    // No file is loaded, so the base class would report this translator as empty and
    // installTranslator() would return false, failing the check in translatedTexts().
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string means that there is no entry here, and the lookup then ends in the source
        // text. That is how HIDDEN2 and ByBlock keep their wording.
        if (qstrcmp(context, "PlivUiFoundation") != 0)
            return QString();
        if (qstrcmp(source, "HIDDEN") == 0)
            return QStringLiteral("虚线");
        // The source arrives as bytes in UTF-8 and is decoded before it is compared with a text
        // outside ASCII.
        if (QString::fromUtf8(source) == QStringLiteral("默认"))
            return QStringLiteral("Default");
        return QString();
    }
};

void tst_LineCombos::translatedTexts()
{
    TestTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Both boxes have to be built while the translator is installed. Their texts are fixed at that
    // point and stay translated after its removal, which the checks below rely on.
    QLineTypeComboBox lineType;
    QLineWeightComboBox lineWeight;
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(lineType.itemText(15), QStringLiteral("虚线"));
    QCOMPARE(lineType.itemText(16), QStringLiteral("HIDDEN2"));
    lineType.setCurrentLineType(L"HIDDEN");
    QCOMPARE(lineType.currentIndex(), 0); // entries are matched by what they show
    lineType.setCurrentLineType(L"虚线");
    QCOMPARE(lineType.currentIndex(), 15);
    QCOMPARE(lineType.currentLineType(), std::wstring(L"虚线"));

    QCOMPARE(lineWeight.itemText(0), QStringLiteral("Default"));
    QCOMPARE(lineWeight.itemText(1), QStringLiteral("ByBlock"));
    // Translation changes the text and not the item data, so Default still stands for -3.
    QCOMPARE(int(lineWeight.currentLineWeight()), -3);
}

void tst_LineCombos::penWidth_data()
{
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("expected");
    // The rows sit on the edges of the mapping: 25 still gives 1 while 26 gives 2, and 140 to 199
    // stay at 14 until 200 moves on to 15. Zero and -5 give 1 and not a width of nothing.
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("25") << 25 << 1;
    QTest::newRow("26") << 26 << 2;
    QTest::newRow("53") << 53 << 5;
    QTest::newRow("140") << 140 << 14;
    QTest::newRow("158") << 158 << 14;
    QTest::newRow("199") << 199 << 14;
    QTest::newRow("200") << 200 << 15;
    QTest::newRow("211") << 211 << 15;
    QTest::newRow("-5") << -5 << 1;
}

void tst_LineCombos::penWidth()
{
    QFETCH(int, weight);
    QFETCH(int, expected);
    QCOMPARE(PlivUiFoundation::linePenWidth(weight), expected);
}

// A width combo box of a fixed size showing `text`.
static std::unique_ptr<QLineWidthComboBox> widthBox(const QString& text)
{
    // TextOverlay uses the same 160 by 30, so its text lands on the same pixels, and the rows
    // expected in widthSample() are worked out from the height of 30.
    auto box = std::make_unique<QLineWidthComboBox>();
    box->addItem(text);
    box->resize(160, 30);
    return box;
}

static QImage rendered(QWidget& widget)
{
    // A new QImage has undefined pixels, so it is filled first. With one format and one background
    // for all renderings, two images can be compared as a whole.
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    widget.render(&image);
    return image;
}

// Draws a text the way a widget does, over whatever is already in the target.
class TextOverlay : public QWidget
{
public:
    TextOverlay(const QString& text, const QRect& area)
        : text(text), area(area) { resize(160, 30); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Text));
        // The area may reach beyond the widget: for a label it starts at x = 30 and is 200 wide in
        // a widget of 160, where the widget's edge cuts it off.
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, text);
    }

private:
    QString text;
    QRect area;
};

// The box as the style draws it with no text, with `text` drawn into `area` on top.
static QImage withText(const QString& text, const QRect& area)
{
    const auto empty = widthBox(QString());
    QImage image = rendered(*empty);
    TextOverlay overlay(text, area);
    // DrawChildren without DrawWindowBackground keeps the overlay from filling its background,
    // which would wipe out the box already in the image.
    overlay.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Rows of column x painted exactly in `shade`, as (first row, count).
static QPair<int, int> shadedRows(const QImage& image, int x, QRgb shade)
{
    // Stays -1 if no row matches, which gives (-1, 0). The match is exact, so an edge pixel
    // blended with the background is not counted.
    int first = -1;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixel(x, y) == shade) {
            if (first < 0)
                first = y;
            ++count;
        }
    }
    return {first, count};
}

static QImage rightOf(const QImage& image, int x)
{
    return image.copy(x, 0, image.width() - x, image.height());
}

void tst_LineCombos::widthSample_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("thickness");
    QTest::addColumn<QString>("label");
    QTest::newRow("0") << "0" << 1 << "0.00 mm";
    QTest::newRow("25") << "25" << 1 << "0.25 mm";
    QTest::newRow("53") << "53" << 5 << "0.53 mm";
    QTest::newRow("140") << "140" << 14 << "1.40 mm";
    QTest::newRow("158") << "158" << 14 << "1.58 mm";
    QTest::newRow("211") << "211" << 15 << "2.11 mm";
}

void tst_LineCombos::widthSample()
{
    QFETCH(QString, text);
    QFETCH(int, thickness);
    QFETCH(QString, label);
    const auto box = widthBox(text);
    const QImage image = rendered(*box);

    // 25 pixels wide from x = 2, centred on the middle row (height 30: bottom - top = 29).
    const QRgb grey = qRgb(67, 67, 67);
    // For a thickness of 5 the first row is 14 - 2 = 12, so rows 12 to 16 are shaded; 14 and 15
    // both start at 14 - 7 = 7. Columns 2 and 26 are the first and last of the 25, and their
    // neighbours 1 and 27 must stay clear.
    QCOMPARE(shadedRows(image, 2, grey), qMakePair(29 / 2 - thickness / 2, thickness));
    QCOMPARE(shadedRows(image, 26, grey), qMakePair(29 / 2 - thickness / 2, thickness));
    QCOMPARE(shadedRows(image, 1, grey).second, 0);
    QCOMPARE(shadedRows(image, 27, grey).second, 0);

    // The label, whole, from x = 30.
    const QImage expected = withText(label, QRect(30, 0, 200, 29));
    // The comparison starts at 28, right of the sample, because the reference image has none. Its
    // text area is 29 high, like the bottom - top above; another height can shift vertically
    // centred text by a row.
    QCOMPARE(rightOf(image, 28), rightOf(expected, 28));
}

void tst_LineCombos::widthPlainText_data()
{
    QTest::addColumn<QString>("text");
    // Each of these is shown as it stands, without sample or unit. 26 has a pen width but is no
    // standard weight, 25mm is not cut down to 25, and -1 is ByLayer in the weight box but plain
    // text here.
    QTest::newRow("no standard weight") << "26";
    QTest::newRow("not a number") << "abc";
    QTest::newRow("number with unit") << "25mm";
    QTest::newRow("negative") << "-1";
}

void tst_LineCombos::widthPlainText()
{
    QFETCH(QString, text);
    const auto box = widthBox(text);
    // Plain text starts at x = 0 instead of 30 and is centred over the full height. The whole
    // picture is compared, so a stray sample would show up.
    QCOMPARE(rendered(*box), withText(text, box->rect()));
}

void tst_LineCombos::widthHoverShade()
{
    const auto box = widthBox("53");
    const QRgb normal = qRgb(67, 67, 67);
    const QRgb hovered = qRgb(43, 43, 43);

    // x = 200 is outside the box, which is 160 wide. A widget gets such moves while a button
    // pressed inside it is held, so receiving a move must not by itself count as hovering.
    QMouseEvent outside(QEvent::MouseMove, QPointF(200, 10), QCursor::pos(), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box.get(), &outside);
    // Weight 53 is drawn 5 rows thick, and column 10 is within the sample, so the count stays 5
    // while the shade changes.
    QCOMPARE(shadedRows(rendered(*box), 10, normal).second, 5);

    QMouseEvent inside(QEvent::MouseMove, QPointF(40, 10), QCursor::pos(), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box.get(), &inside);
    QCOMPARE(shadedRows(rendered(*box), 10, hovered).second, 5);

    // The last move was inside the box, so the hover shade would stay if leaving were ignored.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(box.get(), &leave);
    QCOMPARE(shadedRows(rendered(*box), 10, normal).second, 5);
}

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_LineCombos)
#include "tst_linecombos.moc"
