/* The file functions: the 16-bit style calls, temporary names, copies,
   moves, deletes and searches, byte-range locks, sharing, explicit offsets,
   mappings and file types. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <windows.h>

#include "harness.h"

// Exercises the Win32 file calls on real files and reports what it finds through ok, which takes a
// condition and a printf-style message. entry_file runs the tests one after another, and many of
// them share the relative name below, so a test that uses it deletes the file at the end of its
// normal path to leave the name free for the next. The 16-bit style tests write sillytext and read
// it back, and write_and_sum serves both _hwrite and _lwrite. Copies, moves and explicit offsets
// work on GetTempFileName names in the temporary directory instead. Locks are driven by a table
// played in order on one handle, and sharing by a rule computed for each pair of opens.
static const char filename[] = "testfile.xxx";

/* Control bytes and line feeds included: compare it byte for byte. */
static const char sillytext[] =
    "en larvig liten text dx \033 gx hej 84 hej 4484 ! \001\033 bla bl\na.. bla bla."
    "1234 43 4kljf lf &%%%&&&&&& 34 4 34   3############# 33 3 3 3 # 3## 3"
    "1234 43 4kljf lf &%%%&&&&&& 34 4 34   3############# 33 3 3 3 # 3## 3"
    "1234 43 4kljf lf &%%%&&&&&& 34 4 34   3############# 33 3 3 3 # 3## 3"
    "1234 43 4kljf lf &%%%&&&&&& 34 4 34   3############# 33 3 3 3 # 3## 3"
    "1234 43 4kljf lf &%%%&&&&&& 34 4 34   3############# 33 3 3 3 # 3## 3"
    "1234 43 4kljf lf &%%%&&&&&& 34 4 34   3############# 33 3 3 3 # 3## 3"
    "1234 43 4kljf lf &%%%&&&&&& 34 4 34   3############# 33 3 3 3 # 3## 3"
    "1234 43 4kljf lf &%%%&&&&&& 34 4 34   3############# 33 3 3 3 # 3## 3"
    "sdlkfjasdlkfj a dslkj adsklf  \n  \nasdklf askldfa sdlkf \nsadklf asdklf asdf ";

/* ---- 16-bit style functions ---- */

static void test__hread(void)
{
    HFILE filehandle;
    // Large enough for the double-length read below: sillytext has about 700 characters, so a
    // request for twice that stays far under 10000 bytes.
    char buffer[10000];
    long bytes_read;
    long bytes_wanted;
    long i;

    /* A read-only file left by an earlier run would stop the creation. */
    SetFileAttributesA(filename, FILE_ATTRIBUTE_NORMAL);
    // The result is not checked, because in the usual case there is no file to delete and the call
    // fails.
    DeleteFileA(filename);

    // The second argument is the attribute value, zero for an ordinary file. The handle can both
    // read and write, and a file already under this name is cut to zero length.
    filehandle = _lcreat(filename, 0);
    if (filehandle == HFILE_ERROR) {
        ok(0, "couldn't create file \"%s\" (err=%ld)\n", filename, GetLastError());
        return;
    }

    // strlen leaves out the terminating zero, so the file holds just the characters of the text,
    // and the sizes read back are compared with that same length.
    ok(HFILE_ERROR != _hwrite(filehandle, sillytext, strlen(sillytext)), "_hwrite complains\n");
    ok(HFILE_ERROR != _lclose(filehandle), "_lclose complains\n");

    // A fresh open puts the file pointer back at the start; the handle that did the writing stood
    // at the end of the text.
    filehandle = _lopen(filename, OF_READ);
    ok(HFILE_ERROR != filehandle, "couldn't open file \"%s\" again (err=%ld)\n", filename, GetLastError());

    // Asks for twice what the file holds. Reaching the end of the file is not an error: the call
    // returns the shorter count, which must equal the length of the text.
    bytes_read = _hread(filehandle, buffer, 2 * strlen(sillytext));
    ok(lstrlenA(sillytext) == bytes_read, "file read size error\n");

    /* Every prefix of the text reads back from the start. */
    for (bytes_wanted = 0; bytes_wanted < lstrlenA(sillytext); bytes_wanted++) {
        // Each read moves the file pointer, so without this seek the next pass would continue
        // behind the previous prefix and the comparison with the start of sillytext would fail.
        ok(0 == _llseek(filehandle, 0, FILE_BEGIN), "_llseek complains\n");
        // The first pass wants zero bytes and must get 0 back, not HFILE_ERROR. The last pass
        // stops one short of the full length, which the read above has already covered.
        ok(_hread(filehandle, buffer, bytes_wanted) == bytes_wanted, "erratic _hread return value\n");
        // Compares byte by byte up to the count read. Anything beyond bytes_wanted in the buffer
        // is left over from the long read above and proves nothing about this one.
        for (i = 0; i < bytes_wanted; i++)
            ok(buffer[i] == sillytext[i], "that's not what's written\n");
    }

    ok(HFILE_ERROR != _lclose(filehandle), "_lclose complains\n");
    ok(DeleteFileA(filename) != 0, "DeleteFile failed (%ld)\n", GetLastError());
}

/* Writes a million and one bytes, the last a checksum of the others, with
   _hwrite or _lwrite, and reads them back in one call. */
