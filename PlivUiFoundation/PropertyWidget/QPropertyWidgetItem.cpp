// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetItem.h"

#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetItemBranch_p.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetItemConstraints.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetItemGuard_p.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetModel_p.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetView.h"
#include "PlivUiFoundation/QWidget/QLineEditWithButton.h"
#include "PlivUiFoundation/QtCompat_p.h"

#include <QtGui/QPainter>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionViewItem>

QPropertyWidgetItem::QPropertyWidgetItem(const QString& caption)
    : m_caption(caption)
{
    // A functor holding only the item makes a smaller slot object than a member pointer does.
    connect(this, &QPropertyWidgetItem::inplaceButtonClicked, this,
            [this](QAbstractButton* button) { forwardInplaceButton(button); });
}

QPropertyWidgetItem::~QPropertyWidgetItem()
{
    // Guards are told before anything else, so callers further up the stack that hold one see the
    // item as gone.
    QPropertyWidgetItemGuard::itemDestroyed(this);
    // Deleted directly while in a grid: leave the parent's list first, so no dangling row stays.
    if (QPropertyWidgetItem* above = parentItem()) {
        // In a grid the model takes the row out, as it has to keep its views in step; elsewhere
        // shortening the parent's list is enough.
        if (QPropertyWidgetModel* grid = model())
            grid->takeRow(above, m_row);
        else
            above->detachChild(m_row);
    }
    if (Branch* own = ownBranch()) {
        own->constraints.reset();
        // takeChildren() clears each child's parent before the deletion. Otherwise each child's
        // destructor would try to leave the very list that is being destroyed.
        qDeleteAll(takeChildren());
        delete own;
        // A zero link means no parent and no branch, so nothing can reach the deleted branch
        // through it.
        m_link = 0;
    }
}

QPropertyWidgetItem* QPropertyWidgetItem::addChildItem(QPropertyWidgetItem* item)
{
    // On refusal the result is null and the item is left untouched, so it still belongs to the
    // caller.
    if (!canAdopt(item))
        return nullptr;
    if (QPropertyWidgetModel* grid = model())
        return grid->appendChild(this, item);
    attachChild(item);
    return item;
}

void QPropertyWidgetItem::removeChildItem(QPropertyWidgetItem* item)
{
    // Only a direct child is accepted; a grandchild or an item of another parent is ignored.
    if (!item || item->parentItem() != this)
        return;
    if (QPropertyWidgetModel* grid = model()) {
        grid->removeChild(this, item);
        return;
    }
    // Detaching comes first, so the child's destructor finds no parent and does not take the row
    // out a second time.
    delete detachChild(item->m_row);
}

void QPropertyWidgetItem::clear()
{
    if (QPropertyWidgetModel* grid = model()) {
        grid->clearChildren(this);
        return;
    }
    qDeleteAll(takeChildren());
}

void QPropertyWidgetItem::expand()
{
    showExpanded(true);
}

void QPropertyWidgetItem::collapse()
{
    showExpanded(false);
}

void QPropertyWidgetItem::showExpanded(bool expanded)
{
    QPropertyWidgetView* shown = view();
    // Outside a grid there is nothing to expand, and the stored flag keeps its value.
    if (!shown)
        return;
    const QModelIndex index = model()->indexOfItem(this, 0);
    if (!index.isValid() || shown->isExpanded(index) == expanded)
        return;
    // A receiver of the view's expanded or collapsed signal may remove this item.
    const QPropertyWidgetItemGuard self(this);
    shown->setExpanded(index, expanded);
    if (self)
        m_expanded = expanded;
}

