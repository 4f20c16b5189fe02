#include "game/duel/GameController2.h"

#include <algorithm>

#include "audio/AudioController.h"
#include "audio/StreamGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"
#include "framework/buffer/BufferConsts.h"
#include "framework/buffer/BufferManager.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/Scenes.h"
#include "game/board/LevelBuilder2.h"
#include "game/dice/Dice.h"
#include "game/dice/ThrowDie.h"
#include "game/duel/Bar.h"
#include "game/hero/RuvoController2.h"
#include "game/host/PumbleGame.h"
#include "game/pirate/Pirate.h"
#include "game/pirate/PirateLine.h"
#include "game/scale/Libra.h"
#include "game/scenes/SceneLoader.h"
#include "publisher/DrumlinSdk.h"

using Vars = Kelvo::BufferConsts::Vars;
using Kelvo::BufferManager;

GameController2* GameController2::instance = nullptr;

namespace {

// A new player starts with no beach duel running.
engine::ProcessState::Entry reset([] { GameController2::instance = nullptr; });

std::string Line(const char* prefix, int from, int to) {
  return prefix + std::to_string(engine::Random::Range(from, to + 1));
}

engine::Vector3 PositionOf(const engine::Component* c) {
  return c ? c->transform()->position() : engine::Vector3{};
}

}  // namespace

int GameController2::CountTreasure() const { return Builder ? Builder->CountTreasure : 0; }

void GameController2::Awake() {
  if (!Context) Context = GetComponent<DuelContext>();
  if (!Context) Context = gameObject()->AddComponent<DuelContext>();
  RegisterMethod("SayHintsHP5", [this] { SayHintsHP5(); });
  RegisterMethod("SayHintsHP6", [this] { SayHintsHP6(); });
}

void GameController2::OnEnable() {
  instance = this;
  Context->Take(this);
}

void GameController2::OnDisable() {
  if (instance == this) instance = nullptr;
  if (Context) Context->Drop(this);
}

void GameController2::Start() { StartCoroutine(Opening()); }

void GameController2::Update() {
  if (RuvoBar) RuvoBar->Set(shovelCount_);
}

engine::Routine GameController2::Opening() {
  digTreasureRuvo = 0;
  digTreasurePirate = 0;
  if (engine::PlayerPrefs::GetInt("shovelCountPirat") == 0)
    engine::PlayerPrefs::SetInt("shovelCountPirat", 4);
  SetGoInteractable(false);
  if (Builder) {
    Builder->Load();
    ShowPictures();
  }
  if (BufferManager::GetVar<int>(Vars::CurrentLevel) == 1) {
    co_yield engine::WaitForSeconds(2);
    co_yield engine::WaitForSeconds(Pumble ? Pumble->Speak("hp - 4") : 0);
  } else {
    co_yield engine::WaitForSeconds(1.3f);
  }
  co_yield engine::WaitForSeconds(Pumble ? Pumble->Speak("hp - 36") : 0);
  Invoke("SayHintsHP5", timeInvokeHints5);
  CastDie();
}

void GameController2::ShowPictures() {
  const auto sprite = [](const std::vector<std::string>& sprites, int index) {
    if (index >= 0 && index < static_cast<int>(sprites.size())) return sprites[index];
    engine::Log::Error("GameController2: the scene has no sprite " + std::to_string(index) +
                       " for the level");
    return std::string();
  };
  if (BackgroundVisible)
    BackgroundVisible->sprite = sprite(BackSprite, static_cast<int>(Builder->Back));
  if (VisibleImageLvl) {
    const int picture = static_cast<int>(Builder->ImageLvl);
    VisibleImageLvl->set_enabled(picture != 0);
    if (picture != 0) VisibleImageLvl->sprite = sprite(ImagesLvl, picture);
  }
}

void GameController2::CastDie() {
  heroMarking_ = true;
  markedThisTurn_ = false;
  ThrowDie<::Dice>(Context, true, "GameController2");
}

void GameController2::Use1Shovel() {
  --shovelCount_;
  markedThisTurn_ = true;
  SetGoInteractable(true);
  CancelInvoke("SayHintsHP6");
  if (shovelCount_ != 0 && Builder && Builder->CanDigHole() != 0) {
    Invoke("SayHintsHP6", timeInvokeHints6);
  } else {
    Dig();
  }
  CancelInvoke("SayHintsHP5");
}

void GameController2::Dig() {
  // The Go button and the last shovel can both ask in one frame; one run per turn.
  if (!heroMarking_) return;
  heroMarking_ = false;
  CancelInvoke("SayHintsHP6");
  if (Pumble) Pumble->Speak(Line("hp - ", 8, 11));
  IsExcavate = true;
  ++moves;
  if (Ruvo) Ruvo->Dig([this] { RuvoFinishDig(); });
  shovelCount_ = 0;
  SetGoInteractable(false);
}

void GameController2::RuvoFinishDig() {
  IsExcavate = false;
  hintsTreasureHP = false;
  hintsLibraHP = false;
  StartCoroutine(StartPirate());
}

engine::Routine GameController2::StartPirate() {
  co_yield StartCoroutine(CheckFly());
  if (CheckGameOver()) co_return;
  if (OnceMore) {
    OnceMore = false;
    CastDie();
    co_return;
  }
  if (Pirate) Pirate->Dig();
}

engine::Routine GameController2::PirateFinishDig() {
  hintsTreasurePR = false;
  hintsLibraPR = false;
  co_yield StartCoroutine(CheckFly());
  if (CheckGameOver()) co_return;
  FinishSwamp();
}

