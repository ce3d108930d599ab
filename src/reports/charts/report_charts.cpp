/*
 * Fills the two charts of the charts window from workbook cells and puts their recorded pictures
 * on the sheets. Fill_BinCharts visits each system kind's graph sheet and reads 30 bin rows into
 * three series; Fill_ComparisonChart reads five costs for three systems from the comparison sheet.
 * Each sets the scale from a maximum cell, fits the axis and then calls Place_ChartPicture, which
 * redraws only when the chart's inputs differ from those last drawn on that sheet.
 * Scale_ChartAxis, Export_ChartPicture and the picture calls choose their chart and sheet by the
 * active sheet, so that sheet must be set first.
 */
#include "reports/charts/report_charts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "model/project/system_kinds.h"
#include "model/report_workbook_sheets.h"
#include "model/text/ascii.h"
#include "model/units/number_text.h"
#include "model/units/rounding.h"
#include "reports/charts/chart_drawing.h"
#include "reports/charts/chart_scale.h"
#include "reports/chosen_systems.h"
#include "sheet_view/picture_cache.h"

namespace pellavan::reports {

namespace {

constexpr int kColR = 18, kColS = 19, kColT = 20, kColU = 21, kColX = 24;
constexpr int kFirstBinRow = 5;
constexpr int kBins = 30;
constexpr int kSystems = 3;
constexpr std::int32_t kWhite = 16777215;
constexpr std::int16_t kValueSet = 1;

constexpr std::array<const char*, 5> kCostCaptions = {"Heating", "Cooling", "Hot Water", "Fan",
                                                      "Total"};

// Appearance of the two charts: white backgrounds and the packed settings they carry.
void set_appearance(Chart& chart, std::int32_t packed_112, std::int32_t packed_110,
                    std::int32_t p49, std::int32_t p8) {
  // Of these settings the drawing reads only 20, the background; the others are kept in the
  // chart's settings.
  chart.Chart_Prop(20, kWhite);
  chart.Chart_Prop(107, 4097, kWhite);
  chart.Chart_Prop(107, 1, 67108864);
  chart.Chart_Prop(112, 1, 4);
  chart.Chart_Prop(112, 16385, packed_112);
  chart.Chart_Prop(110, 1, packed_110);
  chart.Chart_Prop(49, p49);
  chart.Chart_Prop(8, p8);
}

}  // namespace

ReportCharts::ReportCharts(ChartWorkbook workbook, const model::ModelState& model)
    : workbook_(std::move(workbook)), model_(model) {}

// The workbook is captured by reference in the accessor, so it must outlive this object.
ReportCharts::ReportCharts(sheet::BookControl& workbook, const model::ModelState& model)
    : ReportCharts(ChartWorkbook{[&workbook]() -> sheet::BookControl& { return workbook; }, {}},
                   model) {}

ReportCharts::~ReportCharts() = default;

// The window is created on first use and then kept, so both charts keep their settings between
// fills.
ChartsWindow& ReportCharts::Form11() {
  if (!form11_) form11_ = std::make_unique<ChartsWindow>(model_);
  return *form11_;
}

// The cell's text goes through Val and then through Currency, so the number takes that type's
// precision.
double ReportCharts::cell_number(int row, int col) const {
  return model::Currency::from_double_saturated(model::Val(ReportWorkbook().cell_text(row, col)))
      .to_double();
}

// Example: a cell holding -1234.6 gives 1235.
std::int32_t ReportCharts::whole_maximum(int row, int col) const {
  return model::round_to_int32(std::fabs(cell_number(row, col)));
}

void ReportCharts::Fill_BinCharts() {
  Chart& chart = Form11().Chartfx1;
  chart.Chart_SeriesName(0, "System Capacity");
  chart.Chart_SeriesName(1, "Building Load");
  chart.Chart_SeriesName(2, "Weather Hours");
  set_appearance(chart, MakeLong(130, 637), MakeLong(500, 25), 83, 75);
  chart.Chart_Prop(6, 45);
  chart.Chart_Prop(12, 3);

  std::array<double, kBins> GraphTemp{}, GraphHours{}, GraphCapacity{}, GraphLoad{};
  const ChosenSystems compared = ChosenSystems::of(model_.ProjectRec);
  for (const model::SystemKind& graph : model::kSystemKinds) {  // in the order they are drawn
    const int sheet = graph.graph_sheet;
    ReportWorkbook().set_active_sheet(sheet);
    // Captions set here stay for every later value set, so the bin temperatures read from this
    // sheet caption the graphs that follow it.
    const bool captions = sheet == model::kGagSheet;
    if (captions) {
      for (int i = 0; i < kBins; ++i) GraphTemp[i] = cell_number(kFirstBinRow + i, kColR);
      for (int i = 0; i < kBins; ++i)
        chart.Chart_PointCaption(i, model::format_significant(GraphTemp[i], 15));
    }
    // A system the project does not compare has no report to show its graph: it is not drawn,
    // and no graph of an earlier project stays on its sheet.
    if (!compared.has(graph.type)) {
      // Works on the sheet just made active, which also forgets what was drawn there.
      Remove_ChartPicture();
      continue;
    }
    // Scale_ChartAxis picks Chartfx1 here because the active sheet is a graph sheet, not the
    // comparison sheet.
    ChartMax = whole_maximum(11, kColX);
    Scale_ChartAxis();
    for (int i = 0; i < kBins; ++i) {
      const int row = kFirstBinRow + i;
      GraphHours[i] = cell_number(row, kColS);
      GraphCapacity[i] = cell_number(row, kColT);
      GraphLoad[i] = std::fabs(cell_number(row, kColU));
    }
    chart.Chart_BeginValues(kValueSet, kSystems, kBins);
    const std::array<const std::array<double, kBins>*, kSystems> series = {&GraphCapacity,
                                                                           &GraphLoad, &GraphHours};
    for (int s = 0; s < kSystems; ++s) {
      for (int i = 0; i < kBins; ++i) {
        chart.Chart_ActiveSeries(s);
        const double v = (*series[s])[i];
        // A zero bin is left without a value, so nothing is drawn at that point.
        chart.Chart_SeriesValue(i, v == 0 ? kNoValue : v);
      }
    }
    chart.Chart_EndValues(kValueSet);
    Fit_ChartAxis(chart);
    Place_ChartPicture(chart);
    if (workbook_.select_block_start) workbook_.select_block_start();
  }
}

void ReportCharts::Fill_ComparisonChart(std::span<const model::StoredFigure> kept_out) {
  ReportWorkbook().set_active_sheet(model::kPrgSheet);
  Chart& chart = Form11().Chartfx2;
  // Series names come from rows 5 to 7 of column R, trimmed.
  for (int k = 0; k < kSystems; ++k)
    chart.Chart_SeriesName(
        k, std::string(model::trim_blanks(ReportWorkbook().cell_text(5 + k, kColR))));
  for (int p = 0; p < static_cast<int>(kCostCaptions.size()); ++p)
    chart.Chart_PointCaption(p, kCostCaptions[p]);
  set_appearance(chart, MakeLong(160, 505), MakeLong(300, 90), 19, 160);
  chart.Chart_Prop(5, 80);
  chart.Chart_Prop(12, 1);
  ChartMax = whole_maximum(11, kColS);
  Scale_ChartAxis();
  const int points = static_cast<int>(kCostCaptions.size());
  chart.Chart_BeginValues(kValueSet, kSystems, points);
  for (int k = 0; k < kSystems; ++k) {
    for (int p = 0; p < points; ++p) {
      chart.Chart_ActiveSeries(k);
      // Point p of system k is read from column S + p of row 5 + k, covering the five cost
      // captions.
      chart.Chart_SeriesValue(p, cell_number(5 + k, kColS + p));  // a zero cost is drawn as 0
    }
  }
  chart.Chart_EndValues(kValueSet);
  Fit_ChartAxis(chart);
  // No cost to draw: a kept-out row's costs are empty, which the maximum passes over.
  std::vector<std::string> notice;
  // The notice is built only when the maximum cost cell is zero. Messages repeated across kept-out
  // figures appear once, in first-seen order.
  if (cell_number(11, kColS) == 0)
    for (const model::StoredFigure& figure : kept_out)
      if (std::ranges::find(notice, figure.message()) == notice.end())
        notice.push_back(figure.message());
  // Set on every fill, so an empty list clears a notice left by an earlier fill.
  chart.Chart_Notice(std::move(notice));
  Place_ChartPicture(chart);
  if (workbook_.select_block_start) workbook_.select_block_start();
}

void ReportCharts::Scale_ChartAxis() {
  Chart& chart =
      ReportWorkbook().active_sheet() == model::kPrgSheet ? Form11().Chartfx2 : Form11().Chartfx1;
  reports::Scale_ChartAxis(chart, ChartMax);
}

void ReportCharts::Export_ChartPicture() {
  const bool comparison = ReportWorkbook().active_sheet() == model::kPrgSheet;
  Chart& chart = comparison ? Form11().Chartfx2 : Form11().Chartfx1;
  // Sizes in twips: the comparison chart gets a 600 by 613 frame and the bin charts 667 by 667.
  chart.Height = comparison ? 9200 : 10000;
  chart.Width = comparison ? 9000 : 10000;
  // Fonts are built once and reused for every later export.
  if (!fonts_) fonts_ = std::make_unique<ChartFonts>();
  exported_ = sheet::view::encode_recording(draw_chart(chart, *fonts_));
}

// Gathers everything the picture depends on, from the scale maximum and the texts to every shown
// value, the metric flag and the currency label. Two fills with equal inputs therefore draw the
// same picture.
ReportCharts::GraphInputs ReportCharts::inputs_of(const Chart& chart) const {
  GraphInputs in{ChartMax, {chart.title()}, {}, model_.MetricFlag, model_.CurrencyLabel};
  for (int s = 0; s < chart.series_count(); ++s) in.texts.push_back(chart.series_name(s));
  for (int p = 0; p < chart.point_count(); ++p) in.texts.push_back(chart.point_caption(p));
  in.texts.insert(in.texts.end(), chart.notice().begin(), chart.notice().end());
  for (const int limit : {kScaleMin, kScaleMax, kScaleInterval})
    in.numbers.push_back(chart.scale_limit(limit));
  for (int s = 0; s < chart.series_count(); ++s)
    for (int p = 0; p < chart.point_count(); ++p) in.numbers.push_back(chart.value(s, p));
  return in;
}

void ReportCharts::Place_ChartPicture(const Chart& chart) {
  const int active = ReportWorkbook().active_sheet();
  GraphInputs inputs = inputs_of(chart);
  const auto drawn = drawn_from_.find(active);
  std::vector<std::uint8_t>* holder = Form11().holder_of(active);
  // When the inputs are unchanged, the held bytes are reused without redrawing. If the sheet
  // already holds just that picture, nothing changes at all.
  if (drawn != drawn_from_.end() && drawn->second == inputs && holder != nullptr) {
    // active_sheet counts from 1, while book().sheet counts from 0.
    const auto& pictures = ReportWorkbook().book().sheet(active - 1).pictures();
    if (pictures.size() == 1 && pictures[0].data == *holder) return;
    exported_ = *holder;  // the same graph, put back alone
  } else {
    Export_ChartPicture();
  }
  Insert_ChartPicture();
  // Recorded only after the insert, so the next fill of this sheet compares against what is now
  // shown.
  drawn_from_[active] = std::move(inputs);
}

void ReportCharts::Remove_ChartPicture() {
  const int active = ReportWorkbook().active_sheet();
  // Forgetting the inputs makes the next Place_ChartPicture on this sheet redraw rather than
  // reuse.
  drawn_from_.erase(active);
  if (std::vector<std::uint8_t>* holder = Form11().holder_of(active)) holder->clear();
  sheet::Book& book = ReportWorkbook().book();
  sheet::Sheet& sheet = book.sheet(active - 1);
  // The book is touched only when a picture was actually removed.
  if (sheet.pictures().empty()) return;
  sheet.clear_pictures();
  book.touch();
}

void ReportCharts::Insert_ChartPicture() {
  const int active = ReportWorkbook().active_sheet();
  std::vector<std::uint8_t>* holder = Form11().holder_of(active);
  // Without a holder for the sheet, its pictures are still cleared but none is added.
  if (holder) *holder = exported_;
  sheet::Book& book = ReportWorkbook().book();
  sheet::Sheet& sheet = book.sheet(active - 1);
  // Every drawing object goes, so that no picture of an earlier fill stays behind this one.
  sheet.clear_pictures();
  if (holder) {
    const sheet::GridPoint bottom_right =
        active == model::kPrgSheet ? kComparisonBottomRight : kBinGraphBottomRight;
    sheet.add_picture(kGraphTopLeft, bottom_right, *holder, sheet::PictureFormat::kRecorded);
  }
  book.touch();
}

}  // namespace pellavan::reports
