/* Path names: a scratch tree under the temporary path, the current
   directory, full, short and long forms of names, and the temporary path. */
#include <stdio.h>
#include <string.h>
#include <windows.h>

#include "harness.h"

/* An empty text has no trailing backslash: the check before it has already
   reported the call that left it empty. */
#define HAS_TRAIL_SLASH_A(string) ((string)[0] && (string)[lstrlenA(string) - 1] == '\\')

// The spaces and the four-letter extension keep this name out of the 8.3 form, so its short form
// has to be a generated one. SHORTFILE, with 8 and 3 characters, fits exactly and is its own short
// form.
#define LONGFILE "Long File test.path"
#define SHORTFILE "pathtest.pth"
#define SHORTDIR "shortdir"
#define LONGDIR "Long Directory"
// The four NON names are never created by make_path_tree. The short pair fits 8.3, so a short form
// could be given without looking at the disk; the long pair does not.
#define NONFILE_SHORT "noexist.pth"
#define NONFILE_LONG "Non Existent File"
#define NONDIR_SHORT "notadir"
#define NONDIR_LONG "Non Existent Directory"

// This is the character just before 'A', so it cannot be mistaken for a drive letter. Checks that
// need a drive are skipped when curdrive or otherdrive holds it.
#define NOT_A_VALID_DRIVE '@'

/* Characters tried one at a time in names; '0' in the validity string marks
   the ones no file name may hold, '1' in the todo string the ones whose
   checks stand in a todo block. */
static const CHAR funny_chars[] = "!@#$%^&*()=+{}[],?'`";
// Indexed in step with funny_chars, so the three strings must keep the same length. The zeros at
// index 7 and 17 belong to '*' and '?', the wildcards.
static const CHAR is_char_ok[] = "11111110111111111011";
static const CHAR todo_chars[] = "00000000000000000000";

typedef DWORD(WINAPI *GetLongPathNameA_fn)(LPCSTR, LPSTR, DWORD);
// Filled by entry_path before any test runs, and null when kernel32.dll does not export the
// function. Every use tests it first, so the long-name checks drop out and the others still run.
static GetLongPathNameA_fn lookup_GetLongPathNameA;

/* What check_path_forms found instead of checking it; a length of -1 marks a
   step that did not run. */
struct path_results {
    // Each step stores the returned length and the last error read right after it. The last error
    // is set to 0 before each call, so a stored 0 means that the call set none.
    LONG short_len;
    LONG short_error;
    // Stays at -1 when the short form could not be made, because there is then nothing to convert
    // back, and also when GetLongPathNameA is not available.
    LONG short_to_long_len;
    LONG short_to_long_error;
    LONG long_len;
    LONG long_error;
};

/* ---- full, short and long path names ---- */

/* Checks the forms of dir\subdir\filename: full, short and long. */
static void check_path_forms(const CHAR *dir, const CHAR *subdir, const CHAR *filename, CHAR *shortstr,
                             path_results *res, const CHAR *label)
{
    // Passing res selects the mode: with NULL each conversion must succeed and match, otherwise
    // the outcome is only recorded for the caller's rule to judge. The checks on dir itself and on
    // the full path run in both modes.
    CHAR tmpstr[MAX_PATH] = "", curdirlong[MAX_PATH] = "", curdirshort[MAX_PATH] = "";
    CHAR subpath[MAX_PATH], fullpath[2 * MAX_PATH], fullpathshort[2 * MAX_PATH], fullpathlong[2 * MAX_PATH] = "";
    LPSTR strptr = NULL;
    DWORD len;

    // Preset before any call, because the function can return early or skip the short-to-long
    // step, and the caller must be able to tell that from a real result of 0.
    if (res) {
        res->short_len = -1;
        res->short_error = 0;
        res->short_to_long_len = -1;
        res->short_to_long_error = 0;
        res->long_len = -1;
        res->long_error = 0;
    }

    // The directory is converted on its own first. Its long form becomes the prefix of the
    // expected long name, so a scratch path that itself contains short names still compares equal.
    if (lookup_GetLongPathNameA) {
        ok(lookup_GetLongPathNameA(dir, curdirlong, MAX_PATH), "%s: GetLongPathNameA failed\n", label);
        ok(!HAS_TRAIL_SLASH_A(curdirlong), "%s: GetLongPathNameA should not have a trailing \\\n", label);
    }
    ok(GetShortPathNameA(dir, curdirshort, MAX_PATH), "%s: GetShortPathNameA failed\n", label);
    ok(!HAS_TRAIL_SLASH_A(curdirshort), "%s: GetShortPathNameA should not have a trailing \\\n", label);

    // An empty subdir must not leave a leading backslash, which would turn the relative name into
    // a rooted one. The callers that test names directly under dir pass "".
    if (subdir[0])
        snprintf(subpath, sizeof(subpath), "%s\\%s", subdir, filename);
    else
        snprintf(subpath, sizeof(subpath), "%s", filename);
    // Three versions of the same name are built: with dir as given, with its short form and with
    // its long form. The buffers are 2 * MAX_PATH because two texts of nearly MAX_PATH are joined.
    snprintf(fullpath, sizeof(fullpath), "%s\\%s", dir, subpath);
    snprintf(fullpathshort, sizeof(fullpathshort), "%s\\%s", curdirshort, subpath);
    if (lookup_GetLongPathNameA)
        snprintf(fullpathlong, sizeof(fullpathlong), "%s\\%s", curdirlong, subpath);

    /* Relative to the current directory, which is dir here. */
    len = GetFullPathNameA(subpath, MAX_PATH, tmpstr, &strptr);
    // GetFullPathNameA works on the text and does not need the file to exist, so this check also
    // holds for the missing names.
    ok(len, "GetFullPathNameA failed for: '%s'\n", subpath);
    // A name that ends in a backslash has no file part, and the pointer must then be NULL. For
    // "shortdir\" strptr is NULL, while for "shortdir\pathtest.pth" it points at "pathtest.pth"
    // inside tmpstr.
    if (HAS_TRAIL_SLASH_A(subpath))
        ok(strptr == NULL, "%s: GetFullPathNameA should not return a filename ptr\n", label);
    else
        ok(strptr && lstrcmpiA(strptr, filename) == 0, "%s: GetFullPathNameA returned '%s' instead of '%s'\n", label,
           strptr ? strptr : "(null)", filename);
    ok(lstrcmpiA(fullpath, tmpstr) == 0, "%s: GetFullPathNameA returned '%s' instead of '%s'\n", label, tmpstr,
       fullpath);

    // Without this reset an error left by an earlier call could be recorded as the result of this
    // one.
    SetLastError(0);
    // The input already has the short form of dir, so only subdir and filename remain to be
    // shortened. The result goes to the caller's buffer, which the callers inspect afterwards.
    len = GetShortPathNameA(fullpathshort, shortstr, MAX_PATH);
    if (res) {
        res->short_len = len;
        res->short_error = GetLastError();
    } else
        ok(len, "%s: GetShortPathNameA failed\n", label);

    if (!lookup_GetLongPathNameA)
        return;

    // The round trip from short back to long is only possible when a short form exists. It must
    // give the long prefix plus the names as they were created.
    if (len) {
        SetLastError(0);
        len = lookup_GetLongPathNameA(shortstr, tmpstr, MAX_PATH);
        if (res) {
            res->short_to_long_len = len;
            res->short_to_long_error = GetLastError();
        } else {
            ok(len, "%s: GetLongPathNameA failed during Short->Long conversion\n", label);
            ok(lstrcmpiA(fullpathlong, tmpstr) == 0, "%s: GetLongPathNameA returned '%s' instead of '%s'\n", label,
               tmpstr, fullpathlong);
        }
    }

    // This conversion starts from the path as given and not from the short form, so it is recorded
    // even when the short step failed. rule_f, rule_p and rule_e judge this result.
    SetLastError(0);
    len = lookup_GetLongPathNameA(fullpath, tmpstr, MAX_PATH);
    if (res) {
        res->long_len = len;
        res->long_error = GetLastError();
    } else {
        ok(len, "%s: GetLongPathNameA failed\n", label);
        ok(lstrcmpiA(fullpathlong, tmpstr) == 0, "%s: GetLongPathNameA returned '%s' instead of '%s'\n", label, tmpstr,
           fullpathlong);
    }
}

