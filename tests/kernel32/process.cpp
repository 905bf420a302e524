/* Process creation: children of this program record what they see of their
   start (start-up information, arguments, environment, directory, console,
   standard handles) in a result file, which the parent reads back. */
#include <assert.h>
#include <ctype.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

#include "harness.h"

/* The longest a child may take; also bounds each debug event. */
#define CHILD_WAIT_MS 30000
/* Program path, result-file path, each quoted, and the longest suffix. */
#define COMMAND_LINE_SIZE (2 * MAX_PATH + 128)

// Bump pool for hex text and decoded strings. memory_index marks the next free byte; single blocks
// cannot be given back, so a string from the pool stays good only until the next pool_reset.
static char memory[32768];
static char *memory_index = memory;

static int proc_argc;
static char **proc_argv;
static char program_path[MAX_PATH];
// Names the result file of the run in progress. start_child overwrites it and the reading helpers
// use it without being told, so one run has to be checked and finished before the next one starts.
static char resfile[MAX_PATH];

/* ---- the result file: pool, hex strings, reading back ---- */

static void *pool_alloc(size_t size)
{
    char *p = memory_index;
    // Sizes are rounded up to a multiple of 4, so 5 bytes take 8 and 8 bytes take 8. The check
    // comes after the step, which lets a block end exactly at the end of the pool.
    memory_index += (size + 3) & ~(size_t)3;
    assert(memory_index <= memory + sizeof(memory));
    return p;
}

// The bytes are not cleared. Older pointers still seem to work until the next allocation writes
// over them.
static void pool_reset(void) { memory_index = memory; }

// The terminator is encoded too: "AB" becomes 414200 and a string without characters becomes 00. A
// null pointer yields no digits, so the reader can tell the two apart. Hex also keeps blanks,
// quotes, line ends and equal signs away from the profile-file parser.
static const char *hex_encode_a(const char *s)
{
    if (!s)
        return "";
    size_t len = strlen(s) + 1;
    char *out = (char *)pool_alloc(2 * len + 1);
    // Each sprintf puts its own terminator where the next pair goes; the last one lands at 2 *
    // len, hence the extra byte in the allocation. Without the unsigned char cast, a byte such as
    // 0x80 could be sign-extended and print eight digits instead of two.
    for (size_t i = 0; i < len; i++)
        sprintf(out + 2 * i, "%02x", (unsigned char)s[i]);
    return out;
}

// Works like hex_encode_a, but with four digits for each UTF-16 unit, high digits first: "A"
// becomes 00410000.
static const char *hex_encode_w(const WCHAR *s)
{
    if (!s)
        return "";
    size_t len = lstrlenW(s) + 1;
    char *out = (char *)pool_alloc(4 * len + 1);
    for (size_t i = 0; i < len; i++)
        sprintf(out + 4 * i, "%04x", (unsigned)s[i]);
    return out;
}

static int hex_digit_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    // Anything that is not a hex digit stops the program here, so a damaged result file is not
    // decoded into a plausible string.
    assert(c >= 'A' && c <= 'F');
    return c - 'A' + 10;
}

// Reverses hex_encode_a. For 414200, n is 3: two pairs are decoded and the third, the encoded
// terminator, is replaced by a plain 0. No digits at all means the child saw a null pointer, and
// null is returned. The result lives in the pool.
static char *hex_decode(const char *s)
{
    size_t n = strlen(s) / 2;
    if (!n)
        return NULL;
    char *out = (char *)pool_alloc(n);
    for (size_t i = 0; i < n - 1; i++)
        out[i] = (char)((hex_digit_value(s[2 * i]) << 4) | hex_digit_value(s[2 * i + 1]));
    out[n - 1] = 0;
    return out;
}

static UINT make_result_file_name(char *buf)
{
    char tmp[MAX_PATH];
    buf[0] = 0;
    GetTempPathA(sizeof(tmp), tmp);
    // With 0 as the unique number, GetTempFileNameA also creates the file. run_as_child depends on
    // this, as it opens only a file that exists and is empty. buf must have room for MAX_PATH
    // characters.
    return GetTempFileNameA(tmp, "wt", 0, buf);
}

/* The buffer holds the longest value a child writes: its command line in
   UTF-16 hex, four digits for each character of two paths and a suffix. */
static char *read_child_string(const char *section, const char *key)
{
    // COMMAND_LINE_SIZE is 2 * 260 + 128 = 648, so the longest command line needs 2592 digits and
    // the buffer has 2600 bytes.
    char buf[4 * COMMAND_LINE_SIZE + 8];
    // The default "-" is not a hex digit, so it cannot be mistaken for a stored value. A missing
    // key and a key with an empty value both come back as null.
    GetPrivateProfileStringA(section, key, "-", buf, sizeof(buf), resfile);
    if (!buf[0] || !strcmp(buf, "-"))
        return NULL;
    // Encoded values have an even number of digits; an odd count means the text was cut or was not
    // written by the encoders.
    assert(!(strlen(buf) & 1));
    return hex_decode(buf);
}

static int compare_nocase(const char *a, const char *b)
{
    // The difference is tested before the end, so strings of unequal length leave at the shorter
    // one's terminator: "a" against "AB" returns 0 - 'B'. The casts are needed because toupper is
    // undefined for negative values other than EOF.
    for (;; a++, b++) {
        int x = toupper((unsigned char)*a), y = toupper((unsigned char)*b);
        if (x != y)
            return x - y;
        if (!x)
            return 0;
    }
}