static void write_and_sum(int use_lwrite)
{
    // Runs in three rounds on the same file: an empty write and a read that finds nothing, then
    // the data with its checksum, then a single read that recomputes the sum. use_lwrite picks the
    // call for the writes alone; reading goes through _hread in both cases.
    HFILE filehandle;
    char buffer[10000];
    long bytes_written;
    long blocks;
    long i;
    char *contents;
    HLOCAL memory_object;
    // An array of one so that it can be passed as a buffer. Being an unsigned char, it keeps the
    // sum modulo 256.
    unsigned char checksum[1];

    filehandle = _lcreat(filename, 0);
    if (filehandle == HFILE_ERROR) {
        ok(0, "couldn't create file \"%s\" (err=%ld)\n", filename, GetLastError());
        return;
    }

    /* A write of no bytes is not an error. */
    if (use_lwrite)
        ok(HFILE_ERROR != (HFILE)_lwrite(filehandle, "", 0), "_hwrite complains\n");
    else
        ok(HFILE_ERROR != _hwrite(filehandle, "", 0), "_hwrite complains\n");
    ok(HFILE_ERROR != _lclose(filehandle), "_lclose complains\n");

    // After the empty write the file exists with length zero, so asking for one byte must return a
    // count of 0, which tells end of file apart from HFILE_ERROR.
    filehandle = _lopen(filename, OF_READ);
    bytes_written = _hread(filehandle, buffer, 1);
    ok(0 == bytes_written, "file read size error\n");
    ok(HFILE_ERROR != _lclose(filehandle), "_lclose complains\n");

    // Reopened for writing rather than created again. The file is still empty and the pointer is
    // at 0, so the blocks land one behind the other from the start.
    filehandle = _lopen(filename, OF_READWRITE);
    bytes_written = 0;
    checksum[0] = '\0';
    // Seeded from the clock, so the data differs between runs. The test needs no known bytes,
    // because the checksum travels in the file with them.
    srand((unsigned)time(NULL));
    for (blocks = 0; blocks < 100; blocks++) {
        for (i = 0; i < (long)sizeof(buffer); i++) {
            buffer[i] = rand();
            // Whether plain char is signed does not matter here, since the sum is cut to eight
            // bits. A byte 0xFF added to 5 gives 4 either way: 5 - 1, or 5 + 255 = 260 and 260 -
            // 256 = 4.
            checksum[0] = checksum[0] + buffer[i];
        }
        if (use_lwrite)
            ok(HFILE_ERROR != (HFILE)_lwrite(filehandle, buffer, sizeof(buffer)), "_hwrite complains\n");
        else
            ok(HFILE_ERROR != _hwrite(filehandle, buffer, sizeof(buffer)), "_hwrite complains\n");
        // Counts the bytes requested, not those reported as written; the single large read further
        // down is what confirms the total.
        bytes_written = bytes_written + sizeof(buffer);
    }

    // The checksum goes in behind the 100 blocks of 10000 bytes, so it sits at index 1000000 and
    // the file is 1000001 bytes long.
    if (use_lwrite)
        ok(HFILE_ERROR != (HFILE)_lwrite(filehandle, (char *)checksum, 1), "_hwrite complains\n");
    else
        ok(HFILE_ERROR != _hwrite(filehandle, (char *)checksum, 1), "_hwrite complains\n");
    bytes_written++;

    ok(HFILE_ERROR != _lclose(filehandle), "_lclose complains\n");

    // Sized from the running count, so the whole file including its checksum byte fits in one
    // block. LMEM_ZEROINIT without a movable flag gives a fixed block.
    memory_object = LocalAlloc(LMEM_ZEROINIT, bytes_written);
    if (use_lwrite)
        ok(0 != memory_object, "LocalAlloc fails, could be out of memory\n");
    else
        ok(0 != memory_object, "LocalAlloc fails. (Could be out of memory.)\n");

    filehandle = _lopen(filename, OF_READ);
    contents = (char *)LocalLock(memory_object);
    ok(NULL != contents, "LocalLock whines\n");

    /* Without the block there is nothing to read into. */
    if (contents) {
        // One request for all 1000001 bytes, far more than a 16-bit count could express, must be
        // met in full by a single call.
        ok(bytes_written == _hread(filehandle, contents, bytes_written), "read length differ from write length\n");
        checksum[0] = '\0';
        i = 0;
        // Sums everything but the last byte. The loop ends with i equal to bytes_written - 1, that
        // is 1000000, which is the index of the stored checksum compared next. At least one byte
        // is summed before the test, which is fine as the data is never empty.
        do {
            checksum[0] = checksum[0] + contents[i];
            i++;
        } while (i < bytes_written - 1);
        // The cast is needed because contents is plain char: a stored 0xF0 could otherwise be
        // promoted to -16 and differ from the unsigned 240 it is compared with.
        ok(checksum[0] == (unsigned char)contents[i], "stored checksum differ from computed checksum\n");
        LocalUnlock(memory_object);
    }
    LocalFree(memory_object);

    // The file has to be closed before the deletion that follows, as _lopen does not open it with
    // delete sharing.
    ok(HFILE_ERROR != _lclose(filehandle), "_lclose complains\n");
    ok(DeleteFileA(filename) != 0, "DeleteFile failed (%ld)\n", GetLastError());
}

// Zero selects _hwrite for each write in the shared routine.
static void test__hwrite(void)
{
    write_and_sum(0);
}

// Checks that a handle with freshly written data closes without an error, and that the file can be
// deleted afterwards, which shows that the close let go of it.
static void test__lclose(void)
{
    HFILE filehandle;

    filehandle = _lcreat(filename, 0);
    if (filehandle == HFILE_ERROR) {
        ok(0, "couldn't create file \"%s\" (err=%ld)\n", filename, GetLastError());
        return;
    }

    ok(HFILE_ERROR != _hwrite(filehandle, sillytext, strlen(sillytext)), "_hwrite complains\n");
    ok(HFILE_ERROR != _lclose(filehandle), "_lclose complains\n");
    ok(DeleteFileA(filename) != 0, "DeleteFile failed (%ld)\n", GetLastError());
}

static void test__lcreat(void)
{
    HFILE filehandle;
    char buffer[10000];
    WIN32_FIND_DATAA search_results;
    // A writable array, not a pointer to a literal, because the trailing slash is cut off in place
    // further down.
    char slashname[] = "testfi/";
    int err;
    HANDLE find;
    int attribute;

    filehandle = _lcreat(filename, 0);
    if (filehandle == HFILE_ERROR) {
        ok(0, "couldn't create file \"%s\" (err=%ld)\n", filename, GetLastError());
        return;
    }

    ok(HFILE_ERROR != _hwrite(filehandle, sillytext, strlen(sillytext)), "_hwrite complains\n");
    // The write left the pointer at the end of the text. Going back to 0 lets the same handle read
    // it again, which shows that _lcreat opens for reading as well as writing.
    ok(0 == _llseek(filehandle, 0, FILE_BEGIN), "_llseek complains\n");
    ok(_hread(filehandle, buffer, strlen(sillytext)) == lstrlenA(sillytext), "erratic _hread return value\n");
    ok(HFILE_ERROR != _lclose(filehandle), "_lclose complains\n");
    ok(INVALID_HANDLE_VALUE != FindFirstFileA(filename, &search_results), "should be able to find file\n");
    ok(DeleteFileA(filename) != 0, "DeleteFile failed (%ld)\n", GetLastError());

    /* Read-only: the creating handle may still write, nobody may delete. */
    filehandle = _lcreat(filename, 1);
    // Attribute 1 is read-only. It governs later opens and deletions, not the handle that came
    // with the creation, so the write below must still succeed.
    ok(HFILE_ERROR != filehandle, "couldn't create file \"%s\" (err=%ld)\n", filename, GetLastError());
    ok(HFILE_ERROR != _hwrite(filehandle, sillytext, strlen(sillytext)),
       "_hwrite shouldn't be able to write never the less\n");
    ok(HFILE_ERROR != _lclose(filehandle), "_lclose complains\n");
    ok(INVALID_HANDLE_VALUE != FindFirstFileA(filename, &search_results), "should be able to find file\n");
    // The refusal must come from the attribute, since the handle is already closed. Setting the
    // attributes back to normal is what makes the second deletion possible, and without it the
    // file would stay behind for later tests.
    ok(0 == DeleteFileA(filename), "shouldn't be able to delete a readonly file\n");
    ok(SetFileAttributesA(filename, FILE_ATTRIBUTE_NORMAL) != 0, "couldn't change attributes on file\n");
    ok(DeleteFileA(filename) != 0, "now it should be possible to delete the file!\n");

    /* Hidden, then system: the file is still found. */
    for (attribute = 2; attribute <= 4; attribute += 2) {
        // The loop passes 2 for hidden and then 4 for system. Neither restricts access, so
        // writing, reading back and deleting must work as for an ordinary file, without resetting
        // the attributes first.
        filehandle = _lcreat(filename, attribute);
        ok(HFILE_ERROR != filehandle, "couldn't create file \"%s\" (err=%ld)\n", filename, GetLastError());
        ok(HFILE_ERROR != _hwrite(filehandle, sillytext, strlen(sillytext)), "_hwrite complains\n");
        ok(0 == _llseek(filehandle, 0, FILE_BEGIN), "_llseek complains\n");
        ok(_hread(filehandle, buffer, strlen(sillytext)) == lstrlenA(sillytext), "erratic _hread return value\n");
        ok(HFILE_ERROR != _lclose(filehandle), "_lclose complains\n");
        ok(INVALID_HANDLE_VALUE != FindFirstFileA(filename, &search_results), "should STILL be able to find file\n");
        ok(DeleteFileA(filename) != 0, "DeleteFile failed (%ld)\n", GetLastError());
    }

    /* A name that ends in a slash is refused, or names the file before it. */
    filehandle = _lcreat(slashname, 0);
    if (filehandle == HFILE_ERROR) {
        // Taken at once, before any other call can replace the error code. Either of the two codes
        // is accepted, as is success in the other branch.
        err = GetLastError();
        ok(err == ERROR_INVALID_NAME || err == ERROR_PATH_NOT_FOUND, "creating file \"%s\" failed with error %d\n",
           slashname, err);
    } else {
        _lclose(filehandle);
        find = FindFirstFileA(slashname, &search_results);
        if (INVALID_HANDLE_VALUE != find) {
            ok(0 != FindClose(find), "FindClose complains (%ld)\n", GetLastError());
            // Shortens "testfi/" to "testfi" by overwriting index 6. The search result holds a
            // bare file name, so the comparison needs the name without the slash, and the deletion
            // below then uses the shortened name too.
            slashname[strlen(slashname) - 1] = 0;
            ok(!strcmp(slashname, search_results.cFileName), "found unexpected name \"%s\"\n",
               search_results.cFileName);
            // Attributes of zero were asked for, yet the file carries the archive bit, which the
            // system sets on a newly created file.
            ok(FILE_ATTRIBUTE_ARCHIVE == search_results.dwFileAttributes, "attributes of file \"%s\" are 0x%04lx\n",
               search_results.cFileName, search_results.dwFileAttributes);
        }
        ok(DeleteFileA(slashname) != 0, "Can't delete \"%s\" (%ld)\n", slashname, GetLastError());
    }

    /* The volume label attribute makes an ordinary file. */
    filehandle = _lcreat(filename, 8);
    if (filehandle == HFILE_ERROR) {
        ok(0, "couldn't create volume label \"%s\"\n", filename);
        return;
    }
    // Nothing is written here: the name and attributes that the search returns are all that this
    // case looks at.
    _lclose(filehandle);
    find = FindFirstFileA(filename, &search_results);
    if (INVALID_HANDLE_VALUE == find) {
        ok(0, "file \"%s\" not found\n", filename);
    } else {
        ok(0 != FindClose(find), "FindClose complains (%ld)\n", GetLastError());
        ok(!strcmp(filename, search_results.cFileName), "found unexpected name \"%s\"\n", search_results.cFileName);
        // The value 8 passed at creation must not show up in the result; the archive bit alone is
        // expected.
        ok(FILE_ATTRIBUTE_ARCHIVE == search_results.dwFileAttributes, "attributes of file \"%s\" are 0x%04lx\n",
           search_results.cFileName, search_results.dwFileAttributes);
    }
    ok(DeleteFileA(filename) != 0, "Can't delete \"%s\" (%ld)\n", filename, GetLastError());
}

