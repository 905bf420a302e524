/* What the files of oleaut32 share. */
#pragma once

#include <windows.h>
#include <oleauto.h>

#include <string>

static_assert(sizeof(VARIANT) == 16 && sizeof(DECIMAL) == 16 && sizeof(CY) == 8, "automation types");
static_assert(sizeof(SAFEARRAY) == 24 && sizeof(NUMPARSE) == 24 && sizeof(UDATE) == 18, "automation types");

namespace oa {

/* ---- VARIANT life cycle ---- */
/* Whether VariantClear accepts a variant of this type (and so VariantCopy
   a destination of it). */
bool clearable_type(VARTYPE vt);

/* ---- locale ---- */
enum class LocaleItem {
    decimal, thousands, currency, currency_decimal, currency_thousands, negative_sign, positive_sign,
    am, pm, date_separator, time_separator, day_name, day_abbreviation, month_name, month_abbreviation,
    digits, leading_zero, grouping, negative_order, first_day_of_week, first_week_of_year,
};
/* Text settings; index selects a day (0 Sunday) or a month (0 January);
   flags may hold LOCALE_NOUSEROVERRIDE.  The text stays until the next
   call for the same item on the thread. */
const OLECHAR *locale_text(LCID lcid, LocaleItem item, int index = 0, ULONG flags = 0);
/* Numeric settings; the first day of the week counts Sunday as 1. */
int locale_number(LCID lcid, LocaleItem item);

/* ---- number parsing ---- */
/* A number from a text with the standard syntax, as VarNumFromParseNum
   makes it for the types of mask (VTBIT_*). */
HRESULT number_from_text(const OLECHAR *text, LCID lcid, ULONG mask, VARIANT *v);

/* ---- operand values ---- */
enum class Rounding { half_even, toward_zero, down };
/* A DECIMAL with at most scale decimal places. */
HRESULT round_decimal(const DECIMAL *in, int scale, Rounding mode, DECIMAL *out);
HRESULT decimal_to_i8(const DECIMAL *d, LONG64 *out);
/* a + b, or a - b, exact where 96 bits and 28 places hold it. */
HRESULT decimal_add(const DECIMAL *a, const DECIMAL *b, bool subtract, DECIMAL *out);
double decimal_to_r8(const DECIMAL *d);
/* The value of a scalar variant (no flag bits) as an integer, rounded
   halves to even, or as a double; DISP_E_TYPEMISMATCH for what has none. */
HRESULT operand_i8(const VARIANT *v, LONG64 *out);
HRESULT operand_r8(const VARIANT *v, double *out);
HRESULT operand_decimal(const VARIANT *v, DECIMAL *out);
/* The first significant digits of |d| (at most 17) as text, and the power
   of ten of the first; returns the count. */
int double_digits(double d, int precision, char *digits, int *exponent);

/* ---- formatting ---- */
/* Whether a format section is a date picture. */
bool is_date_picture(const OLECHAR *s, size_t len);
/* Appends a date formatted with a date picture; first_day 1 (Sunday) to 7,
   0 for the locale's. */
HRESULT format_date(DATE date, const OLECHAR *s, size_t len, int first_day, std::u16string &out);

/* ---- SAFEARRAY ---- */
/* VariantChangeTypeEx where the source or the target is an array: the
   byte array to BSTR conversion and copies between equal array types. */
HRESULT change_array_type(VARIANTARG *dst, const VARIANTARG *src, VARTYPE vt);

} // namespace oa