/* Splits a short path into directory, name and extension, checking that it
   is an 8.3 name. */
static void split_short_path(const CHAR *path, CHAR *dir, CHAR *filename, CHAR *ext)
{
    // The indexes start at -1, meaning not found, so that index 0 remains a valid position for a
    // dot or a backslash.
    int len = lstrlenA(path), i, dot = -1, slash = -1, illegal = 0;
    int name_end;

    // The scan runs from the end and stops at the last separator, so dots in directory names are
    // not seen. For ".\LONGDI~1" it stops at index 1 with dot still -1, giving the directory ".",
    // that name and no extension.
    for (i = len - 1; i >= 0; i--) {
        if (path[i] == '.') {
            // The first dot met from the right starts the extension. A second one in the same
            // component breaks the 8.3 rule, which allows one dot.
            if (dot < 0)
                dot = i;
            else
                illegal = 1;
        } else if (path[i] == '\\') {
            // A backslash at the very end leaves no file name after it, so it is reported and not
            // taken as the separator.
            if (i == len - 1)
                illegal = 1;
            else {
                slash = i;
                break;
            }
        }
    }
    ok(!illegal, "Illegal file found in 8.3 path '%s'\n", path);

    lstrcpyA(ext, dot >= 0 ? path + dot + 1 : "");
    // The name ends at the dot, or at the end of the path when there is none. For "C:\T\AB.PAT"
    // slash is 4, dot is 7 and len is 11, so the name is the 7 - 4 - 1 = 2 characters "AB" and the
    // extension is "PAT".
    name_end = dot >= 0 ? dot : len;
    // memcpy does not add a terminator, so each copied piece gets its own. Without a separator the
    // directory is the empty text and the name starts at index 0.
    if (slash < 0) {
        dir[0] = '\0';
        memcpy(filename, path, name_end);
        filename[name_end] = '\0';
    } else {
        memcpy(dir, path, slash);
        dir[slash] = '\0';
        memcpy(filename, path + slash + 1, name_end - slash - 1);
        filename[name_end - slash - 1] = '\0';
    }
    // Only the last component is measured; the directory part is returned to the caller for its
    // own comparison.
    ok(lstrlenA(filename) <= 8 && lstrlenA(ext) <= 3, "GetShortPathNAmeA did not return an 8.3 path\n");
}

static void check_short_path(const CHAR *shortpath, const CHAR *expected_dir, const CHAR *expected_ext)
{
    CHAR dir[MAX_PATH], eight[MAX_PATH], three[MAX_PATH];

    // The generated base name is not compared, because the system chooses it. Only its length, the
    // directory and the extension are fixed.
    split_short_path(shortpath, dir, eight, three);
    ok(lstrcmpiA(dir, expected_dir) == 0, "GetShortPathNameA returned '%s' instead of '%s'\n", dir, expected_dir);
    ok(lstrcmpiA(three, expected_ext) == 0, "GetShortPathNameA returned '%s' with incorrect extension\n", three);
}

/* A name holding one special character; no such file exists. */
static void check_odd_name(const CHAR *dir, const CHAR *filename, int valid, int todo, const CHAR *label)
{
    CHAR out[MAX_PATH] = "", fullpath[MAX_PATH];
    // Results are recorded and not checked inside check_path_forms, since the file does not exist
    // and failure is the normal outcome.
    path_results res;
    int passed;

    check_path_forms(dir, "", filename, out, &res, label);
    snprintf(fullpath, sizeof(fullpath), "%s\\%s", dir, filename);

    // For a permitted character two outcomes pass: the call fails because nothing is found, or it
    // gives the whole path back unchanged. For a forbidden one the call must fail, and
    // ERROR_INVALID_NAME is accepted in place of ERROR_PATH_NOT_FOUND.
    if (valid)
        passed = (res.short_len == 0 && (res.short_error == 0 || res.short_error == ERROR_FILE_NOT_FOUND ||
                                         res.short_error == ERROR_PATH_NOT_FOUND)) ||
                 (res.short_len == lstrlenA(fullpath) && lstrcmpiA(out, fullpath) == 0);
    else
        passed = res.short_len == 0 && (res.short_error == 0 || res.short_error == ERROR_FILE_NOT_FOUND ||
                                        res.short_error == ERROR_INVALID_NAME);
    if (todo) {
        todo_vorq {
            if (valid)
                ok(passed, "%s: GetShortPathNameA error: len=%ld error=%ld tmpstr=[%s]\n", label, res.short_len,
                   res.short_error, out);
            else
                ok(passed, "%s: GetShortPathA should have failed len=%ld, error=%ld\n", label, res.short_len,
                   res.short_error);
        }
    } else if (valid)
        ok(passed, "%s: GetShortPathNameA error: len=%ld error=%ld tmpstr=[%s]\n", label, res.short_len,
           res.short_error, out);
    else
        ok(passed, "%s: GetShortPathA should have failed len=%ld, error=%ld\n", label, res.short_len,
           res.short_error);

    // The file does not exist, so the long form must fail whatever the character is. A permitted
    // character has to give ERROR_FILE_NOT_FOUND, while a forbidden one may also give
    // ERROR_INVALID_NAME.
    if (lookup_GetLongPathNameA) {
        ok(res.long_len == 0, "GetLongPathNameA passed when it shouldn't have\n");
        if (valid)
            ok(res.long_error == ERROR_FILE_NOT_FOUND, "%s: GetLongPathA returned %ld and not %d\n", label,
               res.long_error, (int)ERROR_FILE_NOT_FOUND);
        else
            ok(res.long_error == ERROR_INVALID_NAME || res.long_error == ERROR_FILE_NOT_FOUND,
               "%s: GetLongPathA returned %ld and not %d or %d'\n", label, res.long_error, (int)ERROR_INVALID_NAME,
               (int)ERROR_FILE_NOT_FOUND);
    }
}

