/*
 * Renders the editor's controls into images and checks the pixels, with single points for exact
 * colours and inked areas for positions. The fixture opens the editor at 320 x 180, and the fixed
 * coordinates depend on that size. Component snapshots start out transparent, so a place where
 * nothing is drawn has no ink. Where text is under test, images that differ only in their text are
 * compared, which needs no knowledge of the letters' shapes.
 */
#include "tests/support/EditorTest.h"

namespace
{
using Area = juce::Rectangle<int>;

// A default colour is transparent black, the value of a pixel that nothing was drawn on.
const juce::Colour nothing, pointerGrey (0xffafafaf), paper (0xffdee4e4), shadedPaper (0xffd4dada), ink (0xff303030);

juce::Image snapshot (juce::Component& component)
{
    return component.createComponentSnapshot (component.getLocalBounds());
}

/** The smallest area that holds everything drawn on a transparent image. */
Area getInkedArea (const juce::Image& image)
{
    juce::RectangleList<int> inked;
    // Pixels below a tenth of full opacity do not count, so a faint smoothed edge does not widen
    // the bounds.
    image.createSolidAreaMask (inked, 0.1f);
    return inked.getBounds();
}

// Walks over the first image's size alone, so both have to be equally large.
bool haveSamePixels (const juce::Image& a, const juce::Image& b)
{
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;

    return true;
}

/** The greatest difference in brightness between two images at any one place. */
float getContrast (const juce::Image& a, const juce::Image& b)
{
    auto contrast = 0.0f;

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            contrast = std::max (contrast,
                                 std::abs (a.getPixelAt (x, y).getBrightness() - b.getPixelAt (x, y).getBrightness()));

    return contrast;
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
        // The flag after isTicked says that the item has a submenu. A row without text is still
        // expected to be empty, so no arrow may be drawn for it.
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
    // The centre is (35, 35) and the point checked before lies 20 pixels above it. Turned 144
    // degrees to the left it lies 20 * sin 144 = 11.8 to the left and 16.2 below, which is (23,
    // 51).
    EXPECT_EQ (lowest.getPixelAt (23, 51), pointerGrey);
    EXPECT_EQ (lowest.getPixelAt (35, 15), nothing);
}

TEST_F (Drawing, ButtonIsItsTextAlone)
{
    for (const auto* id : { "PRST.ID.SVE", "PRST.ID.PRV", "PRST.ID.NXT", "PRST.ID.LOGO" })
    {
        // The pointer rests on the button while it is drawn, so a highlight under the mouse would
        // leave ink.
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

    // A box without a selection shows DEFAULT in capitals, so this spelling must give the very
    // same pixels.
    box().setText ("deFault", juce::dontSendNotification);
    EXPECT_TRUE (haveSamePixels (snapshot (box()), unselected));

    box().setText ("Other", juce::dontSendNotification);
    EXPECT_FALSE (haveSamePixels (snapshot (box()), unselected));
}

TEST_F (Drawing, MenuItemHasABarWhenTickedOrHighlighted)
{
    EXPECT_TRUE (getInkedArea (drawMenuItem ({}, false, false)).isEmpty());
    // The bar leaves 5 pixels free on either side: 216 - 2 * 5 = 206. When a row is both ticked
    // and highlighted, the tick decides the colour.
    EXPECT_EQ (getInkedArea (drawMenuItem ({}, true, false)), Area (5, 0, 206, 23));
    EXPECT_EQ (drawMenuItem ({}, true, false).getPixelAt (100, 11), shadedPaper);
    EXPECT_EQ (drawMenuItem ({}, true, true).getPixelAt (100, 11), ink);
    EXPECT_NEAR (getInkedArea (drawMenuItem ("H", false, false)).getX(), 22, 1);
}

TEST_F (Drawing, TextStandsOutFromWhatLiesBehindIt)
{
    // A space is used because an empty box would draw its DEFAULT.
    box().setText (" ", juce::dontSendNotification);
    const auto blank = snapshot (*editor);

    box().setText ("H", juce::dontSendNotification);
    const auto named = snapshot (*editor);
    EXPECT_GT (getContrast (blank, named), 0.4f) << "the box";

    moveTo (centreOf ("MIX.ID"));
    ASSERT_NE (description(), "");
    EXPECT_GT (getContrast (named, snapshot (*editor)), 0.4f) << "the footer";

    for (const auto isTicked : { false, true })
        EXPECT_GT (getContrast (drawMenuItem ({}, true, isTicked), drawMenuItem ("H", true, isTicked)), 0.4f);
}

// It is the sanitizer build that notices a small overrun here.
TEST_F (Drawing, NameInAnyScriptIsMeasuredAndDrawnToItsEnd)
{
    // No font has U+40000, whatever this machine has installed.
    for (const juce::String name :
         { L"(低音)", L"Vol.เบส", L".\u0639(", L"(\U00040000)", L"1 \ufe0f", L"1 \ufe0f\U00040000", L"a\nb",
           L"a\r\u0301b", L"a\u0085b", L"a\u2029b", L"a\x1c-b", L"a\u2028b", L"a\xd800-\x1fffff" })
    {
        SCOPED_TRACE (name);

        const auto drawBox = [&] (const juce::String& text)
        {
            box().setText (text, juce::dontSendNotification);
            return snapshot (box());
        };

        const auto measure = [&] (const juce::String& text)
        {
            int width = 0, height = 0;
            box().getLookAndFeel().getIdealPopupMenuItemSize (text, false, 0, width, height);
            return width;
        };

        // Two more letters must widen the box's text, the row and the measured width. If an odd
        // character cut the text short, both versions would come out alike.
        const auto longer = name + "HH";
        EXPECT_GT (getInkedArea (drawBox (longer)).getWidth(), getInkedArea (drawBox (name)).getWidth());
        EXPECT_GT (getInkedArea (drawMenuItem (longer, false, false)).getRight(),
                   getInkedArea (drawMenuItem (name, false, false)).getRight());
        EXPECT_GT (measure (longer), measure (name));
    }

    EXPECT_FALSE (getInkedArea (drawMenuItem (L"\U00040000", false, false)).isEmpty()) << "a box for a missing letter";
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
        // Without presets the menu holds the Misc. heading alone, so its height is one row plus 4
        // pixels, which is 27 at 320 x 180.
        EXPECT_EQ (menu->getHeight(), itemHeight + 4);
        EXPECT_EQ (snapshot (*menu).getPixelAt (0, 0), paper);

        box().hidePopup();
        // The closed menu has to be gone before the next turn looks for the modal component.
        deliverMessages();
    }
}
