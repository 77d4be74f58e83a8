#include "builder/character_list_box.h"

#include "builder/axis_labels.h"
#include "font/glyph_rendering.h"
#include "image_control.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace kit {

namespace {
constexpr int LabelColumnWidth = 16;
constexpr int LabelRowHeight = 14;
}  // namespace

ui::ImageControl* FillCharacterListBox(QGroupBox& box)
{
    auto* canvas = new QWidget(&box);
    canvas->setFixedSize(LabelColumnWidth + CharacterListSize.width(), LabelRowHeight + CharacterListSize.height());
    auto* image = new ui::ImageControl(CharacterListSize.width(), CharacterListSize.height(), canvas);
    image->move(LabelColumnWidth, LabelRowHeight);
    PlaceAxisLabels(*canvas, Axis::Columns, QRect(LabelColumnWidth + 2, 0, 16, LabelRowHeight), 16,
                    NumberTexts(16, 16));
    PlaceAxisLabels(*canvas, Axis::Rows, QRect(0, LabelRowHeight + 2, LabelColumnWidth, 22), 22,
                    NumberTexts(16, 16));
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(canvas);
    return image;
}

}  // namespace kit
