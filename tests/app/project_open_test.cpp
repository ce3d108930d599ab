// Projects opened one after another into the project-information window: the shipped sample
// opens without a message; a project whose stored values fail the checks shows its message over
// the window, and the windows show that project's city only, never figures of the one before.
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <functional>
#include <span>

#include "app/loads_windows_fixture.h"
#include "app/program.h"
#include "loads/building_load/building_load_book.h"
#include "model/records/city_rec.h"
#include "model/report_workbook_sheets.h"
#include "program_state/analysis_session.h"
#include "model/project/project_file.h"
#include "model/project/system_kinds.h"
#include "platform/picture_box.h"
#include "tools/data_copy.h"

namespace pellavan::app {
namespace {

namespace fs = std::filesystem;

// What the user sees when a range message comes up.
struct Seen {
  // True only when the window has a native handle and that handle is visible at the moment the
  // message is asked for, so the test can tell that the message stands over a drawn window.
  bool window_on_screen = false;
  QString heating_design;  // lbl97Heating
  QString factor;          // lblCd
  QString gain;            // lblGain
  QString load_caption;    // labelLoad
  // Taken from the picJobInfo picture box at the moment of the message, so a city left over from
  // the project before would show up here.
  QStringList job_panel;   // the main window's
};

class ProjectOpenTest : public testing::LoadsWindowsFixture {
 protected:
  // The path is queued as the next dialog answer before SSCOMMAND2_Click, because the dialog the
  // click raises takes that answer; queuing it after the click would be too late.
  void open(MainWindow& main, const fs::path& file) {
    dialog_answers.push_back(QString::fromStdString(file.string()));
    main.SSCOMMAND2_Click();
  }
  // MetricMode is set in a default dealer record written to Dsetfil.dat, so the display unit comes
  // from the stored option. It is not set directly on the state, and the tests rely on it showing
  // once the next project is opened.
  void set_metric_option() {
    model::DealerRec dealer = testing::default_dealer();
    dealer.MetricMode = "1";
    write_bytes("Dsetfil.dat", model::encode_record(dealer));
  }
};

TEST_F(ProjectOpenTest, ABadProjectAfterTheSampleShowsOnlyItsOwnCity) {
  state->windows.add(program_state::WindowId::ProjectInfo,
                     program_state::make_window<ProjectWindow>);
  // The data directory comes from PELLAVAN_DATA_DIR, so the test needs that variable set.
  const fs::path sample = fs::path(std::getenv("PELLAVAN_DATA_DIR")) / "Sample Project.pvn";
  model::ProjectRead read = model::read_project_file(sample);
  ASSERT_EQ(read.status, model::ProjectReadStatus::kOk);
  // The bad project is the sample with two fields changed: city 4 and a hot-water temperature of
  // 140, which the window's checks refuse.
  model::ProjectRec bad = read.record;
  bad.Loads_CityId = 4;  // Springfield, IL: heating design 0 F
  bad.Loads_DhwTemp = 140;
  // The tests take a false return from write_project_file as a write without error.
  ASSERT_FALSE(model::write_project_file(program_folder() / "bad.pvn", bad));

  MainWindow& main = loaded_window();
  ProjectWindow* shown = nullptr;
  std::vector<Seen> seen;
  // Answering No to the save question keeps the sample from being saved when the next project is
  // opened over it.
  answers[testing::kSaveQuestion] = platform::MessageResult::No;
  // Runs on each message before the stored answers. It records a snapshot only for a "Range
  // Violation" message once the project window is known, then returns nullopt so the message is
  // still handled as usual.
  answer_first = [&](const platform::MessageRequest& m) -> std::optional<platform::MessageResult> {
    if (shown == nullptr || m.title != "Range Violation") return std::nullopt;
    const auto text = [shown](const char* label) { return shown->form().label(label)->text(); };
    seen.push_back({shown->windowHandle() != nullptr && shown->windowHandle()->isVisible(),
                    text("lbl97Heating"), text("lblCd"), text("lblGain"), text("labelLoad"),
                    main.form().picture("picJobInfo")->printed_lines()});
    return std::nullopt;
  };
  // On the first showing no snapshot exists yet, so Done is pressed and the sample is taken. After
  // the bad project's range message, seen holds one entry, so Escape closes the window instead.
  on_modal["Form3"] = [&](QDialog& d) {
    shown = &dynamic_cast<ProjectWindow&>(d);
    d.show();
    // Processing events lets the shown window get drawn before any message can come up over it.
    QCoreApplication::processEvents();
    if (seen.empty())
      shown->Done_Click();
    else
      QTest::keyClick(&d, Qt::Key_Escape);
    return d.result();
  };

  open(main, sample);
  // gtest evaluates the streamed text only when the expectation fails, so messages.front() is read
  // only when messages is not empty.
  EXPECT_TRUE(messages.empty()) << qPrintable(messages.front().text);
  EXPECT_TRUE(main.form().picture("picJobInfo")->printed_lines().join("|").contains("St. Louis"));

  // The metric option is written before the bad project opens, so its window shows kW and degrees
  // C; the heating design then reads -18.0.
  set_metric_option();
  open(main, program_folder() / "bad.pvn");
  ASSERT_EQ(seen.size(), 1u);
  const Seen& s = seen.front();
  EXPECT_TRUE(s.window_on_screen) << "the message stands over the drawn window";
  EXPECT_EQ(s.heating_design, "-18.0");
  // An empty factor shows it was not computed for this project and was not carried over from the
  // sample's window.
  EXPECT_EQ(s.factor, "") << "not computed: empty, not the sample's";
  EXPECT_EQ(s.gain, "");
  EXPECT_EQ(s.load_caption, "Load kW");
  EXPECT_TRUE(s.job_panel.join("|").contains("Springfield"));
  EXPECT_FALSE(s.job_panel.join("|").contains("St. Louis"));
  EXPECT_TRUE(was_shown("Hot Water Temp Outside of Valid Range of 49C - 58C"));
  EXPECT_FALSE(shown->isVisible()) << "Escape closes it";
  EXPECT_TRUE(main.form().picture("picJobInfo")->printed_lines().join("|").contains("Springfield"));
}

// A project whose city the city file lacks, opened after one whose city it holds, lists and
// chooses no city: Done asks for one as on a fresh start, and Save writes the project's own id.
TEST_F(ProjectOpenTest, AProjectWithoutItsCityKeepsNoCityOfTheOneBefore) {
  // city_before is the city id of the project opened first. Once a row sets metric, the option
  // file keeps it for the rows after.
  struct Row {
    const char* name;
    model::Int16 city_before;
    bool metric;
  };
  const Row rows[] = {{"after the sample in St. Louis", 7, false},
                      {"after a Winnipeg job, metric", 5, true}};
  state->windows.add(program_state::WindowId::ProjectInfo,
                     program_state::make_window<ProjectWindow>);
  // Every .CEA file is copied into the data folder, overwriting what is there, so the city file
  // and the other catalogues are the built ones.
  for (const auto& built : fs::directory_iterator(std::getenv("PELLAVAN_DATA_DIR")))
    if (built.path().extension() == ".CEA")  // the loops the comparison rows name
      fs::copy_file(built.path(), data_folder() / built.path().filename(),
                    fs::copy_options::overwrite_existing);
  const fs::path sample = fs::path(std::getenv("PELLAVAN_DATA_DIR")) / "Sample Project.pvn";
  const model::ProjectRead read = model::read_project_file(sample);
  ASSERT_EQ(read.status, model::ProjectReadStatus::kOk);
  MainWindow& main = loaded_window();
  QString listed;
  int cities = -1;
  bool stays = false;
  // Records what the window lists, then clicks Command1. If the window is still visible
  // afterwards, Done refused it, and Escape is sent so the modal can return.
  on_modal["Form3"] = [&](QDialog& d) {
    d.show();
    QCoreApplication::processEvents();
    auto& w = dynamic_cast<ProjectWindow&>(d);
    listed = w.city_text();
    cities = w.form().get<QListWidget>("comboCity")->count();
    QTest::mouseClick(w.form().button("Command1"), Qt::LeftButton);
    stays = d.isVisible();
    if (stays) QTest::keyClick(&d, Qt::Key_Escape);
    return d.result();
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    if (r.metric) set_metric_option();
    model::ProjectRec project = read.record;
    project.Loads_CityId = r.city_before;
    ASSERT_FALSE(model::write_project_file(program_folder() / "before.pvn", project));
    // The same record is saved again under id 999, a city the city file lacks.
    project.Loads_CityId = 999;
    ASSERT_FALSE(model::write_project_file(program_folder() / "lost.pvn", project));
    answers[testing::kSaveQuestion] = platform::MessageResult::No;
    open(main, program_folder() / "before.pvn");
    // If the project opened first were refused, the second open would not start from a project
    // that had its city.
    ASSERT_FALSE(stays) << "Done takes the project before";
    // Clearing the messages here means was_shown only sees what the lost project raised.
    messages.clear();
    open(main, program_folder() / "lost.pvn");
    EXPECT_TRUE(stays) << "Done refuses";
    EXPECT_EQ(listed, "");
    EXPECT_EQ(cities, 0);
    EXPECT_TRUE(was_shown("You Must! Select a City"));
    // Now Save is answered Yes, so mnuSave_Click writes lost.pvn. The read-back shows its own id
    // 999 and not city_before.
    answers[testing::kSaveQuestion] = platform::MessageResult::Yes;
    main.mnuSave_Click();
    EXPECT_EQ(model::read_project_file(program_folder() / "lost.pvn").record.Loads_CityId, 999);
    // No " City:" line means the job panel names no city, not even the one before.
    EXPECT_FALSE(main.form().picture("picJobInfo")->printed_lines().join("|").contains(" City:"));
  }
}

// Opened after the sample, a project's loads and minimum backup heat are its own before any
// window shows them, also when its project window is left with Escape; a project whose loads
// fail gives the load message at Reports instead of a report.
TEST_F(ProjectOpenTest, AnOpenedProjectsLoadsAreItsOwn) {
  struct Row {
    const char* name;
    model::Int16 city;
    model::Int32 heat_load;
    model::Int16 dhw_temp;  // 140: refused by the window's checks
    model::Int16 heat_delta_t;
    // valid is what Calc_Project_Loads reports for the project alone.
    bool valid;
  };
  const Row rows[] = {
      {"Atlanta, with a range message", 2, 40000, 140, 65, true},
      {"Houston", 16, 38000, 130, 65, true},
      {"Miami, with a heating difference of 0 that cannot be balanced", 35, 80000, 130, 0, false}};
  state->windows.add(program_state::WindowId::ProjectInfo,
                     program_state::make_window<ProjectWindow>);
  const fs::path sample = fs::path(std::getenv("PELLAVAN_DATA_DIR")) / "Sample Project.pvn";
  model::ProjectRead read = model::read_project_file(sample);
  ASSERT_EQ(read.status, model::ProjectReadStatus::kOk);
  MainWindow& main = loaded_window();
  answers[testing::kSaveQuestion] = platform::MessageResult::No;
  // Done is pressed only for the sample. The second project is left with Escape, so its loads must
  // already be in place from opening it and not from Done.
  bool first = true;
  on_modal["Form3"] = [&](QDialog& d) {
    d.show();
    QCoreApplication::processEvents();
    if (first)
      dynamic_cast<ProjectWindow&>(d).Done_Click();
    else
      QTest::keyClick(&d, Qt::Key_Escape);
    return d.result();
  };
  // The expected text is the load message and its advice joined by a blank line.
  const QString load_message = QString::fromStdString(
      std::string(loads::kLoadsInvalidMessage) + "\n\n" + std::string(loads::kLoadsInvalidAdvice));
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    first = true;
    open(main, sample);
    model::ProjectRec project = read.record;
    project.Loads_CityId = r.city;
    project.Loads_HeatLoad = r.heat_load;
    project.Loads_DhwTemp = r.dhw_temp;
    project.Loads_HeatDeltaT = r.heat_delta_t;
    ASSERT_FALSE(model::write_project_file(program_folder() / "other.pvn", project));
    first = false;
    open(main, program_folder() / "other.pvn");
    // The same project calculated alone.
    model::ModelState alone;
    alone.program_folder = program_folder();
    alone.ProjectRec = state->model.ProjectRec;
    sheet::Book book = loads::make_building_load_book();
    sheet::BookControl control{book};
    model::LoadCalcState expected;
    EXPECT_EQ(loads::Calc_Project_Loads(alone, control, expected, {}).valid(), r.valid);
    const model::LoadCalcState& got = state->analysis().loads();
    EXPECT_EQ(state->model.ProjectRec.Loads_CityId, r.city);
    EXPECT_EQ(got.AnnHtg, expected.AnnHtg);
    EXPECT_EQ(got.BldgBalPt, expected.BldgBalPt);
    EXPECT_EQ(got.IntGains, expected.IntGains);
    EXPECT_EQ(got.MinBackupHeat, expected.MinBackupHeat);
    // The Miami row's heating difference of 0 gives no positive minimum backup heat and an invalid
    // result, while the other rows give both.
    EXPECT_EQ(got.MinBackupHeat > 0, r.valid);
    if (r.valid) continue;
    messages.clear();
    main.btnReport_Click();  // refused at once: no report runs
    EXPECT_TRUE(was_shown(load_message));
  }
}

// A project whose city gives no climate the analysis can run on is told so once, by its cause,
// as it opens, and never as loads the workbook refused; Reports fills, and the Project Report
// names the cause in place of every system.
TEST_F(ProjectOpenTest, ACityOfNoClimateIsToldOnceByItsCauseAndReported) {
  struct Row {
    const char* name;
    model::Int16 city;
    std::function<void(model::CityRec&)> damage;  // Citydata.CEA record 7
    QString told;
    const char* option;
  };
  const Row rows[] = {
      {"a city id the file does not hold", 999, [](model::CityRec&) {},
       "The Project's City is Not in the City File...Please Select a City",
       "Citydata.CEA Record 999 Is Missing"},
      {"a city of no hours", 7,
       [](model::CityRec& c) {
         // Setting bins 1 through 30 to zero leaves the city with no weather hours.
         for (int bin = 1; bin <= 30; ++bin) c.WeatherData(bin) = model::Currency{};
       },
       "The Project's City, St. Louis, MO, Holds No Weather Hours...Please Select "
       "Another City",
       "St. Louis, MO Holds No Weather Hours"},
      {"a city of a heating design temperature of 900 F", 7,
       [](model::CityRec& c) { c.WeatherData(31) = model::Currency::from_double_saturated(900); },
       "The Project's City, St. Louis, MO, Holds a Heating Design Temperature of 900 F, "
       "Which Is Out of Range...Please Select Another City",
       "St. Louis, MO Is Damaged"},
  };
  register_windows(*state);
  for (const auto& built : fs::directory_iterator(std::getenv("PELLAVAN_DATA_DIR")))
    if (built.path().extension() == ".CEA")  // every catalogue the fill reads
      fs::copy_file(built.path(), data_folder() / built.path().filename(),
                    fs::copy_options::overwrite_existing);
  const QString load_message = QString::fromStdString(
      std::string(loads::kLoadsInvalidMessage) + "\n\n" + std::string(loads::kLoadsInvalidAdvice));
  const fs::path cities = data_folder() / "Citydata.CEA";
  // Each row starts from these intact bytes, so damage from one row never carries into the next.
  const auto intact = pellavan::testing::DataCopy::read_all(cities);
  MainWindow& main = loaded_window();
  answers[testing::kSaveQuestion] = platform::MessageResult::No;
  const Row* row = nullptr;
  int told_at_showing = 0;
  int messages_at_showing = 0;
  bool open_after_done = false;
  on_modal["Form3"] = [&](QDialog& d) {
    d.show();
    QCoreApplication::processEvents();
    told_at_showing = times_shown(row->told);
    // Save-question messages are taken out of the count, so 1 means the cause was the only other
    // message shown.
    messages_at_showing = static_cast<int>(messages.size()) - times_shown(testing::kSaveQuestion);
    dynamic_cast<ProjectWindow&>(d).Done_Click();
    open_after_done = d.isVisible();
    QTest::keyClick(&d, Qt::Key_Escape);
    return d.result();
  };
  std::vector<std::string> options;
  // Reads column 3 of rows 39 to 41 of the report's project sheet as the option names and expects
  // the cost columns H to M empty on those rows. Accepting returns the modal at once.
  on_modal["Form5"] = [&](QDialog&) {
    sheet::view::SpreadsheetControl& report = state->analysis().F1Book1();
    report.ActiveSheet(model::kPrsSheet);
    for (int line = 39; line <= 41; ++line) {
      options.push_back(report.GetCellText(line, 3));
      for (int col = 8; col <= 13; ++col)  // H:M, the costs
        EXPECT_EQ(report.GetCellText(line, col), "") << line << ", " << col;
    }
    return static_cast<int>(QDialog::Accepted);
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    row = &r;
    auto bytes = intact;
    // The file is walked one record at a time, kFileSize bytes apart. Only the record whose Id is
    // 7 is damaged, and it is encoded back into its own span of bytes.
    for (std::size_t at = 0; at < bytes.size(); at += model::CityRec::kFileSize) {
      const auto image = std::span(bytes).subspan(at, model::CityRec::kFileSize);
      auto city = model::decode_record<model::CityRec>(image);
      if (city.Id != 7) continue;
      r.damage(city);
      model::encode_record(city, image);
    }
    pellavan::testing::DataCopy::write_all(cities, bytes);
    // The new project starts from the one currently loaded, so rows after the first build on the
    // state the row before left.
    model::ProjectRec project = state->model.ProjectRec;
    project.Loads_CityId = r.city;
    // A third system of type Elec makes three compared columns, the three option lines the report
    // handler reads.
    project.System3_Type = model::code_of(model::SystemType::Elec);  // three systems compared
    ASSERT_FALSE(model::write_project_file(program_folder() / "no climate.pvn", project));
    messages.clear();
    open(main, program_folder() / "no climate.pvn");
    EXPECT_EQ(told_at_showing, 1) << "told once as it opens";
    EXPECT_EQ(messages_at_showing, 1) << "and nothing else";
    EXPECT_TRUE(open_after_done) << "Done keeps the window open on a city of no climate";
    EXPECT_FALSE(was_shown(load_message));
    messages.clear();
    main.btnReport_Click();
    // The timer tick is called by hand after Reports, so the report fill runs before the messages
    // are checked.
    main.Timer1_Timer();
    EXPECT_FALSE(was_shown(r.told)) << "Reports is no refusal: the fill names it";
    EXPECT_FALSE(was_shown(load_message));
    ASSERT_FALSE(messages.empty());  // no system has results to be wrong
    EXPECT_TRUE(messages.back().text.startsWith("No results are shown."))
        << messages.back().text.toStdString();
    // The project's columns: Geo A, the furnace and the heat pump.
    EXPECT_EQ(options, (std::vector<std::string>{"Geo A: " + std::string(r.option),
                                                 "Furnace/Boiler: " + std::string(r.option),
                                                 "Heat Pump: " + std::string(r.option)}));
    // Cleared so the next row's report lines are compared on their own.
    options.clear();
  }
}

}  // namespace
}  // namespace pellavan::app
