/*
 * Switches between the offer and the buy panel, keeps the stone behind the offer so that the use
 * button can smash it, and each frame moves both panels to the side of the stone with room.
 */
#include "game/stones/DiamondShovelUseDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "game/stones/StoneController.h"

void DiamondShovelUseDialog::ShovDialog(StoneController* s) {
  stone = s;
  gameObject()->SetActive(true);
  if (DialogImage) DialogImage->gameObject()->SetActive(true);
  if (DialogBuy) DialogBuy->gameObject()->SetActive(false);
}

void DiamondShovelUseDialog::ShovBuyDShovel() {
  gameObject()->SetActive(true);
  if (DialogImage) DialogImage->gameObject()->SetActive(false);
  if (DialogBuy) DialogBuy->gameObject()->SetActive(true);
}

void DiamondShovelUseDialog::Use() {
  if (stone) stone->ExtractByDShovel();
}

void DiamondShovelUseDialog::Start() {
  if (auto* rect = dynamic_cast<engine::RectTransform*>(transform()))
    rect->sizeDelta = {4000, 4000};
  transform()->localScale = engine::Vector3::one();
}

void DiamondShovelUseDialog::Update() {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  // Viewport height runs from 0 at the bottom to 1 at the top, so 0.6 picks DownPosY and 0.5 picks
  // UpPosY.
  const bool high = camera->WorldToViewportPoint(transform()->position()).y > 0.55f;
  for (engine::RectTransform* panel : {DialogImage.get(), DialogBuy.get()})
    if (panel) panel->anchoredPosition.y = high ? DownPosY : UpPosY;
}
