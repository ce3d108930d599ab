// The utility-rates window: prices stored back unchanged in every unit mode, Update Project
// validating first, rate files saved and opened back, and damaged files refused.
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <fstream>

#include "app/loads_windows_fixture.h"
#include "app/rates_window.h"
#include "app/rates_window_design.h"
#include "model/project/rate_file.h"
#include "model/units/number_text.h"

namespace pellavan::app {
namespace {

using platform::MessageResult;

// Fixture that opens a RatesWindow over the shared test state. Its helpers choose the unit mode,
// read the rate boxes as text or as numbers, and write or read files in the program folder.
class RatesWindowTest : public testing::LoadsWindowsFixture {
 protected:
  // Gives each rate field a distinct price. Prices start at 0.085 and rise by 0.25 per field in
  // kRateFields order, so the first three are 0.085, 0.335 and 0.585. Inflation fields get 0.03
  // instead, but the price still advances past them. The summer gas price is then set to exactly
  // 1.0 so unit conversions can be checked against a round number. The file name is set to the
  // text Update Project writes when no rate file is saved.
  void SetUp() override {
    LoadsWindowsFixture::SetUp();
    model::ProjectRec& p = state->model.ProjectRec;
    double price = 0.085;
    for (const loads::RateField& f : loads::kRateFields) {
      f.project.set(p, f.inflation ? 0.03 : price);
      price += 0.25;
    }
    p.Rates_GasSummer = model::Currency::from_double_saturated(1.0);
    p.Rates_FileName = "No Rate File Saved";
  }

  // 0 imperial, 1 metric with gas per m3, 2 metric with gas per GJ.
  void set_mode(int mode) {
    // Modes 1 and 2 both turn on the metric display. Only mode 2 sets the GJ flag, and it sets it
    // to -1; modes 0 and 1 clear it to 0.
    set_display(mode > 0);
    state->model.MetricFlag(model::kGasPerGj) = mode == 2 ? -1 : 0;
  }

  // Each call builds a new window; it does not close the one before it, so tests close their
  // window themselves. Keeping the window in the QPointer field lets a test tell later whether it
  // was destroyed or only hidden.
  RatesWindow& shown_rates_window() {
    rates = new RatesWindow(*state);
    rates->show();
    return *rates;
  }
  // Update Project's question whether to save a rate file, answered No.
  void decline_rate_file_save() {
    // The answer is keyed by the question's exact wording, so the key must match the window's text
    // character for character.
    answers[QStringLiteral(
        "Changes Have Been Made to the Project - Do You Wish to Save Your Rate File?")] =
        MessageResult::No;
  }
  // Index i is a position in kRateBoxes, which these tests treat as parallel to kRateFields: box i
  // shows field i.
  QLineEdit* rate_box(int i) const { return rates->form()[rates_window::kRateBoxes[i]]; }
  std::vector<std::string> rate_texts() const {
    std::vector<std::string> texts;
    // Reads all kRateCount boxes in order as the text shown, so a comparison catches a change of
    // formatting and not only a change of value.
    for (int i = 0; i < loads::kRateCount; ++i) texts.push_back(rate_box(i)->text().toStdString());
    return texts;
  }
  std::vector<double> rate_values() const {
    std::vector<double> values;
    // Parses each shown text with model::Val, the same parser the tests use for expected values,
    // so round trips compare as numbers.
    for (const std::string& t : rate_texts()) values.push_back(model::Val(t));
    return values;
  }
  // Names are joined onto program_folder() as they stand, so a name with a folder part, as in the
  // unwritable-save test, points inside that subfolder.
  [[nodiscard]] std::string file_path(const char* name) const {
    return (program_folder() / name).string();
  }
  void write_file(const char* name, const std::string& bytes) const {
    // Binary mode writes the bytes unchanged, so damaged-file rows reach the reader byte for byte.
    // The temporary stream is flushed and closed at the end of the statement.
    std::ofstream(file_path(name), std::ios::binary) << bytes;
  }
  [[nodiscard]] std::string file_bytes(const char* name) const {
    std::ifstream in(file_path(name), std::ios::binary);
    // Reads the whole file as raw bytes. A file that cannot be opened yields an empty string
    // rather than an error.
    return {std::istreambuf_iterator<char>(in), {}};
  }

