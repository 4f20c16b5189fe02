// A one-off picture that fades out over 0.8 s as it starts and is then removed.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/MeshFilter.h"

class SpriteFader : public engine::Component {
 public:
  engine::Ref<engine::MeshFilter> MeshFilter;
  std::vector<engine::Color> colors;

  // Every vertex colour of the mesh gets alpha f; a vertex without a colour counts as white.
  void Fade(float f);

  void Start() override;
  // However the object is switched off, the fade is over: the object goes.
  void OnDisable() override;
};
