// The JSON field reader: any bytes either do not parse (logged) or fill a record whose
// every field holds its default or a value within its declared limits, never a crash,
// an exception or undefined behaviour. The record has one field of each kind the data
// uses: limited and clamped numbers, texts, flags, points, colours, lists with a length,
// optional values and nested records.
#include "engine/assets/FieldTable.h"
#include "engine/assets/JsonText.h"
#include "engine/log/Log.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

// The reader logs every problem it finds; millions of runs do not need the lines.
void engine::Log::Write(LogLevel, std::string_view) {}

namespace {

struct Part {
    int Count = 3;
    std::string Name = "part";
};

void DeclareFields(engine::FieldTable<Part>& t) {
    t.Key("Name", &Part::Name, engine::NonEmpty());
    t.Opt("Count", &Part::Count, engine::Between(0, 9).Clamped());
}

struct Record {
    int Level = 1;
    float Speed = 2.0f;
    uint8_t Alpha = 255;
    long long Big = 0;
    bool On = false;
    std::string Icon = "icon";
    engine::Vec2 At{0, 0};
    engine::Color Tint{1, 2, 3, 4};
    std::vector<int> Steps;
    engine::Vec2 Span{0, 1};
    std::optional<float> Scale;
    std::vector<Part> Parts;
    Part Main;
};

void DeclareFields(engine::FieldTable<Record>& t) {
    t.Req("Level", &Record::Level, engine::Between(1, 40));
    t.Opt("Speed", &Record::Speed, engine::Above(0));
    t.Opt("Alpha", &Record::Alpha);
    t.Opt("Big", &Record::Big);
    t.Opt("On", &Record::On);
    t.Opt("Icon", &Record::Icon, engine::SpriteName());
    t.Opt("At", &Record::At, engine::Between(-100, 100));
    t.Opt("Tint", &Record::Tint);
    t.Opt("Steps", &Record::Steps, engine::Between(0, 1000).Entries(0, 8));
    t.Opt("Span", &Record::Span, engine::Span());  // as the data's [from, to] ranges are
    t.Opt("Scale", &Record::Scale, engine::Between(0.5, 4));
    t.Opt("Parts", &Record::Parts);
    t.Opt("Main", &Record::Main);
}

bool Within(double v, double lowest, double highest) { return std::isfinite(v) && v >= lowest && v <= highest; }

bool PartOk(const Part& p) { return !p.Name.empty() && p.Count >= 0 && p.Count <= 9; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<nlohmann::json> json = engine::ParseJson(text, "fuzz.json");
    if (!json) return 0;
    Record r;
    {
        engine::FieldReader root(*json, "fuzz.json");
        engine::FieldTable<Record>::Get().Fill(root, r);
    }
    bool ok = Within(r.Level, 1, 40) && std::isfinite(r.Speed) && r.Speed > 0 && !r.Icon.empty() &&
              Within(r.At.x, -100, 100) && Within(r.At.y, -100, 100) && r.Steps.size() <= 8 &&
              r.Span.x <= r.Span.y && (!r.Scale || Within(*r.Scale, 0.5, 4)) && PartOk(r.Main);
    for (int step : r.Steps) ok = ok && Within(step, 0, 1000);
    for (const Part& p : r.Parts) ok = ok && PartOk(p);
    if (!ok) std::abort();
    return 0;
}
