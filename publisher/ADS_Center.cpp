// The scene ad centre's wake.
#include "publisher/ADS_Center.h"

#include "engine/core/GameObject.h"

void ADS_Center::Awake() {
  // A later centre goes, component only, so that a scene loaded again does not pile up kept
  // centres; its object stays with its scene.
  if (Instance) {
    engine::Object::Destroy(this);
    return;
  }
  Instance = this;
  engine::DontDestroyOnLoad(gameObject());
}
