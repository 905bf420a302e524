/* Runs one test of one program as a suite case: a fresh machine root, a
   working directory inside it and a time limit; then judges the summary
   line against the recorded check count and the expectations file.  Given
   several tests, it runs them one after another in the same machine, each
   judged the same way, so that a later test sees what an earlier one left.
   A test runs the program and takes the check counts given before it, so
   that one case may run tests of several programs. */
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

/* One test of the case and what its run must show. */
struct Step {
    std::string program, test;
    long min_checks = 0;
    long max_checks = -1; /* none */
};

struct Options {
    std::string name, expectations, work;
    std::vector<Step> steps;
    int timeout = 600;
    std::vector<std::string> args;
};

struct Expectation {
    long failures = 0;
    std::string reason;
};

[[noreturn]] void usage()
{
    fprintf(stderr, "usage: run_case --name NAME --expectations FILE --work DIR [--timeout SEC]\n"
                    "                {[--program PATH] [--min-checks N] [--max-checks N] --test TEST}... [-- ARGS...]\n"
                    "(a test runs the program and takes the counts last given before it)\n");
    exit(2);
}

Options parse(int argc, char **argv)
{
    Options o;
    Step next; /* the program and counts in force for the next --test */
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
        if (a == "--program") next.program = v;
        else if (a == "--name") o.name = v;
        else if (a == "--test") {
            next.test = v;
            o.steps.push_back(next);
        }
        else if (a == "--expectations") o.expectations = v;
        else if (a == "--work") o.work = v;
        else if (a == "--min-checks") next.min_checks = atol(v.c_str());
        else if (a == "--max-checks") next.max_checks = atol(v.c_str());
        else if (a == "--timeout") o.timeout = atoi(v.c_str());
        else usage();
    }
    if (o.name.empty() || o.steps.empty() || o.work.empty())
        usage();
    for (const Step &step : o.steps)
        if (step.program.empty())
            usage();
    return o;
}

