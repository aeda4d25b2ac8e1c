/*
 * Checks the editor's window: how large it opens, where its parts lie, which keys it takes and
 * what opening and closing leave behind. Sizes from the stored state, from setSize and from an LV2
 * wrapper are all expected to end up near 16 : 9 and between 120 x 68 and 960 x 540. The corrected
 * size goes back to the processor, where the next opening finds it. Expected bounds are literal
 * pixels, so a change in rounding shows up as a failure.
 */
#include "editor/SkinAssets.h"
#include "tests/support/EditorTest.h"

#include <BinaryData.h>

using Window = EditorTest;
using Area = juce::Rectangle<int>;

TEST_F (Window, OpensAtTheRememberedSizeCorrectedAndWritesItBack)
{
    open();
    EXPECT_EQ (editor->getLocalBounds(), Area (320, 180));
    EXPECT_THAT (save(), testing::HasSubstr (R"(<lastSize width="320" height="180"/>)"));

    constexpr auto huge = std::numeric_limits<int>::max();
    // The result is the largest 16 : 9 area inside the stored one, held to the limits. 1000 x 100
    // gives 178 x 100, since 100 * 16 / 9 is 177.8, while 300 x 2 ends at the minimum. The largest
    // int has to come through the arithmetic and still give the maximum.
    const std::array<int, 4> cases[] = { { 800, 450, 800, 450 },   { 400, 400, 400, 225 },  { 960, 600, 960, 540 },
                                         { 2000, 1000, 960, 540 }, { 1000, 100, 178, 100 }, { 100, 50, 120, 68 },
                                         { 0, 0, 120, 68 },        { -5, -5, 120, 68 },     { 300, 2, 120, 68 },
                                         { huge, huge, 960, 540 } };

    for (const auto& [storedWidth, storedHeight, width, height] : cases)
    {
        SCOPED_TRACE (testing::Message() << storedWidth << " x " << storedHeight);
        processor.setLastSize (storedWidth, storedHeight);
        open();
        EXPECT_EQ (editor->getLocalBounds(), Area (width, height));
        EXPECT_EQ (Area (processor.getLastWidth(), processor.getLastHeight()), Area (width, height));
    }
}

TEST_F (Window, PanelsAndKnobsAreLaidOutToThePixel)
{
    // Header, module and footer take 20, 70 and 10 percent of the height. At 120 x 68 the first
    // two are cut from 13.6 and 47.6 to 13 and 47, while the footer's top and height are rounded
    // from 61.2 and 6.8 to 61 and 7, so row 60 belongs to no panel. The knobs are squares of 22
    // and 16 percent of the width, cut to whole pixels.
    const struct
    {
        int width, height, headerHeight, moduleHeight, footerTop, footerHeight, fontHeight;
        Area shift, mix;
    } cases[] = {
        { 120, 68, 13, 47, 61, 7, 5, { 23, 13, 26, 26 }, { 83, 21, 19, 19 } },
        { 320, 180, 36, 126, 162, 18, 14, { 63, 35, 70, 70 }, { 222, 56, 51, 51 } },
        { 640, 360, 72, 252, 324, 36, 28, { 126, 71, 140, 140 }, { 444, 113, 102, 102 } },
        { 800, 450, 90, 315, 405, 45, 36, { 158, 89, 176, 176 }, { 556, 141, 128, 128 } },
        { 960, 540, 108, 378, 486, 54, 43, { 189, 107, 211, 211 }, { 667, 170, 153, 153 } },
    };

    open();
    const auto panel = [&] (int index) { return editor->getChildComponent (index)->getBounds(); };

    for (const auto& c : cases)
    {
        editor->setSize (c.width, c.height);
        EXPECT_EQ (panel (0), Area (0, 0, c.width, c.headerHeight));
        EXPECT_EQ (panel (1), Area (0, c.headerHeight, c.width, c.moduleHeight));
        EXPECT_EQ (panel (2), Area (0, c.footerTop, c.width, c.footerHeight));
        EXPECT_EQ (find ("TARV.ID").getBounds(), c.shift);
        EXPECT_EQ (find ("MIX.ID").getBounds(), c.mix);
        EXPECT_EQ (footerLabel().getBounds(), Area (10, -2, c.width, c.footerHeight));
        EXPECT_EQ (footerLabel().getFont().getHeight(), (float) c.fontHeight);
    }

    // The footer's halves round to even.
    editor->setSize (133, 75);
    // A tenth of 75 is 7.5 and gives 8, and the top at 67.5 gives 68, so the footer ends one pixel
    // below the window. At a height of 85 the halves 8.5 and 76.5 go down to 8 and 76.
    EXPECT_EQ (panel (2), Area (0, 68, 133, 8));
    editor->setSize (151, 85);
    EXPECT_EQ (panel (2), Area (0, 76, 151, 8));
}

