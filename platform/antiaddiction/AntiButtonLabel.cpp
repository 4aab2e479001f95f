/*
 * Switches the caption between its two colours; without a text nothing happens.
 */
#include "platform/antiaddiction/AntiButtonLabel.h"

#include "engine/ui/Text.h"

namespace OrvelGame {

void AntiButtonLabel::UpdateLabelState(bool disable) {
    if (text) text->color = disable ? disableColor : normalColor;
}

}  // namespace OrvelGame
