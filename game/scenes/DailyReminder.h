// The reminder that the start-up scene schedules: tomorrow at ten, in the player's language.
#pragma once

namespace Kelvo {

// Adds the reminder's object to the scene being built.
void AddDailyReminder();

}  // namespace Kelvo