/* The outcome rules of the cases of missing names. */

/* A: no short form, or exactly the expected one. */
static void rule_a(const path_results *res, const CHAR *shortstr, const CHAR *expected, const CHAR *shown)
{
    // Used for names that already fit 8.3, where the short form may be the name itself. Length and
    // text must both match, and a failure must carry one of the two errors: unlike rule_b, an
    // error of 0 does not pass. The shown text appears only in the message.
    ok((res->short_len == 0 &&
        (res->short_error == ERROR_FILE_NOT_FOUND || res->short_error == ERROR_PATH_NOT_FOUND)) ||
           (res->short_len == lstrlenA(expected) && lstrcmpiA(shortstr, expected) == 0),
       "GetShortPathNameA error: len=%ld error=%ld tmpstr=[%s]\n", res->short_len, res->short_error, shown);
}

/* B: no short form; message takes the error. */
static void rule_b(const path_results *res, const CHAR *message)
{
    // Used where a component does not fit 8.3. Its short form would have to be read from the disk,
    // and there is no entry to read it from. An error of 0, meaning none was set, is accepted as
    // well.
    ok(res->short_len == 0, "GetShortPathNameA passed when it shouldn't have\n");
    ok(res->short_error == 0 || res->short_error == ERROR_FILE_NOT_FOUND || res->short_error == ERROR_PATH_NOT_FOUND,
       message, res->short_error);
}

/* F, P and E: no long form, with file not found (F, E) or either error (P). */
static void rule_f(const path_results *res)
{
    // Without the function long_len is still -1 and would fail the check, so the rule has to leave
    // first. The same guard opens the two rules below.
    if (!lookup_GetLongPathNameA)
        return;
    ok(res->long_len == 0, "GetLongPathNameA passed when it shouldn't have\n");
    ok(res->long_error == ERROR_FILE_NOT_FOUND, "GetlongPathA should have returned 'ERROR_FILE_NOT_FOUND'\n");
}

static void rule_p(const path_results *res)
{
    if (!lookup_GetLongPathNameA)
        return;
    // Here a directory in the middle of the path is missing, not just the last component, so
    // either error may be reported.
    ok(res->long_len == 0, "GetLongPathNameA passed when it shouldn't have\n");
    ok(res->long_error == ERROR_FILE_NOT_FOUND || res->long_error == ERROR_PATH_NOT_FOUND,
       "GetLongPathA returned %ld and not 'ERROR_PATH_NOT_FOUND'\n", res->long_error);
}

static void rule_e(const path_results *res)
{
    if (!lookup_GetLongPathNameA)
        return;
    // Used for a missing directory named with a trailing backslash. The missing part is the last
    // component, so the error must be file not found, as for a missing file.
    ok(res->long_len == 0, "GetLongPathNameA passed when it shouldn't have\n");
    ok(res->long_error == ERROR_FILE_NOT_FOUND, "GetLongPathA returned %ld and not 'ERROR_FILE_NOT_FOUND'\n",
       res->long_error);
}

/* The result of a full-path call against the expected path and file part. */
static void compare_full(const CHAR *out, const CHAR *expected, const CHAR *part)
{
    // Every path passed here ends in SHORTFILE, so the expected file part is fixed. Callers set
    // their pointer to NULL before the call, so one that was never filled in is reported and not
    // followed.
    ok(lstrcmpiA(out, expected) == 0, "GetFullPathNameA returned '%s' instead of '%s'\n", out, expected);
    ok(part && lstrcmpiA(part, SHORTFILE) == 0, "GetFullPathNameA returned part '%s' instead of '%s'\n",
       part ? part : "(null)", SHORTFILE);
}

