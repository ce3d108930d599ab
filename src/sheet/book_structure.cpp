// Formulas: their shapes, the cells that hold them, and the dependency structure built from them.
#include <algorithm>

#include "sheet/book_impl.h"
#include "sheet/errors.h"
#include "sheet/formula/compiler.h"
#include "sheet/formula/parser.h"

namespace pellavan::sheet {

// Parses the formula as entered at origin and returns its shape id. Formulas whose ASTs give the
// same shape key share one shape, so only the first of them is compiled and appended to the shared
// code arrays.
FormulaShapeId Book::Impl::parse_shape(CellPos origin, std::string_view formula) {
  check(origin);
  ParseContext context{origin, [this](std::string_view name) { return find_sheet(name); }};
  ParseResult parsed = parse_formula(formula, context);
  if (auto* error = std::get_if<ParseError>(&parsed)) {
    // Nothing is recorded for a formula that fails to parse. The error carries the cell's name and
    // the parser's position and message.
    throw FormulaRejected(cell_name(origin), error->position, error->message);
  }
  Ast& ast = std::get<Ast>(parsed);
  std::string key = ast.shape_key();
  if (auto it = shape_index_.find(key); it != shape_index_.end()) return it->second;
  Code code = compile_formula(ast, pool_);
  // All shapes share one evaluation stack, so it only grows, to the deepest need of any shape
  // compiled so far.
  if (code.max_stack > stack_.size()) stack_.resize(code.max_stack);
  // The shape's code goes at the end of the shared arrays, and these offsets mark where it starts.
  // resolve_references later copies them into every formula of the shape.
  const auto instrs = static_cast<std::uint32_t>(instrs_.size());
  const auto constants = static_cast<std::uint32_t>(constants_.size());
  instrs_.insert(instrs_.end(), code.instrs.begin(), code.instrs.end());
  constants_.insert(constants_.end(), code.constants.begin(), code.constants.end());
  // The native entry is null when no native table is in use or the table returns no match for this
  // code.
  const NativeFormula native =
      native_code_ ? native_code_->find(code.instrs, code.constants) : nullptr;
  shapes_.push_back(FormulaShape{std::move(ast), std::move(code), instrs, constants, native});
  const auto id = static_cast<FormulaShapeId>(shapes_.size() - 1);
  shape_index_.emplace(std::move(key), id);
  return id;
}

void Book::Impl::set_cell_shape(CellPos pos, FormulaShapeId shape) {
  check(pos);
  if (shape >= shapes_.size()) throw BadCall("no formula shape " + std::to_string(shape));
  const std::uint32_t index = cell_index(pos);
  Cell& cell = cells_[index];
  value_changing(index);
  // The value is cleared before the shape check, so entering the same formula again still empties
  // the cell, even though the structure is kept.
  values_[index] = Value();
  touch();
  // The same formula entered again reads the same cells: the structure stands.
  if (cell.formula != kNoFormula && formulas_[cell.formula].shape == shape) return;
  // Only a different shape gets here: drop_formula handles the old entry before a new one is
  // appended and the cell is pointed at it.
  drop_formula(index);
  meta_changing(index);
  cell.formula = static_cast<FormulaId>(formulas_.size());
  formulas_.push_back(FormulaCell{pos, shape, index, 0, 0, true});
  structure_changed();
}

void Book::Impl::set_cell_formula(CellPos pos, std::string_view formula) {
  set_cell_shape(pos, parse_shape(pos, formula));
}

// Appends the absolute targets of the formula's cell slots and area slots to slot_cells_ and
// areas_, recording where its entries start. rebuild_structure clears both arrays and then calls
// this for each formula in order.
void Book::Impl::resolve_references(FormulaCell& f) {
  const FormulaShape& shape = shapes_[f.shape];
  const Code& code = shape.code;
  f.instrs = shape.instrs;
  f.constants = shape.constants;
  f.first_slot = static_cast<std::uint32_t>(slot_cells_.size());
  for (const CellRef& ref : code.cell_slots) {
    const auto target = ref.to_abs(f.pos);
    // A relative reference that falls outside the sheet when moved to f.pos resolves to kRefCell.
    slot_cells_.push_back(target ? find_cell(*target) : kRefCell);
  }
  f.areas = static_cast<std::uint32_t>(areas_.size());
  for (const RangeRef& ref : code.area_slots) {
    const auto range = ref.to_abs(f.pos);
    ResolvedArea area;
    if (!range) {
      area.valid = false;
    } else {
      const Grid& g = grids_[range->sheet];
      // Ranges are clipped to the grid. Rows 5 to 20 on a 10-row sheet give min(21, 10) - 5 = 5
      // rows. A range that starts past the edge gives no positive count, and its area is left as
      // default-built.
      const int rows = std::min(range->last_row + 1, g.rows) - range->first_row;
      const int cols = std::min(range->last_col + 1, g.cols) - range->first_col;
      if (rows > 0 && cols > 0) {
        // Cells are numbered row by row from the sheet's base, so row r, column c of the area is
        // first + r * stride + c.
        area.first =
            g.base + static_cast<std::uint32_t>(range->first_row * g.cols + range->first_col);
        area.rows = static_cast<std::uint32_t>(rows);
        area.cols = static_cast<std::uint32_t>(cols);
        area.stride = static_cast<std::uint32_t>(g.cols);
      }
    }
    areas_.push_back(area);
  }
}

// Lists the formulas that f reads, one entry per cell read. Repeats and f itself can appear, and
// cells without a formula add nothing.
std::vector<std::uint32_t> Book::Impl::precedents_of(const FormulaCell& f) const {
  std::vector<std::uint32_t> out;
  const Code& code = shapes_[f.shape].code;
  for (std::size_t i = 0; i < code.cell_slots.size(); ++i) {
    const FormulaId g = cells_[slot_cells_[f.first_slot + i]].formula;
    if (g != kNoFormula) out.push_back(g);
  }
  for (std::size_t i = 0; i < code.area_slots.size(); ++i) {
    const ResolvedArea& a = areas_[f.areas + i];
    for (std::uint32_t r = 0; r < a.rows; ++r) {
      for (std::uint32_t c = 0; c < a.cols; ++c) {
        const FormulaId g = cells_[a.first + r * a.stride + c].formula;
        if (g != kNoFormula) out.push_back(g);
      }
    }
  }
  return out;
}

void Book::Impl::use_native_code(const NativeCode* code) {
  native_code_ = code;
  for (FormulaShape& shape : shapes_)
    shape.native = code ? code->find(shape.code.instrs, shape.code.constants) : nullptr;
  // While the structure is dirty, the evals are left alone; rebuild_structure builds them once
  // formulas and schedule are current.
  if (!structure_dirty_) build_evals();
}

// Lays the formulas out in schedule order: before, then loop cells, then after. eval_of_formula_
// maps a formula id to its position, and each formula's slot cells are copied into eval_slots_
// next to each other.
void Book::Impl::build_evals() {
  evals_.clear();
  eval_live_.clear();
  eval_slots_.clear();
  eval_of_formula_.assign(formulas_.size(), kNoEval);
  const auto add = [&](std::uint32_t formula) {
    const FormulaCell& f = formulas_[formula];
    const auto slots = static_cast<std::ptrdiff_t>(shapes_[f.shape].code.cell_slots.size());
    eval_of_formula_[formula] = static_cast<std::uint32_t>(evals_.size());
    eval_live_.push_back(f.live ? 1 : 0);
    evals_.push_back(Eval{f.cell, formula, f.instrs, f.constants,
                          static_cast<std::uint32_t>(eval_slots_.size()), f.areas,
                          shapes_[f.shape].native});
    const auto from = slot_cells_.begin() + f.first_slot;
    eval_slots_.insert(eval_slots_.end(), from, from + slots);
  };
  for (const std::uint32_t f : schedule_.before) add(f);
  for (const std::uint32_t f : schedule_.loop_cells) add(f);
  for (const std::uint32_t f : schedule_.after) add(f);
}

// Drops removed formulas, numbers the rest in sheet order (sheet, row, column), resolves every
// reference to a cell index and works out the order of calculation.
void Book::Impl::rebuild_structure() {
  std::erase_if(formulas_, [](const FormulaCell& f) { return !f.live; });
  dropped_.clear();
  std::sort(formulas_.begin(), formulas_.end(),
            [](const FormulaCell& a, const FormulaCell& b) { return a.pos < b.pos; });
  slot_cells_.clear();
  areas_.clear();
  for (std::size_t i = 0; i < formulas_.size(); ++i) {
    // Erasing and sorting change formula ids, so each cell is pointed at its formula's new id.
    cells_[formulas_[i].cell].formula = static_cast<FormulaId>(i);
    resolve_references(formulas_[i]);
  }
  // Precedents are gathered only after every cell has been renumbered, because precedents_of reads
  // the formula ids of other cells.
  std::vector<std::vector<std::uint32_t>> precedents(formulas_.size());
  for (std::size_t i = 0; i < formulas_.size(); ++i) precedents[i] = precedents_of(formulas_[i]);
  schedule_ = build_schedule(DependencyGraph(std::move(precedents)));
  structure_dirty_ = false;
  build_evals();
}

}  // namespace pellavan::sheet
