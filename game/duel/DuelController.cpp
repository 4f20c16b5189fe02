/*
 * Runs a duel as a loop of turns. CastDie opens the marking, landed die icons and marked cells
 * raise and lower one shovel count, and Dig closes the marking and starts the hero. RuvoFinishDig
 * then leads through StartPirate to the pirate's turn, and PirateFinishDig through FinishSwamp
 * back to CastDie. After either side digs, the flights are waited out and the two scores compared
 * with the board's total, which ends the level when they match. Derived duels must report back
 * through the two finish methods, or the loop stops.
 */
#include "game/duel/DuelController.h"

#include <algorithm>

#include "audio/AudioControllerBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/buffer/BufferConsts.h"
#include "framework/buffer/BufferManager.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/Scenes.h"
#include "game/board/DuelBoard.h"
#include "game/duel/Bar.h"
#include "game/duel/DuelPrefs.h"
#include "game/host/PumbleGame.h"
#include "game/pirate/PirateLine.h"
#include "game/scale/Libra.h"
#include "game/scenes/SceneLoader.h"
#include "publisher/DrumlinSdk.h"

using Vars = Kelvo::BufferConsts::Vars;
using Kelvo::BufferManager;

namespace {

// A missing component gives the origin, so callers asking for a bar or pan always get a usable
// point.
engine::Vector3 PositionOf(const engine::Component* c) {
  return c ? c->transform()->position() : engine::Vector3{};
}

}  // namespace

int DuelController::CountTreasure() const {
  const DuelBoardBase* b = board();
  return b ? b->CountTreasure : 0;
}

// The upper bound of Range is exclusive, hence the + 1: HostLine(20, 22) gives "hp - 20", "hp -
// 21" or "hp - 22".
std::string DuelController::HostLine(int from, int to) {
  return "hp - " + std::to_string(engine::Random::Range(from, to + 1));
}

void DuelController::Awake() {
  if (!Context) Context = GetComponent<DuelContext>();
  if (!Context) Context = gameObject()->AddComponent<DuelContext>();
  // Invoke and CancelInvoke find the hints by these names, so the strings here must match the ones
  // used in InviteFirstMark, Use1Shovel and Dig.
  RegisterMethod("SayHintsHP5", [this] { SayHintsHP5(); });
  RegisterMethod("SayHintsHP6", [this] { SayHintsHP6(); });
}

void DuelController::OnEnable() { Context->Take(this); }

void DuelController::OnDisable() {
  if (Context) Context->Drop(this);
}

void DuelController::OnDestroy() {
  // Asked only of a loop that plays: the sound groups are there to ask, even as a player ends.
  if (loop_ && loop_->IsPlaying()) Kelvo::Audio::AudioControllerBase::StopSound(variant_.loopSound);
}

void DuelController::Start() { StartCoroutine(Opening()); }

// The bar follows the count every frame, so methods that change shovelCount_ need not touch the
// pictures.
void DuelController::Update() {
  if (RuvoBar) RuvoBar->Set(shovelCount_);
}

engine::Routine DuelController::Opening() {
  if (variant_.loopSound) {
    auto loop =
        Kelvo::Audio::AudioControllerBase::Play(std::vector<std::string>{variant_.loopSound});
    loop.Loop(true);
    loop_ = loop.Start();
  }
  digTreasureRuvo = 0;
  digTreasurePirate = 0;
  if (DuelPrefs::kPirateShovels.GetInt() == 0) DuelPrefs::kPirateShovels.SetInt(4);
  // Go stays off until the first mark, so a turn cannot be spent with nothing marked.
  SetGoInteractable(false);
  if (DuelBoardBase* b = board()) {
    // The board loads first, because ShowPictures takes the level's background and picture values
    // from it.
    b->Load();
    ShowPictures();
  }
  co_yield StartCoroutine(Greeting());
}

// Call only with a board present: b is used unchecked. An index outside the sprite list is logged
// and gives an empty name instead of reading past the end.
void DuelController::ShowPictures() {
  const DuelBoardBase* b = board();
  const auto sprite = [this](const std::vector<std::string>& sprites, int index) {
    if (index >= 0 && index < static_cast<int>(sprites.size())) return sprites[index];
    engine::Log::Error(std::string(variant_.name) + ": the scene has no sprite " +
                       std::to_string(index) + " for the level");
    return std::string();
  };
  if (BackgroundVisible && variant_.backgroundByLevel)
    BackgroundVisible->sprite = sprite(BackSprite, static_cast<int>(b->Back));
  if (VisibleImageLvl) {
    const int picture = static_cast<int>(b->ImageLvl);
    // Value 0 means the level has no picture, so the image is switched off and entry 0 of
    // ImagesLvl is never shown; value 3 shows ImagesLvl[3].
    VisibleImageLvl->set_enabled(picture != 0);
    if (picture != 0) VisibleImageLvl->sprite = sprite(ImagesLvl, picture);
  }
}

