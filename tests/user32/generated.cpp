/* Layouts of the platform's public types.  Written by tools/gen_layout.py
   from user32.list; every layout check stands on a line of its own. */
#include <windows.h>

#include "harness.h"
#include "layout.h"

static void layout_check_ACCEL(void)
{
    ok(TYPE_ALIGNMENT(ACCEL) == 2, "TYPE_ALIGNMENT(ACCEL) == %d (expected 2)\n", (int)TYPE_ALIGNMENT(ACCEL)); ok(sizeof(ACCEL) == 6, "sizeof(ACCEL) == %d (expected 6)\n", (int)sizeof(ACCEL));
    ok(sizeof(BYTE) == 1, "sizeof(BYTE) == %d (expected 1)\n", (int)sizeof(BYTE)); ok(FIELD_ALIGNMENT(ACCEL, fVirt) == 1, "FIELD_ALIGNMENT(ACCEL, fVirt) == %d (expected 1)\n", (int)FIELD_ALIGNMENT(ACCEL, fVirt)); ok(FIELD_OFFSET(ACCEL, fVirt) == 0, "FIELD_OFFSET(ACCEL, fVirt) == %ld (expected 0)\n", (long)FIELD_OFFSET(ACCEL, fVirt));
    ok(sizeof(WORD) == 2, "sizeof(WORD) == %d (expected 2)\n", (int)sizeof(WORD)); ok(FIELD_ALIGNMENT(ACCEL, key) == 2, "FIELD_ALIGNMENT(ACCEL, key) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(ACCEL, key)); ok(FIELD_OFFSET(ACCEL, key) == 2, "FIELD_OFFSET(ACCEL, key) == %ld (expected 2)\n", (long)FIELD_OFFSET(ACCEL, key));
    ok(sizeof(WORD) == 2, "sizeof(WORD) == %d (expected 2)\n", (int)sizeof(WORD)); ok(FIELD_ALIGNMENT(ACCEL, cmd) == 2, "FIELD_ALIGNMENT(ACCEL, cmd) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(ACCEL, cmd)); ok(FIELD_OFFSET(ACCEL, cmd) == 4, "FIELD_OFFSET(ACCEL, cmd) == %ld (expected 4)\n", (long)FIELD_OFFSET(ACCEL, cmd));
}

static void layout_check_ACCESSTIMEOUT(void)
{
    ok(TYPE_ALIGNMENT(ACCESSTIMEOUT) == 4, "TYPE_ALIGNMENT(ACCESSTIMEOUT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(ACCESSTIMEOUT)); ok(sizeof(ACCESSTIMEOUT) == 12, "sizeof(ACCESSTIMEOUT) == %d (expected 12)\n", (int)sizeof(ACCESSTIMEOUT));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(ACCESSTIMEOUT, cbSize) == 4, "FIELD_ALIGNMENT(ACCESSTIMEOUT, cbSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(ACCESSTIMEOUT, cbSize)); ok(FIELD_OFFSET(ACCESSTIMEOUT, cbSize) == 0, "FIELD_OFFSET(ACCESSTIMEOUT, cbSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(ACCESSTIMEOUT, cbSize));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(ACCESSTIMEOUT, dwFlags) == 4, "FIELD_ALIGNMENT(ACCESSTIMEOUT, dwFlags) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(ACCESSTIMEOUT, dwFlags)); ok(FIELD_OFFSET(ACCESSTIMEOUT, dwFlags) == 4, "FIELD_OFFSET(ACCESSTIMEOUT, dwFlags) == %ld (expected 4)\n", (long)FIELD_OFFSET(ACCESSTIMEOUT, dwFlags));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(ACCESSTIMEOUT, iTimeOutMSec) == 4, "FIELD_ALIGNMENT(ACCESSTIMEOUT, iTimeOutMSec) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(ACCESSTIMEOUT, iTimeOutMSec)); ok(FIELD_OFFSET(ACCESSTIMEOUT, iTimeOutMSec) == 8, "FIELD_OFFSET(ACCESSTIMEOUT, iTimeOutMSec) == %ld (expected 8)\n", (long)FIELD_OFFSET(ACCESSTIMEOUT, iTimeOutMSec));
}

static void layout_check_ANIMATIONINFO(void)
{
    ok(TYPE_ALIGNMENT(ANIMATIONINFO) == 4, "TYPE_ALIGNMENT(ANIMATIONINFO) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(ANIMATIONINFO)); ok(sizeof(ANIMATIONINFO) == 8, "sizeof(ANIMATIONINFO) == %d (expected 8)\n", (int)sizeof(ANIMATIONINFO));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(ANIMATIONINFO, cbSize) == 4, "FIELD_ALIGNMENT(ANIMATIONINFO, cbSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(ANIMATIONINFO, cbSize)); ok(FIELD_OFFSET(ANIMATIONINFO, cbSize) == 0, "FIELD_OFFSET(ANIMATIONINFO, cbSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(ANIMATIONINFO, cbSize));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(ANIMATIONINFO, iMinAnimate) == 4, "FIELD_ALIGNMENT(ANIMATIONINFO, iMinAnimate) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(ANIMATIONINFO, iMinAnimate)); ok(FIELD_OFFSET(ANIMATIONINFO, iMinAnimate) == 4, "FIELD_OFFSET(ANIMATIONINFO, iMinAnimate) == %ld (expected 4)\n", (long)FIELD_OFFSET(ANIMATIONINFO, iMinAnimate));
}

static void layout_check_CBTACTIVATESTRUCT(void)
{
    ok(TYPE_ALIGNMENT(CBTACTIVATESTRUCT) == 4, "TYPE_ALIGNMENT(CBTACTIVATESTRUCT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(CBTACTIVATESTRUCT)); ok(sizeof(CBTACTIVATESTRUCT) == 8, "sizeof(CBTACTIVATESTRUCT) == %d (expected 8)\n", (int)sizeof(CBTACTIVATESTRUCT));
    ok(sizeof(BOOL) == 4, "sizeof(BOOL) == %d (expected 4)\n", (int)sizeof(BOOL)); ok(FIELD_ALIGNMENT(CBTACTIVATESTRUCT, fMouse) == 4, "FIELD_ALIGNMENT(CBTACTIVATESTRUCT, fMouse) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CBTACTIVATESTRUCT, fMouse)); ok(FIELD_OFFSET(CBTACTIVATESTRUCT, fMouse) == 0, "FIELD_OFFSET(CBTACTIVATESTRUCT, fMouse) == %ld (expected 0)\n", (long)FIELD_OFFSET(CBTACTIVATESTRUCT, fMouse));
    ok(sizeof(HWND) == 4, "sizeof(HWND) == %d (expected 4)\n", (int)sizeof(HWND)); ok(FIELD_ALIGNMENT(CBTACTIVATESTRUCT, hWndActive) == 4, "FIELD_ALIGNMENT(CBTACTIVATESTRUCT, hWndActive) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CBTACTIVATESTRUCT, hWndActive)); ok(FIELD_OFFSET(CBTACTIVATESTRUCT, hWndActive) == 4, "FIELD_OFFSET(CBTACTIVATESTRUCT, hWndActive) == %ld (expected 4)\n", (long)FIELD_OFFSET(CBTACTIVATESTRUCT, hWndActive));
}

static void layout_check_CBT_CREATEWNDA(void)
{
    ok(TYPE_ALIGNMENT(CBT_CREATEWNDA) == 4, "TYPE_ALIGNMENT(CBT_CREATEWNDA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(CBT_CREATEWNDA)); ok(sizeof(CBT_CREATEWNDA) == 8, "sizeof(CBT_CREATEWNDA) == %d (expected 8)\n", (int)sizeof(CBT_CREATEWNDA));
    ok(sizeof(CREATESTRUCTA *) == 4, "sizeof(CREATESTRUCTA *) == %d (expected 4)\n", (int)sizeof(CREATESTRUCTA *)); ok(FIELD_ALIGNMENT(CBT_CREATEWNDA, lpcs) == 4, "FIELD_ALIGNMENT(CBT_CREATEWNDA, lpcs) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CBT_CREATEWNDA, lpcs)); ok(FIELD_OFFSET(CBT_CREATEWNDA, lpcs) == 0, "FIELD_OFFSET(CBT_CREATEWNDA, lpcs) == %ld (expected 0)\n", (long)FIELD_OFFSET(CBT_CREATEWNDA, lpcs));
    ok(sizeof(HWND) == 4, "sizeof(HWND) == %d (expected 4)\n", (int)sizeof(HWND)); ok(FIELD_ALIGNMENT(CBT_CREATEWNDA, hwndInsertAfter) == 4, "FIELD_ALIGNMENT(CBT_CREATEWNDA, hwndInsertAfter) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CBT_CREATEWNDA, hwndInsertAfter)); ok(FIELD_OFFSET(CBT_CREATEWNDA, hwndInsertAfter) == 4, "FIELD_OFFSET(CBT_CREATEWNDA, hwndInsertAfter) == %ld (expected 4)\n", (long)FIELD_OFFSET(CBT_CREATEWNDA, hwndInsertAfter));
}

static void layout_check_CBT_CREATEWNDW(void)
{
    ok(TYPE_ALIGNMENT(CBT_CREATEWNDW) == 4, "TYPE_ALIGNMENT(CBT_CREATEWNDW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(CBT_CREATEWNDW)); ok(sizeof(CBT_CREATEWNDW) == 8, "sizeof(CBT_CREATEWNDW) == %d (expected 8)\n", (int)sizeof(CBT_CREATEWNDW));
    ok(sizeof(CREATESTRUCTW *) == 4, "sizeof(CREATESTRUCTW *) == %d (expected 4)\n", (int)sizeof(CREATESTRUCTW *)); ok(FIELD_ALIGNMENT(CBT_CREATEWNDW, lpcs) == 4, "FIELD_ALIGNMENT(CBT_CREATEWNDW, lpcs) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CBT_CREATEWNDW, lpcs)); ok(FIELD_OFFSET(CBT_CREATEWNDW, lpcs) == 0, "FIELD_OFFSET(CBT_CREATEWNDW, lpcs) == %ld (expected 0)\n", (long)FIELD_OFFSET(CBT_CREATEWNDW, lpcs));
    ok(sizeof(HWND) == 4, "sizeof(HWND) == %d (expected 4)\n", (int)sizeof(HWND)); ok(FIELD_ALIGNMENT(CBT_CREATEWNDW, hwndInsertAfter) == 4, "FIELD_ALIGNMENT(CBT_CREATEWNDW, hwndInsertAfter) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CBT_CREATEWNDW, hwndInsertAfter)); ok(FIELD_OFFSET(CBT_CREATEWNDW, hwndInsertAfter) == 4, "FIELD_OFFSET(CBT_CREATEWNDW, hwndInsertAfter) == %ld (expected 4)\n", (long)FIELD_OFFSET(CBT_CREATEWNDW, hwndInsertAfter));
}

static void layout_check_CLIENTCREATESTRUCT(void)
{
    ok(TYPE_ALIGNMENT(CLIENTCREATESTRUCT) == 4, "TYPE_ALIGNMENT(CLIENTCREATESTRUCT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(CLIENTCREATESTRUCT)); ok(sizeof(CLIENTCREATESTRUCT) == 8, "sizeof(CLIENTCREATESTRUCT) == %d (expected 8)\n", (int)sizeof(CLIENTCREATESTRUCT));
    ok(sizeof(HMENU) == 4, "sizeof(HMENU) == %d (expected 4)\n", (int)sizeof(HMENU)); ok(FIELD_ALIGNMENT(CLIENTCREATESTRUCT, hWindowMenu) == 4, "FIELD_ALIGNMENT(CLIENTCREATESTRUCT, hWindowMenu) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CLIENTCREATESTRUCT, hWindowMenu)); ok(FIELD_OFFSET(CLIENTCREATESTRUCT, hWindowMenu) == 0, "FIELD_OFFSET(CLIENTCREATESTRUCT, hWindowMenu) == %ld (expected 0)\n", (long)FIELD_OFFSET(CLIENTCREATESTRUCT, hWindowMenu));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(CLIENTCREATESTRUCT, idFirstChild) == 4, "FIELD_ALIGNMENT(CLIENTCREATESTRUCT, idFirstChild) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CLIENTCREATESTRUCT, idFirstChild)); ok(FIELD_OFFSET(CLIENTCREATESTRUCT, idFirstChild) == 4, "FIELD_OFFSET(CLIENTCREATESTRUCT, idFirstChild) == %ld (expected 4)\n", (long)FIELD_OFFSET(CLIENTCREATESTRUCT, idFirstChild));
}

static void layout_check_COMBOBOXINFO(void)
{
    ok(TYPE_ALIGNMENT(COMBOBOXINFO) == 4, "TYPE_ALIGNMENT(COMBOBOXINFO) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(COMBOBOXINFO)); ok(sizeof(COMBOBOXINFO) == 52, "sizeof(COMBOBOXINFO) == %d (expected 52)\n", (int)sizeof(COMBOBOXINFO));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(COMBOBOXINFO, cbSize) == 4, "FIELD_ALIGNMENT(COMBOBOXINFO, cbSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(COMBOBOXINFO, cbSize)); ok(FIELD_OFFSET(COMBOBOXINFO, cbSize) == 0, "FIELD_OFFSET(COMBOBOXINFO, cbSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(COMBOBOXINFO, cbSize));
    ok(sizeof(RECT) == 16, "sizeof(RECT) == %d (expected 16)\n", (int)sizeof(RECT)); ok(FIELD_ALIGNMENT(COMBOBOXINFO, rcItem) == 4, "FIELD_ALIGNMENT(COMBOBOXINFO, rcItem) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(COMBOBOXINFO, rcItem)); ok(FIELD_OFFSET(COMBOBOXINFO, rcItem) == 4, "FIELD_OFFSET(COMBOBOXINFO, rcItem) == %ld (expected 4)\n", (long)FIELD_OFFSET(COMBOBOXINFO, rcItem));
    ok(sizeof(RECT) == 16, "sizeof(RECT) == %d (expected 16)\n", (int)sizeof(RECT)); ok(FIELD_ALIGNMENT(COMBOBOXINFO, rcButton) == 4, "FIELD_ALIGNMENT(COMBOBOXINFO, rcButton) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(COMBOBOXINFO, rcButton)); ok(FIELD_OFFSET(COMBOBOXINFO, rcButton) == 20, "FIELD_OFFSET(COMBOBOXINFO, rcButton) == %ld (expected 20)\n", (long)FIELD_OFFSET(COMBOBOXINFO, rcButton));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(COMBOBOXINFO, stateButton) == 4, "FIELD_ALIGNMENT(COMBOBOXINFO, stateButton) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(COMBOBOXINFO, stateButton)); ok(FIELD_OFFSET(COMBOBOXINFO, stateButton) == 36, "FIELD_OFFSET(COMBOBOXINFO, stateButton) == %ld (expected 36)\n", (long)FIELD_OFFSET(COMBOBOXINFO, stateButton));
    ok(sizeof(HWND) == 4, "sizeof(HWND) == %d (expected 4)\n", (int)sizeof(HWND)); ok(FIELD_ALIGNMENT(COMBOBOXINFO, hwndCombo) == 4, "FIELD_ALIGNMENT(COMBOBOXINFO, hwndCombo) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(COMBOBOXINFO, hwndCombo)); ok(FIELD_OFFSET(COMBOBOXINFO, hwndCombo) == 40, "FIELD_OFFSET(COMBOBOXINFO, hwndCombo) == %ld (expected 40)\n", (long)FIELD_OFFSET(COMBOBOXINFO, hwndCombo));
    ok(sizeof(HWND) == 4, "sizeof(HWND) == %d (expected 4)\n", (int)sizeof(HWND)); ok(FIELD_ALIGNMENT(COMBOBOXINFO, hwndItem) == 4, "FIELD_ALIGNMENT(COMBOBOXINFO, hwndItem) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(COMBOBOXINFO, hwndItem)); ok(FIELD_OFFSET(COMBOBOXINFO, hwndItem) == 44, "FIELD_OFFSET(COMBOBOXINFO, hwndItem) == %ld (expected 44)\n", (long)FIELD_OFFSET(COMBOBOXINFO, hwndItem));
    ok(sizeof(HWND) == 4, "sizeof(HWND) == %d (expected 4)\n", (int)sizeof(HWND)); ok(FIELD_ALIGNMENT(COMBOBOXINFO, hwndList) == 4, "FIELD_ALIGNMENT(COMBOBOXINFO, hwndList) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(COMBOBOXINFO, hwndList)); ok(FIELD_OFFSET(COMBOBOXINFO, hwndList) == 48, "FIELD_OFFSET(COMBOBOXINFO, hwndList) == %ld (expected 48)\n", (long)FIELD_OFFSET(COMBOBOXINFO, hwndList));
}

static void layout_check_COMPAREITEMSTRUCT(void)
{
    ok(TYPE_ALIGNMENT(COMPAREITEMSTRUCT) == 4, "TYPE_ALIGNMENT(COMPAREITEMSTRUCT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(COMPAREITEMSTRUCT)); ok(sizeof(COMPAREITEMSTRUCT) == 32, "sizeof(COMPAREITEMSTRUCT) == %d (expected 32)\n", (int)sizeof(COMPAREITEMSTRUCT));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(COMPAREITEMSTRUCT, CtlType) == 4, "FIELD_ALIGNMENT(COMPAREITEMSTRUCT, CtlType) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(COMPAREITEMSTRUCT, CtlType)); ok(FIELD_OFFSET(COMPAREITEMSTRUCT, CtlType) == 0, "FIELD_OFFSET(COMPAREITEMSTRUCT, CtlType) == %ld (expected 0)\n", (long)FIELD_OFFSET(COMPAREITEMSTRUCT, CtlType));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(COMPAREITEMSTRUCT, CtlID) == 4, "FIELD_ALIGNMENT(COMPAREITEMSTRUCT, CtlID) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(COMPAREITEMSTRUCT, CtlID)); ok(FIELD_OFFSET(COMPAREITEMSTRUCT, CtlID) == 4, "FIELD_OFFSET(COMPAREITEMSTRUCT, CtlID) == %ld (expected 4)\n", (long)FIELD_OFFSET(COMPAREITEMSTRUCT, CtlID));
    ok(sizeof(HWND) == 4, "sizeof(HWND) == %d (expected 4)\n", (int)sizeof(HWND)); ok(FIELD_ALIGNMENT(COMPAREITEMSTRUCT, hwndItem) == 4, "FIELD_ALIGNMENT(COMPAREITEMSTRUCT, hwndItem) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(COMPAREITEMSTRUCT, hwndItem)); ok(FIELD_OFFSET(COMPAREITEMSTRUCT, hwndItem) == 8, "FIELD_OFFSET(COMPAREITEMSTRUCT, hwndItem) == %ld (expected 8)\n", (long)FIELD_OFFSET(COMPAREITEMSTRUCT, hwndItem));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(COMPAREITEMSTRUCT, itemID1) == 4, "FIELD_ALIGNMENT(COMPAREITEMSTRUCT, itemID1) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(COMPAREITEMSTRUCT, itemID1)); ok(FIELD_OFFSET(COMPAREITEMSTRUCT, itemID1) == 12, "FIELD_OFFSET(COMPAREITEMSTRUCT, itemID1) == %ld (expected 12)\n", (long)FIELD_OFFSET(COMPAREITEMSTRUCT, itemID1));
    ok(sizeof(UINT_PTR) == 4, "sizeof(UINT_PTR) == %d (expected 4)\n", (int)sizeof(UINT_PTR)); ok(FIELD_ALIGNMENT(COMPAREITEMSTRUCT, itemData1) == 4, "FIELD_ALIGNMENT(COMPAREITEMSTRUCT, itemData1) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(COMPAREITEMSTRUCT, itemData1)); ok(FIELD_OFFSET(COMPAREITEMSTRUCT, itemData1) == 16, "FIELD_OFFSET(COMPAREITEMSTRUCT, itemData1) == %ld (expected 16)\n", (long)FIELD_OFFSET(COMPAREITEMSTRUCT, itemData1));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(COMPAREITEMSTRUCT, itemID2) == 4, "FIELD_ALIGNMENT(COMPAREITEMSTRUCT, itemID2) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(COMPAREITEMSTRUCT, itemID2)); ok(FIELD_OFFSET(COMPAREITEMSTRUCT, itemID2) == 20, "FIELD_OFFSET(COMPAREITEMSTRUCT, itemID2) == %ld (expected 20)\n", (long)FIELD_OFFSET(COMPAREITEMSTRUCT, itemID2));
    ok(sizeof(UINT_PTR) == 4, "sizeof(UINT_PTR) == %d (expected 4)\n", (int)sizeof(UINT_PTR)); ok(FIELD_ALIGNMENT(COMPAREITEMSTRUCT, itemData2) == 4, "FIELD_ALIGNMENT(COMPAREITEMSTRUCT, itemData2) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(COMPAREITEMSTRUCT, itemData2)); ok(FIELD_OFFSET(COMPAREITEMSTRUCT, itemData2) == 24, "FIELD_OFFSET(COMPAREITEMSTRUCT, itemData2) == %ld (expected 24)\n", (long)FIELD_OFFSET(COMPAREITEMSTRUCT, itemData2));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(COMPAREITEMSTRUCT, dwLocaleId) == 4, "FIELD_ALIGNMENT(COMPAREITEMSTRUCT, dwLocaleId) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(COMPAREITEMSTRUCT, dwLocaleId)); ok(FIELD_OFFSET(COMPAREITEMSTRUCT, dwLocaleId) == 28, "FIELD_OFFSET(COMPAREITEMSTRUCT, dwLocaleId) == %ld (expected 28)\n", (long)FIELD_OFFSET(COMPAREITEMSTRUCT, dwLocaleId));
}

static void layout_check_COPYDATASTRUCT(void)
{
    ok(TYPE_ALIGNMENT(COPYDATASTRUCT) == 4, "TYPE_ALIGNMENT(COPYDATASTRUCT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(COPYDATASTRUCT)); ok(sizeof(COPYDATASTRUCT) == 12, "sizeof(COPYDATASTRUCT) == %d (expected 12)\n", (int)sizeof(COPYDATASTRUCT));
    ok(sizeof(UINT_PTR) == 4, "sizeof(UINT_PTR) == %d (expected 4)\n", (int)sizeof(UINT_PTR)); ok(FIELD_ALIGNMENT(COPYDATASTRUCT, dwData) == 4, "FIELD_ALIGNMENT(COPYDATASTRUCT, dwData) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(COPYDATASTRUCT, dwData)); ok(FIELD_OFFSET(COPYDATASTRUCT, dwData) == 0, "FIELD_OFFSET(COPYDATASTRUCT, dwData) == %ld (expected 0)\n", (long)FIELD_OFFSET(COPYDATASTRUCT, dwData));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(COPYDATASTRUCT, cbData) == 4, "FIELD_ALIGNMENT(COPYDATASTRUCT, cbData) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(COPYDATASTRUCT, cbData)); ok(FIELD_OFFSET(COPYDATASTRUCT, cbData) == 4, "FIELD_OFFSET(COPYDATASTRUCT, cbData) == %ld (expected 4)\n", (long)FIELD_OFFSET(COPYDATASTRUCT, cbData));
    ok(sizeof(PVOID) == 4, "sizeof(PVOID) == %d (expected 4)\n", (int)sizeof(PVOID)); ok(FIELD_ALIGNMENT(COPYDATASTRUCT, lpData) == 4, "FIELD_ALIGNMENT(COPYDATASTRUCT, lpData) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(COPYDATASTRUCT, lpData)); ok(FIELD_OFFSET(COPYDATASTRUCT, lpData) == 8, "FIELD_OFFSET(COPYDATASTRUCT, lpData) == %ld (expected 8)\n", (long)FIELD_OFFSET(COPYDATASTRUCT, lpData));
}

static void layout_check_CREATESTRUCTA(void)
{
    ok(TYPE_ALIGNMENT(CREATESTRUCTA) == 4, "TYPE_ALIGNMENT(CREATESTRUCTA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(CREATESTRUCTA)); ok(sizeof(CREATESTRUCTA) == 48, "sizeof(CREATESTRUCTA) == %d (expected 48)\n", (int)sizeof(CREATESTRUCTA));
    ok(sizeof(LPVOID) == 4, "sizeof(LPVOID) == %d (expected 4)\n", (int)sizeof(LPVOID)); ok(FIELD_ALIGNMENT(CREATESTRUCTA, lpCreateParams) == 4, "FIELD_ALIGNMENT(CREATESTRUCTA, lpCreateParams) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CREATESTRUCTA, lpCreateParams)); ok(FIELD_OFFSET(CREATESTRUCTA, lpCreateParams) == 0, "FIELD_OFFSET(CREATESTRUCTA, lpCreateParams) == %ld (expected 0)\n", (long)FIELD_OFFSET(CREATESTRUCTA, lpCreateParams));
    ok(sizeof(HINSTANCE) == 4, "sizeof(HINSTANCE) == %d (expected 4)\n", (int)sizeof(HINSTANCE)); ok(FIELD_ALIGNMENT(CREATESTRUCTA, hInstance) == 4, "FIELD_ALIGNMENT(CREATESTRUCTA, hInstance) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CREATESTRUCTA, hInstance)); ok(FIELD_OFFSET(CREATESTRUCTA, hInstance) == 4, "FIELD_OFFSET(CREATESTRUCTA, hInstance) == %ld (expected 4)\n", (long)FIELD_OFFSET(CREATESTRUCTA, hInstance));
    ok(sizeof(HMENU) == 4, "sizeof(HMENU) == %d (expected 4)\n", (int)sizeof(HMENU)); ok(FIELD_ALIGNMENT(CREATESTRUCTA, hMenu) == 4, "FIELD_ALIGNMENT(CREATESTRUCTA, hMenu) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CREATESTRUCTA, hMenu)); ok(FIELD_OFFSET(CREATESTRUCTA, hMenu) == 8, "FIELD_OFFSET(CREATESTRUCTA, hMenu) == %ld (expected 8)\n", (long)FIELD_OFFSET(CREATESTRUCTA, hMenu));
    ok(sizeof(HWND) == 4, "sizeof(HWND) == %d (expected 4)\n", (int)sizeof(HWND)); ok(FIELD_ALIGNMENT(CREATESTRUCTA, hwndParent) == 4, "FIELD_ALIGNMENT(CREATESTRUCTA, hwndParent) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CREATESTRUCTA, hwndParent)); ok(FIELD_OFFSET(CREATESTRUCTA, hwndParent) == 12, "FIELD_OFFSET(CREATESTRUCTA, hwndParent) == %ld (expected 12)\n", (long)FIELD_OFFSET(CREATESTRUCTA, hwndParent));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(CREATESTRUCTA, cy) == 4, "FIELD_ALIGNMENT(CREATESTRUCTA, cy) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CREATESTRUCTA, cy)); ok(FIELD_OFFSET(CREATESTRUCTA, cy) == 16, "FIELD_OFFSET(CREATESTRUCTA, cy) == %ld (expected 16)\n", (long)FIELD_OFFSET(CREATESTRUCTA, cy));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(CREATESTRUCTA, cx) == 4, "FIELD_ALIGNMENT(CREATESTRUCTA, cx) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CREATESTRUCTA, cx)); ok(FIELD_OFFSET(CREATESTRUCTA, cx) == 20, "FIELD_OFFSET(CREATESTRUCTA, cx) == %ld (expected 20)\n", (long)FIELD_OFFSET(CREATESTRUCTA, cx));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(CREATESTRUCTA, y) == 4, "FIELD_ALIGNMENT(CREATESTRUCTA, y) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CREATESTRUCTA, y)); ok(FIELD_OFFSET(CREATESTRUCTA, y) == 24, "FIELD_OFFSET(CREATESTRUCTA, y) == %ld (expected 24)\n", (long)FIELD_OFFSET(CREATESTRUCTA, y));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(CREATESTRUCTA, x) == 4, "FIELD_ALIGNMENT(CREATESTRUCTA, x) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CREATESTRUCTA, x)); ok(FIELD_OFFSET(CREATESTRUCTA, x) == 28, "FIELD_OFFSET(CREATESTRUCTA, x) == %ld (expected 28)\n", (long)FIELD_OFFSET(CREATESTRUCTA, x));
    ok(sizeof(LONG) == 4, "sizeof(LONG) == %d (expected 4)\n", (int)sizeof(LONG)); ok(FIELD_ALIGNMENT(CREATESTRUCTA, style) == 4, "FIELD_ALIGNMENT(CREATESTRUCTA, style) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CREATESTRUCTA, style)); ok(FIELD_OFFSET(CREATESTRUCTA, style) == 32, "FIELD_OFFSET(CREATESTRUCTA, style) == %ld (expected 32)\n", (long)FIELD_OFFSET(CREATESTRUCTA, style));
    ok(sizeof(LPCSTR) == 4, "sizeof(LPCSTR) == %d (expected 4)\n", (int)sizeof(LPCSTR)); ok(FIELD_ALIGNMENT(CREATESTRUCTA, lpszName) == 4, "FIELD_ALIGNMENT(CREATESTRUCTA, lpszName) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CREATESTRUCTA, lpszName)); ok(FIELD_OFFSET(CREATESTRUCTA, lpszName) == 36, "FIELD_OFFSET(CREATESTRUCTA, lpszName) == %ld (expected 36)\n", (long)FIELD_OFFSET(CREATESTRUCTA, lpszName));
    ok(sizeof(LPCSTR) == 4, "sizeof(LPCSTR) == %d (expected 4)\n", (int)sizeof(LPCSTR)); ok(FIELD_ALIGNMENT(CREATESTRUCTA, lpszClass) == 4, "FIELD_ALIGNMENT(CREATESTRUCTA, lpszClass) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CREATESTRUCTA, lpszClass)); ok(FIELD_OFFSET(CREATESTRUCTA, lpszClass) == 40, "FIELD_OFFSET(CREATESTRUCTA, lpszClass) == %ld (expected 40)\n", (long)FIELD_OFFSET(CREATESTRUCTA, lpszClass));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(CREATESTRUCTA, dwExStyle) == 4, "FIELD_ALIGNMENT(CREATESTRUCTA, dwExStyle) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CREATESTRUCTA, dwExStyle)); ok(FIELD_OFFSET(CREATESTRUCTA, dwExStyle) == 44, "FIELD_OFFSET(CREATESTRUCTA, dwExStyle) == %ld (expected 44)\n", (long)FIELD_OFFSET(CREATESTRUCTA, dwExStyle));
}

static void layout_check_CREATESTRUCTW(void)
{
    ok(TYPE_ALIGNMENT(CREATESTRUCTW) == 4, "TYPE_ALIGNMENT(CREATESTRUCTW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(CREATESTRUCTW)); ok(sizeof(CREATESTRUCTW) == 48, "sizeof(CREATESTRUCTW) == %d (expected 48)\n", (int)sizeof(CREATESTRUCTW));
    ok(sizeof(LPVOID) == 4, "sizeof(LPVOID) == %d (expected 4)\n", (int)sizeof(LPVOID)); ok(FIELD_ALIGNMENT(CREATESTRUCTW, lpCreateParams) == 4, "FIELD_ALIGNMENT(CREATESTRUCTW, lpCreateParams) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CREATESTRUCTW, lpCreateParams)); ok(FIELD_OFFSET(CREATESTRUCTW, lpCreateParams) == 0, "FIELD_OFFSET(CREATESTRUCTW, lpCreateParams) == %ld (expected 0)\n", (long)FIELD_OFFSET(CREATESTRUCTW, lpCreateParams));
    ok(sizeof(HINSTANCE) == 4, "sizeof(HINSTANCE) == %d (expected 4)\n", (int)sizeof(HINSTANCE)); ok(FIELD_ALIGNMENT(CREATESTRUCTW, hInstance) == 4, "FIELD_ALIGNMENT(CREATESTRUCTW, hInstance) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CREATESTRUCTW, hInstance)); ok(FIELD_OFFSET(CREATESTRUCTW, hInstance) == 4, "FIELD_OFFSET(CREATESTRUCTW, hInstance) == %ld (expected 4)\n", (long)FIELD_OFFSET(CREATESTRUCTW, hInstance));
    ok(sizeof(HMENU) == 4, "sizeof(HMENU) == %d (expected 4)\n", (int)sizeof(HMENU)); ok(FIELD_ALIGNMENT(CREATESTRUCTW, hMenu) == 4, "FIELD_ALIGNMENT(CREATESTRUCTW, hMenu) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CREATESTRUCTW, hMenu)); ok(FIELD_OFFSET(CREATESTRUCTW, hMenu) == 8, "FIELD_OFFSET(CREATESTRUCTW, hMenu) == %ld (expected 8)\n", (long)FIELD_OFFSET(CREATESTRUCTW, hMenu));
    ok(sizeof(HWND) == 4, "sizeof(HWND) == %d (expected 4)\n", (int)sizeof(HWND)); ok(FIELD_ALIGNMENT(CREATESTRUCTW, hwndParent) == 4, "FIELD_ALIGNMENT(CREATESTRUCTW, hwndParent) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CREATESTRUCTW, hwndParent)); ok(FIELD_OFFSET(CREATESTRUCTW, hwndParent) == 12, "FIELD_OFFSET(CREATESTRUCTW, hwndParent) == %ld (expected 12)\n", (long)FIELD_OFFSET(CREATESTRUCTW, hwndParent));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(CREATESTRUCTW, cy) == 4, "FIELD_ALIGNMENT(CREATESTRUCTW, cy) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CREATESTRUCTW, cy)); ok(FIELD_OFFSET(CREATESTRUCTW, cy) == 16, "FIELD_OFFSET(CREATESTRUCTW, cy) == %ld (expected 16)\n", (long)FIELD_OFFSET(CREATESTRUCTW, cy));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(CREATESTRUCTW, cx) == 4, "FIELD_ALIGNMENT(CREATESTRUCTW, cx) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CREATESTRUCTW, cx)); ok(FIELD_OFFSET(CREATESTRUCTW, cx) == 20, "FIELD_OFFSET(CREATESTRUCTW, cx) == %ld (expected 20)\n", (long)FIELD_OFFSET(CREATESTRUCTW, cx));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(CREATESTRUCTW, y) == 4, "FIELD_ALIGNMENT(CREATESTRUCTW, y) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CREATESTRUCTW, y)); ok(FIELD_OFFSET(CREATESTRUCTW, y) == 24, "FIELD_OFFSET(CREATESTRUCTW, y) == %ld (expected 24)\n", (long)FIELD_OFFSET(CREATESTRUCTW, y));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(CREATESTRUCTW, x) == 4, "FIELD_ALIGNMENT(CREATESTRUCTW, x) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CREATESTRUCTW, x)); ok(FIELD_OFFSET(CREATESTRUCTW, x) == 28, "FIELD_OFFSET(CREATESTRUCTW, x) == %ld (expected 28)\n", (long)FIELD_OFFSET(CREATESTRUCTW, x));
    ok(sizeof(LONG) == 4, "sizeof(LONG) == %d (expected 4)\n", (int)sizeof(LONG)); ok(FIELD_ALIGNMENT(CREATESTRUCTW, style) == 4, "FIELD_ALIGNMENT(CREATESTRUCTW, style) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CREATESTRUCTW, style)); ok(FIELD_OFFSET(CREATESTRUCTW, style) == 32, "FIELD_OFFSET(CREATESTRUCTW, style) == %ld (expected 32)\n", (long)FIELD_OFFSET(CREATESTRUCTW, style));
    ok(sizeof(LPCWSTR) == 4, "sizeof(LPCWSTR) == %d (expected 4)\n", (int)sizeof(LPCWSTR)); ok(FIELD_ALIGNMENT(CREATESTRUCTW, lpszName) == 4, "FIELD_ALIGNMENT(CREATESTRUCTW, lpszName) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CREATESTRUCTW, lpszName)); ok(FIELD_OFFSET(CREATESTRUCTW, lpszName) == 36, "FIELD_OFFSET(CREATESTRUCTW, lpszName) == %ld (expected 36)\n", (long)FIELD_OFFSET(CREATESTRUCTW, lpszName));
    ok(sizeof(LPCWSTR) == 4, "sizeof(LPCWSTR) == %d (expected 4)\n", (int)sizeof(LPCWSTR)); ok(FIELD_ALIGNMENT(CREATESTRUCTW, lpszClass) == 4, "FIELD_ALIGNMENT(CREATESTRUCTW, lpszClass) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CREATESTRUCTW, lpszClass)); ok(FIELD_OFFSET(CREATESTRUCTW, lpszClass) == 40, "FIELD_OFFSET(CREATESTRUCTW, lpszClass) == %ld (expected 40)\n", (long)FIELD_OFFSET(CREATESTRUCTW, lpszClass));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(CREATESTRUCTW, dwExStyle) == 4, "FIELD_ALIGNMENT(CREATESTRUCTW, dwExStyle) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CREATESTRUCTW, dwExStyle)); ok(FIELD_OFFSET(CREATESTRUCTW, dwExStyle) == 44, "FIELD_OFFSET(CREATESTRUCTW, dwExStyle) == %ld (expected 44)\n", (long)FIELD_OFFSET(CREATESTRUCTW, dwExStyle));
}

static void layout_check_CURSORINFO(void)
{
    ok(TYPE_ALIGNMENT(CURSORINFO) == 4, "TYPE_ALIGNMENT(CURSORINFO) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(CURSORINFO)); ok(sizeof(CURSORINFO) == 20, "sizeof(CURSORINFO) == %d (expected 20)\n", (int)sizeof(CURSORINFO));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(CURSORINFO, cbSize) == 4, "FIELD_ALIGNMENT(CURSORINFO, cbSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CURSORINFO, cbSize)); ok(FIELD_OFFSET(CURSORINFO, cbSize) == 0, "FIELD_OFFSET(CURSORINFO, cbSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(CURSORINFO, cbSize));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(CURSORINFO, flags) == 4, "FIELD_ALIGNMENT(CURSORINFO, flags) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CURSORINFO, flags)); ok(FIELD_OFFSET(CURSORINFO, flags) == 4, "FIELD_OFFSET(CURSORINFO, flags) == %ld (expected 4)\n", (long)FIELD_OFFSET(CURSORINFO, flags));
    ok(sizeof(HCURSOR) == 4, "sizeof(HCURSOR) == %d (expected 4)\n", (int)sizeof(HCURSOR)); ok(FIELD_ALIGNMENT(CURSORINFO, hCursor) == 4, "FIELD_ALIGNMENT(CURSORINFO, hCursor) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CURSORINFO, hCursor)); ok(FIELD_OFFSET(CURSORINFO, hCursor) == 8, "FIELD_OFFSET(CURSORINFO, hCursor) == %ld (expected 8)\n", (long)FIELD_OFFSET(CURSORINFO, hCursor));
    ok(sizeof(POINT) == 8, "sizeof(POINT) == %d (expected 8)\n", (int)sizeof(POINT)); ok(FIELD_ALIGNMENT(CURSORINFO, ptScreenPos) == 4, "FIELD_ALIGNMENT(CURSORINFO, ptScreenPos) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CURSORINFO, ptScreenPos)); ok(FIELD_OFFSET(CURSORINFO, ptScreenPos) == 12, "FIELD_OFFSET(CURSORINFO, ptScreenPos) == %ld (expected 12)\n", (long)FIELD_OFFSET(CURSORINFO, ptScreenPos));
}

static void layout_check_CWPRETSTRUCT(void)
{
    ok(TYPE_ALIGNMENT(CWPRETSTRUCT) == 4, "TYPE_ALIGNMENT(CWPRETSTRUCT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(CWPRETSTRUCT)); ok(sizeof(CWPRETSTRUCT) == 20, "sizeof(CWPRETSTRUCT) == %d (expected 20)\n", (int)sizeof(CWPRETSTRUCT));
    ok(sizeof(LRESULT) == 4, "sizeof(LRESULT) == %d (expected 4)\n", (int)sizeof(LRESULT)); ok(FIELD_ALIGNMENT(CWPRETSTRUCT, lResult) == 4, "FIELD_ALIGNMENT(CWPRETSTRUCT, lResult) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CWPRETSTRUCT, lResult)); ok(FIELD_OFFSET(CWPRETSTRUCT, lResult) == 0, "FIELD_OFFSET(CWPRETSTRUCT, lResult) == %ld (expected 0)\n", (long)FIELD_OFFSET(CWPRETSTRUCT, lResult));
    ok(sizeof(LPARAM) == 4, "sizeof(LPARAM) == %d (expected 4)\n", (int)sizeof(LPARAM)); ok(FIELD_ALIGNMENT(CWPRETSTRUCT, lParam) == 4, "FIELD_ALIGNMENT(CWPRETSTRUCT, lParam) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CWPRETSTRUCT, lParam)); ok(FIELD_OFFSET(CWPRETSTRUCT, lParam) == 4, "FIELD_OFFSET(CWPRETSTRUCT, lParam) == %ld (expected 4)\n", (long)FIELD_OFFSET(CWPRETSTRUCT, lParam));
    ok(sizeof(WPARAM) == 4, "sizeof(WPARAM) == %d (expected 4)\n", (int)sizeof(WPARAM)); ok(FIELD_ALIGNMENT(CWPRETSTRUCT, wParam) == 4, "FIELD_ALIGNMENT(CWPRETSTRUCT, wParam) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CWPRETSTRUCT, wParam)); ok(FIELD_OFFSET(CWPRETSTRUCT, wParam) == 8, "FIELD_OFFSET(CWPRETSTRUCT, wParam) == %ld (expected 8)\n", (long)FIELD_OFFSET(CWPRETSTRUCT, wParam));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(CWPRETSTRUCT, message) == 4, "FIELD_ALIGNMENT(CWPRETSTRUCT, message) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CWPRETSTRUCT, message)); ok(FIELD_OFFSET(CWPRETSTRUCT, message) == 12, "FIELD_OFFSET(CWPRETSTRUCT, message) == %ld (expected 12)\n", (long)FIELD_OFFSET(CWPRETSTRUCT, message));
    ok(sizeof(HWND) == 4, "sizeof(HWND) == %d (expected 4)\n", (int)sizeof(HWND)); ok(FIELD_ALIGNMENT(CWPRETSTRUCT, hwnd) == 4, "FIELD_ALIGNMENT(CWPRETSTRUCT, hwnd) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CWPRETSTRUCT, hwnd)); ok(FIELD_OFFSET(CWPRETSTRUCT, hwnd) == 16, "FIELD_OFFSET(CWPRETSTRUCT, hwnd) == %ld (expected 16)\n", (long)FIELD_OFFSET(CWPRETSTRUCT, hwnd));
}

static void layout_check_CWPSTRUCT(void)
{
    ok(TYPE_ALIGNMENT(CWPSTRUCT) == 4, "TYPE_ALIGNMENT(CWPSTRUCT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(CWPSTRUCT)); ok(sizeof(CWPSTRUCT) == 16, "sizeof(CWPSTRUCT) == %d (expected 16)\n", (int)sizeof(CWPSTRUCT));
    ok(sizeof(LPARAM) == 4, "sizeof(LPARAM) == %d (expected 4)\n", (int)sizeof(LPARAM)); ok(FIELD_ALIGNMENT(CWPSTRUCT, lParam) == 4, "FIELD_ALIGNMENT(CWPSTRUCT, lParam) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CWPSTRUCT, lParam)); ok(FIELD_OFFSET(CWPSTRUCT, lParam) == 0, "FIELD_OFFSET(CWPSTRUCT, lParam) == %ld (expected 0)\n", (long)FIELD_OFFSET(CWPSTRUCT, lParam));
    ok(sizeof(WPARAM) == 4, "sizeof(WPARAM) == %d (expected 4)\n", (int)sizeof(WPARAM)); ok(FIELD_ALIGNMENT(CWPSTRUCT, wParam) == 4, "FIELD_ALIGNMENT(CWPSTRUCT, wParam) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CWPSTRUCT, wParam)); ok(FIELD_OFFSET(CWPSTRUCT, wParam) == 4, "FIELD_OFFSET(CWPSTRUCT, wParam) == %ld (expected 4)\n", (long)FIELD_OFFSET(CWPSTRUCT, wParam));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(CWPSTRUCT, message) == 4, "FIELD_ALIGNMENT(CWPSTRUCT, message) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CWPSTRUCT, message)); ok(FIELD_OFFSET(CWPSTRUCT, message) == 8, "FIELD_OFFSET(CWPSTRUCT, message) == %ld (expected 8)\n", (long)FIELD_OFFSET(CWPSTRUCT, message));
    ok(sizeof(HWND) == 4, "sizeof(HWND) == %d (expected 4)\n", (int)sizeof(HWND)); ok(FIELD_ALIGNMENT(CWPSTRUCT, hwnd) == 4, "FIELD_ALIGNMENT(CWPSTRUCT, hwnd) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CWPSTRUCT, hwnd)); ok(FIELD_OFFSET(CWPSTRUCT, hwnd) == 12, "FIELD_OFFSET(CWPSTRUCT, hwnd) == %ld (expected 12)\n", (long)FIELD_OFFSET(CWPSTRUCT, hwnd));
}

static void layout_check_DEBUGHOOKINFO(void)
{
    ok(TYPE_ALIGNMENT(DEBUGHOOKINFO) == 4, "TYPE_ALIGNMENT(DEBUGHOOKINFO) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(DEBUGHOOKINFO)); ok(sizeof(DEBUGHOOKINFO) == 20, "sizeof(DEBUGHOOKINFO) == %d (expected 20)\n", (int)sizeof(DEBUGHOOKINFO));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(DEBUGHOOKINFO, idThread) == 4, "FIELD_ALIGNMENT(DEBUGHOOKINFO, idThread) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(DEBUGHOOKINFO, idThread)); ok(FIELD_OFFSET(DEBUGHOOKINFO, idThread) == 0, "FIELD_OFFSET(DEBUGHOOKINFO, idThread) == %ld (expected 0)\n", (long)FIELD_OFFSET(DEBUGHOOKINFO, idThread));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(DEBUGHOOKINFO, idThreadInstaller) == 4, "FIELD_ALIGNMENT(DEBUGHOOKINFO, idThreadInstaller) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(DEBUGHOOKINFO, idThreadInstaller)); ok(FIELD_OFFSET(DEBUGHOOKINFO, idThreadInstaller) == 4, "FIELD_OFFSET(DEBUGHOOKINFO, idThreadInstaller) == %ld (expected 4)\n", (long)FIELD_OFFSET(DEBUGHOOKINFO, idThreadInstaller));
    ok(sizeof(LPARAM) == 4, "sizeof(LPARAM) == %d (expected 4)\n", (int)sizeof(LPARAM)); ok(FIELD_ALIGNMENT(DEBUGHOOKINFO, lParam) == 4, "FIELD_ALIGNMENT(DEBUGHOOKINFO, lParam) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(DEBUGHOOKINFO, lParam)); ok(FIELD_OFFSET(DEBUGHOOKINFO, lParam) == 8, "FIELD_OFFSET(DEBUGHOOKINFO, lParam) == %ld (expected 8)\n", (long)FIELD_OFFSET(DEBUGHOOKINFO, lParam));
    ok(sizeof(WPARAM) == 4, "sizeof(WPARAM) == %d (expected 4)\n", (int)sizeof(WPARAM)); ok(FIELD_ALIGNMENT(DEBUGHOOKINFO, wParam) == 4, "FIELD_ALIGNMENT(DEBUGHOOKINFO, wParam) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(DEBUGHOOKINFO, wParam)); ok(FIELD_OFFSET(DEBUGHOOKINFO, wParam) == 12, "FIELD_OFFSET(DEBUGHOOKINFO, wParam) == %ld (expected 12)\n", (long)FIELD_OFFSET(DEBUGHOOKINFO, wParam));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(DEBUGHOOKINFO, code) == 4, "FIELD_ALIGNMENT(DEBUGHOOKINFO, code) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(DEBUGHOOKINFO, code)); ok(FIELD_OFFSET(DEBUGHOOKINFO, code) == 16, "FIELD_OFFSET(DEBUGHOOKINFO, code) == %ld (expected 16)\n", (long)FIELD_OFFSET(DEBUGHOOKINFO, code));
}

static void layout_check_DELETEITEMSTRUCT(void)
{
    ok(TYPE_ALIGNMENT(DELETEITEMSTRUCT) == 4, "TYPE_ALIGNMENT(DELETEITEMSTRUCT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(DELETEITEMSTRUCT)); ok(sizeof(DELETEITEMSTRUCT) == 20, "sizeof(DELETEITEMSTRUCT) == %d (expected 20)\n", (int)sizeof(DELETEITEMSTRUCT));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(DELETEITEMSTRUCT, CtlType) == 4, "FIELD_ALIGNMENT(DELETEITEMSTRUCT, CtlType) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(DELETEITEMSTRUCT, CtlType)); ok(FIELD_OFFSET(DELETEITEMSTRUCT, CtlType) == 0, "FIELD_OFFSET(DELETEITEMSTRUCT, CtlType) == %ld (expected 0)\n", (long)FIELD_OFFSET(DELETEITEMSTRUCT, CtlType));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(DELETEITEMSTRUCT, CtlID) == 4, "FIELD_ALIGNMENT(DELETEITEMSTRUCT, CtlID) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(DELETEITEMSTRUCT, CtlID)); ok(FIELD_OFFSET(DELETEITEMSTRUCT, CtlID) == 4, "FIELD_OFFSET(DELETEITEMSTRUCT, CtlID) == %ld (expected 4)\n", (long)FIELD_OFFSET(DELETEITEMSTRUCT, CtlID));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(DELETEITEMSTRUCT, itemID) == 4, "FIELD_ALIGNMENT(DELETEITEMSTRUCT, itemID) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(DELETEITEMSTRUCT, itemID)); ok(FIELD_OFFSET(DELETEITEMSTRUCT, itemID) == 8, "FIELD_OFFSET(DELETEITEMSTRUCT, itemID) == %ld (expected 8)\n", (long)FIELD_OFFSET(DELETEITEMSTRUCT, itemID));
    ok(sizeof(HWND) == 4, "sizeof(HWND) == %d (expected 4)\n", (int)sizeof(HWND)); ok(FIELD_ALIGNMENT(DELETEITEMSTRUCT, hwndItem) == 4, "FIELD_ALIGNMENT(DELETEITEMSTRUCT, hwndItem) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(DELETEITEMSTRUCT, hwndItem)); ok(FIELD_OFFSET(DELETEITEMSTRUCT, hwndItem) == 12, "FIELD_OFFSET(DELETEITEMSTRUCT, hwndItem) == %ld (expected 12)\n", (long)FIELD_OFFSET(DELETEITEMSTRUCT, hwndItem));
    ok(sizeof(UINT_PTR) == 4, "sizeof(UINT_PTR) == %d (expected 4)\n", (int)sizeof(UINT_PTR)); ok(FIELD_ALIGNMENT(DELETEITEMSTRUCT, itemData) == 4, "FIELD_ALIGNMENT(DELETEITEMSTRUCT, itemData) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(DELETEITEMSTRUCT, itemData)); ok(FIELD_OFFSET(DELETEITEMSTRUCT, itemData) == 16, "FIELD_OFFSET(DELETEITEMSTRUCT, itemData) == %ld (expected 16)\n", (long)FIELD_OFFSET(DELETEITEMSTRUCT, itemData));
}

static void layout_check_DESKTOPENUMPROCA(void)
{
    ok(TYPE_ALIGNMENT(DESKTOPENUMPROCA) == 4, "TYPE_ALIGNMENT(DESKTOPENUMPROCA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(DESKTOPENUMPROCA)); ok(sizeof(DESKTOPENUMPROCA) == 4, "sizeof(DESKTOPENUMPROCA) == %d (expected 4)\n", (int)sizeof(DESKTOPENUMPROCA));
}

static void layout_check_DESKTOPENUMPROCW(void)
{
    ok(TYPE_ALIGNMENT(DESKTOPENUMPROCW) == 4, "TYPE_ALIGNMENT(DESKTOPENUMPROCW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(DESKTOPENUMPROCW)); ok(sizeof(DESKTOPENUMPROCW) == 4, "sizeof(DESKTOPENUMPROCW) == %d (expected 4)\n", (int)sizeof(DESKTOPENUMPROCW));
}

static void layout_check_DLGITEMTEMPLATE(void)
{
    ok(TYPE_ALIGNMENT(DLGITEMTEMPLATE) == 2, "TYPE_ALIGNMENT(DLGITEMTEMPLATE) == %d (expected 2)\n", (int)TYPE_ALIGNMENT(DLGITEMTEMPLATE)); ok(sizeof(DLGITEMTEMPLATE) == 18, "sizeof(DLGITEMTEMPLATE) == %d (expected 18)\n", (int)sizeof(DLGITEMTEMPLATE));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(DLGITEMTEMPLATE, style) == 2, "FIELD_ALIGNMENT(DLGITEMTEMPLATE, style) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(DLGITEMTEMPLATE, style)); ok(FIELD_OFFSET(DLGITEMTEMPLATE, style) == 0, "FIELD_OFFSET(DLGITEMTEMPLATE, style) == %ld (expected 0)\n", (long)FIELD_OFFSET(DLGITEMTEMPLATE, style));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(DLGITEMTEMPLATE, dwExtendedStyle) == 2, "FIELD_ALIGNMENT(DLGITEMTEMPLATE, dwExtendedStyle) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(DLGITEMTEMPLATE, dwExtendedStyle)); ok(FIELD_OFFSET(DLGITEMTEMPLATE, dwExtendedStyle) == 4, "FIELD_OFFSET(DLGITEMTEMPLATE, dwExtendedStyle) == %ld (expected 4)\n", (long)FIELD_OFFSET(DLGITEMTEMPLATE, dwExtendedStyle));
    ok(sizeof(short) == 2, "sizeof(short) == %d (expected 2)\n", (int)sizeof(short)); ok(FIELD_ALIGNMENT(DLGITEMTEMPLATE, x) == 2, "FIELD_ALIGNMENT(DLGITEMTEMPLATE, x) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(DLGITEMTEMPLATE, x)); ok(FIELD_OFFSET(DLGITEMTEMPLATE, x) == 8, "FIELD_OFFSET(DLGITEMTEMPLATE, x) == %ld (expected 8)\n", (long)FIELD_OFFSET(DLGITEMTEMPLATE, x));
    ok(sizeof(short) == 2, "sizeof(short) == %d (expected 2)\n", (int)sizeof(short)); ok(FIELD_ALIGNMENT(DLGITEMTEMPLATE, y) == 2, "FIELD_ALIGNMENT(DLGITEMTEMPLATE, y) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(DLGITEMTEMPLATE, y)); ok(FIELD_OFFSET(DLGITEMTEMPLATE, y) == 10, "FIELD_OFFSET(DLGITEMTEMPLATE, y) == %ld (expected 10)\n", (long)FIELD_OFFSET(DLGITEMTEMPLATE, y));
    ok(sizeof(short) == 2, "sizeof(short) == %d (expected 2)\n", (int)sizeof(short)); ok(FIELD_ALIGNMENT(DLGITEMTEMPLATE, cx) == 2, "FIELD_ALIGNMENT(DLGITEMTEMPLATE, cx) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(DLGITEMTEMPLATE, cx)); ok(FIELD_OFFSET(DLGITEMTEMPLATE, cx) == 12, "FIELD_OFFSET(DLGITEMTEMPLATE, cx) == %ld (expected 12)\n", (long)FIELD_OFFSET(DLGITEMTEMPLATE, cx));
    ok(sizeof(short) == 2, "sizeof(short) == %d (expected 2)\n", (int)sizeof(short)); ok(FIELD_ALIGNMENT(DLGITEMTEMPLATE, cy) == 2, "FIELD_ALIGNMENT(DLGITEMTEMPLATE, cy) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(DLGITEMTEMPLATE, cy)); ok(FIELD_OFFSET(DLGITEMTEMPLATE, cy) == 14, "FIELD_OFFSET(DLGITEMTEMPLATE, cy) == %ld (expected 14)\n", (long)FIELD_OFFSET(DLGITEMTEMPLATE, cy));
    ok(sizeof(WORD) == 2, "sizeof(WORD) == %d (expected 2)\n", (int)sizeof(WORD)); ok(FIELD_ALIGNMENT(DLGITEMTEMPLATE, id) == 2, "FIELD_ALIGNMENT(DLGITEMTEMPLATE, id) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(DLGITEMTEMPLATE, id)); ok(FIELD_OFFSET(DLGITEMTEMPLATE, id) == 16, "FIELD_OFFSET(DLGITEMTEMPLATE, id) == %ld (expected 16)\n", (long)FIELD_OFFSET(DLGITEMTEMPLATE, id));
}

static void layout_check_DLGPROC(void)
{
    ok(TYPE_ALIGNMENT(DLGPROC) == 4, "TYPE_ALIGNMENT(DLGPROC) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(DLGPROC)); ok(sizeof(DLGPROC) == 4, "sizeof(DLGPROC) == %d (expected 4)\n", (int)sizeof(DLGPROC));
}

static void layout_check_DLGTEMPLATE(void)
{
    ok(TYPE_ALIGNMENT(DLGTEMPLATE) == 2, "TYPE_ALIGNMENT(DLGTEMPLATE) == %d (expected 2)\n", (int)TYPE_ALIGNMENT(DLGTEMPLATE)); ok(sizeof(DLGTEMPLATE) == 18, "sizeof(DLGTEMPLATE) == %d (expected 18)\n", (int)sizeof(DLGTEMPLATE));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(DLGTEMPLATE, style) == 2, "FIELD_ALIGNMENT(DLGTEMPLATE, style) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(DLGTEMPLATE, style)); ok(FIELD_OFFSET(DLGTEMPLATE, style) == 0, "FIELD_OFFSET(DLGTEMPLATE, style) == %ld (expected 0)\n", (long)FIELD_OFFSET(DLGTEMPLATE, style));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(DLGTEMPLATE, dwExtendedStyle) == 2, "FIELD_ALIGNMENT(DLGTEMPLATE, dwExtendedStyle) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(DLGTEMPLATE, dwExtendedStyle)); ok(FIELD_OFFSET(DLGTEMPLATE, dwExtendedStyle) == 4, "FIELD_OFFSET(DLGTEMPLATE, dwExtendedStyle) == %ld (expected 4)\n", (long)FIELD_OFFSET(DLGTEMPLATE, dwExtendedStyle));
    ok(sizeof(WORD) == 2, "sizeof(WORD) == %d (expected 2)\n", (int)sizeof(WORD)); ok(FIELD_ALIGNMENT(DLGTEMPLATE, cdit) == 2, "FIELD_ALIGNMENT(DLGTEMPLATE, cdit) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(DLGTEMPLATE, cdit)); ok(FIELD_OFFSET(DLGTEMPLATE, cdit) == 8, "FIELD_OFFSET(DLGTEMPLATE, cdit) == %ld (expected 8)\n", (long)FIELD_OFFSET(DLGTEMPLATE, cdit));
    ok(sizeof(short) == 2, "sizeof(short) == %d (expected 2)\n", (int)sizeof(short)); ok(FIELD_ALIGNMENT(DLGTEMPLATE, x) == 2, "FIELD_ALIGNMENT(DLGTEMPLATE, x) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(DLGTEMPLATE, x)); ok(FIELD_OFFSET(DLGTEMPLATE, x) == 10, "FIELD_OFFSET(DLGTEMPLATE, x) == %ld (expected 10)\n", (long)FIELD_OFFSET(DLGTEMPLATE, x));
    ok(sizeof(short) == 2, "sizeof(short) == %d (expected 2)\n", (int)sizeof(short)); ok(FIELD_ALIGNMENT(DLGTEMPLATE, y) == 2, "FIELD_ALIGNMENT(DLGTEMPLATE, y) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(DLGTEMPLATE, y)); ok(FIELD_OFFSET(DLGTEMPLATE, y) == 12, "FIELD_OFFSET(DLGTEMPLATE, y) == %ld (expected 12)\n", (long)FIELD_OFFSET(DLGTEMPLATE, y));
    ok(sizeof(short) == 2, "sizeof(short) == %d (expected 2)\n", (int)sizeof(short)); ok(FIELD_ALIGNMENT(DLGTEMPLATE, cx) == 2, "FIELD_ALIGNMENT(DLGTEMPLATE, cx) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(DLGTEMPLATE, cx)); ok(FIELD_OFFSET(DLGTEMPLATE, cx) == 14, "FIELD_OFFSET(DLGTEMPLATE, cx) == %ld (expected 14)\n", (long)FIELD_OFFSET(DLGTEMPLATE, cx));
    ok(sizeof(short) == 2, "sizeof(short) == %d (expected 2)\n", (int)sizeof(short)); ok(FIELD_ALIGNMENT(DLGTEMPLATE, cy) == 2, "FIELD_ALIGNMENT(DLGTEMPLATE, cy) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(DLGTEMPLATE, cy)); ok(FIELD_OFFSET(DLGTEMPLATE, cy) == 16, "FIELD_OFFSET(DLGTEMPLATE, cy) == %ld (expected 16)\n", (long)FIELD_OFFSET(DLGTEMPLATE, cy));
}

static void layout_check_DRAWSTATEPROC(void)
{
    ok(TYPE_ALIGNMENT(DRAWSTATEPROC) == 4, "TYPE_ALIGNMENT(DRAWSTATEPROC) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(DRAWSTATEPROC)); ok(sizeof(DRAWSTATEPROC) == 4, "sizeof(DRAWSTATEPROC) == %d (expected 4)\n", (int)sizeof(DRAWSTATEPROC));
}

static void layout_check_DRAWTEXTPARAMS(void)
{
    ok(TYPE_ALIGNMENT(DRAWTEXTPARAMS) == 4, "TYPE_ALIGNMENT(DRAWTEXTPARAMS) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(DRAWTEXTPARAMS)); ok(sizeof(DRAWTEXTPARAMS) == 20, "sizeof(DRAWTEXTPARAMS) == %d (expected 20)\n", (int)sizeof(DRAWTEXTPARAMS));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(DRAWTEXTPARAMS, cbSize) == 4, "FIELD_ALIGNMENT(DRAWTEXTPARAMS, cbSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(DRAWTEXTPARAMS, cbSize)); ok(FIELD_OFFSET(DRAWTEXTPARAMS, cbSize) == 0, "FIELD_OFFSET(DRAWTEXTPARAMS, cbSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(DRAWTEXTPARAMS, cbSize));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(DRAWTEXTPARAMS, iTabLength) == 4, "FIELD_ALIGNMENT(DRAWTEXTPARAMS, iTabLength) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(DRAWTEXTPARAMS, iTabLength)); ok(FIELD_OFFSET(DRAWTEXTPARAMS, iTabLength) == 4, "FIELD_OFFSET(DRAWTEXTPARAMS, iTabLength) == %ld (expected 4)\n", (long)FIELD_OFFSET(DRAWTEXTPARAMS, iTabLength));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(DRAWTEXTPARAMS, iLeftMargin) == 4, "FIELD_ALIGNMENT(DRAWTEXTPARAMS, iLeftMargin) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(DRAWTEXTPARAMS, iLeftMargin)); ok(FIELD_OFFSET(DRAWTEXTPARAMS, iLeftMargin) == 8, "FIELD_OFFSET(DRAWTEXTPARAMS, iLeftMargin) == %ld (expected 8)\n", (long)FIELD_OFFSET(DRAWTEXTPARAMS, iLeftMargin));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(DRAWTEXTPARAMS, iRightMargin) == 4, "FIELD_ALIGNMENT(DRAWTEXTPARAMS, iRightMargin) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(DRAWTEXTPARAMS, iRightMargin)); ok(FIELD_OFFSET(DRAWTEXTPARAMS, iRightMargin) == 12, "FIELD_OFFSET(DRAWTEXTPARAMS, iRightMargin) == %ld (expected 12)\n", (long)FIELD_OFFSET(DRAWTEXTPARAMS, iRightMargin));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(DRAWTEXTPARAMS, uiLengthDrawn) == 4, "FIELD_ALIGNMENT(DRAWTEXTPARAMS, uiLengthDrawn) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(DRAWTEXTPARAMS, uiLengthDrawn)); ok(FIELD_OFFSET(DRAWTEXTPARAMS, uiLengthDrawn) == 16, "FIELD_OFFSET(DRAWTEXTPARAMS, uiLengthDrawn) == %ld (expected 16)\n", (long)FIELD_OFFSET(DRAWTEXTPARAMS, uiLengthDrawn));
}

static void layout_check_EDITWORDBREAKPROCA(void)
{
    ok(TYPE_ALIGNMENT(EDITWORDBREAKPROCA) == 4, "TYPE_ALIGNMENT(EDITWORDBREAKPROCA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(EDITWORDBREAKPROCA)); ok(sizeof(EDITWORDBREAKPROCA) == 4, "sizeof(EDITWORDBREAKPROCA) == %d (expected 4)\n", (int)sizeof(EDITWORDBREAKPROCA));
}

static void layout_check_EDITWORDBREAKPROCW(void)
{
    ok(TYPE_ALIGNMENT(EDITWORDBREAKPROCW) == 4, "TYPE_ALIGNMENT(EDITWORDBREAKPROCW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(EDITWORDBREAKPROCW)); ok(sizeof(EDITWORDBREAKPROCW) == 4, "sizeof(EDITWORDBREAKPROCW) == %d (expected 4)\n", (int)sizeof(EDITWORDBREAKPROCW));
}

static void layout_check_EVENTMSG(void)
{
    ok(TYPE_ALIGNMENT(EVENTMSG) == 4, "TYPE_ALIGNMENT(EVENTMSG) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(EVENTMSG)); ok(sizeof(EVENTMSG) == 20, "sizeof(EVENTMSG) == %d (expected 20)\n", (int)sizeof(EVENTMSG));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(EVENTMSG, message) == 4, "FIELD_ALIGNMENT(EVENTMSG, message) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(EVENTMSG, message)); ok(FIELD_OFFSET(EVENTMSG, message) == 0, "FIELD_OFFSET(EVENTMSG, message) == %ld (expected 0)\n", (long)FIELD_OFFSET(EVENTMSG, message));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(EVENTMSG, paramL) == 4, "FIELD_ALIGNMENT(EVENTMSG, paramL) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(EVENTMSG, paramL)); ok(FIELD_OFFSET(EVENTMSG, paramL) == 4, "FIELD_OFFSET(EVENTMSG, paramL) == %ld (expected 4)\n", (long)FIELD_OFFSET(EVENTMSG, paramL));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(EVENTMSG, paramH) == 4, "FIELD_ALIGNMENT(EVENTMSG, paramH) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(EVENTMSG, paramH)); ok(FIELD_OFFSET(EVENTMSG, paramH) == 8, "FIELD_OFFSET(EVENTMSG, paramH) == %ld (expected 8)\n", (long)FIELD_OFFSET(EVENTMSG, paramH));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(EVENTMSG, time) == 4, "FIELD_ALIGNMENT(EVENTMSG, time) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(EVENTMSG, time)); ok(FIELD_OFFSET(EVENTMSG, time) == 12, "FIELD_OFFSET(EVENTMSG, time) == %ld (expected 12)\n", (long)FIELD_OFFSET(EVENTMSG, time));
    ok(sizeof(HWND) == 4, "sizeof(HWND) == %d (expected 4)\n", (int)sizeof(HWND)); ok(FIELD_ALIGNMENT(EVENTMSG, hwnd) == 4, "FIELD_ALIGNMENT(EVENTMSG, hwnd) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(EVENTMSG, hwnd)); ok(FIELD_OFFSET(EVENTMSG, hwnd) == 16, "FIELD_OFFSET(EVENTMSG, hwnd) == %ld (expected 16)\n", (long)FIELD_OFFSET(EVENTMSG, hwnd));
}

static void layout_check_FILTERKEYS(void)
{
    ok(TYPE_ALIGNMENT(FILTERKEYS) == 4, "TYPE_ALIGNMENT(FILTERKEYS) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(FILTERKEYS)); ok(sizeof(FILTERKEYS) == 24, "sizeof(FILTERKEYS) == %d (expected 24)\n", (int)sizeof(FILTERKEYS));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(FILTERKEYS, cbSize) == 4, "FIELD_ALIGNMENT(FILTERKEYS, cbSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(FILTERKEYS, cbSize)); ok(FIELD_OFFSET(FILTERKEYS, cbSize) == 0, "FIELD_OFFSET(FILTERKEYS, cbSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(FILTERKEYS, cbSize));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(FILTERKEYS, dwFlags) == 4, "FIELD_ALIGNMENT(FILTERKEYS, dwFlags) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(FILTERKEYS, dwFlags)); ok(FIELD_OFFSET(FILTERKEYS, dwFlags) == 4, "FIELD_OFFSET(FILTERKEYS, dwFlags) == %ld (expected 4)\n", (long)FIELD_OFFSET(FILTERKEYS, dwFlags));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(FILTERKEYS, iWaitMSec) == 4, "FIELD_ALIGNMENT(FILTERKEYS, iWaitMSec) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(FILTERKEYS, iWaitMSec)); ok(FIELD_OFFSET(FILTERKEYS, iWaitMSec) == 8, "FIELD_OFFSET(FILTERKEYS, iWaitMSec) == %ld (expected 8)\n", (long)FIELD_OFFSET(FILTERKEYS, iWaitMSec));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(FILTERKEYS, iDelayMSec) == 4, "FIELD_ALIGNMENT(FILTERKEYS, iDelayMSec) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(FILTERKEYS, iDelayMSec)); ok(FIELD_OFFSET(FILTERKEYS, iDelayMSec) == 12, "FIELD_OFFSET(FILTERKEYS, iDelayMSec) == %ld (expected 12)\n", (long)FIELD_OFFSET(FILTERKEYS, iDelayMSec));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(FILTERKEYS, iRepeatMSec) == 4, "FIELD_ALIGNMENT(FILTERKEYS, iRepeatMSec) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(FILTERKEYS, iRepeatMSec)); ok(FIELD_OFFSET(FILTERKEYS, iRepeatMSec) == 16, "FIELD_OFFSET(FILTERKEYS, iRepeatMSec) == %ld (expected 16)\n", (long)FIELD_OFFSET(FILTERKEYS, iRepeatMSec));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(FILTERKEYS, iBounceMSec) == 4, "FIELD_ALIGNMENT(FILTERKEYS, iBounceMSec) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(FILTERKEYS, iBounceMSec)); ok(FIELD_OFFSET(FILTERKEYS, iBounceMSec) == 20, "FIELD_OFFSET(FILTERKEYS, iBounceMSec) == %ld (expected 20)\n", (long)FIELD_OFFSET(FILTERKEYS, iBounceMSec));
}

static void layout_check_GRAYSTRINGPROC(void)
{
    ok(TYPE_ALIGNMENT(GRAYSTRINGPROC) == 4, "TYPE_ALIGNMENT(GRAYSTRINGPROC) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(GRAYSTRINGPROC)); ok(sizeof(GRAYSTRINGPROC) == 4, "sizeof(GRAYSTRINGPROC) == %d (expected 4)\n", (int)sizeof(GRAYSTRINGPROC));
}

static void layout_check_GUITHREADINFO(void)
{
    ok(TYPE_ALIGNMENT(GUITHREADINFO) == 4, "TYPE_ALIGNMENT(GUITHREADINFO) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(GUITHREADINFO)); ok(sizeof(GUITHREADINFO) == 48, "sizeof(GUITHREADINFO) == %d (expected 48)\n", (int)sizeof(GUITHREADINFO));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(GUITHREADINFO, cbSize) == 4, "FIELD_ALIGNMENT(GUITHREADINFO, cbSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(GUITHREADINFO, cbSize)); ok(FIELD_OFFSET(GUITHREADINFO, cbSize) == 0, "FIELD_OFFSET(GUITHREADINFO, cbSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(GUITHREADINFO, cbSize));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(GUITHREADINFO, flags) == 4, "FIELD_ALIGNMENT(GUITHREADINFO, flags) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(GUITHREADINFO, flags)); ok(FIELD_OFFSET(GUITHREADINFO, flags) == 4, "FIELD_OFFSET(GUITHREADINFO, flags) == %ld (expected 4)\n", (long)FIELD_OFFSET(GUITHREADINFO, flags));
    ok(sizeof(HWND) == 4, "sizeof(HWND) == %d (expected 4)\n", (int)sizeof(HWND)); ok(FIELD_ALIGNMENT(GUITHREADINFO, hwndActive) == 4, "FIELD_ALIGNMENT(GUITHREADINFO, hwndActive) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(GUITHREADINFO, hwndActive)); ok(FIELD_OFFSET(GUITHREADINFO, hwndActive) == 8, "FIELD_OFFSET(GUITHREADINFO, hwndActive) == %ld (expected 8)\n", (long)FIELD_OFFSET(GUITHREADINFO, hwndActive));
    ok(sizeof(HWND) == 4, "sizeof(HWND) == %d (expected 4)\n", (int)sizeof(HWND)); ok(FIELD_ALIGNMENT(GUITHREADINFO, hwndFocus) == 4, "FIELD_ALIGNMENT(GUITHREADINFO, hwndFocus) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(GUITHREADINFO, hwndFocus)); ok(FIELD_OFFSET(GUITHREADINFO, hwndFocus) == 12, "FIELD_OFFSET(GUITHREADINFO, hwndFocus) == %ld (expected 12)\n", (long)FIELD_OFFSET(GUITHREADINFO, hwndFocus));
    ok(sizeof(HWND) == 4, "sizeof(HWND) == %d (expected 4)\n", (int)sizeof(HWND)); ok(FIELD_ALIGNMENT(GUITHREADINFO, hwndCapture) == 4, "FIELD_ALIGNMENT(GUITHREADINFO, hwndCapture) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(GUITHREADINFO, hwndCapture)); ok(FIELD_OFFSET(GUITHREADINFO, hwndCapture) == 16, "FIELD_OFFSET(GUITHREADINFO, hwndCapture) == %ld (expected 16)\n", (long)FIELD_OFFSET(GUITHREADINFO, hwndCapture));
    ok(sizeof(HWND) == 4, "sizeof(HWND) == %d (expected 4)\n", (int)sizeof(HWND)); ok(FIELD_ALIGNMENT(GUITHREADINFO, hwndMenuOwner) == 4, "FIELD_ALIGNMENT(GUITHREADINFO, hwndMenuOwner) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(GUITHREADINFO, hwndMenuOwner)); ok(FIELD_OFFSET(GUITHREADINFO, hwndMenuOwner) == 20, "FIELD_OFFSET(GUITHREADINFO, hwndMenuOwner) == %ld (expected 20)\n", (long)FIELD_OFFSET(GUITHREADINFO, hwndMenuOwner));
    ok(sizeof(HWND) == 4, "sizeof(HWND) == %d (expected 4)\n", (int)sizeof(HWND)); ok(FIELD_ALIGNMENT(GUITHREADINFO, hwndMoveSize) == 4, "FIELD_ALIGNMENT(GUITHREADINFO, hwndMoveSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(GUITHREADINFO, hwndMoveSize)); ok(FIELD_OFFSET(GUITHREADINFO, hwndMoveSize) == 24, "FIELD_OFFSET(GUITHREADINFO, hwndMoveSize) == %ld (expected 24)\n", (long)FIELD_OFFSET(GUITHREADINFO, hwndMoveSize));
    ok(sizeof(HWND) == 4, "sizeof(HWND) == %d (expected 4)\n", (int)sizeof(HWND)); ok(FIELD_ALIGNMENT(GUITHREADINFO, hwndCaret) == 4, "FIELD_ALIGNMENT(GUITHREADINFO, hwndCaret) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(GUITHREADINFO, hwndCaret)); ok(FIELD_OFFSET(GUITHREADINFO, hwndCaret) == 28, "FIELD_OFFSET(GUITHREADINFO, hwndCaret) == %ld (expected 28)\n", (long)FIELD_OFFSET(GUITHREADINFO, hwndCaret));
    ok(sizeof(RECT) == 16, "sizeof(RECT) == %d (expected 16)\n", (int)sizeof(RECT)); ok(FIELD_ALIGNMENT(GUITHREADINFO, rcCaret) == 4, "FIELD_ALIGNMENT(GUITHREADINFO, rcCaret) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(GUITHREADINFO, rcCaret)); ok(FIELD_OFFSET(GUITHREADINFO, rcCaret) == 32, "FIELD_OFFSET(GUITHREADINFO, rcCaret) == %ld (expected 32)\n", (long)FIELD_OFFSET(GUITHREADINFO, rcCaret));
}

static void layout_check_HARDWAREHOOKSTRUCT(void)
{
    ok(TYPE_ALIGNMENT(HARDWAREHOOKSTRUCT) == 4, "TYPE_ALIGNMENT(HARDWAREHOOKSTRUCT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(HARDWAREHOOKSTRUCT)); ok(sizeof(HARDWAREHOOKSTRUCT) == 16, "sizeof(HARDWAREHOOKSTRUCT) == %d (expected 16)\n", (int)sizeof(HARDWAREHOOKSTRUCT));
    ok(sizeof(HWND) == 4, "sizeof(HWND) == %d (expected 4)\n", (int)sizeof(HWND)); ok(FIELD_ALIGNMENT(HARDWAREHOOKSTRUCT, hwnd) == 4, "FIELD_ALIGNMENT(HARDWAREHOOKSTRUCT, hwnd) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(HARDWAREHOOKSTRUCT, hwnd)); ok(FIELD_OFFSET(HARDWAREHOOKSTRUCT, hwnd) == 0, "FIELD_OFFSET(HARDWAREHOOKSTRUCT, hwnd) == %ld (expected 0)\n", (long)FIELD_OFFSET(HARDWAREHOOKSTRUCT, hwnd));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(HARDWAREHOOKSTRUCT, message) == 4, "FIELD_ALIGNMENT(HARDWAREHOOKSTRUCT, message) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(HARDWAREHOOKSTRUCT, message)); ok(FIELD_OFFSET(HARDWAREHOOKSTRUCT, message) == 4, "FIELD_OFFSET(HARDWAREHOOKSTRUCT, message) == %ld (expected 4)\n", (long)FIELD_OFFSET(HARDWAREHOOKSTRUCT, message));
    ok(sizeof(WPARAM) == 4, "sizeof(WPARAM) == %d (expected 4)\n", (int)sizeof(WPARAM)); ok(FIELD_ALIGNMENT(HARDWAREHOOKSTRUCT, wParam) == 4, "FIELD_ALIGNMENT(HARDWAREHOOKSTRUCT, wParam) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(HARDWAREHOOKSTRUCT, wParam)); ok(FIELD_OFFSET(HARDWAREHOOKSTRUCT, wParam) == 8, "FIELD_OFFSET(HARDWAREHOOKSTRUCT, wParam) == %ld (expected 8)\n", (long)FIELD_OFFSET(HARDWAREHOOKSTRUCT, wParam));
    ok(sizeof(LPARAM) == 4, "sizeof(LPARAM) == %d (expected 4)\n", (int)sizeof(LPARAM)); ok(FIELD_ALIGNMENT(HARDWAREHOOKSTRUCT, lParam) == 4, "FIELD_ALIGNMENT(HARDWAREHOOKSTRUCT, lParam) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(HARDWAREHOOKSTRUCT, lParam)); ok(FIELD_OFFSET(HARDWAREHOOKSTRUCT, lParam) == 12, "FIELD_OFFSET(HARDWAREHOOKSTRUCT, lParam) == %ld (expected 12)\n", (long)FIELD_OFFSET(HARDWAREHOOKSTRUCT, lParam));
}

static void layout_check_HARDWAREINPUT(void)
{
    ok(TYPE_ALIGNMENT(HARDWAREINPUT) == 4, "TYPE_ALIGNMENT(HARDWAREINPUT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(HARDWAREINPUT)); ok(sizeof(HARDWAREINPUT) == 8, "sizeof(HARDWAREINPUT) == %d (expected 8)\n", (int)sizeof(HARDWAREINPUT));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(HARDWAREINPUT, uMsg) == 4, "FIELD_ALIGNMENT(HARDWAREINPUT, uMsg) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(HARDWAREINPUT, uMsg)); ok(FIELD_OFFSET(HARDWAREINPUT, uMsg) == 0, "FIELD_OFFSET(HARDWAREINPUT, uMsg) == %ld (expected 0)\n", (long)FIELD_OFFSET(HARDWAREINPUT, uMsg));
    ok(sizeof(WORD) == 2, "sizeof(WORD) == %d (expected 2)\n", (int)sizeof(WORD)); ok(FIELD_ALIGNMENT(HARDWAREINPUT, wParamL) == 2, "FIELD_ALIGNMENT(HARDWAREINPUT, wParamL) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(HARDWAREINPUT, wParamL)); ok(FIELD_OFFSET(HARDWAREINPUT, wParamL) == 4, "FIELD_OFFSET(HARDWAREINPUT, wParamL) == %ld (expected 4)\n", (long)FIELD_OFFSET(HARDWAREINPUT, wParamL));
    ok(sizeof(WORD) == 2, "sizeof(WORD) == %d (expected 2)\n", (int)sizeof(WORD)); ok(FIELD_ALIGNMENT(HARDWAREINPUT, wParamH) == 2, "FIELD_ALIGNMENT(HARDWAREINPUT, wParamH) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(HARDWAREINPUT, wParamH)); ok(FIELD_OFFSET(HARDWAREINPUT, wParamH) == 6, "FIELD_OFFSET(HARDWAREINPUT, wParamH) == %ld (expected 6)\n", (long)FIELD_OFFSET(HARDWAREINPUT, wParamH));
}

static void layout_check_HDEVNOTIFY(void)
{
    ok(TYPE_ALIGNMENT(HDEVNOTIFY) == 4, "TYPE_ALIGNMENT(HDEVNOTIFY) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(HDEVNOTIFY)); ok(sizeof(HDEVNOTIFY) == 4, "sizeof(HDEVNOTIFY) == %d (expected 4)\n", (int)sizeof(HDEVNOTIFY));
}

static void layout_check_HDWP(void)
{
    ok(TYPE_ALIGNMENT(HDWP) == 4, "TYPE_ALIGNMENT(HDWP) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(HDWP)); ok(sizeof(HDWP) == 4, "sizeof(HDWP) == %d (expected 4)\n", (int)sizeof(HDWP));
}

static void layout_check_HELPINFO(void)
{
    ok(TYPE_ALIGNMENT(HELPINFO) == 4, "TYPE_ALIGNMENT(HELPINFO) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(HELPINFO)); ok(sizeof(HELPINFO) == 28, "sizeof(HELPINFO) == %d (expected 28)\n", (int)sizeof(HELPINFO));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(HELPINFO, cbSize) == 4, "FIELD_ALIGNMENT(HELPINFO, cbSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(HELPINFO, cbSize)); ok(FIELD_OFFSET(HELPINFO, cbSize) == 0, "FIELD_OFFSET(HELPINFO, cbSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(HELPINFO, cbSize));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(HELPINFO, iContextType) == 4, "FIELD_ALIGNMENT(HELPINFO, iContextType) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(HELPINFO, iContextType)); ok(FIELD_OFFSET(HELPINFO, iContextType) == 4, "FIELD_OFFSET(HELPINFO, iContextType) == %ld (expected 4)\n", (long)FIELD_OFFSET(HELPINFO, iContextType));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(HELPINFO, iCtrlId) == 4, "FIELD_ALIGNMENT(HELPINFO, iCtrlId) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(HELPINFO, iCtrlId)); ok(FIELD_OFFSET(HELPINFO, iCtrlId) == 8, "FIELD_OFFSET(HELPINFO, iCtrlId) == %ld (expected 8)\n", (long)FIELD_OFFSET(HELPINFO, iCtrlId));
    ok(sizeof(HANDLE) == 4, "sizeof(HANDLE) == %d (expected 4)\n", (int)sizeof(HANDLE)); ok(FIELD_ALIGNMENT(HELPINFO, hItemHandle) == 4, "FIELD_ALIGNMENT(HELPINFO, hItemHandle) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(HELPINFO, hItemHandle)); ok(FIELD_OFFSET(HELPINFO, hItemHandle) == 12, "FIELD_OFFSET(HELPINFO, hItemHandle) == %ld (expected 12)\n", (long)FIELD_OFFSET(HELPINFO, hItemHandle));
    ok(sizeof(UINT_PTR) == 4, "sizeof(UINT_PTR) == %d (expected 4)\n", (int)sizeof(UINT_PTR)); ok(FIELD_ALIGNMENT(HELPINFO, dwContextId) == 4, "FIELD_ALIGNMENT(HELPINFO, dwContextId) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(HELPINFO, dwContextId)); ok(FIELD_OFFSET(HELPINFO, dwContextId) == 16, "FIELD_OFFSET(HELPINFO, dwContextId) == %ld (expected 16)\n", (long)FIELD_OFFSET(HELPINFO, dwContextId));
    ok(sizeof(POINT) == 8, "sizeof(POINT) == %d (expected 8)\n", (int)sizeof(POINT)); ok(FIELD_ALIGNMENT(HELPINFO, MousePos) == 4, "FIELD_ALIGNMENT(HELPINFO, MousePos) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(HELPINFO, MousePos)); ok(FIELD_OFFSET(HELPINFO, MousePos) == 20, "FIELD_OFFSET(HELPINFO, MousePos) == %ld (expected 20)\n", (long)FIELD_OFFSET(HELPINFO, MousePos));
}

static void layout_check_HELPWININFOA(void)
{
    ok(TYPE_ALIGNMENT(HELPWININFOA) == 4, "TYPE_ALIGNMENT(HELPWININFOA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(HELPWININFOA)); ok(sizeof(HELPWININFOA) == 28, "sizeof(HELPWININFOA) == %d (expected 28)\n", (int)sizeof(HELPWININFOA));
    ok(sizeof(int) == 4, "sizeof(int) == %d (expected 4)\n", (int)sizeof(int)); ok(FIELD_ALIGNMENT(HELPWININFOA, wStructSize) == 4, "FIELD_ALIGNMENT(HELPWININFOA, wStructSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(HELPWININFOA, wStructSize)); ok(FIELD_OFFSET(HELPWININFOA, wStructSize) == 0, "FIELD_OFFSET(HELPWININFOA, wStructSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(HELPWININFOA, wStructSize));
    ok(sizeof(int) == 4, "sizeof(int) == %d (expected 4)\n", (int)sizeof(int)); ok(FIELD_ALIGNMENT(HELPWININFOA, x) == 4, "FIELD_ALIGNMENT(HELPWININFOA, x) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(HELPWININFOA, x)); ok(FIELD_OFFSET(HELPWININFOA, x) == 4, "FIELD_OFFSET(HELPWININFOA, x) == %ld (expected 4)\n", (long)FIELD_OFFSET(HELPWININFOA, x));
    ok(sizeof(int) == 4, "sizeof(int) == %d (expected 4)\n", (int)sizeof(int)); ok(FIELD_ALIGNMENT(HELPWININFOA, y) == 4, "FIELD_ALIGNMENT(HELPWININFOA, y) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(HELPWININFOA, y)); ok(FIELD_OFFSET(HELPWININFOA, y) == 8, "FIELD_OFFSET(HELPWININFOA, y) == %ld (expected 8)\n", (long)FIELD_OFFSET(HELPWININFOA, y));
    ok(sizeof(int) == 4, "sizeof(int) == %d (expected 4)\n", (int)sizeof(int)); ok(FIELD_ALIGNMENT(HELPWININFOA, dx) == 4, "FIELD_ALIGNMENT(HELPWININFOA, dx) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(HELPWININFOA, dx)); ok(FIELD_OFFSET(HELPWININFOA, dx) == 12, "FIELD_OFFSET(HELPWININFOA, dx) == %ld (expected 12)\n", (long)FIELD_OFFSET(HELPWININFOA, dx));
    ok(sizeof(int) == 4, "sizeof(int) == %d (expected 4)\n", (int)sizeof(int)); ok(FIELD_ALIGNMENT(HELPWININFOA, dy) == 4, "FIELD_ALIGNMENT(HELPWININFOA, dy) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(HELPWININFOA, dy)); ok(FIELD_OFFSET(HELPWININFOA, dy) == 16, "FIELD_OFFSET(HELPWININFOA, dy) == %ld (expected 16)\n", (long)FIELD_OFFSET(HELPWININFOA, dy));
    ok(sizeof(int) == 4, "sizeof(int) == %d (expected 4)\n", (int)sizeof(int)); ok(FIELD_ALIGNMENT(HELPWININFOA, wMax) == 4, "FIELD_ALIGNMENT(HELPWININFOA, wMax) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(HELPWININFOA, wMax)); ok(FIELD_OFFSET(HELPWININFOA, wMax) == 20, "FIELD_OFFSET(HELPWININFOA, wMax) == %ld (expected 20)\n", (long)FIELD_OFFSET(HELPWININFOA, wMax));
    ok(sizeof(CHAR[2]) == 2, "sizeof(CHAR[2]) == %d (expected 2)\n", (int)sizeof(CHAR[2])); ok(FIELD_ALIGNMENT(HELPWININFOA, rgchMember) == 1, "FIELD_ALIGNMENT(HELPWININFOA, rgchMember) == %d (expected 1)\n", (int)FIELD_ALIGNMENT(HELPWININFOA, rgchMember)); ok(FIELD_OFFSET(HELPWININFOA, rgchMember) == 24, "FIELD_OFFSET(HELPWININFOA, rgchMember) == %ld (expected 24)\n", (long)FIELD_OFFSET(HELPWININFOA, rgchMember));
}

static void layout_check_HELPWININFOW(void)
{
    ok(TYPE_ALIGNMENT(HELPWININFOW) == 4, "TYPE_ALIGNMENT(HELPWININFOW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(HELPWININFOW)); ok(sizeof(HELPWININFOW) == 28, "sizeof(HELPWININFOW) == %d (expected 28)\n", (int)sizeof(HELPWININFOW));
    ok(sizeof(int) == 4, "sizeof(int) == %d (expected 4)\n", (int)sizeof(int)); ok(FIELD_ALIGNMENT(HELPWININFOW, wStructSize) == 4, "FIELD_ALIGNMENT(HELPWININFOW, wStructSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(HELPWININFOW, wStructSize)); ok(FIELD_OFFSET(HELPWININFOW, wStructSize) == 0, "FIELD_OFFSET(HELPWININFOW, wStructSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(HELPWININFOW, wStructSize));
    ok(sizeof(int) == 4, "sizeof(int) == %d (expected 4)\n", (int)sizeof(int)); ok(FIELD_ALIGNMENT(HELPWININFOW, x) == 4, "FIELD_ALIGNMENT(HELPWININFOW, x) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(HELPWININFOW, x)); ok(FIELD_OFFSET(HELPWININFOW, x) == 4, "FIELD_OFFSET(HELPWININFOW, x) == %ld (expected 4)\n", (long)FIELD_OFFSET(HELPWININFOW, x));
    ok(sizeof(int) == 4, "sizeof(int) == %d (expected 4)\n", (int)sizeof(int)); ok(FIELD_ALIGNMENT(HELPWININFOW, y) == 4, "FIELD_ALIGNMENT(HELPWININFOW, y) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(HELPWININFOW, y)); ok(FIELD_OFFSET(HELPWININFOW, y) == 8, "FIELD_OFFSET(HELPWININFOW, y) == %ld (expected 8)\n", (long)FIELD_OFFSET(HELPWININFOW, y));
    ok(sizeof(int) == 4, "sizeof(int) == %d (expected 4)\n", (int)sizeof(int)); ok(FIELD_ALIGNMENT(HELPWININFOW, dx) == 4, "FIELD_ALIGNMENT(HELPWININFOW, dx) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(HELPWININFOW, dx)); ok(FIELD_OFFSET(HELPWININFOW, dx) == 12, "FIELD_OFFSET(HELPWININFOW, dx) == %ld (expected 12)\n", (long)FIELD_OFFSET(HELPWININFOW, dx));
    ok(sizeof(int) == 4, "sizeof(int) == %d (expected 4)\n", (int)sizeof(int)); ok(FIELD_ALIGNMENT(HELPWININFOW, dy) == 4, "FIELD_ALIGNMENT(HELPWININFOW, dy) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(HELPWININFOW, dy)); ok(FIELD_OFFSET(HELPWININFOW, dy) == 16, "FIELD_OFFSET(HELPWININFOW, dy) == %ld (expected 16)\n", (long)FIELD_OFFSET(HELPWININFOW, dy));
    ok(sizeof(int) == 4, "sizeof(int) == %d (expected 4)\n", (int)sizeof(int)); ok(FIELD_ALIGNMENT(HELPWININFOW, wMax) == 4, "FIELD_ALIGNMENT(HELPWININFOW, wMax) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(HELPWININFOW, wMax)); ok(FIELD_OFFSET(HELPWININFOW, wMax) == 20, "FIELD_OFFSET(HELPWININFOW, wMax) == %ld (expected 20)\n", (long)FIELD_OFFSET(HELPWININFOW, wMax));
    ok(sizeof(WCHAR[2]) == 4, "sizeof(WCHAR[2]) == %d (expected 4)\n", (int)sizeof(WCHAR[2])); ok(FIELD_ALIGNMENT(HELPWININFOW, rgchMember) == 2, "FIELD_ALIGNMENT(HELPWININFOW, rgchMember) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(HELPWININFOW, rgchMember)); ok(FIELD_OFFSET(HELPWININFOW, rgchMember) == 24, "FIELD_OFFSET(HELPWININFOW, rgchMember) == %ld (expected 24)\n", (long)FIELD_OFFSET(HELPWININFOW, rgchMember));
}

static void layout_check_HIGHCONTRASTA(void)
{
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(HIGHCONTRASTA, cbSize) == 4, "FIELD_ALIGNMENT(HIGHCONTRASTA, cbSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(HIGHCONTRASTA, cbSize)); ok(FIELD_OFFSET(HIGHCONTRASTA, cbSize) == 0, "FIELD_OFFSET(HIGHCONTRASTA, cbSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(HIGHCONTRASTA, cbSize));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(HIGHCONTRASTA, dwFlags) == 4, "FIELD_ALIGNMENT(HIGHCONTRASTA, dwFlags) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(HIGHCONTRASTA, dwFlags)); ok(FIELD_OFFSET(HIGHCONTRASTA, dwFlags) == 4, "FIELD_OFFSET(HIGHCONTRASTA, dwFlags) == %ld (expected 4)\n", (long)FIELD_OFFSET(HIGHCONTRASTA, dwFlags));
}

static void layout_check_HIGHCONTRASTW(void)
{
    ok(TYPE_ALIGNMENT(HIGHCONTRASTW) == 4, "TYPE_ALIGNMENT(HIGHCONTRASTW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(HIGHCONTRASTW)); ok(sizeof(HIGHCONTRASTW) == 12, "sizeof(HIGHCONTRASTW) == %d (expected 12)\n", (int)sizeof(HIGHCONTRASTW));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(HIGHCONTRASTW, cbSize) == 4, "FIELD_ALIGNMENT(HIGHCONTRASTW, cbSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(HIGHCONTRASTW, cbSize)); ok(FIELD_OFFSET(HIGHCONTRASTW, cbSize) == 0, "FIELD_OFFSET(HIGHCONTRASTW, cbSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(HIGHCONTRASTW, cbSize));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(HIGHCONTRASTW, dwFlags) == 4, "FIELD_ALIGNMENT(HIGHCONTRASTW, dwFlags) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(HIGHCONTRASTW, dwFlags)); ok(FIELD_OFFSET(HIGHCONTRASTW, dwFlags) == 4, "FIELD_OFFSET(HIGHCONTRASTW, dwFlags) == %ld (expected 4)\n", (long)FIELD_OFFSET(HIGHCONTRASTW, dwFlags));
    ok(sizeof(LPWSTR) == 4, "sizeof(LPWSTR) == %d (expected 4)\n", (int)sizeof(LPWSTR)); ok(FIELD_ALIGNMENT(HIGHCONTRASTW, lpszDefaultScheme) == 4, "FIELD_ALIGNMENT(HIGHCONTRASTW, lpszDefaultScheme) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(HIGHCONTRASTW, lpszDefaultScheme)); ok(FIELD_OFFSET(HIGHCONTRASTW, lpszDefaultScheme) == 8, "FIELD_OFFSET(HIGHCONTRASTW, lpszDefaultScheme) == %ld (expected 8)\n", (long)FIELD_OFFSET(HIGHCONTRASTW, lpszDefaultScheme));
}

static void layout_check_HOOKPROC(void)
{
    ok(TYPE_ALIGNMENT(HOOKPROC) == 4, "TYPE_ALIGNMENT(HOOKPROC) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(HOOKPROC)); ok(sizeof(HOOKPROC) == 4, "sizeof(HOOKPROC) == %d (expected 4)\n", (int)sizeof(HOOKPROC));
}

static void layout_check_ICONINFO(void)
{
    ok(TYPE_ALIGNMENT(ICONINFO) == 4, "TYPE_ALIGNMENT(ICONINFO) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(ICONINFO)); ok(sizeof(ICONINFO) == 20, "sizeof(ICONINFO) == %d (expected 20)\n", (int)sizeof(ICONINFO));
    ok(sizeof(BOOL) == 4, "sizeof(BOOL) == %d (expected 4)\n", (int)sizeof(BOOL)); ok(FIELD_ALIGNMENT(ICONINFO, fIcon) == 4, "FIELD_ALIGNMENT(ICONINFO, fIcon) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(ICONINFO, fIcon)); ok(FIELD_OFFSET(ICONINFO, fIcon) == 0, "FIELD_OFFSET(ICONINFO, fIcon) == %ld (expected 0)\n", (long)FIELD_OFFSET(ICONINFO, fIcon));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(ICONINFO, xHotspot) == 4, "FIELD_ALIGNMENT(ICONINFO, xHotspot) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(ICONINFO, xHotspot)); ok(FIELD_OFFSET(ICONINFO, xHotspot) == 4, "FIELD_OFFSET(ICONINFO, xHotspot) == %ld (expected 4)\n", (long)FIELD_OFFSET(ICONINFO, xHotspot));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(ICONINFO, yHotspot) == 4, "FIELD_ALIGNMENT(ICONINFO, yHotspot) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(ICONINFO, yHotspot)); ok(FIELD_OFFSET(ICONINFO, yHotspot) == 8, "FIELD_OFFSET(ICONINFO, yHotspot) == %ld (expected 8)\n", (long)FIELD_OFFSET(ICONINFO, yHotspot));
    ok(sizeof(HBITMAP) == 4, "sizeof(HBITMAP) == %d (expected 4)\n", (int)sizeof(HBITMAP)); ok(FIELD_ALIGNMENT(ICONINFO, hbmMask) == 4, "FIELD_ALIGNMENT(ICONINFO, hbmMask) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(ICONINFO, hbmMask)); ok(FIELD_OFFSET(ICONINFO, hbmMask) == 12, "FIELD_OFFSET(ICONINFO, hbmMask) == %ld (expected 12)\n", (long)FIELD_OFFSET(ICONINFO, hbmMask));
    ok(sizeof(HBITMAP) == 4, "sizeof(HBITMAP) == %d (expected 4)\n", (int)sizeof(HBITMAP)); ok(FIELD_ALIGNMENT(ICONINFO, hbmColor) == 4, "FIELD_ALIGNMENT(ICONINFO, hbmColor) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(ICONINFO, hbmColor)); ok(FIELD_OFFSET(ICONINFO, hbmColor) == 16, "FIELD_OFFSET(ICONINFO, hbmColor) == %ld (expected 16)\n", (long)FIELD_OFFSET(ICONINFO, hbmColor));
}

static void layout_check_ICONMETRICSA(void)
{
    ok(TYPE_ALIGNMENT(ICONMETRICSA) == 4, "TYPE_ALIGNMENT(ICONMETRICSA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(ICONMETRICSA)); ok(sizeof(ICONMETRICSA) == 76, "sizeof(ICONMETRICSA) == %d (expected 76)\n", (int)sizeof(ICONMETRICSA));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(ICONMETRICSA, cbSize) == 4, "FIELD_ALIGNMENT(ICONMETRICSA, cbSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(ICONMETRICSA, cbSize)); ok(FIELD_OFFSET(ICONMETRICSA, cbSize) == 0, "FIELD_OFFSET(ICONMETRICSA, cbSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(ICONMETRICSA, cbSize));
    ok(sizeof(int) == 4, "sizeof(int) == %d (expected 4)\n", (int)sizeof(int)); ok(FIELD_ALIGNMENT(ICONMETRICSA, iHorzSpacing) == 4, "FIELD_ALIGNMENT(ICONMETRICSA, iHorzSpacing) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(ICONMETRICSA, iHorzSpacing)); ok(FIELD_OFFSET(ICONMETRICSA, iHorzSpacing) == 4, "FIELD_OFFSET(ICONMETRICSA, iHorzSpacing) == %ld (expected 4)\n", (long)FIELD_OFFSET(ICONMETRICSA, iHorzSpacing));
    ok(sizeof(int) == 4, "sizeof(int) == %d (expected 4)\n", (int)sizeof(int)); ok(FIELD_ALIGNMENT(ICONMETRICSA, iVertSpacing) == 4, "FIELD_ALIGNMENT(ICONMETRICSA, iVertSpacing) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(ICONMETRICSA, iVertSpacing)); ok(FIELD_OFFSET(ICONMETRICSA, iVertSpacing) == 8, "FIELD_OFFSET(ICONMETRICSA, iVertSpacing) == %ld (expected 8)\n", (long)FIELD_OFFSET(ICONMETRICSA, iVertSpacing));
    ok(sizeof(int) == 4, "sizeof(int) == %d (expected 4)\n", (int)sizeof(int)); ok(FIELD_ALIGNMENT(ICONMETRICSA, iTitleWrap) == 4, "FIELD_ALIGNMENT(ICONMETRICSA, iTitleWrap) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(ICONMETRICSA, iTitleWrap)); ok(FIELD_OFFSET(ICONMETRICSA, iTitleWrap) == 12, "FIELD_OFFSET(ICONMETRICSA, iTitleWrap) == %ld (expected 12)\n", (long)FIELD_OFFSET(ICONMETRICSA, iTitleWrap));
    ok(sizeof(LOGFONTA) == 60, "sizeof(LOGFONTA) == %d (expected 60)\n", (int)sizeof(LOGFONTA)); ok(FIELD_ALIGNMENT(ICONMETRICSA, lfFont) == 4, "FIELD_ALIGNMENT(ICONMETRICSA, lfFont) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(ICONMETRICSA, lfFont)); ok(FIELD_OFFSET(ICONMETRICSA, lfFont) == 16, "FIELD_OFFSET(ICONMETRICSA, lfFont) == %ld (expected 16)\n", (long)FIELD_OFFSET(ICONMETRICSA, lfFont));
}

static void layout_check_ICONMETRICSW(void)
{
    ok(TYPE_ALIGNMENT(ICONMETRICSW) == 4, "TYPE_ALIGNMENT(ICONMETRICSW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(ICONMETRICSW)); ok(sizeof(ICONMETRICSW) == 108, "sizeof(ICONMETRICSW) == %d (expected 108)\n", (int)sizeof(ICONMETRICSW));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(ICONMETRICSW, cbSize) == 4, "FIELD_ALIGNMENT(ICONMETRICSW, cbSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(ICONMETRICSW, cbSize)); ok(FIELD_OFFSET(ICONMETRICSW, cbSize) == 0, "FIELD_OFFSET(ICONMETRICSW, cbSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(ICONMETRICSW, cbSize));
    ok(sizeof(int) == 4, "sizeof(int) == %d (expected 4)\n", (int)sizeof(int)); ok(FIELD_ALIGNMENT(ICONMETRICSW, iHorzSpacing) == 4, "FIELD_ALIGNMENT(ICONMETRICSW, iHorzSpacing) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(ICONMETRICSW, iHorzSpacing)); ok(FIELD_OFFSET(ICONMETRICSW, iHorzSpacing) == 4, "FIELD_OFFSET(ICONMETRICSW, iHorzSpacing) == %ld (expected 4)\n", (long)FIELD_OFFSET(ICONMETRICSW, iHorzSpacing));
    ok(sizeof(int) == 4, "sizeof(int) == %d (expected 4)\n", (int)sizeof(int)); ok(FIELD_ALIGNMENT(ICONMETRICSW, iVertSpacing) == 4, "FIELD_ALIGNMENT(ICONMETRICSW, iVertSpacing) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(ICONMETRICSW, iVertSpacing)); ok(FIELD_OFFSET(ICONMETRICSW, iVertSpacing) == 8, "FIELD_OFFSET(ICONMETRICSW, iVertSpacing) == %ld (expected 8)\n", (long)FIELD_OFFSET(ICONMETRICSW, iVertSpacing));
    ok(sizeof(int) == 4, "sizeof(int) == %d (expected 4)\n", (int)sizeof(int)); ok(FIELD_ALIGNMENT(ICONMETRICSW, iTitleWrap) == 4, "FIELD_ALIGNMENT(ICONMETRICSW, iTitleWrap) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(ICONMETRICSW, iTitleWrap)); ok(FIELD_OFFSET(ICONMETRICSW, iTitleWrap) == 12, "FIELD_OFFSET(ICONMETRICSW, iTitleWrap) == %ld (expected 12)\n", (long)FIELD_OFFSET(ICONMETRICSW, iTitleWrap));
    ok(sizeof(LOGFONTW) == 92, "sizeof(LOGFONTW) == %d (expected 92)\n", (int)sizeof(LOGFONTW)); ok(FIELD_ALIGNMENT(ICONMETRICSW, lfFont) == 4, "FIELD_ALIGNMENT(ICONMETRICSW, lfFont) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(ICONMETRICSW, lfFont)); ok(FIELD_OFFSET(ICONMETRICSW, lfFont) == 16, "FIELD_OFFSET(ICONMETRICSW, lfFont) == %ld (expected 16)\n", (long)FIELD_OFFSET(ICONMETRICSW, lfFont));
}

static void layout_check_INPUT(void)
{
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(INPUT, type) == 4, "FIELD_ALIGNMENT(INPUT, type) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(INPUT, type)); ok(FIELD_OFFSET(INPUT, type) == 0, "FIELD_OFFSET(INPUT, type) == %ld (expected 0)\n", (long)FIELD_OFFSET(INPUT, type));
}

static void layout_check_KBDLLHOOKSTRUCT(void)
{
    ok(TYPE_ALIGNMENT(KBDLLHOOKSTRUCT) == 4, "TYPE_ALIGNMENT(KBDLLHOOKSTRUCT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(KBDLLHOOKSTRUCT)); ok(sizeof(KBDLLHOOKSTRUCT) == 20, "sizeof(KBDLLHOOKSTRUCT) == %d (expected 20)\n", (int)sizeof(KBDLLHOOKSTRUCT));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(KBDLLHOOKSTRUCT, vkCode) == 4, "FIELD_ALIGNMENT(KBDLLHOOKSTRUCT, vkCode) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(KBDLLHOOKSTRUCT, vkCode)); ok(FIELD_OFFSET(KBDLLHOOKSTRUCT, vkCode) == 0, "FIELD_OFFSET(KBDLLHOOKSTRUCT, vkCode) == %ld (expected 0)\n", (long)FIELD_OFFSET(KBDLLHOOKSTRUCT, vkCode));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(KBDLLHOOKSTRUCT, scanCode) == 4, "FIELD_ALIGNMENT(KBDLLHOOKSTRUCT, scanCode) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(KBDLLHOOKSTRUCT, scanCode)); ok(FIELD_OFFSET(KBDLLHOOKSTRUCT, scanCode) == 4, "FIELD_OFFSET(KBDLLHOOKSTRUCT, scanCode) == %ld (expected 4)\n", (long)FIELD_OFFSET(KBDLLHOOKSTRUCT, scanCode));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(KBDLLHOOKSTRUCT, flags) == 4, "FIELD_ALIGNMENT(KBDLLHOOKSTRUCT, flags) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(KBDLLHOOKSTRUCT, flags)); ok(FIELD_OFFSET(KBDLLHOOKSTRUCT, flags) == 8, "FIELD_OFFSET(KBDLLHOOKSTRUCT, flags) == %ld (expected 8)\n", (long)FIELD_OFFSET(KBDLLHOOKSTRUCT, flags));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(KBDLLHOOKSTRUCT, time) == 4, "FIELD_ALIGNMENT(KBDLLHOOKSTRUCT, time) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(KBDLLHOOKSTRUCT, time)); ok(FIELD_OFFSET(KBDLLHOOKSTRUCT, time) == 12, "FIELD_OFFSET(KBDLLHOOKSTRUCT, time) == %ld (expected 12)\n", (long)FIELD_OFFSET(KBDLLHOOKSTRUCT, time));
    ok(sizeof(UINT_PTR) == 4, "sizeof(UINT_PTR) == %d (expected 4)\n", (int)sizeof(UINT_PTR)); ok(FIELD_ALIGNMENT(KBDLLHOOKSTRUCT, dwExtraInfo) == 4, "FIELD_ALIGNMENT(KBDLLHOOKSTRUCT, dwExtraInfo) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(KBDLLHOOKSTRUCT, dwExtraInfo)); ok(FIELD_OFFSET(KBDLLHOOKSTRUCT, dwExtraInfo) == 16, "FIELD_OFFSET(KBDLLHOOKSTRUCT, dwExtraInfo) == %ld (expected 16)\n", (long)FIELD_OFFSET(KBDLLHOOKSTRUCT, dwExtraInfo));
}

static void layout_check_KEYBDINPUT(void)
{
    ok(TYPE_ALIGNMENT(KEYBDINPUT) == 4, "TYPE_ALIGNMENT(KEYBDINPUT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(KEYBDINPUT)); ok(sizeof(KEYBDINPUT) == 16, "sizeof(KEYBDINPUT) == %d (expected 16)\n", (int)sizeof(KEYBDINPUT));
    ok(sizeof(WORD) == 2, "sizeof(WORD) == %d (expected 2)\n", (int)sizeof(WORD)); ok(FIELD_ALIGNMENT(KEYBDINPUT, wVk) == 2, "FIELD_ALIGNMENT(KEYBDINPUT, wVk) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(KEYBDINPUT, wVk)); ok(FIELD_OFFSET(KEYBDINPUT, wVk) == 0, "FIELD_OFFSET(KEYBDINPUT, wVk) == %ld (expected 0)\n", (long)FIELD_OFFSET(KEYBDINPUT, wVk));
    ok(sizeof(WORD) == 2, "sizeof(WORD) == %d (expected 2)\n", (int)sizeof(WORD)); ok(FIELD_ALIGNMENT(KEYBDINPUT, wScan) == 2, "FIELD_ALIGNMENT(KEYBDINPUT, wScan) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(KEYBDINPUT, wScan)); ok(FIELD_OFFSET(KEYBDINPUT, wScan) == 2, "FIELD_OFFSET(KEYBDINPUT, wScan) == %ld (expected 2)\n", (long)FIELD_OFFSET(KEYBDINPUT, wScan));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(KEYBDINPUT, dwFlags) == 4, "FIELD_ALIGNMENT(KEYBDINPUT, dwFlags) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(KEYBDINPUT, dwFlags)); ok(FIELD_OFFSET(KEYBDINPUT, dwFlags) == 4, "FIELD_OFFSET(KEYBDINPUT, dwFlags) == %ld (expected 4)\n", (long)FIELD_OFFSET(KEYBDINPUT, dwFlags));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(KEYBDINPUT, time) == 4, "FIELD_ALIGNMENT(KEYBDINPUT, time) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(KEYBDINPUT, time)); ok(FIELD_OFFSET(KEYBDINPUT, time) == 8, "FIELD_OFFSET(KEYBDINPUT, time) == %ld (expected 8)\n", (long)FIELD_OFFSET(KEYBDINPUT, time));
    ok(sizeof(UINT_PTR) == 4, "sizeof(UINT_PTR) == %d (expected 4)\n", (int)sizeof(UINT_PTR)); ok(FIELD_ALIGNMENT(KEYBDINPUT, dwExtraInfo) == 4, "FIELD_ALIGNMENT(KEYBDINPUT, dwExtraInfo) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(KEYBDINPUT, dwExtraInfo)); ok(FIELD_OFFSET(KEYBDINPUT, dwExtraInfo) == 12, "FIELD_OFFSET(KEYBDINPUT, dwExtraInfo) == %ld (expected 12)\n", (long)FIELD_OFFSET(KEYBDINPUT, dwExtraInfo));
}

static void layout_check_LPACCEL(void)
{
    ok(TYPE_ALIGNMENT(LPACCEL) == 4, "TYPE_ALIGNMENT(LPACCEL) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPACCEL)); ok(sizeof(LPACCEL) == 4, "sizeof(LPACCEL) == %d (expected 4)\n", (int)sizeof(LPACCEL));
    ok(TYPE_ALIGNMENT(*(LPACCEL)0) == 2, "TYPE_ALIGNMENT(*(LPACCEL)0) == %d (expected 2)\n", (int)TYPE_ALIGNMENT(*(LPACCEL)0)); ok(sizeof(*(LPACCEL)0) == 6, "sizeof(*(LPACCEL)0) == %d (expected 6)\n", (int)sizeof(*(LPACCEL)0));
}

static void layout_check_LPACCESSTIMEOUT(void)
{
    ok(TYPE_ALIGNMENT(LPACCESSTIMEOUT) == 4, "TYPE_ALIGNMENT(LPACCESSTIMEOUT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPACCESSTIMEOUT)); ok(sizeof(LPACCESSTIMEOUT) == 4, "sizeof(LPACCESSTIMEOUT) == %d (expected 4)\n", (int)sizeof(LPACCESSTIMEOUT));
    ok(TYPE_ALIGNMENT(*(LPACCESSTIMEOUT)0) == 4, "TYPE_ALIGNMENT(*(LPACCESSTIMEOUT)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPACCESSTIMEOUT)0)); ok(sizeof(*(LPACCESSTIMEOUT)0) == 12, "sizeof(*(LPACCESSTIMEOUT)0) == %d (expected 12)\n", (int)sizeof(*(LPACCESSTIMEOUT)0));
}

static void layout_check_LPANIMATIONINFO(void)
{
    ok(TYPE_ALIGNMENT(LPANIMATIONINFO) == 4, "TYPE_ALIGNMENT(LPANIMATIONINFO) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPANIMATIONINFO)); ok(sizeof(LPANIMATIONINFO) == 4, "sizeof(LPANIMATIONINFO) == %d (expected 4)\n", (int)sizeof(LPANIMATIONINFO));
    ok(TYPE_ALIGNMENT(*(LPANIMATIONINFO)0) == 4, "TYPE_ALIGNMENT(*(LPANIMATIONINFO)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPANIMATIONINFO)0)); ok(sizeof(*(LPANIMATIONINFO)0) == 8, "sizeof(*(LPANIMATIONINFO)0) == %d (expected 8)\n", (int)sizeof(*(LPANIMATIONINFO)0));
}

static void layout_check_LPCBTACTIVATESTRUCT(void)
{
    ok(TYPE_ALIGNMENT(LPCBTACTIVATESTRUCT) == 4, "TYPE_ALIGNMENT(LPCBTACTIVATESTRUCT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPCBTACTIVATESTRUCT)); ok(sizeof(LPCBTACTIVATESTRUCT) == 4, "sizeof(LPCBTACTIVATESTRUCT) == %d (expected 4)\n", (int)sizeof(LPCBTACTIVATESTRUCT));
    ok(TYPE_ALIGNMENT(*(LPCBTACTIVATESTRUCT)0) == 4, "TYPE_ALIGNMENT(*(LPCBTACTIVATESTRUCT)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPCBTACTIVATESTRUCT)0)); ok(sizeof(*(LPCBTACTIVATESTRUCT)0) == 8, "sizeof(*(LPCBTACTIVATESTRUCT)0) == %d (expected 8)\n", (int)sizeof(*(LPCBTACTIVATESTRUCT)0));
}

static void layout_check_LPCBT_CREATEWNDA(void)
{
    ok(TYPE_ALIGNMENT(LPCBT_CREATEWNDA) == 4, "TYPE_ALIGNMENT(LPCBT_CREATEWNDA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPCBT_CREATEWNDA)); ok(sizeof(LPCBT_CREATEWNDA) == 4, "sizeof(LPCBT_CREATEWNDA) == %d (expected 4)\n", (int)sizeof(LPCBT_CREATEWNDA));
    ok(TYPE_ALIGNMENT(*(LPCBT_CREATEWNDA)0) == 4, "TYPE_ALIGNMENT(*(LPCBT_CREATEWNDA)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPCBT_CREATEWNDA)0)); ok(sizeof(*(LPCBT_CREATEWNDA)0) == 8, "sizeof(*(LPCBT_CREATEWNDA)0) == %d (expected 8)\n", (int)sizeof(*(LPCBT_CREATEWNDA)0));
}

static void layout_check_LPCBT_CREATEWNDW(void)
{
    ok(TYPE_ALIGNMENT(LPCBT_CREATEWNDW) == 4, "TYPE_ALIGNMENT(LPCBT_CREATEWNDW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPCBT_CREATEWNDW)); ok(sizeof(LPCBT_CREATEWNDW) == 4, "sizeof(LPCBT_CREATEWNDW) == %d (expected 4)\n", (int)sizeof(LPCBT_CREATEWNDW));
    ok(TYPE_ALIGNMENT(*(LPCBT_CREATEWNDW)0) == 4, "TYPE_ALIGNMENT(*(LPCBT_CREATEWNDW)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPCBT_CREATEWNDW)0)); ok(sizeof(*(LPCBT_CREATEWNDW)0) == 8, "sizeof(*(LPCBT_CREATEWNDW)0) == %d (expected 8)\n", (int)sizeof(*(LPCBT_CREATEWNDW)0));
}

static void layout_check_LPCDLGTEMPLATEA(void)
{
    ok(TYPE_ALIGNMENT(LPCDLGTEMPLATEA) == 4, "TYPE_ALIGNMENT(LPCDLGTEMPLATEA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPCDLGTEMPLATEA)); ok(sizeof(LPCDLGTEMPLATEA) == 4, "sizeof(LPCDLGTEMPLATEA) == %d (expected 4)\n", (int)sizeof(LPCDLGTEMPLATEA));
    ok(TYPE_ALIGNMENT(*(LPCDLGTEMPLATEA)0) == 2, "TYPE_ALIGNMENT(*(LPCDLGTEMPLATEA)0) == %d (expected 2)\n", (int)TYPE_ALIGNMENT(*(LPCDLGTEMPLATEA)0)); ok(sizeof(*(LPCDLGTEMPLATEA)0) == 18, "sizeof(*(LPCDLGTEMPLATEA)0) == %d (expected 18)\n", (int)sizeof(*(LPCDLGTEMPLATEA)0));
}

static void layout_check_LPCDLGTEMPLATEW(void)
{
    ok(TYPE_ALIGNMENT(LPCDLGTEMPLATEW) == 4, "TYPE_ALIGNMENT(LPCDLGTEMPLATEW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPCDLGTEMPLATEW)); ok(sizeof(LPCDLGTEMPLATEW) == 4, "sizeof(LPCDLGTEMPLATEW) == %d (expected 4)\n", (int)sizeof(LPCDLGTEMPLATEW));
    ok(TYPE_ALIGNMENT(*(LPCDLGTEMPLATEW)0) == 2, "TYPE_ALIGNMENT(*(LPCDLGTEMPLATEW)0) == %d (expected 2)\n", (int)TYPE_ALIGNMENT(*(LPCDLGTEMPLATEW)0)); ok(sizeof(*(LPCDLGTEMPLATEW)0) == 18, "sizeof(*(LPCDLGTEMPLATEW)0) == %d (expected 18)\n", (int)sizeof(*(LPCDLGTEMPLATEW)0));
}

static void layout_check_LPCLIENTCREATESTRUCT(void)
{
    ok(TYPE_ALIGNMENT(LPCLIENTCREATESTRUCT) == 4, "TYPE_ALIGNMENT(LPCLIENTCREATESTRUCT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPCLIENTCREATESTRUCT)); ok(sizeof(LPCLIENTCREATESTRUCT) == 4, "sizeof(LPCLIENTCREATESTRUCT) == %d (expected 4)\n", (int)sizeof(LPCLIENTCREATESTRUCT));
    ok(TYPE_ALIGNMENT(*(LPCLIENTCREATESTRUCT)0) == 4, "TYPE_ALIGNMENT(*(LPCLIENTCREATESTRUCT)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPCLIENTCREATESTRUCT)0)); ok(sizeof(*(LPCLIENTCREATESTRUCT)0) == 8, "sizeof(*(LPCLIENTCREATESTRUCT)0) == %d (expected 8)\n", (int)sizeof(*(LPCLIENTCREATESTRUCT)0));
}

static void layout_check_LPCMENUINFO(void)
{
    ok(TYPE_ALIGNMENT(LPCMENUINFO) == 4, "TYPE_ALIGNMENT(LPCMENUINFO) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPCMENUINFO)); ok(sizeof(LPCMENUINFO) == 4, "sizeof(LPCMENUINFO) == %d (expected 4)\n", (int)sizeof(LPCMENUINFO));
    ok(TYPE_ALIGNMENT(*(LPCMENUINFO)0) == 4, "TYPE_ALIGNMENT(*(LPCMENUINFO)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPCMENUINFO)0)); ok(sizeof(*(LPCMENUINFO)0) == 28, "sizeof(*(LPCMENUINFO)0) == %d (expected 28)\n", (int)sizeof(*(LPCMENUINFO)0));
}

static void layout_check_LPCMENUITEMINFOA(void)
{
    ok(TYPE_ALIGNMENT(LPCMENUITEMINFOA) == 4, "TYPE_ALIGNMENT(LPCMENUITEMINFOA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPCMENUITEMINFOA)); ok(sizeof(LPCMENUITEMINFOA) == 4, "sizeof(LPCMENUITEMINFOA) == %d (expected 4)\n", (int)sizeof(LPCMENUITEMINFOA));
}

static void layout_check_LPCMENUITEMINFOW(void)
{
    ok(TYPE_ALIGNMENT(LPCMENUITEMINFOW) == 4, "TYPE_ALIGNMENT(LPCMENUITEMINFOW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPCMENUITEMINFOW)); ok(sizeof(LPCMENUITEMINFOW) == 4, "sizeof(LPCMENUITEMINFOW) == %d (expected 4)\n", (int)sizeof(LPCMENUITEMINFOW));
    ok(TYPE_ALIGNMENT(*(LPCMENUITEMINFOW)0) == 4, "TYPE_ALIGNMENT(*(LPCMENUITEMINFOW)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPCMENUITEMINFOW)0)); ok(sizeof(*(LPCMENUITEMINFOW)0) == 48, "sizeof(*(LPCMENUITEMINFOW)0) == %d (expected 48)\n", (int)sizeof(*(LPCMENUITEMINFOW)0));
}

static void layout_check_LPCOMBOBOXINFO(void)
{
    ok(TYPE_ALIGNMENT(LPCOMBOBOXINFO) == 4, "TYPE_ALIGNMENT(LPCOMBOBOXINFO) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPCOMBOBOXINFO)); ok(sizeof(LPCOMBOBOXINFO) == 4, "sizeof(LPCOMBOBOXINFO) == %d (expected 4)\n", (int)sizeof(LPCOMBOBOXINFO));
    ok(TYPE_ALIGNMENT(*(LPCOMBOBOXINFO)0) == 4, "TYPE_ALIGNMENT(*(LPCOMBOBOXINFO)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPCOMBOBOXINFO)0)); ok(sizeof(*(LPCOMBOBOXINFO)0) == 52, "sizeof(*(LPCOMBOBOXINFO)0) == %d (expected 52)\n", (int)sizeof(*(LPCOMBOBOXINFO)0));
}

static void layout_check_LPCOMPAREITEMSTRUCT(void)
{
    ok(TYPE_ALIGNMENT(LPCOMPAREITEMSTRUCT) == 4, "TYPE_ALIGNMENT(LPCOMPAREITEMSTRUCT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPCOMPAREITEMSTRUCT)); ok(sizeof(LPCOMPAREITEMSTRUCT) == 4, "sizeof(LPCOMPAREITEMSTRUCT) == %d (expected 4)\n", (int)sizeof(LPCOMPAREITEMSTRUCT));
    ok(TYPE_ALIGNMENT(*(LPCOMPAREITEMSTRUCT)0) == 4, "TYPE_ALIGNMENT(*(LPCOMPAREITEMSTRUCT)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPCOMPAREITEMSTRUCT)0)); ok(sizeof(*(LPCOMPAREITEMSTRUCT)0) == 32, "sizeof(*(LPCOMPAREITEMSTRUCT)0) == %d (expected 32)\n", (int)sizeof(*(LPCOMPAREITEMSTRUCT)0));
}

static void layout_check_LPCREATESTRUCTA(void)
{
    ok(TYPE_ALIGNMENT(LPCREATESTRUCTA) == 4, "TYPE_ALIGNMENT(LPCREATESTRUCTA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPCREATESTRUCTA)); ok(sizeof(LPCREATESTRUCTA) == 4, "sizeof(LPCREATESTRUCTA) == %d (expected 4)\n", (int)sizeof(LPCREATESTRUCTA));
    ok(TYPE_ALIGNMENT(*(LPCREATESTRUCTA)0) == 4, "TYPE_ALIGNMENT(*(LPCREATESTRUCTA)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPCREATESTRUCTA)0)); ok(sizeof(*(LPCREATESTRUCTA)0) == 48, "sizeof(*(LPCREATESTRUCTA)0) == %d (expected 48)\n", (int)sizeof(*(LPCREATESTRUCTA)0));
}

static void layout_check_LPCREATESTRUCTW(void)
{
    ok(TYPE_ALIGNMENT(LPCREATESTRUCTW) == 4, "TYPE_ALIGNMENT(LPCREATESTRUCTW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPCREATESTRUCTW)); ok(sizeof(LPCREATESTRUCTW) == 4, "sizeof(LPCREATESTRUCTW) == %d (expected 4)\n", (int)sizeof(LPCREATESTRUCTW));
    ok(TYPE_ALIGNMENT(*(LPCREATESTRUCTW)0) == 4, "TYPE_ALIGNMENT(*(LPCREATESTRUCTW)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPCREATESTRUCTW)0)); ok(sizeof(*(LPCREATESTRUCTW)0) == 48, "sizeof(*(LPCREATESTRUCTW)0) == %d (expected 48)\n", (int)sizeof(*(LPCREATESTRUCTW)0));
}

static void layout_check_LPCSCROLLINFO(void)
{
    ok(TYPE_ALIGNMENT(LPCSCROLLINFO) == 4, "TYPE_ALIGNMENT(LPCSCROLLINFO) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPCSCROLLINFO)); ok(sizeof(LPCSCROLLINFO) == 4, "sizeof(LPCSCROLLINFO) == %d (expected 4)\n", (int)sizeof(LPCSCROLLINFO));
    ok(TYPE_ALIGNMENT(*(LPCSCROLLINFO)0) == 4, "TYPE_ALIGNMENT(*(LPCSCROLLINFO)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPCSCROLLINFO)0)); ok(sizeof(*(LPCSCROLLINFO)0) == 28, "sizeof(*(LPCSCROLLINFO)0) == %d (expected 28)\n", (int)sizeof(*(LPCSCROLLINFO)0));
}

static void layout_check_LPCURSORINFO(void)
{
    ok(TYPE_ALIGNMENT(LPCURSORINFO) == 4, "TYPE_ALIGNMENT(LPCURSORINFO) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPCURSORINFO)); ok(sizeof(LPCURSORINFO) == 4, "sizeof(LPCURSORINFO) == %d (expected 4)\n", (int)sizeof(LPCURSORINFO));
    ok(TYPE_ALIGNMENT(*(LPCURSORINFO)0) == 4, "TYPE_ALIGNMENT(*(LPCURSORINFO)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPCURSORINFO)0)); ok(sizeof(*(LPCURSORINFO)0) == 20, "sizeof(*(LPCURSORINFO)0) == %d (expected 20)\n", (int)sizeof(*(LPCURSORINFO)0));
}

static void layout_check_LPCWPRETSTRUCT(void)
{
    ok(TYPE_ALIGNMENT(LPCWPRETSTRUCT) == 4, "TYPE_ALIGNMENT(LPCWPRETSTRUCT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPCWPRETSTRUCT)); ok(sizeof(LPCWPRETSTRUCT) == 4, "sizeof(LPCWPRETSTRUCT) == %d (expected 4)\n", (int)sizeof(LPCWPRETSTRUCT));
    ok(TYPE_ALIGNMENT(*(LPCWPRETSTRUCT)0) == 4, "TYPE_ALIGNMENT(*(LPCWPRETSTRUCT)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPCWPRETSTRUCT)0)); ok(sizeof(*(LPCWPRETSTRUCT)0) == 20, "sizeof(*(LPCWPRETSTRUCT)0) == %d (expected 20)\n", (int)sizeof(*(LPCWPRETSTRUCT)0));
}

static void layout_check_LPCWPSTRUCT(void)
{
    ok(TYPE_ALIGNMENT(LPCWPSTRUCT) == 4, "TYPE_ALIGNMENT(LPCWPSTRUCT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPCWPSTRUCT)); ok(sizeof(LPCWPSTRUCT) == 4, "sizeof(LPCWPSTRUCT) == %d (expected 4)\n", (int)sizeof(LPCWPSTRUCT));
    ok(TYPE_ALIGNMENT(*(LPCWPSTRUCT)0) == 4, "TYPE_ALIGNMENT(*(LPCWPSTRUCT)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPCWPSTRUCT)0)); ok(sizeof(*(LPCWPSTRUCT)0) == 16, "sizeof(*(LPCWPSTRUCT)0) == %d (expected 16)\n", (int)sizeof(*(LPCWPSTRUCT)0));
}

static void layout_check_LPDEBUGHOOKINFO(void)
{
    ok(TYPE_ALIGNMENT(LPDEBUGHOOKINFO) == 4, "TYPE_ALIGNMENT(LPDEBUGHOOKINFO) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPDEBUGHOOKINFO)); ok(sizeof(LPDEBUGHOOKINFO) == 4, "sizeof(LPDEBUGHOOKINFO) == %d (expected 4)\n", (int)sizeof(LPDEBUGHOOKINFO));
    ok(TYPE_ALIGNMENT(*(LPDEBUGHOOKINFO)0) == 4, "TYPE_ALIGNMENT(*(LPDEBUGHOOKINFO)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPDEBUGHOOKINFO)0)); ok(sizeof(*(LPDEBUGHOOKINFO)0) == 20, "sizeof(*(LPDEBUGHOOKINFO)0) == %d (expected 20)\n", (int)sizeof(*(LPDEBUGHOOKINFO)0));
}

static void layout_check_LPDELETEITEMSTRUCT(void)
{
    ok(TYPE_ALIGNMENT(LPDELETEITEMSTRUCT) == 4, "TYPE_ALIGNMENT(LPDELETEITEMSTRUCT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPDELETEITEMSTRUCT)); ok(sizeof(LPDELETEITEMSTRUCT) == 4, "sizeof(LPDELETEITEMSTRUCT) == %d (expected 4)\n", (int)sizeof(LPDELETEITEMSTRUCT));
    ok(TYPE_ALIGNMENT(*(LPDELETEITEMSTRUCT)0) == 4, "TYPE_ALIGNMENT(*(LPDELETEITEMSTRUCT)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPDELETEITEMSTRUCT)0)); ok(sizeof(*(LPDELETEITEMSTRUCT)0) == 20, "sizeof(*(LPDELETEITEMSTRUCT)0) == %d (expected 20)\n", (int)sizeof(*(LPDELETEITEMSTRUCT)0));
}

static void layout_check_LPDLGITEMTEMPLATEA(void)
{
    ok(TYPE_ALIGNMENT(LPDLGITEMTEMPLATEA) == 4, "TYPE_ALIGNMENT(LPDLGITEMTEMPLATEA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPDLGITEMTEMPLATEA)); ok(sizeof(LPDLGITEMTEMPLATEA) == 4, "sizeof(LPDLGITEMTEMPLATEA) == %d (expected 4)\n", (int)sizeof(LPDLGITEMTEMPLATEA));
    ok(TYPE_ALIGNMENT(*(LPDLGITEMTEMPLATEA)0) == 2, "TYPE_ALIGNMENT(*(LPDLGITEMTEMPLATEA)0) == %d (expected 2)\n", (int)TYPE_ALIGNMENT(*(LPDLGITEMTEMPLATEA)0)); ok(sizeof(*(LPDLGITEMTEMPLATEA)0) == 18, "sizeof(*(LPDLGITEMTEMPLATEA)0) == %d (expected 18)\n", (int)sizeof(*(LPDLGITEMTEMPLATEA)0));
}

static void layout_check_LPDLGITEMTEMPLATEW(void)
{
    ok(TYPE_ALIGNMENT(LPDLGITEMTEMPLATEW) == 4, "TYPE_ALIGNMENT(LPDLGITEMTEMPLATEW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPDLGITEMTEMPLATEW)); ok(sizeof(LPDLGITEMTEMPLATEW) == 4, "sizeof(LPDLGITEMTEMPLATEW) == %d (expected 4)\n", (int)sizeof(LPDLGITEMTEMPLATEW));
    ok(TYPE_ALIGNMENT(*(LPDLGITEMTEMPLATEW)0) == 2, "TYPE_ALIGNMENT(*(LPDLGITEMTEMPLATEW)0) == %d (expected 2)\n", (int)TYPE_ALIGNMENT(*(LPDLGITEMTEMPLATEW)0)); ok(sizeof(*(LPDLGITEMTEMPLATEW)0) == 18, "sizeof(*(LPDLGITEMTEMPLATEW)0) == %d (expected 18)\n", (int)sizeof(*(LPDLGITEMTEMPLATEW)0));
}

static void layout_check_LPDLGTEMPLATEA(void)
{
    ok(TYPE_ALIGNMENT(LPDLGTEMPLATEA) == 4, "TYPE_ALIGNMENT(LPDLGTEMPLATEA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPDLGTEMPLATEA)); ok(sizeof(LPDLGTEMPLATEA) == 4, "sizeof(LPDLGTEMPLATEA) == %d (expected 4)\n", (int)sizeof(LPDLGTEMPLATEA));
    ok(TYPE_ALIGNMENT(*(LPDLGTEMPLATEA)0) == 2, "TYPE_ALIGNMENT(*(LPDLGTEMPLATEA)0) == %d (expected 2)\n", (int)TYPE_ALIGNMENT(*(LPDLGTEMPLATEA)0)); ok(sizeof(*(LPDLGTEMPLATEA)0) == 18, "sizeof(*(LPDLGTEMPLATEA)0) == %d (expected 18)\n", (int)sizeof(*(LPDLGTEMPLATEA)0));
}

static void layout_check_LPDLGTEMPLATEW(void)
{
    ok(TYPE_ALIGNMENT(LPDLGTEMPLATEW) == 4, "TYPE_ALIGNMENT(LPDLGTEMPLATEW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPDLGTEMPLATEW)); ok(sizeof(LPDLGTEMPLATEW) == 4, "sizeof(LPDLGTEMPLATEW) == %d (expected 4)\n", (int)sizeof(LPDLGTEMPLATEW));
    ok(TYPE_ALIGNMENT(*(LPDLGTEMPLATEW)0) == 2, "TYPE_ALIGNMENT(*(LPDLGTEMPLATEW)0) == %d (expected 2)\n", (int)TYPE_ALIGNMENT(*(LPDLGTEMPLATEW)0)); ok(sizeof(*(LPDLGTEMPLATEW)0) == 18, "sizeof(*(LPDLGTEMPLATEW)0) == %d (expected 18)\n", (int)sizeof(*(LPDLGTEMPLATEW)0));
}

static void layout_check_LPDRAWITEMSTRUCT(void)
{
    ok(TYPE_ALIGNMENT(LPDRAWITEMSTRUCT) == 4, "TYPE_ALIGNMENT(LPDRAWITEMSTRUCT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPDRAWITEMSTRUCT)); ok(sizeof(LPDRAWITEMSTRUCT) == 4, "sizeof(LPDRAWITEMSTRUCT) == %d (expected 4)\n", (int)sizeof(LPDRAWITEMSTRUCT));
    ok(TYPE_ALIGNMENT(*(LPDRAWITEMSTRUCT)0) == 4, "TYPE_ALIGNMENT(*(LPDRAWITEMSTRUCT)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPDRAWITEMSTRUCT)0)); ok(sizeof(*(LPDRAWITEMSTRUCT)0) == 48, "sizeof(*(LPDRAWITEMSTRUCT)0) == %d (expected 48)\n", (int)sizeof(*(LPDRAWITEMSTRUCT)0));
}

static void layout_check_LPDRAWTEXTPARAMS(void)
{
    ok(TYPE_ALIGNMENT(LPDRAWTEXTPARAMS) == 4, "TYPE_ALIGNMENT(LPDRAWTEXTPARAMS) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPDRAWTEXTPARAMS)); ok(sizeof(LPDRAWTEXTPARAMS) == 4, "sizeof(LPDRAWTEXTPARAMS) == %d (expected 4)\n", (int)sizeof(LPDRAWTEXTPARAMS));
    ok(TYPE_ALIGNMENT(*(LPDRAWTEXTPARAMS)0) == 4, "TYPE_ALIGNMENT(*(LPDRAWTEXTPARAMS)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPDRAWTEXTPARAMS)0)); ok(sizeof(*(LPDRAWTEXTPARAMS)0) == 20, "sizeof(*(LPDRAWTEXTPARAMS)0) == %d (expected 20)\n", (int)sizeof(*(LPDRAWTEXTPARAMS)0));
}

static void layout_check_LPEVENTMSG(void)
{
    ok(TYPE_ALIGNMENT(LPEVENTMSG) == 4, "TYPE_ALIGNMENT(LPEVENTMSG) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPEVENTMSG)); ok(sizeof(LPEVENTMSG) == 4, "sizeof(LPEVENTMSG) == %d (expected 4)\n", (int)sizeof(LPEVENTMSG));
    ok(TYPE_ALIGNMENT(*(LPEVENTMSG)0) == 4, "TYPE_ALIGNMENT(*(LPEVENTMSG)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPEVENTMSG)0)); ok(sizeof(*(LPEVENTMSG)0) == 20, "sizeof(*(LPEVENTMSG)0) == %d (expected 20)\n", (int)sizeof(*(LPEVENTMSG)0));
}

static void layout_check_LPFILTERKEYS(void)
{
    ok(TYPE_ALIGNMENT(LPFILTERKEYS) == 4, "TYPE_ALIGNMENT(LPFILTERKEYS) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPFILTERKEYS)); ok(sizeof(LPFILTERKEYS) == 4, "sizeof(LPFILTERKEYS) == %d (expected 4)\n", (int)sizeof(LPFILTERKEYS));
    ok(TYPE_ALIGNMENT(*(LPFILTERKEYS)0) == 4, "TYPE_ALIGNMENT(*(LPFILTERKEYS)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPFILTERKEYS)0)); ok(sizeof(*(LPFILTERKEYS)0) == 24, "sizeof(*(LPFILTERKEYS)0) == %d (expected 24)\n", (int)sizeof(*(LPFILTERKEYS)0));
}

static void layout_check_LPHARDWAREHOOKSTRUCT(void)
{
    ok(TYPE_ALIGNMENT(LPHARDWAREHOOKSTRUCT) == 4, "TYPE_ALIGNMENT(LPHARDWAREHOOKSTRUCT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPHARDWAREHOOKSTRUCT)); ok(sizeof(LPHARDWAREHOOKSTRUCT) == 4, "sizeof(LPHARDWAREHOOKSTRUCT) == %d (expected 4)\n", (int)sizeof(LPHARDWAREHOOKSTRUCT));
    ok(TYPE_ALIGNMENT(*(LPHARDWAREHOOKSTRUCT)0) == 4, "TYPE_ALIGNMENT(*(LPHARDWAREHOOKSTRUCT)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPHARDWAREHOOKSTRUCT)0)); ok(sizeof(*(LPHARDWAREHOOKSTRUCT)0) == 16, "sizeof(*(LPHARDWAREHOOKSTRUCT)0) == %d (expected 16)\n", (int)sizeof(*(LPHARDWAREHOOKSTRUCT)0));
}

static void layout_check_LPHARDWAREINPUT(void)
{
    ok(TYPE_ALIGNMENT(LPHARDWAREINPUT) == 4, "TYPE_ALIGNMENT(LPHARDWAREINPUT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPHARDWAREINPUT)); ok(sizeof(LPHARDWAREINPUT) == 4, "sizeof(LPHARDWAREINPUT) == %d (expected 4)\n", (int)sizeof(LPHARDWAREINPUT));
    ok(TYPE_ALIGNMENT(*(LPHARDWAREINPUT)0) == 4, "TYPE_ALIGNMENT(*(LPHARDWAREINPUT)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPHARDWAREINPUT)0)); ok(sizeof(*(LPHARDWAREINPUT)0) == 8, "sizeof(*(LPHARDWAREINPUT)0) == %d (expected 8)\n", (int)sizeof(*(LPHARDWAREINPUT)0));
}

static void layout_check_LPHELPINFO(void)
{
    ok(TYPE_ALIGNMENT(LPHELPINFO) == 4, "TYPE_ALIGNMENT(LPHELPINFO) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPHELPINFO)); ok(sizeof(LPHELPINFO) == 4, "sizeof(LPHELPINFO) == %d (expected 4)\n", (int)sizeof(LPHELPINFO));
    ok(TYPE_ALIGNMENT(*(LPHELPINFO)0) == 4, "TYPE_ALIGNMENT(*(LPHELPINFO)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPHELPINFO)0)); ok(sizeof(*(LPHELPINFO)0) == 28, "sizeof(*(LPHELPINFO)0) == %d (expected 28)\n", (int)sizeof(*(LPHELPINFO)0));
}

static void layout_check_LPHELPWININFOA(void)
{
    ok(TYPE_ALIGNMENT(LPHELPWININFOA) == 4, "TYPE_ALIGNMENT(LPHELPWININFOA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPHELPWININFOA)); ok(sizeof(LPHELPWININFOA) == 4, "sizeof(LPHELPWININFOA) == %d (expected 4)\n", (int)sizeof(LPHELPWININFOA));
    ok(TYPE_ALIGNMENT(*(LPHELPWININFOA)0) == 4, "TYPE_ALIGNMENT(*(LPHELPWININFOA)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPHELPWININFOA)0)); ok(sizeof(*(LPHELPWININFOA)0) == 28, "sizeof(*(LPHELPWININFOA)0) == %d (expected 28)\n", (int)sizeof(*(LPHELPWININFOA)0));
}

static void layout_check_LPHELPWININFOW(void)
{
    ok(TYPE_ALIGNMENT(LPHELPWININFOW) == 4, "TYPE_ALIGNMENT(LPHELPWININFOW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPHELPWININFOW)); ok(sizeof(LPHELPWININFOW) == 4, "sizeof(LPHELPWININFOW) == %d (expected 4)\n", (int)sizeof(LPHELPWININFOW));
    ok(TYPE_ALIGNMENT(*(LPHELPWININFOW)0) == 4, "TYPE_ALIGNMENT(*(LPHELPWININFOW)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPHELPWININFOW)0)); ok(sizeof(*(LPHELPWININFOW)0) == 28, "sizeof(*(LPHELPWININFOW)0) == %d (expected 28)\n", (int)sizeof(*(LPHELPWININFOW)0));
}

static void layout_check_LPHIGHCONTRASTA(void)
{
    ok(TYPE_ALIGNMENT(LPHIGHCONTRASTA) == 4, "TYPE_ALIGNMENT(LPHIGHCONTRASTA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPHIGHCONTRASTA)); ok(sizeof(LPHIGHCONTRASTA) == 4, "sizeof(LPHIGHCONTRASTA) == %d (expected 4)\n", (int)sizeof(LPHIGHCONTRASTA));
}

static void layout_check_LPHIGHCONTRASTW(void)
{
    ok(TYPE_ALIGNMENT(LPHIGHCONTRASTW) == 4, "TYPE_ALIGNMENT(LPHIGHCONTRASTW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPHIGHCONTRASTW)); ok(sizeof(LPHIGHCONTRASTW) == 4, "sizeof(LPHIGHCONTRASTW) == %d (expected 4)\n", (int)sizeof(LPHIGHCONTRASTW));
    ok(TYPE_ALIGNMENT(*(LPHIGHCONTRASTW)0) == 4, "TYPE_ALIGNMENT(*(LPHIGHCONTRASTW)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPHIGHCONTRASTW)0)); ok(sizeof(*(LPHIGHCONTRASTW)0) == 12, "sizeof(*(LPHIGHCONTRASTW)0) == %d (expected 12)\n", (int)sizeof(*(LPHIGHCONTRASTW)0));
}

static void layout_check_LPICONMETRICSA(void)
{
    ok(TYPE_ALIGNMENT(LPICONMETRICSA) == 4, "TYPE_ALIGNMENT(LPICONMETRICSA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPICONMETRICSA)); ok(sizeof(LPICONMETRICSA) == 4, "sizeof(LPICONMETRICSA) == %d (expected 4)\n", (int)sizeof(LPICONMETRICSA));
    ok(TYPE_ALIGNMENT(*(LPICONMETRICSA)0) == 4, "TYPE_ALIGNMENT(*(LPICONMETRICSA)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPICONMETRICSA)0)); ok(sizeof(*(LPICONMETRICSA)0) == 76, "sizeof(*(LPICONMETRICSA)0) == %d (expected 76)\n", (int)sizeof(*(LPICONMETRICSA)0));
}

static void layout_check_LPICONMETRICSW(void)
{
    ok(TYPE_ALIGNMENT(LPICONMETRICSW) == 4, "TYPE_ALIGNMENT(LPICONMETRICSW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPICONMETRICSW)); ok(sizeof(LPICONMETRICSW) == 4, "sizeof(LPICONMETRICSW) == %d (expected 4)\n", (int)sizeof(LPICONMETRICSW));
    ok(TYPE_ALIGNMENT(*(LPICONMETRICSW)0) == 4, "TYPE_ALIGNMENT(*(LPICONMETRICSW)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPICONMETRICSW)0)); ok(sizeof(*(LPICONMETRICSW)0) == 108, "sizeof(*(LPICONMETRICSW)0) == %d (expected 108)\n", (int)sizeof(*(LPICONMETRICSW)0));
}

static void layout_check_LPINPUT(void)
{
    ok(TYPE_ALIGNMENT(LPINPUT) == 4, "TYPE_ALIGNMENT(LPINPUT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPINPUT)); ok(sizeof(LPINPUT) == 4, "sizeof(LPINPUT) == %d (expected 4)\n", (int)sizeof(LPINPUT));
}

static void layout_check_LPKBDLLHOOKSTRUCT(void)
{
    ok(TYPE_ALIGNMENT(LPKBDLLHOOKSTRUCT) == 4, "TYPE_ALIGNMENT(LPKBDLLHOOKSTRUCT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPKBDLLHOOKSTRUCT)); ok(sizeof(LPKBDLLHOOKSTRUCT) == 4, "sizeof(LPKBDLLHOOKSTRUCT) == %d (expected 4)\n", (int)sizeof(LPKBDLLHOOKSTRUCT));
    ok(TYPE_ALIGNMENT(*(LPKBDLLHOOKSTRUCT)0) == 4, "TYPE_ALIGNMENT(*(LPKBDLLHOOKSTRUCT)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPKBDLLHOOKSTRUCT)0)); ok(sizeof(*(LPKBDLLHOOKSTRUCT)0) == 20, "sizeof(*(LPKBDLLHOOKSTRUCT)0) == %d (expected 20)\n", (int)sizeof(*(LPKBDLLHOOKSTRUCT)0));
}

static void layout_check_LPKEYBDINPUT(void)
{
    ok(TYPE_ALIGNMENT(LPKEYBDINPUT) == 4, "TYPE_ALIGNMENT(LPKEYBDINPUT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPKEYBDINPUT)); ok(sizeof(LPKEYBDINPUT) == 4, "sizeof(LPKEYBDINPUT) == %d (expected 4)\n", (int)sizeof(LPKEYBDINPUT));
    ok(TYPE_ALIGNMENT(*(LPKEYBDINPUT)0) == 4, "TYPE_ALIGNMENT(*(LPKEYBDINPUT)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPKEYBDINPUT)0)); ok(sizeof(*(LPKEYBDINPUT)0) == 16, "sizeof(*(LPKEYBDINPUT)0) == %d (expected 16)\n", (int)sizeof(*(LPKEYBDINPUT)0));
}

static void layout_check_LPMDICREATESTRUCTA(void)
{
    ok(TYPE_ALIGNMENT(LPMDICREATESTRUCTA) == 4, "TYPE_ALIGNMENT(LPMDICREATESTRUCTA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPMDICREATESTRUCTA)); ok(sizeof(LPMDICREATESTRUCTA) == 4, "sizeof(LPMDICREATESTRUCTA) == %d (expected 4)\n", (int)sizeof(LPMDICREATESTRUCTA));
    ok(TYPE_ALIGNMENT(*(LPMDICREATESTRUCTA)0) == 4, "TYPE_ALIGNMENT(*(LPMDICREATESTRUCTA)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPMDICREATESTRUCTA)0)); ok(sizeof(*(LPMDICREATESTRUCTA)0) == 36, "sizeof(*(LPMDICREATESTRUCTA)0) == %d (expected 36)\n", (int)sizeof(*(LPMDICREATESTRUCTA)0));
}

static void layout_check_LPMDICREATESTRUCTW(void)
{
    ok(TYPE_ALIGNMENT(LPMDICREATESTRUCTW) == 4, "TYPE_ALIGNMENT(LPMDICREATESTRUCTW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPMDICREATESTRUCTW)); ok(sizeof(LPMDICREATESTRUCTW) == 4, "sizeof(LPMDICREATESTRUCTW) == %d (expected 4)\n", (int)sizeof(LPMDICREATESTRUCTW));
    ok(TYPE_ALIGNMENT(*(LPMDICREATESTRUCTW)0) == 4, "TYPE_ALIGNMENT(*(LPMDICREATESTRUCTW)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPMDICREATESTRUCTW)0)); ok(sizeof(*(LPMDICREATESTRUCTW)0) == 36, "sizeof(*(LPMDICREATESTRUCTW)0) == %d (expected 36)\n", (int)sizeof(*(LPMDICREATESTRUCTW)0));
}

static void layout_check_LPMDINEXTMENU(void)
{
    ok(TYPE_ALIGNMENT(LPMDINEXTMENU) == 4, "TYPE_ALIGNMENT(LPMDINEXTMENU) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPMDINEXTMENU)); ok(sizeof(LPMDINEXTMENU) == 4, "sizeof(LPMDINEXTMENU) == %d (expected 4)\n", (int)sizeof(LPMDINEXTMENU));
    ok(TYPE_ALIGNMENT(*(LPMDINEXTMENU)0) == 4, "TYPE_ALIGNMENT(*(LPMDINEXTMENU)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPMDINEXTMENU)0)); ok(sizeof(*(LPMDINEXTMENU)0) == 12, "sizeof(*(LPMDINEXTMENU)0) == %d (expected 12)\n", (int)sizeof(*(LPMDINEXTMENU)0));
}

static void layout_check_LPMEASUREITEMSTRUCT(void)
{
    ok(TYPE_ALIGNMENT(LPMEASUREITEMSTRUCT) == 4, "TYPE_ALIGNMENT(LPMEASUREITEMSTRUCT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPMEASUREITEMSTRUCT)); ok(sizeof(LPMEASUREITEMSTRUCT) == 4, "sizeof(LPMEASUREITEMSTRUCT) == %d (expected 4)\n", (int)sizeof(LPMEASUREITEMSTRUCT));
    ok(TYPE_ALIGNMENT(*(LPMEASUREITEMSTRUCT)0) == 4, "TYPE_ALIGNMENT(*(LPMEASUREITEMSTRUCT)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPMEASUREITEMSTRUCT)0)); ok(sizeof(*(LPMEASUREITEMSTRUCT)0) == 24, "sizeof(*(LPMEASUREITEMSTRUCT)0) == %d (expected 24)\n", (int)sizeof(*(LPMEASUREITEMSTRUCT)0));
}

static void layout_check_LPMENUINFO(void)
{
    ok(TYPE_ALIGNMENT(LPMENUINFO) == 4, "TYPE_ALIGNMENT(LPMENUINFO) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPMENUINFO)); ok(sizeof(LPMENUINFO) == 4, "sizeof(LPMENUINFO) == %d (expected 4)\n", (int)sizeof(LPMENUINFO));
    ok(TYPE_ALIGNMENT(*(LPMENUINFO)0) == 4, "TYPE_ALIGNMENT(*(LPMENUINFO)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPMENUINFO)0)); ok(sizeof(*(LPMENUINFO)0) == 28, "sizeof(*(LPMENUINFO)0) == %d (expected 28)\n", (int)sizeof(*(LPMENUINFO)0));
}

static void layout_check_LPMENUITEMINFOA(void)
{
    ok(TYPE_ALIGNMENT(LPMENUITEMINFOA) == 4, "TYPE_ALIGNMENT(LPMENUITEMINFOA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPMENUITEMINFOA)); ok(sizeof(LPMENUITEMINFOA) == 4, "sizeof(LPMENUITEMINFOA) == %d (expected 4)\n", (int)sizeof(LPMENUITEMINFOA));
}

static void layout_check_LPMENUITEMINFOW(void)
{
    ok(TYPE_ALIGNMENT(LPMENUITEMINFOW) == 4, "TYPE_ALIGNMENT(LPMENUITEMINFOW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPMENUITEMINFOW)); ok(sizeof(LPMENUITEMINFOW) == 4, "sizeof(LPMENUITEMINFOW) == %d (expected 4)\n", (int)sizeof(LPMENUITEMINFOW));
    ok(TYPE_ALIGNMENT(*(LPMENUITEMINFOW)0) == 4, "TYPE_ALIGNMENT(*(LPMENUITEMINFOW)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPMENUITEMINFOW)0)); ok(sizeof(*(LPMENUITEMINFOW)0) == 48, "sizeof(*(LPMENUITEMINFOW)0) == %d (expected 48)\n", (int)sizeof(*(LPMENUITEMINFOW)0));
}

static void layout_check_LPMENUTEMPLATE(void)
{
    ok(TYPE_ALIGNMENT(LPMENUTEMPLATE) == 4, "TYPE_ALIGNMENT(LPMENUTEMPLATE) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPMENUTEMPLATE)); ok(sizeof(LPMENUTEMPLATE) == 4, "sizeof(LPMENUTEMPLATE) == %d (expected 4)\n", (int)sizeof(LPMENUTEMPLATE));
}

static void layout_check_LPMINIMIZEDMETRICS(void)
{
    ok(TYPE_ALIGNMENT(LPMINIMIZEDMETRICS) == 4, "TYPE_ALIGNMENT(LPMINIMIZEDMETRICS) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPMINIMIZEDMETRICS)); ok(sizeof(LPMINIMIZEDMETRICS) == 4, "sizeof(LPMINIMIZEDMETRICS) == %d (expected 4)\n", (int)sizeof(LPMINIMIZEDMETRICS));
    ok(TYPE_ALIGNMENT(*(LPMINIMIZEDMETRICS)0) == 4, "TYPE_ALIGNMENT(*(LPMINIMIZEDMETRICS)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPMINIMIZEDMETRICS)0)); ok(sizeof(*(LPMINIMIZEDMETRICS)0) == 20, "sizeof(*(LPMINIMIZEDMETRICS)0) == %d (expected 20)\n", (int)sizeof(*(LPMINIMIZEDMETRICS)0));
}

static void layout_check_LPMINMAXINFO(void)
{
    ok(TYPE_ALIGNMENT(LPMINMAXINFO) == 4, "TYPE_ALIGNMENT(LPMINMAXINFO) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPMINMAXINFO)); ok(sizeof(LPMINMAXINFO) == 4, "sizeof(LPMINMAXINFO) == %d (expected 4)\n", (int)sizeof(LPMINMAXINFO));
    ok(TYPE_ALIGNMENT(*(LPMINMAXINFO)0) == 4, "TYPE_ALIGNMENT(*(LPMINMAXINFO)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPMINMAXINFO)0)); ok(sizeof(*(LPMINMAXINFO)0) == 40, "sizeof(*(LPMINMAXINFO)0) == %d (expected 40)\n", (int)sizeof(*(LPMINMAXINFO)0));
}

static void layout_check_LPMONITORINFO(void)
{
    ok(TYPE_ALIGNMENT(LPMONITORINFO) == 4, "TYPE_ALIGNMENT(LPMONITORINFO) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPMONITORINFO)); ok(sizeof(LPMONITORINFO) == 4, "sizeof(LPMONITORINFO) == %d (expected 4)\n", (int)sizeof(LPMONITORINFO));
    ok(TYPE_ALIGNMENT(*(LPMONITORINFO)0) == 4, "TYPE_ALIGNMENT(*(LPMONITORINFO)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPMONITORINFO)0)); ok(sizeof(*(LPMONITORINFO)0) == 40, "sizeof(*(LPMONITORINFO)0) == %d (expected 40)\n", (int)sizeof(*(LPMONITORINFO)0));
}

static void layout_check_LPMONITORINFOEXA(void)
{
    ok(TYPE_ALIGNMENT(LPMONITORINFOEXA) == 4, "TYPE_ALIGNMENT(LPMONITORINFOEXA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPMONITORINFOEXA)); ok(sizeof(LPMONITORINFOEXA) == 4, "sizeof(LPMONITORINFOEXA) == %d (expected 4)\n", (int)sizeof(LPMONITORINFOEXA));
    ok(TYPE_ALIGNMENT(*(LPMONITORINFOEXA)0) == 4, "TYPE_ALIGNMENT(*(LPMONITORINFOEXA)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPMONITORINFOEXA)0)); ok(sizeof(*(LPMONITORINFOEXA)0) == 72, "sizeof(*(LPMONITORINFOEXA)0) == %d (expected 72)\n", (int)sizeof(*(LPMONITORINFOEXA)0));
}

static void layout_check_LPMONITORINFOEXW(void)
{
    ok(TYPE_ALIGNMENT(LPMONITORINFOEXW) == 4, "TYPE_ALIGNMENT(LPMONITORINFOEXW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPMONITORINFOEXW)); ok(sizeof(LPMONITORINFOEXW) == 4, "sizeof(LPMONITORINFOEXW) == %d (expected 4)\n", (int)sizeof(LPMONITORINFOEXW));
    ok(TYPE_ALIGNMENT(*(LPMONITORINFOEXW)0) == 4, "TYPE_ALIGNMENT(*(LPMONITORINFOEXW)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPMONITORINFOEXW)0)); ok(sizeof(*(LPMONITORINFOEXW)0) == 104, "sizeof(*(LPMONITORINFOEXW)0) == %d (expected 104)\n", (int)sizeof(*(LPMONITORINFOEXW)0));
}

static void layout_check_LPMOUSEHOOKSTRUCT(void)
{
    ok(TYPE_ALIGNMENT(LPMOUSEHOOKSTRUCT) == 4, "TYPE_ALIGNMENT(LPMOUSEHOOKSTRUCT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPMOUSEHOOKSTRUCT)); ok(sizeof(LPMOUSEHOOKSTRUCT) == 4, "sizeof(LPMOUSEHOOKSTRUCT) == %d (expected 4)\n", (int)sizeof(LPMOUSEHOOKSTRUCT));
    ok(TYPE_ALIGNMENT(*(LPMOUSEHOOKSTRUCT)0) == 4, "TYPE_ALIGNMENT(*(LPMOUSEHOOKSTRUCT)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPMOUSEHOOKSTRUCT)0)); ok(sizeof(*(LPMOUSEHOOKSTRUCT)0) == 20, "sizeof(*(LPMOUSEHOOKSTRUCT)0) == %d (expected 20)\n", (int)sizeof(*(LPMOUSEHOOKSTRUCT)0));
}

static void layout_check_LPMOUSEINPUT(void)
{
    ok(TYPE_ALIGNMENT(LPMOUSEINPUT) == 4, "TYPE_ALIGNMENT(LPMOUSEINPUT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPMOUSEINPUT)); ok(sizeof(LPMOUSEINPUT) == 4, "sizeof(LPMOUSEINPUT) == %d (expected 4)\n", (int)sizeof(LPMOUSEINPUT));
    ok(TYPE_ALIGNMENT(*(LPMOUSEINPUT)0) == 4, "TYPE_ALIGNMENT(*(LPMOUSEINPUT)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPMOUSEINPUT)0)); ok(sizeof(*(LPMOUSEINPUT)0) == 24, "sizeof(*(LPMOUSEINPUT)0) == %d (expected 24)\n", (int)sizeof(*(LPMOUSEINPUT)0));
}

static void layout_check_LPMOUSEKEYS(void)
{
    ok(TYPE_ALIGNMENT(LPMOUSEKEYS) == 4, "TYPE_ALIGNMENT(LPMOUSEKEYS) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPMOUSEKEYS)); ok(sizeof(LPMOUSEKEYS) == 4, "sizeof(LPMOUSEKEYS) == %d (expected 4)\n", (int)sizeof(LPMOUSEKEYS));
    ok(TYPE_ALIGNMENT(*(LPMOUSEKEYS)0) == 4, "TYPE_ALIGNMENT(*(LPMOUSEKEYS)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPMOUSEKEYS)0)); ok(sizeof(*(LPMOUSEKEYS)0) == 28, "sizeof(*(LPMOUSEKEYS)0) == %d (expected 28)\n", (int)sizeof(*(LPMOUSEKEYS)0));
}

static void layout_check_LPMSG(void)
{
    ok(TYPE_ALIGNMENT(LPMSG) == 4, "TYPE_ALIGNMENT(LPMSG) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPMSG)); ok(sizeof(LPMSG) == 4, "sizeof(LPMSG) == %d (expected 4)\n", (int)sizeof(LPMSG));
    ok(TYPE_ALIGNMENT(*(LPMSG)0) == 4, "TYPE_ALIGNMENT(*(LPMSG)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPMSG)0)); ok(sizeof(*(LPMSG)0) == 28, "sizeof(*(LPMSG)0) == %d (expected 28)\n", (int)sizeof(*(LPMSG)0));
}

static void layout_check_LPMSGBOXPARAMSA(void)
{
    ok(TYPE_ALIGNMENT(LPMSGBOXPARAMSA) == 4, "TYPE_ALIGNMENT(LPMSGBOXPARAMSA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPMSGBOXPARAMSA)); ok(sizeof(LPMSGBOXPARAMSA) == 4, "sizeof(LPMSGBOXPARAMSA) == %d (expected 4)\n", (int)sizeof(LPMSGBOXPARAMSA));
    ok(TYPE_ALIGNMENT(*(LPMSGBOXPARAMSA)0) == 4, "TYPE_ALIGNMENT(*(LPMSGBOXPARAMSA)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPMSGBOXPARAMSA)0)); ok(sizeof(*(LPMSGBOXPARAMSA)0) == 40, "sizeof(*(LPMSGBOXPARAMSA)0) == %d (expected 40)\n", (int)sizeof(*(LPMSGBOXPARAMSA)0));
}

static void layout_check_LPMSGBOXPARAMSW(void)
{
    ok(TYPE_ALIGNMENT(LPMSGBOXPARAMSW) == 4, "TYPE_ALIGNMENT(LPMSGBOXPARAMSW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPMSGBOXPARAMSW)); ok(sizeof(LPMSGBOXPARAMSW) == 4, "sizeof(LPMSGBOXPARAMSW) == %d (expected 4)\n", (int)sizeof(LPMSGBOXPARAMSW));
    ok(TYPE_ALIGNMENT(*(LPMSGBOXPARAMSW)0) == 4, "TYPE_ALIGNMENT(*(LPMSGBOXPARAMSW)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPMSGBOXPARAMSW)0)); ok(sizeof(*(LPMSGBOXPARAMSW)0) == 40, "sizeof(*(LPMSGBOXPARAMSW)0) == %d (expected 40)\n", (int)sizeof(*(LPMSGBOXPARAMSW)0));
}

static void layout_check_LPMSLLHOOKSTRUCT(void)
{
    ok(TYPE_ALIGNMENT(LPMSLLHOOKSTRUCT) == 4, "TYPE_ALIGNMENT(LPMSLLHOOKSTRUCT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPMSLLHOOKSTRUCT)); ok(sizeof(LPMSLLHOOKSTRUCT) == 4, "sizeof(LPMSLLHOOKSTRUCT) == %d (expected 4)\n", (int)sizeof(LPMSLLHOOKSTRUCT));
    ok(TYPE_ALIGNMENT(*(LPMSLLHOOKSTRUCT)0) == 4, "TYPE_ALIGNMENT(*(LPMSLLHOOKSTRUCT)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPMSLLHOOKSTRUCT)0)); ok(sizeof(*(LPMSLLHOOKSTRUCT)0) == 24, "sizeof(*(LPMSLLHOOKSTRUCT)0) == %d (expected 24)\n", (int)sizeof(*(LPMSLLHOOKSTRUCT)0));
}

static void layout_check_LPMULTIKEYHELPA(void)
{
    ok(TYPE_ALIGNMENT(LPMULTIKEYHELPA) == 4, "TYPE_ALIGNMENT(LPMULTIKEYHELPA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPMULTIKEYHELPA)); ok(sizeof(LPMULTIKEYHELPA) == 4, "sizeof(LPMULTIKEYHELPA) == %d (expected 4)\n", (int)sizeof(LPMULTIKEYHELPA));
    ok(TYPE_ALIGNMENT(*(LPMULTIKEYHELPA)0) == 4, "TYPE_ALIGNMENT(*(LPMULTIKEYHELPA)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPMULTIKEYHELPA)0)); ok(sizeof(*(LPMULTIKEYHELPA)0) == 8, "sizeof(*(LPMULTIKEYHELPA)0) == %d (expected 8)\n", (int)sizeof(*(LPMULTIKEYHELPA)0));
}

static void layout_check_LPMULTIKEYHELPW(void)
{
    ok(TYPE_ALIGNMENT(LPMULTIKEYHELPW) == 4, "TYPE_ALIGNMENT(LPMULTIKEYHELPW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPMULTIKEYHELPW)); ok(sizeof(LPMULTIKEYHELPW) == 4, "sizeof(LPMULTIKEYHELPW) == %d (expected 4)\n", (int)sizeof(LPMULTIKEYHELPW));
    ok(TYPE_ALIGNMENT(*(LPMULTIKEYHELPW)0) == 4, "TYPE_ALIGNMENT(*(LPMULTIKEYHELPW)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPMULTIKEYHELPW)0)); ok(sizeof(*(LPMULTIKEYHELPW)0) == 8, "sizeof(*(LPMULTIKEYHELPW)0) == %d (expected 8)\n", (int)sizeof(*(LPMULTIKEYHELPW)0));
}

static void layout_check_LPNCCALCSIZE_PARAMS(void)
{
    ok(TYPE_ALIGNMENT(LPNCCALCSIZE_PARAMS) == 4, "TYPE_ALIGNMENT(LPNCCALCSIZE_PARAMS) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPNCCALCSIZE_PARAMS)); ok(sizeof(LPNCCALCSIZE_PARAMS) == 4, "sizeof(LPNCCALCSIZE_PARAMS) == %d (expected 4)\n", (int)sizeof(LPNCCALCSIZE_PARAMS));
    ok(TYPE_ALIGNMENT(*(LPNCCALCSIZE_PARAMS)0) == 4, "TYPE_ALIGNMENT(*(LPNCCALCSIZE_PARAMS)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPNCCALCSIZE_PARAMS)0)); ok(sizeof(*(LPNCCALCSIZE_PARAMS)0) == 52, "sizeof(*(LPNCCALCSIZE_PARAMS)0) == %d (expected 52)\n", (int)sizeof(*(LPNCCALCSIZE_PARAMS)0));
}

static void layout_check_LPNMHDR(void)
{
    ok(TYPE_ALIGNMENT(LPNMHDR) == 4, "TYPE_ALIGNMENT(LPNMHDR) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPNMHDR)); ok(sizeof(LPNMHDR) == 4, "sizeof(LPNMHDR) == %d (expected 4)\n", (int)sizeof(LPNMHDR));
    ok(TYPE_ALIGNMENT(*(LPNMHDR)0) == 4, "TYPE_ALIGNMENT(*(LPNMHDR)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPNMHDR)0)); ok(sizeof(*(LPNMHDR)0) == 12, "sizeof(*(LPNMHDR)0) == %d (expected 12)\n", (int)sizeof(*(LPNMHDR)0));
}

static void layout_check_LPNONCLIENTMETRICSA(void)
{
    ok(TYPE_ALIGNMENT(LPNONCLIENTMETRICSA) == 4, "TYPE_ALIGNMENT(LPNONCLIENTMETRICSA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPNONCLIENTMETRICSA)); ok(sizeof(LPNONCLIENTMETRICSA) == 4, "sizeof(LPNONCLIENTMETRICSA) == %d (expected 4)\n", (int)sizeof(LPNONCLIENTMETRICSA));
    ok(TYPE_ALIGNMENT(*(LPNONCLIENTMETRICSA)0) == 4, "TYPE_ALIGNMENT(*(LPNONCLIENTMETRICSA)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPNONCLIENTMETRICSA)0)); ok(sizeof(*(LPNONCLIENTMETRICSA)0) == 340, "sizeof(*(LPNONCLIENTMETRICSA)0) == %d (expected 340)\n", (int)sizeof(*(LPNONCLIENTMETRICSA)0));
}

static void layout_check_LPNONCLIENTMETRICSW(void)
{
    ok(TYPE_ALIGNMENT(LPNONCLIENTMETRICSW) == 4, "TYPE_ALIGNMENT(LPNONCLIENTMETRICSW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPNONCLIENTMETRICSW)); ok(sizeof(LPNONCLIENTMETRICSW) == 4, "sizeof(LPNONCLIENTMETRICSW) == %d (expected 4)\n", (int)sizeof(LPNONCLIENTMETRICSW));
    ok(TYPE_ALIGNMENT(*(LPNONCLIENTMETRICSW)0) == 4, "TYPE_ALIGNMENT(*(LPNONCLIENTMETRICSW)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPNONCLIENTMETRICSW)0)); ok(sizeof(*(LPNONCLIENTMETRICSW)0) == 500, "sizeof(*(LPNONCLIENTMETRICSW)0) == %d (expected 500)\n", (int)sizeof(*(LPNONCLIENTMETRICSW)0));
}

static void layout_check_LPPAINTSTRUCT(void)
{
    ok(TYPE_ALIGNMENT(LPPAINTSTRUCT) == 4, "TYPE_ALIGNMENT(LPPAINTSTRUCT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPPAINTSTRUCT)); ok(sizeof(LPPAINTSTRUCT) == 4, "sizeof(LPPAINTSTRUCT) == %d (expected 4)\n", (int)sizeof(LPPAINTSTRUCT));
    ok(TYPE_ALIGNMENT(*(LPPAINTSTRUCT)0) == 4, "TYPE_ALIGNMENT(*(LPPAINTSTRUCT)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPPAINTSTRUCT)0)); ok(sizeof(*(LPPAINTSTRUCT)0) == 64, "sizeof(*(LPPAINTSTRUCT)0) == %d (expected 64)\n", (int)sizeof(*(LPPAINTSTRUCT)0));
}

static void layout_check_LPSCROLLINFO(void)
{
    ok(TYPE_ALIGNMENT(LPSCROLLINFO) == 4, "TYPE_ALIGNMENT(LPSCROLLINFO) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPSCROLLINFO)); ok(sizeof(LPSCROLLINFO) == 4, "sizeof(LPSCROLLINFO) == %d (expected 4)\n", (int)sizeof(LPSCROLLINFO));
    ok(TYPE_ALIGNMENT(*(LPSCROLLINFO)0) == 4, "TYPE_ALIGNMENT(*(LPSCROLLINFO)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPSCROLLINFO)0)); ok(sizeof(*(LPSCROLLINFO)0) == 28, "sizeof(*(LPSCROLLINFO)0) == %d (expected 28)\n", (int)sizeof(*(LPSCROLLINFO)0));
}

static void layout_check_LPSERIALKEYSA(void)
{
    ok(TYPE_ALIGNMENT(LPSERIALKEYSA) == 4, "TYPE_ALIGNMENT(LPSERIALKEYSA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPSERIALKEYSA)); ok(sizeof(LPSERIALKEYSA) == 4, "sizeof(LPSERIALKEYSA) == %d (expected 4)\n", (int)sizeof(LPSERIALKEYSA));
}

static void layout_check_LPSERIALKEYSW(void)
{
    ok(TYPE_ALIGNMENT(LPSERIALKEYSW) == 4, "TYPE_ALIGNMENT(LPSERIALKEYSW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPSERIALKEYSW)); ok(sizeof(LPSERIALKEYSW) == 4, "sizeof(LPSERIALKEYSW) == %d (expected 4)\n", (int)sizeof(LPSERIALKEYSW));
    ok(TYPE_ALIGNMENT(*(LPSERIALKEYSW)0) == 4, "TYPE_ALIGNMENT(*(LPSERIALKEYSW)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPSERIALKEYSW)0)); ok(sizeof(*(LPSERIALKEYSW)0) == 28, "sizeof(*(LPSERIALKEYSW)0) == %d (expected 28)\n", (int)sizeof(*(LPSERIALKEYSW)0));
}

static void layout_check_LPSOUNDSENTRYA(void)
{
    ok(TYPE_ALIGNMENT(LPSOUNDSENTRYA) == 4, "TYPE_ALIGNMENT(LPSOUNDSENTRYA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPSOUNDSENTRYA)); ok(sizeof(LPSOUNDSENTRYA) == 4, "sizeof(LPSOUNDSENTRYA) == %d (expected 4)\n", (int)sizeof(LPSOUNDSENTRYA));
}

static void layout_check_LPSOUNDSENTRYW(void)
{
    ok(TYPE_ALIGNMENT(LPSOUNDSENTRYW) == 4, "TYPE_ALIGNMENT(LPSOUNDSENTRYW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPSOUNDSENTRYW)); ok(sizeof(LPSOUNDSENTRYW) == 4, "sizeof(LPSOUNDSENTRYW) == %d (expected 4)\n", (int)sizeof(LPSOUNDSENTRYW));
    ok(TYPE_ALIGNMENT(*(LPSOUNDSENTRYW)0) == 4, "TYPE_ALIGNMENT(*(LPSOUNDSENTRYW)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPSOUNDSENTRYW)0)); ok(sizeof(*(LPSOUNDSENTRYW)0) == 48, "sizeof(*(LPSOUNDSENTRYW)0) == %d (expected 48)\n", (int)sizeof(*(LPSOUNDSENTRYW)0));
}

static void layout_check_LPSTICKYKEYS(void)
{
    ok(TYPE_ALIGNMENT(LPSTICKYKEYS) == 4, "TYPE_ALIGNMENT(LPSTICKYKEYS) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPSTICKYKEYS)); ok(sizeof(LPSTICKYKEYS) == 4, "sizeof(LPSTICKYKEYS) == %d (expected 4)\n", (int)sizeof(LPSTICKYKEYS));
    ok(TYPE_ALIGNMENT(*(LPSTICKYKEYS)0) == 4, "TYPE_ALIGNMENT(*(LPSTICKYKEYS)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPSTICKYKEYS)0)); ok(sizeof(*(LPSTICKYKEYS)0) == 8, "sizeof(*(LPSTICKYKEYS)0) == %d (expected 8)\n", (int)sizeof(*(LPSTICKYKEYS)0));
}

static void layout_check_LPSTYLESTRUCT(void)
{
    ok(TYPE_ALIGNMENT(LPSTYLESTRUCT) == 4, "TYPE_ALIGNMENT(LPSTYLESTRUCT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPSTYLESTRUCT)); ok(sizeof(LPSTYLESTRUCT) == 4, "sizeof(LPSTYLESTRUCT) == %d (expected 4)\n", (int)sizeof(LPSTYLESTRUCT));
    ok(TYPE_ALIGNMENT(*(LPSTYLESTRUCT)0) == 4, "TYPE_ALIGNMENT(*(LPSTYLESTRUCT)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPSTYLESTRUCT)0)); ok(sizeof(*(LPSTYLESTRUCT)0) == 8, "sizeof(*(LPSTYLESTRUCT)0) == %d (expected 8)\n", (int)sizeof(*(LPSTYLESTRUCT)0));
}

static void layout_check_LPTOGGLEKEYS(void)
{
    ok(TYPE_ALIGNMENT(LPTOGGLEKEYS) == 4, "TYPE_ALIGNMENT(LPTOGGLEKEYS) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPTOGGLEKEYS)); ok(sizeof(LPTOGGLEKEYS) == 4, "sizeof(LPTOGGLEKEYS) == %d (expected 4)\n", (int)sizeof(LPTOGGLEKEYS));
    ok(TYPE_ALIGNMENT(*(LPTOGGLEKEYS)0) == 4, "TYPE_ALIGNMENT(*(LPTOGGLEKEYS)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPTOGGLEKEYS)0)); ok(sizeof(*(LPTOGGLEKEYS)0) == 8, "sizeof(*(LPTOGGLEKEYS)0) == %d (expected 8)\n", (int)sizeof(*(LPTOGGLEKEYS)0));
}

static void layout_check_LPTPMPARAMS(void)
{
    ok(TYPE_ALIGNMENT(LPTPMPARAMS) == 4, "TYPE_ALIGNMENT(LPTPMPARAMS) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPTPMPARAMS)); ok(sizeof(LPTPMPARAMS) == 4, "sizeof(LPTPMPARAMS) == %d (expected 4)\n", (int)sizeof(LPTPMPARAMS));
    ok(TYPE_ALIGNMENT(*(LPTPMPARAMS)0) == 4, "TYPE_ALIGNMENT(*(LPTPMPARAMS)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPTPMPARAMS)0)); ok(sizeof(*(LPTPMPARAMS)0) == 20, "sizeof(*(LPTPMPARAMS)0) == %d (expected 20)\n", (int)sizeof(*(LPTPMPARAMS)0));
}

static void layout_check_LPTRACKMOUSEEVENT(void)
{
    ok(TYPE_ALIGNMENT(LPTRACKMOUSEEVENT) == 4, "TYPE_ALIGNMENT(LPTRACKMOUSEEVENT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPTRACKMOUSEEVENT)); ok(sizeof(LPTRACKMOUSEEVENT) == 4, "sizeof(LPTRACKMOUSEEVENT) == %d (expected 4)\n", (int)sizeof(LPTRACKMOUSEEVENT));
    ok(TYPE_ALIGNMENT(*(LPTRACKMOUSEEVENT)0) == 4, "TYPE_ALIGNMENT(*(LPTRACKMOUSEEVENT)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPTRACKMOUSEEVENT)0)); ok(sizeof(*(LPTRACKMOUSEEVENT)0) == 16, "sizeof(*(LPTRACKMOUSEEVENT)0) == %d (expected 16)\n", (int)sizeof(*(LPTRACKMOUSEEVENT)0));
}

static void layout_check_LPWINDOWINFO(void)
{
    ok(TYPE_ALIGNMENT(LPWINDOWINFO) == 4, "TYPE_ALIGNMENT(LPWINDOWINFO) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPWINDOWINFO)); ok(sizeof(LPWINDOWINFO) == 4, "sizeof(LPWINDOWINFO) == %d (expected 4)\n", (int)sizeof(LPWINDOWINFO));
}

static void layout_check_LPWINDOWPLACEMENT(void)
{
    ok(TYPE_ALIGNMENT(LPWINDOWPLACEMENT) == 4, "TYPE_ALIGNMENT(LPWINDOWPLACEMENT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPWINDOWPLACEMENT)); ok(sizeof(LPWINDOWPLACEMENT) == 4, "sizeof(LPWINDOWPLACEMENT) == %d (expected 4)\n", (int)sizeof(LPWINDOWPLACEMENT));
    ok(TYPE_ALIGNMENT(*(LPWINDOWPLACEMENT)0) == 4, "TYPE_ALIGNMENT(*(LPWINDOWPLACEMENT)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPWINDOWPLACEMENT)0)); ok(sizeof(*(LPWINDOWPLACEMENT)0) == 44, "sizeof(*(LPWINDOWPLACEMENT)0) == %d (expected 44)\n", (int)sizeof(*(LPWINDOWPLACEMENT)0));
}

static void layout_check_LPWINDOWPOS(void)
{
    ok(TYPE_ALIGNMENT(LPWINDOWPOS) == 4, "TYPE_ALIGNMENT(LPWINDOWPOS) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPWINDOWPOS)); ok(sizeof(LPWINDOWPOS) == 4, "sizeof(LPWINDOWPOS) == %d (expected 4)\n", (int)sizeof(LPWINDOWPOS));
    ok(TYPE_ALIGNMENT(*(LPWINDOWPOS)0) == 4, "TYPE_ALIGNMENT(*(LPWINDOWPOS)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPWINDOWPOS)0)); ok(sizeof(*(LPWINDOWPOS)0) == 28, "sizeof(*(LPWINDOWPOS)0) == %d (expected 28)\n", (int)sizeof(*(LPWINDOWPOS)0));
}

static void layout_check_LPWNDCLASSA(void)
{
    ok(TYPE_ALIGNMENT(LPWNDCLASSA) == 4, "TYPE_ALIGNMENT(LPWNDCLASSA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPWNDCLASSA)); ok(sizeof(LPWNDCLASSA) == 4, "sizeof(LPWNDCLASSA) == %d (expected 4)\n", (int)sizeof(LPWNDCLASSA));
    ok(TYPE_ALIGNMENT(*(LPWNDCLASSA)0) == 4, "TYPE_ALIGNMENT(*(LPWNDCLASSA)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPWNDCLASSA)0)); ok(sizeof(*(LPWNDCLASSA)0) == 40, "sizeof(*(LPWNDCLASSA)0) == %d (expected 40)\n", (int)sizeof(*(LPWNDCLASSA)0));
}

static void layout_check_LPWNDCLASSEXA(void)
{
    ok(TYPE_ALIGNMENT(LPWNDCLASSEXA) == 4, "TYPE_ALIGNMENT(LPWNDCLASSEXA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPWNDCLASSEXA)); ok(sizeof(LPWNDCLASSEXA) == 4, "sizeof(LPWNDCLASSEXA) == %d (expected 4)\n", (int)sizeof(LPWNDCLASSEXA));
    ok(TYPE_ALIGNMENT(*(LPWNDCLASSEXA)0) == 4, "TYPE_ALIGNMENT(*(LPWNDCLASSEXA)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPWNDCLASSEXA)0)); ok(sizeof(*(LPWNDCLASSEXA)0) == 48, "sizeof(*(LPWNDCLASSEXA)0) == %d (expected 48)\n", (int)sizeof(*(LPWNDCLASSEXA)0));
}

static void layout_check_LPWNDCLASSEXW(void)
{
    ok(TYPE_ALIGNMENT(LPWNDCLASSEXW) == 4, "TYPE_ALIGNMENT(LPWNDCLASSEXW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPWNDCLASSEXW)); ok(sizeof(LPWNDCLASSEXW) == 4, "sizeof(LPWNDCLASSEXW) == %d (expected 4)\n", (int)sizeof(LPWNDCLASSEXW));
    ok(TYPE_ALIGNMENT(*(LPWNDCLASSEXW)0) == 4, "TYPE_ALIGNMENT(*(LPWNDCLASSEXW)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPWNDCLASSEXW)0)); ok(sizeof(*(LPWNDCLASSEXW)0) == 48, "sizeof(*(LPWNDCLASSEXW)0) == %d (expected 48)\n", (int)sizeof(*(LPWNDCLASSEXW)0));
}

static void layout_check_LPWNDCLASSW(void)
{
    ok(TYPE_ALIGNMENT(LPWNDCLASSW) == 4, "TYPE_ALIGNMENT(LPWNDCLASSW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPWNDCLASSW)); ok(sizeof(LPWNDCLASSW) == 4, "sizeof(LPWNDCLASSW) == %d (expected 4)\n", (int)sizeof(LPWNDCLASSW));
    ok(TYPE_ALIGNMENT(*(LPWNDCLASSW)0) == 4, "TYPE_ALIGNMENT(*(LPWNDCLASSW)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPWNDCLASSW)0)); ok(sizeof(*(LPWNDCLASSW)0) == 40, "sizeof(*(LPWNDCLASSW)0) == %d (expected 40)\n", (int)sizeof(*(LPWNDCLASSW)0));
}

static void layout_check_MDICREATESTRUCTA(void)
{
    ok(TYPE_ALIGNMENT(MDICREATESTRUCTA) == 4, "TYPE_ALIGNMENT(MDICREATESTRUCTA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(MDICREATESTRUCTA)); ok(sizeof(MDICREATESTRUCTA) == 36, "sizeof(MDICREATESTRUCTA) == %d (expected 36)\n", (int)sizeof(MDICREATESTRUCTA));
    ok(sizeof(LPCSTR) == 4, "sizeof(LPCSTR) == %d (expected 4)\n", (int)sizeof(LPCSTR)); ok(FIELD_ALIGNMENT(MDICREATESTRUCTA, szClass) == 4, "FIELD_ALIGNMENT(MDICREATESTRUCTA, szClass) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MDICREATESTRUCTA, szClass)); ok(FIELD_OFFSET(MDICREATESTRUCTA, szClass) == 0, "FIELD_OFFSET(MDICREATESTRUCTA, szClass) == %ld (expected 0)\n", (long)FIELD_OFFSET(MDICREATESTRUCTA, szClass));
    ok(sizeof(LPCSTR) == 4, "sizeof(LPCSTR) == %d (expected 4)\n", (int)sizeof(LPCSTR)); ok(FIELD_ALIGNMENT(MDICREATESTRUCTA, szTitle) == 4, "FIELD_ALIGNMENT(MDICREATESTRUCTA, szTitle) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MDICREATESTRUCTA, szTitle)); ok(FIELD_OFFSET(MDICREATESTRUCTA, szTitle) == 4, "FIELD_OFFSET(MDICREATESTRUCTA, szTitle) == %ld (expected 4)\n", (long)FIELD_OFFSET(MDICREATESTRUCTA, szTitle));
    ok(sizeof(HINSTANCE) == 4, "sizeof(HINSTANCE) == %d (expected 4)\n", (int)sizeof(HINSTANCE)); ok(FIELD_ALIGNMENT(MDICREATESTRUCTA, hOwner) == 4, "FIELD_ALIGNMENT(MDICREATESTRUCTA, hOwner) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MDICREATESTRUCTA, hOwner)); ok(FIELD_OFFSET(MDICREATESTRUCTA, hOwner) == 8, "FIELD_OFFSET(MDICREATESTRUCTA, hOwner) == %ld (expected 8)\n", (long)FIELD_OFFSET(MDICREATESTRUCTA, hOwner));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(MDICREATESTRUCTA, x) == 4, "FIELD_ALIGNMENT(MDICREATESTRUCTA, x) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MDICREATESTRUCTA, x)); ok(FIELD_OFFSET(MDICREATESTRUCTA, x) == 12, "FIELD_OFFSET(MDICREATESTRUCTA, x) == %ld (expected 12)\n", (long)FIELD_OFFSET(MDICREATESTRUCTA, x));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(MDICREATESTRUCTA, y) == 4, "FIELD_ALIGNMENT(MDICREATESTRUCTA, y) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MDICREATESTRUCTA, y)); ok(FIELD_OFFSET(MDICREATESTRUCTA, y) == 16, "FIELD_OFFSET(MDICREATESTRUCTA, y) == %ld (expected 16)\n", (long)FIELD_OFFSET(MDICREATESTRUCTA, y));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(MDICREATESTRUCTA, cx) == 4, "FIELD_ALIGNMENT(MDICREATESTRUCTA, cx) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MDICREATESTRUCTA, cx)); ok(FIELD_OFFSET(MDICREATESTRUCTA, cx) == 20, "FIELD_OFFSET(MDICREATESTRUCTA, cx) == %ld (expected 20)\n", (long)FIELD_OFFSET(MDICREATESTRUCTA, cx));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(MDICREATESTRUCTA, cy) == 4, "FIELD_ALIGNMENT(MDICREATESTRUCTA, cy) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MDICREATESTRUCTA, cy)); ok(FIELD_OFFSET(MDICREATESTRUCTA, cy) == 24, "FIELD_OFFSET(MDICREATESTRUCTA, cy) == %ld (expected 24)\n", (long)FIELD_OFFSET(MDICREATESTRUCTA, cy));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(MDICREATESTRUCTA, style) == 4, "FIELD_ALIGNMENT(MDICREATESTRUCTA, style) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MDICREATESTRUCTA, style)); ok(FIELD_OFFSET(MDICREATESTRUCTA, style) == 28, "FIELD_OFFSET(MDICREATESTRUCTA, style) == %ld (expected 28)\n", (long)FIELD_OFFSET(MDICREATESTRUCTA, style));
    ok(sizeof(LPARAM) == 4, "sizeof(LPARAM) == %d (expected 4)\n", (int)sizeof(LPARAM)); ok(FIELD_ALIGNMENT(MDICREATESTRUCTA, lParam) == 4, "FIELD_ALIGNMENT(MDICREATESTRUCTA, lParam) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MDICREATESTRUCTA, lParam)); ok(FIELD_OFFSET(MDICREATESTRUCTA, lParam) == 32, "FIELD_OFFSET(MDICREATESTRUCTA, lParam) == %ld (expected 32)\n", (long)FIELD_OFFSET(MDICREATESTRUCTA, lParam));
}

static void layout_check_MDICREATESTRUCTW(void)
{
    ok(TYPE_ALIGNMENT(MDICREATESTRUCTW) == 4, "TYPE_ALIGNMENT(MDICREATESTRUCTW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(MDICREATESTRUCTW)); ok(sizeof(MDICREATESTRUCTW) == 36, "sizeof(MDICREATESTRUCTW) == %d (expected 36)\n", (int)sizeof(MDICREATESTRUCTW));
    ok(sizeof(LPCWSTR) == 4, "sizeof(LPCWSTR) == %d (expected 4)\n", (int)sizeof(LPCWSTR)); ok(FIELD_ALIGNMENT(MDICREATESTRUCTW, szClass) == 4, "FIELD_ALIGNMENT(MDICREATESTRUCTW, szClass) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MDICREATESTRUCTW, szClass)); ok(FIELD_OFFSET(MDICREATESTRUCTW, szClass) == 0, "FIELD_OFFSET(MDICREATESTRUCTW, szClass) == %ld (expected 0)\n", (long)FIELD_OFFSET(MDICREATESTRUCTW, szClass));
    ok(sizeof(LPCWSTR) == 4, "sizeof(LPCWSTR) == %d (expected 4)\n", (int)sizeof(LPCWSTR)); ok(FIELD_ALIGNMENT(MDICREATESTRUCTW, szTitle) == 4, "FIELD_ALIGNMENT(MDICREATESTRUCTW, szTitle) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MDICREATESTRUCTW, szTitle)); ok(FIELD_OFFSET(MDICREATESTRUCTW, szTitle) == 4, "FIELD_OFFSET(MDICREATESTRUCTW, szTitle) == %ld (expected 4)\n", (long)FIELD_OFFSET(MDICREATESTRUCTW, szTitle));
    ok(sizeof(HINSTANCE) == 4, "sizeof(HINSTANCE) == %d (expected 4)\n", (int)sizeof(HINSTANCE)); ok(FIELD_ALIGNMENT(MDICREATESTRUCTW, hOwner) == 4, "FIELD_ALIGNMENT(MDICREATESTRUCTW, hOwner) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MDICREATESTRUCTW, hOwner)); ok(FIELD_OFFSET(MDICREATESTRUCTW, hOwner) == 8, "FIELD_OFFSET(MDICREATESTRUCTW, hOwner) == %ld (expected 8)\n", (long)FIELD_OFFSET(MDICREATESTRUCTW, hOwner));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(MDICREATESTRUCTW, x) == 4, "FIELD_ALIGNMENT(MDICREATESTRUCTW, x) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MDICREATESTRUCTW, x)); ok(FIELD_OFFSET(MDICREATESTRUCTW, x) == 12, "FIELD_OFFSET(MDICREATESTRUCTW, x) == %ld (expected 12)\n", (long)FIELD_OFFSET(MDICREATESTRUCTW, x));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(MDICREATESTRUCTW, y) == 4, "FIELD_ALIGNMENT(MDICREATESTRUCTW, y) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MDICREATESTRUCTW, y)); ok(FIELD_OFFSET(MDICREATESTRUCTW, y) == 16, "FIELD_OFFSET(MDICREATESTRUCTW, y) == %ld (expected 16)\n", (long)FIELD_OFFSET(MDICREATESTRUCTW, y));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(MDICREATESTRUCTW, cx) == 4, "FIELD_ALIGNMENT(MDICREATESTRUCTW, cx) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MDICREATESTRUCTW, cx)); ok(FIELD_OFFSET(MDICREATESTRUCTW, cx) == 20, "FIELD_OFFSET(MDICREATESTRUCTW, cx) == %ld (expected 20)\n", (long)FIELD_OFFSET(MDICREATESTRUCTW, cx));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(MDICREATESTRUCTW, cy) == 4, "FIELD_ALIGNMENT(MDICREATESTRUCTW, cy) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MDICREATESTRUCTW, cy)); ok(FIELD_OFFSET(MDICREATESTRUCTW, cy) == 24, "FIELD_OFFSET(MDICREATESTRUCTW, cy) == %ld (expected 24)\n", (long)FIELD_OFFSET(MDICREATESTRUCTW, cy));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(MDICREATESTRUCTW, style) == 4, "FIELD_ALIGNMENT(MDICREATESTRUCTW, style) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MDICREATESTRUCTW, style)); ok(FIELD_OFFSET(MDICREATESTRUCTW, style) == 28, "FIELD_OFFSET(MDICREATESTRUCTW, style) == %ld (expected 28)\n", (long)FIELD_OFFSET(MDICREATESTRUCTW, style));
    ok(sizeof(LPARAM) == 4, "sizeof(LPARAM) == %d (expected 4)\n", (int)sizeof(LPARAM)); ok(FIELD_ALIGNMENT(MDICREATESTRUCTW, lParam) == 4, "FIELD_ALIGNMENT(MDICREATESTRUCTW, lParam) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MDICREATESTRUCTW, lParam)); ok(FIELD_OFFSET(MDICREATESTRUCTW, lParam) == 32, "FIELD_OFFSET(MDICREATESTRUCTW, lParam) == %ld (expected 32)\n", (long)FIELD_OFFSET(MDICREATESTRUCTW, lParam));
}

static void layout_check_MDINEXTMENU(void)
{
    ok(TYPE_ALIGNMENT(MDINEXTMENU) == 4, "TYPE_ALIGNMENT(MDINEXTMENU) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(MDINEXTMENU)); ok(sizeof(MDINEXTMENU) == 12, "sizeof(MDINEXTMENU) == %d (expected 12)\n", (int)sizeof(MDINEXTMENU));
    ok(sizeof(HMENU) == 4, "sizeof(HMENU) == %d (expected 4)\n", (int)sizeof(HMENU)); ok(FIELD_ALIGNMENT(MDINEXTMENU, hmenuIn) == 4, "FIELD_ALIGNMENT(MDINEXTMENU, hmenuIn) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MDINEXTMENU, hmenuIn)); ok(FIELD_OFFSET(MDINEXTMENU, hmenuIn) == 0, "FIELD_OFFSET(MDINEXTMENU, hmenuIn) == %ld (expected 0)\n", (long)FIELD_OFFSET(MDINEXTMENU, hmenuIn));
    ok(sizeof(HMENU) == 4, "sizeof(HMENU) == %d (expected 4)\n", (int)sizeof(HMENU)); ok(FIELD_ALIGNMENT(MDINEXTMENU, hmenuNext) == 4, "FIELD_ALIGNMENT(MDINEXTMENU, hmenuNext) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MDINEXTMENU, hmenuNext)); ok(FIELD_OFFSET(MDINEXTMENU, hmenuNext) == 4, "FIELD_OFFSET(MDINEXTMENU, hmenuNext) == %ld (expected 4)\n", (long)FIELD_OFFSET(MDINEXTMENU, hmenuNext));
    ok(sizeof(HWND) == 4, "sizeof(HWND) == %d (expected 4)\n", (int)sizeof(HWND)); ok(FIELD_ALIGNMENT(MDINEXTMENU, hwndNext) == 4, "FIELD_ALIGNMENT(MDINEXTMENU, hwndNext) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MDINEXTMENU, hwndNext)); ok(FIELD_OFFSET(MDINEXTMENU, hwndNext) == 8, "FIELD_OFFSET(MDINEXTMENU, hwndNext) == %ld (expected 8)\n", (long)FIELD_OFFSET(MDINEXTMENU, hwndNext));
}

static void layout_check_MEASUREITEMSTRUCT(void)
{
    ok(TYPE_ALIGNMENT(MEASUREITEMSTRUCT) == 4, "TYPE_ALIGNMENT(MEASUREITEMSTRUCT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(MEASUREITEMSTRUCT)); ok(sizeof(MEASUREITEMSTRUCT) == 24, "sizeof(MEASUREITEMSTRUCT) == %d (expected 24)\n", (int)sizeof(MEASUREITEMSTRUCT));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(MEASUREITEMSTRUCT, CtlType) == 4, "FIELD_ALIGNMENT(MEASUREITEMSTRUCT, CtlType) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MEASUREITEMSTRUCT, CtlType)); ok(FIELD_OFFSET(MEASUREITEMSTRUCT, CtlType) == 0, "FIELD_OFFSET(MEASUREITEMSTRUCT, CtlType) == %ld (expected 0)\n", (long)FIELD_OFFSET(MEASUREITEMSTRUCT, CtlType));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(MEASUREITEMSTRUCT, CtlID) == 4, "FIELD_ALIGNMENT(MEASUREITEMSTRUCT, CtlID) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MEASUREITEMSTRUCT, CtlID)); ok(FIELD_OFFSET(MEASUREITEMSTRUCT, CtlID) == 4, "FIELD_OFFSET(MEASUREITEMSTRUCT, CtlID) == %ld (expected 4)\n", (long)FIELD_OFFSET(MEASUREITEMSTRUCT, CtlID));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(MEASUREITEMSTRUCT, itemID) == 4, "FIELD_ALIGNMENT(MEASUREITEMSTRUCT, itemID) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MEASUREITEMSTRUCT, itemID)); ok(FIELD_OFFSET(MEASUREITEMSTRUCT, itemID) == 8, "FIELD_OFFSET(MEASUREITEMSTRUCT, itemID) == %ld (expected 8)\n", (long)FIELD_OFFSET(MEASUREITEMSTRUCT, itemID));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(MEASUREITEMSTRUCT, itemWidth) == 4, "FIELD_ALIGNMENT(MEASUREITEMSTRUCT, itemWidth) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MEASUREITEMSTRUCT, itemWidth)); ok(FIELD_OFFSET(MEASUREITEMSTRUCT, itemWidth) == 12, "FIELD_OFFSET(MEASUREITEMSTRUCT, itemWidth) == %ld (expected 12)\n", (long)FIELD_OFFSET(MEASUREITEMSTRUCT, itemWidth));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(MEASUREITEMSTRUCT, itemHeight) == 4, "FIELD_ALIGNMENT(MEASUREITEMSTRUCT, itemHeight) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MEASUREITEMSTRUCT, itemHeight)); ok(FIELD_OFFSET(MEASUREITEMSTRUCT, itemHeight) == 16, "FIELD_OFFSET(MEASUREITEMSTRUCT, itemHeight) == %ld (expected 16)\n", (long)FIELD_OFFSET(MEASUREITEMSTRUCT, itemHeight));
    ok(sizeof(UINT_PTR) == 4, "sizeof(UINT_PTR) == %d (expected 4)\n", (int)sizeof(UINT_PTR)); ok(FIELD_ALIGNMENT(MEASUREITEMSTRUCT, itemData) == 4, "FIELD_ALIGNMENT(MEASUREITEMSTRUCT, itemData) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MEASUREITEMSTRUCT, itemData)); ok(FIELD_OFFSET(MEASUREITEMSTRUCT, itemData) == 20, "FIELD_OFFSET(MEASUREITEMSTRUCT, itemData) == %ld (expected 20)\n", (long)FIELD_OFFSET(MEASUREITEMSTRUCT, itemData));
}

static void layout_check_MENUINFO(void)
{
    ok(TYPE_ALIGNMENT(MENUINFO) == 4, "TYPE_ALIGNMENT(MENUINFO) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(MENUINFO)); ok(sizeof(MENUINFO) == 28, "sizeof(MENUINFO) == %d (expected 28)\n", (int)sizeof(MENUINFO));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(MENUINFO, cbSize) == 4, "FIELD_ALIGNMENT(MENUINFO, cbSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MENUINFO, cbSize)); ok(FIELD_OFFSET(MENUINFO, cbSize) == 0, "FIELD_OFFSET(MENUINFO, cbSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(MENUINFO, cbSize));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(MENUINFO, fMask) == 4, "FIELD_ALIGNMENT(MENUINFO, fMask) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MENUINFO, fMask)); ok(FIELD_OFFSET(MENUINFO, fMask) == 4, "FIELD_OFFSET(MENUINFO, fMask) == %ld (expected 4)\n", (long)FIELD_OFFSET(MENUINFO, fMask));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(MENUINFO, dwStyle) == 4, "FIELD_ALIGNMENT(MENUINFO, dwStyle) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MENUINFO, dwStyle)); ok(FIELD_OFFSET(MENUINFO, dwStyle) == 8, "FIELD_OFFSET(MENUINFO, dwStyle) == %ld (expected 8)\n", (long)FIELD_OFFSET(MENUINFO, dwStyle));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(MENUINFO, cyMax) == 4, "FIELD_ALIGNMENT(MENUINFO, cyMax) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MENUINFO, cyMax)); ok(FIELD_OFFSET(MENUINFO, cyMax) == 12, "FIELD_OFFSET(MENUINFO, cyMax) == %ld (expected 12)\n", (long)FIELD_OFFSET(MENUINFO, cyMax));
    ok(sizeof(HBRUSH) == 4, "sizeof(HBRUSH) == %d (expected 4)\n", (int)sizeof(HBRUSH)); ok(FIELD_ALIGNMENT(MENUINFO, hbrBack) == 4, "FIELD_ALIGNMENT(MENUINFO, hbrBack) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MENUINFO, hbrBack)); ok(FIELD_OFFSET(MENUINFO, hbrBack) == 16, "FIELD_OFFSET(MENUINFO, hbrBack) == %ld (expected 16)\n", (long)FIELD_OFFSET(MENUINFO, hbrBack));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(MENUINFO, dwContextHelpID) == 4, "FIELD_ALIGNMENT(MENUINFO, dwContextHelpID) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MENUINFO, dwContextHelpID)); ok(FIELD_OFFSET(MENUINFO, dwContextHelpID) == 20, "FIELD_OFFSET(MENUINFO, dwContextHelpID) == %ld (expected 20)\n", (long)FIELD_OFFSET(MENUINFO, dwContextHelpID));
    ok(sizeof(UINT_PTR) == 4, "sizeof(UINT_PTR) == %d (expected 4)\n", (int)sizeof(UINT_PTR)); ok(FIELD_ALIGNMENT(MENUINFO, dwMenuData) == 4, "FIELD_ALIGNMENT(MENUINFO, dwMenuData) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MENUINFO, dwMenuData)); ok(FIELD_OFFSET(MENUINFO, dwMenuData) == 24, "FIELD_OFFSET(MENUINFO, dwMenuData) == %ld (expected 24)\n", (long)FIELD_OFFSET(MENUINFO, dwMenuData));
}

static void layout_check_MENUITEMINFOA(void)
{
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(MENUITEMINFOA, cbSize) == 4, "FIELD_ALIGNMENT(MENUITEMINFOA, cbSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MENUITEMINFOA, cbSize)); ok(FIELD_OFFSET(MENUITEMINFOA, cbSize) == 0, "FIELD_OFFSET(MENUITEMINFOA, cbSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(MENUITEMINFOA, cbSize));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(MENUITEMINFOA, fMask) == 4, "FIELD_ALIGNMENT(MENUITEMINFOA, fMask) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MENUITEMINFOA, fMask)); ok(FIELD_OFFSET(MENUITEMINFOA, fMask) == 4, "FIELD_OFFSET(MENUITEMINFOA, fMask) == %ld (expected 4)\n", (long)FIELD_OFFSET(MENUITEMINFOA, fMask));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(MENUITEMINFOA, fType) == 4, "FIELD_ALIGNMENT(MENUITEMINFOA, fType) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MENUITEMINFOA, fType)); ok(FIELD_OFFSET(MENUITEMINFOA, fType) == 8, "FIELD_OFFSET(MENUITEMINFOA, fType) == %ld (expected 8)\n", (long)FIELD_OFFSET(MENUITEMINFOA, fType));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(MENUITEMINFOA, fState) == 4, "FIELD_ALIGNMENT(MENUITEMINFOA, fState) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MENUITEMINFOA, fState)); ok(FIELD_OFFSET(MENUITEMINFOA, fState) == 12, "FIELD_OFFSET(MENUITEMINFOA, fState) == %ld (expected 12)\n", (long)FIELD_OFFSET(MENUITEMINFOA, fState));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(MENUITEMINFOA, wID) == 4, "FIELD_ALIGNMENT(MENUITEMINFOA, wID) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MENUITEMINFOA, wID)); ok(FIELD_OFFSET(MENUITEMINFOA, wID) == 16, "FIELD_OFFSET(MENUITEMINFOA, wID) == %ld (expected 16)\n", (long)FIELD_OFFSET(MENUITEMINFOA, wID));
    ok(sizeof(HMENU) == 4, "sizeof(HMENU) == %d (expected 4)\n", (int)sizeof(HMENU)); ok(FIELD_ALIGNMENT(MENUITEMINFOA, hSubMenu) == 4, "FIELD_ALIGNMENT(MENUITEMINFOA, hSubMenu) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MENUITEMINFOA, hSubMenu)); ok(FIELD_OFFSET(MENUITEMINFOA, hSubMenu) == 20, "FIELD_OFFSET(MENUITEMINFOA, hSubMenu) == %ld (expected 20)\n", (long)FIELD_OFFSET(MENUITEMINFOA, hSubMenu));
    ok(sizeof(HBITMAP) == 4, "sizeof(HBITMAP) == %d (expected 4)\n", (int)sizeof(HBITMAP)); ok(FIELD_ALIGNMENT(MENUITEMINFOA, hbmpChecked) == 4, "FIELD_ALIGNMENT(MENUITEMINFOA, hbmpChecked) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MENUITEMINFOA, hbmpChecked)); ok(FIELD_OFFSET(MENUITEMINFOA, hbmpChecked) == 24, "FIELD_OFFSET(MENUITEMINFOA, hbmpChecked) == %ld (expected 24)\n", (long)FIELD_OFFSET(MENUITEMINFOA, hbmpChecked));
    ok(sizeof(HBITMAP) == 4, "sizeof(HBITMAP) == %d (expected 4)\n", (int)sizeof(HBITMAP)); ok(FIELD_ALIGNMENT(MENUITEMINFOA, hbmpUnchecked) == 4, "FIELD_ALIGNMENT(MENUITEMINFOA, hbmpUnchecked) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MENUITEMINFOA, hbmpUnchecked)); ok(FIELD_OFFSET(MENUITEMINFOA, hbmpUnchecked) == 28, "FIELD_OFFSET(MENUITEMINFOA, hbmpUnchecked) == %ld (expected 28)\n", (long)FIELD_OFFSET(MENUITEMINFOA, hbmpUnchecked));
    ok(sizeof(UINT_PTR) == 4, "sizeof(UINT_PTR) == %d (expected 4)\n", (int)sizeof(UINT_PTR)); ok(FIELD_ALIGNMENT(MENUITEMINFOA, dwItemData) == 4, "FIELD_ALIGNMENT(MENUITEMINFOA, dwItemData) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MENUITEMINFOA, dwItemData)); ok(FIELD_OFFSET(MENUITEMINFOA, dwItemData) == 32, "FIELD_OFFSET(MENUITEMINFOA, dwItemData) == %ld (expected 32)\n", (long)FIELD_OFFSET(MENUITEMINFOA, dwItemData));
}

static void layout_check_MENUITEMINFOW(void)
{
    ok(TYPE_ALIGNMENT(MENUITEMINFOW) == 4, "TYPE_ALIGNMENT(MENUITEMINFOW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(MENUITEMINFOW)); ok(sizeof(MENUITEMINFOW) == 48, "sizeof(MENUITEMINFOW) == %d (expected 48)\n", (int)sizeof(MENUITEMINFOW));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(MENUITEMINFOW, cbSize) == 4, "FIELD_ALIGNMENT(MENUITEMINFOW, cbSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MENUITEMINFOW, cbSize)); ok(FIELD_OFFSET(MENUITEMINFOW, cbSize) == 0, "FIELD_OFFSET(MENUITEMINFOW, cbSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(MENUITEMINFOW, cbSize));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(MENUITEMINFOW, fMask) == 4, "FIELD_ALIGNMENT(MENUITEMINFOW, fMask) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MENUITEMINFOW, fMask)); ok(FIELD_OFFSET(MENUITEMINFOW, fMask) == 4, "FIELD_OFFSET(MENUITEMINFOW, fMask) == %ld (expected 4)\n", (long)FIELD_OFFSET(MENUITEMINFOW, fMask));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(MENUITEMINFOW, fType) == 4, "FIELD_ALIGNMENT(MENUITEMINFOW, fType) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MENUITEMINFOW, fType)); ok(FIELD_OFFSET(MENUITEMINFOW, fType) == 8, "FIELD_OFFSET(MENUITEMINFOW, fType) == %ld (expected 8)\n", (long)FIELD_OFFSET(MENUITEMINFOW, fType));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(MENUITEMINFOW, fState) == 4, "FIELD_ALIGNMENT(MENUITEMINFOW, fState) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MENUITEMINFOW, fState)); ok(FIELD_OFFSET(MENUITEMINFOW, fState) == 12, "FIELD_OFFSET(MENUITEMINFOW, fState) == %ld (expected 12)\n", (long)FIELD_OFFSET(MENUITEMINFOW, fState));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(MENUITEMINFOW, wID) == 4, "FIELD_ALIGNMENT(MENUITEMINFOW, wID) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MENUITEMINFOW, wID)); ok(FIELD_OFFSET(MENUITEMINFOW, wID) == 16, "FIELD_OFFSET(MENUITEMINFOW, wID) == %ld (expected 16)\n", (long)FIELD_OFFSET(MENUITEMINFOW, wID));
    ok(sizeof(HMENU) == 4, "sizeof(HMENU) == %d (expected 4)\n", (int)sizeof(HMENU)); ok(FIELD_ALIGNMENT(MENUITEMINFOW, hSubMenu) == 4, "FIELD_ALIGNMENT(MENUITEMINFOW, hSubMenu) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MENUITEMINFOW, hSubMenu)); ok(FIELD_OFFSET(MENUITEMINFOW, hSubMenu) == 20, "FIELD_OFFSET(MENUITEMINFOW, hSubMenu) == %ld (expected 20)\n", (long)FIELD_OFFSET(MENUITEMINFOW, hSubMenu));
    ok(sizeof(HBITMAP) == 4, "sizeof(HBITMAP) == %d (expected 4)\n", (int)sizeof(HBITMAP)); ok(FIELD_ALIGNMENT(MENUITEMINFOW, hbmpChecked) == 4, "FIELD_ALIGNMENT(MENUITEMINFOW, hbmpChecked) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MENUITEMINFOW, hbmpChecked)); ok(FIELD_OFFSET(MENUITEMINFOW, hbmpChecked) == 24, "FIELD_OFFSET(MENUITEMINFOW, hbmpChecked) == %ld (expected 24)\n", (long)FIELD_OFFSET(MENUITEMINFOW, hbmpChecked));
    ok(sizeof(HBITMAP) == 4, "sizeof(HBITMAP) == %d (expected 4)\n", (int)sizeof(HBITMAP)); ok(FIELD_ALIGNMENT(MENUITEMINFOW, hbmpUnchecked) == 4, "FIELD_ALIGNMENT(MENUITEMINFOW, hbmpUnchecked) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MENUITEMINFOW, hbmpUnchecked)); ok(FIELD_OFFSET(MENUITEMINFOW, hbmpUnchecked) == 28, "FIELD_OFFSET(MENUITEMINFOW, hbmpUnchecked) == %ld (expected 28)\n", (long)FIELD_OFFSET(MENUITEMINFOW, hbmpUnchecked));
    ok(sizeof(UINT_PTR) == 4, "sizeof(UINT_PTR) == %d (expected 4)\n", (int)sizeof(UINT_PTR)); ok(FIELD_ALIGNMENT(MENUITEMINFOW, dwItemData) == 4, "FIELD_ALIGNMENT(MENUITEMINFOW, dwItemData) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MENUITEMINFOW, dwItemData)); ok(FIELD_OFFSET(MENUITEMINFOW, dwItemData) == 32, "FIELD_OFFSET(MENUITEMINFOW, dwItemData) == %ld (expected 32)\n", (long)FIELD_OFFSET(MENUITEMINFOW, dwItemData));
    ok(sizeof(LPWSTR) == 4, "sizeof(LPWSTR) == %d (expected 4)\n", (int)sizeof(LPWSTR)); ok(FIELD_ALIGNMENT(MENUITEMINFOW, dwTypeData) == 4, "FIELD_ALIGNMENT(MENUITEMINFOW, dwTypeData) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MENUITEMINFOW, dwTypeData)); ok(FIELD_OFFSET(MENUITEMINFOW, dwTypeData) == 36, "FIELD_OFFSET(MENUITEMINFOW, dwTypeData) == %ld (expected 36)\n", (long)FIELD_OFFSET(MENUITEMINFOW, dwTypeData));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(MENUITEMINFOW, cch) == 4, "FIELD_ALIGNMENT(MENUITEMINFOW, cch) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MENUITEMINFOW, cch)); ok(FIELD_OFFSET(MENUITEMINFOW, cch) == 40, "FIELD_OFFSET(MENUITEMINFOW, cch) == %ld (expected 40)\n", (long)FIELD_OFFSET(MENUITEMINFOW, cch));
    ok(sizeof(HBITMAP) == 4, "sizeof(HBITMAP) == %d (expected 4)\n", (int)sizeof(HBITMAP)); ok(FIELD_ALIGNMENT(MENUITEMINFOW, hbmpItem) == 4, "FIELD_ALIGNMENT(MENUITEMINFOW, hbmpItem) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MENUITEMINFOW, hbmpItem)); ok(FIELD_OFFSET(MENUITEMINFOW, hbmpItem) == 44, "FIELD_OFFSET(MENUITEMINFOW, hbmpItem) == %ld (expected 44)\n", (long)FIELD_OFFSET(MENUITEMINFOW, hbmpItem));
}

static void layout_check_MENUITEMTEMPLATE(void)
{
    ok(TYPE_ALIGNMENT(MENUITEMTEMPLATE) == 2, "TYPE_ALIGNMENT(MENUITEMTEMPLATE) == %d (expected 2)\n", (int)TYPE_ALIGNMENT(MENUITEMTEMPLATE)); ok(sizeof(MENUITEMTEMPLATE) == 6, "sizeof(MENUITEMTEMPLATE) == %d (expected 6)\n", (int)sizeof(MENUITEMTEMPLATE));
    ok(sizeof(WORD) == 2, "sizeof(WORD) == %d (expected 2)\n", (int)sizeof(WORD)); ok(FIELD_ALIGNMENT(MENUITEMTEMPLATE, mtOption) == 2, "FIELD_ALIGNMENT(MENUITEMTEMPLATE, mtOption) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(MENUITEMTEMPLATE, mtOption)); ok(FIELD_OFFSET(MENUITEMTEMPLATE, mtOption) == 0, "FIELD_OFFSET(MENUITEMTEMPLATE, mtOption) == %ld (expected 0)\n", (long)FIELD_OFFSET(MENUITEMTEMPLATE, mtOption));
    ok(sizeof(WORD) == 2, "sizeof(WORD) == %d (expected 2)\n", (int)sizeof(WORD)); ok(FIELD_ALIGNMENT(MENUITEMTEMPLATE, mtID) == 2, "FIELD_ALIGNMENT(MENUITEMTEMPLATE, mtID) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(MENUITEMTEMPLATE, mtID)); ok(FIELD_OFFSET(MENUITEMTEMPLATE, mtID) == 2, "FIELD_OFFSET(MENUITEMTEMPLATE, mtID) == %ld (expected 2)\n", (long)FIELD_OFFSET(MENUITEMTEMPLATE, mtID));
    ok(sizeof(WCHAR[1]) == 2, "sizeof(WCHAR[1]) == %d (expected 2)\n", (int)sizeof(WCHAR[1])); ok(FIELD_ALIGNMENT(MENUITEMTEMPLATE, mtString) == 2, "FIELD_ALIGNMENT(MENUITEMTEMPLATE, mtString) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(MENUITEMTEMPLATE, mtString)); ok(FIELD_OFFSET(MENUITEMTEMPLATE, mtString) == 4, "FIELD_OFFSET(MENUITEMTEMPLATE, mtString) == %ld (expected 4)\n", (long)FIELD_OFFSET(MENUITEMTEMPLATE, mtString));
}

static void layout_check_MENUITEMTEMPLATEHEADER(void)
{
    ok(TYPE_ALIGNMENT(MENUITEMTEMPLATEHEADER) == 2, "TYPE_ALIGNMENT(MENUITEMTEMPLATEHEADER) == %d (expected 2)\n", (int)TYPE_ALIGNMENT(MENUITEMTEMPLATEHEADER)); ok(sizeof(MENUITEMTEMPLATEHEADER) == 4, "sizeof(MENUITEMTEMPLATEHEADER) == %d (expected 4)\n", (int)sizeof(MENUITEMTEMPLATEHEADER));
    ok(sizeof(WORD) == 2, "sizeof(WORD) == %d (expected 2)\n", (int)sizeof(WORD)); ok(FIELD_ALIGNMENT(MENUITEMTEMPLATEHEADER, versionNumber) == 2, "FIELD_ALIGNMENT(MENUITEMTEMPLATEHEADER, versionNumber) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(MENUITEMTEMPLATEHEADER, versionNumber)); ok(FIELD_OFFSET(MENUITEMTEMPLATEHEADER, versionNumber) == 0, "FIELD_OFFSET(MENUITEMTEMPLATEHEADER, versionNumber) == %ld (expected 0)\n", (long)FIELD_OFFSET(MENUITEMTEMPLATEHEADER, versionNumber));
    ok(sizeof(WORD) == 2, "sizeof(WORD) == %d (expected 2)\n", (int)sizeof(WORD)); ok(FIELD_ALIGNMENT(MENUITEMTEMPLATEHEADER, offset) == 2, "FIELD_ALIGNMENT(MENUITEMTEMPLATEHEADER, offset) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(MENUITEMTEMPLATEHEADER, offset)); ok(FIELD_OFFSET(MENUITEMTEMPLATEHEADER, offset) == 2, "FIELD_OFFSET(MENUITEMTEMPLATEHEADER, offset) == %ld (expected 2)\n", (long)FIELD_OFFSET(MENUITEMTEMPLATEHEADER, offset));
}

static void layout_check_MENUTEMPLATE(void)
{
}

static void layout_check_MINIMIZEDMETRICS(void)
{
    ok(TYPE_ALIGNMENT(MINIMIZEDMETRICS) == 4, "TYPE_ALIGNMENT(MINIMIZEDMETRICS) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(MINIMIZEDMETRICS)); ok(sizeof(MINIMIZEDMETRICS) == 20, "sizeof(MINIMIZEDMETRICS) == %d (expected 20)\n", (int)sizeof(MINIMIZEDMETRICS));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(MINIMIZEDMETRICS, cbSize) == 4, "FIELD_ALIGNMENT(MINIMIZEDMETRICS, cbSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MINIMIZEDMETRICS, cbSize)); ok(FIELD_OFFSET(MINIMIZEDMETRICS, cbSize) == 0, "FIELD_OFFSET(MINIMIZEDMETRICS, cbSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(MINIMIZEDMETRICS, cbSize));
    ok(sizeof(int) == 4, "sizeof(int) == %d (expected 4)\n", (int)sizeof(int)); ok(FIELD_ALIGNMENT(MINIMIZEDMETRICS, iWidth) == 4, "FIELD_ALIGNMENT(MINIMIZEDMETRICS, iWidth) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MINIMIZEDMETRICS, iWidth)); ok(FIELD_OFFSET(MINIMIZEDMETRICS, iWidth) == 4, "FIELD_OFFSET(MINIMIZEDMETRICS, iWidth) == %ld (expected 4)\n", (long)FIELD_OFFSET(MINIMIZEDMETRICS, iWidth));
    ok(sizeof(int) == 4, "sizeof(int) == %d (expected 4)\n", (int)sizeof(int)); ok(FIELD_ALIGNMENT(MINIMIZEDMETRICS, iHorzGap) == 4, "FIELD_ALIGNMENT(MINIMIZEDMETRICS, iHorzGap) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MINIMIZEDMETRICS, iHorzGap)); ok(FIELD_OFFSET(MINIMIZEDMETRICS, iHorzGap) == 8, "FIELD_OFFSET(MINIMIZEDMETRICS, iHorzGap) == %ld (expected 8)\n", (long)FIELD_OFFSET(MINIMIZEDMETRICS, iHorzGap));
    ok(sizeof(int) == 4, "sizeof(int) == %d (expected 4)\n", (int)sizeof(int)); ok(FIELD_ALIGNMENT(MINIMIZEDMETRICS, iVertGap) == 4, "FIELD_ALIGNMENT(MINIMIZEDMETRICS, iVertGap) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MINIMIZEDMETRICS, iVertGap)); ok(FIELD_OFFSET(MINIMIZEDMETRICS, iVertGap) == 12, "FIELD_OFFSET(MINIMIZEDMETRICS, iVertGap) == %ld (expected 12)\n", (long)FIELD_OFFSET(MINIMIZEDMETRICS, iVertGap));
    ok(sizeof(int) == 4, "sizeof(int) == %d (expected 4)\n", (int)sizeof(int)); ok(FIELD_ALIGNMENT(MINIMIZEDMETRICS, iArrange) == 4, "FIELD_ALIGNMENT(MINIMIZEDMETRICS, iArrange) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MINIMIZEDMETRICS, iArrange)); ok(FIELD_OFFSET(MINIMIZEDMETRICS, iArrange) == 16, "FIELD_OFFSET(MINIMIZEDMETRICS, iArrange) == %ld (expected 16)\n", (long)FIELD_OFFSET(MINIMIZEDMETRICS, iArrange));
}

static void layout_check_MINMAXINFO(void)
{
    ok(TYPE_ALIGNMENT(MINMAXINFO) == 4, "TYPE_ALIGNMENT(MINMAXINFO) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(MINMAXINFO)); ok(sizeof(MINMAXINFO) == 40, "sizeof(MINMAXINFO) == %d (expected 40)\n", (int)sizeof(MINMAXINFO));
    ok(sizeof(POINT) == 8, "sizeof(POINT) == %d (expected 8)\n", (int)sizeof(POINT)); ok(FIELD_ALIGNMENT(MINMAXINFO, ptReserved) == 4, "FIELD_ALIGNMENT(MINMAXINFO, ptReserved) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MINMAXINFO, ptReserved)); ok(FIELD_OFFSET(MINMAXINFO, ptReserved) == 0, "FIELD_OFFSET(MINMAXINFO, ptReserved) == %ld (expected 0)\n", (long)FIELD_OFFSET(MINMAXINFO, ptReserved));
    ok(sizeof(POINT) == 8, "sizeof(POINT) == %d (expected 8)\n", (int)sizeof(POINT)); ok(FIELD_ALIGNMENT(MINMAXINFO, ptMaxSize) == 4, "FIELD_ALIGNMENT(MINMAXINFO, ptMaxSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MINMAXINFO, ptMaxSize)); ok(FIELD_OFFSET(MINMAXINFO, ptMaxSize) == 8, "FIELD_OFFSET(MINMAXINFO, ptMaxSize) == %ld (expected 8)\n", (long)FIELD_OFFSET(MINMAXINFO, ptMaxSize));
    ok(sizeof(POINT) == 8, "sizeof(POINT) == %d (expected 8)\n", (int)sizeof(POINT)); ok(FIELD_ALIGNMENT(MINMAXINFO, ptMaxPosition) == 4, "FIELD_ALIGNMENT(MINMAXINFO, ptMaxPosition) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MINMAXINFO, ptMaxPosition)); ok(FIELD_OFFSET(MINMAXINFO, ptMaxPosition) == 16, "FIELD_OFFSET(MINMAXINFO, ptMaxPosition) == %ld (expected 16)\n", (long)FIELD_OFFSET(MINMAXINFO, ptMaxPosition));
    ok(sizeof(POINT) == 8, "sizeof(POINT) == %d (expected 8)\n", (int)sizeof(POINT)); ok(FIELD_ALIGNMENT(MINMAXINFO, ptMinTrackSize) == 4, "FIELD_ALIGNMENT(MINMAXINFO, ptMinTrackSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MINMAXINFO, ptMinTrackSize)); ok(FIELD_OFFSET(MINMAXINFO, ptMinTrackSize) == 24, "FIELD_OFFSET(MINMAXINFO, ptMinTrackSize) == %ld (expected 24)\n", (long)FIELD_OFFSET(MINMAXINFO, ptMinTrackSize));
    ok(sizeof(POINT) == 8, "sizeof(POINT) == %d (expected 8)\n", (int)sizeof(POINT)); ok(FIELD_ALIGNMENT(MINMAXINFO, ptMaxTrackSize) == 4, "FIELD_ALIGNMENT(MINMAXINFO, ptMaxTrackSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MINMAXINFO, ptMaxTrackSize)); ok(FIELD_OFFSET(MINMAXINFO, ptMaxTrackSize) == 32, "FIELD_OFFSET(MINMAXINFO, ptMaxTrackSize) == %ld (expected 32)\n", (long)FIELD_OFFSET(MINMAXINFO, ptMaxTrackSize));
}

static void layout_check_MONITORENUMPROC(void)
{
    ok(TYPE_ALIGNMENT(MONITORENUMPROC) == 4, "TYPE_ALIGNMENT(MONITORENUMPROC) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(MONITORENUMPROC)); ok(sizeof(MONITORENUMPROC) == 4, "sizeof(MONITORENUMPROC) == %d (expected 4)\n", (int)sizeof(MONITORENUMPROC));
}

static void layout_check_MONITORINFO(void)
{
    ok(TYPE_ALIGNMENT(MONITORINFO) == 4, "TYPE_ALIGNMENT(MONITORINFO) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(MONITORINFO)); ok(sizeof(MONITORINFO) == 40, "sizeof(MONITORINFO) == %d (expected 40)\n", (int)sizeof(MONITORINFO));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(MONITORINFO, cbSize) == 4, "FIELD_ALIGNMENT(MONITORINFO, cbSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MONITORINFO, cbSize)); ok(FIELD_OFFSET(MONITORINFO, cbSize) == 0, "FIELD_OFFSET(MONITORINFO, cbSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(MONITORINFO, cbSize));
    ok(sizeof(RECT) == 16, "sizeof(RECT) == %d (expected 16)\n", (int)sizeof(RECT)); ok(FIELD_ALIGNMENT(MONITORINFO, rcMonitor) == 4, "FIELD_ALIGNMENT(MONITORINFO, rcMonitor) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MONITORINFO, rcMonitor)); ok(FIELD_OFFSET(MONITORINFO, rcMonitor) == 4, "FIELD_OFFSET(MONITORINFO, rcMonitor) == %ld (expected 4)\n", (long)FIELD_OFFSET(MONITORINFO, rcMonitor));
    ok(sizeof(RECT) == 16, "sizeof(RECT) == %d (expected 16)\n", (int)sizeof(RECT)); ok(FIELD_ALIGNMENT(MONITORINFO, rcWork) == 4, "FIELD_ALIGNMENT(MONITORINFO, rcWork) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MONITORINFO, rcWork)); ok(FIELD_OFFSET(MONITORINFO, rcWork) == 20, "FIELD_OFFSET(MONITORINFO, rcWork) == %ld (expected 20)\n", (long)FIELD_OFFSET(MONITORINFO, rcWork));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(MONITORINFO, dwFlags) == 4, "FIELD_ALIGNMENT(MONITORINFO, dwFlags) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MONITORINFO, dwFlags)); ok(FIELD_OFFSET(MONITORINFO, dwFlags) == 36, "FIELD_OFFSET(MONITORINFO, dwFlags) == %ld (expected 36)\n", (long)FIELD_OFFSET(MONITORINFO, dwFlags));
}

static void layout_check_MONITORINFOEXA(void)
{
    ok(TYPE_ALIGNMENT(MONITORINFOEXA) == 4, "TYPE_ALIGNMENT(MONITORINFOEXA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(MONITORINFOEXA)); ok(sizeof(MONITORINFOEXA) == 72, "sizeof(MONITORINFOEXA) == %d (expected 72)\n", (int)sizeof(MONITORINFOEXA));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(MONITORINFOEXA, cbSize) == 4, "FIELD_ALIGNMENT(MONITORINFOEXA, cbSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MONITORINFOEXA, cbSize)); ok(FIELD_OFFSET(MONITORINFOEXA, cbSize) == 0, "FIELD_OFFSET(MONITORINFOEXA, cbSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(MONITORINFOEXA, cbSize));
    ok(sizeof(RECT) == 16, "sizeof(RECT) == %d (expected 16)\n", (int)sizeof(RECT)); ok(FIELD_ALIGNMENT(MONITORINFOEXA, rcMonitor) == 4, "FIELD_ALIGNMENT(MONITORINFOEXA, rcMonitor) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MONITORINFOEXA, rcMonitor)); ok(FIELD_OFFSET(MONITORINFOEXA, rcMonitor) == 4, "FIELD_OFFSET(MONITORINFOEXA, rcMonitor) == %ld (expected 4)\n", (long)FIELD_OFFSET(MONITORINFOEXA, rcMonitor));
    ok(sizeof(RECT) == 16, "sizeof(RECT) == %d (expected 16)\n", (int)sizeof(RECT)); ok(FIELD_ALIGNMENT(MONITORINFOEXA, rcWork) == 4, "FIELD_ALIGNMENT(MONITORINFOEXA, rcWork) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MONITORINFOEXA, rcWork)); ok(FIELD_OFFSET(MONITORINFOEXA, rcWork) == 20, "FIELD_OFFSET(MONITORINFOEXA, rcWork) == %ld (expected 20)\n", (long)FIELD_OFFSET(MONITORINFOEXA, rcWork));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(MONITORINFOEXA, dwFlags) == 4, "FIELD_ALIGNMENT(MONITORINFOEXA, dwFlags) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MONITORINFOEXA, dwFlags)); ok(FIELD_OFFSET(MONITORINFOEXA, dwFlags) == 36, "FIELD_OFFSET(MONITORINFOEXA, dwFlags) == %ld (expected 36)\n", (long)FIELD_OFFSET(MONITORINFOEXA, dwFlags));
    ok(sizeof(CHAR[32]) == 32, "sizeof(CHAR[32]) == %d (expected 32)\n", (int)sizeof(CHAR[32])); ok(FIELD_ALIGNMENT(MONITORINFOEXA, szDevice) == 1, "FIELD_ALIGNMENT(MONITORINFOEXA, szDevice) == %d (expected 1)\n", (int)FIELD_ALIGNMENT(MONITORINFOEXA, szDevice)); ok(FIELD_OFFSET(MONITORINFOEXA, szDevice) == 40, "FIELD_OFFSET(MONITORINFOEXA, szDevice) == %ld (expected 40)\n", (long)FIELD_OFFSET(MONITORINFOEXA, szDevice));
}

static void layout_check_MONITORINFOEXW(void)
{
    ok(TYPE_ALIGNMENT(MONITORINFOEXW) == 4, "TYPE_ALIGNMENT(MONITORINFOEXW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(MONITORINFOEXW)); ok(sizeof(MONITORINFOEXW) == 104, "sizeof(MONITORINFOEXW) == %d (expected 104)\n", (int)sizeof(MONITORINFOEXW));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(MONITORINFOEXW, cbSize) == 4, "FIELD_ALIGNMENT(MONITORINFOEXW, cbSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MONITORINFOEXW, cbSize)); ok(FIELD_OFFSET(MONITORINFOEXW, cbSize) == 0, "FIELD_OFFSET(MONITORINFOEXW, cbSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(MONITORINFOEXW, cbSize));
    ok(sizeof(RECT) == 16, "sizeof(RECT) == %d (expected 16)\n", (int)sizeof(RECT)); ok(FIELD_ALIGNMENT(MONITORINFOEXW, rcMonitor) == 4, "FIELD_ALIGNMENT(MONITORINFOEXW, rcMonitor) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MONITORINFOEXW, rcMonitor)); ok(FIELD_OFFSET(MONITORINFOEXW, rcMonitor) == 4, "FIELD_OFFSET(MONITORINFOEXW, rcMonitor) == %ld (expected 4)\n", (long)FIELD_OFFSET(MONITORINFOEXW, rcMonitor));
    ok(sizeof(RECT) == 16, "sizeof(RECT) == %d (expected 16)\n", (int)sizeof(RECT)); ok(FIELD_ALIGNMENT(MONITORINFOEXW, rcWork) == 4, "FIELD_ALIGNMENT(MONITORINFOEXW, rcWork) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MONITORINFOEXW, rcWork)); ok(FIELD_OFFSET(MONITORINFOEXW, rcWork) == 20, "FIELD_OFFSET(MONITORINFOEXW, rcWork) == %ld (expected 20)\n", (long)FIELD_OFFSET(MONITORINFOEXW, rcWork));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(MONITORINFOEXW, dwFlags) == 4, "FIELD_ALIGNMENT(MONITORINFOEXW, dwFlags) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MONITORINFOEXW, dwFlags)); ok(FIELD_OFFSET(MONITORINFOEXW, dwFlags) == 36, "FIELD_OFFSET(MONITORINFOEXW, dwFlags) == %ld (expected 36)\n", (long)FIELD_OFFSET(MONITORINFOEXW, dwFlags));
    ok(sizeof(WCHAR[32]) == 64, "sizeof(WCHAR[32]) == %d (expected 64)\n", (int)sizeof(WCHAR[32])); ok(FIELD_ALIGNMENT(MONITORINFOEXW, szDevice) == 2, "FIELD_ALIGNMENT(MONITORINFOEXW, szDevice) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(MONITORINFOEXW, szDevice)); ok(FIELD_OFFSET(MONITORINFOEXW, szDevice) == 40, "FIELD_OFFSET(MONITORINFOEXW, szDevice) == %ld (expected 40)\n", (long)FIELD_OFFSET(MONITORINFOEXW, szDevice));
}

static void layout_check_MOUSEHOOKSTRUCT(void)
{
    ok(TYPE_ALIGNMENT(MOUSEHOOKSTRUCT) == 4, "TYPE_ALIGNMENT(MOUSEHOOKSTRUCT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(MOUSEHOOKSTRUCT)); ok(sizeof(MOUSEHOOKSTRUCT) == 20, "sizeof(MOUSEHOOKSTRUCT) == %d (expected 20)\n", (int)sizeof(MOUSEHOOKSTRUCT));
    ok(sizeof(POINT) == 8, "sizeof(POINT) == %d (expected 8)\n", (int)sizeof(POINT)); ok(FIELD_ALIGNMENT(MOUSEHOOKSTRUCT, pt) == 4, "FIELD_ALIGNMENT(MOUSEHOOKSTRUCT, pt) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MOUSEHOOKSTRUCT, pt)); ok(FIELD_OFFSET(MOUSEHOOKSTRUCT, pt) == 0, "FIELD_OFFSET(MOUSEHOOKSTRUCT, pt) == %ld (expected 0)\n", (long)FIELD_OFFSET(MOUSEHOOKSTRUCT, pt));
    ok(sizeof(HWND) == 4, "sizeof(HWND) == %d (expected 4)\n", (int)sizeof(HWND)); ok(FIELD_ALIGNMENT(MOUSEHOOKSTRUCT, hwnd) == 4, "FIELD_ALIGNMENT(MOUSEHOOKSTRUCT, hwnd) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MOUSEHOOKSTRUCT, hwnd)); ok(FIELD_OFFSET(MOUSEHOOKSTRUCT, hwnd) == 8, "FIELD_OFFSET(MOUSEHOOKSTRUCT, hwnd) == %ld (expected 8)\n", (long)FIELD_OFFSET(MOUSEHOOKSTRUCT, hwnd));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(MOUSEHOOKSTRUCT, wHitTestCode) == 4, "FIELD_ALIGNMENT(MOUSEHOOKSTRUCT, wHitTestCode) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MOUSEHOOKSTRUCT, wHitTestCode)); ok(FIELD_OFFSET(MOUSEHOOKSTRUCT, wHitTestCode) == 12, "FIELD_OFFSET(MOUSEHOOKSTRUCT, wHitTestCode) == %ld (expected 12)\n", (long)FIELD_OFFSET(MOUSEHOOKSTRUCT, wHitTestCode));
    ok(sizeof(UINT_PTR) == 4, "sizeof(UINT_PTR) == %d (expected 4)\n", (int)sizeof(UINT_PTR)); ok(FIELD_ALIGNMENT(MOUSEHOOKSTRUCT, dwExtraInfo) == 4, "FIELD_ALIGNMENT(MOUSEHOOKSTRUCT, dwExtraInfo) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MOUSEHOOKSTRUCT, dwExtraInfo)); ok(FIELD_OFFSET(MOUSEHOOKSTRUCT, dwExtraInfo) == 16, "FIELD_OFFSET(MOUSEHOOKSTRUCT, dwExtraInfo) == %ld (expected 16)\n", (long)FIELD_OFFSET(MOUSEHOOKSTRUCT, dwExtraInfo));
}

static void layout_check_MOUSEINPUT(void)
{
    ok(TYPE_ALIGNMENT(MOUSEINPUT) == 4, "TYPE_ALIGNMENT(MOUSEINPUT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(MOUSEINPUT)); ok(sizeof(MOUSEINPUT) == 24, "sizeof(MOUSEINPUT) == %d (expected 24)\n", (int)sizeof(MOUSEINPUT));
    ok(sizeof(LONG) == 4, "sizeof(LONG) == %d (expected 4)\n", (int)sizeof(LONG)); ok(FIELD_ALIGNMENT(MOUSEINPUT, dx) == 4, "FIELD_ALIGNMENT(MOUSEINPUT, dx) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MOUSEINPUT, dx)); ok(FIELD_OFFSET(MOUSEINPUT, dx) == 0, "FIELD_OFFSET(MOUSEINPUT, dx) == %ld (expected 0)\n", (long)FIELD_OFFSET(MOUSEINPUT, dx));
    ok(sizeof(LONG) == 4, "sizeof(LONG) == %d (expected 4)\n", (int)sizeof(LONG)); ok(FIELD_ALIGNMENT(MOUSEINPUT, dy) == 4, "FIELD_ALIGNMENT(MOUSEINPUT, dy) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MOUSEINPUT, dy)); ok(FIELD_OFFSET(MOUSEINPUT, dy) == 4, "FIELD_OFFSET(MOUSEINPUT, dy) == %ld (expected 4)\n", (long)FIELD_OFFSET(MOUSEINPUT, dy));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(MOUSEINPUT, mouseData) == 4, "FIELD_ALIGNMENT(MOUSEINPUT, mouseData) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MOUSEINPUT, mouseData)); ok(FIELD_OFFSET(MOUSEINPUT, mouseData) == 8, "FIELD_OFFSET(MOUSEINPUT, mouseData) == %ld (expected 8)\n", (long)FIELD_OFFSET(MOUSEINPUT, mouseData));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(MOUSEINPUT, dwFlags) == 4, "FIELD_ALIGNMENT(MOUSEINPUT, dwFlags) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MOUSEINPUT, dwFlags)); ok(FIELD_OFFSET(MOUSEINPUT, dwFlags) == 12, "FIELD_OFFSET(MOUSEINPUT, dwFlags) == %ld (expected 12)\n", (long)FIELD_OFFSET(MOUSEINPUT, dwFlags));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(MOUSEINPUT, time) == 4, "FIELD_ALIGNMENT(MOUSEINPUT, time) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MOUSEINPUT, time)); ok(FIELD_OFFSET(MOUSEINPUT, time) == 16, "FIELD_OFFSET(MOUSEINPUT, time) == %ld (expected 16)\n", (long)FIELD_OFFSET(MOUSEINPUT, time));
    ok(sizeof(UINT_PTR) == 4, "sizeof(UINT_PTR) == %d (expected 4)\n", (int)sizeof(UINT_PTR)); ok(FIELD_ALIGNMENT(MOUSEINPUT, dwExtraInfo) == 4, "FIELD_ALIGNMENT(MOUSEINPUT, dwExtraInfo) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MOUSEINPUT, dwExtraInfo)); ok(FIELD_OFFSET(MOUSEINPUT, dwExtraInfo) == 20, "FIELD_OFFSET(MOUSEINPUT, dwExtraInfo) == %ld (expected 20)\n", (long)FIELD_OFFSET(MOUSEINPUT, dwExtraInfo));
}

static void layout_check_MOUSEKEYS(void)
{
    ok(TYPE_ALIGNMENT(MOUSEKEYS) == 4, "TYPE_ALIGNMENT(MOUSEKEYS) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(MOUSEKEYS)); ok(sizeof(MOUSEKEYS) == 28, "sizeof(MOUSEKEYS) == %d (expected 28)\n", (int)sizeof(MOUSEKEYS));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(MOUSEKEYS, cbSize) == 4, "FIELD_ALIGNMENT(MOUSEKEYS, cbSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MOUSEKEYS, cbSize)); ok(FIELD_OFFSET(MOUSEKEYS, cbSize) == 0, "FIELD_OFFSET(MOUSEKEYS, cbSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(MOUSEKEYS, cbSize));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(MOUSEKEYS, dwFlags) == 4, "FIELD_ALIGNMENT(MOUSEKEYS, dwFlags) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MOUSEKEYS, dwFlags)); ok(FIELD_OFFSET(MOUSEKEYS, dwFlags) == 4, "FIELD_OFFSET(MOUSEKEYS, dwFlags) == %ld (expected 4)\n", (long)FIELD_OFFSET(MOUSEKEYS, dwFlags));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(MOUSEKEYS, iMaxSpeed) == 4, "FIELD_ALIGNMENT(MOUSEKEYS, iMaxSpeed) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MOUSEKEYS, iMaxSpeed)); ok(FIELD_OFFSET(MOUSEKEYS, iMaxSpeed) == 8, "FIELD_OFFSET(MOUSEKEYS, iMaxSpeed) == %ld (expected 8)\n", (long)FIELD_OFFSET(MOUSEKEYS, iMaxSpeed));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(MOUSEKEYS, iTimeToMaxSpeed) == 4, "FIELD_ALIGNMENT(MOUSEKEYS, iTimeToMaxSpeed) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MOUSEKEYS, iTimeToMaxSpeed)); ok(FIELD_OFFSET(MOUSEKEYS, iTimeToMaxSpeed) == 12, "FIELD_OFFSET(MOUSEKEYS, iTimeToMaxSpeed) == %ld (expected 12)\n", (long)FIELD_OFFSET(MOUSEKEYS, iTimeToMaxSpeed));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(MOUSEKEYS, iCtrlSpeed) == 4, "FIELD_ALIGNMENT(MOUSEKEYS, iCtrlSpeed) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MOUSEKEYS, iCtrlSpeed)); ok(FIELD_OFFSET(MOUSEKEYS, iCtrlSpeed) == 16, "FIELD_OFFSET(MOUSEKEYS, iCtrlSpeed) == %ld (expected 16)\n", (long)FIELD_OFFSET(MOUSEKEYS, iCtrlSpeed));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(MOUSEKEYS, dwReserved1) == 4, "FIELD_ALIGNMENT(MOUSEKEYS, dwReserved1) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MOUSEKEYS, dwReserved1)); ok(FIELD_OFFSET(MOUSEKEYS, dwReserved1) == 20, "FIELD_OFFSET(MOUSEKEYS, dwReserved1) == %ld (expected 20)\n", (long)FIELD_OFFSET(MOUSEKEYS, dwReserved1));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(MOUSEKEYS, dwReserved2) == 4, "FIELD_ALIGNMENT(MOUSEKEYS, dwReserved2) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MOUSEKEYS, dwReserved2)); ok(FIELD_OFFSET(MOUSEKEYS, dwReserved2) == 24, "FIELD_OFFSET(MOUSEKEYS, dwReserved2) == %ld (expected 24)\n", (long)FIELD_OFFSET(MOUSEKEYS, dwReserved2));
}

static void layout_check_MSG(void)
{
    ok(TYPE_ALIGNMENT(MSG) == 4, "TYPE_ALIGNMENT(MSG) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(MSG)); ok(sizeof(MSG) == 28, "sizeof(MSG) == %d (expected 28)\n", (int)sizeof(MSG));
    ok(sizeof(HWND) == 4, "sizeof(HWND) == %d (expected 4)\n", (int)sizeof(HWND)); ok(FIELD_ALIGNMENT(MSG, hwnd) == 4, "FIELD_ALIGNMENT(MSG, hwnd) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MSG, hwnd)); ok(FIELD_OFFSET(MSG, hwnd) == 0, "FIELD_OFFSET(MSG, hwnd) == %ld (expected 0)\n", (long)FIELD_OFFSET(MSG, hwnd));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(MSG, message) == 4, "FIELD_ALIGNMENT(MSG, message) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MSG, message)); ok(FIELD_OFFSET(MSG, message) == 4, "FIELD_OFFSET(MSG, message) == %ld (expected 4)\n", (long)FIELD_OFFSET(MSG, message));
    ok(sizeof(WPARAM) == 4, "sizeof(WPARAM) == %d (expected 4)\n", (int)sizeof(WPARAM)); ok(FIELD_ALIGNMENT(MSG, wParam) == 4, "FIELD_ALIGNMENT(MSG, wParam) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MSG, wParam)); ok(FIELD_OFFSET(MSG, wParam) == 8, "FIELD_OFFSET(MSG, wParam) == %ld (expected 8)\n", (long)FIELD_OFFSET(MSG, wParam));
    ok(sizeof(LPARAM) == 4, "sizeof(LPARAM) == %d (expected 4)\n", (int)sizeof(LPARAM)); ok(FIELD_ALIGNMENT(MSG, lParam) == 4, "FIELD_ALIGNMENT(MSG, lParam) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MSG, lParam)); ok(FIELD_OFFSET(MSG, lParam) == 12, "FIELD_OFFSET(MSG, lParam) == %ld (expected 12)\n", (long)FIELD_OFFSET(MSG, lParam));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(MSG, time) == 4, "FIELD_ALIGNMENT(MSG, time) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MSG, time)); ok(FIELD_OFFSET(MSG, time) == 16, "FIELD_OFFSET(MSG, time) == %ld (expected 16)\n", (long)FIELD_OFFSET(MSG, time));
    ok(sizeof(POINT) == 8, "sizeof(POINT) == %d (expected 8)\n", (int)sizeof(POINT)); ok(FIELD_ALIGNMENT(MSG, pt) == 4, "FIELD_ALIGNMENT(MSG, pt) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MSG, pt)); ok(FIELD_OFFSET(MSG, pt) == 20, "FIELD_OFFSET(MSG, pt) == %ld (expected 20)\n", (long)FIELD_OFFSET(MSG, pt));
}

static void layout_check_MSGBOXCALLBACK(void)
{
    ok(TYPE_ALIGNMENT(MSGBOXCALLBACK) == 4, "TYPE_ALIGNMENT(MSGBOXCALLBACK) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(MSGBOXCALLBACK)); ok(sizeof(MSGBOXCALLBACK) == 4, "sizeof(MSGBOXCALLBACK) == %d (expected 4)\n", (int)sizeof(MSGBOXCALLBACK));
}

static void layout_check_MSGBOXPARAMSA(void)
{
    ok(TYPE_ALIGNMENT(MSGBOXPARAMSA) == 4, "TYPE_ALIGNMENT(MSGBOXPARAMSA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(MSGBOXPARAMSA)); ok(sizeof(MSGBOXPARAMSA) == 40, "sizeof(MSGBOXPARAMSA) == %d (expected 40)\n", (int)sizeof(MSGBOXPARAMSA));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(MSGBOXPARAMSA, cbSize) == 4, "FIELD_ALIGNMENT(MSGBOXPARAMSA, cbSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MSGBOXPARAMSA, cbSize)); ok(FIELD_OFFSET(MSGBOXPARAMSA, cbSize) == 0, "FIELD_OFFSET(MSGBOXPARAMSA, cbSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(MSGBOXPARAMSA, cbSize));
    ok(sizeof(HWND) == 4, "sizeof(HWND) == %d (expected 4)\n", (int)sizeof(HWND)); ok(FIELD_ALIGNMENT(MSGBOXPARAMSA, hwndOwner) == 4, "FIELD_ALIGNMENT(MSGBOXPARAMSA, hwndOwner) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MSGBOXPARAMSA, hwndOwner)); ok(FIELD_OFFSET(MSGBOXPARAMSA, hwndOwner) == 4, "FIELD_OFFSET(MSGBOXPARAMSA, hwndOwner) == %ld (expected 4)\n", (long)FIELD_OFFSET(MSGBOXPARAMSA, hwndOwner));
    ok(sizeof(HINSTANCE) == 4, "sizeof(HINSTANCE) == %d (expected 4)\n", (int)sizeof(HINSTANCE)); ok(FIELD_ALIGNMENT(MSGBOXPARAMSA, hInstance) == 4, "FIELD_ALIGNMENT(MSGBOXPARAMSA, hInstance) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MSGBOXPARAMSA, hInstance)); ok(FIELD_OFFSET(MSGBOXPARAMSA, hInstance) == 8, "FIELD_OFFSET(MSGBOXPARAMSA, hInstance) == %ld (expected 8)\n", (long)FIELD_OFFSET(MSGBOXPARAMSA, hInstance));
    ok(sizeof(LPCSTR) == 4, "sizeof(LPCSTR) == %d (expected 4)\n", (int)sizeof(LPCSTR)); ok(FIELD_ALIGNMENT(MSGBOXPARAMSA, lpszText) == 4, "FIELD_ALIGNMENT(MSGBOXPARAMSA, lpszText) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MSGBOXPARAMSA, lpszText)); ok(FIELD_OFFSET(MSGBOXPARAMSA, lpszText) == 12, "FIELD_OFFSET(MSGBOXPARAMSA, lpszText) == %ld (expected 12)\n", (long)FIELD_OFFSET(MSGBOXPARAMSA, lpszText));
    ok(sizeof(LPCSTR) == 4, "sizeof(LPCSTR) == %d (expected 4)\n", (int)sizeof(LPCSTR)); ok(FIELD_ALIGNMENT(MSGBOXPARAMSA, lpszCaption) == 4, "FIELD_ALIGNMENT(MSGBOXPARAMSA, lpszCaption) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MSGBOXPARAMSA, lpszCaption)); ok(FIELD_OFFSET(MSGBOXPARAMSA, lpszCaption) == 16, "FIELD_OFFSET(MSGBOXPARAMSA, lpszCaption) == %ld (expected 16)\n", (long)FIELD_OFFSET(MSGBOXPARAMSA, lpszCaption));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(MSGBOXPARAMSA, dwStyle) == 4, "FIELD_ALIGNMENT(MSGBOXPARAMSA, dwStyle) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MSGBOXPARAMSA, dwStyle)); ok(FIELD_OFFSET(MSGBOXPARAMSA, dwStyle) == 20, "FIELD_OFFSET(MSGBOXPARAMSA, dwStyle) == %ld (expected 20)\n", (long)FIELD_OFFSET(MSGBOXPARAMSA, dwStyle));
    ok(sizeof(LPCSTR) == 4, "sizeof(LPCSTR) == %d (expected 4)\n", (int)sizeof(LPCSTR)); ok(FIELD_ALIGNMENT(MSGBOXPARAMSA, lpszIcon) == 4, "FIELD_ALIGNMENT(MSGBOXPARAMSA, lpszIcon) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MSGBOXPARAMSA, lpszIcon)); ok(FIELD_OFFSET(MSGBOXPARAMSA, lpszIcon) == 24, "FIELD_OFFSET(MSGBOXPARAMSA, lpszIcon) == %ld (expected 24)\n", (long)FIELD_OFFSET(MSGBOXPARAMSA, lpszIcon));
    ok(sizeof(UINT_PTR) == 4, "sizeof(UINT_PTR) == %d (expected 4)\n", (int)sizeof(UINT_PTR)); ok(FIELD_ALIGNMENT(MSGBOXPARAMSA, dwContextHelpId) == 4, "FIELD_ALIGNMENT(MSGBOXPARAMSA, dwContextHelpId) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MSGBOXPARAMSA, dwContextHelpId)); ok(FIELD_OFFSET(MSGBOXPARAMSA, dwContextHelpId) == 28, "FIELD_OFFSET(MSGBOXPARAMSA, dwContextHelpId) == %ld (expected 28)\n", (long)FIELD_OFFSET(MSGBOXPARAMSA, dwContextHelpId));
    ok(sizeof(MSGBOXCALLBACK) == 4, "sizeof(MSGBOXCALLBACK) == %d (expected 4)\n", (int)sizeof(MSGBOXCALLBACK)); ok(FIELD_ALIGNMENT(MSGBOXPARAMSA, lpfnMsgBoxCallback) == 4, "FIELD_ALIGNMENT(MSGBOXPARAMSA, lpfnMsgBoxCallback) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MSGBOXPARAMSA, lpfnMsgBoxCallback)); ok(FIELD_OFFSET(MSGBOXPARAMSA, lpfnMsgBoxCallback) == 32, "FIELD_OFFSET(MSGBOXPARAMSA, lpfnMsgBoxCallback) == %ld (expected 32)\n", (long)FIELD_OFFSET(MSGBOXPARAMSA, lpfnMsgBoxCallback));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(MSGBOXPARAMSA, dwLanguageId) == 4, "FIELD_ALIGNMENT(MSGBOXPARAMSA, dwLanguageId) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MSGBOXPARAMSA, dwLanguageId)); ok(FIELD_OFFSET(MSGBOXPARAMSA, dwLanguageId) == 36, "FIELD_OFFSET(MSGBOXPARAMSA, dwLanguageId) == %ld (expected 36)\n", (long)FIELD_OFFSET(MSGBOXPARAMSA, dwLanguageId));
}

static void layout_check_MSGBOXPARAMSW(void)
{
    ok(TYPE_ALIGNMENT(MSGBOXPARAMSW) == 4, "TYPE_ALIGNMENT(MSGBOXPARAMSW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(MSGBOXPARAMSW)); ok(sizeof(MSGBOXPARAMSW) == 40, "sizeof(MSGBOXPARAMSW) == %d (expected 40)\n", (int)sizeof(MSGBOXPARAMSW));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(MSGBOXPARAMSW, cbSize) == 4, "FIELD_ALIGNMENT(MSGBOXPARAMSW, cbSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MSGBOXPARAMSW, cbSize)); ok(FIELD_OFFSET(MSGBOXPARAMSW, cbSize) == 0, "FIELD_OFFSET(MSGBOXPARAMSW, cbSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(MSGBOXPARAMSW, cbSize));
    ok(sizeof(HWND) == 4, "sizeof(HWND) == %d (expected 4)\n", (int)sizeof(HWND)); ok(FIELD_ALIGNMENT(MSGBOXPARAMSW, hwndOwner) == 4, "FIELD_ALIGNMENT(MSGBOXPARAMSW, hwndOwner) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MSGBOXPARAMSW, hwndOwner)); ok(FIELD_OFFSET(MSGBOXPARAMSW, hwndOwner) == 4, "FIELD_OFFSET(MSGBOXPARAMSW, hwndOwner) == %ld (expected 4)\n", (long)FIELD_OFFSET(MSGBOXPARAMSW, hwndOwner));
    ok(sizeof(HINSTANCE) == 4, "sizeof(HINSTANCE) == %d (expected 4)\n", (int)sizeof(HINSTANCE)); ok(FIELD_ALIGNMENT(MSGBOXPARAMSW, hInstance) == 4, "FIELD_ALIGNMENT(MSGBOXPARAMSW, hInstance) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MSGBOXPARAMSW, hInstance)); ok(FIELD_OFFSET(MSGBOXPARAMSW, hInstance) == 8, "FIELD_OFFSET(MSGBOXPARAMSW, hInstance) == %ld (expected 8)\n", (long)FIELD_OFFSET(MSGBOXPARAMSW, hInstance));
    ok(sizeof(LPCWSTR) == 4, "sizeof(LPCWSTR) == %d (expected 4)\n", (int)sizeof(LPCWSTR)); ok(FIELD_ALIGNMENT(MSGBOXPARAMSW, lpszText) == 4, "FIELD_ALIGNMENT(MSGBOXPARAMSW, lpszText) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MSGBOXPARAMSW, lpszText)); ok(FIELD_OFFSET(MSGBOXPARAMSW, lpszText) == 12, "FIELD_OFFSET(MSGBOXPARAMSW, lpszText) == %ld (expected 12)\n", (long)FIELD_OFFSET(MSGBOXPARAMSW, lpszText));
    ok(sizeof(LPCWSTR) == 4, "sizeof(LPCWSTR) == %d (expected 4)\n", (int)sizeof(LPCWSTR)); ok(FIELD_ALIGNMENT(MSGBOXPARAMSW, lpszCaption) == 4, "FIELD_ALIGNMENT(MSGBOXPARAMSW, lpszCaption) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MSGBOXPARAMSW, lpszCaption)); ok(FIELD_OFFSET(MSGBOXPARAMSW, lpszCaption) == 16, "FIELD_OFFSET(MSGBOXPARAMSW, lpszCaption) == %ld (expected 16)\n", (long)FIELD_OFFSET(MSGBOXPARAMSW, lpszCaption));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(MSGBOXPARAMSW, dwStyle) == 4, "FIELD_ALIGNMENT(MSGBOXPARAMSW, dwStyle) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MSGBOXPARAMSW, dwStyle)); ok(FIELD_OFFSET(MSGBOXPARAMSW, dwStyle) == 20, "FIELD_OFFSET(MSGBOXPARAMSW, dwStyle) == %ld (expected 20)\n", (long)FIELD_OFFSET(MSGBOXPARAMSW, dwStyle));
    ok(sizeof(LPCWSTR) == 4, "sizeof(LPCWSTR) == %d (expected 4)\n", (int)sizeof(LPCWSTR)); ok(FIELD_ALIGNMENT(MSGBOXPARAMSW, lpszIcon) == 4, "FIELD_ALIGNMENT(MSGBOXPARAMSW, lpszIcon) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MSGBOXPARAMSW, lpszIcon)); ok(FIELD_OFFSET(MSGBOXPARAMSW, lpszIcon) == 24, "FIELD_OFFSET(MSGBOXPARAMSW, lpszIcon) == %ld (expected 24)\n", (long)FIELD_OFFSET(MSGBOXPARAMSW, lpszIcon));
    ok(sizeof(UINT_PTR) == 4, "sizeof(UINT_PTR) == %d (expected 4)\n", (int)sizeof(UINT_PTR)); ok(FIELD_ALIGNMENT(MSGBOXPARAMSW, dwContextHelpId) == 4, "FIELD_ALIGNMENT(MSGBOXPARAMSW, dwContextHelpId) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MSGBOXPARAMSW, dwContextHelpId)); ok(FIELD_OFFSET(MSGBOXPARAMSW, dwContextHelpId) == 28, "FIELD_OFFSET(MSGBOXPARAMSW, dwContextHelpId) == %ld (expected 28)\n", (long)FIELD_OFFSET(MSGBOXPARAMSW, dwContextHelpId));
    ok(sizeof(MSGBOXCALLBACK) == 4, "sizeof(MSGBOXCALLBACK) == %d (expected 4)\n", (int)sizeof(MSGBOXCALLBACK)); ok(FIELD_ALIGNMENT(MSGBOXPARAMSW, lpfnMsgBoxCallback) == 4, "FIELD_ALIGNMENT(MSGBOXPARAMSW, lpfnMsgBoxCallback) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MSGBOXPARAMSW, lpfnMsgBoxCallback)); ok(FIELD_OFFSET(MSGBOXPARAMSW, lpfnMsgBoxCallback) == 32, "FIELD_OFFSET(MSGBOXPARAMSW, lpfnMsgBoxCallback) == %ld (expected 32)\n", (long)FIELD_OFFSET(MSGBOXPARAMSW, lpfnMsgBoxCallback));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(MSGBOXPARAMSW, dwLanguageId) == 4, "FIELD_ALIGNMENT(MSGBOXPARAMSW, dwLanguageId) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MSGBOXPARAMSW, dwLanguageId)); ok(FIELD_OFFSET(MSGBOXPARAMSW, dwLanguageId) == 36, "FIELD_OFFSET(MSGBOXPARAMSW, dwLanguageId) == %ld (expected 36)\n", (long)FIELD_OFFSET(MSGBOXPARAMSW, dwLanguageId));
}

static void layout_check_MSLLHOOKSTRUCT(void)
{
    ok(TYPE_ALIGNMENT(MSLLHOOKSTRUCT) == 4, "TYPE_ALIGNMENT(MSLLHOOKSTRUCT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(MSLLHOOKSTRUCT)); ok(sizeof(MSLLHOOKSTRUCT) == 24, "sizeof(MSLLHOOKSTRUCT) == %d (expected 24)\n", (int)sizeof(MSLLHOOKSTRUCT));
    ok(sizeof(POINT) == 8, "sizeof(POINT) == %d (expected 8)\n", (int)sizeof(POINT)); ok(FIELD_ALIGNMENT(MSLLHOOKSTRUCT, pt) == 4, "FIELD_ALIGNMENT(MSLLHOOKSTRUCT, pt) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MSLLHOOKSTRUCT, pt)); ok(FIELD_OFFSET(MSLLHOOKSTRUCT, pt) == 0, "FIELD_OFFSET(MSLLHOOKSTRUCT, pt) == %ld (expected 0)\n", (long)FIELD_OFFSET(MSLLHOOKSTRUCT, pt));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(MSLLHOOKSTRUCT, mouseData) == 4, "FIELD_ALIGNMENT(MSLLHOOKSTRUCT, mouseData) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MSLLHOOKSTRUCT, mouseData)); ok(FIELD_OFFSET(MSLLHOOKSTRUCT, mouseData) == 8, "FIELD_OFFSET(MSLLHOOKSTRUCT, mouseData) == %ld (expected 8)\n", (long)FIELD_OFFSET(MSLLHOOKSTRUCT, mouseData));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(MSLLHOOKSTRUCT, flags) == 4, "FIELD_ALIGNMENT(MSLLHOOKSTRUCT, flags) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MSLLHOOKSTRUCT, flags)); ok(FIELD_OFFSET(MSLLHOOKSTRUCT, flags) == 12, "FIELD_OFFSET(MSLLHOOKSTRUCT, flags) == %ld (expected 12)\n", (long)FIELD_OFFSET(MSLLHOOKSTRUCT, flags));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(MSLLHOOKSTRUCT, time) == 4, "FIELD_ALIGNMENT(MSLLHOOKSTRUCT, time) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MSLLHOOKSTRUCT, time)); ok(FIELD_OFFSET(MSLLHOOKSTRUCT, time) == 16, "FIELD_OFFSET(MSLLHOOKSTRUCT, time) == %ld (expected 16)\n", (long)FIELD_OFFSET(MSLLHOOKSTRUCT, time));
    ok(sizeof(UINT_PTR) == 4, "sizeof(UINT_PTR) == %d (expected 4)\n", (int)sizeof(UINT_PTR)); ok(FIELD_ALIGNMENT(MSLLHOOKSTRUCT, dwExtraInfo) == 4, "FIELD_ALIGNMENT(MSLLHOOKSTRUCT, dwExtraInfo) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MSLLHOOKSTRUCT, dwExtraInfo)); ok(FIELD_OFFSET(MSLLHOOKSTRUCT, dwExtraInfo) == 20, "FIELD_OFFSET(MSLLHOOKSTRUCT, dwExtraInfo) == %ld (expected 20)\n", (long)FIELD_OFFSET(MSLLHOOKSTRUCT, dwExtraInfo));
}

static void layout_check_MULTIKEYHELPA(void)
{
    ok(TYPE_ALIGNMENT(MULTIKEYHELPA) == 4, "TYPE_ALIGNMENT(MULTIKEYHELPA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(MULTIKEYHELPA)); ok(sizeof(MULTIKEYHELPA) == 8, "sizeof(MULTIKEYHELPA) == %d (expected 8)\n", (int)sizeof(MULTIKEYHELPA));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(MULTIKEYHELPA, mkSize) == 4, "FIELD_ALIGNMENT(MULTIKEYHELPA, mkSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MULTIKEYHELPA, mkSize)); ok(FIELD_OFFSET(MULTIKEYHELPA, mkSize) == 0, "FIELD_OFFSET(MULTIKEYHELPA, mkSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(MULTIKEYHELPA, mkSize));
    ok(sizeof(CHAR) == 1, "sizeof(CHAR) == %d (expected 1)\n", (int)sizeof(CHAR)); ok(FIELD_ALIGNMENT(MULTIKEYHELPA, mkKeylist) == 1, "FIELD_ALIGNMENT(MULTIKEYHELPA, mkKeylist) == %d (expected 1)\n", (int)FIELD_ALIGNMENT(MULTIKEYHELPA, mkKeylist)); ok(FIELD_OFFSET(MULTIKEYHELPA, mkKeylist) == 4, "FIELD_OFFSET(MULTIKEYHELPA, mkKeylist) == %ld (expected 4)\n", (long)FIELD_OFFSET(MULTIKEYHELPA, mkKeylist));
    ok(sizeof(CHAR[1]) == 1, "sizeof(CHAR[1]) == %d (expected 1)\n", (int)sizeof(CHAR[1])); ok(FIELD_ALIGNMENT(MULTIKEYHELPA, szKeyphrase) == 1, "FIELD_ALIGNMENT(MULTIKEYHELPA, szKeyphrase) == %d (expected 1)\n", (int)FIELD_ALIGNMENT(MULTIKEYHELPA, szKeyphrase)); ok(FIELD_OFFSET(MULTIKEYHELPA, szKeyphrase) == 5, "FIELD_OFFSET(MULTIKEYHELPA, szKeyphrase) == %ld (expected 5)\n", (long)FIELD_OFFSET(MULTIKEYHELPA, szKeyphrase));
}

static void layout_check_MULTIKEYHELPW(void)
{
    ok(TYPE_ALIGNMENT(MULTIKEYHELPW) == 4, "TYPE_ALIGNMENT(MULTIKEYHELPW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(MULTIKEYHELPW)); ok(sizeof(MULTIKEYHELPW) == 8, "sizeof(MULTIKEYHELPW) == %d (expected 8)\n", (int)sizeof(MULTIKEYHELPW));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(MULTIKEYHELPW, mkSize) == 4, "FIELD_ALIGNMENT(MULTIKEYHELPW, mkSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MULTIKEYHELPW, mkSize)); ok(FIELD_OFFSET(MULTIKEYHELPW, mkSize) == 0, "FIELD_OFFSET(MULTIKEYHELPW, mkSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(MULTIKEYHELPW, mkSize));
    ok(sizeof(WCHAR) == 2, "sizeof(WCHAR) == %d (expected 2)\n", (int)sizeof(WCHAR)); ok(FIELD_ALIGNMENT(MULTIKEYHELPW, mkKeylist) == 2, "FIELD_ALIGNMENT(MULTIKEYHELPW, mkKeylist) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(MULTIKEYHELPW, mkKeylist)); ok(FIELD_OFFSET(MULTIKEYHELPW, mkKeylist) == 4, "FIELD_OFFSET(MULTIKEYHELPW, mkKeylist) == %ld (expected 4)\n", (long)FIELD_OFFSET(MULTIKEYHELPW, mkKeylist));
    ok(sizeof(WCHAR[1]) == 2, "sizeof(WCHAR[1]) == %d (expected 2)\n", (int)sizeof(WCHAR[1])); ok(FIELD_ALIGNMENT(MULTIKEYHELPW, szKeyphrase) == 2, "FIELD_ALIGNMENT(MULTIKEYHELPW, szKeyphrase) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(MULTIKEYHELPW, szKeyphrase)); ok(FIELD_OFFSET(MULTIKEYHELPW, szKeyphrase) == 6, "FIELD_OFFSET(MULTIKEYHELPW, szKeyphrase) == %ld (expected 6)\n", (long)FIELD_OFFSET(MULTIKEYHELPW, szKeyphrase));
}

static void layout_check_NAMEENUMPROCA(void)
{
    ok(TYPE_ALIGNMENT(NAMEENUMPROCA) == 4, "TYPE_ALIGNMENT(NAMEENUMPROCA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(NAMEENUMPROCA)); ok(sizeof(NAMEENUMPROCA) == 4, "sizeof(NAMEENUMPROCA) == %d (expected 4)\n", (int)sizeof(NAMEENUMPROCA));
}

static void layout_check_NAMEENUMPROCW(void)
{
    ok(TYPE_ALIGNMENT(NAMEENUMPROCW) == 4, "TYPE_ALIGNMENT(NAMEENUMPROCW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(NAMEENUMPROCW)); ok(sizeof(NAMEENUMPROCW) == 4, "sizeof(NAMEENUMPROCW) == %d (expected 4)\n", (int)sizeof(NAMEENUMPROCW));
}

static void layout_check_NCCALCSIZE_PARAMS(void)
{
    ok(TYPE_ALIGNMENT(NCCALCSIZE_PARAMS) == 4, "TYPE_ALIGNMENT(NCCALCSIZE_PARAMS) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(NCCALCSIZE_PARAMS)); ok(sizeof(NCCALCSIZE_PARAMS) == 52, "sizeof(NCCALCSIZE_PARAMS) == %d (expected 52)\n", (int)sizeof(NCCALCSIZE_PARAMS));
    ok(sizeof(RECT[3]) == 48, "sizeof(RECT[3]) == %d (expected 48)\n", (int)sizeof(RECT[3])); ok(FIELD_ALIGNMENT(NCCALCSIZE_PARAMS, rgrc) == 4, "FIELD_ALIGNMENT(NCCALCSIZE_PARAMS, rgrc) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(NCCALCSIZE_PARAMS, rgrc)); ok(FIELD_OFFSET(NCCALCSIZE_PARAMS, rgrc) == 0, "FIELD_OFFSET(NCCALCSIZE_PARAMS, rgrc) == %ld (expected 0)\n", (long)FIELD_OFFSET(NCCALCSIZE_PARAMS, rgrc));
    ok(sizeof(WINDOWPOS *) == 4, "sizeof(WINDOWPOS *) == %d (expected 4)\n", (int)sizeof(WINDOWPOS *)); ok(FIELD_ALIGNMENT(NCCALCSIZE_PARAMS, lppos) == 4, "FIELD_ALIGNMENT(NCCALCSIZE_PARAMS, lppos) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(NCCALCSIZE_PARAMS, lppos)); ok(FIELD_OFFSET(NCCALCSIZE_PARAMS, lppos) == 48, "FIELD_OFFSET(NCCALCSIZE_PARAMS, lppos) == %ld (expected 48)\n", (long)FIELD_OFFSET(NCCALCSIZE_PARAMS, lppos));
}

static void layout_check_NMHDR(void)
{
    ok(TYPE_ALIGNMENT(NMHDR) == 4, "TYPE_ALIGNMENT(NMHDR) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(NMHDR)); ok(sizeof(NMHDR) == 12, "sizeof(NMHDR) == %d (expected 12)\n", (int)sizeof(NMHDR));
    ok(sizeof(HWND) == 4, "sizeof(HWND) == %d (expected 4)\n", (int)sizeof(HWND)); ok(FIELD_ALIGNMENT(NMHDR, hwndFrom) == 4, "FIELD_ALIGNMENT(NMHDR, hwndFrom) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(NMHDR, hwndFrom)); ok(FIELD_OFFSET(NMHDR, hwndFrom) == 0, "FIELD_OFFSET(NMHDR, hwndFrom) == %ld (expected 0)\n", (long)FIELD_OFFSET(NMHDR, hwndFrom));
    ok(sizeof(UINT_PTR) == 4, "sizeof(UINT_PTR) == %d (expected 4)\n", (int)sizeof(UINT_PTR)); ok(FIELD_ALIGNMENT(NMHDR, idFrom) == 4, "FIELD_ALIGNMENT(NMHDR, idFrom) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(NMHDR, idFrom)); ok(FIELD_OFFSET(NMHDR, idFrom) == 4, "FIELD_OFFSET(NMHDR, idFrom) == %ld (expected 4)\n", (long)FIELD_OFFSET(NMHDR, idFrom));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(NMHDR, code) == 4, "FIELD_ALIGNMENT(NMHDR, code) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(NMHDR, code)); ok(FIELD_OFFSET(NMHDR, code) == 8, "FIELD_OFFSET(NMHDR, code) == %ld (expected 8)\n", (long)FIELD_OFFSET(NMHDR, code));
}

static void layout_check_NONCLIENTMETRICSA(void)
{
    ok(TYPE_ALIGNMENT(NONCLIENTMETRICSA) == 4, "TYPE_ALIGNMENT(NONCLIENTMETRICSA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(NONCLIENTMETRICSA)); ok(sizeof(NONCLIENTMETRICSA) == 340, "sizeof(NONCLIENTMETRICSA) == %d (expected 340)\n", (int)sizeof(NONCLIENTMETRICSA));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(NONCLIENTMETRICSA, cbSize) == 4, "FIELD_ALIGNMENT(NONCLIENTMETRICSA, cbSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(NONCLIENTMETRICSA, cbSize)); ok(FIELD_OFFSET(NONCLIENTMETRICSA, cbSize) == 0, "FIELD_OFFSET(NONCLIENTMETRICSA, cbSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(NONCLIENTMETRICSA, cbSize));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(NONCLIENTMETRICSA, iBorderWidth) == 4, "FIELD_ALIGNMENT(NONCLIENTMETRICSA, iBorderWidth) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(NONCLIENTMETRICSA, iBorderWidth)); ok(FIELD_OFFSET(NONCLIENTMETRICSA, iBorderWidth) == 4, "FIELD_OFFSET(NONCLIENTMETRICSA, iBorderWidth) == %ld (expected 4)\n", (long)FIELD_OFFSET(NONCLIENTMETRICSA, iBorderWidth));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(NONCLIENTMETRICSA, iScrollWidth) == 4, "FIELD_ALIGNMENT(NONCLIENTMETRICSA, iScrollWidth) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(NONCLIENTMETRICSA, iScrollWidth)); ok(FIELD_OFFSET(NONCLIENTMETRICSA, iScrollWidth) == 8, "FIELD_OFFSET(NONCLIENTMETRICSA, iScrollWidth) == %ld (expected 8)\n", (long)FIELD_OFFSET(NONCLIENTMETRICSA, iScrollWidth));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(NONCLIENTMETRICSA, iScrollHeight) == 4, "FIELD_ALIGNMENT(NONCLIENTMETRICSA, iScrollHeight) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(NONCLIENTMETRICSA, iScrollHeight)); ok(FIELD_OFFSET(NONCLIENTMETRICSA, iScrollHeight) == 12, "FIELD_OFFSET(NONCLIENTMETRICSA, iScrollHeight) == %ld (expected 12)\n", (long)FIELD_OFFSET(NONCLIENTMETRICSA, iScrollHeight));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(NONCLIENTMETRICSA, iCaptionWidth) == 4, "FIELD_ALIGNMENT(NONCLIENTMETRICSA, iCaptionWidth) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(NONCLIENTMETRICSA, iCaptionWidth)); ok(FIELD_OFFSET(NONCLIENTMETRICSA, iCaptionWidth) == 16, "FIELD_OFFSET(NONCLIENTMETRICSA, iCaptionWidth) == %ld (expected 16)\n", (long)FIELD_OFFSET(NONCLIENTMETRICSA, iCaptionWidth));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(NONCLIENTMETRICSA, iCaptionHeight) == 4, "FIELD_ALIGNMENT(NONCLIENTMETRICSA, iCaptionHeight) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(NONCLIENTMETRICSA, iCaptionHeight)); ok(FIELD_OFFSET(NONCLIENTMETRICSA, iCaptionHeight) == 20, "FIELD_OFFSET(NONCLIENTMETRICSA, iCaptionHeight) == %ld (expected 20)\n", (long)FIELD_OFFSET(NONCLIENTMETRICSA, iCaptionHeight));
    ok(sizeof(LOGFONTA) == 60, "sizeof(LOGFONTA) == %d (expected 60)\n", (int)sizeof(LOGFONTA)); ok(FIELD_ALIGNMENT(NONCLIENTMETRICSA, lfCaptionFont) == 4, "FIELD_ALIGNMENT(NONCLIENTMETRICSA, lfCaptionFont) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(NONCLIENTMETRICSA, lfCaptionFont)); ok(FIELD_OFFSET(NONCLIENTMETRICSA, lfCaptionFont) == 24, "FIELD_OFFSET(NONCLIENTMETRICSA, lfCaptionFont) == %ld (expected 24)\n", (long)FIELD_OFFSET(NONCLIENTMETRICSA, lfCaptionFont));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(NONCLIENTMETRICSA, iSmCaptionWidth) == 4, "FIELD_ALIGNMENT(NONCLIENTMETRICSA, iSmCaptionWidth) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(NONCLIENTMETRICSA, iSmCaptionWidth)); ok(FIELD_OFFSET(NONCLIENTMETRICSA, iSmCaptionWidth) == 84, "FIELD_OFFSET(NONCLIENTMETRICSA, iSmCaptionWidth) == %ld (expected 84)\n", (long)FIELD_OFFSET(NONCLIENTMETRICSA, iSmCaptionWidth));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(NONCLIENTMETRICSA, iSmCaptionHeight) == 4, "FIELD_ALIGNMENT(NONCLIENTMETRICSA, iSmCaptionHeight) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(NONCLIENTMETRICSA, iSmCaptionHeight)); ok(FIELD_OFFSET(NONCLIENTMETRICSA, iSmCaptionHeight) == 88, "FIELD_OFFSET(NONCLIENTMETRICSA, iSmCaptionHeight) == %ld (expected 88)\n", (long)FIELD_OFFSET(NONCLIENTMETRICSA, iSmCaptionHeight));
    ok(sizeof(LOGFONTA) == 60, "sizeof(LOGFONTA) == %d (expected 60)\n", (int)sizeof(LOGFONTA)); ok(FIELD_ALIGNMENT(NONCLIENTMETRICSA, lfSmCaptionFont) == 4, "FIELD_ALIGNMENT(NONCLIENTMETRICSA, lfSmCaptionFont) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(NONCLIENTMETRICSA, lfSmCaptionFont)); ok(FIELD_OFFSET(NONCLIENTMETRICSA, lfSmCaptionFont) == 92, "FIELD_OFFSET(NONCLIENTMETRICSA, lfSmCaptionFont) == %ld (expected 92)\n", (long)FIELD_OFFSET(NONCLIENTMETRICSA, lfSmCaptionFont));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(NONCLIENTMETRICSA, iMenuWidth) == 4, "FIELD_ALIGNMENT(NONCLIENTMETRICSA, iMenuWidth) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(NONCLIENTMETRICSA, iMenuWidth)); ok(FIELD_OFFSET(NONCLIENTMETRICSA, iMenuWidth) == 152, "FIELD_OFFSET(NONCLIENTMETRICSA, iMenuWidth) == %ld (expected 152)\n", (long)FIELD_OFFSET(NONCLIENTMETRICSA, iMenuWidth));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(NONCLIENTMETRICSA, iMenuHeight) == 4, "FIELD_ALIGNMENT(NONCLIENTMETRICSA, iMenuHeight) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(NONCLIENTMETRICSA, iMenuHeight)); ok(FIELD_OFFSET(NONCLIENTMETRICSA, iMenuHeight) == 156, "FIELD_OFFSET(NONCLIENTMETRICSA, iMenuHeight) == %ld (expected 156)\n", (long)FIELD_OFFSET(NONCLIENTMETRICSA, iMenuHeight));
    ok(sizeof(LOGFONTA) == 60, "sizeof(LOGFONTA) == %d (expected 60)\n", (int)sizeof(LOGFONTA)); ok(FIELD_ALIGNMENT(NONCLIENTMETRICSA, lfMenuFont) == 4, "FIELD_ALIGNMENT(NONCLIENTMETRICSA, lfMenuFont) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(NONCLIENTMETRICSA, lfMenuFont)); ok(FIELD_OFFSET(NONCLIENTMETRICSA, lfMenuFont) == 160, "FIELD_OFFSET(NONCLIENTMETRICSA, lfMenuFont) == %ld (expected 160)\n", (long)FIELD_OFFSET(NONCLIENTMETRICSA, lfMenuFont));
    ok(sizeof(LOGFONTA) == 60, "sizeof(LOGFONTA) == %d (expected 60)\n", (int)sizeof(LOGFONTA)); ok(FIELD_ALIGNMENT(NONCLIENTMETRICSA, lfStatusFont) == 4, "FIELD_ALIGNMENT(NONCLIENTMETRICSA, lfStatusFont) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(NONCLIENTMETRICSA, lfStatusFont)); ok(FIELD_OFFSET(NONCLIENTMETRICSA, lfStatusFont) == 220, "FIELD_OFFSET(NONCLIENTMETRICSA, lfStatusFont) == %ld (expected 220)\n", (long)FIELD_OFFSET(NONCLIENTMETRICSA, lfStatusFont));
    ok(sizeof(LOGFONTA) == 60, "sizeof(LOGFONTA) == %d (expected 60)\n", (int)sizeof(LOGFONTA)); ok(FIELD_ALIGNMENT(NONCLIENTMETRICSA, lfMessageFont) == 4, "FIELD_ALIGNMENT(NONCLIENTMETRICSA, lfMessageFont) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(NONCLIENTMETRICSA, lfMessageFont)); ok(FIELD_OFFSET(NONCLIENTMETRICSA, lfMessageFont) == 280, "FIELD_OFFSET(NONCLIENTMETRICSA, lfMessageFont) == %ld (expected 280)\n", (long)FIELD_OFFSET(NONCLIENTMETRICSA, lfMessageFont));
}

static void layout_check_NONCLIENTMETRICSW(void)
{
    ok(TYPE_ALIGNMENT(NONCLIENTMETRICSW) == 4, "TYPE_ALIGNMENT(NONCLIENTMETRICSW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(NONCLIENTMETRICSW)); ok(sizeof(NONCLIENTMETRICSW) == 500, "sizeof(NONCLIENTMETRICSW) == %d (expected 500)\n", (int)sizeof(NONCLIENTMETRICSW));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(NONCLIENTMETRICSW, cbSize) == 4, "FIELD_ALIGNMENT(NONCLIENTMETRICSW, cbSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(NONCLIENTMETRICSW, cbSize)); ok(FIELD_OFFSET(NONCLIENTMETRICSW, cbSize) == 0, "FIELD_OFFSET(NONCLIENTMETRICSW, cbSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(NONCLIENTMETRICSW, cbSize));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(NONCLIENTMETRICSW, iBorderWidth) == 4, "FIELD_ALIGNMENT(NONCLIENTMETRICSW, iBorderWidth) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(NONCLIENTMETRICSW, iBorderWidth)); ok(FIELD_OFFSET(NONCLIENTMETRICSW, iBorderWidth) == 4, "FIELD_OFFSET(NONCLIENTMETRICSW, iBorderWidth) == %ld (expected 4)\n", (long)FIELD_OFFSET(NONCLIENTMETRICSW, iBorderWidth));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(NONCLIENTMETRICSW, iScrollWidth) == 4, "FIELD_ALIGNMENT(NONCLIENTMETRICSW, iScrollWidth) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(NONCLIENTMETRICSW, iScrollWidth)); ok(FIELD_OFFSET(NONCLIENTMETRICSW, iScrollWidth) == 8, "FIELD_OFFSET(NONCLIENTMETRICSW, iScrollWidth) == %ld (expected 8)\n", (long)FIELD_OFFSET(NONCLIENTMETRICSW, iScrollWidth));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(NONCLIENTMETRICSW, iScrollHeight) == 4, "FIELD_ALIGNMENT(NONCLIENTMETRICSW, iScrollHeight) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(NONCLIENTMETRICSW, iScrollHeight)); ok(FIELD_OFFSET(NONCLIENTMETRICSW, iScrollHeight) == 12, "FIELD_OFFSET(NONCLIENTMETRICSW, iScrollHeight) == %ld (expected 12)\n", (long)FIELD_OFFSET(NONCLIENTMETRICSW, iScrollHeight));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(NONCLIENTMETRICSW, iCaptionWidth) == 4, "FIELD_ALIGNMENT(NONCLIENTMETRICSW, iCaptionWidth) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(NONCLIENTMETRICSW, iCaptionWidth)); ok(FIELD_OFFSET(NONCLIENTMETRICSW, iCaptionWidth) == 16, "FIELD_OFFSET(NONCLIENTMETRICSW, iCaptionWidth) == %ld (expected 16)\n", (long)FIELD_OFFSET(NONCLIENTMETRICSW, iCaptionWidth));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(NONCLIENTMETRICSW, iCaptionHeight) == 4, "FIELD_ALIGNMENT(NONCLIENTMETRICSW, iCaptionHeight) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(NONCLIENTMETRICSW, iCaptionHeight)); ok(FIELD_OFFSET(NONCLIENTMETRICSW, iCaptionHeight) == 20, "FIELD_OFFSET(NONCLIENTMETRICSW, iCaptionHeight) == %ld (expected 20)\n", (long)FIELD_OFFSET(NONCLIENTMETRICSW, iCaptionHeight));
    ok(sizeof(LOGFONTW) == 92, "sizeof(LOGFONTW) == %d (expected 92)\n", (int)sizeof(LOGFONTW)); ok(FIELD_ALIGNMENT(NONCLIENTMETRICSW, lfCaptionFont) == 4, "FIELD_ALIGNMENT(NONCLIENTMETRICSW, lfCaptionFont) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(NONCLIENTMETRICSW, lfCaptionFont)); ok(FIELD_OFFSET(NONCLIENTMETRICSW, lfCaptionFont) == 24, "FIELD_OFFSET(NONCLIENTMETRICSW, lfCaptionFont) == %ld (expected 24)\n", (long)FIELD_OFFSET(NONCLIENTMETRICSW, lfCaptionFont));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(NONCLIENTMETRICSW, iSmCaptionWidth) == 4, "FIELD_ALIGNMENT(NONCLIENTMETRICSW, iSmCaptionWidth) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(NONCLIENTMETRICSW, iSmCaptionWidth)); ok(FIELD_OFFSET(NONCLIENTMETRICSW, iSmCaptionWidth) == 116, "FIELD_OFFSET(NONCLIENTMETRICSW, iSmCaptionWidth) == %ld (expected 116)\n", (long)FIELD_OFFSET(NONCLIENTMETRICSW, iSmCaptionWidth));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(NONCLIENTMETRICSW, iSmCaptionHeight) == 4, "FIELD_ALIGNMENT(NONCLIENTMETRICSW, iSmCaptionHeight) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(NONCLIENTMETRICSW, iSmCaptionHeight)); ok(FIELD_OFFSET(NONCLIENTMETRICSW, iSmCaptionHeight) == 120, "FIELD_OFFSET(NONCLIENTMETRICSW, iSmCaptionHeight) == %ld (expected 120)\n", (long)FIELD_OFFSET(NONCLIENTMETRICSW, iSmCaptionHeight));
    ok(sizeof(LOGFONTW) == 92, "sizeof(LOGFONTW) == %d (expected 92)\n", (int)sizeof(LOGFONTW)); ok(FIELD_ALIGNMENT(NONCLIENTMETRICSW, lfSmCaptionFont) == 4, "FIELD_ALIGNMENT(NONCLIENTMETRICSW, lfSmCaptionFont) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(NONCLIENTMETRICSW, lfSmCaptionFont)); ok(FIELD_OFFSET(NONCLIENTMETRICSW, lfSmCaptionFont) == 124, "FIELD_OFFSET(NONCLIENTMETRICSW, lfSmCaptionFont) == %ld (expected 124)\n", (long)FIELD_OFFSET(NONCLIENTMETRICSW, lfSmCaptionFont));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(NONCLIENTMETRICSW, iMenuWidth) == 4, "FIELD_ALIGNMENT(NONCLIENTMETRICSW, iMenuWidth) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(NONCLIENTMETRICSW, iMenuWidth)); ok(FIELD_OFFSET(NONCLIENTMETRICSW, iMenuWidth) == 216, "FIELD_OFFSET(NONCLIENTMETRICSW, iMenuWidth) == %ld (expected 216)\n", (long)FIELD_OFFSET(NONCLIENTMETRICSW, iMenuWidth));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(NONCLIENTMETRICSW, iMenuHeight) == 4, "FIELD_ALIGNMENT(NONCLIENTMETRICSW, iMenuHeight) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(NONCLIENTMETRICSW, iMenuHeight)); ok(FIELD_OFFSET(NONCLIENTMETRICSW, iMenuHeight) == 220, "FIELD_OFFSET(NONCLIENTMETRICSW, iMenuHeight) == %ld (expected 220)\n", (long)FIELD_OFFSET(NONCLIENTMETRICSW, iMenuHeight));
    ok(sizeof(LOGFONTW) == 92, "sizeof(LOGFONTW) == %d (expected 92)\n", (int)sizeof(LOGFONTW)); ok(FIELD_ALIGNMENT(NONCLIENTMETRICSW, lfMenuFont) == 4, "FIELD_ALIGNMENT(NONCLIENTMETRICSW, lfMenuFont) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(NONCLIENTMETRICSW, lfMenuFont)); ok(FIELD_OFFSET(NONCLIENTMETRICSW, lfMenuFont) == 224, "FIELD_OFFSET(NONCLIENTMETRICSW, lfMenuFont) == %ld (expected 224)\n", (long)FIELD_OFFSET(NONCLIENTMETRICSW, lfMenuFont));
    ok(sizeof(LOGFONTW) == 92, "sizeof(LOGFONTW) == %d (expected 92)\n", (int)sizeof(LOGFONTW)); ok(FIELD_ALIGNMENT(NONCLIENTMETRICSW, lfStatusFont) == 4, "FIELD_ALIGNMENT(NONCLIENTMETRICSW, lfStatusFont) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(NONCLIENTMETRICSW, lfStatusFont)); ok(FIELD_OFFSET(NONCLIENTMETRICSW, lfStatusFont) == 316, "FIELD_OFFSET(NONCLIENTMETRICSW, lfStatusFont) == %ld (expected 316)\n", (long)FIELD_OFFSET(NONCLIENTMETRICSW, lfStatusFont));
    ok(sizeof(LOGFONTW) == 92, "sizeof(LOGFONTW) == %d (expected 92)\n", (int)sizeof(LOGFONTW)); ok(FIELD_ALIGNMENT(NONCLIENTMETRICSW, lfMessageFont) == 4, "FIELD_ALIGNMENT(NONCLIENTMETRICSW, lfMessageFont) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(NONCLIENTMETRICSW, lfMessageFont)); ok(FIELD_OFFSET(NONCLIENTMETRICSW, lfMessageFont) == 408, "FIELD_OFFSET(NONCLIENTMETRICSW, lfMessageFont) == %ld (expected 408)\n", (long)FIELD_OFFSET(NONCLIENTMETRICSW, lfMessageFont));
}

static void layout_check_PAINTSTRUCT(void)
{
    ok(TYPE_ALIGNMENT(PAINTSTRUCT) == 4, "TYPE_ALIGNMENT(PAINTSTRUCT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PAINTSTRUCT)); ok(sizeof(PAINTSTRUCT) == 64, "sizeof(PAINTSTRUCT) == %d (expected 64)\n", (int)sizeof(PAINTSTRUCT));
    ok(sizeof(HDC) == 4, "sizeof(HDC) == %d (expected 4)\n", (int)sizeof(HDC)); ok(FIELD_ALIGNMENT(PAINTSTRUCT, hdc) == 4, "FIELD_ALIGNMENT(PAINTSTRUCT, hdc) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(PAINTSTRUCT, hdc)); ok(FIELD_OFFSET(PAINTSTRUCT, hdc) == 0, "FIELD_OFFSET(PAINTSTRUCT, hdc) == %ld (expected 0)\n", (long)FIELD_OFFSET(PAINTSTRUCT, hdc));
    ok(sizeof(BOOL) == 4, "sizeof(BOOL) == %d (expected 4)\n", (int)sizeof(BOOL)); ok(FIELD_ALIGNMENT(PAINTSTRUCT, fErase) == 4, "FIELD_ALIGNMENT(PAINTSTRUCT, fErase) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(PAINTSTRUCT, fErase)); ok(FIELD_OFFSET(PAINTSTRUCT, fErase) == 4, "FIELD_OFFSET(PAINTSTRUCT, fErase) == %ld (expected 4)\n", (long)FIELD_OFFSET(PAINTSTRUCT, fErase));
    ok(sizeof(RECT) == 16, "sizeof(RECT) == %d (expected 16)\n", (int)sizeof(RECT)); ok(FIELD_ALIGNMENT(PAINTSTRUCT, rcPaint) == 4, "FIELD_ALIGNMENT(PAINTSTRUCT, rcPaint) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(PAINTSTRUCT, rcPaint)); ok(FIELD_OFFSET(PAINTSTRUCT, rcPaint) == 8, "FIELD_OFFSET(PAINTSTRUCT, rcPaint) == %ld (expected 8)\n", (long)FIELD_OFFSET(PAINTSTRUCT, rcPaint));
    ok(sizeof(BOOL) == 4, "sizeof(BOOL) == %d (expected 4)\n", (int)sizeof(BOOL)); ok(FIELD_ALIGNMENT(PAINTSTRUCT, fRestore) == 4, "FIELD_ALIGNMENT(PAINTSTRUCT, fRestore) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(PAINTSTRUCT, fRestore)); ok(FIELD_OFFSET(PAINTSTRUCT, fRestore) == 24, "FIELD_OFFSET(PAINTSTRUCT, fRestore) == %ld (expected 24)\n", (long)FIELD_OFFSET(PAINTSTRUCT, fRestore));
    ok(sizeof(BOOL) == 4, "sizeof(BOOL) == %d (expected 4)\n", (int)sizeof(BOOL)); ok(FIELD_ALIGNMENT(PAINTSTRUCT, fIncUpdate) == 4, "FIELD_ALIGNMENT(PAINTSTRUCT, fIncUpdate) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(PAINTSTRUCT, fIncUpdate)); ok(FIELD_OFFSET(PAINTSTRUCT, fIncUpdate) == 28, "FIELD_OFFSET(PAINTSTRUCT, fIncUpdate) == %ld (expected 28)\n", (long)FIELD_OFFSET(PAINTSTRUCT, fIncUpdate));
    ok(sizeof(BYTE[32]) == 32, "sizeof(BYTE[32]) == %d (expected 32)\n", (int)sizeof(BYTE[32])); ok(FIELD_ALIGNMENT(PAINTSTRUCT, rgbReserved) == 1, "FIELD_ALIGNMENT(PAINTSTRUCT, rgbReserved) == %d (expected 1)\n", (int)FIELD_ALIGNMENT(PAINTSTRUCT, rgbReserved)); ok(FIELD_OFFSET(PAINTSTRUCT, rgbReserved) == 32, "FIELD_OFFSET(PAINTSTRUCT, rgbReserved) == %ld (expected 32)\n", (long)FIELD_OFFSET(PAINTSTRUCT, rgbReserved));
}

static void layout_check_PCOMBOBOXINFO(void)
{
    ok(TYPE_ALIGNMENT(PCOMBOBOXINFO) == 4, "TYPE_ALIGNMENT(PCOMBOBOXINFO) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PCOMBOBOXINFO)); ok(sizeof(PCOMBOBOXINFO) == 4, "sizeof(PCOMBOBOXINFO) == %d (expected 4)\n", (int)sizeof(PCOMBOBOXINFO));
    ok(TYPE_ALIGNMENT(*(PCOMBOBOXINFO)0) == 4, "TYPE_ALIGNMENT(*(PCOMBOBOXINFO)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PCOMBOBOXINFO)0)); ok(sizeof(*(PCOMBOBOXINFO)0) == 52, "sizeof(*(PCOMBOBOXINFO)0) == %d (expected 52)\n", (int)sizeof(*(PCOMBOBOXINFO)0));
}

static void layout_check_PCOMPAREITEMSTRUCT(void)
{
    ok(TYPE_ALIGNMENT(PCOMPAREITEMSTRUCT) == 4, "TYPE_ALIGNMENT(PCOMPAREITEMSTRUCT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PCOMPAREITEMSTRUCT)); ok(sizeof(PCOMPAREITEMSTRUCT) == 4, "sizeof(PCOMPAREITEMSTRUCT) == %d (expected 4)\n", (int)sizeof(PCOMPAREITEMSTRUCT));
    ok(TYPE_ALIGNMENT(*(PCOMPAREITEMSTRUCT)0) == 4, "TYPE_ALIGNMENT(*(PCOMPAREITEMSTRUCT)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PCOMPAREITEMSTRUCT)0)); ok(sizeof(*(PCOMPAREITEMSTRUCT)0) == 32, "sizeof(*(PCOMPAREITEMSTRUCT)0) == %d (expected 32)\n", (int)sizeof(*(PCOMPAREITEMSTRUCT)0));
}

static void layout_check_PCOPYDATASTRUCT(void)
{
    ok(TYPE_ALIGNMENT(PCOPYDATASTRUCT) == 4, "TYPE_ALIGNMENT(PCOPYDATASTRUCT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PCOPYDATASTRUCT)); ok(sizeof(PCOPYDATASTRUCT) == 4, "sizeof(PCOPYDATASTRUCT) == %d (expected 4)\n", (int)sizeof(PCOPYDATASTRUCT));
    ok(TYPE_ALIGNMENT(*(PCOPYDATASTRUCT)0) == 4, "TYPE_ALIGNMENT(*(PCOPYDATASTRUCT)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PCOPYDATASTRUCT)0)); ok(sizeof(*(PCOPYDATASTRUCT)0) == 12, "sizeof(*(PCOPYDATASTRUCT)0) == %d (expected 12)\n", (int)sizeof(*(PCOPYDATASTRUCT)0));
}

static void layout_check_PCURSORINFO(void)
{
    ok(TYPE_ALIGNMENT(PCURSORINFO) == 4, "TYPE_ALIGNMENT(PCURSORINFO) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PCURSORINFO)); ok(sizeof(PCURSORINFO) == 4, "sizeof(PCURSORINFO) == %d (expected 4)\n", (int)sizeof(PCURSORINFO));
    ok(TYPE_ALIGNMENT(*(PCURSORINFO)0) == 4, "TYPE_ALIGNMENT(*(PCURSORINFO)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PCURSORINFO)0)); ok(sizeof(*(PCURSORINFO)0) == 20, "sizeof(*(PCURSORINFO)0) == %d (expected 20)\n", (int)sizeof(*(PCURSORINFO)0));
}

static void layout_check_PCWPRETSTRUCT(void)
{
    ok(TYPE_ALIGNMENT(PCWPRETSTRUCT) == 4, "TYPE_ALIGNMENT(PCWPRETSTRUCT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PCWPRETSTRUCT)); ok(sizeof(PCWPRETSTRUCT) == 4, "sizeof(PCWPRETSTRUCT) == %d (expected 4)\n", (int)sizeof(PCWPRETSTRUCT));
    ok(TYPE_ALIGNMENT(*(PCWPRETSTRUCT)0) == 4, "TYPE_ALIGNMENT(*(PCWPRETSTRUCT)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PCWPRETSTRUCT)0)); ok(sizeof(*(PCWPRETSTRUCT)0) == 20, "sizeof(*(PCWPRETSTRUCT)0) == %d (expected 20)\n", (int)sizeof(*(PCWPRETSTRUCT)0));
}

static void layout_check_PCWPSTRUCT(void)
{
    ok(TYPE_ALIGNMENT(PCWPSTRUCT) == 4, "TYPE_ALIGNMENT(PCWPSTRUCT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PCWPSTRUCT)); ok(sizeof(PCWPSTRUCT) == 4, "sizeof(PCWPSTRUCT) == %d (expected 4)\n", (int)sizeof(PCWPSTRUCT));
    ok(TYPE_ALIGNMENT(*(PCWPSTRUCT)0) == 4, "TYPE_ALIGNMENT(*(PCWPSTRUCT)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PCWPSTRUCT)0)); ok(sizeof(*(PCWPSTRUCT)0) == 16, "sizeof(*(PCWPSTRUCT)0) == %d (expected 16)\n", (int)sizeof(*(PCWPSTRUCT)0));
}

static void layout_check_PDEBUGHOOKINFO(void)
{
    ok(TYPE_ALIGNMENT(PDEBUGHOOKINFO) == 4, "TYPE_ALIGNMENT(PDEBUGHOOKINFO) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PDEBUGHOOKINFO)); ok(sizeof(PDEBUGHOOKINFO) == 4, "sizeof(PDEBUGHOOKINFO) == %d (expected 4)\n", (int)sizeof(PDEBUGHOOKINFO));
    ok(TYPE_ALIGNMENT(*(PDEBUGHOOKINFO)0) == 4, "TYPE_ALIGNMENT(*(PDEBUGHOOKINFO)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PDEBUGHOOKINFO)0)); ok(sizeof(*(PDEBUGHOOKINFO)0) == 20, "sizeof(*(PDEBUGHOOKINFO)0) == %d (expected 20)\n", (int)sizeof(*(PDEBUGHOOKINFO)0));
}

static void layout_check_PDELETEITEMSTRUCT(void)
{
    ok(TYPE_ALIGNMENT(PDELETEITEMSTRUCT) == 4, "TYPE_ALIGNMENT(PDELETEITEMSTRUCT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PDELETEITEMSTRUCT)); ok(sizeof(PDELETEITEMSTRUCT) == 4, "sizeof(PDELETEITEMSTRUCT) == %d (expected 4)\n", (int)sizeof(PDELETEITEMSTRUCT));
    ok(TYPE_ALIGNMENT(*(PDELETEITEMSTRUCT)0) == 4, "TYPE_ALIGNMENT(*(PDELETEITEMSTRUCT)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PDELETEITEMSTRUCT)0)); ok(sizeof(*(PDELETEITEMSTRUCT)0) == 20, "sizeof(*(PDELETEITEMSTRUCT)0) == %d (expected 20)\n", (int)sizeof(*(PDELETEITEMSTRUCT)0));
}

static void layout_check_PDLGITEMTEMPLATEA(void)
{
    ok(TYPE_ALIGNMENT(PDLGITEMTEMPLATEA) == 4, "TYPE_ALIGNMENT(PDLGITEMTEMPLATEA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PDLGITEMTEMPLATEA)); ok(sizeof(PDLGITEMTEMPLATEA) == 4, "sizeof(PDLGITEMTEMPLATEA) == %d (expected 4)\n", (int)sizeof(PDLGITEMTEMPLATEA));
    ok(TYPE_ALIGNMENT(*(PDLGITEMTEMPLATEA)0) == 2, "TYPE_ALIGNMENT(*(PDLGITEMTEMPLATEA)0) == %d (expected 2)\n", (int)TYPE_ALIGNMENT(*(PDLGITEMTEMPLATEA)0)); ok(sizeof(*(PDLGITEMTEMPLATEA)0) == 18, "sizeof(*(PDLGITEMTEMPLATEA)0) == %d (expected 18)\n", (int)sizeof(*(PDLGITEMTEMPLATEA)0));
}

static void layout_check_PDLGITEMTEMPLATEW(void)
{
    ok(TYPE_ALIGNMENT(PDLGITEMTEMPLATEW) == 4, "TYPE_ALIGNMENT(PDLGITEMTEMPLATEW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PDLGITEMTEMPLATEW)); ok(sizeof(PDLGITEMTEMPLATEW) == 4, "sizeof(PDLGITEMTEMPLATEW) == %d (expected 4)\n", (int)sizeof(PDLGITEMTEMPLATEW));
    ok(TYPE_ALIGNMENT(*(PDLGITEMTEMPLATEW)0) == 2, "TYPE_ALIGNMENT(*(PDLGITEMTEMPLATEW)0) == %d (expected 2)\n", (int)TYPE_ALIGNMENT(*(PDLGITEMTEMPLATEW)0)); ok(sizeof(*(PDLGITEMTEMPLATEW)0) == 18, "sizeof(*(PDLGITEMTEMPLATEW)0) == %d (expected 18)\n", (int)sizeof(*(PDLGITEMTEMPLATEW)0));
}

static void layout_check_PDRAWITEMSTRUCT(void)
{
    ok(TYPE_ALIGNMENT(PDRAWITEMSTRUCT) == 4, "TYPE_ALIGNMENT(PDRAWITEMSTRUCT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PDRAWITEMSTRUCT)); ok(sizeof(PDRAWITEMSTRUCT) == 4, "sizeof(PDRAWITEMSTRUCT) == %d (expected 4)\n", (int)sizeof(PDRAWITEMSTRUCT));
    ok(TYPE_ALIGNMENT(*(PDRAWITEMSTRUCT)0) == 4, "TYPE_ALIGNMENT(*(PDRAWITEMSTRUCT)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PDRAWITEMSTRUCT)0)); ok(sizeof(*(PDRAWITEMSTRUCT)0) == 48, "sizeof(*(PDRAWITEMSTRUCT)0) == %d (expected 48)\n", (int)sizeof(*(PDRAWITEMSTRUCT)0));
}

static void layout_check_PEVENTMSG(void)
{
    ok(TYPE_ALIGNMENT(PEVENTMSG) == 4, "TYPE_ALIGNMENT(PEVENTMSG) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PEVENTMSG)); ok(sizeof(PEVENTMSG) == 4, "sizeof(PEVENTMSG) == %d (expected 4)\n", (int)sizeof(PEVENTMSG));
    ok(TYPE_ALIGNMENT(*(PEVENTMSG)0) == 4, "TYPE_ALIGNMENT(*(PEVENTMSG)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PEVENTMSG)0)); ok(sizeof(*(PEVENTMSG)0) == 20, "sizeof(*(PEVENTMSG)0) == %d (expected 20)\n", (int)sizeof(*(PEVENTMSG)0));
}

static void layout_check_PGUITHREADINFO(void)
{
    ok(TYPE_ALIGNMENT(PGUITHREADINFO) == 4, "TYPE_ALIGNMENT(PGUITHREADINFO) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PGUITHREADINFO)); ok(sizeof(PGUITHREADINFO) == 4, "sizeof(PGUITHREADINFO) == %d (expected 4)\n", (int)sizeof(PGUITHREADINFO));
    ok(TYPE_ALIGNMENT(*(PGUITHREADINFO)0) == 4, "TYPE_ALIGNMENT(*(PGUITHREADINFO)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PGUITHREADINFO)0)); ok(sizeof(*(PGUITHREADINFO)0) == 48, "sizeof(*(PGUITHREADINFO)0) == %d (expected 48)\n", (int)sizeof(*(PGUITHREADINFO)0));
}

static void layout_check_PHARDWAREHOOKSTRUCT(void)
{
    ok(TYPE_ALIGNMENT(PHARDWAREHOOKSTRUCT) == 4, "TYPE_ALIGNMENT(PHARDWAREHOOKSTRUCT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PHARDWAREHOOKSTRUCT)); ok(sizeof(PHARDWAREHOOKSTRUCT) == 4, "sizeof(PHARDWAREHOOKSTRUCT) == %d (expected 4)\n", (int)sizeof(PHARDWAREHOOKSTRUCT));
    ok(TYPE_ALIGNMENT(*(PHARDWAREHOOKSTRUCT)0) == 4, "TYPE_ALIGNMENT(*(PHARDWAREHOOKSTRUCT)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PHARDWAREHOOKSTRUCT)0)); ok(sizeof(*(PHARDWAREHOOKSTRUCT)0) == 16, "sizeof(*(PHARDWAREHOOKSTRUCT)0) == %d (expected 16)\n", (int)sizeof(*(PHARDWAREHOOKSTRUCT)0));
}

static void layout_check_PHARDWAREINPUT(void)
{
    ok(TYPE_ALIGNMENT(PHARDWAREINPUT) == 4, "TYPE_ALIGNMENT(PHARDWAREINPUT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PHARDWAREINPUT)); ok(sizeof(PHARDWAREINPUT) == 4, "sizeof(PHARDWAREINPUT) == %d (expected 4)\n", (int)sizeof(PHARDWAREINPUT));
    ok(TYPE_ALIGNMENT(*(PHARDWAREINPUT)0) == 4, "TYPE_ALIGNMENT(*(PHARDWAREINPUT)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PHARDWAREINPUT)0)); ok(sizeof(*(PHARDWAREINPUT)0) == 8, "sizeof(*(PHARDWAREINPUT)0) == %d (expected 8)\n", (int)sizeof(*(PHARDWAREINPUT)0));
}

static void layout_check_PHDEVNOTIFY(void)
{
    ok(TYPE_ALIGNMENT(PHDEVNOTIFY) == 4, "TYPE_ALIGNMENT(PHDEVNOTIFY) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PHDEVNOTIFY)); ok(sizeof(PHDEVNOTIFY) == 4, "sizeof(PHDEVNOTIFY) == %d (expected 4)\n", (int)sizeof(PHDEVNOTIFY));
    ok(TYPE_ALIGNMENT(*(PHDEVNOTIFY)0) == 4, "TYPE_ALIGNMENT(*(PHDEVNOTIFY)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PHDEVNOTIFY)0)); ok(sizeof(*(PHDEVNOTIFY)0) == 4, "sizeof(*(PHDEVNOTIFY)0) == %d (expected 4)\n", (int)sizeof(*(PHDEVNOTIFY)0));
}

static void layout_check_PHELPWININFOA(void)
{
    ok(TYPE_ALIGNMENT(PHELPWININFOA) == 4, "TYPE_ALIGNMENT(PHELPWININFOA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PHELPWININFOA)); ok(sizeof(PHELPWININFOA) == 4, "sizeof(PHELPWININFOA) == %d (expected 4)\n", (int)sizeof(PHELPWININFOA));
    ok(TYPE_ALIGNMENT(*(PHELPWININFOA)0) == 4, "TYPE_ALIGNMENT(*(PHELPWININFOA)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PHELPWININFOA)0)); ok(sizeof(*(PHELPWININFOA)0) == 28, "sizeof(*(PHELPWININFOA)0) == %d (expected 28)\n", (int)sizeof(*(PHELPWININFOA)0));
}

static void layout_check_PHELPWININFOW(void)
{
    ok(TYPE_ALIGNMENT(PHELPWININFOW) == 4, "TYPE_ALIGNMENT(PHELPWININFOW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PHELPWININFOW)); ok(sizeof(PHELPWININFOW) == 4, "sizeof(PHELPWININFOW) == %d (expected 4)\n", (int)sizeof(PHELPWININFOW));
    ok(TYPE_ALIGNMENT(*(PHELPWININFOW)0) == 4, "TYPE_ALIGNMENT(*(PHELPWININFOW)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PHELPWININFOW)0)); ok(sizeof(*(PHELPWININFOW)0) == 28, "sizeof(*(PHELPWININFOW)0) == %d (expected 28)\n", (int)sizeof(*(PHELPWININFOW)0));
}

static void layout_check_PICONINFO(void)
{
    ok(TYPE_ALIGNMENT(PICONINFO) == 4, "TYPE_ALIGNMENT(PICONINFO) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PICONINFO)); ok(sizeof(PICONINFO) == 4, "sizeof(PICONINFO) == %d (expected 4)\n", (int)sizeof(PICONINFO));
    ok(TYPE_ALIGNMENT(*(PICONINFO)0) == 4, "TYPE_ALIGNMENT(*(PICONINFO)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PICONINFO)0)); ok(sizeof(*(PICONINFO)0) == 20, "sizeof(*(PICONINFO)0) == %d (expected 20)\n", (int)sizeof(*(PICONINFO)0));
}

static void layout_check_PICONMETRICSA(void)
{
    ok(TYPE_ALIGNMENT(PICONMETRICSA) == 4, "TYPE_ALIGNMENT(PICONMETRICSA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PICONMETRICSA)); ok(sizeof(PICONMETRICSA) == 4, "sizeof(PICONMETRICSA) == %d (expected 4)\n", (int)sizeof(PICONMETRICSA));
    ok(TYPE_ALIGNMENT(*(PICONMETRICSA)0) == 4, "TYPE_ALIGNMENT(*(PICONMETRICSA)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PICONMETRICSA)0)); ok(sizeof(*(PICONMETRICSA)0) == 76, "sizeof(*(PICONMETRICSA)0) == %d (expected 76)\n", (int)sizeof(*(PICONMETRICSA)0));
}

static void layout_check_PICONMETRICSW(void)
{
    ok(TYPE_ALIGNMENT(PICONMETRICSW) == 4, "TYPE_ALIGNMENT(PICONMETRICSW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PICONMETRICSW)); ok(sizeof(PICONMETRICSW) == 4, "sizeof(PICONMETRICSW) == %d (expected 4)\n", (int)sizeof(PICONMETRICSW));
    ok(TYPE_ALIGNMENT(*(PICONMETRICSW)0) == 4, "TYPE_ALIGNMENT(*(PICONMETRICSW)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PICONMETRICSW)0)); ok(sizeof(*(PICONMETRICSW)0) == 108, "sizeof(*(PICONMETRICSW)0) == %d (expected 108)\n", (int)sizeof(*(PICONMETRICSW)0));
}

static void layout_check_PINPUT(void)
{
    ok(TYPE_ALIGNMENT(PINPUT) == 4, "TYPE_ALIGNMENT(PINPUT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PINPUT)); ok(sizeof(PINPUT) == 4, "sizeof(PINPUT) == %d (expected 4)\n", (int)sizeof(PINPUT));
}

static void layout_check_PKBDLLHOOKSTRUCT(void)
{
    ok(TYPE_ALIGNMENT(PKBDLLHOOKSTRUCT) == 4, "TYPE_ALIGNMENT(PKBDLLHOOKSTRUCT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PKBDLLHOOKSTRUCT)); ok(sizeof(PKBDLLHOOKSTRUCT) == 4, "sizeof(PKBDLLHOOKSTRUCT) == %d (expected 4)\n", (int)sizeof(PKBDLLHOOKSTRUCT));
    ok(TYPE_ALIGNMENT(*(PKBDLLHOOKSTRUCT)0) == 4, "TYPE_ALIGNMENT(*(PKBDLLHOOKSTRUCT)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PKBDLLHOOKSTRUCT)0)); ok(sizeof(*(PKBDLLHOOKSTRUCT)0) == 20, "sizeof(*(PKBDLLHOOKSTRUCT)0) == %d (expected 20)\n", (int)sizeof(*(PKBDLLHOOKSTRUCT)0));
}

static void layout_check_PKEYBDINPUT(void)
{
    ok(TYPE_ALIGNMENT(PKEYBDINPUT) == 4, "TYPE_ALIGNMENT(PKEYBDINPUT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PKEYBDINPUT)); ok(sizeof(PKEYBDINPUT) == 4, "sizeof(PKEYBDINPUT) == %d (expected 4)\n", (int)sizeof(PKEYBDINPUT));
    ok(TYPE_ALIGNMENT(*(PKEYBDINPUT)0) == 4, "TYPE_ALIGNMENT(*(PKEYBDINPUT)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PKEYBDINPUT)0)); ok(sizeof(*(PKEYBDINPUT)0) == 16, "sizeof(*(PKEYBDINPUT)0) == %d (expected 16)\n", (int)sizeof(*(PKEYBDINPUT)0));
}

static void layout_check_PMDINEXTMENU(void)
{
    ok(TYPE_ALIGNMENT(PMDINEXTMENU) == 4, "TYPE_ALIGNMENT(PMDINEXTMENU) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PMDINEXTMENU)); ok(sizeof(PMDINEXTMENU) == 4, "sizeof(PMDINEXTMENU) == %d (expected 4)\n", (int)sizeof(PMDINEXTMENU));
    ok(TYPE_ALIGNMENT(*(PMDINEXTMENU)0) == 4, "TYPE_ALIGNMENT(*(PMDINEXTMENU)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PMDINEXTMENU)0)); ok(sizeof(*(PMDINEXTMENU)0) == 12, "sizeof(*(PMDINEXTMENU)0) == %d (expected 12)\n", (int)sizeof(*(PMDINEXTMENU)0));
}

static void layout_check_PMEASUREITEMSTRUCT(void)
{
    ok(TYPE_ALIGNMENT(PMEASUREITEMSTRUCT) == 4, "TYPE_ALIGNMENT(PMEASUREITEMSTRUCT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PMEASUREITEMSTRUCT)); ok(sizeof(PMEASUREITEMSTRUCT) == 4, "sizeof(PMEASUREITEMSTRUCT) == %d (expected 4)\n", (int)sizeof(PMEASUREITEMSTRUCT));
    ok(TYPE_ALIGNMENT(*(PMEASUREITEMSTRUCT)0) == 4, "TYPE_ALIGNMENT(*(PMEASUREITEMSTRUCT)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PMEASUREITEMSTRUCT)0)); ok(sizeof(*(PMEASUREITEMSTRUCT)0) == 24, "sizeof(*(PMEASUREITEMSTRUCT)0) == %d (expected 24)\n", (int)sizeof(*(PMEASUREITEMSTRUCT)0));
}

static void layout_check_PMENUITEMTEMPLATE(void)
{
    ok(TYPE_ALIGNMENT(PMENUITEMTEMPLATE) == 4, "TYPE_ALIGNMENT(PMENUITEMTEMPLATE) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PMENUITEMTEMPLATE)); ok(sizeof(PMENUITEMTEMPLATE) == 4, "sizeof(PMENUITEMTEMPLATE) == %d (expected 4)\n", (int)sizeof(PMENUITEMTEMPLATE));
    ok(TYPE_ALIGNMENT(*(PMENUITEMTEMPLATE)0) == 2, "TYPE_ALIGNMENT(*(PMENUITEMTEMPLATE)0) == %d (expected 2)\n", (int)TYPE_ALIGNMENT(*(PMENUITEMTEMPLATE)0)); ok(sizeof(*(PMENUITEMTEMPLATE)0) == 6, "sizeof(*(PMENUITEMTEMPLATE)0) == %d (expected 6)\n", (int)sizeof(*(PMENUITEMTEMPLATE)0));
}

static void layout_check_PMENUITEMTEMPLATEHEADER(void)
{
    ok(TYPE_ALIGNMENT(PMENUITEMTEMPLATEHEADER) == 4, "TYPE_ALIGNMENT(PMENUITEMTEMPLATEHEADER) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PMENUITEMTEMPLATEHEADER)); ok(sizeof(PMENUITEMTEMPLATEHEADER) == 4, "sizeof(PMENUITEMTEMPLATEHEADER) == %d (expected 4)\n", (int)sizeof(PMENUITEMTEMPLATEHEADER));
    ok(TYPE_ALIGNMENT(*(PMENUITEMTEMPLATEHEADER)0) == 2, "TYPE_ALIGNMENT(*(PMENUITEMTEMPLATEHEADER)0) == %d (expected 2)\n", (int)TYPE_ALIGNMENT(*(PMENUITEMTEMPLATEHEADER)0)); ok(sizeof(*(PMENUITEMTEMPLATEHEADER)0) == 4, "sizeof(*(PMENUITEMTEMPLATEHEADER)0) == %d (expected 4)\n", (int)sizeof(*(PMENUITEMTEMPLATEHEADER)0));
}

static void layout_check_PMINIMIZEDMETRICS(void)
{
    ok(TYPE_ALIGNMENT(PMINIMIZEDMETRICS) == 4, "TYPE_ALIGNMENT(PMINIMIZEDMETRICS) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PMINIMIZEDMETRICS)); ok(sizeof(PMINIMIZEDMETRICS) == 4, "sizeof(PMINIMIZEDMETRICS) == %d (expected 4)\n", (int)sizeof(PMINIMIZEDMETRICS));
    ok(TYPE_ALIGNMENT(*(PMINIMIZEDMETRICS)0) == 4, "TYPE_ALIGNMENT(*(PMINIMIZEDMETRICS)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PMINIMIZEDMETRICS)0)); ok(sizeof(*(PMINIMIZEDMETRICS)0) == 20, "sizeof(*(PMINIMIZEDMETRICS)0) == %d (expected 20)\n", (int)sizeof(*(PMINIMIZEDMETRICS)0));
}

static void layout_check_PMINMAXINFO(void)
{
    ok(TYPE_ALIGNMENT(PMINMAXINFO) == 4, "TYPE_ALIGNMENT(PMINMAXINFO) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PMINMAXINFO)); ok(sizeof(PMINMAXINFO) == 4, "sizeof(PMINMAXINFO) == %d (expected 4)\n", (int)sizeof(PMINMAXINFO));
    ok(TYPE_ALIGNMENT(*(PMINMAXINFO)0) == 4, "TYPE_ALIGNMENT(*(PMINMAXINFO)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PMINMAXINFO)0)); ok(sizeof(*(PMINMAXINFO)0) == 40, "sizeof(*(PMINMAXINFO)0) == %d (expected 40)\n", (int)sizeof(*(PMINMAXINFO)0));
}

static void layout_check_PMOUSEHOOKSTRUCT(void)
{
    ok(TYPE_ALIGNMENT(PMOUSEHOOKSTRUCT) == 4, "TYPE_ALIGNMENT(PMOUSEHOOKSTRUCT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PMOUSEHOOKSTRUCT)); ok(sizeof(PMOUSEHOOKSTRUCT) == 4, "sizeof(PMOUSEHOOKSTRUCT) == %d (expected 4)\n", (int)sizeof(PMOUSEHOOKSTRUCT));
    ok(TYPE_ALIGNMENT(*(PMOUSEHOOKSTRUCT)0) == 4, "TYPE_ALIGNMENT(*(PMOUSEHOOKSTRUCT)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PMOUSEHOOKSTRUCT)0)); ok(sizeof(*(PMOUSEHOOKSTRUCT)0) == 20, "sizeof(*(PMOUSEHOOKSTRUCT)0) == %d (expected 20)\n", (int)sizeof(*(PMOUSEHOOKSTRUCT)0));
}

static void layout_check_PMOUSEINPUT(void)
{
    ok(TYPE_ALIGNMENT(PMOUSEINPUT) == 4, "TYPE_ALIGNMENT(PMOUSEINPUT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PMOUSEINPUT)); ok(sizeof(PMOUSEINPUT) == 4, "sizeof(PMOUSEINPUT) == %d (expected 4)\n", (int)sizeof(PMOUSEINPUT));
    ok(TYPE_ALIGNMENT(*(PMOUSEINPUT)0) == 4, "TYPE_ALIGNMENT(*(PMOUSEINPUT)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PMOUSEINPUT)0)); ok(sizeof(*(PMOUSEINPUT)0) == 24, "sizeof(*(PMOUSEINPUT)0) == %d (expected 24)\n", (int)sizeof(*(PMOUSEINPUT)0));
}

static void layout_check_PMSG(void)
{
    ok(TYPE_ALIGNMENT(PMSG) == 4, "TYPE_ALIGNMENT(PMSG) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PMSG)); ok(sizeof(PMSG) == 4, "sizeof(PMSG) == %d (expected 4)\n", (int)sizeof(PMSG));
    ok(TYPE_ALIGNMENT(*(PMSG)0) == 4, "TYPE_ALIGNMENT(*(PMSG)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PMSG)0)); ok(sizeof(*(PMSG)0) == 28, "sizeof(*(PMSG)0) == %d (expected 28)\n", (int)sizeof(*(PMSG)0));
}

static void layout_check_PMSGBOXPARAMSA(void)
{
    ok(TYPE_ALIGNMENT(PMSGBOXPARAMSA) == 4, "TYPE_ALIGNMENT(PMSGBOXPARAMSA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PMSGBOXPARAMSA)); ok(sizeof(PMSGBOXPARAMSA) == 4, "sizeof(PMSGBOXPARAMSA) == %d (expected 4)\n", (int)sizeof(PMSGBOXPARAMSA));
    ok(TYPE_ALIGNMENT(*(PMSGBOXPARAMSA)0) == 4, "TYPE_ALIGNMENT(*(PMSGBOXPARAMSA)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PMSGBOXPARAMSA)0)); ok(sizeof(*(PMSGBOXPARAMSA)0) == 40, "sizeof(*(PMSGBOXPARAMSA)0) == %d (expected 40)\n", (int)sizeof(*(PMSGBOXPARAMSA)0));
}

static void layout_check_PMSGBOXPARAMSW(void)
{
    ok(TYPE_ALIGNMENT(PMSGBOXPARAMSW) == 4, "TYPE_ALIGNMENT(PMSGBOXPARAMSW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PMSGBOXPARAMSW)); ok(sizeof(PMSGBOXPARAMSW) == 4, "sizeof(PMSGBOXPARAMSW) == %d (expected 4)\n", (int)sizeof(PMSGBOXPARAMSW));
    ok(TYPE_ALIGNMENT(*(PMSGBOXPARAMSW)0) == 4, "TYPE_ALIGNMENT(*(PMSGBOXPARAMSW)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PMSGBOXPARAMSW)0)); ok(sizeof(*(PMSGBOXPARAMSW)0) == 40, "sizeof(*(PMSGBOXPARAMSW)0) == %d (expected 40)\n", (int)sizeof(*(PMSGBOXPARAMSW)0));
}

static void layout_check_PMSLLHOOKSTRUCT(void)
{
    ok(TYPE_ALIGNMENT(PMSLLHOOKSTRUCT) == 4, "TYPE_ALIGNMENT(PMSLLHOOKSTRUCT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PMSLLHOOKSTRUCT)); ok(sizeof(PMSLLHOOKSTRUCT) == 4, "sizeof(PMSLLHOOKSTRUCT) == %d (expected 4)\n", (int)sizeof(PMSLLHOOKSTRUCT));
    ok(TYPE_ALIGNMENT(*(PMSLLHOOKSTRUCT)0) == 4, "TYPE_ALIGNMENT(*(PMSLLHOOKSTRUCT)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PMSLLHOOKSTRUCT)0)); ok(sizeof(*(PMSLLHOOKSTRUCT)0) == 24, "sizeof(*(PMSLLHOOKSTRUCT)0) == %d (expected 24)\n", (int)sizeof(*(PMSLLHOOKSTRUCT)0));
}

static void layout_check_PMULTIKEYHELPA(void)
{
    ok(TYPE_ALIGNMENT(PMULTIKEYHELPA) == 4, "TYPE_ALIGNMENT(PMULTIKEYHELPA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PMULTIKEYHELPA)); ok(sizeof(PMULTIKEYHELPA) == 4, "sizeof(PMULTIKEYHELPA) == %d (expected 4)\n", (int)sizeof(PMULTIKEYHELPA));
    ok(TYPE_ALIGNMENT(*(PMULTIKEYHELPA)0) == 4, "TYPE_ALIGNMENT(*(PMULTIKEYHELPA)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PMULTIKEYHELPA)0)); ok(sizeof(*(PMULTIKEYHELPA)0) == 8, "sizeof(*(PMULTIKEYHELPA)0) == %d (expected 8)\n", (int)sizeof(*(PMULTIKEYHELPA)0));
}

static void layout_check_PMULTIKEYHELPW(void)
{
    ok(TYPE_ALIGNMENT(PMULTIKEYHELPW) == 4, "TYPE_ALIGNMENT(PMULTIKEYHELPW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PMULTIKEYHELPW)); ok(sizeof(PMULTIKEYHELPW) == 4, "sizeof(PMULTIKEYHELPW) == %d (expected 4)\n", (int)sizeof(PMULTIKEYHELPW));
    ok(TYPE_ALIGNMENT(*(PMULTIKEYHELPW)0) == 4, "TYPE_ALIGNMENT(*(PMULTIKEYHELPW)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PMULTIKEYHELPW)0)); ok(sizeof(*(PMULTIKEYHELPW)0) == 8, "sizeof(*(PMULTIKEYHELPW)0) == %d (expected 8)\n", (int)sizeof(*(PMULTIKEYHELPW)0));
}

static void layout_check_PNONCLIENTMETRICSA(void)
{
    ok(TYPE_ALIGNMENT(PNONCLIENTMETRICSA) == 4, "TYPE_ALIGNMENT(PNONCLIENTMETRICSA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PNONCLIENTMETRICSA)); ok(sizeof(PNONCLIENTMETRICSA) == 4, "sizeof(PNONCLIENTMETRICSA) == %d (expected 4)\n", (int)sizeof(PNONCLIENTMETRICSA));
    ok(TYPE_ALIGNMENT(*(PNONCLIENTMETRICSA)0) == 4, "TYPE_ALIGNMENT(*(PNONCLIENTMETRICSA)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PNONCLIENTMETRICSA)0)); ok(sizeof(*(PNONCLIENTMETRICSA)0) == 340, "sizeof(*(PNONCLIENTMETRICSA)0) == %d (expected 340)\n", (int)sizeof(*(PNONCLIENTMETRICSA)0));
}

static void layout_check_PNONCLIENTMETRICSW(void)
{
    ok(TYPE_ALIGNMENT(PNONCLIENTMETRICSW) == 4, "TYPE_ALIGNMENT(PNONCLIENTMETRICSW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PNONCLIENTMETRICSW)); ok(sizeof(PNONCLIENTMETRICSW) == 4, "sizeof(PNONCLIENTMETRICSW) == %d (expected 4)\n", (int)sizeof(PNONCLIENTMETRICSW));
    ok(TYPE_ALIGNMENT(*(PNONCLIENTMETRICSW)0) == 4, "TYPE_ALIGNMENT(*(PNONCLIENTMETRICSW)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PNONCLIENTMETRICSW)0)); ok(sizeof(*(PNONCLIENTMETRICSW)0) == 500, "sizeof(*(PNONCLIENTMETRICSW)0) == %d (expected 500)\n", (int)sizeof(*(PNONCLIENTMETRICSW)0));
}

static void layout_check_PPAINTSTRUCT(void)
{
    ok(TYPE_ALIGNMENT(PPAINTSTRUCT) == 4, "TYPE_ALIGNMENT(PPAINTSTRUCT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PPAINTSTRUCT)); ok(sizeof(PPAINTSTRUCT) == 4, "sizeof(PPAINTSTRUCT) == %d (expected 4)\n", (int)sizeof(PPAINTSTRUCT));
    ok(TYPE_ALIGNMENT(*(PPAINTSTRUCT)0) == 4, "TYPE_ALIGNMENT(*(PPAINTSTRUCT)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PPAINTSTRUCT)0)); ok(sizeof(*(PPAINTSTRUCT)0) == 64, "sizeof(*(PPAINTSTRUCT)0) == %d (expected 64)\n", (int)sizeof(*(PPAINTSTRUCT)0));
}

static void layout_check_PROPENUMPROCA(void)
{
    ok(TYPE_ALIGNMENT(PROPENUMPROCA) == 4, "TYPE_ALIGNMENT(PROPENUMPROCA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PROPENUMPROCA)); ok(sizeof(PROPENUMPROCA) == 4, "sizeof(PROPENUMPROCA) == %d (expected 4)\n", (int)sizeof(PROPENUMPROCA));
}

static void layout_check_PROPENUMPROCEXA(void)
{
    ok(TYPE_ALIGNMENT(PROPENUMPROCEXA) == 4, "TYPE_ALIGNMENT(PROPENUMPROCEXA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PROPENUMPROCEXA)); ok(sizeof(PROPENUMPROCEXA) == 4, "sizeof(PROPENUMPROCEXA) == %d (expected 4)\n", (int)sizeof(PROPENUMPROCEXA));
}

static void layout_check_PROPENUMPROCEXW(void)
{
    ok(TYPE_ALIGNMENT(PROPENUMPROCEXW) == 4, "TYPE_ALIGNMENT(PROPENUMPROCEXW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PROPENUMPROCEXW)); ok(sizeof(PROPENUMPROCEXW) == 4, "sizeof(PROPENUMPROCEXW) == %d (expected 4)\n", (int)sizeof(PROPENUMPROCEXW));
}

static void layout_check_PROPENUMPROCW(void)
{
    ok(TYPE_ALIGNMENT(PROPENUMPROCW) == 4, "TYPE_ALIGNMENT(PROPENUMPROCW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PROPENUMPROCW)); ok(sizeof(PROPENUMPROCW) == 4, "sizeof(PROPENUMPROCW) == %d (expected 4)\n", (int)sizeof(PROPENUMPROCW));
}

static void layout_check_PWINDOWINFO(void)
{
    ok(TYPE_ALIGNMENT(PWINDOWINFO) == 4, "TYPE_ALIGNMENT(PWINDOWINFO) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PWINDOWINFO)); ok(sizeof(PWINDOWINFO) == 4, "sizeof(PWINDOWINFO) == %d (expected 4)\n", (int)sizeof(PWINDOWINFO));
}

static void layout_check_PWINDOWPLACEMENT(void)
{
    ok(TYPE_ALIGNMENT(PWINDOWPLACEMENT) == 4, "TYPE_ALIGNMENT(PWINDOWPLACEMENT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PWINDOWPLACEMENT)); ok(sizeof(PWINDOWPLACEMENT) == 4, "sizeof(PWINDOWPLACEMENT) == %d (expected 4)\n", (int)sizeof(PWINDOWPLACEMENT));
    ok(TYPE_ALIGNMENT(*(PWINDOWPLACEMENT)0) == 4, "TYPE_ALIGNMENT(*(PWINDOWPLACEMENT)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PWINDOWPLACEMENT)0)); ok(sizeof(*(PWINDOWPLACEMENT)0) == 44, "sizeof(*(PWINDOWPLACEMENT)0) == %d (expected 44)\n", (int)sizeof(*(PWINDOWPLACEMENT)0));
}

static void layout_check_PWINDOWPOS(void)
{
    ok(TYPE_ALIGNMENT(PWINDOWPOS) == 4, "TYPE_ALIGNMENT(PWINDOWPOS) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PWINDOWPOS)); ok(sizeof(PWINDOWPOS) == 4, "sizeof(PWINDOWPOS) == %d (expected 4)\n", (int)sizeof(PWINDOWPOS));
    ok(TYPE_ALIGNMENT(*(PWINDOWPOS)0) == 4, "TYPE_ALIGNMENT(*(PWINDOWPOS)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PWINDOWPOS)0)); ok(sizeof(*(PWINDOWPOS)0) == 28, "sizeof(*(PWINDOWPOS)0) == %d (expected 28)\n", (int)sizeof(*(PWINDOWPOS)0));
}

static void layout_check_PWNDCLASSA(void)
{
    ok(TYPE_ALIGNMENT(PWNDCLASSA) == 4, "TYPE_ALIGNMENT(PWNDCLASSA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PWNDCLASSA)); ok(sizeof(PWNDCLASSA) == 4, "sizeof(PWNDCLASSA) == %d (expected 4)\n", (int)sizeof(PWNDCLASSA));
    ok(TYPE_ALIGNMENT(*(PWNDCLASSA)0) == 4, "TYPE_ALIGNMENT(*(PWNDCLASSA)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PWNDCLASSA)0)); ok(sizeof(*(PWNDCLASSA)0) == 40, "sizeof(*(PWNDCLASSA)0) == %d (expected 40)\n", (int)sizeof(*(PWNDCLASSA)0));
}

static void layout_check_PWNDCLASSEXA(void)
{
    ok(TYPE_ALIGNMENT(PWNDCLASSEXA) == 4, "TYPE_ALIGNMENT(PWNDCLASSEXA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PWNDCLASSEXA)); ok(sizeof(PWNDCLASSEXA) == 4, "sizeof(PWNDCLASSEXA) == %d (expected 4)\n", (int)sizeof(PWNDCLASSEXA));
    ok(TYPE_ALIGNMENT(*(PWNDCLASSEXA)0) == 4, "TYPE_ALIGNMENT(*(PWNDCLASSEXA)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PWNDCLASSEXA)0)); ok(sizeof(*(PWNDCLASSEXA)0) == 48, "sizeof(*(PWNDCLASSEXA)0) == %d (expected 48)\n", (int)sizeof(*(PWNDCLASSEXA)0));
}

static void layout_check_PWNDCLASSEXW(void)
{
    ok(TYPE_ALIGNMENT(PWNDCLASSEXW) == 4, "TYPE_ALIGNMENT(PWNDCLASSEXW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PWNDCLASSEXW)); ok(sizeof(PWNDCLASSEXW) == 4, "sizeof(PWNDCLASSEXW) == %d (expected 4)\n", (int)sizeof(PWNDCLASSEXW));
    ok(TYPE_ALIGNMENT(*(PWNDCLASSEXW)0) == 4, "TYPE_ALIGNMENT(*(PWNDCLASSEXW)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PWNDCLASSEXW)0)); ok(sizeof(*(PWNDCLASSEXW)0) == 48, "sizeof(*(PWNDCLASSEXW)0) == %d (expected 48)\n", (int)sizeof(*(PWNDCLASSEXW)0));
}

static void layout_check_PWNDCLASSW(void)
{
    ok(TYPE_ALIGNMENT(PWNDCLASSW) == 4, "TYPE_ALIGNMENT(PWNDCLASSW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PWNDCLASSW)); ok(sizeof(PWNDCLASSW) == 4, "sizeof(PWNDCLASSW) == %d (expected 4)\n", (int)sizeof(PWNDCLASSW));
    ok(TYPE_ALIGNMENT(*(PWNDCLASSW)0) == 4, "TYPE_ALIGNMENT(*(PWNDCLASSW)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PWNDCLASSW)0)); ok(sizeof(*(PWNDCLASSW)0) == 40, "sizeof(*(PWNDCLASSW)0) == %d (expected 40)\n", (int)sizeof(*(PWNDCLASSW)0));
}

static void layout_check_SCROLLINFO(void)
{
    ok(TYPE_ALIGNMENT(SCROLLINFO) == 4, "TYPE_ALIGNMENT(SCROLLINFO) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(SCROLLINFO)); ok(sizeof(SCROLLINFO) == 28, "sizeof(SCROLLINFO) == %d (expected 28)\n", (int)sizeof(SCROLLINFO));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(SCROLLINFO, cbSize) == 4, "FIELD_ALIGNMENT(SCROLLINFO, cbSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SCROLLINFO, cbSize)); ok(FIELD_OFFSET(SCROLLINFO, cbSize) == 0, "FIELD_OFFSET(SCROLLINFO, cbSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(SCROLLINFO, cbSize));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(SCROLLINFO, fMask) == 4, "FIELD_ALIGNMENT(SCROLLINFO, fMask) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SCROLLINFO, fMask)); ok(FIELD_OFFSET(SCROLLINFO, fMask) == 4, "FIELD_OFFSET(SCROLLINFO, fMask) == %ld (expected 4)\n", (long)FIELD_OFFSET(SCROLLINFO, fMask));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(SCROLLINFO, nMin) == 4, "FIELD_ALIGNMENT(SCROLLINFO, nMin) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SCROLLINFO, nMin)); ok(FIELD_OFFSET(SCROLLINFO, nMin) == 8, "FIELD_OFFSET(SCROLLINFO, nMin) == %ld (expected 8)\n", (long)FIELD_OFFSET(SCROLLINFO, nMin));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(SCROLLINFO, nMax) == 4, "FIELD_ALIGNMENT(SCROLLINFO, nMax) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SCROLLINFO, nMax)); ok(FIELD_OFFSET(SCROLLINFO, nMax) == 12, "FIELD_OFFSET(SCROLLINFO, nMax) == %ld (expected 12)\n", (long)FIELD_OFFSET(SCROLLINFO, nMax));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(SCROLLINFO, nPage) == 4, "FIELD_ALIGNMENT(SCROLLINFO, nPage) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SCROLLINFO, nPage)); ok(FIELD_OFFSET(SCROLLINFO, nPage) == 16, "FIELD_OFFSET(SCROLLINFO, nPage) == %ld (expected 16)\n", (long)FIELD_OFFSET(SCROLLINFO, nPage));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(SCROLLINFO, nPos) == 4, "FIELD_ALIGNMENT(SCROLLINFO, nPos) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SCROLLINFO, nPos)); ok(FIELD_OFFSET(SCROLLINFO, nPos) == 20, "FIELD_OFFSET(SCROLLINFO, nPos) == %ld (expected 20)\n", (long)FIELD_OFFSET(SCROLLINFO, nPos));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(SCROLLINFO, nTrackPos) == 4, "FIELD_ALIGNMENT(SCROLLINFO, nTrackPos) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SCROLLINFO, nTrackPos)); ok(FIELD_OFFSET(SCROLLINFO, nTrackPos) == 24, "FIELD_OFFSET(SCROLLINFO, nTrackPos) == %ld (expected 24)\n", (long)FIELD_OFFSET(SCROLLINFO, nTrackPos));
}

static void layout_check_SENDASYNCPROC(void)
{
    ok(TYPE_ALIGNMENT(SENDASYNCPROC) == 4, "TYPE_ALIGNMENT(SENDASYNCPROC) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(SENDASYNCPROC)); ok(sizeof(SENDASYNCPROC) == 4, "sizeof(SENDASYNCPROC) == %d (expected 4)\n", (int)sizeof(SENDASYNCPROC));
}

static void layout_check_SERIALKEYSA(void)
{
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(SERIALKEYSA, cbSize) == 4, "FIELD_ALIGNMENT(SERIALKEYSA, cbSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SERIALKEYSA, cbSize)); ok(FIELD_OFFSET(SERIALKEYSA, cbSize) == 0, "FIELD_OFFSET(SERIALKEYSA, cbSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(SERIALKEYSA, cbSize));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(SERIALKEYSA, dwFlags) == 4, "FIELD_ALIGNMENT(SERIALKEYSA, dwFlags) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SERIALKEYSA, dwFlags)); ok(FIELD_OFFSET(SERIALKEYSA, dwFlags) == 4, "FIELD_OFFSET(SERIALKEYSA, dwFlags) == %ld (expected 4)\n", (long)FIELD_OFFSET(SERIALKEYSA, dwFlags));
}

static void layout_check_SERIALKEYSW(void)
{
    ok(TYPE_ALIGNMENT(SERIALKEYSW) == 4, "TYPE_ALIGNMENT(SERIALKEYSW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(SERIALKEYSW)); ok(sizeof(SERIALKEYSW) == 28, "sizeof(SERIALKEYSW) == %d (expected 28)\n", (int)sizeof(SERIALKEYSW));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(SERIALKEYSW, cbSize) == 4, "FIELD_ALIGNMENT(SERIALKEYSW, cbSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SERIALKEYSW, cbSize)); ok(FIELD_OFFSET(SERIALKEYSW, cbSize) == 0, "FIELD_OFFSET(SERIALKEYSW, cbSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(SERIALKEYSW, cbSize));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(SERIALKEYSW, dwFlags) == 4, "FIELD_ALIGNMENT(SERIALKEYSW, dwFlags) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SERIALKEYSW, dwFlags)); ok(FIELD_OFFSET(SERIALKEYSW, dwFlags) == 4, "FIELD_OFFSET(SERIALKEYSW, dwFlags) == %ld (expected 4)\n", (long)FIELD_OFFSET(SERIALKEYSW, dwFlags));
    ok(sizeof(LPWSTR) == 4, "sizeof(LPWSTR) == %d (expected 4)\n", (int)sizeof(LPWSTR)); ok(FIELD_ALIGNMENT(SERIALKEYSW, lpszActivePort) == 4, "FIELD_ALIGNMENT(SERIALKEYSW, lpszActivePort) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SERIALKEYSW, lpszActivePort)); ok(FIELD_OFFSET(SERIALKEYSW, lpszActivePort) == 8, "FIELD_OFFSET(SERIALKEYSW, lpszActivePort) == %ld (expected 8)\n", (long)FIELD_OFFSET(SERIALKEYSW, lpszActivePort));
    ok(sizeof(LPWSTR) == 4, "sizeof(LPWSTR) == %d (expected 4)\n", (int)sizeof(LPWSTR)); ok(FIELD_ALIGNMENT(SERIALKEYSW, lpszPort) == 4, "FIELD_ALIGNMENT(SERIALKEYSW, lpszPort) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SERIALKEYSW, lpszPort)); ok(FIELD_OFFSET(SERIALKEYSW, lpszPort) == 12, "FIELD_OFFSET(SERIALKEYSW, lpszPort) == %ld (expected 12)\n", (long)FIELD_OFFSET(SERIALKEYSW, lpszPort));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(SERIALKEYSW, iBaudRate) == 4, "FIELD_ALIGNMENT(SERIALKEYSW, iBaudRate) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SERIALKEYSW, iBaudRate)); ok(FIELD_OFFSET(SERIALKEYSW, iBaudRate) == 16, "FIELD_OFFSET(SERIALKEYSW, iBaudRate) == %ld (expected 16)\n", (long)FIELD_OFFSET(SERIALKEYSW, iBaudRate));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(SERIALKEYSW, iPortState) == 4, "FIELD_ALIGNMENT(SERIALKEYSW, iPortState) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SERIALKEYSW, iPortState)); ok(FIELD_OFFSET(SERIALKEYSW, iPortState) == 20, "FIELD_OFFSET(SERIALKEYSW, iPortState) == %ld (expected 20)\n", (long)FIELD_OFFSET(SERIALKEYSW, iPortState));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(SERIALKEYSW, iActive) == 4, "FIELD_ALIGNMENT(SERIALKEYSW, iActive) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SERIALKEYSW, iActive)); ok(FIELD_OFFSET(SERIALKEYSW, iActive) == 24, "FIELD_OFFSET(SERIALKEYSW, iActive) == %ld (expected 24)\n", (long)FIELD_OFFSET(SERIALKEYSW, iActive));
}

static void layout_check_SOUNDSENTRYA(void)
{
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(SOUNDSENTRYA, cbSize) == 4, "FIELD_ALIGNMENT(SOUNDSENTRYA, cbSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SOUNDSENTRYA, cbSize)); ok(FIELD_OFFSET(SOUNDSENTRYA, cbSize) == 0, "FIELD_OFFSET(SOUNDSENTRYA, cbSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(SOUNDSENTRYA, cbSize));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(SOUNDSENTRYA, dwFlags) == 4, "FIELD_ALIGNMENT(SOUNDSENTRYA, dwFlags) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SOUNDSENTRYA, dwFlags)); ok(FIELD_OFFSET(SOUNDSENTRYA, dwFlags) == 4, "FIELD_OFFSET(SOUNDSENTRYA, dwFlags) == %ld (expected 4)\n", (long)FIELD_OFFSET(SOUNDSENTRYA, dwFlags));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(SOUNDSENTRYA, iFSTextEffect) == 4, "FIELD_ALIGNMENT(SOUNDSENTRYA, iFSTextEffect) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SOUNDSENTRYA, iFSTextEffect)); ok(FIELD_OFFSET(SOUNDSENTRYA, iFSTextEffect) == 8, "FIELD_OFFSET(SOUNDSENTRYA, iFSTextEffect) == %ld (expected 8)\n", (long)FIELD_OFFSET(SOUNDSENTRYA, iFSTextEffect));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(SOUNDSENTRYA, iFSTextEffectMSec) == 4, "FIELD_ALIGNMENT(SOUNDSENTRYA, iFSTextEffectMSec) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SOUNDSENTRYA, iFSTextEffectMSec)); ok(FIELD_OFFSET(SOUNDSENTRYA, iFSTextEffectMSec) == 12, "FIELD_OFFSET(SOUNDSENTRYA, iFSTextEffectMSec) == %ld (expected 12)\n", (long)FIELD_OFFSET(SOUNDSENTRYA, iFSTextEffectMSec));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(SOUNDSENTRYA, iFSTextEffectColorBits) == 4, "FIELD_ALIGNMENT(SOUNDSENTRYA, iFSTextEffectColorBits) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SOUNDSENTRYA, iFSTextEffectColorBits)); ok(FIELD_OFFSET(SOUNDSENTRYA, iFSTextEffectColorBits) == 16, "FIELD_OFFSET(SOUNDSENTRYA, iFSTextEffectColorBits) == %ld (expected 16)\n", (long)FIELD_OFFSET(SOUNDSENTRYA, iFSTextEffectColorBits));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(SOUNDSENTRYA, iFSGrafEffect) == 4, "FIELD_ALIGNMENT(SOUNDSENTRYA, iFSGrafEffect) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SOUNDSENTRYA, iFSGrafEffect)); ok(FIELD_OFFSET(SOUNDSENTRYA, iFSGrafEffect) == 20, "FIELD_OFFSET(SOUNDSENTRYA, iFSGrafEffect) == %ld (expected 20)\n", (long)FIELD_OFFSET(SOUNDSENTRYA, iFSGrafEffect));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(SOUNDSENTRYA, iFSGrafEffectMSec) == 4, "FIELD_ALIGNMENT(SOUNDSENTRYA, iFSGrafEffectMSec) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SOUNDSENTRYA, iFSGrafEffectMSec)); ok(FIELD_OFFSET(SOUNDSENTRYA, iFSGrafEffectMSec) == 24, "FIELD_OFFSET(SOUNDSENTRYA, iFSGrafEffectMSec) == %ld (expected 24)\n", (long)FIELD_OFFSET(SOUNDSENTRYA, iFSGrafEffectMSec));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(SOUNDSENTRYA, iFSGrafEffectColor) == 4, "FIELD_ALIGNMENT(SOUNDSENTRYA, iFSGrafEffectColor) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SOUNDSENTRYA, iFSGrafEffectColor)); ok(FIELD_OFFSET(SOUNDSENTRYA, iFSGrafEffectColor) == 28, "FIELD_OFFSET(SOUNDSENTRYA, iFSGrafEffectColor) == %ld (expected 28)\n", (long)FIELD_OFFSET(SOUNDSENTRYA, iFSGrafEffectColor));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(SOUNDSENTRYA, iWindowsEffect) == 4, "FIELD_ALIGNMENT(SOUNDSENTRYA, iWindowsEffect) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SOUNDSENTRYA, iWindowsEffect)); ok(FIELD_OFFSET(SOUNDSENTRYA, iWindowsEffect) == 32, "FIELD_OFFSET(SOUNDSENTRYA, iWindowsEffect) == %ld (expected 32)\n", (long)FIELD_OFFSET(SOUNDSENTRYA, iWindowsEffect));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(SOUNDSENTRYA, iWindowsEffectMSec) == 4, "FIELD_ALIGNMENT(SOUNDSENTRYA, iWindowsEffectMSec) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SOUNDSENTRYA, iWindowsEffectMSec)); ok(FIELD_OFFSET(SOUNDSENTRYA, iWindowsEffectMSec) == 36, "FIELD_OFFSET(SOUNDSENTRYA, iWindowsEffectMSec) == %ld (expected 36)\n", (long)FIELD_OFFSET(SOUNDSENTRYA, iWindowsEffectMSec));
}

static void layout_check_SOUNDSENTRYW(void)
{
    ok(TYPE_ALIGNMENT(SOUNDSENTRYW) == 4, "TYPE_ALIGNMENT(SOUNDSENTRYW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(SOUNDSENTRYW)); ok(sizeof(SOUNDSENTRYW) == 48, "sizeof(SOUNDSENTRYW) == %d (expected 48)\n", (int)sizeof(SOUNDSENTRYW));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(SOUNDSENTRYW, cbSize) == 4, "FIELD_ALIGNMENT(SOUNDSENTRYW, cbSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SOUNDSENTRYW, cbSize)); ok(FIELD_OFFSET(SOUNDSENTRYW, cbSize) == 0, "FIELD_OFFSET(SOUNDSENTRYW, cbSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(SOUNDSENTRYW, cbSize));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(SOUNDSENTRYW, dwFlags) == 4, "FIELD_ALIGNMENT(SOUNDSENTRYW, dwFlags) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SOUNDSENTRYW, dwFlags)); ok(FIELD_OFFSET(SOUNDSENTRYW, dwFlags) == 4, "FIELD_OFFSET(SOUNDSENTRYW, dwFlags) == %ld (expected 4)\n", (long)FIELD_OFFSET(SOUNDSENTRYW, dwFlags));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(SOUNDSENTRYW, iFSTextEffect) == 4, "FIELD_ALIGNMENT(SOUNDSENTRYW, iFSTextEffect) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SOUNDSENTRYW, iFSTextEffect)); ok(FIELD_OFFSET(SOUNDSENTRYW, iFSTextEffect) == 8, "FIELD_OFFSET(SOUNDSENTRYW, iFSTextEffect) == %ld (expected 8)\n", (long)FIELD_OFFSET(SOUNDSENTRYW, iFSTextEffect));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(SOUNDSENTRYW, iFSTextEffectMSec) == 4, "FIELD_ALIGNMENT(SOUNDSENTRYW, iFSTextEffectMSec) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SOUNDSENTRYW, iFSTextEffectMSec)); ok(FIELD_OFFSET(SOUNDSENTRYW, iFSTextEffectMSec) == 12, "FIELD_OFFSET(SOUNDSENTRYW, iFSTextEffectMSec) == %ld (expected 12)\n", (long)FIELD_OFFSET(SOUNDSENTRYW, iFSTextEffectMSec));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(SOUNDSENTRYW, iFSTextEffectColorBits) == 4, "FIELD_ALIGNMENT(SOUNDSENTRYW, iFSTextEffectColorBits) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SOUNDSENTRYW, iFSTextEffectColorBits)); ok(FIELD_OFFSET(SOUNDSENTRYW, iFSTextEffectColorBits) == 16, "FIELD_OFFSET(SOUNDSENTRYW, iFSTextEffectColorBits) == %ld (expected 16)\n", (long)FIELD_OFFSET(SOUNDSENTRYW, iFSTextEffectColorBits));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(SOUNDSENTRYW, iFSGrafEffect) == 4, "FIELD_ALIGNMENT(SOUNDSENTRYW, iFSGrafEffect) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SOUNDSENTRYW, iFSGrafEffect)); ok(FIELD_OFFSET(SOUNDSENTRYW, iFSGrafEffect) == 20, "FIELD_OFFSET(SOUNDSENTRYW, iFSGrafEffect) == %ld (expected 20)\n", (long)FIELD_OFFSET(SOUNDSENTRYW, iFSGrafEffect));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(SOUNDSENTRYW, iFSGrafEffectMSec) == 4, "FIELD_ALIGNMENT(SOUNDSENTRYW, iFSGrafEffectMSec) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SOUNDSENTRYW, iFSGrafEffectMSec)); ok(FIELD_OFFSET(SOUNDSENTRYW, iFSGrafEffectMSec) == 24, "FIELD_OFFSET(SOUNDSENTRYW, iFSGrafEffectMSec) == %ld (expected 24)\n", (long)FIELD_OFFSET(SOUNDSENTRYW, iFSGrafEffectMSec));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(SOUNDSENTRYW, iFSGrafEffectColor) == 4, "FIELD_ALIGNMENT(SOUNDSENTRYW, iFSGrafEffectColor) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SOUNDSENTRYW, iFSGrafEffectColor)); ok(FIELD_OFFSET(SOUNDSENTRYW, iFSGrafEffectColor) == 28, "FIELD_OFFSET(SOUNDSENTRYW, iFSGrafEffectColor) == %ld (expected 28)\n", (long)FIELD_OFFSET(SOUNDSENTRYW, iFSGrafEffectColor));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(SOUNDSENTRYW, iWindowsEffect) == 4, "FIELD_ALIGNMENT(SOUNDSENTRYW, iWindowsEffect) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SOUNDSENTRYW, iWindowsEffect)); ok(FIELD_OFFSET(SOUNDSENTRYW, iWindowsEffect) == 32, "FIELD_OFFSET(SOUNDSENTRYW, iWindowsEffect) == %ld (expected 32)\n", (long)FIELD_OFFSET(SOUNDSENTRYW, iWindowsEffect));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(SOUNDSENTRYW, iWindowsEffectMSec) == 4, "FIELD_ALIGNMENT(SOUNDSENTRYW, iWindowsEffectMSec) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SOUNDSENTRYW, iWindowsEffectMSec)); ok(FIELD_OFFSET(SOUNDSENTRYW, iWindowsEffectMSec) == 36, "FIELD_OFFSET(SOUNDSENTRYW, iWindowsEffectMSec) == %ld (expected 36)\n", (long)FIELD_OFFSET(SOUNDSENTRYW, iWindowsEffectMSec));
    ok(sizeof(LPWSTR) == 4, "sizeof(LPWSTR) == %d (expected 4)\n", (int)sizeof(LPWSTR)); ok(FIELD_ALIGNMENT(SOUNDSENTRYW, lpszWindowsEffectDLL) == 4, "FIELD_ALIGNMENT(SOUNDSENTRYW, lpszWindowsEffectDLL) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SOUNDSENTRYW, lpszWindowsEffectDLL)); ok(FIELD_OFFSET(SOUNDSENTRYW, lpszWindowsEffectDLL) == 40, "FIELD_OFFSET(SOUNDSENTRYW, lpszWindowsEffectDLL) == %ld (expected 40)\n", (long)FIELD_OFFSET(SOUNDSENTRYW, lpszWindowsEffectDLL));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(SOUNDSENTRYW, iWindowsEffectOrdinal) == 4, "FIELD_ALIGNMENT(SOUNDSENTRYW, iWindowsEffectOrdinal) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SOUNDSENTRYW, iWindowsEffectOrdinal)); ok(FIELD_OFFSET(SOUNDSENTRYW, iWindowsEffectOrdinal) == 44, "FIELD_OFFSET(SOUNDSENTRYW, iWindowsEffectOrdinal) == %ld (expected 44)\n", (long)FIELD_OFFSET(SOUNDSENTRYW, iWindowsEffectOrdinal));
}

static void layout_check_STICKYKEYS(void)
{
    ok(TYPE_ALIGNMENT(STICKYKEYS) == 4, "TYPE_ALIGNMENT(STICKYKEYS) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(STICKYKEYS)); ok(sizeof(STICKYKEYS) == 8, "sizeof(STICKYKEYS) == %d (expected 8)\n", (int)sizeof(STICKYKEYS));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(STICKYKEYS, cbSize) == 4, "FIELD_ALIGNMENT(STICKYKEYS, cbSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(STICKYKEYS, cbSize)); ok(FIELD_OFFSET(STICKYKEYS, cbSize) == 0, "FIELD_OFFSET(STICKYKEYS, cbSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(STICKYKEYS, cbSize));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(STICKYKEYS, dwFlags) == 4, "FIELD_ALIGNMENT(STICKYKEYS, dwFlags) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(STICKYKEYS, dwFlags)); ok(FIELD_OFFSET(STICKYKEYS, dwFlags) == 4, "FIELD_OFFSET(STICKYKEYS, dwFlags) == %ld (expected 4)\n", (long)FIELD_OFFSET(STICKYKEYS, dwFlags));
}

static void layout_check_STYLESTRUCT(void)
{
    ok(TYPE_ALIGNMENT(STYLESTRUCT) == 4, "TYPE_ALIGNMENT(STYLESTRUCT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(STYLESTRUCT)); ok(sizeof(STYLESTRUCT) == 8, "sizeof(STYLESTRUCT) == %d (expected 8)\n", (int)sizeof(STYLESTRUCT));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(STYLESTRUCT, styleOld) == 4, "FIELD_ALIGNMENT(STYLESTRUCT, styleOld) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(STYLESTRUCT, styleOld)); ok(FIELD_OFFSET(STYLESTRUCT, styleOld) == 0, "FIELD_OFFSET(STYLESTRUCT, styleOld) == %ld (expected 0)\n", (long)FIELD_OFFSET(STYLESTRUCT, styleOld));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(STYLESTRUCT, styleNew) == 4, "FIELD_ALIGNMENT(STYLESTRUCT, styleNew) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(STYLESTRUCT, styleNew)); ok(FIELD_OFFSET(STYLESTRUCT, styleNew) == 4, "FIELD_OFFSET(STYLESTRUCT, styleNew) == %ld (expected 4)\n", (long)FIELD_OFFSET(STYLESTRUCT, styleNew));
}

static void layout_check_TIMERPROC(void)
{
    ok(TYPE_ALIGNMENT(TIMERPROC) == 4, "TYPE_ALIGNMENT(TIMERPROC) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(TIMERPROC)); ok(sizeof(TIMERPROC) == 4, "sizeof(TIMERPROC) == %d (expected 4)\n", (int)sizeof(TIMERPROC));
}

static void layout_check_TOGGLEKEYS(void)
{
    ok(TYPE_ALIGNMENT(TOGGLEKEYS) == 4, "TYPE_ALIGNMENT(TOGGLEKEYS) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(TOGGLEKEYS)); ok(sizeof(TOGGLEKEYS) == 8, "sizeof(TOGGLEKEYS) == %d (expected 8)\n", (int)sizeof(TOGGLEKEYS));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(TOGGLEKEYS, cbSize) == 4, "FIELD_ALIGNMENT(TOGGLEKEYS, cbSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(TOGGLEKEYS, cbSize)); ok(FIELD_OFFSET(TOGGLEKEYS, cbSize) == 0, "FIELD_OFFSET(TOGGLEKEYS, cbSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(TOGGLEKEYS, cbSize));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(TOGGLEKEYS, dwFlags) == 4, "FIELD_ALIGNMENT(TOGGLEKEYS, dwFlags) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(TOGGLEKEYS, dwFlags)); ok(FIELD_OFFSET(TOGGLEKEYS, dwFlags) == 4, "FIELD_OFFSET(TOGGLEKEYS, dwFlags) == %ld (expected 4)\n", (long)FIELD_OFFSET(TOGGLEKEYS, dwFlags));
}

static void layout_check_TPMPARAMS(void)
{
    ok(TYPE_ALIGNMENT(TPMPARAMS) == 4, "TYPE_ALIGNMENT(TPMPARAMS) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(TPMPARAMS)); ok(sizeof(TPMPARAMS) == 20, "sizeof(TPMPARAMS) == %d (expected 20)\n", (int)sizeof(TPMPARAMS));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(TPMPARAMS, cbSize) == 4, "FIELD_ALIGNMENT(TPMPARAMS, cbSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(TPMPARAMS, cbSize)); ok(FIELD_OFFSET(TPMPARAMS, cbSize) == 0, "FIELD_OFFSET(TPMPARAMS, cbSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(TPMPARAMS, cbSize));
    ok(sizeof(RECT) == 16, "sizeof(RECT) == %d (expected 16)\n", (int)sizeof(RECT)); ok(FIELD_ALIGNMENT(TPMPARAMS, rcExclude) == 4, "FIELD_ALIGNMENT(TPMPARAMS, rcExclude) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(TPMPARAMS, rcExclude)); ok(FIELD_OFFSET(TPMPARAMS, rcExclude) == 4, "FIELD_OFFSET(TPMPARAMS, rcExclude) == %ld (expected 4)\n", (long)FIELD_OFFSET(TPMPARAMS, rcExclude));
}

static void layout_check_TRACKMOUSEEVENT(void)
{
    ok(TYPE_ALIGNMENT(TRACKMOUSEEVENT) == 4, "TYPE_ALIGNMENT(TRACKMOUSEEVENT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(TRACKMOUSEEVENT)); ok(sizeof(TRACKMOUSEEVENT) == 16, "sizeof(TRACKMOUSEEVENT) == %d (expected 16)\n", (int)sizeof(TRACKMOUSEEVENT));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(TRACKMOUSEEVENT, cbSize) == 4, "FIELD_ALIGNMENT(TRACKMOUSEEVENT, cbSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(TRACKMOUSEEVENT, cbSize)); ok(FIELD_OFFSET(TRACKMOUSEEVENT, cbSize) == 0, "FIELD_OFFSET(TRACKMOUSEEVENT, cbSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(TRACKMOUSEEVENT, cbSize));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(TRACKMOUSEEVENT, dwFlags) == 4, "FIELD_ALIGNMENT(TRACKMOUSEEVENT, dwFlags) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(TRACKMOUSEEVENT, dwFlags)); ok(FIELD_OFFSET(TRACKMOUSEEVENT, dwFlags) == 4, "FIELD_OFFSET(TRACKMOUSEEVENT, dwFlags) == %ld (expected 4)\n", (long)FIELD_OFFSET(TRACKMOUSEEVENT, dwFlags));
    ok(sizeof(HWND) == 4, "sizeof(HWND) == %d (expected 4)\n", (int)sizeof(HWND)); ok(FIELD_ALIGNMENT(TRACKMOUSEEVENT, hwndTrack) == 4, "FIELD_ALIGNMENT(TRACKMOUSEEVENT, hwndTrack) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(TRACKMOUSEEVENT, hwndTrack)); ok(FIELD_OFFSET(TRACKMOUSEEVENT, hwndTrack) == 8, "FIELD_OFFSET(TRACKMOUSEEVENT, hwndTrack) == %ld (expected 8)\n", (long)FIELD_OFFSET(TRACKMOUSEEVENT, hwndTrack));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(TRACKMOUSEEVENT, dwHoverTime) == 4, "FIELD_ALIGNMENT(TRACKMOUSEEVENT, dwHoverTime) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(TRACKMOUSEEVENT, dwHoverTime)); ok(FIELD_OFFSET(TRACKMOUSEEVENT, dwHoverTime) == 12, "FIELD_OFFSET(TRACKMOUSEEVENT, dwHoverTime) == %ld (expected 12)\n", (long)FIELD_OFFSET(TRACKMOUSEEVENT, dwHoverTime));
}

static void layout_check_WINDOWINFO(void)
{
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(WINDOWINFO, cbSize) == 4, "FIELD_ALIGNMENT(WINDOWINFO, cbSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WINDOWINFO, cbSize)); ok(FIELD_OFFSET(WINDOWINFO, cbSize) == 0, "FIELD_OFFSET(WINDOWINFO, cbSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(WINDOWINFO, cbSize));
    ok(sizeof(RECT) == 16, "sizeof(RECT) == %d (expected 16)\n", (int)sizeof(RECT)); ok(FIELD_ALIGNMENT(WINDOWINFO, rcWindow) == 4, "FIELD_ALIGNMENT(WINDOWINFO, rcWindow) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WINDOWINFO, rcWindow)); ok(FIELD_OFFSET(WINDOWINFO, rcWindow) == 4, "FIELD_OFFSET(WINDOWINFO, rcWindow) == %ld (expected 4)\n", (long)FIELD_OFFSET(WINDOWINFO, rcWindow));
    ok(sizeof(RECT) == 16, "sizeof(RECT) == %d (expected 16)\n", (int)sizeof(RECT)); ok(FIELD_ALIGNMENT(WINDOWINFO, rcClient) == 4, "FIELD_ALIGNMENT(WINDOWINFO, rcClient) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WINDOWINFO, rcClient)); ok(FIELD_OFFSET(WINDOWINFO, rcClient) == 20, "FIELD_OFFSET(WINDOWINFO, rcClient) == %ld (expected 20)\n", (long)FIELD_OFFSET(WINDOWINFO, rcClient));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(WINDOWINFO, dwStyle) == 4, "FIELD_ALIGNMENT(WINDOWINFO, dwStyle) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WINDOWINFO, dwStyle)); ok(FIELD_OFFSET(WINDOWINFO, dwStyle) == 36, "FIELD_OFFSET(WINDOWINFO, dwStyle) == %ld (expected 36)\n", (long)FIELD_OFFSET(WINDOWINFO, dwStyle));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(WINDOWINFO, dwExStyle) == 4, "FIELD_ALIGNMENT(WINDOWINFO, dwExStyle) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WINDOWINFO, dwExStyle)); ok(FIELD_OFFSET(WINDOWINFO, dwExStyle) == 40, "FIELD_OFFSET(WINDOWINFO, dwExStyle) == %ld (expected 40)\n", (long)FIELD_OFFSET(WINDOWINFO, dwExStyle));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(WINDOWINFO, cxWindowBorders) == 4, "FIELD_ALIGNMENT(WINDOWINFO, cxWindowBorders) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WINDOWINFO, cxWindowBorders)); ok(FIELD_OFFSET(WINDOWINFO, cxWindowBorders) == 48, "FIELD_OFFSET(WINDOWINFO, cxWindowBorders) == %ld (expected 48)\n", (long)FIELD_OFFSET(WINDOWINFO, cxWindowBorders));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(WINDOWINFO, cyWindowBorders) == 4, "FIELD_ALIGNMENT(WINDOWINFO, cyWindowBorders) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WINDOWINFO, cyWindowBorders)); ok(FIELD_OFFSET(WINDOWINFO, cyWindowBorders) == 52, "FIELD_OFFSET(WINDOWINFO, cyWindowBorders) == %ld (expected 52)\n", (long)FIELD_OFFSET(WINDOWINFO, cyWindowBorders));
    ok(sizeof(ATOM) == 2, "sizeof(ATOM) == %d (expected 2)\n", (int)sizeof(ATOM)); ok(FIELD_ALIGNMENT(WINDOWINFO, atomWindowType) == 2, "FIELD_ALIGNMENT(WINDOWINFO, atomWindowType) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(WINDOWINFO, atomWindowType)); ok(FIELD_OFFSET(WINDOWINFO, atomWindowType) == 56, "FIELD_OFFSET(WINDOWINFO, atomWindowType) == %ld (expected 56)\n", (long)FIELD_OFFSET(WINDOWINFO, atomWindowType));
    ok(sizeof(WORD) == 2, "sizeof(WORD) == %d (expected 2)\n", (int)sizeof(WORD)); ok(FIELD_ALIGNMENT(WINDOWINFO, wCreatorVersion) == 2, "FIELD_ALIGNMENT(WINDOWINFO, wCreatorVersion) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(WINDOWINFO, wCreatorVersion)); ok(FIELD_OFFSET(WINDOWINFO, wCreatorVersion) == 58, "FIELD_OFFSET(WINDOWINFO, wCreatorVersion) == %ld (expected 58)\n", (long)FIELD_OFFSET(WINDOWINFO, wCreatorVersion));
}

static void layout_check_WINDOWPOS(void)
{
    ok(TYPE_ALIGNMENT(WINDOWPOS) == 4, "TYPE_ALIGNMENT(WINDOWPOS) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(WINDOWPOS)); ok(sizeof(WINDOWPOS) == 28, "sizeof(WINDOWPOS) == %d (expected 28)\n", (int)sizeof(WINDOWPOS));
    ok(sizeof(HWND) == 4, "sizeof(HWND) == %d (expected 4)\n", (int)sizeof(HWND)); ok(FIELD_ALIGNMENT(WINDOWPOS, hwnd) == 4, "FIELD_ALIGNMENT(WINDOWPOS, hwnd) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WINDOWPOS, hwnd)); ok(FIELD_OFFSET(WINDOWPOS, hwnd) == 0, "FIELD_OFFSET(WINDOWPOS, hwnd) == %ld (expected 0)\n", (long)FIELD_OFFSET(WINDOWPOS, hwnd));
    ok(sizeof(HWND) == 4, "sizeof(HWND) == %d (expected 4)\n", (int)sizeof(HWND)); ok(FIELD_ALIGNMENT(WINDOWPOS, hwndInsertAfter) == 4, "FIELD_ALIGNMENT(WINDOWPOS, hwndInsertAfter) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WINDOWPOS, hwndInsertAfter)); ok(FIELD_OFFSET(WINDOWPOS, hwndInsertAfter) == 4, "FIELD_OFFSET(WINDOWPOS, hwndInsertAfter) == %ld (expected 4)\n", (long)FIELD_OFFSET(WINDOWPOS, hwndInsertAfter));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(WINDOWPOS, x) == 4, "FIELD_ALIGNMENT(WINDOWPOS, x) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WINDOWPOS, x)); ok(FIELD_OFFSET(WINDOWPOS, x) == 8, "FIELD_OFFSET(WINDOWPOS, x) == %ld (expected 8)\n", (long)FIELD_OFFSET(WINDOWPOS, x));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(WINDOWPOS, y) == 4, "FIELD_ALIGNMENT(WINDOWPOS, y) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WINDOWPOS, y)); ok(FIELD_OFFSET(WINDOWPOS, y) == 12, "FIELD_OFFSET(WINDOWPOS, y) == %ld (expected 12)\n", (long)FIELD_OFFSET(WINDOWPOS, y));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(WINDOWPOS, cx) == 4, "FIELD_ALIGNMENT(WINDOWPOS, cx) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WINDOWPOS, cx)); ok(FIELD_OFFSET(WINDOWPOS, cx) == 16, "FIELD_OFFSET(WINDOWPOS, cx) == %ld (expected 16)\n", (long)FIELD_OFFSET(WINDOWPOS, cx));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(WINDOWPOS, cy) == 4, "FIELD_ALIGNMENT(WINDOWPOS, cy) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WINDOWPOS, cy)); ok(FIELD_OFFSET(WINDOWPOS, cy) == 20, "FIELD_OFFSET(WINDOWPOS, cy) == %ld (expected 20)\n", (long)FIELD_OFFSET(WINDOWPOS, cy));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(WINDOWPOS, flags) == 4, "FIELD_ALIGNMENT(WINDOWPOS, flags) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WINDOWPOS, flags)); ok(FIELD_OFFSET(WINDOWPOS, flags) == 24, "FIELD_OFFSET(WINDOWPOS, flags) == %ld (expected 24)\n", (long)FIELD_OFFSET(WINDOWPOS, flags));
}

static void layout_check_WINEVENTPROC(void)
{
    ok(TYPE_ALIGNMENT(WINEVENTPROC) == 4, "TYPE_ALIGNMENT(WINEVENTPROC) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(WINEVENTPROC)); ok(sizeof(WINEVENTPROC) == 4, "sizeof(WINEVENTPROC) == %d (expected 4)\n", (int)sizeof(WINEVENTPROC));
}

static void layout_check_WINSTAENUMPROCA(void)
{
    ok(TYPE_ALIGNMENT(WINSTAENUMPROCA) == 4, "TYPE_ALIGNMENT(WINSTAENUMPROCA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(WINSTAENUMPROCA)); ok(sizeof(WINSTAENUMPROCA) == 4, "sizeof(WINSTAENUMPROCA) == %d (expected 4)\n", (int)sizeof(WINSTAENUMPROCA));
}

static void layout_check_WINSTAENUMPROCW(void)
{
    ok(TYPE_ALIGNMENT(WINSTAENUMPROCW) == 4, "TYPE_ALIGNMENT(WINSTAENUMPROCW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(WINSTAENUMPROCW)); ok(sizeof(WINSTAENUMPROCW) == 4, "sizeof(WINSTAENUMPROCW) == %d (expected 4)\n", (int)sizeof(WINSTAENUMPROCW));
}

static void layout_check_WNDCLASSA(void)
{
    ok(TYPE_ALIGNMENT(WNDCLASSA) == 4, "TYPE_ALIGNMENT(WNDCLASSA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(WNDCLASSA)); ok(sizeof(WNDCLASSA) == 40, "sizeof(WNDCLASSA) == %d (expected 40)\n", (int)sizeof(WNDCLASSA));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(WNDCLASSA, style) == 4, "FIELD_ALIGNMENT(WNDCLASSA, style) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSA, style)); ok(FIELD_OFFSET(WNDCLASSA, style) == 0, "FIELD_OFFSET(WNDCLASSA, style) == %ld (expected 0)\n", (long)FIELD_OFFSET(WNDCLASSA, style));
    ok(sizeof(WNDPROC) == 4, "sizeof(WNDPROC) == %d (expected 4)\n", (int)sizeof(WNDPROC)); ok(FIELD_ALIGNMENT(WNDCLASSA, lpfnWndProc) == 4, "FIELD_ALIGNMENT(WNDCLASSA, lpfnWndProc) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSA, lpfnWndProc)); ok(FIELD_OFFSET(WNDCLASSA, lpfnWndProc) == 4, "FIELD_OFFSET(WNDCLASSA, lpfnWndProc) == %ld (expected 4)\n", (long)FIELD_OFFSET(WNDCLASSA, lpfnWndProc));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(WNDCLASSA, cbClsExtra) == 4, "FIELD_ALIGNMENT(WNDCLASSA, cbClsExtra) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSA, cbClsExtra)); ok(FIELD_OFFSET(WNDCLASSA, cbClsExtra) == 8, "FIELD_OFFSET(WNDCLASSA, cbClsExtra) == %ld (expected 8)\n", (long)FIELD_OFFSET(WNDCLASSA, cbClsExtra));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(WNDCLASSA, cbWndExtra) == 4, "FIELD_ALIGNMENT(WNDCLASSA, cbWndExtra) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSA, cbWndExtra)); ok(FIELD_OFFSET(WNDCLASSA, cbWndExtra) == 12, "FIELD_OFFSET(WNDCLASSA, cbWndExtra) == %ld (expected 12)\n", (long)FIELD_OFFSET(WNDCLASSA, cbWndExtra));
    ok(sizeof(HINSTANCE) == 4, "sizeof(HINSTANCE) == %d (expected 4)\n", (int)sizeof(HINSTANCE)); ok(FIELD_ALIGNMENT(WNDCLASSA, hInstance) == 4, "FIELD_ALIGNMENT(WNDCLASSA, hInstance) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSA, hInstance)); ok(FIELD_OFFSET(WNDCLASSA, hInstance) == 16, "FIELD_OFFSET(WNDCLASSA, hInstance) == %ld (expected 16)\n", (long)FIELD_OFFSET(WNDCLASSA, hInstance));
    ok(sizeof(HICON) == 4, "sizeof(HICON) == %d (expected 4)\n", (int)sizeof(HICON)); ok(FIELD_ALIGNMENT(WNDCLASSA, hIcon) == 4, "FIELD_ALIGNMENT(WNDCLASSA, hIcon) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSA, hIcon)); ok(FIELD_OFFSET(WNDCLASSA, hIcon) == 20, "FIELD_OFFSET(WNDCLASSA, hIcon) == %ld (expected 20)\n", (long)FIELD_OFFSET(WNDCLASSA, hIcon));
    ok(sizeof(HCURSOR) == 4, "sizeof(HCURSOR) == %d (expected 4)\n", (int)sizeof(HCURSOR)); ok(FIELD_ALIGNMENT(WNDCLASSA, hCursor) == 4, "FIELD_ALIGNMENT(WNDCLASSA, hCursor) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSA, hCursor)); ok(FIELD_OFFSET(WNDCLASSA, hCursor) == 24, "FIELD_OFFSET(WNDCLASSA, hCursor) == %ld (expected 24)\n", (long)FIELD_OFFSET(WNDCLASSA, hCursor));
    ok(sizeof(HBRUSH) == 4, "sizeof(HBRUSH) == %d (expected 4)\n", (int)sizeof(HBRUSH)); ok(FIELD_ALIGNMENT(WNDCLASSA, hbrBackground) == 4, "FIELD_ALIGNMENT(WNDCLASSA, hbrBackground) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSA, hbrBackground)); ok(FIELD_OFFSET(WNDCLASSA, hbrBackground) == 28, "FIELD_OFFSET(WNDCLASSA, hbrBackground) == %ld (expected 28)\n", (long)FIELD_OFFSET(WNDCLASSA, hbrBackground));
    ok(sizeof(LPCSTR) == 4, "sizeof(LPCSTR) == %d (expected 4)\n", (int)sizeof(LPCSTR)); ok(FIELD_ALIGNMENT(WNDCLASSA, lpszMenuName) == 4, "FIELD_ALIGNMENT(WNDCLASSA, lpszMenuName) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSA, lpszMenuName)); ok(FIELD_OFFSET(WNDCLASSA, lpszMenuName) == 32, "FIELD_OFFSET(WNDCLASSA, lpszMenuName) == %ld (expected 32)\n", (long)FIELD_OFFSET(WNDCLASSA, lpszMenuName));
    ok(sizeof(LPCSTR) == 4, "sizeof(LPCSTR) == %d (expected 4)\n", (int)sizeof(LPCSTR)); ok(FIELD_ALIGNMENT(WNDCLASSA, lpszClassName) == 4, "FIELD_ALIGNMENT(WNDCLASSA, lpszClassName) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSA, lpszClassName)); ok(FIELD_OFFSET(WNDCLASSA, lpszClassName) == 36, "FIELD_OFFSET(WNDCLASSA, lpszClassName) == %ld (expected 36)\n", (long)FIELD_OFFSET(WNDCLASSA, lpszClassName));
}

static void layout_check_WNDCLASSEXA(void)
{
    ok(TYPE_ALIGNMENT(WNDCLASSEXA) == 4, "TYPE_ALIGNMENT(WNDCLASSEXA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(WNDCLASSEXA)); ok(sizeof(WNDCLASSEXA) == 48, "sizeof(WNDCLASSEXA) == %d (expected 48)\n", (int)sizeof(WNDCLASSEXA));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(WNDCLASSEXA, cbSize) == 4, "FIELD_ALIGNMENT(WNDCLASSEXA, cbSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSEXA, cbSize)); ok(FIELD_OFFSET(WNDCLASSEXA, cbSize) == 0, "FIELD_OFFSET(WNDCLASSEXA, cbSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(WNDCLASSEXA, cbSize));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(WNDCLASSEXA, style) == 4, "FIELD_ALIGNMENT(WNDCLASSEXA, style) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSEXA, style)); ok(FIELD_OFFSET(WNDCLASSEXA, style) == 4, "FIELD_OFFSET(WNDCLASSEXA, style) == %ld (expected 4)\n", (long)FIELD_OFFSET(WNDCLASSEXA, style));
    ok(sizeof(WNDPROC) == 4, "sizeof(WNDPROC) == %d (expected 4)\n", (int)sizeof(WNDPROC)); ok(FIELD_ALIGNMENT(WNDCLASSEXA, lpfnWndProc) == 4, "FIELD_ALIGNMENT(WNDCLASSEXA, lpfnWndProc) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSEXA, lpfnWndProc)); ok(FIELD_OFFSET(WNDCLASSEXA, lpfnWndProc) == 8, "FIELD_OFFSET(WNDCLASSEXA, lpfnWndProc) == %ld (expected 8)\n", (long)FIELD_OFFSET(WNDCLASSEXA, lpfnWndProc));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(WNDCLASSEXA, cbClsExtra) == 4, "FIELD_ALIGNMENT(WNDCLASSEXA, cbClsExtra) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSEXA, cbClsExtra)); ok(FIELD_OFFSET(WNDCLASSEXA, cbClsExtra) == 12, "FIELD_OFFSET(WNDCLASSEXA, cbClsExtra) == %ld (expected 12)\n", (long)FIELD_OFFSET(WNDCLASSEXA, cbClsExtra));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(WNDCLASSEXA, cbWndExtra) == 4, "FIELD_ALIGNMENT(WNDCLASSEXA, cbWndExtra) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSEXA, cbWndExtra)); ok(FIELD_OFFSET(WNDCLASSEXA, cbWndExtra) == 16, "FIELD_OFFSET(WNDCLASSEXA, cbWndExtra) == %ld (expected 16)\n", (long)FIELD_OFFSET(WNDCLASSEXA, cbWndExtra));
    ok(sizeof(HINSTANCE) == 4, "sizeof(HINSTANCE) == %d (expected 4)\n", (int)sizeof(HINSTANCE)); ok(FIELD_ALIGNMENT(WNDCLASSEXA, hInstance) == 4, "FIELD_ALIGNMENT(WNDCLASSEXA, hInstance) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSEXA, hInstance)); ok(FIELD_OFFSET(WNDCLASSEXA, hInstance) == 20, "FIELD_OFFSET(WNDCLASSEXA, hInstance) == %ld (expected 20)\n", (long)FIELD_OFFSET(WNDCLASSEXA, hInstance));
    ok(sizeof(HICON) == 4, "sizeof(HICON) == %d (expected 4)\n", (int)sizeof(HICON)); ok(FIELD_ALIGNMENT(WNDCLASSEXA, hIcon) == 4, "FIELD_ALIGNMENT(WNDCLASSEXA, hIcon) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSEXA, hIcon)); ok(FIELD_OFFSET(WNDCLASSEXA, hIcon) == 24, "FIELD_OFFSET(WNDCLASSEXA, hIcon) == %ld (expected 24)\n", (long)FIELD_OFFSET(WNDCLASSEXA, hIcon));
    ok(sizeof(HCURSOR) == 4, "sizeof(HCURSOR) == %d (expected 4)\n", (int)sizeof(HCURSOR)); ok(FIELD_ALIGNMENT(WNDCLASSEXA, hCursor) == 4, "FIELD_ALIGNMENT(WNDCLASSEXA, hCursor) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSEXA, hCursor)); ok(FIELD_OFFSET(WNDCLASSEXA, hCursor) == 28, "FIELD_OFFSET(WNDCLASSEXA, hCursor) == %ld (expected 28)\n", (long)FIELD_OFFSET(WNDCLASSEXA, hCursor));
    ok(sizeof(HBRUSH) == 4, "sizeof(HBRUSH) == %d (expected 4)\n", (int)sizeof(HBRUSH)); ok(FIELD_ALIGNMENT(WNDCLASSEXA, hbrBackground) == 4, "FIELD_ALIGNMENT(WNDCLASSEXA, hbrBackground) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSEXA, hbrBackground)); ok(FIELD_OFFSET(WNDCLASSEXA, hbrBackground) == 32, "FIELD_OFFSET(WNDCLASSEXA, hbrBackground) == %ld (expected 32)\n", (long)FIELD_OFFSET(WNDCLASSEXA, hbrBackground));
    ok(sizeof(LPCSTR) == 4, "sizeof(LPCSTR) == %d (expected 4)\n", (int)sizeof(LPCSTR)); ok(FIELD_ALIGNMENT(WNDCLASSEXA, lpszMenuName) == 4, "FIELD_ALIGNMENT(WNDCLASSEXA, lpszMenuName) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSEXA, lpszMenuName)); ok(FIELD_OFFSET(WNDCLASSEXA, lpszMenuName) == 36, "FIELD_OFFSET(WNDCLASSEXA, lpszMenuName) == %ld (expected 36)\n", (long)FIELD_OFFSET(WNDCLASSEXA, lpszMenuName));
    ok(sizeof(LPCSTR) == 4, "sizeof(LPCSTR) == %d (expected 4)\n", (int)sizeof(LPCSTR)); ok(FIELD_ALIGNMENT(WNDCLASSEXA, lpszClassName) == 4, "FIELD_ALIGNMENT(WNDCLASSEXA, lpszClassName) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSEXA, lpszClassName)); ok(FIELD_OFFSET(WNDCLASSEXA, lpszClassName) == 40, "FIELD_OFFSET(WNDCLASSEXA, lpszClassName) == %ld (expected 40)\n", (long)FIELD_OFFSET(WNDCLASSEXA, lpszClassName));
    ok(sizeof(HICON) == 4, "sizeof(HICON) == %d (expected 4)\n", (int)sizeof(HICON)); ok(FIELD_ALIGNMENT(WNDCLASSEXA, hIconSm) == 4, "FIELD_ALIGNMENT(WNDCLASSEXA, hIconSm) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSEXA, hIconSm)); ok(FIELD_OFFSET(WNDCLASSEXA, hIconSm) == 44, "FIELD_OFFSET(WNDCLASSEXA, hIconSm) == %ld (expected 44)\n", (long)FIELD_OFFSET(WNDCLASSEXA, hIconSm));
}

static void layout_check_WNDCLASSEXW(void)
{
    ok(TYPE_ALIGNMENT(WNDCLASSEXW) == 4, "TYPE_ALIGNMENT(WNDCLASSEXW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(WNDCLASSEXW)); ok(sizeof(WNDCLASSEXW) == 48, "sizeof(WNDCLASSEXW) == %d (expected 48)\n", (int)sizeof(WNDCLASSEXW));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(WNDCLASSEXW, cbSize) == 4, "FIELD_ALIGNMENT(WNDCLASSEXW, cbSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSEXW, cbSize)); ok(FIELD_OFFSET(WNDCLASSEXW, cbSize) == 0, "FIELD_OFFSET(WNDCLASSEXW, cbSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(WNDCLASSEXW, cbSize));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(WNDCLASSEXW, style) == 4, "FIELD_ALIGNMENT(WNDCLASSEXW, style) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSEXW, style)); ok(FIELD_OFFSET(WNDCLASSEXW, style) == 4, "FIELD_OFFSET(WNDCLASSEXW, style) == %ld (expected 4)\n", (long)FIELD_OFFSET(WNDCLASSEXW, style));
    ok(sizeof(WNDPROC) == 4, "sizeof(WNDPROC) == %d (expected 4)\n", (int)sizeof(WNDPROC)); ok(FIELD_ALIGNMENT(WNDCLASSEXW, lpfnWndProc) == 4, "FIELD_ALIGNMENT(WNDCLASSEXW, lpfnWndProc) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSEXW, lpfnWndProc)); ok(FIELD_OFFSET(WNDCLASSEXW, lpfnWndProc) == 8, "FIELD_OFFSET(WNDCLASSEXW, lpfnWndProc) == %ld (expected 8)\n", (long)FIELD_OFFSET(WNDCLASSEXW, lpfnWndProc));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(WNDCLASSEXW, cbClsExtra) == 4, "FIELD_ALIGNMENT(WNDCLASSEXW, cbClsExtra) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSEXW, cbClsExtra)); ok(FIELD_OFFSET(WNDCLASSEXW, cbClsExtra) == 12, "FIELD_OFFSET(WNDCLASSEXW, cbClsExtra) == %ld (expected 12)\n", (long)FIELD_OFFSET(WNDCLASSEXW, cbClsExtra));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(WNDCLASSEXW, cbWndExtra) == 4, "FIELD_ALIGNMENT(WNDCLASSEXW, cbWndExtra) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSEXW, cbWndExtra)); ok(FIELD_OFFSET(WNDCLASSEXW, cbWndExtra) == 16, "FIELD_OFFSET(WNDCLASSEXW, cbWndExtra) == %ld (expected 16)\n", (long)FIELD_OFFSET(WNDCLASSEXW, cbWndExtra));
    ok(sizeof(HINSTANCE) == 4, "sizeof(HINSTANCE) == %d (expected 4)\n", (int)sizeof(HINSTANCE)); ok(FIELD_ALIGNMENT(WNDCLASSEXW, hInstance) == 4, "FIELD_ALIGNMENT(WNDCLASSEXW, hInstance) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSEXW, hInstance)); ok(FIELD_OFFSET(WNDCLASSEXW, hInstance) == 20, "FIELD_OFFSET(WNDCLASSEXW, hInstance) == %ld (expected 20)\n", (long)FIELD_OFFSET(WNDCLASSEXW, hInstance));
    ok(sizeof(HICON) == 4, "sizeof(HICON) == %d (expected 4)\n", (int)sizeof(HICON)); ok(FIELD_ALIGNMENT(WNDCLASSEXW, hIcon) == 4, "FIELD_ALIGNMENT(WNDCLASSEXW, hIcon) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSEXW, hIcon)); ok(FIELD_OFFSET(WNDCLASSEXW, hIcon) == 24, "FIELD_OFFSET(WNDCLASSEXW, hIcon) == %ld (expected 24)\n", (long)FIELD_OFFSET(WNDCLASSEXW, hIcon));
    ok(sizeof(HCURSOR) == 4, "sizeof(HCURSOR) == %d (expected 4)\n", (int)sizeof(HCURSOR)); ok(FIELD_ALIGNMENT(WNDCLASSEXW, hCursor) == 4, "FIELD_ALIGNMENT(WNDCLASSEXW, hCursor) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSEXW, hCursor)); ok(FIELD_OFFSET(WNDCLASSEXW, hCursor) == 28, "FIELD_OFFSET(WNDCLASSEXW, hCursor) == %ld (expected 28)\n", (long)FIELD_OFFSET(WNDCLASSEXW, hCursor));
    ok(sizeof(HBRUSH) == 4, "sizeof(HBRUSH) == %d (expected 4)\n", (int)sizeof(HBRUSH)); ok(FIELD_ALIGNMENT(WNDCLASSEXW, hbrBackground) == 4, "FIELD_ALIGNMENT(WNDCLASSEXW, hbrBackground) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSEXW, hbrBackground)); ok(FIELD_OFFSET(WNDCLASSEXW, hbrBackground) == 32, "FIELD_OFFSET(WNDCLASSEXW, hbrBackground) == %ld (expected 32)\n", (long)FIELD_OFFSET(WNDCLASSEXW, hbrBackground));
    ok(sizeof(LPCWSTR) == 4, "sizeof(LPCWSTR) == %d (expected 4)\n", (int)sizeof(LPCWSTR)); ok(FIELD_ALIGNMENT(WNDCLASSEXW, lpszMenuName) == 4, "FIELD_ALIGNMENT(WNDCLASSEXW, lpszMenuName) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSEXW, lpszMenuName)); ok(FIELD_OFFSET(WNDCLASSEXW, lpszMenuName) == 36, "FIELD_OFFSET(WNDCLASSEXW, lpszMenuName) == %ld (expected 36)\n", (long)FIELD_OFFSET(WNDCLASSEXW, lpszMenuName));
    ok(sizeof(LPCWSTR) == 4, "sizeof(LPCWSTR) == %d (expected 4)\n", (int)sizeof(LPCWSTR)); ok(FIELD_ALIGNMENT(WNDCLASSEXW, lpszClassName) == 4, "FIELD_ALIGNMENT(WNDCLASSEXW, lpszClassName) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSEXW, lpszClassName)); ok(FIELD_OFFSET(WNDCLASSEXW, lpszClassName) == 40, "FIELD_OFFSET(WNDCLASSEXW, lpszClassName) == %ld (expected 40)\n", (long)FIELD_OFFSET(WNDCLASSEXW, lpszClassName));
    ok(sizeof(HICON) == 4, "sizeof(HICON) == %d (expected 4)\n", (int)sizeof(HICON)); ok(FIELD_ALIGNMENT(WNDCLASSEXW, hIconSm) == 4, "FIELD_ALIGNMENT(WNDCLASSEXW, hIconSm) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSEXW, hIconSm)); ok(FIELD_OFFSET(WNDCLASSEXW, hIconSm) == 44, "FIELD_OFFSET(WNDCLASSEXW, hIconSm) == %ld (expected 44)\n", (long)FIELD_OFFSET(WNDCLASSEXW, hIconSm));
}

static void layout_check_WNDCLASSW(void)
{
    ok(TYPE_ALIGNMENT(WNDCLASSW) == 4, "TYPE_ALIGNMENT(WNDCLASSW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(WNDCLASSW)); ok(sizeof(WNDCLASSW) == 40, "sizeof(WNDCLASSW) == %d (expected 40)\n", (int)sizeof(WNDCLASSW));
    ok(sizeof(UINT) == 4, "sizeof(UINT) == %d (expected 4)\n", (int)sizeof(UINT)); ok(FIELD_ALIGNMENT(WNDCLASSW, style) == 4, "FIELD_ALIGNMENT(WNDCLASSW, style) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSW, style)); ok(FIELD_OFFSET(WNDCLASSW, style) == 0, "FIELD_OFFSET(WNDCLASSW, style) == %ld (expected 0)\n", (long)FIELD_OFFSET(WNDCLASSW, style));
    ok(sizeof(WNDPROC) == 4, "sizeof(WNDPROC) == %d (expected 4)\n", (int)sizeof(WNDPROC)); ok(FIELD_ALIGNMENT(WNDCLASSW, lpfnWndProc) == 4, "FIELD_ALIGNMENT(WNDCLASSW, lpfnWndProc) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSW, lpfnWndProc)); ok(FIELD_OFFSET(WNDCLASSW, lpfnWndProc) == 4, "FIELD_OFFSET(WNDCLASSW, lpfnWndProc) == %ld (expected 4)\n", (long)FIELD_OFFSET(WNDCLASSW, lpfnWndProc));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(WNDCLASSW, cbClsExtra) == 4, "FIELD_ALIGNMENT(WNDCLASSW, cbClsExtra) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSW, cbClsExtra)); ok(FIELD_OFFSET(WNDCLASSW, cbClsExtra) == 8, "FIELD_OFFSET(WNDCLASSW, cbClsExtra) == %ld (expected 8)\n", (long)FIELD_OFFSET(WNDCLASSW, cbClsExtra));
    ok(sizeof(INT) == 4, "sizeof(INT) == %d (expected 4)\n", (int)sizeof(INT)); ok(FIELD_ALIGNMENT(WNDCLASSW, cbWndExtra) == 4, "FIELD_ALIGNMENT(WNDCLASSW, cbWndExtra) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSW, cbWndExtra)); ok(FIELD_OFFSET(WNDCLASSW, cbWndExtra) == 12, "FIELD_OFFSET(WNDCLASSW, cbWndExtra) == %ld (expected 12)\n", (long)FIELD_OFFSET(WNDCLASSW, cbWndExtra));
    ok(sizeof(HINSTANCE) == 4, "sizeof(HINSTANCE) == %d (expected 4)\n", (int)sizeof(HINSTANCE)); ok(FIELD_ALIGNMENT(WNDCLASSW, hInstance) == 4, "FIELD_ALIGNMENT(WNDCLASSW, hInstance) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSW, hInstance)); ok(FIELD_OFFSET(WNDCLASSW, hInstance) == 16, "FIELD_OFFSET(WNDCLASSW, hInstance) == %ld (expected 16)\n", (long)FIELD_OFFSET(WNDCLASSW, hInstance));
    ok(sizeof(HICON) == 4, "sizeof(HICON) == %d (expected 4)\n", (int)sizeof(HICON)); ok(FIELD_ALIGNMENT(WNDCLASSW, hIcon) == 4, "FIELD_ALIGNMENT(WNDCLASSW, hIcon) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSW, hIcon)); ok(FIELD_OFFSET(WNDCLASSW, hIcon) == 20, "FIELD_OFFSET(WNDCLASSW, hIcon) == %ld (expected 20)\n", (long)FIELD_OFFSET(WNDCLASSW, hIcon));
    ok(sizeof(HCURSOR) == 4, "sizeof(HCURSOR) == %d (expected 4)\n", (int)sizeof(HCURSOR)); ok(FIELD_ALIGNMENT(WNDCLASSW, hCursor) == 4, "FIELD_ALIGNMENT(WNDCLASSW, hCursor) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSW, hCursor)); ok(FIELD_OFFSET(WNDCLASSW, hCursor) == 24, "FIELD_OFFSET(WNDCLASSW, hCursor) == %ld (expected 24)\n", (long)FIELD_OFFSET(WNDCLASSW, hCursor));
    ok(sizeof(HBRUSH) == 4, "sizeof(HBRUSH) == %d (expected 4)\n", (int)sizeof(HBRUSH)); ok(FIELD_ALIGNMENT(WNDCLASSW, hbrBackground) == 4, "FIELD_ALIGNMENT(WNDCLASSW, hbrBackground) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSW, hbrBackground)); ok(FIELD_OFFSET(WNDCLASSW, hbrBackground) == 28, "FIELD_OFFSET(WNDCLASSW, hbrBackground) == %ld (expected 28)\n", (long)FIELD_OFFSET(WNDCLASSW, hbrBackground));
    ok(sizeof(LPCWSTR) == 4, "sizeof(LPCWSTR) == %d (expected 4)\n", (int)sizeof(LPCWSTR)); ok(FIELD_ALIGNMENT(WNDCLASSW, lpszMenuName) == 4, "FIELD_ALIGNMENT(WNDCLASSW, lpszMenuName) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSW, lpszMenuName)); ok(FIELD_OFFSET(WNDCLASSW, lpszMenuName) == 32, "FIELD_OFFSET(WNDCLASSW, lpszMenuName) == %ld (expected 32)\n", (long)FIELD_OFFSET(WNDCLASSW, lpszMenuName));
    ok(sizeof(LPCWSTR) == 4, "sizeof(LPCWSTR) == %d (expected 4)\n", (int)sizeof(LPCWSTR)); ok(FIELD_ALIGNMENT(WNDCLASSW, lpszClassName) == 4, "FIELD_ALIGNMENT(WNDCLASSW, lpszClassName) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WNDCLASSW, lpszClassName)); ok(FIELD_OFFSET(WNDCLASSW, lpszClassName) == 36, "FIELD_OFFSET(WNDCLASSW, lpszClassName) == %ld (expected 36)\n", (long)FIELD_OFFSET(WNDCLASSW, lpszClassName));
}

static void layout_check_WNDENUMPROC(void)
{
    ok(TYPE_ALIGNMENT(WNDENUMPROC) == 4, "TYPE_ALIGNMENT(WNDENUMPROC) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(WNDENUMPROC)); ok(sizeof(WNDENUMPROC) == 4, "sizeof(WNDENUMPROC) == %d (expected 4)\n", (int)sizeof(WNDENUMPROC));
}

static void layout_check_WNDPROC(void)
{
    ok(TYPE_ALIGNMENT(WNDPROC) == 4, "TYPE_ALIGNMENT(WNDPROC) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(WNDPROC)); ok(sizeof(WNDPROC) == 4, "sizeof(WNDPROC) == %d (expected 4)\n", (int)sizeof(WNDPROC));
}

static void layout_check_all(void)
{
    layout_check_ACCEL();
    layout_check_ACCESSTIMEOUT();
    layout_check_ANIMATIONINFO();
    layout_check_CBTACTIVATESTRUCT();
    layout_check_CBT_CREATEWNDA();
    layout_check_CBT_CREATEWNDW();
    layout_check_CLIENTCREATESTRUCT();
    layout_check_COMBOBOXINFO();
    layout_check_COMPAREITEMSTRUCT();
    layout_check_COPYDATASTRUCT();
    layout_check_CREATESTRUCTA();
    layout_check_CREATESTRUCTW();
    layout_check_CURSORINFO();
    layout_check_CWPRETSTRUCT();
    layout_check_CWPSTRUCT();
    layout_check_DEBUGHOOKINFO();
    layout_check_DELETEITEMSTRUCT();
    layout_check_DESKTOPENUMPROCA();
    layout_check_DESKTOPENUMPROCW();
    layout_check_DLGITEMTEMPLATE();
    layout_check_DLGPROC();
    layout_check_DLGTEMPLATE();
    layout_check_DRAWSTATEPROC();
    layout_check_DRAWTEXTPARAMS();
    layout_check_EDITWORDBREAKPROCA();
    layout_check_EDITWORDBREAKPROCW();
    layout_check_EVENTMSG();
    layout_check_FILTERKEYS();
    layout_check_GRAYSTRINGPROC();
    layout_check_GUITHREADINFO();
    layout_check_HARDWAREHOOKSTRUCT();
    layout_check_HARDWAREINPUT();
    layout_check_HDEVNOTIFY();
    layout_check_HDWP();
    layout_check_HELPINFO();
    layout_check_HELPWININFOA();
    layout_check_HELPWININFOW();
    layout_check_HIGHCONTRASTA();
    layout_check_HIGHCONTRASTW();
    layout_check_HOOKPROC();
    layout_check_ICONINFO();
    layout_check_ICONMETRICSA();
    layout_check_ICONMETRICSW();
    layout_check_INPUT();
    layout_check_KBDLLHOOKSTRUCT();
    layout_check_KEYBDINPUT();
    layout_check_LPACCEL();
    layout_check_LPACCESSTIMEOUT();
    layout_check_LPANIMATIONINFO();
    layout_check_LPCBTACTIVATESTRUCT();
    layout_check_LPCBT_CREATEWNDA();
    layout_check_LPCBT_CREATEWNDW();
    layout_check_LPCDLGTEMPLATEA();
    layout_check_LPCDLGTEMPLATEW();
    layout_check_LPCLIENTCREATESTRUCT();
    layout_check_LPCMENUINFO();
    layout_check_LPCMENUITEMINFOA();
    layout_check_LPCMENUITEMINFOW();
    layout_check_LPCOMBOBOXINFO();
    layout_check_LPCOMPAREITEMSTRUCT();
    layout_check_LPCREATESTRUCTA();
    layout_check_LPCREATESTRUCTW();
    layout_check_LPCSCROLLINFO();
    layout_check_LPCURSORINFO();
    layout_check_LPCWPRETSTRUCT();
    layout_check_LPCWPSTRUCT();
    layout_check_LPDEBUGHOOKINFO();
    layout_check_LPDELETEITEMSTRUCT();
    layout_check_LPDLGITEMTEMPLATEA();
    layout_check_LPDLGITEMTEMPLATEW();
    layout_check_LPDLGTEMPLATEA();
    layout_check_LPDLGTEMPLATEW();
    layout_check_LPDRAWITEMSTRUCT();
    layout_check_LPDRAWTEXTPARAMS();
    layout_check_LPEVENTMSG();
    layout_check_LPFILTERKEYS();
    layout_check_LPHARDWAREHOOKSTRUCT();
    layout_check_LPHARDWAREINPUT();
    layout_check_LPHELPINFO();
    layout_check_LPHELPWININFOA();
    layout_check_LPHELPWININFOW();
    layout_check_LPHIGHCONTRASTA();
    layout_check_LPHIGHCONTRASTW();
    layout_check_LPICONMETRICSA();
    layout_check_LPICONMETRICSW();
    layout_check_LPINPUT();
    layout_check_LPKBDLLHOOKSTRUCT();
    layout_check_LPKEYBDINPUT();
    layout_check_LPMDICREATESTRUCTA();
    layout_check_LPMDICREATESTRUCTW();
    layout_check_LPMDINEXTMENU();
    layout_check_LPMEASUREITEMSTRUCT();
    layout_check_LPMENUINFO();
    layout_check_LPMENUITEMINFOA();
    layout_check_LPMENUITEMINFOW();
    layout_check_LPMENUTEMPLATE();
    layout_check_LPMINIMIZEDMETRICS();
    layout_check_LPMINMAXINFO();
    layout_check_LPMONITORINFO();
    layout_check_LPMONITORINFOEXA();
    layout_check_LPMONITORINFOEXW();
    layout_check_LPMOUSEHOOKSTRUCT();
    layout_check_LPMOUSEINPUT();
    layout_check_LPMOUSEKEYS();
    layout_check_LPMSG();
    layout_check_LPMSGBOXPARAMSA();
    layout_check_LPMSGBOXPARAMSW();
    layout_check_LPMSLLHOOKSTRUCT();
    layout_check_LPMULTIKEYHELPA();
    layout_check_LPMULTIKEYHELPW();
    layout_check_LPNCCALCSIZE_PARAMS();
    layout_check_LPNMHDR();
    layout_check_LPNONCLIENTMETRICSA();
    layout_check_LPNONCLIENTMETRICSW();
    layout_check_LPPAINTSTRUCT();
    layout_check_LPSCROLLINFO();
    layout_check_LPSERIALKEYSA();
    layout_check_LPSERIALKEYSW();
    layout_check_LPSOUNDSENTRYA();
    layout_check_LPSOUNDSENTRYW();
    layout_check_LPSTICKYKEYS();
    layout_check_LPSTYLESTRUCT();
    layout_check_LPTOGGLEKEYS();
    layout_check_LPTPMPARAMS();
    layout_check_LPTRACKMOUSEEVENT();
    layout_check_LPWINDOWINFO();
    layout_check_LPWINDOWPLACEMENT();
    layout_check_LPWINDOWPOS();
    layout_check_LPWNDCLASSA();
    layout_check_LPWNDCLASSEXA();
    layout_check_LPWNDCLASSEXW();
    layout_check_LPWNDCLASSW();
    layout_check_MDICREATESTRUCTA();
    layout_check_MDICREATESTRUCTW();
    layout_check_MDINEXTMENU();
    layout_check_MEASUREITEMSTRUCT();
    layout_check_MENUINFO();
    layout_check_MENUITEMINFOA();
    layout_check_MENUITEMINFOW();
    layout_check_MENUITEMTEMPLATE();
    layout_check_MENUITEMTEMPLATEHEADER();
    layout_check_MENUTEMPLATE();
    layout_check_MINIMIZEDMETRICS();
    layout_check_MINMAXINFO();
    layout_check_MONITORENUMPROC();
    layout_check_MONITORINFO();
    layout_check_MONITORINFOEXA();
    layout_check_MONITORINFOEXW();
    layout_check_MOUSEHOOKSTRUCT();
    layout_check_MOUSEINPUT();
    layout_check_MOUSEKEYS();
    layout_check_MSG();
    layout_check_MSGBOXCALLBACK();
    layout_check_MSGBOXPARAMSA();
    layout_check_MSGBOXPARAMSW();
    layout_check_MSLLHOOKSTRUCT();
    layout_check_MULTIKEYHELPA();
    layout_check_MULTIKEYHELPW();
    layout_check_NAMEENUMPROCA();
    layout_check_NAMEENUMPROCW();
    layout_check_NCCALCSIZE_PARAMS();
    layout_check_NMHDR();
    layout_check_NONCLIENTMETRICSA();
    layout_check_NONCLIENTMETRICSW();
    layout_check_PAINTSTRUCT();
    layout_check_PCOMBOBOXINFO();
    layout_check_PCOMPAREITEMSTRUCT();
    layout_check_PCOPYDATASTRUCT();
    layout_check_PCURSORINFO();
    layout_check_PCWPRETSTRUCT();
    layout_check_PCWPSTRUCT();
    layout_check_PDEBUGHOOKINFO();
    layout_check_PDELETEITEMSTRUCT();
    layout_check_PDLGITEMTEMPLATEA();
    layout_check_PDLGITEMTEMPLATEW();
    layout_check_PDRAWITEMSTRUCT();
    layout_check_PEVENTMSG();
    layout_check_PGUITHREADINFO();
    layout_check_PHARDWAREHOOKSTRUCT();
    layout_check_PHARDWAREINPUT();
    layout_check_PHDEVNOTIFY();
    layout_check_PHELPWININFOA();
    layout_check_PHELPWININFOW();
    layout_check_PICONINFO();
    layout_check_PICONMETRICSA();
    layout_check_PICONMETRICSW();
    layout_check_PINPUT();
    layout_check_PKBDLLHOOKSTRUCT();
    layout_check_PKEYBDINPUT();
    layout_check_PMDINEXTMENU();
    layout_check_PMEASUREITEMSTRUCT();
    layout_check_PMENUITEMTEMPLATE();
    layout_check_PMENUITEMTEMPLATEHEADER();
    layout_check_PMINIMIZEDMETRICS();
    layout_check_PMINMAXINFO();
    layout_check_PMOUSEHOOKSTRUCT();
    layout_check_PMOUSEINPUT();
    layout_check_PMSG();
    layout_check_PMSGBOXPARAMSA();
    layout_check_PMSGBOXPARAMSW();
    layout_check_PMSLLHOOKSTRUCT();
    layout_check_PMULTIKEYHELPA();
    layout_check_PMULTIKEYHELPW();
    layout_check_PNONCLIENTMETRICSA();
    layout_check_PNONCLIENTMETRICSW();
    layout_check_PPAINTSTRUCT();
    layout_check_PROPENUMPROCA();
    layout_check_PROPENUMPROCEXA();
    layout_check_PROPENUMPROCEXW();
    layout_check_PROPENUMPROCW();
    layout_check_PWINDOWINFO();
    layout_check_PWINDOWPLACEMENT();
    layout_check_PWINDOWPOS();
    layout_check_PWNDCLASSA();
    layout_check_PWNDCLASSEXA();
    layout_check_PWNDCLASSEXW();
    layout_check_PWNDCLASSW();
    layout_check_SCROLLINFO();
    layout_check_SENDASYNCPROC();
    layout_check_SERIALKEYSA();
    layout_check_SERIALKEYSW();
    layout_check_SOUNDSENTRYA();
    layout_check_SOUNDSENTRYW();
    layout_check_STICKYKEYS();
    layout_check_STYLESTRUCT();
    layout_check_TIMERPROC();
    layout_check_TOGGLEKEYS();
    layout_check_TPMPARAMS();
    layout_check_TRACKMOUSEEVENT();
    layout_check_WINDOWINFO();
    layout_check_WINDOWPOS();
    layout_check_WINEVENTPROC();
    layout_check_WINSTAENUMPROCA();
    layout_check_WINSTAENUMPROCW();
    layout_check_WNDCLASSA();
    layout_check_WNDCLASSEXA();
    layout_check_WNDCLASSEXW();
    layout_check_WNDCLASSW();
    layout_check_WNDENUMPROC();
    layout_check_WNDPROC();
}

void entry_generated(void)
{
    layout_check_all();
}
