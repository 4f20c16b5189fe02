/*
 * Toggles the panel with its animation and forwards OnSettingsShown's listeners to
 * DialoguePanel::OnVisibleChanged, the event shared by all dialogue panels, so no list is kept
 * here.
 */
#include "framework/panels/SettingsPanel.h"

#include <utility>

namespace Kelvo {

namespace {
void Subscribe(Listener<bool> call) { DialoguePanel::OnVisibleChanged += std::move(call); }
void Unsubscribe(const Listener<bool>& call) { DialoguePanel::OnVisibleChanged -= call; }
}  // namespace

const EventAccessor<bool> SettingsPanel::OnSettingsShown{&Subscribe, &Unsubscribe};

void SettingsPanel::OpenSettingsPannel() { ShowPannel(!pannel_shown, true); }

}  // namespace Kelvo
