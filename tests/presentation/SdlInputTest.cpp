// SDL's events into the running game: window points onto the engine's screen, the mouse and
// fingers as one pointer, the back key and quitting; then clicks through SDL's own queue on the
// real beach-duel board and result screen, each landing on the object drawn under it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerHandlers.h"
#include "framework/FrameworkTemplates.h"
#include "framework/buffer/BufferConsts.h"
#include "framework/buffer/BufferManager.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizationResources.h"
#include "game/GameSetup.h"
#include "game/board/LevelBuilder2.h"
#include "game/duel/GameController2.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/SceneLoader.h"
#include "presentation/SdlInput.h"
#include "tests/support/PlayerTest.h"

namespace {

using engine::Vector2;
using Kelvo::BufferManager;
using Kelvo::SceneLoader;
using Kelvo::Scenes;
using Vars = Kelvo::BufferConsts::Vars;

// Builds a left click unless told otherwise. The event is zeroed first, so fields not set here
// read as 0. A `which` of 0 passes for a real mouse, while SDL_TOUCH_MOUSEID marks a click that
// SDL made from a touch.
SDL_Event MouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event MouseMotion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// x and y are fractions of the window from 0 to 1, not pixels, as SDL reports touches. The default
// touch device of 1 differs from SDL_MOUSE_TOUCHID, which marks touches SDL makes from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// A nonzero `repeat` makes this the kind of key-down that SDL sends again and again while a key
// stays held.
SDL_Event Key(bool down, SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat;
  e.key.keysym.sym = sym;
  return e;
}

// For a size change, data1 and data2 carry the new width and height. The other window events used
// here leave them at 0.
SDL_Event Window(Uint8 what, int data1 = 0, int data2 = 0) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  e.window.data1 = data1;
  e.window.data2 = data2;
  return e;
}

SDL_Event Quit() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  return e;
}

// SDL's event queue on its display-less video driver.
class SdlEvents {
 public:
  SdlEvents() {
    // Must come before SDL_Init, which reads the variable when it picks a video driver. The last
    // argument replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // The result is kept rather than asserted, because gtest's ASSERT macros cannot be used in a
    // constructor. Send checks it before it touches the queue.
    ok_ = SDL_Init(SDL_INIT_VIDEO) == 0;
  }
  ~SdlEvents() { SDL_Quit(); }
  bool ok() const { return ok_; }

 private:
  bool ok_;
};

class SdlInputTest : public testing_support::PlayerTest {
 protected:
  SdlInputTest() { Restart(); }
  // A fresh player on a 1920 x 1080 screen, its input fed from SDL.
  void Restart() {
    StartPlayer();
    // Built after StartPlayer because it is bound to the player just started. emplace destroys the
    // previous SdlInput, so a window size set on it for one case does not carry over into the
    // next.
    input_.emplace(player());
  }
  // Through SDL's queue, as the front end's loop takes them.
  void Send(std::vector<SDL_Event> events) {
    ASSERT_TRUE(sdl_.ok()) << SDL_GetError();
    // SDL_PushEvent copies the event and returns 1 when it was queued; 0 means an event filter
    // dropped it. The whole list is queued before the first poll and comes out in the same order.
    for (SDL_Event& e : events) ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    SDL_Event e;
    while (SDL_PollEvent(&e)) input_->Handle(e);
  }
  static void ExpectAt(Vector2 expected) {
    EXPECT_FLOAT_EQ(engine::Input::mousePosition().x, expected.x);
    EXPECT_FLOAT_EQ(engine::Input::mousePosition().y, expected.y);
  }

  // Declared before input_, so SDL is up before Restart first fills input_ in the constructor's
  // body, and it is shut down after input_ is destroyed.
  SdlEvents sdl_;
  std::optional<presentation::SdlInput> input_;
};

struct PointCase {
  const char* label;
  int windowWidth, windowHeight;  // 0: not set
  std::vector<SDL_Event> events;
  Vector2 expected;
};

