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
    // The file is marked read-only: saving under another name may still work.
    bool ReadOnly() const;
};

// The reasons of the refusals this file makes itself.
extern const char* const ReadOnlyReason;    // no write permission bit for us (root too)
extern const char* const NoReaderReason;    // a FIFO nobody reads from
extern const char* const ForeignLinkReason; // another user's link in a shared folder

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
//   the link stays a link; a link in a shared sticky folder (such as /tmp) is
//   followed only if it is ours or the folder owner's, as the kernel's
//   protected_symlinks rule has it.
// A file without a write permission bit for us is refused, even for root; a
// FIFO without a reader is refused instead of waiting for one. Writing in
// place reserves the new size first, so a full disk leaves the old bytes.
// Temporary files that a killed save left in the folder (ours, an hour old)
// are removed. Throws ESaveError.
void SaveFileContents(const std::filesystem::path& name, std::string_view bytes);

// A folder of the user's own under parent, for files that other users must
// not reach (the listing in the shared temporary folder): parent/NAME-UID,
// made with mode 0700, used only while it is a real folder (no link) owned by
// us that no one else may write. Where that name is taken by someone else, a
// new folder of a random name beside it. Returns parent itself on systems
// without users' ids. Throws ESaveError.
std::filesystem::path PrivateFolder(const std::filesystem::path& parent, const std::string& name);
