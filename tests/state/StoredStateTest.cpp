#include "tests/support/PluginTest.h"

namespace
{
enum class Route
{
    hostBlock,
    presetFile
};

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

        writeFile (music.getChildFile ("Stored.zqp"), xml);
        presets.loadPreset ("Stored");
    }
};

std::string nested (int depth, const std::string& opening = "<a>")
{
    std::string xml;

    for (int i = 0; i < depth; ++i)
        xml += opening;

    for (int i = 0; i < depth; ++i)
        xml += "</a>";

    return xml;
}
} // namespace

INSTANTIATE_TEST_SUITE_P (, StoredState, testing::Values (Route::hostBlock, Route::presetFile));

TEST_P (StoredState, AbsentParameterKeepsItsValue)
{
    set ("MIX", 0.25f);
    load (stateWithShift (7));

    EXPECT_EQ (get ("TARV"), 7.0f);
    EXPECT_EQ (get ("MIX"), 0.25f);
    EXPECT_THAT (save(), testing::HasSubstr (R"(<PARAM id="MIX" value="0.25"/>)"));
}

TEST_P (StoredState, MissingOrNanValueGivesTheDefault)
{
    for (const std::string value : { "", "value='nan'", "value=' -NaN'", "value='1e9999999999'" })
    {
        SCOPED_TRACE (value);
        set ("TARV", 100.0f);
        set ("MIX", 0.25f);

        // JUCE binds a parameter to any child that has its id, whatever the tag.
        load ("<valuetree><PARAM id='MIX' " + value + "/><other id='TARV' " + value + "/></valuetree>");

        EXPECT_EQ (get ("TARV"), 0.0f);
        EXPECT_EQ (get ("MIX"), 1.0f);
        EXPECT_NEAR (measureTone (process (makeSine (5000, oneSecond / 4)), 0, 5000), 1.01, 0.01);
    }
}

TEST_P (StoredState, UnsafeOrMalformedXmlChangesNothing)
{
    writeFile (home.getChildFile ("secret"), "secret");
    const auto secret = home.getChildFile ("secret").getFullPathName().toStdString();

    std::string manyAttributes = "<valuetree";

    for (int i = 0; i < 90000; ++i)
        manyAttributes.append (" a").append (std::to_string (i)).append ("=''");

    turn ("TARV", 100.0f);
    const auto before = save();

    for (const auto& xml : std::vector<std::string> {
             "", "not XML", "<valuetree", "<valuetree a='1'", "<valuetree a='&#x",
             "<valuetree><PARAM id='TARV' value='7'/>", "<valuetree><a></b></valuetree>", "<valuetree a='1' a='2'/>",
             manyAttributes + "/>", "<valuetree a='&#0;'/>", "<valuetree a='&unknown;'/>",
             "<!DOCTYPE valuetree>" + stateWithShift (7),
             "<?xml version='1.0'?><!-- --><!DOCTYPE v [<!ENTITY % f SYSTEM '" + secret
                 + "' > <!ENTITY s %f; >]><valuetree a='&s;'/>",
             stateWithShift (7, nested (50000)), stateWithShift (7, nested (50000, "<a b='/>'>")),
             stateWithShift (7, nested (50000, "<a><!-- </a> -->")),
             stateWithShift (7, nested (50000, "<a><![CDATA[</a>]]>")),
             stateWithShift (7, nested (50000).insert (0, 1, '&') + ";") })
    {
        load (xml);
        EXPECT_EQ (save(), before) << xml.substr (0, 100);
        EXPECT_TRUE (processor.undoManager.canUndo()) << xml.substr (0, 100);
    }
}

TEST_P (StoredState, UnusualButHarmlessXmlLoads)
{
    for (const auto& xml :
         { "<?xml version='1.0' encoding='ISO-8859-1'?>\n<!-- <!DOCTYPE -->" + stateWithShift (7),
           stateWithShift (7, nested (20)), stateWithShift (7, "text<![CDATA[<a>]]><a b = '&#x41;&apos;>' ></a >"),
           stateWithShift (7, "<?sends the parser round forever?>text"),
           stateWithShift (7, "<a base64:size='-1.A' base64:=''/>"), stateWithShift (7, "<a b='\xc3'/>") })
    {
        set ("TARV", 0.0f);
        load (xml);
        EXPECT_EQ (get ("TARV"), 7.0f) << xml;
    }
}

TEST_P (StoredState, UnknownChildrenAndPropertiesTravelOn)
{
    load (R"(<valuetree version="2"><future a="1"><b/></future></valuetree>)");
    EXPECT_THAT (save(), testing::HasSubstr (R"(<valuetree version="2"><future a="1"><b/></future>)"));
}
