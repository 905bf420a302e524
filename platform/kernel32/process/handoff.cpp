/* The record a parent hands to its child. */
#include "process/process.h"
#include "base/text.h"

#include <errno.h>
#include <fcntl.h>
#include <stdint.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>
#include <windows.h>

#include <string>
#include <string_view>
#include <utility>

// Turns a HandOff into one flat byte string and back. The parent's spawn() writes the encoded form
// to the record descriptor, and handoff_decode rebuilds the structure from such bytes. The fields
// carry no tags or names, so the encoder and decoder must visit them in exactly the same order; a
// change to one needs the same change in the other. Reader remembers a failed read in a flag that
// is never set back, which lets the decoder run through many fields and judge the result at the
// end.
const char k32::handoff_argument[] = "--vorq-child";

namespace {

const char magic[] = "vorq hand-off 1";

/* Fields are written in a fixed order: numbers as four bytes, strings as
   a length and their bytes. */
struct Writer {
    std::string out;
    void u32(uint32_t v) { out.append((const char *)&v, 4); }
    void bytes(std::string_view s)
    {
        u32((uint32_t)s.size());
        out.append(s);
    }
    // The length counts bytes, not characters: two characters go out as the number 4 and four
    // bytes.
    void wide(base::wstring_view s) { bytes(std::string_view((const char *)s.data(), s.size() * 2)); }
    void text(const k32::HandOffString &s)
    {
        // The null flag travels apart from the text, so a string that was not given stays distinct
        // from an empty one.
        u32(s.null);
        bytes(s.a);
        wide(s.w);
    }
};

/* Every read is bounded by the record; a short or malformed record fails. */
struct Reader {
    std::string_view in;
    bool good = true;
    uint32_t u32()
    {
        uint32_t v = 0;
        if (in.size() < 4) {
            good = false;
            return 0;
        }
        memcpy(&v, in.data(), 4);
        in.remove_prefix(4);
        return v;
    }
    std::string bytes()
    {
        uint32_t n = u32();
        // Checked before substr, which would quietly shorten the string: a length of 10 with 6
        // bytes left fails.
        if (!good || n > in.size()) {
            good = false;
            return {};
        }
        std::string s(in.substr(0, n));
        in.remove_prefix(n);
        return s;
    }
    base::wstring wide()
    {
        std::string b = bytes();
        base::wstring w(b.size() / 2, 0);
        memcpy(w.data(), b.data(), w.size() * 2);
        return w;
    }
    void text(k32::HandOffString &s)
    {
        s.null = u32() != 0;
        s.a = bytes();
        s.w = wide();
    }
    int index(size_t count)
    {
        int32_t v = (int32_t)u32();
        // -1 stands for no descriptor. With a count of 3, -1 to 2 pass, while 3 and -2 fail.
        if (v < -1 || (v >= 0 && (size_t)v >= count))
            good = false;
        return v;
    }
};

} // namespace

std::string k32::handoff_encode(const HandOff &h)
{
    Writer w;
    w.out = magic;
    w.bytes(h.machine_root);
    w.u32(h.machine_settings.size());
    for (auto &m : h.machine_settings)
        w.bytes(m);
    w.bytes(h.launch_dir);
    w.bytes(h.command_line_a);
    w.wide(h.command_line_w);
    w.text(h.desktop);
    w.text(h.title);
    for (DWORD v : {h.x, h.y, h.x_size, h.y_size, h.x_chars, h.y_chars, h.fill, h.flags, (DWORD)h.show})
        w.u32(v);
    for (DWORD v : h.std_handles)
        w.u32(v);
    w.u32(h.creation_flags);
    w.wide(h.environment);
    w.wide(h.current_dir);
    // Only the count is written, as the parent's numbers mean nothing in the child; spawn() places
    // descriptor i at handoff_first_fd + i.
    w.u32(h.fds.size());
    for (int i : {h.console, h.gate, h.debug})
        w.u32((uint32_t)i);
    w.u32(h.handles.size());
    for (auto &e : h.handles) {
        w.u32(e.value);
        w.u32(e.access);
        w.u32(e.flags);
        w.bytes(e.object.kind);
        w.bytes(e.object.data);
        w.u32(e.object.fds.size());
        for (int i : e.object.fds)
            w.u32((uint32_t)i);
    }
    return w.out;
}

bool k32::handoff_decode(std::string_view bytes, HandOff &h)
{
    if (bytes.substr(0, sizeof magic - 1) != magic)
        return false;
    Reader r{bytes.substr(sizeof magic - 1)};
    h.machine_root = r.bytes();
    size_t settings = r.u32();
    // Testing good ends the loop at the first failed read, however large the count claims to be.
    for (size_t i = 0; r.good && i < settings; i++)
        h.machine_settings.push_back(r.bytes());
    h.launch_dir = r.bytes();
    h.command_line_a = r.bytes();
    h.command_line_w = r.wide();
    r.text(h.desktop);
    r.text(h.title);
    for (DWORD *v : {&h.x, &h.y, &h.x_size, &h.y_size, &h.x_chars, &h.y_chars, &h.fill, &h.flags})
        *v = r.u32();
    h.show = (WORD)r.u32();
    for (DWORD &v : h.std_handles)
        v = r.u32();
    h.creation_flags = r.u32();
    h.environment = r.wide();
    h.current_dir = r.wide();
    size_t fd_count = r.u32();
    // The closing loop reads nothing from the record, so a short record would not stop it; this
    // limit bounds it.
    if (fd_count > 1024)
        return false;
    h.console = r.index(fd_count);
    h.gate = r.index(fd_count);
    h.debug = r.index(fd_count);
    size_t count = r.u32();
    for (size_t i = 0; r.good && i < count; i++) {
        HandOff::Handle e;
        e.value = r.u32();
        e.access = r.u32();
        e.flags = r.u32();
        e.object.kind = r.bytes();
        e.object.data = r.bytes();
        size_t n = r.u32();
        for (size_t j = 0; r.good && j < n; j++) {
            int index = r.index(fd_count);
            // index() lets -1 through, but a descriptor listed for a handle must exist.
            if (index < 0)
                return false;
            e.object.fds.push_back(index);
        }
        h.handles.push_back(std::move(e));
    }
    h.fds.clear();
    for (size_t i = 0; i < fd_count; i++)
        h.fds.push_back(handoff_first_fd + (int)i);
    // On failure h may be partly filled.
    return r.good;
}
