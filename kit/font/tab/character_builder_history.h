#pragma once

#include "kit/font/character_images.h"
#include "kit/undo/edit_history.h"

#include <QPoint>
#include <QString>

namespace kit {

// What the Character Memory File Builder showed around its font in one state of its history:
// the edit buffer and the glyph it belongs to, the editor and the glyph tools.
struct CharacterBuilderView {
    GlyphPixels EditBuffer{};
    int SelectedCharacter = -1;
    QPoint listClick{-1, -1};
    bool CharacterModified = false;
    QString editorCaption;
    bool editorBlank = true;
    bool glyphToolsEnabled = false;

    bool operator==(const CharacterBuilderView&) const = default;
};

using CharacterBuilderHistory = EditHistory<CharacterPixelImage, CharacterBuilderView>;

}  // namespace kit
