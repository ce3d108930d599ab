// Min_Backup: the minimum backup heat and the inputs it raises.
#include <gtest/gtest.h>

#include "load_calc_fixture.h"
#include "model/units/rounding.h"

namespace pellavan::loads {
namespace {

// Gives the Geo A, Geo B, heat-pump, furnace and Geo T blocks a unit each. It then calculates the
// loads, since Min_Backup works from the internal gains.
class MinBackupTest : public testing::LoadCalcTest {
 protected:
  void SetUp() override {
    LoadCalcTest::SetUp();
    model::ProjectRec& p = model.ProjectRec;
    p.GeoA_AuxId = 31;  // electric duct heater, efficiency 1
    p.GeoA_AuxInput = 46798;
    p.GeoB_AuxId = 31;
    p.GeoB_AuxInput = 90000;
    p.HeatPump_BackupId = 1;  // gas furnace, efficiency 0.8
    p.HeatPump_BackupInput = 100000;
    p.Furnace_UnitId = 1;
    p.Furnace_Input = 60000;
    p.GeoT_AuxId = 31;
    p.GeoT_AuxInput = 1000;
    ASSERT_EQ(calc(), LoadCalcStatus::kValid);
  }
  // These are the calculated internal gains, 15497.91 for the fixture's project.
  double gains() const { return loads.IntGains.to_double(); }
};

TEST_F(MinBackupTest, RaisesSmallerInputsToTheMinimumOfTheirFurnace) {
  // kYes lets Min_Backup write raised inputs back into the project record.
  const MinBackupOutcome outcome = Min_Backup(model, loads, RaiseInputs::kYes, {});
  ASSERT_TRUE(outcome.computed);
  EXPECT_TRUE(outcome.skipped_blocks.empty());
  // t = max(72, 70) - 6 = 66.
  const auto minimum = model::round_to_int32(80000.0 / 65 * 66 - 0.5 * gains());
  EXPECT_EQ(loads.MinBackupHeat, minimum);
  EXPECT_EQ(minimum, 73482);
  const model::ProjectRec& p = model.ProjectRec;
  EXPECT_EQ(p.GeoA_AuxInput, minimum) << "raised";
  // Geo B's 90000 and the heat pump's backup of 100000 already exceed their minimums of 73482 and
  // 91852.5.
  EXPECT_EQ(p.GeoB_AuxInput, 90000) << "already above the minimum";
  EXPECT_EQ(p.HeatPump_BackupInput, 100000);
  // A furnace of efficiency 0.8 needs an input of 73482 / 0.8 = 91852.5.
  EXPECT_EQ(p.Furnace_Input, model::round_to_int32(minimum / 0.8))
      << "raised to the gas furnace's minimum input";
  EXPECT_EQ(p.Furnace_Input, 91852) << "91852.5 goes to the even neighbour";
  EXPECT_EQ(loads.MinInputCapacity, 91852) << "of the last furnace looked at";
  EXPECT_EQ(p.GeoT_AuxInput, 1000) << "the Geo T block is its window's";
}

TEST_F(MinBackupTest, TheIndoorTemperatureIsAtLeast72) {
  struct Row {
    model::Int16 set_point;
    double t;
  };
  // The indoor figure is the set point raised to at least 72, less 6, so 65 and 72 both give 66
  // and 74 gives 68.
  for (const Row r : {Row{65, 66}, Row{72, 66}, Row{74, 68}}) {
    model.ProjectRec.Loads_HeatSetPoint = r.set_point;
    Min_Backup(model, loads, RaiseInputs::kYes, {});
    EXPECT_EQ(loads.MinBackupHeat, model::round_to_int32(80000.0 / 65 * r.t - 0.5 * gains()))
        << r.set_point;
  }
}

// An id missing from the unit file skips only Geo A, whose input stays at 46798, while the furnace
// is still raised.
TEST_F(MinBackupTest, AFurnaceNotFoundLeavesItsBlockAndTheOthersGoOn) {
  model.ProjectRec.GeoA_AuxId = 999;
  const MinBackupOutcome outcome = Min_Backup(model, loads, RaiseInputs::kYes, {});
  ASSERT_EQ(outcome.skipped_blocks.size(), 1u);
  EXPECT_EQ(outcome.skipped_blocks[0], model::SystemType::GeoA);
  EXPECT_EQ(model.ProjectRec.GeoA_AuxInput, 46798);
  EXPECT_EQ(model.ProjectRec.Furnace_Input, 91852);
}

// With no heating difference there is no load per degree to scale, so nothing is computed and no
// input moves.
TEST_F(MinBackupTest, AHeatingDifferenceOfZeroChangesNothing) {
  model.ProjectRec.Loads_HeatDeltaT = 0;
  const MinBackupOutcome outcome = Min_Backup(model, loads, RaiseInputs::kYes, {});
  EXPECT_FALSE(outcome.computed);
  EXPECT_EQ(loads.MinBackupHeat, 0);
  EXPECT_EQ(model.ProjectRec.GeoA_AuxInput, 46798);
  EXPECT_EQ(model.ProjectRec.Furnace_Input, 60000);
}

}  // namespace
}  // namespace pellavan::loads

