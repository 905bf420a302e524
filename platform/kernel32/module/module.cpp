/* Modules: the program and the layer's libraries, which are shared objects
   named "<library>.so" beside the program.  A module's handle is its load
   address. */
#include "module/module.h"
#include "path/path.h"
#include "base/text.h"

#include <dlfcn.h>
#include <elf.h>
#include <limits.h>
#include <link.h>
#include <stdint.h>
#include <string.h>
#include <unistd.h>
#include <windows.h>

#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Module {
    HMODULE base;
    std::string path;  /* host path; empty for the program */
    std::string name;  /* lower-case base name without extension */
    void *dl;          /* dlopen handle */
};

std::mutex modules_lock;
std::deque<Module> modules; /* stable addresses */

std::string lower(std::string s)
{
    for (auto &c : s)
        if (c >= 'A' && c <= 'Z')
            c += 32;
    return s;
}

/* The library a name means: directory and case dropped, ".dll" or ".drv"
   optional. */
std::string module_name(std::string_view given)
{
    size_t cut = given.find_last_of("\\/");
    std::string n = lower(std::string(cut == std::string_view::npos ? given : given.substr(cut + 1)));
    for (const char *ext : {".dll", ".drv", ".so", ".exe"}) {
        size_t l = strlen(ext);
        if (n.size() > l && n.compare(n.size() - l, l, ext) == 0) {
            n.resize(n.size() - l);
            break;
        }
    }
    while (!n.empty() && n.back() == '.')
        n.pop_back();
    return n;
}

struct BaseQuery {
    const char *path; /* nullptr: the program */
    HMODULE base;
};

int find_base(struct dl_phdr_info *info, size_t, void *data)
{
    auto *q = (BaseQuery *)data;
    bool match = q->path ? (info->dlpi_name && strcmp(info->dlpi_name, q->path) == 0)
                         : (!info->dlpi_name || !*info->dlpi_name);
    if (!match)
        return 0;
    for (int i = 0; i < info->dlpi_phnum; i++) {
        if (info->dlpi_phdr[i].p_type == PT_LOAD) {
            uintptr_t a = info->dlpi_addr + info->dlpi_phdr[i].p_vaddr;
            q->base = (HMODULE)(a & ~(uintptr_t)0xfff);
            return 1;
        }
    }
    return 0;
}

HMODULE base_of(const char *path)
{
    BaseQuery q{path, nullptr};
    dl_iterate_phdr(find_base, &q);
    return q.base;
}

Module *find_by_name(const std::string &name)
{
    for (auto &m : modules)
        if (m.name == name)
            return &m;
    return nullptr;
}

Module *find_by_base(HMODULE base)
{
    for (auto &m : modules)
        if (m.base == base)
            return &m;
    return nullptr;
}

void init_program()
{
    if (!modules.empty())
        return;
    std::string exe = k32::program_path();
    size_t slash = exe.rfind('/');
    modules.push_back({base_of(nullptr), "", module_name(exe.substr(slash + 1)), dlopen(nullptr, RTLD_NOW)});
}

/* Finds the library, opening it unless load is false and the host has not
   loaded it yet. */
Module *open_library(const std::string &name, bool load)
{
    init_program();
    if (Module *m = find_by_name(name))
        return m;
    std::string path = k32::program_dir() + "/" + name + ".so";
    if (access(path.c_str(), R_OK) != 0)
        return nullptr;
    void *dl = dlopen(path.c_str(), load ? RTLD_NOW : RTLD_NOW | RTLD_NOLOAD);
    if (!dl)
        return nullptr;
    struct link_map *lm = nullptr;
    dlinfo(dl, RTLD_DI_LINKMAP, &lm);
    HMODULE base = base_of(lm ? lm->l_name : path.c_str());
    modules.push_back({base, path, name, dl});
    return &modules.back();
}

} // namespace

const std::string &k32::program_path()
{
    static const std::string path = [] {
        char buf[PATH_MAX];
        ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
        return n > 0 ? std::string(buf, n) : std::string();
    }();
    return path;
}

const std::string &k32::program_dir()
{
    static const std::string dir = [] {
        const std::string &p = program_path();
        size_t slash = p.rfind('/');
        return slash == std::string::npos ? std::string() : p.substr(0, slash ? slash : 1);
    }();
    return dir;
}

