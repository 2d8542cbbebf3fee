/*
 * Holds the pending notifications in memory and mirrors them in a JSON file that is rewritten in
 * full on a change. The constructor loads the file; Send, RequestPermission and a Cancel that
 * removed something write it again. Channels stay in memory only. A failed write is logged and not
 * reported to the caller, so memory can be ahead of the file until a later write succeeds.
 */
#include "outside/notifications/FileNotificationSchedule.h"

#include "engine/log/Log.h"
#include "outside/files/ReplaceWhole.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace outside {

namespace {

// The ordered kind keeps the keys in this order in the file; plain json would sort them.
nlohmann::ordered_json ToJson(const LocalNotification& n) {
    return {{"Id", n.Id},           {"Channel", n.Channel},     {"Title", n.Title},      {"Text", n.Text},
            {"SmallIcon", n.SmallIcon}, {"LargeIcon", n.LargeIcon}, {"FireTime", n.FireTime}};
}

}  // namespace

FileNotificationSchedule::FileNotificationSchedule(std::string path) : _path(std::move(path)) { Load(); }

void FileNotificationSchedule::RegisterChannel(const NotificationChannel& channel) {
    for (NotificationChannel& known : _channels)
        if (known.Id == channel.Id) {
            known = channel;
            return;
        }
    _channels.push_back(channel);
}

void FileNotificationSchedule::RequestPermission() {
    ++_permissionRequests;
    Store();
}

void FileNotificationSchedule::Send(const LocalNotification& notification) {
    _pending[notification.Id] = notification;
    Store();
}

void FileNotificationSchedule::Cancel(int id) {
    // erase returns how many entries went, so an unknown id causes no write.
    if (_pending.erase(id)) Store();
}

std::vector<LocalNotification> FileNotificationSchedule::Scheduled() const {
    std::vector<LocalNotification> all;
    for (const auto& [id, n] : _pending) all.push_back(n);
    return all;
}

void FileNotificationSchedule::Load() {
    std::ifstream in(_path, std::ios::binary);
    if (!in) return;  // nothing scheduled yet
    std::stringstream text;
    text << in.rdbuf();
    // The false turns exceptions off: bad text gives a discarded value, which fails the is_object
    // test below.
    const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (!doc.is_object() || !doc.contains("Scheduled") || !doc["Scheduled"].is_array()) {
        engine::Log::Warning("notifications: " + _path + " has no readable \"Scheduled\" list; starting with none");
        return;
    }
    if (doc.contains("PermissionRequests") && doc["PermissionRequests"].is_number_integer())
        _permissionRequests = doc["PermissionRequests"].get<int>();
    for (const nlohmann::json& item : doc["Scheduled"]) {
        LocalNotification n;
        if (!item.is_object() || !item.contains("Id") || !item["Id"].is_number_integer() ||
            !item.contains("FireTime") || !item["FireTime"].is_string()) {
            engine::Log::Warning("notifications: " + _path + ": an entry without a whole \"Id\" and a \"FireTime\" is dropped");
            continue;
        }
        n.Id = item["Id"].get<int>();
        n.FireTime = item["FireTime"].get<std::string>();
        n.Channel = item.value("Channel", "");
        n.Title = item.value("Title", "");
        n.Text = item.value("Text", "");
        n.SmallIcon = item.value("SmallIcon", "");
        n.LargeIcon = item.value("LargeIcon", "");
        // Entries go straight into the map, not through Send, so loading does not rewrite the
        // file. When an Id occurs twice, the later entry wins.
        _pending[n.Id] = n;
    }
}

void FileNotificationSchedule::Store() const {
    nlohmann::ordered_json doc;
    doc["PermissionRequests"] = _permissionRequests;
    // The array is created even when nothing is pending, because Load refuses a file whose
    // "Scheduled" is not an array.
    doc["Scheduled"] = nlohmann::ordered_json::array();
    for (const auto& [id, n] : _pending) doc["Scheduled"].push_back(ToJson(n));
    const std::string data = doc.dump(2) + "\n";
    if (!ReplaceWhole(_path, data))
        engine::Log::Error("notifications: writing " + _path + " failed (" + std::strerror(errno) +
                           "); the file keeps the last schedule");
}

}  // namespace outside
