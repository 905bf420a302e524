/* Profile files as other programs write them: LF-only lines, numbers with
   leading zeros, quotes, blanks, lists that do not fit, and edits that keep
   the rest of the file. */
#include <stdio.h>
#include <string.h>
#include <windows.h>

#include "harness.h"

static const char ini[] = "self.ini";
static const char path[] = "C:\\windows\\self.ini";

static void put_file(const char *text)
{
    HANDLE h = CreateFileA(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    DWORD n;
    ok(h != INVALID_HANDLE_VALUE, "create %s\n", path);
    WriteFile(h, text, strlen(text), &n, NULL);
    CloseHandle(h);
}

static void get_file(char *text, DWORD size)
{
    HANDLE h = CreateFileA(path, GENERIC_READ, 0, NULL, OPEN_EXISTING, 0, NULL);
    DWORD n = 0;
    ok(h != INVALID_HANDLE_VALUE, "open %s\n", path);
    ReadFile(h, text, size - 1, &n, NULL);
    text[n] = 0;
    CloseHandle(h);
}

static void test_read(void)
{
    static const struct {
        const char *section, *key, *def;
        DWORD size;
        const char *text;  /* what the buffer holds, lists with \0 between */
        DWORD length;      /* the result */
    } cases[] = {
        {"S", "hex", "-", 64, "61626300", 8},
        {"s", "HEX", "-", 5, "6162", 4},          /* cut to size - 1 */
        {"S", "quoted", "-", 64, "a b", 3},       /* quotes dropped */
        {"S", "empty", "-", 64, "", 0},           /* present but empty */
        {"S", "spaced", "-", 64, "v  a", 4},      /* blanks around both parts */
        {"S", "missing", "def  ", 64, "def", 3},  /* default loses trailing blanks */
        {"S", "missing", NULL, 64, "", 0},
        {"Nope", "hex", "-", 64, "-", 1},
        {NULL, NULL, "-", 64, "S\0T\0", 4},        /* section names */
        {NULL, NULL, "-", 4, "S\0\0", 2},          /* list cut: two terminators */
        {"T", NULL, "-", 64, "k\0", 2},            /* key names */
    };
    char buf[64];
    put_file("[S]\nn=00000068\nhex=61626300\nquoted=\"a b\"\nempty=\n  spaced  =  v  a \t\n; note=1\n\n[T]\nk=-12x\n");
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        memset(buf, 'x', sizeof buf);
        DWORD n = GetPrivateProfileStringA(cases[i].section, cases[i].key, cases[i].def, buf, cases[i].size, ini);
        ok(n == cases[i].length && !memcmp(buf, cases[i].text, n + 1), "case %u: got %lu '%s'\n", (unsigned)i, n, buf);
    }
    ok(GetPrivateProfileIntA("S", "n", 5, ini) == 68, "leading zeros are decimal\n");
    ok(GetPrivateProfileIntA("t", "K", 5, ini) == (UINT)-12, "sign and digits, rest ignored\n");
    ok(GetPrivateProfileIntA("S", "empty", 5, ini) == 5, "empty value gives the default\n");
    ok(GetPrivateProfileIntA("S", "note", 5, ini) == 5, "comment lines are not keys\n");
}

static void test_write(void)
{
    char text[512];
    put_file("; head\n[A]\nx=1\ny=2\n\n[B]\nz=3\n");
    ok(WritePrivateProfileStringA("a", "X", "10", ini), "replace\n");
    ok(WritePrivateProfileStringA("A", "w", "4", ini), "add key\n");
    ok(WritePrivateProfileStringA("A", "y", NULL, ini), "remove key\n");
    ok(WritePrivateProfileStringA("C", "c", "5", ini), "add section\n");
    ok(WritePrivateProfileStringA("B", NULL, NULL, ini), "remove section\n");
    get_file(text, sizeof text);
    ok(!strcmp(text, "; head\r\n[A]\r\nX=10\r\nw=4\r\n\r\n[C]\r\nc=5\r\n"), "file is '%s'\n", text);

    DeleteFileA(path);
    ok(WritePrivateProfileStringA(NULL, NULL, NULL, ini), "flush\n");
    ok(WritePrivateProfileStringA("A", NULL, NULL, ini), "removing from no file\n");
    ok(CreateFileA(path, GENERIC_READ, 0, NULL, OPEN_EXISTING, 0, NULL) == INVALID_HANDLE_VALUE,
       "flush and removal make no file\n");
    SetLastError(0xdeadbeef);
    ok(!WritePrivateProfileStringA(NULL, "k", "v", ini) && GetLastError() == ERROR_INVALID_PARAMETER,
       "key without section: %lu\n", GetLastError());
    ok(!WritePrivateProfileStringA("A", "k", "v", "C:\\no\\such\\dir\\x.ini") && GetLastError() == ERROR_PATH_NOT_FOUND,
       "missing directory: %lu\n", GetLastError());
    ok(WritePrivateProfileStringA("A", "k", "v", ".\\rel.ini"), "relative name\n");
    ok(GetPrivateProfileIntA("A", "k", 7, "rel.ini") == 7, "a bare name is in the Windows directory\n");
    ok(DeleteFileA(".\\rel.ini"), "relative name is in the current directory\n");
}

void entry_profile(void)
{
    test_read();
    test_write();
}
