// A scene component that is itself an external link, listed while enabled.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "framework/views/IExternalLink.h"

namespace Kelvo {

class ExternalLinkComponent : public engine::Component, public IExternalLink {
 public:
  bool is_static = false;
  // Bound in the scene; unbound events are skipped.
  std::function<void()> OnExternalLinkHide;
  std::function<void()> OnExternalLinkShow;

  bool IsStatic() const override;
  // Raises the show or hide event and changes nothing else.
  void Show(bool param) override;
  // For scene events: register and unregister the link.
  virtual void CreateLink();
  virtual void DestroyLink();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Kelvo
