/* Locales of the machine: default identifiers, locale information and the
   user's own settings.  The machine's user and system locale is English
   (United States) whatever the host says. */
#include "nls/nls.h"
#include "machine/machine.h"
#include "base/copy_out.h"
#include "base/host_io.h"
#include "base/replace_file.h"
#include "base/text.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <windows.h>

#include <atomic>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>

static const LCID machine_lcid = 0x0409;

LCID WINAPI GetUserDefaultLCID(void) { return machine_lcid; }
LCID WINAPI GetSystemDefaultLCID(void) { return machine_lcid; }
LANGID WINAPI GetUserDefaultLangID(void) { return LANGIDFROMLCID(machine_lcid); }
LANGID WINAPI GetSystemDefaultLangID(void) { return LANGIDFROMLCID(machine_lcid); }
LANGID WINAPI GetUserDefaultUILanguage(void) { return LANGIDFROMLCID(machine_lcid); }
LANGID WINAPI GetSystemDefaultUILanguage(void) { return LANGIDFROMLCID(machine_lcid); }

static thread_local LCID thread_lcid = machine_lcid;

LCID WINAPI GetThreadLocale(void) { return thread_lcid; }

BOOL WINAPI SetThreadLocale(LCID lcid)
{
    const k32::LocaleRecord *rec = k32::locale_find(lcid);
    if (!rec) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    thread_lcid = rec->lcid;
    return TRUE;
}

/* A primary language alone means its default sub-language; the sort order
   is kept.  Identifiers with a sort order are not the default ones. */
LCID WINAPI ConvertDefaultLocale(LCID lcid)
{
    if (lcid == LOCALE_SYSTEM_DEFAULT)
        return GetSystemDefaultLCID();
    if (lcid == LOCALE_USER_DEFAULT || lcid == LOCALE_NEUTRAL)
        return GetUserDefaultLCID();
    WORD lang = LANGIDFROMLCID(lcid);
    if (SUBLANGID(lang) == SUBLANG_NEUTRAL && PRIMARYLANGID(lang) != LANG_NEUTRAL) {
        WORD sub = PRIMARYLANGID(lang) == 0x04 ? 0x02 : SUBLANG_DEFAULT; /* Chinese: simplified */
        lcid = MAKELCID(MAKELANGID(PRIMARYLANGID(lang), sub), SORTIDFROMLCID(lcid));
    }
    return lcid;
}

const k32::LocaleRecord *k32::locale_find(LCID lcid)
{
    lcid = ConvertDefaultLocale(lcid);
    for (unsigned i = 0; i < locale_record_count; i++)
        if (locale_records[i].lcid == lcid)
            return &locale_records[i];
    return nullptr;
}

BOOL WINAPI IsValidLocale(LCID lcid, DWORD flags)
{
    if (flags & ~(DWORD)(LCID_INSTALLED | LCID_SUPPORTED))
        return FALSE;
    /* Only the identifiers of real locales name one; the defaults do not. */
    for (unsigned i = 0; i < k32::locale_record_count; i++)
        if (k32::locale_records[i].lcid == lcid)
            return TRUE;
    return FALSE;
}

/* ---- the settings table ---- */

static int type_slot(LCTYPE type)
{
    /* The types form two short runs; a scan of a hundred words is cheap. */
    for (unsigned i = 0; i < k32::locale_type_count; i++)
        if (k32::locale_types[i] == type)
            return (int)i;
    return -1;
}

static bool numeric_type(int slot) { return k32::locale_type_names[slot][0] == 'I'; }

/* ---- the user's own settings ---- */

/* What SetLocaleInfo accepts: the longest text, or the range of a number. */
struct Settable {
    LCTYPE type;
    short max_len;
    short lo, hi; /* lo > hi: a text */
};