// Null equals only null and differs from an empty string, which lets the tests tell "no title"
// from "empty title". strcmp is not reached with a null pointer.
static int compare_strings(const char *a, const char *b, int sensitive)
{
    if (!a && !b)
        return 0;
    if (!a)
        return 1;
    if (!b)
        return -1;
    return sensitive ? strcmp(a, b) : compare_nocase(a, b);
}

// Passing null for %s is undefined in standard C, so messages go through this first.
static const char *shown(const char *s) { return s ? s : "(null)"; }

/* A missing key reads as the negation of what is expected. */
#define ok_child_int(section, key, expected)                                                            \
    do {                                                                                                \
        int expect_ = (int)(expected);                                                                  \
        int got_ = (int)GetPrivateProfileIntA((section), (key), !expect_, resfile);                     \
        ok(got_ == expect_, "%s:%s expected %d, but got %d\n", (section), (key), expect_, got_);        \
    } while (0)

// Expecting null accepts both a missing key and a null recorded by the child. The decoded string
// stays in the pool for the message; after many such checks the space comes back through
// pool_reset.
#define ok_child_string_cmp(section, key, expected, sensitive)                                          \
    do {                                                                                                \
        const char *expect_ = (expected);                                                               \
        char *got_ = read_child_string((section), (key));                                               \
        ok(!compare_strings(expect_, got_, (sensitive)), "%s:%s expected '%s', got '%s'\n", (section),  \
           (key), shown(expect_), shown(got_));                                                         \
    } while (0)

#define ok_child_string(section, key, expected) ok_child_string_cmp(section, key, expected, 1)
#define ok_child_istring(section, key, expected) ok_child_string_cmp(section, key, expected, 0)

/* ---- child side ---- */

static int process_test_init(void)
{
    char cwd[MAX_PATH];
    proc_argc = harness_get_args(&proc_argv);
    if (!GetCurrentDirectoryA(sizeof(cwd), cwd))
        return 0;
    /* A program path that does not fit cannot be passed on. */
    if (strlen(proc_argv[0]) >= sizeof(program_path))
        return 0;
    // The length test above rejects 260 characters or more, so at most 259 and the terminator are
    // copied. start_child builds each child's command line from this path.
    strcpy(program_path, proc_argv[0]);
    return 1;
}

/* Formats one piece of the result file; a piece longer than the usual
   buffer is formatted again at its own size rather than cut. */
static void result_printf(HANDLE file, const char *format, ...)
{
    char buffer[1536];
    char *text = buffer;
    va_list args;
    va_start(args, format);
    // vsnprintf returns the length the whole text needs, without its terminator. A result of 1536
    // or more therefore means that the buffer holds a cut text.
    int len = vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    if (len < 0)
        return;
    if ((size_t)len >= sizeof(buffer)) {
        text = (char *)HeapAlloc(GetProcessHeap(), 0, len + 1);
        if (!text)
            return;
        // The first vsnprintf used up the argument list, so it has to be started again before the
        // second pass.
        va_start(args, format);
        vsnprintf(text, len + 1, format, args);
        va_end(args);
    }
    DWORD written;
    // Only the len characters are written, not the terminator. Successive pieces follow one
    // another through the file position of the handle.
    WriteFile(file, text, len, &written, NULL);
    if (text != buffer)
        HeapFree(GetProcessHeap(), 0, text);
    /* What was encoded for this piece is written: its pool space is free. */
    pool_reset();
}

static void write_startup_info(HANDLE file)
{
    STARTUPINFOA a;
    STARTUPINFOW w;
    // Shared by the ANSI and the wide record. The order of its fields must match the argument
    // order of both result_printf calls below, and its key names must match those that
    // check_startup reads.
    static const char format[] = "cb=%08ld\nlpDesktop=%s\nlpTitle=%s\ndwX=%lu\ndwY=%lu\ndwXSize=%lu\ndwYSize=%lu\n"
                                 "dwXCountChars=%lu\ndwYCountChars=%lu\ndwFillAttribute=%lu\ndwFlags=%lu\n"
                                 "wShowWindow=%u\nhStdInput=%lu\nhStdOutput=%lu\nhStdError=%lu\n\n";
    // The section header is 15 characters, and sizeof(format) already counts the terminator, so 32
    // more bytes are enough.
    char line[sizeof(format) + 32];

    GetStartupInfoA(&a);
    // The format is inserted through %s, which copies its percent signs untouched. The finished
    // line then serves as the format of result_printf.
    sprintf(line, "[StartupInfoA]\n%s", format);
    // Both encoded strings are in the pool at the same time here; result_printf resets the pool
    // only after it has written them. Handles are narrowed to 32 bits, and test_console_child
    // narrows its own in the same way before comparing.
    result_printf(file, line, a.cb, hex_encode_a(a.lpDesktop), hex_encode_a(a.lpTitle), a.dwX, a.dwY, a.dwXSize,
                  a.dwYSize, a.dwXCountChars, a.dwYCountChars, a.dwFillAttribute, a.dwFlags, a.wShowWindow,
                  (DWORD)(ULONG_PTR)a.hStdInput, (DWORD)(ULONG_PTR)a.hStdOutput, (DWORD)(ULONG_PTR)a.hStdError);

    memset(&w, 0, sizeof(w));
    GetStartupInfoW(&w);
    sprintf(line, "[StartupInfoW]\n%s", format);
    result_printf(file, line, w.cb, hex_encode_w(w.lpDesktop), hex_encode_w(w.lpTitle), w.dwX, w.dwY, w.dwXSize,
                  w.dwYSize, w.dwXCountChars, w.dwYCountChars, w.dwFillAttribute, w.dwFlags, w.wShowWindow,
                  (DWORD)(ULONG_PTR)w.hStdInput, (DWORD)(ULONG_PTR)w.hStdOutput, (DWORD)(ULONG_PTR)w.hStdError);
}

