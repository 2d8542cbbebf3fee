#include "outside/notifications/FileNotificationSchedule.h"

#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace outside {

namespace {

bool WriteAllTo(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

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
        _pending[n.Id] = n;
    }
}

void FileNotificationSchedule::Store() const {
    nlohmann::ordered_json doc;
    doc["PermissionRequests"] = _permissionRequests;
    doc["Scheduled"] = nlohmann::ordered_json::array();
    for (const auto& [id, n] : _pending) doc["Scheduled"].push_back(ToJson(n));
    const std::string data = doc.dump(2) + "\n";
    const std::string temporary = _path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    bool ok = fd >= 0 && WriteAllTo(fd, data) && ::fsync(fd) == 0;
    if (fd >= 0) ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), _path.c_str()) == 0;
    if (!ok) {
        engine::Log::Error("notifications: writing " + _path + " failed (" + std::strerror(errno) +
                           "); the file keeps the last schedule");
        std::remove(temporary.c_str());
    }
}

}  // namespace outside
