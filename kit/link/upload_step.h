#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace kit {

// The step at which an upload stopped.
struct UploadStep {
    enum class Kind {
        FileUnread,              // its file could not be read: fileName
        NoPort,                  // no port is open
        BlockNotSent,            // the display memory block could not be sent
        BlockUnacknowledged,     // the kit did not acknowledge the display memory block
        WriteUnacknowledged,     // the kit did not acknowledge the write of the register, for a cell or not
        ReadUnanswered,          // the kit did not answer the read of the register
        StoppedBeforeGlyph,      // asked to stop before the first glyph, glyph
        StoppedAfterGlyph,       // asked to stop after glyph
        GlyphNotSent,            // glyph could not be sent
        GlyphUnacknowledged,     // the kit did not acknowledge glyph
        VideoMode0NotGivenBack,  // the glyphs went up, but the kit did not acknowledge VM0 given back
    };
    Kind kind = Kind::NoPort;
    QString fileName{};
    // The register's write address.
    std::uint8_t address = 0;
    std::optional<int> cell{};
    int glyph = 0;

    bool operator==(const UploadStep&) const = default;
};

// The step as one sentence, as the user sees it ("The kit did not acknowledge glyph 9.").
QString uploadStepLine(const UploadStep& step);

}  // namespace kit
