// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetMarks_p.h"

#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetItem.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetItemBranch_p.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetModel_p.h"
#include "PlivUiFoundation/QtCompat_p.h"

#include <algorithm>

// Remembers the value an item had before the user's first change and reports the item as modified
// while its value differs from that. UserChange and editorOpened store the value and flag the item
// before anything new is written. valueChanged then leaves the stored value alone for a flagged
// item, and drops it for others so that the new value becomes the given one.
QPropertyWidgetMarks::UserChange::UserChange(QPropertyWidgetItem* item)
    : m_model(item ? item->model() : nullptr)
    , m_item(item)
{
    if (!m_model)
        return;
    m_model->marks.keepGiven(item);
    m_model->marks.m_changing.push_back(item);
}

QPropertyWidgetMarks::UserChange::~UserChange()
{
    if (!m_model)
        return;
    std::vector<const QPropertyWidgetItem*>& changing = m_model->marks.m_changing;
    // Changes of one item can nest, so one entry is removed per guard, newest first: [A, B, A]
    // becomes [A, B] when the inner guard of A ends.
    const auto last = std::find(changing.rbegin(), changing.rend(), m_item);
    if (last != changing.rend())
        changing.erase(std::next(last).base());
}

void QPropertyWidgetMarks::keepGiven(QPropertyWidgetItem* item)
{
    // A record left by a deleted item at this address fails the second test and is overwritten.
    const auto known = m_given.constFind(item);
    if (known == m_given.constEnd() || known->item != item)
        m_given.insert(item, Given{item, item->value()});
}

void QPropertyWidgetMarks::editorOpened(QPropertyWidgetItem* item)
{
    if (!item)
        return;
    keepGiven(item);
    m_editing = item;
}

void QPropertyWidgetMarks::editorClosed()
{
    m_editing = nullptr;
}

bool QPropertyWidgetMarks::isModified(const QPropertyWidgetItem* item) const
{
    // Going back to the given value clears the mark: given 5, set to 7, then to 5 again, the item
    // is unmodified.
    const auto known = m_given.constFind(item);
    return known != m_given.constEnd() && known->item == item && !item->isCategory()
           && !pliv::QtCompat::equal(known->value, item->value());
}

void QPropertyWidgetMarks::valueChanged(const QPropertyWidgetItem* item)
{
    if (m_given.isEmpty() || item == m_editing
        || std::find(m_changing.begin(), m_changing.end(), item) != m_changing.end())
        return;
    m_given.remove(item);
}

void QPropertyWidgetMarks::clear()
{
    m_given.clear();
}

QStyleOptionViewItem QPropertyWidgetMarks::captionOption(const QPropertyWidgetModel* model,
                                                         const QPropertyWidgetItem* item,
                                                         const QStyleOptionViewItem& option)
{
    QStyleOptionViewItem marked(option);
    if (model && model->modifiedMarks && model->marks.isModified(item))
        marked.font.setBold(true);
    return marked;
}
