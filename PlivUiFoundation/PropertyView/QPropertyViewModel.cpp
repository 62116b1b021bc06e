#include "PlivUiFoundation/PropertyView/QPropertyViewModel.h"

#include "PlivUiFoundation/PropertyView/QPropertyViewItem.h"

class QPropertyViewModelPrivate
{
};

QPropertyViewModel::QPropertyViewModel() { setObjectName(QStringLiteral("viewModel")); }
QPropertyViewModel::~QPropertyViewModel() { delete rootItem; }
QModelIndex QPropertyViewModel::index(int, int, const QModelIndex&) const { return QModelIndex(); }
QModelIndex QPropertyViewModel::parent(const QModelIndex&) const { return QModelIndex(); }
int QPropertyViewModel::rowCount(const QModelIndex&) const { return 0; }
int QPropertyViewModel::columnCount(const QModelIndex&) const { return 2; }
QVariant QPropertyViewModel::data(const QModelIndex&, int) const { return QVariant(); }
bool QPropertyViewModel::setData(const QModelIndex&, const QVariant&, int) { return false; }
QVariant QPropertyViewModel::headerData(int, Qt::Orientation, int) const { return QVariant(); }
Qt::ItemFlags QPropertyViewModel::flags(const QModelIndex&) const { return Qt::NoItemFlags; }
QModelIndex QPropertyViewModel::sibling(int, int, const QModelIndex&) const { return QModelIndex(); }
void QPropertyViewModel::setShowHidden(bool on) { showHidden = on; }
void QPropertyViewModel::setAutoUpdate(bool on) { autoUpdate = on; }
