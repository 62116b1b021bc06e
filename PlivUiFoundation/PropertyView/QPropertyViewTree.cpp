#include "PlivUiFoundation/PropertyView/QPropertyViewTree.h"
#include <QtWidgets/QMenu>
QPropertyViewTree::QPropertyViewTree(QWidget* parent) : QTreeView(parent), model(nullptr), filterProxy(nullptr), delegate(nullptr) {}
QPropertyViewTree::~QPropertyViewTree() = default;
QPropertyViewModel* QPropertyViewTree::propertyModel() const { return nullptr; }
QPropertyViewFilter* QPropertyViewTree::filterModel() const { return nullptr; }
void QPropertyViewTree::setPropertyModel(QPropertyViewModel*) {  }
void QPropertyViewTree::clear() {  }
bool QPropertyViewTree::getProperty(const QObject*, const QString&, QVariant&) const { return false; }
bool QPropertyViewTree::setProperty(QObject*, const QString&, const QVariant&) { return false; }
bool QPropertyViewTree::isShowHidden() const { return false; }
QPropertyViewItem* QPropertyViewTree::getModelItem(const QModelIndex&, bool) const { return nullptr; }
void QPropertyViewTree::expandItem(QPropertyViewItem*) {  }
void QPropertyViewTree::collapseItem(QPropertyViewItem*) {  }
void QPropertyViewTree::expandAll(QPropertyViewItem*) {  }
void QPropertyViewTree::collapseAll(QPropertyViewItem*) {  }
void QPropertyViewTree::scrollToItem(QPropertyViewItem*) {  }
void QPropertyViewTree::resizeColumns() {  }
void QPropertyViewTree::selectItem(QPropertyViewItem*, bool) {  }
void QPropertyViewTree::selectObject(const QObject*) {  }
void QPropertyViewTree::deselectAllObjects() {  }
void QPropertyViewTree::getSelectedObjects(std::vector<QObject*>&) {  }
bool QPropertyViewTree::setCurrentProperty(QObject*, const QString&) { return false; }
void QPropertyViewTree::editItem(QPropertyViewItem*) {  }
void QPropertyViewTree::closeCurrentEditor() {  }
void QPropertyViewTree::setMouseHighlight(bool) {  }
bool QPropertyViewTree::isMouseHighlight() const { return false; }
bool QPropertyViewTree::isMouseInd(const QModelIndex&) { return false; }
void QPropertyViewTree::setMouseInd(const QModelIndex&) {  }
void QPropertyViewTree::unsetMouseInd() {  }
bool QPropertyViewTree::isItemMenu() const { return false; }
void QPropertyViewTree::setItemMenu(bool) {  }
bool QPropertyViewTree::isResizeOnShow() const { return false; }
void QPropertyViewTree::setResizeOnShow(bool) {  }
void QPropertyViewTree::addMenuItems(QMenu*) {  }
void QPropertyViewTree::addStandardMenuItems(QMenu*) {  }
QPropertyViewItem* QPropertyViewTree::menuItem() const { return nullptr; }
void QPropertyViewTree::redraw() {  }
void QPropertyViewTree::expandAll() {  }
void QPropertyViewTree::collapseAll() {  }
void QPropertyViewTree::expandSelected() {  }
void QPropertyViewTree::setShowHidden(bool) {  }
void QPropertyViewTree::setFilter(const QString&) {  }
void QPropertyViewTree::search(const QString&) {  }
void QPropertyViewTree::copySlot() const {  }
void QPropertyViewTree::printSlot() const {  }
void QPropertyViewTree::printChangedSlot() const {  }
void QPropertyViewTree::closeEditorSlot() {  }
void QPropertyViewTree::modelResetSlot() {  }
void QPropertyViewTree::itemClickedSlot(const QModelIndex&) {  }
void QPropertyViewTree::itemSelectionSlot() {  }
void QPropertyViewTree::customContextMenuSlot(const QPoint&) {  }
void QPropertyViewTree::closeEditorSlot(QWidget*, QAbstractItemDelegate::EndEditHint) {  }
void QPropertyViewTree::autoUpdateSlot(bool) {  }
void QPropertyViewTree::updateDirtySlot() {  }
QModelIndex QPropertyViewTree::indexFromItem(QPropertyViewItem*, int, bool) const { return {}; }
void QPropertyViewTree::expandItemTree(QPropertyViewItem*) {  }
void QPropertyViewTree::collapseItemTree(QPropertyViewItem*) {  }
bool QPropertyViewTree::selectObject(QPropertyViewItem*, const QObject*) { return false; }
void QPropertyViewTree::showContextMenu(QObject*, const QPoint&) {  }
void QPropertyViewTree::getItemData(QPropertyViewItem*, QObject*&, QString&) {  }
void QPropertyViewTree::copyAt(const QPoint&, bool) const {  }
void QPropertyViewTree::mouseMoveEvent(QMouseEvent*) {  }
void QPropertyViewTree::keyPressEvent(QKeyEvent*) {  }
void QPropertyViewTree::leaveEvent(QEvent*) {  }
void QPropertyViewTree::resizeEvent(QResizeEvent*) {  }
void QPropertyViewTree::showEvent(QShowEvent*) {  }
void QPropertyViewTree::addProperty(const QString&, QObject*, const QString&, const QString&) {}
void QPropertyViewTree::searchItemTree(QPropertyViewItem*, const QRegExp&, std::vector<QPropertyViewItem*>&) {}