static void write_arguments(HANDLE file)
{
    result_printf(file, "[Arguments]\nargcA=%d\n", proc_argc);
    // Indexes 0 to 2 are the program, the test name and the result file, as start_child lays them
    // out, so the first argument from a suffix is argvA3.
    for (int i = 0; i < proc_argc; i++)
        result_printf(file, "argvA%d=%s\n", i, hex_encode_a(proc_argv[i]));
    result_printf(file, "CommandLineA=%s\n", hex_encode_a(GetCommandLineA()));
    result_printf(file, "CommandLineW=%s\n\n", hex_encode_w(GetCommandLineW()));
}

static void write_environment(HANDLE file)
{
    char *block_a = GetEnvironmentStringsA();
    if (block_a) {
        char entry[128];
        int i = 0;
        result_printf(file, "[EnvironmentA]\n");
        // The block is a run of terminated strings closed by an empty one, so stepping over each
        // terminator reaches either the next entry or the end.
        for (const char *p = block_a; *p; p += strlen(p) + 1, i++) {
            // Keeps at most 127 characters and a terminator. compare_environment compares no more
            // than 127 characters for this reason; the two limits have to change together.
            lstrcpynA(entry, p, sizeof(entry));
            result_printf(file, "env%d=%s\n", i, hex_encode_a(entry));
        }
        // After the loop, i is the number of entries, and the parent uses it to bound its env%d
        // keys. It can follow the entries because profile reads look keys up by name.
        result_printf(file, "len=%d\n\n", i);
        FreeEnvironmentStringsA(block_a);
    }
    WCHAR *block_w = GetEnvironmentStringsW();
    if (block_w) {
        WCHAR entry[127];
        int i = 0;
        result_printf(file, "[EnvironmentW]\n");
        for (const WCHAR *p = block_w; *p; p += lstrlenW(p) + 1, i++) {
            // The limit counts characters, not bytes, so the array size is divided by the element
            // size. At most 126 characters are kept here.
            lstrcpynW(entry, p, sizeof(entry) / sizeof(entry[0]));
            result_printf(file, "env%d=%s\n", i, hex_encode_w(entry));
        }
        result_printf(file, "len=%d\n\n", i);
        FreeEnvironmentStringsW(block_w);
    }
}

static void write_misc(HANDLE file)
{
    char dir_a[MAX_PATH];
    WCHAR dir_w[MAX_PATH];
    result_printf(file, "[Misc]\n");
    // If the call fails, the key is left out and the parent reads null, which then fails its
    // comparison with a real directory.
    if (GetCurrentDirectoryA(sizeof(dir_a), dir_a))
        result_printf(file, "CurrDirA=%s\n", hex_encode_a(dir_a));
    if (GetCurrentDirectoryW(sizeof(dir_w) / sizeof(dir_w[0]), dir_w))
        result_printf(file, "CurrDirW=%s\n", hex_encode_w(dir_w));
    result_printf(file, "\n");
}

static void child_console(HANDLE file)
{
    // The state is recorded first and changed afterwards. The parent compares the record with what
    // it saw before the start, and the console itself with the changed values, so swapping the two
    // halves would break both comparisons.
    HANDLE in = GetStdHandle(STD_INPUT_HANDLE), out = GetStdHandle(STD_OUTPUT_HANDLE);
    CONSOLE_SCREEN_BUFFER_INFO sbi;
    DWORD mode_in = 0, mode_out = 0;

    memset(&sbi, 0, sizeof(sbi));
    result_printf(file, "[Console]\n");
    if (GetConsoleScreenBufferInfo(out, &sbi)) {
        result_printf(file, "SizeX=%d\nSizeY=%d\nCursorX=%d\nCursorY=%d\nAttributes=%d\n", sbi.dwSize.X, sbi.dwSize.Y,
                      sbi.dwCursorPosition.X, sbi.dwCursorPosition.Y, sbi.wAttributes);
        result_printf(file, "winLeft=%d\nwinTop=%d\nwinRight=%d\nwinBottom=%d\n", sbi.srWindow.Left, sbi.srWindow.Top,
                      sbi.srWindow.Right, sbi.srWindow.Bottom);
        result_printf(file, "maxWinWidth=%d\nmaxWinHeight=%d\n", sbi.dwMaximumWindowSize.X, sbi.dwMaximumWindowSize.Y);
    }
    result_printf(file, "InputCP=%d\nOutputCP=%d\n", GetConsoleCP(), GetConsoleOutputCP());
    if (GetConsoleMode(in, &mode_in))
        result_printf(file, "InputMode=%ld\n", mode_in);
    if (GetConsoleMode(out, &mode_out))
        result_printf(file, "OutputMode=%ld\n", mode_out);

    ok(SetConsoleCP(1252), "Setting CP\n");
    ok(SetConsoleOutputCP(1252), "Setting SB CP\n");
    /* Each message shows the last error the call left. */
    BOOL ret = SetConsoleMode(in, mode_in ^ 1);
    ok(ret, "Setting mode (%ld)\n", GetLastError());
    ret = SetConsoleMode(out, mode_out ^ 1);
    ok(ret, "Setting mode (%ld)\n", GetLastError());
    // Flipping the lowest bit moves each coordinate by one, 6 to 7 or 7 to 6, so the new position
    // differs from the old one. The parent applies the same XOR to its earlier reading.
    sbi.dwCursorPosition.X ^= 1;
    sbi.dwCursorPosition.Y ^= 1;
    ret = SetConsoleCursorPosition(out, sbi.dwCursorPosition);
    ok(ret, "Setting cursor position (%ld)\n", GetLastError());
}

