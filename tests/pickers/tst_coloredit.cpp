// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/QWidget/QColorEdit.h"
#include "PlivUiFoundation/QWidget/QWidgetMenu.h"
#include "PlivUiFoundation/QtUtils.h"

#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace {

// Everything the colour edit emits, in order, as text.
class Recorder : public QObject
{
public:
    // The slots run directly during emission, so the list keeps the order of the signals. The
    // lambda for menuHidden looks the menu up at that moment, which lets tests prove that the menu
    // is already hidden when the signal arrives.
    explicit Recorder(QColorEdit* edit)
    {
        // An invalid QColor has the name "#000000", so it is written as "invalid" to keep it apart
        // from black.
        connect(edit, QOverload<const QColor&>::of(&QColorEdit::colorChanged), this,
                [this](const QColor& c) { events << "color " + (c.isValid() ? c.name() : QStringLiteral("invalid")); });
        connect(edit, QOverload<const QString&>::of(&QColorEdit::colorChanged), this,
                [this](const QString& name) { events << "name " + name; });
        connect(edit, &QColorEdit::menuHidden, this, [this, edit] {
            events << QStringLiteral("menuHidden, menu %1").arg(menuOf(edit)->isVisible() ? "visible" : "hidden");
        });
    }
    static QWidgetMenu* menuOf(const QColorEdit* edit) { return edit->findChild<QWidgetMenu*>(); }
    QStringList events;
};

// Paints a colour the way the read-only colour edit is expected to.
class ColorPainting : public QWidget
{
public:
    explicit ColorPainting(const QColor& color)
        : m_color(color) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        // A painter opened on a widget takes its font and pen from that widget, so a reference
        // must be given the same font, palette and foreground role as the widget it stands for.
        QPainter painter(this);
        pliv::QtUtils::PaintColor(&painter, rect(), m_color);
    }

private:
    QColor m_color;
};

// The widget's own painting on a fixed background, without its parent's or children's.
QImage renderedOn(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(qRgb(90, 90, 90));
    // Empty flags replace the default ones, which would draw the window background and the
    // children. An empty region means the whole widget.
    widget->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// Opaque red, shown on screen: the start of every interaction.
bool showWithRed(QColorEdit& edit)
{
    // setColor emits nothing, so a Recorder made after this starts with an empty list.
    edit.setColor(QColor(255, 0, 0));
    edit.show();
    return QTest::qWaitForWindowExposed(&edit);
}

QPushButton* arrowOf(const QColorEdit& edit)
{
    // The object name is needed because the dialog's push buttons are descendants of the edit too.
    return edit.findChild<QPushButton*>(QStringLiteral("button"));
}

QColorDialog* dialogOf(const QColorEdit& edit)
{
    return Recorder::menuOf(&edit)->findChild<QColorDialog*>();
}

QAbstractButton* dialogButton(const QColorEdit& edit, QDialogButtonBox::StandardButton which)
{
    // Finding the button by its standard role keeps the tests independent of label texts and
    // translations.
    return dialogOf(edit)->findChild<QDialogButtonBox*>()->button(which);
}

} // namespace

class tst_QColorEdit : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void construction();
    void properties();
    void setColor();
    void setColorName_data();
    void setColorName();
    void typing_data();
    void typing();
    void readOnlyDisplay_data();
    void readOnlyDisplay();
    void buttonFollowsEditHeight();
    void openMenu();
    void chooseColor();
    void closeWithoutChoosing_data();
    void closeWithoutChoosing();
    void destroyedWhileOpen();

private:
    // Kept out of the slots because QtTest runs each private slot as a test.
    void openMenuOf(QColorEdit& edit);
};

void tst_QColorEdit::cleanup()
{
    QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
}

// Clicks the arrow and waits for the menu to be on screen. A failed check marks the test as failed
// but returns only from this helper, so the caller goes on.
void tst_QColorEdit::openMenuOf(QColorEdit& edit)
{
    QTest::mouseClick(arrowOf(edit), Qt::LeftButton);
    QWidgetMenu* menu = Recorder::menuOf(&edit);
    // The menu has to be visible as soon as the click returns, so it must open without blocking in
    // an event loop of its own.
    QVERIFY(menu->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(menu));
}

