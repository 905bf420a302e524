/* Runs the harness scenarios with their arguments and settings and compares
   exit status and output with what the harness must give. */
#include <errno.h>
#include <ftw.h>
#include <regex>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Runs the selftest program for each row of a table, collects its standard output through a pipe,
// and compares that and the exit status with the row. main first makes a scratch directory and
// puts its path in the environment, which the child processes inherit, so this has to precede the
// first run. A mismatch is printed with both texts and counted, and the remaining rows still run.
// The driver's own exit status is 0 only if no row failed.
struct Case {
    const char *what;
    std::vector<const char *> args;  /* after the program path */
    std::vector<const char *> env;   /* "NAME=value" set for the run */
    // Compared with the value from run, which is above 1000 for a child ended by a signal.
    int status;
    // A dot does not match a newline in this grammar, so ".*\n" accepts the rest of one line and
    // no more; further lines have to be spelled out.
    const char *output;              /* a regular expression for the whole output */
};

static const Case cases[] = {
    /* Test names. */
    {"plain name", {"atom"}, {}, 0, "atom: 1 tests executed, 0 marked as todo, 0 failures\\.\n"},
    {"extension dropped", {"atom.cpp"}, {}, 0, "atom\\.cpp: 1 tests executed.*\n"},
    {"slash prefix", {"tests/atom"}, {}, 0, "tests/atom: 1 tests.*\n"},
    {"backslash prefix", {"C:\\src\\atom.cpp"}, {}, 0, "C:\\\\src\\\\atom\\.cpp: 1 tests.*\n"},
    {"both prefixes", {"x/y\\atom"}, {}, 0, "x/y\\\\atom: 1 tests.*\n"},
    {"case matters", {"Atom"}, {}, 1, "Fatal: test 'Atom' does not exist\\.\n"},
    {"extension case matters", {"atom.CPP"}, {}, 1, "Fatal: test 'atom\\.CPP' does not exist\\.\n"},
    {"prefix of a name", {"ato"}, {}, 1, "Fatal: test 'ato' does not exist\\.\n"},
    {"longer than a name", {"atomx"}, {}, 1, "Fatal: test 'atomx' does not exist\\.\n"},
    {"empty name", {""}, {}, 1, "Fatal: test '' does not exist\\.\n"},
    {"extension alone", {".cpp"}, {}, 1, "Fatal: test '\\.cpp' does not exist\\.\n"},
    {"directory alone", {"tests/"}, {}, 1, "Fatal: test 'tests/' does not exist\\.\n"},
    {"usage", {}, {}, 1,
     "Usage: [^\n]+ test_name\n\nValid test names:\n    args\n    atom\n    counts\n    lasterror\n    location\n    many\n"
     "    messages\n    mixed\n    nested\n    threads\n    todopass\n"},
    /* Counting and the summary line. */
    {"mixed under vorq", {"mixed"}, {"VORQTEST_PLATFORM=vorq"}, 1,
     "selftest\\.cpp:\\d+: Test failed: x is 5\nmixed: 6 tests executed, 2 marked as todo, 1 failure\\.\n"},
    {"mixed under windows", {"mixed"}, {}, 3,
     "(selftest\\.cpp:\\d+: Test failed: [^\n]*\n){3}mixed: 6 tests executed, 0 marked as todo, 3 failures\\.\n"},
    {"todo name is exact", {"mixed"}, {"VORQTEST_PLATFORM=Vorq"}, 3, "(.*\n){3}mixed: 6 tests executed, 0 marked as todo, 3 failures\\.\n"},
    {"empty platform", {"mixed"}, {"VORQTEST_PLATFORM="}, 3, "(.*\n){3}mixed: 6 tests executed, 0 marked as todo, 3 failures\\.\n"},
    {"status capped", {"many"}, {}, 255, "(selftest\\.cpp:\\d+: Test failed){300}x:0:\nmany: 300 tests executed, 0 marked as todo, 300 failures\\.\n"},
    {"pass inside todo", {"todopass"}, {"VORQTEST_PLATFORM=vorq"}, 1,
     "selftest\\.cpp:\\d+: Test succeeded inside todo block: passed inside todo\ntodopass: 1 tests executed, 0 marked as todo, 1 failure\\.\n"},
    {"todo inactive elsewhere", {"todopass"}, {}, 0, "todopass: 1 tests executed, 0 marked as todo, 0 failures\\.\n"},
    {"nested todo blocks", {"nested"}, {"VORQTEST_PLATFORM=vorq"}, 0, "nested: 3 tests executed, 2 marked as todo, 0 failures\\.\n"},
    /* Messages, traces and settings. */
    {"empty message leaves the line open", {"messages"}, {}, 1,
     "selftest\\.cpp:\\d+: Test failedselftest\\.cpp:\\d+:after empty\nmessages: 2 tests executed, 0 marked as todo, 1 failure\\.\n"},
    {"debug 0", {"messages"}, {"VORQTEST_DEBUG=0"}, 1, "selftest\\.cpp:\\d+: Test failed"},
    {"debug -1", {"messages"}, {"VORQTEST_DEBUG=-1"}, 1, "selftest\\.cpp:\\d+: Test failedmessages: 2 tests executed.*\n"},
    {"debug text", {"messages"}, {"VORQTEST_DEBUG=  +2x"}, 1, "selftest\\.cpp:\\d+: Test failedselftest\\.cpp:\\d+:after empty\nmessages: .*\n"},
    {"debug without digits", {"messages"}, {"VORQTEST_DEBUG=abc"}, 1, "selftest\\.cpp:\\d+: Test failed"},
    {"report success", {"messages"}, {"VORQTEST_REPORT_SUCCESS=1"}, 1,
     "selftest\\.cpp:\\d+: Test failedselftest\\.cpp:\\d+:after empty\nselftest\\.cpp:\\d+: Test succeeded\nmessages: .*\n"},
    {"location base names", {"location"}, {}, 8,
     "atom\\.cpp:11: Test failed: dir\\\\sub\\\\atom\\.cpp\n"
     "b\\\\atom\\.cpp:12: Test failed: a/b\\\\atom\\.cpp\n"
     "atom\\.cpp:13: Test failed: atom\\.cpp\n"
     "slash\\.cpp:14: Test failed: tests/x/slash\\.cpp\n"
     "one\\.cpp:15: Test failed: p/one\\.cpp\ntwo\\.cpp:16: Test failed: q\\\\two\\.cpp\n"
     "one\\.cpp:17: Test failed: p/one\\.cpp\ntwo\\.cpp:18: Test failed: q\\\\two\\.cpp\n"
     "location: .*\n"},
    {"last error kept", {"lasterror"}, {}, 1,
     "selftest\\.cpp:\\d+: Test failed: fails\nselftest\\.cpp:\\d+:trace\n"
     "lasterror: 7 tests executed, 0 marked as todo, 1 failure\\.\n"},
    {"counts across threads", {"counts"}, {"VORQTEST_PLATFORM=vorq"}, 8,
     "(selftest\\.cpp:\\d+: Test failed){8}counts: 8000000 tests executed, 8 marked as todo, 8 failures\\.\n"},
    {"todo is per thread", {"threads"}, {"VORQTEST_PLATFORM=vorq"}, 1,
     "selftest\\.cpp:\\d+: Test failed: on thread\nthreads: 2 tests executed, 1 marked as todo, 1 failure\\.\n"},
    {"arguments", {"args", "x y", "z"}, {}, 0,
     "selftest\\.cpp:\\d+:arg 0 [^\n]+\nselftest\\.cpp:\\d+:arg 1 args\nselftest\\.cpp:\\d+:arg 2 x y\nselftest\\.cpp:\\d+:arg 3 z\nargs: 0 tests.*\n"},
};

