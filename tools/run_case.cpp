/* Runs one test of one program as a suite case: a fresh machine root, a
   working directory inside it and a time limit; then judges the summary
   line against the recorded check count and the expectations file. */
#include <errno.h>
#include <fcntl.h>
#include <ftw.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Options {
    std::string program, name, test, expectations, work;
    long min_checks = 0;
    long max_checks = -1; /* none */
    int timeout = 600;
    std::vector<std::string> args;
};

struct Expectation {
    long failures = 0;
    std::string reason;
};

[[noreturn]] void usage()
{
    fprintf(stderr, "usage: run_case --program PATH --name NAME --test TEST --min-checks N "
                    "[--max-checks N] --expectations FILE --work DIR [--timeout SEC] [-- ARGS...]\n");
    exit(2);
}

Options parse(int argc, char **argv)
{
    Options o;
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        if (a == "--") {
            for (i++; i < argc; i++)
                o.args.push_back(argv[i]);
            break;
        }
        if (i + 1 >= argc)
            usage();
        std::string v = argv[++i];
        if (a == "--program") o.program = v;
        else if (a == "--name") o.name = v;
        else if (a == "--test") o.test = v;
        else if (a == "--expectations") o.expectations = v;
        else if (a == "--work") o.work = v;
        else if (a == "--min-checks") o.min_checks = atol(v.c_str());
        else if (a == "--max-checks") o.max_checks = atol(v.c_str());
        else if (a == "--timeout") o.timeout = atoi(v.c_str());
        else usage();
    }
    if (o.program.empty() || o.name.empty() || o.test.empty() || o.work.empty())
        usage();
    return o;
}

/* Lines "program test failures reason..."; '#' starts a comment. */
Expectation expectation_for(const Options &o)
{
    Expectation e;
    std::ifstream in(o.expectations);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream s(line);
        std::string program, test;
        long failures;
        if (!(s >> program >> test >> failures))
            continue;
        if (program == o.name && test == o.test) {
            e.failures = failures;
            std::getline(s, e.reason);
        }
    }
    return e;
}

void make_dirs(const std::string &path)
{
    for (size_t i = 1; i <= path.size(); i++)
        if (i == path.size() || path[i] == '/')
            mkdir(path.substr(0, i).c_str(), 0777);
}

int remove_entry(const char *path, const struct stat *, int, struct FTW *)
{
    chmod(path, 0777);
    return remove(path);
}

