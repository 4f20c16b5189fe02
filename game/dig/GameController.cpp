/*
 * Runs the turns of a dig level. Marking cells spends shovels through Use1Shovel, Dig sends the
 * hero off, and his finish callback either ends the level or starts the parrot's wave, after which
 * FinishSwamp refills the shovels for the next turn. Delayed calls by method name link the later
 * steps, and IsExcavate and over_ keep a second run from starting. When all treasure is dug and no
 * piece is still flying, CheckGameOver stores the results and switches to the result scene.
 */
#include "game/dig/GameController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "framework/buffer/BufferConsts.h"
#include "framework/buffer/BufferManager.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/Scenes.h"
#include "game/board/LevelBuilder.h"
#include "game/critters/FieldCritter.h"
#include "game/critters/Parrot.h"
#include "game/dig/DiamondShovelDialog.h"
#include "game/dig/DigPrefs.h"
#include "game/hero/RuvoController.h"
#include "game/host/PumbleGame.h"
#include "game/props/UpPanel.h"
#include "game/result/DigModeResult.h"
#include "game/scenes/SceneLoader.h"

using Vars = Kelvo::BufferConsts::Vars;
using Kelvo::BufferManager;

GameController* GameController::instance = nullptr;

namespace {

// A new player starts with no dig mode running.
engine::ProcessState::Entry reset([] { GameController::instance = nullptr; });

// The counters stand on a canvas over the screen; a dug piece flies to the point of the world
// that shows under a counter's centre.
engine::Vector3 WorldUnder(const engine::Text* text) {
  const engine::Camera* camera = engine::Camera::main();
  const auto* rect = text ? text->rectTransform() : nullptr;
  // Without a camera or rectangle the text's own position has to do, and without a text the world
  // origin.
  if (!camera || !rect) return text ? text->transform()->position() : engine::Vector3{};
  const engine::Vector2 centre = rect->screenRect().center();
  // The depth is the camera's distance from the board plane at z = 0: a camera at z = -10 asks for
  // a point 10 units ahead.
  engine::Vector3 world =
      camera->ScreenToWorldPoint({centre.x, centre.y, -camera->transform()->position().z});
  world.z = 0;
  return world;
}

}  // namespace

int GameController::CountTreasure() const { return Builder ? Builder->CountTreasure : 0; }

int GameController::DiamondShovelCount() const { return DigPrefs::kDiamondShovels.GetInt(); }

void GameController::Awake() {
  // A context set beforehand wins, then one already on this object; a new one is added only as a
  // last resort. OnEnable uses it unchecked, so this must be done first.
  if (!Context) Context = GetComponent<DigContext>();
  if (!Context) Context = gameObject()->AddComponent<DigContext>();
  RegisterMethod("SayHintsHP5", [this] { SayHintsHP5(); });
  RegisterMethod("SayHintsHP6", [this] { SayHintsHP6(); });
  RegisterMethod("SayHintsHP7", [this] { SayHintsHP7(); });
  RegisterMethod("StartWave", [this] { StartWave(); });
  RegisterMethod("FinishSwamp", [this] { FinishSwamp(); });
  RegisterMethod("CheckGameOver", [this] { CheckGameOver(); });
}

void GameController::OnEnable() {
  Context->Take(this);
  instance = this;
}

void GameController::OnDisable() {
  // Another controller may have taken over since; its claim must not be wiped by this one leaving.
  if (instance == this) instance = nullptr;
  if (Context) Context->Drop(this);
}

void GameController::Start() {
  digTreasure = 0;
  digCoin = 0;
  shovelCount_ = DigPrefs::kShovels.GetInt();
  // A stored 0 is read as a first play, and the starting budget is saved so that later levels and
  // bonus shovels build on it.
  if (shovelCount_ == 0) {
    shovelCount_ = kFirstBudget;
    DigPrefs::kShovels.SetInt(kFirstBudget);
  }
  SetGoInteractable(false);
  if (Builder) {
    // Load has to come first: the background choice and the list of stones are both read from the
    // builder afterwards.
    Builder->Load();
    ShowBackground();
    OfferDiamondShovels();
  } else {
    engine::Log::Error("GameController: the scene gives no board builder; the level stays empty");
  }
  Invoke("SayHintsHP5", timeInvokeHints5);
}