TEST_F (Window, PresetBarIsLaidOutToThePixel)
{
    const std::tuple<const char*, Area, Area> cases[] = {
        { "PRST.ID.SVE", { 31, 3, 27, 27 }, { 78, 9, 67, 67 } },
        { "PRST.ID.LST", { 64, 3, 216, 27 }, { 160, 9, 540, 67 } },
        { "PRST.ID.PRV", { 288, 3, 24, 14 }, { 719, 9, 62, 36 } },
        { "PRST.ID.NXT", { 287, 18, 24, 14 }, { 719, 45, 62, 36 } },
        { "PRST.ID.LOGO", { 0, 0, 32, 32 }, { 0, 0, 80, 80 } },
    };

    open();

    for (const auto& [id, at320, at800] : cases)
    {
        editor->setSize (320, 180);
        EXPECT_EQ (find (id).getBounds(), at320) << id;
        editor->setSize (800, 450);
        EXPECT_EQ (find (id).getBounds(), at800) << id;
    }
}

TEST_F (Window, KeepsItsShapeWithinASizeThatAHostImposes)
{
    open();
    // 481 x 270 is one pixel wider than the exact shape, as 270 * 16 / 9 is 480, and is left as it
    // is.
    const std::array<int, 4> cases[] = {
        { 392, 180, 320, 180 }, { 640, 900, 640, 360 }, { 1920, 1080, 960, 540 }, { 481, 270, 481, 270 }
    };

    for (const auto& [imposedWidth, imposedHeight, width, height] : cases)
    {
        editor->setSize (imposedWidth, imposedHeight);
        EXPECT_EQ (editor->getLocalBounds(), Area (width, height));
        EXPECT_EQ (editor->getChildComponent (0)->getWidth(), width);
        EXPECT_EQ (processor.getLastWidth(), width);
    }
}

TEST_F (Window, FitsIntoTheRoomThatAnLv2HostGivesIt)
{
    // The type applies to processors created after the call, so it is set back before another one
    // can be made.
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_LV2);
    Rig lv2;
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Undefined);

    // Destruction runs in reverse order, so the editor goes before the wrapper that shows it and
    // before its processor.
    juce::Component wrapper;
    const std::unique_ptr<juce::AudioProcessorEditor> content (lv2.processor.createEditor());
    wrapper.addAndMakeVisible (*content);

    const std::tuple<float, Area, Area> cases[] = { { 1.0f, { 392, 180 }, { 320, 180 } },
                                                    { 1.0f, { 1000, 900 }, { 960, 540 } },
                                                    { 1.0f, { 1200, 360 }, { 640, 360 } },
                                                    { 2.0f, { 784, 360 }, { 320, 180 } } };

    for (const auto& [scale, room, fitted] : cases)
    {
        // As JUCE's wrapper does it.
        content->setScaleFactor (scale);
        wrapper.setBounds (room);
        // The room is measured in the wrapper's pixels. At scale 2, 784 x 360 is 392 x 180 in the
        // editor's own units, which again leads to 320 x 180.
        content->setBoundsConstrained (content->getLocalArea (&wrapper, room).withZeroOrigin());
        EXPECT_EQ (content->getBounds(), fitted);
    }

    content->setBoundsConstrained ({ 640, 360 });
    EXPECT_EQ (content->getWidth(), 640) << "the corner can still ask for more room";
}

TEST_F (Window, RestoredSizeWaitsForTheNextOpening)
{
    open();
    restoreXml (stateWithShift (0, R"(<lastSize width="640" height="360"/>)"));
    deliverMessages();
    EXPECT_EQ (editor->getWidth(), 320);

    open();
    EXPECT_EQ (editor->getWidth(), 640);
}

TEST_F (Window, ConsumesOnlyItsTwoShortcuts)
{
    open();

    for (const auto* key : { "ctrl + z", "ctrl + shift + m" })
        EXPECT_TRUE (type (key)) << key;

    for (const auto* key : { "ctrl + shift + z", "ctrl + y", "ctrl + m", "z", "spacebar" })
        EXPECT_FALSE (type (key)) << key;
}

