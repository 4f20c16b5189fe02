// Marks what builds an external link; it adds no operation.
#pragma once

namespace Kelvo {

class IExternalLinkBuilder {
 public:
  virtual ~IExternalLinkBuilder() = default;
};

}  // namespace Kelvo