float DuelController::Say(const std::string& line) { return Pumble ? Pumble->Speak(line) : 0; }

// Marking opens before the throw, since AddShovelToBar ignores icons that land while heroMarking_
// is false.
void DuelController::CastDie() {
  heroMarking_ = true;
  markedThisTurn_ = false;
  ThrowHeroDie();
}

void DuelController::InviteFirstMark() {
  if (!markedThisTurn_) Invoke("SayHintsHP5", timeInvokeHints5);
}

// Each mark restarts the wait for the "go on marking" hint. With 3 shovels and only 2 markable
// cells, the second mark leaves 1 shovel but no cell, so the dig starts by itself.
void DuelController::Use1Shovel() {
  --shovelCount_;
  markedThisTurn_ = true;
  // Must come before the possible Dig below, which switches the button off again.
  SetGoInteractable(true);
  CancelInvoke("SayHintsHP6");
  const DuelBoardBase* b = board();
  if (shovelCount_ != 0 && b && b->CanDigHole() != 0) {
    Invoke("SayHintsHP6", timeInvokeHints6);
  } else {
    Dig();
  }
  CancelInvoke("SayHintsHP5");
}

void DuelController::Dig() {
  // The Go button and the last shovel can both ask in one frame; one dig per turn.
  if (!heroMarking_) return;
  // Closing the marking here both blocks a second dig and keeps late icons from refilling the
  // count cleared below.
  heroMarking_ = false;
  CancelInvoke("SayHintsHP6");
  Say(HostLine(variant_.digLineFrom, variant_.digLineTo));
  IsExcavate = true;
  ++moves;
  StandCritters(true);
  HeroDigs();
  shovelCount_ = 0;
  SetGoInteractable(false);
}

void DuelController::RuvoFinishDig() {
  IsExcavate = false;
  // Clearing the flags lets the host remark on a treasure and on the scale once more in a later
  // dig.
  hintsTreasureHP = false;
  hintsLibraHP = false;
  StartCoroutine(StartPirate());
}

// Waits for the flights before checking the end, so neither the result nor the pirate's turn comes
// while a piece is in the air. A bought turn goes straight to a new die, skipping the pirate, and
// is used up by it.
engine::Routine DuelController::StartPirate() {
  co_yield StartCoroutine(CheckFly());
  if (CheckGameOver()) co_return;
  if (OnceMore) {
    OnceMore = false;
    CastDie();
    co_return;
  }
  PirateTakesTurn();
}

engine::Routine DuelController::PirateFinishDig() {
  hintsTreasurePR = false;
  hintsLibraPR = false;
  co_yield StartCoroutine(CheckFly());
  if (CheckGameOver()) co_return;
  FinishSwamp();
}

void DuelController::FinishSwamp() {
  HeroStandsUp();
  StandCritters(false);
  if (Pumble) {
    engine::Ref<DuelController> self(this);
    // The die lands while this line plays; a child who has marked by its end needs no
    // "mark a cell" hint, and the first mark could not cancel one not yet asked for.
    Pumble->SpeakAfterCurrentSpeech(HostLine(20, 22), [self] {
      if (self) self->InviteFirstMark();
    });
  }
  CastDie();
}

// Looks at the whole list again each frame, so a flight added during the wait is waited for too;
// with none active it ends at once.
engine::Routine DuelController::CheckFly() {
  const auto flying = [this] {
    return std::any_of(flyToSlot.begin(), flyToSlot.end(),
                       [](const engine::TweenHandle& t) { return t && t->IsActive(); });
  };
  while (flying()) co_yield engine::NextFrame{};
}

void DuelController::AddShovelToBar() {
  if (heroMarking_) ++shovelCount_;
}

engine::Vector3 DuelController::BarPosition(bool isRuvo) const {
  return PositionOf(isRuvo ? RuvoBar.get() : PirateBar.get());
}

engine::Vector3 DuelController::PanPosition(bool isRuvo) const {
  return PositionOf(isRuvo ? LibraRuvo.get() : LibraPirate.get());
}

PumbleGame* DuelController::Host() const { return Pumble.get(); }

void DuelController::AddTween(engine::TweenHandle tween) { flyToSlot.push_back(std::move(tween)); }

