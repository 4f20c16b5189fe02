#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The grid holds at most this many cells per entry, so a few huge boxes among small ones
// cannot make it large.
constexpr double kCellsPerEntry = 4;
// Up to this many seekers test every entry directly: filing the grid costs more than that.
constexpr int kDirectSeekers = 4;

bool Finite(const BroadPhase::Entry& e) {
  return std::isfinite(e.minX) && std::isfinite(e.minY) && std::isfinite(e.maxX) &&
         std::isfinite(e.maxY);
}

bool Touch(const BroadPhase::Entry& a, const BroadPhase::Entry& b) {
  return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

}  // namespace

const std::vector<std::pair<int, int>>& BroadPhase::FindPairs(const std::vector<Entry>& entries) {
  pairs_.clear();
  const int count = static_cast<int>(entries.size());
  const int seekers = static_cast<int>(
      std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return e.seeks; }));
  if (seekers == 0) return pairs_;
  strays_.clear();
  for (int i = 0; i < count; ++i)
    if (!Finite(entries[i])) strays_.push_back(i);
  if (seekers <= kDirectSeekers) {
    for (int i = 0; i < count; ++i)
      if (entries[i].seeks && Finite(entries[i])) SeekDirectly(entries, i);
  } else {
    Layout(entries);
    File(entries);
    for (int i = 0; i < count; ++i)
      if (entries[i].seeks && Finite(entries[i])) Seek(entries, i);
  }
  PairStrays(entries);
  return pairs_;
}

void BroadPhase::Layout(const std::vector<Entry>& entries) {
  extents_.clear();
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool any = false;
  for (const Entry& e : entries) {
    if (!Finite(e)) continue;
    minX = any ? std::min(minX, e.minX) : e.minX;
    minY = any ? std::min(minY, e.minY) : e.minY;
    maxX = any ? std::max(maxX, e.maxX) : e.maxX;
    maxY = any ? std::max(maxY, e.maxY) : e.maxY;
    any = true;
    extents_.push_back(std::max(e.maxX - e.minX, e.maxY - e.minY));
  }
  originX_ = minX;
  originY_ = minY;
  const double filedCount = static_cast<double>(extents_.size());
  const double width = static_cast<double>(maxX) - minX;
  const double height = static_cast<double>(maxY) - minY;
  // About one cell per entry, and cells no smaller than the typical entry, so that most
  // entries cover one to four cells.
  double cell = filedCount > 0 ? std::sqrt(width * height / filedCount) : 1;
  if (!extents_.empty()) {
    auto middle = extents_.begin() + extents_.size() / 2;
    std::nth_element(extents_.begin(), middle, extents_.end());
    cell = std::max(cell, static_cast<double>(*middle));
  }
  if (!(cell > 0) || !std::isfinite(cell)) cell = std::max({width, height, 1.0});
  const double limit = kCellsPerEntry * filedCount + 16;
  auto count = [](double extent, double size) { return std::max(1.0, std::ceil(extent / size)); };
  while (count(width, cell) * count(height, cell) > limit) cell *= 2;
  cellSize_ = static_cast<float>(cell);
  columns_ = static_cast<int>(count(width, cell));
  rows_ = static_cast<int>(count(height, cell));
}

int BroadPhase::CellX(float x) const {
  const float c = std::floor((x - originX_) / cellSize_);
  return c <= 0 ? 0 : c >= static_cast<float>(columns_ - 1) ? columns_ - 1 : static_cast<int>(c);
}

int BroadPhase::CellY(float y) const {
  const float c = std::floor((y - originY_) / cellSize_);
  return c <= 0 ? 0 : c >= static_cast<float>(rows_ - 1) ? rows_ - 1 : static_cast<int>(c);
}

void BroadPhase::File(const std::vector<Entry>& entries) {
  // A counting sort by cell: counts, then starts, then each entry in every cell it covers.
  const size_t cells = static_cast<size_t>(columns_) * static_cast<size_t>(rows_);
  cellStart_.assign(cells + 1, 0);
  auto forCovered = [&](const Entry& e, auto&& visit) {
    const int x0 = CellX(e.minX), x1 = CellX(e.maxX), y0 = CellY(e.minY), y1 = CellY(e.maxY);
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) visit(static_cast<size_t>(y) * columns_ + x);
  };
  for (const Entry& e : entries)
    if (Finite(e)) forCovered(e, [&](size_t c) { ++cellStart_[c + 1]; });
  for (size_t c = 0; c < cells; ++c) cellStart_[c + 1] += cellStart_[c];
  fill_.assign(cellStart_.begin(), cellStart_.end() - 1);
  filed_.resize(static_cast<size_t>(cellStart_[cells]));
  for (int i = 0; i < static_cast<int>(entries.size()); ++i)
    if (Finite(entries[i])) forCovered(entries[i], [&](size_t c) { filed_[fill_[c]++] = i; });
}

void BroadPhase::SeekDirectly(const std::vector<Entry>& entries, int i) {
  const Entry& a = entries[i];
  for (int j = 0; j < static_cast<int>(entries.size()); ++j) {
    // A seeking partner before this one has already found the pair.
    if (j == i || (entries[j].seeks && j < i) || !Finite(entries[j])) continue;
    if (Touch(a, entries[j])) pairs_.emplace_back(std::min(i, j), std::max(i, j));
  }
}

void BroadPhase::Seek(const std::vector<Entry>& entries, int i) {
  const Entry& a = entries[i];
  const int x0 = CellX(a.minX), x1 = CellX(a.maxX), y0 = CellY(a.minY), y1 = CellY(a.maxY);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const size_t c = static_cast<size_t>(y) * columns_ + x;
      for (int k = cellStart_[c]; k < cellStart_[c + 1]; ++k) {
        const int j = filed_[k];
        // A seeking partner before this one has already found the pair.
        if (j == i || (entries[j].seeks && j < i)) continue;
        const Entry& b = entries[j];
        if (!Touch(a, b)) continue;
        // Both boxes cover the cell of their overlap's lower-left corner; the pair counts
        // only there.
        if (CellX(std::max(a.minX, b.minX)) != x || CellY(std::max(a.minY, b.minY)) != y) continue;
        pairs_.emplace_back(std::min(i, j), std::max(i, j));
      }
    }
  }
}

void BroadPhase::PairStrays(const std::vector<Entry>& entries) {
  for (int s : strays_) {
    for (int j = 0; j < static_cast<int>(entries.size()); ++j) {
      if (j == s || !(entries[s].seeks || entries[j].seeks)) continue;
      // Two strays meet once, from the earlier.
      if (!Finite(entries[j]) && j < s) continue;
      pairs_.emplace_back(std::min(s, j), std::max(s, j));
    }
  }
}

}  // namespace engine