  QPointer<RatesWindow> rates;
};

// Update Project with no edits must store each field back exactly as it was. Any rounding from
// showing a price in metric or per-GJ units and reading it back would fail here, and no message
// may appear.
TEST_F(RatesWindowTest, UnchangedPricesStoreBackExactlyInEveryUnitMode) {
  for (const int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    set_mode(mode);
    // Copied before the window opens, so the comparison is against the values the window was built
    // from.
    const model::ProjectRec before = state->model.ProjectRec;
    shown_rates_window().Command3_Click();
    for (const loads::RateField& f : loads::kRateFields)
      EXPECT_EQ(f.project.get(state->model.ProjectRec), f.project.get(before));
    EXPECT_TRUE(messages.empty());
  }
}

// Each row types one value into one box and runs Update Project. A refused value must leave the
// project field untouched, keep the window open and show the row's message. An accepted value must
// be stored as parsed and must clear the rate-file name and description.
TEST_F(RatesWindowTest, UpdateProjectChecksBeforeItStores) {
  struct Row {
    int mode;
    int box;
    const char* text;
    const char* refusal;  // "" when stored; in the unit the box shows
  };
  const char* inflation = "Inflation Rate Outside of Valid Range of -99% to 99%";
  // Limits are stated in the unit the box shows. In imperial, 10000 is accepted and 10001 refused,
  // while the metric rows refuse values above their converted limits. The inflation rows accept
  // .99 but refuse .991, just above 99%, and -1, below -99%.
  const Row rows[] = {
      {0, 6, "10000", ""},
      {0, 6, "10001", "One or More Rates Outside of Valid Range of 0 to 10,000"},
      {1, 6, "4000", "One or More Rates Outside of Valid Range of 0.000 to 3,531.073"},  // per m3
      {2, 8, "3000",
       "One or More Rates Outside of Valid Range of 0.000 to 2,642.008"},  // per litre
      {0, 12, ".99", ""},
      {0, 12, ".991", inflation},
      {0, 17, "-1", inflation}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    set_mode(r.mode);
    const model::ProjectRec before = state->model.ProjectRec;
    // Clears the previous row's messages so was_shown sees only this row's.
    messages.clear();
    // Answered No so an accepted update stores without opening a save dialog.
    decline_rate_file_save();
    // A description is set so the accepted rows can show that Update Project drops it.
    state->model.ProjectRec.Rates_Description = "Old rates";
    RatesWindow& w = shown_rates_window();
    rate_box(r.box)->setText(QString::fromUtf8(r.text));
    w.Command3_Click();
    const double stored = loads::kRateFields[r.box].project.get(state->model.ProjectRec);
    const bool refused = *r.refusal != '\0';
    if (refused) {
      EXPECT_EQ(stored, loads::kRateFields[r.box].project.get(before))
          << "nothing reached the project";
      EXPECT_TRUE(w.isVisible());
      // Cancel closes the still-open window before the next row opens another.
      w.Command4_Click();
    } else {
      EXPECT_EQ(stored, model::Val(r.text));
      // Not saved to a rate file: the project names none and drops the file's description.
      EXPECT_EQ(state->model.ProjectRec.Rates_FileName.trimmed(), "No Rate File Saved");
      EXPECT_EQ(model::shown_text(state->model.ProjectRec.Rates_Description.str()), "");
    }
    // When the check fails, the streamed text names the first message that was shown.
    EXPECT_EQ(refused, was_shown(r.refusal))
        << (messages.empty() ? "none" : messages.front().text.toStdString());
  }
}

// A price typed as people type it is stored as it shows, or refused and kept out of the project:
// a comma that stands, or may stand, for a decimal point is refused with what to type instead.
TEST_F(RatesWindowTest, TypedPricesAreStoredAsTheyShowOrRefused) {
  // Text that is not a number at all, such as a bare "$" or a trailing letter, gets the ordinary
  // range refusal rather than a comma message.
  const char* range = "One or More Rates Outside of Valid Range of 0 to 10,000";
  struct Row {
    const char* text;
    double stored;        // -1: refused
    const char* message;  // of the refusal
  };
  // "$1.90" is stored as 1.9, so a leading dollar sign is dropped. A comma followed by only two
  // digits, or one after a lone zero, cannot group thousands. With "1,900" the comma may mean
  // either thing, so that value is refused as ambiguous.
  const Row rows[] = {
      {"$1.90", 1.9, nullptr},
      {"1,90", -1,
       "The Comma in \"1,90\" Cannot Separate Thousands: Please Type Decimals with a Point (1.90)"},
      {"0,459", -1,
       "The Comma in \"0,459\" Cannot Separate Thousands: Please Type Decimals with a Point "
       "(0.459)"},
      {"1,900", -1,
       "\"1,900\" Could Mean 1.900 or 1900: Please Type It with a Decimal Point or Without the "
       "Comma"},
      {"$", -1, range},
      {"1.9x", -1, range}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    const model::ProjectRec before = state->model.ProjectRec;
    messages.clear();
    decline_rate_file_save();
    RatesWindow& w = shown_rates_window();
    QLineEdit* box = rate_box(0);
    box->setFocus();
    // Selecting all and then typing replaces the text the way a user would. Any handler tied to
    // keystrokes therefore takes part, which setText would bypass.
    box->selectAll();
    QTest::keyClicks(box, QString::fromUtf8(r.text));
    // Clicks the Update Project button itself rather than calling its slot, so the click's focus
    // change happens as it would for a user.
    QTest::mouseClick(w.form()[rates_window::Command3], Qt::LeftButton);
    const double stored = loads::kRateFields[0].project.get(state->model.ProjectRec);
    if (r.stored < 0) {
      EXPECT_TRUE(was_shown(QString::fromUtf8(r.message))) << qPrintable(messages.front().text);
      EXPECT_EQ(stored, loads::kRateFields[0].project.get(before));
      EXPECT_TRUE(w.isVisible());
      // After a refusal, focus must return to the refused box so the user can retype it.
      EXPECT_EQ(w.focusWidget(), box);
      w.Command4_Click();
    } else {
      EXPECT_FALSE(was_shown(QString::fromUtf8(range)));
      EXPECT_EQ(stored, r.stored);
    }
    // Restores the project after each row so a stored price does not become the next row's
    // starting value.
    state->model.ProjectRec = before;
  }
}

TEST_F(RatesWindowTest, ASavedRateFileOpensBackIdenticallyInEveryUnitMode) {
  for (const int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    set_mode(mode);
    RatesWindow& w = shown_rates_window();
    rate_box(7)->setText("0.500");
    rate_box(9)->setText("1.375");
    const std::vector<double> saved = rate_values();
    // A longer file already at that path checks that saving truncates: the file must end exactly
    // kFileSize bytes long, with no old tail.
    write_file("Saved.rat", std::string(5000, 'x'));  // a longer file is replaced whole
    // dialog_answers queues file names that the next file dialogs return in order.
    dialog_answers.push_back(QString::fromStdString(file_path("Saved.rat")));
    w.Command2_Click();
    EXPECT_EQ(file_bytes("Saved.rat").size(), model::RatesRec::kFileSize);
    // Zeroing every box means the values compared after opening can only have come from the file.
    for (int i = 0; i < loads::kRateCount; ++i) rate_box(i)->setText("0");
    dialog_answers.push_back(QString::fromStdString(file_path("Saved.rat")));
    w.Command1_Click();
    EXPECT_EQ(rate_values(), saved);
    EXPECT_EQ(rate_box(12)->text(), "0.030") << "inflation from a file reads 0.##0";
    // The label shows the bare file name, without its folder.
    EXPECT_EQ(w.form()[rates_window::lblUtFile]->text(), "Saved.rat");
    w.Command4_Click();
  }
}

// Switching the gas unit shows the stored gas price again in the new unit, throwing away what was
// typed in the box, and the unit label follows. The project's GJ flag is not touched until Update
// Project.
TEST_F(RatesWindowTest, TheGasUnitShowsTheStoredGasPricesAnew) {
  set_mode(1);
  RatesWindow& w = shown_rates_window();
  EXPECT_EQ(rate_box(6)->text(), "0.353");  // 1.0 per Ccf per m3
  rate_box(6)->setText("9.999");            // typed, then dropped by the switch
  // setChecked fires the button's toggle, which drives the switch without a mouse click.
  w.form()[rates_window::OptionCCFtoGJ]->setChecked(true);
  EXPECT_EQ(rate_box(6)->text(), "9.369");  // 1.0 / 0.10673
  EXPECT_EQ(w.form().label("lblgs")->text(), "Per GJ");
  EXPECT_EQ(state->model.MetricFlag(model::kGasPerGj), 0) << "the window's own until Update";
  w.form()[rates_window::OptionCCFtoM3]->setChecked(true);
  EXPECT_EQ(rate_box(6)->text(), "0.353");
  EXPECT_EQ(w.form().label("lblgs")->text(), "Per m3");
  w.Command4_Click();
}

// What the window shows is its own until Update Project takes it: Cancel, Escape and the close
// box leave the project, the currency label of every money head and the gas unit as they were,
// whatever was opened, typed, saved or refused; Update Project gives them the project's.
TEST_F(RatesWindowTest, OnlyUpdateProjectChangesTheCurrencyAndGasUnit) {
  // A euro rate file is written directly through the model, so opening it brings in a currency
  // other than the project's.
  model::RatesRec euro{};
  euro.FileTag = "KV2";
  euro.MetricFile = "1";
  euro.CurrencyId = "EUR";
  euro.GeoElecSummer = model::Currency::from_double_saturated(0.2);
  // A false result is required before going on; otherwise the test stops here.
  ASSERT_FALSE(model::write_rate_file(file_path("Euro.rat"), euro));
  // The shipped sample rate files are read from the folder named by PELLAVAN_DATA_DIR.
  const std::filesystem::path built = std::getenv("PELLAVAN_DATA_DIR");
  enum class Close { kCancel, kEscape, kCloseBox, kUpdate };
  struct Row {
    const char* name;
    int mode;
    std::string file;       // opened through the dialog; "" none
    const char* currency;   // typed; "" none
    const char* inflation;  // typed, then Update Project; "" none
    bool saved;             // Save Rate File, its dialog escaped
    bool per_gj;            // "Use GJ" clicked
    Close close;
    const char* label;
  };
  // Every row but the last leaves without a successful Update, so the label stays "$ CND". The
  // last row types EUR and updates, so both the label and the project currency become EUR.
  const Row rows[] = {
      {"EUR rate file", 1, file_path("Euro.rat"), "", "", false, false, Close::kCancel, "$ CND"},
      {"EUR typed, save escaped", 1, "", "EUR", "", true, false, Close::kCancel, "$ CND"},
      {"GBP, inflation refused", 1, "", "GBP", "1.5", false, false, Close::kCancel, "$ CND"},
      {"imperial sample rates", 2, (built / "Sample Rates.rat").string(), "", "", false, false,
       Close::kCloseBox, "$ CND"},
      {"GJ chosen", 1, "", "", "", false, true, Close::kEscape, "$ CND"},
      {"EUR taken", 1, "", "EUR", "", false, true, Close::kUpdate, "EUR"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    set_mode(r.mode);
    model::ProjectRec& p = state->model.ProjectRec;
    // Both the project's currency and the model's label are reset on each row, so an earlier row's
    // Update cannot carry over.
    p.Rates_CurrencyId = "$ CND";
    state->model.CurrencyLabel = "$ CND";
    const model::ProjectRec before = p;
    const int gas_before = state->model.MetricFlag(model::kGasPerGj);
    messages.clear();
    decline_rate_file_save();
    RatesWindow& w = shown_rates_window();
    const auto click = [&](platform::ButtonHandle b) {
      QTest::mouseClick(w.form()[b], Qt::LeftButton);
    };
    const auto type = [&](QLineEdit* box, const char* text) {
      box->setFocus();
      box->selectAll();
      QTest::keyClicks(box, text);
    };
    if (!r.file.empty()) {
      dialog_answers.push_back(QString::fromStdString(r.file));
      click(rates_window::Command1);
    }
    if (*r.currency != '\0') type(w.form()[rates_window::txtcCurrID], r.currency);
    if (r.per_gj) QTest::mouseClick(w.form()[rates_window::OptionCCFtoGJ], Qt::LeftButton);
    // With no queued answer, the save dialog returns as if escaped.
    if (r.saved) click(rates_window::Command2);  // no answer: the dialog is escaped
    if (*r.inflation != '\0') {
      // An inflation of 1.5 must be refused by Update Project. The window therefore stays open for
      // the close step, and nothing has reached the project.
      type(rate_box(12), r.inflation);
      click(rates_window::Command3);
      EXPECT_TRUE(was_shown("Inflation Rate Outside of Valid Range of -99% to 99%"));
    }
    switch (r.close) {
      case Close::kCancel: click(rates_window::Command4); break;
      case Close::kEscape:
        // Escape goes to the focused widget when there is one, where a user's key press would
        // land.
        QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, Qt::Key_Escape);
        break;
      case Close::kCloseBox: w.close(); break;
      case Close::kUpdate: click(rates_window::Command3); break;
    }
    // Whether the window was destroyed or only hidden, it must no longer be on screen.
    EXPECT_TRUE(rates.isNull() || !rates->isVisible());
    EXPECT_EQ(state->model.CurrencyLabel.trimmed(), r.label);
    EXPECT_EQ(p.Rates_CurrencyId.trimmed(), r.label);
    // The updating row also chose GJ, so the flag must now be nonzero. The price checks below
    // apply only to rows that never updated.
    if (r.close == Close::kUpdate) {
      EXPECT_NE(state->model.MetricFlag(model::kGasPerGj), 0);
      continue;
    }
    EXPECT_EQ(state->model.MetricFlag(model::kGasPerGj), gas_before);
    for (const loads::RateField& f : loads::kRateFields)
      EXPECT_EQ(f.project.get(p), f.project.get(before));
    EXPECT_EQ(p.Rates_FileName.str(), before.Rates_FileName.str());
  }
}

// Each sample file opens silently in its own display. A metric file in imperial mode is refused
// with a message and leaves the file label unchanged. An imperial file in GJ mode opens but gives
// a warning.
TEST_F(RatesWindowTest, TheSampleRateFilesOpenInTheirOwnDisplay) {
  const std::filesystem::path built = std::getenv("PELLAVAN_DATA_DIR");
  const QString metric_only = QStringLiteral(
      "The file being opened is a metric rate file - switch to metric mode to open ");
  const QString not_metric = QStringLiteral(
      "The file being opened was not saved in metric mode - the rates may be incorrect ");
  struct Row {
    const char* file;
    int mode;
    const QString* message;  // nullptr: opened without a word
  };
  const Row rows[] = {{"Sample Rates.rat", 0, nullptr},
                      {"Sample Metric Rates.rat", 1, nullptr},
                      {"Sample Metric Rates.rat", 0, &metric_only},
                      {"Sample Rates.rat", 2, &not_metric}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.file);
    set_mode(r.mode);
    RatesWindow& w = shown_rates_window();
    messages.clear();
    dialog_answers.push_back(QString::fromStdString((built / r.file).string()));
    w.Command1_Click();
    // Exactly one message for rows that expect one, and none otherwise.
    EXPECT_EQ(messages.size(), r.message ? 1u : 0u);
    if (r.message) {
      EXPECT_TRUE(was_shown(*r.message));
    }
    // The label shows the opened file's name in every row except the refused one.
    EXPECT_EQ(w.form()[rates_window::lblUtFile]->text() == r.file, r.message != &metric_only);
    w.Command4_Click();
  }
}

TEST_F(RatesWindowTest, EnterMovesOnExceptInTheInflationBoxes) {
  RatesWindow& w = shown_rates_window();
  // Activating the window and processing events lets focus changes and key presses be delivered
  // before focus is checked.
  w.activateWindow();
  // Each pair gives a start box and where focus must land after Return. Return in box 0 moves to
  // box 1 and in box 1 to box 12, while Return in box 12, an inflation box, keeps focus there.
  for (const auto& [from, to] : {std::pair{0, 1}, {12, 12}, {1, 12}}) {
    rate_box(from)->setFocus();
    QApplication::processEvents();
    QTest::keyClick(rate_box(from), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), rate_box(to)) << from;
  }
  w.Command4_Click();
}

