// External links in the ordered-views registry.
#include "framework/views/ExternalLinksManager.h"

#include <memory>

#include "engine/core/Exception.h"
#include "framework/views/OrderedViewsManager.h"

namespace Kelvo {

namespace {
// All static links share this order, so they show and hide as one group.
constexpr int32_t kStaticLinkOrder = -1000;
}  // namespace

void ExternalLinksManager::ExternalLinkOrderedView::OnVisibilityChanged(bool visible) {
  IExternalLinkView* link = view.get();
  // The registry's node catches this, logs it and drops the entry.
  if (!link) throw engine::Exception("The external link's object has been destroyed");
  link->Show(visible);
}

bool ExternalLinksManager::ExternalLinkOrderedView::Equals(const IOrderedView& other) const {
  auto* adapter = dynamic_cast<const ExternalLinkOrderedView*>(&other);
  // Every AddLink makes a new adapter, so the links inside are compared; the null test keeps two
  // gone links from matching.
  return adapter && view.get() && view.get() == adapter->view.get();
}

void ExternalLinksManager::AddLink(IExternalLinkView* externalLink) {
  if (!externalLink) return;
  // The registry keeps the adapter alive, not the link. Order 0 puts a link one above the current
  // top, for example 5 over 4.
  OrderedViewsManager::AddView(std::make_shared<ExternalLinkOrderedView>(externalLink),
                               externalLink->IsStatic() ? kStaticLinkOrder : 0);
}

void ExternalLinksManager::DeleteLink(IExternalLinkView* externalLink) {
  if (!externalLink) return;
  // A temporary adapter is enough, because the lookup goes by Equals.
  const ExternalLinkOrderedView probe(externalLink);
  OrderedViewsManager::RemoveView(&probe);
}

}  // namespace Kelvo
