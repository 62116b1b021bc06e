#ifndef PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETITEMGUARD_P_H
#define PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETITEMGUARD_P_H

class QPropertyWidgetItem;

// Tells whether a grid item survived a call into receivers that may delete it. Unlike a
// QPointer it attaches nothing to the item, so items that are never watched again do not keep
// a reference block for the rest of their lives. Guards live on the stack and nest; the
// item's destructor clears the guards watching it.
class QPropertyWidgetItemGuard
{
public:
    explicit QPropertyWidgetItemGuard(QPropertyWidgetItem* item);
    ~QPropertyWidgetItemGuard();
    QPropertyWidgetItemGuard(const QPropertyWidgetItemGuard&) = delete;
    QPropertyWidgetItemGuard& operator=(const QPropertyWidgetItemGuard&) = delete;

    // The watched item, or null once it has been destroyed.
    QPropertyWidgetItem* item() const { return m_item; }
    explicit operator bool() const { return m_item != nullptr; }

    // Called by the destructor of every item.
    static void itemDestroyed(const QPropertyWidgetItem* item);

private:
    QPropertyWidgetItem* m_item;
    QPropertyWidgetItemGuard* m_outer;
};

#endif // PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETITEMGUARD_P_H
