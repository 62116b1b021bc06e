// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyView/QPropertyViewDelegate.h"

#include "PlivUiFoundation/PropertyPalette_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewAccessibleText_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewAttributes_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewItem.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewItem_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewKeys_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewMarks_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewMgr.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewModel_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewResetButton_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewTree.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewUndoRecorder_p.h"
#include "PlivUiFoundation/QtCompat_p.h"

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>

namespace {

// The columns are told apart by these numbers throughout; an index in some other column gets no
// editor, and paint() leaves it blank once an item is found for it.
const int NameColumn = 0;
const int ValueColumn = 1;

// Pads to two digits, so that three components joined together keep their places: 5 gives "05" and
// 255 gives "ff". Without the padding a dark colour would come out too short to be read as
// "#rrggbb".
QString twoHexDigits(int component)
{
    return QStringLiteral("%1").arg(component, 2, 16, QLatin1Char('0'));
}

} // namespace

// The tree is both the QObject parent, which deletes the delegate, and the raw pointer used below.
// The null tests on it in the other methods cover a delegate made without a tree.
QPropertyViewDelegate::QPropertyViewDelegate(QPropertyViewTree* tree)
    : QItemDelegate(tree)
    , tree(tree)
{
}

QPropertyViewDelegate::~QPropertyViewDelegate() = default;

void QPropertyViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    // An index without an item, or a delegate without a tree, is still painted, by the stock
    // delegate.
    QPropertyViewItem* item = tree ? tree->getModelItem(index, true) : nullptr;
    if (!item) {
        QItemDelegate::paint(painter, option, index);
        return;
    }
    // Told to the manager before either column is drawn, so the item is already set when
    // item->paint() runs further down.
    QPropertyViewMgr::instance()->setDrawItem(item);

    QStyleOptionViewItem valueOption(option);
    // The italics go into the copy, which serves the value column; the name column is styled from
    // the untouched option.
    if (!item->isEditable())
        valueOption.font.setItalic(true);
    // Aggregate order matters: inside comes first, then dirty, which is passed as false here.
    const ItemState state = {tree->isMouseInd(index), false};

    if (index.column() == NameColumn) {
        drawString(painter, QPropertyViewMarks::nameOption(item, option), item->aliasName(), index, state);
    } else if (index.column() == ValueColumn) {
        // Runs before the value is painted, because the value must end where the button begins. A
        // null rectangle means that this cell has no button.
        const QRect resetButton = QPropertyViewResetButton::reserve(tree, item, index, valueOption);
        // QPropertyViewItem::paint() takes no ItemState, so the hover state travels on the item
        // itself. It is set just for the duration of the painting and taken back below; left on,
        // it would outlast the mouse being over the row.
        if (state.inside)
            item->setInside(true);
        // A false return means the item drew nothing of its own, and the stock painting steps in
        // with the same option, italics and reserved space included.
        if (!item->paint(this, painter, valueOption, index))
            QItemDelegate::paint(painter, valueOption, index);
        if (state.inside)
            item->setInside(false);
        // Drawn last, over whatever the value left there, and with the original option, whose
        // rectangle is still the full cell.
        if (!resetButton.isNull())
            QPropertyViewResetButton::paint(this, painter, option, index, resetButton);
    }
}

QSize QPropertyViewDelegate::sizeHint(const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    return QItemDelegate::sizeHint(option, index) + QSize(0, 2);
}

QWidget* QPropertyViewDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                             const QModelIndex& index) const
{
    // A null editor tells the view not to open one, so name cells stay display-only.
    if (index.column() != ValueColumn)
        return nullptr;
    QPropertyViewItem* item = tree ? tree->getModelItem(index, true) : nullptr;
    if (!item)
        return nullptr;
    QWidget* widget = item->createEditor(parent);
    if (!widget)
        return nullptr;
    // Drops size hints cached while the item built the editor, so that the geometry set next is
    // laid out from the finished widget.
    widget->updateGeometry();
    if (widget->layout())
        widget->layout()->invalidate();
    // The method is const but an event filter has to be a mutable object, hence the cast. The
    // filter is eventFilter() below, which lets the events pass.
    widget->installEventFilter(const_cast<QPropertyViewDelegate*>(this));
    QPropertyViewAccessibleText::nameEditor(item, widget);
    // These three members are mutable because the method is const. They are set before the undo
    // recorder and the key handling hear of the editor, so getEditor() and isEditing() already
    // answer for the new one.
    editor = widget;
    editing = true;
    editorIndex = index;
    if (QPropertyUndoRecorder* undo = tree->undoRecorder())
        undo->editorOpened(item, widget);
    QPropertyViewKeys::editorOpened(tree, item, widget);
    return widget;
}

// The undo session is closed first, while the widget is still there to identify it; the base class
// then disposes of the editor. The remembered pointer is not cleared by hand: being a QPointer, it
// turns null when the widget dies.
void QPropertyViewDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    if (QPropertyUndoRecorder* undo = tree ? tree->undoRecorder() : nullptr)
        undo->editorClosed(editor);
    QItemDelegate::destroyEditor(editor, index);
}

