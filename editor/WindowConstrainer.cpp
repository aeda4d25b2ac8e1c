#include "editor/WindowConstrainer.h"

namespace Solvane
{
WindowConstrainer::WindowConstrainer (const juce::AudioProcessorEditor& window) : editor (window)
{
    setFixedAspectRatio (16.0 / 9.0);
    setSizeLimits (120, 67, 960, 540);
}

juce::Rectangle<int> WindowConstrainer::getCorrected (int width, int height)
{
    const juce::Rectangle wanted (std::max (0, width), std::max (0, height));
    auto allowed = wanted;
    ComponentBoundsConstrainer::checkBounds (allowed, wanted, {}, false, false, false, false);
    return allowed;
}

juce::Rectangle<int> WindowConstrainer::getLargestThatFits (int width, int height)
{
    return getCorrected (std::min (width, juce::roundToInt (height * getFixedAspectRatio())), height);
}

void WindowConstrainer::checkBounds (juce::Rectangle<int>& bounds,
                                     const juce::Rectangle<int>& previousBounds,
                                     const juce::Rectangle<int>& limits,
                                     bool isStretchingTop,
                                     bool isStretchingLeft,
                                     bool isStretchingBottom,
                                     bool isStretchingRight)
{
    // JUCE's LV2 wrapper offers the host's room as if it were a drag, whose result may overhang it. This can't be put
    // right afterwards: the wrapper would ask for a smaller room, and paint stretched if the host declined.
    if (isRoomInLv2Host (bounds))
        bounds = getLargestThatFits (bounds.getWidth(), bounds.getHeight()).withZeroOrigin();
    else
        ComponentBoundsConstrainer::checkBounds (bounds, previousBounds, limits, isStretchingTop, isStretchingLeft,
                                                 isStretchingBottom, isStretchingRight);
}

bool WindowConstrainer::isRoomInLv2Host (juce::Rectangle<int> bounds) const
{
    const auto* wrapper = editor.getParentComponent();

    return wrapper != nullptr && editor.processor.wrapperType == juce::AudioProcessor::wrapperType_LV2
           && bounds == editor.getLocalArea (wrapper, wrapper->getLocalBounds()).withZeroOrigin();
}
} // namespace Solvane
