#include "editor/PresetsContainer.h"

#include "editor/HoverTexts.h"
#include "presets/ProductFolders.h"
#include "state/Identifiers.h"

#include <filesystem>
#include <set>

namespace Solvane
{
namespace
{
    const juce::Colour paper (0xffdee4e4), shadedPaper (0xffd4dada), ink (0xff303030);

    /** Keeps each name at its first place. Names that differ only in case count as one, as they load the same file. */
    juce::StringArray withoutRepeats (const juce::StringArray& names)
    {
        std::set<juce::String> seen;
        juce::StringArray result;

        for (const auto& name : names)
            if (seen.insert (name.toUpperCase()).second)
                result.add (name);

        return result;
    }
} // namespace

PresetsContainer::PresetsContainer (Service::PresetManager& manager,
                                    ParameterTree& valueTreeState,
                                    juce::String& description)
    : presetManager (manager),
      fileChooser ("Please enter the name of the preset to save",
                   ProductFolders::getPresetFolder (juce::File::userMusicDirectory),
                   juce::String ("*.") + ProductFolders::presetExtension),
      descriptionText (description)
{
    setUpControl (logoLabel, HoverTexts::logoLabelId);
    setUpButton (saveButton, HoverTexts::saveButtonId, [this] { onSaveClick(); });
    setUpButton (previousButton, HoverTexts::previousButtonId, [this] { selectPreviousPreset(); });
    setUpButton (nextButton, HoverTexts::nextButtonId, [this] { selectNextPreset(); });
    setUpControl (presetList, HoverTexts::presetListId);

    presetList.setTextWhenNothingSelected ("[empty]");
    presetList.setTextWhenNoChoicesAvailable ("[empty]");
    rebuildPresetMenu (valueTreeState.getChildProperty (Ids::presetState, Ids::currentPreset).isVoid());
    presetList.onChange = [this] { onPresetListChange(); };
    presetList.setLookAndFeel (&comboBoxLookAndFeel);

    comboBoxLookAndFeel.comboTextColour = juce::Colours::black.withAlpha (0.6f);
    comboBoxLookAndFeel.menuBackgroundColour = paper;
    comboBoxLookAndFeel.highlightedBackgroundColour = shadedPaper;
    comboBoxLookAndFeel.tickedBackgroundColour = ink;
    comboBoxLookAndFeel.tickedTextColour = paper;
}

PresetsContainer::~PresetsContainer()
{
    for (auto* control : getChildren())
    {
        control->removeMouseListener (this);
        control->setLookAndFeel (nullptr);
    }
}

void PresetsContainer::setUpControl (juce::Component& control, const char* id)
{
    addAndMakeVisible (control);
    control.setComponentID (id);
    control.addMouseListener (this, true);
}

void PresetsContainer::setUpButton (juce::TextButton& button, const char* id, std::function<void()> onClick)
{
    setUpControl (button, id);
    button.onClick = std::move (onClick);
    button.setLookAndFeel (&textButtonLookAndFeel);
}

void PresetsContainer::resized()
{
    // Which products are float and which double decides a pixel at some sizes, as do the two constants just
    // under 0.9.
    const auto w = (float) getWidth(), h = (float) getHeight();
    const auto fieldTop = (int) (h * 0.1f), fieldHeight = (int) (h * 0.75f);
    const auto arrowWidth = (int) (w * 0.078f), arrowHeight = (int) (h * 0.4f);
    const auto logoSize = (int) (w * 0.1);

    saveButton.setBounds ((int) (w * 0.0975), fieldTop, fieldHeight, fieldHeight);
    presetList.setBounds ((int) (w * 0.2f), fieldTop, (int) (w * 0.675), fieldHeight);
    previousButton.setBounds ((int) (w * 0.8999999999999999), (int) (h * 0.1), arrowWidth, arrowHeight);
    nextButton.setBounds ((int) (w * 0.899999988079071), (int) (h * 0.5), arrowWidth, arrowHeight);
    logoLabel.setBounds (0, 0, logoSize, logoSize);
}

//==============================================================================
void PresetsContainer::mouseEnter (const juce::MouseEvent& e)
{
    updateDescription (e);
}

void PresetsContainer::mouseExit (const juce::MouseEvent&)
{
    descriptionText.clear();
}

void PresetsContainer::mouseDown (const juce::MouseEvent& e)
{
    updateDescription (e);

    if (e.eventComponent == &presetList)
        presetListArmed = true;
}

void PresetsContainer::mouseUp (const juce::MouseEvent& e)
{
    updateDescription (e);
}

void PresetsContainer::updateDescription (const juce::MouseEvent& e)
{
    HoverTexts::describe (*e.eventComponent, descriptionText);
}

//==============================================================================
void PresetsContainer::rebuildPresetMenu (bool armed)
{
    const auto hadSelection = presetList.getSelectedId() != 0;
    juce::StringArray listed;

    const auto addSubMenu = [&] (const juce::String& title, const juce::StringArray& names)
    {
        juce::PopupMenu menu;

        for (const auto& name : names)
        {
            listed.add (name);
            menu.addItem (listed.size(), name);
        }

        presetList.getRootMenu()->addSubMenu (title, std::move (menu));
    };

    presetList.clear (juce::dontSendNotification);

    for (const auto& category : presetManager.getAllCategories())
        addSubMenu (category, presetManager.getPresetsInCategory (category));

    addSubMenu ("Misc.", presetManager.getUncategorisedPresets());

    // Silently: a notification could load the preset over what the user has changed since. Like any other change of
    // the selection, though, this one disarms the list.
    const auto index = listed.indexOf (presetManager.getCurrentPreset());
    presetList.setSelectedItemIndex (index, juce::dontSendNotification);
    presetListArmed = armed && ! hadSelection && index < 0;
    repaint();
}

void PresetsContainer::onPresetListChange()
{
    if (! std::exchange (presetListArmed, false))
        return;

    const auto name = presetList.getItemText (presetList.getSelectedItemIndex());
    presetManager.loadPreset (name);

    if (presetManager.getCurrentPreset() != name)
        showCurrentPreset();
}

void PresetsContainer::showCurrentPreset()
{
    // Selects the first item of that name, or just shows the name if its file is newer than the menu.
    presetList.setText (presetManager.getCurrentPreset(), juce::dontSendNotification);
}

//==============================================================================
void PresetsContainer::selectPreviousPreset()
{
    const auto selectedBefore = presetList.getSelectedId();
    stepThroughPresets (-1);

    if (presetList.getSelectedId() != selectedBefore)
        presetListArmed = false;
}

void PresetsContainer::selectNextPreset()
{
    stepThroughPresets (1);
}

void PresetsContainer::stepThroughPresets (int direction)
{
    const auto names = withoutRepeats (presetManager.getAllPresets());
    auto index = names.indexOf (presetManager.getCurrentPreset(), true);

    // From a preset that isn't listed, the first step lands on an end of the list.
    if (index < 0 && direction < 0)
        index = 0;

    for (int tried = 0; tried < names.size(); ++tried)
    {
        index = juce::negativeAwareModulo (index + direction, names.size());

        if (presetManager.loadPreset (names[index]))
            break;
    }

    showCurrentPreset();
}

//==============================================================================
void PresetsContainer::onSaveClick()
{
    // The Linux dialogs leave the window clickable, and a chooser can only run one at a time.
    if (std::exchange (isSaveDialogOpen, true))
        return;

    // JUCE starts zenity by moving the whole process into the preset folder, where the host would then save its
    // project.
    std::error_code error;
    const auto workingDirectory = std::filesystem::current_path (error);

    // Without canSelectFiles, JUCE's own dialog hides the presets that a save might replace.
    fileChooser.launchAsync (juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles,
                             [this] (const juce::FileChooser& chooser) { onSaveChooserResult (chooser); });

    std::filesystem::current_path (workingDirectory, error);
}

void PresetsContainer::onSaveChooserResult (const juce::FileChooser& chooser)
{
    isSaveDialogOpen = false;
    auto path = chooser.getResult().getFullPathName();

    if (path.isEmpty())
        return;

    // Only the Windows dialog adds the extension, and without it the preset would never be listed.
    if (const auto suffix = juce::String (".") + ProductFolders::presetExtension; ! path.endsWithIgnoreCase (suffix))
        path += suffix;

    presetManager.savePreset (path);
    rebuildPresetMenu (true);
}
} // namespace Solvane