// False means that the pipe could not be made, and *status is then unset. Output is appended, so
// the caller passes an empty string.
static bool run(const char *program, const Case &c, int *status, std::string *output)
{
    int p[2];
    if (pipe(p) != 0)
        return false;
    pid_t pid = fork();
    if (pid == 0) {
        // Only standard output goes to the pipe; the child's error stream stays that of the
        // driver.
        dup2(p[1], 1);
        close(p[0]);
        close(p[1]);
        // Cleared before the row's own settings are applied, so that values in the driver's
        // environment cannot change a result. VORQ_MACHINE_ROOT is not among them and reaches the
        // child.
        for (const char *v : {"VORQTEST_PLATFORM", "VORQTEST_DEBUG", "VORQTEST_INTERACTIVE", "VORQTEST_REPORT_SUCCESS"})
            unsetenv(v);
        // putenv keeps the pointer instead of copying; the strings are literals and last until
        // execv replaces the process.
        for (const char *e : c.env)
            putenv((char *)e);
        std::vector<char *> argv{(char *)program};
        for (const char *a : c.args)
            argv.push_back((char *)a);
        argv.push_back(nullptr);
        execv(program, argv.data());
        // Reached only when execv fails. _exit does not flush the stdio buffers inherited from the
        // parent, whose text would otherwise land in the pipe. No row expects 127, so the case is
        // reported as failed.
        _exit(127);
    }
    // While the parent held its own write end open, read would never see the end of the output and
    // the loop would hang.
    close(p[1]);
    char buf[4096];
    ssize_t n;
    // The pipe is drained before waitpid: a child with more output than the pipe holds blocks
    // until someone reads, and waiting first would leave both stuck.
    while ((n = read(p[0], buf, sizeof buf)) > 0)
        output->append(buf, n);
    close(p[0]);
    int st;
    // An exit status is at most 255, so adding 1000 keeps a signal apart from it: signal 11
    // becomes 1011 and matches no row.
    waitpid(pid, &st, 0);
    *status = WIFEXITED(st) ? WEXITSTATUS(st) : 1000 + WTERMSIG(st);
    return true;
}

