/* Texts inside a result block. */
#include "buffer/buffer.h"

#include <string.h>

size_t netapi::text_bytes(std::initializer_list<std::u16string_view> texts)
{
    size_t n = 0;
    for (auto t : texts)
        n += (t.size() + 1) * sizeof(WCHAR);
    return n;
}

LPWSTR netapi::put_text(LPWSTR &at, std::u16string_view text)
{
    LPWSTR start = at;
    memcpy(at, text.data(), text.size() * sizeof(WCHAR));
    at[text.size()] = 0;
    at += text.size() + 1;
    return start;
}
