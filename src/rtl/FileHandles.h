#pragma once
// Handle-based file routines. A source opens read-only and exclusive; an output is created
// exclusive, replacing an existing file only once the lock is held, so a file that someone holds
// is never emptied. Only regular files open, and opening never blocks. Sequential reads and
// writes are buffered inside the handle; every byte count returned is honest, and a write that
// fails (full disk, file size limit) fails that call or a later one on the same handle, at the
// latest FileClose.

#include <cstdint>
#include <string>

namespace rtl {

constexpr int InvalidHandle = -1;

enum class SeekOrigin { Begin, Current, End };

// Opens an existing regular file for reading without sharing; InvalidHandle on failure
// (missing, not a regular file, or held open by anyone). No path opens or is created that is
// empty or holds a NUL (IsUsablePath).
int FileOpenRead(const std::string& path);

// Creates a regular file anew (an existing one is emptied) for reading and writing without
// sharing; InvalidHandle on failure, in which case an existing file is left as it was.
int FileCreate(const std::string& path);

// Moves to a 64-bit position; returns the new position, or -1.
int64_t FileSeek(int handle, int64_t offset, SeekOrigin origin);

// Reads up to count bytes at the current position; returns how many were read (fewer at the
// end of the file), or -1.
int64_t FileRead(int handle, void* buffer, int64_t count);

// Writes count bytes at the current position; returns count, or fewer (possibly -1) when the
// data could not be written. After a failed write every later write on the handle fails too.
int64_t FileWrite(int handle, const void* buffer, int64_t count);

// Writes what the handle holds buffered; false when it could not be written (then, or by an
// earlier write on the handle).
bool FileFlush(int handle);

// Drops what the handle holds buffered for writing and empties the file through the handle, so
// that every name of it (a link's target, a second hard link) holds nothing; false when the file
// could not be emptied.
bool FileTruncate(int handle);

// Closes the handle; false when buffered data could not be written (or the handle was bad).
bool FileClose(int handle);

// Removes the name; true when no file of that name is left (also when there was none).
bool FileDelete(const std::string& path);

} // namespace rtl