void tst_QColorEdit::construction()
{
    QColorEdit edit;
    QCOMPARE(edit.objectName(), QStringLiteral("colorEdit"));
    QVERIFY(!edit.color().isValid());
    QVERIFY(edit.colorName().isEmpty());
    QVERIFY(edit.isEditable());
    QLineEdit* lineEdit = edit.lineEdit();
    QCOMPARE(lineEdit, edit.findChild<QLineEdit*>(QStringLiteral("edit")));
    QVERIFY(lineEdit->text().isEmpty());
    QVERIFY(!lineEdit->isReadOnly());
    QVERIFY(!lineEdit->hasFrame());
    QVERIFY(arrowOf(edit));
    // Without focus on the arrow, clicking it does not take the keyboard focus from the line edit.
    QCOMPARE(arrowOf(edit)->focusPolicy(), Qt::NoFocus);
    QWidgetMenu* menu = Recorder::menuOf(&edit);
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QStringLiteral("widget_menu"));
    QVERIFY(dialogOf(edit));
    // The dialog is embedded in the menu as a plain child widget and does not open as a window.
    QVERIFY(!dialogOf(edit)->isWindow());
    QCOMPARE(edit.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(edit.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
}

void tst_QColorEdit::properties()
{
    QColorEdit edit;
    const QMetaObject* meta = edit.metaObject();
    for (const char* name : {"color", "colorName", "editable"}) {
        // An unknown name gives index -1 and with it an invalid property, which the next check
        // reports by name.
        const QMetaProperty property = meta->property(meta->indexOfProperty(name));
        QVERIFY2(property.isValid() && property.isWritable() && property.isStored() && property.isDesignable(), name);
    }
    // setProperty returns true only for a declared property; an undeclared name would become a
    // dynamic property and return false.
    QVERIFY(edit.setProperty("colorName", QStringLiteral("blue")));
    QCOMPARE(edit.property("color").value<QColor>(), QColor(0, 0, 255));
    QVERIFY(edit.setProperty("editable", false));
    QVERIFY(edit.lineEdit()->isReadOnly());
    edit.setEditable(true);
    QVERIFY(!edit.lineEdit()->isReadOnly());
}

// The recorder is attached before the first call and its list must be empty at the end, so no call
// to setColor may emit a signal, whether it sets, repeats or clears the colour.
void tst_QColorEdit::setColor()
{
    QColorEdit edit;
    Recorder recorder(&edit);

    edit.setColor(QColor());
    QVERIFY(edit.lineEdit()->text().isEmpty());

    edit.setColor(QColor(255, 0, 0));
    QCOMPARE(edit.color(), QColor(255, 0, 0));
    QCOMPARE(edit.colorName(), QStringLiteral("#ff0000"));
    QCOMPARE(edit.lineEdit()->text(), QStringLiteral("#ff0000"));

    // The same colour again changes nothing, not even a text typed meanwhile.
    edit.lineEdit()->setText(QStringLiteral("typed"));
    edit.setColor(QColor(255, 0, 0));
    QCOMPARE(edit.lineEdit()->text(), QStringLiteral("typed"));

    edit.setColor(QColor());
    QVERIFY(!edit.color().isValid());
    QVERIFY(edit.colorName().isEmpty());
    QVERIFY(edit.lineEdit()->text().isEmpty());

    // Invalid after invalid counts as the same colour as well, so the typed text survives.
    edit.lineEdit()->setText(QStringLiteral("typed"));
    edit.setColor(QColor());
    QCOMPARE(edit.lineEdit()->text(), QStringLiteral("typed"));

    QCOMPARE(recorder.events, QStringList());
}

void tst_QColorEdit::setColorName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("expectedName");
    // The name keeps its given spelling, "blue" and not "#0000ff".
    QTest::newRow("colour name kept as given") << "blue" << QColor(0, 0, 255) << "blue";
    QTest::newRow("hex") << "#00FF00" << QColor(0, 255, 0) << "#00FF00";
    // A name that does not parse leaves the red set by the test, together with its name and text.
    QTest::newRow("does not parse") << "nonsense" << QColor(255, 0, 0) << "#ff0000";
    QTest::newRow("text form is not a colour name") << "0,0,255" << QColor(255, 0, 0) << "#ff0000";
    // "red" is the colour already set, so nothing changes and the name stays "#ff0000".
    QTest::newRow("same colour") << "red" << QColor(255, 0, 0) << "#ff0000";
    QTest::newRow("empty clears") << "" << QColor() << "";
}

