// Sizes are in units of the scene canvas (800 x 600 reference, expanded to the screen).
#include "game/scenes/ScenePanels.h"

#include <string>

#include "audio/AudioToggle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/linker/LinkerComponents.h"
#include "framework/pause/PauseButton.h"
#include "framework/ui/CanvasConstructor.h"
#include "publisher/DrumlinSdk.h"

using engine::GameObject;
using Kelvo::CanvasConstructor;
using Languages::Language;

namespace {

// An alpha of 140 out of 255 covers about 55 per cent, so the scene stays visible behind an open
// panel.
constexpr engine::Color kNightCover = engine::Color::FromBytes(20, 33, 61, 140);
constexpr engine::Color kInk = engine::Color::FromBytes(74, 46, 25);
constexpr engine::Color kGold = engine::Color::FromBytes(255, 200, 61);

// The placement's x and y run from the parent's centre to the object's own centre, with y pointing
// up, so {280, 185, 80, 80} lies to the upper right.
GameObject* Centred(const std::string& name, engine::Transform* parent, engine::Rect placement) {
  return CanvasConstructor::AddObject(name, parent, {0.5f, 0.5f, 0.5f, 0.5f}, placement, 0.5f,
                                      0.5f);
}

engine::Image* AddImage(GameObject* object, const std::string& sprite) {
  auto* image = object->AddComponent<engine::Image>();
  image->sprite = sprite;
  return image;
}

// A button in the top-right corner of the canvas.
engine::Button* AddCornerButton(const std::string& name, engine::Transform* canvas,
                                const std::string& sprite) {
  // The centre is 75 units in from both edges and half the size is 55, which leaves a margin of
  // 20. The settings and pause buttons both use this spot, so on one canvas they would lie on each
  // other.
  GameObject* object =
      CanvasConstructor::AddObject(name, canvas, {1, 1, 1, 1}, {-75, -75, 110, 110}, 0.5f, 0.5f);
  auto* button = object->AddComponent<engine::Button>();
  button->targetGraphic = AddImage(object, sprite);
  return button;
}

// A sound or vibration switch: the picture of "on", and over it the picture of "off" while the
// toggle is on (its on state means switched off).
void AddAudioToggle(const std::string& name, engine::Transform* parent, float x,
                    Kelvo::Audio::AudioToggle::Toggles type, const std::string& pictures) {
  GameObject* object = Centred(name, parent, {x, 40, 110, 110});
  auto* toggle = object->AddComponent<engine::Toggle>();
  // The argument is a common stem: "toggle_sound" gives "toggle_sound_on" here and
  // "toggle_sound_off" for the mark, so both sprites must exist under that pattern.
  toggle->targetGraphic = AddImage(object, pictures + "_on");
  GameObject* off = Centred("Off", object->transform(), {0, 0, 110, 110});
  engine::Image* mark = AddImage(off, pictures + "_off");
  // The mark covers the whole switch at the same 110 by 110 size, so it lets taps through to the
  // toggle's own image.
  mark->raycastTarget = false;
  toggle->graphic = mark;
  object->AddComponent<Kelvo::Audio::AudioToggle>()->ToggleType = type;
}

// The current language's flag; a tap slides the list of flags out beside it, and back.
void AddLanguagePicker(engine::Transform* parent) {
  // The order here sets both the order of the flags and the order of the names given to the
  // language button.
  const Language languages[] = {Language::English, Language::Russian, Language::Chinese};

  // The window spans x from -125 to 265 in the panel. The current flag, added last, ends at -135,
  // so 10 units separate the two.
  GameObject* window = Centred("LanguageWindow", parent, {70, -110, 390, 100});
  // The mask clips to the graphic on its own object; full transparency gives it that shape without
  // showing anything.
  AddImage(window, "")->color = {0, 0, 0, 0};
  window->AddComponent<engine::Mask>();

  // Hidden at the window's left, outside it; shown, one width to the right, inside it.
  GameObject* list = CanvasConstructor::AddObject("LanguageList", window->transform(),
                                                  {0, 0.5f, 0, 0.5f}, {0, 0, 390, 100}, 1, 0.5f);
  // With its pivot on the right edge and anchored to the window's left, the list covers -390 to 0
  // measured from that side. One width along slide_direction brings it to 0 to 390, which fills
  // the window exactly.
  auto* sliding = list->AddComponent<Kelvo::Linker::SlidingPanel>();
  sliding->slide_direction = {1, 0};
  GameObject* scrollerObject = CanvasConstructor::AddObject("Scroller", list->transform(),
                                                            {0, 0, 1, 1}, {0, 0, 0, 0}, 0.5f, 0.5f);
  auto* scroller = scrollerObject->AddComponent<engine::ScrollRect>();
  scroller->vertical = false;
  // The content is as wide as three flags of 130 units each. A fourth language needs 520 here, a
  // higher loop bound below and another entry in the languages array; with the flags wider than
  // the window, the scroller then has something to scroll.
  GameObject* content = CanvasConstructor::AddObject("Flags", scrollerObject->transform(),
                                                     {0, 0, 0, 1}, {0, 0, 390, 0}, 0, 0.5f);
  scroller->content = static_cast<engine::RectTransform*>(content->transform());
  auto* group = content->AddComponent<engine::ToggleGroup>();
  // The current language's toggle comes on by itself; none is forced on first.
  group->allowSwitchOff = true;
  for (int i = 0; i < 3; ++i) {
    // One name serves three uses: the object's name, the flag's sprite and, further down, the
    // language button's list. A flag sprite must therefore be called exactly what LanguageName
    // returns.
    const std::string name = Languages::LanguageName(languages[i]);
    // Centres fall at 65, 195 and 325, so flags 120 wide leave gaps of 10 between them and 5 at
    // either end.
    GameObject* flag = CanvasConstructor::AddObject(name, content->transform(), {0, 0.5f, 0, 0.5f},
                                                    {65.0f + 130 * i, 0, 120, 80}, 0.5f, 0.5f);
    auto* toggle = flag->AddComponent<engine::Toggle>();
    toggle->targetGraphic = AddImage(flag, name);
    GameObject* chosen = Centred("Chosen", flag->transform(), {0, -50, 60, 12});
    engine::Image* mark = AddImage(chosen, "");
    mark->color = kGold;
    mark->raycastTarget = false;
    toggle->graphic = mark;
    toggle->set_group(group);
    flag->AddComponent<Kelvo::Linker::LangToggle>()->lang = languages[i];
  }

  GameObject* current = Centred("Language", parent, {-195, -110, 120, 80});
  auto* button = current->AddComponent<engine::Button>();
  button->targetGraphic = AddImage(current, "");
  auto* flags = current->AddComponent<Kelvo::Linker::LangButton>();
  for (Language lang : languages) flags->lang_array.push_back(Languages::LanguageName(lang));
  // The handler holds a Ref and tests it at each tap, so a tap that comes after the list is gone
  // does nothing.
  engine::Ref<Kelvo::Localization::SlidingPanel> slide(sliding);
  button->onClick.Subscribe([slide] {
    if (slide) slide->ShowMenu();
  });
}

// The label starts out with `text`, while `key` goes to the component that ties the label to the
// translations; the two should name the same phrase.
void AddTitle(engine::Transform* panel, const std::string& key, const std::string& text) {
  GameObject* title = Centred("Title", panel, {0, 180, 260, 56});
  auto* label = title->AddComponent<engine::Text>();
  label->font = engine::Font::GetBuiltin("Arial.ttf");
  label->fontSize = 30;
  // A longer translation shrinks to fit the 260 by 56 field instead of spilling over the panel.
  label->resizeTextForBestFit = true;
  label->alignment = engine::TextAnchor::MiddleCenter;
  label->color = kInk;
  label->raycastTarget = false;
  label->text = text;
  title->AddComponent<Kelvo::Linker::LanguageTextKey>()->text_key = key;
}

// The backdrop and the panel with its title, settings rows and close button, under `root`,
// handed to the dialogue panel on `root`; the close button is returned for its action.
engine::Button* BuildSettingsPanel(GameObject* root, Kelvo::DialoguePanel* dialog,
                                   const std::string& titleKey, const std::string& title) {
  // The cast requires a root made as a UI object, as both callers do with CreateUI. Stretching it
  // over the canvas lets the blocker cover the whole screen in turn.
  auto* rect = static_cast<engine::RectTransform*>(root->transform());
  rect->Stretch();
  engine::RectTransform* blockerRect = nullptr;
  // Added before the panel, because later siblings are drawn over earlier ones; the other way
  // round the dark cover would lie on the panel.
  GameObject* blocker = CanvasConstructor::AddObject("Blocker", root->transform(), blockerRect);
  blockerRect->Stretch();
  AddImage(blocker, "")->color = kNightCover;

  GameObject* panel = Centred("Panel", root->transform(), {0, 0, 620, 434});
  AddImage(panel, "panel_settings");
  // Taps on the panel itself are not taps on the backdrop.
  panel->AddComponent<Kelvo::Linker::PointerClickHandler>();
  AddTitle(panel->transform(), titleKey, title);
  using Kelvo::Audio::AudioToggle;
  AddAudioToggle("Music", panel->transform(), 0, AudioToggle::Toggles::Music, "toggle_sound");
  AddAudioToggle("Sounds", panel->transform(), -75, AudioToggle::Toggles::Sounds, "toggle_sound");
  AddAudioToggle("Vibro", panel->transform(), 75, AudioToggle::Toggles::Vibro, "toggle_vibro");
  AddLanguagePicker(panel->transform());

  // Its right edge reaches 320 and its top 225, against 310 and 217 for the panel, so the button
  // overhangs the corner a little.
  GameObject* close = Centred("Close", panel->transform(), {280, 185, 80, 80});
  auto* button = close->AddComponent<engine::Button>();
  button->targetGraphic = AddImage(close, "btn_Close");

  // The dialogue gets the panel and the blocker separately, while its own component sits on the
  // root that holds both. Until these two are set it has nothing to show or hide, so they belong
  // to building the panel.
  dialog->pannel = static_cast<engine::RectTransform*>(panel->transform());
  dialog->blocker = blocker;
  return button;
}

// The publisher bridge's interstitial; a run without the bridge asks for nothing.
void ShowPublisherInterstitial() {
  // Looked up at each call, not when the panel is built, so a scene without the bridge can still
  // be built and one made later is found.
  DrumlinSdk* bridge = DrumlinSdk::Instance();
  if (!bridge) {
    engine::Log::Warning("PauseButton: no publisher bridge, so no interstitial before the pause");
    return;
  }
  bridge->ShowInterstitial();
}

}  // namespace

