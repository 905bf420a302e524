/* Serial ports: device-control texts turned into a DCB and timeouts, and
   the ports' default configuration.  The machine has no serial ports
   unless the setting VORQ_SERIAL_PORTS names some ("COM1,COM3"); no device
   is ever opened. */
#include "base/case.h"
#include "base/text.h"

#include <stdlib.h>
#include <string.h>
#include <windows.h>

namespace {

bool is_digit(WCHAR c) { return c >= '0' && c <= '9'; }

/* A cursor over a device-control text. */
struct Text {
    base::wstring_view s;
    size_t i = 0;

    bool end() const { return i >= s.size(); }
    WCHAR peek() const { return end() ? 0 : s[i]; }
    void blanks()
    {
        while (peek() == ' ')
            i++;
    }
    bool take(WCHAR c)
    {
        if (end() || base::upcase(s[i]) != base::upcase(c))
            return false;
        i++;
        return true;
    }
    /* A run of characters up to a blank, a comma or the end. */
    base::wstring_view token()
    {
        size_t start = i;
        while (!end() && s[i] != ' ' && s[i] != ',')
            i++;
        return s.substr(start, i - start);
    }
};

/* A decimal number that fits 32 bits, the whole of t. */
bool number(base::wstring_view t, DWORD *v)
{
    if (t.empty())
        return false;
    unsigned long long n = 0;
    for (WCHAR c : t) {
        if (!is_digit(c))
            return false;
        n = n * 10 + (c - '0');
        if (n > 0xffffffffULL)
            return false;
    }
    *v = (DWORD)n;
    return true;
}

/* Baud rates may be written by their first two digits. */
DWORD expand_baud(DWORD b)
{
    switch (b) {
    case 11: return 110;
    case 15: return 150;
    case 30: return 300;
    case 60: return 600;
    case 12: return 1200;
    case 24: return 2400;
    case 48: return 4800;
    case 96: return 9600;
    case 19: return 19200;
    default: return b;
    }
}

bool baud(base::wstring_view t, DCB &d)
{
    DWORD b;
    if (!number(t, &b))
        return false;
    d.BaudRate = expand_baud(b);
    return true;
}

bool parity(base::wstring_view t, DCB &d)
{
    static const char letters[] = "NOEMS"; /* in the order of NOPARITY.. */
    if (t.size() != 1 || !t[0] || t[0] > 0x7f)
        return false;
    const char *p = strchr(letters, (char)base::upcase(t[0]));
    if (!p)
        return false;
    d.Parity = (BYTE)(p - letters);
    return true;
}

bool data_bits(base::wstring_view t, DCB &d)
{
    DWORD n;
    if (!number(t, &n) || n < 5 || n > 8)
        return false;
    d.ByteSize = (BYTE)n;
    return true;
}

bool stop_bits(base::wstring_view t, DCB &d)
{
    if (t == u"1")
        d.StopBits = ONESTOPBIT;
    else if (t == u"1.5")
        d.StopBits = ONE5STOPBITS;
    else if (t == u"2")
        d.StopBits = TWOSTOPBITS;
    else
        return false;
    return true;
}

/* One of the words a setting allows; its value is the word's index. */
bool choice(base::wstring_view t, std::initializer_list<base::wstring_view> words, unsigned *v)
{
    unsigned n = 0;
    for (auto w : words) {
        if (base::equal_nocase(t, w)) {
            *v = n;
            return true;
        }
        n++;
    }
    return false;
}

bool on_off(base::wstring_view t, unsigned *v) { return choice(t, {u"off", u"on"}, v); }

/* Positional form: baud, parity, data bits, stop bits and an optional
   flow letter, x for XON/XOFF and p for hardware handshake. */
bool parse_positional(Text &t, DCB &d)
{
    auto field = [&t](bool (*set)(base::wstring_view, DCB &), DCB &d, bool last) {
        t.blanks();
        if (!set(t.token(), d))
            return false;
        t.blanks();
        return last || t.take(',');
    };
    if (!field(baud, d, false) || !field(parity, d, false) || !field(data_bits, d, false) || !field(stop_bits, d, true))
        return false;
    WCHAR flow = 0;
    if (t.take(',')) {
        t.blanks();
        base::wstring_view f = t.token();
        if (f.size() != 1 || (base::upcase(f[0]) != 'X' && base::upcase(f[0]) != 'P'))
            return false;
        flow = base::upcase(f[0]);
        t.blanks();
    }
    if (!t.end())
        return false;
    bool hw = flow == 'P', xon = flow == 'X';
    d.fOutxCtsFlow = hw;
    d.fOutxDsrFlow = hw;
    d.fDtrControl = hw ? DTR_CONTROL_HANDSHAKE : DTR_CONTROL_ENABLE;
    d.fRtsControl = hw ? RTS_CONTROL_HANDSHAKE : RTS_CONTROL_ENABLE;
    d.fOutX = xon;
    d.fInX = xon;
    return true;
}

/* Keyword form: key=value settings separated by blanks. */
bool parse_keywords(Text &t, DCB &d, COMMTIMEOUTS &to, bool *timeouts_set)
{
    bool stop_given = false;
    while (!t.end()) {
        size_t eq = t.s.find('=', t.i);
        if (eq == base::wstring_view::npos)
            return false;
        base::wstring_view key = t.s.substr(t.i, eq - t.i);
        t.i = eq + 1;
        base::wstring_view value = t.token();
        if (value.empty() || (!t.end() && t.peek() != ' '))
            return false;
        unsigned v;
        auto is = [key](const char16_t *k) { return base::equal_nocase(key, k); };
        if (is(u"baud")) {
            if (!baud(value, d))
                return false;
        } else if (is(u"parity")) {
            if (!parity(value, d))
                return false;
        } else if (is(u"data")) {
            if (!data_bits(value, d))
                return false;
        } else if (is(u"stop")) {
            if (!stop_bits(value, d))
                return false;
            stop_given = true;
        } else if (is(u"to")) {
            if (!on_off(value, &v))
                return false;
            to = COMMTIMEOUTS{};
            to.WriteTotalTimeoutConstant = v ? 60000 : 0;
            *timeouts_set = true;
        } else if (is(u"xon")) {
            if (!on_off(value, &v))
                return false;
            d.fOutX = v;
            d.fInX = v;
        } else if (is(u"odsr")) {
            if (!on_off(value, &v))
                return false;
            d.fOutxDsrFlow = v;
        } else if (is(u"octs")) {
            if (!on_off(value, &v))
                return false;
            d.fOutxCtsFlow = v;
        } else if (is(u"idsr")) {
            if (!on_off(value, &v))
                return false;
            d.fDsrSensitivity = v;
        } else if (is(u"dtr")) {
            if (!choice(value, {u"off", u"on", u"hs"}, &v))
                return false;
            d.fDtrControl = v;
        } else if (is(u"rts")) {
            if (!choice(value, {u"off", u"on", u"hs", u"tg"}, &v))
                return false;
            d.fRtsControl = v;
        } else {
            return false;
        }
        t.blanks();
    }
    if (!stop_given)
        d.StopBits = ONESTOPBIT;
    return true;
}

/* An optional "COMn:" in front, n from 1; blanks may follow it. */
bool parse_port(Text &t)
{
    if (t.s.size() < 4 || !base::equal_nocase(t.s.substr(0, 3), u"COM") || !is_digit(t.s[3]))
        return true;
    t.i = 3;
    size_t start = t.i;
    while (is_digit(t.peek()))
        t.i++;
    DWORD port;
    if (!number(t.s.substr(start, t.i - start), &port) || port == 0)
        return false;
    t.blanks();
    if (!t.take(':'))
        return false;
    t.blanks();
    return true;
}

/* Parses into copies and writes the caller's records only when the whole
   text is good, so a refused text changes nothing. */
BOOL build(LPCWSTR def, LPDCB dcb, LPCOMMTIMEOUTS timeouts)
{
    if (!def || !dcb) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Text t{def};
    DCB d = *dcb;
    COMMTIMEOUTS to = timeouts ? *timeouts : COMMTIMEOUTS{};
    bool timeouts_set = false;
    bool good = parse_port(t) && !t.end() &&
                (is_digit(t.peek()) ? parse_positional(t, d) : parse_keywords(t, d, to, &timeouts_set));
    if (!good) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *dcb = d;
    if (timeouts && timeouts_set)
        *timeouts = to;
    return TRUE;
}

/* Whether the setting names the port. */
bool port_exists(base::wstring_view name)
{
    const char *setting = getenv("VORQ_SERIAL_PORTS");
    if (!name.empty() && name.back() == ':')
        name.remove_suffix(1);
    if (!setting || name.empty())
        return false;
    base::wstring list = base::utf8_to_wide(setting);
    size_t i = 0;
    while (i <= list.size()) {
        size_t end = list.find_first_of(u", ", i);
        if (end == base::wstring::npos)
            end = list.size();
        if (end > i && base::equal_nocase(base::wstring_view(list).substr(i, end - i), name))
            return true;
        i = end + 1;
    }
    return false;
}

} // namespace

