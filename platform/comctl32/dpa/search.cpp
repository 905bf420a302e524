/* Searching a pointer array with the caller's comparison, which gets the
   key first and an item second.  A sorted search is a binary search that
   finds the first equal item and, when asked, the place where the key
   would go; any other search walks forward from the start index.  The
   comparison may change or destroy the array, so the array is looked up
   again after every call of it. */
#include "dpa/dpa.h"

namespace {

struct Search {
    HDPA handle;
    void *key;
    PFNDPACOMPARE compare;
    LPARAM param;
};

/* Compares the key with item i; false when the array or the item is gone. */
bool compare_at(const Search &s, size_t i, int &result)
{
    dpa::Array *a = dpa::find(s.handle);
    if (!a || i >= a->items.size())
        return false;
    void *item = a->items[i];
    result = s.compare(s.key, item, s.param);
    return dpa::find(s.handle) != nullptr;
}

int sorted_search(const Search &s, size_t count, UINT options)
{
    size_t low = 0, high = count;
    int found = -1;
    while (low < high) {
        size_t mid = low + (high - low) / 2;
        int r;
        if (!compare_at(s, mid, r))
            return -1;
        if (r == 0)
            found = (int)mid;
        if (r <= 0)
            high = mid;
        else
            low = mid + 1;
    }
    if (found >= 0)
        return found;
    return (options & (DPAS_INSERTBEFORE | DPAS_INSERTAFTER)) ? (int)low : -1;
}

int linear_search(const Search &s, int start)
{
    for (size_t i = start > 0 ? (size_t)start : 0;; i++) {
        int r;
        if (!compare_at(s, i, r))
            return -1;
        if (r == 0)
            return (int)i;
    }
}

} // namespace

int WINAPI DPA_Search(HDPA handle, void *key, int start, PFNDPACOMPARE compare, LPARAM param, UINT options)
{
    dpa::Array *a = dpa::find(handle);
    if (!a || !compare)
        return -1;
    Search s{handle, key, compare, param};
    if (options & DPAS_SORTED)
        return sorted_search(s, a->items.size(), options);
    return linear_search(s, start);
}
