/* Starting child processes.  A child is a copy of one of the suite's own
   programs (nothing else on the host may be started); it gets the exact
   command line, start-up information, environment block, directory,
   inherited handles and console that the caller gives, through a record in
   a descriptor it inherits (handoff.cpp); child.cpp watches it run. */
#include "process/process.h"
#include "device/device.h"
#include "machine/machine.h"
#include "module/module.h"
#include "object/object.h"
#include "path/path.h"
#include "base/case.h"
#include "base/errno_error.h"
#include "base/text.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <spawn.h>
#include <stdint.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <windows.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

extern char **environ;

namespace {

/* ---- finding the program ---- */

std::string dir_of(const std::string &path)
{
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
}

bool is_program(const std::string &path, std::string &out)
{
    char real[PATH_MAX];
    struct stat st;
    if (!realpath(path.c_str(), real) || stat(real, &st) != 0 || !S_ISREG(st.st_mode) || access(real, X_OK) != 0)
        return false;
    if (k32::program_dir().empty() || dir_of(real) != k32::program_dir())
        return false;
    out = real;
    return true;
}

bool ends_with_exe(const std::string &s)
{
    return s.size() > 4 && base::equal_nocase(base::ansi_to_wide(s.substr(s.size() - 4)), u".exe");
}

/* The program a name gives: a host path (absolute, or relative to where the
   process tree started), a path on the machine, or a bare name looked up
   beside this program; ".exe" may be left off.  Only the suite's own
   programs qualify. */
bool find_program(const std::string &name, std::string &out)
{
    if (name.empty())
        return false;
    std::string path;
    bool windows = name.find('\\') != std::string::npos || (name.size() >= 2 && name[1] == ':');
    if (windows) {
        base::wstring w = base::ansi_to_wide(name);
        if (k32::resolve(w.c_str(), k32::Lookup::existing, path) != 0) {
            if (!ends_with_exe(name))
                return false;
            w.resize(w.size() - 4);
            if (k32::resolve(w.c_str(), k32::Lookup::existing, path) != 0)
                return false;
        }
    } else if (name[0] == '/') {
        path = name;
    } else if (name.find('/') != std::string::npos) {
        path = k32::launch_dir() + "/" + name;
    } else {
        path = k32::program_dir() + "/" + name;
    }
    if (is_program(path, out))
        return true;
    return ends_with_exe(path) && is_program(path.substr(0, path.size() - 4), out);
}

/* The program part of a command line: quoted, or up to the first blank. */
std::string first_token(const std::string &line)
{
    if (!line.empty() && line[0] == '"') {
        size_t end = line.find('"', 1);
        return line.substr(1, end == std::string::npos ? std::string::npos : end - 1);
    }
    return line.substr(0, line.find_first_of(" \t"));
}

/* ---- what the child gets ---- */

/* The parts of a request that differ between the A and W forms. */
struct Request {
    std::string program;  /* as named by the caller */
    std::string command_a;
    base::wstring command_w;
    k32::HandOffString desktop, title;
    const void *environment;
    bool wide_environment;
    k32::HandOffString directory;
};

template <class C>
k32::HandOffString text_of(const C *s)
{
    k32::HandOffString t;
    t.null = !s;
    if constexpr (sizeof(C) == 1) {
        if (s)
            t.a = s, t.w = base::ansi_to_wide(s);
    } else {
        if (s)
            t.w = s, t.a = base::wide_to_ansi(s);
    }
    return t;
}

template <class C>
base::wstring block_of(const C *p)
{
    base::wstring block;
    while (*p) {
        size_t n = 0;
        while (p[n])
            n++;
        if constexpr (sizeof(C) == 1)
            block += base::ansi_to_wide(std::string_view(p, n));
        else
            block.append(p, n);
        block.push_back(0);
        p += n + 1;
    }
    block.push_back(0);
    return block;
}

/* Descriptors the call owns until the child has its copies. */
struct Fds {
    std::vector<int> list;
    ~Fds()
    {
        for (int fd : list)
            if (fd >= 0)
                close(fd);
    }
    /* A copy of a descriptor, or -1. */
    int copy(int fd)
    {
        int c = fd < 0 ? -1 : fcntl(fd, F_DUPFD_CLOEXEC, 0);
        list.push_back(c);
        return c;
    }
    int keep(int fd)
    {
        list.push_back(fd);
        return fd;
    }
};

/* A descriptor the parent keeps once the child runs. */
struct Owned {
    int fd = -1;
    ~Owned()
    {
        if (fd >= 0)
            close(fd);
    }
    int release() { return std::exchange(fd, -1); }
};

bool is_directory(const std::string &host)
{
    struct stat st;
    return stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

DWORD child_directory(LPCWSTR dir, base::wstring &out)
{
    if (!dir) {
        out = k32::current_dir();
        return 0;
    }
    std::string host;
    if (k32::resolve(dir, k32::Lookup::existing, host, &out) || !is_directory(host))
        return ERROR_DIRECTORY;
    if (out.size() > 3 && out.back() == '\\')
        out.pop_back();
    return 0;
}

void add_inherited(k32::HandOff &h, Fds &fds, std::vector<int> &sources)
{
    k32::handle_for_each([&](HANDLE value, const k32::HandleEntry &e) {
        if (!(e.flags & HANDLE_FLAG_INHERIT))
            return;
        k32::InheritedObject rec;
        if (!e.object->inherit(rec)) {
            int fd = e.object->host_fd();
            if (fd < 0)
                return; /* nothing of it can reach another process */
            rec.kind = "stream";
            rec.fds = {fd};
        }
        k32::HandOff::Handle out{(DWORD)(uintptr_t)value, e.access, e.flags, {rec.kind, rec.data, {}}};
        for (int fd : rec.fds) {
            out.object.fds.push_back((int)sources.size());
            sources.push_back(fds.copy(fd));
        }
        h.handles.push_back(std::move(out));
    });
}

/* The host descriptor behind a standard handle that the child is given. */
int std_source(HANDLE h)
{
    k32::HandleEntry e;
    DWORD error = GetLastError();
    int fd = k32::handle_lookup(h, &e) ? e.object->host_fd() : -1;
    SetLastError(error);
    return fd;
}

std::vector<std::string> environment_for_host(const base::wstring &block)
{
    std::vector<std::string> env;
    for (size_t i = 0; i < block.size() && block[i];) {
        size_t end = block.find(char16_t(0), i);
        env.push_back(base::wide_to_utf8(base::wstring_view(block).substr(i, end - i)));
        i = end + 1;
    }
    return env;
}

/* Moves a descriptor above every number the child's layout uses, so that
   putting one in place never overwrites another still to be placed. */
int lift(int fd, int limit, Fds &fds)
{
    if (fd < 0 || fd >= limit)
        return fd;
    return fds.keep(fcntl(fd, F_DUPFD_CLOEXEC, limit));
}

/* The record's account of the start: everything but descriptors. */
void describe_start(const Request &req, const STARTUPINFOA *si, DWORD flags, k32::HandOff &h)
{
    h.machine_root = k32::machine_root();
    for (char **e = environ; e && *e; e++)
        if (!strncmp(*e, "VORQ_", 5))
            h.machine_settings.push_back(*e);
    h.launch_dir = k32::launch_dir();
    h.command_line_a = req.command_a;
    h.command_line_w = req.command_w;
    h.desktop = req.desktop;
    h.title = req.title;
    h.x = si->dwX, h.y = si->dwY, h.x_size = si->dwXSize, h.y_size = si->dwYSize;
    h.x_chars = si->dwXCountChars, h.y_chars = si->dwYCountChars, h.fill = si->dwFillAttribute;
    h.flags = si->dwFlags, h.show = si->wShowWindow;
    h.std_handles[0] = (DWORD)(uintptr_t)si->hStdInput;
    h.std_handles[1] = (DWORD)(uintptr_t)si->hStdOutput;
    h.std_handles[2] = (DWORD)(uintptr_t)si->hStdError;
    h.creation_flags = flags;
    if (!req.environment)
        h.environment = k32::env_block();
    else if (req.wide_environment)
        h.environment = block_of((const WCHAR *)req.environment);
    else
        h.environment = block_of((const char *)req.environment);
}

/* The descriptors the child gets beside the record; the parent keeps the
   other ends of the gate and the debug socket.  Returns an error code. */
DWORD pass_descriptors(BOOL inherit, DWORD flags, k32::HandOff &h, Fds &fds, Owned &gate, Owned &debug)
{
    std::vector<int> sources; /* by descriptor index */
    if (inherit)
        add_inherited(h, fds, sources);
    if (!(flags & (DETACHED_PROCESS | CREATE_NEW_CONSOLE))) {
        int con = k32::console_share_fd();
        if (con >= 0) {
            h.console = (int)sources.size();
            sources.push_back(fds.copy(con));
        }
    }
    int p[2];
    if (flags & CREATE_SUSPENDED) {
        if (pipe2(p, O_CLOEXEC) != 0)
            return base::error_from_errno(errno);
        gate.fd = p[1];
        h.gate = (int)sources.size();
        sources.push_back(fds.keep(p[0]));
    }
    if (flags & (DEBUG_PROCESS | DEBUG_ONLY_THIS_PROCESS)) {
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, p) != 0)
            return base::error_from_errno(errno);
        debug.fd = p[0];
        h.debug = (int)sources.size();
        sources.push_back(fds.keep(p[1]));
    }
    for (int fd : sources)
        if (fd < 0)
            return ERROR_TOO_MANY_OPEN_FILES;
    h.fds = sources;
    return 0;
}

