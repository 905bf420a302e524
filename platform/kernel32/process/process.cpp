/* The current process: start-up, command line, standard handles, exit. */
#include "process/process.h"
#include "device/device.h"
#include "machine/machine.h"
#include "object/object.h"
#include "path/path.h"
#include "layer.h"
#include "base/host_io.h"
#include "base/text.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

std::string command_line_a;
base::wstring command_line_w;
HANDLE std_handles[3];
std::string launch;
/* What GetStartupInfo reports: the parent's record for a child, nothing
   for a process started on its own. */
k32::HandOff startup;

/* Quotes one argument so that split_command_line gives it back. */
std::string quote(const std::string &arg)
{
    if (!arg.empty() && arg.find_first_of(" \t\n\v\"") == std::string::npos)
        return arg;
    std::string out = "\"";
    size_t backslashes = 0;
    for (char c : arg) {
        if (c == '\\') {
            backslashes++;
            continue;
        }
        if (c == '"')
            out.append(backslashes * 2 + 1, '\\');
        else
            out.append(backslashes, '\\');
        backslashes = 0;
        out.push_back(c);
    }
    out.append(backslashes * 2, '\\');
    out.push_back('"');
    return out;
}

void make_std_handles()
{
    static const DWORD access[3] = {GENERIC_READ, GENERIC_WRITE, GENERIC_WRITE};
    for (int fd = 0; fd < 3; fd++) {
        struct stat st;
        if (fstat(fd, &st) == 0)
            std_handles[fd] = k32::handle_create(new k32::FdStream(fd, S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode), false),
                                                 access[fd] | SYNCHRONIZE, true);
    }
}

/* The run-time's rules for splitting a command line: the program name ends
   at the next quote or blank; after it, 2n backslashes before a quote give n
   backslashes and the quote opens or closes a quoted part, 2n+1 give n and a
   literal quote, and other backslashes are literal. */
std::vector<std::string> split_command_line(const std::string &line)
{
    std::vector<std::string> args;
    size_t i = 0, n = line.size();
    std::string arg;
    if (i < n && line[i] == '"') {
        size_t end = line.find('"', 1);
        arg = line.substr(1, end == std::string::npos ? std::string::npos : end - 1);
        i = end == std::string::npos ? n : end + 1;
    }
    while (i < n && line[i] != ' ' && line[i] != '\t')
        arg.push_back(line[i++]);
    args.push_back(arg);
    for (;;) {
        while (i < n && (line[i] == ' ' || line[i] == '\t'))
            i++;
        if (i >= n)
            break;
        arg.clear();
        bool quoted = false;
        while (i < n && (quoted || (line[i] != ' ' && line[i] != '\t'))) {
            if (line[i] == '\\') {
                size_t count = 0;
                while (i < n && line[i] == '\\')
                    count++, i++;
                if (i < n && line[i] == '"') {
                    arg.append(count / 2, '\\');
                    if (count % 2) {
                        arg.push_back('"');
                        i++;
                    }
                } else {
                    arg.append(count, '\\');
                }
                continue;
            }
            if (line[i] == '"') {
                /* Inside quotes, a doubled quote is a literal one. */
                if (quoted && i + 1 < n && line[i + 1] == '"') {
                    arg.push_back('"');
                    i += 2;
                    continue;
                }
                quoted = !quoted;
                i++;
                continue;
            }
            arg.push_back(line[i++]);
        }
        args.push_back(arg);
    }
    return args;
}

std::string read_record(int fd)
{
    std::string bytes;
    base::read_to_end(fd, bytes);
    close(fd);
    return bytes;
}

/* The child lives in its parent's machine whatever its environment block
   says: the host settings of the machine are the parent's, and the root is
   the one the parent found. */
void use_machine(const k32::HandOff &h)
{
    for (auto &m : h.machine_settings) {
        size_t eq = m.find('=');
        if (eq != std::string::npos)
            setenv(m.substr(0, eq).c_str(), m.c_str() + eq + 1, 1);
    }
    setenv("VORQ_MACHINE_ROOT", h.machine_root.c_str(), 1);
    k32::machine_root();
}

void rebuild_handles(const k32::HandOff &h)
{
    for (auto &e : h.handles) {
        k32::InheritedObject rec = e.object;
        for (int &i : rec.fds)
            i = h.fds[i];
        k32::Object *o = k32::make_inherited(rec);
        if (!o)
            continue;
        k32::Ref<k32::Object> keep(o);
        k32::handle_create_at((HANDLE)(uintptr_t)e.value, o, e.access, e.flags);
    }
}

/* Holds the start until the parent resumes the main thread; a parent that
   goes away first leaves nobody to resume it. */
void wait_for_resume(int fd)
{
    char c;
    size_t n;
    if (base::read_some(fd, &c, 1, &n) || n != 1)
        _exit(1);
    close(fd);
}

std::vector<std::string> child_args;
std::vector<char *> child_argv;

