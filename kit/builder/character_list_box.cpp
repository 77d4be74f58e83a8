/*
 * Builds the character list inside a group box: a canvas with the zoomable picture, a strip of
 * labels above it and one to its left. The strips keep their thickness at every zoom, while the
 * picture and the labels' places along it grow. On each ZoomChanged the canvas is resized and both
 * sets of labels are placed again from the unzoomed rectangles, so earlier zooms leave no trace in
 * the new places.
 */
#include "kit/builder/character_list_box.h"

#include "kit/builder/axis_labels.h"
#include "kit/builder/zoomed_image_control.h"
#include "kit/font/glyph_rendering.h"
#include "ui/form_scale.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace kit {

namespace {
constexpr int LabelColumnWidth = 16;
constexpr int LabelRowHeight = 14;
// The labels' font height at 96 DPI: the labels keep to the picture's pixels at every DPI.
constexpr int LabelFontPixels = 11;
constexpr QRect FirstColumnLabel(LabelColumnWidth + 2, 0, 16, LabelRowHeight);
constexpr int ColumnPitch = 16;
constexpr QRect FirstRowLabel(0, LabelRowHeight + 2, LabelColumnWidth, 22);
constexpr int RowPitch = 22;
}  // namespace

ZoomedImageControl* fillCharacterListBox(QGroupBox& box)
{
    auto* canvas = new QWidget(&box);
    ui::keepPixelSize(*canvas);
    auto* image = new ZoomedImageControl(CharacterListSize.width(), CharacterListSize.height(), canvas);
    image->move(LabelColumnWidth, LabelRowHeight);
    const auto columns = placeAxisLabels(*canvas, Axis::Columns, FirstColumnLabel, ColumnPitch, numberTexts(16, 16));
    const auto rows = placeAxisLabels(*canvas, Axis::Rows, FirstRowLabel, RowPitch, numberTexts(16, 16));
    QFont labelFont = canvas->font();
    labelFont.setPixelSize(LabelFontPixels);
    for (QLabel* label : columns + rows)
        label->setFont(labelFont);
    // The label lists are captured by value because the connection outlives this function.
    const auto fitZoom = [canvas, image, columns, rows] {
        canvas->setFixedSize(QSize(LabelColumnWidth, LabelRowHeight) + image->size());
        zoomAxisLabels(columns, Axis::Columns, FirstColumnLabel, ColumnPitch, LabelColumnWidth, image->zoom());
        zoomAxisLabels(rows, Axis::Rows, FirstRowLabel, RowPitch, LabelRowHeight, image->zoom());
    };
    // The picture may start at a zoom above 1 without a ZoomChanged signal, so the first fit is
    // made by hand.
    fitZoom();
    QObject::connect(image, &ZoomedImageControl::ZoomChanged, canvas, fitZoom);
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(canvas);
    return image;
}

}  // namespace kit
