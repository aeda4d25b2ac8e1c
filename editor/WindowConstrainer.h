#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace Solvane
{
/** The sizes that the window may take: 16:9, between a smallest and a largest. Message thread only. */
class WindowConstrainer final : public juce::ComponentBoundsConstrainer
{
public:
    explicit WindowConstrainer (const juce::AudioProcessorEditor& window);

    /** The allowed size that stands in for any other. */
    juce::Rectangle<int> getCorrected (int width, int height);

    juce::Rectangle<int> getLargestThatFits (int width, int height);

    void checkBounds (juce::Rectangle<int>& bounds,
                      const juce::Rectangle<int>& previousBounds,
                      const juce::Rectangle<int>& limits,
                      bool isStretchingTop,
                      bool isStretchingLeft,
                      bool isStretchingBottom,
                      bool isStretchingRight) override;

private:
    bool isRoomInLv2Host (juce::Rectangle<int> bounds) const;

    const juce::AudioProcessorEditor& editor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WindowConstrainer)
};
} // namespace Solvane
