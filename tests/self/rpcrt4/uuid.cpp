/* UUIDs: the string form of a known UUID, strings that are not one (short,
   long, braced, upper case is fine), null pointers for the UUID, the string
   and the status, and RPC strings freed once only. */
#include <string.h>
#include <windows.h>
#include <rpc.h>

#include "harness.h"

// The first three fields are integers and print as their hex value whatever the byte order in
// memory; the last eight bytes print in array order, with a dash after the second.
static UUID known = {0xdeadbeef, 0xdead, 0xbeef, {0x10, 0x21, 0x35, 0x56, 0x89, 0xa0, 0xf4, 0x8a}};
static const char known_text[] = "deadbeef-dead-beef-1021-355689a0f48a";

static void test_forms(void)
{
    RPC_CSTR s = NULL;
    RPC_WSTR w = NULL;
    ok(UuidToStringA(&known, &s) == RPC_S_OK && !strcmp((char *)s, known_text), "string %s\n", s);
    ok(UuidToStringW(&known, &w) == RPC_S_OK && !lstrcmpW(w, u"deadbeef-dead-beef-1021-355689a0f48a"),
       "wide string\n");
    // The run-time allocated both strings, so its own functions free them, and s has to be
    // released before the next call overwrites it.
    RpcStringFreeA(&s);
    RpcStringFreeW(&w);
    ok(UuidToStringA(NULL, &s) == RPC_S_OK && !strcmp((char *)s, "00000000-0000-0000-0000-000000000000"),
       "string of no UUID: %s\n", s);
    RpcStringFreeA(&s);

    // Apart from the upper-case and the empty text, each row departs from the known form in one
    // way: a digit too few or too many, braces, a missing dash, a space for a dash.
    static const struct {
        const char *text;
        RPC_STATUS expected;
    } cases[] = {
        {"DEADBEEF-DEAD-BEEF-1021-355689A0F48A", RPC_S_OK},
        {"deadbeef-dead-beef-1021-355689a0f48", RPC_S_INVALID_STRING_UUID},
        {"deadbeef-dead-beef-1021-355689a0f48a0", RPC_S_INVALID_STRING_UUID},
        {"{deadbeef-dead-beef-1021-355689a0f48a}", RPC_S_INVALID_STRING_UUID},
        {"deadbeef-dead-beef-1021355689a0f48a", RPC_S_INVALID_STRING_UUID},
        {"deadbeef dead-beef-1021-355689a0f48a", RPC_S_INVALID_STRING_UUID},
        {"", RPC_S_INVALID_STRING_UUID},
    };
    for (const auto &c : cases) {
        UUID u;
        // The known UUID does not start with 0x55, so this fill shows whether a refused string
        // wrote to it.
        memset(&u, 0x55, sizeof u);
        RPC_STATUS rc = UuidFromStringA((RPC_CSTR)c.text, &u);
        ok(rc == c.expected, "%s: %ld\n", c.text, rc);
        ok(rc != RPC_S_OK || !memcmp(&u, &known, sizeof u), "%s read wrong\n", c.text);
        ok(rc == RPC_S_OK || ((BYTE *)&u)[0] == 0x55, "%s: a refused string changed the UUID\n", c.text);
    }
}

static void test_null_pointers(void)
{
    UUID u;
    // 99 is not RPC_S_OK, so the check on status passes only if UuidEqual wrote it.
    RPC_STATUS status = 99;
    memset(&u, 0x55, sizeof u);
    // The null string is accepted and gives the nil UUID, unlike the empty string, which is
    // refused. UuidEqual in turn takes a null pointer as nil.
    ok(UuidFromStringA(NULL, &u) == RPC_S_OK && UuidEqual(&u, NULL, &status), "no string is not the nil UUID\n");
    ok(status == RPC_S_OK, "status %ld\n", status);
    ok(UuidFromStringW(NULL, &u) == RPC_S_OK, "no wide string\n");
    ok(UuidFromStringA((RPC_CSTR)known_text, NULL) == RPC_S_INVALID_ARG, "into no UUID\n");
    // "x" is no UUID either, so the expected error also shows that the null pointer is reported
    // before the text.
    ok(UuidFromStringW((RPC_WSTR)u"x", NULL) == RPC_S_INVALID_ARG, "wide into no UUID\n");
    ok(UuidToStringA(&known, NULL) == RPC_S_INVALID_ARG, "string into nothing\n");
    ok(UuidToStringW(&known, NULL) == RPC_S_INVALID_ARG, "wide string into nothing\n");
    ok(UuidEqual(&known, &known, NULL) == 1, "equal without a status\n");
    ok(UuidEqual(&known, NULL, NULL) == 0, "not equal without a status\n");
}

static void test_string_free(void)
{
    RPC_CSTR s = NULL, copy;
    RPC_WSTR w = NULL;
    unsigned char local[4] = "abc";
    ok(RpcStringFreeA(NULL) == RPC_S_INVALID_ARG, "free of no pointer\n");
    ok(RpcStringFreeA(&s) == RPC_S_OK, "free of a null string\n");
    UuidToStringA(&known, &s);
    // Freeing sets s to null, so a second pointer keeps the old address for the second free. It is
    // only passed and compared, never read through.
    copy = s;
    ok(RpcStringFreeA(&s) == RPC_S_OK && s == NULL, "free failed\n");
    ok(RpcStringFreeA(&copy) == RPC_S_INVALID_ARG && copy != NULL, "a string freed twice\n");
    // An address on the stack has to be refused as well, and the caller's pointer left as it was.
    copy = local;
    ok(RpcStringFreeA(&copy) == RPC_S_INVALID_ARG && copy == local, "a string the run-time did not give\n");
    UuidToStringW(&known, &w);
    ok(RpcStringFreeW(&w) == RPC_S_OK && w == NULL, "wide free failed\n");
    ok(RpcStringFreeW(NULL) == RPC_S_INVALID_ARG, "wide free of no pointer\n");
}

void entry_uuid(void)
{
    // The three share only the known UUID and its text, which none of them changes, so their order
    // is free.
    test_forms();
    test_null_pointers();
    test_string_free();
}
