/* Font creation: a null description gives a default font that answers
   for IFont. */
#include <windows.h>
#include <ole2.h>
#include <olectl.h>

#include "harness.h"

// Loads oleaut32, looks up OleCreateFontIndirect and calls it with a null description, then asks
// the resulting object for IFont again. The test ends early when the export is missing or no font
// comes back.
static HMODULE oleaut32_module;

typedef HRESULT(WINAPI *OleCreateFontIndirect_fn)(LPFONTDESC, REFIID, LPVOID *);
static OleCreateFontIndirect_fn fn_OleCreateFontIndirect;

static void test_OleCreateFontIndirect(void)
{
    IFont *font = nullptr;
    HRESULT hres;

    oleaut32_module = LoadLibraryA("oleaut32.dll");
    fn_OleCreateFontIndirect = (OleCreateFontIndirect_fn)GetProcAddress(oleaut32_module, "OleCreateFontIndirect");
    if (!fn_OleCreateFontIndirect)
        return;

    hres = fn_OleCreateFontIndirect(nullptr, IID_IFont, (void **)&font);
    ok(hres == S_OK, "OCFI (NULL,..) does not return 0, but 0x%08lx\n", hres);
    ok(font != nullptr, "OCFI (NULL,..) returns NULL, instead of !NULL\n");
    if (!font)
        return;

    IFont *object = font;
    // The first pointer stays in object, and font is cleared so that the second check sees only
    // what QueryInterface wrote.
    font = nullptr;
    hres = object->QueryInterface(IID_IFont, (void **)&font);
    ok(hres == S_OK, "IFont_QI does not return S_OK, but 0x%08lx\n", hres);
    ok(font != nullptr, "IFont_QI does return NULL, instead of a ptr\n");
}

void entry_olefont(void)
{
    test_OleCreateFontIndirect();
}
