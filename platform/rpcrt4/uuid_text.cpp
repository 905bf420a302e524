/* A UUID's string form: 36 characters, hexadecimal digits in groups of 8,
   4, 4, 4 and 12 with a hyphen between, written in lower case and read in
   either case.  A null UUID pointer or string stands for the nil UUID. */
#include "rpc_string.h"

#include "base/text.h"

namespace {

constexpr size_t uuid_length = 36;
const UUID nil_uuid = {};

bool hyphen_at(size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }

/* The 16 bytes in the order the string shows them. */
void to_bytes(const UUID &u, unsigned char b[16])
{
    for (int i = 0; i < 4; i++)
        b[i] = (unsigned char)(u.Data1 >> (24 - 8 * i));
    b[4] = u.Data2 >> 8, b[5] = (unsigned char)u.Data2;
    b[6] = u.Data3 >> 8, b[7] = (unsigned char)u.Data3;
    for (int i = 0; i < 8; i++)
        b[8 + i] = u.Data4[i];
}

UUID from_bytes(const unsigned char b[16])
{
    UUID u;
    u.Data1 = (unsigned long)b[0] << 24 | b[1] << 16 | b[2] << 8 | b[3];
    u.Data2 = (unsigned short)(b[4] << 8 | b[5]);
    u.Data3 = (unsigned short)(b[6] << 8 | b[7]);
    for (int i = 0; i < 8; i++)
        u.Data4[i] = b[8 + i];
    return u;
}

/* Into room for uuid_length characters and the terminator, of either
   width. */
template <class C> void format(const UUID &u, C *text)
{
    static const char digits[] = "0123456789abcdef";
    unsigned char b[16];
    to_bytes(u, b);
    size_t n = 0;
    for (int i = 0; i < 16; i++) {
        if (hyphen_at(n))
            text[n++] = '-';
        text[n++] = digits[b[i] >> 4];
        text[n++] = digits[b[i] & 15];
    }
    text[n] = 0;
}

/* Reads characters only up to the first that does not belong, so that a
   short string is never read past its end. */
template <class C> RPC_STATUS parse(const C *s, UUID *out)
{
    if (!out)
        return RPC_S_INVALID_ARG;
    if (!s) {
        *out = nil_uuid;
        return RPC_S_OK;
    }
    unsigned char b[16] = {};
    size_t digit = 0;
    for (size_t i = 0; i < uuid_length; i++) {
        unsigned c = (unsigned)s[i];
        if (hyphen_at(i)) {
            if (c != '-')
                return RPC_S_INVALID_STRING_UUID;
            continue;
        }
        int v = base::hex_digit_value(c);
        if (v < 0)
            return RPC_S_INVALID_STRING_UUID;
        b[digit / 2] |= v << (digit % 2 ? 0 : 4);
        digit++;
    }
    if (s[uuid_length] != 0)
        return RPC_S_INVALID_STRING_UUID;
    *out = from_bytes(b);
    return RPC_S_OK;
}

/* A new RPC string (null when the memory is not there) gets the string
   form of the UUID. */
template <class C> RPC_STATUS put_string(const UUID *uuid, C *s, C **string)
{
    if (!s)
        return RPC_S_OUT_OF_MEMORY;
    format(uuid ? *uuid : nil_uuid, s);
    *string = s;
    return RPC_S_OK;
}

} // namespace

RPC_STATUS RPC_ENTRY UuidToStringA(const UUID *uuid, RPC_CSTR *string)
{
    return string ? put_string(uuid, rpc::new_string_a(uuid_length), string) : RPC_S_INVALID_ARG;
}

RPC_STATUS RPC_ENTRY UuidToStringW(const UUID *uuid, RPC_WSTR *string)
{
    return string ? put_string(uuid, rpc::new_string_w(uuid_length), string) : RPC_S_INVALID_ARG;
}

RPC_STATUS RPC_ENTRY UuidFromStringA(RPC_CSTR string, UUID *uuid) { return parse(string, uuid); }

RPC_STATUS RPC_ENTRY UuidFromStringW(RPC_WSTR string, UUID *uuid) { return parse(string, uuid); }
