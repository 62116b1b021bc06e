// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef GALLERY_GALLERYWINDOW_H
#define GALLERY_GALLERYWINDOW_H

#include <QtCore/QTranslator>
#include <QtGui/QPalette>
#include <QtWidgets/QWidget>

#include <QUndoStack>

class PickersPage;
class PropertyViewPage;
class QAction;
class QComboBox;
class QDockWidget;
class QTabWidget;
class QTitleBar;
class SheetPage;

// The gallery's frameless main window: the library's title bar over one page per subsystem.
// The edits made in the property view and the property sheet go onto one undo stack, with
// Undo and Redo on the tool bar (Ctrl+Z, Ctrl+Shift+Z) and the stack's history in a dock.
class GalleryWindow : public QWidget
{
    Q_OBJECT

public:
    enum Language {
        Chinese,
        English
    };

    // valuesFile: where the property sheet keeps its values.
    explicit GalleryWindow(const QString& valuesFile, QWidget* parent = nullptr);

    void setLanguage(Language language);
    Language language() const { return m_language; }

    // Switches the whole application to a dark Fusion palette, or back to the style and
    // palette it started with.
    void setDark(bool dark);
    bool isDark() const { return m_dark; }
    QAction* darkAction() const { return m_darkAction; }

    QTabWidget* pages() const { return m_pages; }
    PropertyViewPage* propertyViewPage() const { return m_propertyView; }
    SheetPage* sheetPage() const { return m_sheet; }
    PickersPage* pickersPage() const { return m_pickers; }
    QUndoStack* undoStack() { return &m_undoStack; }
    QAction* undoAction() const { return m_undoAction; }
    QAction* redoAction() const { return m_redoAction; }
    // Hidden until shown from the tool bar.
    QDockWidget* historyDock() const { return m_historyDock; }

    // Writes one PNG per page into dir, named after the pages, the property view in the dark
    // palette (property-view-dark.png) and the property view's editing-<feature>.png
    // (EditingPictures); false when one could not be written.
    bool saveScreenshots(const QString& dir);

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* makeBody();
    void updateMaximizeButtons();

    QUndoStack m_undoStack;
    QTitleBar* m_titleBar;
    QComboBox* m_languageBox;
    QTabWidget* m_pages;
    PropertyViewPage* m_propertyView;
    SheetPage* m_sheet;
    PickersPage* m_pickers;
    QAction* m_undoAction;
    QAction* m_redoAction;
    QAction* m_darkAction;
    QDockWidget* m_historyDock;
    QTranslator m_translator;
    Language m_language = Chinese;
    bool m_dark = false;
    QString m_lightStyle;
    QPalette m_lightPalette;
};

#endif // GALLERY_GALLERYWINDOW_H