// Answering Yes to the save question opens a save dialog. The first name lacks a .rat extension
// and is refused with a message; the second is used. The project then records that file name and
// the new price.
TEST_F(RatesWindowTest, UpdateProjectThenSaveRecordsTheNewRateFile) {
  answers[QStringLiteral(
      "Changes Have Been Made to the Project - Do You Wish to Save Your Rate File?")] =
      MessageResult::Yes;
  RatesWindow& w = shown_rates_window();
  rate_box(0)->setText("0.120");
  dialog_answers.push_back(QString::fromStdString(file_path("rates.txt")));  // refused: not RAT
  dialog_answers.push_back(QString::fromStdString(file_path("New Rates.rat")));
  w.Command3_Click();
  EXPECT_TRUE(was_shown(
      "File Extension Must be 'RAT' -- File Extension will Default to 'RAT' if Left Blank"));
  EXPECT_EQ(state->model.ProjectRec.Rates_FileName.trimmed(), "New Rates.rat");
  EXPECT_EQ(state->model.ProjectRec.Rates_GeoElecSummer.to_double(), 0.12);
}

// Naming a path inside a missing folder makes Save_It return false and show one message that names
// the folder. RatesChanged stays 1, so the changes are still marked unsaved, and the window stays
// open.
TEST_F(RatesWindowTest, ASaveThatCannotBeWrittenSaysSoAndKeepsTheWindow) {
  RatesWindow& w = shown_rates_window();
  rate_box(0)->setText("0.120");
  dialog_answers.push_back(QString::fromStdString(file_path("no such folder/rates.rat")));
  EXPECT_FALSE(w.Save_It());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages.front().text,
            QString::fromStdString("The folder \"" + file_path("no such folder") +
                                   "\" cannot be written: it does not exist"));
  EXPECT_EQ(w.RatesChanged(), 1);
  EXPECT_TRUE(w.isVisible());
  w.Command4_Click();
}