static void child_stdhandle(HANDLE file)
{
    HANDLE in = GetStdHandle(STD_INPUT_HANDLE), out = GetStdHandle(STD_OUTPUT_HANDLE);
    /* One byte more than is read, so the text always ends. */
    char buf[1025];
    DWORD read = 0, written = 0;

    if (in == INVALID_HANDLE_VALUE && out == INVALID_HANDLE_VALUE)
        return;
    memset(buf, 0, sizeof(buf));
    // Waits on the pipe until the parent writes. This is why test_stdhandle_child sends its
    // message before it waits for the child to end.
    ok(ReadFile(in, buf, 1024, &read, NULL) && read > 0, "Reading message from input pipe\n");
    // Encoding stops at the first terminator in buf, while the echo below sends back all the bytes
    // that were read, including the terminator the parent sent.
    result_printf(file, "[StdHandle]\nmsg=%s\n\n", hex_encode_a(buf));
    ok(WriteFile(out, buf, read, &written, NULL) && written == read, "Writing message to output pipe\n");
}

static void run_as_child(const char *path, const char *option)
{
    /* The parent made the file, empty; any other file is left alone. */
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, NULL, OPEN_EXISTING, 0, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return;
    if (GetFileSize(file, NULL) != 0) {
        CloseHandle(file);
        return;
    }
    write_startup_info(file);
    write_arguments(file);
    write_environment(file);
    write_misc(file);
    if (option && !strcmp(option, "console"))
        child_console(file);
    if (option && !strcmp(option, "stdhandle"))
        child_stdhandle(file);
    // This branch does not come back, so it closes the file itself. The same number goes into the
    // file and into the exit status, which lets the parent compare the two.
    if (option && !strcmp(option, "exit_code")) {
        result_printf(file, "[ExitCode]\nvalue=%d\n\n", 123);
        CloseHandle(file);
        ExitProcess(123);
    }
    CloseHandle(file);
}

/* ---- parent side ---- */

static const char test_desktop[] = "I'm the desktop string";
static const char test_title[] = "I'm the title string";

static void init_startup(STARTUPINFOA *si)
{
    // Clearing leaves desktop and title null and removes pointers left from an earlier run, so a
    // caller sets only what its case is about.
    memset(si, 0, sizeof(*si));
    si->cb = sizeof(*si);
    si->dwFlags = STARTF_USESHOWWINDOW;
    si->wShowWindow = SW_SHOWNORMAL;
}

// The flags that would make Windows apply position, size, character counts and fill attribute stay
// off. The values are only meant to arrive unchanged, and each field has its own so that swapped
// fields show up.
static void set_test_values(STARTUPINFOA *si)
{
    si->dwX = 0x34343434;
    si->dwY = 0x45454545;
    si->dwXSize = 0x56565656;
    si->dwYSize = 0x67676767;
    si->dwXCountChars = 0x12121212;
    si->dwYCountChars = 0x23232323;
    si->dwFillAttribute = 0xA55A;
}

/* Steps 2 to 4 of a child run: a fresh result file, the command line, the
   start.  Both paths are quoted, so blanks in them stay inside. */
static void start_child(char *cmdline, const char *suffix, BOOL inherit, DWORD flags, void *env, const char *dir,
                        STARTUPINFOA *si, PROCESS_INFORMATION *info)
{
    make_result_file_name(resfile);
    // The program is found from the first quoted part, since CreateProcessA gets no application
    // name. A suffix has to bring its own leading blank. With two paths of 259 characters the
    // fixed text comes to 541, which leaves 106 for the suffix and one for the terminator.
    snprintf(cmdline, COMMAND_LINE_SIZE, "\"%s\" tests/process.cpp \"%s\"%s", program_path, resfile, suffix);
    // If the start fails, the handles stay null, so the later wait reports a failure instead of
    // using stale values.
    memset(info, 0, sizeof(*info));
    ok(CreateProcessA(NULL, cmdline, NULL, NULL, inherit, flags, env, dir, si, info), "CreateProcess\n");
}

static void wait_child(PROCESS_INFORMATION *info)
{
    ok(WaitForSingleObject(info->hProcess, CHILD_WAIT_MS) == WAIT_OBJECT_0, "Child process termination\n");
}

/* Drops any cached copy of the file, so the reads see what the child wrote. */
static void refresh_result(void) { WritePrivateProfileStringA(NULL, NULL, NULL, resfile); }

// Ends one run, after its last check: strings read from the file are given up with the pool, and
// the next start_child puts a new name in resfile.
static void finish_result(void)
{
    pool_reset();
    assert(DeleteFileA(resfile) != 0);
}

// Returns with the child finished and its file ready to read. The caller does the checks and then
// calls finish_result; cmdline is handed back filled in so that it can be compared with what the
// child saw.
static void run_simple_child(STARTUPINFOA *si, const char *suffix, BOOL inherit, DWORD flags, void *env,
                             const char *dir, char *cmdline)
{
    PROCESS_INFORMATION info;
    start_child(cmdline, suffix, inherit, flags, env, dir, si, &info);
    wait_child(&info);
    refresh_result();
}

