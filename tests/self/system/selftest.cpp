/* Our own tests of the layer's directories, drives, message formatting,
   serial-port texts and clocks: the paths the suite does not reach.  The
   zone test takes what it expects from its arguments, so that one test
   covers each zone and date the build runs it with. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

#include "harness.h"

/* ---- calendar ---- */

static ULONGLONG filetime_of(const FILETIME *ft) { return (ULONGLONG)ft->dwHighDateTime << 32 | ft->dwLowDateTime; }

// Each date goes to a FILETIME and back; then come the values that each direction has to refuse.
static void entry_calendar(void)
{
    static const struct {
        WORD year, month, day, hour, minute, second, ms, weekday;
        // Units of 100 ns since the start of 1601, so the first row is 0, and the second is
        // 11644473601 seconds times 10000000.
        ULONGLONG value;
    } dates[] = {
        {1601, 1, 1, 0, 0, 0, 0, 1, 0},
        {1970, 1, 1, 0, 0, 1, 0, 4, 116444736010000000ULL},
        {2000, 2, 29, 12, 30, 15, 250, 2, 125963010152500000ULL},
        {2100, 3, 1, 0, 0, 0, 0, 1, 157520160000000000ULL},
        {30827, 12, 31, 23, 59, 59, 999, 5, 0x7fff35f4f06c58f0ULL},
    };
    // SYSTEMTIME puts the day of the week before the day, so the third number is the weekday and
    // the fourth the day. Each row has one thing wrong: a year before 1601, month 13, 29 February
    // in a common year, day 0, hour 24, minute 60 or millisecond 1000.
    static const SYSTEMTIME bad[] = {
        {1600, 12, 0, 31, 0, 0, 0, 0}, {2001, 13, 0, 1, 0, 0, 0, 0}, {2001, 2, 0, 29, 0, 0, 0, 0},
        {2001, 1, 0, 0, 0, 0, 0, 0},   {2001, 1, 0, 1, 24, 0, 0, 0}, {2001, 1, 0, 1, 0, 60, 0, 0},
        {2001, 1, 0, 1, 0, 0, 0, 1000},
    };
    for (size_t i = 0; i < sizeof(dates) / sizeof(dates[0]); i++) {
        // The weekday passed in is 5 for every date, though only the last one falls on it: the
        // conversion has to ignore the field, and the way back has to work it out from the date.
        SYSTEMTIME st = {dates[i].year, dates[i].month, 5, dates[i].day, dates[i].hour, dates[i].minute,
                         dates[i].second, dates[i].ms};
        SYSTEMTIME back;
        FILETIME ft;
        ok(SystemTimeToFileTime(&st, &ft) && filetime_of(&ft) == dates[i].value, "date %u: got %llu\n", (unsigned)i,
           filetime_of(&ft));
        ok(FileTimeToSystemTime(&ft, &back), "date %u: no way back\n", (unsigned)i);
        ok(back.wYear == st.wYear && back.wMonth == st.wMonth && back.wDay == st.wDay && back.wHour == st.wHour &&
               back.wMinute == st.wMinute && back.wSecond == st.wSecond && back.wMilliseconds == st.wMilliseconds &&
               back.wDayOfWeek == dates[i].weekday,
           "date %u: back as %u-%u-%u (%u) %u:%u:%u.%u\n", (unsigned)i, back.wYear, back.wMonth, back.wDay,
           back.wDayOfWeek, back.wHour, back.wMinute, back.wSecond, back.wMilliseconds);
    }
    for (size_t i = 0; i < sizeof(bad) / sizeof(bad[0]); i++) {
        // Recognisable contents, so that a refused date that still wrote its result is noticed.
        FILETIME ft = {0x12345678, 0x9abcdef};
        SetLastError(0xdeadbeef);
        BOOL r = SystemTimeToFileTime(&bad[i], &ft);
        ok(!r && GetLastError() == ERROR_INVALID_PARAMETER && ft.dwLowDateTime == 0x12345678,
           "bad date %u: ret %d error %lu\n", (unsigned)i, r, GetLastError());
    }
    // The high half alone makes this exactly 2^63, the first value with the top bit set and so
    // negative as a signed number.
    FILETIME huge = {0, 0x80000000};
    SYSTEMTIME st;
    SetLastError(0xdeadbeef);
    ok(!FileTimeToSystemTime(&huge, &st) && GetLastError() == ERROR_INVALID_PARAMETER,
       "a time past 2^63 converted\n");
}

/* ---- zone: arguments are the zone identifier, Bias, DaylightBias and the
   minutes local time is ahead of UTC now ---- */

