/*
 * Gives its whole area to the preset bar and keeps the drawn result as an image, so that
 * repainting the window needn't redraw the bar.
 */
#include "editor/HeaderContainer.h"

namespace Solvane
{
HeaderContainer::HeaderContainer (Service::PresetManager& presetManager,
                                  ParameterTree& valueTreeState,
                                  juce::String& descriptionText)
    : presetsContainer (presetManager, valueTreeState, descriptionText)
{
    addAndMakeVisible (presetsContainer);
    setBufferedToImage (true);
}

void HeaderContainer::resized()
{
    presetsContainer.setBounds (getLocalBounds());
}
} // namespace Solvane