BOOL WINAPI BuildCommDCBAndTimeoutsW(LPCWSTR def, LPDCB dcb, LPCOMMTIMEOUTS timeouts)
{
    return build(def, dcb, timeouts);
}

BOOL WINAPI BuildCommDCBAndTimeoutsA(LPCSTR def, LPDCB dcb, LPCOMMTIMEOUTS timeouts)
{
    base::AnsiArg w(def);
    return build(w.get(), dcb, timeouts);
}

BOOL WINAPI BuildCommDCBW(LPCWSTR def, LPDCB dcb) { return build(def, dcb, nullptr); }

BOOL WINAPI BuildCommDCBA(LPCSTR def, LPDCB dcb)
{
    base::AnsiArg w(def);
    return build(w.get(), dcb, nullptr);
}

BOOL WINAPI GetDefaultCommConfigW(LPCWSTR name, LPCOMMCONFIG config, LPDWORD size)
{
    if (!name || !size) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!port_exists(name)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    if (*size < sizeof(COMMCONFIG)) {
        *size = sizeof(COMMCONFIG);
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    if (!config) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    /* 9600 baud, 8 data bits, no parity, one stop bit. */
    memset(config, 0, sizeof(COMMCONFIG));
    config->dwSize = sizeof(COMMCONFIG);
    config->wVersion = 1;
    DCB &d = config->dcb;
    d.DCBlength = sizeof(DCB);
    d.BaudRate = 9600;
    d.fBinary = 1;
    d.fDtrControl = DTR_CONTROL_ENABLE;
    d.fRtsControl = RTS_CONTROL_ENABLE;
    d.XonLim = 2048;
    d.XoffLim = 512;
    d.ByteSize = 8;
    d.Parity = NOPARITY;
    d.StopBits = ONESTOPBIT;
    d.XonChar = 0x11;
    d.XoffChar = 0x13;
    config->dwProviderSubType = PST_RS232;
    *size = sizeof(COMMCONFIG);
    return TRUE;
}

BOOL WINAPI GetDefaultCommConfigA(LPCSTR name, LPCOMMCONFIG config, LPDWORD size)
{
    base::AnsiArg w(name);
    return GetDefaultCommConfigW(w.get(), config, size);
}