// Builds a file of 400 copies of the text, so that a position can be predicted as a number of
// whole copies plus an index into sillytext. Seeks from each of the three origins are tried, and
// two are verified by the byte found there.
static void test__llseek(void)
{
    INT i;
    HFILE filehandle;
    char buffer[1];
    long bytes_read;

    filehandle = _lcreat(filename, 0);
    if (filehandle == HFILE_ERROR) {
        ok(0, "couldn't create file \"%s\" (err=%ld)\n", filename, GetLastError());
        return;
    }

    for (i = 0; i < 400; i++)
        ok(HFILE_ERROR != _hwrite(filehandle, sillytext, strlen(sillytext)), "_hwrite complains\n");

    // The pointer already stands at the end, 400 copies in, so this moves it to 800 copies.
    // Seeking past the end succeeds and leaves the file size alone.
    ok(HFILE_ERROR != _llseek(filehandle, 400 * strlen(sillytext), FILE_CURRENT), "should be able to seek\n");
    // Skips 35 whole copies and 27 characters, landing in the 36th copy. The byte read there must
    // be sillytext[27], whatever the length of the text.
    ok(HFILE_ERROR != _llseek(filehandle, 27 + 35 * strlen(sillytext), FILE_BEGIN), "should be able to seek\n");

    bytes_read = _hread(filehandle, buffer, 1);
    ok(1 == bytes_read, "file read size error\n");
    ok(buffer[0] == sillytext[27], "_llseek error, it got lost seeking\n");

    // Going back 400 copies from the end lands on offset 0, which holds only if the earlier seek
    // past the end did not lengthen the file. The cast comes before the minus takes effect on the
    // length, so that the product is a signed negative number.
    ok(HFILE_ERROR != _llseek(filehandle, -400 * (LONG)strlen(sillytext), FILE_END), "should be able to seek\n");

    bytes_read = _hread(filehandle, buffer, 1);
    ok(1 == bytes_read, "file read size error\n");
    ok(buffer[0] == sillytext[0], "_llseek error, it got lost seeking\n");

    // Again only the pointer moves. No write follows, so the file is not extended by the million
    // bytes.
    ok(HFILE_ERROR != _llseek(filehandle, 1000000, FILE_END),
       "should be able to seek past file; poor, poor Windows programmers\n");
    ok(HFILE_ERROR != _lclose(filehandle), "_lclose complains\n");
    ok(DeleteFileA(filename) != 0, "DeleteFile failed (%ld)\n", GetLastError());
}

// Opens one file in turn for reading, for both and for writing, and tries the forbidden operation
// in the two restricted modes. The handles are closed in between, so sharing plays no part in the
// results.
static void test__lopen(void)
{
    HFILE filehandle;
    UINT bytes_read;
    char buffer[10000];

    filehandle = _lcreat(filename, 0);
    if (filehandle == HFILE_ERROR) {
        ok(0, "couldn't create file \"%s\" (err=%ld)\n", filename, GetLastError());
        return;
    }

    ok(HFILE_ERROR != _hwrite(filehandle, sillytext, strlen(sillytext)), "_hwrite complains\n");
    ok(HFILE_ERROR != _lclose(filehandle), "_lclose complains\n");

    /* Each access mode allows what it says and no more. */
    filehandle = _lopen(filename, OF_READ);
    // The refused write must leave the file pointer and the contents untouched, as the read that
    // follows expects the whole text from the start.
    ok(HFILE_ERROR == _hwrite(filehandle, sillytext, strlen(sillytext)), "_hwrite shouldn't be able to write!\n");
    bytes_read = _hread(filehandle, buffer, strlen(sillytext));
    ok(strlen(sillytext) == bytes_read, "file read size error\n");
    ok(HFILE_ERROR != _lclose(filehandle), "_lclose complains\n");

    filehandle = _lopen(filename, OF_READWRITE);
    // Reading to the end leaves the pointer behind the text, so the write that follows appends a
    // second copy instead of replacing the first.
    bytes_read = _hread(filehandle, buffer, 2 * strlen(sillytext));
    ok(strlen(sillytext) == bytes_read, "file read size error\n");
    ok(HFILE_ERROR != _hwrite(filehandle, sillytext, strlen(sillytext)), "_hwrite should write just fine\n");
    ok(HFILE_ERROR != _lclose(filehandle), "_lclose complains\n");

    filehandle = _lopen(filename, OF_WRITE);
    // The read must be refused with HFILE_ERROR. A count of 0 would not do, since that is how the
    // end of a file is reported.
    ok(HFILE_ERROR == _hread(filehandle, buffer, 1), "you should only be able to write this file\n");
    // This handle still stands at offset 0, so the write goes over the first copy and the file
    // does not grow.
    ok(HFILE_ERROR != _hwrite(filehandle, sillytext, strlen(sillytext)), "_hwrite should write just fine\n");
    ok(HFILE_ERROR != _lclose(filehandle), "_lclose complains\n");

    ok(DeleteFileA(filename) != 0, "DeleteFile failed (%ld)\n", GetLastError());
}