static void test_path_names(const CHAR *scratch, CHAR curdrive, CHAR otherdrive)
{
    CHAR curdir_short[MAX_PATH] = "", longdir_short[MAX_PATH] = "";
    CHAR tmpstr[MAX_PATH] = "", tmpstr1[MAX_PATH] = "", tmpstr2[MAX_PATH] = "";
    CHAR dir[MAX_PATH], eight[MAX_PATH], three[MAX_PATH];
    // The scratch directory may be on a different drive from the one the program was started on.
    // Forms that depend on the current directory use this letter, and rooted forms use curdrive.
    CHAR scratch_drive = scratch[0];
    LPSTR strptr;
    path_results res;
    DWORD rc1, rc2;
    int i;

    // The short forms of the scratch directory and of LONGDIR are taken once here and serve as
    // prefixes of the expected results below.
    ok(GetShortPathNameA(scratch, curdir_short, MAX_PATH), "GetShortPathNameA failed\n");
    ok(!HAS_TRAIL_SLASH_A(curdir_short), "GetShortPathNameA should not have a trailing \\\n");
    snprintf(tmpstr, sizeof(tmpstr), "%s\\%s", curdir_short, LONGDIR);
    ok(GetShortPathNameA(tmpstr, longdir_short, MAX_PATH), "GetShortPathNameA failed\n");
    // The test for an empty text comes first, because the length minus one would otherwise index
    // before the buffer.
    ok(!longdir_short[0] || lstrcmpiA(longdir_short + lstrlenA(longdir_short) - 1, "\\") != 0,
       "GetShortPathNameA should not have a trailing \\\n");

    if (lookup_GetLongPathNameA) {
        snprintf(tmpstr, sizeof(tmpstr), "%s\\%s\\%s", scratch, LONGDIR, LONGFILE);
        // With no buffer the call returns the size it needs, including the terminator. scratch may
        // itself grow when expanded, so the two growths are compared and not the sizes. If a
        // scratch of 20 characters expands to 25, rc2 is 26 and differs by 6; the file path has 55
        // characters, rc1 is 61 and the difference is again 6.
        rc1 = lookup_GetLongPathNameA(tmpstr, NULL, 0);
        rc2 = lookup_GetLongPathNameA(scratch, NULL, 0);
        ok((LONG)(rc1 - lstrlenA(tmpstr)) == (LONG)(rc2 - lstrlenA(scratch)),
           "GetLongPathNameA: wrong return code, %ld instead of %d\n", rc1, lstrlenA(tmpstr) + 1);

        // A bare drive such as "C:" has nothing to expand and must come back as it was given.
        // strcmp is used, so the case of the letter must be kept too.
        snprintf(dir, sizeof(dir), "%c:", curdrive);
        rc1 = lookup_GetLongPathNameA(dir, tmpstr, sizeof(tmpstr));
        ok(strcmp(dir, tmpstr) == 0, "GetLongPathNameA: returned '%s' instead of '%s' (rc=%ld)\n", tmpstr, dir, rc1);
    }

    /* Existing names: every form must work and the short ones be 8.3. */
    check_path_forms(scratch, SHORTDIR, SHORTFILE, tmpstr, NULL, "test1");
    // Both components already fit 8.3, so the short form is just the short prefix followed by the
    // same names.
    snprintf(tmpstr1, sizeof(tmpstr1), "%s\\%s\\%s", curdir_short, SHORTDIR, SHORTFILE);
    ok(lstrcmpiA(tmpstr, tmpstr1) == 0, "GetShortPathNameA returned '%s' instead of '%s'\n", tmpstr, tmpstr1);

    check_path_forms(scratch, SHORTDIR, LONGFILE, tmpstr, NULL, "test2");
    snprintf(tmpstr1, sizeof(tmpstr1), "%s\\%s", curdir_short, SHORTDIR);
    // The generated short name keeps the first three letters of the extension, so "path" becomes
    // "PAT". The base name is left to the system and is checked for length only.
    check_short_path(tmpstr, tmpstr1, "PAT");

    check_path_forms(scratch, LONGDIR, SHORTFILE, tmpstr, NULL, "test3");
    // longdir_short already includes the generated name of LONGDIR, so only the file name is
    // appended.
    snprintf(tmpstr1, sizeof(tmpstr1), "%s\\%s", longdir_short, SHORTFILE);
    ok(lstrcmpiA(tmpstr, tmpstr1) == 0, "GetShortPathNameA returned '%s' instead of '%s'\n", tmpstr, tmpstr1);

    check_path_forms(scratch, LONGDIR, LONGFILE, tmpstr, NULL, "test4");
    check_short_path(tmpstr, longdir_short, "PAT");

    /* Missing files in existing directories. */
    check_path_forms(scratch, SHORTDIR, NONFILE_SHORT, tmpstr, &res, "test5");
    // The expected text for rule_a: the directory exists and the missing file already fits 8.3, so
    // a short form could only be this same path.
    snprintf(tmpstr1, sizeof(tmpstr1), "%s\\%s\\%s", curdir_short, SHORTDIR, NONFILE_SHORT);
    rule_a(&res, tmpstr, tmpstr1, tmpstr);
    rule_f(&res);

    check_path_forms(scratch, SHORTDIR, NONFILE_LONG, tmpstr, &res, "test6");
    rule_b(&res, "GetShortPathA should have returned 'ERROR_FILE_NOT_FOUND'\n");
    rule_f(&res);

    check_path_forms(scratch, LONGDIR, NONFILE_SHORT, tmpstr, &res, "test7");
    snprintf(tmpstr1, sizeof(tmpstr1), "%s\\%s", longdir_short, NONFILE_SHORT);
    rule_a(&res, tmpstr, tmpstr1, tmpstr);
    rule_f(&res);

    check_path_forms(scratch, LONGDIR, NONFILE_LONG, tmpstr, &res, "test8");
    rule_b(&res, "GetShortPathA should have returned 'ERROR_FILE_NOT_FOUND'\n");
    rule_f(&res);

    /* Names in missing directories. */
    check_path_forms(scratch, NONDIR_SHORT, SHORTFILE, tmpstr, &res, "test9");
    snprintf(tmpstr1, sizeof(tmpstr1), "%s\\%s\\%s", curdir_short, NONDIR_SHORT, SHORTFILE);
    // The missing directory and the file both fit 8.3, so the unchanged path is still an
    // acceptable answer. In the three cases after it at least one component is too long, and
    // rule_b demands failure.
    rule_a(&res, tmpstr, tmpstr1, tmpstr);
    rule_p(&res);

    check_path_forms(scratch, NONDIR_SHORT, LONGFILE, tmpstr, &res, "test10");
    rule_b(&res, "GetShortPathA returned %ld and not 'ERROR_PATH_NOT_FOUND'\n");
    rule_p(&res);

    check_path_forms(scratch, NONDIR_LONG, SHORTFILE, tmpstr, &res, "test11");
    rule_b(&res, "GetShortPathA returned %ld and not 'ERROR_PATH_NOT_FOUND'\n");
    rule_p(&res);

    check_path_forms(scratch, NONDIR_LONG, LONGFILE, tmpstr, &res, "test12");
    rule_b(&res, "GetShortPathA returned %ld and not 'ERROR_PATH_NOT_FOUND'\n");
    rule_p(&res);

    /* Directories named with a trailing backslash. */
    snprintf(tmpstr2, sizeof(tmpstr2), "%s\\", SHORTDIR);
    // subdir is empty and the backslash belongs to filename, which takes check_path_forms through
    // its branch for a NULL file part. The backslash must survive both conversions, since the
    // expected long name is built with it.
    check_path_forms(scratch, "", tmpstr2, tmpstr, NULL, "test13");
    snprintf(tmpstr2, sizeof(tmpstr2), "%s\\", LONGDIR);
    check_path_forms(scratch, "", tmpstr2, tmpstr, NULL, "test14");

    snprintf(tmpstr2, sizeof(tmpstr2), "%s\\", NONDIR_SHORT);
    check_path_forms(scratch, "", tmpstr2, tmpstr, &res, "test15");
    snprintf(tmpstr1, sizeof(tmpstr1), "%s\\%s\\", scratch, NONDIR_SHORT);
    // The message shows tmpstr2, the name that was asked for, because tmpstr holds a result only
    // if the call succeeded.
    rule_a(&res, tmpstr, tmpstr1, tmpstr2);
    rule_e(&res);

    snprintf(tmpstr2, sizeof(tmpstr2), "%s\\", NONDIR_LONG);
    check_path_forms(scratch, "", tmpstr2, tmpstr, &res, "test16");
    rule_b(&res, "GetShortPathA returned %ld and not 'ERROR_FILE_NOT_FOUND'\n");
    rule_e(&res);

    /* Drive-relative, drive-rooted and slash forms. */
    if (curdrive != NOT_A_VALID_DRIVE) {
        // A drive letter without a backslash means the current directory of that drive, which is
        // scratch at this point. Two spellings are accepted, with and without a trailing
        // backslash.
        snprintf(tmpstr, sizeof(tmpstr), "%c:", scratch_drive);
        ok(GetFullPathNameA(tmpstr, MAX_PATH, tmpstr1, &strptr), "GetFullPathNameA(%c:) failed\n", scratch_drive);
        GetCurrentDirectoryA(MAX_PATH, tmpstr);
        snprintf(tmpstr2, sizeof(tmpstr2), "%s\\", tmpstr);
        ok(lstrcmpiA(tmpstr, tmpstr1) == 0 || lstrcmpiA(tmpstr1, tmpstr2) == 0,
           "GetFullPathNameA(%c:) returned '%s' instead of '%s' or '%s'\n", scratch_drive, tmpstr1, tmpstr, tmpstr2);
    }

    if (curdrive != NOT_A_VALID_DRIVE) {
        // This path does not have to exist: only its text is processed, and an absolute path must
        // come back unchanged.
        snprintf(tmpstr, sizeof(tmpstr), "%c:\\%s\\%s", curdrive, SHORTDIR, SHORTFILE);
        strptr = NULL;
        ok(GetFullPathNameA(tmpstr, MAX_PATH, tmpstr1, &strptr), "GetFullPathNameA failed\n");
        compare_full(tmpstr1, tmpstr, strptr);
    }

    // Without a backslash after the colon the rest is relative to the current directory of that
    // drive. "C:shortdir\pathtest.pth" therefore has to expand to the scratch directory followed
    // by both names.
    snprintf(tmpstr, sizeof(tmpstr), "%c:%s\\%s", scratch_drive, SHORTDIR, SHORTFILE);
    snprintf(tmpstr2, sizeof(tmpstr2), "%s\\%s\\%s", scratch, SHORTDIR, SHORTFILE);
    strptr = NULL;
    ok(GetFullPathNameA(tmpstr, MAX_PATH, tmpstr1, &strptr), "GetFullPathNameA failed\n");
    compare_full(tmpstr1, tmpstr2, strptr);

    // The current directory was never moved on this drive, so the relative name is expected to
    // resolve from its root: "D:shortdir\..." becomes "D:\shortdir\...".
    if (otherdrive != NOT_A_VALID_DRIVE) {
        snprintf(tmpstr, sizeof(tmpstr), "%c:%s\\%s", otherdrive, SHORTDIR, SHORTFILE);
        snprintf(tmpstr2, sizeof(tmpstr2), "%c:\\%s\\%s", otherdrive, SHORTDIR, SHORTFILE);
        strptr = NULL;
        ok(GetFullPathNameA(tmpstr, MAX_PATH, tmpstr1, &strptr), "GetFullPathNameA failed for %s\n", tmpstr);
        compare_full(tmpstr1, tmpstr2, strptr);
    }

    if (curdrive != NOT_A_VALID_DRIVE) {
        // Forward slashes are accepted as separators and must come back as backslashes, here right
        // after the drive and further down between the names.
        snprintf(tmpstr, sizeof(tmpstr), "%c:/%s\\%s", curdrive, SHORTDIR, SHORTFILE);
        snprintf(tmpstr2, sizeof(tmpstr2), "%c:\\%s\\%s", curdrive, SHORTDIR, SHORTFILE);
        strptr = NULL;
        ok(GetFullPathNameA(tmpstr, MAX_PATH, tmpstr1, &strptr), "GetFullPathNameA failed\n");
        compare_full(tmpstr1, tmpstr2, strptr);
    }

    snprintf(tmpstr, sizeof(tmpstr), "%c:%s/%s", scratch_drive, SHORTDIR, SHORTFILE);
    snprintf(tmpstr2, sizeof(tmpstr2), "%s\\%s\\%s", scratch, SHORTDIR, SHORTFILE);
    strptr = NULL;
    ok(GetFullPathNameA(tmpstr, MAX_PATH, tmpstr1, &strptr), "GetFullPathNameA failed\n");
    compare_full(tmpstr1, tmpstr2, strptr);

    /* A rooted name lands on the drive of the current directory, which is
       the scratch directory's. */
    snprintf(tmpstr, sizeof(tmpstr), "/%s/%s", SHORTDIR, SHORTFILE);
    strptr = NULL;
    ok(GetFullPathNameA(tmpstr, MAX_PATH, tmpstr1, &strptr), "GetFullPathNameA failed\n");
    todo_vorq {
        if (curdrive != NOT_A_VALID_DRIVE) {
            snprintf(tmpstr2, sizeof(tmpstr2), "%c:\\%s\\%s", scratch_drive, SHORTDIR, SHORTFILE);
            ok(lstrcmpiA(tmpstr1, tmpstr2) == 0, "GetFullPathNameA returned '%s' instead of '%s'\n", tmpstr1, tmpstr2);
        }
    }
    ok(strptr && lstrcmpiA(strptr, SHORTFILE) == 0, "GetFullPathNameA returned part '%s' instead of '%s'\n",
       strptr ? strptr : "(null)", SHORTFILE);

    /* Relative names keep their relative form. */
    ok(GetShortPathNameA(LONGDIR, tmpstr, MAX_PATH), "GetShortPathNameA failed\n");
    // Called for its own 8.3 check; the pieces are not used here. The second call below does use
    // dir.
    split_short_path(tmpstr, dir, eight, three);
    if (lookup_GetLongPathNameA) {
        ok(lookup_GetLongPathNameA(tmpstr, tmpstr1, MAX_PATH), "GetLongPathNameA failed\n");
        ok(lstrcmpiA(tmpstr1, LONGDIR) == 0, "GetLongPathNameA returned '%s' instead of '%s'\n", tmpstr1, LONGDIR);
    }
    snprintf(tmpstr, sizeof(tmpstr), ".\\%s", LONGDIR);
    ok(GetShortPathNameA(tmpstr, tmpstr1, MAX_PATH), "GetShortPathNameA failed\n");
    split_short_path(tmpstr1, dir, eight, three);
    // The short form may keep the "." or drop it, but it must not turn into an absolute path.
    ok(lstrcmpiA(dir, ".") == 0 || dir[0] == '\0', "GetShortPathNameA did not keep relative directory [%s]\n", tmpstr1);
    if (lookup_GetLongPathNameA) {
        // Input and output are the same buffer, which GetLongPathNameA allows. The expected text
        // is still in tmpstr, with its leading ".\".
        ok(lookup_GetLongPathNameA(tmpstr1, tmpstr1, MAX_PATH), "GetLongPathNameA failed %s\n", tmpstr);
        ok(lstrcmpiA(tmpstr1, tmpstr) == 0, "GetLongPathNameA returned '%s' instead of '%s'\n", tmpstr1, tmpstr);
    }

    /* One special character at a time, in several places of a name. */
    for (i = 0; i < (int)strlen(funny_chars); i++) {
        int valid = is_char_ok[i] != '0', todo = todo_chars[i] != '0';
        CHAR c = funny_chars[i];

        snprintf(tmpstr1, sizeof(tmpstr1), "check%d-1", i);
        snprintf(tmpstr, sizeof(tmpstr), "file%c000.ext", c);
        check_odd_name(scratch, tmpstr, valid, todo, tmpstr1);
        snprintf(tmpstr1, sizeof(tmpstr1), "check%d-2", i);
        snprintf(tmpstr, sizeof(tmpstr), "file000.e%ct", c);
        check_odd_name(scratch, tmpstr, valid, todo, tmpstr1);
        snprintf(tmpstr1, sizeof(tmpstr1), "check%d-3", i);
        snprintf(tmpstr, sizeof(tmpstr), "%cfile000.ext", c);
        check_odd_name(scratch, tmpstr, valid, todo, tmpstr1);
        snprintf(tmpstr1, sizeof(tmpstr1), "check%d-4", i);
        snprintf(tmpstr, sizeof(tmpstr), "file000%c.ext", c);
        check_odd_name(scratch, tmpstr, valid, todo, tmpstr1);
        snprintf(tmpstr1, sizeof(tmpstr1), "check%d-5", i);
        snprintf(tmpstr, sizeof(tmpstr), "Long %c File", c);
        check_odd_name(scratch, tmpstr, valid, 0, tmpstr1);
        snprintf(tmpstr1, sizeof(tmpstr1), "check%d-6", i);
        snprintf(tmpstr, sizeof(tmpstr), "%c Long File", c);
        check_odd_name(scratch, tmpstr, valid, 0, tmpstr1);
        snprintf(tmpstr1, sizeof(tmpstr1), "check%d-7", i);
        snprintf(tmpstr, sizeof(tmpstr), "Long File %c", c);
        check_odd_name(scratch, tmpstr, valid, 0, tmpstr1);
    }
}

