#pragma once

// A shared graphics item (snap marker, offset preview line) that clears the
// pointer its owner keeps when a scene deletes it, so the owner never hands
// out a deleted item and can build a new one instead.
template <class Item>
class SharedMarkerItem : public Item
{
public:
    explicit SharedMarkerItem(Item **owner)
        : m_owner(owner)
    {
    }
    ~SharedMarkerItem() override
    {
        if (m_owner && *m_owner == this)
            *m_owner = nullptr;
    }

private:
    Item **m_owner;
};
