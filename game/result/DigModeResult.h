// The mark a finished dig level leaves for the result screen, which takes it as it opens: the
// restart then goes back to the dig mode, and a later duel's result is never taken for one.
#pragma once

namespace DigModeResult {

void Mark();
// Whether the result being shown is the dig mode's; the mark is gone afterwards.
bool Take();

}  // namespace DigModeResult
