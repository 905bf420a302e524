/* The settings' values and their texts in the registry: each setting is
   read from the store on its first use, and a change that asks for it is
   written there before the process takes it, so the store never holds less
   than what was reported as saved. */
#include "sysparams/sysparams.h"

#include "advapi32/layer.h"
#include "base/case.h"

#include <winreg.h>

#include <charconv>
#include <climits>
#include <mutex>
#include <string>

namespace {

/* How a value is written: a decimal number, a flag as "1" or "0", a flag
   as "Yes" or "No", or a size in pixels as the registry's window metrics
   keep it, in twips (-15 per pixel; a positive text is taken as pixels). */
enum class Form : unsigned char { number, flag, yes_no, twips };

struct Entry {
    const char16_t *key;
    const char16_t *name;
    Form form;
    int initial;
    int minimum;
};

constexpr const char16_t *desktop = u"Control Panel\\Desktop";
constexpr const char16_t *keyboard = u"Control Panel\\Keyboard";
constexpr const char16_t *mouse = u"Control Panel\\Mouse";
constexpr const char16_t *window_metrics = u"Control Panel\\Desktop\\WindowMetrics";

/* In the order of wm::Setting. */
constexpr Entry entries[] = {
    {u"Control Panel\\Sound", u"Beep", Form::yes_no, 1, INT_MIN},
    {mouse, u"MouseThreshold1", Form::number, 6, INT_MIN},
    {mouse, u"MouseThreshold2", Form::number, 10, INT_MIN},
    {mouse, u"MouseSpeed", Form::number, 1, INT_MIN},
    {keyboard, u"KeyboardSpeed", Form::number, 31, INT_MIN},
    {keyboard, u"KeyboardDelay", Form::number, 1, INT_MIN},
    {desktop, u"ScreenSaveTimeOut", Form::number, 900, INT_MIN},
    {desktop, u"ScreenSaveActive", Form::flag, 1, INT_MIN},
    {window_metrics, u"IconSpacing", Form::twips, 75, 32},
    {window_metrics, u"IconVerticalSpacing", Form::twips, 75, 32},
    {window_metrics, u"IconTitleWrap", Form::flag, 1, INT_MIN},
    {u"Software\\Microsoft\\Windows NT\\CurrentVersion\\Windows", u"MenuDropAlignment", Form::flag, 0, INT_MIN},
    {mouse, u"DoubleClickWidth", Form::number, 4, INT_MIN},
    {mouse, u"DoubleClickHeight", Form::number, 4, INT_MIN},
    {mouse, u"DoubleClickSpeed", Form::number, 500, INT_MIN},
    {mouse, u"SwapMouseButtons", Form::flag, 0, INT_MIN},
    {desktop, u"DragFullWindows", Form::flag, 1, INT_MIN},
    {u"Control Panel\\Accessibility\\ShowSounds", u"On", Form::flag, 0, INT_MIN},
    {mouse, u"MouseHoverWidth", Form::number, 4, INT_MIN},
    {mouse, u"MouseHoverHeight", Form::number, 4, INT_MIN},
    {mouse, u"MouseHoverTime", Form::number, 400, INT_MIN},
    {desktop, u"WheelScrollLines", Form::number, 3, INT_MIN},
    {desktop, u"MenuShowDelay", Form::number, 400, INT_MIN},
};
static_assert(sizeof entries / sizeof entries[0] == (size_t)wm::Setting::count);

constexpr const char16_t *wallpaper_name = u"Wallpaper";

struct Slot {
    bool loaded;
    int value;
};

std::mutex guard;
Slot slots[(size_t)wm::Setting::count];
bool wallpaper_loaded;
/* Never destroyed: another thread may still end, or call in, while the
   process exits and runs the destructors. */
base::wstring &wallpaper_path = *new base::wstring;

int kept(const Entry &e, int value)
{
    if (e.form == Form::flag || e.form == Form::yes_no)
        return value != 0;
    return value < e.minimum ? e.minimum : value;
}

base::wstring text_of(const Entry &e, int value)
{
    switch (e.form) {
    case Form::flag: return value ? u"1" : u"0";
    case Form::yes_no: return value ? u"Yes" : u"No";
    case Form::twips: return base::to_wide(std::to_string(-15LL * value));
    case Form::number: break;
    }
    return base::to_wide(std::to_string(value));
}

/* A text value of the store, up to its first terminator; false for a
   missing value or one of another type. */
bool read_text(const char16_t *key, const char16_t *name, base::wstring &text)
{
    DWORD type = 0;
    std::string data;
    if (advapi32::registry_read(key, name, type, data) || (type != REG_SZ && type != REG_EXPAND_SZ))
        return false;
    text.assign(data.size() / 2, 0);
    data.copy((char *)text.data(), text.size() * 2);
    size_t end = text.find(u'\0');
    if (end != base::wstring::npos)
        text.resize(end);
    return true;
}

bool parse_number(const base::wstring &text, long long &value)
{
    std::string ascii;
    for (char16_t c : text) {
        if (c > 0x7f)
            return false;
        ascii += (char)c;
    }
    const char *end = ascii.data() + ascii.size();
    auto [at, error] = std::from_chars(ascii.data(), end, value);
    return error == std::errc() && at == end && value >= INT_MIN && value <= INT_MAX;
}

/* What a stored text says, or the setting's default when it says nothing
   the setting can hold. */
int parse(const Entry &e, const base::wstring &text)
{
    if (e.form == Form::yes_no) {
        if (base::equal_nocase(text, u"Yes"))
            return 1;
        return base::equal_nocase(text, u"No") ? 0 : e.initial;
    }
    long long n;
    if (!parse_number(text, n))
        return e.initial;
    if (e.form == Form::twips && n < 0)
        n = (-n + 7) / 15;
    return kept(e, (int)n);
}

/* Lock held. */
int load(wm::Setting which)
{
    Slot &slot = slots[(size_t)which];
    if (!slot.loaded) {
        const Entry &e = entries[(size_t)which];
        base::wstring text;
        slot.value = read_text(e.key, e.name, text) ? parse(e, text) : e.initial;
        slot.loaded = true;
    }
    return slot.value;
}

DWORD write_text(const char16_t *key, const char16_t *name, const base::wstring &text)
{
    return advapi32::registry_write(key, name, REG_SZ, text.c_str(), (text.size() + 1) * sizeof(char16_t));
}

} // namespace