double now()
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    Options o = parse(argc, argv);
    std::string label = o.name + " " + o.test;

    /* A fresh machine for the case. */
    make_dirs(o.work + "/machines");
    std::string machine = o.work + "/machines/" + o.name + "-" + o.test + "-XXXXXX";
    if (!mkdtemp(machine.data())) {
        printf("FAIL %s: cannot create a machine directory: %s\n", label.c_str(), strerror(errno));
        return 1;
    }
    std::string root = machine + "/c";
    std::string cwd = root + "/work";
    make_dirs(cwd);
    make_dirs(o.work + "/logs");
    std::string log_path = o.work + "/logs/" + o.name + "-" + o.test + ".log";

    int out[2];
    if (pipe(out) != 0)
        return 1;
    double start = now();
    pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);
        dup2(out[1], 1);
        dup2(out[1], 2);
        close(out[0]);
        close(out[1]);
        if (chdir(cwd.c_str()) != 0)
            _exit(126);
        setenv("VORQ_MACHINE_ROOT", root.c_str(), 1);
        std::vector<char *> args{o.program.data(), o.test.data()};
        for (auto &a : o.args)
            args.push_back(a.data());
        args.push_back(nullptr);
        execv(o.program.c_str(), args.data());
        _exit(127);
    }
    close(out[1]);

    std::string output;
    bool timed_out = false;
    char buf[65536];
    for (;;) {
        double left = o.timeout - (now() - start);
        if (left <= 0) {
            timed_out = true;
            kill(-pid, SIGKILL);
            break;
        }
        struct pollfd p = {out[0], POLLIN, 0};
        int r = poll(&p, 1, (int)(left * 1000) + 1);
        if (r < 0 && errno == EINTR)
            continue;
        if (r == 0)
            continue;
        ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0)
            break;
        output.append(buf, n);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    /* Children the test left behind share its process group. */
    kill(-pid, SIGKILL);
    close(out[0]);
    double seconds = now() - start;
    {
        std::ofstream log(log_path, std::ios::binary);
        log << output;
    }
    if (!getenv("VORQ_KEEP_MACHINES"))
        nftw(machine.c_str(), remove_entry, 16, FTW_DEPTH | FTW_PHYS);

    /* The summary line, and the failure lines to show when the case fails. */
    std::regex summary("^" + std::regex_replace(o.test, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") +
                       R"(: (\d+) tests executed, (\d+) marked as todo, (\d+) failures?\.$)");
    std::string summary_line;
    long checks = -1, todo = 0, failures = 0;
    std::vector<std::string> failure_lines;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        std::smatch m;
        if (std::regex_match(line, m, summary)) {
            summary_line = line;
            checks = atol(m[1].str().c_str());
            todo = atol(m[2].str().c_str());
            failures = atol(m[3].str().c_str());
        } else if (line.find(": Test failed") != std::string::npos ||
                   line.find(": Test succeeded inside todo block") != std::string::npos) {
            failure_lines.push_back(line);
        }
    }
    (void)todo;
    Expectation e = expectation_for(o);

    std::string problem;
    if (timed_out)
        problem = "timed out after " + std::to_string(o.timeout) + " s";
    else if (WIFSIGNALED(status))
        problem = std::string("killed by signal ") + strsignal(WTERMSIG(status));
    else if (checks < 0)
        problem = "no summary line (exit status " + std::to_string(WEXITSTATUS(status)) + ")";
    else if (WEXITSTATUS(status) != (failures > 255 ? 255 : failures))
        problem = "exit status " + std::to_string(WEXITSTATUS(status)) + " does not match the summary";
    else if (checks < o.min_checks)
        problem = "only " + std::to_string(checks) + " checks, at least " + std::to_string(o.min_checks) + " expected";
    else if (o.max_checks >= 0 && checks > o.max_checks)
        problem = std::to_string(checks) + " checks, at most " + std::to_string(o.max_checks) + " expected";
    else if (failures > e.failures)
        problem = std::to_string(failures) + " failures, " + std::to_string(e.failures) + " allowed";

    /* The verdict goes to standard output and to a result file that the
       suite command lists at the end. */
    make_dirs(o.work + "/results");
    FILE *result = fopen((o.work + "/results/" + o.name + "-" + o.test + ".txt").c_str(), "w");
    std::string verdict;
    char text[1024];
    if (!problem.empty())
        snprintf(text, sizeof text, "FAIL %s: %s (%ld checks, %ld failures, %.1f s; log %s)", label.c_str(),
                 problem.c_str(), checks < 0 ? 0 : checks, failures, seconds, log_path.c_str());
    else
        snprintf(text, sizeof text, "PASS %s: %ld checks, %ld failures (%ld allowed), %.1f s", label.c_str(), checks,
                 failures, e.failures, seconds);
    verdict = text;
    if (result) {
        fprintf(result, "%s\n%s\n", summary_line.empty() ? "(no summary line)" : summary_line.c_str(), verdict.c_str());
        fclose(result);
    }
    if (!summary_line.empty())
        printf("%s\n", summary_line.c_str());
    printf("%s\n", verdict.c_str());
    if (!problem.empty()) {
        size_t shown = 0;
        for (auto &f : failure_lines) {
            if (shown++ == 20) {
                printf("  ... %zu more\n", failure_lines.size() - 20);
                break;
            }
            printf("  %s\n", f.c_str());
        }
        if (checks < 0) {
            /* Show how the output ended. */
            size_t from = output.size() > 2000 ? output.size() - 2000 : 0;
            printf("--- end of output ---\n%s\n", output.substr(from).c_str());
        }
        return 1;
    }
    if (failures < e.failures)
        printf("NOTE %s: fewer failures than the expectations file allows; tighten it\n", label.c_str());
    return 0;
}
