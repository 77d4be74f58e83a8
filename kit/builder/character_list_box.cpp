#include "builder/character_list_box.h"

#include "builder/axis_labels.h"
#include "font/glyph_rendering.h"
#include "form_scale.h"
#include "image_control.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace kit {

namespace {
constexpr int LabelColumnWidth = 16;
constexpr int LabelRowHeight = 14;
// The labels' font height at 96 DPI: the labels keep to the picture's pixels at every DPI.
constexpr int LabelFontPixels = 11;
}  // namespace

ui::ImageControl* FillCharacterListBox(QGroupBox& box)
{
    auto* canvas = new QWidget(&box);
    ui::keepPixelSize(*canvas);
    canvas->setFixedSize(LabelColumnWidth + CharacterListSize.width(), LabelRowHeight + CharacterListSize.height());
    auto* image = new ui::ImageControl(CharacterListSize.width(), CharacterListSize.height(), canvas);
    image->move(LabelColumnWidth, LabelRowHeight);
    const auto columns = PlaceAxisLabels(*canvas, Axis::Columns, QRect(LabelColumnWidth + 2, 0, 16, LabelRowHeight),
                                         16, NumberTexts(16, 16));
    const auto rows = PlaceAxisLabels(*canvas, Axis::Rows, QRect(0, LabelRowHeight + 2, LabelColumnWidth, 22), 22,
                                      NumberTexts(16, 16));
    QFont labelFont = canvas->font();
    labelFont.setPixelSize(LabelFontPixels);
    for (QLabel* label : columns + rows)
        label->setFont(labelFont);
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(canvas);
    return image;
}

}  // namespace kit