static const Settable settable[] = {
    {LOCALE_SLIST, 3, 1, 0},          {LOCALE_IMEASURE, 1, 0, 1},
    {LOCALE_SDECIMAL, 3, 1, 0},       {LOCALE_STHOUSAND, 3, 1, 0},
    {LOCALE_SGROUPING, 9, 1, 0},      {LOCALE_IDIGITS, 1, 0, 9},
    {LOCALE_ILZERO, 1, 0, 1},         {LOCALE_INEGNUMBER, 1, 0, 4},
    {LOCALE_SNATIVEDIGITS, 10, 1, 0}, {LOCALE_SCURRENCY, 12, 1, 0},
    {LOCALE_SMONDECIMALSEP, 3, 1, 0}, {LOCALE_SMONTHOUSANDSEP, 3, 1, 0},
    {LOCALE_SMONGROUPING, 9, 1, 0},   {LOCALE_ICURRDIGITS, 2, 0, 99},
    {LOCALE_ICURRENCY, 1, 0, 3},      {LOCALE_INEGCURR, 2, 0, 15},
    {LOCALE_SDATE, 3, 1, 0},          {LOCALE_STIME, 3, 1, 0},
    {LOCALE_SSHORTDATE, 79, 1, 0},    {LOCALE_SLONGDATE, 79, 1, 0},
    {LOCALE_STIMEFORMAT, 79, 1, 0},   {LOCALE_SYEARMONTH, 79, 1, 0},
    {LOCALE_S1159, 14, 1, 0},         {LOCALE_S2359, 14, 1, 0},
    {LOCALE_SPOSITIVESIGN, 4, 1, 0},  {LOCALE_SNEGATIVESIGN, 4, 1, 0},
    {LOCALE_ICALENDARTYPE, 2, 1, 23}, {LOCALE_IFIRSTDAYOFWEEK, 1, 0, 6},
    {LOCALE_IFIRSTWEEKOFYEAR, 1, 0, 2}, {LOCALE_IPAPERSIZE, 1, 1, 9},
    {LOCALE_IDIGITSUBSTITUTION, 1, 0, 2},
};

static const Settable *settable_of(LCTYPE type)
{
    for (const Settable &s : settable)
        if (s.type == type)
            return &s;
    return nullptr;
}

static bool valid_setting(const Settable &s, base::wstring_view v)
{
    if (v.size() > (size_t)s.max_len)
        return false;
    /* No setting holds a control character; a line break would also split
       the settings file. */
    for (WCHAR c : v)
        if (c < 0x20)
            return false;
    if (s.type == LOCALE_SNATIVEDIGITS && v.size() != 10)
        return false;
    if (s.lo > s.hi)
        return true;
    if (v.empty())
        return false;
    int n = 0;
    for (WCHAR c : v) {
        if (c < '0' || c > '9')
            return false;
        n = n * 10 + (c - '0');
    }
    return n >= s.lo && n <= s.hi;
}

/* The user's values by slot.  Texts once set are never freed, so that a
   pointer handed out stays valid while another thread changes the value. */
static std::atomic<const WCHAR *> user_values[128];
static std::deque<base::wstring> user_texts;
static std::mutex user_lock;
static std::once_flag user_loaded;

static std::string settings_path()
{
    return k32::machine_root() + "/windows/intl.ini";
}

static void store_user_value(int slot, base::wstring_view v)
{
    user_texts.emplace_back(v);
    user_values[slot].store(user_texts.back().c_str());
}

/* Reads the settings file: "NAME=value" lines in UTF-8, lossless so that
   a value reads back as it was set, lone surrogates and all; anything
   that is not a valid setting is skipped. */
static void load_user_values()
{
    FILE *f = fopen(settings_path().c_str(), "r");
    if (!f)
        return;
    std::lock_guard g(user_lock);
    char line[512];
    while (fgets(line, sizeof line, f)) {
        char *eq = strchr(line, '=');
        if (!eq)
            continue;
        *eq = 0;
        size_t len = strcspn(eq + 1, "\r\n");
        base::wstring v = base::wtf8_to_wide(std::string_view(eq + 1, len));
        for (unsigned i = 0; i < k32::locale_type_count; i++) {
            if (strcmp(k32::locale_type_names[i], line) != 0)
                continue;
            const Settable *s = settable_of(k32::locale_types[i]);
            if (s && valid_setting(*s, v))
                store_user_value((int)i, v);
        }
    }
    fclose(f);
}

/* Puts one user value in the settings file.  The file is read again under
   the lock its writers share, so that what another process set meanwhile
   stays, and replaced whole, so that no reader sees half a file. */
static bool save_user_value(int slot, base::wstring_view v)
{
    std::string path = settings_path();
    base::DirectoryLock lock(path.substr(0, path.rfind('/')));
    std::string old, text, name = std::string(k32::locale_type_names[slot]) + "=";
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        base::read_to_end(fd, old);
        close(fd);
    }
    for (size_t at = 0, end; at < old.size(); at = end + 1) {
        end = old.find('\n', at);
        if (end == std::string::npos)
            end = old.size();
        if (old.compare(at, name.size(), name) != 0)
            text.append(old, at, end - at).push_back('\n');
    }
    text += name + base::wide_to_wtf8(v) + "\n";
    return !lock.error() && base::Replacement(path).commit(text) == 0;
}

const WCHAR *k32::locale_value(const LocaleRecord *rec, LCTYPE type, bool no_override)
{
    int slot = type_slot(type);
    if (slot < 0)
        return nullptr;
    if (!no_override && rec->lcid == GetUserDefaultLCID()) {
        std::call_once(user_loaded, load_user_values);
        if (const WCHAR *v = user_values[slot].load())
            return v;
    }
    return rec->values[slot];
}

