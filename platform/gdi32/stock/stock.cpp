/* The stock objects: made once, shared by every caller, never deleted. */
#include "object/object.h"

#include <wingdi.h>

#include <mutex>

namespace {

struct StockDef {
    DWORD type;
    COLORREF color;
    int style; /* 1: a hollow brush or null pen */
};

/* By index; type 0 marks an index that names no stock object. */
const StockDef stock_defs[STOCK_LAST + 1] = {
    {OBJ_BRUSH, RGB(255, 255, 255), 0}, /* WHITE_BRUSH */
    {OBJ_BRUSH, RGB(192, 192, 192), 0}, /* LTGRAY_BRUSH */
    {OBJ_BRUSH, RGB(128, 128, 128), 0}, /* GRAY_BRUSH */
    {OBJ_BRUSH, RGB(64, 64, 64), 0},    /* DKGRAY_BRUSH */
    {OBJ_BRUSH, RGB(0, 0, 0), 0},       /* BLACK_BRUSH */
    {OBJ_BRUSH, 0, 1},                  /* NULL_BRUSH */
    {OBJ_PEN, RGB(255, 255, 255), 0},   /* WHITE_PEN */
    {OBJ_PEN, RGB(0, 0, 0), 0},         /* BLACK_PEN */
    {OBJ_PEN, 0, 1},                    /* NULL_PEN */
    {0, 0, 0},                          /* 9: none */
    {OBJ_FONT, 0, 0},                   /* OEM_FIXED_FONT */
    {OBJ_FONT, 0, 0},                   /* ANSI_FIXED_FONT */
    {OBJ_FONT, 0, 0},                   /* ANSI_VAR_FONT */
    {OBJ_FONT, 0, 0},                   /* SYSTEM_FONT */
    {OBJ_FONT, 0, 0},                   /* DEVICE_DEFAULT_FONT */
    {OBJ_PAL, 0, 0},                    /* DEFAULT_PALETTE */
    {OBJ_FONT, 0, 0},                   /* SYSTEM_FIXED_FONT */
    {OBJ_FONT, 0, 0},                   /* DEFAULT_GUI_FONT */
    {OBJ_BRUSH, RGB(255, 255, 255), 0}, /* DC_BRUSH */
    {OBJ_PEN, RGB(0, 0, 0), 0},         /* DC_PEN */
};

HGDIOBJ stock_handles[STOCK_LAST + 1];

void make_stock_objects()
{
    for (int i = 0; i <= STOCK_LAST; i++)
        if (stock_defs[i].type)
            stock_handles[i] = gdi::add_object({stock_defs[i].type, true, stock_defs[i].color, stock_defs[i].style});
}

} // namespace

HGDIOBJ WINAPI GetStockObject(int index)
{
    static std::once_flag made;
    std::call_once(made, make_stock_objects);
    if (index < 0 || index > STOCK_LAST)
        return nullptr;
    return stock_handles[index];
}
