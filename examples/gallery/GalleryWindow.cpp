// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "GalleryWindow.h"

#include "Drawing.h"
#include "EditingPictures.h"
#include "PickersPage.h"
#include "PropertyViewPage.h"
#include "SheetPage.h"

#include <PlivUiFoundation/PropertyView/QPropertyViewFilter.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewItem.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewModel.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewTree.h>
#include <PlivUiFoundation/PropertyWidget/PropertyWidget.h>
#include <PlivUiFoundation/QWidget/QTitleBar.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QEvent>
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QSizeGrip>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

#include <QAction> // QtWidgets in Qt 5, QtGui in Qt 6
#include <QUndoView>

// Runs the gallery as a frameless window with its own title bar, tabbed pages and an undo history.
// The constructor turns the title bar's requests into window calls and gives the property tree and
// the sheet one undo stack, then makeBody() sets the pages in an inner main window with the tool
// bar. setLanguage() swaps the translator, and setDark() swaps style and palette, going back to
// those recorded at construction. saveScreenshots() steps through the pages, borrows the dark
// palette for one picture and hands the property page to EditingPictures.
GalleryWindow::GalleryWindow(const QString& valuesFile, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_titleBar(new QTitleBar(this))
    , m_languageBox(new QComboBox)
    , m_pages(new QTabWidget)
    , m_propertyView(new PropertyViewPage)
    , m_sheet(new SheetPage(valuesFile))
    , m_pickers(new PickersPage)
    , m_lightStyle(QApplication::style()->objectName())
    , m_lightPalette(QApplication::palette())
{
    setWindowTitle(QStringLiteral("PlivUiFoundation Gallery"));
    setWindowIcon(QIcon(QStringLiteral(":/images/gallery.png")));

    m_titleBar->setText(windowTitle());
    // The icon label is reached by its object name; if there is none, the title bar is left as it
    // is.
    if (auto* icon = m_titleBar->findChild<QLabel*>(QStringLiteral("rxtitle_icon"))) {
        icon->setPixmap(QPixmap(QStringLiteral(":/images/gallery.png")));
        m_titleBar->setIconVisible(true);
    }
    // The language is kept as item data, which setLanguage() searches to find the entry, so the
    // order of the entries is free.
    m_languageBox->addItem(QStringLiteral("中文"), Chinese);
    m_languageBox->addItem(QStringLiteral("English"), English);
    m_languageBox->setToolTip(QStringLiteral("Language of the library's texts"));
    m_titleBar->addWidget(m_languageBox, 0, Qt::AlignVCenter, true);
    // activated() fires on a user's choice and not on setCurrentIndex(), so setLanguage() can move
    // the box without calling itself.
    connect(m_languageBox, QOverload<int>::of(&QComboBox::activated), this,
            [this](int index) { setLanguage(static_cast<Language>(m_languageBox->itemData(index).toInt())); });

    // The title bar only asks; the window decides.
    connect(m_titleBar, &QTitleBar::minimizeRequested, this, &QWidget::showMinimized);
    // A maximize request on a maximized window restores it.
    connect(m_titleBar, &QTitleBar::maximizeRequested, this,
            [this] { isMaximized() ? showNormal() : showMaximized(); });
    connect(m_titleBar, &QTitleBar::normalRequested, this, &QWidget::showNormal);
    connect(m_titleBar, &QTitleBar::closeRequested, this, &QWidget::close);
    // The second argument is used as a step relative to the current position. A maximized window
    // stays where it is.
    connect(m_titleBar, &QTitleBar::moveRequested, this, [this](const QPoint&, const QPoint& offset) {
        if (!isMaximized())
            move(pos() + offset);
    });

    m_pages->addTab(m_propertyView, QStringLiteral("Property view"));
    m_pages->addTab(m_sheet, QStringLiteral("Property sheet"));
    m_pages->addTab(m_pickers, QStringLiteral("Pickers"));
    // With one stack for both pages, Undo steps back through their edits in the order they were
    // made, whichever page is in front.
    m_propertyView->tree()->setUndoStack(&m_undoStack);
    m_sheet->sheet()->setUndoStack(&m_undoStack);

    // Without a window frame there are no borders to drag; the grip in the lower right corner
    // provides resizing.
    auto* grip = new QSizeGrip(this);
    auto* layout = new QVBoxLayout(this);
    // One pixel is left free on each side for the border set by the style sheet below; without it
    // the children would cover the line.
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(m_titleBar);
    layout->addWidget(makeBody(), 1);
    layout->addWidget(grip, 0, Qt::AlignBottom | Qt::AlignRight);
    setStyleSheet(QStringLiteral("GalleryWindow { border: 1px solid palette(mid); }"));
    resize(1000, 640);
}

// The pages under a tool bar, with the undo history as a dock: a main window inside the
// frameless one, which has the title bar above it.
QWidget* GalleryWindow::makeBody()
{
    auto* body = new QMainWindow;
    body->setCentralWidget(m_pages);

    m_undoAction = m_undoStack.createUndoAction(body, QStringLiteral("Undo"));
    m_undoAction->setShortcut(QKeySequence::Undo);
    // The action's text grows with the name of the command to be undone; a fixed icon text keeps
    // the tool button short and its width steady.
    m_undoAction->setIconText(QStringLiteral("Undo"));
    m_undoAction->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    m_redoAction = m_undoStack.createRedoAction(body, QStringLiteral("Redo"));
    m_redoAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    m_redoAction->setIconText(QStringLiteral("Redo"));
    m_redoAction->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));

    m_historyDock = new QDockWidget(QStringLiteral("History"), body);
    m_historyDock->setObjectName(QStringLiteral("history"));
    auto* history = new QUndoView(&m_undoStack);
    m_historyDock->setWidget(history);
    body->addDockWidget(Qt::RightDockWidgetArea, m_historyDock);
    // The history starts hidden; the dock's own toggle action on the tool bar brings it up and
    // stays in step when the dock is closed.
    m_historyDock->hide();
    QAction* showHistory = m_historyDock->toggleViewAction();
    showHistory->setToolTip(QStringLiteral("Show the undo history"));

    QToolBar* tools = body->addToolBar(QStringLiteral("Edit"));
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tools->addAction(m_undoAction);
    tools->addAction(m_redoAction);
    tools->addSeparator();
    tools->addAction(showHistory);

    m_darkAction = tools->addAction(QStringLiteral("Dark"));
    m_darkAction->setCheckable(true);
    m_darkAction->setToolTip(QStringLiteral("Show the gallery in a dark palette"));
    connect(m_darkAction, &QAction::toggled, this, &GalleryWindow::setDark);
    return body;
}

