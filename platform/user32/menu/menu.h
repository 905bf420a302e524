/* Menus: the objects behind HMENU and a top-level window's menu bar. */
#pragma once

#include <windef.h>

#include "base/text.h"

#include <vector>

namespace wm {

struct Window;

struct MenuItem {
    UINT flags;      /* MF_ type and state */
    UINT_PTR id;     /* the command, or the submenu of an MF_POPUP item */
    base::wstring text;
};

struct Menu {
    HMENU handle;
    std::vector<MenuItem> items;
};

/* Lock held: the live menu behind a value, else null; destroying a menu
   destroys its submenus too. */
Menu *find_menu(HMENU handle);
void destroy_menu(HMENU handle);

/* Whether a window shows a menu bar: a top-level window with a menu. */
bool has_menu_bar(const Window &w);

} // namespace wm