// The same round trip as for _hread, made with _lread, whose counts are UINT instead of long. That
// is why the loop variables here are unsigned and compare directly with strlen.
static void test__lread(void)
{
    HFILE filehandle;
    char buffer[10000];
    long bytes_read;
    UINT bytes_wanted;
    UINT i;

    filehandle = _lcreat(filename, 0);
    if (filehandle == HFILE_ERROR) {
        ok(0, "couldn't create file \"%s\" (err=%ld)\n", filename, GetLastError());
        return;
    }

    ok(HFILE_ERROR != _hwrite(filehandle, sillytext, strlen(sillytext)), "_hwrite complains\n");
    ok(HFILE_ERROR != _lclose(filehandle), "_lclose complains\n");

    filehandle = _lopen(filename, OF_READ);
    ok(HFILE_ERROR != filehandle, "couldn't open file \"%s\" again (err=%ld)\n", filename, GetLastError());

    bytes_read = _lread(filehandle, buffer, 2 * strlen(sillytext));
    ok(lstrlenA(sillytext) == bytes_read, "file read size error\n");

    for (bytes_wanted = 0; bytes_wanted < strlen(sillytext); bytes_wanted++) {
        // Rewinds before each prefix, since the previous read moved the pointer.
        ok(0 == _llseek(filehandle, 0, FILE_BEGIN), "_llseek complains\n");
        // A count of zero is included and must return 0. An error would come back as HFILE_ERROR
        // turned into a large unsigned value, which also fails this comparison.
        ok(_lread(filehandle, buffer, bytes_wanted) == bytes_wanted, "erratic _hread return value\n");
        for (i = 0; i < bytes_wanted; i++)
            ok(buffer[i] == sillytext[i], "that's not what's written\n");
    }

    ok(HFILE_ERROR != _lclose(filehandle), "_lclose complains\n");
    ok(DeleteFileA(filename) != 0, "DeleteFile failed (%ld)\n", GetLastError());
}

// Nonzero selects _lwrite for the data, the checksum and the empty write.
static void test__lwrite(void)
{
    write_and_sum(1);
}

/* ---- temporary names, copies, moves, deletes and searches ---- */

static void test_GetTempFileNameA(void)
{
    UINT result;
    char out[MAX_PATH];
    // The name is directory, prefix, unique number in hexadecimal and ".tmp", so prefix "abc" with
    // number 2 gives abc2.tmp.
    const char *expected = "c:\\windows\\abc2.tmp";

    /* A unique number of its own: the name is made, no file is. */
    result = GetTempFileNameA("C:", "abc", 1, out);
    // The directory was given as "C:" without a backslash; the function must add one before the
    // prefix, which the next check looks for.
    ok(result != 0, "GetTempFileNameA: error %ld\n", GetLastError());
    ok(((out[0] == 'C') && (out[1] == ':')) && (out[2] == '\\'),
       "GetTempFileNameA: first three characters should be C:\\, string was actually %s\n", out);

    result = GetTempFileNameA("c:\\windows\\", "abc", 2, out);
    ok(result != 0, "GetTempFileNameA: error %ld\n", GetLastError());
    // Compared without regard to case, as the case of the returned path is not what is being
    // tested. The directory already ended in a backslash, so a doubled one would show up here.
    ok(lstrcmpiA(out, expected) == 0, "GetTempFileNameA: Unexpected output \"%s\" vs \"%s\"\n", out, expected);
}

// Both names come from GetTempFileNameA with a unique number of zero, which creates an empty file
// for each. The destination therefore exists before the first copy, and both copy modes can be
// tried on the same pair.
static void test_CopyFileA(void)
{
    char temp_path[MAX_PATH];
    char source[MAX_PATH], dest[MAX_PATH];
    static const char prefix[] = "pfx";
    DWORD ret;

    ret = GetTempPathA(MAX_PATH, temp_path);
    ok(ret != 0, "GetTempPathA error %ld\n", GetLastError());
    ok(ret < MAX_PATH, "temp path should fit into MAX_PATH\n");

    ret = GetTempFileNameA(temp_path, prefix, 0, source);
    ok(ret != 0, "GetTempFileNameA error %ld\n", GetLastError());
    ret = GetTempFileNameA(temp_path, prefix, 0, dest);
    ok(ret != 0, "GetTempFileNameA error %ld\n", GetLastError());

    // TRUE asks the call to fail if the destination exists, which it does.
    ret = CopyFileA(source, dest, TRUE);
    ok(!ret && GetLastError() == ERROR_FILE_EXISTS, "CopyFileA: unexpected error %ld\n", GetLastError());

    // With FALSE the same existing destination is overwritten, so the only thing changed between
    // the two calls is the flag.
    ret = CopyFileA(source, dest, FALSE);
    ok(ret, "CopyFileA: error %ld\n", GetLastError());

    // A copy leaves its source in place, so both files must still be there to delete.
    ret = DeleteFileA(source);
    ok(ret, "DeleteFileA: error %ld\n", GetLastError());
    ret = DeleteFileA(dest);
    ok(ret, "DeleteFileA: error %ld\n", GetLastError());
}

static void test_CopyFileW(void)
{
    WCHAR temp_path[MAX_PATH];
    WCHAR source[MAX_PATH], dest[MAX_PATH];
    static const WCHAR prefix[] = u"pfx";
    DWORD ret;

    // This is also the probe for the wide functions: where they are not implemented the test ends
    // here without a failure, before any file has been made.
    ret = GetTempPathW(MAX_PATH, temp_path);
    if (ret == 0 && GetLastError() == ERROR_CALL_NOT_IMPLEMENTED)
        return;
    ok(ret != 0, "GetTempPathW error %ld\n", GetLastError());
    ok(ret < MAX_PATH, "temp path should fit into MAX_PATH\n");

    ret = GetTempFileNameW(temp_path, prefix, 0, source);
    ok(ret != 0, "GetTempFileNameW error %ld\n", GetLastError());
    ret = GetTempFileNameW(temp_path, prefix, 0, dest);
    ok(ret != 0, "GetTempFileNameW error %ld\n", GetLastError());

    // The destination was created by GetTempFileNameW, so the call that may not overwrite has to
    // be refused; the one after it may overwrite and has to succeed.
    ret = CopyFileW(source, dest, TRUE);
    ok(!ret && GetLastError() == ERROR_FILE_EXISTS, "CopyFileW: unexpected error %ld\n", GetLastError());

    ret = CopyFileW(source, dest, FALSE);
    ok(ret, "CopyFileW: error %ld\n", GetLastError());

    ret = DeleteFileW(source);
    ok(ret, "DeleteFileW: error %ld\n", GetLastError());
    ret = DeleteFileW(dest);
    ok(ret, "DeleteFileW: error %ld\n", GetLastError());
}

static void test_CreateFileA(void)
{
    HANDLE hFile;
    char temp_path[MAX_PATH];
    // Hides the file-level name of the same spelling, so this test works on a file in the
    // temporary directory and not on the shared one.
    char filename[MAX_PATH];
    static const char prefix[] = "pfx";
    DWORD ret;

    ret = GetTempPathA(MAX_PATH, temp_path);
    ok(ret != 0, "GetTempPathA error %ld\n", GetLastError());
    ok(ret < MAX_PATH, "temp path should fit into MAX_PATH\n");

    // The zero makes the call create the file as well as its name, and that existing file is what
    // CREATE_NEW must trip over.
    ret = GetTempFileNameA(temp_path, prefix, 0, filename);
    ok(ret != 0, "GetTempFileNameA error %ld\n", GetLastError());

    // Share mode and access do not decide the outcome here, as no handle to the file is open; the
    // mere existence of the name makes CREATE_NEW fail.
    hFile = CreateFileA(filename, GENERIC_READ, 0, NULL, CREATE_NEW, FILE_FLAG_RANDOM_ACCESS, 0);
    ok(hFile == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_EXISTS,
       "CREATE_NEW should fail if file exists and last error value should be ERROR_FILE_EXISTS\n");

    ret = DeleteFileA(filename);
    ok(ret, "DeleteFileA: error %ld\n", GetLastError());
}