/* ---- scratch tree and current directory ---- */

static void make_path_tree(CHAR *scratch, CHAR *curdrive, CHAR *otherdrive)
{
    CHAR tmppath[MAX_PATH] = "", tmpstr[MAX_PATH] = "", name4[MAX_PATH], name[MAX_PATH];
    static const CHAR *const dirs[] = {SHORTDIR, LONGDIR};
    static const CHAR *const files[][2] = {
        {SHORTDIR, SHORTFILE}, {SHORTDIR, LONGFILE}, {LONGDIR, SHORTFILE}, {LONGDIR, LONGFILE}};
    DWORD len, len2, drives;
    HANDLE h;
    UINT id;
    int i;

    *curdrive = *otherdrive = NOT_A_VALID_DRIVE;
    // Read before anything changes the current directory, so this is the drive the program was
    // started on. On failure the marker stays and the checks that need it are skipped.
    if (GetCurrentDirectoryA(MAX_PATH, tmpstr))
        *curdrive = tmpstr[0];
    else
        trace("Unable to discover current drive, some tests will not be conducted.\n");

    // A successful call returns the length without the terminator, so len is exactly one less than
    // the buffer size the path needs.
    len = GetTempPathA(MAX_PATH, tmppath);
    ok(len != 0 && len < MAX_PATH, "GetTempPathA failed\n");
    ok(HAS_TRAIL_SLASH_A(tmppath), "GetTempPathA returned a path that did not end in '\\'\n");
    lstrcpyA(tmpstr, "aaaaaaaa");
    // The size passed is one byte too small, so the call must report the size it needs, terminator
    // included. For "C:\TEMP\" len is 8 and the second call has to return 9.
    len2 = GetTempPathA(len, tmpstr);
    ok(len2 == len + 1, "GetTempPathA should return string length %ld instead of %ld\n", len + 1, len2);

    // With 0 as the number the call picks a free name and also creates the file, which the
    // directory steps below rely on. Only the first three letters of the prefix are used, so
    // "path" gives "pat".
    id = GetTempFileNameA(tmppath, "path", 0, scratch);
    ok(id, "GetTempFileNameA failed\n");
    // The number may be printed with or without leading zeros, and both are accepted: 0x1a gives
    // "pat001a.tmp" or "pat1a.tmp". The returned value is masked to 16 bits first.
    snprintf(name4, sizeof(name4), "pat%.4x.tmp", id & 0xffff);
    snprintf(name, sizeof(name), "pat%x.tmp", id & 0xffff);
    // The length is compared first, so that the offset into scratch cannot pass its end if the
    // call left it empty.
    ok(lstrlenA(scratch) >= lstrlenA(tmppath) && (lstrcmpiA(scratch + lstrlenA(tmppath), name4) == 0 ||
                                                  lstrcmpiA(scratch + lstrlenA(tmppath), name) == 0),
       "GetTempPath returned '%s' which doesn't match '%s' or '%s'. id=%x\n", scratch, name4, name, id);

    /* Any other drive than those of the scratch and current directories;
       the offset is taken modulo 32 so that case does not matter. */
    drives = GetLogicalDrives();
    // Bit 0 stands for drive A. 'C' - 'A' is 2 and 'c' - 'A' is 34, which is also 2 modulo 32, so
    // both spellings clear the same bit.
    drives &= ~(1u << ((unsigned)(scratch[0] - 'A') % 32));
    if (*curdrive != NOT_A_VALID_DRIVE)
        drives &= ~(1u << ((unsigned)(*curdrive - 'A') % 32));
    if (drives) {
        // Takes the lowest letter left. With C and D present and C in use, only bit 3 remains, and
        // 'A' + 3 gives 'D'.
        for (i = 0; i < 32; i++)
            if (drives & (1u << i)) {
                *otherdrive = (CHAR)('A' + i);
                break;
            }
    } else
        trace("Could not find alternative drive, some tests will not be conducted.\n");

    /* The scratch directory takes the place of the file just made. */
    ok(!CreateDirectoryA(scratch, NULL), "CreateDirectoryA succeeded even though a file of the same name exists\n");
    // The order matters: the creation above must fail while the file exists, and only after
    // deleting it can a directory take the same name.
    ok(DeleteFileA(scratch), "Couldn't delete the temporary file we just created\n");
    ok(CreateDirectoryA(scratch, NULL), "CreateDirectoryA failed\n");
    // The loop bounds are the sizes of the two tables, so a new entry needs a new bound here and a
    // matching removal in remove_path_tree.
    for (i = 0; i < 2; i++) {
        snprintf(tmpstr, sizeof(tmpstr), "%s\\%s", scratch, dirs[i]);
        ok(CreateDirectoryA(tmpstr, NULL), "CreateDirectoryA failed\n");
    }
    for (i = 0; i < 4; i++) {
        snprintf(tmpstr, sizeof(tmpstr), "%s\\%s\\%s", scratch, files[i][0], files[i][1]);
        // CREATE_NEW fails if the file is already there, so each entry is known to be made by this
        // run. The handle is not shared and is closed at once, because an open one would block the
        // later deletion.
        h = CreateFileA(tmpstr, GENERIC_WRITE, 0, NULL, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, NULL);
        ok(h != INVALID_HANDLE_VALUE, "CreateFileA failed\n");
        ok(CloseHandle(h), "CloseHandle failed\n");
    }
}