// A rate file of two names whose save was cut off opens as the version being saved, with a word.
TEST_F(RatesWindowTest, ARateFileWhoseSaveWasCutOffOpensAsTheVersionBeingSaved) {
  // The old and new records differ only in the summer gas price, 1.0 versus 2.5, so the box shows
  // which version was loaded.
  model::RatesRec old_rec{};
  old_rec.FileTag = "KV2";
  old_rec.GasSummer = model::Currency::from_double_saturated(1.0);
  model::RatesRec new_rec = old_rec;
  new_rec.GasSummer = model::Currency::from_double_saturated(2.5);
  const std::filesystem::path cut = file_path("cut.rat");
  model::testing::write_all(cut, model::encode_record(old_rec));
  // A hard link gives the same file a second name, which lets the test check that both names still
  // agree after the restore.
  std::filesystem::create_hard_link(cut, file_path("link.rat"));
  const auto old_bytes = model::encode_record(old_rec);
  const auto new_bytes = model::encode_record(new_rec);
  // Leaves cut.rat as a save from the old record to the new one, stopped partway through the
  // write.
  model::testing::leave_cut_save(cut, old_bytes, new_bytes,
                                 model::testing::written_halfway(old_bytes, new_bytes));
  RatesWindow& w = shown_rates_window();
  messages.clear();
  dialog_answers.push_back(QString::fromStdString(cut.string()));
  w.Command1_Click();
  EXPECT_TRUE(was_shown(QString::fromStdString(cut.string()) +
                        "\nThe Last Save of This File Was Interrupted -- The Version Being Saved "
                        "Has Been Restored\n\nWhat the File Held Before Has Been Kept Beside It "
                        "as \"cut (before restore).rat\""));
  // 2.500 is the new record's price, so the version that was being saved is the one loaded.
  EXPECT_EQ(rate_box(6)->text(), "2.500");
  // Both names must still read the same restored bytes.
  EXPECT_EQ(file_bytes("link.rat"), std::string(file_bytes("cut.rat")));
  EXPECT_EQ(model::testing::read_all(cut), model::encode_record(new_rec));
  w.Command4_Click();
}

