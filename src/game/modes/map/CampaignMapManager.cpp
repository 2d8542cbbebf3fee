/*
 * Builds the campaign map's model, controller and view together and takes them down together.
 * Prepare makes them, Activate shows them and raises OnActivate, SetActive hides or shows them
 * without losing the scroll position, and Disable destroys them so that the next Prepare starts
 * afresh. If the view cannot be made, the model and controller still exist, and the calls here
 * skip the view.
 */
#include "game/modes/map/CampaignMapManager.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalContext.h"
#include "game/modes/CampaignConfig.h"
#include "game/modes/map/CampaignMapController.h"
#include "game/modes/map/CampaignMapModel.h"
#include "game/modes/map/CampaignMapView.h"
#include "game/modes/switching/CameraSizeController.h"

CampaignMapManager::CampaignMapManager(GlobalContext& globalContext)
    : _globalContext(globalContext), _mapTemplate(engine::PrefabLibrary::Get(CampaignMapView::TemplateName)) {
    if (!_mapTemplate)
        engine::Log::Error(std::string("CampaignMapManager: the map template '") + CampaignMapView::TemplateName +
                           "' does not load; the campaign map shows nothing");
}

CampaignMapManager::~CampaignMapManager() = default;

void CampaignMapManager::Prepare() {
    // A second call before Disable changes nothing, so a hidden map is kept.
    if (View.Get() || Model) return;
    // Index of the last background: 4 backgrounds give 3, none gives -1.
    const int lastTile = static_cast<int>(_globalContext.CampaignConfig->Backgrounds.size()) - 1;
    Model = std::make_unique<CampaignMapModel>(_globalContext.CameraSizeController->Aspect(), lastTile);
    Controller = std::make_unique<CampaignMapController>(_globalContext, *Model);
    MakeView();
}

void CampaignMapManager::MakeView() {
    if (!_mapTemplate) return;
    engine::Scene& scene = *_globalContext.Platform->Scene;
    engine::GameObject* root = engine::PrefabLibrary::Build(scene, *_mapTemplate,
                                                            std::string("templates/") + CampaignMapView::TemplateName + ".json",
                                                            MapPlace.Ask());
    CampaignMapView* view = root ? root->GetComponent<CampaignMapView>() : nullptr;
    if (!view) {
        engine::Log::Error("CampaignMapManager: the map template has no CampaignMapView; the campaign map shows nothing");
        // Without its view component the built object would stay in the scene with nothing to
        // drive or remove it.
        if (root) root->Destroy();
        return;
    }
    View = view;
    // Install goes before AddView, because the controller labels and places the view's tiles at
    // once.
    view->Install(_globalContext);
    Controller->AddView(*view);
}

void CampaignMapManager::Activate() {
    SetActive(true);
    OnActivate.Raise();
}

void CampaignMapManager::SetActive(bool isActive) {
    if (!Model) return;
    Enabled = isActive;
    Model->IsScrollEnabled = isActive;
    if (CampaignMapView* view = View.Get()) view->Owner().SetActive(isActive);
}

void CampaignMapManager::Disable() {
    Enabled = false;
    // The subscriptions end first, then the controller goes before the model, to which it holds a
    // reference.
    if (Controller) Controller->Dispose();
    Controller.reset();
    Model.reset();
    if (CampaignMapView* view = View.Get()) view->Destroy();
    View.Reset();
}
