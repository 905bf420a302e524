/* Language groups: every group is supported; a group is installed when the
   machine has one of its locales. */
#include "nls/nls.h"

#include <stdio.h>
#include <windows.h>

// Answers language group queries from two tables: these names and k32::locale_records, where each
// record carries the group of its locale. Group numbers start at 1 and index this list as g - 1,
// so the order of the names is fixed by the numbering. The list's length is also the highest group
// number accepted. Both enumerations stop when the callback returns FALSE, and still return TRUE
// themselves.
static const char *const group_names[] = {
    "Western Europe and United States", "Central Europe", "Baltic", "Greek", "Cyrillic", "Turkic",
    "Japanese", "Korean", "Traditional Chinese", "Simplified Chinese", "Thai", "Hebrew", "Arabic",
    "Vietnamese", "Indic", "Georgian", "Armenian",
};
static const LGRPID group_count = sizeof group_names / sizeof *group_names;

static bool installed(LGRPID group)
{
    for (unsigned i = 0; i < k32::locale_record_count; i++)
        if (k32::locale_records[i].group == group)
            return true;
    return false;
}

BOOL WINAPI IsValidLanguageGroup(LGRPID group, DWORD flags)
{
    // Flags 0 are refused here, although EnumSystemLanguageGroupsA accepts them. This failure sets
    // no error code.
    if ((flags != LGRPID_INSTALLED && flags != LGRPID_SUPPORTED) || group < 1 || group > group_count)
        return FALSE;
    return flags == LGRPID_SUPPORTED || installed(group);
}

/* Flags 0 mean the installed groups.  Each group is reported with its own
   state, installed or only supported. */
BOOL WINAPI EnumSystemLanguageGroupsA(LANGUAGEGROUP_ENUMPROCA proc, DWORD flags, LONG_PTR param)
{
    if (!proc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (flags != 0 && flags != LGRPID_INSTALLED && flags != LGRPID_SUPPORTED) {
        SetLastError(ERROR_INVALID_FLAGS);
        return FALSE;
    }
    for (LGRPID g = 1; g <= group_count; g++) {
        DWORD state = installed(g) ? LGRPID_INSTALLED : LGRPID_SUPPORTED;
        // Groups without a locale are passed over unless the caller asked for LGRPID_SUPPORTED.
        if (flags != LGRPID_SUPPORTED && state != LGRPID_INSTALLED)
            continue;
        char number[12], name[64];
        // The number is text in hexadecimal without padding: group 10 is passed as "a".
        snprintf(number, sizeof number, "%lx", g);
        snprintf(name, sizeof name, "%s", group_names[g - 1]);
        if (!proc(g, number, name, state, param))
            break;
    }
    return TRUE;
}

BOOL WINAPI EnumLanguageGroupLocalesA(LANGGROUPLOCALE_ENUMPROCA proc, LGRPID group, DWORD flags, LONG_PTR param)
{
    if (!proc || group < 1 || group > group_count) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (flags) {
        SetLastError(ERROR_INVALID_FLAGS);
        return FALSE;
    }
    // A valid group that has no locale here makes no callback, and the call still succeeds.
    for (unsigned i = 0; i < k32::locale_record_count; i++) {
        const k32::LocaleRecord &r = k32::locale_records[i];
        if (r.group != group)
            continue;
        char number[12];
        // Locale numbers are padded to eight hexadecimal digits: 0x409 becomes "00000409".
        snprintf(number, sizeof number, "%08lx", r.lcid);
        if (!proc(group, r.lcid, number, param))
            break;
    }
    return TRUE;
}