// Each row writes a file and opens it. A refused file must show its message and leave every box's
// text as it was. A file that opens must load the 2.5 gas price without any message.
TEST_F(RatesWindowTest, DamagedRateFilesAreRefusedAndChangeNothing) {
  model::RatesRec rec{};
  rec.GasSummer = model::Currency::from_double_saturated(2.5);
  ASSERT_FALSE(model::write_rate_file(file_path("good.rat"), rec));
  const std::string good = file_bytes("good.rat");
  // Swaps the first three bytes of the good file for another tag and keeps the rest unchanged.
  const auto tagged = [&](const char* tag) { return std::string(tag) + good.substr(3); };
  const char* damaged = "This File is Either Damaged or the Wrong Type...It Cannot Be Opened";
  const char* newer =
      "This File Was Created With a Newer Version of Pellavan--You Must Update to the Current "
      "Revision to Open";
  struct Row {
    const char* name;
    std::string bytes;
    const char* message;  // nullptr: opened
  };
  // Extra bytes after a full record and a lower-case tag still open. An empty, truncated or random
  // file, or one with another tag, is refused as damaged, and the "KV3" tag is refused as newer.
  const Row rows[] = {
      {"empty", "", damaged},
      {"truncated", good.substr(0, 1000), damaged},
      {"over-long", good + std::string(100, 'x'), nullptr},
      {"random", std::string(2708, '\x9c'), damaged},
      {"project tag", tagged("KQ7"), damaged},
      {"newer", tagged("KV3"), newer},
      {"lower case", tagged("kv2"), nullptr},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    write_file("test.rat", r.bytes);
    RatesWindow& w = shown_rates_window();
    // Snapshot of the shown texts before opening, used to prove a refusal changed nothing.
    const std::vector<std::string> before = rate_texts();
    messages.clear();
    dialog_answers.push_back(QString::fromStdString(file_path("test.rat")));
    w.Command1_Click();
    if (r.message != nullptr) {
      EXPECT_TRUE(was_shown(QString::fromUtf8(r.message)));
      EXPECT_EQ(rate_texts(), before);
    } else {
      EXPECT_TRUE(messages.empty());
      EXPECT_EQ(rate_box(6)->text(), "2.500");
    }
    w.Command4_Click();
  }
  // A price no window would accept opens with the window's own refusal of it.
  rec.PropaneWinter = model::Currency::from_double_saturated(634106827533767.94);
  ASSERT_FALSE(model::write_rate_file(file_path("test.rat"), rec));
  RatesWindow& w = shown_rates_window();
  messages.clear();
  dialog_answers.push_back(QString::fromStdString(file_path("test.rat")));
  w.Command1_Click();
  EXPECT_EQ(times_shown(QStringLiteral("One or More Rates Outside of Valid Range of 0 to 10,000")),
            1);
  EXPECT_EQ(rate_box(6)->text(), "2.500");
  w.Command4_Click();
}

}  // namespace
}  // namespace pellavan::app