void AddSettingsPanel(engine::Transform* canvas) {
  GameObject* root = engine::GameObject::CreateUI("SettingsPanel", canvas);
  auto* panel = root->AddComponent<Kelvo::Linker::SettingsPanel>();
  engine::Button* close = BuildSettingsPanel(root, panel, "settings_title", "Settings");
  // Both handlers copy this Ref and test it before use, as the buttons' callbacks could otherwise
  // reach a panel that no longer exists.
  engine::Ref<Kelvo::Linker::SettingsPanel> kept(panel);
  close->onClick.Subscribe([kept] {
    if (kept) kept->ShowPannel(false, true);
  });
  // This button toggles the panel, while the close button above asks for it to be hidden. It is
  // created after the root and so would be drawn on top of it, which is why the root is moved to
  // the end afterwards.
  AddCornerButton("Settings", canvas, "btn_Settings")->onClick.Subscribe([kept] {
    if (kept) kept->TogglePannel();
  });
  // The panel lies over the button.
  root->transform()->SetAsLastSibling();
}

// Needs no canvas from the caller: the object is made without a parent, and the component is all
// it is given here.
void AddQuitMenu() { GameObject::Create("QuitMenu")->AddComponent<Kelvo::Linker::QuitMenu>(); }

// The corner button is made before the root, so the panel already lies over it and no reordering
// is needed. Unlike in the settings panel, no click handlers are subscribed here: the two buttons
// carry a PauseButton each, one set to pause and the other to resume.
void AddPausePanel(engine::Transform* canvas) {
  engine::Button* pause = AddCornerButton("Pause", canvas, "btn_Pause");
  auto* pauseButton = pause->gameObject()->AddComponent<Kelvo::PauseButton>();
  pauseButton->pause = true;
  // Given to the pausing button alone; the resume button below gets no interstitial hook.
  pauseButton->show_interstitial = &ShowPublisherInterstitial;

  GameObject* root = engine::GameObject::CreateUI("PausePanel", canvas);
  auto* panel = root->AddComponent<Kelvo::Linker::PausePanel>();
  engine::Button* resume = BuildSettingsPanel(root, panel, "pause_title", "Pause");
  resume->gameObject()->AddComponent<Kelvo::PauseButton>()->pause = false;
}