int k32::locale_number(const LocaleRecord *rec, LCTYPE type, bool no_override)
{
    const WCHAR *v = locale_value(rec, type, no_override);
    int n = 0;
    for (; v && *v >= '0' && *v <= '9'; v++)
        n = n * 10 + (*v - '0');
    return n;
}

/* ---- output by the NLS rule ---- */

/* The rule itself is base's; the functions of kernel32 report its error
   through the thread's last error. */
static int with_last_error(int n, DWORD error)
{
    if (error)
        SetLastError(error);
    return n;
}

int k32::nls_out(const WCHAR *s, int n, LPWSTR buf, int size)
{
    DWORD e;
    int r = base::copy_nls_result(s, n, buf, size, &e);
    return with_last_error(r, e);
}

int k32::nls_out(const char *s, int n, LPSTR buf, int size)
{
    DWORD e;
    int r = base::copy_nls_result(s, n, buf, size, &e);
    return with_last_error(r, e);
}

int k32::nls_text(base::wstring_view s, LPWSTR buf, int size)
{
    DWORD e;
    int r = base::copy_nls_text(s, buf, size, &e);
    return with_last_error(r, e);
}

int k32::nls_text(base::wstring_view s, LPSTR buf, int size)
{
    DWORD e;
    int r = base::copy_nls_text(s, buf, size, &e);
    return with_last_error(r, e);
}

bool k32::nls_buffer_ok(const void *buf, int size)
{
    if (!base::nls_buffer_valid(buf, size)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    return true;
}

/* ---- GetLocaleInfo and SetLocaleInfo ---- */

/* Finds the value for the Get functions; false with the error set. */
static bool lookup(LCID lcid, LCTYPE lctype, int size, const void *buf, const WCHAR **value, DWORD *number)
{
    if (!k32::nls_buffer_ok(buf, size))
        return false;
    const k32::LocaleRecord *rec = k32::locale_find(lcid);
    if (!rec) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    LCTYPE type = lctype & ~(DWORD)(LOCALE_NOUSEROVERRIDE | LOCALE_USE_CP_ACP | LOCALE_RETURN_NUMBER);
    int slot = type_slot(type);
    if (slot < 0 || ((lctype & LOCALE_RETURN_NUMBER) && !numeric_type(slot))) {
        SetLastError(ERROR_INVALID_FLAGS);
        return false;
    }
    bool no_override = lctype & LOCALE_NOUSEROVERRIDE;
    *value = k32::locale_value(rec, type, no_override);
    if (number)
        *number = (DWORD)k32::locale_number(rec, type, no_override);
    return true;
}

int WINAPI GetLocaleInfoW(LCID lcid, LCTYPE lctype, LPWSTR buf, int size)
{
    const WCHAR *v;
    DWORD number;
    if (!lookup(lcid, lctype, size, buf, &v, &number))
        return 0;
    if (lctype & LOCALE_RETURN_NUMBER)
        return k32::nls_out((const WCHAR *)&number, sizeof number / sizeof(WCHAR), buf, size);
    return k32::nls_text(v, buf, size);
}

int WINAPI GetLocaleInfoA(LCID lcid, LCTYPE lctype, LPSTR buf, int size)
{
    const WCHAR *v;
    DWORD number;
    if (!lookup(lcid, lctype, size, buf, &v, &number))
        return 0;
    if (lctype & LOCALE_RETURN_NUMBER)
        return k32::nls_out((const char *)&number, sizeof number, buf, size);
    return k32::nls_text(v, buf, size);
}

BOOL WINAPI SetLocaleInfoW(LCID lcid, LCTYPE lctype, LPCWSTR value)
{
    if (!k32::locale_find(lcid)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    /* The type decides first: a value for a type that cannot be set is
       never read. */
    LCTYPE type = lctype & ~(DWORD)LOCALE_USE_CP_ACP;
    const Settable *s = settable_of(type);
    if (!s) {
        SetLastError(ERROR_INVALID_FLAGS);
        return FALSE;
    }
    if (!value) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    base::wstring_view v(value, base::wlen(value));
    if (!valid_setting(*s, v)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::call_once(user_loaded, load_user_values);
    std::lock_guard g(user_lock);
    int slot = type_slot(type);
    if (!save_user_value(slot, v)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    store_user_value(slot, v);
    return TRUE;
}

BOOL WINAPI SetLocaleInfoA(LCID lcid, LCTYPE lctype, LPCSTR value)
{
    if (value && settable_of(lctype & ~(DWORD)LOCALE_USE_CP_ACP)) {
        base::wstring w = base::ansi_to_wide(value);
        return SetLocaleInfoW(lcid, lctype, w.c_str());
    }
    /* Rejected as the wide function rejects it, without reading value. */
    return SetLocaleInfoW(lcid, lctype, value ? u"" : nullptr);
}
