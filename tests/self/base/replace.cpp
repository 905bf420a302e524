/* Files replaced whole: the new version takes the old one's place only
   when committed, a create-only commit keeps a file that is there, and the
   leftovers of writers that died are removed while a live writer's stay.
   In a scratch directory of the machine's host tree. */
#include "base/replace_file.h"

#include <dirent.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "harness.h"

static std::string scratch;

static std::string contents(const std::string &name)
{
    std::string text;
    if (FILE *f = fopen((scratch + "/" + name).c_str(), "rb")) {
        char buf[256];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0)
            text.append(buf, n);
        fclose(f);
    } else {
        text = "(none)";
    }
    return text;
}

static std::vector<std::string> listing(void)
{
    std::vector<std::string> names;
    if (DIR *d = opendir(scratch.c_str())) {
        while (struct dirent *e = readdir(d))
            if (strcmp(e->d_name, ".") && strcmp(e->d_name, ".."))
                names.push_back(e->d_name);
        closedir(d);
    }
    return names;
}

static void put(const std::string &name, const char *text)
{
    FILE *f = fopen((scratch + "/" + name).c_str(), "wb");
    fputs(text, f);
    fclose(f);
}

void entry_replace(void)
{
    const char *root = getenv("VORQ_MACHINE_ROOT");
    scratch = std::string(root ? root : ".") + "/../replace";
    mkdir(scratch.c_str(), 0700);
    std::string file = scratch + "/state";

    static const struct {
        const char *before; /* null: no file */
        bool commit, replace;
        const char *after;
    } cases[] = {
        {"old", true, true, "new"},
        {nullptr, true, true, "new"},
        {"old", false, true, "old"},       /* not committed */
        {nullptr, false, true, "(none)"},
        {"old", true, false, "old"},       /* create-only keeps what is there */
        {nullptr, true, false, "new"},
    };
    for (auto &c : cases) {
        unlink(file.c_str());
        if (c.before)
            put("state", c.before);
        {
            base::Replacement r(file);
            ok(r.fd() >= 0, "no new file: %d\n", r.error());
            if (c.commit)
                ok(r.commit("new", c.replace) == 0, "commit failed\n");
        }
        std::vector<std::string> names = listing();
        ok(contents("state") == c.after && names.size() == (strcmp(c.after, "(none)") ? 1u : 0u),
           "%s, %s, %s: '%s' and %u names\n", c.before ? c.before : "no file", c.commit ? "committed" : "dropped",
           c.replace ? "replace" : "create", contents("state").c_str(), (unsigned)names.size());
    }

    /* Leftovers of a writer that is gone, of one that runs, and a name
       that only looks like one. */
    pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    waitpid(gone, NULL, 0);
    char dead[64], live[64];
    snprintf(dead, sizeof dead, ".state.%x.1.2", (unsigned)gone);
    snprintf(live, sizeof live, ".state.%x.1.2", (unsigned)getpid());
    put(dead, "");
    put(live, "");
    put(".state.notes", "");
    base::remove_stale_replacements(file);
    ok(contents(dead) == "(none)" && contents(live) == "" && contents(".state.notes") == "",
       "leftovers: dead %s, live %s, other %s\n", contents(dead).c_str(), contents(live).c_str(),
       contents(".state.notes").c_str());
}
