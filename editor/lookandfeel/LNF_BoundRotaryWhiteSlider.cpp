/*
 * Turns a slider's position into an angle between the two end angles and paints a pointer at that
 * angle, with a dot over its foot. Apart from the outline's thickness, the sizes follow from the
 * width and height passed in, so the drawing scales with the slider.
 */
#include "editor/lookandfeel/LNF_BoundRotaryWhiteSlider.h"

namespace Solvane
{
void LNF_BoundRotaryWhiteSlider::drawRotarySlider (juce::Graphics& g,
                                                   int x,
                                                   int y,
                                                   int width,
                                                   int height,
                                                   float sliderPos,
                                                   float startAngle,
                                                   float endAngle,
                                                   juce::Slider&)
{
    const juce::Colour outlineColour (0xff060606);
    constexpr auto outlineThickness = 1.0f;

    const auto half = std::min (height / 2, width / 2);
    // For 60 by 60, half is 30, the radius 24 and the thickness 4.8.
    const auto radius = (float) half - (float) height * 0.1f;
    const auto thickness = (radius + radius) * 0.1f;
    const auto angle = (endAngle - startAngle) * sliderPos + startAngle;
    const auto centre = juce::Rectangle (x, y, width, height).toFloat().getCentre();

    juce::Path pointer;
    // Drawn upright from the origin, since angle 0 points up. The rotation comes before the move
    // to the centre; the other way round, the pointer would swing about the component's corner.
    pointer.addRectangle (-thickness * 0.5f, -radius, thickness, radius * 0.95f);
    pointer.applyTransform (juce::AffineTransform::rotation (angle).translated (centre));

    g.setColour (pointerColour);
    g.fillPath (pointer);
    g.setColour (outlineColour);
    g.strokePath (pointer, juce::PathStrokeType (outlineThickness));

    const auto dotSize = width * 0.1;
    const auto dot = juce::Rectangle (centre.x - dotSize * 0.5, centre.y - dotSize * 0.5, dotSize, dotSize).toFloat();

    g.setColour (pointerColour);
    g.fillEllipse (dot);
    g.setColour (outlineColour);
    g.drawEllipse (dot, outlineThickness);
}
} // namespace Solvane
