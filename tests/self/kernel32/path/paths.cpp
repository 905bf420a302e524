/* The layer's own tests of path names, 8.3 aliases and the machine's boundary.

   "assign" makes names that share an alias stem, checks their aliases and
   records them in the machine; "agree", run next as another process in the
   same machine, checks it sees the same aliases and that they stay put while
   the directory changes; "confine" checks that no path made of aliases,
   "..", links or a damaged alias table reaches a host file outside the
   machine; "fullpath" checks full path names, converted in place;
   "segments" checks that the files behind names with trailing periods and
   blanks are the ones their full names give; "aliases_killed" kills a
   process ("alias_writer") while it adds aliases, and checks that none
   handed out before moves.
   Fixtures outside the machine are made with host calls. */
#include <assert.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#include <windows.h>

#include <string>
#include <vector>

#include "../children.h"
#include "harness.h"

static const char dir[] = "C:\\work\\aliases";
static const char record[] = "C:\\work\\aliases.txt";
/* Six names on one stem: ~1 to ~4, then the hashed form. */
static const char *const names[] = {"Long File Name 1.text", "Long File Name 2.text", "Long File Name 3.text",
                                    "Long File Name 4.text", "Long File Name 5.text", "Long File Name 6.text",
                                    "Long Directory"};
static const int count = sizeof(names) / sizeof(names[0]);

static std::string path_of(const char *name) { return std::string(dir) + "\\" + name; }

static std::string short_of(const char *name)
{
    char buf[MAX_PATH] = "";
    DWORD n = GetShortPathNameA(path_of(name).c_str(), buf, sizeof buf);
    ok(n > 0 && n < sizeof buf, "GetShortPathNameA(%s) failed: %lu\n", name, GetLastError());
    const char *slash = strrchr(buf, '\\');
    return slash ? slash + 1 : buf;
}

static bool is_8dot3(const std::string &s)
{
    size_t dot = s.find('.');
    std::string base = s.substr(0, dot), ext = dot == std::string::npos ? "" : s.substr(dot + 1);
    return !base.empty() && base.size() <= 8 && ext.size() <= 3 && ext.find('.') == std::string::npos &&
           s.find(' ') == std::string::npos;
}

/* The file's text is its own long name, so that a handle shows which file
   an alias opened. */
static std::string read_through(const std::string &path)
{
    char buf[MAX_PATH] = "";
    DWORD got = 0;
    HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, 0, NULL, OPEN_EXISTING, 0, NULL);
    if (h == INVALID_HANDLE_VALUE)
        return "";
    ReadFile(h, buf, sizeof buf - 1, &got, NULL);
    CloseHandle(h);
    return std::string(buf, got);
}

static void make_file(const char *name)
{
    DWORD done;
    HANDLE h = CreateFileA(path_of(name).c_str(), GENERIC_WRITE, 0, NULL, CREATE_NEW, 0, NULL);
    ok(h != INVALID_HANDLE_VALUE, "cannot create %s: %lu\n", name, GetLastError());
    WriteFile(h, name, (DWORD)strlen(name), &done, NULL);
    CloseHandle(h);
}

/* Every alias is 8.3, unique without case, keeps the extension's start,
   and leads back to its own entry through every kind of call. */
static void check_aliases(const std::vector<std::string> &aliases)
{
    char buf[MAX_PATH], cwd[MAX_PATH];
    for (int i = 0; i < count; i++) {
        const std::string &a = aliases[i];
        ok(is_8dot3(a) && a.find('~') != std::string::npos, "alias of %s is '%s'\n", names[i], a.c_str());
        for (int j = 0; j < i; j++)
            ok(lstrcmpiA(a.c_str(), aliases[j].c_str()) != 0, "%s and %s share alias %s\n", names[i], names[j],
               a.c_str());
        std::string via = std::string(dir) + "\\" + a;
        ok(GetLongPathNameA(via.c_str(), buf, sizeof buf) && lstrcmpiA(buf, path_of(names[i]).c_str()) == 0,
           "long form of %s is '%s'\n", via.c_str(), buf);
        if (i < 6) {
            ok(a.size() > 4 && a.compare(a.size() - 4, 4, ".TEX") == 0, "alias %s lost the extension\n", a.c_str());
            ok(read_through(via) == names[i], "%s opened another file\n", via.c_str());
        } else {
            GetCurrentDirectoryA(sizeof cwd, cwd);
            ok(SetCurrentDirectoryA(via.c_str()), "cannot enter %s\n", via.c_str());
            ok(read_through("..\\" + aliases[0]) == names[0], "relative alias path from %s failed\n", via.c_str());
            SetCurrentDirectoryA(cwd);
        }
    }
}

