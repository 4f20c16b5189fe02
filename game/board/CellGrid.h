// Lays a level's cells out row by row, one pitch apart from the first cell's place: each named
// by its address in the level file ("Hole X,Y"), so a script can tap a cell, with a trigger of
// the cell's size. Both the duels' boards and the dig mode's lay their cells this way.
#pragma once

#include <fmt/format.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/levels/Index.h"

// `dress(cell)` gives a new cell its pictures and turn before it is placed.
template <typename Cell, typename Dress>
void LayCells(engine::Transform* board, Index size, float pitch, engine::Vector2 start,
              std::vector<engine::Ref<Cell>>& cells, Dress&& dress) {
  cells.clear();
  engine::Vector2 p = start;
  for (int i = 0; i < size.x; ++i) {
    for (int j = 0; j < size.y; ++j) {
      engine::GameObject* go = engine::GameObject::Create(fmt::format("Hole {},{}", i, j), board);
      auto* collider = go->AddComponent<engine::BoxCollider2D>();
      collider->isTrigger = true;
      collider->size = {pitch, pitch};
      Cell* cell = go->AddComponent<Cell>();
      dress(*cell);
      cell->Index = {i, j};
      cells.push_back(cell);
      go->transform()->localPosition = {p.x, p.y, 0};
      go->transform()->localScale = engine::Vector3::one();
      p.x += pitch;
    }
    p = {start.x, p.y - pitch};
  }
}
