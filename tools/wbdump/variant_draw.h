#pragma once
// Random variants of a project as a user could set it up in the windows (settle_sweeps.h): a
// city, loads, the systems compared, and the ground-source systems' choices, each within what
// the windows' lists and rules offer. Whether the windows' checks accept the figures is for the
// caller to ask.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "model/model_state.h"
#include "model/records/city_rec.h"
#include "model/records/project_rec.h"

namespace pellavan::wbdump {

struct Variant {
  model::ProjectRec project;
  bool metric = false;  // shown in metric units
};

class VariantDraw {
 public:
  // Reads the catalogues of the model's program folder.
  VariantDraw(model::ModelState& model, std::uint32_t seed);

  [[nodiscard]] Variant draw(const model::ProjectRec& base);

 private:
  struct Unit {
    model::Int16 id;
    std::string name;
    int type;
    int hydronic;
  };
  struct Entry {
    model::Int16 id;
    std::string name;
  };
  void draw_geo(model::ProjectRec& p, int system, bool metric);
  void draw_hydronic(model::ProjectRec& p, const Unit& unit);
  void draw_loads(model::ProjectRec& p);
  void draw_columns(model::ProjectRec& p);
  double uniform(double low, double high);
  double log_uniform(double low, double high);
  bool chance(double p);
  template <class T>
  const T& pick(const std::vector<T>& from);

  std::mt19937 random_;
  std::vector<Unit> units_;
  std::vector<Entry> loops_;
  std::vector<Entry> soils_;
  std::vector<Entry> full_hot_water_heaters_;
  std::vector<model::CityRec> cities_;
};

}  // namespace pellavan::wbdump