void GalleryWindow::setLanguage(Language language)
{
    m_language = language;
    m_languageBox->setCurrentIndex(m_languageBox->findData(language));
    // The library's texts are Chinese in the source; English comes from the translation
    // the library carries under :/i18n.
    QCoreApplication::removeTranslator(&m_translator);
    // The translator is loaded for English alone, and installed if a file such as
    // PlivUiFoundation_en.qm is found; otherwise the source texts stay. It was removed just before
    // because load() replaces its contents.
    if (language == English
        && m_translator.load(QLocale(QLocale::English), QStringLiteral("PlivUiFoundation"), QStringLiteral("_"),
                             QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&m_translator);
    // Widgets that translate only when they are made are rebuilt on the LanguageChange
    // event; deliver it now rather than at the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

namespace {

QPalette darkPalette()
{
    // Starts from the application's current palette, so roles not set below keep the colours they
    // have there.
    QPalette palette;
    const QColor window(53, 53, 53);
    const QColor base(35, 35, 35);
    const QColor disabledText(127, 127, 127);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, Qt::white);
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::BrightText, Qt::red);
    // The bevel shades run from light to dark around the button's 53: 80 and 66 above it, 40, 25
    // and 20 below, so that raised and sunken edges still read correctly.
    palette.setColor(QPalette::Light, QColor(80, 80, 80));
    palette.setColor(QPalette::Midlight, QColor(66, 66, 66));
    palette.setColor(QPalette::Mid, QColor(40, 40, 40));
    palette.setColor(QPalette::Dark, QColor(25, 25, 25));
    palette.setColor(QPalette::Shadow, QColor(20, 20, 20));
    palette.setColor(QPalette::Link, QColor(42, 130, 218));
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    palette.setColor(QPalette::PlaceholderText, disabledText);
    // Has to come after the calls above: setColor() without a group writes all groups and would
    // overwrite the disabled colours.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    return palette;
}

// Makes item's value cell current without selecting it.
void showCurrent(QPropertyViewTree* tree, QPropertyViewItem* item)
{
    const QModelIndex source = tree->propertyModel()->indexFromItem(item, 1);
    const QModelIndex shown = tree->filterModel()->mapFromSource(source);
    // A row the filter hides has no shown index, and the current cell then stays as it was.
    if (shown.isValid())
        tree->selectionModel()->setCurrentIndex(shown, QItemSelectionModel::NoUpdate);
}

} // namespace