int wm::setting(Setting which)
{
    std::lock_guard<std::mutex> lock(guard);
    return load(which);
}

DWORD wm::change_settings(const Setting *which, const int *values, size_t n, bool persist)
{
    std::lock_guard<std::mutex> lock(guard);
    if (persist) {
        for (size_t i = 0; i < n; i++) {
            const Entry &e = entries[(size_t)which[i]];
            if (DWORD error = write_text(e.key, e.name, text_of(e, kept(e, values[i]))))
                return error;
        }
    }
    for (size_t i = 0; i < n; i++)
        slots[(size_t)which[i]] = {true, kept(entries[(size_t)which[i]], values[i])};
    return 0;
}

base::wstring wm::wallpaper()
{
    std::lock_guard<std::mutex> lock(guard);
    if (!wallpaper_loaded) {
        if (!read_text(desktop, wallpaper_name, wallpaper_path))
            wallpaper_path.clear();
        wallpaper_loaded = true;
    }
    return wallpaper_path;
}

DWORD wm::change_wallpaper(base::wstring_view path, bool persist)
{
    std::lock_guard<std::mutex> lock(guard);
    base::wstring text(path);
    if (persist)
        if (DWORD error = write_text(desktop, wallpaper_name, text))
            return error;
    wallpaper_path = std::move(text);
    wallpaper_loaded = true;
    return 0;
}