// The numeric fields must equal those in si, but desktop and title are passed separately because
// the child may report something other than what it was given. The standard handles are left to
// test_console_child.
static void check_startup(const STARTUPINFOA *si, const char *desktop, const char *title, int todo_desktop,
                          int todo_title)
{
    ok_child_int("StartupInfoA", "cb", si->cb);
    if (todo_desktop)
        todo_vorq { ok_child_string("StartupInfoA", "lpDesktop", desktop); }
    else
        ok_child_string("StartupInfoA", "lpDesktop", desktop);
    if (todo_title)
        todo_vorq { ok_child_string("StartupInfoA", "lpTitle", title); }
    else
        ok_child_string("StartupInfoA", "lpTitle", title);
    ok_child_int("StartupInfoA", "dwX", si->dwX);
    ok_child_int("StartupInfoA", "dwY", si->dwY);
    ok_child_int("StartupInfoA", "dwXSize", si->dwXSize);
    ok_child_int("StartupInfoA", "dwYSize", si->dwYSize);
    ok_child_int("StartupInfoA", "dwXCountChars", si->dwXCountChars);
    ok_child_int("StartupInfoA", "dwYCountChars", si->dwYCountChars);
    ok_child_int("StartupInfoA", "dwFillAttribute", si->dwFillAttribute);
    ok_child_int("StartupInfoA", "dwFlags", si->dwFlags);
    ok_child_int("StartupInfoA", "wShowWindow", si->wShowWindow);
}

static void test_child_startup_info(void)
{
    /* Children 2 to 7: what is given, what comes back (null with
       from_parent: the parent's own), and which checks are todo. */
    static const struct {
        const char *desktop, *title;
        int desktop_from_parent, title_from_parent;
        const char *want_desktop, *want_title;
        int todo_desktop, todo_title;
    } children[] = {
        {test_desktop, test_title, 0, 0, test_desktop, test_title, 0, 0},
        {NULL, test_title, 1, 0, NULL, test_title, 0, 0},
        {"", test_title, 0, 0, "", test_title, 1, 0},
        {test_desktop, NULL, 0, 1, test_desktop, NULL, 0, 0},
        {test_desktop, "", 0, 0, test_desktop, "", 0, 1},
        {"", "", 0, 0, "", "", 1, 1},
    };
    char cmdline[COMMAND_LINE_SIZE];
    // lpDesktop and lpTitle point to writable text, so the constant strings are copied. The
    // longest has 22 characters and a terminator, well within 64.
    char desktop[64], title[64];
    STARTUPINFOA si, us;

    init_startup(&si);
    run_simple_child(&si, "", FALSE, 0, NULL, NULL, cmdline);
    GetStartupInfoA(&us);
    check_startup(&si, us.lpDesktop, us.lpTitle, 0, 0);
    finish_result();

    for (size_t i = 0; i < sizeof(children) / sizeof(children[0]); i++) {
        init_startup(&si);
        set_test_values(&si);
        // A null entry leaves the pointer null from init_startup, which makes "not given" a
        // different case from "given but empty".
        if (children[i].desktop)
            si.lpDesktop = strcpy(desktop, children[i].desktop);
        if (children[i].title)
            si.lpTitle = strcpy(title, children[i].title);
        run_simple_child(&si, "", FALSE, 0, NULL, NULL, cmdline);
        // The parent's own strings are known only at run time and cannot stand in the constant
        // table, so a flag selects them here.
        check_startup(&si, children[i].desktop_from_parent ? us.lpDesktop : children[i].want_desktop,
                      children[i].title_from_parent ? us.lpTitle : children[i].want_title, children[i].todo_desktop,
                      children[i].todo_title);
        finish_result();
    }
}

static void test_child_arguments(void)
{
    char cmdline[COMMAND_LINE_SIZE];
    STARTUPINFOA si;
    int argc;

    init_startup(&si);
    run_simple_child(&si, " \"C:\\Program Files\\my nice app.exe\"", FALSE, 0, NULL, NULL, cmdline);
    argc = GetPrivateProfileIntA("Arguments", "argcA", 0, resfile);
    // Four arguments: program, test name, result file and the quoted path, whose blanks must not
    // split it.
    ok(argc == 4, "%s:%s expected %d, but got %d\n", "Arguments", "argcA", 4, argc);
    ok_child_string("Arguments", "argvA3", "C:\\Program Files\\my nice app.exe");
    ok_child_string("Arguments", "argvA4", NULL);
    ok_child_string("Arguments", "CommandLineA", cmdline);
    finish_result();

    init_startup(&si);
    run_simple_child(&si, " \"a\\\"b\\\\\" c\\\" d", FALSE, 0, NULL, NULL, cmdline);
    argc = GetPrivateProfileIntA("Arguments", "argcA", 0, resfile);
    ok(argc == 6, "%s:%s expected %d, but got %d\n", "Arguments", "argcA", 6, argc);
    ok_child_string("Arguments", "argvA3", "a\"b\\");
    ok_child_string("Arguments", "argvA4", "c\"");
    ok_child_string("Arguments", "argvA5", "d");
    ok_child_string("Arguments", "argvA6", NULL);
    ok_child_string("Arguments", "CommandLineA", cmdline);
    finish_result();
}

static void test_child_directory(void)
{
    char cmdline[COMMAND_LINE_SIZE];
    char windir[MAX_PATH];
    STARTUPINFOA si;

    GetWindowsDirectoryA(windir, sizeof(windir));
    init_startup(&si);
    run_simple_child(&si, "", FALSE, 0, NULL, windir, cmdline);
    // Compared without regard to case, since Windows paths may differ in case and still name the
    // same directory.
    ok_child_istring("Misc", "CurrDirA", windir);
    finish_result();
}

/* The platform's per-drive current directories, such as =C:=C:\x. */
static int is_drive_dir_entry(const char *s)
{
    // =C:=C:\x matches and =C:=D:\x does not, as both letters must agree. The tests run left to
    // right and stop at the first mismatch, so a short string is not read beyond its terminator.
    return s[0] == '=' && s[1] >= 'A' && s[1] <= 'Z' && s[2] == ':' && s[3] == '=' && s[4] == s[1];
}

