#include "kitsim/chip_state_json.h"

#include "kit/files/whole_file.h"

namespace kitsim {

namespace {

template <std::size_t N>
void appendArray(QByteArray& json, const std::array<std::uint8_t, N>& bytes)
{
    json += '[';
    for (std::size_t i = 0; i < N; ++i) {
        if (i)
            json += ',';
        json += QByteArray::number(bytes[i]);
    }
    json += ']';
}

}  // namespace

QByteArray chipStateJson(const ChipState& state)
{
    QByteArray json;
    json.reserve(64 * 1024);
    json += "{\"status\":" + QByteArray::number(state.status) + ",\"registers\":";
    appendArray(json, state.registers);
    json += ",\"codes\":";
    appendArray(json, state.codes);
    json += ",\"attributes\":";
    appendArray(json, state.attributes);
    json += ",\"glyphs\":[";
    for (std::size_t g = 0; g < state.glyphs.size(); ++g) {
        if (g)
            json += ',';
        appendArray(json, state.glyphs[g]);
    }
    json += "]}\n";
    return json;
}

// Readers see the old state or the new one, never a part. Not synced to disk: the file follows a
// running simulator.
kit::SaveResult writeChipState(const QString& path, const ChipState& state)
{
    return kit::saveWholeFile(path, chipStateJson(state), kit::Durability::Unsynced);
}

}  // namespace kitsim
