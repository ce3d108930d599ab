/*
 * Checks whether a newer version is published. Check_ForUpdate downloads the edition's version
 * file and compares it only when the download returns Download::kDone. Download_VersionFile sets
 * ThisVersionNumber, which Compare_Version reads, so the download must run first. The answer is
 * saved beside the kept copy under a ".new" name and renamed over it only once it reads as a
 * version. Failures are reported through UpdateUi messages.
 */
#include "update/version_check.h"

#include <unistd.h>

#include <cstdint>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "model/catalogue/data_folder.h"
#include "model/saving/regular_file.h"
#include "platform/transfer/http_transfer.h"
#include "platform/transfer/transfer_error.h"
#include "update/update_notice.h"
#include "update/update_ui.h"
#include "update/version_number.h"

namespace pellavan::update {
namespace fs = std::filesystem;
namespace {

constexpr const char* kNoConnectionText =
    "An Internet Connection is Not Available to Check for Updates\n\n"
    "         Please Check Your Connection and Try Again";

// A version file is a line or two: a longer answer fails the check, and only the first field
// is read.
constexpr std::uint64_t kVersionFileLimit = 64 * 1024;

constexpr long kStatusOk = 200;
constexpr const char* kCheckSource = "Check_ForUpdate";

// The text of a version file; nothing when it cannot be read or is larger than one can be.
std::optional<std::string> version_file_text(const fs::path& path) {
  std::vector<std::uint8_t> bytes;
  // A true result from read_regular_file is its failure; the bytes are used only when it returns
  // false.
  if (model::read_regular_file(path, bytes, kVersionFileLimit)) return std::nullopt;
  return std::string(bytes.begin(), bytes.end());
}

// The wait shows from the request until the answer is in, whichever way the download ends.
class Waiting {
 public:
  // Not copyable, so each object makes exactly one show_waiting(true) call on construction and one
  // show_waiting(false) call on destruction.
  explicit Waiting(UpdateUi& ui) : ui_(ui) { ui_.show_waiting(true); }
  ~Waiting() { ui_.show_waiting(false); }
  Waiting(const Waiting&) = delete;
  Waiting& operator=(const Waiting&) = delete;

 private:
  UpdateUi& ui_;
};

bool writable_folder(const fs::path& folder) {
  std::error_code ec;
  // The error_code overload makes a missing folder give false instead of throwing; access checks
  // write permission for this process.
  return fs::is_directory(folder, ec) && ::access(folder.c_str(), W_OK) == 0;
}

}  // namespace

VersionCheck::VersionCheck(VersionCheckSetup setup, UpdateUi& ui, WebBrowser& browser)
    : setup_(std::move(setup)), ui_(ui), browser_(browser) {}

void VersionCheck::Check_ForUpdate() {
  fs::path local;
  // kEnded means a message was already shown. Every caught failure in the download also returns
  // kNoConnection, so its error message is followed by the connection message.
  switch (Download_VersionFile(local)) {
    case Download::kDone: Compare_Version(local); break;
    case Download::kNoConnection:
      ui_.show_message({kNoConnectionText, kProgramTitle, UpdateIcon::kExclamation});
      break;
    case Download::kEnded: break;
  }
}

VersionCheck::Download VersionCheck::Download_VersionFile(fs::path& local) {
  const RunningVersion& v = setup_.version;
  // Set before anything can fail, since Compare_Version reads it after a completed download.
  ThisVersionNumber = this_version_number(v.major, v.minor, v.revision);
  const fs::path data = model::find_ignoring_case(setup_.program_folder, "Data");
  std::error_code ec;
  if (!fs::is_directory(data, ec)) ui_.show_message({"ERROR 191992992"});
  const std::string name(model::edition_row(setup_.edition).version_file);
  if (name.empty()) {
    ui_.show_message({"Unknown Version of Pellavan - Please Contact Oskerby Software Support"});
    return Download::kEnded;
  }
  fs::path folder = data;
  // When the Data folder is missing or cannot be written to, the version file lives in the cache
  // folder, which is created if needed.
  if (!writable_folder(folder)) {
    folder = setup_.cache_folder;
    fs::create_directories(folder, ec);
  }
  local = folder / name;
  // The answer lands beside the kept copy, which it replaces only once it reads as a version.
  const fs::path answer = folder / (name + ".new");
  try {
    const Waiting waiting(ui_);
    // A copy of the configured limits, with the body capped at kVersionFileLimit so the transfer's
    // limit matches what version_file_text accepts.
    platform::TransferLimits limits = setup_.limits;
    limits.body = kVersionFileLimit;
    platform::HTTP http(nullptr, limits);
    http.HttpURL(version_file_url(setup_.site, name));
    http.DestinationFile(answer.string());
    if (http.FileExists()) http.OverwriteTarget(true);
    if (!http.IsConnected() || !http.ConnectToHTTPHost()) return Download::kNoConnection;
    // Any status but 200 becomes a TransferError, which the catch below reports with the status
    // number before anything is written.
    if (http.StatusCode() != kStatusOk) {
      throw platform::TransferError(platform::transfer_code::kHttpStatus,
                                    "The server answered with status " +
                                        std::to_string(http.StatusCode()) +
                                        " instead of the version file.",
                                    kCheckSource);
    }
    http.WriteHTTPDataToFile();
    // A file that could not be created leaves the old copy, which is not compared.
    if (!http.written()) return Download::kNoConnection;
    // An answer that cannot be read is checked as empty text; only an answer that reads as a
    // version goes on to replace the kept copy.
    if (!reads_as_version(version_file_text(answer).value_or(std::string()))) {
      throw platform::TransferError(platform::transfer_code::kTransferFailed,
                                    "The answer of the server is not a version file.",
                                    kCheckSource);
    }
    fs::rename(answer, local);
    return Download::kDone;
  } catch (const platform::TransferError& e) {
    // The error's number and description form the text, and its source becomes the title, such as
    // kCheckSource for the two errors thrown above.
    ui_.show_message(
        {std::to_string(e.number()) + "\n" + e.description(), e.source(), UpdateIcon::kCritical});
  } catch (const std::exception& e) {
    ui_.show_message({e.what(), kProgramTitle, UpdateIcon::kCritical});
  }
  fs::remove(answer, ec);
  return Download::kNoConnection;
}

void VersionCheck::Compare_Version(const fs::path& path) {
  const std::optional<std::string> text = version_file_text(path);
  if (!text) {
    ui_.show_message({"The version file " + path.string() + " could not be read.", kProgramTitle,
                      UpdateIcon::kExclamation});
    return;
  }
  WebVersionNumber = web_version_number(*text);
  WebVersionText = web_version_text(WebVersionNumber);
  // Equal numbers count as up to date; only a strictly higher web number shows the update notice.
  if (ThisVersionNumber >= WebVersionNumber) {
    ui_.show_message({"You have the lastest version of Pellavan", "Version " + setup_.version.text,
                      UpdateIcon::kInformation});
    return;
  }
  const UpdateNotice notice(setup_.version.text, WebVersionText,
                            update_page_url(setup_.site, setup_.edition), browser_);
  ui_.show_update_notice(notice);
}

}  // namespace pellavan::update