// A mouse pixel stands for its centre, scaled to the screen and measured from the bottom. In the
// 960 x 540 window the scale is 2, so (480, 135) gives x = 480.5 * 2 = 961 and y = 1080 - 135.5 *
// 2 = 809. At 640 x 360 the scale is 3, hence 961.5 and 808.5. A finger has no half pixel: 0.25 *
// 1920 = 480 and (1 - 0.75) * 1080 = 270.
TEST_F(SdlInputTest, WindowPointsBecomeScreenPointsFromTheBottomLeft) {
  const PointCase cases[] = {
      {"window as large as the screen, top-left pixel",
       0,
       0,
       {MouseButton(true, 0, 0)},
       {0.5f, 1079.5f}},
      {"bottom-right pixel", 0, 0, {MouseButton(true, 1919, 1079)}, {1919.5f, 0.5f}},
      {"a window of half the drawn size", 960, 540, {MouseButton(true, 480, 135)}, {961, 809}},
      {"a resized window",
       0,
       0,
       {Window(SDL_WINDOWEVENT_SIZE_CHANGED, 640, 360), MouseButton(true, 320, 90)},
       {961.5f, 808.5f}},
      {"a finger, as fractions of the window",
       960,
       540,
       {Finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f)},
       {480, 270}},
  };
  for (const PointCase& c : cases) {
    SCOPED_TRACE(c.label);
    Restart();
    // With 0 no size is set, and those cases rely on the input's starting size or on a
    // size-changed event among their own events.
    if (c.windowWidth) input_->SetWindowSize(c.windowWidth, c.windowHeight);
    Send(c.events);
    player().Step();
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
    ExpectAt(c.expected);
  }
}

// `pressed` is whether the button went down in the step and `held` is whether it is still down
// after it, so a click that fits in one step is pressed but not held. An `at` of (0, 0) means the
// events were ignored and the pointer never moved.
struct PointerCase {
  const char* label;
  std::vector<SDL_Event> events;
  bool pressed, held;
  Vector2 at;
};

// The first finger down owns the pointer: at (0.25, 0.25) it puts it at (480, 810), and neither a
// second finger nor the mouse may shift it. Lifting counts as a move too, so a finger raised at
// (0.5, 0.5) leaves the pointer at (960, 540).
TEST_F(SdlInputTest, TheMouseAndOneFingerDriveThePointer) {
  const PointerCase cases[] = {
      {"the mouse passing over", {MouseMotion(100, 200)}, false, false, {100.5f, 879.5f}},
      {"a mouse drag",
       {MouseButton(true, 10, 10), MouseMotion(50, 60)},
       true,
       true,
       {50.5f, 1019.5f}},
      {"a click",
       {MouseButton(true, 10, 10), MouseButton(false, 20, 20)},
       true,
       false,
       {20.5f, 1059.5f}},
      {"the right button", {MouseButton(true, 10, 10, SDL_BUTTON_RIGHT)}, false, false, {0, 0}},
      {"mouse events SDL makes from a touch",
       {MouseButton(true, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
       false,
       false,
       {0, 0}},
      {"touches SDL makes from the mouse",
       {Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)},
       false,
       false,
       {0, 0}},
      {"a finger drag",
       {Finger(SDL_FINGERDOWN, 1, 0.25f, 0.25f), Finger(SDL_FINGERMOTION, 1, 0.5f, 0.5f)},
       true,
       true,
       {960, 540}},
      {"a second finger",
       {Finger(SDL_FINGERDOWN, 1, 0.25f, 0.25f), Finger(SDL_FINGERDOWN, 2, 0.75f, 0.75f),
        Finger(SDL_FINGERMOTION, 2, 0.5f, 0.5f), Finger(SDL_FINGERUP, 2, 0.5f, 0.5f)},
       true,
       true,
       {480, 810}},
      {"the mouse while a finger is down",
       {Finger(SDL_FINGERDOWN, 1, 0.25f, 0.25f), MouseButton(true, 0, 0), MouseMotion(5, 5)},
       true,
       true,
       {480, 810}},
      {"a finger lifted",
       {Finger(SDL_FINGERDOWN, 1, 0.25f, 0.25f), Finger(SDL_FINGERUP, 1, 0.5f, 0.5f)},
       true,
       false,
       {960, 540}},
  };
  for (const PointerCase& c : cases) {
    SCOPED_TRACE(c.label);
    // The ignored cases expect the pointer at (0, 0), which holds only if the position left by the
    // case before is gone.
    Restart();
    Send(c.events);
    player().Step();
    EXPECT_EQ(engine::Input::GetMouseButtonDown(0), c.pressed);
    EXPECT_EQ(engine::Input::GetMouseButton(0), c.held);
    ExpectAt(c.at);
  }
}

// `down` and `up` are changes seen within the step, `held` is the state at its end. A press and
// release in one step therefore set both changes and leave `held` false.
struct KeyCase {
  const char* label;
  std::vector<SDL_Event> events;
  bool down, held, up;
};

TEST_F(SdlInputTest, EscapeAndTheAndroidBackKeyAreTheBackKey) {
  const KeyCase cases[] = {
      {"Escape pressed", {Key(true, SDLK_ESCAPE)}, true, true, false},
      {"Escape pressed and released",
       {Key(true, SDLK_ESCAPE), Key(false, SDLK_ESCAPE)},
       true,
       false,
       true},
      {"the Android back key", {Key(true, SDLK_AC_BACK)}, true, true, false},
      {"another key", {Key(true, SDLK_SPACE)}, false, false, false},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.label);
    Restart();
    Send(c.events);
    player().Step();
    EXPECT_EQ(engine::Input::GetKeyDown(engine::KeyCode::Escape), c.down);
    EXPECT_EQ(engine::Input::GetKey(engine::KeyCode::Escape), c.held);
    EXPECT_EQ(engine::Input::GetKeyUp(engine::KeyCode::Escape), c.up);
  }
  Restart();
  Send({Key(true, SDLK_ESCAPE)});
  // This step uses up the first press. Were the repeat sent in the same step, GetKeyDown would be
  // true because of that press and the check would say nothing about repeats.
  player().Step();
  Send({Key(true, SDLK_ESCAPE, 1)});
  player().Step();
  EXPECT_FALSE(engine::Input::GetKeyDown(engine::KeyCode::Escape)) << "a held key's repeats";
  EXPECT_TRUE(engine::Input::GetKey(engine::KeyCode::Escape));
}