static void test_CreateFileW(void)
{
    HANDLE hFile;
    WCHAR temp_path[MAX_PATH];
    WCHAR filename[MAX_PATH];
    static const WCHAR emptyW[] = u"";
    static const WCHAR prefix[] = u"pfx";
    DWORD ret;

    // A system without the wide calls is recognised by this error and skipped before a temporary
    // file is created.
    ret = GetTempPathW(MAX_PATH, temp_path);
    if (ret == 0 && GetLastError() == ERROR_CALL_NOT_IMPLEMENTED)
        return;
    ok(ret != 0, "GetTempPathW error %ld\n", GetLastError());
    ok(ret < MAX_PATH, "temp path should fit into MAX_PATH\n");

    ret = GetTempFileNameW(temp_path, prefix, 0, filename);
    ok(ret != 0, "GetTempFileNameW error %ld\n", GetLastError());

    hFile = CreateFileW(filename, GENERIC_READ, 0, NULL, CREATE_NEW, FILE_FLAG_RANDOM_ACCESS, 0);
    ok(hFile == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_EXISTS,
       "CREATE_NEW should fail if file exists and last error value should be ERROR_FILE_EXISTS\n");

    // The failed CREATE_NEW returned no handle, so nothing is open on the file and it can be
    // deleted without a close.
    ret = DeleteFileW(filename);
    ok(ret, "DeleteFileW: error %ld\n", GetLastError());

    // A missing name and an empty one must both end in ERROR_PATH_NOT_FOUND, even though
    // CREATE_NEW would otherwise create a file.
    hFile = CreateFileW(NULL, GENERIC_READ, 0, NULL, CREATE_NEW, FILE_FLAG_RANDOM_ACCESS, 0);
    ok(hFile == INVALID_HANDLE_VALUE && GetLastError() == ERROR_PATH_NOT_FOUND,
       "CreateFileW(NULL) returned ret=%p error=%ld\n", hFile, GetLastError());

    hFile = CreateFileW(emptyW, GENERIC_READ, 0, NULL, CREATE_NEW, FILE_FLAG_RANDOM_ACCESS, 0);
    ok(hFile == INVALID_HANDLE_VALUE && GetLastError() == ERROR_PATH_NOT_FOUND,
       "CreateFileW(\"\") returned ret=%p error=%ld\n", hFile, GetLastError());
}

static void test_DeleteFileA(void)
{
    BOOL ret;

    // For the ANSI call two error codes are accepted for each bad name, while the wide version
    // below is held to a single one.
    ret = DeleteFileA(NULL);
    ok(!ret && (GetLastError() == ERROR_INVALID_PARAMETER || GetLastError() == ERROR_PATH_NOT_FOUND),
       "DeleteFileA(NULL) returned ret=%d error=%ld\n", ret, GetLastError());

    ret = DeleteFileA("");
    ok(!ret && (GetLastError() == ERROR_PATH_NOT_FOUND || GetLastError() == ERROR_BAD_PATHNAME),
       "DeleteFileA(\"\") returned ret=%d error=%ld\n", ret, GetLastError());

    /* A device is no file to delete. */
    ret = DeleteFileA("nul");
    ok(!ret && (GetLastError() == ERROR_FILE_NOT_FOUND || GetLastError() == ERROR_INVALID_PARAMETER),
       "DeleteFileA(\"nul\") returned ret=%d error=%ld\n", ret, GetLastError());
}

static void test_DeleteFileW(void)
{
    BOOL ret;
    static const WCHAR emptyW[] = u"";

    // Doubles as the probe for the wide call. Since a null name must fail anyway, only the error
    // code tells an unimplemented function from a proper refusal.
    ret = DeleteFileW(NULL);
    if (ret == 0 && GetLastError() == ERROR_CALL_NOT_IMPLEMENTED)
        return;
    ok(!ret && GetLastError() == ERROR_PATH_NOT_FOUND, "DeleteFileW(NULL) returned ret=%d error=%ld\n", ret,
       GetLastError());

    ret = DeleteFileW(emptyW);
    ok(!ret && GetLastError() == ERROR_PATH_NOT_FOUND, "DeleteFileW(\"\") returned ret=%d error=%ld\n", ret,
       GetLastError());
}

// Both names start out as existing empty files. The first move must therefore be refused, and the
// same move must succeed once the destination has been deleted, which pins the refusal on the
// existing file.
static void test_MoveFileA(void)
{
    char tempdir[MAX_PATH];
    char source[MAX_PATH], dest[MAX_PATH];
    static const char prefix[] = "pfx";
    DWORD ret;

    ret = GetTempPathA(MAX_PATH, tempdir);
    ok(ret != 0, "GetTempPathA error %ld\n", GetLastError());
    ok(ret < MAX_PATH, "temp path should fit into MAX_PATH\n");

    ret = GetTempFileNameA(tempdir, prefix, 0, source);
    ok(ret != 0, "GetTempFileNameA error %ld\n", GetLastError());
    ret = GetTempFileNameA(tempdir, prefix, 0, dest);
    ok(ret != 0, "GetTempFileNameA error %ld\n", GetLastError());

    /* A move never replaces a file. */
    ret = MoveFileA(source, dest);
    ok(!ret && GetLastError() == ERROR_ALREADY_EXISTS, "MoveFileA: unexpected error %ld\n", GetLastError());

    ret = DeleteFileA(dest);
    ok(ret, "DeleteFileA: error %ld\n", GetLastError());

    // From here on the source name is gone and the file lives under dest, so that is the one name
    // left to clean up.
    ret = MoveFileA(source, dest);
    ok(ret, "MoveFileA: failed, error %ld\n", GetLastError());

    // GetTempPathA returns a path that ends in a backslash, so the appended text names a
    // subdirectory. The buffer is changed here because both temporary names have already been made
    // from it.
    lstrcatA(tempdir, "Remove Me");
    ret = CreateDirectoryA(tempdir, NULL);
    ok(ret == TRUE, "CreateDirectoryA failed\n");

    // The directory was just created and is empty, which RemoveDirectoryA requires. The name
    // contains a space, which must work in both calls.
    ret = RemoveDirectoryA(tempdir);
    ok(ret, "DeleteDirectoryA: error %ld\n", GetLastError());

    /* The moved file is of no further use. */
    DeleteFileA(dest);
}

static void test_MoveFileW(void)
{
    WCHAR temp_path[MAX_PATH];
    WCHAR source[MAX_PATH], dest[MAX_PATH];
    static const WCHAR prefix[] = u"pfx";
    DWORD ret;

    ret = GetTempPathW(MAX_PATH, temp_path);
    if (ret == 0 && GetLastError() == ERROR_CALL_NOT_IMPLEMENTED)
        return;
    ok(ret != 0, "GetTempPathW error %ld\n", GetLastError());
    ok(ret < MAX_PATH, "temp path should fit into MAX_PATH\n");

    ret = GetTempFileNameW(temp_path, prefix, 0, source);
    ok(ret != 0, "GetTempFileNameW error %ld\n", GetLastError());
    ret = GetTempFileNameW(temp_path, prefix, 0, dest);
    ok(ret != 0, "GetTempFileNameW error %ld\n", GetLastError());

    // Only the refusal is tested in the wide version. Nothing has moved, so both files must still
    // be present for the two deletions below.
    ret = MoveFileW(source, dest);
    ok(!ret && GetLastError() == ERROR_ALREADY_EXISTS, "MoveFileW: unexpected error %ld\n", GetLastError());

    ret = DeleteFileW(source);
    ok(ret, "DeleteFileW: error %ld\n", GetLastError());
    ret = DeleteFileW(dest);
    ok(ret, "DeleteFileW: error %ld\n", GetLastError());
}