static void compare_environment(const char *block)
{
    int n = GetPrivateProfileIntA("EnvironmentA", "len", 0, resfile);
    char key[32];

    /* Each child string is done with once compared, so its pool space is
       freed at once: a large environment cannot exhaust the pool. */
    if (block) {
        // First direction: each entry of the block must turn up somewhere in the child, in any
        // order. The second loop below checks the other direction, so entries added on the way are
        // noticed too.
        for (const char *s = block; *s; s += strlen(s) + 1) {
            int found = 0;
            for (int i = 0; i < n && !found; i++) {
                sprintf(key, "env%d", i);
                const char *v = read_child_string("EnvironmentA", key);
                // The child cut its entries at 127 characters, so comparing more would make a
                // longer parent entry fail.
                found = v && !strncmp(v, s, 127);
                pool_reset();
            }
            ok(found, "Parent-env string %s isn't in child process\n", s);
            pool_reset();
        }
    }
    for (int i = 0; i < n; i++) {
        sprintf(key, "env%d", i);
        const char *v = read_child_string("EnvironmentA", key);
        int found = 0;
        if (block && v)
            for (const char *s = block; *s && !found; s += strlen(s) + 1)
                found = !strncmp(s, v, 127);
        // Drive directories may be added by the platform, so an extra one in the child is
        // accepted. An entry that cannot be read back still counts as an error.
        if (!v || !is_drive_dir_entry(v))
            ok(found, "Child-env string %s isn't in parent process\n", shown(v));
        // Must come after the check, because the message may still print v from the pool.
        pool_reset();
    }
}

/* The explicit block: four entries of its own, then the parent's but its
   PATH, loader setting and drive directories.  Sized to what it holds. */
static char *make_child_environment(const char *parent)
{
    static const char *const own[] = {"PATH=C:\\WINDOWS;C:\\WINDOWS\\SYSTEM;C:\\MY\\OWN\\DIR", "FOO=BAR", "BAR=FOOBAR"};
    char drive_dir[32];
    // Starts at 1 for the empty string that closes the block.
    size_t size = 1;

    sprintf(drive_dir, "=%c:=%s", 'C', "C:\\FOO\\BAR");
    size += strlen(drive_dir) + 1;
    for (size_t i = 0; i < sizeof(own) / sizeof(own[0]); i++)
        size += strlen(own[i]) + 1;
    // Counts all the parent's entries, including those the copy loop skips, so the size is an
    // upper bound for what is written.
    for (const char *p = parent; *p; p += strlen(p) + 1)
        size += strlen(p) + 1;
    char *block = (char *)HeapAlloc(GetProcessHeap(), 0, size);
    assert(block != NULL);
    char *ptr = block;
    // strcpy returns its destination, so the length plus one moves ptr to just after the
    // terminator: "FOO=BAR" advances it by 8.
    ptr += strlen(strcpy(ptr, drive_dir)) + 1;
    for (size_t i = 0; i < sizeof(own) / sizeof(own[0]); i++)
        ptr += strlen(strcpy(ptr, own[i])) + 1;
    // strncmp gives nonzero when the prefix differs, so an entry is copied only if it is none of
    // the three kinds. Otherwise a second PATH= entry could follow the one from own.
    for (const char *p = parent; *p; p += strlen(p) + 1)
        if (strncmp(p, "PATH=", 5) && strncmp(p, "VORQLOADER=", 11) && !is_drive_dir_entry(p))
            ptr += strlen(strcpy(ptr, p)) + 1;
    *ptr = 0;
    return block;
}

static void test_child_environment(void)
{
    char cmdline[COMMAND_LINE_SIZE];
    STARTUPINFOA si;
    // Serves as the expected value of the first run and as the source of the explicit block, so it
    // is released only at the end.
    char *parent = GetEnvironmentStringsA();

    init_startup(&si);
    run_simple_child(&si, "", FALSE, 0, NULL, NULL, cmdline);
    compare_environment(parent);
    finish_result();

    char *block = make_child_environment(parent);
    init_startup(&si);
    run_simple_child(&si, "", FALSE, 0, block, NULL, cmdline);
    // The comparison is now with the block that was passed, so an entry left out of it but present
    // in the child is reported, unless it is a drive directory.
    compare_environment(block);
    finish_result();
    HeapFree(GetProcessHeap(), 0, block);
    FreeEnvironmentStringsA(parent);
}

static void test_child_suspended(void)
{
    char cmdline[COMMAND_LINE_SIZE];
    STARTUPINFOA si;
    PROCESS_INFORMATION info;
    DWORD exit_status;

    init_startup(&si);
    start_child(cmdline, "", FALSE, CREATE_SUSPENDED, NULL, NULL, &si, &info);
    ok(GetExitCodeThread(info.hThread, &exit_status) && exit_status == STILL_ACTIVE, "thread still running\n");
    // Gives a child that was not really suspended time to run and end; the second status check
    // would then no longer see STILL_ACTIVE.
    Sleep(8000);
    ok(GetExitCodeThread(info.hThread, &exit_status) && exit_status == STILL_ACTIVE, "thread still running\n");
    // ResumeThread returns the previous suspend count. A value of 1 means that exactly one
    // suspension was in force and the thread now runs.
    ok(ResumeThread(info.hThread) == 1, "Resuming thread\n");
    wait_child(&info);
    refresh_result();
    check_startup(&si, NULL, NULL, 0, 0);
    finish_result();
}

