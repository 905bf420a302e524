/* Profile files as other programs write them: LF-only lines, numbers with
   leading zeros, quotes, blanks, lists that do not fit, and edits that keep
   the rest of the file.  "profile_killed" kills a writer ("profile_writer")
   at random moments, reading the file while it writes. */
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>
#include <windows.h>

#include <string>

#include "../children.h"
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
        DWORD written;     /* bytes of it the call writes, terminators too */
        DWORD length;      /* the result */
    } cases[] = {
        {"S", "hex", "-", 64, "61626300", 9, 8},
        {"S", "hex", "-", 9, "61626300", 9, 8},     /* just fits */
        {"s", "HEX", "-", 8, "6162630", 8, 7},      /* one short: cut to size - 1 */
        {"s", "HEX", "-", 5, "6162", 5, 4},
        {"S", "quoted", "-", 64, "a b", 4, 3},      /* quotes dropped */
        {"S", "empty", "-", 64, "", 1, 0},          /* present but empty */
        {"S", "spaced", "-", 64, "v  a", 5, 4},     /* blanks around both parts */
        {"S", "missing", "def  ", 64, "def", 4, 3}, /* default loses trailing blanks */
        {"S", "missing", NULL, 64, "", 1, 0},
        {"Nope", "hex", "-", 64, "-", 2, 1},
        {NULL, NULL, "-", 64, "S\0T\0", 5, 4},      /* section names, and the list's end */
        {NULL, NULL, "-", 4, "S\0\0\0", 4, 2},     /* list cut: ends in two terminators */
        {"T", NULL, "-", 64, "k\0", 3, 2},           /* key names */
    };
    char buf[64];
    put_file("[S]\nn=00000068\nhex=61626300\nquoted=\"a b\"\nempty=\n  spaced  =  v  a \t\n; note=1\n\n[T]\nk=-12x\n");
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        memset(buf, 'x', sizeof buf);
        DWORD n = GetPrivateProfileStringA(cases[i].section, cases[i].key, cases[i].def, buf, cases[i].size, ini);
        ok(n == cases[i].length && !memcmp(buf, cases[i].text, cases[i].written), "case %u: got %lu '%s'\n",
           (unsigned)i, n, buf);
        /* Nothing past the buffer's size, nor past what it says it wrote. */
        ok(buf[cases[i].written] == 'x', "case %u: byte %lu written\n", (unsigned)i, cases[i].written);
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

    /* A new version of the file keeps its attributes; a read-only one is
       not written. */
    SetFileAttributesA(path, FILE_ATTRIBUTE_HIDDEN);
    ok(WritePrivateProfileStringA("A", "h", "1", ini) && GetFileAttributesA(path) == FILE_ATTRIBUTE_HIDDEN,
       "attributes after a write: %lx\n", GetFileAttributesA(path));
    SetFileAttributesA(path, FILE_ATTRIBUTE_READONLY);
    SetLastError(0xdeadbeef);
    ok(!WritePrivateProfileStringA("A", "r", "1", ini) && GetLastError() == ERROR_ACCESS_DENIED,
       "read-only profile written: %lu\n", GetLastError());
    ok(GetPrivateProfileIntA("A", "r", 7, ini) == 7 && GetPrivateProfileIntA("A", "h", 7, ini) == 1,
       "read-only profile changed\n");
    SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL);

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

/* ---- a writer killed at any moment ---- */

static const char killed_ini[] = "C:\\work\\killed.ini";
static const int killed_keys = 40;

static std::string killed_key(int i) { return "key" + std::to_string(i); }
static std::string killed_value(int i, unsigned n) { return "value-" + std::to_string(i) + "-" + std::to_string(n); }

/* Rewrites every key again and again, after saying which round it is. */
void entry_profile_writer(void)
{
    char **argv;
    const char *round = harness_get_args(&argv) > 2 ? argv[2] : "0";
    WritePrivateProfileStringA("state", "round", round, killed_ini);
    for (unsigned n = 1; n < 100000; n++)
        WritePrivateProfileStringA("keys", killed_key(n % killed_keys).c_str(),
                                   killed_value(n % killed_keys, n).c_str(), killed_ini);
}

/* The file as a reader sees it holds every key, whatever a writer does. */
static bool read_whole(void)
{
    static char text[8192];
    HANDLE h = CreateFileA(killed_ini, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, NULL,
                           OPEN_EXISTING, 0, NULL);
    DWORD n = 0;
    bool read = h != INVALID_HANDLE_VALUE && ReadFile(h, text, sizeof text - 1, &n, NULL);
    CloseHandle(h);
    text[n] = 0;
    for (int i = 0; read && i < killed_keys; i++)
        read = strstr(text, ("\n" + killed_key(i) + "=value-" + std::to_string(i) + "-").c_str()) != NULL;
    return read;
}

void entry_profile_killed(void)
{
    for (int i = 0; i < killed_keys; i++)
        WritePrivateProfileStringA("keys", killed_key(i).c_str(), killed_value(i, 0).c_str(), killed_ini);
    srand((unsigned)time(NULL));
    const int rounds = 40;
    int partial = 0, reads = 0, lost = 0, unstarted = 0;
    for (int round = 1; round <= rounds; round++) {
        std::string r = std::to_string(round);
        pid_t pid = start_self("profile_writer", r.c_str());
        /* Once the writer is at work, read for a moment of random length,
           then kill it. */
        DWORD start = GetTickCount();
        while (GetPrivateProfileIntA("state", "round", 0, killed_ini) != (UINT)round && GetTickCount() - start < 5000)
            usleep(200);
        unstarted += GetPrivateProfileIntA("state", "round", 0, killed_ini) != (UINT)round;
        struct timespec now, until;
        clock_gettime(CLOCK_MONOTONIC, &until);
        until.tv_nsec += rand() % 20 * 250000;
        do {
            partial += !read_whole();
            reads++;
            clock_gettime(CLOCK_MONOTONIC, &now);
        } while (now.tv_sec < until.tv_sec || (now.tv_sec == until.tv_sec && now.tv_nsec < until.tv_nsec));
        kill(pid, SIGKILL);
        wait_child(pid);

        char buf[64];
        for (int i = 0; i < killed_keys; i++) {
            std::string prefix = "value-" + std::to_string(i) + "-";
            GetPrivateProfileStringA("keys", killed_key(i).c_str(), "", buf, sizeof buf, killed_ini);
            lost += strncmp(buf, prefix.c_str(), prefix.size()) != 0;
        }
    }
    ok(unstarted == 0, "%d of %d writers did not start\n", unstarted, rounds);
    ok(lost == 0, "%d keys lost in %d kills\n", lost, rounds);
    ok(partial == 0, "%d of %d reads saw part of the file\n", partial, reads);
    ok(DeleteFileA(killed_ini), "cannot delete the file\n");
    /* What the killed writers left beside the file is gone with the next
       write. */
    WritePrivateProfileStringA("keys", "last", "1", killed_ini);
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA("C:\\work\\.killed.ini*", &fd);
    ok(h == INVALID_HANDLE_VALUE, "a writer's new file is left: %s\n", fd.cFileName);
    FindClose(h);
    DeleteFileA(killed_ini);
}
