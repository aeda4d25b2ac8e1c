#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Solvane
{
/** The line of text along the bottom of the window, which follows the description by polling it.
    Message thread only.
*/
class FooterContainerComponent final : public juce::Component, private juce::Timer
{
public:
    explicit FooterContainerComponent (const juce::String& description);
    ~FooterContainerComponent() override;

    void resized() override;

private:
    void timerCallback() override;

    juce::Label descriptionLabel;
    const juce::String& descriptionText;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FooterContainerComponent)
};
} // namespace Solvane