void tst_QColorEdit::setColorName()
{
    QFETCH(QString, name);
    QFETCH(QColor, color);
    QFETCH(QString, expectedName);
    QColorEdit edit;
    edit.setColor(QColor(255, 0, 0));
    Recorder recorder(&edit);
    edit.setColorName(name);
    QCOMPARE(edit.color(), color);
    QCOMPARE(edit.colorName(), expectedName);
    QCOMPARE(edit.lineEdit()->text(), expectedName);
    QCOMPARE(recorder.events, QStringList());
}

// Return emits the pair of signals once in each case, even when the colour stays the same.
void tst_QColorEdit::typing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("shown");
    // The colour name "green" stands for #008000, not #00ff00. The second signal carries the name
    // as typed.
    QTest::newRow("colour name") << "green" << QStringList{"color #008000", "name green"} << "green";
    // The signals report the old red, while the text that does not parse stays in the line edit.
    QTest::newRow("does not parse") << "nonsense" << QStringList{"color #ff0000", "name #ff0000"} << "nonsense";
    // An empty entry means that no keys are typed and only Return is pressed; the line edit is not
    // cleared.
    QTest::newRow("unchanged") << "" << QStringList{"color #ff0000", "name #ff0000"} << "#ff0000";
}

void tst_QColorEdit::typing()
{
    QFETCH(QString, typed);
    QColorEdit edit;
    QVERIFY(showWithRed(edit));
    Recorder recorder(&edit);
    if (!typed.isEmpty()) {
        // Selecting everything makes the typed keys replace "#ff0000" instead of adding to it.
        edit.lineEdit()->selectAll();
        QTest::keyClicks(edit.lineEdit(), typed);
    }
    QTest::keyClick(edit.lineEdit(), Qt::Key_Return);
    QTEST(recorder.events, "events");
    QTEST(edit.lineEdit()->text(), "shown");
}

void tst_QColorEdit::readOnlyDisplay_data()
{
    QTest::addColumn<QColor>("color");
    QTest::newRow("built-in name") << QColor(255, 0, 0);
    QTest::newRow("text form") << QColor(1, 2, 3);
}

// Compares the read-only line edit, pixel by pixel, with a plain widget that paints through
// PaintColor with the same font, palette, role and size.
void tst_QColorEdit::readOnlyDisplay()
{
    QFETCH(QColor, color);
    QColorEdit edit;
    edit.resize(200, edit.sizeHint().height());
    edit.setColor(color);
    edit.setEditable(false);
    QVERIFY(edit.lineEdit()->isReadOnly());
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));

    QLineEdit* lineEdit = edit.lineEdit();
    ColorPainting reference(color);
    reference.setFont(lineEdit->font());
    reference.setPalette(lineEdit->palette());
    reference.setForegroundRole(lineEdit->foregroundRole());
    reference.resize(lineEdit->size());
    const QImage expected = renderedOn(&reference);
    QImage shown = renderedOn(lineEdit);
    QCOMPARE(shown, expected);
    // Two blank images would be equal too, so two fixed pixels prove that something was painted:
    // (5, 5) lies in the colour itself and (3, 3) has the foreground colour.
    QCOMPARE(shown.pixel(5, 5), color.rgb());
    QCOMPARE(shown.pixel(3, 3), lineEdit->palette().color(lineEdit->foregroundRole()).rgb());

    // Editable again, the text is back instead of the swatch.
    edit.setEditable(true);
    QVERIFY(renderedOn(lineEdit) != expected);
}

void tst_QColorEdit::buttonFollowsEditHeight()
{
    QColorEdit edit;
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    // The sizes go up and then down, so the button has to shrink as well as grow.
    for (int pointSize : {8, 20, 12}) {
        QFont font = edit.font();
        font.setPointSize(pointSize);
        edit.lineEdit()->setFont(font);
        // Adding the point size gives widths of 158, 170 and 162, so the widget is resized again
        // from one round to the next.
        edit.resize(150 + pointSize, edit.sizeHint().height());
        // The layout may settle only after further events, hence the retry. The arrow is two
        // pixels taller than the line edit.
        QTRY_COMPARE(arrowOf(edit)->height(), edit.lineEdit()->height() + 2);
    }
}