// No step is run: the quit must be requested while the event is handled. The hidden-window case
// comes after two that quit, so it also needs the flag cleared by the restart.
TEST_F(SdlInputTest, ClosingTheWindowQuits) {
  const struct {
    const char* label;
    SDL_Event event;
    bool quits;
  } cases[] = {
      {"the window's close button", Window(SDL_WINDOWEVENT_CLOSE), true},
      {"the application's quit", Quit(), true},
      {"the window hidden", Window(SDL_WINDOWEVENT_HIDDEN), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Restart();
    Send({c.event});
    EXPECT_EQ(engine::Application::quitRequested(), c.quits);
  }
}

// Notes, by its label, the object that took the pointer: a collider's press or a UI click.
std::vector<std::string>* received = nullptr;
// Listens both ways because board cells are hit through colliders on the press, while buttons and
// panels get a UI click on the release. An object reached by both would be noted twice.
struct Receiver : engine::Component, engine::IPointerClickHandler {
  std::string label;
  void OnMouseDown() override { received->push_back(label); }
  void OnPointerClick(const engine::PointerEventData&) override { received->push_back(label); }
};

// A click or a touch, in SDL's window coordinates of a 1280 x 720 window over the 1920 x 1080
// drawn screen; "" expects that nothing takes it.
struct ClickCase {
  const char* label;
  Vector2 window;
  bool finger;
  const char* receiver;
};

// Points the global `received` at this fixture's own list, so receivers attached during a test
// report to it. The destructor clears the pointer because the list dies before the base class and
// its player do.
class SdlClickTest : public SdlInputTest {
 protected:
  SdlClickTest() { received = &received_; }
  ~SdlClickTest() override { received = nullptr; }

  void Listen(engine::GameObject* go, const std::string& label) {
    // On a null object this reports the label and returns before AddComponent is called through
    // it. It leaves Listen but not the test that called it.
    ASSERT_TRUE(go) << label;
    go->AddComponent<Receiver>()->label = label;
  }
  void Listen(const std::string& name) { Listen(engine::GameObject::Find(name), name); }
  void Click(const ClickCase& c) {
    // Has to follow Restart, which makes a new input. One window unit is now 1.5 screen units.
    input_->SetWindowSize(1280, 720);
    received_.clear();
    if (c.finger) {
      // Turns window units into the fractions a finger event carries: (597, 360) becomes about
      // (0.466, 0.5).
      const float x = c.window.x / 1280, y = c.window.y / 720;
      Send({Finger(SDL_FINGERDOWN, 1, x, y), Finger(SDL_FINGERUP, 1, x, y)});
    } else {
      const int x = static_cast<int>(c.window.x), y = static_cast<int>(c.window.y);
      Send({MouseButton(true, x, y), MouseButton(false, x, y)});
    }
    player().Step();
    player().Step();
    // Compares the whole list, so a click that also reaches an object underneath, or is taken
    // twice, fails just like one that lands on the wrong object.
    EXPECT_EQ(received_,
              c.receiver[0] ? std::vector<std::string>{c.receiver} : std::vector<std::string>{});
  }

  std::vector<std::string> received_;
};

// Level 1 of the beach duel: 3 rows of 4 cells, 1.2 units apart around the middle of the
// screen, the child holding the shovels of the first throw.
TEST_F(SdlClickTest, OnTheDuelBoardTheCellOrButtonDrawnThereTakesTheClick) {
  // Cells sit 86.4 window units apart; the top-left one's centre is at (510.4, 273.6).
  const ClickCase cases[] = {
      {"the top-left cell", {510, 274}, false, "cell 0,0"},
      {"the bottom-right cell", {770, 446}, false, "cell 2,3"},
      {"near a cell's lower right corner", {723, 400}, false, "cell 1,2"},
      {"a finger on a middle cell", {597, 360}, true, "cell 1,1"},
      {"just left of the board", {465, 274}, false, ""},
      {"just above the board", {510, 228}, false, ""},
      {"the host, who takes no taps", {194, 230}, false, ""},
      {"the Go button", {1148, 612}, false, "Go"},
      {"the extra-turn button", {132, 612}, true, "DigOnceMore"},
  };
  // With centres 86.4 apart, a cell reaches 43.2 each way. The point (723, 400) is still inside
  // the cell centred at (683.2, 360), whose corner is at (726.4, 403.2), while x = 465 falls just
  // short of the board's left edge at 467.2 and y = 228 just above its top at 230.4.
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.label);
    Restart();
    InstallGame();
    player().Boot();
    // Waits for the main menu to finish loading, so that the switch to the duel does not start in
    // the middle of another scene change.
    ASSERT_TRUE(player().RunUntil(
        [] {
          return !SceneLoader::IsLoadingLevel() &&
                 SceneLoader::GetCurrentScene() == Scenes::MainMenu;
        },
        30));
    // Set before the switch, so the level and game type are in place when the scene starts to
    // build its board.
    BufferManager::SetVar(Vars::CurrentLevel, 1);
    BufferManager::SetVar(Vars::TypeGame, 2);
    SceneLoader::SwitchToScene(Scenes::Game2);
    // The instance is tested first because it is null until the scene has made its controller.
    // Shovels in hand mean the first throw is over and the board can be tapped.
    ASSERT_TRUE(player().RunUntil(
        [] { return GameController2::instance && GameController2::instance->ShovelCount() > 0; },
        30));
    // Index.x is the row and Index.y the column: the bottom-right of 3 rows by 4 columns is "cell
    // 2,3".
    for (auto& cell : GameController2::instance->Builder->board)
      Listen(cell->gameObject(),
             "cell " + std::to_string(cell->Index.x) + "," + std::to_string(cell->Index.y));
    Listen("Go");
    Listen("DigOnceMore");
    Click(c);
  }
}

