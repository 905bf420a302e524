/* Inserting items, from narrow and wide item records alike. */
#include "tab/control.h"

namespace {

/* The text-callback marker: the label is asked of the parent when drawn,
   which this layer never does; it counts as no text. */
template <typename C> bool is_text_callback(const C *text) { return text == (const C *)(LONG_PTR)-1; }

template <typename ITEM> tab::Item item_of(const ITEM &in)
{
    tab::Item out{{}, -1, 0, 0};
    if (in.mask & TCIF_IMAGE)
        out.image = in.iImage;
    if (in.mask & TCIF_PARAM)
        out.param = in.lParam;
    if (in.mask & TCIF_STATE)
        out.state = in.dwState & in.dwStateMask;
    return out;
}

template <typename ITEM> LRESULT insert(tab::Control &c, int index, const ITEM *in)
{
    if (!in || index < 0)
        return -1;
    tab::Item item = item_of(*in);
    if ((in->mask & TCIF_TEXT) && in->pszText && !is_text_callback(in->pszText))
        item.text = base::to_wide(in->pszText);
    size_t at = (size_t)index < c.items.size() ? (size_t)index : c.items.size();
    try {
        c.items.insert(c.items.begin() + at, std::move(item));
    } catch (...) {
        return -1;
    }
    return (LRESULT)at;
}

} // namespace

LRESULT tab::insert_item(Control &c, int index, const TCITEMA *in) { return insert(c, index, in); }
LRESULT tab::insert_item(Control &c, int index, const TCITEMW *in) { return insert(c, index, in); }