/* Starts the program with the record at its place, the passed descriptors
   after it, the standard descriptors given (-1 keeps ours) and nothing
   else open.  Returns an errno value. */
int spawn(const std::string &program, const k32::HandOff &h, const int std_fds[3], Fds &fds, pid_t *pid)
{
    std::string record = k32::handoff_encode(h);
    int record_fd = fds.keep(memfd_create("vorq-hand-off", MFD_CLOEXEC));
    if (record_fd < 0 || write(record_fd, record.data(), record.size()) != (ssize_t)record.size() ||
        lseek(record_fd, 0, SEEK_SET) != 0)
        return record_fd < 0 ? errno : EIO;

    int limit = k32::handoff_first_fd + (int)h.fds.size();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, lift(record_fd, limit, fds), k32::handoff_record_fd);
    for (size_t i = 0; i < h.fds.size(); i++)
        posix_spawn_file_actions_adddup2(&actions, lift(h.fds[i], limit, fds), k32::handoff_first_fd + (int)i);
    for (int i = 0; i < 3; i++)
        if (std_fds[i] >= 0)
            posix_spawn_file_actions_adddup2(&actions, lift(std_fds[i], limit, fds), i);
    posix_spawn_file_actions_addclosefrom_np(&actions, limit);

    /* The child starts with no signal blocked and the pipe signal at its
       default; its start-up sets what the layer wants. */
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, pipe_signal;
    sigemptyset(&none);
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &pipe_signal);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::vector<std::string> env = environment_for_host(h.environment);
    std::vector<char *> envp;
    for (auto &e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string marker = k32::handoff_argument;
    char *argv[] = {(char *)program.c_str(), marker.data(), nullptr};
    int err = posix_spawn(pid, program.c_str(), &actions, &attr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    return err;
}

BOOL create_process(const Request &req, LPSECURITY_ATTRIBUTES psa, LPSECURITY_ATTRIBUTES tsa, BOOL inherit,
                    DWORD flags, const STARTUPINFOA *si, LPPROCESS_INFORMATION pi)
{
    if (!si || !pi || ((flags & DETACHED_PROCESS) && (flags & CREATE_NEW_CONSOLE))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::string program;
    if (!find_program(req.program, program)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    k32::HandOff h;
    if (DWORD err = child_directory(req.directory.null ? nullptr : req.directory.w.c_str(), h.current_dir)) {
        SetLastError(err);
        return FALSE;
    }
    describe_start(req, si, flags, h);
    Fds fds;
    Owned gate, debug;
    if (DWORD err = pass_descriptors(inherit, flags, h, fds, gate, debug)) {
        SetLastError(err);
        return FALSE;
    }
    /* The standard handles given become the child's standard descriptors,
       where they have one (a console handle has none). */
    int std_fds[3] = {-1, -1, -1};
    if (inherit && (si->dwFlags & STARTF_USESTDHANDLES)) {
        HANDLE given[3] = {si->hStdInput, si->hStdOutput, si->hStdError};
        for (int i = 0; i < 3; i++)
            std_fds[i] = fds.copy(std_source(given[i]));
    }
    pid_t pid = -1;
    if (int err = spawn(program, h, std_fds, fds, &pid)) {
        SetLastError(base::error_from_errno(err));
        return FALSE;
    }

    if (!k32::watch_child(pid, flags & CREATE_SUSPENDED, gate.release(), debug.fd, psa && psa->bInheritHandle,
                          tsa && tsa->bInheritHandle, pi)) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return FALSE;
    }
    debug.release();
    return TRUE;
}

/* The A and W forms: each text is taken in both widths. */
template <class C, class StartupInfo>
BOOL create(const C *app, const C *cmdline, LPSECURITY_ATTRIBUTES psa, LPSECURITY_ATTRIBUTES tsa, BOOL inherit,
            DWORD flags, LPVOID env, const C *dir, StartupInfo *si, LPPROCESS_INFORMATION pi)
{
    if (!app && !cmdline) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Request req;
    k32::HandOffString command = text_of(cmdline ? cmdline : app);
    req.command_a = command.a;
    req.command_w = command.w;
    req.program = app ? text_of(app).a : first_token(req.command_a);
    if (si) {
        req.desktop = text_of(si->lpDesktop);
        req.title = text_of(si->lpTitle);
    }
    req.environment = env;
    req.wide_environment = flags & CREATE_UNICODE_ENVIRONMENT;
    req.directory = text_of(dir);
    /* The fields after the strings have the same layout in both forms. */
    return create_process(req, psa, tsa, inherit, flags, (const STARTUPINFOA *)si, pi);
}

} // namespace

BOOL WINAPI CreateProcessA(LPCSTR app, LPSTR cmdline, LPSECURITY_ATTRIBUTES psa, LPSECURITY_ATTRIBUTES tsa,
                           BOOL inherit, DWORD flags, LPVOID env, LPCSTR dir, LPSTARTUPINFOA si,
                           LPPROCESS_INFORMATION pi)
{
    return create(app, cmdline, psa, tsa, inherit, flags, env, dir, si, pi);
}

BOOL WINAPI CreateProcessW(LPCWSTR app, LPWSTR cmdline, LPSECURITY_ATTRIBUTES psa, LPSECURITY_ATTRIBUTES tsa,
                           BOOL inherit, DWORD flags, LPVOID env, LPCWSTR dir, LPSTARTUPINFOW si,
                           LPPROCESS_INFORMATION pi)
{
    return create(app, cmdline, psa, tsa, inherit, flags, env, dir, si, pi);
}