/* Lines "program test failures reason..."; '#' starts a comment. */
Expectation expectation_for(const Options &o, const std::string &test)
{
    Expectation e;
    std::ifstream in(o.expectations);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream s(line);
        std::string program, name;
        long failures;
        if (!(s >> program >> name >> failures))
            continue;
        if (program == o.name && name == test) {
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

/* One run of a test and what it showed. */
struct Run {
    std::string output;
    bool timed_out = false;
    int status = 0;
    double seconds = 0;
};

/* Runs the program on one test in the machine, its output captured; the
   children it leaves behind share its process group and end with it. */
Run run_test(const Options &o, const Step &step, const std::string &root, const std::string &cwd)
{
    Run run;
    int out[2];
    if (pipe(out) != 0) {
        run.status = 1 << 8;
        return run;
    }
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
        std::vector<char *> args{(char *)step.program.c_str(), (char *)step.test.c_str()};
        for (auto &a : o.args)
            args.push_back((char *)a.c_str());
        args.push_back(nullptr);
        execv(step.program.c_str(), args.data());
        _exit(127);
    }
    close(out[1]);

    char buf[65536];
    for (;;) {
        double left = o.timeout - (now() - start);
        if (left <= 0) {
            run.timed_out = true;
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
        run.output.append(buf, n);
    }
    waitpid(pid, &run.status, 0);
    kill(-pid, SIGKILL);
    close(out[0]);
    run.seconds = now() - start;
    return run;
}

/* The verdict on one run: the summary line, and what is wrong with it if
   anything. */
struct Verdict {
    std::string summary_line, problem;
    long checks = -1, failures = 0, allowed = 0;
    std::vector<std::string> failure_lines;
};

Verdict judge(const Options &o, const Step &step, const Run &run)
{
    const std::string &test = step.test;
    Verdict v;
    std::regex summary("^" + std::regex_replace(test, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") +
                       R"(: (\d+) tests executed, (\d+) marked as todo, (\d+) failures?\.$)");
    std::istringstream lines(run.output);
    std::string line;
    while (std::getline(lines, line)) {
        std::smatch m;
        if (std::regex_match(line, m, summary)) {
            v.summary_line = line;
            v.checks = atol(m[1].str().c_str());
            v.failures = atol(m[3].str().c_str());
        } else if (line.find(": Test failed") != std::string::npos ||
                   line.find(": Test succeeded inside todo block") != std::string::npos) {
            v.failure_lines.push_back(line);
        }
    }
    Expectation e = expectation_for(o, test);
    v.allowed = e.failures;

    int status = run.status;
    if (run.timed_out)
        v.problem = "timed out after " + std::to_string(o.timeout) + " s";
    else if (WIFSIGNALED(status))
        v.problem = std::string("killed by signal ") + strsignal(WTERMSIG(status));
    else if (v.checks < 0)
        v.problem = "no summary line (exit status " + std::to_string(WEXITSTATUS(status)) + ")";
    else if (WEXITSTATUS(status) != (v.failures > 255 ? 255 : v.failures))
        v.problem = "exit status " + std::to_string(WEXITSTATUS(status)) + " does not match the summary";
    else if (v.checks < step.min_checks)
        v.problem = "only " + std::to_string(v.checks) + " checks, at least " + std::to_string(step.min_checks) +
                    " expected";
    else if (step.max_checks >= 0 && v.checks > step.max_checks)
        v.problem = std::to_string(v.checks) + " checks, at most " + std::to_string(step.max_checks) + " expected";
    else if (v.failures > e.failures)
        v.problem = std::to_string(v.failures) + " failures, " + std::to_string(e.failures) + " allowed";
    return v;
}

/* The steps' test names joined by sep. */
std::string joined(const std::vector<Step> &steps, const char *sep)
{
    std::string s;
    for (auto &step : steps)
        s += (s.empty() ? "" : sep) + step.test;
    return s;
}

} // namespace

int main(int argc, char **argv)
{
    Options o = parse(argc, argv);
    std::string tests = joined(o.steps, "+");
    std::string file_key = o.name + "-" + tests;

    /* A fresh machine for the case. */
    make_dirs(o.work + "/machines");
    std::string machine = o.work + "/machines/" + file_key + "-XXXXXX";
    if (!mkdtemp(machine.data())) {
        printf("FAIL %s %s: cannot create a machine directory: %s\n", o.name.c_str(), joined(o.steps, " ").c_str(),
               strerror(errno));
        return 1;
    }
    std::string root = machine + "/c";
    std::string cwd = root + "/work";
    make_dirs(cwd);
    make_dirs(o.work + "/logs");
    make_dirs(o.work + "/results");
    std::string log_path = o.work + "/logs/" + file_key + ".log";
    std::ofstream log(log_path, std::ios::binary);
    FILE *result = fopen((o.work + "/results/" + file_key + ".txt").c_str(), "w");

    bool failed = false;
    for (const Step &step : o.steps) {
        Run run = run_test(o, step, root, cwd);
        log << run.output;
        Verdict v = judge(o, step, run);
        std::string label = o.name + " " + step.test;

        /* The verdict goes to standard output and to a result file that
           the suite command lists at the end. */
        char text[1024];
        if (!v.problem.empty())
            snprintf(text, sizeof text, "FAIL %s: %s (%ld checks, %ld failures, %.1f s; log %s)", label.c_str(),
                     v.problem.c_str(), v.checks < 0 ? 0 : v.checks, v.failures, run.seconds, log_path.c_str());
        else
            snprintf(text, sizeof text, "PASS %s: %ld checks, %ld failures (%ld allowed), %.1f s", label.c_str(),
                     v.checks, v.failures, v.allowed, run.seconds);
        if (result)
            fprintf(result, "%s\n%s\n", v.summary_line.empty() ? "(no summary line)" : v.summary_line.c_str(), text);
        if (!v.summary_line.empty())
            printf("%s\n", v.summary_line.c_str());
        printf("%s\n", text);
        if (!v.problem.empty()) {
            failed = true;
            size_t shown = 0;
            for (auto &f : v.failure_lines) {
                if (shown++ == 20) {
                    printf("  ... %zu more\n", v.failure_lines.size() - 20);
                    break;
                }
                printf("  %s\n", f.c_str());
            }
            if (v.checks < 0) {
                /* Show how the output ended. */
                size_t from = run.output.size() > 2000 ? run.output.size() - 2000 : 0;
                printf("--- end of output ---\n%s\n", run.output.substr(from).c_str());
            }
            break; /* the tests after it would run in a machine it left unfinished */
        }
        if (v.failures < v.allowed)
            printf("NOTE %s: fewer failures than the expectations file allows; tighten it\n", label.c_str());
    }
    if (result)
        fclose(result);
    log.close();
    if (!getenv("VORQ_KEEP_MACHINES"))
        nftw(machine.c_str(), remove_entry, 16, FTW_DEPTH | FTW_PHYS);
    return failed ? 1 : 0;
}