static void test_child_debugged(void)
{
    char cmdline[COMMAND_LINE_SIZE];
    STARTUPINFOA si;
    PROCESS_INFORMATION info;
    DEBUG_EVENT event;
    int seen = 0;

    init_startup(&si);
    start_child(cmdline, "", FALSE, DEBUG_PROCESS, NULL, NULL, &si, &info);
    /* Each event is waited for a bounded time, so a child that never ends
       cannot hold the test. */
    for (;;) {
        if (!ok(WaitForDebugEvent(&event, CHILD_WAIT_MS), "reading debug event\n"))
            break;
        // The child stands still until its event is continued. The exit event is continued too,
        // before the loop is left, as the process could not finish otherwise and wait_child would
        // run into its time limit.
        ContinueDebugEvent(event.dwProcessId, event.dwThreadId, DBG_CONTINUE);
        // Exceptions are continued but not counted, so the check after the loop needs some other
        // kind of event, such as process creation.
        if (event.dwDebugEventCode != EXCEPTION_DEBUG_EVENT)
            seen++;
        if (event.dwDebugEventCode == EXIT_PROCESS_DEBUG_EVENT)
            break;
    }
    ok(seen != 0, "I have seen a debug event\n");
    wait_child(&info);
    refresh_result();
    check_startup(&si, NULL, NULL, 0, 0);
    finish_result();
}

static void test_console_child(void)
{
    char cmdline[COMMAND_LINE_SIZE];
    STARTUPINFOA si;
    PROCESS_INFORMATION info;
    SECURITY_ATTRIBUTES sa;
    CONSOLE_SCREEN_BUFFER_INFO before, after;
    DWORD mode_in, mode_out, mode_in_after, mode_out_after;
    DWORD cp_in, cp_out, cp_in_after, cp_out_after;
    HANDLE con_in, con_out;

    sa.nLength = sizeof(sa);
    sa.lpSecurityDescriptor = NULL;
    // The console handles must be inheritable, and the start must ask for inheritance; with only
    // one of the two, the child would get handle numbers that mean nothing to it.
    sa.bInheritHandle = TRUE;
    con_in = CreateFileA("CONIN$", GENERIC_READ | GENERIC_WRITE, 0, &sa, OPEN_EXISTING, 0, NULL);
    con_out = CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, 0, &sa, OPEN_EXISTING, 0, NULL);
    // Opening fails when the process has no console, so one is allocated and both names are opened
    // again.
    if (con_in == INVALID_HANDLE_VALUE || con_out == INVALID_HANDLE_VALUE) {
        AllocConsole();
        con_in = CreateFileA("CONIN$", GENERIC_READ | GENERIC_WRITE, 0, &sa, OPEN_EXISTING, 0, NULL);
        con_out = CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, 0, &sa, OPEN_EXISTING, 0, NULL);
    }
    ok(con_in != INVALID_HANDLE_VALUE, "Opening ConIn\n");
    ok(con_out != INVALID_HANDLE_VALUE, "Opening ConOut\n");

    init_startup(&si);
    si.dwFlags |= STARTF_USESTDHANDLES;
    si.hStdInput = con_in;
    si.hStdOutput = si.hStdError = con_out;

    memset(&before, 0, sizeof(before));
    memset(&after, 0, sizeof(after));
    mode_in = mode_out = mode_in_after = mode_out_after = 0;
    ok(GetConsoleScreenBufferInfo(con_out, &before), "Getting sb info\n");
    ok(GetConsoleMode(con_in, &mode_in) && GetConsoleMode(con_out, &mode_out), "Getting console modes\n");
    cp_in = GetConsoleCP();
    cp_out = GetConsoleOutputCP();

    start_child(cmdline, " console", TRUE, 0, NULL, NULL, &si, &info);
    wait_child(&info);
    refresh_result();

    // The changed state is read before it is put back. Modes and code pages are restored ahead of
    // the checks, so a failing check does not leave them altered.
    ok(GetConsoleScreenBufferInfo(con_out, &after), "Getting sb info\n");
    ok(GetConsoleMode(con_in, &mode_in_after) && GetConsoleMode(con_out, &mode_out_after), "Getting console modes\n");
    SetConsoleMode(con_in, mode_in);
    SetConsoleMode(con_out, mode_out);
    cp_in_after = GetConsoleCP();
    cp_out_after = GetConsoleOutputCP();
    SetConsoleCP(cp_in);
    SetConsoleOutputCP(cp_out);

    check_startup(&si, NULL, NULL, 0, 0);
    // An inherited handle has the same value in the child, so the numbers can be compared
    // directly.
    ok_child_int("StartupInfoA", "hStdInput", (DWORD)(ULONG_PTR)si.hStdInput);
    ok_child_int("StartupInfoA", "hStdOutput", (DWORD)(ULONG_PTR)si.hStdOutput);
    ok_child_int("StartupInfoA", "hStdError", (DWORD)(ULONG_PTR)si.hStdError);
    ok_child_int("Console", "SizeX", before.dwSize.X);
    ok_child_int("Console", "SizeY", before.dwSize.Y);
    ok_child_int("Console", "CursorX", before.dwCursorPosition.X);
    ok_child_int("Console", "CursorY", before.dwCursorPosition.Y);
    ok_child_int("Console", "Attributes", before.wAttributes);
    ok_child_int("Console", "winLeft", before.srWindow.Left);
    ok_child_int("Console", "winTop", before.srWindow.Top);
    ok_child_int("Console", "winRight", before.srWindow.Right);
    ok_child_int("Console", "winBottom", before.srWindow.Bottom);
    ok_child_int("Console", "maxWinWidth", before.dwMaximumWindowSize.X);
    ok_child_int("Console", "maxWinHeight", before.dwMaximumWindowSize.Y);
    ok_child_int("Console", "InputCP", cp_in);
    ok_child_int("Console", "OutputCP", cp_out);
    ok_child_int("Console", "InputMode", mode_in);
    ok_child_int("Console", "OutputMode", mode_out);

    todo_vorq { ok(cp_in_after == 1252, "Wrong console CP (expected 1252 got %ld/%ld)\n", cp_in_after, cp_in); }
    todo_vorq
    {
        ok(cp_out_after == 1252, "Wrong console-SB CP (expected 1252 got %ld/%ld)\n", cp_out_after, cp_out);
    }
    // The child flipped bit 0 of each mode, so 7 must have become 6. An unchanged mode means the
    // child worked on some other console or not at all.
    ok(mode_in_after == (mode_in ^ 1), "Wrong console mode\n");
    ok(mode_out_after == (mode_out ^ 1), "Wrong console-SB mode\n");
    ok(after.dwCursorPosition.X == (before.dwCursorPosition.X ^ 1), "Wrong cursor position\n");
    ok(after.dwCursorPosition.Y == (before.dwCursorPosition.Y ^ 1), "Wrong cursor position\n");
    finish_result();
}

