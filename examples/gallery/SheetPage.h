// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef GALLERY_SHEETPAGE_H
#define GALLERY_SHEETPAGE_H

#include <QtWidgets/QWidget>

class PropertyWidget;
class QAbstractButton;
class QLabel;
class QPlainTextEdit;
class QPropertyWidgetItem;

// A persistent property sheet: its layout from a definition in the gallery's resources, its
// values from a value archive in the application data folder, written after every edit.
class SheetPage : public QWidget
{
    Q_OBJECT

public:
    // The values are kept in valuesFile; its folder is made when missing.
    explicit SheetPage(const QString& valuesFile, QWidget* parent = nullptr);

    PropertyWidget* sheet() const { return m_sheet; }
    QString valuesFile() const { return m_valuesFile; }
    // Writes every value to the value archive; false (and a message on the page) on failure.
    bool save();

protected:
    void changeEvent(QEvent* event) override;

private:
    void build();
    void load();
    void resetValues();
    void chooseFolder(QPropertyWidgetItem* item, QAbstractButton* button);
    void showArchive(const QString& message);

    QString m_valuesFile;
    PropertyWidget* m_sheet;
    QPlainTextEdit* m_archiveView;
    QLabel* m_status;
    bool m_loading = false;
};

#endif // GALLERY_SHEETPAGE_H