void QPropertyViewDelegate::setEditorData(QWidget*, const QModelIndex& index) const
{
    // A row announced because its object changed, or because its look did: the editor keeps
    // what the user typed, and the item is not made to store the value it already has.
    if (index.column() != ValueColumn || !tree || QPropertyViewModelPrivate::isDeliveringLive(tree->propertyModel())
        || QPropertyViewAttributes::isAnnouncing())
        return;
    // A row of several objects would write its value to every one just for opening an editor,
    // and a field row the whole value of its parent.
    QPropertyViewItem* item = tree->getModelItem(index, true);
    // The widget argument goes unused: the item loads its own editor.
    if (item && !QPropertyViewItemPrivate::isSelectionRow(item) && !item->isFieldRow())
        item->setEditorData(item->data());
}

void QPropertyViewDelegate::setModelData(QWidget*, QAbstractItemModel* model,
                                         const QModelIndex& index) const
{
    // The widget argument is ignored here too; the value comes from the item, which reads its
    // editor.
    if (index.column() != ValueColumn || !model)
        return;
    QPropertyViewItem* item = tree ? tree->getModelItem(index, true) : nullptr;
    if (!item)
        return;
    // A named object, so that it lives until the method returns and encloses the setData() call.
    // As an unnamed temporary it would be gone before the write.
    const QPropertyUndoRecorder::Change change(tree->undoRecorder(), item);
    model->setData(index, item->getEditorData(), Qt::EditRole);
}

void QPropertyViewDelegate::updateEditorGeometry(QWidget* editor,
                                                 const QStyleOptionViewItem& option,
                                                 const QModelIndex& index) const
{
    if (editor && index.column() == ValueColumn)
        editor->setGeometry(option.rect);
}

QWidget* QPropertyViewDelegate::getEditor() const
{
    return editor;
}

QModelIndex QPropertyViewDelegate::getEditorIndex() const
{
    return editorIndex;
}

bool QPropertyViewDelegate::isEditing() const
{
    // Both halves are needed: the flag can be cleared while the widget still waits for its
    // deletion, and the widget can be destroyed without setEditing(false) having been called.
    return editing && editor;
}

void QPropertyViewDelegate::setEditing(bool on)
{
    editing = on;
}

// The widget only displays: it takes no focus, drops or typing. The window colour is written into
// the style sheet at creation, for instance "background: #f0f0f0" for 240, 240, 240, so a later
// palette change does not reach it.
QWidget* QPropertyViewDelegate::createEdit(QWidget* parent, const QString& text) const
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QStringLiteral("edit"));
    edit->setMouseTracking(false);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setAcceptDrops(false);
    edit->setFrame(false);
    edit->setReadOnly(true);
    const QColor window = QApplication::palette().color(QPalette::Window);
    edit->setStyleSheet(QStringLiteral("background: #") + twoHexDigits(window.red())
                        + twoHexDigits(window.green()) + twoHexDigits(window.blue()));
    return edit;
}

// The base class version is protected; this one opens it to the value types. Its name hides the
// inherited one inside the class, which is why the other methods call
// QItemDelegate::drawBackground in full.
void QPropertyViewDelegate::drawBackground(QPainter* painter, const QStyleOptionViewItem& option,
                                           const QModelIndex& index, const ItemState&) const
{
    QItemDelegate::drawBackground(painter, option, index);
}

void QPropertyViewDelegate::drawString(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QString& text, const QModelIndex& index,
                                       const ItemState& state) const
{
    // When take() claims the text, the method ends before the painter is touched.
    if (QPropertyViewAccessibleText::take(text))
        return;
    QItemDelegate::drawBackground(painter, option, index);
    if (!state.inside) {
        drawDisplay(painter, option, option.rect, text);
        return;
    }
    // The hover colour goes into a copy of the option, so the caller's palette stays as it was for
    // whatever is drawn next.
    QStyleOptionViewItem highlighted(option);
    const QColor highlight = pliv::PropertyPalette::hoverText(option.palette);
    highlighted.palette.setColor(QPalette::WindowText, highlight);
    highlighted.palette.setColor(QPalette::Text, highlight);
    drawDisplay(painter, highlighted, option.rect, text);
}

// The text starts 4 pixels after the right edge of the box. In a cell at x 100 and 20 high the box
// ends at 116, so the text starts at 120.
void QPropertyViewDelegate::drawCheckInside(QPainter* painter, const QStyleOptionViewItem& option,
                                            bool value, const QModelIndex& index,
                                            const ItemState&) const
{
    QItemDelegate::drawBackground(painter, option, index);
    const QRect box = sampleBox(option);
    drawCheck(painter, option, box, value ? Qt::Checked : Qt::Unchecked);
    drawTextFrom(painter, option, box.right() + 4,
                 value ? QStringLiteral("true") : QStringLiteral("false"));
}