void tst_QColorEdit::openMenu()
{
    QColorEdit edit;
    edit.setColor(QColor(10, 200, 30));
    edit.move(20, 20);
    edit.resize(700, edit.sizeHint().height());
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    openMenuOf(edit);
    QWidgetMenu* menu = Recorder::menuOf(&edit);
    QCOMPARE(dialogOf(edit)->currentColor(), QColor(10, 200, 30));
    QVERIFY(dialogOf(edit)->isVisible());
    QVERIFY(menu->width() >= edit.width());
    const QPoint editTopLeft = edit.lineEdit()->mapToGlobal(QPoint(0, 0));
    // The menu overlaps the last pixel row of the line edit: with a height of 22, it starts 21
    // pixels below the edit's top.
    QCOMPARE(menu->pos(), editTopLeft + QPoint(0, edit.lineEdit()->height() - 1));
    // The dialog sits in the menu's area, at the area's top-left corner.
    QWidget* area = menu->findChild<QWidget*>(QStringLiteral("menu_area"));
    // One more widget lies between the dialog and the area, so the area is the dialog's
    // grandparent.
    QCOMPARE(dialogOf(edit)->parentWidget()->parentWidget(), area);
    QCOMPARE(dialogOf(edit)->pos(), QPoint(0, 0));
    menu->hide();
}

void tst_QColorEdit::chooseColor()
{
    QColorEdit edit;
    QVERIFY(showWithRed(edit));
    Recorder recorder(&edit);

    // The second round shows that the menu opens and reports again after a colour has been
    // accepted.
    for (const QColor& chosen : {QColor(10, 20, 30), QColor(0, 0, 255)}) {
        recorder.events.clear();
        openMenuOf(edit);
        dialogOf(edit)->setCurrentColor(chosen);
        dialogButton(edit, QDialogButtonBox::Ok)->click();
        // The order matters to listeners: colour, then name, then menuHidden, with the menu
        // already gone. Comparing the whole list also rules out extra signals while the dialog's
        // colour changes.
        QCOMPARE(recorder.events, (QStringList{"color " + chosen.name(), "name " + chosen.name(),
                                               "menuHidden, menu hidden"}));
        QCOMPARE(edit.color(), chosen);
        QCOMPARE(edit.lineEdit()->text(), chosen.name());
    }
}

void tst_QColorEdit::closeWithoutChoosing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("cancel") << "cancel";
    QTest::newRow("escape") << "escape";
    QTest::newRow("hidden by the host") << "hide";
}

void tst_QColorEdit::closeWithoutChoosing()
{
    QFETCH(QString, how);
    QColorEdit edit;
    QVERIFY(showWithRed(edit));
    Recorder recorder(&edit);
    openMenuOf(edit);
    // This colour is never accepted, so it must reach neither the edit nor its signals.
    dialogOf(edit)->setCurrentColor(QColor(1, 2, 3));
    QWidgetMenu* menu = Recorder::menuOf(&edit);
    if (how == "cancel")
        dialogButton(edit, QDialogButtonBox::Cancel)->click();
    else if (how == "escape")
        QTest::keyClick(menu, Qt::Key_Escape);
    else
        menu->hide();
    // All three ways of closing give one menuHidden and no colour signal.
    QCOMPARE(recorder.events, QStringList{"menuHidden, menu hidden"});
    QCOMPARE(edit.color(), QColor(255, 0, 0));

    // The dialog shows again the next time.
    openMenuOf(edit);
    QVERIFY(dialogOf(edit)->isVisible());
    // On opening, the dialog takes the edit's colour again and does not show the abandoned (1, 2,
    // 3).
    QCOMPARE(dialogOf(edit)->currentColor(), QColor(255, 0, 0));
    menu->hide();
}

// Deletes the edit while its menu is open. The recorder outlives the edit; its connections end
// with the sender.
void tst_QColorEdit::destroyedWhileOpen()
{
    auto* edit = new QColorEdit;
    edit->show();
    QVERIFY(QTest::qWaitForWindowExposed(edit));
    Recorder recorder(edit);
    openMenuOf(*edit);
    QPointer<QWidgetMenu> menu = Recorder::menuOf(edit);
    delete edit;
    QVERIFY(!menu);
    // Checked without a retry: the popup must be gone as soon as the delete returns, before
    // cleanup would wait for it.
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

QTEST_MAIN(tst_QColorEdit)
#include "tst_coloredit.moc"