static void remove_path_tree(const CHAR *origdir, const CHAR *scratch)
{
    // Works from the inside out, since RemoveDirectoryA removes only empty directories. It must
    // name everything make_path_tree created, or the last step fails.
    CHAR tmpstr[MAX_PATH];

    snprintf(tmpstr, sizeof(tmpstr), "%s\\%s\\%s", scratch, SHORTDIR, SHORTFILE);
    ok(DeleteFileA(tmpstr), "DeleteFileA failed\n");
    snprintf(tmpstr, sizeof(tmpstr), "%s\\%s\\%s", scratch, SHORTDIR, LONGFILE);
    ok(DeleteFileA(tmpstr), "DeleteFileA failed\n");
    snprintf(tmpstr, sizeof(tmpstr), "%s\\%s\\%s", scratch, LONGDIR, SHORTFILE);
    ok(DeleteFileA(tmpstr), "DeleteFileA failed\n");
    snprintf(tmpstr, sizeof(tmpstr), "%s\\%s\\%s", scratch, LONGDIR, LONGFILE);
    ok(DeleteFileA(tmpstr), "DeleteFileA failed\n");
    snprintf(tmpstr, sizeof(tmpstr), "%s\\%s", scratch, SHORTDIR);
    ok(RemoveDirectoryA(tmpstr), "RemoveDirectoryA failed\n");
    snprintf(tmpstr, sizeof(tmpstr), "%s\\%s", scratch, LONGDIR);
    ok(RemoveDirectoryA(tmpstr), "RemoveDirectoryA failed\n");
    // The current directory is still scratch here, and Windows does not remove a directory that a
    // process is using as its current one. Moving back to origdir has to come before the last
    // removal.
    ok(SetCurrentDirectoryA(origdir), "SetCurrentDirectoryA failed\n");
    ok(RemoveDirectoryA(scratch), "RemoveDirectoryA failed\n");
}

