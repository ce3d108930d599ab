// The texts of the report pages stay texts: every Loads cell a report sheet reads is either one
// of the few number, date and flag cells, or comes from a text field that the filler writes so
// that it stays text, and the pages then show it exactly as entered, "036" and "1/2/03" included.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "filler_fixture.h"
#include "sheet/formula/parser.h"
#include "workbook/filler/degree_words.h"
#include "workbook/filler/fill_steps.h"
#include "workbook/report_sheets.h"

namespace pellavan::workbook {
namespace {

// The Loads cells of numbers, dates, codes, flags and formulas that report sheets read.
const std::set<std::string> kNumberCells = {"A1",  "A17", "A30", "A31", "A32", "A35", "B37", "B38",
                                            "B40", "C3",  "C4",  "C9",  "C10", "C11", "C12", "C13",
                                            "C14", "C15", "C16", "C17", "C18", "C20", "C21", "C22",
                                            "C23", "C24", "C30", "C31", "C32"};

// The report sheets whose formulas are scanned for Loads references. These numbers count from one,
// so each is lowered by one before it indexes the book.
constexpr int kReportSheets[] = {kPrtSheet, kPrsSheet, kGasSheet, kGbsSheet, kAasSheet, kFusSheet,
                                 kGaqSheet, kGbqSheet, kAaqSheet, kFuqSheet, kPrgSheet, kGagSheet,
                                 kGbgSheet, kAagSheet, kFugSheet, kGtsSheet, kGtqSheet, kGtgSheet};

// Puts strings in the project's text fields that a spreadsheet would readily take as numbers,
// dates, exponents or zero-padded codes ("036", "1/2/03", "1E5", "-0.0", "0.50"). Any cell that
// turns one of them into a number shows up as a changed text.
class ReportTextsTest : public testing::FillerTest {
 protected:
  // Some fields are left empty (Dealer_City, Client_City, the city record's City) to cover a field
  // with no text at all.
  ReportTextsTest() {
    model::ProjectRec& p = model.ProjectRec;
    p.Dealer_Name = "036";
    p.Dealer_Address = "1/2/03";
    p.Dealer_City = "";
    p.Dealer_State = "12";
    p.Dealer_Zip = "0042";
    p.Dealer_Phone = "5550100";
    p.Dealer_Fax = "1E5";
    p.Dealer_Notes = "-12";
    p.Dealer_Contact = "0.50";
    p.Dealer_CellPhone = "007";
    p.Dealer_Email = "3/4/05";
    p.Client_Name = "1.5";
    p.Client_Address = "12/31/99";
    p.Client_City = "";
    p.Client_State = "7";
    p.Client_Zip = "08540";
    p.Client_HomePhone = "0123";
    p.Client_WorkPhone = "2E3";
    p.Client_CellPhone = "00";
    p.Client_Email = "1/1/2000";
    p.Client_Notes = "-0.0";
    p.Project_Title = "1/2/03";
    p.Project_Number = "036";
    p.Project_Notes = "0042";
    p.System1_Description = "2/3/04";
    p.System2_Description = "010";
    p.System3_Description = "4.50";
    p.System1_Type = 1;
    p.System2_Type = 2;
    p.System3_Type = 4;
    p.Loads_CoolLoad = 45000;
    p.Loads_SensibleLoad = 38250;
    // With City empty and State "1", PRS!E28 is expected to show ", 1" in the second test.
    model.CityRec.City = "";
    model.CityRec.State = "1";
    // A year-like title, expected back unchanged as "2024" in PRS!C49.
    ctx.ProjectFileTitle = "2024";
    model.MetricFlag(model::kMetricDisplay) =
        -1;  // the currency label is written in metric mode only
    // Shown on the report pages as "007   ", with trailing spaces after the label.
    model.CurrencyLabel = "007";
  }
};

// Gathers every Loads cell that a formula on any report sheet references. Each cell outside
// kNumberCells must then be one the fill wrote, marked as kept as text.
TEST_F(ReportTextsTest, EveryTextTheReportsReadIsWrittenAsText) {
  fill_loads(ctx);
  sheet::ParseContext context;
  context.find_sheet = [&](std::string_view name) { return book.find_sheet(name); };
  std::set<std::string> read;
  for (const int number : kReportSheets) {
    // Turns the one-based sheet number into the book's index.
    const int s = number - 1;
    const auto used = book.used_range(s);
    ASSERT_TRUE(used) << book.sheet(s).name();
    for (int r = used->first_row; r <= used->last_row; ++r) {
      for (int c = used->first_col; c <= used->last_col; ++c) {
        const auto formula = book.cell_formula({s, r, c});
        if (!formula) continue;
        // The origin must be set before parsing, so that relative references resolve against this
        // formula's own cell in to_abs below.
        context.origin = {s, r, c};
        const auto parsed = sheet::parse_formula(*formula, context);
        // Only single-cell references are gathered here, and only those on the Loads sheet (its
        // one-based number lowered by one).
        for (const sheet::CellRef& ref : std::get<sheet::Ast>(parsed).refs) {
          if (ref.sheet != kLoadsSheet - 1) continue;
          const auto at = ref.to_abs(context.origin);
          read.insert(sheet::format_a1(at->row, at->col));
        }
      }
    }
  }
  // The set holds A1 strings, so a Loads cell read by several formulas is checked once.
  for (const std::string& cell : read) {
    if (kNumberCells.count(cell)) continue;
    SCOPED_TRACE(cell);
    const auto w = written(kLoadsSheet, cell);
    // An empty optional means the fill left this cell unwritten.
    ASSERT_TRUE(w) << "the reports read a cell the fill does not write";
    EXPECT_TRUE(w->kept_as_text);
    // An empty field only has to be marked kept-as-text. The value kind of its cell is checked
    // only when there is text.
    if (!w->text.empty()) {
      EXPECT_TRUE(value(kLoadsSheet, cell).is_text());
    }
  }
}

// After the fill and a recalculation, each listed report cell must hold text equal to what was
// entered. Joined cells keep their parts' leading zeros: PRT!H42 is Dealer_State "12", two spaces,
// then Dealer_Zip "0042".
TEST_F(ReportTextsTest, ThePagesShowTheTextsAsEntered) {
  fill_loads(ctx);
  // Without the recalculation, the report formulas would not yet reflect the filled Loads values.
  book.recalc();
  struct Row {
    int sheet;
    const char* cell;
    const char* shown;
  };
  const Row rows[] = {
      {kPrtSheet, "H1", "1/2/03"},    {kPrtSheet, "H19", "1.5"},
      {kPrtSheet, "H21", "12/31/99"}, {kPrtSheet, "H22", "7  08540"},
      {kPrtSheet, "H40", "036"},      {kPrtSheet, "H41", "1/2/03"},
      {kPrtSheet, "H42", "12  0042"}, {kPrtSheet, "H44", "0.50"},
      {kPrsSheet, "M1", "1/2/03"},    {kPrsSheet, "D8", "1.5"},
      {kPrsSheet, "D11", "0123"},     {kPrsSheet, "D12", "2E3"},
      {kPrsSheet, "D13", "00"},       {kPrsSheet, "D14", "1/1/2000"},
      {kPrsSheet, "D18", "-0.0"},     {kPrsSheet, "J8", "036"},
      {kPrsSheet, "J11", "5550100"},  {kPrsSheet, "J12", "1E5"},
      {kPrsSheet, "J15", "007"},      {kPrsSheet, "J16", "3/4/05"},
      {kPrsSheet, "J18", "-12"},      {kPrsSheet, "E28", ", 1"},
      {kPrsSheet, "C39", "2/3/04"},   {kPrsSheet, "C40", "010"},
      {kPrsSheet, "C41", "4.50"},     {kPrsSheet, "C48", "036"},
      {kPrsSheet, "C49", "2024"},     {kPrsSheet, "R8", "1.5"},
      {kPrsSheet, "Q48", "036"},      {kGasSheet, "I6", "2/3/04"},
      {kGbsSheet, "I6", "010"},       {kFusSheet, "X6", "4.50"},
      {kGaqSheet, "D1", "2/3/04"},    {kGbqSheet, "M1", "010"},
      {kFuqSheet, "D1", "4.50"},      {kPrgSheet, "R6", "010"},
      {kGagSheet, "N1", "1/2/03"},    {kGtsSheet, "N1", "1/2/03"},
      {kPrsSheet, "V38", "007   "},   {kGasSheet, "AC23", "007   "},
      {kAaqSheet, "P28", "007   "},
  };
  for (const Row& r : rows) {
    // Row sheet numbers count from one, so the name lookup lowers them by one.
    SCOPED_TRACE(book.sheet(r.sheet - 1).name() + "!" + r.cell);
    EXPECT_TRUE(value(r.sheet, r.cell).is_text());
    EXPECT_EQ(text(r.sheet, r.cell), r.shown);
  }
  // The first note line keeps its leading zeros too.
  EXPECT_EQ(text(kPrsSheet, "C44").substr(0, 4), "0042");
}

// A temperature in the notes under the pages: a loop state gone off the rails stays readable.
TEST(DegreeWordsTest, ATemperatureIsWrittenInTheDisplaysUnitToAReadableLength) {
  // degree_words converts to Celsius in the metric display. For example, (212.1 − 32) / 1.8 =
  // 100.0556 is shown as "100.06 Deg C" to two decimals. Huge runaway values come out in six-digit
  // exponent form rather than as long digit strings.
  struct Row {
    const char* name;
    double fahrenheit;
    int decimals;
    bool metric;
    const char* words;
  };
  const Row rows[] = {
      {"a loop beyond boiling", 212.1, 1, false, "212.1 Deg F"},
      {"the same in the metric display", 212.1, 2, true, "100.06 Deg C"},
      {"a loop far below freezing", -3237, 0, false, "-3237 Deg F"},
      {"a loop whose figures ran away", 3.2287940117166e36, 0, false, "3.22879e+36 Deg F"},
      {"the same in the metric display", 3.2287940117166e36, 0, true, "1.79377e+36 Deg C"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Zero-initialised flags mean the imperial display; -1 in kMetricDisplay selects metric.
    model::MetricFlags flags{};
    if (row.metric) flags(model::kMetricDisplay) = -1;
    EXPECT_EQ(degree_words(row.fahrenheit, row.decimals, flags), row.words);
  }
}

}  // namespace
}  // namespace pellavan::workbook
