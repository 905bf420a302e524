/* The console beyond what the suite asks: scrolling at the bottom row,
   reads and writes cut at the end of the buffer, refused values, WriteFile
   on the screen, and which processes share a console. */
#include <stdio.h>
#include <string.h>
#include <windows.h>

#include "harness.h"

static COORD at(int x, int y)
{
    COORD c = {(SHORT)x, (SHORT)y};
    return c;
}

static HANDLE open_out(void)
{
    return CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, 0, NULL, OPEN_EXISTING, 0, NULL);
}

static char char_at(HANDLE out, int x, int y)
{
    char c = 0;
    DWORD n;
    ReadConsoleOutputCharacterA(out, &c, 1, at(x, y), &n);
    return c;
}

/* A detached child has no console until it makes one; a child with a new
   console changes nothing of its parent's.  The exit code says what
   happened. */
static void child(const char *how)
{
    if (!strcmp(how, "detached")) {
        int code = open_out() == INVALID_HANDLE_VALUE;
        code |= (AllocConsole() ? 2 : 0);
        code |= (open_out() != INVALID_HANDLE_VALUE ? 4 : 0);
        ExitProcess(code);
    }
    HANDLE out = open_out();
    ExitProcess(SetConsoleCursorPosition(out, at(5, 5)) && SetConsoleCP(1252) ? 0 : 1);
}

static DWORD run_child(const char *self, const char *how, DWORD flags)
{
    char cmdline[MAX_PATH + 64];
    STARTUPINFOA si;
    PROCESS_INFORMATION pi;
    DWORD code = 99;
    memset(&si, 0, sizeof(si));
    si.cb = sizeof(si);
    snprintf(cmdline, sizeof(cmdline), "\"%s\" screen %s", self, how);
    if (CreateProcessA(NULL, cmdline, NULL, NULL, FALSE, flags, NULL, NULL, &si, &pi)) {
        WaitForSingleObject(pi.hProcess, 10000);
        GetExitCodeProcess(pi.hProcess, &code);
    }
    return code;
}

static void test_scroll(HANDLE out, COORD size)
{
    DWORD n;
    SetConsoleMode(out, ENABLE_PROCESSED_OUTPUT | ENABLE_WRAP_AT_EOL_OUTPUT);
    WriteConsoleOutputCharacterA(out, "m", 1, at(0, 1), &n);
    SetConsoleCursorPosition(out, at(size.X - 1, size.Y - 1));
    ok(WriteConsoleA(out, "xy", 2, &n, NULL) && n == 2, "write at the last cell\n");
    ok(char_at(out, 0, 0) == 'm', "rows moved up\n");
    ok(char_at(out, size.X - 1, size.Y - 2) == 'x' && char_at(out, 0, size.Y - 1) == 'y', "text wrapped onto a new row\n");
    CONSOLE_SCREEN_BUFFER_INFO sbi;
    GetConsoleScreenBufferInfo(out, &sbi);
    ok(sbi.dwCursorPosition.X == 1 && sbi.dwCursorPosition.Y == size.Y - 1, "cursor at (%d,%d)\n",
       sbi.dwCursorPosition.X, sbi.dwCursorPosition.Y);

    /* WriteFile writes to the screen as WriteConsoleA does. */
    SetConsoleCursorPosition(out, at(0, 0));
    ok(WriteFile(out, "w", 1, &n, NULL) && n == 1 && char_at(out, 0, 0) == 'w', "WriteFile on the screen\n");
}

static void test_limits(HANDLE out, COORD size)
{
    char buf[8];
    WORD attrs[8];
    DWORD n = 99;
    HANDLE r, w;

    ok(ReadConsoleOutputCharacterA(out, buf, 5, at(size.X - 2, size.Y - 1), &n) && n == 2, "read cut: %lu\n", n);
    ok(ReadConsoleOutputAttribute(out, attrs, 5, at(size.X - 1, size.Y - 1), &n) && n == 1, "attrs cut: %lu\n", n);
    ok(WriteConsoleOutputCharacterA(out, "abcde", 5, at(size.X - 3, size.Y - 1), &n) && n == 3, "write cut: %lu\n", n);
    SetLastError(0xdeadbeef);
    ok(!ReadConsoleOutputCharacterA(out, buf, 1, at(0, size.Y), &n) && GetLastError() == ERROR_INVALID_PARAMETER,
       "outside the buffer: %lu\n", GetLastError());
    ok(!SetConsoleMode(out, 0x100) && GetLastError() == ERROR_INVALID_PARAMETER, "unknown output mode\n");
    ok(!SetConsoleCP(12345) && GetLastError() == ERROR_INVALID_PARAMETER, "unknown code page\n");
    ok(!AllocConsole() && GetLastError() == ERROR_ACCESS_DENIED, "second console\n");
    CreatePipe(&r, &w, NULL, 0);
    ok(!GetConsoleMode(r, &n) && GetLastError() == ERROR_INVALID_HANDLE, "pipe is no console\n");
    ok(!WriteConsoleA(w, "x", 1, &n, NULL) && GetLastError() == ERROR_INVALID_HANDLE, "pipe is no screen\n");
    CloseHandle(r);
    CloseHandle(w);
}

static void test_sharing(const char *self, HANDLE out)
{
    CONSOLE_SCREEN_BUFFER_INFO sbi;
    SetConsoleCursorPosition(out, at(1, 1));
    UINT cp = GetConsoleCP();
    DWORD code = run_child(self, "detached", DETACHED_PROCESS);
    ok(code == 7, "detached child: %lu\n", code);
    code = run_child(self, "new", CREATE_NEW_CONSOLE);
    GetConsoleScreenBufferInfo(out, &sbi);
    ok(code == 0 && sbi.dwCursorPosition.X == 1 && sbi.dwCursorPosition.Y == 1 && GetConsoleCP() == cp,
       "new console kept apart: %lu\n", code);
    code = run_child(self, "shared", 0);
    GetConsoleScreenBufferInfo(out, &sbi);
    ok(code == 0 && sbi.dwCursorPosition.X == 5 && sbi.dwCursorPosition.Y == 5 && GetConsoleCP() == 1252,
       "shared console: %lu\n", code);
}

void entry_screen(void)
{
    char **argv;
    int argc = harness_get_args(&argv);
    if (argc > 2)
        child(argv[2]);
    HANDLE out = open_out();
    CONSOLE_SCREEN_BUFFER_INFO sbi;
    ok(GetConsoleScreenBufferInfo(out, &sbi), "screen buffer\n");
    test_scroll(out, sbi.dwSize);
    test_limits(out, sbi.dwSize);
    test_sharing(argv[0], out);
}
