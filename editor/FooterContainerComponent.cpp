/*
 * Compares a shared string with its label every 50 ms and repaints only when the two differ.
 */
#include "editor/FooterContainerComponent.h"

namespace Solvane
{
FooterContainerComponent::FooterContainerComponent (const juce::String& description) : descriptionText (description)
{
    setBufferedToImage (true);
    startTimer (50);
    addAndMakeVisible (descriptionLabel);
    // White at about 75% opacity, as 0xbf is 191 of 255.
    descriptionLabel.setColour (juce::Label::textColourId, juce::Colour (0xbfffffff));
}

FooterContainerComponent::~FooterContainerComponent()
{
    stopTimer();
}

void FooterContainerComponent::resized()
{
    // Cut to a whole number: a height of 18 gives 14.4, so 14.
    descriptionLabel.setFont (juce::FontOptions (std::trunc ((float) getHeight() * 0.8f), juce::Font::plain));
    descriptionLabel.setBounds (10, -2, getWidth(), getHeight());
}

void FooterContainerComponent::timerCallback()
{
    if (descriptionLabel.getText() == descriptionText)
        return;

    descriptionLabel.setText (descriptionText, juce::sendNotificationAsync);
    repaint();
}
} // namespace Solvane