/* Sets the current directory to newdir and reads it back; a directory that
   must fail leaves the current one as it was. */
static void check_set_directory(const CHAR *olddir, const CHAR *newdir, const CHAR *expected, BOOL pass,
                                const CHAR *label)
{
    CHAR tmppath[MAX_PATH] = "";
    BOOL ret;
    DWORD len;

    // The directory is read back after both outcomes, since a failed call also has to be shown to
    // have changed nothing.
    ret = SetCurrentDirectoryA(newdir);
    len = GetCurrentDirectoryA(MAX_PATH, tmppath);
    if (pass) {
        // expected is needed where the text read back differs from the one set, such as a relative
        // name or a trailing backslash. NULL means that newdir must come back as given.
        const CHAR *cmp = expected ? expected : newdir;

        ok(ret, "%s: SetCurrentDirectoryA failed\n", label);
        ok(len == (DWORD)lstrlenA(cmp), "%s: SetCurrentDirectory did not change the directory, though it passed\n",
           label);
        ok(lstrcmpiA(tmppath, cmp) == 0, "%s: SetCurrentDirectory did not change the directory, though it passed\n",
           label);
        // Goes back to olddir so that each check starts from the same place; the relative names in
        // the later checks depend on it.
        ok(SetCurrentDirectoryA(olddir), "%s: Couldn't set directory to it's original value\n", label);
    } else {
        ok(ret == 0, "%s: SetCurrentDirectoryA passed when it should have failed\n", label);
        ok(len == (DWORD)lstrlenA(olddir), "%s: SetCurrentDirectory changed the directory, though it failed\n",
           label);
        ok(lstrcmpiA(tmppath, olddir) == 0, "%s: SetCurrentDirectory changed the directory, though it failed\n",
           label);
    }
}

static void test_current_directory(CHAR *origdir, const CHAR *scratch)
{
    CHAR tmpstr[MAX_PATH], tmpstr1[MAX_PATH];
    DWORD len, len1;

    // Fills the caller's origdir, which remove_path_tree needs at the end to leave the scratch
    // directory.
    len = GetCurrentDirectoryA(MAX_PATH, origdir);
    ok(len != 0 && len < MAX_PATH, "GetCurrentDirectoryA failed\n");
    ok(!HAS_TRAIL_SLASH_A(origdir), "GetCurrentDirectoryA should not have a trailing \\\n");
    lstrcpyA(tmpstr, "aaaaaaa");
    // len does not count the terminator, so this buffer size is one too small. The call must
    // return the full size needed and leave the filler text untouched, which the comparison after
    // it confirms.
    len1 = GetCurrentDirectoryA(len, tmpstr);
    ok(len1 == len + 1, "GetCurrentDirectoryA returned %ld instead of %ld\n", len1, len + 1);
    ok(strcmp(tmpstr, "aaaaaaa") == 0, "GetCurrentDirectoryA should not have modified the buffer\n");

    snprintf(tmpstr, sizeof(tmpstr), "%s\\", scratch);
    // The trailing backslash is accepted on input but must be gone when the directory is read
    // back, so scratch without it is the expected text.
    check_set_directory(origdir, tmpstr, scratch, TRUE, "check 1");
    check_set_directory(origdir, scratch, NULL, TRUE, "check 2");
    // Moves to scratch and stays there. The relative names below and all of test_path_names rely
    // on it, and the later checks return to scratch instead of origdir.
    SetCurrentDirectoryA(scratch);
    snprintf(tmpstr, sizeof(tmpstr), "%s\\%s\\%s", scratch, SHORTDIR, NONDIR_SHORT);
    // The parent directory exists and only the last component is missing, so the call must fail
    // and the current directory must still be scratch.
    check_set_directory(scratch, tmpstr, NULL, FALSE, "check 3");
    snprintf(tmpstr, sizeof(tmpstr), "%s\\%s\\%s", scratch, SHORTDIR, NONDIR_LONG);
    check_set_directory(scratch, tmpstr, NULL, FALSE, "check 4");
    snprintf(tmpstr, sizeof(tmpstr), "%s\\%s", scratch, LONGDIR);
    check_set_directory(scratch, tmpstr, NULL, TRUE, "check 5");
    snprintf(tmpstr1, sizeof(tmpstr1), "%s\\%s", scratch, SHORTDIR);
    // A relative name must be read back as an absolute path, so the expected text is scratch
    // joined with the name. The form with ".\" has to give the same result.
    check_set_directory(scratch, SHORTDIR, tmpstr1, TRUE, "check 6");
    snprintf(tmpstr, sizeof(tmpstr), ".\\%s", SHORTDIR);
    check_set_directory(scratch, tmpstr, tmpstr1, TRUE, "check 7");
    snprintf(tmpstr1, sizeof(tmpstr1), "%s\\%s", scratch, LONGDIR);
    check_set_directory(scratch, LONGDIR, tmpstr1, TRUE, "check 8");
    snprintf(tmpstr, sizeof(tmpstr), ".\\%s", LONGDIR);
    check_set_directory(scratch, tmpstr, tmpstr1, TRUE, "check 9");
}

/* ---- temporary path ---- */

