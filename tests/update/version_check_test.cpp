/*
 * Runs the version check against a local HTTP server and records what it shows, opens and leaves
 * on disk. Each test builds a setup through the fixture, with a scratch program folder, version
 * 5.0.01, the server's address and short transfer limits. It then runs Check_ForUpdate once on a
 * fresh VersionCheck and compares the recorded messages, notices, opened links and files in Data
 * with what is expected. The table test covers good answers, malformed bodies, a redirect, error
 * statuses and stalled, cut or endless transfers. The other tests cover a check killed halfway, a
 * refused connection, a missing Data folder and an edition with no version file.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>
#include <vector>

#include "platform/transfer/transfer_error.h"
#include "platform/transfer/transfer_test_support.h"
#include "servers/local_http_server.h"
#include "servers/socket_io.h"
#include "update/update_notice.h"
#include "update/update_ui.h"
#include "update/version_check.h"

namespace pellavan::update {
namespace {

using servers::HttpRoute;
using Flaw = HttpRoute::Flaw;
namespace fs = std::filesystem;

}  // namespace

// It lives outside the anonymous namespace, in the namespace of UpdateMessage, so gtest finds it
// by argument lookup and prints a failing message as text, title and icon number.
void PrintTo(const UpdateMessage& m, std::ostream* os) {
  *os << "{" << m.text << " | " << m.title << " | " << static_cast<int>(m.icon) << "}";
}

namespace {

// Keeps each opened URL in order, so a test sees whether the notice's link was followed and where
// it led.
struct RecordingBrowser : WebBrowser {
  void open(const std::string& url) override { opened.push_back(url); }
  std::vector<std::string> opened;
};

// Records every message; shows the notice by recording its text and clicking its link; keeps
// the order of the wait and what followed it.
struct RecordingUi : UpdateUi {
  // Each box adds a "box" event, so the order of boxes against the wait can be checked.
  void show_message(const UpdateMessage& m) override {
    messages.push_back(m);
    events.emplace_back("box");
  }
  // Clicks the link at once, so a newer version shows up as both a notice and a URL opened in the
  // browser.
  void show_update_notice(const UpdateNotice& n) override {
    notices.push_back(n.notice_text());
    events.emplace_back("notice");
    n.OpenWebPage();
  }
  // A true call records "wait" and a false call records "done".
  void show_waiting(bool waiting) override { events.emplace_back(waiting ? "wait" : "done"); }
  std::vector<UpdateMessage> messages;
  std::vector<std::string> notices;
  std::vector<std::string> events;
};

// Expected messages are compared whole, text, title and icon, so any change to their wording must
// be made here too.
const UpdateMessage kLatest{"You have the lastest version of Pellavan", "Version 5.0.01",
                            UpdateIcon::kInformation};
const UpdateMessage kNoConnection{
    "An Internet Connection is Not Available to Check for Updates\n\n"
    "         Please Check Your Connection and Try Again",
    "Pellavan", UpdateIcon::kExclamation};
// Notice text for the running 5.0.01 against the "5.02" file the rows serve.
const std::string kNewer =
    "Your version of  Pellavan (5.0.01) is not current. The latest version is (5.0.20). To "
    "ensure having the most recent features and data please download the latest version from "
    "our web site by clicking on the link below.  Be sure to close this session of Pellavan "
    "before installing your update.";
// Written to Data before each check; a failed check must leave it as it is.
constexpr const char* kOldCopy = "4.00\r\n";

// The error box of a transfer error, which the no-connection message follows.
UpdateMessage error_box(int code, const std::string& description, const char* source) {
  // The box text is the error number that transfer_error_number maps the code to, a newline, then
  // the description. The title names the function that failed.
  return {std::to_string(platform::transfer_error_number(code)) + "\n" + description, source,
          UpdateIcon::kCritical};
}

// A failed check: its error box, then the no-connection message.
std::vector<UpdateMessage> refused(int code, const std::string& description) {
  // Most failed checks show two boxes, the transfer error followed by the no-connection message.
  return {error_box(code, description, "Check_ForUpdate"), kNoConnection};
}
// A status the check does not take as the version file, reported under code 2000 with the status
// in the text.
std::vector<UpdateMessage> refused_status(int status) {
  return refused(2000, "The server answered with status " + std::to_string(status) +
                           " instead of the version file.");
}
// A body that arrived but is not a version file, reported under code 6000.
const std::vector<UpdateMessage> kNoVersionFile =
    refused(6000, "The answer of the server is not a version file.");
const std::string kHtmlPage = "<!DOCTYPE html><html><body><h1>Error</h1></body></html>\r\n";

// Directory order is unspecified, so callers compare the result only with a single name.
std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  return names;
}

class VersionCheckTest : public ::testing::Test {
 protected:
  // Short limits make stalls end quickly. The cache folder sits inside the scratch folder, so
  // nothing is written outside it.
  VersionCheckSetup setup(const std::string& host) const {
    VersionCheckSetup s;
    s.program_folder = program.path();
    s.cache_folder = program.path() / "cache";
    s.version = {5, 0, 1, "5.0.01"};
    s.site.maker_host = host;
    s.limits = test::kShortLimits;
    return s;
  }
  // Each call builds a new VersionCheck, but ui and browser are fixture fields that keep their
  // records until a test clears them.
  void check(const VersionCheckSetup& s) { VersionCheck(s, ui, browser).Check_ForUpdate(); }

  test::ScratchFolder program;
  RecordingUi ui;
  RecordingBrowser browser;
};

TEST_F(VersionCheckTest, AnswersOfTheServer) {
  struct Row {
    const char* name;
    HttpRoute route;
    std::vector<UpdateMessage> messages;
    // Set when the version served is newer than the running one.
    bool newer;         // the update window, its link clicked
    const char* local;  // the local copy afterwards
  };
  // "5.01" counts as the running version and "5.001" as older, and both show only kLatest. "5.02"
  // is newer and shows the notice.
  std::vector<Row> rows = {
      {"current version", {.body = "5.01\r\n"}, {kLatest}, false, "5.01\r\n"},
      {"older on the web", {.body = "5.001,\"old\"\r\n"}, {kLatest}, false, "5.001,\"old\"\r\n"},
      {"newer version", {.body = "5.02\r\n"}, {}, true, "5.02\r\n"},
      {"empty file", {}, kNoVersionFile, false, kOldCopy},
      {"a 200 with an HTML page", {.body = kHtmlPage}, kNoVersionFile, false, kOldCopy},
      {"a body of NUL bytes", {.body = std::string(512, '\0')}, kNoVersionFile, false, kOldCopy},
      {"a number beyond any version", {.body = "1e400\r\n"}, kNoVersionFile, false, kOldCopy},
      {"redirect to a 200",
       {.status = 302, .reason = "Found", .headers = {"Location: /moved"}},
       {},
       true,
       "5.02\r\n"},
      {"404",
       {.status = 404, .reason = "Not Found", .body = "5.02"},
       {error_box(2000, "Object not found. Bad URL.", "HTTP::ConnectToHTTPHost"), kNoConnection},
       false,
       kOldCopy},
      {"stalled server", {.flaw = Flaw::kStallBeforeHead}, {kNoConnection}, false, kOldCopy},
      {"stalled in the body",
       {.body = "5.02" + std::string(4000, ' '), .flaw = Flaw::kStallInBody},
       {error_box(6000, "The transfer stalled: nothing moved for 1 s.",
                  "HTTP::WriteHTTPDataToFile"),
        kNoConnection},
       false,
       kOldCopy},
      {"body cut short",
       {.body = "5.02" + std::string(4000, ' '), .flaw = Flaw::kCutInBody},
       {error_box(6000, "The answer was cut short: 2002 of 4004 bytes arrived.",
                  "HTTP::WriteHTTPDataToFile"),
        kNoConnection},
       false,
       kOldCopy},
      {"endless answer",
       {.body = "5.02\r\n" + std::string(4090, ' '), .flaw = Flaw::kEndless},
       {error_box(6000, "The answer is larger than 65536 bytes.", "HTTP::WriteHTTPDataToFile"),
        kNoConnection},
       false,
       kOldCopy},
  };
  // Below 500 the body is a valid version file and from 500 up it is an HTML page, yet the
  // expected boxes are the same, so the status alone must refuse the answer.
  for (const int status : {202, 308, 418, 429, 511, 599, 999})
    rows.push_back({"status without a text",
                    {.status = status, .reason = "", .body = status < 500 ? "5.01\r\n" : kHtmlPage},
                    refused_status(status),
                    false,
                    kOldCopy});
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.name) + " " + std::to_string(row.route.status));
    servers::LocalHttpServer server;
    // A fresh server for each row. /moved serves the newer file that the redirect row is sent to.
    server.route("/kqverok.txt", row.route);
    server.route("/moved", {.body = "5.02\r\n"});
    test::write_file(program.path() / "Data/kqverok.txt", kOldCopy);
    // Clears the records of the row before, so each row is judged on its own check.
    ui = {};
    browser = {};
    const auto start = std::chrono::steady_clock::now();
    check(setup(server.base_url()));
    // Every row, the stalled ones included, must finish within 5 s through the short limits.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(ui.messages, row.messages);
    EXPECT_EQ(ui.notices,
              row.newer ? std::vector<std::string>{kNewer} : std::vector<std::string>{});
    EXPECT_EQ(browser.opened,
              row.newer ? std::vector<std::string>{server.base_url() + "/index/pellavan_ok"}
                        : std::vector<std::string>{});
    EXPECT_EQ(test::file_text(program.path() / "Data/kqverok.txt"), row.local);
    // The wait ends before anything is shown.
    ASSERT_GE(ui.events.size(), 2u);
    // The first two events are "wait" and then "done", so the wait is closed before any box or
    // notice is shown.
    EXPECT_EQ(ui.events[0], "wait");
    EXPECT_EQ(ui.events[1], "done");
    // Only the version file is left, with no part file or temporary file from a failed transfer.
    EXPECT_EQ(names_in(program.path() / "Data"), std::vector<std::string>{"kqverok.txt"});
  }
}

// A check killed while the host stalls leaves its part file; the next check clears it and
// leaves only the version file.
TEST_F(VersionCheckTest, ACheckKilledHalfWayIsClearedByTheNext) {
  const fs::path data = program.path() / "Data";
  test::write_file(data / "kqverok.txt", kOldCopy);
  // Counts the part files a transfer leaves under the version file's name.
  const auto parts_left = [&] {
    const auto names = names_in(data);
    return std::count_if(names.begin(), names.end(), [](const std::string& n) {
      return n.starts_with("kqverok.txt.new.part");
    });
  };
  // Two killed checks in a row must still leave exactly one part file between them, not one each.
  for (int killed = 0; killed < 2; ++killed) {
    servers::LocalHttpServer stalled;
    stalled.route("/kqverok.txt",
                  {.body = "5.02" + std::string(4000, ' '), .flaw = Flaw::kStallInBody});
    VersionCheckSetup s = setup(stalled.base_url());
    s.limits = {};  // the check would wait its 15 s
    // The child runs the check and leaves through _exit, so no gtest teardown or exit handlers run
    // in it. The parent watches for the part file.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      check(s);
      ::_exit(0);
    }
    const auto start = std::chrono::steady_clock::now();
    // Polls every 20 ms for up to 5 s. SIGKILL then gives the child no chance to clean up, and
    // waitpid reaps it.
    while (parts_left() == 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ASSERT_EQ(parts_left(), 1) << "after " << killed + 1 << " killed checks";
  }
  // A working check after the killed ones gives the latest-version box and leaves only the version
  // file.
  servers::LocalHttpServer server;
  server.route("/kqverok.txt", {.body = "5.01\r\n"});
  check(setup(server.base_url()));
  EXPECT_EQ(ui.messages, std::vector<UpdateMessage>{kLatest});
  EXPECT_EQ(names_in(data), std::vector<std::string>{"kqverok.txt"});
}

TEST_F(VersionCheckTest, ConnectionRefusedIsOneMessage) {
  fs::create_directories(program.path() / "Data");
  // Nothing listens on the unused port, so the refused connection shows only the no-connection
  // message, with no error box before it.
  check(setup("http://127.0.0.1:" + std::to_string(servers::unused_loopback_port())));
  EXPECT_EQ(ui.messages, std::vector<UpdateMessage>{kNoConnection});
}

// No Data folder is created. An error box comes before kLatest, and the version file is written to
// the cache folder.
TEST_F(VersionCheckTest, WithoutADataFolderTheCacheFolderServes) {
  servers::LocalHttpServer server;
  server.route("/kqverok.txt", {.body = "5.01"});
  check(setup(server.base_url()));
  EXPECT_EQ(ui.messages, (std::vector<UpdateMessage>{{"ERROR 191992992"}, kLatest}));
  EXPECT_EQ(test::file_text(program.path() / "cache/kqverok.txt"), "5.01");
}

TEST_F(VersionCheckTest, EditionWithoutVersionFileEndsTheCheck) {
  servers::LocalHttpServer server;
  fs::create_directories(program.path() / "Data");
  VersionCheckSetup s = setup(server.base_url());
  // With this edition the check shows the unknown-version message and ends, and the server
  // receives no request at all.
  s.edition = 4;
  check(s);
  EXPECT_EQ(ui.messages,
            std::vector<UpdateMessage>{
                {"Unknown Version of Pellavan - Please Contact Oskerby Software Support"}});
  EXPECT_TRUE(server.requests().empty());
}

}  // namespace
}  // namespace pellavan::update
