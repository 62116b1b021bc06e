// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyWidget/QPropertyWidget.h"

#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetItem.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetView.h"

#include <QtCore/QItemSelectionModel>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

namespace {
constexpr int DescriptionHeight = 65;
}

QPropertyWidget::QPropertyWidget(QWidget* parent)
    : QFrame(parent)
    , m_layout(new QVBoxLayout)
    , m_view(new QPropertyWidgetView)
    , m_descriptionPane(new QTextEdit)
{
    m_descriptionPane->setReadOnly(true);
    m_descriptionPane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_descriptionPane->setMinimumHeight(DescriptionHeight);
    m_descriptionPane->setMaximumHeight(DescriptionHeight);
    m_descriptionPane->setFixedHeight(DescriptionHeight);

    m_layout->addWidget(m_view);
    m_layout->addWidget(m_descriptionPane);
    m_layout->setStretch(0, 0);
    setContentsMargins(0, 0, 0, 0);
    setLayout(m_layout);

    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged,
            this, &QPropertyWidget::onCurrentRowChanged);
    // The selection model tells of a lost current row only when the row itself is removed, not
    // when one of its ancestors is; the pane must not go on describing a deleted item.
    connect(m_view->model(), &QAbstractItemModel::rowsRemoved, this, [this] {
        if (!m_view->currentIndex().isValid())
            onCurrentRowChanged(QModelIndex(), QModelIndex());
    });
    connect(m_view, &QPropertyWidgetView::valueChanged, this, &QPropertyWidget::valueChanged);
}

QPropertyWidget::~QPropertyWidget()
{
    // The view outlives this object's own destructor; its selection changes must not reach it.
    disconnect(m_view->selectionModel(), nullptr, this, nullptr);
    disconnect(m_view->model(), nullptr, this, nullptr);
    disconnect(m_view, nullptr, this, nullptr);
}

QPropertyWidgetItem* QPropertyWidget::addCategory(const QString& caption, QPropertyWidgetItem* item)
{
    return m_view->addCategory(caption, item);
}

QList<QPropertyWidgetItem*> QPropertyWidget::categories() const
{
    return m_view->categories();
}

void QPropertyWidget::resetContent()
{
    m_view->resetContent();
}

QPropertyWidgetView* QPropertyWidget::view() const
{
    return m_view;
}

void QPropertyWidget::setUndoStack(QUndoStack* stack)
{
    m_view->setUndoStack(stack);
}

QUndoStack* QPropertyWidget::undoStack() const
{
    return m_view->undoStack();
}

void QPropertyWidget::setKeyboardEditing(bool on)
{
    m_view->setKeyboardEditing(on);
}

bool QPropertyWidget::isKeyboardEditing() const
{
    return m_view->isKeyboardEditing();
}

void QPropertyWidget::setModifiedMarks(bool on)
{
    m_view->setModifiedMarks(on);
}

bool QPropertyWidget::hasModifiedMarks() const
{
    return m_view->hasModifiedMarks();
}

void QPropertyWidget::onCurrentRowChanged(const QModelIndex& current, const QModelIndex&)
{
    const QPropertyWidgetItem* item = m_view->getModelItem(current);
    // Caption and description are rich text by design; arg() with both at once keeps a
    // caption holding "%2" from being substituted again.
    m_descriptionPane->setText(QStringLiteral("<b>%1</b><br/>%2").arg(item->caption(), item->description()));
}
