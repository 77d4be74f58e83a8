/*
 * Builds the colour legend as a two-column grid, one row for each pixel code, with a swatch beside
 * its translated name. The swatch colours come from pixelColour, so the legend follows that
 * function without a colour table of its own.
 */
#include "kit/font/tab/legend_box.h"

#include "kit/font/glyph_rendering.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>

namespace kit {

void fillLegendBox(QGroupBox& box)
{
    auto* layout = new QGridLayout(&box);
    const struct {
        PixelCode code;
        // QT_TRANSLATE_NOOP only marks the text for extraction; the lookup happens in the loop
        // below, whose context must stay the same string or the names appear untranslated.
        const char* name;
    } entries[] = {{PixelCode::White, QT_TRANSLATE_NOOP("kit::LegendBox", "White")},
                   {PixelCode::Black, QT_TRANSLATE_NOOP("kit::LegendBox", "Black")},
                   {PixelCode::Transparent, QT_TRANSLATE_NOOP("kit::LegendBox", "Transparent")}};
    int row = 0;
    for (const auto& entry : entries) {
        QPixmap square(12, 12);
        square.fill(QColor::fromRgb(pixelColour(entry.code)));
        auto* swatch = new QLabel(&box);
        swatch->setPixmap(square);
        swatch->setScaledContents(true);
        swatch->setFixedSize(12, 12);
        layout->addWidget(swatch, row, 0);
        layout->addWidget(new QLabel(QCoreApplication::translate("kit::LegendBox", entry.name), &box), row, 1);
        ++row;
    }
}

}  // namespace kit
