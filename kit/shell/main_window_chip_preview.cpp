// "Chip Preview" of the Options menu: the display builder's screen and font with the Controls
// tab's settings, drawn anew on every change of either.
#include "shell/main_window.h"

#include "control/controls_tab.h"
#include "display/tab/display_builder_tab.h"
#include "preview/chip_preview_window.h"
#include "preview/preview_note.h"
#include "preview/preview_screen.h"

#include <QAction>

namespace kit {

void TForm1::connectChipPreview()
{
    // A window of its own, so that it is not disabled with the main window during chip commands;
    // made when first shown.
    ChipPreview.makeWith([this] {
        chipPreviewWindow = std::make_unique<ChipPreviewWindow>();
        return chipPreviewWindow.get();
    });
    connect(menuOptionsChipPreview, &QAction::triggered, this, &TForm1::menuOptionsChipPreviewClick);
    connect(tbControls, &ControlsTab::SettingsChanged, this, &TForm1::updateChipPreview);
    connect(tbCharMem, &DisplayBuilderTab::ScreenChanged, this, &TForm1::updateChipPreview);
}

// Here, where the preview window's type is complete.
TForm1::~TForm1() = default;

void TForm1::menuOptionsChipPreviewClick()
{
    ChipPreview->show();
    updateChipPreview();
    ChipPreview->raise();
    ChipPreview->activateWindow();
}

void TForm1::updateChipPreview()
{
    if (!ChipPreview.made() || !ChipPreview->isVisible())
        return;
    const ControlSettings settings = tbControls->Settings();
    const DisplayBuilderState& builder = tbCharMem->state();
    const picture::ChipRegisters registers = PreviewRegisters(settings, builder.screen.standard);
    ChipPreview->ShowChip(PreviewScreen(registers, builder.screen, builder.font),
                          PreviewNote(settings, registers, builder.screen.standard));
}

}  // namespace kit
