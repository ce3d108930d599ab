/*
 * Tests ComparisonColumns, which keeps three option rows, each with a chosen system kind, a frozen
 * flag and a description. Descriptions are built from names in ProjectRec and from two lookups
 * given at construction: a loop id to a catalogue loop name, and a unit to its hydronic ability.
 * select, set_frozen and set_description change rows. load and restore take rows from a
 * ProjectRec, and Store_Selections writes them back. A kind may sit in only one row, so choosing
 * it elsewhere clears its old row.
 */
#include <gtest/gtest.h>

#include <map>

#include "model/project/comparison_columns.h"

namespace pellavan::model {
namespace {

using Kind = SystemType;

class ComparisonColumnsTest : public ::testing::Test {
 protected:
  // Geo A's loop 23 and Geo T's loop 28 are in loops_. Geo B's loop 99 is not, so Geo B falls back
  // to its stored loop name.
  void SetUp() override {
    rec_.GeoA_UnitName = "U1";
    rec_.GeoA_Unit2Name = "U2";
    rec_.GeoA_LoopId = 23;
    rec_.GeoA_LoopName = "Stored A";
    rec_.GeoB_UnitName = "RKD036";
    rec_.GeoB_LoopId = 99;  // not in the catalogue
    rec_.GeoB_LoopName = "Stored B";
    rec_.GeoT_UnitName = "JN 1860 Varistep";
    rec_.GeoT_LoopId = 28;
    rec_.HeatPump_UnitName = "AirPro 3";
    rec_.Furnace_UnitName = "Gas 95";
  }

  // The lambdas read loops_ and unit_hydronic_ each time they are called, so a test may change
  // them after the columns are built.
  ComparisonColumns make_columns() {
    return ComparisonColumns(
        [this](Int16 id) -> std::optional<std::string> {
          if (auto it = loops_.find(id); it != loops_.end()) return it->second;
          return std::nullopt;
        },
        [this](Int16) { return unit_hydronic_; });
  }

