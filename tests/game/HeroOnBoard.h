// A hero digger at the origin, ready to run over `board`: its body's trigger off until a run,
// its skeleton "ruvo", one frame stepped so it has woken.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/player/Player.h"
#include "engine/skeleton/SkeletonAnimation.h"

template <typename Hero, typename Board>
Hero* PlaceHero(engine::Player& player, Board* board) {
  engine::GameObject* go = engine::GameObject::Create("Ruvo");
  go->AddComponent<engine::Rigidbody2D>();
  auto* col = go->AddComponent<engine::CircleCollider2D>();
  col->isTrigger = true;
  col->set_enabled(false);
  auto* hero = go->AddComponent<Hero>();
  hero->Animator = go->AddComponent<engine::SkeletonAnimation>();
  hero->Animator->skeletonDataName = "ruvo";
  hero->lvl = board;
  hero->Col = col;
  player.Step(0.02f);
  return hero;
}
