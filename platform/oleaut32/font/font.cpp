/* Font objects: the properties of a font description behind IFont.  No
   device font is realised; get_hFont has none to give. */
#include <windows.h>
#include <oleauto.h>

#include <olectl.h>
#include <new>

namespace {

const OLECHAR default_name[] = u"System";
// put_Bold writes one of these two; bold_weight is also the threshold for get_Bold.
constexpr SHORT normal_weight = 400, bold_weight = 700;
constexpr SHORT default_charset = 1;

// A reference-counted property holder. Once creation has succeeded name is never null: put_Name
// refuses null and swaps only after a successful copy.
class Font final : public IFont {
public:
    explicit Font(const FONTDESC *desc)
    {
        // Without a description the member initialisers stand, which gives the default font.
        if (!desc)
            return;
        if (desc->lpstrName) {
            // The initialiser has already allocated the default name, so it is freed before being
            // replaced. If the new allocation fails, name is null and ready() reports it, as a
            // constructor has no result to return.
            SysFreeString(name);
            name = SysAllocString(desc->lpstrName);
        }
        size = desc->cySize;
        weight = desc->sWeight;
        charset = desc->sCharset;
        italic = desc->fItalic != 0;
        underline = desc->fUnderline != 0;
        strikethrough = desc->fStrikethrough != 0;
    }
    bool ready() const { return name != nullptr; }

    STDMETHODIMP QueryInterface(REFIID riid, void **object) override
    {
        if (!object)
            return E_POINTER;
        if (riid == IID_IUnknown || riid == IID_IFont) {
            AddRef();
            *object = static_cast<IFont *>(this);
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return __atomic_add_fetch(&refs, 1, __ATOMIC_ACQ_REL); }
    STDMETHODIMP_(ULONG) Release() override
    {
        // The count is kept in a local because the object is gone by the time it is returned.
        ULONG n = __atomic_sub_fetch(&refs, 1, __ATOMIC_ACQ_REL);
        if (n == 0) {
            // The destructor does not free the name, so it is released here first. The destructor
            // call and operator delete then undo the plain new in OleCreateFontIndirect.
            SysFreeString(name);
            this->~Font();
            operator delete(this);
        }
        return n;
    }

    STDMETHODIMP get_Name(BSTR *out) override
    {
        if (!out)
            return E_POINTER;
        *out = SysAllocString(name);
        return *out ? S_OK : E_OUTOFMEMORY;
    }
    STDMETHODIMP put_Name(BSTR value) override
    {
        if (!value)
            return CTL_E_INVALIDPROPERTYVALUE;
        // Copying before freeing leaves the old name in place if memory runs out.
        BSTR copy = SysAllocString(value);
        if (!copy)
            return E_OUTOFMEMORY;
        SysFreeString(name);
        name = copy;
        return S_OK;
    }
    STDMETHODIMP get_Size(CY *out) override { return get(out, size); }
    STDMETHODIMP put_Size(CY value) override
    {
        size = value;
        return S_OK;
    }
    // Bold is not stored but derived from the weight: 700 and above reads as bold. Setting it
    // overwrites the weight, so a font of weight 900 becomes 700 after put_Bold(TRUE).
    STDMETHODIMP get_Bold(BOOL *out) override { return get(out, (BOOL)(weight >= bold_weight)); }
    STDMETHODIMP put_Bold(BOOL value) override
    {
        weight = value ? bold_weight : normal_weight;
        return S_OK;
    }
    STDMETHODIMP get_Italic(BOOL *out) override { return get(out, (BOOL)italic); }
    STDMETHODIMP put_Italic(BOOL value) override
    {
        italic = value != 0;
        return S_OK;
    }
    STDMETHODIMP get_Underline(BOOL *out) override { return get(out, (BOOL)underline); }
    STDMETHODIMP put_Underline(BOOL value) override
    {
        underline = value != 0;
        return S_OK;
    }
    STDMETHODIMP get_Strikethrough(BOOL *out) override { return get(out, (BOOL)strikethrough); }
    STDMETHODIMP put_Strikethrough(BOOL value) override
    {
        strikethrough = value != 0;
        return S_OK;
    }
    STDMETHODIMP get_Weight(SHORT *out) override { return get(out, weight); }
    STDMETHODIMP put_Weight(SHORT value) override
    {
        weight = value;
        return S_OK;
    }
    STDMETHODIMP get_Charset(SHORT *out) override { return get(out, charset); }
    STDMETHODIMP put_Charset(SHORT value) override
    {
        charset = value;
        return S_OK;
    }
    STDMETHODIMP get_hFont(HFONT *out) override
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        return E_NOTIMPL;
    }
    STDMETHODIMP Clone(IFont **out) override
    {
        if (!out)
            return E_POINTER;
        // The copy is built from a description of the current state, and the new object makes its
        // own copy of the name. The caller owns the one reference it receives.
        FONTDESC d{sizeof d, name, size, weight, charset, italic, underline, strikethrough};
        *out = nullptr;
        return OleCreateFontIndirect(&d, IID_IFont, (void **)out);
    }
    STDMETHODIMP IsEqual(IFont *other) override
    {
        if (!other)
            return E_POINTER;
        // Equality is identity: a clone with the same properties gives S_FALSE.
        return other == this ? S_OK : S_FALSE;
    }
    STDMETHODIMP SetRatio(LONG logical, LONG himetric) override
    {
        // The ratio is only checked for zeros; nothing is stored.
        return logical && himetric ? S_OK : E_FAIL;
    }
    STDMETHODIMP QueryTextMetrics(TEXTMETRICOLE *) override { return E_NOTIMPL; }
    STDMETHODIMP AddRefHfont(HFONT) override { return E_NOTIMPL; }
    STDMETHODIMP ReleaseHfont(HFONT) override { return E_NOTIMPL; }
    STDMETHODIMP SetHdc(HDC) override { return E_NOTIMPL; }

private:
    // T is deduced from both arguments, which must agree; that is why the bool fields are cast to
    // BOOL at the calls.
    template <class T> static HRESULT get(T *out, T value)
    {
        if (!out)
            return E_POINTER;
        *out = value;
        return S_OK;
    }

    // Starts at 1, the creator's reference, which OleCreateFontIndirect gives up at its end.
    ULONG refs = 1;
    BSTR name = SysAllocString(default_name);
    CY size{{80000, 0}}; /* 8 points */
    SHORT weight = normal_weight;
    SHORT charset = default_charset;
    bool italic = false, underline = false, strikethrough = false;
};

} // namespace

HRESULT STDAPICALLTYPE OleCreateFontIndirect(LPFONTDESC desc, REFIID riid, LPVOID *out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    auto *font = new (std::nothrow) Font(desc);
    if (!font)
        return E_OUTOFMEMORY;
    // Release frees the half-built object; SysFreeString accepts the null name.
    if (!font->ready()) {
        font->Release();
        return E_OUTOFMEMORY;
    }
    // QueryInterface adds the caller's reference and the Release after it drops the creator's. If
    // the interface is not supported, that Release destroys the font and *out stays null.
    HRESULT hr = font->QueryInterface(riid, out);
    font->Release();
    return hr;
}