/* The scenarios start the platform layer: they get a fresh machine of
   their own below the directory given, never the user's, removed at the
   end as the suite's are (unless VORQ_KEEP_MACHINES is set). */
static std::string machine;

// On false, errno still holds the reason from the failing call, which main prints.
static bool fresh_machine(const std::string &machines)
{
    // Creates each leading part of the path in turn: "a/b/c" makes "a", "a/b" and then the whole.
    // Starting at 1 skips the empty part before a leading slash, and a directory that already
    // exists is accepted.
    for (size_t i = 1; i <= machines.size(); i++)
        if (i == machines.size() || machines[i] == '/')
            if (mkdir(machines.substr(0, i).c_str(), 0777) != 0 && errno != EEXIST)
                return false;
    // mkdtemp replaces the six X's in place, so afterwards this string holds the real name, which
    // main needs for the removal.
    machine = machines + "/harness-XXXXXX";
    if (!mkdtemp(machine.data()))
        return false;
    return setenv("VORQ_MACHINE_ROOT", (machine + "/c").c_str(), 1) == 0;
}

// Adapts remove to the callback type of nftw; a nonzero result ends the walk.
static int remove_entry(const char *path, const struct stat *, int, struct FTW *) { return remove(path); }

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: %s SELFTEST_PROGRAM MACHINES_DIRECTORY\n", argv[0]);
        return 2;
    }
    if (!fresh_machine(argv[2])) {
        printf("FAIL cannot make a machine below %s: %s\n", argv[2], strerror(errno));
        return 1;
    }
    int failed = 0;
    for (const Case &c : cases) {
        int status;
        std::string output;
        if (!run(argv[1], c, &status, &output)) {
            printf("FAIL %s: cannot run\n", c.what);
            failed++;
            continue;
        }
        bool good = status == c.status && std::regex_match(output, std::regex(c.output));
        if (!good) {
            printf("FAIL %s: status %d (expected %d), output:\n%s\n--- expected:\n%s\n", c.what, status, c.status,
                   output.c_str(), c.output);
            failed++;
        }
    }
    printf("%d of %zu harness cases failed\n", failed, sizeof cases / sizeof cases[0]);
    // FTW_DEPTH visits the contents before their directory, as remove fails on a directory that is
    // not empty. FTW_PHYS does not follow symbolic links, so a link is removed itself and its
    // target is left alone.
    if (!getenv("VORQ_KEEP_MACHINES"))
        nftw(machine.c_str(), remove_entry, 16, FTW_DEPTH | FTW_PHYS);
    return failed != 0;
}