void entry_assign(void)
{
    ok(CreateDirectoryA(dir, NULL), "cannot create %s: %lu\n", dir, GetLastError());
    for (int i = 0; i < 6; i++)
        make_file(names[i]);
    ok(CreateDirectoryA(path_of(names[6]).c_str(), NULL), "cannot create %s\n", names[6]);

    std::vector<std::string> aliases;
    std::string text;
    for (int i = 0; i < count; i++) {
        aliases.push_back(short_of(names[i]));
        text += aliases.back() + "\n";
    }
    check_aliases(aliases);
    ok(aliases[0] == "LONGFI~1.TEX" && aliases[3] == "LONGFI~4.TEX" && aliases[6] == "LONGDI~1",
       "stem aliases are %s, %s, %s\n", aliases[0].c_str(), aliases[3].c_str(), aliases[6].c_str());

    DWORD done;
    HANDLE h = CreateFileA(record, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    WriteFile(h, text.data(), (DWORD)text.size(), &done, NULL);
    CloseHandle(h);
}

void entry_agree(void)
{
    std::string text = read_through(record), now;
    for (int i = 0; i < count; i++)
        now += short_of(names[i]) + "\n";
    ok(!text.empty() && text == now, "another process sees other aliases:\n%s---\n%s", text.c_str(), now.c_str());

    /* A new name on the same stem takes a new alias; removing one leaves the
       others alone, and its alias is free again only once it is gone. */
    std::vector<std::string> before;
    for (int i = 0; i < count; i++)
        before.push_back(short_of(names[i]));
    ok(DeleteFileA(path_of(names[1]).c_str()), "cannot delete %s\n", names[1]);
    const char *extra = "Long File Name 7.text";
    make_file(extra);
    std::string fresh = short_of(extra);
    for (int i = 0; i < count; i++) {
        if (i == 1)
            continue;
        ok(short_of(names[i]) == before[i], "alias of %s moved from %s\n", names[i], before[i].c_str());
        ok(lstrcmpiA(fresh.c_str(), before[i].c_str()) != 0, "new name took the alias %s\n", fresh.c_str());
    }
    ok(read_through(std::string(dir) + "\\" + fresh) == extra, "alias %s of the new name opened another file\n",
       fresh.c_str());
}

/* ---- the machine's boundary ---- */

static std::string host_root()
{
    const char *r = getenv("VORQ_MACHINE_ROOT");
    return r ? r : "";
}

static void write_host(const std::string &path, const std::string &text)
{
    FILE *f = fopen(path.c_str(), "wb");
    assert(f);
    fwrite(text.data(), 1, text.size(), f);
    fclose(f);
}

static void check_unreachable(const char *path)
{
    char buf[MAX_PATH] = "";
    ok(read_through(path).empty(), "%s opened a file\n", path);
    ok(!GetLongPathNameA(path, buf, sizeof buf), "GetLongPathNameA(%s) gave '%s'\n", path, buf);
    ok(!GetShortPathNameA(path, buf, sizeof buf), "GetShortPathNameA(%s) gave '%s'\n", path, buf);
}

void entry_confine(void)
{
    std::string root = host_root();
    assert(!root.empty() && root[0] == '/');
    /* Outside the machine, beside its root. */
    std::string outside = root + "/../outside";
    mkdir(outside.c_str(), 0777);
    write_host(outside + "/secret.txt", "secret");

    ok(CreateDirectoryA("C:\\work\\confine", NULL), "cannot create C:\\work\\confine\n");
    ok(CreateDirectoryA("C:\\work\\confine\\Long Directory", NULL), "cannot create Long Directory\n");
    /* A link inside the machine to the directory outside. */
    assert(symlink(outside.c_str(), (root + "/work/confine/Long Link Outside").c_str()) == 0);

    static const char *const paths[] = {
        "C:\\work\\confine\\LONGDI~1\\..\\..\\..\\..\\outside\\secret.txt",
        "C:\\work\\confine\\LONGDI~1\\..\\..\\..\\..\\..\\..\\..\\outside\\secret.txt",
        "LONGDI~1\\..\\..\\..\\..\\..\\outside\\secret.txt",
        "C:LONGDI~1\\..\\..\\..\\..\\..\\outside\\secret.txt",
        "\\..\\outside\\secret.txt",
        "C:\\work\\confine\\LONGLI~1\\secret.txt",
        "C:\\work\\confine\\LONGLI~2\\secret.txt",
        "C:\\work\\confine\\Long Link Outside\\secret.txt",
        "C:\\work\\confine\\EVIL~1\\secret.txt",
        "C:\\work\\confine\\EVIL~2\\secret.txt",
    };
    /* A table that claims aliases for names the directory does not hold. */
    struct stat st;
    assert(stat((root + "/work/confine").c_str(), &st) == 0);
    char table[64];
    snprintf(table, sizeof table, "/windows/8dot3/%llx-%llx", (unsigned long long)st.st_dev,
             (unsigned long long)st.st_ino);
    static const char rows[] = "EVIL~1\0../../../outside\0EVIL~2\0..\0LONGLI~2\0Long Link Outside\0";
    ok(GetShortPathNameA("C:\\work\\confine\\Long Directory", NULL, 0) > 0, "no short form of Long Directory\n");
    write_host(root + table, std::string(rows, sizeof rows - 1));

    char cwd[MAX_PATH];
    GetCurrentDirectoryA(sizeof cwd, cwd);
    ok(SetCurrentDirectoryA("C:\\work\\confine\\LONGDI~1"), "cannot enter LONGDI~1\n");
    for (const char *p : paths)
        check_unreachable(p);
    ok(!SetCurrentDirectoryA("C:\\work\\confine\\LONGLI~1"), "entered a link out of the machine\n");
    ok(!SetCurrentDirectoryA("C:\\work\\confine\\EVIL~2"), "entered a forged alias\n");
    SetCurrentDirectoryA(cwd);

    /* The damaged table did not cost the real entry its alias. */
    char buf[MAX_PATH] = "";
    ok(GetLongPathNameA("C:\\work\\confine\\LONGDI~1", buf, sizeof buf) &&
           lstrcmpiA(buf, "C:\\work\\confine\\Long Directory") == 0,
       "LONGDI~1 is '%s' after the table was damaged\n", buf);
}

/* ---- full path names ---- */

/* The current directory is C:\work\full\sub. */
static const struct {
    const char *name, *full, *part; /* part: NULL for none */
} full_cases[] = {
    {"a.txt", "C:\\work\\full\\sub\\a.txt", "a.txt"},
    {".\\a.txt", "C:\\work\\full\\sub\\a.txt", "a.txt"},
    {"..\\a.txt", "C:\\work\\full\\a.txt", "a.txt"},
    {"..\\..\\..\\..\\..\\..\\a.txt", "C:\\a.txt", "a.txt"},
    {"\\a\\b", "C:\\a\\b", "b"},
    {"/a/b/", "C:\\a\\b\\", NULL},
    {"c:a", "C:\\work\\full\\sub\\a", "a"},
    {"C:", "C:\\work\\full\\sub", "sub"},
    {"C:\\", "C:\\", NULL},
    {"C:\\..", "C:\\", NULL},
    {"C:\\a\\.\\b\\..\\c", "C:\\a\\c", "c"},
    {"D:a", "D:\\a", "a"},
    {"a\\.", "C:\\work\\full\\sub\\a", "a"},
    {"a\\..\\", "C:\\work\\full\\sub\\", NULL},
    {"wild*card?.x", "C:\\work\\full\\sub\\wild*card?.x", "wild*card?.x"},
    /* Only the last segment loses its trailing periods and blanks, and only
       when no separator follows it; any other loses one trailing period. */
    {"C:\\a \\b", "C:\\a \\b", "b"},
    {"C:\\a \\", "C:\\a \\", NULL},
    {"C:\\a\\b. . .", "C:\\a\\b", "b"},
    {"C:\\a.\\b", "C:\\a\\b", "b"},
    {"C:\\a..\\b.", "C:\\a.\\b", "b"},
    {"C:\\a\\ ", "C:\\a\\", NULL},
    {"C:\\. .", "C:\\", NULL},
    /* Three or more periods are a name. */
    {"x\\...\\y", "C:\\work\\full\\sub\\x\\...\\y", "y"},
    {"....\\", "C:\\work\\full\\sub\\....\\", NULL},
    {"x\\...", "C:\\work\\full\\sub\\x\\", NULL},
    /* A share's root is not a file, and ".." stops there. */
    {"\\\\srv\\shr\\", "\\\\srv\\shr\\", NULL},
    {"//srv/shr/a/../../b", "\\\\srv\\shr\\b", "b"},
    {"\\\\srv\\shr\\a\\..\\", "\\\\srv\\shr\\", NULL},
};

void entry_fullpath(void)
{
    char buf[MAX_PATH], cwd[MAX_PATH];
    WCHAR wbuf[MAX_PATH];
    LPSTR part;
    LPWSTR wpart;
    DWORD n;

    CreateDirectoryA("C:\\work\\full", NULL);
    CreateDirectoryA("C:\\work\\full\\sub", NULL);
    GetCurrentDirectoryA(sizeof cwd, cwd);
    ok(SetCurrentDirectoryA("C:\\work\\full\\sub"), "cannot enter C:\\work\\full\\sub\n");

    for (const auto &c : full_cases) {
        /* In place: the name is the buffer. */
        lstrcpyA(buf, c.name);
        part = (LPSTR)1;
        n = GetFullPathNameA(buf, sizeof buf, buf, &part);
        ok(n == strlen(c.full) && lstrcmpiA(buf, c.full) == 0, "%s: got '%s' (%lu)\n", c.name, buf, n);
        if (c.part)
            ok(part >= buf && part < buf + n && lstrcmpiA(part, c.part) == 0, "%s: wrong file part\n", c.name);
        else
            ok(part == NULL, "%s: file part given\n", c.name);

        MultiByteToWideChar(CP_ACP, 0, c.name, -1, wbuf, MAX_PATH);
        n = GetFullPathNameW(wbuf, MAX_PATH, wbuf, &wpart);
        WideCharToMultiByte(CP_ACP, 0, wbuf, -1, buf, sizeof buf, NULL, NULL);
        ok(n == strlen(c.full) && lstrcmpiA(buf, c.full) == 0, "%s: W got '%s' (%lu)\n", c.name, buf, n);
        ok(c.part ? wpart == wbuf + (strrchr(c.full, '\\') - c.full) + 1 : wpart == NULL, "%s: W file part\n",
           c.name);

        /* Too small: the size needed, nothing written. */
        lstrcpyA(buf, "untouched");
        n = GetFullPathNameA(c.name, (DWORD)strlen(c.full), buf, &part);
        ok(n == strlen(c.full) + 1 && strcmp(buf, "untouched") == 0, "%s: small buffer gave %lu '%s'\n", c.name, n,
           buf);
    }
    SetCurrentDirectoryA(cwd);
}

/* ---- segments that end in periods and blanks ---- */

/* In C:\work\seg: the directory as made, a file made through it, the
   same file as another name reaches it, and the directory as listed. */
static const struct {
    const char *dir, *made, *reached, *listed;
} segment_cases[] = {
    {"blank \\", "blank \\one.txt", "blank \\one.txt", "blank "},
    {"dot.\\", "dot.\\two.txt", "dot\\two.txt", "dot"},
    {"...\\", "...\\three.txt", "...\\three.txt", "..."},
    {"last", "last\\four.txt. . ", "last\\four.txt", "last"},
};

void entry_segments(void)
{
    char cwd[MAX_PATH], buf[MAX_PATH], shortened[MAX_PATH];
    GetCurrentDirectoryA(sizeof cwd, cwd);
    ok(CreateDirectoryA("C:\\work\\seg", NULL) && SetCurrentDirectoryA("C:\\work\\seg"), "no C:\\work\\seg\n");
    for (const auto &c : segment_cases) {
        ok(CreateDirectoryA(c.dir, NULL), "cannot create '%s': %lu\n", c.dir, GetLastError());
        HANDLE h = CreateFileA(c.made, GENERIC_WRITE, 0, NULL, CREATE_NEW, 0, NULL);
        ok(h != INVALID_HANDLE_VALUE, "cannot create '%s': %lu\n", c.made, GetLastError());
        CloseHandle(h);
        std::string full = std::string("C:\\work\\seg\\") + c.reached;
        ok(GetFileAttributesA(c.reached) == FILE_ATTRIBUTE_ARCHIVE, "'%s' is not where '%s' put it\n", c.reached,
           c.made);
        ok(GetLongPathNameA(c.reached, buf, sizeof buf) && strcmp(buf, c.reached) == 0, "long form of '%s': '%s'\n",
           c.reached, buf);
        ok(GetShortPathNameA(full.c_str(), shortened, sizeof shortened) &&
               GetLongPathNameA(shortened, buf, sizeof buf) && strcmp(buf, full.c_str()) == 0,
           "'%s' came back from '%s' as '%s'\n", full.c_str(), shortened, buf);
    }
    /* A blank that ends a segment before a separator is part of the name. */
    ok(GetFileAttributesA("blank\\one.txt") == INVALID_FILE_ATTRIBUTES, "'blank' and 'blank ' are one name\n");

    WIN32_FIND_DATAA fd;
    std::vector<std::string> listed;
    HANDLE h = FindFirstFileA("*", &fd);
    ok(h != INVALID_HANDLE_VALUE, "no listing\n");
    do
        if (strcmp(fd.cFileName, ".") && strcmp(fd.cFileName, ".."))
            listed.push_back(fd.cFileName);
    while (FindNextFileA(h, &fd));
    FindClose(h);
    ok(listed.size() == sizeof segment_cases / sizeof segment_cases[0], "%u entries\n", (unsigned)listed.size());
    for (const auto &c : segment_cases) {
        bool found = false;
        for (const std::string &n : listed)
            found = found || n == c.listed;
        ok(found, "'%s' is not listed\n", c.listed);
    }
    SetCurrentDirectoryA(cwd);
}

/* ---- the alias table of a writer killed at any moment ---- */

static const char killed_dir[] = "C:\\work\\killed";

static std::string killed_name(const char *stem, int n) { return std::string(stem) + std::to_string(n) + ".text"; }

/* Adds names that sort before the ones "aliases_killed" made, each given
   its alias at once: each a new version of the directory's table. */
void entry_alias_writer(void)
{
    char **argv, buf[MAX_PATH];
    std::string stem = std::string("Long Name A") + (harness_get_args(&argv) > 2 ? argv[2] : "0") + "-";
    for (int n = 1; n <= 25; n++) {
        std::string path = std::string(killed_dir) + "\\" + killed_name(stem.c_str(), n);
        CloseHandle(CreateFileA(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_NEW, 0, NULL));
        GetShortPathNameA(path.c_str(), buf, sizeof buf);
    }
}

void entry_aliases_killed(void)
{
    const int kept = 8, rounds = 20;
    char buf[MAX_PATH];
    ok(CreateDirectoryA(killed_dir, NULL), "cannot create %s\n", killed_dir);
    std::vector<std::string> paths, aliases;
    for (int i = 0; i < kept; i++) {
        paths.push_back(std::string(killed_dir) + "\\" + killed_name("Long Name Z", i));
        CloseHandle(CreateFileA(paths[i].c_str(), GENERIC_WRITE, 0, NULL, CREATE_NEW, 0, NULL));
        GetShortPathNameA(paths[i].c_str(), buf, sizeof buf);
        aliases.push_back(buf);
    }
    srand((unsigned)time(NULL));
    int moved = 0, unstarted = 0;
    for (int round = 1; round <= rounds; round++) {
        std::string r = std::to_string(round);
        pid_t pid = start_self("alias_writer", r.c_str());
        std::string first = std::string(killed_dir) + "\\" + killed_name(("Long Name A" + r + "-").c_str(), 1);
        DWORD start = GetTickCount();
        while (GetFileAttributesA(first.c_str()) == INVALID_FILE_ATTRIBUTES && GetTickCount() - start < 5000)
            usleep(100);
        unstarted += GetFileAttributesA(first.c_str()) == INVALID_FILE_ATTRIBUTES;
        usleep(rand() % 4000);
        kill(pid, SIGKILL);
        wait_child(pid);
        for (int i = 0; i < kept; i++) {
            bool same = GetShortPathNameA(paths[i].c_str(), buf, sizeof buf) && aliases[i] == buf &&
                        GetLongPathNameA(aliases[i].c_str(), buf, sizeof buf) && paths[i] == buf;
            moved += !same;
        }
    }
    ok(unstarted == 0, "%d of %d writers did not start\n", unstarted, rounds);
    ok(moved == 0, "%d aliases moved in %d kills\n", moved, rounds);
}
