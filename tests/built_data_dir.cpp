// Linked into every test binary: a binary started by hand, outside CTest, finds the built Data
// folder as under CTest; a folder named in the environment is kept.
#include <cstdlib>

namespace {

const bool kDataDirKnown = [] {
  return ::setenv("PELLAVAN_DATA_DIR", PELLAVAN_BUILT_DATA_DIR, 0) == 0;
}();

}  // namespace
