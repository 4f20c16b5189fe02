// External links in the ordered-views registry: static ones at −1000, the others on top.
#pragma once

#include "framework/views/IExternalLinkView.h"
#include "framework/views/IOrderedView.h"
#include "framework/views/ViewRef.h"

namespace Kelvo {

class ExternalLinksManager {
 public:
  // Adapts one external link to the registry.
  class ExternalLinkOrderedView final : public IOrderedView {
   public:
    explicit ExternalLinkOrderedView(IExternalLinkView* view) : view(view) {}
    // Shows or hides the link; a link whose engine object is gone fails as a throwing view.
    void OnVisibilityChanged(bool visible) override;
    // Equal to an adapter of the very same, live link.
    bool Equals(const IOrderedView& other) const override;

    ViewRef<IExternalLinkView> view;
  };

  // Nothing for none; a link already listed is not added again.
  static void AddLink(IExternalLinkView* externalLink);
  // Unregisters the adapter that holds this link; nothing for none.
  static void DeleteLink(IExternalLinkView* externalLink);
};

}  // namespace Kelvo
