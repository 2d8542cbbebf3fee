#pragma once
// Each value is both the notification's id and, by member name, its channel.
enum class NotificationsIds { Energy = 0, Time1 = 1, Time2 = 2, Time3 = 3, Time4 = 4, GoldChest = 5, DiamondChest = 6 };

// The notification service's icon resources, by member name.
enum class NotificationICons { small_icon = 0, big_icon_default = 1, big_icon_energy = 2, big_icon_gol_chest = 3, big_icon_diamond_chest = 4 };

const char* Name(NotificationsIds id);
const char* Name(NotificationICons icon);
