// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/win32/accessible_text.h"

#include <oleacc.h>

namespace runtime::win32 {

namespace {

// Answers WM_GETOBJECT for a window's client area with a COM object wrapped around the system's
// standard one. accessibleText creates the system object, gives it to a TextAccessible and turns
// that into the message result; from then on the clients' references keep the wrapper alive. For
// calls about the object itself, which isSelf recognises, the wrapper supplies name, value and
// role and adds a flag to the state. Calls about children and the remaining methods go to the
// system object. The value is read from the window at each call, so accessibleValueChanged only
// announces a change.
bool isSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// The receiver owns the BSTR and frees it with SysFreeString. The length is passed along, so a
// null character inside the text does not cut it short.
BSTR copied(const std::wstring& text)
{
    return SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}

// The system's object for the window, with its role, name, value and state
// those of read-only text; everything else is the system object's.
class TextAccessible final : public IAccessible
{
public:
    // Takes over the caller's reference to `system`: there is no AddRef here, and the destructor
    // does the matching Release.
    TextAccessible(IAccessible* system, HWND window, std::wstring name)
        : system_(system)
        , window_(window)
        , name_(std::move(name))
    {
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        // These interfaces have to come from the wrapper itself. If the request went on to the
        // system object, the client would get a pointer that bypasses the name, value, role and
        // state given below.
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch)
            || iid == __uuidof(IAccessible)) {
            *object = static_cast<IAccessible*>(this);
            // By the rules of COM, a pointer handed out by QueryInterface carries a reference of
            // its own, which the client releases.
            AddRef();
            return S_OK;
        }
        // The window behind the object (IOleWindow) and the like.
        return system_->QueryInterface(iid, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // The new count is kept in a local variable, because references_ no longer exists once the
        // object has deleted itself.
        const ULONG left = InterlockedDecrement(&references_);
        if (left == 0)
            delete this;
        return left;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        return system_->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override
    {
        return system_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(
        REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override
    {
        return system_->GetIDsOfNames(iid, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
        DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception, UINT* argument) override
    {
        return system_->Invoke(id, iid, locale, flags, parameters, result, exception, argument);
    }

    // The object's place in the accessibility tree, its parent and children, stays as the system
    // reports it.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override
    {
        return system_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override
    {
        return system_->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override
    {
        return system_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        // A client may ask about the object or, by number, about one of its children; the stored
        // name belongs to the object alone.
        if (!isSelf(child))
            return system_->get_accName(child, name);
        *name = copied(name_);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        if (!isSelf(child))
            return system_->get_accValue(child, value);
        // The length leaves out the terminating null, so a text of 5 characters gets a buffer of
        // 6. The string is then cut to the count that GetWindowTextW really copied, since the
        // length reported beforehand may be larger than the text.
        const int length = GetWindowTextLengthW(window_);
        std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
        text.resize(static_cast<std::size_t>(GetWindowTextW(window_, text.data(), length + 1)));
        *value = copied(text);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override
    {
        return system_->get_accDescription(child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        if (!isSelf(child))
            return system_->get_accRole(child, role);
        // The type tag has to be set with the number: a client looks at lVal only where vt says
        // that the VARIANT holds a long.
        role->vt = VT_I4;
        role->lVal = ROLE_SYSTEM_TEXT;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        // The system's answer is fetched first so that its other flags, such as focused or
        // invisible, are kept and the read-only bit is only added. After a failure, or with a type
        // other than VT_I4, lVal holds no state and is left alone.
        const HRESULT result = system_->get_accState(child, state);
        if (SUCCEEDED(result) && isSelf(child) && state->vt == VT_I4)
            state->lVal |= STATE_SYSTEM_READONLY;
        return result;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override
    {
        return system_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override
    {
        return system_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override
    {
        return system_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override
    {
        return system_->get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override
    {
        return system_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        return system_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override
    {
        return system_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(
        long* left, long* top, long* width, long* height, VARIANT child) override
    {
        return system_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override
    {
        return system_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override
    {
        return system_->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        return system_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override
    {
        return system_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return system_->put_accValue(child, value);
    }

private:
    // Private, so that the object cannot stand on the stack or be deleted from outside: its life
    // ends through Release.
    ~TextAccessible() { system_->Release(); }

    IAccessible* system_;
    HWND window_;
    std::wstring name_;
    // Starts at one for the creator, which gives that reference up with a Release of its own.
    LONG references_ = 1;
};

} // namespace

LRESULT accessibleText(HWND window, WPARAM wParam, LPARAM lParam, const std::wstring& name)
{
    // Both sides are cut to 32 bits: OBJID_CLIENT is a negative number kept in an unsigned type,
    // and a 64-bit lParam may carry it with or without sign extension.
    if (static_cast<LONG>(lParam) != static_cast<LONG>(OBJID_CLIENT))
        return 0;
    IAccessible* system = nullptr;
    // The interface's identifier from its declaration: the import library's
    // IID_IAccessible is a stub of the DLL's data, not the GUID itself.
    if (FAILED(CreateStdAccessibleObject(window, static_cast<LONG>(OBJID_CLIENT),
            __uuidof(IAccessible), reinterpret_cast<void**>(&system))))
        return 0;
    // The wrapper now owns `system`, so it is not released here.
    auto* object = new TextAccessible(system, window, name);
    // On success this call holds its own reference to the object, so giving up the creator's
    // leaves the lifetime to the clients. On failure the Release that follows drops the last
    // reference and frees the wrapper and the system object together.
    const LRESULT result = LresultFromObject(__uuidof(IAccessible), wParam, object);
    object->Release();
    // A failure comes back as a negative HRESULT: the system then answers.
    return result > 0 ? result : 0;
}

void accessibleValueChanged(HWND window)
{
    // Call this after the window text has changed, since clients may respond by reading the value
    // at once.
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
}

} // namespace runtime::win32
