// Finds the pairs of boxes that may overlap without testing every pair. Only seeking boxes
// look for partners: a few of them test every box directly; many use a uniform grid over
// the boxes' bounds, each box filed in the cells it covers, and each pair met once, in the
// cell that holds the lower-left corner of the two boxes' overlap.
#pragma once

#include <utility>
#include <vector>

namespace engine {

class BroadPhase {
 public:
  struct Entry {
    float minX, minY, maxX, maxY;
    // Only pairs with at least one seeking entry are wanted (in contacts: those with a body).
    bool seeks;
  };

  // Every pair (i, j), i < j, of entries whose boxes overlap or touch, or one of whose bounds
  // are not finite, and at least one of which seeks; once each, in no particular order. The list
  // stays valid until the next call; the grid's storage is kept, so calls on a steady set of
  // entries allocate nothing.
  const std::vector<std::pair<int, int>>& FindPairs(const std::vector<Entry>& entries);

 private:
  void Layout(const std::vector<Entry>& entries);
  void File(const std::vector<Entry>& entries);
  int CellX(float x) const;
  int CellY(float y) const;
  void SeekDirectly(const std::vector<Entry>& entries, int i);
  void Seek(const std::vector<Entry>& entries, int i);
  void PairStrays(const std::vector<Entry>& entries);

  // The grid: cells of `cellSize_` from (originX_, originY_), row by row; cell c lists the
  // entries filed_[cellStart_[c] .. cellStart_[c + 1]).
  float originX_ = 0, originY_ = 0, cellSize_ = 1;
  int columns_ = 1, rows_ = 1;
  std::vector<int> cellStart_;
  std::vector<int> fill_;
  std::vector<int> filed_;
  std::vector<float> extents_;
  // Entries whose bounds are not finite; they are paired with every other entry.
  std::vector<int> strays_;
  std::vector<std::pair<int, int>> pairs_;
};

}  // namespace engine
