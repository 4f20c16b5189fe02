// An external link that is also its own builder.
#pragma once

#include "framework/views/IExternalLinkBuilder.h"
#include "framework/views/IExternalLinkView.h"

namespace Kelvo {

class IExternalLink : public IExternalLinkView, public IExternalLinkBuilder {};

}  // namespace Kelvo
