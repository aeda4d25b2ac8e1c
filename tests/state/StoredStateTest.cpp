/*
 * Feeds stored XML to a processor and checks what becomes of its parameters, its saved state and
 * its undo history. Each test runs once per route, as a host's state block and as a preset file,
 * and load() hides the difference between them. The tests first move parameters away from what a
 * load should give, so that a load that was refused can be told from one that took effect. The
 * last test saves what it has loaded and reads it back into fresh instances.
 */
#include "tests/support/PluginTest.h"

namespace
{
enum class Route
{
    hostBlock,
    presetFile
};

// GoogleTest finds this by its name and argument types, and uses it to show the route in the
// message of a failed test.
void PrintTo (Route route, std::ostream* out)
{
    *out << (route == Route::hostBlock ? "HostBlock" : "PresetFile");
}

/** What holds for stored XML whichever way it comes in. */
struct StoredState : PluginTest, testing::WithParamInterface<Route>
{
    void load (const std::string& xml)
    {
        if (GetParam() == Route::hostBlock)
            return restoreXml (xml);

        // The preset is loaded by its name without the extension, so the file must be written
        // first and the two names must agree.
        writeFile (music.getChildFile ("Stored.zqp"), xml);
        presets.loadPreset ("Stored");
    }
};

std::string nested (int depth, const std::string& opening = "<a>")
{
    // The closing tag is fixed, so an opening must leave exactly one "a" element open. It may hold
    // more text, such as a comment with a false closing tag in it.
    return repeat (opening, depth) + repeat ("</a>", depth);
}

/** Repeats a text with a different number in it each time. */
std::string numbered (const std::string& before, const std::string& after, int times)
{
    std::string xml;

    // The number keeps names apart, since XML forbids two attributes of one name in an element: "
    // a" and "=''" taken twice give " a0='' a1=''".
    for (int i = 0; i < times; ++i)
        xml.append (before).append (std::to_string (i)).append (after);

    return xml;
}
} // namespace

INSTANTIATE_TEST_SUITE_P (, StoredState, testing::Values (Route::hostBlock, Route::presetFile));

TEST_P (StoredState, AbsentParameterKeepsItsValue)
{
    // The default is 1, so 0.25 shows that the load neither reset the parameter nor touched it in
    // any other way.
    set ("MIX", 0.25f);
    load (stateWithShift (7));

    EXPECT_EQ (get ("TARV"), 7.0f);
    EXPECT_EQ (get ("MIX"), 0.25f);
    EXPECT_THAT (save(), testing::HasSubstr (R"(<PARAM id="MIX" value="0.25"/>)"));
}

TEST_P (StoredState, MissingOrNanValueGivesTheDefault)
{
    // No value at all, two spellings of NaN, and an exponent too large for a float all have to end
    // the same way.
    for (const std::string value : { "", "value='nan'", "value=' -NaN'", "value='1e9999999999'" })
    {
        SCOPED_TRACE (value);
        // Both start away from their defaults of 0 and 1, so a load that did nothing would fail
        // here.
        set ("TARV", 100.0f);
        set ("MIX", 0.25f);

        // JUCE binds a parameter to any child that has its id, whatever the tag.
        load ("<valuetree><PARAM id='MIX' " + value + "/><other id='TARV' " + value + "/></valuetree>");

        EXPECT_EQ (get ("TARV"), 0.0f);
        EXPECT_EQ (get ("MIX"), 1.0f);
        // With no shift and a full mix the tone comes out at about its own level. A NaN that
        // reached the filters would make the measurement NaN, which fails this comparison too.
        EXPECT_NEAR (measureTone (process (makeSine (5000, oneSecond / 4)), 0, 5000), 1.01, 0.01);
    }
}

TEST_P (StoredState, UnsafeOrMalformedXmlChangesNothing)
{
    writeFile (home.getChildFile ("secret"), "secret");
    const auto secret = home.getChildFile ("secret").getFullPathName().toStdString();

    // This gives the state a value other than the 7 in the XML below, and puts a step into the
    // undo history that a refused load must leave there.
    turn ("TARV", 100.0f);
    const auto before = save();

    // Many of these hold a good shift of 7 next to the part that must be refused, so a load that
    // kept what it could read would change the saved state. Others are broken off early, repeat an
    // attribute, declare a document type, or are extreme in count, length or depth.
    for (const auto& xml : std::vector<std::string> { "",
                                                      "\xef\xbb\xbf",
                                                      "not XML",
                                                      "<valuetree",
                                                      "<valuetree a='1'",
                                                      "<valuetree a='&#x",
                                                      "<valuetree><PARAM id='TARV' value='7'/>",
                                                      "<valuetree><a></b></valuetree>",
                                                      "<valuetree a='1' a='2'/>",
                                                      "<valuetree" + numbered (" a", "=''", 90000) + "/>",
                                                      stateWithShift (7, numbered ("<a", "/>", 90000)),
                                                      stateWithShift (7, repeat (" ", 2 << 20)),
                                                      "<valuetree a='&#0;'/>",
                                                      "<valuetree a='&unknown;'/>",
                                                      "<!DOCTYPE valuetree>" + stateWithShift (7),
                                                      "<?xml version='1.0'?><!-- --><!DOCTYPE v [<!ENTITY % f SYSTEM '"
                                                          + secret + "' > <!ENTITY s %f; >]><valuetree a='&s;'/>",
                                                      stateWithShift (7, nested (50000)),
                                                      stateWithShift (7, nested (50000, "<a b='/>'>")),
                                                      stateWithShift (7, nested (50000, "<a><!-- </a> -->")),
                                                      stateWithShift (7, nested (50000, "<a><![CDATA[</a>]]>")),
                                                      stateWithShift (7, nested (50000).insert (0, 1, '&') + ";") })
    {
        load (xml);
        // Some of these texts run to megabytes, so a failure shows only the first 100 characters.
        EXPECT_EQ (save(), before) << xml.substr (0, 100);
        EXPECT_TRUE (processor.undoManager.canUndo()) << xml.substr (0, 100);
    }
}

