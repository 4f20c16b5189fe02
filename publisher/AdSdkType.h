// The distribution channel that a build was made for.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "framework/utils/EnumNames.h"

// TOLLVANE, KDT and QUIMBO are the server-controlled channels.
enum class AdSdkType : int32_t {
  NONE = 0,
  OPPO = 1,
  VIVO = 2,
  MI = 3,
  HUAWEI = 4,
  PANGOLIN = 5,
  QUIMBO = 6,
  TOLLVANE = 7,
  KDT = 8,
};

template <>
struct Kelvo::EnumNames<AdSdkType> {
  static constexpr std::pair<AdSdkType, std::string_view> members[] = {
      {AdSdkType::NONE, "NONE"},     {AdSdkType::OPPO, "OPPO"},
      {AdSdkType::VIVO, "VIVO"},     {AdSdkType::MI, "MI"},
      {AdSdkType::HUAWEI, "HUAWEI"}, {AdSdkType::PANGOLIN, "PANGOLIN"},
      {AdSdkType::QUIMBO, "QUIMBO"}, {AdSdkType::TOLLVANE, "TOLLVANE"},
      {AdSdkType::KDT, "KDT"},
  };
};

// The member named exactly `name` (case counts, numbers are no names), as the publisher layer
// names its channel.
inline std::optional<AdSdkType> AdSdkTypeFromName(std::string_view name) {
  for (const auto& [member, member_name] : Kelvo::EnumNames<AdSdkType>::members)
    if (member_name == name) return member;
  return std::nullopt;
}
