#include "PlivUiFoundation/PropertyView/QPropertyViewDelegate.h"

#include "PlivUiFoundation/PropertyView/QPropertyViewTree.h"

QPropertyViewDelegate::QPropertyViewDelegate(QPropertyViewTree* tree) : QItemDelegate(tree), tree(tree) {}
QPropertyViewDelegate::~QPropertyViewDelegate() = default;
void QPropertyViewDelegate::paint(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) const {}
QSize QPropertyViewDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const { return QItemDelegate::sizeHint(option, index); }
QWidget* QPropertyViewDelegate::createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const { return nullptr; }
void QPropertyViewDelegate::setEditorData(QWidget*, const QModelIndex&) const {}
void QPropertyViewDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {}
void QPropertyViewDelegate::updateEditorGeometry(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const {}
QWidget* QPropertyViewDelegate::getEditor() const { return editor; }
QModelIndex QPropertyViewDelegate::getEditorIndex() const { return editorIndex; }
bool QPropertyViewDelegate::isEditing() const { return editing && editor; }
void QPropertyViewDelegate::setEditing(bool on) { editing = on; }
QWidget* QPropertyViewDelegate::createEdit(QWidget*, const QString&) const { return nullptr; }
void QPropertyViewDelegate::drawBackground(QPainter*, const QStyleOptionViewItem&, const QModelIndex&, const ItemState&) const {}
void QPropertyViewDelegate::drawString(QPainter*, const QStyleOptionViewItem&, const QString&, const QModelIndex&, const ItemState&) const {}
void QPropertyViewDelegate::drawCheckInside(QPainter*, const QStyleOptionViewItem&, bool, const QModelIndex&, const ItemState&) const {}
void QPropertyViewDelegate::drawColor(QPainter*, const QStyleOptionViewItem&, const QColor&, const QModelIndex&, const ItemState&) const {}
void QPropertyViewDelegate::drawFont(QPainter*, const QStyleOptionViewItem&, const QFont&, const QModelIndex&, const ItemState&) const {}
void QPropertyViewDelegate::drawSize(QPainter*, const QStyleOptionViewItem&, const QSizeF&, const QModelIndex&, const ItemState&) const {}
void QPropertyViewDelegate::drawRect(QPainter*, const QStyleOptionViewItem&, const QRectF&, const QModelIndex&, const ItemState&) const {}
void QPropertyViewDelegate::drawPoint(QPainter*, const QStyleOptionViewItem&, const QPointF&, const QModelIndex&, const ItemState&) const {}
bool QPropertyViewDelegate::eventFilter(QObject* o, QEvent* e) { return QObject::eventFilter(o, e); }
QRect QPropertyViewDelegate::sampleBox(const QStyleOptionViewItem&) const { return {}; }
void QPropertyViewDelegate::drawTextFrom(QPainter*, const QStyleOptionViewItem&, int, const QString&) const {}
