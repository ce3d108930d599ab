// Every report page of the sample project, in both unit systems, drawn as the views draw it:
// nothing blank, and the cells show in their formats (dates, money with and without the dollar
// sign, the currency label of the metric copies); the units of the settings file of the program
// folder; and every figure of a large shop's pages printed whole.
#include <gtest/gtest.h>

#include <QColor>
#include <map>
#include <regex>
#include <string>

#include <QTemporaryDir>

#include "model/project/dealer_file.h"
#include "model/project/project_file.h"
#include "poppler_tools.h"
#include "reportshot/print_pages.h"
#include "reportshot/sample_book.h"
#include "sheet/address.h"
#include "sheet_view/cell_display.h"
#include "sheet_view/render.h"
#include "sheet_view/spreadsheet_control.h"
#include "tools/data_copy.h"

namespace pellavan::reportshot {
namespace {

struct Shown {
  std::string_view page;
  const char* cell;
  const char* pattern;  // what the cell shows, as a regular expression
};

// Cells of the imperial copies, then of the metric copies.
constexpr Shown kImperial[] = {
    {"title_page", "H2", "PELLAVAN® HVAC SYSTEM ANALYSIS"},
    {"title_page", "H45", "5/30/96"},
    {"project_report", "H2", "5/30/96"},
    {"project_report", "M51", R"(\d{1,2}/\d{1,2}/\d\d)"},
    {"project_report", "E22", "80,000"},
    {"project_report", "H39", R"(\$[0-9,]+)"},
    {"project_report", "L39", R"(\$\d,\d{3})"},
    {"project_report", "L47", "1.300"},
    {"project_comparison_graph", "C4", "System Comparison Graph"},
    {"furnace_summary", "C4", "System Summary"},
    {"furnace_summary", "I2", "5/30/96"},
    {"furnace_summary", "N40", R"(\$\d,\d{3} )"},  // room for a bracket
    {"heat_pump_summary", "N48", R"(\$\d,\d{3} )"},
    {"heat_pump_summary", "E15", R"(\d\.\d\d)"},
    {"geo_t_summary", "F16", R"(\d+%)"},
    {"geo_a_summary", "C19", "Geothermal Source"},
    {"geo_a_bin_graph", "C4", "Bin Analysis Graph"},
};
constexpr Shown kMetric[] = {
    {"project_report", "V2", "5/30/96"},
    {"project_report", "S22", "23.44"},
    {"project_report", "S23", "36.1"},
    {"project_report", "V38", R"(\$ CND )"},  // six characters as stored
    {"project_report", "V39", "[0-9,]+"},
    {"project_report", "Y47", "per m3"},
    {"furnace_summary", "AB40", R"(\d,\d{3})"},
    {"furnace_summary", "AC40", R"(\$ CND )"},
    {"furnace_summary", "U12", "kW"},
    {"geo_t_summary", "AB56", "[0-9,]+"},
    {"geo_t_summary", "U31", "Deg C"},
};

class ReportPagesRenderTest : public ::testing::TestWithParam<bool> {};

bool blank(const QImage& image) {
  for (int y = 0; y < image.height(); y += 2) {
    for (int x = 0; x < image.width(); x += 2) {
      if (QColor(image.pixel(x, y)) != QColor(Qt::white)) return false;
    }
  }
  return true;
}

TEST_P(ReportPagesRenderTest, EveryPageDrawsItsCellsInTheirFormats) {
  const bool metric = GetParam();
  const sheet::Book book = filled_project(PELLAVAN_BUILT_PROGRAM_FOLDER,
                                          sample_file(PELLAVAN_BUILT_PROGRAM_FOLDER), metric);
  std::map<std::string, std::string, std::less<>> shown;  // "page!A1" -> drawn text
  for (const ReportPage& page : kReportPages) {
    SCOPED_TRACE(std::string(page.file));
    ASSERT_TRUE(book.used_range(page.sheet - 1).has_value()) << "the sheet is empty";
    const sheet::view::RenderedBlock drawn =
        sheet::view::render_block(book, page.sheet - 1, page_block(page, metric));
    EXPECT_FALSE(drawn.image.isNull());
    EXPECT_FALSE(blank(drawn.image));
    EXPECT_FALSE(drawn.texts.empty());
    for (const auto& t : drawn.texts) {
      shown[std::string(page.file) + "!" + sheet::format_a1(t.cell.row, t.cell.col)] =
          t.text.toStdString();
    }
  }
  for (const Shown& s :
       metric ? std::span<const Shown>(kMetric) : std::span<const Shown>(kImperial)) {
    const std::string key = std::string(s.page) + "!" + s.cell;
    SCOPED_TRACE(key);
    const auto it = shown.find(key);
    ASSERT_NE(it, shown.end()) << "not drawn";
    EXPECT_TRUE(std::regex_match(it->second, std::regex(s.pattern))) << it->second;
  }
}

// What a page shows of one cell, drawn as the view draws it.
std::string drawn(const sheet::Book& book, std::string_view page_name, bool metric,
                  const char* a1) {
  for (const ReportPage& page : kReportPages) {
    if (page.file != page_name) continue;
    const sheet::view::RenderedBlock shown =
        sheet::view::render_block(book, page.sheet - 1, page_block(page, metric));
    const sheet::CellPos at = *sheet::parse_a1(a1);
    for (const auto& t : shown.texts)
      if (t.cell.row == at.row && t.cell.col == at.col) return t.text.toStdString();
  }
  return "(not drawn)";
}

// A dealer in the metric display who keeps deg F and Btu/h, set in the settings file: the
// operating report of Geo T names those units over its figures.
TEST(ReportSettingsTest, ThePagesFollowTheSettingsFilesUnitOptions) {
  pellavan::testing::DataCopy folder(std::filesystem::path(PELLAVAN_BUILT_PROGRAM_FOLDER) / "Data");
  model::DealerRec dealer;
  dealer.MetricMode = "1";
  dealer.UseDegF = "1";
  dealer.UseBtuh = "1";
  ASSERT_FALSE(model::write_dealer_file(folder.folder, dealer));
  const FilledProject filled = fill_project(folder.folder, sample_file(folder.folder), false);
  EXPECT_TRUE(filled.display.units.metric);
  const struct {
    const char* cell;
    const char* shown;
  } rows[] = {{"EE10", "Deg F"}, {"EI10", "Deg F"}, {"EG10", "kBtuh"},
              {"EK10", "kBtuh"}, {"EE11", "112.0"}, {"EE27", "32.0"}};
  for (const auto& row : rows)
    EXPECT_EQ(drawn(filled.book, "geo_t_operating_report", true, row.cell), row.shown) << row.cell;
}

// A Winnipeg shop of 999,999 Btu/h on one Geo T unit with electricity at $0.30 a kWh: its
// auxiliary heating passes $100,000 a year, and every figure of every page prints whole, as the
// view shows it.
TEST_P(ReportPagesRenderTest, EveryFigureOfALargeShopPrintsWhole) {
  const bool metric = GetParam();
  const std::filesystem::path folder = PELLAVAN_BUILT_PROGRAM_FOLDER;
  model::ProjectRec shop = open_project(sample_file(folder));
  shop.Loads_CityId = 5;  // Winnipeg
  shop.Loads_HeatLoad = 999999;
  shop.Loads_HeatDeltaT = 85;
  shop.System1_Type = 6;  // Geo T
  shop.GeoT_UnitId = 4;
  for (model::Currency model::ProjectRec::*rate :
       {&model::ProjectRec::Rates_GeoElecSummer, &model::ProjectRec::Rates_GeoElecWinter,
        &model::ProjectRec::Rates_HeatPumpElecSummer, &model::ProjectRec::Rates_HeatPumpElecWinter,
        &model::ProjectRec::Rates_FossilElecSummer, &model::ProjectRec::Rates_FossilElecWinter})
    shop.*rate = model::Currency::from_double(0.30);
  QTemporaryDir dir;
  const std::filesystem::path file = dir.filePath("shop.pvn").toStdString();
  ASSERT_FALSE(model::write_project_file(file, shop));
  FilledProject filled = fill_project(folder, file, metric);
  ASSERT_TRUE(filled.fill.usable());
  // The Geo T bin report's year of auxiliary heating, as the view shows it.
  const sheet::CellPos aux{24, 40, *sheet::column_from_name(metric ? "DL" : "CX")};
  const std::string aux_cost = sheet::view::display_of(filled.book, aux).text;
  ASSERT_GT(filled.book.cell_value(aux).as_number(), 100000);
  sheet::view::SpreadsheetControl control;
  control.hold_book(std::move(filled.book));
  const std::filesystem::path pdf = dir.filePath("pages.pdf").toStdString();
  print_pages(control, pdf, metric, false);
  const auto text =
      pellavan::testing::run_poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
  if (!text) GTEST_SKIP() << "poppler-utils are not installed: the PDF was not checked";
  EXPECT_FALSE(text->contains("##")) << text->toStdString();
  EXPECT_TRUE(text->contains(QString::fromStdString(aux_cost))) << aux_cost;
}

INSTANTIATE_TEST_SUITE_P(UnitSystems, ReportPagesRenderTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) {
                           return p.param ? "metric" : "imperial";
                         });

}  // namespace
}  // namespace pellavan::reportshot