void GameController::OfferDiamondShovels() {
  if (!ShovelDialog) return;
  std::vector<StoneController*> stones;
  for (const auto& cell : Builder->board) {
    if (!cell) continue;
    // A stone can be listed by several cells. One lying under four cells must still get a single
    // dialog, so repeats are filtered out before any is attached.
    for (const auto& stone : cell->Stone)
      if (stone && std::find(stones.begin(), stones.end(), stone.get()) == stones.end())
        stones.push_back(stone.get());
  }
  for (StoneController* stone : stones) ShovelDialog->AttachTo(stone);
}

void GameController::ShowBackground() {
  if (!BackgroundVisible) return;
  // Back is used as an index into BackSprite; a value outside the list is logged and leaves the
  // current picture in place.
  const int back = static_cast<int>(Builder->Back);
  if (back < 0 || back >= static_cast<int>(BackSprite.size())) {
    engine::Log::Error("GameController: the scene has no background " + std::to_string(back) +
                       " for the level");
    return;
  }
  BackgroundVisible->sprite = BackSprite[back];
}

void GameController::Update() {
  if (TreasureText)
    TreasureText->text = std::to_string(digTreasure) + "/" + std::to_string(CountTreasure());
  if (CoinText) CoinText->text = std::to_string(digCoin);
  if (ShovelText) ShovelText->text = std::to_string(shovelCount_);
  if (DiamondShovelText) DiamondShovelText->text = std::to_string(DiamondShovelCount());
}

// Spends one shovel on a mark and restarts the hint timers, so hints 6 and 7 come only after a
// pause in marking. The opening hint 5 is no longer needed.
void GameController::Use1Shovel() {
  --shovelCount_;
  SetGoInteractable(true);
  CancelInvoke("SayHintsHP6");
  // After the last shovel there is nothing left to mark, so only hint 7 stays scheduled.
  if (shovelCount_ != 0) Invoke("SayHintsHP6", timeInvokeHints6);
  CancelInvoke("SayHintsHP7");
  Invoke("SayHintsHP7", timeInvokeHints7);
  CancelInvoke("SayHintsHP5");
}

void GameController::Dig() {
  // Go is pressable only between the first mark and the run; a second press in the same frame,
  // or one from a script, must not start a second run.
  if (IsExcavate || over_) return;
  CancelInvoke("SayHintsHP7");
  CancelInvoke("SayHintsHP6");
  Say("hp - " + std::to_string(engine::Random::Range(8, 12)));
  // Set before the hero starts, as the moving board reads it to hold off its descent.
  IsExcavate = true;
  ++moves;
  if (Ruvo) {
    engine::Ref<GameController> self(this);
    Ruvo->Dig([self] {
      if (self) self->RuvoFinishDig();
    });
  }
  // Shovels not used before the run are forfeited; FinishSwamp gives the full number for the next
  // turn.
  shovelCount_ = 0;
  SetGoInteractable(false);
  StandCritters(true);
}

void GameController::RuvoFinishDig() {
  // Cleared before anything else, so the moving board sees the hero at rest whichever way the turn
  // goes on.
  IsExcavate = false;
  // False can also mean that pieces are still flying. The turn then goes on towards the wave while
  // the check repeats, and a win found later cancels the waiting calls.
  if (CheckGameOver()) return;
  SayHintsHP12();
  Invoke("StartWave", kWaveDelay);
}

void GameController::StartWave() {
  if (_UpPanel) _UpPanel->HidePanel();
  const engine::Vector3 from = _Parrot ? _Parrot->Swamp() : engine::Vector3{};
  // The wave spreads from the parrot's take-off point, or from the origin if there is no parrot.
  // The builder returns how long the wave lasts, which sets when the turn ends; with no builder
  // that is 0 seconds.
  const float seconds = Builder ? Builder->StartWaveSwamp(from) : 0;
  Invoke("FinishSwamp", seconds);
  StandCritters(false);
}

void GameController::FinishSwamp() {
  if (_UpPanel) _UpPanel->ShowPanel();
  // Read anew from the preference, so bonus shovels dug up in the last run already count. Go stays
  // disabled until the next mark.
  shovelCount_ = DigPrefs::kShovels.GetInt();
  if (Ruvo) Ruvo->StandUp();
  Invoke("SayHintsHP5", timeInvokeHints5);
}

