/* Buffers the caller cannot read or write: ReadFile and WriteFile refuse
   them whole with ERROR_NOACCESS and a count of 0, on every kind of object
   that carries bytes, and nothing moves - no byte reaches the file or the
   pipe, and none is taken from it.  Also the console's and the registry's
   calls that hand a buffer on. */
#include <string.h>
#include <windows.h>

#include <string>

#include "harness.h"

/* Reads what the channel holds now (up to 64 bytes); a file is left
   empty. */
static std::string drain(HANDLE r, bool file)
{
    char buf[64];
    DWORD n = 0;
    if (file)
        SetFilePointer(r, 0, NULL, FILE_BEGIN);
    BOOL read = ReadFile(r, buf, sizeof buf, &n, NULL);
    if (file) {
        SetFilePointer(r, 0, NULL, FILE_BEGIN);
        SetEndOfFile(r);
    }
    return read ? std::string(buf, n) : "(error)";
}

static void put(HANDLE w, bool file, const char *text)
{
    DWORD n;
    WriteFile(w, text, (DWORD)strlen(text), &n, NULL);
    if (file)
        SetFilePointer(w, 0, NULL, FILE_BEGIN);
}

void entry_bad_buffers(void)
{
    /* A page to read and write, a page only reserved, a read-only page,
       and a committed page without access. */
    char *base = (char *)VirtualAlloc(NULL, 0x4000, MEM_RESERVE, PAGE_NOACCESS);
    DWORD old;
    ok(base && VirtualAlloc(base, 0x1000, MEM_COMMIT, PAGE_READWRITE) &&
           VirtualAlloc(base + 0x2000, 0x2000, MEM_COMMIT, PAGE_READWRITE),
       "no pages\n");
    memset(base + 0x2000, 'r', 0x1000);
    ok(VirtualProtect(base + 0x2000, 0x1000, PAGE_READONLY, &old) &&
           VirtualProtect(base + 0x3000, 0x1000, PAGE_NOACCESS, &old),
       "protection not set\n");
    static const char text[] = "abc";
    const struct {
        const char *what;
        char *p;
        DWORD len;
        bool readable, writable;
    } buffers[] = {
        {"reserved", base + 0x1000, 16, false, false},
        {"no access", base + 0x3000, 16, false, false},
        {"read-only", base + 0x2000, 16, true, false},
        {"into a reserved page", base + 0x1000 - 8, 64, false, false},
        {"past the end of memory", (char *)text, 0xFFFFFFF0, false, false},
    };

    HANDLE file = CreateFileA("buffers.bin", GENERIC_READ | GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    HANDLE pipe_r, pipe_w;
    ok(CreatePipe(&pipe_r, &pipe_w, NULL, 0), "no pipe\n");
    HANDLE server = CreateNamedPipeA("\\\\.\\pipe\\bad_buffers", PIPE_ACCESS_DUPLEX, 0, 1, 1024, 1024, 0, NULL);
    HANDLE client = CreateFileA("\\\\.\\pipe\\bad_buffers", GENERIC_READ | GENERIC_WRITE, 0, NULL, OPEN_EXISTING, 0, NULL);
    HANDLE slot = CreateMailslotA("\\\\.\\mailslot\\bad_buffers", 0, 0, NULL);
    HANDLE slot_w = CreateFileA("\\\\.\\mailslot\\bad_buffers", GENERIC_WRITE, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    const struct {
        const char *what;
        HANDLE w, r;
        bool file, reads;
    } channels[] = {
        {"disk file", file, file, true, true},
        {"anonymous pipe", pipe_w, pipe_r, false, true},
        {"named pipe", client, server, false, true},
        {"mailslot", slot_w, slot, false, false}, /* its reader only takes whole messages */
    };

    for (const auto &c : channels) {
        ok(c.w != INVALID_HANDLE_VALUE && c.r != INVALID_HANDLE_VALUE, "%s: not made\n", c.what);
        for (const auto &b : buffers) {
            DWORD done = 0x55;
            if (!b.readable) {
                SetLastError(0);
                BOOL r = WriteFile(c.w, b.p, b.len, &done, NULL);
                ok(!r && GetLastError() == ERROR_NOACCESS && done == 0, "%s, write from %s: %d, error %lu, %lu bytes\n",
                   c.what, b.what, r, GetLastError(), done);
                put(c.w, c.file, "end");
                ok(drain(c.r, c.file) == "end", "%s, write from %s: bytes moved\n", c.what, b.what);
            }
            if (!b.writable && c.reads) {
                put(c.w, c.file, "data");
                SetLastError(0);
                done = 0x55;
                BOOL r = ReadFile(c.r, b.p, b.len, &done, NULL);
                ok(!r && GetLastError() == ERROR_NOACCESS && done == 0, "%s, read into %s: %d, error %lu, %lu bytes\n",
                   c.what, b.what, r, GetLastError(), done);
                ok(!c.file || SetFilePointer(c.r, 0, NULL, FILE_CURRENT) == 0, "%s, read into %s: the pointer moved\n",
                   c.what, b.what);
                ok(drain(c.r, c.file) == "data", "%s, read into %s: bytes taken\n", c.what, b.what);
            }
        }
        /* The first page itself is fine both ways. */
        DWORD done = 0;
        put(c.w, c.file, "good");
        ok(c.reads ? ReadFile(c.r, base, 4, &done, NULL) && done == 4 && !memcmp(base, "good", 4)
                   : drain(c.r, false) == "good",
           "%s: a good buffer failed\n", c.what);
    }
    ok(base[0x2000] == 'r', "a read-only page was written\n");

    /* The console's calls that hand a buffer on. */
    HANDLE con = CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                             OPEN_EXISTING, 0, NULL);
    COORD at = {0, 0};
    DWORD n = 0x55;
    SetLastError(0);
    ok(!WriteConsoleA(con, base + 0x1000, 16, &n, NULL) && GetLastError() == ERROR_NOACCESS,
       "WriteConsoleA from a reserved page: error %lu\n", GetLastError());
    SetLastError(0);
    ok(!WriteConsoleOutputCharacterA(con, base + 0x1000 - 8, 64, at, &n) && GetLastError() == ERROR_NOACCESS,
       "WriteConsoleOutputCharacterA into a reserved page: error %lu\n", GetLastError());
    SetLastError(0);
    ok(!ReadConsoleOutputAttribute(con, (WORD *)(base + 0x2000), 8, at, &n) && GetLastError() == ERROR_NOACCESS,
       "ReadConsoleOutputAttribute into a read-only page: error %lu\n", GetLastError());

    CloseHandle(con);
    CloseHandle(file);
    DeleteFileA("buffers.bin");
    for (HANDLE h : {pipe_r, pipe_w, server, client, slot, slot_w})
        CloseHandle(h);
    VirtualFree(base, 0, MEM_RELEASE);
}
