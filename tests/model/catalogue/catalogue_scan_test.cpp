/*
 * Tests the catalogue lookup against equipment files that CatalogueFixture writes into a temporary
 * Data folder. CatalogueScanTest calls find_catalogue_record on SoilData.CEA with one
 * DataFileAccess and one SoilRec buffer that last for the whole test, so a test can check what a
 * second scan does after a first. CatalogueFigureTest makes, for each kind of figure, a closure
 * that writes a file of one record with a single field set and returns the
 * look_up_catalogue_record result. It then probes each range at both ends and just beyond them.
 */
#include "model/catalogue/catalogue_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "model/catalogue/catalogue_fixture.h"
#include "model/catalogue/figure_ranges.h"
#include "model/records/ac_rec.h"
#include "model/records/air_hp_rec.h"
#include "model/records/furnace_rec.h"
#include "model/records/geo_unit_rec.h"
#include "model/records/loop_rec.h"
#include "model/records/soil_rec.h"
#include "model/records/t_unit_rec.h"
#include "model/records/water_heater_rec.h"

namespace pellavan::model {
namespace {

using testing::CatalogueFixture;
using testing::named_record;
using testing::unit_record;
using K = FigureKind;

class CatalogueScanTest : public CatalogueFixture {
 protected:
  // Returns true when the key is found. state and buffer are members, so whatever one scan leaves
  // in them is seen by the next scan in the same test.
  bool scan(Int16 key) {
    return find_catalogue_record(state, program_folder(), "SoilData.CEA", key, buffer);
  }
  void write_soils(std::initializer_list<SoilRec> soils,
                   const std::vector<std::uint8_t>& tail = {}) {
    write_catalogue<SoilRec>("SoilData.CEA", soils, tail);
  }

