#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <map>

class BrelvantaMeasurementsSegment;

// The running numbers in use in each series of measurement items: a new
// item takes one more than the highest number shown or than the count of
// items shown, whichever is larger, so that a gap left by a deletion is
// never filled with a name already read. What each item counted for is kept
// and only the items that may have changed since are looked at again, so
// that one more item costs the same among thousands as among a few.
class ItemNumbering
{
public:
    // The item joins the list.
    void add(BrelvantaMeasurementsSegment *item);
    // The item may have been finished, edited, undone, redone or renumbered.
    void touch(BrelvantaMeasurementsSegment *item);
    // The item leaves the list.
    void forget(BrelvantaMeasurementsSegment *item);
    // Numbers may have changed anywhere: the next question looks at every item.
    void invalidate();
    // The next number of the series; items: the scene's item list.
    int next(int type, const QList<BrelvantaMeasurementsSegment *> &items);

private:
    struct Entry
    {
        int type = 0;
        bool counted = false;
        bool numbered = false;
        int number = 0;
    };
    struct Series
    {
        int count = 0;
        std::map<int, int> numbers; // number, items holding it
    };

    static Entry entryOf(BrelvantaMeasurementsSegment *item);
    void include(const Entry &entry);
    void exclude(const Entry &entry);
    void rebuild(const QList<BrelvantaMeasurementsSegment *> &items);

    QHash<BrelvantaMeasurementsSegment *, Entry> m_entries;
    QHash<int, Series> m_series;
    QSet<BrelvantaMeasurementsSegment *> m_touched;
    bool m_stale = true;
};