void GameController2::FinishSwamp() {
  if (Ruvo) Ruvo->StandUp();
  if (Pumble) {
    engine::Ref<GameController2> self(this);
    // The die lands while this line plays; a child who has marked by its end needs no
    // "mark a cell" hint, and the first mark could not cancel one not yet asked for.
    Pumble->SpeakAfterCurrentSpeech(Line("hp - ", 20, 22), [self] {
      if (self && self->heroMarking_ && !self->markedThisTurn_)
        self->Invoke("SayHintsHP5", timeInvokeHints5);
    });
  }
  CastDie();
}

engine::Routine GameController2::CheckFly() {
  const auto flying = [this] {
    return std::any_of(flyToSlot.begin(), flyToSlot.end(),
                       [](const engine::TweenHandle& t) { return t && t->IsActive(); });
  };
  while (flying()) co_yield engine::NextFrame{};
}

void GameController2::AddShovelToBar() {
  if (heroMarking_) ++shovelCount_;
}

void GameController2::AddPirateShovel() {
  if (Pirate) Pirate->AddShovel();
}

engine::Vector3 GameController2::BarPosition(bool isRuvo) const {
  return PositionOf(isRuvo ? RuvoBar.get() : PirateBar.get());
}

engine::Vector3 GameController2::PanPosition(bool isRuvo) const {
  return PositionOf(isRuvo ? LibraRuvo.get() : LibraPirate.get());
}

PumbleGame* GameController2::Host() const { return Pumble.get(); }

void GameController2::AddTween(engine::TweenHandle tween) { flyToSlot.push_back(std::move(tween)); }

void GameController2::DigUpTreasure(bool isRuvoDig) {
  (isRuvoDig ? digTreasureRuvo : digTreasurePirate) += 2;
  UpdateLibra();
}

void GameController2::DugUpCoin(bool isRuvoDig) {
  (isRuvoDig ? digTreasureRuvo : digTreasurePirate) += 1;
  Kelvo::AudioController::PlaySound("Monetka", Kelvo::StreamGroup::FX, 1, false);
  UpdateLibra();
}

void GameController2::UpdateLibra() {
  if (GameLibra) GameLibra->Set(digTreasureRuvo, digTreasurePirate);
}

void GameController2::SayTreasureHP() {
  if (hintsTreasureHP) return;
  hintsTreasureHP = true;
  if (Pumble) Pumble->SpeakAfterCurrentSpeech(Line("hp - ", 23, 26));
}

void GameController2::SayTreasurePR() {
  if (hintsTreasurePR) return;
  hintsTreasurePR = true;
  SayPirate();
}

void GameController2::SayLibraHP() {
  if (hintsLibraHP) return;
  hintsLibraHP = true;
  if (Pumble && !Pumble->IsSpeaking()) Pumble->Speak(Line("hp - ", 27, 29));
}

void GameController2::SayLibraPR() {
  if (hintsLibraPR) return;
  hintsLibraPR = true;
  SayPirate();
}

void GameController2::SayPirate() { PirateLine::Say(9, 12); }

void GameController2::SayHintsHP5() {
  if (Pumble) Pumble->Speak("hp - 5");
}

void GameController2::SayHintsHP6() {
  if (Pumble) Pumble->Speak("hp - 34");
}

void GameController2::GetDigOncemore() {
  engine::Ref<GameController2> self(this);
  DrumlinSdk::PlayVideo(this, [self] {
    if (self) self->OnceMore = true;
  });
}

bool GameController2::CheckGameOver() {
  if (over_) return true;
  if (digTreasureRuvo + digTreasurePirate != CountTreasure()) return false;
  over_ = true;
  BufferManager::SetVar(Vars::Scores, moves);
  const int status = digTreasureRuvo > digTreasurePirate   ? 1
                     : digTreasureRuvo < digTreasurePirate ? -1
                                                           : 0;
  BufferManager::SetVar(Vars::WinStatus, status);
  const int level = BufferManager::GetVar<int>(Vars::CurrentLevel);
  const std::string bestKey = "bestMove" + std::to_string(level);
  const float best = engine::PlayerPrefs::GetFloat(bestKey);
  if (moves < best || best == 0) engine::PlayerPrefs::SetFloat(bestKey, static_cast<float>(moves));
  if (engine::PlayerPrefs::GetInt("openLvl") < level + 1 && status == 1) {
    engine::PlayerPrefs::SetInt("openLvl", level + 1);
    engine::PlayerPrefs::Save();
  }
  engine::Log::Debug("game over");
  StartCoroutine(SwitchToGameOver());
  return true;
}

engine::Routine GameController2::SwitchToGameOver() {
  co_yield engine::WaitForSeconds(2);
  // A switch already running would refuse this one; the finished board must not stay, so ask
  // again once it is over.
  while (true) {
    if (!Kelvo::SceneManagement::SceneLoaderBase::IsLoadingLevel()) {
      Kelvo::SceneLoader::SwitchToScene(Kelvo::Scenes::GameOver,
                                        Kelvo::SceneManagement::TransitionMethod::Tween, 0.25f);
      if (Kelvo::SceneManagement::SceneLoaderBase::GetTargetSceneName() == "GameOver") co_return;
    }
    co_yield engine::WaitForSeconds(0.5f);
  }
}

void GameController2::SetGoInteractable(bool on) {
  if (GoButton) GoButton->interactable = on;
}