// The result screen once its buttons have slid in.
TEST_F(SdlClickTest, OnTheResultScreenTheButtonOrPanelDrawnThereTakesTheClick) {
  const ClickCase cases[] = {
      {"the restart button", {460, 612}, false, "Restart"},
      {"the map button", {820, 612}, true, "GoToMap"},
      {"the panel", {640, 300}, false, "TopPanel"},
      {"the score on the panel", {400, 100}, false, "ScoreText"},
      {"between the buttons", {640, 612}, false, ""},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.label);
    Restart();
    // Registers just what this screen needs and loads it directly, without going through the menu
    // and a duel.
    Kelvo::RegisterFrameworkTemplates();
    Kelvo::RegisterGameScenes();
    Kelvo::LocalizationManager::Initialize(
        std::make_shared<Kelvo::Localization::LocalizationResources>(),
        Languages::Language::English);
    player().Boot();
    BufferManager::SetVar(Vars::WinStatus, 1);
    BufferManager::SetVar(Vars::TypeGame, 2);
    BufferManager::SetVar(Vars::CurrentLevel, 1);
    engine::SceneManager::LoadScene("GameOver");
    // The buttons slide in after the scene loads, and the click points are their resting places,
    // so clicking sooner would miss them.
    player().RunFor(6);
    // All four listen in every case, so a click on the score also shows that the panel behind it
    // does not take it, and the point at x = 640, halfway between the buttons at 460 and 820,
    // shows that neither reaches that far.
    for (const char* name : {"Restart", "GoToMap", "TopPanel", "ScoreText"}) Listen(name);
    Click(c);
  }
}

}  // namespace
