#ifndef PLIVUIFOUNDATION_PROPERTYWIDGET_PROPERTYWIDGETITEMLIST_P_H
#define PLIVUIFOUNDATION_PROPERTYWIDGET_PROPERTYWIDGETITEMLIST_P_H

#include <cstddef>
#include <unordered_map>
#include <vector>

class PropertyWidgetItem;

// Items to visit one after the other while receivers called on the way may destroy some of
// them: an item destroyed while the list lives reads as null. Unlike a QPointer for each, it
// attaches nothing to the items. Lists live on the stack and nest; the item's destructor
// tells the lists, which find it through an index made on the first destruction only.
class PropertyWidgetItemList
{
public:
    explicit PropertyWidgetItemList(std::vector<PropertyWidgetItem*> items);
    ~PropertyWidgetItemList();
    PropertyWidgetItemList(const PropertyWidgetItemList&) = delete;
    PropertyWidgetItemList& operator=(const PropertyWidgetItemList&) = delete;

    size_t size() const { return m_items.size(); }
    // Null once the item has been destroyed.
    PropertyWidgetItem* at(size_t i) const { return m_items[i]; }

    // Called by the destructor of every item.
    static void itemDestroyed(const PropertyWidgetItem* item);

private:
    void drop(const PropertyWidgetItem* item);

    std::vector<PropertyWidgetItem*> m_items;
    std::unordered_map<const PropertyWidgetItem*, size_t> m_positions;
    bool m_indexed = false;
    PropertyWidgetItemList* m_outer;
};

#endif // PLIVUIFOUNDATION_PROPERTYWIDGET_PROPERTYWIDGETITEMLIST_P_H
