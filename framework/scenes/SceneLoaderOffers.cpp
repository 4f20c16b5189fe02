// The scene loader's offer registry and the offer walk of a switch.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "framework/scenes/InitializeSceneOfferAttribute.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/utils/Utils.h"

namespace Kelvo::SceneManagement {

// Keeps the offers sorted by ascending priority and asks them from the end of the list, so the
// highest priority answers first. The first offer that takes the switch over ends the walk.
// CheckAllOffers resumes the switch itself, except after an answer of ShowWithAds, when the
// ad-closed notification does so. The registry is built on demand by Offers, while the removals
// and TrySetPreviousSceneName work only on one that already exists.
void SceneLoaderBase::InitializeSceneOffers() {
  // The list exists before any offer is created, so an offer that reaches Offers while being made
  // does not start this method again. Calling this directly a second time discards the earlier
  // list, including offers added by AddOffer.
  auto& offers = state().offers_list.emplace();
  offers.reserve(4);
  for (const InitializeSceneOfferAttribute::MarkedClass& marked :
       InitializeSceneOfferAttribute::MarkedClasses()) {
    // Caught per class, so one that fails to construct does not keep the others out.
    try {
      std::shared_ptr<ISceneOffer> offer = marked.create();
      if (!offer)
        engine::Log::Error("Offer " + marked.full_name + " are not ISceneOffer");
      else if (!offer->IsEmpty())
        offers.push_back(std::move(offer));
    } catch (...) {
      Utils::LogCurrentException("SceneLoader: create offer");
    }
  }
  if (!offers.empty()) SortOffers();
}

std::vector<std::shared_ptr<ISceneOffer>>& SceneLoaderBase::Offers() {
  if (!state().offers_list) InitializeSceneOffers();
  return *state().offers_list;
}

void SceneLoaderBase::AddOffer(std::shared_ptr<ISceneOffer> offer) {
  if (!offer || offer->IsEmpty()) return;
  auto& offers = Offers();
  // Compared by pointer: two separate objects of the same class can both be listed.
  if (std::find(offers.begin(), offers.end(), offer) != offers.end()) return;
  offers.push_back(std::move(offer));
  SortOffers();
}

void SceneLoaderBase::RemoveOffer(const std::shared_ptr<ISceneOffer>& offer) {
  auto& offers = state().offers_list;
  if (!offers) return;
  auto found = std::find(offers->begin(), offers->end(), offer);
  if (found != offers->end()) offers->erase(found);
}

int SceneLoaderBase::SortByPriority(ISceneOffer& x, ISceneOffer& y) {
  const int a = x.priority(), b = y.priority();
  return a < b ? -1 : (a > b ? 1 : 0);
}

void SceneLoaderBase::SortOffers() {
  // Stable: among offers of equal priority, the one listed last is asked first.
  std::ranges::stable_sort(*state().offers_list,
                           [](const auto& x, const auto& y) { return SortByPriority(*x, *y) < 0; });
}

OfferReply SceneLoaderBase::CheckAllOffers(const std::string& current_scene) {
  auto& offers = Offers();
  State& s = state();
  // Copied because an offer may change the stored target while it is asked. If a switch to
  // "Level2" is redirected to "Sale", suspended_scene still becomes "Level2".
  const std::string target = s._target_scene;
  // By index from the end: an offer may add or remove offers while it is asked; the walk goes
  // on below the position it has reached.
  for (size_t i = offers.size(); i-- > 0;) {
    // If the offer at index 4 of five removes three offers, two remain: indexes 3 and 2 are passed
    // over and the walk goes on at 1.
    if (i >= offers.size()) continue;
    // Holds the offer, so it outlives its own call even if it removes itself from the registry.
    const std::shared_ptr<ISceneOffer> offer = offers[i];
    if (!offer->IsValid()) {
      offers.erase(offers.begin() + i);
      continue;
    }
    // An offer that throws keeps this answer, and the next one is asked.
    OfferReply reply = OfferReply::Skipped;
    try {
      reply = offer->TryShow(current_scene, target);
    } catch (...) {
      Utils::LogCurrentException("SceneLoader: offer error");
    }
    if (reply == OfferReply::ShownNoAds) {
      // Recorded before the load step starts, so code run by that step already sees the diverted
      // target.
      s.suspended_scene = target;
      ContinueSwitchSceneAfterAd();
      return OfferReply::ShownNoAds;
    }
    if (reply == OfferReply::ShowWithAds) {
      s.suspended_scene.reset();
      return OfferReply::ShowWithAds;
    }
  }
  s.suspended_scene.reset();
  ContinueSwitchSceneAfterAd();
  return OfferReply::Skipped;
}

bool SceneLoaderBase::TrySetPreviousSceneName(const std::string& scene) {
  if (const auto& offers = state().offers_list)
    for (const auto& offer : *offers)
      if (offer->OfferScene() == scene) return false;
  state().previous_scene = scene;
  return true;
}

}  // namespace Kelvo::SceneManagement