  // Built before loops_ and unit_hydronic_ are constructed. This works because the lambdas only
  // read them when called, never during construction.
  ComparisonColumns columns_ = make_columns();
  std::map<Int16, std::string> loops_{{23, "Vert"}, {28, "Horz 2 Pipe"}};
  std::optional<int> unit_hydronic_ = 1;  // Geo A's unit: hydronic
  ProjectRec rec_{};
};

// Choosing GeoA in row 2 clears row 1 to NoSystem, whose description is "No Option Selected".
TEST_F(ComparisonColumnsTest, AKindIsChosenInOneRowOnly) {
  columns_.select(1, Kind::GeoA, rec_);
  columns_.select(2, Kind::GeoA, rec_);
  EXPECT_EQ(columns_.row(1).selected, Kind::NoSystem);
  EXPECT_EQ(columns_.row(1).description, "No Option Selected");
  EXPECT_EQ(columns_.row(2).selected, Kind::GeoA);
  EXPECT_TRUE(columns_.chosen(Kind::GeoA));
}

TEST_F(ComparisonColumnsTest, ChoosingAnotherKindKeepsTheOtherRows) {
  columns_.select(1, Kind::GeoA, rec_);
  columns_.select(2, Kind::Fossil, rec_);
  columns_.select(3, Kind::GeoT, rec_);
  EXPECT_EQ(columns_.row(1).selected, Kind::GeoA);
  EXPECT_EQ(columns_.row(2).selected, Kind::Fossil);
  EXPECT_EQ(columns_.row(3).selected, Kind::GeoT);
  // GeoT moves from row 3 to row 2, which drops Fossil: row 3 becomes NoSystem and Fossil is no
  // longer chosen.
  columns_.select(2, Kind::GeoT, rec_);
  EXPECT_EQ(columns_.row(3).selected, Kind::NoSystem);
  EXPECT_FALSE(columns_.chosen(Kind::Fossil));
}

TEST_F(ComparisonColumnsTest, NoneEverywhereChoosesNothing) {
  columns_.select(1, Kind::GeoB, rec_);
  columns_.select(1, Kind::NoSystem, rec_);
  for (Kind k : kChosenKinds) EXPECT_FALSE(columns_.chosen(k));
}

// Hydronic modes 2 and 3 add the second unit's name. Mode 3 drops it when the unit has no hydronic
// ability (0), but keeps it when the lookup finds no unit. Without a heat pump name the
// description falls back to "No System Selected For This Option".
TEST_F(ComparisonColumnsTest, Descriptions) {
  struct Row {
    const char* name;
    Kind kind;
    Int16 hydronic_mode;
    const char* heat_pump_name;
    const char* expected;
    std::optional<int> unit_hydronic = 1;
  };
  const Row rows[] = {
      {"geo A, one unit", Kind::GeoA, 1, "AirPro 3", "U1 / Vert"},
      {"geo A, two units (mode 2)", Kind::GeoA, 2, "AirPro 3", "U1 / U2 / Vert"},
      {"geo A, two units (mode 3)", Kind::GeoA, 3, "AirPro 3", "U1 / U2 / Vert"},
      {"geo A, mode 3 on a unit of no hydronic ability", Kind::GeoA, 3, "AirPro 3", "U1 / Vert", 0},
      {"geo A, mode 3 on a unit the catalogue lacks", Kind::GeoA, 3, "AirPro 3", "U1 / U2 / Vert",
       std::nullopt},
      {"geo B, loop not in catalogue", Kind::GeoB, 0, "AirPro 3", "RKD036 / Stored B"},
      {"geo T", Kind::GeoT, 0, "AirPro 3", "JN 1860 Varistep / Horz 2 Pipe"},
      {"heat pump", Kind::Elec, 0, "AirPro 3", "AirPro 3 System"},
      {"heat pump without a name", Kind::Elec, 0, "", "No System Selected For This Option"},
      {"furnace", Kind::Fossil, 0, "", "Gas 95 System"},
  };
  rec_.GeoA_Tandem = 0;  // read by nothing
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    unit_hydronic_ = r.unit_hydronic;
    rec_.GeoA_HydronicMode = r.hydronic_mode;
    rec_.HeatPump_UnitName = r.heat_pump_name;
    // A fresh ComparisonColumns for each row, so the changed unit_hydronic_ and earlier choices
    // cannot carry over.
    ComparisonColumns columns = make_columns();
    columns.select(2, r.kind, rec_);
    EXPECT_EQ(columns.row(2).description, r.expected);
    // The preview shows the same text as the row just chosen.
    EXPECT_EQ(columns.preview(), r.expected);
  }
}

TEST_F(ComparisonColumnsTest, NeverWrittenNamesCountAsEmpty) {
  ProjectRec blank{};
  // A default ProjectRec's names were never written, so Geo B has no unit name and gets the
  // no-system text.
  columns_.select(1, Kind::GeoB, blank);
  EXPECT_EQ(columns_.row(1).description, "No System Selected For This Option");
}

// Every row names the loop the project holds when it is built: a row chosen before row 1 was
// built, and the rows of a project opened over another.
TEST_F(ComparisonColumnsTest, EveryRowNamesTheLoopTheProjectHoldsNow) {
  // Row 2 is frozen with "U1 / Vert" before the opened project is loaded.
  columns_.select(2, Kind::GeoA, rec_);
  EXPECT_EQ(columns_.row(2).description, "U1 / Vert");
  columns_.set_frozen(2, true, rec_);
  ProjectRec opened = rec_;
  opened.System1_Type = code_of(Kind::GeoB);
  opened.System2_Type = code_of(Kind::GeoA);
  opened.System3_Type = code_of(Kind::GeoT);
  opened.System2_Freeze = 0;
  opened.GeoA_LoopId = 23;
  // Loop 99 is not in loops_, so row 3 must show the stored "Pond Loop" of the opened record.
  opened.GeoT_LoopId = 99;  // not in the catalogue
  opened.GeoT_LoopName = "Pond Loop";
  columns_.select(1, Kind::GeoB, rec_);
  // Row 2 keeps GeoA, unfrozen, and row 3 names Geo T's loop from the opened record, not the
  // earlier project.
  columns_.load(opened, true);
  EXPECT_EQ(columns_.row(2).description, "U1 / Vert");
  EXPECT_EQ(columns_.row(3).description, "JN 1860 Varistep / Pond Loop");
}

TEST_F(ComparisonColumnsTest, FrozenRowKeepsTheUsersText) {
  const std::string mine(75, 'x');
  columns_.select(1, Kind::GeoA, rec_);
  columns_.set_frozen(1, true, rec_);
  // A 75-character text in place of the built description.
  columns_.set_description(1, mine);
  columns_.select(1, Kind::Elec, rec_);
  // Row 1 is frozen, so losing its kind to row 2 leaves the typed text in place. Unfreezing it
  // rebuilds the text as "No Option Selected".
  columns_.select(2, Kind::Elec, rec_);  // clears row 1 to None
  EXPECT_EQ(columns_.row(1).selected, Kind::NoSystem);
  EXPECT_EQ(columns_.row(1).description, mine);
  EXPECT_EQ(columns_.preview(), "AirPro 3 System");
  columns_.set_frozen(1, false, rec_);
  EXPECT_EQ(columns_.row(1).description, "No Option Selected");
}

// A description longer than its field is built whole; the file keeps its last whole words within
// 75 bytes, no figure or unit split.
TEST_F(ComparisonColumnsTest, StoreCutsLongDescriptionsAtTheirWordsAndSetsTheTag) {
  struct Row {
    const char* name;
    const char *unit, *unit2, *loop;
    const char* built;
    std::string stored;  // the field's bytes
  };
  // In the first row, the cut ends after "U-Tube" at 69 bytes, then the marker byte, then 5
  // spaces, making 75. In the second, the second 40-letter name cannot fit, so the text ends after
  // the first name, then the marker and 34 spaces.
  const Row rows[] = {
      {"tandem", "RKH060 Water-to-Water Two Stage", "RKS036 Single Stage", "Vert 1 U-Tube - 0.75\"",
       "RKH060 Water-to-Water Two Stage / RKS036 Single Stage / Vert 1 U-Tube - 0.75\"",
       "RKH060 Water-to-Water Two Stage / RKS036 Single Stage / Vert 1 U-Tube\x85" +
           std::string(5, ' ')},
      {"names of one word", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",
       "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB", "Vert",
       "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA / BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB / Vert",
       std::string(40, 'A') + "\x85" + std::string(34, ' ')},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    rec_.GeoA_UnitName = r.unit;
    rec_.GeoA_Unit2Name = r.unit2;
    rec_.GeoA_HydronicMode = 2;
    rec_.FileTag = "KQ3";
    loops_[23] = r.loop;
    ComparisonColumns columns = make_columns();
    columns.Show_Unit(1, rec_);
    columns.select(1, Kind::GeoA, rec_);
    EXPECT_EQ(columns.row(1).description, r.built);
    columns.select(3, Kind::Fossil, rec_);
    columns.set_frozen(2, true, rec_);
    columns.Store_Selections(rec_);
    // Storing rewrites FileTag; from "KQ3" the test expects "KQ7".
    EXPECT_EQ(rec_.FileTag.str(), "KQ7");
    EXPECT_EQ(rec_.System1_Description.str(), r.stored);
    EXPECT_EQ(rec_.System3_Description.str(), "Gas 95 System" + std::string(62, ' '));
    // Codes written: GeoA is 1, the empty frozen row 2 is 0 and Fossil is 3's 4. The freeze flags
    // follow each row.
    EXPECT_EQ(rec_.System1_Type, 1);
    EXPECT_EQ(rec_.System2_Type, 0);
    EXPECT_EQ(rec_.System3_Type, 4);
    EXPECT_EQ(rec_.System2_Freeze, 1);
    EXPECT_EQ(rec_.System1_Freeze, 0);
  }
}

TEST_F(ComparisonColumnsTest, RestoreSkipsCodesThatNameNoKind) {
  columns_.select(1, Kind::GeoB, rec_);
  rec_.System1_Type = 5;
  rec_.System2_Type = 6;
  rec_.System3_Type = 3;
  rec_.System3_Freeze = 1;
  // Codes 5 and 6 name no kind, so rows 1 and 2 keep what they showed; row 2 had nothing chosen
  // and so stays empty. Code 3 brings Elec into row 3, and its freeze flag brings frozen. The
  // preview comes back empty.
  columns_.restore(rec_);
  EXPECT_EQ(columns_.row(1).selected, Kind::GeoB);
  EXPECT_EQ(columns_.row(2).selected, Kind::GeoT);
  EXPECT_EQ(columns_.row(3).selected, Kind::Elec);
  EXPECT_TRUE(columns_.row(3).frozen);
  EXPECT_TRUE(columns_.preview().empty());
}

// A row whose code names no kind is "None", unfrozen, with the description of no system, whatever
// the row showed before and whatever the file kept for it.
TEST_F(ComparisonColumnsTest, LoadSetsRowsWithoutAKindToNone) {
  // 99, -1 and 5 each name no kind. load sets such a row to None, unlike restore, which keeps the
  // row as it was; this holds whether the row was GeoB or None before.
  for (const Int16 code : {Int16{99}, Int16{-1}, Int16{5}}) {
    for (const Kind before : {Kind::GeoB, Kind::NoSystem}) {
      SCOPED_TRACE(code);
      columns_.select(1, before, rec_);  // the project before
      rec_.System1_Type = code;
      rec_.System1_Freeze = 1;
      rec_.System1_Description = "Geo X Hybrid";
      columns_.load(rec_, true);
      EXPECT_EQ(columns_.row(1).selected, Kind::NoSystem);
      EXPECT_FALSE(columns_.row(1).frozen);
      EXPECT_EQ(columns_.row(1).description, "No Option Selected");
      columns_.Store_Selections(rec_);
      // Storing writes 0 for the None row, not the unknown code.
      EXPECT_EQ(rec_.System1_Type, 0);  // and so Save writes
    }
  }
}

TEST(UnknownSystemsNoticeTest, NamesTheColumnsAndTheirCodes) {
  const struct {
    Int16 codes[3];
    const char* notice;
  } kRows[] = {
      {{4, 1, 2}, ""},
      {{4, 5, 0},
       "Option 2 Holds System Code 5, Which This Version of Pellavan Does Not Know -- It Is "
       "Shown as No System"},
      {{5, 1, 99},
       "Options 1 and 3 Hold System Codes 5 and 99, Which This Version of Pellavan Does Not Know "
       "-- They Are Shown as No System"},
  };
  // Codes 0, 1, 2 and 4 are known and give no notice, so value_or yields "". The wording changes
  // between one unknown code and two.
  for (const auto& r : kRows) {
    ProjectRec rec{};
    rec.System1_Type = r.codes[0];
    rec.System2_Type = r.codes[1];
    rec.System3_Type = r.codes[2];
    EXPECT_EQ(unknown_systems_notice(rec).value_or(""), r.notice);
  }
}

TEST_F(ComparisonColumnsTest, LoadTakesStoredDescriptionsUntilAChoiceChanges) {
  rec_.System1_Description = "Kept as typed";
  rec_.System1_Type = 0;  // unchanged from the start: no rebuild
  rec_.System2_Description = "Replaced";
  rec_.System2_Type = 4;  // a change: rebuilt
  // With false, row 1's code is still 0, as at the start, so its stored text is kept with the
  // field's 62 padding spaces. Row 2's code 4 is a change, so it is rebuilt from the furnace name.
  columns_.load(rec_, false);
  EXPECT_EQ(columns_.row(1).description, "Kept as typed" + std::string(62, ' '));
  EXPECT_EQ(columns_.row(2).description, "Gas 95 System");
  columns_.load(rec_, true);
  // With true, the same stored text comes back without the padding.
  EXPECT_EQ(columns_.row(1).description, "Kept as typed");
}

TEST_F(ComparisonColumnsTest, LoadMovesAKindBetweenRows) {
  columns_.select(2, Kind::GeoA, rec_);
  rec_.System1_Type = 1;
  rec_.System2_Type = 2;
  // Codes 1 and 2 put GeoA in row 1 and GeoB in row 2, taking GeoA out of row 2, where it was
  // chosen before the load.
  columns_.load(rec_, true);
  EXPECT_EQ(columns_.row(1).selected, Kind::GeoA);
  EXPECT_EQ(columns_.row(2).selected, Kind::GeoB);
}

}  // namespace
}  // namespace pellavan::model
