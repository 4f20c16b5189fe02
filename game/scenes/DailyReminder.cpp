#include "game/scenes/DailyReminder.h"

#include "audio/notifications/NotificationBuilder.h"
#include "engine/core/GameObject.h"

namespace Kelvo {

void AddDailyReminder() {
  using Languages::Language;
  auto* reminder = engine::GameObject::Create("DailyReminder")->AddComponent<NotificationBuilder>();
  // A one-shot reminder, made again at every start, so it always points at the next morning.
  reminder->info.targetTime = 10 * 60;
  reminder->info.channelName = "Reminders";
  reminder->localizedText = {
      {Language::English, "The pirates are waiting!",
       "New treasure lies buried on the island. Come and dig it up!"},
      {Language::Russian, "Пираты ждут!", "На острове зарыт новый клад. Приходи и откопай его!"},
      {Language::Chinese, "海盗们在等你！", "岛上埋着新的宝藏，快来把它挖出来吧！"},
  };
}

}  // namespace Kelvo