void start_child(int *argc, char ***argv)
{
    k32::HandOff &h = startup;
    if (!k32::handoff_decode(read_record(k32::handoff_record_fd), h)) {
        fprintf(stderr, "%s: started as a child without a valid hand-off\n", (*argv)[0]);
        _exit(2);
    }
    /* What was passed is for this process only. */
    for (int fd : h.fds)
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    use_machine(h);
    launch = h.launch_dir;
    k32::env_replace(h.environment);
    k32::set_current_dir(h.current_dir);
    /* The host's idea follows where it can; the layer keeps its own. */
    std::string host;
    if (k32::resolve(h.current_dir.c_str(), k32::Lookup::existing, host) == 0 && chdir(host.c_str()) != 0) {
        /* it stays where it was started */
    }
    command_line_a = h.command_line_a;
    command_line_w = h.command_line_w;
    child_args = split_command_line(command_line_a);
    for (auto &a : child_args)
        child_argv.push_back(a.data());
    child_argv.push_back(nullptr);
    *argc = (int)child_args.size();
    *argv = child_argv.data();

    rebuild_handles(h);
    if (h.flags & STARTF_USESTDHANDLES)
        for (int i = 0; i < 3; i++)
            std_handles[i] = (HANDLE)(uintptr_t)h.std_handles[i];
    else
        make_std_handles();
    if (h.creation_flags & DETACHED_PROCESS)
        k32::console_start(k32::ConsoleStart::none, -1);
    else if (h.creation_flags & CREATE_NEW_CONSOLE)
        k32::console_start(k32::ConsoleStart::own, -1);
    else if (h.console >= 0)
        k32::console_start(k32::ConsoleStart::shared, h.fds[h.console]);
    else
        k32::console_start(k32::ConsoleStart::none, -1);
    if (h.gate >= 0)
        wait_for_resume(h.fds[h.gate]);
    if (h.debug >= 0)
        k32::debug_report_start(h.fds[h.debug]);
}

void start_top_level(int argc, char **argv)
{
    char cwd[PATH_MAX];
    launch = getcwd(cwd, sizeof cwd) ? cwd : "/";
    k32::machine_root();
    k32::current_dir();
    std::string line;
    for (int i = 0; i < argc; i++) {
        if (i)
            line.push_back(' ');
        line += quote(argv[i]);
    }
    command_line_a = line;
    command_line_w = base::ansi_to_wide(line);
    make_std_handles();
}

} // namespace

void kernel32::startup(int *argc, char ***argv)
{
    /* A write to a pipe that nobody reads fails with an error, as on the
       platform, instead of ending the process. */
    signal(SIGPIPE, SIG_IGN);
    if (*argc == 2 && !strcmp((*argv)[1], k32::handoff_argument))
        start_child(argc, argv);
    else
        start_top_level(*argc, *argv);
}

const std::string &k32::launch_dir() { return launch; }

template <class S, class C>
static void fill_startup(S *si, C *desktop, C *title)
{
    const k32::HandOff &h = startup;
    memset(si, 0, sizeof *si);
    si->cb = sizeof *si;
    si->lpDesktop = desktop;
    si->lpTitle = title;
    si->dwX = h.x, si->dwY = h.y, si->dwXSize = h.x_size, si->dwYSize = h.y_size;
    si->dwXCountChars = h.x_chars, si->dwYCountChars = h.y_chars, si->dwFillAttribute = h.fill;
    si->dwFlags = h.flags, si->wShowWindow = h.show;
    si->hStdInput = (HANDLE)(uintptr_t)h.std_handles[0];
    si->hStdOutput = (HANDLE)(uintptr_t)h.std_handles[1];
    si->hStdError = (HANDLE)(uintptr_t)h.std_handles[2];
}

void WINAPI GetStartupInfoA(LPSTARTUPINFOA si)
{
    if (!si)
        return;
    k32::HandOff &h = startup;
    fill_startup(si, h.desktop.null ? nullptr : h.desktop.a.data(), h.title.null ? nullptr : h.title.a.data());
}

void WINAPI GetStartupInfoW(LPSTARTUPINFOW si)
{
    if (!si)
        return;
    k32::HandOff &h = startup;
    fill_startup(si, h.desktop.null ? nullptr : h.desktop.w.data(), h.title.null ? nullptr : h.title.w.data());
}

HANDLE WINAPI GetCurrentProcess(void) { return k32::current_process_handle; }
DWORD WINAPI GetCurrentProcessId(void) { return (DWORD)getpid(); }
LPSTR WINAPI GetCommandLineA(void) { return command_line_a.data(); }
LPWSTR WINAPI GetCommandLineW(void) { return command_line_w.data(); }

HANDLE WINAPI GetStdHandle(DWORD which)
{
    switch (which) {
    case STD_INPUT_HANDLE: return std_handles[0];
    case STD_OUTPUT_HANDLE: return std_handles[1];
    case STD_ERROR_HANDLE: return std_handles[2];
    }
    SetLastError(ERROR_INVALID_HANDLE);
    return INVALID_HANDLE_VALUE;
}

BOOL WINAPI SetStdHandle(DWORD which, HANDLE h)
{
    switch (which) {
    case STD_INPUT_HANDLE: std_handles[0] = h; return TRUE;
    case STD_OUTPUT_HANDLE: std_handles[1] = h; return TRUE;
    case STD_ERROR_HANDLE: std_handles[2] = h; return TRUE;
    }
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
}

/* Ends the process at once.  The run-time's streams are flushed, as the
   platform's run-time does when its library detaches; exit handlers do
   not run. */
void WINAPI ExitProcess(UINT code)
{
    fflush(nullptr);
    _exit((int)code);
}
