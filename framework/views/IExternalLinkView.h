// A view that leads out of the app (a store page, the maker's other apps).
#pragma once

namespace Kelvo {

class IExternalLinkView {
 public:
  virtual ~IExternalLinkView() = default;
  // A static link belongs to the screen (a carousel) and sits beneath every panel.
  virtual bool IsStatic() const = 0;
  // The link's visibility.
  virtual void Show(bool param) = 0;
};

}  // namespace Kelvo