static void entry_zone(void)
{
    char **argv;
    int argc = harness_get_args(&argv);
    TIME_ZONE_INFORMATION tzi;
    // A fixed instant in November 2014. Its conversion is held to the same offset as the current
    // time further down, because FileTimeToLocalFileTime applies the bias in force now, not the
    // one of the date it converts.
    FILETIME utc = {0, 0x01d00000}, local, back;
    SYSTEMTIME sys_st, local_st;
    FILETIME sys_ft, local_ft;

    // The four values are at indexes 2 to 5, hence at least six arguments; without them the test
    // fails rather than passing unrun.
    if (argc < 6) {
        ok(0, "zone needs: id bias daylight-bias ahead\n");
        return;
    }
    DWORD id = strtoul(argv[2], NULL, 10);
    LONG bias = atol(argv[3]), daylight_bias = atol(argv[4]), ahead = atol(argv[5]);

    // The fill makes any field the call leaves unwritten show up as a wrong bias or month.
    memset(&tzi, 0x55, sizeof(tzi));
    DWORD r = GetTimeZoneInformation(&tzi);
    ok(r == id, "zone id %lu, expected %lu\n", r, id);
    // Bias is what is added to local time to get UTC, so its sign is opposite to that of ahead:
    // one hour east of UTC is Bias -60 and ahead 60, or ahead 120 while a DaylightBias of -60
    // applies.
    ok(tzi.Bias == bias && tzi.StandardBias == 0 && tzi.DaylightBias == daylight_bias,
       "biases %ld %ld %ld, expected %ld 0 %ld\n", tzi.Bias, tzi.StandardBias, tzi.DaylightBias, bias,
       daylight_bias);
    /* A zone with daylight time names both changes; one without, neither. */
    ok((tzi.StandardDate.wMonth != 0 && tzi.DaylightDate.wMonth != 0) == (id != TIME_ZONE_ID_UNKNOWN),
       "change months %u %u\n", tzi.StandardDate.wMonth, tzi.DaylightDate.wMonth);

    ok(FileTimeToLocalFileTime(&utc, &local), "FileTimeToLocalFileTime failed\n");
    // The subtraction is unsigned and wraps for zones behind UTC; the cast turns it back into a
    // negative difference.
    LONGLONG diff = (LONGLONG)(filetime_of(&local) - filetime_of(&utc));
    // One minute is 600000000 units of 100 ns, so ahead 60 expects 36000000000.
    ok(diff == (LONGLONG)ahead * 600000000, "local time ahead by %lld, expected %ld minutes\n", diff / 600000000,
       ahead);
    ok(LocalFileTimeToFileTime(&local, &back) && filetime_of(&back) == filetime_of(&utc), "no way back to UTC\n");

    // UTC is read first, so time passing between the two calls can only add to the difference; the
    // check below allows up to two seconds for it.
    GetSystemTime(&sys_st);
    GetLocalTime(&local_st);
    SystemTimeToFileTime(&sys_st, &sys_ft);
    SystemTimeToFileTime(&local_st, &local_ft);
    LONGLONG seconds = (LONGLONG)(filetime_of(&local_ft) - filetime_of(&sys_ft)) / 10000000;
    ok(seconds >= ahead * 60LL && seconds <= ahead * 60LL + 2, "GetLocalTime ahead by %lld s\n", seconds);

    /* The clock setting, when given, is where the clock starts. */
    const char *clock = getenv("VORQ_CLOCK");
    // Without the setting there is nothing to compare with, and the check is skipped.
    if (clock) {
        char now[32];
        // The setting is compared as UTC and only down to the hour, since the clock runs on from
        // its start: at 12:30 on 1 March 2020 the text is "2020-03-01 12:", and the setting has to
        // begin with it.
        sprintf(now, "%04u-%02u-%02u %02u:", sys_st.wYear, sys_st.wMonth, sys_st.wDay, sys_st.wHour);
        ok(strncmp(clock, now, strlen(now)) == 0, "clock reads %s, set to %s\n", now, clock);
    }
}

/* ---- message formatting beyond the suite's cases ---- */

