#pragma once

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

// A list of shared entries that any thread may read and change, in the order
// they were added: the camera's properties (SdkPropertyItems) and each
// property's elements (SdkPropertyItem).
template <typename T>
class SdkGuardedList
{
public:
    std::vector<std::shared_ptr<T>> all() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_entries;
    }

    // The first entry that matches; null when none does.
    template <typename Match>
    std::shared_ptr<T> find(Match match) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto &entry : m_entries)
            if (match(*entry))
                return entry;
        return nullptr;
    }

    void add(std::shared_ptr<T> entry)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_entries.push_back(std::move(entry));
    }

    template <typename Match>
    void removeIf(Match match)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                       [&](const std::shared_ptr<T> &entry) { return match(*entry); }),
                        m_entries.end());
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<T>> m_entries;
};