static void test_FindFirstFileA(void)
{
    HANDLE handle;
    WIN32_FIND_DATAA search_results;
    int err;

    /* A bare root names no entry. */
    handle = FindFirstFileA("C:\\", &search_results);
    // Saved before ok runs, since the reporting could make calls of its own that change the last
    // error.
    err = GetLastError();
    ok(handle == INVALID_HANDLE_VALUE, "FindFirstFile on Root directory should Fail\n");
    if (handle == INVALID_HANDLE_VALUE)
        ok(err == ERROR_FILE_NOT_FOUND, "Bad Error number %d\n", err);

    // With a wildcard the search covers the entries inside the root, so this form must return a
    // handle where the bare root did not.
    handle = FindFirstFileA("C:\\*", &search_results);
    ok(handle != INVALID_HANDLE_VALUE, "FindFirstFile on C:\\* should succeed\n");
    ok(FindClose(handle) == TRUE, "Failed to close handle\n");
}

static void test_FindNextFileA(void)
{
    HANDLE handle;
    WIN32_FIND_DATAA search_results;
    int err;

    handle = FindFirstFileA("C:\\*", &search_results);
    ok(handle != INVALID_HANDLE_VALUE, "FindFirstFile on C:\\* should succeed\n");
    // The first entry was already delivered by FindFirstFileA and is passed over. The loop body is
    // empty because the test is about how the enumeration ends, not about what it lists.
    while (FindNextFileA(handle, &search_results)) {
        /* every entry of the root */
    }
    ok(FindClose(handle) == TRUE, "Failed to close handle\n");
    /* The error of the last FindNextFileA outlives a successful close. */
    err = GetLastError();
    ok(err == ERROR_NO_MORE_FILES, "GetLastError should return ERROR_NO_MORE_FILES\n");
}

/* ---- locks, sharing, offsets and mappings ---- */

enum lock_call { LOCK, UNLOCK, LOCK_EX, UNLOCK_EX };
// UNEXAMINED marks a step that is carried out but whose result is not compared with anything.
enum lock_result { FAILS, SUCCEEDS, UNEXAMINED };

// One call on the locked file. Offsets and lengths are 64-bit values split in two, high half
// first, which is the reverse of the argument order of the lock functions.
struct lock_step {
    enum lock_call call;
    // Passed to LockFileEx and not looked at for the other three calls.
    DWORD flags; /* LockFileEx only */
    DWORD offset_high, offset_low;
    DWORD length_high, length_low;
    enum lock_result expected;
    // Printed when the result differs from expected; it may be NULL for an unexamined step, which
    // does not reach ok.
    const char *message;
};

// Order matters: a step runs against the locks left by earlier ones. Locks conflict even on the
// same handle. With 10,20 held (bytes 10 to 29), 12,10 overlaps, 5,6 shares byte 10, and 5,5 ends
// at 9 and fits. An unlock must repeat the exact range, so 10,10 fails. Offset 0x10000000:0 with
// length 0xf0000000:0 reaches just to the last byte, ~0:~0. An empty lock at 100 blocks 98,4,
// which spans that point, but not 90,10 or 100,10, which touch it.
static const struct lock_step lock_steps[] = {
    {LOCK, 0, 0, 0, 0, 0, SUCCEEDS, "LockFile failed\n"},
    {UNLOCK, 0, 0, 0, 0, 0, SUCCEEDS, "UnlockFile failed\n"},
    {UNLOCK, 0, 0, 0, 0, 0, FAILS, "UnlockFile succeeded\n"},
    {LOCK, 0, 0, 10, 0, 20, SUCCEEDS, "LockFile 10,20 failed\n"},
    {LOCK, 0, 0, 12, 0, 10, FAILS, "LockFile 12,10 succeeded\n"},
    {LOCK, 0, 0, 5, 0, 6, FAILS, "LockFile 5,6 succeeded\n"},
    {LOCK, 0, 0, 5, 0, 5, SUCCEEDS, "LockFile 5,5 failed\n"},
    {UNLOCK, 0, 0, 10, 0, 10, FAILS, "UnlockFile 10,10 succeeded\n"},
    {UNLOCK, 0, 0, 10, 0, 20, SUCCEEDS, "UnlockFile 10,20 failed\n"},
    {UNLOCK, 0, 0, 10, 0, 20, FAILS, "UnlockFile 10,20 again succeeded\n"},
    {UNLOCK, 0, 0, 5, 0, 5, SUCCEEDS, "UnlockFile 5,5 failed\n"},
    {LOCK_EX, 0, 0, 100, 0, 100, SUCCEEDS, "LockFileEx 100,100 failed\n"},
    {LOCK_EX, 0, 0, 150, 0, 100, SUCCEEDS, "LockFileEx 150,100 failed\n"},
    {LOCK_EX, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 150, 0, 50, FAILS,
     "LockFileEx exclusive 150,50 succeeded\n"},
    {UNLOCK_EX, 0, 0, 150, 0, 100, SUCCEEDS, "UnlockFileEx 150,100 failed\n"},
    {UNLOCK_EX, 0, 0, 150, 0, 100, FAILS, "UnlockFileEx 150,100 again succeeded\n"},
    {UNLOCK_EX, 0, 0, 100, 0, 100, SUCCEEDS, "UnlockFileEx 100,100 failed\n"},
    {UNLOCK_EX, 0, 0, 100, 0, 100, FAILS, "UnlockFileEx 100,100 again succeeded\n"},
    {LOCK, 0, 0x10000000, 0, 0xf0000000, 0, SUCCEEDS, "LockFile failed\n"},
    {LOCK, 0, ~0u, ~0u, 0, 1, FAILS, "LockFile ~0,1 succeeded\n"},
    {LOCK, 0, 0x20000000, 0, 0, 20, FAILS, "LockFile 0x20000000,20 succeeded\n"},
    {UNLOCK, 0, 0x10000000, 0, 0xf0000000, 0, SUCCEEDS, "UnlockFile failed\n"},
    /* Past the top of the file space: the answer is not examined. */
    {LOCK, 0, 0x10000000, 0, 0xf0000001, 0, UNEXAMINED, NULL},
    {LOCK, 0, ~0u, ~0u, 0, 1, SUCCEEDS, "LockFile ~0,1 failed\n"},
    {UNLOCK, 0, ~0u, ~0u, 0, 1, SUCCEEDS, "Unlockfile ~0,1 failed\n"},
    {LOCK, 0, 0, 100, 0, 0, SUCCEEDS, "LockFile 100,0 failed\n"},
    {LOCK, 0, 0, 98, 0, 4, FAILS, "LockFile 98,4 succeeded\n"},
    {LOCK, 0, 0, 90, 0, 10, SUCCEEDS, "LockFile 90,10 failed\n"},
    {LOCK, 0, 0, 100, 0, 10, SUCCEEDS, "LockFile 100,10 failed\n"},
    {UNLOCK, 0, 0, 90, 0, 10, SUCCEEDS, "UnlockFile 90,10 failed\n"},
    {UNLOCK, 0, 0, 100, 0, 10, SUCCEEDS, "UnlockFile 100,10 failed\n"},
    {UNLOCK, 0, 0, 100, 0, 0, SUCCEEDS, "UnlockFile 100,0 failed\n"},
};

