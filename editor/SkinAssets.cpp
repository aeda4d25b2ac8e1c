/*
 * Builds a table from asset ids to image paths out of a fixed list of names, without checking that
 * the images exist.
 */
#include "editor/SkinAssets.h"

#include "presets/ProductFolders.h"

namespace
{
constexpr auto productPrefix = "kTheWirloUIAsset_";
constexpr auto commonPrefix = "kUIAsset_";

// One image. The prefix goes only into the id: "Background" has the id kTheWirloUIAsset_Background
// but the file TheWirloUI_Background.png.
struct SkinPart
{
    const char* idPrefix;
    const char* name;
};

// clang-format off
constexpr SkinPart skinParts[] = {
    { productPrefix, "Background" },
    { productPrefix, "Title" },
    { productPrefix, "ShiftTitle" },
    { productPrefix, "MixTitle" },
    { productPrefix, "ShiftSlider" },
    { productPrefix, "MixSlider" },
    { commonPrefix,  "HeaderContainer" },
    { commonPrefix,  "ModuleContainer" },
    { commonPrefix,  "Logo" },
    { commonPrefix,  "SaveButton" },
    { commonPrefix,  "PreviousButton" },
    { commonPrefix,  "NextButton" },
    { commonPrefix,  "PresetViewer" },
    { commonPrefix,  "PresetMenu" },
    { commonPrefix,  "DescriptionViewer" },
    { commonPrefix,  "Footer" },
};
// clang-format on
} // namespace

SkinAssets::SkinAssets()
{
    // One index walks both arrays, so adding a part means enlarging skinFiles too, or the build
    // stops here.
    static_assert (std::size (skinParts) == std::tuple_size_v<decltype (skinFiles)>);

    const auto productFolder = Solvane::ProductFolders::getProductFolder (juce::File::userDocumentsDirectory);
    // Only the product folder is created. Skin/images is just a path.
    productFolder.createDirectory();
    imagesFolder = productFolder.getChildFile ("Skin/images");

    for (size_t i = 0; i < skinFiles.size(); ++i)
    {
        const juce::String name (skinParts[i].name);
        skinFiles[i] = imagesFolder.getChildFile ("TheWirloUI_" + name + ".png");
        assetMap.set (skinParts[i].idPrefix + name, skinFiles[i].getFullPathName());
    }
}