static void entry_format(void)
{
    char out[16];
    WCHAR outW[16];
    // With FORMAT_MESSAGE_ARGUMENT_ARRAY the arguments are an array of pointer-sized values, not a
    // va_list; the casts in the calls only satisfy the parameter's type.
    DWORD_PTR array[] = {(DWORD_PTR) "ab", 7};
    DWORD r;

    // Inserts are picked by number, not by their place in the text: %2 gives 7 and %1 then gives
    // "ab", three characters in all.
    r = FormatMessageA(FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ARGUMENT_ARRAY, "%2!d!%1", 0, 0, out, sizeof(out),
                       (va_list *)array);
    ok(r == 3 && !strcmp(out, "7ab"), "argument array: %lu [%s]\n", r, out);

    // Ignored inserts are copied with their conversion, which is why no arguments are needed,
    // while %% still becomes a single percent sign: 5 + 1 + 2 + 1 characters make 9.
    r = FormatMessageA(FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_IGNORE_INSERTS, "%1!d! %2%%", 0, 0, out,
                       sizeof(out), NULL);
    ok(r == 9 && !strcmp(out, "%1!d! %2%"), "ignored inserts: %lu [%s]\n", r, out);

    // The low byte 0xff is the width mask, under which line breaks in the text become spaces. Only
    // %n still gives a real one, so the final \n turns into the trailing space.
    r = FormatMessageA(FORMAT_MESSAGE_FROM_STRING | 0xff, "a%nb\n", 0, 0, out, sizeof(out), NULL);
    ok(r == 5 && !strcmp(out, "a\r\nb "), "hard break under the width mask: %lu [%s]\n", r, out);

    // A null string prints as "(null)", and the precision cuts that to its first three characters.
    array[0] = 0;
    r = FormatMessageA(FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ARGUMENT_ARRAY, "%1!.3s!", 0, 0, out,
                       sizeof(out), (va_list *)array);
    ok(r == 3 && !strcmp(out, "(nu"), "null string with precision: %lu [%s]\n", r, out);

    /* Refusals: each sets its error and leaves the buffer alone. */
    static const struct {
        DWORD flags;
        const char *source;
        DWORD size;
        DWORD error;
    } refused[] = {
        {FORMAT_MESSAGE_FROM_STRING, "%1", sizeof(out), ERROR_INVALID_PARAMETER},     /* insert, no arguments */
        {FORMAT_MESSAGE_FROM_STRING, "%1!k!", sizeof(out), ERROR_INVALID_PARAMETER},  /* unknown conversion */
        {FORMAT_MESSAGE_FROM_STRING, "%1!d", sizeof(out), ERROR_INVALID_PARAMETER},   /* conversion left open */
        {FORMAT_MESSAGE_FROM_STRING, "12345", 5, ERROR_INSUFFICIENT_BUFFER},          /* no room for the zero */
        {FORMAT_MESSAGE_FROM_SYSTEM, NULL, sizeof(out), ERROR_MR_MID_NOT_FOUND},      /* no message tables */
    };
    for (size_t i = 0; i < sizeof(refused) / sizeof(refused[0]); i++) {
        // Known contents are put back before each call, so a refusal that wrote part of its output
        // is seen.
        strcpy(out, "keep");
        SetLastError(0xdeadbeef);
        r = FormatMessageA(refused[i].flags, refused[i].source, 0, 0, out, refused[i].size, NULL);
        ok(r == 0 && GetLastError() == refused[i].error && !strcmp(out, "keep"), "refusal %u: %lu error %lu [%s]\n",
           (unsigned)i, r, GetLastError(), out);
    }

    /* The wide function: its own strings are wide, S takes 8-bit ones. */
    array[0] = (DWORD_PTR)u"wi";
    array[1] = (DWORD_PTR) "de";
    // The lone \r comes out as \r\n, so the four letters and the break make 6. The size 16 counts
    // characters, not bytes, as outW is wide.
    r = FormatMessageW(FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ARGUMENT_ARRAY, u"%1%2!S!\r", 0, 0, outW, 16,
                       (va_list *)array);
    ok(r == 6 && !lstrcmpW(outW, u"wide\r\n"), "wide: %lu\n", r);
}

/* ---- directories ---- */

