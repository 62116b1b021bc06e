// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef GALLERY_PICKERSPAGE_H
#define GALLERY_PICKERSPAGE_H

#include <QtWidgets/QWidget>

#include <functional>

class QColorComboBox;
class QColorEdit;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEditWithButton;
class QLineTypeComboBox;
class QLineWeightComboBox;
class QLineWidthComboBox;
class QRealSpin;

// The attribute pickers and the line edit with button, each with what it currently holds.
class PickersPage : public QWidget
{
    Q_OBJECT

public:
    explicit PickersPage(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void addColourRows();
    void addLineRows();
    void addTextRows();
    QLabel* addRow(const QString& name, QWidget* picker, const QString& note);
    void addColorEditRow(const QString& name, QColorEdit* edit, const QString& note);
    // Shows text() in value now and whenever the combo box's current entry changes.
    void followCombo(QComboBox* combo, QLabel* value, const std::function<QString()>& text);
    void makeLineWeightCombo(int weight);
    void chooseFile(QWidget* parent);

    QGridLayout* m_grid;
    int m_lineWeightRow = -1;
    QColorEdit* m_colorEdit;
    QColorComboBox* m_colorCombo;
    QLineTypeComboBox* m_lineType;
    QLineWeightComboBox* m_lineWeight = nullptr;
    QLabel* m_lineWeightValue = nullptr;
    QLineWidthComboBox* m_lineWidth;
    QRealSpin* m_realSpin;
    QLineEditWithButton* m_fileEdit;
};

#endif // GALLERY_PICKERSPAGE_H
