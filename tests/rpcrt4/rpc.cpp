/* UUIDs: UuidEqual over a table of ten and the null pointer, and the round
   trip of each through its string form, narrow and wide, with every one
   character of the string made invalid in turn. */
#include <windows.h>
#include <rpc.h>

#include "harness.h"

static UUID uuid_table[10] = {
    {0x00000000, 0x0000, 0x0000, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}}, /* the nil UUID */
    {0xdeadbeef, 0xdead, 0xbeef, {0x10, 0x21, 0x35, 0x56, 0x89, 0xa0, 0xf4, 0x8a}},
    {0xabadfeed, 0x49ff, 0xbead, {0x8a, 0xf4, 0xa0, 0x89, 0x56, 0x35, 0x21, 0x10}},
    {0x93da375c, 0x1324, 0x1355, {0x87, 0xff, 0x49, 0x44, 0x34, 0x44, 0x22, 0x19}},
    {0xdeadbeef, 0xdead, 0xbeef, {0x10, 0x21, 0x35, 0x56, 0x89, 0xa0, 0xf4, 0x8b}}, /* 1, last byte */
    {0x9badfeed, 0x49ff, 0xbead, {0x8a, 0xf4, 0xa0, 0x89, 0x56, 0x35, 0x21, 0x10}}, /* 2, first byte */
    {0x00000000, 0x0001, 0x0000, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}}, /* nil, Data2 */
    {0x00000000, 0x0000, 0x0000, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}}, /* nil, last byte */
    {0x12312312, 0x1231, 0x1231, {0x12, 0x34, 0x56, 0x78, 0x9a, 0xbc, 0xde, 0xff}},
    {0x11111111, 0x1111, 0x1111, {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11}},
};

/* index 10 is a null pointer, which equals the nil UUID */
static int uuid_equality_table[11][11] = {
    {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
    {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0},
    {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
};

static void test_uuid_conversions(void)
{
    UUID u1, u2;
    RPC_CSTR str = NULL;
    RPC_WSTR wstr = NULL;
    RPC_STATUS rslt;

    for (int i1 = 0; i1 < 11; i1++) {
        for (int i2 = 0; i2 < 11; i2++) {
            if (i1 < 10)
                u1 = uuid_table[i1];
            if (i2 < 10)
                u2 = uuid_table[i2];
            ok(UuidEqual(i1 < 10 ? &u1 : NULL, i2 < 10 ? &u2 : NULL, &rslt) == uuid_equality_table[i1][i2],
               "UUID Equality\n");
        }
    }

    for (int i1 = 0; i1 < 10; i1++) {
        u1 = uuid_table[i1];
        str = NULL;
        rslt = UuidToStringA(&u1, &str);
        ok(rslt == RPC_S_OK, "Simple UUID->String copy\n");
        /* Without a string the pass has nothing to read back. */
        if (rslt != RPC_S_OK || !str)
            continue;
        ok(UuidFromStringA(str, &u2) == RPC_S_OK, "Simple String->UUID copy from generated UUID String\n");
        ok(UuidEqual(&u1, &u2, &rslt), "Uuid -> String -> Uuid transform\n");
        for (int i2 = 0; i2 < 36; i2++) {
            unsigned char x = str[i2];
            str[i2] = 'g';
            ok(UuidFromStringA(str, &u1) == RPC_S_INVALID_STRING_UUID, "Invalid UUID String\n");
            str[i2] = x;
        }
        RpcStringFreeA(&str);
    }

    for (int i1 = 0; i1 < 10; i1++) {
        u1 = uuid_table[i1];
        wstr = NULL;
        rslt = UuidToStringW(&u1, &wstr);
        if (rslt == RPC_S_CANNOT_SUPPORT)
            return; /* no wide forms on this platform */
        ok(rslt == RPC_S_OK, "Simple UUID->WString copy\n");
        if (rslt != RPC_S_OK || !wstr)
            continue;
        ok(UuidFromStringW(wstr, &u2) == RPC_S_OK, "Simple WString->UUID copy from generated UUID String\n");
        ok(UuidEqual(&u1, &u2, &rslt), "Uuid -> WString -> Uuid transform\n");
        for (int i2 = 0; i2 < 36; i2++) {
            WCHAR wx = wstr[i2];
            wstr[i2] = u'g';
            ok(UuidFromStringW(wstr, &u1) == RPC_S_INVALID_STRING_UUID, "Invalid UUID WString\n");
            wstr[i2] = wx;
        }
        RpcStringFreeW(&wstr);
    }
}

void entry_rpc(void)
{
    trace(" ** Uuid Conversion and Comparison Tests **\n");
    test_uuid_conversions();
}