static void entry_directory(void)
{
    char cwd[MAX_PATH];
    // A forbidden character is refused in any component, as the colon in the middle one shows. A
    // missing parent or drive is a path error, since only the last component is ever created, and
    // the root already exists.
    static const struct {
        const char *name;
        DWORD error;
    } refused[] = {
        {"C:\\windows\\temp\\a<b", ERROR_INVALID_NAME},
        {"C:\\windows\\temp\\a|b", ERROR_INVALID_NAME},
        {"C:\\windows\\temp\\a\"b", ERROR_INVALID_NAME},
        {"C:\\windows\\temp\\a\tb", ERROR_INVALID_NAME},
        {"C:\\windows\\te:mp\\ab", ERROR_INVALID_NAME},
        {"C:\\windows\\missing\\ab", ERROR_PATH_NOT_FOUND},
        {"D:\\ab", ERROR_PATH_NOT_FOUND},
        {"c:/", ERROR_ACCESS_DENIED},
    };
    for (size_t i = 0; i < sizeof(refused) / sizeof(refused[0]); i++) {
        SetLastError(0xdeadbeef);
        BOOL r = CreateDirectoryA(refused[i].name, NULL);
        ok(!r && GetLastError() == refused[i].error, "CreateDirectoryA(%s): %d error %lu\n", refused[i].name, r,
           GetLastError());
    }

    // The directory and the file in it have to exist before the removals below, which expect one
    // to be refused as not empty and the other as not a directory.
    ok(CreateDirectoryA("C:\\windows\\temp\\full", NULL) == TRUE, "could not create a directory\n");
    HANDLE h = CreateFileA("C:\\windows\\temp\\full\\file", GENERIC_WRITE, 0, NULL, CREATE_NEW, 0, NULL);
    ok(h != INVALID_HANDLE_VALUE, "could not create a file\n");
    // The file was opened without sharing, so it has to be closed before it can be deleted further
    // down.
    CloseHandle(h);
    // A missing last component gives ERROR_FILE_NOT_FOUND, while an empty name counts as a path
    // that is not there.
    static const struct {
        const char *name;
        DWORD error;
    } not_removed[] = {
        {"C:\\windows\\temp\\full", ERROR_DIR_NOT_EMPTY},
        {"C:\\windows\\temp\\full\\file", ERROR_DIRECTORY},
        {"C:\\windows\\temp\\none", ERROR_FILE_NOT_FOUND},
        {"C:\\", ERROR_ACCESS_DENIED},
        {"", ERROR_PATH_NOT_FOUND},
    };
    for (size_t i = 0; i < sizeof(not_removed) / sizeof(not_removed[0]); i++) {
        SetLastError(0xdeadbeef);
        BOOL r = RemoveDirectoryA(not_removed[i].name);
        ok(!r && GetLastError() == not_removed[i].error, "RemoveDirectoryA(%s): %d error %lu\n", not_removed[i].name,
           r, GetLastError());
    }
    // With its only file gone, the directory that was refused above can be removed.
    DeleteFileA("C:\\windows\\temp\\full\\file");
    /* Names compare without case. */
    ok(RemoveDirectoryA("c:\\WINDOWS\\Temp\\FULL") == TRUE, "could not remove the directory without case\n");

    /* Climbing from the system directory ends at the drive's root. */
    ok(SetCurrentDirectoryA("C:\\windows\\system32") && SetCurrentDirectoryA("..\\..\\..\\..\\.."),
       "could not climb\n");
    // Five steps up from a directory two levels deep are more than there are, and the surplus ones
    // have no effect.
    GetCurrentDirectoryA(MAX_PATH, cwd);
    ok(!strcmp(cwd, "C:\\"), "climbed to %s\n", cwd);
    // This relies on the root being current after the climb. The surplus steps are dropped again,
    // and removing C:\made by its full name proves where the directory went.
    ok(CreateDirectoryA("..\\..\\made", NULL) == TRUE && RemoveDirectoryA("C:\\made") == TRUE,
       "a directory above the root was not made at the root\n");
}

/* ---- drives ---- */

static void entry_drive(void)
{
    // No name at all means the current drive, and so does a lone backslash, but an empty string is
    // no root. The backslash after "C:" may be left out or be a slash; doubling it is refused, as
    // is a directory below the root.
    static const struct {
        const char *root;
        UINT type;
    } types[] = {
        {NULL, DRIVE_FIXED},          {"C:", DRIVE_FIXED},          {"c:\\", DRIVE_FIXED},
        {"C:/", DRIVE_FIXED},         {"\\", DRIVE_FIXED},          {"C:\\windows", DRIVE_NO_ROOT_DIR},
        {"D:\\", DRIVE_NO_ROOT_DIR},  {"", DRIVE_NO_ROOT_DIR},      {"C:\\\\", DRIVE_NO_ROOT_DIR},
    };
    for (size_t i = 0; i < sizeof(types) / sizeof(types[0]); i++) {
        UINT t = GetDriveTypeA(types[i].root);
        ok(t == types[i].type, "GetDriveTypeA(%s) = %u\n", types[i].root ? types[i].root : "NULL", t);
    }
    // Bit 0 stands for A:, so 4 is bit 2, drive C: alone, which agrees with D: having no root
    // above.
    ok(GetLogicalDrives() == 4, "drives %lx\n", GetLogicalDrives());

    // Starting from zero, a value the call does not fill in fails the check on sizes, save for the
    // free count, where zero is allowed.
    DWORD spc = 0, bps = 0, free_clusters = 0, total = 0;
    ok(GetDiskFreeSpaceA("C:\\", &spc, &bps, &free_clusters, &total), "no free space\n");
    ok(spc >= 1 && bps == 512 && total > 0 && free_clusters <= total, "spc %lu bps %lu free %lu total %lu\n", spc, bps,
       free_clusters, total);
    ok(GetDiskFreeSpaceA("C:", NULL, NULL, NULL, NULL), "the out-values are optional\n");
    SetLastError(0xdeadbeef);
    ok(!GetDiskFreeSpaceA("C:\\windows\\", &spc, &bps, &free_clusters, &total) &&
           GetLastError() == ERROR_INVALID_NAME,
       "a directory below the root: error %lu\n", GetLastError());
}