void QPropertyViewDelegate::drawColor(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QColor& color, const QModelIndex& index,
                                      const ItemState&) const
{
    QItemDelegate::drawBackground(painter, option, index);
    const QRect box = sampleBox(option);
    painter->fillRect(box, QBrush(color));
    painter->setPen(QPen(pliv::PropertyPalette::outline(option.palette)));
    painter->setBrush(Qt::NoBrush);
    // With a one-pixel pen drawRect() reaches one pixel beyond the filled box at the right and
    // bottom, so the text offset of 2 starts just past the outline. name() leaves out the alpha,
    // so transparency shows in the swatch but not in the text.
    painter->drawRect(box);
    drawTextFrom(painter, option, box.right() + 2, color.name());
}

void QPropertyViewDelegate::drawFont(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QFont& font, const QModelIndex& index,
                                     const ItemState&) const
{
    static const QString sample = QStringLiteral("Abc");
    QItemDelegate::drawBackground(painter, option, index);
    const QRect box = sampleBox(option);
    QFont sampleFont(font);
    int sampleWidth = QFontMetrics(sampleFont).horizontalAdvance(sample);
    // A row 22 high has a box 19 high, so a taller font is drawn at a pixel size of 19. The height
    // test keeps a non-positive size away from setPixelSize() in very low rows. The width is
    // measured again because the text after the sample is placed by it.
    if (QFontMetrics(sampleFont).height() > box.height() && box.height() > 0) {
        sampleFont.setPixelSize(box.height());
        sampleWidth = QFontMetrics(sampleFont).horizontalAdvance(sample);
    }
    // Keeps the sample's font and pen from leaking into the description drawn afterwards.
    painter->save();
    painter->setFont(sampleFont);
    const QPalette& palette = tree ? tree->palette() : option.palette;
    painter->setPen(QPen(palette.color(QPalette::Text)));
    // drawText() takes the baseline, so the ascent is added to bring the top of the glyphs to the
    // top of the box.
    painter->drawText(box.left(), box.top() + QFontMetrics(sampleFont).ascent(), sample);
    painter->restore();
    drawTextFrom(painter, option, box.left() + sampleWidth + 4, pliv::QtCompat::fontText(font));
}

void QPropertyViewDelegate::drawSize(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QSizeF& size, const QModelIndex& index,
                                     const ItemState& state) const
{
    drawString(painter, option, QStringLiteral("%1 %2").arg(size.width()).arg(size.height()),
               index, state);
}

void QPropertyViewDelegate::drawRect(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QRectF& rect, const QModelIndex& index,
                                     const ItemState& state) const
{
    // The second pair is the far corner, not the size: a rectangle at 10, 20 that is 30 wide and
    // 40 high reads "{10 20} {40 60}".
    const QString text = QStringLiteral("{%1 %2} {%3 %4}")
                             .arg(rect.left())
                             .arg(rect.top())
                             .arg(rect.left() + rect.width())
                             .arg(rect.top() + rect.height());
    drawString(painter, option, text, index, state);
}

void QPropertyViewDelegate::drawPoint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QPointF& point, const QModelIndex& index,
                                      const ItemState& state) const
{
    drawString(painter, option, QStringLiteral("%1 %2").arg(point.x()).arg(point.y()), index,
               state);
}

void QPropertyViewDelegate::drawMixed(QPainter* painter, const QStyleOptionViewItem& option, bool checkBox,
                                      const QModelIndex& index, const ItemState&) const
{
    QItemDelegate::drawBackground(painter, option, index);
    if (checkBox) {
        // The same box as in drawCheckInside(), so the check box does not move when the objects
        // come to agree.
        drawCheck(painter, option, sampleBox(option), Qt::PartiallyChecked);
        return;
    }
    // A faint tint of the highlight colour: empty, yet plainly not an empty value.
    QColor tint = option.palette.color(QPalette::Highlight);
    tint.setAlpha(40);
    painter->fillRect(option.rect.adjusted(1, 1, -1, -1), tint);
}

bool QPropertyViewDelegate::eventFilter(QObject* object, QEvent* event)
{
    // Skips QItemDelegate::eventFilter() on purpose of effect: that one commits and closes editors
    // on Enter, Tab, Escape and focus loss, which would compete with the tree's own handling.
    return QObject::eventFilter(object, event);
}

// A square as wide as the row is high, then trimmed by 3 pixels both ways: a row 20 high gives 17
// by 17, starting one pixel below the top. Rows of 3 pixels or less give an empty box.
QRect QPropertyViewDelegate::sampleBox(const QStyleOptionViewItem& option) const
{
    QRect box = option.rect;
    box.setWidth(box.height());
    return box.adjusted(0, 1, -3, -2);
}

void QPropertyViewDelegate::drawTextFrom(QPainter* painter, const QStyleOptionViewItem& option,
                                         int left, const QString& text) const
{
    // Asked last by the callers, after their background and sample are painted; a claimed text
    // leaves just those.
    if (QPropertyViewAccessibleText::take(text))
        return;
    const QRect textRect(QPoint(left, option.rect.top()), option.rect.bottomRight());
    drawDisplay(painter, option, textRect, text);
}
