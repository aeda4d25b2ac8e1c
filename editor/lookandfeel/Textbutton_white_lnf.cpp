/*
 * Paints a button's caption centred, in the theme's light colour and at 0.6 of the button's
 * height, so 30 gives 18.
 */
#include "editor/lookandfeel/Textbutton_white_lnf.h"

#include "editor/lookandfeel/Theme.h"

namespace Solvane
{
void Textbutton_white_lnf::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    g.setColour (Theme::getLightTextColour());
    g.setFont (Theme::getFont ((float) button.getHeight() * 0.6f));
    g.drawText (button.getButtonText(), button.getLocalBounds().toFloat(), juce::Justification::centred, true);
}
} // namespace Solvane