void GalleryWindow::setDark(bool dark)
{
    // Repeating the present state would polish every widget again for nothing.
    if (dark == m_dark)
        return;
    m_dark = dark;
    // setDark() is also called by saveScreenshots(), so the action's check mark is brought in line
    // here. Blocked, the action does not send toggled() back into this method.
    QSignalBlocker blocker(m_darkAction);
    m_darkAction->setChecked(dark);
    // A style sheet keeps the palettes the widgets below it had when they were polished:
    // lifted while the palette changes, it polishes them again with the new one.
    const QString sheet = styleSheet();
    setStyleSheet(QString());
    // Fusion paints with the palette alone; the platform's own style may not.
    QApplication::setStyle(dark ? QStringLiteral("Fusion") : m_lightStyle);
    QApplication::setPalette(dark ? darkPalette() : m_lightPalette);
    setStyleSheet(sheet);
}

bool GalleryWindow::saveScreenshots(const QString& dir)
{
    // mkpath() also succeeds for a directory that already exists. EditingPictures::save() relies
    // on it being there.
    if (!QDir().mkpath(dir))
        return false;
    static const char* const names[] = {"property-view", "property-sheet", "pickers"};
    bool ok = true;
    // The names follow the order in which the constructor adds the tabs; a further tab would need
    // a name here and a higher bound.
    for (int i = 0; i < m_pages->count() && i < 3; ++i) {
        m_pages->setCurrentIndex(i);
        // Lets the page just brought to the front lay itself out and paint before it is grabbed.
        QApplication::processEvents();
        const QString file = QDir(dir).filePath(QString::fromLatin1(names[i]) + QStringLiteral(".png"));
        // Grabbing comes first in the expression, so a failed file does not keep the later ones
        // from being written.
        ok = grab().save(file, "PNG") && ok;
    }
    // The dark picture and the editing pictures both show the property view, so its tab goes back
    // to the front.
    m_pages->setCurrentIndex(0);
    QApplication::processEvents();
    // The pictures so far use the palette the user has; the dark one is always taken dark, and the
    // earlier state returns afterwards.
    const bool wasDark = m_dark;
    setDark(true);
    // A current row shows its reset button; made current without selecting, which would
    // select its shape on the canvas too.
    QPropertyViewTree* tree = m_propertyView->tree();
    // A persistent index follows its row if rows are inserted or removed before it is restored.
    const QPersistentModelIndex current = tree->currentIndex();
    const std::vector<DrawingEntity*> entities = m_propertyView->drawing()->entities();
    if (!entities.empty()) {
        // For the first sample entity this is "Drawing.Plate.Geometry.rotation".
        const QString path = QStringLiteral("Drawing.") + entities.front()->objectName() + QStringLiteral(".Geometry.rotation");
        if (QPropertyViewItem* rotation = tree->propertyModel()->propertyItem(entities.front(), path, true))
            showCurrent(tree, rotation);
    }
    QApplication::processEvents();
    ok = grab().save(QDir(dir).filePath(QStringLiteral("property-view-dark.png")), "PNG") && ok;
    // NoUpdate again, so that putting the current row back leaves the selection alone as well.
    tree->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    setDark(wasDark);
    QApplication::processEvents();
    // The editing pictures are taken even if an earlier file failed, and after the palette is
    // back, so they match the user's setting.
    return EditingPictures::save(*m_propertyView, dir) && ok;
}

void GalleryWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The buttons follow the state the window actually reached, so they are also right when the
    // change came from the system and not from the title bar.
    if (event->type() == QEvent::WindowStateChange)
        updateMaximizeButtons();
}

void GalleryWindow::updateMaximizeButtons()
{
    // Both calls read the same state, so exactly one of the two buttons is asked to show.
    m_titleBar->setMaxButtonVisible(!isMaximized());
    m_titleBar->setRestoreButtonVisible(isMaximized());
}
