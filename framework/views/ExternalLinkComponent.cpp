// A scene component listed as an external link.
#include "framework/views/ExternalLinkComponent.h"

#include "framework/views/ExternalLinksManager.h"

namespace Kelvo {

bool ExternalLinkComponent::IsStatic() const { return is_static; }

void ExternalLinkComponent::Show(bool param) {
  // An unbound std::function throws when called, hence the test before the call.
  const auto& event = param ? OnExternalLinkShow : OnExternalLinkHide;
  if (event) event();
}

// On an enabled component this adds nothing, since the registry finds an equal adapter.
void ExternalLinkComponent::CreateLink() { ExternalLinksManager::AddLink(this); }

// The component stays enabled; its later OnDisable finds no entry to remove.
void ExternalLinkComponent::DestroyLink() { ExternalLinksManager::DeleteLink(this); }

void ExternalLinkComponent::OnEnable() { ExternalLinksManager::AddLink(this); }

void ExternalLinkComponent::OnDisable() { ExternalLinksManager::DeleteLink(this); }

}  // namespace Kelvo