QString QPropertyWidgetItem::caption() const { return m_caption; }
// Like the other plain setters here, this only stores; neither the model nor the view is told.
void QPropertyWidgetItem::setCaption(const QString& caption) { m_caption = caption; }
QString QPropertyWidgetItem::description() const { return m_description; }
void QPropertyWidgetItem::setDescription(const QString& description) { m_description = description; }
QVariant QPropertyWidgetItem::value() const { return m_value; }
QPropertyWidgetEditorType QPropertyWidgetItem::editorType() const { return m_editorType; }
void QPropertyWidgetItem::setEditorType(QPropertyWidgetEditorType type) { m_editorType = type; }
unsigned int QPropertyWidgetItem::id() const { return m_id; }
void QPropertyWidgetItem::setId(unsigned int id) { m_id = id; }
bool QPropertyWidgetItem::isReadOnly() const { return m_readOnly; }
void QPropertyWidgetItem::setReadOnly(bool readOnly) { m_readOnly = readOnly; }
bool QPropertyWidgetItem::isVisible() const { return m_visible; }
void QPropertyWidgetItem::setVisible(bool visible) { m_visible = visible; }
bool QPropertyWidgetItem::isCategory() const { return m_category; }
bool QPropertyWidgetItem::isExpanded() const { return m_expanded; }
QPropertyWidgetItem* QPropertyWidgetItem::parent() const { return parentItem(); }
const QList<QPropertyWidgetItem*>& QPropertyWidgetItem::children() const
{
    // One shared empty list lets an item without a branch return a reference without allocating
    // anything.
    static const QList<QPropertyWidgetItem*> none;
    const Branch* own = ownBranch();
    return own ? own->children : none;
}
QPropertyWidgetItemConstraints* QPropertyWidgetItem::constraints() const
{
    // The constraints are made on first use, and so is the branch that owns them. Even a reading
    // call therefore allocates, which is why setValue() and the other common paths stay away from
    // this method unless the editor is a combo box.
    std::unique_ptr<QPropertyWidgetItemConstraints>& list = branch().constraints;
    if (!list)
        list = std::make_unique<QPropertyWidgetItemConstraints>(const_cast<QPropertyWidgetItem*>(this));
    return list.get();
}
QPropertyWidgetView* QPropertyWidgetItem::view() const
{
    const QPropertyWidgetModel* grid = model();
    return grid ? grid->view : nullptr;
}

void QPropertyWidgetItem::setValue(const QVariant& value)
{
    // A valid value never equals the invalid one an item starts with, and QVariant would try
    // conversions before it says so.
    if ((m_value.isValid() || !value.isValid()) && pliv::QtCompat::equal(value, m_value))
        return;
    // The value is stored before any notification, so receivers that ask the item already get the
    // new one.
    m_value = value;
    // Receivers of the model's and the view's notifications may remove this item from the grid.
    const QPropertyWidgetItemGuard self(this);
    // The model is told first, then the view's signal is emitted, then the item's own. The guard
    // is tested before each later step because a receiver may have deleted the item, and the view
    // is asked for again because the item may have left the grid.
    if (QPropertyWidgetModel* grid = model())
        grid->valueChanged(this);
    if (self) {
        if (QPropertyWidgetView* shown = view())
            emit shown->valueChanged(this, value);
    }
    if (self)
        emit valueChanged(value);
}

void QPropertyWidgetItem::paint(QPainter* painter, const QStyleOptionViewItem& option) const
{
    // The fill has to come before the text, which it would otherwise cover.
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, option.palette.highlight());
    painter->drawText(option.rect, 0, valueToDisplayText(m_value));
}

