/* Layouts of the platform's public types.  Written by tools/gen_layout.py
   from kernel32.list; every layout check stands on a line of its own. */
#include <windows.h>

#include "harness.h"
#include "layout.h"

// Checks that the Windows types, as this build compiles them, have the sizes, alignments and
// member offsets of the 32-bit platform ABI. Each type has a static function that passes ok a
// comparison of a compiler-computed constant with the expected number; layout_check_all calls
// these functions in turn, and entry_generated is the way in from outside. The functions share no
// state and do not depend on their order. Pointers and handles are expected to take 4 bytes, so
// the numbers fit a 32-bit build. Structures are mostly checked member by member, pointer types by
// their own size and often that of their target.
static void layout_check_BY_HANDLE_FILE_INFORMATION(void)
{
    // A line about a whole type holds two checks, alignment and size. Here the size is one DWORD,
    // three FILETIMEs of 8 bytes and six more DWORDs: 4 + 24 + 24 = 52. No padding comes in,
    // because no member needs more than 4-byte alignment.
    ok(TYPE_ALIGNMENT(BY_HANDLE_FILE_INFORMATION) == 4, "TYPE_ALIGNMENT(BY_HANDLE_FILE_INFORMATION) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(BY_HANDLE_FILE_INFORMATION)); ok(sizeof(BY_HANDLE_FILE_INFORMATION) == 52, "sizeof(BY_HANDLE_FILE_INFORMATION) == %d (expected 52)\n", (int)sizeof(BY_HANDLE_FILE_INFORMATION));
    // A line about a member holds three checks: the size of the type it is expected to have, then
    // the alignment and the offset of the member itself. The casts keep the printed values in step
    // with the formats, since sizeof yields a size_t and the arguments go through a variadic call:
    // (int) for %d, (long) for %ld.
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(BY_HANDLE_FILE_INFORMATION, dwFileAttributes) == 4, "FIELD_ALIGNMENT(BY_HANDLE_FILE_INFORMATION, dwFileAttributes) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(BY_HANDLE_FILE_INFORMATION, dwFileAttributes)); ok(FIELD_OFFSET(BY_HANDLE_FILE_INFORMATION, dwFileAttributes) == 0, "FIELD_OFFSET(BY_HANDLE_FILE_INFORMATION, dwFileAttributes) == %ld (expected 0)\n", (long)FIELD_OFFSET(BY_HANDLE_FILE_INFORMATION, dwFileAttributes));
    // FILETIME is a pair of DWORDs, so it aligns to 4 and may start at offset 4. A 64-bit integer
    // aligned to 8 in its place would start at 8 and push up every member after it, which is why a
    // FILETIME should not be swapped for one.
    ok(sizeof(FILETIME) == 8, "sizeof(FILETIME) == %d (expected 8)\n", (int)sizeof(FILETIME)); ok(FIELD_ALIGNMENT(BY_HANDLE_FILE_INFORMATION, ftCreationTime) == 4, "FIELD_ALIGNMENT(BY_HANDLE_FILE_INFORMATION, ftCreationTime) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(BY_HANDLE_FILE_INFORMATION, ftCreationTime)); ok(FIELD_OFFSET(BY_HANDLE_FILE_INFORMATION, ftCreationTime) == 4, "FIELD_OFFSET(BY_HANDLE_FILE_INFORMATION, ftCreationTime) == %ld (expected 4)\n", (long)FIELD_OFFSET(BY_HANDLE_FILE_INFORMATION, ftCreationTime));
    ok(sizeof(FILETIME) == 8, "sizeof(FILETIME) == %d (expected 8)\n", (int)sizeof(FILETIME)); ok(FIELD_ALIGNMENT(BY_HANDLE_FILE_INFORMATION, ftLastAccessTime) == 4, "FIELD_ALIGNMENT(BY_HANDLE_FILE_INFORMATION, ftLastAccessTime) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(BY_HANDLE_FILE_INFORMATION, ftLastAccessTime)); ok(FIELD_OFFSET(BY_HANDLE_FILE_INFORMATION, ftLastAccessTime) == 12, "FIELD_OFFSET(BY_HANDLE_FILE_INFORMATION, ftLastAccessTime) == %ld (expected 12)\n", (long)FIELD_OFFSET(BY_HANDLE_FILE_INFORMATION, ftLastAccessTime));
    // Each time stamp adds 8 to the offset, 4, 12 and 20, so the member after this one starts at
    // 20 + 8 = 28.
    ok(sizeof(FILETIME) == 8, "sizeof(FILETIME) == %d (expected 8)\n", (int)sizeof(FILETIME)); ok(FIELD_ALIGNMENT(BY_HANDLE_FILE_INFORMATION, ftLastWriteTime) == 4, "FIELD_ALIGNMENT(BY_HANDLE_FILE_INFORMATION, ftLastWriteTime) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(BY_HANDLE_FILE_INFORMATION, ftLastWriteTime)); ok(FIELD_OFFSET(BY_HANDLE_FILE_INFORMATION, ftLastWriteTime) == 20, "FIELD_OFFSET(BY_HANDLE_FILE_INFORMATION, ftLastWriteTime) == %ld (expected 20)\n", (long)FIELD_OFFSET(BY_HANDLE_FILE_INFORMATION, ftLastWriteTime));
    // The volume serial number stands between the time stamps and the file size.
    // WIN32_FILE_ATTRIBUTE_DATA has no such member, so its size fields sit at 28 and 32, where
    // this type has them at 32 and 36.
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(BY_HANDLE_FILE_INFORMATION, dwVolumeSerialNumber) == 4, "FIELD_ALIGNMENT(BY_HANDLE_FILE_INFORMATION, dwVolumeSerialNumber) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(BY_HANDLE_FILE_INFORMATION, dwVolumeSerialNumber)); ok(FIELD_OFFSET(BY_HANDLE_FILE_INFORMATION, dwVolumeSerialNumber) == 28, "FIELD_OFFSET(BY_HANDLE_FILE_INFORMATION, dwVolumeSerialNumber) == %ld (expected 28)\n", (long)FIELD_OFFSET(BY_HANDLE_FILE_INFORMATION, dwVolumeSerialNumber));
    // The high half of the file size comes before the low half, at 32 and 36. On a little-endian
    // machine the pair therefore cannot be read as one 64-bit integer; the halves have to be
    // joined by shifting. The file index at 44 and 48 is split in the same way.
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(BY_HANDLE_FILE_INFORMATION, nFileSizeHigh) == 4, "FIELD_ALIGNMENT(BY_HANDLE_FILE_INFORMATION, nFileSizeHigh) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(BY_HANDLE_FILE_INFORMATION, nFileSizeHigh)); ok(FIELD_OFFSET(BY_HANDLE_FILE_INFORMATION, nFileSizeHigh) == 32, "FIELD_OFFSET(BY_HANDLE_FILE_INFORMATION, nFileSizeHigh) == %ld (expected 32)\n", (long)FIELD_OFFSET(BY_HANDLE_FILE_INFORMATION, nFileSizeHigh));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(BY_HANDLE_FILE_INFORMATION, nFileSizeLow) == 4, "FIELD_ALIGNMENT(BY_HANDLE_FILE_INFORMATION, nFileSizeLow) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(BY_HANDLE_FILE_INFORMATION, nFileSizeLow)); ok(FIELD_OFFSET(BY_HANDLE_FILE_INFORMATION, nFileSizeLow) == 36, "FIELD_OFFSET(BY_HANDLE_FILE_INFORMATION, nFileSizeLow) == %ld (expected 36)\n", (long)FIELD_OFFSET(BY_HANDLE_FILE_INFORMATION, nFileSizeLow));
    // The link count separates the two high and low pairs, which puts the file index at 40 + 4 =
    // 44.
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(BY_HANDLE_FILE_INFORMATION, nNumberOfLinks) == 4, "FIELD_ALIGNMENT(BY_HANDLE_FILE_INFORMATION, nNumberOfLinks) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(BY_HANDLE_FILE_INFORMATION, nNumberOfLinks)); ok(FIELD_OFFSET(BY_HANDLE_FILE_INFORMATION, nNumberOfLinks) == 40, "FIELD_OFFSET(BY_HANDLE_FILE_INFORMATION, nNumberOfLinks) == %ld (expected 40)\n", (long)FIELD_OFFSET(BY_HANDLE_FILE_INFORMATION, nNumberOfLinks));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(BY_HANDLE_FILE_INFORMATION, nFileIndexHigh) == 4, "FIELD_ALIGNMENT(BY_HANDLE_FILE_INFORMATION, nFileIndexHigh) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(BY_HANDLE_FILE_INFORMATION, nFileIndexHigh)); ok(FIELD_OFFSET(BY_HANDLE_FILE_INFORMATION, nFileIndexHigh) == 44, "FIELD_OFFSET(BY_HANDLE_FILE_INFORMATION, nFileIndexHigh) == %ld (expected 44)\n", (long)FIELD_OFFSET(BY_HANDLE_FILE_INFORMATION, nFileIndexHigh));
    // The last member ends at 48 + 4 = 52, which is the size expected for the whole type, so
    // nothing follows it, not even padding.
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(BY_HANDLE_FILE_INFORMATION, nFileIndexLow) == 4, "FIELD_ALIGNMENT(BY_HANDLE_FILE_INFORMATION, nFileIndexLow) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(BY_HANDLE_FILE_INFORMATION, nFileIndexLow)); ok(FIELD_OFFSET(BY_HANDLE_FILE_INFORMATION, nFileIndexLow) == 48, "FIELD_OFFSET(BY_HANDLE_FILE_INFORMATION, nFileIndexLow) == %ld (expected 48)\n", (long)FIELD_OFFSET(BY_HANDLE_FILE_INFORMATION, nFileIndexLow));
}

// Covers the fixed head of the structure, bytes 0 to 7. The size and alignment of the whole type
// are not compared here, and the same holds for the target of LPCOMMCONFIG further down. The next
// member, a DCB, begins at offset 8.
static void layout_check_COMMCONFIG(void)
{
    // The structure carries its own size in its first member, so this DWORD has to stay at offset
    // 0 for the size to be found before anything else in the structure is interpreted.
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(COMMCONFIG, dwSize) == 4, "FIELD_ALIGNMENT(COMMCONFIG, dwSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(COMMCONFIG, dwSize)); ok(FIELD_OFFSET(COMMCONFIG, dwSize) == 0, "FIELD_OFFSET(COMMCONFIG, dwSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(COMMCONFIG, dwSize));
    ok(sizeof(WORD) == 2, "sizeof(WORD) == %d (expected 2)\n", (int)sizeof(WORD)); ok(FIELD_ALIGNMENT(COMMCONFIG, wVersion) == 2, "FIELD_ALIGNMENT(COMMCONFIG, wVersion) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(COMMCONFIG, wVersion)); ok(FIELD_OFFSET(COMMCONFIG, wVersion) == 4, "FIELD_OFFSET(COMMCONFIG, wVersion) == %ld (expected 4)\n", (long)FIELD_OFFSET(COMMCONFIG, wVersion));
    // The two WORDs fill bytes 4 to 7 between them, so the member after them starts on a 4-byte
    // boundary without a gap. With one WORD alone the compiler would have to insert two bytes.
    ok(sizeof(WORD) == 2, "sizeof(WORD) == %d (expected 2)\n", (int)sizeof(WORD)); ok(FIELD_ALIGNMENT(COMMCONFIG, wReserved) == 2, "FIELD_ALIGNMENT(COMMCONFIG, wReserved) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(COMMCONFIG, wReserved)); ok(FIELD_OFFSET(COMMCONFIG, wReserved) == 6, "FIELD_OFFSET(COMMCONFIG, wReserved) == %ld (expected 6)\n", (long)FIELD_OFFSET(COMMCONFIG, wReserved));
}

// Checks the whole type and then each member in order of offset. The WORDs come in pairs, at 0 and
// 2 and again at 40 and 42, so every DWORD falls on a multiple of 4 and the members follow one
// another without gaps. The padding is all at the end.
static void layout_check_COMMPROP(void)
{
    // The last member ends at 60 + 2 = 62. A size has to be a multiple of the alignment, or the
    // second element of an array would be misaligned, so 62 is rounded up to 64.
    ok(TYPE_ALIGNMENT(COMMPROP) == 4, "TYPE_ALIGNMENT(COMMPROP) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(COMMPROP)); ok(sizeof(COMMPROP) == 64, "sizeof(COMMPROP) == %d (expected 64)\n", (int)sizeof(COMMPROP));
    ok(sizeof(WORD) == 2, "sizeof(WORD) == %d (expected 2)\n", (int)sizeof(WORD)); ok(FIELD_ALIGNMENT(COMMPROP, wPacketLength) == 2, "FIELD_ALIGNMENT(COMMPROP, wPacketLength) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(COMMPROP, wPacketLength)); ok(FIELD_OFFSET(COMMPROP, wPacketLength) == 0, "FIELD_OFFSET(COMMPROP, wPacketLength) == %ld (expected 0)\n", (long)FIELD_OFFSET(COMMPROP, wPacketLength));
    // The second WORD of the first pair completes the first four bytes, which lets dwServiceMask
    // begin at 4.
    ok(sizeof(WORD) == 2, "sizeof(WORD) == %d (expected 2)\n", (int)sizeof(WORD)); ok(FIELD_ALIGNMENT(COMMPROP, wPacketVersion) == 2, "FIELD_ALIGNMENT(COMMPROP, wPacketVersion) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(COMMPROP, wPacketVersion)); ok(FIELD_OFFSET(COMMPROP, wPacketVersion) == 2, "FIELD_OFFSET(COMMPROP, wPacketVersion) == %ld (expected 2)\n", (long)FIELD_OFFSET(COMMPROP, wPacketVersion));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(COMMPROP, dwServiceMask) == 4, "FIELD_ALIGNMENT(COMMPROP, dwServiceMask) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(COMMPROP, dwServiceMask)); ok(FIELD_OFFSET(COMMPROP, dwServiceMask) == 4, "FIELD_OFFSET(COMMPROP, dwServiceMask) == %ld (expected 4)\n", (long)FIELD_OFFSET(COMMPROP, dwServiceMask));
    // From here on the DWORDs climb in steps of 4, from 8 up to dwSettableBaud at 36. They share
    // one type, so two of them changing places would leave the size of the structure as it is; the
    // offset check is what would notice.
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(COMMPROP, dwReserved1) == 4, "FIELD_ALIGNMENT(COMMPROP, dwReserved1) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(COMMPROP, dwReserved1)); ok(FIELD_OFFSET(COMMPROP, dwReserved1) == 8, "FIELD_OFFSET(COMMPROP, dwReserved1) == %ld (expected 8)\n", (long)FIELD_OFFSET(COMMPROP, dwReserved1));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(COMMPROP, dwMaxTxQueue) == 4, "FIELD_ALIGNMENT(COMMPROP, dwMaxTxQueue) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(COMMPROP, dwMaxTxQueue)); ok(FIELD_OFFSET(COMMPROP, dwMaxTxQueue) == 12, "FIELD_OFFSET(COMMPROP, dwMaxTxQueue) == %ld (expected 12)\n", (long)FIELD_OFFSET(COMMPROP, dwMaxTxQueue));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(COMMPROP, dwMaxRxQueue) == 4, "FIELD_ALIGNMENT(COMMPROP, dwMaxRxQueue) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(COMMPROP, dwMaxRxQueue)); ok(FIELD_OFFSET(COMMPROP, dwMaxRxQueue) == 16, "FIELD_OFFSET(COMMPROP, dwMaxRxQueue) == %ld (expected 16)\n", (long)FIELD_OFFSET(COMMPROP, dwMaxRxQueue));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(COMMPROP, dwMaxBaud) == 4, "FIELD_ALIGNMENT(COMMPROP, dwMaxBaud) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(COMMPROP, dwMaxBaud)); ok(FIELD_OFFSET(COMMPROP, dwMaxBaud) == 20, "FIELD_OFFSET(COMMPROP, dwMaxBaud) == %ld (expected 20)\n", (long)FIELD_OFFSET(COMMPROP, dwMaxBaud));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(COMMPROP, dwProvSubType) == 4, "FIELD_ALIGNMENT(COMMPROP, dwProvSubType) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(COMMPROP, dwProvSubType)); ok(FIELD_OFFSET(COMMPROP, dwProvSubType) == 24, "FIELD_OFFSET(COMMPROP, dwProvSubType) == %ld (expected 24)\n", (long)FIELD_OFFSET(COMMPROP, dwProvSubType));
    // A set of bit flags, but held in an ordinary DWORD and not declared as bit-fields, so its
    // offset can be taken like that of its neighbours.
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(COMMPROP, dwProvCapabilities) == 4, "FIELD_ALIGNMENT(COMMPROP, dwProvCapabilities) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(COMMPROP, dwProvCapabilities)); ok(FIELD_OFFSET(COMMPROP, dwProvCapabilities) == 28, "FIELD_OFFSET(COMMPROP, dwProvCapabilities) == %ld (expected 28)\n", (long)FIELD_OFFSET(COMMPROP, dwProvCapabilities));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(COMMPROP, dwSettableParams) == 4, "FIELD_ALIGNMENT(COMMPROP, dwSettableParams) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(COMMPROP, dwSettableParams)); ok(FIELD_OFFSET(COMMPROP, dwSettableParams) == 32, "FIELD_OFFSET(COMMPROP, dwSettableParams) == %ld (expected 32)\n", (long)FIELD_OFFSET(COMMPROP, dwSettableParams));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(COMMPROP, dwSettableBaud) == 4, "FIELD_ALIGNMENT(COMMPROP, dwSettableBaud) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(COMMPROP, dwSettableBaud)); ok(FIELD_OFFSET(COMMPROP, dwSettableBaud) == 36, "FIELD_OFFSET(COMMPROP, dwSettableBaud) == %ld (expected 36)\n", (long)FIELD_OFFSET(COMMPROP, dwSettableBaud));
    // This WORD and the next one at 42 make up one unit of 4 bytes, so dwCurrentTxQueue lands on
    // 44 with no padding. Widening either of them would move everything from 44 on.
    ok(sizeof(WORD) == 2, "sizeof(WORD) == %d (expected 2)\n", (int)sizeof(WORD)); ok(FIELD_ALIGNMENT(COMMPROP, wSettableData) == 2, "FIELD_ALIGNMENT(COMMPROP, wSettableData) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(COMMPROP, wSettableData)); ok(FIELD_OFFSET(COMMPROP, wSettableData) == 40, "FIELD_OFFSET(COMMPROP, wSettableData) == %ld (expected 40)\n", (long)FIELD_OFFSET(COMMPROP, wSettableData));
    ok(sizeof(WORD) == 2, "sizeof(WORD) == %d (expected 2)\n", (int)sizeof(WORD)); ok(FIELD_ALIGNMENT(COMMPROP, wSettableStopParity) == 2, "FIELD_ALIGNMENT(COMMPROP, wSettableStopParity) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(COMMPROP, wSettableStopParity)); ok(FIELD_OFFSET(COMMPROP, wSettableStopParity) == 42, "FIELD_OFFSET(COMMPROP, wSettableStopParity) == %ld (expected 42)\n", (long)FIELD_OFFSET(COMMPROP, wSettableStopParity));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(COMMPROP, dwCurrentTxQueue) == 4, "FIELD_ALIGNMENT(COMMPROP, dwCurrentTxQueue) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(COMMPROP, dwCurrentTxQueue)); ok(FIELD_OFFSET(COMMPROP, dwCurrentTxQueue) == 44, "FIELD_OFFSET(COMMPROP, dwCurrentTxQueue) == %ld (expected 44)\n", (long)FIELD_OFFSET(COMMPROP, dwCurrentTxQueue));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(COMMPROP, dwCurrentRxQueue) == 4, "FIELD_ALIGNMENT(COMMPROP, dwCurrentRxQueue) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(COMMPROP, dwCurrentRxQueue)); ok(FIELD_OFFSET(COMMPROP, dwCurrentRxQueue) == 48, "FIELD_OFFSET(COMMPROP, dwCurrentRxQueue) == %ld (expected 48)\n", (long)FIELD_OFFSET(COMMPROP, dwCurrentRxQueue));
    // The two provider-specific DWORDs at 52 and 56 are the last 4-byte members; the character
    // data begins right behind them at 56 + 4 = 60.
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(COMMPROP, dwProvSpec1) == 4, "FIELD_ALIGNMENT(COMMPROP, dwProvSpec1) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(COMMPROP, dwProvSpec1)); ok(FIELD_OFFSET(COMMPROP, dwProvSpec1) == 52, "FIELD_OFFSET(COMMPROP, dwProvSpec1) == %ld (expected 52)\n", (long)FIELD_OFFSET(COMMPROP, dwProvSpec1));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(COMMPROP, dwProvSpec2) == 4, "FIELD_ALIGNMENT(COMMPROP, dwProvSpec2) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(COMMPROP, dwProvSpec2)); ok(FIELD_OFFSET(COMMPROP, dwProvSpec2) == 56, "FIELD_OFFSET(COMMPROP, dwProvSpec2) == %ld (expected 56)\n", (long)FIELD_OFFSET(COMMPROP, dwProvSpec2));
    // An array of one element marks where data of variable length begins. The structure counts
    // just that one WCHAR, so the data starts at offset 60 and not at sizeof, which is 64. Code
    // that allocates room for more has to work from the offset or accept the few bytes of slack.
    ok(sizeof(WCHAR[1]) == 2, "sizeof(WCHAR[1]) == %d (expected 2)\n", (int)sizeof(WCHAR[1])); ok(FIELD_ALIGNMENT(COMMPROP, wcProvChar) == 2, "FIELD_ALIGNMENT(COMMPROP, wcProvChar) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(COMMPROP, wcProvChar)); ok(FIELD_OFFSET(COMMPROP, wcProvChar) == 60, "FIELD_OFFSET(COMMPROP, wcProvChar) == %ld (expected 60)\n", (long)FIELD_OFFSET(COMMPROP, wcProvChar));
}

// Five DWORDs in a row, with nothing to cause padding. Since all five have the same type, a change
// in their order would keep the size at 20 and the alignment at 4, and just the offset checks
// could tell.
static void layout_check_COMMTIMEOUTS(void)
{
    // Five members of 4 bytes each give 5 * 4 = 20, already a multiple of the alignment.
    ok(TYPE_ALIGNMENT(COMMTIMEOUTS) == 4, "TYPE_ALIGNMENT(COMMTIMEOUTS) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(COMMTIMEOUTS)); ok(sizeof(COMMTIMEOUTS) == 20, "sizeof(COMMTIMEOUTS) == %d (expected 20)\n", (int)sizeof(COMMTIMEOUTS));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(COMMTIMEOUTS, ReadIntervalTimeout) == 4, "FIELD_ALIGNMENT(COMMTIMEOUTS, ReadIntervalTimeout) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(COMMTIMEOUTS, ReadIntervalTimeout)); ok(FIELD_OFFSET(COMMTIMEOUTS, ReadIntervalTimeout) == 0, "FIELD_OFFSET(COMMTIMEOUTS, ReadIntervalTimeout) == %ld (expected 0)\n", (long)FIELD_OFFSET(COMMTIMEOUTS, ReadIntervalTimeout));
    // In the read pair, and again in the write pair at 12 and 16, the multiplier comes before the
    // constant. An initializer that lists values by position depends on that order.
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(COMMTIMEOUTS, ReadTotalTimeoutMultiplier) == 4, "FIELD_ALIGNMENT(COMMTIMEOUTS, ReadTotalTimeoutMultiplier) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(COMMTIMEOUTS, ReadTotalTimeoutMultiplier)); ok(FIELD_OFFSET(COMMTIMEOUTS, ReadTotalTimeoutMultiplier) == 4, "FIELD_OFFSET(COMMTIMEOUTS, ReadTotalTimeoutMultiplier) == %ld (expected 4)\n", (long)FIELD_OFFSET(COMMTIMEOUTS, ReadTotalTimeoutMultiplier));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(COMMTIMEOUTS, ReadTotalTimeoutConstant) == 4, "FIELD_ALIGNMENT(COMMTIMEOUTS, ReadTotalTimeoutConstant) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(COMMTIMEOUTS, ReadTotalTimeoutConstant)); ok(FIELD_OFFSET(COMMTIMEOUTS, ReadTotalTimeoutConstant) == 8, "FIELD_OFFSET(COMMTIMEOUTS, ReadTotalTimeoutConstant) == %ld (expected 8)\n", (long)FIELD_OFFSET(COMMTIMEOUTS, ReadTotalTimeoutConstant));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(COMMTIMEOUTS, WriteTotalTimeoutMultiplier) == 4, "FIELD_ALIGNMENT(COMMTIMEOUTS, WriteTotalTimeoutMultiplier) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(COMMTIMEOUTS, WriteTotalTimeoutMultiplier)); ok(FIELD_OFFSET(COMMTIMEOUTS, WriteTotalTimeoutMultiplier) == 12, "FIELD_OFFSET(COMMTIMEOUTS, WriteTotalTimeoutMultiplier) == %ld (expected 12)\n", (long)FIELD_OFFSET(COMMTIMEOUTS, WriteTotalTimeoutMultiplier));
    // Ends at 16 + 4 = 20, the size of the type.
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(COMMTIMEOUTS, WriteTotalTimeoutConstant) == 4, "FIELD_ALIGNMENT(COMMTIMEOUTS, WriteTotalTimeoutConstant) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(COMMTIMEOUTS, WriteTotalTimeoutConstant)); ok(FIELD_OFFSET(COMMTIMEOUTS, WriteTotalTimeoutConstant) == 16, "FIELD_OFFSET(COMMTIMEOUTS, WriteTotalTimeoutConstant) == %ld (expected 16)\n", (long)FIELD_OFFSET(COMMTIMEOUTS, WriteTotalTimeoutConstant));
}

// The first member named here sits at offset 4. Bytes 0 to 3 hold bit-fields, and the language
// does not allow the offset of a bit-field to be taken, so they cannot have a line of their own.
// The offset of cbInQue shows that together they take up one DWORD.
static void layout_check_COMSTAT(void)
{
    // One DWORD of bit-fields and two counters: 4 + 4 + 4 = 12.
    ok(TYPE_ALIGNMENT(COMSTAT) == 4, "TYPE_ALIGNMENT(COMSTAT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(COMSTAT)); ok(sizeof(COMSTAT) == 12, "sizeof(COMSTAT) == %d (expected 12)\n", (int)sizeof(COMSTAT));
    // If the bit-fields in front spilled into a second DWORD, this offset would become 8 and the
    // total 16, so this line also guards the part that cannot be checked directly.
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(COMSTAT, cbInQue) == 4, "FIELD_ALIGNMENT(COMSTAT, cbInQue) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(COMSTAT, cbInQue)); ok(FIELD_OFFSET(COMSTAT, cbInQue) == 4, "FIELD_OFFSET(COMSTAT, cbInQue) == %ld (expected 4)\n", (long)FIELD_OFFSET(COMSTAT, cbInQue));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(COMSTAT, cbOutQue) == 4, "FIELD_ALIGNMENT(COMSTAT, cbOutQue) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(COMSTAT, cbOutQue)); ok(FIELD_OFFSET(COMSTAT, cbOutQue) == 8, "FIELD_OFFSET(COMSTAT, cbOutQue) == %ld (expected 8)\n", (long)FIELD_OFFSET(COMSTAT, cbOutQue));
}

// Nine members of 4 bytes fill offsets 0 to 35 and a WORD closes the structure. It is one of the
// payloads that a DEBUG_EVENT can carry, and the other payload types have functions of their own
// in this file.
static void layout_check_CREATE_PROCESS_DEBUG_INFO(void)
{
    // The last member ends at 36 + 2 = 38, and rounding up to a multiple of 4 gives 40, so two
    // bytes of padding stand at the end.
    ok(TYPE_ALIGNMENT(CREATE_PROCESS_DEBUG_INFO) == 4, "TYPE_ALIGNMENT(CREATE_PROCESS_DEBUG_INFO) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(CREATE_PROCESS_DEBUG_INFO)); ok(sizeof(CREATE_PROCESS_DEBUG_INFO) == 40, "sizeof(CREATE_PROCESS_DEBUG_INFO) == %d (expected 40)\n", (int)sizeof(CREATE_PROCESS_DEBUG_INFO));
    // HANDLE is a pointer type, so 4 bytes is right for a 32-bit build. Three handles in a row
    // take 12 bytes, which is where the image base follows; with 8-byte handles it would move to
    // 24.
    ok(sizeof(HANDLE) == 4, "sizeof(HANDLE) == %d (expected 4)\n", (int)sizeof(HANDLE)); ok(FIELD_ALIGNMENT(CREATE_PROCESS_DEBUG_INFO, hFile) == 4, "FIELD_ALIGNMENT(CREATE_PROCESS_DEBUG_INFO, hFile) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CREATE_PROCESS_DEBUG_INFO, hFile)); ok(FIELD_OFFSET(CREATE_PROCESS_DEBUG_INFO, hFile) == 0, "FIELD_OFFSET(CREATE_PROCESS_DEBUG_INFO, hFile) == %ld (expected 0)\n", (long)FIELD_OFFSET(CREATE_PROCESS_DEBUG_INFO, hFile));
    ok(sizeof(HANDLE) == 4, "sizeof(HANDLE) == %d (expected 4)\n", (int)sizeof(HANDLE)); ok(FIELD_ALIGNMENT(CREATE_PROCESS_DEBUG_INFO, hProcess) == 4, "FIELD_ALIGNMENT(CREATE_PROCESS_DEBUG_INFO, hProcess) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CREATE_PROCESS_DEBUG_INFO, hProcess)); ok(FIELD_OFFSET(CREATE_PROCESS_DEBUG_INFO, hProcess) == 4, "FIELD_OFFSET(CREATE_PROCESS_DEBUG_INFO, hProcess) == %ld (expected 4)\n", (long)FIELD_OFFSET(CREATE_PROCESS_DEBUG_INFO, hProcess));
    ok(sizeof(HANDLE) == 4, "sizeof(HANDLE) == %d (expected 4)\n", (int)sizeof(HANDLE)); ok(FIELD_ALIGNMENT(CREATE_PROCESS_DEBUG_INFO, hThread) == 4, "FIELD_ALIGNMENT(CREATE_PROCESS_DEBUG_INFO, hThread) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CREATE_PROCESS_DEBUG_INFO, hThread)); ok(FIELD_OFFSET(CREATE_PROCESS_DEBUG_INFO, hThread) == 8, "FIELD_OFFSET(CREATE_PROCESS_DEBUG_INFO, hThread) == %ld (expected 8)\n", (long)FIELD_OFFSET(CREATE_PROCESS_DEBUG_INFO, hThread));
    ok(sizeof(LPVOID) == 4, "sizeof(LPVOID) == %d (expected 4)\n", (int)sizeof(LPVOID)); ok(FIELD_ALIGNMENT(CREATE_PROCESS_DEBUG_INFO, lpBaseOfImage) == 4, "FIELD_ALIGNMENT(CREATE_PROCESS_DEBUG_INFO, lpBaseOfImage) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CREATE_PROCESS_DEBUG_INFO, lpBaseOfImage)); ok(FIELD_OFFSET(CREATE_PROCESS_DEBUG_INFO, lpBaseOfImage) == 12, "FIELD_OFFSET(CREATE_PROCESS_DEBUG_INFO, lpBaseOfImage) == %ld (expected 12)\n", (long)FIELD_OFFSET(CREATE_PROCESS_DEBUG_INFO, lpBaseOfImage));
    // Two plain DWORDs at 16 and 20 stand among pointers. They keep their size whatever the
    // pointer width, while the pointers around them do not, so the offsets cannot be scaled by a
    // single factor for another pointer width.
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(CREATE_PROCESS_DEBUG_INFO, dwDebugInfoFileOffset) == 4, "FIELD_ALIGNMENT(CREATE_PROCESS_DEBUG_INFO, dwDebugInfoFileOffset) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CREATE_PROCESS_DEBUG_INFO, dwDebugInfoFileOffset)); ok(FIELD_OFFSET(CREATE_PROCESS_DEBUG_INFO, dwDebugInfoFileOffset) == 16, "FIELD_OFFSET(CREATE_PROCESS_DEBUG_INFO, dwDebugInfoFileOffset) == %ld (expected 16)\n", (long)FIELD_OFFSET(CREATE_PROCESS_DEBUG_INFO, dwDebugInfoFileOffset));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(CREATE_PROCESS_DEBUG_INFO, nDebugInfoSize) == 4, "FIELD_ALIGNMENT(CREATE_PROCESS_DEBUG_INFO, nDebugInfoSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CREATE_PROCESS_DEBUG_INFO, nDebugInfoSize)); ok(FIELD_OFFSET(CREATE_PROCESS_DEBUG_INFO, nDebugInfoSize) == 20, "FIELD_OFFSET(CREATE_PROCESS_DEBUG_INFO, nDebugInfoSize) == %ld (expected 20)\n", (long)FIELD_OFFSET(CREATE_PROCESS_DEBUG_INFO, nDebugInfoSize));
    ok(sizeof(LPVOID) == 4, "sizeof(LPVOID) == %d (expected 4)\n", (int)sizeof(LPVOID)); ok(FIELD_ALIGNMENT(CREATE_PROCESS_DEBUG_INFO, lpThreadLocalBase) == 4, "FIELD_ALIGNMENT(CREATE_PROCESS_DEBUG_INFO, lpThreadLocalBase) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CREATE_PROCESS_DEBUG_INFO, lpThreadLocalBase)); ok(FIELD_OFFSET(CREATE_PROCESS_DEBUG_INFO, lpThreadLocalBase) == 24, "FIELD_OFFSET(CREATE_PROCESS_DEBUG_INFO, lpThreadLocalBase) == %ld (expected 24)\n", (long)FIELD_OFFSET(CREATE_PROCESS_DEBUG_INFO, lpThreadLocalBase));
    // The type of a function pointer gets its own size check, as the C++ language does not tie its
    // size to that of a data pointer such as LPVOID. On this platform both are 4 bytes.
    ok(sizeof(LPTHREAD_START_ROUTINE) == 4, "sizeof(LPTHREAD_START_ROUTINE) == %d (expected 4)\n", (int)sizeof(LPTHREAD_START_ROUTINE)); ok(FIELD_ALIGNMENT(CREATE_PROCESS_DEBUG_INFO, lpStartAddress) == 4, "FIELD_ALIGNMENT(CREATE_PROCESS_DEBUG_INFO, lpStartAddress) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CREATE_PROCESS_DEBUG_INFO, lpStartAddress)); ok(FIELD_OFFSET(CREATE_PROCESS_DEBUG_INFO, lpStartAddress) == 28, "FIELD_OFFSET(CREATE_PROCESS_DEBUG_INFO, lpStartAddress) == %ld (expected 28)\n", (long)FIELD_OFFSET(CREATE_PROCESS_DEBUG_INFO, lpStartAddress));
    // Typed as LPVOID and not as a string pointer, because fUnicode in the next member decides at
    // run time whether the name is made of bytes or of wide characters.
    ok(sizeof(LPVOID) == 4, "sizeof(LPVOID) == %d (expected 4)\n", (int)sizeof(LPVOID)); ok(FIELD_ALIGNMENT(CREATE_PROCESS_DEBUG_INFO, lpImageName) == 4, "FIELD_ALIGNMENT(CREATE_PROCESS_DEBUG_INFO, lpImageName) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CREATE_PROCESS_DEBUG_INFO, lpImageName)); ok(FIELD_OFFSET(CREATE_PROCESS_DEBUG_INFO, lpImageName) == 32, "FIELD_OFFSET(CREATE_PROCESS_DEBUG_INFO, lpImageName) == %ld (expected 32)\n", (long)FIELD_OFFSET(CREATE_PROCESS_DEBUG_INFO, lpImageName));
    // A WORD and not a BOOL. A BOOL of 4 bytes at this place would end at 40 and leave the size of
    // the structure unchanged, so the alignment of 2 found for the member is what tells the two
    // apart.
    ok(sizeof(WORD) == 2, "sizeof(WORD) == %d (expected 2)\n", (int)sizeof(WORD)); ok(FIELD_ALIGNMENT(CREATE_PROCESS_DEBUG_INFO, fUnicode) == 2, "FIELD_ALIGNMENT(CREATE_PROCESS_DEBUG_INFO, fUnicode) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(CREATE_PROCESS_DEBUG_INFO, fUnicode)); ok(FIELD_OFFSET(CREATE_PROCESS_DEBUG_INFO, fUnicode) == 36, "FIELD_OFFSET(CREATE_PROCESS_DEBUG_INFO, fUnicode) == %ld (expected 36)\n", (long)FIELD_OFFSET(CREATE_PROCESS_DEBUG_INFO, fUnicode));
}

// The three members also occur in CREATE_PROCESS_DEBUG_INFO, but there they lie at 8, 24 and 28
// and here at 0, 4 and 8. Neither structure is a prefix of the other, so a pointer to one must not
// be used as a pointer to the other.
static void layout_check_CREATE_THREAD_DEBUG_INFO(void)
{
    // A handle, a data pointer and a function pointer of 4 bytes each: 3 * 4 = 12.
    ok(TYPE_ALIGNMENT(CREATE_THREAD_DEBUG_INFO) == 4, "TYPE_ALIGNMENT(CREATE_THREAD_DEBUG_INFO) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(CREATE_THREAD_DEBUG_INFO)); ok(sizeof(CREATE_THREAD_DEBUG_INFO) == 12, "sizeof(CREATE_THREAD_DEBUG_INFO) == %d (expected 12)\n", (int)sizeof(CREATE_THREAD_DEBUG_INFO));
    ok(sizeof(HANDLE) == 4, "sizeof(HANDLE) == %d (expected 4)\n", (int)sizeof(HANDLE)); ok(FIELD_ALIGNMENT(CREATE_THREAD_DEBUG_INFO, hThread) == 4, "FIELD_ALIGNMENT(CREATE_THREAD_DEBUG_INFO, hThread) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CREATE_THREAD_DEBUG_INFO, hThread)); ok(FIELD_OFFSET(CREATE_THREAD_DEBUG_INFO, hThread) == 0, "FIELD_OFFSET(CREATE_THREAD_DEBUG_INFO, hThread) == %ld (expected 0)\n", (long)FIELD_OFFSET(CREATE_THREAD_DEBUG_INFO, hThread));
    // Follows the handle directly, as both are pointers and have the same alignment; this stays
    // true for other pointer widths, where the offset equals the size of one pointer.
    ok(sizeof(LPVOID) == 4, "sizeof(LPVOID) == %d (expected 4)\n", (int)sizeof(LPVOID)); ok(FIELD_ALIGNMENT(CREATE_THREAD_DEBUG_INFO, lpThreadLocalBase) == 4, "FIELD_ALIGNMENT(CREATE_THREAD_DEBUG_INFO, lpThreadLocalBase) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CREATE_THREAD_DEBUG_INFO, lpThreadLocalBase)); ok(FIELD_OFFSET(CREATE_THREAD_DEBUG_INFO, lpThreadLocalBase) == 4, "FIELD_OFFSET(CREATE_THREAD_DEBUG_INFO, lpThreadLocalBase) == %ld (expected 4)\n", (long)FIELD_OFFSET(CREATE_THREAD_DEBUG_INFO, lpThreadLocalBase));
    // Ends at 8 + 4 = 12, so the structure has no tail padding.
    ok(sizeof(LPTHREAD_START_ROUTINE) == 4, "sizeof(LPTHREAD_START_ROUTINE) == %d (expected 4)\n", (int)sizeof(LPTHREAD_START_ROUTINE)); ok(FIELD_ALIGNMENT(CREATE_THREAD_DEBUG_INFO, lpStartAddress) == 4, "FIELD_ALIGNMENT(CREATE_THREAD_DEBUG_INFO, lpStartAddress) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(CREATE_THREAD_DEBUG_INFO, lpStartAddress)); ok(FIELD_OFFSET(CREATE_THREAD_DEBUG_INFO, lpStartAddress) == 8, "FIELD_OFFSET(CREATE_THREAD_DEBUG_INFO, lpStartAddress) == %ld (expected 8)\n", (long)FIELD_OFFSET(CREATE_THREAD_DEBUG_INFO, lpStartAddress));
}

// Compared only as a whole, without a line for its members. The size matters because a program
// sets aside the storage itself and the system then fills it in: a definition that came out too
// small would let the initialization write past the object.
static void layout_check_CRITICAL_SECTION(void)
{
    // 24 bytes are six units of 4, which matches a structure built of pointers, handles and 32-bit
    // counters. The figure belongs to the 32-bit platform, since the pointers and handles among
    // them grow with the pointer width.
    ok(TYPE_ALIGNMENT(CRITICAL_SECTION) == 4, "TYPE_ALIGNMENT(CRITICAL_SECTION) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(CRITICAL_SECTION)); ok(sizeof(CRITICAL_SECTION) == 24, "sizeof(CRITICAL_SECTION) == %d (expected 24)\n", (int)sizeof(CRITICAL_SECTION));
}

// Also compared only as a whole. A CRITICAL_SECTION refers to this record through a pointer, so
// the 32 bytes here play no part in the 24 bytes of the type above, and either of them can change
// without the other.
static void layout_check_CRITICAL_SECTION_DEBUG(void)
{
    // 32 bytes are eight units of 4, with no more than 4-byte alignment needed.
    ok(TYPE_ALIGNMENT(CRITICAL_SECTION_DEBUG) == 4, "TYPE_ALIGNMENT(CRITICAL_SECTION_DEBUG) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(CRITICAL_SECTION_DEBUG)); ok(sizeof(CRITICAL_SECTION_DEBUG) == 32, "sizeof(CRITICAL_SECTION_DEBUG) == %d (expected 32)\n", (int)sizeof(CRITICAL_SECTION_DEBUG));
}

// Ends after BaudRate. From offset 8 on come bit-fields that share a DWORD, and the offset of a
// bit-field cannot be taken. The size of the whole type is not compared here, nor through LPDCB.
static void layout_check_DCB(void)
{
    // Holds the length of the structure in bytes, filled in by the caller, so it has to stay in
    // front where it can be read without knowing the rest.
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(DCB, DCBlength) == 4, "FIELD_ALIGNMENT(DCB, DCBlength) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(DCB, DCBlength)); ok(FIELD_OFFSET(DCB, DCBlength) == 0, "FIELD_OFFSET(DCB, DCBlength) == %ld (expected 0)\n", (long)FIELD_OFFSET(DCB, DCBlength));
    // Ends at 4 + 4 = 8, the place where the DWORD of bit-fields begins.
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(DCB, BaudRate) == 4, "FIELD_ALIGNMENT(DCB, BaudRate) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(DCB, BaudRate)); ok(FIELD_OFFSET(DCB, BaudRate) == 4, "FIELD_OFFSET(DCB, BaudRate) == %ld (expected 4)\n", (long)FIELD_OFFSET(DCB, BaudRate));
}

// Checks the three DWORDs in front of the union. Which member of the union is valid depends on
// dwDebugEventCode, and its structures are checked one by one in this file, for example
// CREATE_PROCESS_DEBUG_INFO and RIP_INFO. The union itself and the total size are not compared
// here.
static void layout_check_DEBUG_EVENT(void)
{
    // The event code selects how the rest is to be read, so it must be found at offset 0 before
    // the union is touched.
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(DEBUG_EVENT, dwDebugEventCode) == 4, "FIELD_ALIGNMENT(DEBUG_EVENT, dwDebugEventCode) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(DEBUG_EVENT, dwDebugEventCode)); ok(FIELD_OFFSET(DEBUG_EVENT, dwDebugEventCode) == 0, "FIELD_OFFSET(DEBUG_EVENT, dwDebugEventCode) == %ld (expected 0)\n", (long)FIELD_OFFSET(DEBUG_EVENT, dwDebugEventCode));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(DEBUG_EVENT, dwProcessId) == 4, "FIELD_ALIGNMENT(DEBUG_EVENT, dwProcessId) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(DEBUG_EVENT, dwProcessId)); ok(FIELD_OFFSET(DEBUG_EVENT, dwProcessId) == 4, "FIELD_OFFSET(DEBUG_EVENT, dwProcessId) == %ld (expected 4)\n", (long)FIELD_OFFSET(DEBUG_EVENT, dwProcessId));
    // Ends at 8 + 4 = 12. The structures in the union align to 4 in a 32-bit build, so the union
    // can start right there; an alignment of 8 would move it to 16.
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(DEBUG_EVENT, dwThreadId) == 4, "FIELD_ALIGNMENT(DEBUG_EVENT, dwThreadId) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(DEBUG_EVENT, dwThreadId)); ok(FIELD_OFFSET(DEBUG_EVENT, dwThreadId) == 8, "FIELD_OFFSET(DEBUG_EVENT, dwThreadId) == %ld (expected 8)\n", (long)FIELD_OFFSET(DEBUG_EVENT, dwThreadId));
}

// With 84 bytes this is the largest of the debug-event payloads measured in this file; the others
// come to 40, 24, 12, 8 and, three times, 4. The size of the union in a DEBUG_EVENT follows from
// the largest one.
static void layout_check_EXCEPTION_DEBUG_INFO(void)
{
    // The embedded record takes 80 bytes and the flag behind it 4, which makes 84.
    ok(TYPE_ALIGNMENT(EXCEPTION_DEBUG_INFO) == 4, "TYPE_ALIGNMENT(EXCEPTION_DEBUG_INFO) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(EXCEPTION_DEBUG_INFO)); ok(sizeof(EXCEPTION_DEBUG_INFO) == 84, "sizeof(EXCEPTION_DEBUG_INFO) == %d (expected 84)\n", (int)sizeof(EXCEPTION_DEBUG_INFO));
    // The record is held by value, not through a pointer, so its full size counts. Its 80 bytes
    // are five leading members of 4 bytes and an array of 15 pointer-sized parameters: 20 + 60 =
    // 80.
    ok(sizeof(EXCEPTION_RECORD) == 80, "sizeof(EXCEPTION_RECORD) == %d (expected 80)\n", (int)sizeof(EXCEPTION_RECORD)); ok(FIELD_ALIGNMENT(EXCEPTION_DEBUG_INFO, ExceptionRecord) == 4, "FIELD_ALIGNMENT(EXCEPTION_DEBUG_INFO, ExceptionRecord) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(EXCEPTION_DEBUG_INFO, ExceptionRecord)); ok(FIELD_OFFSET(EXCEPTION_DEBUG_INFO, ExceptionRecord) == 0, "FIELD_OFFSET(EXCEPTION_DEBUG_INFO, ExceptionRecord) == %ld (expected 0)\n", (long)FIELD_OFFSET(EXCEPTION_DEBUG_INFO, ExceptionRecord));
    // This offset depends on the record in front of it. One more 4-byte parameter in
    // EXCEPTION_RECORD would turn the 80 into 84 and the total into 88.
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(EXCEPTION_DEBUG_INFO, dwFirstChance) == 4, "FIELD_ALIGNMENT(EXCEPTION_DEBUG_INFO, dwFirstChance) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(EXCEPTION_DEBUG_INFO, dwFirstChance)); ok(FIELD_OFFSET(EXCEPTION_DEBUG_INFO, dwFirstChance) == 80, "FIELD_OFFSET(EXCEPTION_DEBUG_INFO, dwFirstChance) == %ld (expected 80)\n", (long)FIELD_OFFSET(EXCEPTION_DEBUG_INFO, dwFirstChance));
}

// A single DWORD makes up the whole structure, so size and alignment are those of a DWORD. Its
// offset of 0 means that the address of the structure is also the address of the exit code.
static void layout_check_EXIT_PROCESS_DEBUG_INFO(void)
{
    ok(TYPE_ALIGNMENT(EXIT_PROCESS_DEBUG_INFO) == 4, "TYPE_ALIGNMENT(EXIT_PROCESS_DEBUG_INFO) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(EXIT_PROCESS_DEBUG_INFO)); ok(sizeof(EXIT_PROCESS_DEBUG_INFO) == 4, "sizeof(EXIT_PROCESS_DEBUG_INFO) == %d (expected 4)\n", (int)sizeof(EXIT_PROCESS_DEBUG_INFO));
    // Repeats for the member what the line above says of the type. The two could differ if another
    // member were put in front: the offset would then become 4 and the size 8.
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(EXIT_PROCESS_DEBUG_INFO, dwExitCode) == 4, "FIELD_ALIGNMENT(EXIT_PROCESS_DEBUG_INFO, dwExitCode) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(EXIT_PROCESS_DEBUG_INFO, dwExitCode)); ok(FIELD_OFFSET(EXIT_PROCESS_DEBUG_INFO, dwExitCode) == 0, "FIELD_OFFSET(EXIT_PROCESS_DEBUG_INFO, dwExitCode) == %ld (expected 0)\n", (long)FIELD_OFFSET(EXIT_PROCESS_DEBUG_INFO, dwExitCode));
}

// Has the same shape as EXIT_PROCESS_DEBUG_INFO, yet is a separate type and is measured
// separately. Nothing in the bytes tells the two apart, so a reader of a DEBUG_EVENT has to go by
// the event code.
static void layout_check_EXIT_THREAD_DEBUG_INFO(void)
{
    ok(TYPE_ALIGNMENT(EXIT_THREAD_DEBUG_INFO) == 4, "TYPE_ALIGNMENT(EXIT_THREAD_DEBUG_INFO) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(EXIT_THREAD_DEBUG_INFO)); ok(sizeof(EXIT_THREAD_DEBUG_INFO) == 4, "sizeof(EXIT_THREAD_DEBUG_INFO) == %d (expected 4)\n", (int)sizeof(EXIT_THREAD_DEBUG_INFO));
    // The exit code ends at 0 + 4 = 4, the size of the type, so there is nothing behind it.
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(EXIT_THREAD_DEBUG_INFO, dwExitCode) == 4, "FIELD_ALIGNMENT(EXIT_THREAD_DEBUG_INFO, dwExitCode) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(EXIT_THREAD_DEBUG_INFO, dwExitCode)); ok(FIELD_OFFSET(EXIT_THREAD_DEBUG_INFO, dwExitCode) == 0, "FIELD_OFFSET(EXIT_THREAD_DEBUG_INFO, dwExitCode) == %ld (expected 0)\n", (long)FIELD_OFFSET(EXIT_THREAD_DEBUG_INFO, dwExitCode));
}

// The ANSI form, with two character arrays held inside the structure. Char arrays align to 1, so
// the second follows the first at an odd offset, and the alignment of 4 comes from the leading
// DWORD alone.
static void layout_check_HW_PROFILE_INFOA(void)
{
    // The members take 4 + 39 + 80 = 123 bytes. Rounded up to a multiple of 4 that is 124, so one
    // byte of padding stands at the very end and none between the strings.
    ok(TYPE_ALIGNMENT(HW_PROFILE_INFOA) == 4, "TYPE_ALIGNMENT(HW_PROFILE_INFOA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(HW_PROFILE_INFOA)); ok(sizeof(HW_PROFILE_INFOA) == 124, "sizeof(HW_PROFILE_INFOA) == %d (expected 124)\n", (int)sizeof(HW_PROFILE_INFOA));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(HW_PROFILE_INFOA, dwDockInfo) == 4, "FIELD_ALIGNMENT(HW_PROFILE_INFOA, dwDockInfo) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(HW_PROFILE_INFOA, dwDockInfo)); ok(FIELD_OFFSET(HW_PROFILE_INFOA, dwDockInfo) == 0, "FIELD_OFFSET(HW_PROFILE_INFOA, dwDockInfo) == %ld (expected 0)\n", (long)FIELD_OFFSET(HW_PROFILE_INFOA, dwDockInfo));
    // A GUID written out in braces has 38 characters, 32 digits, 4 hyphens and 2 braces, and the
    // terminator makes 39. The field has no room for more.
    ok(sizeof(CHAR[39]) == 39, "sizeof(CHAR[39]) == %d (expected 39)\n", (int)sizeof(CHAR[39])); ok(FIELD_ALIGNMENT(HW_PROFILE_INFOA, szHwProfileGuid) == 1, "FIELD_ALIGNMENT(HW_PROFILE_INFOA, szHwProfileGuid) == %d (expected 1)\n", (int)FIELD_ALIGNMENT(HW_PROFILE_INFOA, szHwProfileGuid)); ok(FIELD_OFFSET(HW_PROFILE_INFOA, szHwProfileGuid) == 4, "FIELD_OFFSET(HW_PROFILE_INFOA, szHwProfileGuid) == %ld (expected 4)\n", (long)FIELD_OFFSET(HW_PROFILE_INFOA, szHwProfileGuid));
    // Starts at 4 + 39 = 43. Code that assumes a 4-byte boundary here and looks at 44 would miss
    // the first character of the name.
    ok(sizeof(CHAR[80]) == 80, "sizeof(CHAR[80]) == %d (expected 80)\n", (int)sizeof(CHAR[80])); ok(FIELD_ALIGNMENT(HW_PROFILE_INFOA, szHwProfileName) == 1, "FIELD_ALIGNMENT(HW_PROFILE_INFOA, szHwProfileName) == %d (expected 1)\n", (int)FIELD_ALIGNMENT(HW_PROFILE_INFOA, szHwProfileName)); ok(FIELD_OFFSET(HW_PROFILE_INFOA, szHwProfileName) == 43, "FIELD_OFFSET(HW_PROFILE_INFOA, szHwProfileName) == %ld (expected 43)\n", (long)FIELD_OFFSET(HW_PROFILE_INFOA, szHwProfileName));
}

// The wide form of the structure above: the same members, with WCHAR arrays in place of the char
// arrays. The offsets agree up to szHwProfileGuid at 4 and part after it, 43 there and 82 here, so
// the two forms cannot stand in for each other.
static void layout_check_HW_PROFILE_INFOW(void)
{
    // The members take 4 + 78 + 160 = 242 bytes, and the next multiple of 4 is 244. Two bytes of
    // padding follow the name, against one in the ANSI form.
    ok(TYPE_ALIGNMENT(HW_PROFILE_INFOW) == 4, "TYPE_ALIGNMENT(HW_PROFILE_INFOW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(HW_PROFILE_INFOW)); ok(sizeof(HW_PROFILE_INFOW) == 244, "sizeof(HW_PROFILE_INFOW) == %d (expected 244)\n", (int)sizeof(HW_PROFILE_INFOW));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(HW_PROFILE_INFOW, dwDockInfo) == 4, "FIELD_ALIGNMENT(HW_PROFILE_INFOW, dwDockInfo) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(HW_PROFILE_INFOW, dwDockInfo)); ok(FIELD_OFFSET(HW_PROFILE_INFOW, dwDockInfo) == 0, "FIELD_OFFSET(HW_PROFILE_INFOW, dwDockInfo) == %ld (expected 0)\n", (long)FIELD_OFFSET(HW_PROFILE_INFOW, dwDockInfo));
    // The array length counts characters: 39 WCHARs of 2 bytes give 78. Using the element count as
    // a byte count would cover just half the field.
    ok(sizeof(WCHAR[39]) == 78, "sizeof(WCHAR[39]) == %d (expected 78)\n", (int)sizeof(WCHAR[39])); ok(FIELD_ALIGNMENT(HW_PROFILE_INFOW, szHwProfileGuid) == 2, "FIELD_ALIGNMENT(HW_PROFILE_INFOW, szHwProfileGuid) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(HW_PROFILE_INFOW, szHwProfileGuid)); ok(FIELD_OFFSET(HW_PROFILE_INFOW, szHwProfileGuid) == 4, "FIELD_OFFSET(HW_PROFILE_INFOW, szHwProfileGuid) == %ld (expected 4)\n", (long)FIELD_OFFSET(HW_PROFILE_INFOW, szHwProfileGuid));
    // Starts at 4 + 78 = 82. That is not a multiple of 4, but a WCHAR array needs just an even
    // address, so the compiler leaves no gap.
    ok(sizeof(WCHAR[80]) == 160, "sizeof(WCHAR[80]) == %d (expected 160)\n", (int)sizeof(WCHAR[80])); ok(FIELD_ALIGNMENT(HW_PROFILE_INFOW, szHwProfileName) == 2, "FIELD_ALIGNMENT(HW_PROFILE_INFOW, szHwProfileName) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(HW_PROFILE_INFOW, szHwProfileName)); ok(FIELD_OFFSET(HW_PROFILE_INFOW, szHwProfileName) == 82, "FIELD_OFFSET(HW_PROFILE_INFOW, szHwProfileName) == %ld (expected 82)\n", (long)FIELD_OFFSET(HW_PROFILE_INFOW, szHwProfileName));
}

// Covers the two WORDs at the front of the descriptor. Behind them, at offset 4, comes a union
// that shows the remaining bytes either as bytes or as bit-fields. The size of the whole is not
// compared here.
static void layout_check_LDT_ENTRY(void)
{
    // The order of the fields is set by the processor: an x86 segment descriptor starts with the
    // low 16 bits of the limit, followed by the low 16 bits of the base. The structure has to
    // mirror this, so neither offset is free to move.
    ok(sizeof(WORD) == 2, "sizeof(WORD) == %d (expected 2)\n", (int)sizeof(WORD)); ok(FIELD_ALIGNMENT(LDT_ENTRY, LimitLow) == 2, "FIELD_ALIGNMENT(LDT_ENTRY, LimitLow) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(LDT_ENTRY, LimitLow)); ok(FIELD_OFFSET(LDT_ENTRY, LimitLow) == 0, "FIELD_OFFSET(LDT_ENTRY, LimitLow) == %ld (expected 0)\n", (long)FIELD_OFFSET(LDT_ENTRY, LimitLow));
    // Ends at 2 + 2 = 4. The upper parts of base and limit are not next to these low parts, so the
    // full values have to be put together from several fields.
    ok(sizeof(WORD) == 2, "sizeof(WORD) == %d (expected 2)\n", (int)sizeof(WORD)); ok(FIELD_ALIGNMENT(LDT_ENTRY, BaseLow) == 2, "FIELD_ALIGNMENT(LDT_ENTRY, BaseLow) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(LDT_ENTRY, BaseLow)); ok(FIELD_OFFSET(LDT_ENTRY, BaseLow) == 2, "FIELD_OFFSET(LDT_ENTRY, BaseLow) == %ld (expected 2)\n", (long)FIELD_OFFSET(LDT_ENTRY, BaseLow));
}

// Five members of 4 bytes and a closing WORD. Several names recur from CREATE_PROCESS_DEBUG_INFO
// at other offsets, lpImageName for instance at 16 here and at 32 there, so code shared between
// the two has to go through the member names.
static void layout_check_LOAD_DLL_DEBUG_INFO(void)
{
    // The last member ends at 20 + 2 = 22, which is rounded up to 24 for the alignment of 4.
    ok(TYPE_ALIGNMENT(LOAD_DLL_DEBUG_INFO) == 4, "TYPE_ALIGNMENT(LOAD_DLL_DEBUG_INFO) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LOAD_DLL_DEBUG_INFO)); ok(sizeof(LOAD_DLL_DEBUG_INFO) == 24, "sizeof(LOAD_DLL_DEBUG_INFO) == %d (expected 24)\n", (int)sizeof(LOAD_DLL_DEBUG_INFO));
    ok(sizeof(HANDLE) == 4, "sizeof(HANDLE) == %d (expected 4)\n", (int)sizeof(HANDLE)); ok(FIELD_ALIGNMENT(LOAD_DLL_DEBUG_INFO, hFile) == 4, "FIELD_ALIGNMENT(LOAD_DLL_DEBUG_INFO, hFile) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(LOAD_DLL_DEBUG_INFO, hFile)); ok(FIELD_OFFSET(LOAD_DLL_DEBUG_INFO, hFile) == 0, "FIELD_OFFSET(LOAD_DLL_DEBUG_INFO, hFile) == %ld (expected 0)\n", (long)FIELD_OFFSET(LOAD_DLL_DEBUG_INFO, hFile));
    // UNLOAD_DLL_DEBUG_INFO has a member of the same name, but at offset 0, as it has no file
    // handle in front.
    ok(sizeof(LPVOID) == 4, "sizeof(LPVOID) == %d (expected 4)\n", (int)sizeof(LPVOID)); ok(FIELD_ALIGNMENT(LOAD_DLL_DEBUG_INFO, lpBaseOfDll) == 4, "FIELD_ALIGNMENT(LOAD_DLL_DEBUG_INFO, lpBaseOfDll) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(LOAD_DLL_DEBUG_INFO, lpBaseOfDll)); ok(FIELD_OFFSET(LOAD_DLL_DEBUG_INFO, lpBaseOfDll) == 4, "FIELD_OFFSET(LOAD_DLL_DEBUG_INFO, lpBaseOfDll) == %ld (expected 4)\n", (long)FIELD_OFFSET(LOAD_DLL_DEBUG_INFO, lpBaseOfDll));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(LOAD_DLL_DEBUG_INFO, dwDebugInfoFileOffset) == 4, "FIELD_ALIGNMENT(LOAD_DLL_DEBUG_INFO, dwDebugInfoFileOffset) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(LOAD_DLL_DEBUG_INFO, dwDebugInfoFileOffset)); ok(FIELD_OFFSET(LOAD_DLL_DEBUG_INFO, dwDebugInfoFileOffset) == 8, "FIELD_OFFSET(LOAD_DLL_DEBUG_INFO, dwDebugInfoFileOffset) == %ld (expected 8)\n", (long)FIELD_OFFSET(LOAD_DLL_DEBUG_INFO, dwDebugInfoFileOffset));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(LOAD_DLL_DEBUG_INFO, nDebugInfoSize) == 4, "FIELD_ALIGNMENT(LOAD_DLL_DEBUG_INFO, nDebugInfoSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(LOAD_DLL_DEBUG_INFO, nDebugInfoSize)); ok(FIELD_OFFSET(LOAD_DLL_DEBUG_INFO, nDebugInfoSize) == 12, "FIELD_OFFSET(LOAD_DLL_DEBUG_INFO, nDebugInfoSize) == %ld (expected 12)\n", (long)FIELD_OFFSET(LOAD_DLL_DEBUG_INFO, nDebugInfoSize));
    // An untyped pointer, as in CREATE_PROCESS_DEBUG_INFO, since the width of the characters is
    // known only from the flag that follows at 20.
    ok(sizeof(LPVOID) == 4, "sizeof(LPVOID) == %d (expected 4)\n", (int)sizeof(LPVOID)); ok(FIELD_ALIGNMENT(LOAD_DLL_DEBUG_INFO, lpImageName) == 4, "FIELD_ALIGNMENT(LOAD_DLL_DEBUG_INFO, lpImageName) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(LOAD_DLL_DEBUG_INFO, lpImageName)); ok(FIELD_OFFSET(LOAD_DLL_DEBUG_INFO, lpImageName) == 16, "FIELD_OFFSET(LOAD_DLL_DEBUG_INFO, lpImageName) == %ld (expected 16)\n", (long)FIELD_OFFSET(LOAD_DLL_DEBUG_INFO, lpImageName));
    // As a 4-byte BOOL this member would end at 24 and give the same total, so again the expected
    // alignment of 2 is the check that holds it to a WORD.
    ok(sizeof(WORD) == 2, "sizeof(WORD) == %d (expected 2)\n", (int)sizeof(WORD)); ok(FIELD_ALIGNMENT(LOAD_DLL_DEBUG_INFO, fUnicode) == 2, "FIELD_ALIGNMENT(LOAD_DLL_DEBUG_INFO, fUnicode) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(LOAD_DLL_DEBUG_INFO, fUnicode)); ok(FIELD_OFFSET(LOAD_DLL_DEBUG_INFO, fUnicode) == 20, "FIELD_OFFSET(LOAD_DLL_DEBUG_INFO, fUnicode) == %ld (expected 20)\n", (long)FIELD_OFFSET(LOAD_DLL_DEBUG_INFO, fUnicode));
}

// The pattern for many of the pointer types: one line measures the pointer itself, the next the
// structure it points to. A typedef that named a pointer to some other type would still be 4 bytes
// long and pass the first line; the 52 in the second ties it to BY_HANDLE_FILE_INFORMATION.
static void layout_check_LPBY_HANDLE_FILE_INFORMATION(void)
{
    ok(TYPE_ALIGNMENT(LPBY_HANDLE_FILE_INFORMATION) == 4, "TYPE_ALIGNMENT(LPBY_HANDLE_FILE_INFORMATION) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPBY_HANDLE_FILE_INFORMATION)); ok(sizeof(LPBY_HANDLE_FILE_INFORMATION) == 4, "sizeof(LPBY_HANDLE_FILE_INFORMATION) == %d (expected 4)\n", (int)sizeof(LPBY_HANDLE_FILE_INFORMATION));
    // sizeof does not evaluate its operand, so the null pointer serves only to name the target
    // type and nothing is read from address 0. TYPE_ALIGNMENT is given the same expression, which
    // means the macro has to accept an expression as well as a type name.
    ok(TYPE_ALIGNMENT(*(LPBY_HANDLE_FILE_INFORMATION)0) == 4, "TYPE_ALIGNMENT(*(LPBY_HANDLE_FILE_INFORMATION)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPBY_HANDLE_FILE_INFORMATION)0)); ok(sizeof(*(LPBY_HANDLE_FILE_INFORMATION)0) == 52, "sizeof(*(LPBY_HANDLE_FILE_INFORMATION)0) == %d (expected 52)\n", (int)sizeof(*(LPBY_HANDLE_FILE_INFORMATION)0));
}

// Measures the pointer and not its target. That goes with layout_check_COMMCONFIG, which checks
// leading members but states no total size that a line on the target could repeat.
static void layout_check_LPCOMMCONFIG(void)
{
    // The pointer is a multiple of 4 in size and alignment whatever it points to, so these two
    // numbers are the same for all pointer types in this file.
    ok(TYPE_ALIGNMENT(LPCOMMCONFIG) == 4, "TYPE_ALIGNMENT(LPCOMMCONFIG) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPCOMMCONFIG)); ok(sizeof(LPCOMMCONFIG) == 4, "sizeof(LPCOMMCONFIG) == %d (expected 4)\n", (int)sizeof(LPCOMMCONFIG));
}

// Measures the pointer and then its target, whose 64 bytes include the two bytes of padding behind
// wcProvChar.
static void layout_check_LPCOMMPROP(void)
{
    ok(TYPE_ALIGNMENT(LPCOMMPROP) == 4, "TYPE_ALIGNMENT(LPCOMMPROP) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPCOMMPROP)); ok(sizeof(LPCOMMPROP) == 4, "sizeof(LPCOMMPROP) == %d (expected 4)\n", (int)sizeof(LPCOMMPROP));
    // Has to agree with the total in layout_check_COMMPROP. If that structure changes, both lines
    // change together, and a difference between them would mean that the pointer names another
    // type.
    ok(TYPE_ALIGNMENT(*(LPCOMMPROP)0) == 4, "TYPE_ALIGNMENT(*(LPCOMMPROP)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPCOMMPROP)0)); ok(sizeof(*(LPCOMMPROP)0) == 64, "sizeof(*(LPCOMMPROP)0) == %d (expected 64)\n", (int)sizeof(*(LPCOMMPROP)0));
}

// Measures the pointer, then the structure of five DWORDs behind it. The pointer is smaller than
// the target, 4 against 20, so taking sizeof of the pointer by mistake would cover just the first
// member.
static void layout_check_LPCOMMTIMEOUTS(void)
{
    ok(TYPE_ALIGNMENT(LPCOMMTIMEOUTS) == 4, "TYPE_ALIGNMENT(LPCOMMTIMEOUTS) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPCOMMTIMEOUTS)); ok(sizeof(LPCOMMTIMEOUTS) == 4, "sizeof(LPCOMMTIMEOUTS) == %d (expected 4)\n", (int)sizeof(LPCOMMTIMEOUTS));
    // 20 is the total found in layout_check_COMMTIMEOUTS, reached here through the pointer type.
    ok(TYPE_ALIGNMENT(*(LPCOMMTIMEOUTS)0) == 4, "TYPE_ALIGNMENT(*(LPCOMMTIMEOUTS)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPCOMMTIMEOUTS)0)); ok(sizeof(*(LPCOMMTIMEOUTS)0) == 20, "sizeof(*(LPCOMMTIMEOUTS)0) == %d (expected 20)\n", (int)sizeof(*(LPCOMMTIMEOUTS)0));
}

// Measures the pointer, then its target. Since the target begins with bit-fields, its size is one
// of the few numbers that cover them as well.
static void layout_check_LPCOMSTAT(void)
{
    ok(TYPE_ALIGNMENT(LPCOMSTAT) == 4, "TYPE_ALIGNMENT(LPCOMSTAT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPCOMSTAT)); ok(sizeof(LPCOMSTAT) == 4, "sizeof(LPCOMSTAT) == %d (expected 4)\n", (int)sizeof(LPCOMSTAT));
    // The 12 bytes are the DWORD of bit-fields and the two counters, as in layout_check_COMSTAT.
    ok(TYPE_ALIGNMENT(*(LPCOMSTAT)0) == 4, "TYPE_ALIGNMENT(*(LPCOMSTAT)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPCOMSTAT)0)); ok(sizeof(*(LPCOMSTAT)0) == 12, "sizeof(*(LPCOMSTAT)0) == %d (expected 12)\n", (int)sizeof(*(LPCOMSTAT)0));
}

// Looks at the pointer only. The record behind it holds the registers of a thread and so differs
// from one processor to another, while the pointer keeps to the 4 bytes of the 32-bit platform.
static void layout_check_LPCONTEXT(void)
{
    ok(TYPE_ALIGNMENT(LPCONTEXT) == 4, "TYPE_ALIGNMENT(LPCONTEXT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPCONTEXT)); ok(sizeof(LPCONTEXT) == 4, "sizeof(LPCONTEXT) == %d (expected 4)\n", (int)sizeof(LPCONTEXT));
}

// Looks at the pointer only; the 24 bytes of the structure are checked under its own name.
// PCRITICAL_SECTION, further down, is a second name for a pointer to the same structure and has
// its own function.
static void layout_check_LPCRITICAL_SECTION(void)
{
    ok(TYPE_ALIGNMENT(LPCRITICAL_SECTION) == 4, "TYPE_ALIGNMENT(LPCRITICAL_SECTION) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPCRITICAL_SECTION)); ok(sizeof(LPCRITICAL_SECTION) == 4, "sizeof(LPCRITICAL_SECTION) == %d (expected 4)\n", (int)sizeof(LPCRITICAL_SECTION));
}

// Looks at the pointer only, as for LPCRITICAL_SECTION. The 32 bytes of the record are checked in
// layout_check_CRITICAL_SECTION_DEBUG, so a change to the record would show there and not here.
static void layout_check_LPCRITICAL_SECTION_DEBUG(void)
{
    ok(TYPE_ALIGNMENT(LPCRITICAL_SECTION_DEBUG) == 4, "TYPE_ALIGNMENT(LPCRITICAL_SECTION_DEBUG) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPCRITICAL_SECTION_DEBUG)); ok(sizeof(LPCRITICAL_SECTION_DEBUG) == 4, "sizeof(LPCRITICAL_SECTION_DEBUG) == %d (expected 4)\n", (int)sizeof(LPCRITICAL_SECTION_DEBUG));
}

// Looks at the pointer only. For the structure behind it this file states two member offsets but
// no total, so there is no figure for a second line to compare with.
static void layout_check_LPDCB(void)
{
    ok(TYPE_ALIGNMENT(LPDCB) == 4, "TYPE_ALIGNMENT(LPDCB) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPDCB)); ok(sizeof(LPDCB) == 4, "sizeof(LPDCB) == %d (expected 4)\n", (int)sizeof(LPDCB));
}

// Looks at the pointer only. The size of a DEBUG_EVENT depends on the union in it and thus on its
// largest payload, and this file gives no total for it.
static void layout_check_LPDEBUG_EVENT(void)
{
    ok(TYPE_ALIGNMENT(LPDEBUG_EVENT) == 4, "TYPE_ALIGNMENT(LPDEBUG_EVENT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPDEBUG_EVENT)); ok(sizeof(LPDEBUG_EVENT) == 4, "sizeof(LPDEBUG_EVENT) == %d (expected 4)\n", (int)sizeof(LPDEBUG_EVENT));
}

// Looks at the pointer only. The target is itself a small structure of two pointers, one to the
// exception record and one to the processor context, so two levels of pointer lie between this
// type and the data.
static void layout_check_LPEXCEPTION_POINTERS(void)
{
    ok(TYPE_ALIGNMENT(LPEXCEPTION_POINTERS) == 4, "TYPE_ALIGNMENT(LPEXCEPTION_POINTERS) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPEXCEPTION_POINTERS)); ok(sizeof(LPEXCEPTION_POINTERS) == 4, "sizeof(LPEXCEPTION_POINTERS) == %d (expected 4)\n", (int)sizeof(LPEXCEPTION_POINTERS));
}

// Looks at the pointer only. The record it points to is nonetheless measured in this file, as the
// first member of EXCEPTION_DEBUG_INFO, where 80 bytes are expected.
static void layout_check_LPEXCEPTION_RECORD(void)
{
    ok(TYPE_ALIGNMENT(LPEXCEPTION_RECORD) == 4, "TYPE_ALIGNMENT(LPEXCEPTION_RECORD) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPEXCEPTION_RECORD)); ok(sizeof(LPEXCEPTION_RECORD) == 4, "sizeof(LPEXCEPTION_RECORD) == %d (expected 4)\n", (int)sizeof(LPEXCEPTION_RECORD));
}

// A pointer to a function, not to a structure. There is no second line for the target, because
// sizeof cannot be applied to a function type.
static void layout_check_LPFIBER_START_ROUTINE(void)
{
    // The 4 bytes are those of a code address in the 32-bit flat model, where no segment has to be
    // stored along with it.
    ok(TYPE_ALIGNMENT(LPFIBER_START_ROUTINE) == 4, "TYPE_ALIGNMENT(LPFIBER_START_ROUTINE) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPFIBER_START_ROUTINE)); ok(sizeof(LPFIBER_START_ROUTINE) == 4, "sizeof(LPFIBER_START_ROUTINE) == %d (expected 4)\n", (int)sizeof(LPFIBER_START_ROUTINE));
}

// Measures the pointer and its target. The pointers to the ANSI and the wide form are both 4 bytes
// long, so the second line is the one that shows which form this name stands for.
static void layout_check_LPHW_PROFILE_INFOA(void)
{
    ok(TYPE_ALIGNMENT(LPHW_PROFILE_INFOA) == 4, "TYPE_ALIGNMENT(LPHW_PROFILE_INFOA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPHW_PROFILE_INFOA)); ok(sizeof(LPHW_PROFILE_INFOA) == 4, "sizeof(LPHW_PROFILE_INFOA) == %d (expected 4)\n", (int)sizeof(LPHW_PROFILE_INFOA));
    // 124 is the ANSI total with its one byte of padding; a pointer that had been tied to the wide
    // form would give 244 here.
    ok(TYPE_ALIGNMENT(*(LPHW_PROFILE_INFOA)0) == 4, "TYPE_ALIGNMENT(*(LPHW_PROFILE_INFOA)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPHW_PROFILE_INFOA)0)); ok(sizeof(*(LPHW_PROFILE_INFOA)0) == 124, "sizeof(*(LPHW_PROFILE_INFOA)0) == %d (expected 124)\n", (int)sizeof(*(LPHW_PROFILE_INFOA)0));
}

// The wide counterpart of the function above, with the same first line and a different second one.
// Mixing up the two pointer types would leave a buffer 244 - 124 = 120 bytes too small for the
// wide data.
static void layout_check_LPHW_PROFILE_INFOW(void)
{
    ok(TYPE_ALIGNMENT(LPHW_PROFILE_INFOW) == 4, "TYPE_ALIGNMENT(LPHW_PROFILE_INFOW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPHW_PROFILE_INFOW)); ok(sizeof(LPHW_PROFILE_INFOW) == 4, "sizeof(LPHW_PROFILE_INFOW) == %d (expected 4)\n", (int)sizeof(LPHW_PROFILE_INFOW));
    // 244 has to agree with the total in layout_check_HW_PROFILE_INFOW, which includes two bytes
    // of padding.
    ok(TYPE_ALIGNMENT(*(LPHW_PROFILE_INFOW)0) == 4, "TYPE_ALIGNMENT(*(LPHW_PROFILE_INFOW)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPHW_PROFILE_INFOW)0)); ok(sizeof(*(LPHW_PROFILE_INFOW)0) == 244, "sizeof(*(LPHW_PROFILE_INFOW)0) == %d (expected 244)\n", (int)sizeof(*(LPHW_PROFILE_INFOW)0));
}

// Looks at the pointer only. The entry behind it is covered in part by layout_check_LDT_ENTRY, for
// its first two WORDs.
static void layout_check_LPLDT_ENTRY(void)
{
    // The pointer aligns to 4 even though the members checked in the entry align to 2; the
    // alignment of a pointer does not follow that of its target.
    ok(TYPE_ALIGNMENT(LPLDT_ENTRY) == 4, "TYPE_ALIGNMENT(LPLDT_ENTRY) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPLDT_ENTRY)); ok(sizeof(LPLDT_ENTRY) == 4, "sizeof(LPLDT_ENTRY) == %d (expected 4)\n", (int)sizeof(LPLDT_ENTRY));
}

// Measures the pointer, then the 32 bytes of MEMORYSTATUS. That structure contains SIZE_T members,
// so both lines depend on the pointer width and not just the first.
static void layout_check_LPMEMORYSTATUS(void)
{
    ok(TYPE_ALIGNMENT(LPMEMORYSTATUS) == 4, "TYPE_ALIGNMENT(LPMEMORYSTATUS) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPMEMORYSTATUS)); ok(sizeof(LPMEMORYSTATUS) == 4, "sizeof(LPMEMORYSTATUS) == %d (expected 4)\n", (int)sizeof(LPMEMORYSTATUS));
    // Two DWORDs and six SIZE_T members make 8 + 24 = 32. With a SIZE_T of 8 bytes it would be 8 +
    // 48 = 56.
    ok(TYPE_ALIGNMENT(*(LPMEMORYSTATUS)0) == 4, "TYPE_ALIGNMENT(*(LPMEMORYSTATUS)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPMEMORYSTATUS)0)); ok(sizeof(*(LPMEMORYSTATUS)0) == 32, "sizeof(*(LPMEMORYSTATUS)0) == %d (expected 32)\n", (int)sizeof(*(LPMEMORYSTATUS)0));
}

// Pointer and target differ in alignment here: the pointer needs 4, while the structure contains
// nothing wider than a WORD and needs 2.
static void layout_check_LPOFSTRUCT(void)
{
    ok(TYPE_ALIGNMENT(LPOFSTRUCT) == 4, "TYPE_ALIGNMENT(LPOFSTRUCT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPOFSTRUCT)); ok(sizeof(LPOFSTRUCT) == 4, "sizeof(LPOFSTRUCT) == %d (expected 4)\n", (int)sizeof(LPOFSTRUCT));
    // An alignment of 2 means that an OFSTRUCT may lie at an address such as 6, where a DWORD
    // could not. Its size of 136 has to be even but need not be a multiple of 4, though it happens
    // to be one.
    ok(TYPE_ALIGNMENT(*(LPOFSTRUCT)0) == 2, "TYPE_ALIGNMENT(*(LPOFSTRUCT)0) == %d (expected 2)\n", (int)TYPE_ALIGNMENT(*(LPOFSTRUCT)0)); ok(sizeof(*(LPOFSTRUCT)0) == 136, "sizeof(*(LPOFSTRUCT)0) == %d (expected 136)\n", (int)sizeof(*(LPOFSTRUCT)0));
}

// Measures the pointer, then the short ANSI version record. The extended record has a pointer type
// of its own, LPOSVERSIONINFOEXA, and the two pointers cannot be told apart by size.
static void layout_check_LPOSVERSIONINFOA(void)
{
    ok(TYPE_ALIGNMENT(LPOSVERSIONINFOA) == 4, "TYPE_ALIGNMENT(LPOSVERSIONINFOA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPOSVERSIONINFOA)); ok(sizeof(LPOSVERSIONINFOA) == 4, "sizeof(LPOSVERSIONINFOA) == %d (expected 4)\n", (int)sizeof(LPOSVERSIONINFOA));
    // 148 is the size of the short form. It is also the offset at which the extended form goes on
    // with wServicePackMajor, so the longer record can be reached through this pointer as far as
    // its common part goes.
    ok(TYPE_ALIGNMENT(*(LPOSVERSIONINFOA)0) == 4, "TYPE_ALIGNMENT(*(LPOSVERSIONINFOA)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPOSVERSIONINFOA)0)); ok(sizeof(*(LPOSVERSIONINFOA)0) == 148, "sizeof(*(LPOSVERSIONINFOA)0) == %d (expected 148)\n", (int)sizeof(*(LPOSVERSIONINFOA)0));
}

// Looks at the pointer only. For the extended record this file checks the members up to
// wServicePackMinor and gives no total that could be repeated here.
static void layout_check_LPOSVERSIONINFOEXA(void)
{
    ok(TYPE_ALIGNMENT(LPOSVERSIONINFOEXA) == 4, "TYPE_ALIGNMENT(LPOSVERSIONINFOEXA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPOSVERSIONINFOEXA)); ok(sizeof(LPOSVERSIONINFOEXA) == 4, "sizeof(LPOSVERSIONINFOEXA) == %d (expected 4)\n", (int)sizeof(LPOSVERSIONINFOEXA));
}

// The wide counterpart of the function above. The pointers to both forms have the same size, and
// just the type of the target keeps them apart, so a cast between them would go unnoticed by these
// checks.
static void layout_check_LPOSVERSIONINFOEXW(void)
{
    ok(TYPE_ALIGNMENT(LPOSVERSIONINFOEXW) == 4, "TYPE_ALIGNMENT(LPOSVERSIONINFOEXW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPOSVERSIONINFOEXW)); ok(sizeof(LPOSVERSIONINFOEXW) == 4, "sizeof(LPOSVERSIONINFOEXW) == %d (expected 4)\n", (int)sizeof(LPOSVERSIONINFOEXW));
}

// Measures the pointer, then the short wide record. The difference to the ANSI record comes from a
// single member, the string szCSDVersion.
static void layout_check_LPOSVERSIONINFOW(void)
{
    ok(TYPE_ALIGNMENT(LPOSVERSIONINFOW) == 4, "TYPE_ALIGNMENT(LPOSVERSIONINFOW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPOSVERSIONINFOW)); ok(sizeof(LPOSVERSIONINFOW) == 4, "sizeof(LPOSVERSIONINFOW) == %d (expected 4)\n", (int)sizeof(LPOSVERSIONINFOW));
    // 276 against 148 in the ANSI form: the 128 characters take one more byte each, and 148 + 128
    // = 276.
    ok(TYPE_ALIGNMENT(*(LPOSVERSIONINFOW)0) == 4, "TYPE_ALIGNMENT(*(LPOSVERSIONINFOW)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPOSVERSIONINFOW)0)); ok(sizeof(*(LPOSVERSIONINFOW)0) == 276, "sizeof(*(LPOSVERSIONINFOW)0) == %d (expected 276)\n", (int)sizeof(*(LPOSVERSIONINFOW)0));
}

// Measures the pointer, then the 20 bytes of OVERLAPPED. The system keeps using that structure
// while a request is pending, so its size and place have to hold for longer than the call that
// receives the pointer.
static void layout_check_LPOVERLAPPED(void)
{
    ok(TYPE_ALIGNMENT(LPOVERLAPPED) == 4, "TYPE_ALIGNMENT(LPOVERLAPPED) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPOVERLAPPED)); ok(sizeof(LPOVERLAPPED) == 4, "sizeof(LPOVERLAPPED) == %d (expected 4)\n", (int)sizeof(LPOVERLAPPED));
    // Five members of 4 bytes. Two of them follow the pointer width in the platform's later
    // definitions, so the 20 belongs to the 32-bit layout.
    ok(TYPE_ALIGNMENT(*(LPOVERLAPPED)0) == 4, "TYPE_ALIGNMENT(*(LPOVERLAPPED)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPOVERLAPPED)0)); ok(sizeof(*(LPOVERLAPPED)0) == 20, "sizeof(*(LPOVERLAPPED)0) == %d (expected 20)\n", (int)sizeof(*(LPOVERLAPPED)0));
}

// A pointer to a callback function, so there is no second line for a target. The check says
// nothing about the parameters or the calling convention, which have no influence on the size of
// the pointer.
static void layout_check_LPOVERLAPPED_COMPLETION_ROUTINE(void)
{
    // Expected to be as long as a data pointer, which allows such a routine to be stored in a
    // pointer-sized slot on this platform.
    ok(TYPE_ALIGNMENT(LPOVERLAPPED_COMPLETION_ROUTINE) == 4, "TYPE_ALIGNMENT(LPOVERLAPPED_COMPLETION_ROUTINE) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPOVERLAPPED_COMPLETION_ROUTINE)); ok(sizeof(LPOVERLAPPED_COMPLETION_ROUTINE) == 4, "sizeof(LPOVERLAPPED_COMPLETION_ROUTINE) == %d (expected 4)\n", (int)sizeof(LPOVERLAPPED_COMPLETION_ROUTINE));
}

// Looks at the pointer only. In the structure behind it this file covers the members in front of
// the union, up to offset 12, and gives no total.
static void layout_check_LPPROCESS_HEAP_ENTRY(void)
{
    ok(TYPE_ALIGNMENT(LPPROCESS_HEAP_ENTRY) == 4, "TYPE_ALIGNMENT(LPPROCESS_HEAP_ENTRY) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPPROCESS_HEAP_ENTRY)); ok(sizeof(LPPROCESS_HEAP_ENTRY) == 4, "sizeof(LPPROCESS_HEAP_ENTRY) == %d (expected 4)\n", (int)sizeof(LPPROCESS_HEAP_ENTRY));
}

// Measures the pointer, then the 16 bytes that a process creation call fills in. The caller
// provides that storage, so a target that was too small would be written past its end.
static void layout_check_LPPROCESS_INFORMATION(void)
{
    ok(TYPE_ALIGNMENT(LPPROCESS_INFORMATION) == 4, "TYPE_ALIGNMENT(LPPROCESS_INFORMATION) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPPROCESS_INFORMATION)); ok(sizeof(LPPROCESS_INFORMATION) == 4, "sizeof(LPPROCESS_INFORMATION) == %d (expected 4)\n", (int)sizeof(LPPROCESS_INFORMATION));
    // Two handles and two identifiers: 4 * 4 = 16. With 8-byte handles the same members would come
    // to 24.
    ok(TYPE_ALIGNMENT(*(LPPROCESS_INFORMATION)0) == 4, "TYPE_ALIGNMENT(*(LPPROCESS_INFORMATION)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPPROCESS_INFORMATION)0)); ok(sizeof(*(LPPROCESS_INFORMATION)0) == 16, "sizeof(*(LPPROCESS_INFORMATION)0) == %d (expected 16)\n", (int)sizeof(*(LPPROCESS_INFORMATION)0));
}

// A pointer to a callback function, which leaves just the pointer to be measured. Its parameters
// include 64-bit values, but these belong to the call and do not change the 4 bytes of the
// pointer.
static void layout_check_LPPROGRESS_ROUTINE(void)
{
    ok(TYPE_ALIGNMENT(LPPROGRESS_ROUTINE) == 4, "TYPE_ALIGNMENT(LPPROGRESS_ROUTINE) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPPROGRESS_ROUTINE)); ok(sizeof(LPPROGRESS_ROUTINE) == 4, "sizeof(LPPROGRESS_ROUTINE) == %d (expected 4)\n", (int)sizeof(LPPROGRESS_ROUTINE));
}

// Measures the pointer, then the 12 bytes of the structure. Many creation functions take this
// pointer as an optional argument, so the type is found throughout the platform's interface.
static void layout_check_LPSECURITY_ATTRIBUTES(void)
{
    ok(TYPE_ALIGNMENT(LPSECURITY_ATTRIBUTES) == 4, "TYPE_ALIGNMENT(LPSECURITY_ATTRIBUTES) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPSECURITY_ATTRIBUTES)); ok(sizeof(LPSECURITY_ATTRIBUTES) == 4, "sizeof(LPSECURITY_ATTRIBUTES) == %d (expected 4)\n", (int)sizeof(LPSECURITY_ATTRIBUTES));
    // A length, a pointer and a BOOL of 4 bytes each give 12. The length is the value a caller
    // stores in nLength.
    ok(TYPE_ALIGNMENT(*(LPSECURITY_ATTRIBUTES)0) == 4, "TYPE_ALIGNMENT(*(LPSECURITY_ATTRIBUTES)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPSECURITY_ATTRIBUTES)0)); ok(sizeof(*(LPSECURITY_ATTRIBUTES)0) == 12, "sizeof(*(LPSECURITY_ATTRIBUTES)0) == %d (expected 12)\n", (int)sizeof(*(LPSECURITY_ATTRIBUTES)0));
}

// Looks at the pointer only, unlike the function for the wide form just below. The ANSI structure
// is likewise checked more briefly under its own name, with one line for cb.
static void layout_check_LPSTARTUPINFOA(void)
{
    ok(TYPE_ALIGNMENT(LPSTARTUPINFOA) == 4, "TYPE_ALIGNMENT(LPSTARTUPINFOA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPSTARTUPINFOA)); ok(sizeof(LPSTARTUPINFOA) == 4, "sizeof(LPSTARTUPINFOA) == %d (expected 4)\n", (int)sizeof(LPSTARTUPINFOA));
}

// Measures the pointer, then the wide structure. Its strings are held through pointers and not as
// arrays, so the character width has no effect on the 68 bytes.
static void layout_check_LPSTARTUPINFOW(void)
{
    ok(TYPE_ALIGNMENT(LPSTARTUPINFOW) == 4, "TYPE_ALIGNMENT(LPSTARTUPINFOW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPSTARTUPINFOW)); ok(sizeof(LPSTARTUPINFOW) == 4, "sizeof(LPSTARTUPINFOW) == %d (expected 4)\n", (int)sizeof(LPSTARTUPINFOW));
    // 68 is the value a caller stores in cb; it has to agree with the total in
    // layout_check_STARTUPINFOW.
    ok(TYPE_ALIGNMENT(*(LPSTARTUPINFOW)0) == 4, "TYPE_ALIGNMENT(*(LPSTARTUPINFOW)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPSTARTUPINFOW)0)); ok(sizeof(*(LPSTARTUPINFOW)0) == 68, "sizeof(*(LPSTARTUPINFOW)0) == %d (expected 68)\n", (int)sizeof(*(LPSTARTUPINFOW)0));
}

// Another case where pointer and target differ in alignment: 4 for the pointer, 2 for the
// structure, which is made of WORDs alone.
static void layout_check_LPSYSTEMTIME(void)
{
    ok(TYPE_ALIGNMENT(LPSYSTEMTIME) == 4, "TYPE_ALIGNMENT(LPSYSTEMTIME) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPSYSTEMTIME)); ok(sizeof(LPSYSTEMTIME) == 4, "sizeof(LPSYSTEMTIME) == %d (expected 4)\n", (int)sizeof(LPSYSTEMTIME));
    // Eight WORDs give 16 bytes. The size is twice that of a FILETIME, and the alignment is lower,
    // so the two time formats cannot share storage without care.
    ok(TYPE_ALIGNMENT(*(LPSYSTEMTIME)0) == 2, "TYPE_ALIGNMENT(*(LPSYSTEMTIME)0) == %d (expected 2)\n", (int)TYPE_ALIGNMENT(*(LPSYSTEMTIME)0)); ok(sizeof(*(LPSYSTEMTIME)0) == 16, "sizeof(*(LPSYSTEMTIME)0) == %d (expected 16)\n", (int)sizeof(*(LPSYSTEMTIME)0));
}

// Looks at the pointer only. The structure behind it contains pointers and a pointer-sized mask,
// so its size would also move with the pointer width, but this file states no figure for it.
static void layout_check_LPSYSTEM_INFO(void)
{
    ok(TYPE_ALIGNMENT(LPSYSTEM_INFO) == 4, "TYPE_ALIGNMENT(LPSYSTEM_INFO) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPSYSTEM_INFO)); ok(sizeof(LPSYSTEM_INFO) == 4, "sizeof(LPSYSTEM_INFO) == %d (expected 4)\n", (int)sizeof(LPSYSTEM_INFO));
}

// Measures the pointer, then the 12 bytes of the power record, which packs four single bytes in
// front of two DWORDs.
static void layout_check_LPSYSTEM_POWER_STATUS(void)
{
    ok(TYPE_ALIGNMENT(LPSYSTEM_POWER_STATUS) == 4, "TYPE_ALIGNMENT(LPSYSTEM_POWER_STATUS) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPSYSTEM_POWER_STATUS)); ok(sizeof(LPSYSTEM_POWER_STATUS) == 4, "sizeof(LPSYSTEM_POWER_STATUS) == %d (expected 4)\n", (int)sizeof(LPSYSTEM_POWER_STATUS));
    // The alignment of 4 comes from the two DWORDs. The BYTE members on their own would allow an
    // alignment of 1.
    ok(TYPE_ALIGNMENT(*(LPSYSTEM_POWER_STATUS)0) == 4, "TYPE_ALIGNMENT(*(LPSYSTEM_POWER_STATUS)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPSYSTEM_POWER_STATUS)0)); ok(sizeof(*(LPSYSTEM_POWER_STATUS)0) == 12, "sizeof(*(LPSYSTEM_POWER_STATUS)0) == %d (expected 12)\n", (int)sizeof(*(LPSYSTEM_POWER_STATUS)0));
}

// A pointer to a thread function. The same type occurs as a member in CREATE_PROCESS_DEBUG_INFO
// and CREATE_THREAD_DEBUG_INFO, and the offsets of those structures rest on the 4 bytes checked
// here.
static void layout_check_LPTHREAD_START_ROUTINE(void)
{
    ok(TYPE_ALIGNMENT(LPTHREAD_START_ROUTINE) == 4, "TYPE_ALIGNMENT(LPTHREAD_START_ROUTINE) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPTHREAD_START_ROUTINE)); ok(sizeof(LPTHREAD_START_ROUTINE) == 4, "sizeof(LPTHREAD_START_ROUTINE) == %d (expected 4)\n", (int)sizeof(LPTHREAD_START_ROUTINE));
}

// Measures the pointer, then the 172 bytes of the time zone record, which has two names and two
// dates stored inside it and not behind further pointers.
static void layout_check_LPTIME_ZONE_INFORMATION(void)
{
    ok(TYPE_ALIGNMENT(LPTIME_ZONE_INFORMATION) == 4, "TYPE_ALIGNMENT(LPTIME_ZONE_INFORMATION) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPTIME_ZONE_INFORMATION)); ok(sizeof(LPTIME_ZONE_INFORMATION) == 4, "sizeof(LPTIME_ZONE_INFORMATION) == %d (expected 4)\n", (int)sizeof(LPTIME_ZONE_INFORMATION));
    // The alignment of 4 is due to the three LONG members; the names and dates would be content
    // with 2.
    ok(TYPE_ALIGNMENT(*(LPTIME_ZONE_INFORMATION)0) == 4, "TYPE_ALIGNMENT(*(LPTIME_ZONE_INFORMATION)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPTIME_ZONE_INFORMATION)0)); ok(sizeof(*(LPTIME_ZONE_INFORMATION)0) == 172, "sizeof(*(LPTIME_ZONE_INFORMATION)0) == %d (expected 172)\n", (int)sizeof(*(LPTIME_ZONE_INFORMATION)0));
}

// Measures the pointer, then the 36 bytes of the structure. There is no ANSI and wide pair here,
// because the structure contains no text.
static void layout_check_LPWIN32_FILE_ATTRIBUTE_DATA(void)
{
    ok(TYPE_ALIGNMENT(LPWIN32_FILE_ATTRIBUTE_DATA) == 4, "TYPE_ALIGNMENT(LPWIN32_FILE_ATTRIBUTE_DATA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPWIN32_FILE_ATTRIBUTE_DATA)); ok(sizeof(LPWIN32_FILE_ATTRIBUTE_DATA) == 4, "sizeof(LPWIN32_FILE_ATTRIBUTE_DATA) == %d (expected 4)\n", (int)sizeof(LPWIN32_FILE_ATTRIBUTE_DATA));
    // 36 bytes: one DWORD, three FILETIMEs and two DWORDs, 4 + 24 + 8.
    ok(TYPE_ALIGNMENT(*(LPWIN32_FILE_ATTRIBUTE_DATA)0) == 4, "TYPE_ALIGNMENT(*(LPWIN32_FILE_ATTRIBUTE_DATA)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPWIN32_FILE_ATTRIBUTE_DATA)0)); ok(sizeof(*(LPWIN32_FILE_ATTRIBUTE_DATA)0) == 36, "sizeof(*(LPWIN32_FILE_ATTRIBUTE_DATA)0) == %d (expected 36)\n", (int)sizeof(*(LPWIN32_FILE_ATTRIBUTE_DATA)0));
}

// Measures the pointer, then the ANSI search record of 320 bytes. A search function writes the
// whole record into storage that the caller provides, so the size has to be exact.
static void layout_check_LPWIN32_FIND_DATAA(void)
{
    ok(TYPE_ALIGNMENT(LPWIN32_FIND_DATAA) == 4, "TYPE_ALIGNMENT(LPWIN32_FIND_DATAA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPWIN32_FIND_DATAA)); ok(sizeof(LPWIN32_FIND_DATAA) == 4, "sizeof(LPWIN32_FIND_DATAA) == %d (expected 4)\n", (int)sizeof(LPWIN32_FIND_DATAA));
    // 320 includes two bytes of padding behind the short name, since the members themselves end at
    // 318.
    ok(TYPE_ALIGNMENT(*(LPWIN32_FIND_DATAA)0) == 4, "TYPE_ALIGNMENT(*(LPWIN32_FIND_DATAA)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPWIN32_FIND_DATAA)0)); ok(sizeof(*(LPWIN32_FIND_DATAA)0) == 320, "sizeof(*(LPWIN32_FIND_DATAA)0) == %d (expected 320)\n", (int)sizeof(*(LPWIN32_FIND_DATAA)0));
}

// The wide counterpart. Passing storage meant for the ANSI record would leave it 592 - 320 = 272
// bytes too small, and the pointer sizes in the first line would not show it; the second line
// does.
static void layout_check_LPWIN32_FIND_DATAW(void)
{
    ok(TYPE_ALIGNMENT(LPWIN32_FIND_DATAW) == 4, "TYPE_ALIGNMENT(LPWIN32_FIND_DATAW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPWIN32_FIND_DATAW)); ok(sizeof(LPWIN32_FIND_DATAW) == 4, "sizeof(LPWIN32_FIND_DATAW) == %d (expected 4)\n", (int)sizeof(LPWIN32_FIND_DATAW));
    // 592 needs no rounding, as the last wide array ends on a multiple of 4.
    ok(TYPE_ALIGNMENT(*(LPWIN32_FIND_DATAW)0) == 4, "TYPE_ALIGNMENT(*(LPWIN32_FIND_DATAW)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPWIN32_FIND_DATAW)0)); ok(sizeof(*(LPWIN32_FIND_DATAW)0) == 592, "sizeof(*(LPWIN32_FIND_DATAW)0) == %d (expected 592)\n", (int)sizeof(*(LPWIN32_FIND_DATAW)0));
}

// Measures the pointer, then the header that precedes each stream in backup data. The header ends
// in a name of variable length, of which the structure counts a single character.
static void layout_check_LPWIN32_STREAM_ID(void)
{
    ok(TYPE_ALIGNMENT(LPWIN32_STREAM_ID) == 4, "TYPE_ALIGNMENT(LPWIN32_STREAM_ID) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(LPWIN32_STREAM_ID)); ok(sizeof(LPWIN32_STREAM_ID) == 4, "sizeof(LPWIN32_STREAM_ID) == %d (expected 4)\n", (int)sizeof(LPWIN32_STREAM_ID));
    // Two DWORDs, a 64-bit size and another DWORD make 20 bytes, one WCHAR makes 22, and rounding
    // gives 24. The name itself starts at 20, so using sizeof as the length of the fixed part
    // would take in 4 bytes too many.
    ok(TYPE_ALIGNMENT(*(LPWIN32_STREAM_ID)0) == 4, "TYPE_ALIGNMENT(*(LPWIN32_STREAM_ID)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(LPWIN32_STREAM_ID)0)); ok(sizeof(*(LPWIN32_STREAM_ID)0) == 24, "sizeof(*(LPWIN32_STREAM_ID)0) == %d (expected 24)\n", (int)sizeof(*(LPWIN32_STREAM_ID)0));
}

// Two DWORDs followed by six SIZE_T members. In a 32-bit build all eight are 4 bytes wide and the
// layout is a plain series in steps of 4. The members share size and alignment, so their order
// shows in the offsets alone.
static void layout_check_MEMORYSTATUS(void)
{
    // 2 * 4 + 6 * 4 = 32. The six SIZE_T members would double in a 64-bit build, for a total of
    // 56.
    ok(TYPE_ALIGNMENT(MEMORYSTATUS) == 4, "TYPE_ALIGNMENT(MEMORYSTATUS) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(MEMORYSTATUS)); ok(sizeof(MEMORYSTATUS) == 32, "sizeof(MEMORYSTATUS) == %d (expected 32)\n", (int)sizeof(MEMORYSTATUS));
    // Holds the length of the structure and is the first member, so that it lies at offset 0 for
    // any width of the members behind it.
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(MEMORYSTATUS, dwLength) == 4, "FIELD_ALIGNMENT(MEMORYSTATUS, dwLength) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MEMORYSTATUS, dwLength)); ok(FIELD_OFFSET(MEMORYSTATUS, dwLength) == 0, "FIELD_OFFSET(MEMORYSTATUS, dwLength) == %ld (expected 0)\n", (long)FIELD_OFFSET(MEMORYSTATUS, dwLength));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(MEMORYSTATUS, dwMemoryLoad) == 4, "FIELD_ALIGNMENT(MEMORYSTATUS, dwMemoryLoad) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MEMORYSTATUS, dwMemoryLoad)); ok(FIELD_OFFSET(MEMORYSTATUS, dwMemoryLoad) == 4, "FIELD_OFFSET(MEMORYSTATUS, dwMemoryLoad) == %ld (expected 4)\n", (long)FIELD_OFFSET(MEMORYSTATUS, dwMemoryLoad));
    // The names of this member and the next five begin with dw, but the expected type is SIZE_T,
    // which follows the pointer width. Storing one of them in a DWORD loses the upper half where
    // SIZE_T is 64 bits wide.
    ok(sizeof(SIZE_T) == 4, "sizeof(SIZE_T) == %d (expected 4)\n", (int)sizeof(SIZE_T)); ok(FIELD_ALIGNMENT(MEMORYSTATUS, dwTotalPhys) == 4, "FIELD_ALIGNMENT(MEMORYSTATUS, dwTotalPhys) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MEMORYSTATUS, dwTotalPhys)); ok(FIELD_OFFSET(MEMORYSTATUS, dwTotalPhys) == 8, "FIELD_OFFSET(MEMORYSTATUS, dwTotalPhys) == %ld (expected 8)\n", (long)FIELD_OFFSET(MEMORYSTATUS, dwTotalPhys));
    ok(sizeof(SIZE_T) == 4, "sizeof(SIZE_T) == %d (expected 4)\n", (int)sizeof(SIZE_T)); ok(FIELD_ALIGNMENT(MEMORYSTATUS, dwAvailPhys) == 4, "FIELD_ALIGNMENT(MEMORYSTATUS, dwAvailPhys) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MEMORYSTATUS, dwAvailPhys)); ok(FIELD_OFFSET(MEMORYSTATUS, dwAvailPhys) == 12, "FIELD_OFFSET(MEMORYSTATUS, dwAvailPhys) == %ld (expected 12)\n", (long)FIELD_OFFSET(MEMORYSTATUS, dwAvailPhys));
    // Total and available amounts alternate: physical memory at 8 and 12, page file at 16 and 20,
    // address space at 24 and 28. Being off by one member therefore yields a plausible but wrong
    // figure.
    ok(sizeof(SIZE_T) == 4, "sizeof(SIZE_T) == %d (expected 4)\n", (int)sizeof(SIZE_T)); ok(FIELD_ALIGNMENT(MEMORYSTATUS, dwTotalPageFile) == 4, "FIELD_ALIGNMENT(MEMORYSTATUS, dwTotalPageFile) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MEMORYSTATUS, dwTotalPageFile)); ok(FIELD_OFFSET(MEMORYSTATUS, dwTotalPageFile) == 16, "FIELD_OFFSET(MEMORYSTATUS, dwTotalPageFile) == %ld (expected 16)\n", (long)FIELD_OFFSET(MEMORYSTATUS, dwTotalPageFile));
    ok(sizeof(SIZE_T) == 4, "sizeof(SIZE_T) == %d (expected 4)\n", (int)sizeof(SIZE_T)); ok(FIELD_ALIGNMENT(MEMORYSTATUS, dwAvailPageFile) == 4, "FIELD_ALIGNMENT(MEMORYSTATUS, dwAvailPageFile) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MEMORYSTATUS, dwAvailPageFile)); ok(FIELD_OFFSET(MEMORYSTATUS, dwAvailPageFile) == 20, "FIELD_OFFSET(MEMORYSTATUS, dwAvailPageFile) == %ld (expected 20)\n", (long)FIELD_OFFSET(MEMORYSTATUS, dwAvailPageFile));
    ok(sizeof(SIZE_T) == 4, "sizeof(SIZE_T) == %d (expected 4)\n", (int)sizeof(SIZE_T)); ok(FIELD_ALIGNMENT(MEMORYSTATUS, dwTotalVirtual) == 4, "FIELD_ALIGNMENT(MEMORYSTATUS, dwTotalVirtual) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MEMORYSTATUS, dwTotalVirtual)); ok(FIELD_OFFSET(MEMORYSTATUS, dwTotalVirtual) == 24, "FIELD_OFFSET(MEMORYSTATUS, dwTotalVirtual) == %ld (expected 24)\n", (long)FIELD_OFFSET(MEMORYSTATUS, dwTotalVirtual));
    // Ends at 28 + 4 = 32, the size of the type.
    ok(sizeof(SIZE_T) == 4, "sizeof(SIZE_T) == %d (expected 4)\n", (int)sizeof(SIZE_T)); ok(FIELD_ALIGNMENT(MEMORYSTATUS, dwAvailVirtual) == 4, "FIELD_ALIGNMENT(MEMORYSTATUS, dwAvailVirtual) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(MEMORYSTATUS, dwAvailVirtual)); ok(FIELD_OFFSET(MEMORYSTATUS, dwAvailVirtual) == 28, "FIELD_OFFSET(MEMORYSTATUS, dwAvailVirtual) == %ld (expected 28)\n", (long)FIELD_OFFSET(MEMORYSTATUS, dwAvailVirtual));
}

// Built from BYTEs, WORDs and a byte array, so no member asks for more than 2-byte alignment. The
// two BYTEs at the front make a pair, which lets the WORDs follow without padding.
static void layout_check_OFSTRUCT(void)
{
    // 8 bytes of header and 128 bytes of path give 136. That is even, so an alignment of 2 asks
    // for no padding at the end.
    ok(TYPE_ALIGNMENT(OFSTRUCT) == 2, "TYPE_ALIGNMENT(OFSTRUCT) == %d (expected 2)\n", (int)TYPE_ALIGNMENT(OFSTRUCT)); ok(sizeof(OFSTRUCT) == 136, "sizeof(OFSTRUCT) == %d (expected 136)\n", (int)sizeof(OFSTRUCT));
    // The length of the structure is kept in a single BYTE, whose largest value is 255. The 136
    // bytes fit; a path buffer of 260 bytes would not.
    ok(sizeof(BYTE) == 1, "sizeof(BYTE) == %d (expected 1)\n", (int)sizeof(BYTE)); ok(FIELD_ALIGNMENT(OFSTRUCT, cBytes) == 1, "FIELD_ALIGNMENT(OFSTRUCT, cBytes) == %d (expected 1)\n", (int)FIELD_ALIGNMENT(OFSTRUCT, cBytes)); ok(FIELD_OFFSET(OFSTRUCT, cBytes) == 0, "FIELD_OFFSET(OFSTRUCT, cBytes) == %ld (expected 0)\n", (long)FIELD_OFFSET(OFSTRUCT, cBytes));
    ok(sizeof(BYTE) == 1, "sizeof(BYTE) == %d (expected 1)\n", (int)sizeof(BYTE)); ok(FIELD_ALIGNMENT(OFSTRUCT, fFixedDisk) == 1, "FIELD_ALIGNMENT(OFSTRUCT, fFixedDisk) == %d (expected 1)\n", (int)FIELD_ALIGNMENT(OFSTRUCT, fFixedDisk)); ok(FIELD_OFFSET(OFSTRUCT, fFixedDisk) == 1, "FIELD_OFFSET(OFSTRUCT, fFixedDisk) == %ld (expected 1)\n", (long)FIELD_OFFSET(OFSTRUCT, fFixedDisk));
    // Starts at 2, right behind the two BYTEs. With just one BYTE in front the offset would be the
    // same, but with a hidden byte of padding between them.
    ok(sizeof(WORD) == 2, "sizeof(WORD) == %d (expected 2)\n", (int)sizeof(WORD)); ok(FIELD_ALIGNMENT(OFSTRUCT, nErrCode) == 2, "FIELD_ALIGNMENT(OFSTRUCT, nErrCode) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(OFSTRUCT, nErrCode)); ok(FIELD_OFFSET(OFSTRUCT, nErrCode) == 2, "FIELD_OFFSET(OFSTRUCT, nErrCode) == %ld (expected 2)\n", (long)FIELD_OFFSET(OFSTRUCT, nErrCode));
    ok(sizeof(WORD) == 2, "sizeof(WORD) == %d (expected 2)\n", (int)sizeof(WORD)); ok(FIELD_ALIGNMENT(OFSTRUCT, Reserved1) == 2, "FIELD_ALIGNMENT(OFSTRUCT, Reserved1) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(OFSTRUCT, Reserved1)); ok(FIELD_OFFSET(OFSTRUCT, Reserved1) == 4, "FIELD_OFFSET(OFSTRUCT, Reserved1) == %ld (expected 4)\n", (long)FIELD_OFFSET(OFSTRUCT, Reserved1));
    // The second reserved WORD ends at 6 + 2 = 8, where the path begins.
    ok(sizeof(WORD) == 2, "sizeof(WORD) == %d (expected 2)\n", (int)sizeof(WORD)); ok(FIELD_ALIGNMENT(OFSTRUCT, Reserved2) == 2, "FIELD_ALIGNMENT(OFSTRUCT, Reserved2) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(OFSTRUCT, Reserved2)); ok(FIELD_OFFSET(OFSTRUCT, Reserved2) == 6, "FIELD_OFFSET(OFSTRUCT, Reserved2) == %ld (expected 6)\n", (long)FIELD_OFFSET(OFSTRUCT, Reserved2));
    // The path has room for 128 bytes including its terminator, less than half of the 260 given to
    // cFileName in WIN32_FIND_DATAA. The size check is on a BYTE array, and the alignment of 1
    // agrees with that.
    ok(sizeof(BYTE[128]) == 128, "sizeof(BYTE[128]) == %d (expected 128)\n", (int)sizeof(BYTE[128])); ok(FIELD_ALIGNMENT(OFSTRUCT, szPathName) == 1, "FIELD_ALIGNMENT(OFSTRUCT, szPathName) == %d (expected 1)\n", (int)FIELD_ALIGNMENT(OFSTRUCT, szPathName)); ok(FIELD_OFFSET(OFSTRUCT, szPathName) == 8, "FIELD_OFFSET(OFSTRUCT, szPathName) == %ld (expected 8)\n", (long)FIELD_OFFSET(OFSTRUCT, szPathName));
}

// Five DWORDs and a string held inside the structure. The same six members, at the same offsets,
// open OSVERSIONINFOEXA, so a change here has to be matched there.
static void layout_check_OSVERSIONINFOA(void)
{
    // 5 * 4 = 20 bytes of numbers and 128 of text make 148, which is a multiple of 4 already.
    ok(TYPE_ALIGNMENT(OSVERSIONINFOA) == 4, "TYPE_ALIGNMENT(OSVERSIONINFOA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(OSVERSIONINFOA)); ok(sizeof(OSVERSIONINFOA) == 148, "sizeof(OSVERSIONINFOA) == %d (expected 148)\n", (int)sizeof(OSVERSIONINFOA));
    // The caller stores the size of the record it provides here. Since the short and the extended
    // form begin alike, this number is what tells the callee how far it may write.
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(OSVERSIONINFOA, dwOSVersionInfoSize) == 4, "FIELD_ALIGNMENT(OSVERSIONINFOA, dwOSVersionInfoSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(OSVERSIONINFOA, dwOSVersionInfoSize)); ok(FIELD_OFFSET(OSVERSIONINFOA, dwOSVersionInfoSize) == 0, "FIELD_OFFSET(OSVERSIONINFOA, dwOSVersionInfoSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(OSVERSIONINFOA, dwOSVersionInfoSize));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(OSVERSIONINFOA, dwMajorVersion) == 4, "FIELD_ALIGNMENT(OSVERSIONINFOA, dwMajorVersion) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(OSVERSIONINFOA, dwMajorVersion)); ok(FIELD_OFFSET(OSVERSIONINFOA, dwMajorVersion) == 4, "FIELD_OFFSET(OSVERSIONINFOA, dwMajorVersion) == %ld (expected 4)\n", (long)FIELD_OFFSET(OSVERSIONINFOA, dwMajorVersion));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(OSVERSIONINFOA, dwMinorVersion) == 4, "FIELD_ALIGNMENT(OSVERSIONINFOA, dwMinorVersion) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(OSVERSIONINFOA, dwMinorVersion)); ok(FIELD_OFFSET(OSVERSIONINFOA, dwMinorVersion) == 8, "FIELD_OFFSET(OSVERSIONINFOA, dwMinorVersion) == %ld (expected 8)\n", (long)FIELD_OFFSET(OSVERSIONINFOA, dwMinorVersion));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(OSVERSIONINFOA, dwBuildNumber) == 4, "FIELD_ALIGNMENT(OSVERSIONINFOA, dwBuildNumber) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(OSVERSIONINFOA, dwBuildNumber)); ok(FIELD_OFFSET(OSVERSIONINFOA, dwBuildNumber) == 12, "FIELD_OFFSET(OSVERSIONINFOA, dwBuildNumber) == %ld (expected 12)\n", (long)FIELD_OFFSET(OSVERSIONINFOA, dwBuildNumber));
    // The last of the five DWORDs ends at 16 + 4 = 20, where the string starts.
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(OSVERSIONINFOA, dwPlatformId) == 4, "FIELD_ALIGNMENT(OSVERSIONINFOA, dwPlatformId) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(OSVERSIONINFOA, dwPlatformId)); ok(FIELD_OFFSET(OSVERSIONINFOA, dwPlatformId) == 16, "FIELD_OFFSET(OSVERSIONINFOA, dwPlatformId) == %ld (expected 16)\n", (long)FIELD_OFFSET(OSVERSIONINFOA, dwPlatformId));
    // 128 characters including the terminator. The array aligns to 1, so it would start at 20 in
    // any case; the wide form has the same offset because 20 is also even.
    ok(sizeof(CHAR[128]) == 128, "sizeof(CHAR[128]) == %d (expected 128)\n", (int)sizeof(CHAR[128])); ok(FIELD_ALIGNMENT(OSVERSIONINFOA, szCSDVersion) == 1, "FIELD_ALIGNMENT(OSVERSIONINFOA, szCSDVersion) == %d (expected 1)\n", (int)FIELD_ALIGNMENT(OSVERSIONINFOA, szCSDVersion)); ok(FIELD_OFFSET(OSVERSIONINFOA, szCSDVersion) == 20, "FIELD_OFFSET(OSVERSIONINFOA, szCSDVersion) == %ld (expected 20)\n", (long)FIELD_OFFSET(OSVERSIONINFOA, szCSDVersion));
}

// The first six members repeat the offsets of OSVERSIONINFOA, so a pointer to this longer record
// can be passed where the short one is expected. The members that are new begin at 148, the size
// of the short form. The total size is not compared here.
static void layout_check_OSVERSIONINFOEXA(void)
{
    // Also tells the two forms apart: with a value of 148 a record counts as the short form, and
    // the members from 148 on must not be relied upon.
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(OSVERSIONINFOEXA, dwOSVersionInfoSize) == 4, "FIELD_ALIGNMENT(OSVERSIONINFOEXA, dwOSVersionInfoSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(OSVERSIONINFOEXA, dwOSVersionInfoSize)); ok(FIELD_OFFSET(OSVERSIONINFOEXA, dwOSVersionInfoSize) == 0, "FIELD_OFFSET(OSVERSIONINFOEXA, dwOSVersionInfoSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(OSVERSIONINFOEXA, dwOSVersionInfoSize));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(OSVERSIONINFOEXA, dwMajorVersion) == 4, "FIELD_ALIGNMENT(OSVERSIONINFOEXA, dwMajorVersion) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(OSVERSIONINFOEXA, dwMajorVersion)); ok(FIELD_OFFSET(OSVERSIONINFOEXA, dwMajorVersion) == 4, "FIELD_OFFSET(OSVERSIONINFOEXA, dwMajorVersion) == %ld (expected 4)\n", (long)FIELD_OFFSET(OSVERSIONINFOEXA, dwMajorVersion));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(OSVERSIONINFOEXA, dwMinorVersion) == 4, "FIELD_ALIGNMENT(OSVERSIONINFOEXA, dwMinorVersion) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(OSVERSIONINFOEXA, dwMinorVersion)); ok(FIELD_OFFSET(OSVERSIONINFOEXA, dwMinorVersion) == 8, "FIELD_OFFSET(OSVERSIONINFOEXA, dwMinorVersion) == %ld (expected 8)\n", (long)FIELD_OFFSET(OSVERSIONINFOEXA, dwMinorVersion));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(OSVERSIONINFOEXA, dwBuildNumber) == 4, "FIELD_ALIGNMENT(OSVERSIONINFOEXA, dwBuildNumber) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(OSVERSIONINFOEXA, dwBuildNumber)); ok(FIELD_OFFSET(OSVERSIONINFOEXA, dwBuildNumber) == 12, "FIELD_OFFSET(OSVERSIONINFOEXA, dwBuildNumber) == %ld (expected 12)\n", (long)FIELD_OFFSET(OSVERSIONINFOEXA, dwBuildNumber));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(OSVERSIONINFOEXA, dwPlatformId) == 4, "FIELD_ALIGNMENT(OSVERSIONINFOEXA, dwPlatformId) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(OSVERSIONINFOEXA, dwPlatformId)); ok(FIELD_OFFSET(OSVERSIONINFOEXA, dwPlatformId) == 16, "FIELD_OFFSET(OSVERSIONINFOEXA, dwPlatformId) == %ld (expected 16)\n", (long)FIELD_OFFSET(OSVERSIONINFOEXA, dwPlatformId));
    // Ends at 20 + 128 = 148, which is where the short form stops.
    ok(sizeof(CHAR[128]) == 128, "sizeof(CHAR[128]) == %d (expected 128)\n", (int)sizeof(CHAR[128])); ok(FIELD_ALIGNMENT(OSVERSIONINFOEXA, szCSDVersion) == 1, "FIELD_ALIGNMENT(OSVERSIONINFOEXA, szCSDVersion) == %d (expected 1)\n", (int)FIELD_ALIGNMENT(OSVERSIONINFOEXA, szCSDVersion)); ok(FIELD_OFFSET(OSVERSIONINFOEXA, szCSDVersion) == 20, "FIELD_OFFSET(OSVERSIONINFOEXA, szCSDVersion) == %ld (expected 20)\n", (long)FIELD_OFFSET(OSVERSIONINFOEXA, szCSDVersion));
    // The first member beyond the short form. It starts directly at 148, as the short form has no
    // tail padding that would have to be skipped.
    ok(sizeof(WORD) == 2, "sizeof(WORD) == %d (expected 2)\n", (int)sizeof(WORD)); ok(FIELD_ALIGNMENT(OSVERSIONINFOEXA, wServicePackMajor) == 2, "FIELD_ALIGNMENT(OSVERSIONINFOEXA, wServicePackMajor) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(OSVERSIONINFOEXA, wServicePackMajor)); ok(FIELD_OFFSET(OSVERSIONINFOEXA, wServicePackMajor) == 148, "FIELD_OFFSET(OSVERSIONINFOEXA, wServicePackMajor) == %ld (expected 148)\n", (long)FIELD_OFFSET(OSVERSIONINFOEXA, wServicePackMajor));
    // Ends at 150 + 2 = 152, the last byte position covered by this function.
    ok(sizeof(WORD) == 2, "sizeof(WORD) == %d (expected 2)\n", (int)sizeof(WORD)); ok(FIELD_ALIGNMENT(OSVERSIONINFOEXA, wServicePackMinor) == 2, "FIELD_ALIGNMENT(OSVERSIONINFOEXA, wServicePackMinor) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(OSVERSIONINFOEXA, wServicePackMinor)); ok(FIELD_OFFSET(OSVERSIONINFOEXA, wServicePackMinor) == 150, "FIELD_OFFSET(OSVERSIONINFOEXA, wServicePackMinor) == %ld (expected 150)\n", (long)FIELD_OFFSET(OSVERSIONINFOEXA, wServicePackMinor));
}

// The wide version of the extended record. The offsets match the ANSI one up to the string at 20;
// behind it everything lies 128 bytes further on, since each of the 128 characters takes a second
// byte. The total size is not compared here.
static void layout_check_OSVERSIONINFOEXW(void)
{
    // Offset 0 in all four version records, short or extended, ANSI or wide, so the length can be
    // read before the form is known.
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(OSVERSIONINFOEXW, dwOSVersionInfoSize) == 4, "FIELD_ALIGNMENT(OSVERSIONINFOEXW, dwOSVersionInfoSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(OSVERSIONINFOEXW, dwOSVersionInfoSize)); ok(FIELD_OFFSET(OSVERSIONINFOEXW, dwOSVersionInfoSize) == 0, "FIELD_OFFSET(OSVERSIONINFOEXW, dwOSVersionInfoSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(OSVERSIONINFOEXW, dwOSVersionInfoSize));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(OSVERSIONINFOEXW, dwMajorVersion) == 4, "FIELD_ALIGNMENT(OSVERSIONINFOEXW, dwMajorVersion) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(OSVERSIONINFOEXW, dwMajorVersion)); ok(FIELD_OFFSET(OSVERSIONINFOEXW, dwMajorVersion) == 4, "FIELD_OFFSET(OSVERSIONINFOEXW, dwMajorVersion) == %ld (expected 4)\n", (long)FIELD_OFFSET(OSVERSIONINFOEXW, dwMajorVersion));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(OSVERSIONINFOEXW, dwMinorVersion) == 4, "FIELD_ALIGNMENT(OSVERSIONINFOEXW, dwMinorVersion) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(OSVERSIONINFOEXW, dwMinorVersion)); ok(FIELD_OFFSET(OSVERSIONINFOEXW, dwMinorVersion) == 8, "FIELD_OFFSET(OSVERSIONINFOEXW, dwMinorVersion) == %ld (expected 8)\n", (long)FIELD_OFFSET(OSVERSIONINFOEXW, dwMinorVersion));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(OSVERSIONINFOEXW, dwBuildNumber) == 4, "FIELD_ALIGNMENT(OSVERSIONINFOEXW, dwBuildNumber) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(OSVERSIONINFOEXW, dwBuildNumber)); ok(FIELD_OFFSET(OSVERSIONINFOEXW, dwBuildNumber) == 12, "FIELD_OFFSET(OSVERSIONINFOEXW, dwBuildNumber) == %ld (expected 12)\n", (long)FIELD_OFFSET(OSVERSIONINFOEXW, dwBuildNumber));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(OSVERSIONINFOEXW, dwPlatformId) == 4, "FIELD_ALIGNMENT(OSVERSIONINFOEXW, dwPlatformId) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(OSVERSIONINFOEXW, dwPlatformId)); ok(FIELD_OFFSET(OSVERSIONINFOEXW, dwPlatformId) == 16, "FIELD_OFFSET(OSVERSIONINFOEXW, dwPlatformId) == %ld (expected 16)\n", (long)FIELD_OFFSET(OSVERSIONINFOEXW, dwPlatformId));
    // The length in the declaration counts characters: 128 WCHARs are 256 bytes. A function that
    // wants the buffer length in characters has to be given 128.
    ok(sizeof(WCHAR[128]) == 256, "sizeof(WCHAR[128]) == %d (expected 256)\n", (int)sizeof(WCHAR[128])); ok(FIELD_ALIGNMENT(OSVERSIONINFOEXW, szCSDVersion) == 2, "FIELD_ALIGNMENT(OSVERSIONINFOEXW, szCSDVersion) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(OSVERSIONINFOEXW, szCSDVersion)); ok(FIELD_OFFSET(OSVERSIONINFOEXW, szCSDVersion) == 20, "FIELD_OFFSET(OSVERSIONINFOEXW, szCSDVersion) == %ld (expected 20)\n", (long)FIELD_OFFSET(OSVERSIONINFOEXW, szCSDVersion));
    // 20 + 256 = 276, equal to the size of OSVERSIONINFOW. The ANSI record has this member at 148.
    ok(sizeof(WORD) == 2, "sizeof(WORD) == %d (expected 2)\n", (int)sizeof(WORD)); ok(FIELD_ALIGNMENT(OSVERSIONINFOEXW, wServicePackMajor) == 2, "FIELD_ALIGNMENT(OSVERSIONINFOEXW, wServicePackMajor) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(OSVERSIONINFOEXW, wServicePackMajor)); ok(FIELD_OFFSET(OSVERSIONINFOEXW, wServicePackMajor) == 276, "FIELD_OFFSET(OSVERSIONINFOEXW, wServicePackMajor) == %ld (expected 276)\n", (long)FIELD_OFFSET(OSVERSIONINFOEXW, wServicePackMajor));
    // Two WORDs, at 276 and 278, fill one 4-byte unit, so the members covered here end at 280.
    ok(sizeof(WORD) == 2, "sizeof(WORD) == %d (expected 2)\n", (int)sizeof(WORD)); ok(FIELD_ALIGNMENT(OSVERSIONINFOEXW, wServicePackMinor) == 2, "FIELD_ALIGNMENT(OSVERSIONINFOEXW, wServicePackMinor) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(OSVERSIONINFOEXW, wServicePackMinor)); ok(FIELD_OFFSET(OSVERSIONINFOEXW, wServicePackMinor) == 278, "FIELD_OFFSET(OSVERSIONINFOEXW, wServicePackMinor) == %ld (expected 278)\n", (long)FIELD_OFFSET(OSVERSIONINFOEXW, wServicePackMinor));
}

// The short wide record. It is the common front part of OSVERSIONINFOEXW, in the same way as the
// ANSI pair, so its size of 276 is also the offset where the extended members start.
static void layout_check_OSVERSIONINFOW(void)
{
    // 20 bytes of numbers and 256 of text. The text needs an alignment of 2, and the value of 4
    // comes from the DWORDs.
    ok(TYPE_ALIGNMENT(OSVERSIONINFOW) == 4, "TYPE_ALIGNMENT(OSVERSIONINFOW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(OSVERSIONINFOW)); ok(sizeof(OSVERSIONINFOW) == 276, "sizeof(OSVERSIONINFOW) == %d (expected 276)\n", (int)sizeof(OSVERSIONINFOW));
    // A caller that stores 148, the ANSI size, here would describe a record that ends in the
    // middle of the string.
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(OSVERSIONINFOW, dwOSVersionInfoSize) == 4, "FIELD_ALIGNMENT(OSVERSIONINFOW, dwOSVersionInfoSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(OSVERSIONINFOW, dwOSVersionInfoSize)); ok(FIELD_OFFSET(OSVERSIONINFOW, dwOSVersionInfoSize) == 0, "FIELD_OFFSET(OSVERSIONINFOW, dwOSVersionInfoSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(OSVERSIONINFOW, dwOSVersionInfoSize));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(OSVERSIONINFOW, dwMajorVersion) == 4, "FIELD_ALIGNMENT(OSVERSIONINFOW, dwMajorVersion) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(OSVERSIONINFOW, dwMajorVersion)); ok(FIELD_OFFSET(OSVERSIONINFOW, dwMajorVersion) == 4, "FIELD_OFFSET(OSVERSIONINFOW, dwMajorVersion) == %ld (expected 4)\n", (long)FIELD_OFFSET(OSVERSIONINFOW, dwMajorVersion));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(OSVERSIONINFOW, dwMinorVersion) == 4, "FIELD_ALIGNMENT(OSVERSIONINFOW, dwMinorVersion) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(OSVERSIONINFOW, dwMinorVersion)); ok(FIELD_OFFSET(OSVERSIONINFOW, dwMinorVersion) == 8, "FIELD_OFFSET(OSVERSIONINFOW, dwMinorVersion) == %ld (expected 8)\n", (long)FIELD_OFFSET(OSVERSIONINFOW, dwMinorVersion));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(OSVERSIONINFOW, dwBuildNumber) == 4, "FIELD_ALIGNMENT(OSVERSIONINFOW, dwBuildNumber) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(OSVERSIONINFOW, dwBuildNumber)); ok(FIELD_OFFSET(OSVERSIONINFOW, dwBuildNumber) == 12, "FIELD_OFFSET(OSVERSIONINFOW, dwBuildNumber) == %ld (expected 12)\n", (long)FIELD_OFFSET(OSVERSIONINFOW, dwBuildNumber));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(OSVERSIONINFOW, dwPlatformId) == 4, "FIELD_ALIGNMENT(OSVERSIONINFOW, dwPlatformId) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(OSVERSIONINFOW, dwPlatformId)); ok(FIELD_OFFSET(OSVERSIONINFOW, dwPlatformId) == 16, "FIELD_OFFSET(OSVERSIONINFOW, dwPlatformId) == %ld (expected 16)\n", (long)FIELD_OFFSET(OSVERSIONINFOW, dwPlatformId));
    // The alignment of 2 tells this array from the char array in the ANSI record, where it is 1;
    // the offset of 20 is the same in both.
    ok(sizeof(WCHAR[128]) == 256, "sizeof(WCHAR[128]) == %d (expected 256)\n", (int)sizeof(WCHAR[128])); ok(FIELD_ALIGNMENT(OSVERSIONINFOW, szCSDVersion) == 2, "FIELD_ALIGNMENT(OSVERSIONINFOW, szCSDVersion) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(OSVERSIONINFOW, szCSDVersion)); ok(FIELD_OFFSET(OSVERSIONINFOW, szCSDVersion) == 20, "FIELD_OFFSET(OSVERSIONINFOW, szCSDVersion) == %ld (expected 20)\n", (long)FIELD_OFFSET(OSVERSIONINFOW, szCSDVersion));
}

// Five members of 4 bytes each. The system reads and writes this structure while a request is in
// progress, so its members have to be exactly where the system looks for them, and the object must
// stay in place until the request is finished.
static void layout_check_OVERLAPPED(void)
{
    // 5 * 4 = 20. No padding arises, because on the 32-bit platform all five members have the same
    // size and alignment.
    ok(TYPE_ALIGNMENT(OVERLAPPED) == 4, "TYPE_ALIGNMENT(OVERLAPPED) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(OVERLAPPED)); ok(sizeof(OVERLAPPED) == 20, "sizeof(OVERLAPPED) == %d (expected 20)\n", (int)sizeof(OVERLAPPED));
    // The first two members belong to the system, which keeps the state of the request in them;
    // the values a caller supplies start at offset 8.
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(OVERLAPPED, Internal) == 4, "FIELD_ALIGNMENT(OVERLAPPED, Internal) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(OVERLAPPED, Internal)); ok(FIELD_OFFSET(OVERLAPPED, Internal) == 0, "FIELD_OFFSET(OVERLAPPED, Internal) == %ld (expected 0)\n", (long)FIELD_OFFSET(OVERLAPPED, Internal));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(OVERLAPPED, InternalHigh) == 4, "FIELD_ALIGNMENT(OVERLAPPED, InternalHigh) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(OVERLAPPED, InternalHigh)); ok(FIELD_OFFSET(OVERLAPPED, InternalHigh) == 4, "FIELD_OFFSET(OVERLAPPED, InternalHigh) == %ld (expected 4)\n", (long)FIELD_OFFSET(OVERLAPPED, InternalHigh));
    // Here the low half of the file position comes first, at 8, and the high half second, at 12.
    // That is the reverse of nFileSizeHigh and nFileSizeLow in the file structures, so code that
    // copies a pair must not rely on one fixed order.
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(OVERLAPPED, Offset) == 4, "FIELD_ALIGNMENT(OVERLAPPED, Offset) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(OVERLAPPED, Offset)); ok(FIELD_OFFSET(OVERLAPPED, Offset) == 8, "FIELD_OFFSET(OVERLAPPED, Offset) == %ld (expected 8)\n", (long)FIELD_OFFSET(OVERLAPPED, Offset));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(OVERLAPPED, OffsetHigh) == 4, "FIELD_ALIGNMENT(OVERLAPPED, OffsetHigh) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(OVERLAPPED, OffsetHigh)); ok(FIELD_OFFSET(OVERLAPPED, OffsetHigh) == 12, "FIELD_OFFSET(OVERLAPPED, OffsetHigh) == %ld (expected 12)\n", (long)FIELD_OFFSET(OVERLAPPED, OffsetHigh));
    // The event handle is the last member and ends at 16 + 4 = 20. It is pointer-sized, so both
    // its size and the total belong to the 32-bit layout.
    ok(sizeof(HANDLE) == 4, "sizeof(HANDLE) == %d (expected 4)\n", (int)sizeof(HANDLE)); ok(FIELD_ALIGNMENT(OVERLAPPED, hEvent) == 4, "FIELD_ALIGNMENT(OVERLAPPED, hEvent) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(OVERLAPPED, hEvent)); ok(FIELD_OFFSET(OVERLAPPED, hEvent) == 16, "FIELD_OFFSET(OVERLAPPED, hEvent) == %ld (expected 16)\n", (long)FIELD_OFFSET(OVERLAPPED, hEvent));
}

// A pointer to a function that is run as an asynchronous procedure call. Only the pointer can be
// measured, since a function has no size in the language.
static void layout_check_PAPCFUNC(void)
{
    // The same 4 bytes as for the other callback types, among them LPTHREAD_START_ROUTINE and
    // PTIMERAPCROUTINE, though the functions behind them take different parameters.
    ok(TYPE_ALIGNMENT(PAPCFUNC) == 4, "TYPE_ALIGNMENT(PAPCFUNC) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PAPCFUNC)); ok(sizeof(PAPCFUNC) == 4, "sizeof(PAPCFUNC) == %d (expected 4)\n", (int)sizeof(PAPCFUNC));
}

// A second name for a pointer to BY_HANDLE_FILE_INFORMATION, next to LPBY_HANDLE_FILE_INFORMATION.
// Both are measured, each with its target, so neither name can be tied to another structure
// without a check noticing.
static void layout_check_PBY_HANDLE_FILE_INFORMATION(void)
{
    ok(TYPE_ALIGNMENT(PBY_HANDLE_FILE_INFORMATION) == 4, "TYPE_ALIGNMENT(PBY_HANDLE_FILE_INFORMATION) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PBY_HANDLE_FILE_INFORMATION)); ok(sizeof(PBY_HANDLE_FILE_INFORMATION) == 4, "sizeof(PBY_HANDLE_FILE_INFORMATION) == %d (expected 4)\n", (int)sizeof(PBY_HANDLE_FILE_INFORMATION));
    // 52 has to appear in three places in this file: under the structure itself and under each of
    // its two pointer names.
    ok(TYPE_ALIGNMENT(*(PBY_HANDLE_FILE_INFORMATION)0) == 4, "TYPE_ALIGNMENT(*(PBY_HANDLE_FILE_INFORMATION)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PBY_HANDLE_FILE_INFORMATION)0)); ok(sizeof(*(PBY_HANDLE_FILE_INFORMATION)0) == 52, "sizeof(*(PBY_HANDLE_FILE_INFORMATION)0) == %d (expected 52)\n", (int)sizeof(*(PBY_HANDLE_FILE_INFORMATION)0));
}

// The second pointer name for CRITICAL_SECTION, measured like LPCRITICAL_SECTION without its
// target. The 24 bytes behind it are checked under the name of the structure.
static void layout_check_PCRITICAL_SECTION(void)
{
    ok(TYPE_ALIGNMENT(PCRITICAL_SECTION) == 4, "TYPE_ALIGNMENT(PCRITICAL_SECTION) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PCRITICAL_SECTION)); ok(sizeof(PCRITICAL_SECTION) == 4, "sizeof(PCRITICAL_SECTION) == %d (expected 4)\n", (int)sizeof(PCRITICAL_SECTION));
}

// The second pointer name for the debug record. As with the first, just the pointer is measured,
// and the 32 bytes of the record are left to its own function.
static void layout_check_PCRITICAL_SECTION_DEBUG(void)
{
    ok(TYPE_ALIGNMENT(PCRITICAL_SECTION_DEBUG) == 4, "TYPE_ALIGNMENT(PCRITICAL_SECTION_DEBUG) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PCRITICAL_SECTION_DEBUG)); ok(sizeof(PCRITICAL_SECTION_DEBUG) == 4, "sizeof(PCRITICAL_SECTION_DEBUG) == %d (expected 4)\n", (int)sizeof(PCRITICAL_SECTION_DEBUG));
}

// A second name for the pointer to a fiber function, along with LPFIBER_START_ROUTINE. As a
// function pointer it has no target size, so one line is all that can be said of it.
static void layout_check_PFIBER_START_ROUTINE(void)
{
    ok(TYPE_ALIGNMENT(PFIBER_START_ROUTINE) == 4, "TYPE_ALIGNMENT(PFIBER_START_ROUTINE) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PFIBER_START_ROUTINE)); ok(sizeof(PFIBER_START_ROUTINE) == 4, "sizeof(PFIBER_START_ROUTINE) == %d (expected 4)\n", (int)sizeof(PFIBER_START_ROUTINE));
}

// The second pointer name for OFSTRUCT, measured with its target. As with LPOFSTRUCT the pointer
// aligns to 4 and the structure to 2.
static void layout_check_POFSTRUCT(void)
{
    ok(TYPE_ALIGNMENT(POFSTRUCT) == 4, "TYPE_ALIGNMENT(POFSTRUCT) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(POFSTRUCT)); ok(sizeof(POFSTRUCT) == 4, "sizeof(POFSTRUCT) == %d (expected 4)\n", (int)sizeof(POFSTRUCT));
    // An expected alignment of 2, not the usual 4, is right here: WORDs are the widest members of
    // the structure. The 136 repeats the total from layout_check_OFSTRUCT.
    ok(TYPE_ALIGNMENT(*(POFSTRUCT)0) == 2, "TYPE_ALIGNMENT(*(POFSTRUCT)0) == %d (expected 2)\n", (int)TYPE_ALIGNMENT(*(POFSTRUCT)0)); ok(sizeof(*(POFSTRUCT)0) == 136, "sizeof(*(POFSTRUCT)0) == %d (expected 136)\n", (int)sizeof(*(POFSTRUCT)0));
}

// The second pointer name for the short ANSI version record, measured with its target, so that it
// is held to the same structure as LPOSVERSIONINFOA.
static void layout_check_POSVERSIONINFOA(void)
{
    ok(TYPE_ALIGNMENT(POSVERSIONINFOA) == 4, "TYPE_ALIGNMENT(POSVERSIONINFOA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(POSVERSIONINFOA)); ok(sizeof(POSVERSIONINFOA) == 4, "sizeof(POSVERSIONINFOA) == %d (expected 4)\n", (int)sizeof(POSVERSIONINFOA));
    // 148 sets this target apart from the wide record of 276 bytes, which the size of the pointer
    // cannot do.
    ok(TYPE_ALIGNMENT(*(POSVERSIONINFOA)0) == 4, "TYPE_ALIGNMENT(*(POSVERSIONINFOA)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(POSVERSIONINFOA)0)); ok(sizeof(*(POSVERSIONINFOA)0) == 148, "sizeof(*(POSVERSIONINFOA)0) == %d (expected 148)\n", (int)sizeof(*(POSVERSIONINFOA)0));
}

// The second pointer name for the extended ANSI version record. The target is not measured, just
// as for LPOSVERSIONINFOEXA, and its leading members are covered in layout_check_OSVERSIONINFOEXA.
static void layout_check_POSVERSIONINFOEXA(void)
{
    ok(TYPE_ALIGNMENT(POSVERSIONINFOEXA) == 4, "TYPE_ALIGNMENT(POSVERSIONINFOEXA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(POSVERSIONINFOEXA)); ok(sizeof(POSVERSIONINFOEXA) == 4, "sizeof(POSVERSIONINFOEXA) == %d (expected 4)\n", (int)sizeof(POSVERSIONINFOEXA));
}

// The second pointer name for the extended wide version record, again measured without its target.
// Its leading members, up to wServicePackMinor at 278, are covered in
// layout_check_OSVERSIONINFOEXW.
static void layout_check_POSVERSIONINFOEXW(void)
{
    ok(TYPE_ALIGNMENT(POSVERSIONINFOEXW) == 4, "TYPE_ALIGNMENT(POSVERSIONINFOEXW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(POSVERSIONINFOEXW)); ok(sizeof(POSVERSIONINFOEXW) == 4, "sizeof(POSVERSIONINFOEXW) == %d (expected 4)\n", (int)sizeof(POSVERSIONINFOEXW));
}

// The second pointer name for the short wide version record. Here the target is measured too, as
// it has a total to compare with.
static void layout_check_POSVERSIONINFOW(void)
{
    ok(TYPE_ALIGNMENT(POSVERSIONINFOW) == 4, "TYPE_ALIGNMENT(POSVERSIONINFOW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(POSVERSIONINFOW)); ok(sizeof(POSVERSIONINFOW) == 4, "sizeof(POSVERSIONINFOW) == %d (expected 4)\n", (int)sizeof(POSVERSIONINFOW));
    // 276 is 20 + 2 * 128, the numbers and the wide string, as in layout_check_OSVERSIONINFOW.
    ok(TYPE_ALIGNMENT(*(POSVERSIONINFOW)0) == 4, "TYPE_ALIGNMENT(*(POSVERSIONINFOW)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(POSVERSIONINFOW)0)); ok(sizeof(*(POSVERSIONINFOW)0) == 276, "sizeof(*(POSVERSIONINFOW)0) == %d (expected 276)\n", (int)sizeof(*(POSVERSIONINFOW)0));
}

// The second pointer name for PROCESS_HEAP_ENTRY. Like LPPROCESS_HEAP_ENTRY it is measured without
// its target, for which there is no total in this file.
static void layout_check_PPROCESS_HEAP_ENTRY(void)
{
    ok(TYPE_ALIGNMENT(PPROCESS_HEAP_ENTRY) == 4, "TYPE_ALIGNMENT(PPROCESS_HEAP_ENTRY) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PPROCESS_HEAP_ENTRY)); ok(sizeof(PPROCESS_HEAP_ENTRY) == 4, "sizeof(PPROCESS_HEAP_ENTRY) == %d (expected 4)\n", (int)sizeof(PPROCESS_HEAP_ENTRY));
}

// The second pointer name for PROCESS_INFORMATION, measured with its target. It has to give the
// same numbers as LPPROCESS_INFORMATION.
static void layout_check_PPROCESS_INFORMATION(void)
{
    ok(TYPE_ALIGNMENT(PPROCESS_INFORMATION) == 4, "TYPE_ALIGNMENT(PPROCESS_INFORMATION) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PPROCESS_INFORMATION)); ok(sizeof(PPROCESS_INFORMATION) == 4, "sizeof(PPROCESS_INFORMATION) == %d (expected 4)\n", (int)sizeof(PPROCESS_INFORMATION));
    // The 16 bytes are four times the size of the pointer, so a sizeof taken of the pointer by
    // mistake would cover hProcess and nothing more.
    ok(TYPE_ALIGNMENT(*(PPROCESS_INFORMATION)0) == 4, "TYPE_ALIGNMENT(*(PPROCESS_INFORMATION)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PPROCESS_INFORMATION)0)); ok(sizeof(*(PPROCESS_INFORMATION)0) == 16, "sizeof(*(PPROCESS_INFORMATION)0) == %d (expected 16)\n", (int)sizeof(*(PPROCESS_INFORMATION)0));
}

// Covers the members in front of the union: 4 + 4 + 1 + 1 + 2 = 12 bytes without a gap. The union
// that follows is read according to wFlags. The total size is not compared here.
static void layout_check_PROCESS_HEAP_ENTRY(void)
{
    // The address of the block comes first. It is a pointer, so in a build with 8-byte pointers
    // each of the members behind it would lie 4 bytes further on.
    ok(sizeof(LPVOID) == 4, "sizeof(LPVOID) == %d (expected 4)\n", (int)sizeof(LPVOID)); ok(FIELD_ALIGNMENT(PROCESS_HEAP_ENTRY, lpData) == 4, "FIELD_ALIGNMENT(PROCESS_HEAP_ENTRY, lpData) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(PROCESS_HEAP_ENTRY, lpData)); ok(FIELD_OFFSET(PROCESS_HEAP_ENTRY, lpData) == 0, "FIELD_OFFSET(PROCESS_HEAP_ENTRY, lpData) == %ld (expected 0)\n", (long)FIELD_OFFSET(PROCESS_HEAP_ENTRY, lpData));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(PROCESS_HEAP_ENTRY, cbData) == 4, "FIELD_ALIGNMENT(PROCESS_HEAP_ENTRY, cbData) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(PROCESS_HEAP_ENTRY, cbData)); ok(FIELD_OFFSET(PROCESS_HEAP_ENTRY, cbData) == 4, "FIELD_OFFSET(PROCESS_HEAP_ENTRY, cbData) == %ld (expected 4)\n", (long)FIELD_OFFSET(PROCESS_HEAP_ENTRY, cbData));
    // A single byte, which limits the overhead to 255. It needs no alignment and follows cbData at
    // 4 + 4 = 8.
    ok(sizeof(BYTE) == 1, "sizeof(BYTE) == %d (expected 1)\n", (int)sizeof(BYTE)); ok(FIELD_ALIGNMENT(PROCESS_HEAP_ENTRY, cbOverhead) == 1, "FIELD_ALIGNMENT(PROCESS_HEAP_ENTRY, cbOverhead) == %d (expected 1)\n", (int)FIELD_ALIGNMENT(PROCESS_HEAP_ENTRY, cbOverhead)); ok(FIELD_OFFSET(PROCESS_HEAP_ENTRY, cbOverhead) == 8, "FIELD_OFFSET(PROCESS_HEAP_ENTRY, cbOverhead) == %ld (expected 8)\n", (long)FIELD_OFFSET(PROCESS_HEAP_ENTRY, cbOverhead));
    // The second BYTE, at the odd offset 9, brings the next free position to 10 and so saves the
    // WORD behind it from needing padding.
    ok(sizeof(BYTE) == 1, "sizeof(BYTE) == %d (expected 1)\n", (int)sizeof(BYTE)); ok(FIELD_ALIGNMENT(PROCESS_HEAP_ENTRY, iRegionIndex) == 1, "FIELD_ALIGNMENT(PROCESS_HEAP_ENTRY, iRegionIndex) == %d (expected 1)\n", (int)FIELD_ALIGNMENT(PROCESS_HEAP_ENTRY, iRegionIndex)); ok(FIELD_OFFSET(PROCESS_HEAP_ENTRY, iRegionIndex) == 9, "FIELD_OFFSET(PROCESS_HEAP_ENTRY, iRegionIndex) == %ld (expected 9)\n", (long)FIELD_OFFSET(PROCESS_HEAP_ENTRY, iRegionIndex));
    // Ends at 10 + 2 = 12, a multiple of 4, so the union can begin there at once.
    ok(sizeof(WORD) == 2, "sizeof(WORD) == %d (expected 2)\n", (int)sizeof(WORD)); ok(FIELD_ALIGNMENT(PROCESS_HEAP_ENTRY, wFlags) == 2, "FIELD_ALIGNMENT(PROCESS_HEAP_ENTRY, wFlags) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(PROCESS_HEAP_ENTRY, wFlags)); ok(FIELD_OFFSET(PROCESS_HEAP_ENTRY, wFlags) == 10, "FIELD_OFFSET(PROCESS_HEAP_ENTRY, wFlags) == %ld (expected 10)\n", (long)FIELD_OFFSET(PROCESS_HEAP_ENTRY, wFlags));
}

// Two handles followed by two identifiers, in the order process, thread in both cases. In a 32-bit
// build all four members have the same size, so the total would survive any change in their order
// and the offsets are what fixes it.
static void layout_check_PROCESS_INFORMATION(void)
{
    // 2 * 4 + 2 * 4 = 16. With 8-byte handles the figure would be 16 + 8 = 24.
    ok(TYPE_ALIGNMENT(PROCESS_INFORMATION) == 4, "TYPE_ALIGNMENT(PROCESS_INFORMATION) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PROCESS_INFORMATION)); ok(sizeof(PROCESS_INFORMATION) == 16, "sizeof(PROCESS_INFORMATION) == %d (expected 16)\n", (int)sizeof(PROCESS_INFORMATION));
    ok(sizeof(HANDLE) == 4, "sizeof(HANDLE) == %d (expected 4)\n", (int)sizeof(HANDLE)); ok(FIELD_ALIGNMENT(PROCESS_INFORMATION, hProcess) == 4, "FIELD_ALIGNMENT(PROCESS_INFORMATION, hProcess) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(PROCESS_INFORMATION, hProcess)); ok(FIELD_OFFSET(PROCESS_INFORMATION, hProcess) == 0, "FIELD_OFFSET(PROCESS_INFORMATION, hProcess) == %ld (expected 0)\n", (long)FIELD_OFFSET(PROCESS_INFORMATION, hProcess));
    // The offset of the second handle equals the size of the first, so this is the earliest place
    // where a wrong handle size would move a member.
    ok(sizeof(HANDLE) == 4, "sizeof(HANDLE) == %d (expected 4)\n", (int)sizeof(HANDLE)); ok(FIELD_ALIGNMENT(PROCESS_INFORMATION, hThread) == 4, "FIELD_ALIGNMENT(PROCESS_INFORMATION, hThread) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(PROCESS_INFORMATION, hThread)); ok(FIELD_OFFSET(PROCESS_INFORMATION, hThread) == 4, "FIELD_OFFSET(PROCESS_INFORMATION, hThread) == %ld (expected 4)\n", (long)FIELD_OFFSET(PROCESS_INFORMATION, hThread));
    // An identifier and a handle are both 4 bytes here but are different things: the identifiers
    // at 8 and 12 are plain numbers, while the handles at 0 and 4 are to be closed by whoever
    // receives them.
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(PROCESS_INFORMATION, dwProcessId) == 4, "FIELD_ALIGNMENT(PROCESS_INFORMATION, dwProcessId) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(PROCESS_INFORMATION, dwProcessId)); ok(FIELD_OFFSET(PROCESS_INFORMATION, dwProcessId) == 8, "FIELD_OFFSET(PROCESS_INFORMATION, dwProcessId) == %ld (expected 8)\n", (long)FIELD_OFFSET(PROCESS_INFORMATION, dwProcessId));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(PROCESS_INFORMATION, dwThreadId) == 4, "FIELD_ALIGNMENT(PROCESS_INFORMATION, dwThreadId) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(PROCESS_INFORMATION, dwThreadId)); ok(FIELD_OFFSET(PROCESS_INFORMATION, dwThreadId) == 12, "FIELD_OFFSET(PROCESS_INFORMATION, dwThreadId) == %ld (expected 12)\n", (long)FIELD_OFFSET(PROCESS_INFORMATION, dwThreadId));
}

// The second pointer name for SECURITY_ATTRIBUTES, measured with its target in the same way as
// LPSECURITY_ATTRIBUTES.
static void layout_check_PSECURITY_ATTRIBUTES(void)
{
    ok(TYPE_ALIGNMENT(PSECURITY_ATTRIBUTES) == 4, "TYPE_ALIGNMENT(PSECURITY_ATTRIBUTES) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PSECURITY_ATTRIBUTES)); ok(sizeof(PSECURITY_ATTRIBUTES) == 4, "sizeof(PSECURITY_ATTRIBUTES) == %d (expected 4)\n", (int)sizeof(PSECURITY_ATTRIBUTES));
    // The 12 bytes repeat the total from layout_check_SECURITY_ATTRIBUTES, so a pointer tied to
    // the descriptor instead of the attributes would have to match that size by chance to pass.
    ok(TYPE_ALIGNMENT(*(PSECURITY_ATTRIBUTES)0) == 4, "TYPE_ALIGNMENT(*(PSECURITY_ATTRIBUTES)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PSECURITY_ATTRIBUTES)0)); ok(sizeof(*(PSECURITY_ATTRIBUTES)0) == 12, "sizeof(*(PSECURITY_ATTRIBUTES)0) == %d (expected 12)\n", (int)sizeof(*(PSECURITY_ATTRIBUTES)0));
}

// The second pointer name for SYSTEMTIME. The pointer aligns to 4 and the structure to 2, as found
// for LPSYSTEMTIME.
static void layout_check_PSYSTEMTIME(void)
{
    ok(TYPE_ALIGNMENT(PSYSTEMTIME) == 4, "TYPE_ALIGNMENT(PSYSTEMTIME) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PSYSTEMTIME)); ok(sizeof(PSYSTEMTIME) == 4, "sizeof(PSYSTEMTIME) == %d (expected 4)\n", (int)sizeof(PSYSTEMTIME));
    // An address that is merely even is enough for the target. TIME_ZONE_INFORMATION holds two
    // such structures, and their expected alignment there is 2 as well.
    ok(TYPE_ALIGNMENT(*(PSYSTEMTIME)0) == 2, "TYPE_ALIGNMENT(*(PSYSTEMTIME)0) == %d (expected 2)\n", (int)TYPE_ALIGNMENT(*(PSYSTEMTIME)0)); ok(sizeof(*(PSYSTEMTIME)0) == 16, "sizeof(*(PSYSTEMTIME)0) == %d (expected 16)\n", (int)sizeof(*(PSYSTEMTIME)0));
}

// A pointer to the function that a waitable timer calls on completion. There is a single line,
// since just the pointer has a size.
static void layout_check_PTIMERAPCROUTINE(void)
{
    ok(TYPE_ALIGNMENT(PTIMERAPCROUTINE) == 4, "TYPE_ALIGNMENT(PTIMERAPCROUTINE) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PTIMERAPCROUTINE)); ok(sizeof(PTIMERAPCROUTINE) == 4, "sizeof(PTIMERAPCROUTINE) == %d (expected 4)\n", (int)sizeof(PTIMERAPCROUTINE));
}

// The second pointer name for TIME_ZONE_INFORMATION, measured with its target, so both names are
// held to a structure of 172 bytes.
static void layout_check_PTIME_ZONE_INFORMATION(void)
{
    ok(TYPE_ALIGNMENT(PTIME_ZONE_INFORMATION) == 4, "TYPE_ALIGNMENT(PTIME_ZONE_INFORMATION) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PTIME_ZONE_INFORMATION)); ok(sizeof(PTIME_ZONE_INFORMATION) == 4, "sizeof(PTIME_ZONE_INFORMATION) == %d (expected 4)\n", (int)sizeof(PTIME_ZONE_INFORMATION));
    // 172 is made up of three LONGs, two names of 64 bytes and two dates of 16: 12 + 128 + 32.
    ok(TYPE_ALIGNMENT(*(PTIME_ZONE_INFORMATION)0) == 4, "TYPE_ALIGNMENT(*(PTIME_ZONE_INFORMATION)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PTIME_ZONE_INFORMATION)0)); ok(sizeof(*(PTIME_ZONE_INFORMATION)0) == 172, "sizeof(*(PTIME_ZONE_INFORMATION)0) == %d (expected 172)\n", (int)sizeof(*(PTIME_ZONE_INFORMATION)0));
}

// The second pointer name for the ANSI search record. The target line is what separates it from
// the wide pointer below, as both pointers are 4 bytes long.
static void layout_check_PWIN32_FIND_DATAA(void)
{
    ok(TYPE_ALIGNMENT(PWIN32_FIND_DATAA) == 4, "TYPE_ALIGNMENT(PWIN32_FIND_DATAA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PWIN32_FIND_DATAA)); ok(sizeof(PWIN32_FIND_DATAA) == 4, "sizeof(PWIN32_FIND_DATAA) == %d (expected 4)\n", (int)sizeof(PWIN32_FIND_DATAA));
    // 320 has to agree with LPWIN32_FIND_DATAA and with the structure itself.
    ok(TYPE_ALIGNMENT(*(PWIN32_FIND_DATAA)0) == 4, "TYPE_ALIGNMENT(*(PWIN32_FIND_DATAA)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PWIN32_FIND_DATAA)0)); ok(sizeof(*(PWIN32_FIND_DATAA)0) == 320, "sizeof(*(PWIN32_FIND_DATAA)0) == %d (expected 320)\n", (int)sizeof(*(PWIN32_FIND_DATAA)0));
}

// The second pointer name for the wide search record, measured with its target as the ANSI one is.
static void layout_check_PWIN32_FIND_DATAW(void)
{
    ok(TYPE_ALIGNMENT(PWIN32_FIND_DATAW) == 4, "TYPE_ALIGNMENT(PWIN32_FIND_DATAW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(PWIN32_FIND_DATAW)); ok(sizeof(PWIN32_FIND_DATAW) == 4, "sizeof(PWIN32_FIND_DATAW) == %d (expected 4)\n", (int)sizeof(PWIN32_FIND_DATAW));
    // 592 - 320 = 272, a little less than the 274 characters in the two arrays, because the two
    // bytes of padding in the ANSI record are not needed in the wide one.
    ok(TYPE_ALIGNMENT(*(PWIN32_FIND_DATAW)0) == 4, "TYPE_ALIGNMENT(*(PWIN32_FIND_DATAW)0) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(*(PWIN32_FIND_DATAW)0)); ok(sizeof(*(PWIN32_FIND_DATAW)0) == 592, "sizeof(*(PWIN32_FIND_DATAW)0) == %d (expected 592)\n", (int)sizeof(*(PWIN32_FIND_DATAW)0));
}

// Two DWORDs, the smallest of the debug-event payloads that has more than one member. Both have
// the same type, so the offsets 0 and 4 are what keeps the error apart from its type.
static void layout_check_RIP_INFO(void)
{
    // 4 + 4 = 8. The size is a multiple of 8, but the alignment stays at 4, because it follows the
    // widest member and not the total.
    ok(TYPE_ALIGNMENT(RIP_INFO) == 4, "TYPE_ALIGNMENT(RIP_INFO) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(RIP_INFO)); ok(sizeof(RIP_INFO) == 8, "sizeof(RIP_INFO) == %d (expected 8)\n", (int)sizeof(RIP_INFO));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(RIP_INFO, dwError) == 4, "FIELD_ALIGNMENT(RIP_INFO, dwError) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(RIP_INFO, dwError)); ok(FIELD_OFFSET(RIP_INFO, dwError) == 0, "FIELD_OFFSET(RIP_INFO, dwError) == %ld (expected 0)\n", (long)FIELD_OFFSET(RIP_INFO, dwError));
    // Ends at 4 + 4 = 8, with nothing behind it.
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(RIP_INFO, dwType) == 4, "FIELD_ALIGNMENT(RIP_INFO, dwType) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(RIP_INFO, dwType)); ok(FIELD_OFFSET(RIP_INFO, dwType) == 4, "FIELD_OFFSET(RIP_INFO, dwType) == %ld (expected 4)\n", (long)FIELD_OFFSET(RIP_INFO, dwType));
}

// A length, a pointer and a flag, each 4 bytes wide on the 32-bit platform. With an 8-byte pointer
// in the middle, gaps would open after nLength and after the flag, and the total would be 24.
static void layout_check_SECURITY_ATTRIBUTES(void)
{
    // 3 * 4 = 12, which is also the value a caller stores in nLength.
    ok(TYPE_ALIGNMENT(SECURITY_ATTRIBUTES) == 4, "TYPE_ALIGNMENT(SECURITY_ATTRIBUTES) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(SECURITY_ATTRIBUTES)); ok(sizeof(SECURITY_ATTRIBUTES) == 12, "sizeof(SECURITY_ATTRIBUTES) == %d (expected 12)\n", (int)sizeof(SECURITY_ATTRIBUTES));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(SECURITY_ATTRIBUTES, nLength) == 4, "FIELD_ALIGNMENT(SECURITY_ATTRIBUTES, nLength) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SECURITY_ATTRIBUTES, nLength)); ok(FIELD_OFFSET(SECURITY_ATTRIBUTES, nLength) == 0, "FIELD_OFFSET(SECURITY_ATTRIBUTES, nLength) == %ld (expected 0)\n", (long)FIELD_OFFSET(SECURITY_ATTRIBUTES, nLength));
    // The security descriptor is referred to and not contained, so its own length does not enter
    // the 12 bytes, and it has to live at least as long as the structure is in use.
    ok(sizeof(LPVOID) == 4, "sizeof(LPVOID) == %d (expected 4)\n", (int)sizeof(LPVOID)); ok(FIELD_ALIGNMENT(SECURITY_ATTRIBUTES, lpSecurityDescriptor) == 4, "FIELD_ALIGNMENT(SECURITY_ATTRIBUTES, lpSecurityDescriptor) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SECURITY_ATTRIBUTES, lpSecurityDescriptor)); ok(FIELD_OFFSET(SECURITY_ATTRIBUTES, lpSecurityDescriptor) == 4, "FIELD_OFFSET(SECURITY_ATTRIBUTES, lpSecurityDescriptor) == %ld (expected 4)\n", (long)FIELD_OFFSET(SECURITY_ATTRIBUTES, lpSecurityDescriptor));
    // BOOL is a 32-bit integer, not the one-byte bool of C++. With a bool the members would end at
    // 9 and the total would still be rounded up to 12, so the checks on size of BOOL and alignment
    // of the member are the ones that matter here.
    ok(sizeof(BOOL) == 4, "sizeof(BOOL) == %d (expected 4)\n", (int)sizeof(BOOL)); ok(FIELD_ALIGNMENT(SECURITY_ATTRIBUTES, bInheritHandle) == 4, "FIELD_ALIGNMENT(SECURITY_ATTRIBUTES, bInheritHandle) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SECURITY_ATTRIBUTES, bInheritHandle)); ok(FIELD_OFFSET(SECURITY_ATTRIBUTES, bInheritHandle) == 8, "FIELD_OFFSET(SECURITY_ATTRIBUTES, bInheritHandle) == %ld (expected 8)\n", (long)FIELD_OFFSET(SECURITY_ATTRIBUTES, bInheritHandle));
}

// Covers the first member alone. The wide form below is checked in full, and since the strings are
// held through pointers, the same series of members gives the same offsets in both.
static void layout_check_STARTUPINFOA(void)
{
    // Holds the size of the structure, set by the caller, and has to lie at offset 0 in the ANSI
    // and the wide form alike.
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(STARTUPINFOA, cb) == 4, "FIELD_ALIGNMENT(STARTUPINFOA, cb) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(STARTUPINFOA, cb)); ok(FIELD_OFFSET(STARTUPINFOA, cb) == 0, "FIELD_OFFSET(STARTUPINFOA, cb) == %ld (expected 0)\n", (long)FIELD_OFFSET(STARTUPINFOA, cb));
}

// Checks the total and then each member. The series is a length, three string pointers, eight
// DWORDs, two WORDs, one pointer and three handles. The two WORDs sit side by side, so there is no
// padding anywhere in the 68 bytes.
static void layout_check_STARTUPINFOW(void)
{
    // 4 + 3 * 4 + 8 * 4 + 2 * 2 + 4 + 3 * 4 = 68. Seven of these members are pointers or handles,
    // so the sum is valid for a 32-bit build.
    ok(TYPE_ALIGNMENT(STARTUPINFOW) == 4, "TYPE_ALIGNMENT(STARTUPINFOW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(STARTUPINFOW)); ok(sizeof(STARTUPINFOW) == 68, "sizeof(STARTUPINFOW) == %d (expected 68)\n", (int)sizeof(STARTUPINFOW));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(STARTUPINFOW, cb) == 4, "FIELD_ALIGNMENT(STARTUPINFOW, cb) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(STARTUPINFOW, cb)); ok(FIELD_OFFSET(STARTUPINFOW, cb) == 0, "FIELD_OFFSET(STARTUPINFOW, cb) == %ld (expected 0)\n", (long)FIELD_OFFSET(STARTUPINFOW, cb));
    // A pointer to text and not an array, so the 4 bytes do not depend on the length of the text
    // or on the width of its characters.
    ok(sizeof(LPWSTR) == 4, "sizeof(LPWSTR) == %d (expected 4)\n", (int)sizeof(LPWSTR)); ok(FIELD_ALIGNMENT(STARTUPINFOW, lpReserved) == 4, "FIELD_ALIGNMENT(STARTUPINFOW, lpReserved) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(STARTUPINFOW, lpReserved)); ok(FIELD_OFFSET(STARTUPINFOW, lpReserved) == 4, "FIELD_OFFSET(STARTUPINFOW, lpReserved) == %ld (expected 4)\n", (long)FIELD_OFFSET(STARTUPINFOW, lpReserved));
    ok(sizeof(LPWSTR) == 4, "sizeof(LPWSTR) == %d (expected 4)\n", (int)sizeof(LPWSTR)); ok(FIELD_ALIGNMENT(STARTUPINFOW, lpDesktop) == 4, "FIELD_ALIGNMENT(STARTUPINFOW, lpDesktop) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(STARTUPINFOW, lpDesktop)); ok(FIELD_OFFSET(STARTUPINFOW, lpDesktop) == 8, "FIELD_OFFSET(STARTUPINFOW, lpDesktop) == %ld (expected 8)\n", (long)FIELD_OFFSET(STARTUPINFOW, lpDesktop));
    // The last of the three string pointers ends at 12 + 4 = 16, where the DWORDs start.
    ok(sizeof(LPWSTR) == 4, "sizeof(LPWSTR) == %d (expected 4)\n", (int)sizeof(LPWSTR)); ok(FIELD_ALIGNMENT(STARTUPINFOW, lpTitle) == 4, "FIELD_ALIGNMENT(STARTUPINFOW, lpTitle) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(STARTUPINFOW, lpTitle)); ok(FIELD_OFFSET(STARTUPINFOW, lpTitle) == 12, "FIELD_OFFSET(STARTUPINFOW, lpTitle) == %ld (expected 12)\n", (long)FIELD_OFFSET(STARTUPINFOW, lpTitle));
    // Position and size follow in the order x, y, width, height, at 16, 20, 24 and 28. They are
    // DWORDs of the same type, so an exchange of two of them would show in no check but the
    // offsets.
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(STARTUPINFOW, dwX) == 4, "FIELD_ALIGNMENT(STARTUPINFOW, dwX) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(STARTUPINFOW, dwX)); ok(FIELD_OFFSET(STARTUPINFOW, dwX) == 16, "FIELD_OFFSET(STARTUPINFOW, dwX) == %ld (expected 16)\n", (long)FIELD_OFFSET(STARTUPINFOW, dwX));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(STARTUPINFOW, dwY) == 4, "FIELD_ALIGNMENT(STARTUPINFOW, dwY) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(STARTUPINFOW, dwY)); ok(FIELD_OFFSET(STARTUPINFOW, dwY) == 20, "FIELD_OFFSET(STARTUPINFOW, dwY) == %ld (expected 20)\n", (long)FIELD_OFFSET(STARTUPINFOW, dwY));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(STARTUPINFOW, dwXSize) == 4, "FIELD_ALIGNMENT(STARTUPINFOW, dwXSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(STARTUPINFOW, dwXSize)); ok(FIELD_OFFSET(STARTUPINFOW, dwXSize) == 24, "FIELD_OFFSET(STARTUPINFOW, dwXSize) == %ld (expected 24)\n", (long)FIELD_OFFSET(STARTUPINFOW, dwXSize));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(STARTUPINFOW, dwYSize) == 4, "FIELD_ALIGNMENT(STARTUPINFOW, dwYSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(STARTUPINFOW, dwYSize)); ok(FIELD_OFFSET(STARTUPINFOW, dwYSize) == 28, "FIELD_OFFSET(STARTUPINFOW, dwYSize) == %ld (expected 28)\n", (long)FIELD_OFFSET(STARTUPINFOW, dwYSize));
    // The size in characters, at 32 and 36, is kept apart from the size in dwXSize and dwYSize at
    // 24 and 28. The names differ by one word, and so do the checks.
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(STARTUPINFOW, dwXCountChars) == 4, "FIELD_ALIGNMENT(STARTUPINFOW, dwXCountChars) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(STARTUPINFOW, dwXCountChars)); ok(FIELD_OFFSET(STARTUPINFOW, dwXCountChars) == 32, "FIELD_OFFSET(STARTUPINFOW, dwXCountChars) == %ld (expected 32)\n", (long)FIELD_OFFSET(STARTUPINFOW, dwXCountChars));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(STARTUPINFOW, dwYCountChars) == 4, "FIELD_ALIGNMENT(STARTUPINFOW, dwYCountChars) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(STARTUPINFOW, dwYCountChars)); ok(FIELD_OFFSET(STARTUPINFOW, dwYCountChars) == 36, "FIELD_OFFSET(STARTUPINFOW, dwYCountChars) == %ld (expected 36)\n", (long)FIELD_OFFSET(STARTUPINFOW, dwYCountChars));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(STARTUPINFOW, dwFillAttribute) == 4, "FIELD_ALIGNMENT(STARTUPINFOW, dwFillAttribute) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(STARTUPINFOW, dwFillAttribute)); ok(FIELD_OFFSET(STARTUPINFOW, dwFillAttribute) == 40, "FIELD_OFFSET(STARTUPINFOW, dwFillAttribute) == %ld (expected 40)\n", (long)FIELD_OFFSET(STARTUPINFOW, dwFillAttribute));
    // The flags say which of the other members are to be taken into account, so a value stored
    // elsewhere in the structure has no effect until its flag is set. The member ends at 44 + 4 =
    // 48.
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(STARTUPINFOW, dwFlags) == 4, "FIELD_ALIGNMENT(STARTUPINFOW, dwFlags) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(STARTUPINFOW, dwFlags)); ok(FIELD_OFFSET(STARTUPINFOW, dwFlags) == 44, "FIELD_OFFSET(STARTUPINFOW, dwFlags) == %ld (expected 44)\n", (long)FIELD_OFFSET(STARTUPINFOW, dwFlags));
    // The first of two WORDs that share bytes 48 to 51. Although it holds a single small number,
    // making it a DWORD would push the pointer and the handles behind it up by 4.
    ok(sizeof(WORD) == 2, "sizeof(WORD) == %d (expected 2)\n", (int)sizeof(WORD)); ok(FIELD_ALIGNMENT(STARTUPINFOW, wShowWindow) == 2, "FIELD_ALIGNMENT(STARTUPINFOW, wShowWindow) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(STARTUPINFOW, wShowWindow)); ok(FIELD_OFFSET(STARTUPINFOW, wShowWindow) == 48, "FIELD_OFFSET(STARTUPINFOW, wShowWindow) == %ld (expected 48)\n", (long)FIELD_OFFSET(STARTUPINFOW, wShowWindow));
    // Completes the unit begun by wShowWindow: 50 + 2 = 52 is a multiple of 4, as the pointer that
    // follows requires.
    ok(sizeof(WORD) == 2, "sizeof(WORD) == %d (expected 2)\n", (int)sizeof(WORD)); ok(FIELD_ALIGNMENT(STARTUPINFOW, cbReserved2) == 2, "FIELD_ALIGNMENT(STARTUPINFOW, cbReserved2) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(STARTUPINFOW, cbReserved2)); ok(FIELD_OFFSET(STARTUPINFOW, cbReserved2) == 50, "FIELD_OFFSET(STARTUPINFOW, cbReserved2) == %ld (expected 50)\n", (long)FIELD_OFFSET(STARTUPINFOW, cbReserved2));
    // The size is taken of BYTE *, the pointer, and so is 4; the size of the BYTE behind it would
    // be 1.
    ok(sizeof(BYTE *) == 4, "sizeof(BYTE *) == %d (expected 4)\n", (int)sizeof(BYTE *)); ok(FIELD_ALIGNMENT(STARTUPINFOW, lpReserved2) == 4, "FIELD_ALIGNMENT(STARTUPINFOW, lpReserved2) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(STARTUPINFOW, lpReserved2)); ok(FIELD_OFFSET(STARTUPINFOW, lpReserved2) == 52, "FIELD_OFFSET(STARTUPINFOW, lpReserved2) == %ld (expected 52)\n", (long)FIELD_OFFSET(STARTUPINFOW, lpReserved2));
    // The three standard handles come last, in the order input, output, error, at 56, 60 and 64.
    // All three have the same type, so the offsets are what keeps output and error from being
    // exchanged.
    ok(sizeof(HANDLE) == 4, "sizeof(HANDLE) == %d (expected 4)\n", (int)sizeof(HANDLE)); ok(FIELD_ALIGNMENT(STARTUPINFOW, hStdInput) == 4, "FIELD_ALIGNMENT(STARTUPINFOW, hStdInput) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(STARTUPINFOW, hStdInput)); ok(FIELD_OFFSET(STARTUPINFOW, hStdInput) == 56, "FIELD_OFFSET(STARTUPINFOW, hStdInput) == %ld (expected 56)\n", (long)FIELD_OFFSET(STARTUPINFOW, hStdInput));
    ok(sizeof(HANDLE) == 4, "sizeof(HANDLE) == %d (expected 4)\n", (int)sizeof(HANDLE)); ok(FIELD_ALIGNMENT(STARTUPINFOW, hStdOutput) == 4, "FIELD_ALIGNMENT(STARTUPINFOW, hStdOutput) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(STARTUPINFOW, hStdOutput)); ok(FIELD_OFFSET(STARTUPINFOW, hStdOutput) == 60, "FIELD_OFFSET(STARTUPINFOW, hStdOutput) == %ld (expected 60)\n", (long)FIELD_OFFSET(STARTUPINFOW, hStdOutput));
    // Ends at 64 + 4 = 68, the size of the type.
    ok(sizeof(HANDLE) == 4, "sizeof(HANDLE) == %d (expected 4)\n", (int)sizeof(HANDLE)); ok(FIELD_ALIGNMENT(STARTUPINFOW, hStdError) == 4, "FIELD_ALIGNMENT(STARTUPINFOW, hStdError) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(STARTUPINFOW, hStdError)); ok(FIELD_OFFSET(STARTUPINFOW, hStdError) == 64, "FIELD_OFFSET(STARTUPINFOW, hStdError) == %ld (expected 64)\n", (long)FIELD_OFFSET(STARTUPINFOW, hStdError));
}

// Eight WORDs in steps of 2, running from the year down to the milliseconds. Since all have the
// same type, size and alignment say nothing about their order; that is what the offsets are for.
static void layout_check_SYSTEMTIME(void)
{
    // 8 * 2 = 16. The alignment is 2 even though the size is a multiple of 4, because no member is
    // wider than a WORD.
    ok(TYPE_ALIGNMENT(SYSTEMTIME) == 2, "TYPE_ALIGNMENT(SYSTEMTIME) == %d (expected 2)\n", (int)TYPE_ALIGNMENT(SYSTEMTIME)); ok(sizeof(SYSTEMTIME) == 16, "sizeof(SYSTEMTIME) == %d (expected 16)\n", (int)sizeof(SYSTEMTIME));
    ok(sizeof(WORD) == 2, "sizeof(WORD) == %d (expected 2)\n", (int)sizeof(WORD)); ok(FIELD_ALIGNMENT(SYSTEMTIME, wYear) == 2, "FIELD_ALIGNMENT(SYSTEMTIME, wYear) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(SYSTEMTIME, wYear)); ok(FIELD_OFFSET(SYSTEMTIME, wYear) == 0, "FIELD_OFFSET(SYSTEMTIME, wYear) == %ld (expected 0)\n", (long)FIELD_OFFSET(SYSTEMTIME, wYear));
    ok(sizeof(WORD) == 2, "sizeof(WORD) == %d (expected 2)\n", (int)sizeof(WORD)); ok(FIELD_ALIGNMENT(SYSTEMTIME, wMonth) == 2, "FIELD_ALIGNMENT(SYSTEMTIME, wMonth) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(SYSTEMTIME, wMonth)); ok(FIELD_OFFSET(SYSTEMTIME, wMonth) == 2, "FIELD_OFFSET(SYSTEMTIME, wMonth) == %ld (expected 2)\n", (long)FIELD_OFFSET(SYSTEMTIME, wMonth));
    // The day of the week stands between the month and the day of the month, at 4, with wDay
    // behind it at 6. An initializer that lists year, month and day by position would put the day
    // into the wrong member.
    ok(sizeof(WORD) == 2, "sizeof(WORD) == %d (expected 2)\n", (int)sizeof(WORD)); ok(FIELD_ALIGNMENT(SYSTEMTIME, wDayOfWeek) == 2, "FIELD_ALIGNMENT(SYSTEMTIME, wDayOfWeek) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(SYSTEMTIME, wDayOfWeek)); ok(FIELD_OFFSET(SYSTEMTIME, wDayOfWeek) == 4, "FIELD_OFFSET(SYSTEMTIME, wDayOfWeek) == %ld (expected 4)\n", (long)FIELD_OFFSET(SYSTEMTIME, wDayOfWeek));
    ok(sizeof(WORD) == 2, "sizeof(WORD) == %d (expected 2)\n", (int)sizeof(WORD)); ok(FIELD_ALIGNMENT(SYSTEMTIME, wDay) == 2, "FIELD_ALIGNMENT(SYSTEMTIME, wDay) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(SYSTEMTIME, wDay)); ok(FIELD_OFFSET(SYSTEMTIME, wDay) == 6, "FIELD_OFFSET(SYSTEMTIME, wDay) == %ld (expected 6)\n", (long)FIELD_OFFSET(SYSTEMTIME, wDay));
    // The time of day starts in the middle, at 8: four WORDs of date in front, four of time
    // behind.
    ok(sizeof(WORD) == 2, "sizeof(WORD) == %d (expected 2)\n", (int)sizeof(WORD)); ok(FIELD_ALIGNMENT(SYSTEMTIME, wHour) == 2, "FIELD_ALIGNMENT(SYSTEMTIME, wHour) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(SYSTEMTIME, wHour)); ok(FIELD_OFFSET(SYSTEMTIME, wHour) == 8, "FIELD_OFFSET(SYSTEMTIME, wHour) == %ld (expected 8)\n", (long)FIELD_OFFSET(SYSTEMTIME, wHour));
    ok(sizeof(WORD) == 2, "sizeof(WORD) == %d (expected 2)\n", (int)sizeof(WORD)); ok(FIELD_ALIGNMENT(SYSTEMTIME, wMinute) == 2, "FIELD_ALIGNMENT(SYSTEMTIME, wMinute) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(SYSTEMTIME, wMinute)); ok(FIELD_OFFSET(SYSTEMTIME, wMinute) == 10, "FIELD_OFFSET(SYSTEMTIME, wMinute) == %ld (expected 10)\n", (long)FIELD_OFFSET(SYSTEMTIME, wMinute));
    ok(sizeof(WORD) == 2, "sizeof(WORD) == %d (expected 2)\n", (int)sizeof(WORD)); ok(FIELD_ALIGNMENT(SYSTEMTIME, wSecond) == 2, "FIELD_ALIGNMENT(SYSTEMTIME, wSecond) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(SYSTEMTIME, wSecond)); ok(FIELD_OFFSET(SYSTEMTIME, wSecond) == 12, "FIELD_OFFSET(SYSTEMTIME, wSecond) == %ld (expected 12)\n", (long)FIELD_OFFSET(SYSTEMTIME, wSecond));
    // Ends at 14 + 2 = 16. The milliseconds run to 999 and need a WORD, where a byte would stop at
    // 255.
    ok(sizeof(WORD) == 2, "sizeof(WORD) == %d (expected 2)\n", (int)sizeof(WORD)); ok(FIELD_ALIGNMENT(SYSTEMTIME, wMilliseconds) == 2, "FIELD_ALIGNMENT(SYSTEMTIME, wMilliseconds) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(SYSTEMTIME, wMilliseconds)); ok(FIELD_OFFSET(SYSTEMTIME, wMilliseconds) == 14, "FIELD_OFFSET(SYSTEMTIME, wMilliseconds) == %ld (expected 14)\n", (long)FIELD_OFFSET(SYSTEMTIME, wMilliseconds));
}

// Four single bytes and two DWORDs. The bytes fill one 4-byte unit exactly, so the DWORDs follow
// at 4 and 8 without padding.
static void layout_check_SYSTEM_POWER_STATUS(void)
{
    // 4 * 1 + 2 * 4 = 12. The alignment is that of the DWORDs.
    ok(TYPE_ALIGNMENT(SYSTEM_POWER_STATUS) == 4, "TYPE_ALIGNMENT(SYSTEM_POWER_STATUS) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(SYSTEM_POWER_STATUS)); ok(sizeof(SYSTEM_POWER_STATUS) == 12, "sizeof(SYSTEM_POWER_STATUS) == %d (expected 12)\n", (int)sizeof(SYSTEM_POWER_STATUS));
    ok(sizeof(BYTE) == 1, "sizeof(BYTE) == %d (expected 1)\n", (int)sizeof(BYTE)); ok(FIELD_ALIGNMENT(SYSTEM_POWER_STATUS, ACLineStatus) == 1, "FIELD_ALIGNMENT(SYSTEM_POWER_STATUS, ACLineStatus) == %d (expected 1)\n", (int)FIELD_ALIGNMENT(SYSTEM_POWER_STATUS, ACLineStatus)); ok(FIELD_OFFSET(SYSTEM_POWER_STATUS, ACLineStatus) == 0, "FIELD_OFFSET(SYSTEM_POWER_STATUS, ACLineStatus) == %ld (expected 0)\n", (long)FIELD_OFFSET(SYSTEM_POWER_STATUS, ACLineStatus));
    ok(sizeof(BYTE) == 1, "sizeof(BYTE) == %d (expected 1)\n", (int)sizeof(BYTE)); ok(FIELD_ALIGNMENT(SYSTEM_POWER_STATUS, BatteryFlag) == 1, "FIELD_ALIGNMENT(SYSTEM_POWER_STATUS, BatteryFlag) == %d (expected 1)\n", (int)FIELD_ALIGNMENT(SYSTEM_POWER_STATUS, BatteryFlag)); ok(FIELD_OFFSET(SYSTEM_POWER_STATUS, BatteryFlag) == 1, "FIELD_OFFSET(SYSTEM_POWER_STATUS, BatteryFlag) == %ld (expected 1)\n", (long)FIELD_OFFSET(SYSTEM_POWER_STATUS, BatteryFlag));
    // Percentages from 0 to 100 fit easily in a byte, which leaves larger values free to mark an
    // unknown charge. The byte aligns to 1 and so can lie at offset 2.
    ok(sizeof(BYTE) == 1, "sizeof(BYTE) == %d (expected 1)\n", (int)sizeof(BYTE)); ok(FIELD_ALIGNMENT(SYSTEM_POWER_STATUS, BatteryLifePercent) == 1, "FIELD_ALIGNMENT(SYSTEM_POWER_STATUS, BatteryLifePercent) == %d (expected 1)\n", (int)FIELD_ALIGNMENT(SYSTEM_POWER_STATUS, BatteryLifePercent)); ok(FIELD_OFFSET(SYSTEM_POWER_STATUS, BatteryLifePercent) == 2, "FIELD_OFFSET(SYSTEM_POWER_STATUS, BatteryLifePercent) == %ld (expected 2)\n", (long)FIELD_OFFSET(SYSTEM_POWER_STATUS, BatteryLifePercent));
    // The reserved byte fills the fourth position. Without it the compiler would leave a byte of
    // padding there, and the offsets of the DWORDs would stay the same.
    ok(sizeof(BYTE) == 1, "sizeof(BYTE) == %d (expected 1)\n", (int)sizeof(BYTE)); ok(FIELD_ALIGNMENT(SYSTEM_POWER_STATUS, Reserved1) == 1, "FIELD_ALIGNMENT(SYSTEM_POWER_STATUS, Reserved1) == %d (expected 1)\n", (int)FIELD_ALIGNMENT(SYSTEM_POWER_STATUS, Reserved1)); ok(FIELD_OFFSET(SYSTEM_POWER_STATUS, Reserved1) == 3, "FIELD_OFFSET(SYSTEM_POWER_STATUS, Reserved1) == %ld (expected 3)\n", (long)FIELD_OFFSET(SYSTEM_POWER_STATUS, Reserved1));
    // The first member that needs a 4-byte boundary, and the reason why the whole structure does.
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(SYSTEM_POWER_STATUS, BatteryLifeTime) == 4, "FIELD_ALIGNMENT(SYSTEM_POWER_STATUS, BatteryLifeTime) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SYSTEM_POWER_STATUS, BatteryLifeTime)); ok(FIELD_OFFSET(SYSTEM_POWER_STATUS, BatteryLifeTime) == 4, "FIELD_OFFSET(SYSTEM_POWER_STATUS, BatteryLifeTime) == %ld (expected 4)\n", (long)FIELD_OFFSET(SYSTEM_POWER_STATUS, BatteryLifeTime));
    // Ends at 8 + 4 = 12. This full lifetime and the remaining one at 4 are both DWORDs, so their
    // offsets are what tells them apart.
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(SYSTEM_POWER_STATUS, BatteryFullLifeTime) == 4, "FIELD_ALIGNMENT(SYSTEM_POWER_STATUS, BatteryFullLifeTime) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(SYSTEM_POWER_STATUS, BatteryFullLifeTime)); ok(FIELD_OFFSET(SYSTEM_POWER_STATUS, BatteryFullLifeTime) == 8, "FIELD_OFFSET(SYSTEM_POWER_STATUS, BatteryFullLifeTime) == %ld (expected 8)\n", (long)FIELD_OFFSET(SYSTEM_POWER_STATUS, BatteryFullLifeTime));
}

// One general bias and then two groups of the same shape, name, date and bias, for standard and
// for daylight time. Each group takes 64 + 16 + 4 = 84 bytes, so each member of the second group
// lies 84 bytes behind its counterpart in the first.
static void layout_check_TIME_ZONE_INFORMATION(void)
{
    // 4 + 2 * 84 = 172. Names and dates have sizes that are multiples of 4, so the LONGs behind
    // them need no padding.
    ok(TYPE_ALIGNMENT(TIME_ZONE_INFORMATION) == 4, "TYPE_ALIGNMENT(TIME_ZONE_INFORMATION) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(TIME_ZONE_INFORMATION)); ok(sizeof(TIME_ZONE_INFORMATION) == 172, "sizeof(TIME_ZONE_INFORMATION) == %d (expected 172)\n", (int)sizeof(TIME_ZONE_INFORMATION));
    // LONG is signed, unlike the DWORD of most other structures here, since a bias can be
    // negative: zones on either side of the reference time differ in sign.
    ok(sizeof(LONG) == 4, "sizeof(LONG) == %d (expected 4)\n", (int)sizeof(LONG)); ok(FIELD_ALIGNMENT(TIME_ZONE_INFORMATION, Bias) == 4, "FIELD_ALIGNMENT(TIME_ZONE_INFORMATION, Bias) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(TIME_ZONE_INFORMATION, Bias)); ok(FIELD_OFFSET(TIME_ZONE_INFORMATION, Bias) == 0, "FIELD_OFFSET(TIME_ZONE_INFORMATION, Bias) == %ld (expected 0)\n", (long)FIELD_OFFSET(TIME_ZONE_INFORMATION, Bias));
    // 32 WCHARs of 2 bytes each make 64, and the name ends at 4 + 64 = 68. Including the
    // terminator there is room for 31 characters.
    ok(sizeof(WCHAR[32]) == 64, "sizeof(WCHAR[32]) == %d (expected 64)\n", (int)sizeof(WCHAR[32])); ok(FIELD_ALIGNMENT(TIME_ZONE_INFORMATION, StandardName) == 2, "FIELD_ALIGNMENT(TIME_ZONE_INFORMATION, StandardName) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(TIME_ZONE_INFORMATION, StandardName)); ok(FIELD_OFFSET(TIME_ZONE_INFORMATION, StandardName) == 4, "FIELD_OFFSET(TIME_ZONE_INFORMATION, StandardName) == %ld (expected 4)\n", (long)FIELD_OFFSET(TIME_ZONE_INFORMATION, StandardName));
    // A SYSTEMTIME held by value, with an alignment of 2 like the type itself. Its 16 bytes are
    // the ones checked in layout_check_SYSTEMTIME, and a change there would move every member from
    // here on.
    ok(sizeof(SYSTEMTIME) == 16, "sizeof(SYSTEMTIME) == %d (expected 16)\n", (int)sizeof(SYSTEMTIME)); ok(FIELD_ALIGNMENT(TIME_ZONE_INFORMATION, StandardDate) == 2, "FIELD_ALIGNMENT(TIME_ZONE_INFORMATION, StandardDate) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(TIME_ZONE_INFORMATION, StandardDate)); ok(FIELD_OFFSET(TIME_ZONE_INFORMATION, StandardDate) == 68, "FIELD_OFFSET(TIME_ZONE_INFORMATION, StandardDate) == %ld (expected 68)\n", (long)FIELD_OFFSET(TIME_ZONE_INFORMATION, StandardDate));
    // 68 + 16 = 84, which is a multiple of 4, so the LONG can follow the date directly. The first
    // group ends at 88.
    ok(sizeof(LONG) == 4, "sizeof(LONG) == %d (expected 4)\n", (int)sizeof(LONG)); ok(FIELD_ALIGNMENT(TIME_ZONE_INFORMATION, StandardBias) == 4, "FIELD_ALIGNMENT(TIME_ZONE_INFORMATION, StandardBias) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(TIME_ZONE_INFORMATION, StandardBias)); ok(FIELD_OFFSET(TIME_ZONE_INFORMATION, StandardBias) == 84, "FIELD_OFFSET(TIME_ZONE_INFORMATION, StandardBias) == %ld (expected 84)\n", (long)FIELD_OFFSET(TIME_ZONE_INFORMATION, StandardBias));
    // Starts the second group: 4 + 84 = 88.
    ok(sizeof(WCHAR[32]) == 64, "sizeof(WCHAR[32]) == %d (expected 64)\n", (int)sizeof(WCHAR[32])); ok(FIELD_ALIGNMENT(TIME_ZONE_INFORMATION, DaylightName) == 2, "FIELD_ALIGNMENT(TIME_ZONE_INFORMATION, DaylightName) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(TIME_ZONE_INFORMATION, DaylightName)); ok(FIELD_OFFSET(TIME_ZONE_INFORMATION, DaylightName) == 88, "FIELD_OFFSET(TIME_ZONE_INFORMATION, DaylightName) == %ld (expected 88)\n", (long)FIELD_OFFSET(TIME_ZONE_INFORMATION, DaylightName));
    // 88 + 64 = 152, and also 68 + 84, counted from the standard date.
    ok(sizeof(SYSTEMTIME) == 16, "sizeof(SYSTEMTIME) == %d (expected 16)\n", (int)sizeof(SYSTEMTIME)); ok(FIELD_ALIGNMENT(TIME_ZONE_INFORMATION, DaylightDate) == 2, "FIELD_ALIGNMENT(TIME_ZONE_INFORMATION, DaylightDate) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(TIME_ZONE_INFORMATION, DaylightDate)); ok(FIELD_OFFSET(TIME_ZONE_INFORMATION, DaylightDate) == 152, "FIELD_OFFSET(TIME_ZONE_INFORMATION, DaylightDate) == %ld (expected 152)\n", (long)FIELD_OFFSET(TIME_ZONE_INFORMATION, DaylightDate));
    // Ends at 168 + 4 = 172, the size of the type.
    ok(sizeof(LONG) == 4, "sizeof(LONG) == %d (expected 4)\n", (int)sizeof(LONG)); ok(FIELD_ALIGNMENT(TIME_ZONE_INFORMATION, DaylightBias) == 4, "FIELD_ALIGNMENT(TIME_ZONE_INFORMATION, DaylightBias) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(TIME_ZONE_INFORMATION, DaylightBias)); ok(FIELD_OFFSET(TIME_ZONE_INFORMATION, DaylightBias) == 168, "FIELD_OFFSET(TIME_ZONE_INFORMATION, DaylightBias) == %ld (expected 168)\n", (long)FIELD_OFFSET(TIME_ZONE_INFORMATION, DaylightBias));
}

// A single pointer makes up the structure. Its size is therefore that of a pointer, 4 here, while
// the one-member exit structures keep their 4 bytes for any pointer width.
static void layout_check_UNLOAD_DLL_DEBUG_INFO(void)
{
    ok(TYPE_ALIGNMENT(UNLOAD_DLL_DEBUG_INFO) == 4, "TYPE_ALIGNMENT(UNLOAD_DLL_DEBUG_INFO) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(UNLOAD_DLL_DEBUG_INFO)); ok(sizeof(UNLOAD_DLL_DEBUG_INFO) == 4, "sizeof(UNLOAD_DLL_DEBUG_INFO) == %d (expected 4)\n", (int)sizeof(UNLOAD_DLL_DEBUG_INFO));
    // The base address is what links an unload event to the earlier load event, where the member
    // of the same name lies at offset 4.
    ok(sizeof(LPVOID) == 4, "sizeof(LPVOID) == %d (expected 4)\n", (int)sizeof(LPVOID)); ok(FIELD_ALIGNMENT(UNLOAD_DLL_DEBUG_INFO, lpBaseOfDll) == 4, "FIELD_ALIGNMENT(UNLOAD_DLL_DEBUG_INFO, lpBaseOfDll) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(UNLOAD_DLL_DEBUG_INFO, lpBaseOfDll)); ok(FIELD_OFFSET(UNLOAD_DLL_DEBUG_INFO, lpBaseOfDll) == 0, "FIELD_OFFSET(UNLOAD_DLL_DEBUG_INFO, lpBaseOfDll) == %ld (expected 0)\n", (long)FIELD_OFFSET(UNLOAD_DLL_DEBUG_INFO, lpBaseOfDll));
}

// The members and offsets are those of the first 36 bytes of WIN32_FIND_DATAA and
// WIN32_FIND_DATAW. BY_HANDLE_FILE_INFORMATION starts in the same way but parts from it at 28,
// where it has the volume serial number.
static void layout_check_WIN32_FILE_ATTRIBUTE_DATA(void)
{
    // 4 + 3 * 8 + 2 * 4 = 36. The size is not a multiple of 8, which is acceptable because
    // FILETIME aligns to 4.
    ok(TYPE_ALIGNMENT(WIN32_FILE_ATTRIBUTE_DATA) == 4, "TYPE_ALIGNMENT(WIN32_FILE_ATTRIBUTE_DATA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(WIN32_FILE_ATTRIBUTE_DATA)); ok(sizeof(WIN32_FILE_ATTRIBUTE_DATA) == 36, "sizeof(WIN32_FILE_ATTRIBUTE_DATA) == %d (expected 36)\n", (int)sizeof(WIN32_FILE_ATTRIBUTE_DATA));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(WIN32_FILE_ATTRIBUTE_DATA, dwFileAttributes) == 4, "FIELD_ALIGNMENT(WIN32_FILE_ATTRIBUTE_DATA, dwFileAttributes) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WIN32_FILE_ATTRIBUTE_DATA, dwFileAttributes)); ok(FIELD_OFFSET(WIN32_FILE_ATTRIBUTE_DATA, dwFileAttributes) == 0, "FIELD_OFFSET(WIN32_FILE_ATTRIBUTE_DATA, dwFileAttributes) == %ld (expected 0)\n", (long)FIELD_OFFSET(WIN32_FILE_ATTRIBUTE_DATA, dwFileAttributes));
    // With an alignment of 8 for the time stamp this offset would be 8 and the total 40, so the
    // line also guards the alignment of FILETIME.
    ok(sizeof(FILETIME) == 8, "sizeof(FILETIME) == %d (expected 8)\n", (int)sizeof(FILETIME)); ok(FIELD_ALIGNMENT(WIN32_FILE_ATTRIBUTE_DATA, ftCreationTime) == 4, "FIELD_ALIGNMENT(WIN32_FILE_ATTRIBUTE_DATA, ftCreationTime) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WIN32_FILE_ATTRIBUTE_DATA, ftCreationTime)); ok(FIELD_OFFSET(WIN32_FILE_ATTRIBUTE_DATA, ftCreationTime) == 4, "FIELD_OFFSET(WIN32_FILE_ATTRIBUTE_DATA, ftCreationTime) == %ld (expected 4)\n", (long)FIELD_OFFSET(WIN32_FILE_ATTRIBUTE_DATA, ftCreationTime));
    ok(sizeof(FILETIME) == 8, "sizeof(FILETIME) == %d (expected 8)\n", (int)sizeof(FILETIME)); ok(FIELD_ALIGNMENT(WIN32_FILE_ATTRIBUTE_DATA, ftLastAccessTime) == 4, "FIELD_ALIGNMENT(WIN32_FILE_ATTRIBUTE_DATA, ftLastAccessTime) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WIN32_FILE_ATTRIBUTE_DATA, ftLastAccessTime)); ok(FIELD_OFFSET(WIN32_FILE_ATTRIBUTE_DATA, ftLastAccessTime) == 12, "FIELD_OFFSET(WIN32_FILE_ATTRIBUTE_DATA, ftLastAccessTime) == %ld (expected 12)\n", (long)FIELD_OFFSET(WIN32_FILE_ATTRIBUTE_DATA, ftLastAccessTime));
    ok(sizeof(FILETIME) == 8, "sizeof(FILETIME) == %d (expected 8)\n", (int)sizeof(FILETIME)); ok(FIELD_ALIGNMENT(WIN32_FILE_ATTRIBUTE_DATA, ftLastWriteTime) == 4, "FIELD_ALIGNMENT(WIN32_FILE_ATTRIBUTE_DATA, ftLastWriteTime) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WIN32_FILE_ATTRIBUTE_DATA, ftLastWriteTime)); ok(FIELD_OFFSET(WIN32_FILE_ATTRIBUTE_DATA, ftLastWriteTime) == 20, "FIELD_OFFSET(WIN32_FILE_ATTRIBUTE_DATA, ftLastWriteTime) == %ld (expected 20)\n", (long)FIELD_OFFSET(WIN32_FILE_ATTRIBUTE_DATA, ftLastWriteTime));
    // High half first, at 28, low half second, at 32. The full size is the high half shifted left
    // by 32 bits, combined with the low half; for a size of 4 GiB plus 1 the members hold 1 and 1.
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(WIN32_FILE_ATTRIBUTE_DATA, nFileSizeHigh) == 4, "FIELD_ALIGNMENT(WIN32_FILE_ATTRIBUTE_DATA, nFileSizeHigh) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WIN32_FILE_ATTRIBUTE_DATA, nFileSizeHigh)); ok(FIELD_OFFSET(WIN32_FILE_ATTRIBUTE_DATA, nFileSizeHigh) == 28, "FIELD_OFFSET(WIN32_FILE_ATTRIBUTE_DATA, nFileSizeHigh) == %ld (expected 28)\n", (long)FIELD_OFFSET(WIN32_FILE_ATTRIBUTE_DATA, nFileSizeHigh));
    // Ends at 32 + 4 = 36, the point where the search records go on with their reserved members.
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(WIN32_FILE_ATTRIBUTE_DATA, nFileSizeLow) == 4, "FIELD_ALIGNMENT(WIN32_FILE_ATTRIBUTE_DATA, nFileSizeLow) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WIN32_FILE_ATTRIBUTE_DATA, nFileSizeLow)); ok(FIELD_OFFSET(WIN32_FILE_ATTRIBUTE_DATA, nFileSizeLow) == 32, "FIELD_OFFSET(WIN32_FILE_ATTRIBUTE_DATA, nFileSizeLow) == %ld (expected 32)\n", (long)FIELD_OFFSET(WIN32_FILE_ATTRIBUTE_DATA, nFileSizeLow));
}

// The ANSI search record: 44 bytes of numbers that are the same in the wide form, then two names
// held inside the structure. The names have a fixed length, so each record takes the full 320
// bytes however short the file name is.
static void layout_check_WIN32_FIND_DATAA(void)
{
    // The members take 44 + 260 + 14 = 318 bytes. Rounding up to a multiple of 4 gives 320, with
    // two bytes of padding behind the short name.
    ok(TYPE_ALIGNMENT(WIN32_FIND_DATAA) == 4, "TYPE_ALIGNMENT(WIN32_FIND_DATAA) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(WIN32_FIND_DATAA)); ok(sizeof(WIN32_FIND_DATAA) == 320, "sizeof(WIN32_FIND_DATAA) == %d (expected 320)\n", (int)sizeof(WIN32_FIND_DATAA));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(WIN32_FIND_DATAA, dwFileAttributes) == 4, "FIELD_ALIGNMENT(WIN32_FIND_DATAA, dwFileAttributes) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WIN32_FIND_DATAA, dwFileAttributes)); ok(FIELD_OFFSET(WIN32_FIND_DATAA, dwFileAttributes) == 0, "FIELD_OFFSET(WIN32_FIND_DATAA, dwFileAttributes) == %ld (expected 0)\n", (long)FIELD_OFFSET(WIN32_FIND_DATAA, dwFileAttributes));
    ok(sizeof(FILETIME) == 8, "sizeof(FILETIME) == %d (expected 8)\n", (int)sizeof(FILETIME)); ok(FIELD_ALIGNMENT(WIN32_FIND_DATAA, ftCreationTime) == 4, "FIELD_ALIGNMENT(WIN32_FIND_DATAA, ftCreationTime) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WIN32_FIND_DATAA, ftCreationTime)); ok(FIELD_OFFSET(WIN32_FIND_DATAA, ftCreationTime) == 4, "FIELD_OFFSET(WIN32_FIND_DATAA, ftCreationTime) == %ld (expected 4)\n", (long)FIELD_OFFSET(WIN32_FIND_DATAA, ftCreationTime));
    // The three time stamps come in the order creation, access, write, at 4, 12 and 20. They have
    // the same type, so mixing them up would show in the offsets alone.
    ok(sizeof(FILETIME) == 8, "sizeof(FILETIME) == %d (expected 8)\n", (int)sizeof(FILETIME)); ok(FIELD_ALIGNMENT(WIN32_FIND_DATAA, ftLastAccessTime) == 4, "FIELD_ALIGNMENT(WIN32_FIND_DATAA, ftLastAccessTime) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WIN32_FIND_DATAA, ftLastAccessTime)); ok(FIELD_OFFSET(WIN32_FIND_DATAA, ftLastAccessTime) == 12, "FIELD_OFFSET(WIN32_FIND_DATAA, ftLastAccessTime) == %ld (expected 12)\n", (long)FIELD_OFFSET(WIN32_FIND_DATAA, ftLastAccessTime));
    ok(sizeof(FILETIME) == 8, "sizeof(FILETIME) == %d (expected 8)\n", (int)sizeof(FILETIME)); ok(FIELD_ALIGNMENT(WIN32_FIND_DATAA, ftLastWriteTime) == 4, "FIELD_ALIGNMENT(WIN32_FIND_DATAA, ftLastWriteTime) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WIN32_FIND_DATAA, ftLastWriteTime)); ok(FIELD_OFFSET(WIN32_FIND_DATAA, ftLastWriteTime) == 20, "FIELD_OFFSET(WIN32_FIND_DATAA, ftLastWriteTime) == %ld (expected 20)\n", (long)FIELD_OFFSET(WIN32_FIND_DATAA, ftLastWriteTime));
    // Follows the time stamps at 20 + 8 = 28. As in the other file structures the high half lies
    // below the low half in memory.
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(WIN32_FIND_DATAA, nFileSizeHigh) == 4, "FIELD_ALIGNMENT(WIN32_FIND_DATAA, nFileSizeHigh) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WIN32_FIND_DATAA, nFileSizeHigh)); ok(FIELD_OFFSET(WIN32_FIND_DATAA, nFileSizeHigh) == 28, "FIELD_OFFSET(WIN32_FIND_DATAA, nFileSizeHigh) == %ld (expected 28)\n", (long)FIELD_OFFSET(WIN32_FIND_DATAA, nFileSizeHigh));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(WIN32_FIND_DATAA, nFileSizeLow) == 4, "FIELD_ALIGNMENT(WIN32_FIND_DATAA, nFileSizeLow) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WIN32_FIND_DATAA, nFileSizeLow)); ok(FIELD_OFFSET(WIN32_FIND_DATAA, nFileSizeLow) == 32, "FIELD_OFFSET(WIN32_FIND_DATAA, nFileSizeLow) == %ld (expected 32)\n", (long)FIELD_OFFSET(WIN32_FIND_DATAA, nFileSizeLow));
    // Two reserved DWORDs, at 36 and 40, stand between the file size and the names. They have to
    // be kept, or the names would move down by 8.
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(WIN32_FIND_DATAA, dwReserved0) == 4, "FIELD_ALIGNMENT(WIN32_FIND_DATAA, dwReserved0) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WIN32_FIND_DATAA, dwReserved0)); ok(FIELD_OFFSET(WIN32_FIND_DATAA, dwReserved0) == 36, "FIELD_OFFSET(WIN32_FIND_DATAA, dwReserved0) == %ld (expected 36)\n", (long)FIELD_OFFSET(WIN32_FIND_DATAA, dwReserved0));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(WIN32_FIND_DATAA, dwReserved1) == 4, "FIELD_ALIGNMENT(WIN32_FIND_DATAA, dwReserved1) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WIN32_FIND_DATAA, dwReserved1)); ok(FIELD_OFFSET(WIN32_FIND_DATAA, dwReserved1) == 40, "FIELD_OFFSET(WIN32_FIND_DATAA, dwReserved1) == %ld (expected 40)\n", (long)FIELD_OFFSET(WIN32_FIND_DATAA, dwReserved1));
    // 260 characters is the platform's classic limit for a path, terminator included. A char array
    // aligns to 1, and it starts at 40 + 4 = 44.
    ok(sizeof(CHAR[260]) == 260, "sizeof(CHAR[260]) == %d (expected 260)\n", (int)sizeof(CHAR[260])); ok(FIELD_ALIGNMENT(WIN32_FIND_DATAA, cFileName) == 1, "FIELD_ALIGNMENT(WIN32_FIND_DATAA, cFileName) == %d (expected 1)\n", (int)FIELD_ALIGNMENT(WIN32_FIND_DATAA, cFileName)); ok(FIELD_OFFSET(WIN32_FIND_DATAA, cFileName) == 44, "FIELD_OFFSET(WIN32_FIND_DATAA, cFileName) == %ld (expected 44)\n", (long)FIELD_OFFSET(WIN32_FIND_DATAA, cFileName));
    // A short name in the 8.3 form has at most 8 + 1 + 3 = 12 characters, 13 with its terminator,
    // so 14 bytes are enough. The array starts at 44 + 260 = 304.
    ok(sizeof(CHAR[14]) == 14, "sizeof(CHAR[14]) == %d (expected 14)\n", (int)sizeof(CHAR[14])); ok(FIELD_ALIGNMENT(WIN32_FIND_DATAA, cAlternateFileName) == 1, "FIELD_ALIGNMENT(WIN32_FIND_DATAA, cAlternateFileName) == %d (expected 1)\n", (int)FIELD_ALIGNMENT(WIN32_FIND_DATAA, cAlternateFileName)); ok(FIELD_OFFSET(WIN32_FIND_DATAA, cAlternateFileName) == 304, "FIELD_OFFSET(WIN32_FIND_DATAA, cAlternateFileName) == %ld (expected 304)\n", (long)FIELD_OFFSET(WIN32_FIND_DATAA, cAlternateFileName));
}

// The wide search record. It agrees with the ANSI one up to cFileName at 44 and differs after it,
// since the first name takes 520 bytes here and 260 there.
static void layout_check_WIN32_FIND_DATAW(void)
{
    // 44 + 520 + 28 = 592, already a multiple of 4. Unlike the ANSI record this one has no padding
    // at the end.
    ok(TYPE_ALIGNMENT(WIN32_FIND_DATAW) == 4, "TYPE_ALIGNMENT(WIN32_FIND_DATAW) == %d (expected 4)\n", (int)TYPE_ALIGNMENT(WIN32_FIND_DATAW)); ok(sizeof(WIN32_FIND_DATAW) == 592, "sizeof(WIN32_FIND_DATAW) == %d (expected 592)\n", (int)sizeof(WIN32_FIND_DATAW));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(WIN32_FIND_DATAW, dwFileAttributes) == 4, "FIELD_ALIGNMENT(WIN32_FIND_DATAW, dwFileAttributes) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WIN32_FIND_DATAW, dwFileAttributes)); ok(FIELD_OFFSET(WIN32_FIND_DATAW, dwFileAttributes) == 0, "FIELD_OFFSET(WIN32_FIND_DATAW, dwFileAttributes) == %ld (expected 0)\n", (long)FIELD_OFFSET(WIN32_FIND_DATAW, dwFileAttributes));
    ok(sizeof(FILETIME) == 8, "sizeof(FILETIME) == %d (expected 8)\n", (int)sizeof(FILETIME)); ok(FIELD_ALIGNMENT(WIN32_FIND_DATAW, ftCreationTime) == 4, "FIELD_ALIGNMENT(WIN32_FIND_DATAW, ftCreationTime) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WIN32_FIND_DATAW, ftCreationTime)); ok(FIELD_OFFSET(WIN32_FIND_DATAW, ftCreationTime) == 4, "FIELD_OFFSET(WIN32_FIND_DATAW, ftCreationTime) == %ld (expected 4)\n", (long)FIELD_OFFSET(WIN32_FIND_DATAW, ftCreationTime));
    ok(sizeof(FILETIME) == 8, "sizeof(FILETIME) == %d (expected 8)\n", (int)sizeof(FILETIME)); ok(FIELD_ALIGNMENT(WIN32_FIND_DATAW, ftLastAccessTime) == 4, "FIELD_ALIGNMENT(WIN32_FIND_DATAW, ftLastAccessTime) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WIN32_FIND_DATAW, ftLastAccessTime)); ok(FIELD_OFFSET(WIN32_FIND_DATAW, ftLastAccessTime) == 12, "FIELD_OFFSET(WIN32_FIND_DATAW, ftLastAccessTime) == %ld (expected 12)\n", (long)FIELD_OFFSET(WIN32_FIND_DATAW, ftLastAccessTime));
    // The last time stamp ends at 28, as in the ANSI record; the character width does not matter
    // until the names begin.
    ok(sizeof(FILETIME) == 8, "sizeof(FILETIME) == %d (expected 8)\n", (int)sizeof(FILETIME)); ok(FIELD_ALIGNMENT(WIN32_FIND_DATAW, ftLastWriteTime) == 4, "FIELD_ALIGNMENT(WIN32_FIND_DATAW, ftLastWriteTime) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WIN32_FIND_DATAW, ftLastWriteTime)); ok(FIELD_OFFSET(WIN32_FIND_DATAW, ftLastWriteTime) == 20, "FIELD_OFFSET(WIN32_FIND_DATAW, ftLastWriteTime) == %ld (expected 20)\n", (long)FIELD_OFFSET(WIN32_FIND_DATAW, ftLastWriteTime));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(WIN32_FIND_DATAW, nFileSizeHigh) == 4, "FIELD_ALIGNMENT(WIN32_FIND_DATAW, nFileSizeHigh) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WIN32_FIND_DATAW, nFileSizeHigh)); ok(FIELD_OFFSET(WIN32_FIND_DATAW, nFileSizeHigh) == 28, "FIELD_OFFSET(WIN32_FIND_DATAW, nFileSizeHigh) == %ld (expected 28)\n", (long)FIELD_OFFSET(WIN32_FIND_DATAW, nFileSizeHigh));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(WIN32_FIND_DATAW, nFileSizeLow) == 4, "FIELD_ALIGNMENT(WIN32_FIND_DATAW, nFileSizeLow) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WIN32_FIND_DATAW, nFileSizeLow)); ok(FIELD_OFFSET(WIN32_FIND_DATAW, nFileSizeLow) == 32, "FIELD_OFFSET(WIN32_FIND_DATAW, nFileSizeLow) == %ld (expected 32)\n", (long)FIELD_OFFSET(WIN32_FIND_DATAW, nFileSizeLow));
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(WIN32_FIND_DATAW, dwReserved0) == 4, "FIELD_ALIGNMENT(WIN32_FIND_DATAW, dwReserved0) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WIN32_FIND_DATAW, dwReserved0)); ok(FIELD_OFFSET(WIN32_FIND_DATAW, dwReserved0) == 36, "FIELD_OFFSET(WIN32_FIND_DATAW, dwReserved0) == %ld (expected 36)\n", (long)FIELD_OFFSET(WIN32_FIND_DATAW, dwReserved0));
    // Ends at 40 + 4 = 44, the last offset shared with the ANSI record.
    ok(sizeof(DWORD) == 4, "sizeof(DWORD) == %d (expected 4)\n", (int)sizeof(DWORD)); ok(FIELD_ALIGNMENT(WIN32_FIND_DATAW, dwReserved1) == 4, "FIELD_ALIGNMENT(WIN32_FIND_DATAW, dwReserved1) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(WIN32_FIND_DATAW, dwReserved1)); ok(FIELD_OFFSET(WIN32_FIND_DATAW, dwReserved1) == 40, "FIELD_OFFSET(WIN32_FIND_DATAW, dwReserved1) == %ld (expected 40)\n", (long)FIELD_OFFSET(WIN32_FIND_DATAW, dwReserved1));
    // 260 WCHARs are 520 bytes. The element count and the byte count differ by a factor of 2, so a
    // length passed to another function has to be in the unit that function expects.
    ok(sizeof(WCHAR[260]) == 520, "sizeof(WCHAR[260]) == %d (expected 520)\n", (int)sizeof(WCHAR[260])); ok(FIELD_ALIGNMENT(WIN32_FIND_DATAW, cFileName) == 2, "FIELD_ALIGNMENT(WIN32_FIND_DATAW, cFileName) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(WIN32_FIND_DATAW, cFileName)); ok(FIELD_OFFSET(WIN32_FIND_DATAW, cFileName) == 44, "FIELD_OFFSET(WIN32_FIND_DATAW, cFileName) == %ld (expected 44)\n", (long)FIELD_OFFSET(WIN32_FIND_DATAW, cFileName));
    // 44 + 520 = 564, against 304 in the ANSI record, and 564 + 28 = 592 is the end of the
    // structure.
    ok(sizeof(WCHAR[14]) == 28, "sizeof(WCHAR[14]) == %d (expected 28)\n", (int)sizeof(WCHAR[14])); ok(FIELD_ALIGNMENT(WIN32_FIND_DATAW, cAlternateFileName) == 2, "FIELD_ALIGNMENT(WIN32_FIND_DATAW, cAlternateFileName) == %d (expected 2)\n", (int)FIELD_ALIGNMENT(WIN32_FIND_DATAW, cAlternateFileName)); ok(FIELD_OFFSET(WIN32_FIND_DATAW, cAlternateFileName) == 564, "FIELD_OFFSET(WIN32_FIND_DATAW, cAlternateFileName) == %ld (expected 564)\n", (long)FIELD_OFFSET(WIN32_FIND_DATAW, cAlternateFileName));
}

// Calls each function above once. The functions are static and reached from nowhere else, so one
// that is missing from this list would compile and never run. A new type therefore needs both its
// function and a call here. As the file is written by a tool, such an addition belongs in the
// tool's input, or the next run would remove it.
static void layout_check_all(void)
{
    // The calls follow the order of the definitions, sorted by name, which makes the two lists
    // easy to compare. No function uses the results of another, so the order has no effect on the
    // outcome.
    layout_check_BY_HANDLE_FILE_INFORMATION();
    layout_check_COMMCONFIG();
    layout_check_COMMPROP();
    layout_check_COMMTIMEOUTS();
    layout_check_COMSTAT();
    layout_check_CREATE_PROCESS_DEBUG_INFO();
    layout_check_CREATE_THREAD_DEBUG_INFO();
    layout_check_CRITICAL_SECTION();
    layout_check_CRITICAL_SECTION_DEBUG();
    layout_check_DCB();
    layout_check_DEBUG_EVENT();
    layout_check_EXCEPTION_DEBUG_INFO();
    layout_check_EXIT_PROCESS_DEBUG_INFO();
    layout_check_EXIT_THREAD_DEBUG_INFO();
    layout_check_HW_PROFILE_INFOA();
    layout_check_HW_PROFILE_INFOW();
    layout_check_LDT_ENTRY();
    layout_check_LOAD_DLL_DEBUG_INFO();
    // The names that begin with LP start here and run up to LPWIN32_STREAM_ID. They are pointers,
    // to structures or to functions, and the first line in each of their functions expects a size
    // of 4.
    layout_check_LPBY_HANDLE_FILE_INFORMATION();
    layout_check_LPCOMMCONFIG();
    layout_check_LPCOMMPROP();
    layout_check_LPCOMMTIMEOUTS();
    layout_check_LPCOMSTAT();
    layout_check_LPCONTEXT();
    layout_check_LPCRITICAL_SECTION();
    layout_check_LPCRITICAL_SECTION_DEBUG();
    layout_check_LPDCB();
    layout_check_LPDEBUG_EVENT();
    layout_check_LPEXCEPTION_POINTERS();
    layout_check_LPEXCEPTION_RECORD();
    layout_check_LPFIBER_START_ROUTINE();
    layout_check_LPHW_PROFILE_INFOA();
    layout_check_LPHW_PROFILE_INFOW();
    layout_check_LPLDT_ENTRY();
    layout_check_LPMEMORYSTATUS();
    layout_check_LPOFSTRUCT();
    layout_check_LPOSVERSIONINFOA();
    layout_check_LPOSVERSIONINFOEXA();
    layout_check_LPOSVERSIONINFOEXW();
    layout_check_LPOSVERSIONINFOW();
    layout_check_LPOVERLAPPED();
    layout_check_LPOVERLAPPED_COMPLETION_ROUTINE();
    layout_check_LPPROCESS_HEAP_ENTRY();
    layout_check_LPPROCESS_INFORMATION();
    layout_check_LPPROGRESS_ROUTINE();
    layout_check_LPSECURITY_ATTRIBUTES();
    layout_check_LPSTARTUPINFOA();
    layout_check_LPSTARTUPINFOW();
    layout_check_LPSYSTEMTIME();
    layout_check_LPSYSTEM_INFO();
    layout_check_LPSYSTEM_POWER_STATUS();
    layout_check_LPTHREAD_START_ROUTINE();
    layout_check_LPTIME_ZONE_INFORMATION();
    layout_check_LPWIN32_FILE_ATTRIBUTE_DATA();
    layout_check_LPWIN32_FIND_DATAA();
    layout_check_LPWIN32_FIND_DATAW();
    layout_check_LPWIN32_STREAM_ID();
    // Structures again, up to OVERLAPPED, since the list goes by name and not by kind.
    layout_check_MEMORYSTATUS();
    layout_check_OFSTRUCT();
    layout_check_OSVERSIONINFOA();
    layout_check_OSVERSIONINFOEXA();
    layout_check_OSVERSIONINFOEXW();
    layout_check_OSVERSIONINFOW();
    layout_check_OVERLAPPED();
    // From here on pointer names that begin with P are mixed with structures. Many are second
    // names for types already met with the prefix LP, such as PBY_HANDLE_FILE_INFORMATION.
    layout_check_PAPCFUNC();
    layout_check_PBY_HANDLE_FILE_INFORMATION();
    layout_check_PCRITICAL_SECTION();
    layout_check_PCRITICAL_SECTION_DEBUG();
    layout_check_PFIBER_START_ROUTINE();
    layout_check_POFSTRUCT();
    layout_check_POSVERSIONINFOA();
    layout_check_POSVERSIONINFOEXA();
    layout_check_POSVERSIONINFOEXW();
    layout_check_POSVERSIONINFOW();
    layout_check_PPROCESS_HEAP_ENTRY();
    layout_check_PPROCESS_INFORMATION();
    layout_check_PROCESS_HEAP_ENTRY();
    layout_check_PROCESS_INFORMATION();
    layout_check_PSECURITY_ATTRIBUTES();
    layout_check_PSYSTEMTIME();
    layout_check_PTIMERAPCROUTINE();
    layout_check_PTIME_ZONE_INFORMATION();
    layout_check_PWIN32_FIND_DATAA();
    layout_check_PWIN32_FIND_DATAW();
    // The remaining calls are for structures alone, several of which have already been measured as
    // the target of a pointer type further up.
    layout_check_RIP_INFO();
    layout_check_SECURITY_ATTRIBUTES();
    layout_check_STARTUPINFOA();
    layout_check_STARTUPINFOW();
    layout_check_SYSTEMTIME();
    layout_check_SYSTEM_POWER_STATUS();
    layout_check_TIME_ZONE_INFORMATION();
    layout_check_UNLOAD_DLL_DEBUG_INFO();
    layout_check_WIN32_FILE_ATTRIBUTE_DATA();
    layout_check_WIN32_FIND_DATAA();
    layout_check_WIN32_FIND_DATAW();
}

// The one function in this file that is not static, and so the one that code outside can call. It
// takes nothing and returns nothing; the outcome of the checks goes through ok.
void entry_generated(void)
{
    layout_check_all();
}