// Plays lock_steps on a single handle and compares each result with the expected one. The steps
// the table expects to be granted are released again by later steps, so no known lock is left at
// the end.
static void test_LockFile(void)
{
    HANDLE handle;
    DWORD written;
    OVERLAPPED overlapped;
    unsigned int i;
    BOOL ret;

    // Sharing is open for reading and writing, and one handle makes all the calls, so a refusal
    // comes from the byte ranges alone.
    handle = CreateFileA(filename, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                         CREATE_ALWAYS, 0, 0);
    if (handle == INVALID_HANDLE_VALUE) {
        ok(0, "couldn't create file \"%s\" (err=%ld)\n", filename, GetLastError());
        return;
    }
    // The locks do not depend on this data: several steps lock ranges far beyond the end of the
    // file, which is allowed.
    ok(WriteFile(handle, sillytext, strlen(sillytext), &written, NULL), "write failed\n");

    /* The Ex forms take their offset from the record. */
    overlapped.Offset = 0;
    // Stays zero for the whole run. Only the low half of the offset is taken from the table for
    // the Ex calls, which fits as long as their rows have offset_high 0.
    overlapped.OffsetHigh = 0;
    overlapped.hEvent = 0;

    for (i = 0; i < sizeof(lock_steps) / sizeof(lock_steps[0]); i++) {
        const struct lock_step *s = &lock_steps[i];
        switch (s->call) {
        case LOCK:
            // Low halves come before high halves here. Exchanging them would turn an offset of 10
            // into 10 times 4 GiB.
            ret = LockFile(handle, s->offset_low, s->offset_high, s->length_low, s->length_high);
            break;
        case UNLOCK:
            ret = UnlockFile(handle, s->offset_low, s->offset_high, s->length_low, s->length_high);
            break;
        case LOCK_EX:
            overlapped.Offset = s->offset_low;
            // With flags of 0 the lock is shared, so 100,100 and 150,100 may overlap in bytes 150
            // to 199. The exclusive 150,50 conflicts with both, and its LOCKFILE_FAIL_IMMEDIATELY
            // flag makes the call return at once; without it the call would wait for locks that
            // this same thread holds.
            ret = LockFileEx(handle, s->flags, 0, s->length_low, s->length_high, &overlapped);
            break;
        // Covers UNLOCK_EX, the one value left, and makes sure ret is set on each path. The flags
        // of the record are not used, as UnlockFileEx takes a reserved zero in that place.
        default:
            overlapped.Offset = s->offset_low;
            ret = UnlockFileEx(handle, 0, s->length_low, s->length_high, &overlapped);
            break;
        }
        // The result is only compared for the two definite expectations. The message goes through
        // "%s", so a percent sign in it would not be read as a format.
        if (s->expected == SUCCEEDS)
            ok(ret, "%s", s->message);
        else if (s->expected == FAILS)
            ok(!ret, "%s", s->message);
    }

    // Closing the handle would also release a lock granted by the unexamined step, and it has to
    // come before the deletion.
    CloseHandle(handle);
    DeleteFileA(filename);
}

// The two tables run in parallel: in the index, bit 0 stands for reading and bit 1 for writing, so
// index 3 is both.
static const DWORD access_modes[4] = {0, GENERIC_READ, GENERIC_WRITE, GENERIC_READ | GENERIC_WRITE};
static const DWORD sharing_modes[4] = {0, FILE_SHARE_READ, FILE_SHARE_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE};

/* Whether a second open must be refused while the first is held. */
static BOOL share_conflicts(DWORD access1, DWORD sharing1, DWORD access2, DWORD sharing2)
{
    // An open that asks for neither reading nor writing takes no part in the sharing check, so it
    // gets along even with a share mode of 0 on the other side.
    if (!access1 || !access2)
        return FALSE;
    // The check works in both directions. This half asks whether the second open tolerates the
    // access already granted: a first open for reading conflicts with a second one that shares
    // nothing, however much the first shares.
    if ((access1 & GENERIC_READ) && !(sharing2 & FILE_SHARE_READ))
        return TRUE;
    if ((access1 & GENERIC_WRITE) && !(sharing2 & FILE_SHARE_WRITE))
        return TRUE;
    // This half asks whether the first open permits what the second wants. If both share reading,
    // two readers pass all four tests, but a second open for writing fails on sharing1, which
    // lacks FILE_SHARE_WRITE.
    if ((access2 & GENERIC_READ) && !(sharing1 & FILE_SHARE_READ))
        return TRUE;
    if ((access2 & GENERIC_WRITE) && !(sharing1 & FILE_SHARE_WRITE))
        return TRUE;
    return FALSE;
}

// Tries all 4 x 4 x 4 x 4 = 256 combinations of access and sharing for two opens of one file, and
// takes the expected outcome from share_conflicts.
static void test_share_modes(void)
{
    HANDLE h, h2;
    unsigned int a1, s1, a2, s2;

    // Makes the file that the later opens need, since they use OPEN_EXISTING. It is closed again
    // at once, because its share mode of 0 would make the opens that want access fail.
    h = CreateFileA(filename, GENERIC_READ | GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, 0);
    CloseHandle(h);

    for (a1 = 0; a1 < 4; a1++) {
        for (s1 = 0; s1 < 4; s1++) {
            // Nothing else has the file open at this point, so this open must succeed in any mode.
            // It is held while the sixteen second opens are tried against it.
            h = CreateFileA(filename, access_modes[a1], sharing_modes[s1], NULL, OPEN_EXISTING, 0, 0);
            if (h == INVALID_HANDLE_VALUE) {
                ok(0, "couldn't create file \"%s\" (err=%ld)\n", filename, GetLastError());
                return;
            }
            for (a2 = 0; a2 < 4; a2++) {
                for (s2 = 0; s2 < 4; s2++) {
                    h2 = CreateFileA(filename, access_modes[a2], sharing_modes[s2], NULL, OPEN_EXISTING, 0, 0);
                    if (share_conflicts(access_modes[a1], sharing_modes[s1], access_modes[a2], sharing_modes[s2])) {
                        ok(h2 == INVALID_HANDLE_VALUE, "open succeeded for modes %lx/%lx/%lx/%lx\n",
                           access_modes[a1], sharing_modes[s1], access_modes[a2], sharing_modes[s2]);
                        // The error code means something only if the open really failed, so it is
                        // checked in that case alone.
                        if (h2 == INVALID_HANDLE_VALUE)
                            ok(GetLastError() == ERROR_SHARING_VIOLATION, "wrong error code %ld\n",
                               GetLastError());
                    } else {
                        ok(h2 != INVALID_HANDLE_VALUE, "open failed for modes %lx/%lx/%lx/%lx err %ld\n",
                           access_modes[a1], sharing_modes[s1], access_modes[a2], sharing_modes[s2],
                           GetLastError());
                    }
                    // Closed whether or not the open was expected to succeed. A second handle left
                    // open would join the sharing check of the following combinations and spoil
                    // their results.
                    if (h2 != INVALID_HANDLE_VALUE)
                        CloseHandle(h2);
                }
            }
            CloseHandle(h);
        }
    }
    DeleteFileA(filename);
}

