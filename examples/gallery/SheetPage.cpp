// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "SheetPage.h"

#include <PlivUiFoundation/Platform/XmlPropExchange.h>
#include <PlivUiFoundation/PropertyWidget/PropertyWidget.h>
#include <PlivUiFoundation/PropertyWidget/QPropertyWidgetItem.h>
#include <PlivUiFoundation/PropertyWidget/QPropertyWidgetView.h>

#include <QtCore/QDir>
#include <QtCore/QEvent>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QScopedValueRollback>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QVBoxLayout>

namespace {

// The ":/" prefix means Qt resources built into the program. The first describes the items of the
// sheet, the second holds only values for them.
const char* const definitionResource = ":/sheets/drawing-settings.xml";
const char* const defaultValuesResource = ":/sheets/drawing-defaults.xml";

} // namespace

SheetPage::SheetPage(const QString& valuesFile, QWidget* parent)
    : QWidget(parent)
    , m_valuesFile(valuesFile)
    , m_sheet(new PropertyWidget)
    , m_archiveView(new QPlainTextEdit)
    , m_status(new QLabel)
{
    m_archiveView->setReadOnly(true);
    m_archiveView->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* reset = new QPushButton(QStringLiteral("Reset to defaults"));
    connect(reset, &QPushButton::clicked, this, &SheetPage::resetValues);

    auto* splitter = new QSplitter;
    splitter->addWidget(m_sheet);
    auto* archivePane = new QWidget;
    auto* archiveLayout = new QVBoxLayout(archivePane);
    archiveLayout->setContentsMargins(0, 0, 0, 0);
    archiveLayout->addWidget(new QLabel(QStringLiteral("Value archive, as saved:")));
    archiveLayout->addWidget(m_archiveView);
    splitter->addWidget(archivePane);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_status, 1);
    bottom->addWidget(reset);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addLayout(bottom);

    QPropertyWidgetView* view = m_sheet->view();
    view->setKeyboardEditing(true);
    view->setModifiedMarks(true);
    // Loading sets values too; only the user's edits are saved.
    connect(view, &QPropertyWidgetView::valueChanged, this, [this] {
        if (!m_loading)
            save();
    });
    connect(view, &QPropertyWidgetView::inplaceButtonClicked, this, &SheetPage::chooseFolder);

    // The order matters: build() makes the items, and load() can only put values into items that
    // exist.
    build();
    load();
}

void SheetPage::build()
{
    pliv::XmlPropExchange definition;
    QString error;
    if (!definition.loadFile(QString::fromLatin1(definitionResource), &error)) {
        m_status->setText(QStringLiteral("The sheet definition cannot be read: ") + error);
        return;
    }
    // DoPropExchange() brings in the items themselves; the DoValueExchange() calls elsewhere move
    // only their values.
    m_sheet->DoPropExchange(&definition);
    // Captions in full, and the first item's description in the pane below the grid.
    QPropertyWidgetView* view = m_sheet->view();
    view->resizeColumnToContents(0);
    // The inner index is the first category, the outer one its first item. In an empty sheet the
    // inner index is invalid, which Qt's models take as the root, and the result is invalid too.
    const QModelIndex first = view->model()->index(0, 0, view->model()->index(0, 0));
    if (first.isValid())
        view->setCurrentIndex(first);
}

void SheetPage::load()
{
    // The previous value comes back on every way out of the function, so the flag cannot stay set
    // and block later saves.
    const QScopedValueRollback<bool> loading(m_loading, true);
    // The defaults first, then what the user saved: a value absent from the saved archive
    // (one added to the sheet later, say) keeps its default.
    pliv::XmlPropExchange defaults;
    // No error text is asked for: if the defaults cannot be read, this step is skipped and the
    // saved values are still tried.
    if (defaults.loadFile(QString::fromLatin1(defaultValuesResource), nullptr))
        m_sheet->DoValueExchange(&defaults);

    // Stands when no values file exists yet. Loading does not create one; that is left to save().
    QString message = QStringLiteral("New values file: %1").arg(QDir::toNativeSeparators(m_valuesFile));
    if (QFile::exists(m_valuesFile)) {
        pliv::XmlPropExchange saved;
        QString error;
        if (saved.loadFile(m_valuesFile, &error)) {
            m_sheet->DoValueExchange(&saved);
            message = QStringLiteral("Values loaded from %1").arg(QDir::toNativeSeparators(m_valuesFile));
        } else {
            // Leave the unreadable file alone for the user to look at; it is replaced only
            // by the next edit.
            message = QStringLiteral("Defaults shown; the values file cannot be read: ") + error;
        }
    }
    showArchive(message);
}

bool SheetPage::save()
{
    // A fresh exchange stores, so this call copies the sheet's values into it.
    pliv::XmlPropExchange values;
    m_sheet->DoValueExchange(&values);
    QString error;
    // mkpath() also succeeds when the folder is already there. If it fails, saveFile() is not
    // tried and error stays empty, which is why the message below falls back to the file's path.
    if (!QDir().mkpath(QFileInfo(m_valuesFile).absolutePath()) || !values.saveFile(m_valuesFile, &error)) {
        showArchive(QStringLiteral("Not saved: ") + (error.isEmpty() ? m_valuesFile : error));
        return false;
    }
    showArchive(QStringLiteral("Saved to %1").arg(QDir::toNativeSeparators(m_valuesFile)));
    return true;
}

void SheetPage::resetValues()
{
    // The file has to go before load() runs, or the saved values would be read straight back over
    // the defaults. The next edit writes a new one.
    QFile::remove(m_valuesFile);
    m_sheet->resetContent();
    build();
    load();
}

void SheetPage::chooseFolder(QPropertyWidgetItem* item, QAbstractButton*)
{
    // The dialog opens at the item's present folder and returns an empty string when cancelled, in
    // which case the item keeps its value.
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Output folder"),
                                                             item->value().toString());
    if (!folder.isEmpty())
        item->setValue(QDir::toNativeSeparators(folder));
}

void SheetPage::showArchive(const QString& message)
{
    // The values are taken from the sheet and not from the file, so the pane shows the current
    // state even after a failed save.
    pliv::XmlPropExchange values;
    m_sheet->DoValueExchange(&values);
    m_archiveView->setPlainText(QString::fromUtf8(values.data()));
    m_status->setText(message);
}

void SheetPage::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The yes/no texts of the boolean items are translated when the items are made:
    // rebuild the sheet, keeping its values.
    if (event->type() == QEvent::LanguageChange && !m_sheet->categories().isEmpty()) {
        // The values must be taken before resetContent() discards the items. setLoading(true) then
        // turns the same exchange round, from storing to loading.
        pliv::XmlPropExchange values;
        m_sheet->DoValueExchange(&values);
        values.setLoading(true);
        // Putting the values back is not an edit, so saving is held off until the block ends.
        const QScopedValueRollback<bool> loading(m_loading, true);
        m_sheet->resetContent();
        build();
        // Only after build(), which has made the new items that receive the values.
        m_sheet->DoValueExchange(&values);
    }
}
