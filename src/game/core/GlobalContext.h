#pragma once
// The composition root: every manager, config and screen installer of the run,
// reached by every other piece through this one record. Only the start-up routine
// (Main) makes one; it fills every field once, in its steps, and none is reassigned,
// so once the start-up has finished no field is null. Scene components are only
// referenced here; managers and configs are owned (Adopt) and live for the run.
#include <memory>
#include <vector>

namespace engine { class Camera; }
struct GamePlatform;
class CameraSizeController;
class AudioManager;
class PlayerConfig;
class ThrowObjectsConfig;
class ScenesConfig;
class EnemyConfig;
class ArmorConfig;
class SpellsConfig;
class InfinityModeConfig;
class CampaignConfig;
class ChestsConfig;
class PvPConfig;
class AudioConfig;
class ShopConfig;
class TwoPlayersScenariosConfig;
class LM;
class SaveLoadManager;
class TimeService;
class ScenesManager;
class InventoryManager;
class InputManager;
class InputManagerAdapter;
class ChestsManager;
class PvPManager;
class EnergyManager;
class DonateShopManager;
class GoldShopManager;
class AnalyticsManager;
class PlayerManager;
class WeaponsManager;
class GlobalDataManager;
class ThrowObjectsPoolManager;
class EnemyManager;
class GameplayManager;
class WorldSpaceObjectsManager;
class CampaignMapManager;
class UIMonoInstaller;
class StateMachine;

class GlobalContext {
public:
    ~GlobalContext();
    GlobalContext(const GlobalContext&) = delete;
    GlobalContext& operator=(const GlobalContext&) = delete;

    engine::Camera* MainCamera = nullptr;
    ::CameraSizeController* CameraSizeController = nullptr;
    ::AudioManager* AudioManager = nullptr;
    ::PlayerConfig* PlayerConfig = nullptr;
    ::ThrowObjectsConfig* ThrowObjectsConfig = nullptr;
    ::ScenesConfig* ScenesConfig = nullptr;
    ::EnemyConfig* EnemyConfig = nullptr;
    ::ArmorConfig* ArmorConfig = nullptr;
    ::SpellsConfig* SpellsConfig = nullptr;
    ::InfinityModeConfig* InfinityModeConfig = nullptr;
    ::CampaignConfig* CampaignConfig = nullptr;
    ::ChestsConfig* ChestsConfig = nullptr;
    ::PvPConfig* PvPConfig = nullptr;
    ::AudioConfig* AudioConfig = nullptr;
    ::ShopConfig* ShopConfig = nullptr;
    ::TwoPlayersScenariosConfig* TwoPlayersScenariosConfig = nullptr;
    ::LM* LM = nullptr;
    ::SaveLoadManager* SaveLoadManager = nullptr;
    ::TimeService* TimeService = nullptr;
    ::ScenesManager* ScenesManager = nullptr;
    ::InventoryManager* InventoryManager = nullptr;
    ::InputManager* InputManager = nullptr;
    ::InputManagerAdapter* InputManagerAdapter = nullptr;
    ::ChestsManager* ChestsManager = nullptr;
    ::PvPManager* PvPManager = nullptr;
    ::EnergyManager* EnergyManager = nullptr;
    ::GoldShopManager* GoldShopManager = nullptr;
    ::DonateShopManager* DonateShopManager = nullptr;
    ::AnalyticsManager* AnalyticsManager = nullptr;
    ::PlayerManager* PlayerManager = nullptr;
    ::WeaponsManager* WeaponsManager = nullptr;
    ::GlobalDataManager* GlobalDataManager = nullptr;
    ::ThrowObjectsPoolManager* ThrowObjectsPoolManager = nullptr;
    ::EnemyManager* EnemyManager = nullptr;
    ::GameplayManager* GameplayManager = nullptr;
    ::WorldSpaceObjectsManager* WorldSpaceObjectsManager = nullptr;
    ::CampaignMapManager* CampaignMapManager = nullptr;
    ::UIMonoInstaller* UIMonoInstaller = nullptr;
    ::StateMachine* StateMachine = nullptr;

    // The platform facilities (scene, routines, clock, preference store, input) that
    // an engine with static services would offer: the real ones or a test's stand-ins.
    ::GamePlatform* Platform = nullptr;

    // Takes ownership of an object created at start-up and returns it. Owned objects
    // are destroyed in reverse order of adoption, so later managers go first.
    template <class T>
    T* Adopt(std::unique_ptr<T> object) {
        T* raw = object.get();
        _owned.emplace_back(std::shared_ptr<void>(std::move(object)));
        return raw;
    }

private:
    // Made only by the start-up, which fills it; everyone else is handed it.
    friend class Main;
    GlobalContext() = default;

    std::vector<std::shared_ptr<void>> _owned;
};
