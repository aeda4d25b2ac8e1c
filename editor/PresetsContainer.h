#pragma once

#include "editor/lookandfeel/Combobox_white_lnf.h"
#include "editor/lookandfeel/Textbutton_white_lnf.h"
#include "presets/PresetManager.h"
#include "state/ParameterTree.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Solvane
{
/** The preset bar: the preset menu, and invisible buttons over the picture's save icon, arrows and logo.
    Message thread only.
*/
class PresetsContainer final : public juce::Component
{
public:
    PresetsContainer (Service::PresetManager& manager, ParameterTree& valueTreeState, juce::String& description);
    ~PresetsContainer() override;

    void resized() override;

    void mouseEnter (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent& e) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;

private:
    void setUpControl (juce::Component& control, const char* id);
    void setUpButton (juce::TextButton& button, const char* id, std::function<void()> onClick);
    void updateDescription (const juce::MouseEvent& e);

    void rebuildPresetMenu (bool armed);
    void onPresetListChange();
    void showCurrentPreset();

    void selectPreviousPreset();
    void selectNextPreset();
    void stepThroughPresets (int direction);

    void onSaveClick();
    void onSaveChooserResult (const juce::FileChooser& chooser);

    Service::PresetManager& presetManager;

    juce::TextButton saveButton, previousButton, nextButton;
    juce::Label logoLabel;
    Combobox_white_lnf comboBoxLookAndFeel;
    Textbutton_white_lnf textButtonLookAndFeel;
    juce::ComboBox presetList;

    juce::FileChooser fileChooser;
    bool isSaveDialogOpen = false;

    /** Whether the next change of the selection loads its preset, rather than only showing its name. */
    bool presetListArmed = false;

    juce::String& descriptionText;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetsContainer)
};
} // namespace Solvane
