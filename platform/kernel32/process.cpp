/* The current process: start-up, command line, standard handles, exit. */
#include "k32.h"

#include <sys/stat.h>
#include <stdio.h>
#include <unistd.h>

#include <vector>

namespace {

struct Process : k32::Object {
    DWORD id;
    explicit Process(DWORD i) : id(i) {}
    bool waitable() const override { return true; }
    bool signaled() override { return false; } /* we are running */
};

std::string command_line_a;
k32::wstring command_line_w;
HANDLE std_handles[3];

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

} // namespace

/* The run-time's rules for splitting a command line: the program name ends
   at the next quote or blank; after it, 2n backslashes before a quote give n
   backslashes and the quote opens or closes a quoted part, 2n+1 give n and a
   literal quote, and other backslashes are literal. */
std::vector<std::string> k32_split_command_line(const std::string &line)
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

/* Called by the start-up code before the program's main. */
extern "C" DECLSPEC_EXPORT void __vorq_startup(int *argc, char ***argv)
{
    k32::machine_root();
    k32::current_dir();
    std::string line;
    for (int i = 0; i < *argc; i++) {
        if (i)
            line.push_back(' ');
        line += quote((*argv)[i]);
    }
    command_line_a = line;
    command_line_w = k32::ansi_to_wide(line);
    make_std_handles();
}

k32::Ref<k32::Object> k32::current_process_object()
{
    static Process *self = [] {
        auto *p = new Process(GetCurrentProcessId());
        object_ref(p); /* lives as long as the process */
        return p;
    }();
    return Ref<Object>(self);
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