static void test_stdhandle_child(void)
{
    static const char msg[] = "This is a std-handle inheritance test.";
    char cmdline[COMMAND_LINE_SIZE];
    STARTUPINFOA si;
    PROCESS_INFORMATION info;
    HANDLE parent_in, write_end, child_out, read_end, parent_out, child_in;
    /* One byte more than is read, so the text always ends. */
    char buffer[261];
    DWORD w;
    // sizeof counts the terminator, so 39 bytes are sent for 38 characters, and the echo arrives
    // as a complete string.
    unsigned msg_len = sizeof(msg);

    ok(CreatePipe(&parent_in, &write_end, NULL, 0), "Creating parent-input pipe\n");
    // CreatePipe without security attributes gives handles that are not inherited. Only the end
    // meant for the child is duplicated as inheritable, so the parent's own ends stay out of the
    // child; the original is closed because the duplicate replaces it.
    ok(DuplicateHandle(GetCurrentProcess(), write_end, GetCurrentProcess(), &child_out, 0, TRUE,
                       DUPLICATE_SAME_ACCESS),
       "Duplicating as inheritable child-output pipe\n");
    CloseHandle(write_end);
    ok(CreatePipe(&read_end, &parent_out, NULL, 0), "Creating parent-output pipe\n");
    ok(DuplicateHandle(GetCurrentProcess(), read_end, GetCurrentProcess(), &child_in, 0, TRUE,
                       DUPLICATE_SAME_ACCESS),
       "Duplicating as inheritable child-input pipe\n");
    CloseHandle(read_end);

    memset(&si, 0, sizeof(si));
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESHOWWINDOW | STARTF_USESTDHANDLES;
    si.wShowWindow = SW_SHOWNORMAL;
    si.hStdInput = child_in;
    si.hStdOutput = si.hStdError = child_out;

    start_child(cmdline, " stdhandle", TRUE, DETACHED_PROCESS, NULL, NULL, &si, &info);
    // These copies may be closed only after the start, since the child inherits from them. Once
    // they are gone, the child holds the only handles to its ends of the pipes.
    ok(CloseHandle(child_in), "Closing handle\n");
    ok(CloseHandle(child_out), "Closing handle\n");

    ok(WriteFile(parent_out, msg, msg_len, &w, NULL), "Writing to child\n");
    ok(msg_len == w, "Should have written %u bytes, actually wrote %lu\n", msg_len, w);
    // The echo stays in the pipe after the child has ended, so it can be read then. This relies on
    // the short message fitting the pipe's buffer, because nobody reads while the child writes.
    memset(buffer, 0, sizeof(buffer));
    /* The child echoes and ends; one that never ends would hold the read
       for ever, so the read waits for the child's end first. */
    if (WaitForSingleObject(info.hProcess, CHILD_WAIT_MS) == WAIT_OBJECT_0)
        ok(ReadFile(parent_in, buffer, sizeof(buffer) - 1, &w, NULL), "Reading from child\n");
    else
        ok(FALSE, "Reading from child\n");
    ok(!strcmp(buffer, msg), "Should have received '%s'\n", msg);

    wait_child(&info);
    refresh_result();
    ok_child_string("StdHandle", "msg", msg);
    finish_result();
}

static void test_child_console(void)
{
    test_console_child();
    test_stdhandle_child();
}

static void test_child_exit_code(void)
{
    char cmdline[COMMAND_LINE_SIZE];
    STARTUPINFOA si;
    PROCESS_INFORMATION info;
    DWORD code = 0;

    init_startup(&si);
    start_child(cmdline, " exit_code", FALSE, 0, NULL, NULL, &si, &info);
    wait_child(&info);
    refresh_result();
    // wait_child leaves the process handle open, so the status can still be asked for. It is read
    // after the wait, as a running process would report STILL_ACTIVE.
    ok(GetExitCodeProcess(info.hProcess, &code), "Getting exit code\n");
    ok_child_int("ExitCode", "value", code);
    finish_result();
}

// Serves both sides. start_child gives each child at least three arguments, so children take the
// branch that records and returns. Without that return, a child would go on to start children of
// its own.
void entry_process(void)
{
    int init = process_test_init();
    ok(init, "Basic init of CreateProcess test\n");
    if (!init)
        return;
    if (proc_argc > 2) {
        // The fourth argument names the extra work, such as console or stdhandle; a child started
        // without one writes only the common sections.
        run_as_child(proc_argv[2], proc_argc == 3 ? NULL : proc_argv[3]);
        return;
    }
    test_child_startup_info();
    test_child_arguments();
    test_child_directory();
    test_child_environment();
    test_child_suspended();
    test_child_debugged();
    test_child_console();
    test_child_exit_code();
}