QWidget* QPropertyWidgetItem::createEditor(QWidget* parent)
{
    switch (m_editorType) {
    case EditorType_LineEdit: {
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(QStringLiteral("edit"));
        return edit;
    }
    case EditorType_LineEditWithButton: {
        auto* edit = new QLineEditWithButton(parent);
        edit->setObjectName(QStringLiteral("edit"));
        QAbstractButton* button = edit->inplaceButton();
        // The item is the context object, so the connection ends when either the item or the
        // editor dies. The signal's widget argument is dropped and the button captured above is
        // passed on.
        connect(edit, &QLineEditWithButton::inplaceButtonClicked, this,
                [this, button](QWidget*) { emit inplaceButtonClicked(button); });
        return edit;
    }
    case EditorType_ComboBox: {
        auto* combo = new QComboBox(parent);
        combo->setObjectName(QStringLiteral("comboBox"));
        // addItem() files the constraint's data under Qt::UserRole, the role that editorData()
        // reads back.
        for (int i = 0; i < constraints()->count(); ++i)
            combo->addItem(constraints()->constraintIcon(i), constraints()->constraintText(i),
                           constraints()->constraintData(i));
        return combo;
    }
    }
    // Reached only for an editor type outside the three cases; the delegate treats null as not
    // editable.
    return nullptr;
}

QVariant QPropertyWidgetItem::editorData(QWidget* editor)
{
    // The current editor type decides how the widget is read, not the type it was created for. If
    // the widget does not match, the result is an invalid QVariant.
    switch (m_editorType) {
    case EditorType_LineEdit:
    case EditorType_LineEditWithButton:
        if (auto* edit = qobject_cast<QLineEdit*>(editor))
            return QVariant(edit->text());
        break;
    case EditorType_ComboBox:
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            const QVariant data = combo->currentData(Qt::UserRole);
            // An entry "Red" with data 2 gives the number 2; without data it gives the text "Red".
            return data.isValid() ? data : QVariant(combo->currentText());
        }
        break;
    }
    return QVariant();
}

void QPropertyWidgetItem::setEditorData(QWidget* editor, const QVariant& value) const
{
    switch (m_editorType) {
    case EditorType_LineEdit:
    case EditorType_LineEditWithButton:
        if (auto* edit = qobject_cast<QLineEdit*>(editor))
            edit->setText(pliv::QtCompat::toString(value));
        break;
    case EditorType_ComboBox:
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            const int i = pliv::QtCompat::findComboData(*combo, value);
            // The constraints record the same index as the combo box, so both agree on the current
            // choice. This changes shared state although the method is const.
            constraints()->setCurrentIndex(i);
            combo->setCurrentIndex(i);
        }
        break;
    }
}

void QPropertyWidgetItem::leftButtonDown(const QPoint&)
{
}

void QPropertyWidgetItem::onInplaceButtonClicked(QAbstractButton*)
{
}

QString QPropertyWidgetItem::valueToDisplayText(const QVariant& value) const
{
    if (m_editorType == EditorType_ComboBox) {
        // With a constraint "Red" whose data is 2, the value 2 is shown as "Red", while an
        // unmatched 7 falls through and is shown as "7".
        const int i = constraints()->findData(value);
        if (i >= 0)
            return constraints()->constraintText(i);
    }
    return pliv::QtCompat::toString(value);
}

QVariant QPropertyWidgetItem::valueFromDisplayText(const QString& text) const
{
    if (m_editorType == EditorType_ComboBox) {
        // The reverse lookup: "Red" gives back its data 2, and a text that matches no constraint
        // is kept as a string.
        const int i = constraints()->findText(text);
        if (i >= 0)
            return constraints()->constraintData(i);
    }
    return QVariant(text);
}

void QPropertyWidgetItem::forwardInplaceButton(QAbstractButton* button)
{
    QPropertyWidgetView* shown = view();
    // Receivers of the view's signal take precedence; the item's own handler runs only when there
    // are none or the item is in no view.
    if (shown && shown->hasInplaceButtonReceivers())
        emit shown->inplaceButtonClicked(this, button);
    else
        onInplaceButtonClicked(button);
}

bool QPropertyWidgetItem::canAdopt(const QPropertyWidgetItem* item) const
{
    // A grid's root has no parent either, but it is never anybody's child.
    const QPropertyWidgetModel* grid = item ? item->model() : nullptr;
    // An item that already has a parent must be removed there first, as two parents would both
    // delete it.
    if (!item || item->parentItem() || (grid && item == grid->rootItem))
        return false;
    // The walk starts at this item, so it refuses the item itself as well as everything above it.
    // If A holds B and B holds C, adding A to C would close a loop that parent walks could never
    // leave.
    for (const QPropertyWidgetItem* ancestor = this; ancestor; ancestor = ancestor->parentItem()) {
        if (ancestor == item)
            return false;
    }
    return true;
}