static void test_overlapped_offsets(void)
{
    char temp_path[MAX_PATH], temp_fname[MAX_PATH];
    // sizeof counts the terminating zero, so the pattern is 5 bytes long, in the file as well as
    // in the comparison.
    static const char pattern[] = "TeSt";
    HANDLE hFile;
    OVERLAPPED ov;
    DWORD done;
    BOOL rc;
    BYTE buf[256];
    int i;

    ok(GetTempPathA(MAX_PATH, temp_path) != 0, "GetTempPathA error %ld\n", GetLastError());
    ok(GetTempFileNameA(temp_path, "pfx", 0, temp_fname) != 0, "GetTempFileNameA error %ld\n", GetLastError());

    // GetTempFileNameA has already created the file, so CREATE_ALWAYS replaces it with an empty
    // one.
    hFile = CreateFileA(temp_fname, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, 0);
    ok(hFile != INVALID_HANDLE_VALUE, "CreateFileA error %ld\n", GetLastError());

    for (i = 0; i < (int)sizeof(buf); i++)
        buf[i] = i;
    // Fills offsets 0 to 255 with their own index and leaves the file pointer at 256, so a write
    // that ignored the explicit offset would end up behind this data.
    ok(WriteFile(hFile, buf, sizeof(buf), &done, NULL), "WriteFile error %ld\n", GetLastError());
    ok(done == sizeof(buf), "expected number of bytes written %lu\n", done);

    /* An explicit offset on a handle without overlapped I/O; the file
       pointer ends behind what was written. */
    memset(&ov, 0, sizeof(ov));
    ov.Offset = 16;
    ov.OffsetHigh = 0;
    // Must go to offset 16 and not to the current position 256. The handle was opened without
    // FILE_FLAG_OVERLAPPED, so the call completes before it returns and done is valid at once.
    rc = WriteFile(hFile, pattern, sizeof(pattern), &done, &ov);
    // A system that rejects the structure on such a handle with ERROR_INVALID_PARAMETER is
    // tolerated and the checks are skipped. Any other failure enters the block and is reported by
    // the first check.
    if (rc || GetLastError() != ERROR_INVALID_PARAMETER) {
        ok(rc, "WriteFile error %ld\n", GetLastError());
        ok(done == sizeof(pattern), "expected number of bytes written %lu\n", done);
        // A move of 0 from the current position just reports the pointer. It must be 16 + 5 = 21,
        // the end of this write, instead of the earlier 256.
        ok(SetFilePointer(hFile, 0, NULL, FILE_CURRENT) == 16 + sizeof(pattern), "expected file offset %d\n",
           16 + (int)sizeof(pattern));

        /* Beyond the end of the file. */
        ov.Offset = sizeof(buf) * 2;
        ov.OffsetHigh = 0;
        // Offset 512 leaves a gap behind byte 255, and the write has to extend the file across it.
        // The pointer must then be 512 + 5 = 517.
        ok(WriteFile(hFile, pattern, sizeof(pattern), &done, &ov), "WriteFile error %ld\n", GetLastError());
        ok(done == sizeof(pattern), "expected number of bytes written %lu\n", done);
        ok(SetFilePointer(hFile, 0, NULL, FILE_CURRENT) == sizeof(buf) * 2 + sizeof(pattern),
           "expected file offset %d\n", (int)(sizeof(buf) * 2 + sizeof(pattern)));
    }

    CloseHandle(hFile);

    // The first handle shared nothing, so it had to be closed before this one could be opened for
    // reading.
    hFile = CreateFileA(temp_fname, GENERIC_READ, 0, NULL, OPEN_EXISTING, 0, 0);
    ok(hFile != INVALID_HANDLE_VALUE, "CreateFileA error %ld\n", GetLastError());

    // The buffer still holds the bytes 0 to 255. Clearing it makes sure that a match with the
    // pattern can come from the read alone.
    memset(buf, 0, sizeof(buf));
    memset(&ov, 0, sizeof(ov));
    ov.Offset = 16;
    ov.OffsetHigh = 0;
    // The fresh handle stands at 0, so finding the pattern shows that the offset in the structure
    // was used. Rejection with ERROR_INVALID_PARAMETER is tolerated as for the write.
    rc = ReadFile(hFile, buf, sizeof(pattern), &done, &ov);
    if (rc || GetLastError() != ERROR_INVALID_PARAMETER) {
        ok(rc, "ReadFile error %ld\n", GetLastError());
        ok(done == sizeof(pattern), "expected number of bytes read %lu\n", done);
        ok(SetFilePointer(hFile, 0, NULL, FILE_CURRENT) == 16 + sizeof(pattern), "expected file offset %d\n",
           16 + (int)sizeof(pattern));
        ok(!memcmp(buf, pattern, sizeof(pattern)), "pattern match failed\n");
    }

    CloseHandle(hFile);
    ok(DeleteFileA(temp_fname), "DeleteFileA error %ld\n", GetLastError());
}

static void test_CreateFileMappingA(void)
{
    HANDLE hFile, hMapping;

    // Clears away a file from an earlier run, including a read-only one, which neither DeleteFileA
    // nor CREATE_ALWAYS with write access could replace.
    SetFileAttributesA(filename, FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(filename);

    // The file must stay empty until the zero-size mapping has been tried, so nothing is written
    // to it.
    hFile = CreateFileA(filename, GENERIC_READ | GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, 0);
    ok(hFile != INVALID_HANDLE_VALUE, "couldn't create test file\n");

    /* An empty file has nothing to map at its own size. */
    hMapping = CreateFileMappingA(hFile, NULL, PAGE_READWRITE, 0, 0, NULL);
    ok(hMapping == NULL, "mapped zero size file\n");
    ok(GetLastError() == ERROR_FILE_INVALID, "not ERROR_FILE_INVALID\n");

    /* 16 TiB and more do not fit. */
    hMapping = CreateFileMappingA(hFile, NULL, PAGE_READWRITE, 0x1000, 0, NULL);
    ok(hMapping == NULL, "mapping should fail\n");

    hMapping = CreateFileMappingA(hFile, NULL, PAGE_READWRITE, 0x1000, 0x10000, NULL);
    ok(hMapping == NULL, "mapping should fail\n");

    // A size of 4096 bytes is given explicitly, so the empty file is no obstacle: a writable
    // mapping larger than its file extends the file to that size.
    hMapping = CreateFileMappingA(hFile, NULL, PAGE_READWRITE, 0, 0x1000, NULL);
    ok(hMapping != NULL, "mapping should succeed\n");

    // The mapping keeps the file in use through its own handle. Both handles must be closed before
    // the deletion, which would otherwise fail.
    ok(CloseHandle(hMapping), "can't close mapping handle\n");
    ok(CloseHandle(hFile), "can't close file handle\n");
    ok(DeleteFileA(filename), "DeleteFile failed after map\n");
}

static void test_GetFileType(void)
{
    DWORD type;
    HANDLE h;

    // An ordinary file on disk is the first of two contrasting cases; the null device below is the
    // second.
    h = CreateFileA(filename, GENERIC_READ | GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, 0);
    ok(h != INVALID_HANDLE_VALUE, "open %s failed\n", filename);
    type = GetFileType(h);
    ok(type == FILE_TYPE_DISK, "expected type disk got %ld\n", type);
    CloseHandle(h);

    // The device exists without being created, hence OPEN_EXISTING. It accepts both reading and
    // writing and counts as a character device, not as a disk file.
    h = CreateFileA("nul", GENERIC_READ | GENERIC_WRITE, 0, NULL, OPEN_EXISTING, 0, 0);
    ok(h != INVALID_HANDLE_VALUE, "open nul failed\n");
    type = GetFileType(h);
    ok(type == FILE_TYPE_CHAR, "expected type char for nul got %ld\n", type);
    CloseHandle(h);

    // Removes the disk file from the first half; the device leaves nothing to delete.
    DeleteFileA(filename);
}

// Calls the tests strictly in sequence, which they need: those using the shared file name would
// get in each other's way if they overlapped. test__hread comes first and clears away a leftover
// file, read-only or not, before the following tests create theirs.
void entry_file(void)
{
    test__hread();
    test__hwrite();
    test__lclose();
    test__lcreat();
    test__llseek();
    test__lopen();
    test__lread();
    test__lwrite();
    test_GetTempFileNameA();
    test_CopyFileA();
    test_CopyFileW();
    test_CreateFileA();
    test_CreateFileW();
    test_DeleteFileA();
    test_DeleteFileW();
    test_MoveFileA();
    test_MoveFileW();
    test_FindFirstFileA();
    test_FindNextFileA();
    test_LockFile();
    test_share_modes();
    test_overlapped_offsets();
    test_CreateFileMappingA();
    test_GetFileType();
}
