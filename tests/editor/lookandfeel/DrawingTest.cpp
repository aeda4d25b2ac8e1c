#include "tests/support/EditorTest.h"

namespace
{
using Area = juce::Rectangle<int>;

const juce::Colour nothing, pointerGrey (0xffafafaf), paper (0xffdee4e4), shadedPaper (0xffd4dada), ink (0xff303030);

juce::Image snapshot (juce::Component& component)
{
    return component.createComponentSnapshot (component.getLocalBounds());
}

/** The smallest area that holds everything drawn on a transparent image. */
Area getInkedArea (const juce::Image& image)
{
    juce::RectangleList<int> inked;
    image.createSolidAreaMask (inked, 0.1f);
    return inked.getBounds();
}

bool haveSamePixels (const juce::Image& a, const juce::Image& b)
{
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;

    return true;
}

struct Drawing : EditorTest
{
    Drawing() { open(); }

    juce::ComboBox& box() const { return find<juce::ComboBox> ("PRST.ID.LST"); }

    juce::Image drawMenuItem (const juce::String& text, bool isHighlighted, bool isTicked) const
    {
        snapshot (box());
        const juce::Image image (juce::Image::ARGB, 216, 23, true);
        juce::Graphics g (image);
        box().getLookAndFeel().drawPopupMenuItem (g, image.getBounds(), false, true, isHighlighted, isTicked, true,
                                                  text, {}, nullptr, nullptr);
        return image;
    }
};
} // namespace

TEST_F (Drawing, KnobIsAPointerAndADot)
{
    const auto upright = snapshot (find ("TARV.ID"));
    EXPECT_EQ (getInkedArea (upright), Area::leftTopRightBottom (31, 6, 39, 39));
    EXPECT_EQ (upright.getPixelAt (35, 15), pointerGrey);
    EXPECT_EQ (upright.getPixelAt (35, 35), pointerGrey);
    EXPECT_LT (upright.getPixelAt (32, 15).getBrightness(), 0.3f) << "the outline";

    // The ends of the range lie 144 degrees to either side.
    EXPECT_EQ (snapshot (find ("MIX.ID")).getPixelAt (34, 37), pointerGrey);
    set ("TARV", -1000.0f);
    const auto lowest = snapshot (find ("TARV.ID"));
    EXPECT_EQ (lowest.getPixelAt (23, 51), pointerGrey);
    EXPECT_EQ (lowest.getPixelAt (35, 15), nothing);
}

TEST_F (Drawing, ButtonIsItsTextAlone)
{
    for (const auto* id : { "PRST.ID.SVE", "PRST.ID.PRV", "PRST.ID.NXT", "PRST.ID.LOGO" })
    {
        moveTo (centreOf (id));
        EXPECT_TRUE (getInkedArea (snapshot (find (id))).isEmpty()) << id;
    }

    auto& button = find<juce::TextButton> ("PRST.ID.SVE");
    button.setButtonText ("H");
    EXPECT_NEAR (getInkedArea (snapshot (button)).getCentreX(), 13, 1);
}

TEST_F (Drawing, BoxIsItsTextInCentredCapitals)
{
    const auto unselected = snapshot (box());
    EXPECT_NEAR (getInkedArea (unselected).getCentreX(), 108, 2);

    box().setText ("deFault", juce::dontSendNotification);
    EXPECT_TRUE (haveSamePixels (snapshot (box()), unselected));

    box().setText ("Other", juce::dontSendNotification);
    EXPECT_FALSE (haveSamePixels (snapshot (box()), unselected));
}

TEST_F (Drawing, MenuItemHasABarWhenTickedOrHighlighted)
{
    EXPECT_TRUE (getInkedArea (drawMenuItem ({}, false, false)).isEmpty());
    EXPECT_EQ (getInkedArea (drawMenuItem ({}, true, false)), Area (5, 0, 206, 23));
    EXPECT_EQ (drawMenuItem ({}, true, false).getPixelAt (100, 11), shadedPaper);
    EXPECT_EQ (drawMenuItem ({}, true, true).getPixelAt (100, 11), ink);
    EXPECT_NEAR (getInkedArea (drawMenuItem ("H", false, false)).getX(), 22, 1);
}

TEST_F (Drawing, MenuIsFlatAndScalesWithTheWindow)
{
    for (const auto& [width, height, itemHeight] : { std::array { 120, 68, 8 }, { 320, 180, 23 }, { 960, 540, 73 } })
    {
        editor->setSize (width, height);
        snapshot (box());
        box().showPopup();

        auto* menu = juce::Component::getCurrentlyModalComponent();
        ASSERT_NE (menu, nullptr);
        EXPECT_EQ (menu->getHeight(), itemHeight + 4);
        EXPECT_EQ (snapshot (*menu).getPixelAt (0, 0), paper);

        box().hidePopup();
        deliverMessages();
    }
}