QPropertyWidgetItem::Branch& QPropertyWidgetItem::branch() const
{
    // The link holds either the plain parent pointer or, once the item needs children or
    // constraints, a tagged pointer to a branch. Childless items thus pay for one pointer only.
    if (Branch* own = ownBranch())
        return *own;
    // The alignment leaves the lowest bit of a branch address clear, so it can serve as the mark:
    // a branch at 0x1000 is stored as 0x1001.
    static_assert(alignof(Branch) > Branch::Tag, "the tag needs the lowest address bit");
    auto* made = new Branch;
    // Parent and model must be copied before the link is overwritten, because from then on only
    // the branch knows them.
    made->parent = parentItem();
    made->model = model();
    m_link = reinterpret_cast<quintptr>(made) | Branch::Tag;
    return *made;
}

void QPropertyWidgetItem::setParentItem(QPropertyWidgetItem* parent)
{
    // With a branch the link must keep pointing at it, so the parent is changed inside; otherwise
    // the link itself is the parent.
    if (Branch* own = ownBranch())
        own->parent = parent;
    else
        m_link = reinterpret_cast<quintptr>(parent);
}

void QPropertyWidgetItem::attachChild(QPropertyWidgetItem* child)
{
    QList<QPropertyWidgetItem*>& children = branch().children;
    child->setParentItem(this);
    // The row is the list's size before the append: with two children present, the new one gets
    // row 2.
    child->m_row = children.size();
    // The parent has to be set by now, because setGrid() gives a parentless item a branch of its
    // own.
    child->setGrid(ownBranch()->model);
    children.append(child);
}

QPropertyWidgetItem* QPropertyWidgetItem::detachChild(int row)
{
    // The branch is used without a test, so callers must pass a valid row of an item that has
    // children.
    QList<QPropertyWidgetItem*>& children = ownBranch()->children;
    QPropertyWidgetItem* child = children.takeAt(row);
    // Later siblings move up by one: taking row 1 of four turns rows 2 and 3 into 1 and 2. Their
    // stored rows must match the list, since removal relies on them.
    for (int i = row; i < children.size(); ++i)
        children[i]->m_row = i;
    // Only the parent and the row are reset; a model held in the child's own branch stays as it
    // was. The caller now owns the child.
    child->setParentItem(nullptr);
    child->m_row = -1;
    return child;
}

QList<QPropertyWidgetItem*> QPropertyWidgetItem::takeChildren()
{
    QList<QPropertyWidgetItem*> children;
    // Swapping empties the branch's list at once, so it never shows children whose parent is
    // already cleared. Without a branch the result is an empty list.
    if (Branch* own = ownBranch())
        children.swap(own->children);
    for (QPropertyWidgetItem* child : qAsConst(children)) {
        child->setParentItem(nullptr);
        child->m_row = -1;
    }
    return children;
}

void QPropertyWidgetItem::setGrid(QPropertyWidgetModel* model)
{
    // Only items with a branch hold the model, for their children; a parentless item (the
    // grid's root) holds its own. Iterative, so that deep chains cannot exhaust the stack.
    Branch* own = parentItem() ? ownBranch() : &branch();
    // A child without a branch has nothing to update: it finds the model through its parent.
    if (!own)
        return;
    own->model = model;
    QList<QPropertyWidgetItem*> pending = own->children;
    while (!pending.isEmpty()) {
        // Items without a branch have no children either, so the walk ends there. Each branch is
        // updated before its children are queued, and the order among siblings does not matter.
        if (Branch* below = pending.takeLast()->ownBranch()) {
            below->model = model;
            pending.append(below->children);
        }
    }
}