TEST_F (Window, PictureIsOpaqueAndLiesUnderTheControls)
{
    // In a PNG the header fields follow 8 bytes of signature and the chunk's length and type,
    // hence the offset of 16. The explicit count of 13 is needed because a zero byte would
    // otherwise end the text.
    const std::string header (BinaryData::TheTarvUI_png + 16, 13);
    EXPECT_EQ (header, std::string ("\0\0\x03\x46\0\0\x01\xd9\x08\x02\0\0\0", 13)) << "838 x 473, 8-bit RGB";

    open();

    for (const auto width : { 320, 640, 960 })
    {
        SCOPED_TRACE (width);
        editor->setSize (width, width * 9 / 16);

        const juce::Image picture (juce::Image::ARGB, editor->getWidth(), editor->getHeight(), true);
        juce::Graphics g (picture);
        // Calling paint directly draws the editor's own background without its children, so the
        // dark areas measured below belong to the picture.
        editor->paint (g);

        const auto isDark = [&] (juce::Point<int> p) { return picture.getPixelAt (p.x, p.y).getBrightness() < 0.5f; };
        // Counts the dark pixels from a point in one direction. Outside the image a pixel reads as
        // transparent black, which is dark too, so the bound on the distance is what ends the loop
        // there.
        const auto reach = [&] (juce::Point<int> from, juce::Point<int> step)
        {
            auto distance = 0;

            while (distance < width && isDark (from + step * distance))
                ++distance;

            return distance;
        };

        for (const auto* knob : { "TARV.ID", "MIX.ID" })
        {
            const auto centre = centreOf (knob);
            EXPECT_NEAR (reach (centre, { -1, 0 }), reach (centre, { 1, 0 }), 2) << knob;
            EXPECT_NEAR (reach (centre, { 0, -1 }), reach (centre, { 0, 1 }), 2) << knob;
            EXPECT_GT (reach (centre, { 0, -1 }), find (knob).getWidth() * 0.4) << knob;
        }

        EXPECT_FALSE (isDark (centreOf ("PRST.ID.LST")));
        EXPECT_FALSE (isDark (centreOf ("PRST.ID.SVE")));
        EXPECT_TRUE (isDark (editor->getChildComponent (2)->getBounds().getCentre()));
    }
}

TEST_F (Window, RepaintsNothingWhileIdle)
{
    // A cached image is told of every repaint in its component, those of the children included.
    struct RepaintCounter : juce::CachedComponentImage
    {
        void paint (juce::Graphics&) override {}
        void releaseResources() override {}
        bool invalidateAll() override { return ++count > 0; }
        bool invalidate (const Area&) override { return invalidateAll(); }

        int count = 0;
    };

    open();
    set ("MIX", 0.5f);
    // Lets the change to MIX settle, so that no repaint caused by it falls into the counted time.
    runTimers (200);

    // The editor takes ownership of the image, which is why nothing deletes it here.
    auto* repaints = new RepaintCounter();
    editor->setCachedComponentImage (repaints);
    repaints->count = 0;
    runTimers (300);
    EXPECT_EQ (repaints->count, 0);

    set ("MIX", 0.6f);
    EXPECT_GT (repaints->count, 0);
}

// It is the sanitizer build that notices a leak or a dangling listener here.
TEST_F (Window, OpensAndClosesManyTimesEvenWithItsMenuShowing)
{
    writePreset (music, "Set/One");

    for (int i = 0; i < 30; ++i)
    {
        open();
        click ("PRST.ID.LST");
        close();
        // Calls whatever listener the closed editor might have left on the parameter.
        set ("TARV", (float) i);
    }

    EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), 0);
}

TEST_F (Window, OpeningCreatesTheProductFolderButNoSkinFolder)
{
    home.getChildFile ("Documents").deleteRecursively();
    open();

    const auto productFolder = documents.getParentDirectory();
    EXPECT_TRUE (productFolder.isDirectory());
    EXPECT_EQ (productFolder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);

    const auto assets = SkinAssets().getAssets();
    ASSERT_EQ (assets.size(), 16);

    for (int i = 0; i < assets.size(); ++i)
    {
        // The first six keys have a prefix of their own. What follows the underscore names the
        // file, and the lookup in capitals shows that keys match in any case.
        const auto id = assets.getAllKeys()[i], part = id.fromFirstOccurrenceOf ("_", false, false);
        EXPECT_EQ (id, (i < 6 ? "kTheWirloUIAsset_" : "kUIAsset_") + part);
        EXPECT_EQ (assets[id.toUpperCase()],
                   productFolder.getFullPathName() + "/Skin/images/TheWirloUI_" + part + ".png");
    }
}