  // After a scan, the tests read the file path, the record length and the open-file count from
  // here.
  DataFileAccess state;
  SoilRec buffer;
};

// The ids are 4, 2, 2, so the scan stops at the first 2 and returns "Average Rock", not "Second
// Two". It also records the full path and a 320-byte record, and leaves no file open.
TEST_F(CatalogueScanTest, FindsTheFirstRecordWithTheKey) {
  write_soils({named_record<SoilRec>(4, "Clay"), named_record<SoilRec>(2, "Average Rock"),
               named_record<SoilRec>(2, "Second Two")});
  EXPECT_TRUE(scan(2));
  EXPECT_EQ(buffer.Name.trimmed(), "Average Rock");
  EXPECT_EQ(state.DataFilePath, (data_folder() / "SoilData.CEA").string());
  EXPECT_EQ(state.DataRecLen, 320);
  EXPECT_EQ(state.files.open_count(), 0u);
}

TEST_F(CatalogueScanTest, FindsTheLastRecord) {
  write_soils({named_record<SoilRec>(1, "Sand"), named_record<SoilRec>(9, "Granite")});
  EXPECT_TRUE(scan(9));
  EXPECT_EQ(buffer.Name.trimmed(), "Granite");
}

// A miss does not leave the last record read in the buffer; the buffer ends equal to a default
// SoilRec.
TEST_F(CatalogueScanTest, AKeyInNoRecordIsNotFoundAndLeavesAnEmptiedRecord) {
  write_soils({named_record<SoilRec>(1, "Sand"), named_record<SoilRec>(9, "Granite")});
  EXPECT_FALSE(scan(5));
  EXPECT_EQ(buffer, SoilRec{});
}

TEST_F(CatalogueScanTest, AnEmptyFileFindsNothing) {
  write_soils({});
  // The buffer is filled first, with the very id asked for, to show that an empty file still
  // clears it.
  buffer = named_record<SoilRec>(3, "Held");
  EXPECT_FALSE(scan(3));
  EXPECT_EQ(buffer, SoilRec{});
}

// The buffer already holds id 3, so the lookup answers found without reading the file. The name
// stays "Held" rather than becoming "On file".
TEST_F(CatalogueScanTest, TheIdIsTestedBeforeTheFirstRead) {
  write_soils({named_record<SoilRec>(3, "On file")});
  buffer = named_record<SoilRec>(3, "Held");
  EXPECT_TRUE(scan(3));
  EXPECT_EQ(buffer.Name.trimmed(), "Held");  // nothing read
}

// A default buffer has id 0, so a scan for 0 matches the buffer itself. It returns true even
// though the file holds no record 0.
TEST_F(CatalogueScanTest, IdZeroOfANeverFilledBufferIsFoundWithoutReading) {
  write_soils({named_record<SoilRec>(3, "On file")});
  EXPECT_TRUE(scan(0));
  EXPECT_EQ(buffer, SoilRec{});
}

// After the scan for 2 the buffer holds id 2. The scan for 1 must go back to the file, and the
// name changes to "Sand".
TEST_F(CatalogueScanTest, AFoundRecordIsReadAgainAfterAnotherKey) {
  write_soils({named_record<SoilRec>(1, "Sand"), named_record<SoilRec>(2, "Rock")});
  EXPECT_TRUE(scan(2));
  EXPECT_TRUE(scan(1));
  EXPECT_EQ(buffer.Name.trimmed(), "Sand");
}

TEST_F(CatalogueScanTest, ARecordPartlyInsideTheFileCountsAsTheEnd) {
  // The third record holds only its id (7) and two bytes of its name.
  write_soils({named_record<SoilRec>(1, "Sand"), named_record<SoilRec>(2, "Rock")},
              {7, 0, 'W', 'e'});
  // Only four bytes of the record with id 7 follow the two whole records. Those bytes are not
  // taken as a match, and the buffer is emptied.
  EXPECT_FALSE(scan(7));
  EXPECT_EQ(buffer, SoilRec{});
  // The partial record leaves the state usable: a later scan still finds a whole record.
  EXPECT_TRUE(scan(2));
}

TEST_F(CatalogueScanTest, AMissingCatalogueEndsTheProgram) {
  // No file was written, so the scan throws DataFileFailure, and no file is left open afterwards.
  EXPECT_THROW(scan(1), model::DataFileFailure);
  EXPECT_EQ(state.files.open_count(), 0u);
}

// Every Currency figure the closures set goes through from_double_saturated.
Currency figure(double v) { return Currency::from_double_saturated(v); }

// How a scan ends on a file of one record, a unit's but for one figure set to a value.
using ScanWith = std::function<CatalogueLookup(double)>;

// Each helper names the catalogue file and the field to set, so one row of the table below is one
// kind of figure in one real field.
class CatalogueFigureTest : public CatalogueFixture {
 protected:
  template <class R>
  ScanWith with(const char* file, std::function<void(R&, double)> set) {
    // Each call starts from unit_record id 1, lets set change one field, rewrites the file and
    // looks id 1 up with a fresh buffer and state. Calls therefore never affect one another. this
    // is captured for program_folder.
    return [this, file, set](double figure) {
      R r = unit_record<R>(1);
      set(r, figure);
      write_catalogue<R>(file, {r});
      R buffer{};
      DataFileAccess state;
      return look_up_catalogue_record(state, program_folder(), file, r.Id, buffer);
    };
  }
  ScanWith furnace(std::function<void(FurnaceRec&, double)> set) {
    return with<FurnaceRec>("FossData.CEA", std::move(set));
  }
  ScanWith t_unit(std::function<void(TUnitRec&, double)> set) {
    return with<TUnitRec>("tUnitData.CEA", std::move(set));
  }
  // point chooses which Perf element is set. The rows below use 33, 5, 26 and 23 for capacity,
  // hot-water capacity, compressor kW and pond loop length.
  ScanWith geo_unit(int point) {
    return with<GeoUnitRec>("UnitData.CEA",
                            [point](GeoUnitRec& u, double v) { u.Perf(point) = figure(v); });
  }
  ScanWith heat_content(Int16 fuel) {
    // The heat content's range depends on the fuel, so the fuel code is set with it. The rows pair
    // codes 1 to 4 with the gas, propane, oil and electric kinds.
    return with<WaterHeaterRec>("WHData.CEA", [fuel](WaterHeaterRec& w, double v) {
      w.FuelType = fuel;
      w.FuelBtu = figure(v);
    });
  }
};

// Each kind of figure, at the ends of its range and just beyond them, in a field of that kind.
TEST_F(CatalogueFigureTest, AFigureBeyondTheRangeOfItsKindIsDamaged) {
  // A row joins a figure kind to the closure that stores a value of that kind.
  struct Row {
    K kind;
    ScanWith scan;
    double step = 0;  // beyond the range; 0, a thousandth of the end
    // false for kinds whose rows test only beyond the upper end.
    bool below = true;
  };
  const Row rows[] = {
      {K::kFuelType, furnace([](FurnaceRec& f, double v) {
         // Changing the fuel alone would leave FuelBtu outside the new fuel's range. FuelBtu is
         // therefore set to the lowest heat content of that fuel, so only the fuel code is probed.
         // The step is 1 because fuel codes are whole numbers.
         f.FuelType = static_cast<Int16>(v);
         f.FuelBtu = figure(range_of(heat_content_of_fuel(v)).lowest);
       }),
       1},
      {K::kAddOnMode, furnace([](FurnaceRec& f, double v) { f.AddOnMode = static_cast<Int16>(v); }),
       1, false},
      // (2 beyond: the id 0 names no record)
      {K::kSoilId,
       with<SoilRec>("SoilData.CEA", [](SoilRec& s, double v) { s.Id = static_cast<Int16>(v); }),
       2},
      {K::kGasHeatContent, heat_content(1)},
      {K::kPropaneHeatContent, heat_content(2)},
      {K::kOilHeatContent, heat_content(3)},
      {K::kElectricHeatContent, heat_content(4)},
      {K::kAfue, furnace([](FurnaceRec& f, double v) { f.Afue = figure(v); })},
      {K::kFullLoadEfficiency, furnace([](FurnaceRec& f, double v) { f.FullLoadEff = figure(v); })},
      {K::kAnnualEfficiency,
       with<WaterHeaterRec>("WHData.CEA",
                            [](WaterHeaterRec& w, double v) { w.AnnualEff = figure(v); })},
      {K::kEer, with<ACRec>("ACData.CEA", [](ACRec& a, double v) { a.Eer95 = figure(v); })},
      {K::kCop, with<AirHPRec>("AirData.CEA", [](AirHPRec& h, double v) { h.Cop17 = figure(v); })},
      {K::kCyclingStart, furnace([](FurnaceRec& f, double v) { f.CycFactor1 = figure(v); })},
      {K::kCyclingFactor, furnace([](FurnaceRec& f, double v) { f.CycAdjust = figure(v); })},
      {K::kDegradation, t_unit([](TUnitRec& u, double v) { u.HtgHwCd = static_cast<float>(v); })},
      {K::kSensibleRatio,
       with<AirHPRec>("AirData.CEA", [](AirHPRec& h, double v) { h.StRatio105 = figure(v); })},
      {K::kStageShare, furnace([](FurnaceRec& f, double v) {
         // With the flag at 1 the low-stage ratio is checked against its range. The next test
         // shows what a flag of 0 allows.
         f.TwoStageFlag = figure(1);
         f.LowCapRatio = figure(v);
       })},
      {K::kStageAirFlowShare, furnace([](FurnaceRec& f, double v) {
         f.TwoStageFlag = figure(1);
         f.LowCfmRatio = figure(v);
       })},
      {K::kRatingMultiple,
       with<ACRec>("ACData.CEA", [](ACRec& a, double v) { a.IcmBotClgKw = figure(v); })},
      {K::kCapacity, geo_unit(33)},
      {K::kHotWaterCapacity, geo_unit(5)},
      {K::kCompressorKw, geo_unit(26)},
      {K::kAuxiliaryKw, furnace([](FurnaceRec& f, double v) { f.AuxKw = figure(v); })},
      {K::kPondLoopLength, geo_unit(23)},
      {K::kCompressorSpeed, t_unit([](TUnitRec& u, double v) { u.HzMin = static_cast<float>(v); })},
      {K::kTemperatureRise,
       t_unit([](TUnitRec& u, double v) { u.ClgHwLwdt2 = static_cast<float>(v); })},
      {K::kFlow, t_unit([](TUnitRec& u, double v) { u.HwPumpGpm = static_cast<float>(v); })},
      {K::kKwPerFlow,
       t_unit([](TUnitRec& u, double v) { u.WellKwPerGpm = static_cast<float>(v); })},
      {K::kLoopUValue,
       with<LoopRec>("LoopData.CEA", [](LoopRec& l, double v) { l.UValue(30) = figure(v); })},
      {K::kConductivity,
       with<SoilRec>("SoilData.CEA", [](SoilRec& s, double v) { s.Conductivity = figure(v); })},
      {K::kDiffusivity,
       with<SoilRec>("SoilData.CEA", [](SoilRec& s, double v) { s.Diffusivity = figure(v); })},
      {K::kAnyFigure, t_unit([](TUnitRec& u, double v) { u.HwLoHz_C3 = v; })},
  };
  for (const Row& r : rows) {
    const FigureRange range = range_of(r.kind);
    SCOPED_TRACE(static_cast<int>(r.kind));
    // How far to step past an end. A row's own step wins; otherwise it is a thousandth of the end,
    // at least 0.001. For example, an end of 250 gives 0.25, and an end of 0 or 0.5 gives 0.001.
    const auto beyond = [&](double end) {
      return r.step != 0 ? r.step : std::max(std::fabs(end) / 1000, 0.001);
    };
    // Both ends lie inside the range.
    EXPECT_EQ(r.scan(range.lowest), CatalogueLookup::kFound);
    EXPECT_EQ(r.scan(range.highest), CatalogueLookup::kFound);
    EXPECT_EQ(r.scan(range.highest + beyond(range.highest)), CatalogueLookup::kDamaged);
    // Rows with below false, such as AddOnMode, skip the lower side.
    if (r.below) {
      EXPECT_EQ(r.scan(range.lowest - beyond(range.lowest)), CatalogueLookup::kDamaged);
    }
  }
}

// A single-stage record may leave its second stage's figures at 0.
TEST_F(CatalogueFigureTest, ASingleStageRecordMayLeaveItsSecondStageAtZero) {
  struct Row {
    double two_stage, low_cap_ratio;
    CatalogueLookup lookup;
  };
  // With flag 0, a ratio of 0 is accepted. A flag of 1 with ratio 0 is damaged, and so is flag 0
  // with a nonzero ratio of 5.
  for (const Row r : {Row{0, 0, CatalogueLookup::kFound}, Row{1, 0, CatalogueLookup::kDamaged},
                      Row{0, 5, CatalogueLookup::kDamaged}}) {
    const ScanWith scan = furnace([&](FurnaceRec& f, double v) {
      f.TwoStageFlag = figure(r.two_stage);
      f.LowCapRatio = figure(v);
    });
    EXPECT_EQ(scan(r.low_cap_ratio), r.lookup) << r.two_stage << " " << r.low_cap_ratio;
  }
}

}  // namespace
}  // namespace pellavan::model
