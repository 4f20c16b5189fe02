// The scene ad centre: the persistent scene-ad singleton with the big-native flag.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class ADS_Center : public engine::Component {
 public:
  // The first ADS_Center that woke; none before. It is kept across scene loads.
  inline static engine::Ref<ADS_Center> Instance;

  // Big native panels may show; the scene facade sets it on every switch request.
  bool isShowNative = false;

  void Awake() override;
};
