// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PickersPage.h"

#include <PlivUiFoundation/QWidget/QColorComboBox.h>
#include <PlivUiFoundation/QWidget/QColorEdit.h>
#include <PlivUiFoundation/QWidget/QLineEditWithButton.h>
#include <PlivUiFoundation/QWidget/QLineTypeComboBox.h>
#include <PlivUiFoundation/QWidget/QLineWeightComboBox.h>
#include <PlivUiFoundation/QWidget/QLineWidthComboBox.h>
#include <PlivUiFoundation/QWidget/QRealSpin.h>
#include <PlivUiFoundation/QtUtils.h>

#include <QtCore/QEvent>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

// Fills a three-column grid with one row per picker: its class name, the widget itself and a label
// that repeats its current value. Each row helper takes the next free grid row, so the order of
// the calls is the order on screen. The labels are filled once when the row is made and then by
// the picker's change signals. The line weight combo box is the exception: it is deleted and
// rebuilt on a language change, so it has a remembered row and its own setup instead of going
// through addRow().
PickersPage::PickersPage(QWidget* parent)
    : QWidget(parent)
    , m_grid(new QGridLayout)
    , m_colorEdit(new QColorEdit)
    , m_colorCombo(new QColorComboBox)
    , m_lineType(new QLineTypeComboBox)
    , m_lineWidth(new QLineWidthComboBox)
    , m_realSpin(new QRealSpin(nullptr, 12.5))
    , m_fileEdit(new QLineEditWithButton)
{
    m_grid->setColumnStretch(1, 1);
    m_grid->setHorizontalSpacing(16);
    m_grid->setVerticalSpacing(10);
    // The headers take row 0, so rowCount() gives 1 to the first call of addRow().
    for (int column = 0; column < 3; ++column) {
        auto* header = new QLabel(QStringList{"Class", "Widget", "Value"}.at(column));
        QFont font = header->font();
        font.setBold(true);
        header->setFont(font);
        m_grid->addWidget(header, 0, column);
    }

    addColourRows();
    addLineRows();
    addTextRows();

    auto* layout = new QVBoxLayout(this);
    // The grid had no parent widget until now; attaching it to the page's layout makes the page
    // the parent of the widgets placed in it.
    layout->addLayout(m_grid);
    layout->addStretch(1);
}

void PickersPage::addColourRows()
{
    m_colorEdit->setColor(QColor(255, 0, 255));
    addColorEditRow(QStringLiteral("QColorEdit"), m_colorEdit,
                    QStringLiteral("Type r,g,b or a colour name; the button opens the colour dialog"));
    auto* shownColor = new QColorEdit;
    shownColor->setEditable(false);
    shownColor->setColor(QColor(255, 255, 0));
    addColorEditRow(QStringLiteral("QColorEdit, not editable"), shownColor,
                    QStringLiteral("Shows a swatch and the colour's name instead of the text"));

    m_colorCombo->setCurrentColor(QColor(0, 255, 0));
    QLabel* comboValue = addRow(QStringLiteral("QColorComboBox"), m_colorCombo,
                                QStringLiteral("Built-in colours; the last entry opens the colour dialog"));
    followCombo(m_colorCombo, comboValue, [this] { return pliv::QtUtils::ColorToString(m_colorCombo->currentColor()); });
}

void PickersPage::addLineRows()
{
    m_lineType->setCurrentLineType(L"DASHDOT");
    QLabel* typeValue = addRow(QStringLiteral("QLineTypeComboBox"), m_lineType, QStringLiteral("Standard line type names"));
    followCombo(m_lineType, typeValue, [this] { return QString::fromStdWString(m_lineType->currentLineType()); });

    // Three colour rows and the line type row fill rows 1 to 4, so this is 5. It must be set
    // before makeLineWeightCombo(), which places its widgets by it, and later rebuilds return to
    // the same row.
    m_lineWeightRow = m_grid->rowCount();
    makeLineWeightCombo(35);

    // The host fills the line width combo box with weights in hundredths of a millimetre.
    for (int weight : {0, 5, 9, 13, 15, 18, 20, 25, 30, 35, 40, 50, 53, 60, 70, 80, 90, 100, 106, 120, 140, 158,
                       200, 211})
        m_lineWidth->addItem(QString::number(weight));
    // Comes after the entries are added, because a combo box that is not editable ignores a text
    // it has no entry for.
    m_lineWidth->setCurrentText(QStringLiteral("50"));
    QLabel* widthValue = addRow(QStringLiteral("QLineWidthComboBox"), m_lineWidth,
                                QStringLiteral("Line weights drawn as sample lines"));
    followCombo(m_lineWidth, widthValue, [this] { return m_lineWidth->currentText(); });
}