HMODULE WINAPI LoadLibraryExA(LPCSTR name, HANDLE, DWORD)
{
    if (!name || !*name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::lock_guard g(modules_lock);
    Module *m = open_library(module_name(name), true);
    if (!m) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    return m->base;
}

HMODULE WINAPI LoadLibraryA(LPCSTR name) { return LoadLibraryExA(name, nullptr, 0); }

HMODULE WINAPI LoadLibraryExW(LPCWSTR name, HANDLE file, DWORD flags)
{
    if (!name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return LoadLibraryExA(base::wide_to_ansi(name).c_str(), file, flags);
}

HMODULE WINAPI LoadLibraryW(LPCWSTR name) { return LoadLibraryExW(name, nullptr, 0); }

BOOL WINAPI FreeLibrary(HMODULE h)
{
    std::lock_guard g(modules_lock);
    init_program();
    Module *m = find_by_base(h);
    if (!m) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return FALSE;
    }
    /* Libraries stay mapped: callers may keep function pointers past the
       last FreeLibrary, and the program links most of them anyway. */
    return TRUE;
}

HMODULE WINAPI GetModuleHandleA(LPCSTR name)
{
    std::lock_guard g(modules_lock);
    init_program();
    if (!name)
        return modules[0].base;
    Module *m = open_library(module_name(name), false);
    if (!m) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    return m->base;
}

HMODULE WINAPI GetModuleHandleW(LPCWSTR name)
{
    if (!name)
        return GetModuleHandleA(nullptr);
    return GetModuleHandleA(base::wide_to_ansi(name).c_str());
}

FARPROC WINAPI GetProcAddress(HMODULE h, LPCSTR name)
{
    {
        std::lock_guard g(modules_lock);
        init_program();
        if (!find_by_base(h ? h : modules[0].base)) {
            SetLastError(ERROR_MOD_NOT_FOUND);
            return nullptr;
        }
    }
    if (IS_INTRESOURCE(name)) {
        /* Libraries that export by ordinal publish a table of their own
           (the module's own: not one of a library it links). */
        typedef FARPROC (*ordinal_lookup)(WORD);
        auto lookup = (ordinal_lookup)k32::module_symbol(h, "__vorq_ordinal");
        FARPROC f = lookup ? lookup(LOWORD(name)) : nullptr;
        if (!f)
            SetLastError(ERROR_PROC_NOT_FOUND);
        return f;
    }
    /* Names reserved to the implementation are the layer's own entry
       points: "__" names, and C++ names, which are mangled to "_Z...". */
    bool reserved = name[0] == '_' && (name[1] == '_' || (name[1] >= 'A' && name[1] <= 'Z'));
    void *sym = reserved ? nullptr : k32::module_symbol(h, name);
    if (!sym)
        SetLastError(ERROR_PROC_NOT_FOUND);
    return (FARPROC)sym;
}

void *k32::module_symbol(HMODULE h, const char *name)
{
    void *dl;
    HMODULE base;
    {
        std::lock_guard g(modules_lock);
        init_program();
        Module *m = find_by_base(h ? h : modules[0].base);
        if (!m)
            return nullptr;
        dl = m->dl;
        base = m->base;
    }
    void *sym = dlsym(dl, name);
    Dl_info info;
    if (sym && (!dladdr(sym, &info) || (HMODULE)((uintptr_t)info.dli_fbase & ~(uintptr_t)0xfff) != base))
        sym = nullptr; /* found in another module that this one uses */
    return sym;
}

DWORD WINAPI GetModuleFileNameW(HMODULE h, LPWSTR buf, DWORD size)
{
    std::string host;
    {
        std::lock_guard g(modules_lock);
        init_program();
        Module *m = find_by_base(h ? h : modules[0].base);
        if (!m) {
            SetLastError(ERROR_MOD_NOT_FOUND);
            return 0;
        }
        host = m->path.empty() ? k32::program_path() : m->path;
    }
    /* The program and its libraries live outside the machine; they are
       named by their host path. */
    base::wstring name = k32::windows_path_of(host);
    if (name.empty())
        name = base::utf8_to_wide(host);
    if (size == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    DWORD n = (DWORD)name.size();
    if (n >= size) {
        memcpy(buf, name.data(), (size - 1) * sizeof(WCHAR));
        buf[size - 1] = 0;
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return size;
    }
    memcpy(buf, name.data(), n * sizeof(WCHAR));
    buf[n] = 0;
    return n;
}

DWORD WINAPI GetModuleFileNameA(HMODULE h, LPSTR buf, DWORD size)
{
    std::vector<WCHAR> w(size + 1);
    DWORD n = GetModuleFileNameW(h, w.data(), size);
    if (n == 0)
        return 0;
    std::string a = base::wide_to_ansi(base::wstring_view(w.data(), n));
    memcpy(buf, a.data(), a.size());
    if (n < size)
        buf[n] = 0;
    return n;
}