static void test_GetTempPathA(const char *expected)
{
    char buf[MAX_PATH];
    // The size needed counts the terminator, while a successful call returns the length without
    // it. For "C:\TEMP\" the call returns 8 and needed is 9.
    DWORD len, needed = (DWORD)strlen(expected) + 1;

    lstrcpyA(buf, "foo");
    len = GetTempPathA(MAX_PATH, buf);
    ok(len <= MAX_PATH, "should fit into MAX_PATH\n");
    ok(lstrcmpiA(buf, expected) == 0, "expected [%s], got [%s]\n", expected, buf);
    ok(len == strlen(buf), "returned length should be equal to the length of string\n");

    // One byte has room for the terminator only, so the call must return a size and not a length.
    // At least needed is accepted, not exactly, because the ANSI version may ask for more than it
    // uses.
    len = GetTempPathA(1, buf);
    ok(len >= needed, "Expected >= %lu, got %lu\n", needed, len);
    len = GetTempPathA(0, NULL);
    ok(len >= needed, "Expected >= %lu, got %lu\n", needed, len);

    /* The size the call asked for, but never more than the buffer holds. */
    lstrcpyA(buf, "foo");
    // len still holds the answer of the call with no buffer, so this shows that a buffer of the
    // reported size is enough.
    len = GetTempPathA(len < MAX_PATH ? len : MAX_PATH, buf);
    ok(lstrcmpiA(buf, expected) == 0, "expected [%s], got [%s]\n", expected, buf);
    ok(len == strlen(buf), "returned length should be equal to the length of string\n");
}

static void test_GetTempPathW(const char *expected)
{
    WCHAR buf[MAX_PATH], expected_w[MAX_PATH];
    DWORD len, expected_len;

    // The length of -1 makes the conversion include the terminator, so lstrlenW can be used on the
    // result.
    MultiByteToWideChar(CP_ACP, 0, expected, -1, expected_w, MAX_PATH);
    expected_len = lstrlenW(expected_w);

    lstrcpyW(buf, u"foo");
    len = GetTempPathW(MAX_PATH, buf);
    // A system that only has a stub of the wide version reports this error, and the remaining
    // checks are then skipped.
    if (len == 0 && GetLastError() == ERROR_CALL_NOT_IMPLEMENTED)
        return;
    ok(lstrcmpiW(buf, expected_w) == 0, "GetTempPathW returned an incorrect temporary path\n");
    ok(len == (DWORD)lstrlenW(buf), "returned length should be equal to the length of string\n");

    lstrcpyW(buf, u"foo");
    len = GetTempPathW(1, buf);
    // Unlike the ANSI checks, this one also looks at the buffer after the failed call: the filler
    // text must have been replaced by an empty one.
    ok(buf[0] == 0, "unicode version should truncate the buffer to zero size\n");
    ok(len >= expected_len + 1, "Expected >= %lu, got %lu\n", expected_len + 1, len);

    len = GetTempPathW(0, NULL);
    ok(len >= expected_len + 1, "Expected >= %lu, got %lu\n", expected_len + 1, len);

    lstrcpyW(buf, u"foo");
    len = GetTempPathW(len < MAX_PATH ? len : MAX_PATH, buf);
    ok(lstrcmpiW(buf, expected_w) == 0, "GetTempPathW returned an incorrect temporary path\n");
    ok(len == (DWORD)lstrlenW(buf), "returned length should be equal to the length of string\n");
}

static void test_GetTempPath(void)
{
    char save_TMP[MAX_PATH] = "", windir[MAX_PATH] = "", root[4] = "", buf[MAX_PATH] = "";
    BOOL tmp_was_set;

    // A return of 0 can mean an empty variable or a missing one, and only the last error tells
    // them apart. It is cleared first so that an old ERROR_ENVVAR_NOT_FOUND cannot make an empty
    // TMP look unset.
    SetLastError(ERROR_SUCCESS);
    tmp_was_set = GetEnvironmentVariableA("TMP", save_TMP, sizeof(save_TMP)) != 0 ||
                  GetLastError() != ERROR_ENVVAR_NOT_FOUND;
    trace("TMP=%s\n", save_TMP);

    lstrcpyA(buf, save_TMP);
    // GetTempPath returns a path that ends in a backslash even if TMP has none, so one is added to
    // the expected text only where it is missing.
    if (!HAS_TRAIL_SLASH_A(buf))
        lstrcatA(buf, "\\");
    test_GetTempPathA(buf);
    test_GetTempPathW(buf);

    GetWindowsDirectoryA(windir, sizeof(windir));
    SetEnvironmentVariableA("TMP", windir);
    // Read back for the trace only; the next snprintf overwrites buf with the expected text.
    GetEnvironmentVariableA("TMP", buf, sizeof(buf));
    trace("TMP=%s\n", buf);
    snprintf(buf, sizeof(buf), "%s\\", windir);
    test_GetTempPathA(buf);
    test_GetTempPathW(buf);

    /* The root of the Windows directory's drive. */
    lstrcpynA(root, windir, 4);
    SetEnvironmentVariableA("TMP", root);
    GetEnvironmentVariableA("TMP", buf, sizeof(buf));
    trace("TMP=%s\n", buf);
    test_GetTempPathA(root);
    test_GetTempPathW(root);

    /* A bare drive means the current directory of that drive. */
    SetCurrentDirectoryA(windir);
    // A count of 3 copies just the letter and the colon. The expected path is then windir with a
    // backslash, the same as when TMP named the directory in full.
    lstrcpynA(buf, windir, 3);
    SetEnvironmentVariableA("TMP", buf);
    GetEnvironmentVariableA("TMP", buf, sizeof(buf));
    trace("TMP=%s\n", buf);
    snprintf(buf, sizeof(buf), "%s\\", windir);
    test_GetTempPathA(buf);
    test_GetTempPathW(buf);

    /* Put TMP back as it was, unset when it was not set. */
    SetEnvironmentVariableA("TMP", tmp_was_set ? save_TMP : NULL);
}

void entry_path(void)
{
    CHAR origdir[MAX_PATH] = "", scratch[MAX_PATH] = "";
    CHAR curdrive, otherdrive;

    // Has to come first, because the path checks decide by this pointer which steps they run.
    lookup_GetLongPathNameA =
        (GetLongPathNameA_fn)GetProcAddress(GetModuleHandleA("kernel32.dll"), "GetLongPathNameA");

    // The order is fixed: the tree must exist before the directory tests, these leave the current
    // directory at scratch for the path tests, and the removal uses the origdir they stored. The
    // temporary path test changes TMP and the current directory, so it runs after the tree is
    // gone.
    make_path_tree(scratch, &curdrive, &otherdrive);
    test_current_directory(origdir, scratch);
    test_path_names(scratch, curdrive, otherdrive);
    remove_path_tree(origdir, scratch);
    test_GetTempPath();
}