void PickersPage::addTextRows()
{
    m_realSpin->setDecimals(3);
    m_realSpin->setRange(-1000, 1000);
    QLabel* realValue = addRow(QStringLiteral("QRealSpin"), m_realSpin,
                               QStringLiteral("The arrow keys step the digit left of the cursor"));
    // The label depends on two things, value and step, so both signals below run this: a value of
    // 2.5 with a step of 0.1 reads "2.5 (step 0.1)". arg() prints a double with six significant
    // digits, just enough for 999.999 with the three decimals set above.
    const auto showStep = [this, realValue] {
        realValue->setText(QStringLiteral("%1 (step %2)").arg(m_realSpin->value()).arg(m_realSpin->step()));
    };
    // The label is the context object, so the connection ends with it and the lambda never uses a
    // deleted label.
    connect(m_realSpin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), realValue, showStep);
    connect(m_realSpin, &QRealSpin::stepChanged, realValue, showStep);
    showStep();

    m_fileEdit->setText(QStringLiteral("~/drawings/plate.dxf"));
    QLabel* fileValue = addRow(QStringLiteral("QLineEditWithButton"), m_fileEdit,
                               QStringLiteral("The button picks a file"));
    // The widget the signal passes becomes the parent of the file dialog.
    connect(m_fileEdit, &QLineEditWithButton::inplaceButtonClicked, this, &PickersPage::chooseFile);
    // textChanged covers typing as well as the setText() in chooseFile(). The text set above came
    // before this connection, so the label is filled by hand afterwards.
    connect(m_fileEdit, &QLineEdit::textChanged, fileValue, &QLabel::setText);
    fileValue->setText(m_fileEdit->text());
}

void PickersPage::followCombo(QComboBox* combo, QLabel* value, const std::function<QString()>& text)
{
    // Captures a copy of the function, since the reference parameter may be gone by the time the
    // signal fires.
    const auto show = [value, text] { value->setText(text()); };
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), value, show);
    show();
}

void PickersPage::addColorEditRow(const QString& name, QColorEdit* edit, const QString& note)
{
    QLabel* value = addRow(name, edit, note);
    const auto show = [value](const QColor& color) { value->setText(pliv::QtUtils::ColorToString(color)); };
    connect(edit, QOverload<const QColor&>::of(&QColorEdit::colorChanged), value, show);
    show(edit->color());
}

QLabel* PickersPage::addRow(const QString& name, QWidget* picker, const QString& note)
{
    // Read once before anything is added: the first addWidget() makes the grid one row longer, and
    // a second read would put the next widget a row lower.
    const int row = m_grid->rowCount();
    auto* label = new QLabel(name);
    label->setToolTip(note);
    picker->setToolTip(note);
    picker->setMinimumWidth(220);
    auto* value = new QLabel;
    value->setMinimumWidth(160);
    m_grid->addWidget(label, row, 0);
    m_grid->addWidget(picker, row, 1);
    m_grid->addWidget(value, row, 2);
    return value;
}

// The line weight texts are translated when the entries are made, so a language change
// makes the combo box anew.
void PickersPage::makeLineWeightCombo(int weight)
{
    // Null on the first call, which delete accepts. Later, deleting the old combo box also takes
    // it out of the grid and drops its connection to the value label.
    delete m_lineWeight;
    m_lineWeight = new QLineWeightComboBox;
    m_lineWeight->setCurrentLineWeight(static_cast<sevo::LineWidth>(weight));
    m_lineWeight->setMinimumWidth(220);
    m_lineWeight->setToolTip(QStringLiteral("By layer, by block, the default and 0.00 to 2.11 mm"));
    // The name and value labels are made only once and survive the rebuilds; only the combo box
    // between them is replaced.
    if (!m_lineWeightValue) {
        auto* label = new QLabel(QStringLiteral("QLineWeightComboBox"));
        m_lineWeightValue = new QLabel;
        m_grid->addWidget(label, m_lineWeightRow, 0);
        m_grid->addWidget(m_lineWeightValue, m_lineWeightRow, 2);
    }
    m_grid->addWidget(m_lineWeight, m_lineWeightRow, 1);
    // The lambda reads the member when it runs, and the weight has been set already, so the label
    // shows the restored value at once.
    followCombo(m_lineWeight, m_lineWeightValue,
                [this] { return QString::number(static_cast<int>(m_lineWeight->currentLineWeight())); });
}

void PickersPage::chooseFile(QWidget* parent)
{
    const QString file = QFileDialog::getOpenFileName(parent, QStringLiteral("Drawing file"), m_fileEdit->text());
    // A cancelled dialog returns an empty string, which leaves the present text alone.
    if (!file.isEmpty())
        m_fileEdit->setText(file);
}

void PickersPage::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The argument is evaluated before the call, so the old combo box gives up its weight before
    // it is deleted and the selection carries over to the new one.
    if (event->type() == QEvent::LanguageChange && m_lineWeight)
        makeLineWeightCombo(static_cast<int>(m_lineWeight->currentLineWeight()));
}