/* ---- serial ports; run with the setting naming COM3 alone ---- */

static void entry_comm(void)
{
    COMMCONFIG cc;
    // One byte short on purpose: the call has to refuse and write the size it needs, which the
    // next call then passes on unchanged.
    DWORD size = sizeof(cc) - 1;
    DCB dcb;
    COMMTIMEOUTS to;

    ok(!GetDefaultCommConfigA("COM3", &cc, &size) && GetLastError() == ERROR_INSUFFICIENT_BUFFER &&
           size == sizeof(cc),
       "short buffer: size %lu error %lu\n", size, GetLastError());
    // Port names compare without case.
    ok(GetDefaultCommConfigA("com3", &cc, &size) && cc.dwSize == sizeof(cc) && cc.dcb.DCBlength == sizeof(DCB) &&
           cc.dcb.BaudRate == 9600 && cc.dcb.ByteSize == 8,
       "COM3 default configuration\n");
    ok(!GetDefaultCommConfigA("COM1", &cc, &size), "COM1 exists\n");

    memset(&dcb, 0, sizeof(dcb));
    // The text is only parsed and no port is opened, so COM10 need not exist. Here "hs" asks for
    // handshake control of DTR and "tg" for toggling RTS.
    ok(BuildCommDCBA("COM10:dtr=hs rts=tg", &dcb) && dcb.fDtrControl == DTR_CONTROL_HANDSHAKE &&
           dcb.fRtsControl == RTS_CONTROL_TOGGLE,
       "handshake settings: %u %u\n", dcb.fDtrControl, dcb.fRtsControl);
    // Filled with something other than zero, so that to=off has to write the zeros itself.
    memset(&to, 0x11, sizeof(to));
    ok(BuildCommDCBAndTimeoutsA("baud=96 to=off", &dcb, &to) && dcb.BaudRate == 9600 && to.ReadIntervalTimeout == 0 &&
           to.WriteTotalTimeoutConstant == 0,
       "abbreviated keyword baud %lu\n", dcb.BaudRate);
    // Among the refusals are a port name with no settings after it, a keyword without a value, an
    // unknown keyword and a stray comma. The form without keywords needs exactly four values:
    // "96,n,8" has too few, and "96,n,8,1," has a comma too many.
    static const char *refused[] = {"",       "COM1",      "COM1:",        "baud",    "baud=96 baud",
                                    "96,n,8", "96,n,8,1,", "data=8 xyz=1", "stop=1 ,"};
    for (size_t i = 0; i < sizeof(refused) / sizeof(refused[0]); i++) {
        SetLastError(0xdeadbeef);
        ok(!BuildCommDCBA(refused[i], &dcb) && GetLastError() == ERROR_INVALID_PARAMETER, "accepted \"%s\"\n",
           refused[i]);
    }
    SetLastError(0xdeadbeef);
    // The first call has to return false for the second to run, so both null arguments are tried
    // when all is well; the error read is that of the second.
    ok(!BuildCommDCBA(NULL, &dcb) && !BuildCommDCBA("baud=1", NULL) && GetLastError() == ERROR_INVALID_PARAMETER,
       "null arguments\n");
}

// The other tests are static functions above; this one has external linkage and has to be declared
// before the table can name it.
void entry_exports(void);

// Names in byte order, closed by the null row.
const harness_test_entry test_table[] = {
    {"calendar", entry_calendar}, {"comm", entry_comm},       {"directory", entry_directory},
    {"drive", entry_drive},       {"exports", entry_exports}, {"format", entry_format},
    {"zone", entry_zone},
    {nullptr, nullptr},
};
