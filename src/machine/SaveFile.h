#pragma once
// The one way every file is written: memory images, listings, sources.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

// Every failure to read or write a file; the text is meant for the user.
class EFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A failed save: what failed ("create" or "write"), the file as named by the
// caller and the reason in lower case. what() is
// "Cannot ACTION file "NAME": REASON."
class ESaveError : public EFileError {
public:
    ESaveError(std::string action, std::filesystem::path name, std::string reason);
    std::string Action;
    std::filesystem::path Name;
    std::string Reason;
};

// Writes bytes as the whole content of the file name, choosing per target so
// that saving never harms what is there:
// - a new file, or a regular file with one link in a folder we can write whose
//   owner we keep: a temporary file of its own short name in the same folder,
//   flushed, given the old mode and owner, then renamed over the target; a
//   failure leaves the old file byte-identical;
// - a device, FIFO or socket: opened and written, nothing created or renamed;
// - a hard-linked file, one whose owner cannot be kept, or a writable file in
//   a folder we cannot write: written in place (truncated to the new size), so
//   links, owner and permissions stay;
// - a symbolic link: the file it leads to is written by these same rules and
//   the link stays a link.
// Throws ESaveError.
void SaveFileContents(const std::filesystem::path& name, std::string_view bytes);
