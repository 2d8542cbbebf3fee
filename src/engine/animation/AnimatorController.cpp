/*
 * Builds an animator controller from JSON and computes the weights for 2D blends. FromJson reads
 * parameters, then states, then transitions, because each later section turns names into indices
 * of the lists filled before it. States pull in their clips through AddClip, which shares a clip
 * between states and gathers the bones that the clips animate. The finished controller is handed
 * out as a pointer to const, so code that plays it keeps its own running state elsewhere.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/FieldReader.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Matches the exact lower-case spelling. An empty result lets the caller log the field and drop
// the parameter.
std::optional<ParameterType> TypeFromName(std::string_view s) {
    if (s == "int") return ParameterType::Int;
    if (s == "float") return ParameterType::Float;
    if (s == "bool") return ParameterType::Bool;
    if (s == "trigger") return ParameterType::Trigger;
    return std::nullopt;
}

// Covers only the numeric comparisons. The trigger and bool tests have no spelling here; FromJson
// picks them from the parameter's type.
std::optional<ConditionOp> OpFromName(std::string_view s) {
    if (s == "==") return ConditionOp::Equal;
    if (s == "!=") return ConditionOp::NotEqual;
    if (s == "<") return ConditionOp::Less;
    if (s == "<=") return ConditionOp::LessOrEqual;
    if (s == ">") return ConditionOp::Greater;
    if (s == ">=") return ConditionOp::GreaterOrEqual;
    return std::nullopt;
}

// Keeps first-seen order and only appends, so the position of a name already in the list does not
// change as more clips are added.
void AddUnique(std::vector<std::string>& list, const std::string& name) {
    if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

}  // namespace

// Each point's weight is the smallest value it gets against any other point, falling from 1 at the
// point itself to 0 level with that neighbour. The results are not negative and sum to 1. Example:
// points (0,0), (1,0), (0,1) and a query at (0.25,0.5) give raw weights 0.5, 0.25, 0.5, and
// dividing by their total 1.25 makes 0.4, 0.2, 0.4.
void Blend2DWeights(const std::vector<Vec2>& points, Vec2 at, std::vector<float>& weights) {
    size_t n = points.size();
    weights.assign(n, 0.0f);
    if (n == 0) return;
    if (n == 1) {
        weights[0] = 1.0f;
        return;
    }
    // Normalise both axes to the points' extent, so "power 0..1" and "angle 0..90"
    // weigh alike, and keep the query inside it.
    Vec2 lo = points[0], hi = points[0];
    for (const Vec2& p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // When all points share one coordinate the extent is 0, and 1 is used to avoid dividing by
    // zero. The query is clamped to that same coordinate, so such an axis has no effect on the
    // weights.
    Vec2 ext{hi.x - lo.x > 0 ? hi.x - lo.x : 1.0f, hi.y - lo.y > 0 ? hi.y - lo.y : 1.0f};
    auto norm = [&](Vec2 p) { return Vec2{(p.x - lo.x) / ext.x, (p.y - lo.y) / ext.y}; };
    Vec2 q = norm({std::clamp(at.x, lo.x, hi.x), std::clamp(at.y, lo.y, hi.y)});
    float total = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        Vec2 pi = norm(points[i]);
        float w = 1.0f;
        // Further neighbours can only lower w, so the loop ends once it reaches 0.
        for (size_t j = 0; j < n && w > 0; ++j) {
            if (j == i) continue;
            Vec2 d = norm(points[j]) - pi;
            float len2 = Vec2::Dot(d, d);
            if (len2 <= 0) continue;  // a duplicate point shares the weight
            // The dot product over len2 is how far the query lies along the line from this point
            // to the other: 0 here, 1 at the neighbour. A query behind this point would give more
            // than 1, which the starting value of w caps.
            w = std::min(w, 1.0f - Vec2::Dot(q - pi, d) / len2);
        }
        weights[i] = std::max(w, 0.0f);
        total += weights[i];
    }
    if (total > 0) {
        for (float& w : weights) w /= total;
        return;
    }
    // Cannot happen inside the extent of a sane layout; fall back to the nearest point.
    size_t best = 0;
    // The strict comparison below keeps the earlier point on a tie, and exactly one point receives
    // the full weight.
    float bestD = std::numeric_limits<float>::max();
    for (size_t i = 0; i < n; ++i) {
        Vec2 d = norm(points[i]) - q;
        if (Vec2::Dot(d, d) < bestD) bestD = Vec2::Dot(d, d), best = i;
    }
    weights[best] = 1.0f;
}

// Also used while the list is still being filled, which is how FromJson notices a repeated name.
int AnimatorController::ParameterIndex(std::string_view name) const {
    for (size_t i = 0; i < _parameters.size(); ++i)
        if (_parameters[i].name == name) return int(i);
    return -1;
}

int AnimatorController::StateIndex(std::string_view name) const {
    for (size_t i = 0; i < _states.size(); ++i)
        if (_states[i].name == name) return int(i);
    return -1;
}

// Returns the clip's index in _clips, loading it on first use, or -1 after logging. Reuse is
// decided by the clip's own Name(), so the provider should return a clip that carries the
// requested name.
int AnimatorController::AddClip(const std::string& name, const ClipProvider& clips, std::string_view file,
                                const std::string& field) {
    for (size_t i = 0; i < _clips.size(); ++i)
        if (_clips[i]->Name() == name) return int(i);
    // An empty provider is treated like a failed load.
    std::shared_ptr<const AnimationClip> clip = clips ? clips(name) : nullptr;
    if (!clip) {
        LogBadField(file, field, "names a clip '" + name + "' that cannot be loaded");
        return -1;
    }
    // The bone lists are the union over all clips. A bone joins the visibility list only if some
    // track has visibility keys for it, so other bones keep the visibility that game code gives
    // them.
    for (const auto& t : clip->Tracks()) {
        AddUnique(_bones, t.bone);
        if (!t.visible.empty()) AddUnique(_visibilityBones, t.bone);
    }
    _clips.push_back(std::move(clip));
    return int(_clips.size()) - 1;
}

// Mistakes are logged and cost only the entry they are in: a parameter, state, blend child or
// transition is dropped and loading goes on. Null is returned only when the root is not an object,
// "states" is missing or not an array, or no state survives.
std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const nlohmann::json& json, std::string_view file,
                                                                       const ClipProvider& clips) {
    if (!json.is_object()) {
        LogBadField(file, "(root)", "must be a JSON object");
        return nullptr;
    }
    auto c = std::shared_ptr<AnimatorController>(new AnimatorController());
    FieldReader root(json, file);
    root.Known({"parameters", "defaultState", "states", "transitions", "note"});

    if (root.Has("parameters")) {
        const auto& params = json["parameters"];
        if (!params.is_array()) root.Bad("parameters", "must be an array");
        // A value that is not an array has been logged above; the loop is then skipped and the
        // controller has no parameters.
        for (size_t i = 0; params.is_array() && i < params.size(); ++i) {
            std::string where = "parameters[" + std::to_string(i) + "]";
            if (!params[i].is_object()) {
                LogBadField(file, where, "must be an object");
                continue;
            }
            FieldReader f(params[i], file, where);
            f.Known({"name", "type", "default", "note"});
            AnimatorParameter p;
            std::string type;
            if (!f.Req("name", p.name, NonEmpty()) || !f.Req("type", type, NonEmpty())) continue;
            auto t = TypeFromName(type);
            if (!t) {
                f.Bad("type", "must be int, float, bool or trigger");
                continue;
            }
            // The first definition wins; later ones are dropped.
            if (c->ParameterIndex(p.name) >= 0) {
                f.Bad("name", "repeats the parameter '" + p.name + "'");
                continue;
            }
            p.type = *t;
            // Only the member of initial that matches the type is read. A bad default does not
            // drop the parameter, and a trigger may not have one.
            if (const nlohmann::json* d = f.Find("default")) {
                const std::string at = f.Path("default");
                if (p.type == ParameterType::Int) f.Read(*d, p.initial.i, at);
                else if (p.type == ParameterType::Float) f.Read(*d, p.initial.f, at);
                else if (p.type == ParameterType::Bool) f.Read(*d, p.initial.b, at);
                else f.Bad("default", "does not fit the parameter's type");
            }
            c->_parameters.push_back(std::move(p));
        }
    }

    // Resolves an optional key to a parameter index. When the key is absent or does not name a
    // float parameter, out keeps its earlier value, and the state that holds it is still kept.
    auto floatParam = [&](FieldReader& f, const char* key, int& out) {
        std::string name;
        if (!f.Opt(key, name)) return;
        int idx = c->ParameterIndex(name);
        if (idx < 0 || c->_parameters[size_t(idx)].type != ParameterType::Float)
            return f.Bad(key, "must name a float parameter ('" + name + "' is not one)");
        out = idx;
    };

    if (!root.Has("states") || !json["states"].is_array()) {
        root.Bad("states", "must be an array of states");
        return nullptr;
    }
    const auto& states = json["states"];
    // Indices count accepted states only: if states[0] is dropped, states[1] gets index 0. That is
    // why transitions are resolved by name and not by position in the file.
    for (size_t i = 0; i < states.size(); ++i) {
        std::string where = "states[" + std::to_string(i) + "]";
        if (!states[i].is_object()) {
            LogBadField(file, where, "must be an object");
            continue;
        }
        FieldReader f(states[i], file, where);
        f.Known({"name", "clip", "blend", "speed", "speedParameter", "note"});
        AnimatorState s;
        if (!f.Req("name", s.name, NonEmpty())) continue;
        if (c->StateIndex(s.name) >= 0) {
            f.Bad("name", "repeats the state '" + s.name + "'");
            continue;
        }
        f.Opt("speed", s.speed);
        floatParam(f, "speedParameter", s.speedParameter);
        std::string clipName;
        // The two are equal when both keys are present or both are absent, so one test rejects
        // both mistakes.
        if (f.Has("clip") == f.Has("blend")) {
            f.Bad("clip", "or 'blend' is needed, and only one of them");
            continue;
        }
        if (f.Opt("clip", clipName)) {
            s.clip = c->AddClip(clipName, clips, file, f.Path("clip"));
            // Without its clip the state is dropped, and transitions that name it are later
            // reported as naming an unknown state.
            if (s.clip < 0) continue;
        } else {
            const auto& b = states[i]["blend"];
            FieldReader bf(b, file, f.Path("blend"));
            if (!b.is_object()) {
                f.Bad("blend", "must be an object");
                continue;
            }
            bf.Known({"x", "y", "children", "note"});
            floatParam(bf, "x", s.blendX);
            floatParam(bf, "y", s.blendY);
            if (!bf.Has("children") || !b["children"].is_array() || b["children"].empty()) {
                bf.Bad("children", "must be a non-empty array");
                continue;
            }
            const auto& kids = b["children"];
            // An unusable child is left out and the others still blend; the state is dropped only
            // when none remain.
            for (size_t k = 0; k < kids.size(); ++k) {
                FieldReader kf(kids[k], file, bf.Path("children[" + std::to_string(k) + "]"));
                kf.Known({"clip", "at", "note"});
                BlendChild child;
                if (!kf.Req("clip", clipName, NonEmpty())) continue;
                // Opt also returns false for a value it could not read, so only the absent key is
                // logged here.
                if (!kf.Opt("at", child.position)) {
                    if (!kf.Has("at")) kf.Bad("at", "is missing");
                    continue;
                }
                child.clip = c->AddClip(clipName, clips, file, kf.Path("clip"));
                if (child.clip >= 0) s.blend.push_back(child);
            }
            if (s.blend.empty()) continue;
        }
        c->_states.push_back(std::move(s));
    }
    if (c->_states.empty()) {
        root.Bad("states", "holds no usable state");
        return nullptr;
    }

    std::string defaultState;
    // Optional: if it is absent or unknown, _defaultState keeps its initial value and loading
    // continues.
    if (root.Opt("defaultState", defaultState)) {
        int idx = c->StateIndex(defaultState);
        if (idx < 0) root.Bad("defaultState", "names an unknown state '" + defaultState + "'");
        else c->_defaultState = idx;
    }

    if (root.Has("transitions")) {
        const auto& list = json["transitions"];
        if (!list.is_array()) root.Bad("transitions", "must be an array");
        for (size_t i = 0; list.is_array() && i < list.size(); ++i) {
            std::string where = "transitions[" + std::to_string(i) + "]";
            if (!list[i].is_object()) {
                LogBadField(file, where, "must be an object");
                continue;
            }
            const auto& tj = list[i];
            FieldReader f(tj, file, where);
            f.Known({"from", "to", "when", "exitTime", "duration", "offset", "canTransitionToSelf", "note"});
            AnimatorTransition t;
            std::string to;
            if (!f.Req("to", to, NonEmpty())) continue;
            t.to = c->StateIndex(to);
            if (t.to < 0) {
                f.Bad("to", "names an unknown state '" + to + "'");
                continue;
            }
            f.Opt("duration", t.duration);
            f.Opt("offset", t.offset);
            f.Opt("canTransitionToSelf", t.canTransitionToSelf);
            // The transition is kept with a duration of zero, so -0.2 acts as 0.
            if (t.duration < 0) f.Bad("duration", "must not be negative"), t.duration = 0;
            // Read into a local first, so that t.exitTime is assigned only when the file gives
            // one; the check for an unconditional transition below relies on this.
            float exit = 0.0f;
            if (f.Opt("exitTime", exit)) t.exitTime = exit;

            // Cleared by any bad condition, but the loop runs on so that every mistake in the list
            // is logged before the transition is dropped.
            bool conditionsOk = true;
            if (f.Has("when")) {
                const auto& when = tj["when"];
                if (!when.is_array()) {
                    f.Bad("when", "must be an array of conditions");
                    conditionsOk = false;
                }
                for (size_t k = 0; when.is_array() && k < when.size(); ++k) {
                    std::string path = f.Path("when[" + std::to_string(k) + "]");
                    const auto& cj = when[k];
                    auto bad = [&](const std::string& why) {
                        LogBadField(file, path, why);
                        conditionsOk = false;
                    };
                    // The emptiness test must come before cj[0] is looked at. Only lengths 1 and 3
                    // are valid.
                    if (!cj.is_array() || cj.empty() || !cj[0].is_string() || (cj.size() != 1 && cj.size() != 3)) {
                        bad("must be [parameter] or [parameter, op, value]");
                        continue;
                    }
                    TransitionCondition cond;
                    std::string pname = cj[0].get<std::string>();
                    cond.parameter = c->ParameterIndex(pname);
                    if (cond.parameter < 0) {
                        bad("names an unknown parameter '" + pname + "'");
                        continue;
                    }
                    ParameterType type = c->_parameters[size_t(cond.parameter)].type;
                    // The short form works for triggers and bools only, since a number has nothing
                    // to be compared with.
                    if (cj.size() == 1) {
                        if (type == ParameterType::Trigger) cond.op = ConditionOp::Triggered;
                        else if (type == ParameterType::Bool) cond.op = ConditionOp::IsTrue;
                        else {
                            bad("needs an operator and a value for '" + pname + "'");
                            continue;
                        }
                    } else {
                        // A non-string operator and an unknown one both end up as an empty op,
                        // which the branches below reject.
                        auto op = cj[1].is_string() ? OpFromName(cj[1].get<std::string>()) : std::nullopt;
                        if (type == ParameterType::Bool) {
                            if (!op || *op != ConditionOp::Equal || !cj[2].is_boolean()) {
                                bad("compares the bool '" + pname + "' with == true or == false only");
                                continue;
                            }
                            // The value is folded into the operator, so [name, "==", false]
                            // becomes IsFalse and the threshold is not set.
                            cond.op = cj[2].get<bool>() ? ConditionOp::IsTrue : ConditionOp::IsFalse;
                        } else if (type == ParameterType::Trigger) {
                            bad("tests the trigger '" + pname + "' as [\"" + pname + "\"] only");
                            continue;
                        } else {
                            if (!op || !cj[2].is_number()) {
                                bad("must be [parameter, ==|!=|<|<=|>|>=, number]");
                                continue;
                            }
                            cond.op = *op;
                            if (!f.Read(cj[2], cond.threshold, path + "[2]")) {
                                conditionsOk = false;
                                continue;
                            }
                        }
                    }
                    t.conditions.push_back(cond);
                }
            }
            if (!conditionsOk) continue;  // a transition missing a condition would fire too eagerly
            // An empty "when" array counts as having no conditions.
            if (t.conditions.empty() && !t.exitTime) {
                f.Bad("when", "or 'exitTime' is needed, or the transition would fire every frame");
                continue;
            }

            std::vector<int> froms;
            if (!f.Has("from")) {
                f.Bad("from", "is missing");
                continue;
            }
            const auto& fj = tj["from"];
            std::vector<std::string> names;
            if (fj.is_string()) names.push_back(fj.get<std::string>());
            else if (fj.is_array()) {
                // Entries that are not strings are logged and skipped; the remaining names still
                // produce transitions.
                for (const auto& n : fj)
                    if (n.is_string()) names.push_back(n.get<std::string>());
                    else f.Bad("from", "must hold state names");
            } else {
                f.Bad("from", "must be a state name, \"any\" or an array of state names");
            }
            // One JSON entry becomes one stored transition per source: "from" with two known
            // states adds two records that differ only in from. An unknown name loses just its own
            // copy.
            for (const auto& n : names) {
                // "any" is reserved here and is matched before state names are looked up.
                int idx = n == "any" ? kAnyState : c->StateIndex(n);
                if (n != "any" && idx < 0) {
                    f.Bad("from", "names an unknown state '" + n + "'");
                    continue;
                }
                t.from = idx;
                c->_transitions.push_back(t);
            }
        }
    }
    // "any" first, then per state, each keeping file order.
    std::stable_partition(c->_transitions.begin(), c->_transitions.end(),
                          [](const AnimatorTransition& t) { return t.from == kAnyState; });
    return c;
}

}  // namespace engine