TEST_P (StoredState, UnusualButHarmlessXmlLoads)
{
    // These resemble the refused ones but have to load: a document type inside a comment, 20
    // levels instead of 50000, and brackets inside quotes or CDATA that open and close nothing.
    for (const auto& xml :
         { "<?xml version='1.0' encoding='ISO-8859-1'?>\n<!-- <!DOCTYPE -->" + stateWithShift (7),
           stateWithShift (7, nested (20)), stateWithShift (7, "text<![CDATA[<a>]]><a b = '&#x41;&apos;>' ></a >"),
           stateWithShift (7, "<?sends the parser round forever?>text"),
           stateWithShift (7, "<a base64:size='-1.A' base64:=''/>"), stateWithShift (7, "<a b='\xc3'/>"),
           stateWithShift (7, "<!--" + repeat ("\xf1\x41\x81\x81", 500) + "-->") })
    {
        // Without this, the 7 from the round before would hide a load that was refused.
        set ("TARV", 0.0f);
        load (xml);
        EXPECT_EQ (get ("TARV"), 7.0f) << xml;
    }
}

TEST_P (StoredState, UnknownChildrenAndPropertiesTravelOn)
{
    load (R"(<valuetree version="2"><future a="1"><b/></future></valuetree>)");
    // The match begins at the root's opening tag, so the unknown child has to stay in front of
    // whatever the processor adds.
    EXPECT_THAT (save(), testing::HasSubstr (R"(<valuetree version="2"><future a="1"><b/></future>)"));
}

TEST_P (StoredState, LargestAcceptedStatesCanBeSavedAndReadBack)
{
    // Each of these swells when it is written, or lacks something that Tarv adds.
    const std::function<std::string (int)> shapes[] = {
        [] (int n) { return "<preset_state" + numbered (" a", "=''", n) + "/>"; },
        [] (int n) { return "<lastSize" + numbered (" a", "=''", n) + "/>"; },
        [] (int n) { return repeat ("<PARAM id='MIX'/>", n); },
        [] (int n) { return nested (n); },
        [] (int n) { return repeat ("<a>", 62) + repeat ("<b/>", n) + repeat ("</a>", 62); },
        [] (int n) { return "<a b='" + repeat ("\"", n) + "'/>"; },
        [] (int n) { return "<" + repeat ("a", n) + numbered (" a", "='\"\"\"\"\"\"\"\"\"\"'", 200) + "/>"; },
        [] (int n)
        { return "<a" + numbered (" " + repeat ("a", 250), "='" + repeat ("\U0010ffff", 256) + "'", n) + "/>"; },
    };

    for (const auto& shape : shapes)
    {
        SCOPED_TRACE (shape (1).substr (0, 50));

        // A refused load leaves the shift at 0 and an accepted one makes it 7, so the parameter
        // itself gives the answer.
        const auto accepts = [&] (int n)
        {
            set ("TARV", 0.0f);
            load (stateWithShift (7, shape (n)));
            return get ("TARV") > 0.0f;
        };

        auto largest = 1;

        // Doubling finds a size that is accepted while twice that size is not, or stops once it
        // reaches 1 << 20.
        while (largest < (1 << 20) && accepts (largest * 2))
            largest *= 2;

        // Halving steps then close the gap. If 1024 is accepted and 2048 is not, steps of 512, 256
        // and so on down to 1 can reach 2047. This relies on every size below an accepted one
        // being accepted too.
        for (auto step = largest / 2; step > 0; step /= 2)
            largest += accepts (largest + step) ? step : 0;

        // The last size tried may have been refused, so the largest is loaded again before
        // anything is saved. This also checks the starting size of 1, which the search takes for
        // granted.
        ASSERT_TRUE (accepts (largest));
        set ("TARV", 123.45f);
        processor.setLastSize (640, 360);

        // Twice, so that the file holds the long name too.
        const juce::String name (repeat ("\"", 230));
        ASSERT_TRUE (presets.savePreset (name + ".zqp") && presets.savePreset (name + ".zqp"));

        // Both are new processors in the same home folder, so the second finds the preset that was
        // just saved there.
        Rig fromProject, fromPreset;
        fromProject.restore (save());
        fromPreset.presets.loadPreset (name);
        // A plain truth check keeps these huge texts out of the message when they differ.
        EXPECT_TRUE (fromProject.save() == save());
        EXPECT_TRUE (fromPreset.save() == save());
    }
}
