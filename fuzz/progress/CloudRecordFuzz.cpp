// A cloud slot's bytes as a restore reads them: the envelope, then the record's JSON
// text (the input is also tried as a record text on its own). Whatever reads must read
// the same again once written back, and the envelope must give back exactly its bytes.
#include "game/progress/cloud/SaveDataJSON.h"
#include "game/progress/cloud/SlotEnvelope.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void CheckRecord(const std::string& text) {
    std::string why;
    std::optional<SaveDataJSON> record = SaveDataJSON::FromText(text, why);
    if (!record) return;
    std::optional<SaveDataJSON> again = SaveDataJSON::FromText(record->ToText(), why);
    if (!again || again->Items.size() != record->Items.size()) std::abort();
    CloudDictionary dictionary;
    for (size_t i = 0; i < record->Items.size(); ++i) {
        if (again->Items[i].Key != record->Items[i].Key || !(again->Items[i].Value == record->Items[i].Value))
            std::abort();
        // A key's first value stays: a repeat adds nothing (and may be the last one added).
        const size_t before = dictionary.Size();
        const bool added = dictionary.Add(record->Items[i].Key, record->Items[i].Value);
        const SaveDataValue* found = dictionary.Find(record->Items[i].Key);
        if (!found || added != (dictionary.Size() == before + 1) ||
            (added && found != &dictionary.Items().back().Value))
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    std::string why;
    if (std::optional<std::string> text = slot_envelope::Decode(bytes, why)) {
        if (slot_envelope::Encode(*text) != bytes) std::abort();
        CheckRecord(*text);
    }
    CheckRecord(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
