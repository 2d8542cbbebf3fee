#pragma once
// A record's fields, declared once beside the record: each field's name in the data,
// its member, whether the data must have it, and its limits. The field reader fills
// records from their tables, the asset validator collects from the same tables every
// asset a record refers to, and checks that speak of a field take its name from here.
//
//   void DeclareFields(engine::FieldTable<ShieldData>& t) {
//       t.Req("Name", &ShieldData::Name);
//       t.Req("Health", &ShieldData::Health, engine::Above(0));
//       t.Req("TemplateView", &ShieldData::TemplateView, engine::TemplateName());
//   }
//
// A member's default is its initializer in the record: a field that is absent or bad
// leaves it as it was.
#include "engine/assets/FieldReader.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// An asset named by a record's field, where the field sits ("ThrowObjects[3].Icon").
struct AssetReference {
    AssetRef kind = AssetRef::None;
    std::string name;  // sprites, templates, sounds
    int id = 0;        // text ids
    std::string path;
};

namespace field_detail {

inline std::string Join(const std::string& path, std::string_view name) {
    return path.empty() ? std::string(name) : path + "." + std::string(name);
}

template <class M>
void CollectValue(const M& value, const std::string& path, const Limits& limits, std::vector<AssetReference>& out) {
    if constexpr (std::is_same_v<M, std::string>) {
        if (limits.ref != AssetRef::None && !value.empty()) out.push_back({limits.ref, value, 0, path});
    } else if constexpr (std::is_integral_v<M> && !std::is_same_v<M, bool>) {
        // An id out of its range was refused when read; it names nothing.
        if (limits.ref == AssetRef::TextId && limits.Allows(static_cast<double>(value)))
            out.push_back({limits.ref, {}, static_cast<int>(value), path});
    } else if constexpr (IsVector<M>::value) {
        for (std::size_t i = 0; i < value.size(); ++i)
            CollectValue(value[i], path + "[" + std::to_string(i) + "]", limits, out);
    } else if constexpr (IsOptional<M>::value) {
        if (value) CollectValue(*value, path, limits, out);
    } else if constexpr (DeclaredRecord<M>) {
        FieldTable<M>::Get().Collect(value, path, out);
    }
}

}  // namespace field_detail

template <class T>
class FieldTable {
public:
    // A field the data must have.
    template <class M>
    void Req(const char* name, M T::*member, const Limits& limits = {}) {
        Add(name, member, Presence::Required, limits);
    }
    // A field the data may leave out.
    template <class M>
    void Opt(const char* name, M T::*member, const Limits& limits = {}) {
        Add(name, member, Presence::Optional, limits);
    }
    // A required field that identifies its record: a list leaves out an entry whose key
    // cannot be read, rather than keep it under a default that means something else.
    template <class M>
    void Key(const char* name, M T::*member, const Limits& limits = {}) {
        Add(name, member, Presence::Key, limits);
    }
    // A member filled from a value of another type in the data (an int holding an
    // enumeration's member, a record named by its key, ...): `convert` turns the
    // Stored value read into the member's.
    template <class Stored, class M, class Convert>
    void ReqAs(const char* name, M T::*member, Convert convert, const Limits& limits = {}) {
        AddAs<Stored>(name, member, Presence::Required, std::move(convert), limits);
    }
    template <class Stored, class M, class Convert>
    void OptAs(const char* name, M T::*member, Convert convert, const Limits& limits = {}) {
        AddAs<Stored>(name, member, Presence::Optional, std::move(convert), limits);
    }

    // Fills `out` from the object under `r`; false (logged) when a key field could not be read.
    bool Fill(FieldReader& r, T& out) const {
        bool keyed = true;
        const char* lostKey = nullptr;
        for (const Entry& e : _entries) {
            const nlohmann::json* v = e.presence == Presence::Optional ? r.Find(e.name) : r.Need(e.name);
            const bool read = v && e.read(r, *v, out, r.Path(e.name), e.limits);
            if (!read && e.presence == Presence::Key && keyed) keyed = false, lostKey = e.name;
        }
        if (!keyed) r.BadAt(r.Path(), std::string("is left out (its ") + lostKey + " cannot be read)");
        return keyed;
    }

    // Every asset the record names, with where it sits under `path`.
    void Collect(const T& record, const std::string& path, std::vector<AssetReference>& out) const {
        for (const Entry& e : _entries)
            if (e.collect) e.collect(record, field_detail::Join(path, e.name), e.limits, out);
    }

    // The declared name of a member, for checks that speak of it; empty when undeclared.
    template <class M>
    std::string_view NameOf(M T::*member) const {
        const void* address = &(Sample().*member);
        for (const Entry& e : _entries)
            if (e.member == address) return e.name;
        return {};
    }

    // The table of T, built once from DeclareFields.
    static const FieldTable& Get() {
        static const FieldTable table = [] {
            FieldTable t;
            DeclareFields(t);
            return t;
        }();
        return table;
    }

private:
    enum class Presence { Required, Optional, Key };
    struct Entry {
        const char* name;
        Presence presence;
        Limits limits;
        const void* member;  // the member in Sample(), to find it by its pointer
        std::function<bool(FieldReader&, const nlohmann::json&, T&, const std::string&, const Limits&)> read;
        std::function<void(const T&, const std::string&, const Limits&, std::vector<AssetReference>&)> collect;
    };

    static const T& Sample() {
        static const T sample{};
        return sample;
    }

    template <class M>
    void Add(const char* name, M T::*member, Presence presence, const Limits& limits) {
        _entries.push_back(
            {name, presence, limits, &(Sample().*member),
             [member](FieldReader& r, const nlohmann::json& v, T& out, const std::string& path, const Limits& l) {
                 return r.Read(v, out.*member, path, l);
             },
             [member](const T& record, const std::string& path, const Limits& l, std::vector<AssetReference>& out) {
                 field_detail::CollectValue(record.*member, path, l, out);
             }});
    }

    template <class Stored, class M, class Convert>
    void AddAs(const char* name, M T::*member, Presence presence, Convert convert, const Limits& limits) {
        auto read = [member, convert](FieldReader& r, const nlohmann::json& v, T& out, const std::string& path,
                                      const Limits& l) {
            Stored stored{};
            if (!r.Read(v, stored, path, l)) return false;
            out.*member = convert(stored);
            return true;
        };
        _entries.push_back({name, presence, limits, &(Sample().*member), read, nullptr});
    }

    std::vector<Entry> _entries;
};

// The declared name of a member ("Weight" for &ThrowObjectData::Weight).
template <class T, class M>
std::string_view NameOf(M T::*member) {
    return FieldTable<T>::Get().NameOf(member);
}

template <class T>
bool FieldReader::ReadRecord(const nlohmann::json& v, T& out, const std::string& path) {
    if (!v.is_object()) return WrongType(path, "an object"), false;
    T record{};
    bool keyed = false;
    {
        FieldReader sub(v, _file, path);
        keyed = FieldTable<T>::Get().Fill(sub, record);
    }
    if (!keyed) return false;
    out = std::move(record);
    return true;
}

}  // namespace engine