// A treasure is worth 2 points and a coin 1, so three treasures and a coin make 7. The board's
// CountTreasure must use the same weights, or CheckGameOver never sees the totals meet.
void DuelController::DigUpTreasure(bool isRuvoDig) {
  (isRuvoDig ? digTreasureRuvo : digTreasurePirate) += 2;
  UpdateLibra();
  ScoreSound(false);
}

void DuelController::DugUpCoin(bool isRuvoDig) {
  (isRuvoDig ? digTreasureRuvo : digTreasurePirate) += 1;
  UpdateLibra();
  ScoreSound(true);
}

void DuelController::UpdateLibra() {
  if (GameLibra) GameLibra->Set(digTreasureRuvo, digTreasurePirate);
}

void DuelController::SayTreasureHP() {
  if (hintsTreasureHP) return;
  hintsTreasureHP = true;
  if (Pumble) Pumble->SpeakAfterCurrentSpeech(HostLine(23, 26));
}

void DuelController::SayTreasurePR() {
  if (hintsTreasurePR) return;
  hintsTreasurePR = true;
  PirateLine::Say(9, 12);
}

// Unlike the treasure line, this one is dropped when the host is already speaking; the flag is set
// all the same, so it is not tried again before RuvoFinishDig clears it.
void DuelController::SayLibraHP() {
  if (hintsLibraHP) return;
  hintsLibraHP = true;
  if (Pumble && !Pumble->IsSpeaking()) Pumble->Speak(HostLine(27, 29));
}

void DuelController::SayLibraPR() {
  if (hintsLibraPR) return;
  hintsLibraPR = true;
  PirateLine::Say(9, 12);
}

void DuelController::SayHintsHP5() { Say(variant_.markHint); }

void DuelController::SayHintsHP6() { Say(variant_.moreMarksHint); }

void DuelController::GetDigOncemore() {
  // The video may end after the controller is gone, so the callback holds a Ref and tests it.
  engine::Ref<DuelController> self(this);
  DrumlinSdk::PlayVideo(this, [self] {
    if (self) self->OnceMore = true;
  });
}

// Returns true on later calls without saving results or starting the switch again. With a total of
// 10, scores of 6 and 4 end the level with status 1, 5 and 5 with status 0.
bool DuelController::CheckGameOver() {
  if (over_) return true;
  if (digTreasureRuvo + digTreasurePirate != CountTreasure()) return false;
  over_ = true;
  BufferManager::SetVar(Vars::Scores, moves);
  const int status = digTreasureRuvo > digTreasurePirate   ? 1
                     : digTreasureRuvo < digTreasurePirate ? -1
                                                           : 0;
  BufferManager::SetVar(Vars::WinStatus, status);
  const int level = BufferManager::GetVar<int>(Vars::CurrentLevel);
  const Preference best = DuelPrefs::kBestMove.Of(std::to_string(level));
  // Fewer moves are better, and a stored 0 means no record yet, so the first finish is always
  // kept, even a lost one.
  if (moves < best.GetFloat() || best.GetFloat() == 0) best.SetFloat(static_cast<float>(moves));
  // Only a win opens a level, and replays never lower the mark: winning level 2 with 5 open leaves
  // 5, winning level 5 stores 6.
  if (DuelPrefs::kOpenLevel.GetInt() < level + 1 && status == 1)
    DuelPrefs::kOpenLevel.SetInt(level + 1);
  engine::Log::Debug("game over");
  StartCoroutine(SwitchToGameOver());
  return true;
}

engine::Routine DuelController::SwitchToGameOver() {
  co_yield engine::WaitForSeconds(2);
  // A switch already running would refuse this one; the finished board must not stay, so ask
  // again once it is over.
  while (true) {
    if (!Kelvo::SceneManagement::SceneLoaderBase::IsLoadingLevel()) {
      Kelvo::SceneLoader::SwitchToScene(Kelvo::Scenes::GameOver,
                                        Kelvo::SceneManagement::TransitionMethod::Tween, 0.25f);
      // The target scene's name tells whether the request was taken; if not, the loop asks again
      // after half a second.
      if (Kelvo::SceneManagement::SceneLoaderBase::GetTargetSceneName() == "GameOver") co_return;
    }
    co_yield engine::WaitForSeconds(0.5f);
  }
}

void DuelController::StandCritters(bool stand) {
  const DuelBoardBase* b = board();
  if (!b) return;
  for (const auto& critter : b->Critters) {
    // Entries whose critter no longer exists are passed over.
    if (!critter) continue;
    if (stand)
      critter->Stay();
    else
      critter->ContinueMove();
  }
}

void DuelController::SetGoInteractable(bool on) {
  if (GoButton) GoButton->interactable = on;
}