// Tells whether the level is over, finishing it on the first call that finds it so. Later calls
// return true without storing the results twice.
bool GameController::CheckGameOver() {
  if (over_) return true;
  const bool flying = std::any_of(flyToSlot.begin(), flyToSlot.end(),
                                  [](const engine::TweenHandle& t) { return t && t->IsActive(); });
  if (flying) {
    // One repeated check at a time, however often the run's end and the repeats ask.
    CancelInvoke("CheckGameOver");
    // The count may still change as pieces land, so the decision waits and is tried again after
    // kFlightCheck.
    Invoke("CheckGameOver", kFlightCheck);
    return false;
  }
  if (digTreasure != CountTreasure()) return false;
  // Set before the results are stored; from here on Dig refuses to start a run.
  over_ = true;
  BufferManager::SetVar(Vars::Scores, moves);
  BufferManager::SetVar(Vars::Coins, digCoin);
  // A finished dig level is a win; the result screen must not show an earlier duel's outcome,
  // nor restart into a duel.
  BufferManager::SetVar(Vars::WinStatus, 1);
  DigModeResult::Mark();
  const int level = BufferManager::GetVar<int>(Vars::CurrentLevel);
  const Preference best = DigPrefs::kBestMove.Of(std::to_string(level));
  // A stored 0 means no result yet, so the first win is always saved. After that only fewer turns
  // replace it: with a best of 12, 9 turns are saved and 14 are not.
  if (moves < best.GetFloat() || best.GetFloat() == 0) best.SetFloat(static_cast<float>(moves));
  // Only ever raised: winning level 4 opens level 5, but replaying level 2 with level 5 open
  // changes nothing.
  if (DigPrefs::kOpenLevel.GetInt() < level + 1) DigPrefs::kOpenLevel.SetInt(level + 1);
  // Drops the hints, wave and checks still waiting, so none of them acts on the finished board.
  CancelInvoke();
  StartCoroutine(SwitchToGameOver());
  return true;
}

engine::Routine GameController::SwitchToGameOver() {
  // A switch already running would refuse this one, and the finished board must not stay: ask
  // again once it is over.
  while (true) {
    if (!Kelvo::SceneManagement::SceneLoaderBase::IsLoadingLevel()) {
      Kelvo::SceneLoader::SwitchToScene(Kelvo::Scenes::GameOver,
                                        Kelvo::SceneManagement::TransitionMethod::Tween, 0.25f);
      // The target scene's name shows whether the request was accepted; if not, the loop waits
      // kSwitchRetry and asks again.
      if (Kelvo::SceneManagement::SceneLoaderBase::GetTargetSceneName() == "GameOver") co_return;
    }
    co_yield engine::WaitForSeconds(kSwitchRetry);
  }
}

void GameController::DiamondShovelUsed() {
  DigPrefs::kDiamondShovels.SetInt(DigPrefs::kDiamondShovels.GetInt() - 1);
}

// Finished flights stay in the list; CheckGameOver passes over them because it counts active ones
// only.
void GameController::AddTween(engine::TweenHandle tween) { flyToSlot.push_back(std::move(tween)); }

engine::Vector3 GameController::SlotPosition(Slot slot) const {
  switch (slot) {
    case Slot::CoinText:
      return WorldUnder(CoinText.get());
    case Slot::ShovelText:
      return WorldUnder(ShovelText.get());
    case Slot::DiamondShovelText:
      return WorldUnder(DiamondShovelText.get());
    case Slot::TreasureText:
      // Treasure shares the return below, which also serves any value the switch does not name.
      break;
  }
  return WorldUnder(TreasureText.get());
}

// Returns what the host's Speak gives, or 0 when the scene has no host, so callers need no check.
float GameController::Say(const std::string& line) { return Pumble ? Pumble->Speak(line) : 0; }

void GameController::SayHintsHP5() { Say("hp - 5"); }
void GameController::SayHintsHP6() { Say("hp - 6"); }
void GameController::SayHintsHP7() { Say("hp - 7"); }
void GameController::SayHintsHP12() { Say("hp - 12"); }

void GameController::SetGoInteractable(bool on) {
  if (GoButton) GoButton->interactable = on;
}

// Critters stop when the run begins and walk on as the wave starts, not when it ends. Empty
// entries in the builder's list are skipped.
void GameController::StandCritters(bool stand) {
  if (!Builder) return;
  for (const auto& critter : Builder->Critters) {
    if (!critter) continue;
    if (stand)
      critter->Stay();
    else
      critter->ContinueMove();
  }
}
