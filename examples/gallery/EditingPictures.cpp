// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "EditingPictures.h"

#include "Drawing.h"
#include "PropertyViewPage.h"

#include <PlivUiFoundation/PropertyView/QPropertyViewFilter.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewItem.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewModel.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLineEdit>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Drives the live property tree through a series of editing states and grabs each as an image. The
// helpers find a row through the filter model, open it with its ancestors, and start an editor
// that receives its text as key events. save() enlarges the window, selects the first entity and
// then takes its shots, each starting from a collapsed tree. The images are paired with features()
// by position when they are written, so the two orders must agree. Afterwards it puts the editing
// features, selection and window size back.
QModelIndex shownIndex(QPropertyViewTree* tree, QPropertyViewItem* item)
{
    if (!item)
        return QModelIndex();
    return tree->filterModel()->mapFromSource(tree->propertyModel()->indexFromItem(item, 0));
}

// Opens the row and every row above it.
void open(QPropertyViewTree* tree, QPropertyViewItem* item)
{
    // Climbs by the parents of the shown index, ending at the invalid root. A null item gives an
    // invalid index at once, and the loop does nothing.
    for (QModelIndex index = shownIndex(tree, item); index.isValid(); index = index.parent())
        tree->expand(index);
}

// Opens an editor on the row's value, the row made visible first.
QWidget* edit(QPropertyViewTree* tree, QPropertyViewItem* item)
{
    if (!item)
        return nullptr;
    // It is the parent that is opened: the row itself has to be visible, not its children.
    open(tree, item->parent());
    tree->editItem(item);
    // Pending events run first, so that the editor is in place and shown before it is looked for.
    QCoreApplication::processEvents();
    for (QWidget* editor : tree->viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Hidden children of the viewport are passed over; with no visible one the caller gets
        // null.
        if (editor->isVisible())
            return editor;
    }
    return nullptr;
}

// Types text as the keyboard would, so that the editor reacts as it does to a user.
void type(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        // The key code is 0 and the character travels in the event's text. sendEvent() delivers
        // before it returns, so the events can live on the stack.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &release);
    }
}

QImage sideBySide(const QImage& left, const QImage& right)
{
    const int gap = 12;
    // Pictures 300 and 320 wide give one of 632; the shorter one is aligned at the top with white
    // below it.
    QImage both(left.width() + gap + right.width(), std::max(left.height(), right.height()), QImage::Format_RGB32);
    both.fill(Qt::white);
    QPainter painter(&both);
    painter.drawImage(0, 0, left);
    painter.drawImage(left.width() + gap, 0, right);
    return both;
}

} // namespace

QStringList EditingPictures::features()
{
    return {QStringLiteral("switch"), QStringLiteral("compound-rows"), QStringLiteral("flag-rows"),
            QStringLiteral("attributes"), QStringLiteral("checked-text"), QStringLiteral("typed-editors")};
}

bool EditingPictures::save(PropertyViewPage& page, const QString& dir)
{
    QPropertyViewTree* tree = page.tree();
    QPropertyViewModel* model = tree->propertyModel();
    const QList<DrawingEntity*> selection = page.canvas()->selection();
    const QPropertyViewModel::EditingFeatures featuresBefore = tree->editingFeatures();
    // Tall enough for a rectangle, a colour and a font opened at once.
    QWidget* window = page.window();
    const QSize windowSize = window->size();
    window->resize(windowSize.width(), std::max(windowSize.height(), 960));
    QCoreApplication::processEvents();
    DrawingEntity* shape = page.drawing()->entities().front();
    page.canvas()->setSelection({shape}); // its rows come first
    tree->setEditingFeatures(QPropertyViewModel::AllEditingFeatures);

    // The paths below start with this group, as in "Selection (1).geometry" or "Selection
    // (1).Label.font", and rely on the single shape selected above.
    const QString group = QStringLiteral("Selection (1).");
    const auto shapeRow = [&](const char* name) {
        return model->propertyItem(shape, group + QLatin1String(name), true);
    };
    const auto labelRow = [&](const char* name) {
        return model->propertyItem(shape->label(), group + QStringLiteral("Label.") + QLatin1String(name), true);
    };
    // The tree with only the rows that arrange() opens, and the editor it opened.
    const auto shot = [&](const std::function<void()>& arrange) {
        tree->collapseAll();
        tree->scrollToTop();
        arrange();
        tree->doItemsLayout(); // the scroll bars as they are after the event loop's layout
        QCoreApplication::processEvents();
        const QImage image = tree->grab().toImage();
        // Closed after the grab, so the editor is in this picture but not in the next.
        tree->closeCurrentEditor();
        return image;
    };
    // The rows are looked up on every run, so no item pointer is held while the editing features
    // are switched between the two shots.
    const auto compoundAndFlags = [&] {
        open(tree, shapeRow("geometry"));
        open(tree, shapeRow("markers"));
    };

    std::vector<QImage> images;
    tree->setEditingFeatures(QPropertyViewModel::NoEditingFeatures);
    const QImage before = shot(compoundAndFlags);
    tree->setEditingFeatures(QPropertyViewModel::AllEditingFeatures);
    // Features off on the left, on on the right: this is the "switch" picture, the first of
    // features().
    images.push_back(sideBySide(before, shot(compoundAndFlags)));
    images.push_back(shot([&] {
        open(tree, shapeRow("geometry"));
        open(tree, shapeRow("color"));
        open(tree, labelRow("font"));
    }));
    images.push_back(shot([&] {
        open(tree, shapeRow("markers"));
        open(tree, labelRow("alignment"));
    }));
    images.push_back(shot([&] {
        open(tree, shapeRow("geometry"));
        edit(tree, shapeRow("rotation"));
    }));
    // Text that does not read as a rectangle: closing the editor writes nothing.
    images.push_back(shot([&] {
        if (auto* line = qobject_cast<QLineEdit*>(edit(tree, shapeRow("geometry")))) {
            // Selected first, so that the typed text replaces the old value. If the editor is not
            // a line edit, the picture is still taken, without the typing.
            line->selectAll();
            type(line, QStringLiteral("5 x"));
        }
    }));
    images.push_back(shot([&] { edit(tree, shapeRow("created")); }));

    bool ok = true;
    const QStringList names = features();
    for (int i = 0; i < names.size(); ++i) {
        const QString file = QDir(dir).filePath(QStringLiteral("editing-") + names[i] + QStringLiteral(".png"));
        // The image is saved before ok is consulted, so one failure does not keep the rest from
        // being written. A name without an image counts as a failure.
        ok = size_t(i) < images.size() && images[size_t(i)].save(file, "PNG") && ok;
    }

    // Reached after failed writes too, since the loop has no early return.
    tree->setEditingFeatures(featuresBefore);
    page.canvas()->setSelection(selection);
    window->resize(windowSize);
    return ok;
}
