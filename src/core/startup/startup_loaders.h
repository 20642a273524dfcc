#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/startup/preloader.h"
#include "locations/location_id.h"

namespace peaks {

class Location;
class ABCampaignGroupResponse;
class ResLoader;

// Loads the settings files and text tables and hands each to its manager, and puts a few shared
// resources in place for later.
class SettingsLoader : public Preloader {
public:
    void Start(Done callback) override;
    void Clear() override;
    float CalcProgress() const override;

    static const std::vector<std::string>& TextTableIds();
    // Read at start-up but on no list of their own; they come with the settings.
    static const std::vector<std::string>& PlainIds();

private:
    void OnLoaded();

    ResLoader* loader_ = nullptr;
};

// Loads the player's saving (reconciled with the cloud), gives a new player the gift, and
// fetches the player's A/B groups. When groups arrive, the game is to be saved once the live
// events and sales have read their states (SaveAfterInit).
class PlayerLoader : public Preloader {
public:
    void Start(Done callback) override;
    void OnLoadComplete() { Complete(); }
    bool IsNewUser() const { return is_new_user_; }
    bool SaveAfterInit() const { return save_after_init_; }

private:
    void OnSaverLoaded(bool is_new_user);
    void OnAbInited(bool is_success);
    // Asks for the campaign groups once both the saving and the campaigns' settings are in.
    void TryCheckCampaigns();
    void OnCampaigns(const std::vector<ABCampaignGroupResponse>* groups);

    bool is_new_user_ = false;
    bool save_after_init_ = false;
    bool saver_loaded_ = false;
    // Unknown until the campaigns' settings have loaded or failed.
    std::optional<bool> ab_inited_;
};

// Loads the location that the game will enter; its music already plays meanwhile.
class NextLocationLoader : public Preloader {
public:
    void Init(LocationId id);
    void Start(Done callback) override;
    void Clear() override;
    float CalcProgress() const override;

private:
    engine::Ref<Location> location_;
};

} // namespace peaks
