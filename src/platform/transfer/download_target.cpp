#include "platform/transfer/download_target.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/transfer/curl_transfer.h"
#include "platform/transfer/transfer_error.h"
#include "platform/transfer/transfer_prompts.h"

namespace pellavan::platform {
namespace {

constexpr std::size_t kReadSize = 4096;
constexpr int kPartNames = 100;

// Removes the part file at name when a download of ours left it (one killed half-way): a regular
// file of the user's that no download running holds locked. Whether it did.
bool remove_left_behind(const std::string& name) {
  const int fd = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  const bool left = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
                    ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(name.c_str()) == 0;
  ::close(fd);
  return left;
}

// A new file beside the destination that nothing else uses ("f.txt.part", "f.txt.part1" ...),
// removed again unless it took the destination's name. It stays locked until then, so that the
// next download knows it from one a download killed half-way left, which it removes first.
class PartFile {
 public:
  explicit PartFile(const std::string& destination) {
    for (int i = 0; i < kPartNames; ++i) (void)remove_left_behind(part_name(destination, i));
    for (int i = 0; i < kPartNames && file_ == nullptr; ++i) {
      name_ = part_name(destination, i);
      const int fd =
          ::open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
      if (fd < 0 && errno == EEXIST) continue;
      if (fd < 0) break;
      // Another download may have taken it for a left one before the lock: then it is gone.
      struct stat st {};
      if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &st) == 0 && st.st_nlink == 0) {
        ::close(fd);
        --i;
        continue;
      }
      lock_ = ::dup(fd);
      file_ = lock_ >= 0 ? ::fdopen(fd, "wb") : nullptr;
      if (file_ == nullptr) {
        ::close(fd);
        ::unlink(name_.c_str());
      }
      break;
    }
    if (file_ == nullptr) name_.clear();
  }
  ~PartFile() {
    if (file_ != nullptr) std::fclose(file_);
    if (!name_.empty()) std::remove(name_.c_str());
    if (lock_ >= 0) ::close(lock_);
  }
  PartFile(const PartFile&) = delete;
  PartFile& operator=(const PartFile&) = delete;

  [[nodiscard]] std::FILE* file() const { return file_; }
  // Closes the file and gives it the destination's name; false when either fails.
  bool keep_as(const std::string& destination) {
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!closed || std::rename(name_.c_str(), destination.c_str()) != 0) return false;
    name_.clear();
    return true;
  }

 private:
  static std::string part_name(const std::string& destination, int i) {
    return destination + ".part" + (i == 0 ? std::string() : std::to_string(i));
  }

  std::string name_;
  std::FILE* file_ = nullptr;
  int lock_ = -1;  // holds the lock while the file is closed and renamed
};

}  // namespace

bool DownloadTarget::exists() const {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

void DownloadTarget::write(CurlTransfer& body, TransferPrompts* prompts,
                           const std::string& source) {
  written = false;
  if ((exists() && !overwrite) || prompt) {
    path =
        PromptForFile(prompts, "Please select a new name for the destination file.", owner, false);
    if (path.empty()) return;
  }
  PartFile part(path);
  if (part.file() == nullptr) return;
  const auto cannot_write = [&] {
    return TransferError(transfer_code::kFileAccess,
                         "Cannot write '" + path + "': " + std::strerror(errno), source);
  };
  std::array<char, kReadSize> buffer{};
  for (;;) {
    const auto n = body.read(buffer.data(), buffer.size());
    if (!n) {
      throw TransferError(transfer_code::kTransferFailed, body.error_text(), source);
    }
    if (*n == 0) break;
    if (std::fwrite(buffer.data(), 1, *n, part.file()) != *n) throw cannot_write();
  }
  // Closed here, so that a full disk shows before the caller goes on.
  if (!part.keep_as(path)) throw cannot_write();
  written = true;
}

std::optional<std::string> read_whole_body(CurlTransfer& body) {
  std::string text;
  std::array<char, kReadSize> buffer{};
  for (;;) {
    const auto n = body.read(buffer.data(), buffer.size());
    if (!n) return std::nullopt;
    if (*n == 0) return text;
    text.append(buffer.data(), *n);
  }
}

std::string PromptForFile(TransferPrompts* prompts, const std::string& title, std::uintptr_t owner,
                          bool open_mode) {
  if (prompts == nullptr) return {};
  std::error_code ec;
  const auto folder = std::filesystem::current_path(ec);
  return prompts->choose_file({title, owner, open_mode, ec ? std::string() : folder.string()});
}

}  // namespace pellavan::platform