namespace pellavan::loads {
namespace {

// A project's figures come from its own inputs, whatever was calculated before it.
TEST_F(MinBackupTest, ProjectLoadsAreTheProjectsOwnWhateverRanBefore) {
  struct Row {
    const char* name;
    model::Int16 city;
    model::Int32 heat_load;
    model::Int16 heat_delta_t;
    bool valid;
  };
  const Row rows[] = {
      {"Atlanta", 2, 40000, 65, true},
      {"Houston", 16, 38000, 65, true},
      {"a heating difference of 0 from a file, which cannot be balanced", 35, 80000, 0, false}};
  // Each row starts from the fixture's record, so one row's changes do not reach the next.
  const model::ProjectRec before = model.ProjectRec;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    model.ProjectRec = before;
    model.ProjectRec.Loads_CityId = r.city;
    model.ProjectRec.Loads_HeatLoad = r.heat_load;
    model.ProjectRec.Loads_HeatDeltaT = r.heat_delta_t;
    // Alone, on a workbook nothing ran on.
    sheet::Book fresh_book = make_building_load_book();
    sheet::BookControl fresh_control{fresh_book};
    model::LoadCalcState alone;
    // The fresh model gets only the folder and the project record, so no earlier calculation can
    // reach it.
    model::ModelState fresh_model;
    fresh_model.program_folder = model.program_folder;
    fresh_model.ProjectRec = model.ProjectRec;
    const ProjectLoads expected = Calc_Project_Loads(fresh_model, fresh_control, alone, {});
    // After St. Louis (the fixture's calculation and Done).
    Min_Backup(model, loads, RaiseInputs::kYes, {});
    // These are the inputs Min_Backup has just raised, and the calculation below must leave them
    // as they are.
    const model::ProjectRec inputs = model.ProjectRec;
    // Calculated on the model, control and loads already used for St. Louis, the figures must
    // equal those from the fresh ones.
    const ProjectLoads got = Calc_Project_Loads(model, control, loads, {});
    EXPECT_EQ(got.valid(), r.valid);
    EXPECT_EQ(expected.valid(), r.valid);
    // load_message is empty exactly when the loads are valid.
    EXPECT_EQ(load_message(loads).empty(), r.valid);
    EXPECT_EQ(loads.AnnHtg, alone.AnnHtg);
    EXPECT_EQ(loads.BldgBalPt, alone.BldgBalPt);
    EXPECT_EQ(loads.IntGains, alone.IntGains);
    EXPECT_EQ(loads.MinBackupHeat, alone.MinBackupHeat);
    EXPECT_EQ(loads.MinInputCapacity, alone.MinInputCapacity);
    // A heating difference of 0 leaves the minimum backup at 0.
    EXPECT_EQ(loads.MinBackupHeat > 0, r.valid);
    EXPECT_EQ(model.ProjectRec.GeoA_AuxInput, inputs.GeoA_AuxInput) << "raising is Done's";
    EXPECT_EQ(model.ProjectRec.Furnace_Input, inputs.Furnace_Input);
  }
}

}  // namespace
}  // namespace pellavan::loads
